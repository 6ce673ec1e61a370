// The play of the world menu: resuming after a phase change, the day start,
// the per-frame update, the pause, the crystal ball and the luck rolls.
#include "com/game/menu/WorldMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/Weather.h"
#include "com/game/panels/CrystalBallPanel.h"
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/CaptainBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"

// Puts the menu back into play and decides from the game's state what runs next. A due new day or
// a forced round end takes its own path and returns early; otherwise the siege state, the current
// phase and the game mode choose the step. Each path ends with the frame update registered, the
// new day's through the nested call.
void WorldMenu::resumeGame(bool forceEndRound) {
    GlobalVars::gamePaused = false;
    unregisterFrameUpdate(); // never registered twice
    GameDataObject* game = RunningGame::game();
    const int mode = RunningGame::gameMode();
    // In survival the flag is ignored and left as it is, so play resumes without a day start.
    if (mode != GameModes::SURVIVAL && tomeOfTime::forceNewDay) {
        beginNewDay(); // comes back here with the flag cleared
        return;
    }
    if (game && game->isColossusQuest) {
        changeOverworldMusic();
        if (sailingWorld) sailingWorld->stopAllAnimations();
    }
    addOverlayPanels();
    if (weatherOn && weather) weather->activateWeather();
    overlayPanel->showOverlay();
    GlobalVars::gamePaused = false;
    // updateFrame does nothing until this is true, even when the game is not paused.
    phaseChanged = true;

    // Frames are registered before the null check, so the menu still updates without a game. The
    // round flags are put in order before endCurrentRound runs.
    if (forceEndRound) {
        registerFrameUpdate();
        if (!game) return;
        game->playerActed = true;
        game->roundHasEnded = false;
        game->cpuThinking = false;
        game->endCurrentRound();
        return;
    }
    if (game) {
        if (game->battleResultObj && game->battleResultObj->battleWonByPlayer)
            game->wonProvince = game->battleResultObj->provinceIdNum;
        // Three cases. Broken outside the castle phase: the siege is closed and both flags are
        // cleared. Broken in the castle phase with no battle result: that phase and the round end,
        // but siegeBroken stays set. Not broken while sailing: back to the map.
        if (game->siegeBroken && !game->siegeInCastlePhase) {
            // The siege is over.
            game->isSiegeBattle = false;
            game->siegeBroken = false;
            if (sailingWorld) returnToGameWorld();
        } else if (game->siegeBroken && !game->battleResultObj) {
            game->siegeInCastlePhase = false;
            game->endCurrentRound();
        } else if (!game->siegeBroken && gamePhase == GamePhases::SAIL) {
            returnToGameWorld();
        }
        // The castle stage of a siege being loaded goes on by itself.
        if (gamePhase.empty()) {
            // No phase has begun yet. A quick battle starts the same way as a survival battle.
            // Survival shows its card only at round 0 with no battle begun; at round 0 with
            // survivalBattleBegun set, or at round 2, it goes straight to the battle.
            if (mode == GameModes::QUICK_BATTLE)
                beginSurvival();
            else if (mode == GameModes::SURVIVAL && game->survivalCurrentRound == 0 &&
                     !game->survivalBattleBegun)
                loadSurvivalPhase(); // the round card first
            else if (mode == GameModes::SURVIVAL)
                beginSurvival();
        }
    }
    registerFrameUpdate();
}

// Brings the sailing map to the front and starts the first round. The music changes even when
// there is no map, since that call comes before the check.
void WorldMenu::returnToGameWorld() {
    changeOverworldMusic();
    if (!sailingWorld) return;
    // Runs on each return until the map reports readyToGo, then is skipped.
    if (!sailingWorld->readyToGo) sailingWorld->initSpecials();
    sailingWorld->setVisible(true);
    sailingWorld->setAlpha(1);
    if (sailingWorld->overworldMap) sailingWorld->overworldMap->setVisible(true);
    sailingWorld->setPosition(MAP_X, MAP_Y);
    addChild(sailingWorld); // on top of the hub
    if (overlayPanel && overlayPanel->leadersOverlay) overlayPanel->leadersOverlay->showMe(true);
    if (GameDataObject* game = RunningGame::game()) {
        game->playerActed = true;
        game->beginFirstRound();
    }
    if (GlobalVars::currentMenu) GlobalVars::currentMenu->addTheBlackQuad(true);
}

void WorldMenu::beginSurvival() {
    if (overlayPanel) overlayPanel->hideOverlay();
    GlobalVars::gamePaused = true;
    endCurrentPhase(GamePhases::LAND_BATTLE);
}

// The flag must be cleared before dayBegan, because dayBegan calls resumeGame, which would
// otherwise see it set and start another day without end.
void WorldMenu::beginNewDay() {
    GlobalVars::gamePaused = true;
    tomeOfTime::forceNewDay = false;
    tomeOfTime::beginNewDay();
    dayBegan();
    GlobalVars::loadingFromSavedGame = false;
    // A second pick when the resume made one already: the later one stands.
    changeOverworldMusic();
}

