/*
 * Checks which special event a day brings, by feeding scripted random draws to getSpecialEvent and
 * reading back the event number and the chance counter. With events allowed, a call raises the
 * counter, rolls 1 to 200 against it, and on a strike draws an event number, which the game mode
 * or a monster ban may change. The counter lives in the shared game object, so it carries from one
 * call to the next within a test. Scripted draws must therefore stand in the order the code takes
 * them: the roll first, then the event number, then any redraws.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "com/game/misc/GameModes.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/CampaignFixture.h"
#include "com/game/world/SpecialEventRecord.h"

namespace {

using T = tomeOfSpecialEvents;

class SpecialEventDrawTest : public CampaignFixture {
protected:
    // The base set-up must come first, because the lines after it write into the saved and game
    // objects. Day 2 is the first day that can bring an event, and a counter of 1 makes the
    // outcome of the next roll easy to predict.
    void SetUp() override {
        CampaignFixture::SetUp();
        saved->gameMode = GameModes::CONQUER_THE_REALM;
        game->currentDay = 2;
        game->specialChance = 1;
    }
    // A strike needs a roll below the counter after it has been raised. Starting from 1 the
    // counter becomes 2, so a roll of 1 strikes on the very first call.
    static double hit() { return drawFor(1, 1, 200); } // below a counter of 2 or more
    static double miss() { return drawFor(200, 1, 200); }
    static double id(int n) { return drawFor(n, 0, T::maxEvents); }
};

TEST_F(SpecialEventDrawTest, TheTableGivesEveryEventItsKindWeatherAndMonster) {
    const std::set<int> instant{21, 22, 23, 24, 25, 27, 28, 29};
    const std::vector<std::pair<int, int>> monsters{{1, 1}, {4, 2}, {5, 3}, {8, 4}, {9, 5}};
    for (int n = 0; n <= 29; ++n) {
        const auto r = T::eventRecord(n);
        EXPECT_EQ(r->eventNumber, n);
        EXPECT_EQ(r->instantEvent, instant.count(n) == 1) << n;
        EXPECT_FALSE(r->eventName.empty()) << n;
        EXPECT_FALSE(r->eventDesc.empty()) << n;
        EXPECT_FALSE(r->eventEffect.empty()) << n;
        // Two events force a weather: event 2 sets weather 5 and event 3 sets weather 6. The rest
        // carry 0.
        EXPECT_EQ(r->changeWeather, n == 2 ? 5 : n == 3 ? 6 : 0) << n;
        int monster = 0;
        for (const auto& [event, kind] : monsters)
            if (event == n) monster = kind;
        EXPECT_EQ(r->createMonster, monster) << n;
    }
    EXPECT_EQ(T::eventRecord(0)->eventName, "Normal Day");
    EXPECT_EQ(T::eventRecord(0)->eventEffect, "No special conditions today.");
    EXPECT_EQ(T::eventRecord(29)->eventName, "Rewards From Beyond");
    EXPECT_EQ(T::eventRecord(19)->eventName, "Edict of Chivalry");
    // Numbers outside the table, on either side, fall back to the record of event 0 instead of
    // giving null.
    EXPECT_EQ(T::eventRecord(30)->eventNumber, 0);
    EXPECT_EQ(T::eventRecord(-1)->eventNumber, 0);
}

TEST_F(SpecialEventDrawTest, DayOneAndTheNeutralAskDrawNothing) {
    auto source = script({});
    game->currentDay = 1;
    EXPECT_EQ(T::getSpecialEvent(true, 29)->eventNumber, 0) << "a forced event waits for day 2";
    game->currentDay = 5;
    EXPECT_EQ(T::getSpecialEvent(false)->eventNumber, 0);
    EXPECT_EQ(T::getSpecialEvent(false, 29)->eventNumber, 0);
    // The unmoved counter and the untouched script show that these calls return before the roll,
    // so asking neutrally cannot bring the next event closer.
    EXPECT_EQ(game->specialChance, 1);
    EXPECT_EQ(source->used(), 0u);
}

TEST_F(SpecialEventDrawTest, TheCounterRisesToTwentyAndAStrikeResetsIt) {
    script({miss()});
    EXPECT_EQ(T::getSpecialEvent(true)->eventNumber, 0);
    EXPECT_EQ(game->specialChance, 2);

    game->specialChance = 20;
    script({drawFor(20, 1, 200)}); // 20 is not below the counter of 20
    EXPECT_EQ(T::getSpecialEvent(true)->eventNumber, 0);
    EXPECT_EQ(game->specialChance, 20);

    // The counter is already at its cap of 20, so a roll of 19 is the highest that strikes. Event
    // 14 is then drawn and the counter falls back to 1.
    script({drawFor(19, 1, 200), id(14)});
    EXPECT_EQ(T::getSpecialEvent(true)->eventNumber, 14);
    EXPECT_EQ(game->specialChance, 1);
}

TEST_F(SpecialEventDrawTest, ACampaignDrumsOfWarBecomesLandOfPlenty) {
    saved->gameMode = GameModes::CAMPAIGN;
    // The same two draws are used in both modes, so the mode alone accounts for the different
    // event.
    script({hit(), id(23)});
    EXPECT_EQ(T::getSpecialEvent(true)->eventNumber, T::SPECIAL_EVENT_LAND_OF_PLENTY);
    saved->gameMode = GameModes::CONQUER_THE_REALM;
    script({hit(), id(23)});
    EXPECT_EQ(T::getSpecialEvent(true)->eventNumber, T::SPECIAL_EVENT_DRUMS_OF_WAR);
}

// While monsters are barred, numbers 4 to 9 are drawn again until one outside that range comes up.
// The range decides, not the record: 7 is redrawn although its createMonster is 0, while 1 stands
// although it makes a monster. In a campaign a redrawn 23 stays 23, where a first draw of 23 would
// have been swapped.
TEST_F(SpecialEventDrawTest, BarredMonstersRedrawFourToNineButNotTheApe) {
    struct Case {
        const char* why;
        int mode;
        bool monstersExist;
        bool cannotAppear;
        std::vector<double> draws;
        int expected;
    };
    const std::vector<Case> cases{
        {"monsters off",
         GameModes::CONQUER_THE_REALM,
         false,
         false,
         {hit(), id(5), id(7), id(9), id(12)},
         12},
        {"the monster left", GameModes::CONQUER_THE_REALM, true, true, {hit(), id(4), id(1)}, 1},
        {"the ape is not barred", GameModes::CONQUER_THE_REALM, false, false, {hit(), id(1)}, 1},
        {"a campaign redraw is taken as it comes",
         GameModes::CAMPAIGN,
         true,
         true,
         {hit(), id(8), id(23)},
         23},
        {"a redraw may give none", GameModes::CONQUER_THE_REALM, true, true, {hit(), id(6), id(0)}, 0},
        {"monsters allowed", GameModes::CONQUER_THE_REALM, true, false, {hit(), id(5)}, 5},
    };
    for (const auto& c : cases) {
        saved->gameMode = c.mode;
        game->monstersExist = c.monstersExist;
        game->monsterCannotAppearAnymore = c.cannotAppear;
        game->specialChance = 1;
        auto source = script({});
        for (double d : c.draws)
            source->push(d);
        EXPECT_EQ(T::getSpecialEvent(true)->eventNumber, c.expected) << c.why;
        // An empty script proves the number of redraws. In the first case 5, 7 and 9 are each
        // thrown away before 12 is kept, which takes four event draws after the roll.
        EXPECT_EQ(source->remaining(), 0u) << c.why;
    }
}

TEST_F(SpecialEventDrawTest, AForcedEventReplacesTheDrawWhichStillMoves) {
    script({miss()});
    const auto reward = T::getSpecialEvent(true, T::SPECIAL_EVENT_REWARD_AD);
    EXPECT_EQ(reward->eventNumber, 29);
    EXPECT_EQ(reward->eventName, "Rewards From Beyond");
    EXPECT_TRUE(reward->instantEvent);
    EXPECT_EQ(game->specialChance, 2);

    // The counter stands at 2 from the miss above and rises to 3, so the roll of 1 strikes. The
    // forced 29 is still returned in place of the drawn 3.
    script({hit(), id(3)});
    EXPECT_EQ(T::getSpecialEvent(true, T::SPECIAL_EVENT_REWARD_AD)->eventNumber, 29);
    EXPECT_EQ(game->specialChance, 1) << "its own roll struck";
}

TEST_F(SpecialEventDrawTest, SurvivalGamesHaveNoEvents) {
    saved->gameMode = GameModes::SURVIVAL;
    // The first two draws would give event 11 in another mode. Survival outranks both a strike and
    // a forced number.
    script({hit(), id(11), miss()});
    EXPECT_EQ(T::getSpecialEvent(true)->eventNumber, 0);
    EXPECT_EQ(T::getSpecialEvent(true, 29)->eventNumber, 0);
}

} // namespace
