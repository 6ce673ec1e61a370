#pragma once

#include <array>
#include <string>

#include "com/twsTools/utils/snippets.h"

class GameDataObject;

// The game's clock: the hour of the day, the running game's calendar by
// whole days (four days a season, four seasons a year) and the sky for the
// hour. The calendar counters live in the game record; the clock writes them.
// One game day is one full round in which every leader has had a turn.
class tomeOfTime {
public:
    tomeOfTime() = delete;

    static constexpr int DAYS_PER_SEASON = 4;
    static constexpr int SEASONS_PER_YEAR = 4;
    static constexpr int FIRST_HOUR = 1;
    static constexpr int LAST_HOUR = 23;
    static constexpr int DAWN_HOUR = 5; // night is before this or from sunsetHour on

    static inline int currentHour = 0; // also the frame of the sky and of the battle backgrounds
    static inline int currentDay = 1;
    static inline int weatherFrame = 0;  // the sky's cloud pattern, written by the sky view
    static inline bool dayBegun = false; // a first day has been set up in this run
    static inline bool forceNewDay = true;
    static inline const std::array<std::string, 5> seasonsArray{"Blight", "Summer", "Autumn", "Winter",
                                                                "Spring"};
    static inline int sunsetHour = 20;

    // Puts the clock back to its state at program start.
    static void resetForNewRun();

    // The start-up hook: there is nothing to build.
    static void setupTome() {}
    // A new clock: day 1 and a random hour.
    static void initClock();
    // Begins the next day: a new hour, the calendar (the first new day of a
    // game adds no day), the day's set-up and the day's weather.
    static void beginNewDay();
    // Moves the calendar on by whole days.
    static void addDays(int dNum);
    static void setupDay();
    // "Turn " + day + ", " + the season's name.
    static std::string getSeasonString();

    // Draws a new hour and dresses the sky clip for it and for the weather:
    // its frames are the 23 hours; its parts cloudPattern, sunAndMoon and
    // skyBG (frame 1 day, 2 night) with starrySky inside.
    template <class Clip> static void skinSky(Clip& skyMC);

private:
    static RandomSource& looks() { return RandomStreams::cosmetic(); }
    static bool playerIsLeader10();
    // The campaign's last battle is fought by night, sky and field alike.
    static bool finalBattleAtNight();
};

template <class Clip> void tomeOfTime::skinSky(Clip& skyMC) {
    Clip* clouds = skyMC.part("cloudPattern");
    if (clouds) clouds->gotoAndStop(weatherFrame);

    int hour = snippets::coinFlip(0.2, looks()) ? snippets::randomBetween(FIRST_HOUR, LAST_HOUR, looks())
                                                : snippets::randomBetween(8, 18, looks());
    if (playerIsLeader10() || finalBattleAtNight()) hour = LAST_HOUR; // the Death Imperium marches by night
    currentHour = hour;
    const bool night = hour < DAWN_HOUR || hour >= sunsetHour;

    skyMC.gotoAndStop(currentHour);
    const int sunJitter = snippets::randomBetween(-10, 10, looks());
    if (Clip* sun = skyMC.part("sunAndMoon")) sun->gotoAndStop(currentHour * 10 + sunJitter);
    Clip* skyBG = skyMC.part("skyBG");
    Clip* stars = skyBG ? skyBG->part("starrySky") : nullptr;
    if (skyBG) skyBG->gotoAndStop(night ? 2 : 1);
    if (night) {
        const bool starry = snippets::coinFlip(0.2, looks());
        if (stars) stars->setVisible(starry);
        if (clouds) clouds->setVisible(false);
    } else {
        if (stars) stars->setVisible(false);
        if (clouds) clouds->setVisible(true); // a sky clip drawn again by day gets its clouds back
    }
}