// Opens the day with the overlay and its buttons, then leaves the rest to resumeGame. The overlay
// calls have no null check, so overlayPanel must be set once addOverlayPanels returns.
void WorldMenu::dayBegan() {
    addOverlayPanels();
    if (weatherOn && weather) weather->activateWeather();
    overlayPanel->showOverlay();
    GameDataObject* game = RunningGame::game();
    if (game) game->endOfDayHappening = false;
    GlobalVars::gamePaused = false;
    overlayPanel->showPanel();
    overlayPanel->showMainButtons();
    overlayPanel->activateButtons();
    if (game) {
        // Set before resumeGame, which may begin or end a round and would otherwise work with
        // yesterday's turn flags.
        game->playerTurn = false;
        game->playerActed = true;
    }
    resumeGame();
    if (weather) weather->initWeather();
}

// Steps at most one phase object per frame, and then the weather and the overlay whatever the
// phase. A pause holds all of them still.
void WorldMenu::updateFrame() {
    if (GlobalVars::gamePaused || !phaseChanged) return;
    if (gamePhase == GamePhases::SAIL && sailingWorld)
        sailingWorld->update();
    else if (gamePhase == GamePhases::CAPTAIN_BATTLE && captainBattle)
        captainBattle->update();
    else if (gamePhase == GamePhases::LAND_BATTLE && landBattle)
        landBattle->update();
    if (weatherOn && weather) weather->update();
    if (overlayPanel) overlayPanel->update();
}

void WorldMenu::pauseGame() {
    // The flag changes before the event goes out, so listeners already see the game as paused;
    // unpauseGame keeps the same order.
    GlobalVars::gamePaused = true;
    dispatchEventWith(GAME_PAUSED);
}

void WorldMenu::unpauseGame() {
    GlobalVars::gamePaused = false;
    dispatchEventWith(GAME_UNPAUSED);
}

// ---- Crystal ball ----

void WorldMenu::doCrystalBall(const std::shared_ptr<SailorObject>& leader) {
    // Pausing and dropping the frame update are both undone in endCrystalBallPanel, so the panel
    // has to be closed through that method for play to go on.
    pauseGame();
    if (overlayPanel) overlayPanel->setVisible(false);
    // A panel still open is taken down first, so a second call does not leave two on the stage.
    if (crystalBallPanel) crystalBallPanel->removeFromParent(true);
    crystalBallPanel = std::make_shared<CrystalBallPanel>(leader);
    if (platform::App::current()) platform::App::current()->stage().addChild(crystalBallPanel);
    unregisterFrameUpdate();
}

void WorldMenu::endCrystalBallPanel(bool forcePirateCouncil) {
    if (crystalBallPanel) crystalBallPanel->removeFromParent(true);
    crystalBallPanel = nullptr;
    unpauseGame();
    if (overlayPanel) overlayPanel->setVisible(true);
    registerFrameUpdate();
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    // Outside this mode a forced council is ignored and the ordinary ending below runs. Inside it
    // the method returns even when there is no map, leaving roundHasEnded untouched.
    if (forcePirateCouncil && RunningGame::gameMode() == GameModes::CONQUER_THE_REALM) {
        if (game->destroyAllEnemies)
            game->destroyAllEnemiesComplete(true);
        else if (SailingWorld* map = RunningGame::map())
            map->forceDoPirateCouncil();
        return;
    }
    game->roundHasEnded = false;
    game->checkVanquishedLeadersThisRound();
}

// ---- Luck ----

void WorldMenu::showLuckResult(int result, bool success, const LuckToken& token) {
    if (token.battle == 0) {
        // Not a battle's roll: the plain hook takes it.
        showLuckResult(result, success);
        return;
    }
    // The result can arrive after its battle is gone, so the serial must match: a roll made in
    // battle 4 is dropped once battle 5 is being fought. The landBattle test comes first because
    // the later ones read through it.
    const bool forThisBattle = gamePhase == GamePhases::LAND_BATTLE && landBattle &&
                               token.battle == landBattle->battleSerial && !landBattle->battleIsOver &&
                               !landBattle->stormingTheCastle;
    if (!forThisBattle) {
        platform::logInfo("A luck roll of a battle gone or decided is dropped.");
        return;
    }
    switch (token.purpose) {
    case LuckToken::Purpose::Gate:
        // A gate result counts only while a breach is still being attempted; a retreat result is
        // passed on without a further test.
        if (landBattle->gateBreachAttempt) landBattle->unlockCastleGate(success);
        break;
    case LuckToken::Purpose::Retreat:
        landBattle->attemptFleeingComplete(success);
        break;
    case LuckToken::Purpose::None:
        break;
    }
}
