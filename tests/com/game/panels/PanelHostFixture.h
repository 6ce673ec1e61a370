#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SoundRecorder.h"
#include "support/GameHarness.h"

namespace panelhost {

// The play conductor as the panel host sees it: it notes the phases asked for.
class HostHub : public WorldMenu {
public:
    std::vector<std::string> phasesAsked;
    std::vector<bool> resumes; // forceEndRound of each resume asked for
    void resumeGame(bool forceEndRound = false) override { resumes.push_back(forceEndRound); }
    void endCurrentPhase(const std::string& nextPhase) override {
        phasesAsked.push_back(nextPhase);
        GlobalVars::gamePaused = true;
    }
};

// The running game as the panel host sees it: the turn's end, the
// automatic battle and the mission's end are noted, not played.
class HostGame : public GameDataObject {
public:
    int roundEnds = 0, autoBattles = 0;
    std::vector<bool> rankNarrations; // playSnd of each narration asked for
    std::vector<std::string> questEnds;
    void endCurrentRound(bool instant = false) override {
        (void)instant;
        ++roundEnds;
    }
    void doAutoBattle() override { ++autoBattles; }
    void doLeaderRankNarration(bool playSnd = true) override {
        rankNarrations.push_back(playSnd);
        GameDataObject::doLeaderRankNarration(playSnd);
    }
    void doQuestComplete(const std::string& questString, bool success) override {
        (void)success;
        questEnds.push_back(questString);
    }
};

// A panel host on the stage of a headless game at 1 ms a frame, in a
// 1024 x 768 window unless a test asks for another, with the conductor, a running game whose player's
// leader is acting, and a sound recorder.
class PanelHostFixture : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::GameHarness> harness;
    SoundsGuard soundsGuard;
    SoundRecorder& sounds = *soundsGuard.sounds;
    std::shared_ptr<HostHub> hub;
    std::shared_ptr<HostGame> game;
    std::shared_ptr<OverlayPanel> panels;
    std::shared_ptr<SailorObject> player, enemy;

    // The window the game runs in.
    virtual testsupport::GameHarness::Options harnessOptions() const { return {}; }

    void SetUp() override {
        if (!harness) harness = std::make_unique<testsupport::GameHarness>(harnessOptions());
        harness->app().setFrameRate(1000);
        GlobalVars::resetForNewRun();
        GlobalVars::gameSounds = soundsGuard.sounds;
        // The screen's measures, as the game takes them at start-up.
        const platform::Viewport v = harness->app().viewport();
        GlobalVars::stageW = 1024;
        GlobalVars::stageWC = 512;
        GlobalVars::stageHC = 384;
        GlobalVars::fullScreenW = static_cast<int>(v.screenWidthInStage());
        GlobalVars::fullScreenH = static_cast<int>(v.screenHeightInStage());
        GlobalVars::fullScreenWC = static_cast<int>(-v.screenLeft()) + GlobalVars::stageWC;
        GlobalVars::fullScreenHC = static_cast<int>(-v.screenTop()) + GlobalVars::stageHC;
        GlobalVars::stageScale = 1.28;
        GlobalVars::saveGameObject = std::make_shared<SaveGameObject>();
        hub = std::make_shared<HostHub>();
        GlobalVars::currentMenu = hub;
        GlobalVars::worldMenu = hub;
        game = std::make_shared<HostGame>();
        GlobalVars::gameDataObject = game;
        player = std::make_shared<SailorObject>(1, CharacterTypes::CAPTAIN);
        player->setIsPlayer(true);
        enemy = std::make_shared<SailorObject>(2, CharacterTypes::CAPTAIN);
        game->myCaptainObject = player;
        game->currentCaptainObject = player;
        game->playerTurn = true;
        game->enemyCaptainObject = enemy;
        panels = std::make_shared<OverlayPanel>();
        panels->placeAtScreenCentre();
        hub->overlayPanel = panels;
        harness->stage().addChild(panels);
    }

    // A colossus mission whose next duel is against the enemy: the card has its opponent.
    void colossusMissionAgainstEnemy() {
        game->captainsArray = {player, enemy};
        game->currentQuestObject = std::make_shared<QuestObject>();
        game->currentQuestObject->leadersMustKill = {enemy->characterNum};
        game->colossiDefeated = 0;
    }

    void TearDown() override {
        if (panels) panels->killMe();
        hub.reset();
        game.reset();
        GlobalVars::resetForNewRun();
    }

    // The host rebuilt for the conductor's phase, as at a resume.
    void rebuild(const std::string& phase) {
        hub->gamePhase = phase;
        panels->setupPanels();
    }
    // How many objects of a kind lie anywhere on the stage.
    template <class T> int onStage() {
        int n = 0;
        countIn<T>(harness->stage(), n);
        return n;
    }
    void play(double ms) { harness->advance(ms); }

private:
    template <class T> static void countIn(const platform::Sprite& parent, int& n) {
        for (const auto& child : parent.children()) {
            if (dynamic_cast<const T*>(child.get())) ++n;
            if (auto* sprite = dynamic_cast<const platform::Sprite*>(child.get())) countIn<T>(*sprite, n);
        }
    }
};

} // namespace panelhost
