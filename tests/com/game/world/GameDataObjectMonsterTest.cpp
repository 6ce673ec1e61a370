/*
 * Takes one wandering monster through its life: it appears, walks, meets armies and garrisons, and
 * leaves. SetUp places kind 4 on province 6 with a scripted draw, makes the computer leader the
 * acting one and empties the garrisons, so a test adds only the troops it needs. Results are read
 * from the token on the map, the popup texts, the phases and roundEnds. The end of a round is
 * delayed, so a test calls the method and then plays the clock on to the millisecond where it
 * should come.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/seaItems/WanderingMonster.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/PlayFixture.h"
#include "com/game/world/SetupFixture.h"

namespace {

using playtest::PlayFixture;

// A conquest with the monster (kind 4) on province 6 and a computer leader's turn.
class MonsterTest : public PlayFixture {
protected:
    std::shared_ptr<SailorObject> player, rival;
    std::string name;

    void SetUp() override {
        PlayFixture::SetUp();
        saved->gameMode = GameModes::CONQUER_THE_REALM;
        player = addLeader(2);
        rival = addLeader(4);
        game->currentCaptainObject = rival;
        game->createEmptySpecialEvent();
        lead_.reset();
        script({drawFor(6, 1, 33)});
        game->createWanderingMonster(4);
        name = tomeOfKnowledge::monsterNamesArray.at(4);
        // The army alone counts: no garrisons anywhere.
        for (int id = 1; id <= 33; ++id) {
            auto p = province(id);
            p->troopsLight = p->troopsRanged = p->troopsHeavy = p->troopsCavalry = p->crewHere = 0;
        }
    }
    void TearDown() override {
        lead_.reset();
        PlayFixture::TearDown();
    }
    // The given draws first, then seeded ones (for level-ups and the like).
    void lead(const std::vector<double>& draws) {
        // make_unique would build the new override before the assignment destroys the old one;
        // with the reset first, the old one has ended when the new one starts.
        lead_.reset();
        lead_ = std::make_unique<RandomStreams::Override>(std::make_shared<LeadingDrawsSource>(draws, 3));
    }
    void standOn(SailorObject& leader, int provinceId) { leader.currentIsland = province(provinceId); }
    std::string lastPopup() const { return hub->popupTexts().empty() ? "" : hub->popupTexts().back(); }
    // The strength an army has to exceed is drawn from 80 to 100, so might(80) is the monster at
    // its weakest.
    static double might(int n) { return drawFor(n, 80, 100); }

private:
    std::unique_ptr<RandomStreams::Override> lead_;
};

TEST_F(MonsterTest, ItAppearsOnARandomProvinceOnceAtATime) {
    ASSERT_TRUE(map->wanderingMonster);
    EXPECT_EQ(map->wanderingMonster->mNum, 4);
    EXPECT_EQ(map->wanderingMonster->currentProvinceNum, 6);
    EXPECT_EQ(game->monsterProvinceObj, province(6));
    EXPECT_EQ(lastPopup(), name + " has appeared in " + province(6)->itemName + "!");
    auto source = script({});
    // The monster from SetUp is still there, so this call changes nothing and returns before it
    // draws a province.
    game->createWanderingMonster(2);
    EXPECT_EQ(map->wanderingMonster->mNum, 4);
    EXPECT_EQ(source->used(), 0u);
}

TEST_F(MonsterTest, WithMonstersOffItIsNamedButNotPlacedAndAKindWithoutLooksLeaves) {
    map->wanderingMonster = nullptr;
    // The province is still drawn and the news announced with monsters off; only the token stays
    // away.
    game->monstersExist = false;
    script({drawFor(9, 1, 33)});
    game->createWanderingMonster(3);
    EXPECT_FALSE(map->wanderingMonster);
    EXPECT_EQ(game->monsterProvinceObj, province(9));
    EXPECT_EQ(lastPopup(),
              tomeOfKnowledge::monsterNamesArray.at(3) + " has appeared in " + province(9)->itemName + "!");

    game->monstersExist = true;
    game->monsterProvinceObj = nullptr;
    script({drawFor(9, 1, 33)});
    // Kind 7 gets no token even with monsters on: the province is taken back and no monster may
    // follow.
    game->createWanderingMonster(7);
    EXPECT_FALSE(map->wanderingMonster);
    EXPECT_FALSE(game->monsterProvinceObj);
    EXPECT_TRUE(game->monsterCannotAppearAnymore);
}

TEST_F(MonsterTest, TheDailyWalkGoesToAnotherNeighbourThenLooksAround) {
    province(6)->neighboursArray = {6, 8}; // a province listing itself
    // Index 0 is province 6 itself, so the first two draws are thrown away and the third, index 1,
    // leads to 8.
    script({drawFor(0, 0, 1), drawFor(0, 0, 1), drawFor(1, 0, 1)});
    game->moveWanderingMonster();
    EXPECT_EQ(game->monsterProvinceObj, province(8));
    EXPECT_EQ(map->wanderingMonster->lastProvinceNum, 8);
    EXPECT_EQ(map->wanderingMonster->currentProvinceNum, 8);
    // The news comes 750 ms after the walk and the round ends another 500 ms later, at 1250.
    play(749);
    EXPECT_NE(lastPopup(), name + " is on the move!");
    play(1);
    EXPECT_EQ(lastPopup(), name + " is on the move!");
    play(499);
    EXPECT_TRUE(game->roundEnds.empty());
    play(1);
    EXPECT_EQ(game->roundEnds.size(), 1u);

    // With itself as the only neighbour, drawing until another comes up would never end, so the
    // one draw stands.
    province(8)->neighboursArray = {8};
    script({drawFor(0, 0, 0)});
    game->moveWanderingMonster();
    EXPECT_EQ(game->monsterProvinceObj, province(8)) << "one neighbour: no redraw";
}

TEST_F(MonsterTest, AComputerArmyLargerThanTheDrawBeatsTheMonster) {
    setArmy(*rival, 80); // 81 with the leader
    standOn(*rival, 6);
    const int level = rival->characterLevel;
    // 81 exceeds 80 by the smallest margin that wins. Four tenths of 81 are 32.4, rounded up to
    // 33, which leaves 48.
    lead({might(80)});
    game->checkWanderingMonsterAtProvince();
    EXPECT_EQ(rival->currentCrew, 81 - 33) << "four tenths of his army, rounded up";
    EXPECT_GT(rival->characterLevel, level);
    EXPECT_FALSE(map->wanderingMonster);
    EXPECT_FALSE(game->monsterProvinceObj);
    EXPECT_FALSE(game->monsterCannotAppearAnymore) << "it may come again";
    EXPECT_EQ(lastPopup(), name + " has disappeared from Kessary ... for now.");
    EXPECT_EQ(map->icons, std::vector<std::string>{"war"});
    play(500);
    EXPECT_EQ(game->roundEnds.size(), 1u);
}

TEST_F(MonsterTest, AnArmyNoLargerThanTheDrawIsCrushedAndGoesHome) {
    setArmy(*rival, 79); // 80 with the leader: never enough
    standOn(*rival, 6);
    lead({might(80)});
    game->checkWanderingMonsterAtProvince();
    rival->countCrew(true);
    EXPECT_EQ(rival->currentCrew, 1);
    EXPECT_TRUE(map->wanderingMonster);
    EXPECT_EQ(hub->popupTexts().at(hub->popupTexts().size() - 2), name + " crushes " + rival->characterName +
                                                                      "'s campaign army at " +
                                                                      province(6)->itemName + "!");
    EXPECT_EQ(rival->currentIsland, province(rival->startingIsland)) << "he retreats home";
    play(500);
    EXPECT_EQ(game->roundEnds.size(), 1u);
}

TEST_F(MonsterTest, ItDestroysAGarrisonWhereNoLeaderStands) {
    auto p = province(6);
    p->troopsLight = 5;
    p->troopsCavalry = 2;
    // crewHere is the sum of the troop fields, 5 + 2, and has to be set along with them because
    // the fields are written directly here.
    p->crewHere = 7;
    game->checkWanderingMonsterAtProvince();
    EXPECT_EQ(p->crewHere, 0);
    EXPECT_EQ(p->troopsLight + p->troopsRanged + p->troopsHeavy + p->troopsCavalry, 0);
    EXPECT_EQ(lastPopup(), name + " destroys a garrison at " + p->itemName + "!");
    play(999);
    EXPECT_TRUE(game->roundEnds.empty());
    play(1);
    EXPECT_EQ(game->roundEnds.size(), 1u);
}

TEST_F(MonsterTest, MeetingThePlayerStartsTheLandBattleOverItsProvince) {
    standOn(*player, 6);
    standOn(*rival, 6); // the player's leader is met first in turn order, but the last one found stands
    // An eliminated leader is passed over, so the monster meets the player although both stand on
    // its province and it is the rival's turn.
    rival->eliminated = true;
    lead({});
    game->checkWanderingMonsterAtProvince();
    EXPECT_EQ(game->landMonsterBattle, 15);
    ASSERT_TRUE(game->enemyCaptainObject);
    EXPECT_EQ(game->enemyCaptainObject->characterNum, 15);
    EXPECT_EQ(game->computerCaptainObject, game->enemyCaptainObject);
    EXPECT_EQ(game->computerCaptainObject->currentIsland, province(6));
    EXPECT_EQ(game->playerCaptainObject, player);
    EXPECT_EQ(game->destProvinceObj, province(6));
    EXPECT_TRUE(game->playerBeingInvaded);
    EXPECT_FALSE(game->isSiegeBattle);
    ASSERT_TRUE(game->battleResultObj);
    EXPECT_EQ(hub->phases, std::vector<std::string>{GamePhases::LAND_BATTLE});
    // Two seconds is longer than the 500 and 1000 ms after which the other encounters end the
    // round.
    play(2000);
    EXPECT_TRUE(game->roundEnds.empty()) << "the battle's result ends the turn";
}

TEST_F(MonsterTest, GoneMonstersAreAnnounced) {
    // No leader stands on province 6 and its garrison is empty, so the check only brings news.
    game->checkWanderingMonsterAtProvince();
    EXPECT_EQ(lastPopup(), name + " is on the move!");

    game->specialEventObject =
        tomeOfSpecialEvents::eventRecord(tomeOfSpecialEvents::SPECIAL_EVENT_SHI_TZURANTULA);
    game->specialEventTurnsRemaining = 5;
    game->destroyWanderingMonster();
    EXPECT_EQ(lastPopup(), name + " has left Kessary.");
    EXPECT_FALSE(map->wanderingMonster);
    EXPECT_TRUE(game->monsterCannotAppearAnymore);
    EXPECT_EQ(game->specialEventObject->eventNumber, 0);
    EXPECT_EQ(game->specialEventTurnsRemaining, 0);

    game->moveWanderingMonster();
    EXPECT_EQ(lastPopup(), "All Kessary breathes a sigh of relief. The monster has gone!");
    // No time has been played since the first call, so this also lets through any round end queued
    // by the earlier ones. That is why the list only has to be non-empty here, and why it is
    // cleared before the exact count below.
    play(500);
    EXPECT_FALSE(game->roundEnds.empty());

    game->roundEnds.clear();
    game->checkWanderingMonsterAtProvince();
    play(500);
    EXPECT_EQ(game->roundEnds.size(), 1u) << "a check without a token only ends the round";
}

} // namespace
