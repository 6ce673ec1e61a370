/*
 * Plays the special event and collectable steps of a round with scripted random numbers and checks
 * what they draw, change and show. The draws in script must stand in the order in which the game
 * asks for them, and the source's used and remaining counts show whether a step drew at all. An
 * event or find changes the game, brings a card or a popup, and time moved on by play in
 * milliseconds leads to the round's end, which is collected in roundEnds. Tests with several cases
 * call SetUp again to rebuild the state between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "com/game/misc/CollectableTypes.h"
#include "com/game/misc/EventTypes.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/Weather.h"
#include "com/game/panels/AdventurePanel.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/seaItems/Collectable.h"
#include "com/game/seaItems/WanderingMonster.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/PlayFixture.h"

namespace {

using T = tomeOfSpecialEvents;
using playtest::PlayFixture;

// The player's round on day 2 (no collectables yet) of a conquest.
class SpecialEventStepTest : public PlayFixture {
protected:
    std::shared_ptr<SailorObject> player, rival;

    // Day 2 keeps the draws for collectables out of the special event scripts, and a tournament on
    // day 20 keeps that refusal away. The event record starts empty, with number 0, and the
    // weather object is there for a storm to change.
    void SetUp() override {
        PlayFixture::SetUp();
        saved->gameMode = GameModes::CONQUER_THE_REALM;
        player = addLeader(2);
        rival = addLeader(4);
        game->currentCaptainObject = player;
        game->currentDay = 2;
        game->tournamentDay = 20;
        game->createEmptySpecialEvent();
        hub->weather = std::make_shared<Weather>();
    }
    // hit and miss are the two ends of the roll from 1 to 200: a 1 brings an event, a 200 does
    // not.
    static double hit() { return drawFor(1, 1, 200); }
    static double miss() { return drawFor(200, 1, 200); }
    // drawFor turns a wanted result into the raw number to script. Its range has to match the one
    // the game draws from, or another event comes out.
    static double id(int n) { return drawFor(n, 0, T::maxEvents); }
    // Null while no events panel exists, so a test can ask for the card before one has been shown.
    std::shared_ptr<EventRecord> card() const {
        return panels->eventsPanel ? panels->eventsPanel->eventObject : nullptr;
    }
};

TEST_F(SpecialEventStepTest, NoEventWhereTheRoundRefusesOne) {
    struct Case {
        std::string why;
        std::function<void()> setUp;
    };
    // The lambdas reach the fixture's members through this, so they act on the objects that the
    // latest SetUp built.
    const std::vector<Case> cases{
        {"a colossus mission", [&] { game->isColossusQuest = true; }},
        {"a special battle", [&] { game->currentQuestObject->specialBattle = true; }},
        {"the tournament day", [&] { game->tournamentDay = game->currentDay; }},
        {"an adventure showing", [&] { panels->showAdventurePanel(120); }},
    };
    for (const auto& c : cases) {
        // Rebuilds the fixture, so the refusal of one case cannot hide a missing refusal in the
        // next.
        SetUp();
        game->giveTroopsReward = true;
        auto source = script({});
        c.setUp();
        EXPECT_FALSE(game->createSpecialEvent()) << c.why;
        // Checking the draws as well as the result shows that the refusal comes before the roll
        // and leaves the random sequence untouched.
        EXPECT_EQ(source->used(), 0u) << c.why << ": nothing drawn";
        EXPECT_TRUE(game->giveTroopsReward) << c.why << ": the reward waits";
    }
}

TEST_F(SpecialEventStepTest, ALastingEventShowsItsCardAndRunsNineTurns) {
    script({hit(), id(T::SPECIAL_EVENT_HUNDRED_YEAR_STORM)});
    ASSERT_TRUE(game->createSpecialEvent());
    EXPECT_EQ(game->currentRound, -1);
    EXPECT_EQ(game->specialEventTurnsRemaining, 9);
    EXPECT_EQ(game->freeGoldCoolDown, 9);
    EXPECT_EQ(hub->weather->currentWeather, Weather::WEATHER_STORM);
    // The card comes 200 ms after the event is created: not yet at 199, there one later.
    play(199);
    EXPECT_FALSE(card());
    play(1);
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->eventType, EventTypes::EVENT_SPECIAL);
    EXPECT_EQ(card()->headingString, "Hundred Year Storm");
    EXPECT_EQ(card()->mainString, game->specialEventObject->eventDesc);
    EXPECT_EQ(card()->eventEffect, game->specialEventObject->eventEffect);

    // Closing the card does not end the round at once; the continuation runs within the next 250
    // ms.
    panels->eventsPanel->endEventsPanel();
    play(250);
    ASSERT_EQ(game->roundEnds.size(), 1u) << "the card's continuation ends the round";

    script({});
    // The count starts at 9. Eight calls take it from 8 down to 1 and return false because no new
    // event begins; the ninth call puts the empty event back.
    for (int turn = 8; turn >= 1; --turn) {
        EXPECT_FALSE(game->createSpecialEvent());
        EXPECT_EQ(game->specialEventTurnsRemaining, turn);
    }
    EXPECT_FALSE(game->createSpecialEvent());
    EXPECT_EQ(game->specialEventObject->eventNumber, 0) << "the ninth turn ends it";
}

// The gold rises from 300 to 600 inside createSpecialEvent, before a card is shown. The single
// turn then only keeps the event in place until the next call removes it.
TEST_F(SpecialEventStepTest, AnInstantEventActsAtOnceAndLastsOneTurn) {
    player->gold = 300;
    script({hit(), id(T::SPECIAL_EVENT_BENEFACTOR)});
    ASSERT_TRUE(game->createSpecialEvent());
    EXPECT_EQ(player->gold, 600);
    EXPECT_EQ(game->specialEventTurnsRemaining, 1);
    EXPECT_EQ(game->freeGoldCoolDown, 1);
    auto source = script({});
    EXPECT_FALSE(game->createSpecialEvent());
    EXPECT_EQ(game->specialEventObject->eventNumber, 0);
    EXPECT_EQ(source->used(), 0u) << "nothing is drawn the round it ends";
}

TEST_F(SpecialEventStepTest, AMonsterEventBringsItsMonsterUnlessTheMissionHasOne) {
    // Three draws: the roll, the event and the province, here 6 of 33, where the monster appears.
    script({hit(), id(T::SPECIAL_EVENT_KONG), drawFor(6, 1, 33)});
    ASSERT_TRUE(game->createSpecialEvent());
    ASSERT_TRUE(map->wanderingMonster);
    EXPECT_EQ(map->wanderingMonster->mNum, 1);
    EXPECT_EQ(hub->popupTexts().back(),
              tomeOfKnowledge::monsterNamesArray.at(1) + " has appeared in " + province(6)->itemName + "!");

    auto source = script({});
    EXPECT_FALSE(game->createSpecialEvent()) << "no draw while it roams";
    EXPECT_EQ(game->specialEventTurnsRemaining, 8);
    // Skips the turns in between; from 1, the next call is the one that ends the event.
    game->specialEventTurnsRemaining = 1;
    EXPECT_FALSE(game->createSpecialEvent());
    EXPECT_FALSE(map->wanderingMonster) << "the monster leaves with its event";
    EXPECT_TRUE(game->monsterCannotAppearAnymore);
    EXPECT_EQ(hub->popupTexts().back(), tomeOfKnowledge::monsterNamesArray.at(1) + " has left Kessary.");
    EXPECT_EQ(source->used(), 0u);

    SetUp();
    // The mission now has a monster of its own. The event still takes place, but it places no
    // second monster, so the script holds no draw for a province.
    game->currentQuestObject->killWanderingMonster = 4;
    script({hit(), id(T::SPECIAL_EVENT_KONG)});
    ASSERT_TRUE(game->createSpecialEvent());
    EXPECT_FALSE(map->wanderingMonster);
}

// The monster on the map is enough to hold back the roll, even though no event with turns to count
// down is running.
TEST_F(SpecialEventStepTest, AMonsterOnTheMapWithoutAnEventHoldsBackTheDraw) {
    map->createWanderingMonster(3, 5);
    auto source = script({});
    EXPECT_FALSE(game->createSpecialEvent());
    EXPECT_EQ(source->used(), 0u);
}

TEST_F(SpecialEventStepTest, TheAdvertsRewardComesAsItsOwnEvent) {
    setArmy(*player, 5);
    // The ordinary roll misses, which leaves the event slot free for the reward; the second draw,
    // from 1 to 4, belongs to the reward itself.
    script({miss(), drawFor(2, 1, 4)});
    game->addRewardTroops(true);
    EXPECT_TRUE(sounds.wasPlayed("squadCheer"));
    EXPECT_FALSE(game->giveTroopsReward);
    EXPECT_EQ(game->specialEventObject->eventNumber, T::SPECIAL_EVENT_REWARD_AD);
    EXPECT_EQ(player->currentCrew, 16);
    EXPECT_EQ(game->freeGoldCoolDown, 1) << "the reward event's turn";
    play(200);
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->headingString, "Rewards From Beyond");
}

// A reward meets one of two ends. It waits, with giveTroopsReward still set, when a collectable
// takes the round, or it is paid at once with a popup when the round cannot have an event.
TEST_F(SpecialEventStepTest, TheRewardWaitsBehindACollectableAndIsNeverLostWhereNoEventCanCome) {
    game->currentDay = 5;
    // Province 9, kind 1 and odds of 3, which is low enough to place the collectable.
    script({drawFor(9, 1, 33), drawFor(1, 1, 4), drawFor(3, 1, 10)});
    game->addRewardTroops(true);
    EXPECT_TRUE(map->collectable);
    EXPECT_TRUE(game->giveTroopsReward) << "a collectable placed first holds the reward back";

    struct Case {
        std::string why;
        std::function<void()> setUp;
    };
    const std::vector<Case> cases{
        {"day 1", [&] { game->currentDay = 1; }},
        {"survival", [&] { saved->gameMode = GameModes::SURVIVAL; }},
        {"a colossus mission", [&] { game->isColossusQuest = true; }},
        {"a special battle", [&] { game->currentQuestObject->specialBattle = true; }},
    };
    for (const auto& c : cases) {
        SetUp();
        setArmy(*player, 5);
        c.setUp();
        // One draw is enough, because the reward is paid without a roll for an event.
        script({drawFor(2, 1, 4)});
        game->addRewardTroops(true);
        EXPECT_EQ(player->currentCrew, 16) << c.why;
        // The flag must be cleared with the payment, or the same reward could be paid again later.
        // createSpecialEvent alone leaves it set when it refuses.
        EXPECT_FALSE(game->giveTroopsReward) << c.why;
        EXPECT_EQ(hub->popupTexts().back(), "You gained 10 soldiers.") << c.why;
    }
}

TEST_F(SpecialEventStepTest, AFailedAdvertRestsTheOfferAndBringsTheCommandsBack) {
    game->playerTurn = true; // the player asked for the advert
    // Hidden first, so that finding the buttons visible afterwards proves that the failed advert
    // brought them back.
    panels->overworldButtonsPanel->setVisible(false);
    game->addRewardTroops(false);
    EXPECT_EQ(game->freeGoldCoolDown, 6);
    EXPECT_FALSE(game->giveTroopsReward);
    EXPECT_TRUE(panels->overworldButtonsPanel->visible());
    EXPECT_TRUE(sounds.played.empty());
}

// --- Collectables ---

class CollectablesTest : public SpecialEventStepTest {
protected:
    // Day 3 is the first day with collectables. The leaders stand on known provinces, 7 and 20, so
    // a test can put a find under either of them. A test here that calls SetUp again gets this
    // version, base steps included.
    void SetUp() override {
        SpecialEventStepTest::SetUp();
        game->currentDay = 3;
        player->currentIsland = province(7);
        rival->currentIsland = province(20);
    }
    // at, kind and odds are listed in the order of the game's draws: province 1 to 33, kind 1 to
    // 4, then the chance from 1 to 10.
    static double at(int provinceId) { return drawFor(provinceId, 1, 33); }
    static double kind(int k) { return drawFor(k, 1, 4); }
    static double odds(int n) { return drawFor(n, 1, 10); }
};

TEST_F(CollectablesTest, NoneBeforeDayThreeAndOneAtATime) {
    auto source = script({});
    game->currentDay = 2;
    EXPECT_FALSE(game->createCollectable());
    game->currentDay = 3;
    map->createCollectable(1, 5);
    EXPECT_FALSE(game->createCollectable());
    EXPECT_EQ(source->used(), 0u);
}

TEST_F(CollectablesTest, NeverOnTheActingLeadersProvinceNorTheLastOneUnlessAHundredRedrawsHitIt) {
    game->lastCollectableProvinceNum = 9;
    // 7 is the acting leader's province and 9 the last one used, so three draws are rejected
    // before 12 is accepted. Odds of 4 are the highest that still place a collectable, as a 5
    // fails in the next test.
    script({at(7), at(9), at(7), at(12), kind(1), odds(4)});
    ASSERT_TRUE(game->createCollectable());
    ASSERT_TRUE(map->collectable);
    EXPECT_EQ(map->collectable->currentProvinceNum, 12);
    EXPECT_EQ(map->collectable->cType, 1);
    EXPECT_EQ(game->lastCollectableProvinceNum, 12);
    EXPECT_EQ(game->collectableProvinceObj, province(12));
    EXPECT_TRUE(sounds.wasPlayed("collectableAppears"));
    play(500);
    EXPECT_EQ(game->roundEnds.size(), 1u) << "nobody stands on it: the round is asked to end after 0.5 s";

    SetUp();
    map->collectable = nullptr;
    game->lastCollectableProvinceNum = 9;
    auto source = script({});
    // The first draw and a hundred redraws all give 9. After that the province is accepted
    // although it was the last one, which keeps the search from running forever.
    for (int i = 0; i < 101; ++i)
        source->push(at(9));
    source->push({kind(2), odds(1)});
    ASSERT_TRUE(game->createCollectable());
    EXPECT_EQ(map->collectable->currentProvinceNum, 9);
    // Nothing left over shows that the redraws stopped at exactly a hundred.
    EXPECT_EQ(source->remaining(), 0u);
}

TEST_F(CollectablesTest, FourInTenPlacesOne) {
    script({at(3), kind(2), odds(5)});
    EXPECT_FALSE(game->createCollectable());
    EXPECT_FALSE(map->collectable);
    EXPECT_FALSE(game->collectableProvinceObj);
    // The province is remembered even though nothing was placed, because it is settled before the
    // odds are drawn. The next attempt will avoid 3 as well.
    EXPECT_EQ(game->lastCollectableProvinceNum, 3);
}

TEST_F(CollectablesTest, CampaignMissionsChooseTheirFinds) {
    saved->gameMode = GameModes::CAMPAIGN;
    game->currentChapter = 1;
    game->currentMission = 1;
    auto source = script({at(3)});
    EXPECT_FALSE(game->createCollectable()) << "none in the first mission";
    // The province is drawn before the first mission refuses, so the refusal still uses up one
    // number.
    EXPECT_EQ(source->remaining(), 0u);

    game->currentMission = 2;
    // 0.99 is the raw number itself, the top end of whatever range of kinds is left. With the
    // Laurel excluded, that end is an adventure.
    script({at(5), 0.99, odds(1)});
    ASSERT_TRUE(game->createCollectable());
    EXPECT_EQ(map->collectable->cType, CollectableTypes::ADVENTURE) << "no Laurel in the second mission";

    map->collectable = nullptr;
    game->currentChapter = 3;
    game->currentQuestObject->mustSummonWizard = true;
    // There is no draw for the kind here, as the mission fixes it. Odds of 10 would normally place
    // nothing, so success shows that the chance is ignored.
    source = script({at(4), odds(10)});
    ASSERT_TRUE(game->createCollectable());
    EXPECT_EQ(map->collectable->cType, CollectableTypes::LAUREL) << "a Laurel at every try";
    EXPECT_EQ(source->remaining(), 0u);
}

TEST_F(CollectablesTest, ThePlayerOnTheFindGetsItsCard) {
    for (int k : {CollectableTypes::GOLD, CollectableTypes::MERCENARIES, CollectableTypes::LAUREL}) {
        SetUp();
        // The host on the stage, so the card builds and Done can be clicked.
        if (!panels->parent()) harness.stage().addChild(panels);
        panels->setPosition(512, 384);
        // Brings currentCrew up to date, so the comparison after the card measures only what the
        // card paid.
        player->countCrew(true);
        const int goldBefore = player->gold, crewBefore = player->currentCrew,
                  laurelsBefore = player->laurels;
        map->createCollectable(k, 7);
        // Set by hand because the token is put straight on the map, bypassing the game's
        // createCollectable, which normally records the province.
        game->collectableProvinceObj = province(7);
        game->checkCollectableAtProvince();
        ASSERT_TRUE(card()) << k;
        // The event type is the collectable type plus nine, so the two lists must keep the same
        // order for these three kinds.
        EXPECT_EQ(card()->eventType, k + 9);
        EXPECT_EQ(card()->provinceNum, 7);
        EXPECT_EQ(card()->provinceName, province(7)->itemName);
        EXPECT_FALSE(map->collectable) << "the token is taken";
        EXPECT_EQ(game->collectableProvinceObj, province(7)) << "the province is kept until the next draw";
        // The card pays on its build: treasure gold, mercenaries or a token.
        const bool paid = k == CollectableTypes::GOLD          ? player->gold > goldBefore
                          : k == CollectableTypes::MERCENARIES ? player->currentCrew > crewBefore
                                                               : player->laurels == laurelsBefore + 1;
        EXPECT_TRUE(paid) << k;
        ASSERT_TRUE(harness.clickButton("buttonExit")) << k;
        play(330 + 250);
        // Treasure leaves the player free to act, while mercenaries and a Laurel use up the
        // action. The round is not ended from here in any of the three cases.
        EXPECT_EQ(game->playerActed, k != CollectableTypes::GOLD) << k;
        EXPECT_EQ(game->vanquishChecks, 1);
        EXPECT_TRUE(game->roundEnds.empty());
    }
    // An adventure opens the adventure panel with its drawn number instead of a card on the events
    // panel.
    SetUp();
    map->createCollectable(CollectableTypes::ADVENTURE, 7);
    // The number, then the kind of the soldiers who join (150 brings eight).
    script({drawFor(150, 100, 205), 0.3});
    game->checkCollectableAtProvince();
    ASSERT_TRUE(panels->adventurePanel);
    EXPECT_EQ(panels->adventurePanel->forceAdvNum, 150);
    EXPECT_FALSE(map->collectable);
}

// A computer leader gets no card: the find is paid at once, a popup names it, and the round ends
// by itself after 500 ms.
TEST_F(CollectablesTest, TheActingComputerLeaderTakesTheFindWithAPopup) {
    struct Case {
        int kind;
        std::string find;
        std::function<void()> check;
    };
    const std::vector<Case> cases{
        {CollectableTypes::ADVENTURE, " has an adventure at", [&] { EXPECT_GT(rival->currentXP, 0); }},
        {CollectableTypes::GOLD, " finds a treasure trove at", [&] { EXPECT_EQ(rival->gold, 250); }},
        {CollectableTypes::LAUREL, " finds a Golden Laurel at", [&] { EXPECT_EQ(rival->laurels, 1); }},
        {CollectableTypes::MERCENARIES, " hires some mercenaries at",
         [&] { EXPECT_EQ(rival->currentCrew, 21); }},
    };
    for (const auto& c : cases) {
        SetUp();
        game->currentCaptainObject = rival;
        // Starting from zero makes the 250 checked above the full value of the treasure.
        rival->gold = 0;
        map->createCollectable(c.kind, 20);
        script({drawFor(1, 1, 4)});
        game->checkCollectableAtProvince();
        c.check();
        EXPECT_EQ(hub->popupTexts().back(),
                  rival->characterName + c.find + " " + province(20)->itemName + "!");
        EXPECT_TRUE(sounds.wasPlayed("collectableTaken"));
        EXPECT_FALSE(map->collectable);
        play(499);
        EXPECT_TRUE(game->roundEnds.empty());
        play(1);
        EXPECT_EQ(game->roundEnds.size(), 1u);
    }
}

// The token on the map decides, not collectableProvinceObj, which keeps its province after a find
// has been taken and may therefore be out of date.
TEST_F(CollectablesTest, WithoutATokenTheCheckOnlyEndsTheRound) {
    game->collectableProvinceObj = province(7);
    game->checkCollectableAtProvince();
    EXPECT_FALSE(card());
    play(500);
    EXPECT_EQ(game->roundEnds.size(), 1u);
}

TEST_F(CollectablesTest, DiggingIsRefusedInTheFrostAndOtherwiseShowsItsCard) {
    // The frost is put in place directly, without a roll, since only the running event matters for
    // digging.
    game->specialEventObject = T::eventRecord(T::SPECIAL_EVENT_ARCTIC_FROST);
    game->playerTurn = true; // the player's Dig
    panels->overworldButtonsPanel->setVisible(false);
    game->doDig(7);
    EXPECT_EQ(hub->popupTexts().back(), "Arctic frosts have made the ground impossible to dig right now.");
    EXPECT_FALSE(province(7)->dugHere);
    EXPECT_FALSE(card());
    // A refused dig has to hand the commands back, or the player would be left in their turn
    // without buttons.
    EXPECT_TRUE(panels->overworldButtonsPanel->visible());

    // Replacing the frost with the empty event lifts the ban, and the same dig now marks the
    // province and shows its card.
    game->createEmptySpecialEvent();
    game->doDig(7);
    EXPECT_TRUE(province(7)->dugHere);
    EXPECT_EQ(game->destProvinceObj, province(7));
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->eventType, EventTypes::EVENT_DIG);
    EXPECT_EQ(card()->headingString, "Digging begins!");
    EXPECT_EQ(card()->mainString, "Your army begins to dig!");
    panels->eventsPanel->endEventsPanel();
    play(250);
    EXPECT_EQ(game->roundEnds.size(), 1u);
}

} // namespace
