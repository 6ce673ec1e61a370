#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/Weather.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"

namespace {

class NarratingGame : public GameDataObject {
public:
    int narrations = 0;
    // Replaces the base behaviour and just counts, so the calendar tests can see when a leader's
    // rank would be narrated.
    void doLeaderRankNarration(bool playSnd = true) override {
        (void)playSnd;
        ++narrations;
    }
};

class CountingWeather : public Weather {
public:
    int dailyChanges = 0;
    void changeWeather(int newWeather = 0, bool forceRefresh = false) override {
        // A request for weather 0 is the daily one that leaves the choice to Weather. Calls that
        // name a weather are passed on without being counted.
        if (newWeather == 0) ++dailyChanges;
        Weather::changeWeather(newWeather, forceRefresh);
    }
};

class Calendar : public ::testing::Test {
protected:
    // Made in SetUp rather than here, so that calling SetUp again gives a fresh game. The saved
    // game, menu and weather are kept for the whole test.
    std::shared_ptr<NarratingGame> game;
    std::shared_ptr<SaveGameObject> saved = std::make_shared<SaveGameObject>();
    std::shared_ptr<WorldMenu> menu = std::make_shared<WorldMenu>();
    std::shared_ptr<CountingWeather> weather = std::make_shared<CountingWeather>();

    void SetUp() override {
        // The resets run before the objects are put in place, so they cannot undo the assignments
        // that follow.
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
        game = std::make_shared<NarratingGame>();
        GlobalVars::gameDataObject = game;
        GlobalVars::saveGameObject = saved;
        GlobalVars::worldMenu = menu;
        menu->weather = weather;
    }
    void TearDown() override {
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
    }

    // The days of a game whose first new day has begun, up to `day`.
    void playUntilDay(int day) {
        // The first call sets up day 1 without advancing, and each further call adds one day. For
        // day 3 that makes three calls in all, and for day 1 just this one.
        tomeOfTime::beginNewDay();
        while (game->currentDay < day)
            tomeOfTime::beginNewDay();
    }
};

TEST_F(Calendar, aNewGameStartsOnDayOneAtSomeHour) {
    EXPECT_EQ(game->currentDay, 1);
    EXPECT_EQ(game->currentHour, tomeOfTime::currentHour);
    EXPECT_GE(tomeOfTime::currentHour, 1);
    EXPECT_LE(tomeOfTime::currentHour, 23);
}

TEST_F(Calendar, theFirstNewDaySetsTheDayUpWithoutMovingTheCalendar) {
    // The round and the end-of-day flag are given values a new day must wipe, so the checks below
    // cannot pass on defaults.
    game->currentRound = 5;
    game->endOfDayHappening = true;
    tomeOfTime::beginNewDay();
    EXPECT_EQ(game->currentDay, 1);
    EXPECT_EQ(game->currentTurn, 1);
    EXPECT_EQ(game->currentSeason, 1);
    EXPECT_EQ(game->currentYear, 592);
    EXPECT_FALSE(game->firstDay);
    EXPECT_TRUE(tomeOfTime::dayBegun);
    EXPECT_FALSE(game->endOfDayHappening);
    EXPECT_EQ(game->currentRound, 0); // the day begins with the first leader
    EXPECT_EQ(weather->dailyChanges, 1);
    EXPECT_NE(weather->currentWeather, 0);

    tomeOfTime::beginNewDay();
    EXPECT_EQ(game->currentDay, 2);
    EXPECT_EQ(weather->dailyChanges, 2);
}

// A season has 4 turns and a year 4 seasons, so a year takes 16 days. Day 35 is 34 days after the
// start: two full years and 2 days over, hence turn 3 of season 1 in 594. The narration runs once
// at each new year.
TEST_F(Calendar, daysCarryIntoSeasonsAndSeasonsIntoYears) {
    struct Case {
        int day, turn, season, year, narrations;
    };
    const Case cases[] = {
        {2, 2, 1, 592, 0},  {4, 4, 1, 592, 0},  {5, 1, 2, 592, 0},  {8, 4, 2, 592, 0},  {9, 1, 3, 592, 0},
        {16, 4, 4, 592, 0}, {17, 1, 1, 593, 1}, {32, 4, 4, 593, 1}, {33, 1, 1, 594, 2}, {35, 3, 1, 594, 2},
    };
    tomeOfTime::beginNewDay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // The loop goes on from the day the previous case reached, so the cases must stay in
        // ascending order of day.
        while (game->currentDay < c.day)
            tomeOfTime::beginNewDay();
        EXPECT_EQ(tomeOfTime::currentDay, c.day);
        EXPECT_EQ(game->currentTurn, c.turn);
        EXPECT_EQ(game->currentSeason, c.season);
        EXPECT_EQ(game->currentYear, c.year);
        EXPECT_EQ(game->narrations, c.narrations);
    }
}

