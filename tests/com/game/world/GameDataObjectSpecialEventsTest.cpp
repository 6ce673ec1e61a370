/*
 * Puts special events in force on a small campaign and checks what they do to the leader's gold,
 * army and enemies and to the provinces. A test sets the event record on the shared game object,
 * triggers it with doInstantSpecialEvent and reads the state left behind. Popups and map redraws
 * pile up within a test, so a later event is judged by the last popup or after clearing the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/game/misc/GameModes.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/CampaignFixture.h"
#include "com/game/world/SpecialEventRecord.h"

namespace {

using T = tomeOfSpecialEvents;

class SpecialEventsTest : public CampaignFixture {
protected:
    std::shared_ptr<SailorObject> player;

    void SetUp() override {
        CampaignFixture::SetUp();
        saved->gameMode = GameModes::CONQUER_THE_REALM;
        player = addLeader(2, true);
        game->myCaptainNum = 2;
        game->currentDay = 5;
    }

    // Only sets the record; nothing happens to gold, army or provinces until doInstantSpecialEvent
    // is called.
    void inForce(int eventNumber) { game->specialEventObject = T::eventRecord(eventNumber); }

    std::vector<std::string> popupTexts() const {
        std::vector<std::string> t;
        for (const auto& p : menu->popups)
            t.push_back(p.first);
        return t;
    }
};

TEST_F(SpecialEventsTest, TheEmptyEventIsNormalDayWithNoTurnsLeft) {
    // Starts from a running event with 4 turns left, so the reset of both the record and the
    // counter shows.
    inForce(T::SPECIAL_EVENT_BATTLE_RAGE);
    game->specialEventTurnsRemaining = 4;
    game->createEmptySpecialEvent();
    ASSERT_TRUE(game->specialEventObject);
    EXPECT_EQ(game->specialEventObject->eventNumber, 0);
    EXPECT_EQ(game->specialEventObject->eventName, "Normal Day");
    EXPECT_EQ(game->specialEventTurnsRemaining, 0);
}

TEST_F(SpecialEventsTest, TreasuryEventsHalveOrDoubleTheGold) {
    // An odd amount shows the rounding: half of 501 is 250.5, cut to 250, which leaves 251.
    // Doubling that gives 502.
    player->gold = 501;
    inForce(T::SPECIAL_EVENT_THE_HEIST);
    game->doInstantSpecialEvent();
    EXPECT_EQ(player->gold, 251) << "the half lost is cut to a whole number";
    EXPECT_EQ(popupTexts(), std::vector<std::string>{"You lost 250 gold."});

    inForce(T::SPECIAL_EVENT_BENEFACTOR);
    game->doInstantSpecialEvent();
    EXPECT_EQ(player->gold, 502);
    // Twice 60000 would pass the ceiling, so the result has to stop at MAX_GOLD.
    player->gold = 60000;
    game->doInstantSpecialEvent();
    EXPECT_EQ(player->gold, SailorObject::MAX_GOLD);
}

TEST_F(SpecialEventsTest, ArmyEventsTakeOrGiveSoldiers) {
    setArmy(*player, 10, 5, 5, 0);
    inForce(T::SPECIAL_EVENT_REWARD_AD);
    game->doInstantSpecialEvent();
    // The leader counts as crew: 20 soldiers and himself make 21, and the 10 gained bring 31.
    EXPECT_EQ(player->currentCrew, 31);
    EXPECT_EQ(popupTexts().back(), "You gained 10 soldiers.");

    player->gold = 1000;
    inForce(T::SPECIAL_EVENT_THE_MUTINEERS);
    game->doInstantSpecialEvent();
    EXPECT_EQ(player->currentCrew, 28);
    EXPECT_EQ(popupTexts().back(), "You lost 3 soldiers.");
    EXPECT_EQ(player->gold, 1000 - player->crewSalary) << "the army is paid again";

    inForce(T::SPECIAL_EVENT_THE_DESERTERS);
    game->doInstantSpecialEvent();
    player->countCrew(true);
    EXPECT_EQ(player->currentCrew, 1) << "the leader stands alone";
}

TEST_F(SpecialEventsTest, DrumsOfWarMakesEveryoneThePlayersEnemy) {
    // Leader 3 is an enemy beforehand and must not be listed twice; the player's own number 2 must
    // stay out.
    player->enemiesArray = {3};
    inForce(T::SPECIAL_EVENT_DRUMS_OF_WAR);
    game->doInstantSpecialEvent();
    EXPECT_EQ(player->enemiesArray, (std::vector<int>{1, 3, 4, 7, 8, 9, 10}));
}

TEST_F(SpecialEventsTest, TremorsAndRaidersChangeEveryProvince) {
    for (int id = 1; id <= 33; ++id) {
        province(id)->dugHere = true;
        province(id)->improved = true;
        province(id)->itemValue = 5;
    }
    province(0)->dugHere = true;
    inForce(T::SPECIAL_EVENT_EARTHQUAKE);
    game->doInstantSpecialEvent();
    for (int id = 1; id <= 33; ++id)
        EXPECT_FALSE(province(id)->dugHere) << id;
    // Province 0 was dug as well, yet the count matches provinces 1 to 33 alone.
    EXPECT_EQ(map->redraws.size(), 33u);

    // Without this the 33 redraws of the earthquake would be added to those of the raid.
    map->redraws.clear();
    // The stronghold is spared, which leaves 32 of the 33 provinces to change and redraw.
    province(4)->isStronghold = true;
    inForce(T::SPECIAL_EVENT_RAIDERS);
    game->doInstantSpecialEvent();
    EXPECT_TRUE(province(4)->improved);
    EXPECT_EQ(province(4)->itemValue, 5);
    EXPECT_FALSE(province(5)->improved);
    EXPECT_EQ(province(5)->itemValue, 3) << "half the value, rounded up";
    EXPECT_EQ(map->redraws.size(), 32u);
}

TEST_F(SpecialEventsTest, LastingEventsDoNothingAtOnce) {
    player->gold = 700;
    setArmy(*player, 4, 0, 0, 0);
    for (int n :
         {0, T::SPECIAL_EVENT_LAND_OF_PLENTY, T::SPECIAL_EVENT_GREEN_DEAL, T::SPECIAL_EVENT_CHIVALRY}) {
        inForce(n);
        game->doInstantSpecialEvent();
    }
    EXPECT_EQ(player->gold, 700);
    EXPECT_EQ(player->currentCrew, 5);
    EXPECT_TRUE(menu->popups.empty());
    EXPECT_TRUE(map->redraws.empty());
}

} // namespace
