// What the game costs at rest in a real window, where only the game itself
// can take the player: the map between turns (a new campaign, the player's
// turn open) and a paused battle (the last chapter's battle, at the quit
// prompt as Escape brings it). The game is driven there on the virtual clock,
// then runs the window's own loop on real time, and the CPU of every thread
// of the process (/proc) and its RSS are read over ten seconds of rest.
//
// ProcessProbe runs it, with a display, once for each place:
//   RestProbe title | map | battle  [full]
// ("full": the window in full screen, to see the place on the whole display).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/MenuName.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "platform/backend/SdlBackend.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Timer.h"
#include "support/GameHarness.h"
#include "support/PlayerTurn.h"

#include "ProcStat.h"

namespace {

constexpr double SETTLE_MS = 6000, MEASURE_MS = 10000;

using probe::ProcSample;
ProcSample sampleSelf() {
    return probe::sampleProcess("self");
}

bool onMenu(const std::string& menu) {
    return GlobalVars::currentMenuName == menu && GlobalVars::currentMenu &&
           GlobalVars::currentMenu->name() == menu && GlobalVars::currentMenu->onStage();
}

// Frames on the virtual clock until `done`, at most `maxMs`.
bool runUntil(testsupport::GameHarness& h, const std::function<bool()>& done, double maxMs) {
    for (double t = 0; t <= maxMs; t += 1000.0 / 60) {
        if (done()) return true;
        h.advanceFrames(1);
    }
    return done();
}

bool toTitle(testsupport::GameHarness& h) {
    double askedAt = -1;
    return runUntil(
        h,
        [&] {
            if (onMenu(MenuName::MAIN_MENU)) return true;
            if (h.find("decisionBox") && GlobalVars::currentMenuName == MenuName::PUBLISHER_MENU) {
                if (askedAt < 0) askedAt = h.app().now();
                if (h.app().now() - askedAt >= 700) {
                    h.clickButton("no");
                    askedAt = 1e12;
                }
            }
            return false;
        },
        30000);
}

// The window's loop on real time: settles, then rests while measured.
// A negative target: none is set, the figure is for the table.
void measureRest(testsupport::GameHarness& h, const char* what, double targetPercent) {
    platform::App& app = h.app();
    ProcSample start;
    auto began = std::chrono::steady_clock::now();
    auto settle = platform::Timer::once(SETTLE_MS, [&] {
        start = sampleSelf();
        began = std::chrono::steady_clock::now();
    });
    auto stop = platform::Timer::once(SETTLE_MS + MEASURE_MS, [&] { app.exit(0); });
    const std::uint64_t drawnBefore = app.framesDrawn(), framesBefore = app.frameCount();
    auto* window = dynamic_cast<platform::SdlBackend*>(&app.backend());
    const int partBefore = window ? window->partialPresents() : 0;
    const double pixelsBefore = window ? window->partialPixels() : 0;
    app.run();
    const int inPart = (window ? window->partialPresents() : 0) - partBefore;
    const double share = inPart > 0 ? 100 * (window->partialPixels() - pixelsBefore) / inPart /
                                          (app.viewport().windowWidth * app.viewport().windowHeight)
                                    : 0;
    const ProcSample end = sampleSelf();
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    const double percent = 100 * (end.cpuMs - start.cpuMs) / wallMs;
    char target[64] = "(no target)";
    if (targetPercent >= 0)
        std::snprintf(target, sizeof target, "(target < %.0f %%: %s)", targetPercent,
                      percent < targetPercent ? "met" : "NOT met");
    std::printf("    %-28s %6.1f %% %-22s RSS %5.1f MB (target < 200 MB: %s)   frames drawn %llu of %llu, "
                "%d of them only where they changed (%.1f %% of the window each)\n",
                what, percent, target, end.rssMb, end.rssMb < 200 ? "met" : "NOT met",
                static_cast<unsigned long long>(app.framesDrawn() - drawnBefore),
                static_cast<unsigned long long>(app.frameCount() - framesBefore), inPart, share);
}

} // namespace

int main(int argc, char** argv) {
    const std::string place = argc > 1 ? argv[1] : "";
    if (place != "title" && place != "map" && place != "battle") {
        std::printf("usage: RestProbe title|map|battle [full] (ProcessProbe runs it with a display)\n");
        return 2;
    }
    platform::setLogSink([](platform::LogLevel, const std::string&) {});
    testsupport::GameHarness::Options options;
    options.startGame = true;
    options.windowed = true;
    options.profile = std::nullopt;
    testsupport::GameHarness h(options);
    if (!toTitle(h)) {
        std::printf("    RestProbe: the title never came\n");
        return 1;
    }
    if (argc > 2 && std::string(argv[2]) == "full") h.app().setFullScreen(true);
    h.advance(3000);
    if (place == "title") {
        h.advance(5000); // past the backdrop's settling
        measureRest(h, "idle title (in-process)", 5);
        return 0;
    }
    std::shared_ptr<GameDataObject> game;
    if (place == "map") {
        game = testsupport::handOverNewGame(GameModes::CAMPAIGN, 1, 2);
        if (!runUntil(
                h, [&] { return testsupport::playersTurnIsOpen(*game); }, 120000)) {
            std::printf("    RestProbe: the player's turn never opened\n");
            return 1;
        }
        h.advance(2000);
        measureRest(h, "map between turns", 10);
        return 0;
    }
    // The last chapter's first mission goes straight to its battle.
    game = testsupport::newGameRecord(GameModes::CAMPAIGN, 9, 1);
    const bool hasFoe = std::any_of(game->captainsArray.begin(), game->captainsArray.end(),
                                    [](const auto& l) { return l->characterNum == 10; });
    if (!hasFoe) {
        auto foe = std::make_shared<SailorObject>(10, CharacterTypes::CAPTAIN);
        foe->startingIsland = 30;
        game->captainsArray.push_back(foe);
        game->maxCaptains = game->totalCaptains = static_cast<int>(game->captainsArray.size());
    }
    testsupport::handOverToTheMap();
    auto inBattle = [] {
        auto hub = GlobalVars::worldMenu;
        return hub && hub->onStage() && hub->gamePhase == GamePhases::LAND_BATTLE && hub->landBattle;
    };
    if (!runUntil(h, inBattle, 60000)) {
        std::printf("    RestProbe: the battle never began\n");
        return 1;
    }
    h.advance(8000); // the armies come on and stand
    GlobalVars::currentMenu->doQuitPrompt();
    h.advance(2000);
    measureRest(h, "paused battle (last chapter)", -1);
    return 0;
}
