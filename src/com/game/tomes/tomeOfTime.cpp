/*
 * Keeps the calendar in two places, the clock's own static day and the running game's counters,
 * which addDays writes together. beginNewDay is the main path: it draws an hour, moves the
 * calendar, sets up the day and changes the weather last. With no running game it stops after the
 * hour, and getSeasonString falls back on the clock's own day.
 */
#include "com/game/tomes/tomeOfTime.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/Weather.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/UNumber.h"

namespace {
constexpr int NIGHT_LEADER = 10;
} // namespace

void tomeOfTime::resetForNewRun() {
    // Hour 0 lies outside the drawn range of 1 to 23, so it only stands until the first draw.
    currentHour = 0;
    currentDay = 1;
    weatherFrame = 0;
    dayBegun = false;
    forceNewDay = true;
    sunsetHour = 20;
}

void tomeOfTime::initClock() {
    currentHour = snippets::randomBetween(FIRST_HOUR, LAST_HOUR, looks());
    currentDay = 1;
}

void tomeOfTime::beginNewDay() {
    currentHour = snippets::randomBetween(FIRST_HOUR, LAST_HOUR, looks());
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    // The argument is worked out before addDays clears firstDay, so the first call adds 0 and
    // later ones add 1.
    addDays(game->firstDay ? 0 : 1);
    setupDay();
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->weather)
        GlobalVars::worldMenu->weather->changeWeather();
}

void tomeOfTime::addDays(int dNum) {
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    game->firstDay = false;
    if (GlobalVars::loadingFromSavedGame)
        currentDay = game->currentDay;
    else
        currentDay += dNum;
    game->currentDay = currentDay;
    game->currentTurn += dNum;
    // Carry whole seasons and years (one at most for a single day).
    while (game->currentTurn > DAYS_PER_SEASON) {
        // currentTurn is the day within the season. Day 4 of season 4 plus one gives 5, which
        // becomes day 1 of season 1 in the next year.
        game->currentTurn -= DAYS_PER_SEASON;
        ++game->currentSeason;
        if (game->currentSeason > SEASONS_PER_YEAR) {
            game->currentSeason = 1;
            ++game->currentYear;
            game->doLeaderRankNarration();
        }
    }
    // Today counts as a day still to play: a 40-day game has 1 left on day 40 and 0 on day 41.
    // Only the conquest mode holds the count at 0; elsewhere it can go negative.
    game->daysUntilEndGame = game->gameLengthDays + 1 - currentDay;
    if (RunningGame::gameMode() == GameModes::CONQUER_THE_REALM && game->daysUntilEndGame <= 0)
        game->daysUntilEndGame = 0;
}

void tomeOfTime::setupDay() {
    dayBegun = true;
    if (GameDataObject* game = RunningGame::game()) {
        game->endOfDayHappening = false;
        game->newDayBegins();
    }
}

std::string tomeOfTime::getSeasonString() {
    const GameDataObject* game = RunningGame::game();
    const int day = game ? game->currentDay : currentDay;
    const int season = game ? game->currentSeason : 1;
    // The carry in addDays wraps seasons to 1, so it never leads back to index 0. A season outside
    // the array leaves the name empty, as in "Turn 7, ".
    const std::string name =
        season >= 0 && season < static_cast<int>(seasonsArray.size()) ? seasonsArray[season] : "";
    return "Turn " + UNumber::toString(day) + ", " + name;
}

bool tomeOfTime::playerIsLeader10() {
    const GameDataObject* game = RunningGame::game();
    return game && game->myCaptainObject && game->myCaptainObject->characterNum == NIGHT_LEADER;
}

bool tomeOfTime::finalBattleAtNight() {
    const GameDataObject* game = RunningGame::game();
    return game && game->battleInProgress && game->currentQuestObject &&
           game->currentQuestObject->finalBattle;
}
