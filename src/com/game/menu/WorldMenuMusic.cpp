// The world map's music: a rotation of themes by the player's alignment,
// now and then an overture, the colossus quests' own theme.
#include "com/game/menu/WorldMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/runtime/Timer.h"

#include <string>
#include <utility>
#include <vector>

namespace {
// Pairs a music key with its length in whole seconds. The length is kept by hand and decides when
// the next pick comes, so a track swapped for one of another length needs its number changed too.
struct Theme {
    std::string key;
    int seconds;
};

constexpr double OVERTURE_CHANCE = 0.2;
constexpr int OVERTURE_SECONDS = 60;
constexpr int VOCALS_SECONDS = 130;
constexpr int MIN_GAP_MS = 3000, MAX_GAP_MS = 10000;

// Returns a reference to a row that is built on the first call and kept until the program ends, so
// callers need not copy it. The match is exact: anything but "good" or "evil", the empty string
// included, gets the neutral row.
const std::vector<Theme>& themesOf(const std::string& alignment) {
    static const std::vector<Theme> good{{MusicManager::THEME_OVERWORLD_THEME, 128},
                                         {MusicManager::THEME_OLD, 257},
                                         {MusicManager::THEME_CLASSICAL, 143},
                                         {MusicManager::THEME_MEDIEVAL, 37}};
    static const std::vector<Theme> neutral{{MusicManager::THEME_ORCHESTRAL2, 143},
                                            {MusicManager::THEME_OVERWORLD_NORDIC, 67},
                                            {MusicManager::THEME_OVERWORLD_MIGHTY_BATTLE, 65},
                                            {MusicManager::THEME_ORCHESTRAL1, 1200}};
    static const std::vector<Theme> evil{{MusicManager::THEME_ANTARES2, 52},
                                         {MusicManager::THEME_OVERWORLD_EVIL, 104},
                                         {MusicManager::THEME_ANTARES3, 60}};
    if (alignment == "good") return good;
    if (alignment == "evil") return evil;
    return neutral;
}

// Counts from 1, so 3 gives the third entry. The number is not checked here and must be 1 to 3.
const std::string& overture(int number) {
    static const std::string overtures[] = {MusicManager::THEME_OVERWORLD_OVERTURE_1,
                                            MusicManager::THEME_OVERWORLD_OVERTURE_2,
                                            MusicManager::THEME_OVERWORLD_OVERTURE_3};
    return overtures[number - 1];
}

// The music is heard, never played by: its draws leave the game's stream alone.
RandomSource& ears() {
    return RandomStreams::cosmetic();
}

bool musicHasEnded(const GameDataObject* game) {
    const bool finalBattle = game && game->currentQuestObject && game->currentQuestObject->finalBattle;
    return finalBattle || RunningGame::saved().gameComplete || (game && game->pirateCouncilReached);
}
} // namespace

// Plays one pick and sets a timer that calls this method again, which keeps the rotation going.
// Once musicHasEnded is true the early return sets no new timer either, so the chain stops there.
void WorldMenu::changeOverworldMusic() {
    const GameDataObject* game = RunningGame::game();
    if (musicHasEnded(game)) return;
    Theme pick;
    if (snippets::coinFlip(OVERTURE_CHANCE, ears())) {
        pick = {overture(snippets::randomBetween(1, 3, ears())), OVERTURE_SECONDS};
    } else {
        const std::string alignment = game && game->myCaptainObject ? game->myCaptainObject->alignment : "";
        const std::vector<Theme>& row = themesOf(alignment);
        // The upper bound can be drawn too, hence the minus one: the evil row has three themes, so
        // the index is 0, 1 or 2.
        pick = row[static_cast<std::size_t>(
            snippets::randomBetween(0, static_cast<int>(row.size()) - 1, ears()))];
    }
    // Overrides whatever was drawn above, length included, so the wait below fits the theme that
    // is really played.
    if (game && game->isColossusQuest) pick = {MusicManager::THEME_VOCALS, VOCALS_SECONDS};
    if (GlobalVars::musicManager) GlobalVars::musicManager->changeGameMusic(pick.key);
    // A 52 second theme gives 52000 ms plus a gap of 3000 to 10000, so the next pick comes 55 to
    // 62 seconds from now.
    const double nextPickMs = pick.seconds * 1000.0 + snippets::randomBetween(MIN_GAP_MS, MAX_GAP_MS, ears());
    // The pick belongs to the hub: it goes when the hub goes.
    GlobalVars::battleMusicTimeout =
        platform::Timer::once(nextPickMs, lifeToken(), [this] { changeOverworldMusic(); });
}