TEST_F(Calendar, severalDaysAtOnceCarryWholeSeasons) {
    // Puts the game in the state it has after its first new day, in which the calendar moves.
    game->firstDay = false;
    tomeOfTime::addDays(6); // turn 1 + 6 is turn 3 of the next season
    EXPECT_EQ(game->currentDay, 7);
    EXPECT_EQ(game->currentTurn, 3);
    EXPECT_EQ(game->currentSeason, 2);
}

// The current day counts as one still to play: 52 days on day 1 leave 52, and day 53 leaves 0.
// Past the end, CONQUER_THE_REALM holds at 0, while the other modes listed go negative, so day 60
// gives -7.
TEST_F(Calendar, daysUntilTheEndOfATimedGameByMode) {
    game->gameLengthDays = 52;
    struct Case {
        int mode, day, left;
    };
    const Case cases[] = {
        {GameModes::CONQUER_THE_REALM, 1, 52}, {GameModes::CONQUER_THE_REALM, 52, 1},
        {GameModes::CONQUER_THE_REALM, 53, 0}, {GameModes::CONQUER_THE_REALM, 60, 0},
        {GameModes::CAMPAIGN, 53, 0},          {GameModes::CAMPAIGN, 60, -7},
        {GameModes::SURVIVAL, 60, -7},         {GameModes::QUICK_BATTLE, 54, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " day " << c.day);
        // Each case needs a new game back on day 1. The length has to be set again afterwards,
        // because it belonged to the game object just replaced.
        SetUp();
        game->gameLengthDays = 52;
        saved->gameMode = c.mode;
        playUntilDay(c.day);
        EXPECT_EQ(game->daysUntilEndGame, c.left);
    }
}

TEST_F(Calendar, aLoadedCampaignKeepsItsOwnDay) {
    game->currentDay = 12;
    game->firstDay = false;
    // While a saved game is loading, a campaign keeps the day it was saved with, and tomeOfTime
    // takes that day over. The turn still moves on, from 1 to 2.
    GlobalVars::loadingFromSavedGame = true;
    tomeOfTime::addDays(1);
    EXPECT_EQ(tomeOfTime::currentDay, 12);
    EXPECT_EQ(game->currentDay, 12);
    EXPECT_EQ(game->currentTurn, 2);
}

TEST_F(Calendar, theSeasonString) {
    // The number after "Turn" is the day of the whole game, not the turn within the season, which
    // would be 3 on day 7.
    game->currentDay = 7;
    game->currentSeason = 2;
    EXPECT_EQ(tomeOfTime::getSeasonString(), "Turn 7, Autumn");
    game->currentDay = 16;
    game->currentSeason = 4;
    EXPECT_EQ(tomeOfTime::getSeasonString(), "Turn 16, Spring");
}

// A sky clip as the clock sees it: frames and named parts.
struct SkyClip {
    int frame = 1;
    bool visible = true;
    // std::less<> lets find take a string_view without building a string. Holding the parts by
    // pointer keeps their addresses fixed when the clip around them is moved.
    std::map<std::string, std::unique_ptr<SkyClip>, std::less<>> parts;
    void gotoAndStop(int f) { frame = f; }
    void setVisible(bool v) { visible = v; }
    SkyClip* part(std::string_view name) {
        auto it = parts.find(name);
        return it == parts.end() ? nullptr : it->second.get();
    }
    // Adding a name a second time replaces the old part, which leaves references to it dangling.
    SkyClip& add(const std::string& name) { return *(parts[name] = std::make_unique<SkyClip>()); }

    static SkyClip sky() {
        SkyClip s;
        s.add("cloudPattern");
        s.add("sunAndMoon");
        s.add("skyBG").add("starrySky");
        return s;
    }
    // These shortcuts dereference without a check, so they suit clips built by sky(), which has
    // each of these parts.
    SkyClip& clouds() { return *part("cloudPattern"); }
    SkyClip& sun() { return *part("sunAndMoon"); }
    SkyClip& bg() { return *part("skyBG"); }
    SkyClip& stars() { return *bg().part("starrySky"); }
};

double drawFor(int value, int min, int max) {
    // Aims at the middle of the slot for a value, away from rounding trouble at its edges. For 12
    // in 8 to 18 it gives 4.5 / 11, about 0.41; scaled by 11 and cut to a whole number that is 4,
    // and 8 + 4 is 12 again.
    return (value - min + 0.5) / static_cast<double>(max + 1 - min);
}

