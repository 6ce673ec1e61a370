#pragma once
// The game's closing screens opened over a game record built as the wizard
// builds it, on the virtual clock.
#include "PortalFixture.h"

#include "com/game/misc/GameModes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SoundRecorder.h"

#include <functional>
#include <memory>
#include <string>

class CouncilFixture : public PortalFixture {
public:
    std::shared_ptr<GameDataObject> game;
    std::shared_ptr<SoundRecorder> sounds;

    SaveGameObject& saved() { return *GlobalVars::saveGameObject; }

    // A fresh game of the mode with the player's leader, from the title.
    void newGame(int mode, int leader = 2, int leaders = 4) {
        toTitle();
        startGame(mode, leader, leaders);
    }
    // The same on the screen already up.
    void startGame(int mode, int leader = 2, int leaders = 4) {
        saved().clearSaveGame();
        saved().gameMode = mode;
        saved().maxCaptains = leaders;
        saved().myCaptainNum = leader;
        game = std::make_shared<GameDataObject>();
        GlobalVars::gameDataObject = game;
        game->initGameObject();
        if (mode == GameModes::SURVIVAL) game->setupSurvivalGame();
        game->setMyCaptain(leader);
        GlobalVars::gameInProgress = true;
    }
    // Records every sound from here on.
    void recordSounds() {
        sounds = std::make_shared<SoundRecorder>();
        GlobalVars::gameSounds = sounds;
    }
    // The current menu navigates to `menu`, which reaches the stage.
    void openMenu(const std::string& menu) {
        current().navMenuTo(menu, GlobalVars::currentMenuName);
        ASSERT_TRUE(arrivedAt(menu)) << menu;
    }
    template <class T> T& menu() { return dynamic_cast<T&>(current()); }
    bool shown(const std::string& name) { return testsupport::GameHarness::isShown(h->find(name)); }
    double now() { return h->app().now(); }
    // Runs the clock to `ms` after `from`.
    void runTo(double from, double ms) {
        while (now() - from < ms)
            h->advanceFrames(1);
    }
};
