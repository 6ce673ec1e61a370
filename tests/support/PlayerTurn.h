#pragma once
// A new game handed from the gateway to the map, in the running game on a
// clock of 1 ms a frame, and played on to the player's own turn: where the
// play tests of the map, its panels and its battles begin.
#include <functional>
#include <memory>

#include "com/game/GlobalVars.h"
#include "com/game/menu/PortalFixture.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/game/world/SoundRecorder.h"

namespace testsupport {

// A new game as the gateway makes it: the save's mode, chapter and mission,
// then a fresh game record.
inline std::shared_ptr<GameDataObject> newGameRecord(int mode, int chapter, int mission) {
    auto saved = GlobalVars::saveGameObject;
    saved->gameMode = mode;
    saved->currentChapter = chapter;
    saved->currentMission = mission;
    auto game = std::make_shared<GameDataObject>();
    GlobalVars::gameDataObject = game;
    game->initGameObject();
    return game;
}

// The gateway hands the game to the map: the loading screen into the world menu.
inline void handOverToTheMap() {
    tomeOfTime::forceNewDay = true; // as the mission card leaves it
    GlobalVars::gamePortal->doLoadingScreen(GamePhases::SAIL);
    GlobalVars::currentMenu->navMenuTo(MenuName::WORLD_MENU, MenuName::MAIN_MENU);
}

inline std::shared_ptr<GameDataObject> handOverNewGame(int mode, int chapter, int mission) {
    auto game = newGameRecord(mode, chapter, mission);
    handOverToTheMap();
    return game;
}

// The player's own turn is open and play is not paused.
inline bool playersTurnIsOpen(const GameDataObject& game) {
    return game.playerTurn && game.actingIsPlayer() && !GlobalVars::gamePaused;
}

} // namespace testsupport

class PlayerTurnFixture : public PortalFixture {
protected:
    std::unique_ptr<SoundsGuard> sounds;
    std::shared_ptr<GameDataObject> game;
    std::shared_ptr<WorldMenu> hub;

    void TearDown() override {
        hub.reset();
        game.reset();
        PortalFixture::TearDown();
        sounds.reset();
    }

    // Milliseconds until the condition holds, or -1 past `maxMs`, 1 ms at a time.
    double until(const std::function<bool()>& done, double maxMs = 5000) {
        return waitFor(done, maxMs, [this] { h->advance(1); });
    }
    // The same a frame at a time, whatever the frame rate: for play at the
    // game's own 60 frames a second, where steps of 1 ms would split frames.
    double untilFrames(const std::function<bool()>& done, double maxMs = 5000) {
        return waitFor(done, maxMs, [this] { h->advanceFrames(1); });
    }

    // The title screen on a clock of 1 ms a frame, every sound recorded.
    void toTitleOnTheTestClock() {
        toTitle();
        h->app().setFrameRate(1000);
        sounds = std::make_unique<SoundsGuard>();
    }
    // A new game handed over from the title; the world menu is up on return.
    void openTheMap(int mode, int chapter = 1, int mission = 1) {
        game = testsupport::handOverNewGame(mode, chapter, mission);
        ASSERT_GE(until([] { return GlobalVars::worldMenu && GlobalVars::worldMenu->onStage(); }, 300), 0);
        hub = GlobalVars::worldMenu;
    }
    // Played on from the map's opening until the player's turn opens.
    void awaitThePlayersTurn() {
        ASSERT_GE(until([&] { return testsupport::playersTurnIsOpen(*game); }, 60000), 0)
            << "the player's turn opens";
    }
    // A new game played to the player's first turn, past the map's fade-in.
    void playToThePlayersTurn(int mode, int chapter = 1, int mission = 1) {
        toTitleOnTheTestClock();
        openTheMap(mode, chapter, mission);
        if (HasFatalFailure()) return;
        awaitThePlayersTurn();
        if (HasFatalFailure()) return;
        h->advance(2000);
    }

    OverlayPanel& panels() { return *hub->overlayPanel; }
    // The province the player's leader stands on, else his home.
    std::shared_ptr<SeaObject> playersProvince() {
        const SailorObject& me = *game->myCaptainObject;
        return game->getIsland(me.currentIsland ? me.currentIsland->idNum : me.startingIsland);
    }
    // The first neighbour of the player's province, handed to the rival;
    // nullptr when there is none.
    std::shared_ptr<SeaObject> giveTheNextProvinceTo(SailorObject& rival) {
        const auto home = playersProvince();
        if (!home || home->neighboursArray.empty()) return nullptr;
        auto target = game->getIsland(home->neighboursArray.front());
        rival.ownIsland(target, true);
        return target;
    }

private:
    double waitFor(const std::function<bool()>& done, double maxMs, const std::function<void()>& step) {
        const double start = now();
        while (!done()) {
            if (now() - start > maxMs) return -1;
            step();
        }
        return now() - start;
    }
};