TEST_F(Calendar, theSkyIsDressedForTheHour) {
    tomeOfTime::weatherFrame = 13;
    struct Case {
        const char* what;
        std::initializer_list<double> draws;
        int hour, sunFrame, bgFrame;
        bool stars, clouds;
    };
    // The draws go in order: a toss for the range of hours, the hour, a shift of -10 to 10 for the
    // sun, and at night a toss for the stars. A toss of 0.9 picks hours 8 to 18, and 0.1 picks 1
    // to 23. The sun's frame is ten times the hour plus the shift, so hour 4 with -10 gives 30.
    // Hours 5 to 19 count as day.
    const Case cases[] = {
        {"a day hour", {0.9, drawFor(12, 8, 18), drawFor(5, -10, 10)}, 12, 125, 1, false, true},
        {"last hour of day", {0.1, drawFor(19, 1, 23), drawFor(0, -10, 10)}, 19, 190, 1, false, true},
        {"dawn", {0.1, drawFor(5, 1, 23), drawFor(0, -10, 10)}, 5, 50, 1, false, true},
        {"before dawn, stars", {0.1, drawFor(4, 1, 23), drawFor(-10, -10, 10), 0.1}, 4, 30, 2, true, false},
        {"sunset, no stars", {0.1, drawFor(20, 1, 23), drawFor(10, -10, 10), 0.5}, 20, 210, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RandomStreams::Override looks(nullptr, std::make_shared<ScriptedRandomSource>(c.draws));
        SkyClip sky = SkyClip::sky();
        tomeOfTime::skinSky(sky);
        EXPECT_EQ(tomeOfTime::currentHour, c.hour);
        EXPECT_EQ(sky.frame, c.hour);
        EXPECT_EQ(sky.sun().frame, c.sunFrame);
        EXPECT_EQ(sky.bg().frame, c.bgFrame);
        EXPECT_EQ(sky.stars().visible, c.stars);
        EXPECT_EQ(sky.clouds().visible, c.clouds);
        // The cloud frame follows weatherFrame even at night, when the clouds are hidden.
        EXPECT_EQ(sky.clouds().frame, 13);
    }
}

TEST_F(Calendar, theDeathImperiumAlwaysMarchesAtNight) {
    game->myCaptainObject = std::make_shared<SailorObject>(10, CharacterTypes::CAPTAIN);
    // One script feeds both skies, four draws each. The hours drawn, 12 and 9, are used up but
    // replaced by 23, and as that is night a toss for the stars follows: 0.1 shows them and 0.5
    // hides them.
    RandomStreams::Override looks(
        nullptr, std::make_shared<ScriptedRandomSource>(
                     std::initializer_list<double>{0.9, drawFor(12, 8, 18), drawFor(0, -10, 10), 0.1, 0.9,
                                                   drawFor(9, 8, 18), drawFor(0, -10, 10), 0.5}));
    SkyClip starry = SkyClip::sky();
    tomeOfTime::skinSky(starry);
    EXPECT_EQ(tomeOfTime::currentHour, 23);
    EXPECT_EQ(starry.bg().frame, 2);
    EXPECT_TRUE(starry.stars().visible);
    EXPECT_FALSE(starry.clouds().visible);
    SkyClip dark = SkyClip::sky();
    tomeOfTime::skinSky(dark);
    EXPECT_EQ(dark.frame, 23);
    EXPECT_FALSE(dark.stars().visible);
}

TEST_F(Calendar, theStormAndTheFrostHoldTheirWeather) {
    Weather w;
    w.changeWeather(Weather::WEATHER_LIGHT_RAIN);
    EXPECT_EQ(w.currentWeather, Weather::WEATHER_LIGHT_RAIN);
    game->specialEventObject = std::make_shared<SpecialEventRecord>();
    game->specialEventObject->eventNumber = tomeOfSpecialEvents::SPECIAL_EVENT_HUNDRED_YEAR_STORM;
    // The running event wins over the weather asked for: clear sky is requested, but the storm
    // stays.
    w.changeWeather(Weather::WEATHER_CLEAR);
    EXPECT_EQ(w.currentWeather, Weather::WEATHER_STORM);
    game->specialEventObject->eventNumber = tomeOfSpecialEvents::SPECIAL_EVENT_ARCTIC_FROST;
    w.changeWeather();
    EXPECT_EQ(w.currentWeather, Weather::WEATHER_SNOW);
    game->specialEventObject->eventNumber = 0;
    // With no event holding the weather, -1 changes nothing, so the snow from the frost remains.
    w.changeWeather(-1);
    EXPECT_EQ(w.currentWeather, Weather::WEATHER_SNOW);
}

} // namespace
