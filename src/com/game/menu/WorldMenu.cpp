/*
 * Runs a game by building one phase at a time and disposing of it before the next. drawScreen
 * makes sure the oceans exist, oceansAreParsed adds the panels and weather, and loadNextPhase
 * clears the old phase and after a pause lets createPhase build the new one, which ends in
 * resumeGame for each phase except survival's. Phases are children of the hub, while the panel
 * host and weather sit on the stage, so removeAssets has to deal with those separately.
 */
#include "com/game/menu/WorldMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/CliffDivingMenu.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/JoustMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/MenuName.h"
#include "com/game/misc/StatText.h"
#include "com/game/misc/Weather.h"
#include "com/game/panels/CrystalBallPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/CaptainBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Timer.h"

namespace {
platform::Stage& appStage() {
    return platform::App::current()->stage();
}
} // namespace

WorldMenu::WorldMenu() {
    setName(MenuName::WORLD_MENU);
}

// ---- Set-up ----

void WorldMenu::setupScreen() {
    // No delayed buttons here: the hub has none.
    drawScreen();
}

void WorldMenu::drawScreen() {
    // Both globals are set before the test for a game, so they hold even when there is none.
    GlobalVars::worldMenu = std::static_pointer_cast<WorldMenu>(shared_from_this());
    GlobalVars::gameInProgress = true;
    GameDataObject* game = RunningGame::game();
    if (!game) return; // a hub with no game has nothing to play
    if (!game->oceanMap)
        game->setupOceans(); // calls oceansAreParsed when the map data are built
    else
        oceansAreParsed();
}

std::shared_ptr<QuestObject> WorldMenu::questForMode() {
    const SaveGameObject& saved = RunningGame::saved();
    if (saved.gameMode == GameModes::CAMPAIGN)
        return tomeOfQuests::getQuestObject(saved.currentChapter, saved.currentMission);
    return tomeOfQuests::getQuestObject(0, 0);
}

void WorldMenu::oceansAreParsed() {
    if (GameDataObject* game = RunningGame::game()) game->currentQuestObject = questForMode();
    addOverlayPanels();
    // The old layer sits on the stage and would stay there beside the new one.
    if (weather) weather->removeFromParent(true);
    weather = std::make_shared<Weather>();
    if (platform::App::current()) appStage().addChild(weather);
    // Quick battle and survival do not open on the map, so they skip loadNextPhase and resume
    // directly.
    const int mode = RunningGame::gameMode();
    if (mode == GameModes::QUICK_BATTLE || mode == GameModes::SURVIVAL)
        resumeGame();
    else
        loadNextPhase(GamePhases::SAIL);
}

void WorldMenu::addOverlayPanels() {
    // One host is reused and centred only when made; later calls show it again, after
    // endCurrentPhase hid it, and have it set up its panels anew.
    if (!overlayPanel) {
        overlayPanel = std::make_shared<OverlayPanel>();
        overlayPanel->placeAtScreenCentre();
    }
    overlayPanel->setVisible(true);
    if (platform::App::current()) appStage().addChild(overlayPanel);
    overlayPanel->setupPanels();
}

// ---- Phase change ----

void WorldMenu::endCurrentPhase(const std::string& nextPhase) {
    killInfoText();
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->doLoadingScreen(nextPhase);
    // With the frame listener gone, updateFrame cannot run on a phase that is being replaced.
    dropAllListeners();
    GlobalVars::gamePaused = true;
    phaseChanged = false;
    if (overlayPanel) overlayPanel->setVisible(false);
    changeGamePhase(nextPhase);
}

void WorldMenu::loadNextPhase(const std::string& nextPhase) {
    if (weather) weather->deactivateWeather();
    // gamePhase still names the old phase here, so it must not be overwritten until this chain has
    // run.
    if (gamePhase == GamePhases::JOUST && joustMenu) {
        joustMenu->killMe();
        joustMenu = nullptr;
    } else if (gamePhase == GamePhases::CLIFF_DIVING && cliffDivingMenu) {
        cliffDivingMenu->killMe();
        cliffDivingMenu = nullptr;
    } else if (gamePhase == GamePhases::CAPTAIN_BATTLE && captainBattle) {
        captainBattle->killMe();
        captainBattle = nullptr;
    } else if (gamePhase == GamePhases::LAND_BATTLE && landBattle) {
        landBattle->killMe();
        landBattle = nullptr;
    }
    // Whatever phase is left; a map already torn down is torn down again.
    if (sailingWorld) sailingWorld->killMe();
    // From here both names already say the new phase, though for the next 300 ms no scene of it
    // exists.
    gamePhase = nextPhase;
    GlobalVars::gamePhase = nextPhase;
    // The hub's own timer: it goes with the hub, never with a phase.
    platform::Timer::once(PHASE_CREATION_DELAY_MS, lifeToken(), [this, nextPhase] {
        createPhase(nextPhase);
    }).detach();
}

void WorldMenu::createPhase(const std::string& nextPhase) {
    // A name that matches none of these builds nothing and does not resume play.
    if (nextPhase == GamePhases::SAIL)
        loadSailingPhase();
    else if (nextPhase == GamePhases::LAND_BATTLE)
        loadLandBattlePhase();
    else if (nextPhase == GamePhases::CAPTAIN_BATTLE)
        loadCaptainBattlePhase();
    else if (nextPhase == GamePhases::JOUST)
        loadJoustPhase();
    else if (nextPhase == GamePhases::CLIFF_DIVING)
        loadCliffDivingPhase();
    else if (nextPhase == GamePhases::SURVIVAL_PHASE)
        loadSurvivalPhase();
}

void WorldMenu::loadSailingPhase() {
    weatherOn = true;
    // Held before it reaches the stage: its build finds itself as the map.
    sailingWorld = std::make_shared<SailingWorld>();
    addChild(sailingWorld);
    // The map reuses the panel host as it is and only shows its parts, where the two battles set
    // the host up again.
    if (overlayPanel) {
        overlayPanel->showOverlay();
        overlayPanel->showMainButtons();
        overlayPanel->showPanel();
    }
    resumeGame();
}

void WorldMenu::loadLandBattlePhase() {
    if (sailingWorld) sailingWorld->killMe();
    weatherOn = true;
    // landBattle is set from what addChild returns, so while the battle is being added the member
    // does not point to it yet.
    landBattle = addChild(std::make_shared<LandBattle>());
    addOverlayPanels();
    resumeGame();
}

void WorldMenu::loadCaptainBattlePhase() {
    weatherOn = true;
    // Held before it reaches the stage: its fighters find their duel as it builds.
    captainBattle = std::make_shared<CaptainBattle>();
    addChild(captainBattle);
    addOverlayPanels();
    resumeGame();
}

void WorldMenu::loadJoustPhase() {
    // The tournament screens take the loading screen down here, before they are built, and do not
    // set up the panel host.
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->killLoadingScreen();
    weatherOn = true;
    // JoustMenu is a menu, yet it is added as a child of the hub rather than navigated to, so the
    // hub stays in place around it.
    joustMenu = addChild(BaseMenu::create<JoustMenu>());
    resumeGame();
}

void WorldMenu::loadCliffDivingPhase() {
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->killLoadingScreen();
    weatherOn = true;
    cliffDivingMenu = addChild(BaseMenu::create<CliffDivingMenu>());
    resumeGame();
}

void WorldMenu::loadSurvivalPhase() {
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->killLoadingScreen();
    // No scene is built and play is not resumed: survival leaves the hub for the gateway menu.
    navMenuTo(MenuName::GATEWAY_MENU, MenuName::WORLD_MENU);
}

void WorldMenu::restartSailingWorld() {
    // Bypasses loadNextPhase, so there is no 300 ms wait and gamePhase keeps its value. The
    // settings screen uses this to rebuild the map in a new style.
    if (sailingWorld) sailingWorld->killMe();
    // Held before it reaches the stage: its build finds itself as the map.
    sailingWorld = std::make_shared<SailingWorld>();
    addChild(sailingWorld);
    resumeGame();
}

void WorldMenu::endCampaignPhase() {
    if (sailingWorld) sailingWorld->killMe();
    navMenuTo(MenuName::GATEWAY_MENU, MenuName::WORLD_MENU);
}

void WorldMenu::doTournamentComplete() {
    if (GameDataObject* game = RunningGame::game()) game->completeTournament();
    endCurrentPhase(GamePhases::SAIL);
}

void WorldMenu::doGameReady() {
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->killLoadingScreen();
}

// ---- Listeners and tear-down ----

void WorldMenu::registerFrameUpdate() {
    // A nonzero id means the listener is in place; a second one would run updateFrame twice a
    // frame.
    if (frameListener_) return;
    frameListener_ =
        addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { updateFrame(); });
}

void WorldMenu::unregisterFrameUpdate() {
    if (!frameListener_) return;
    removeEventListener(platform::Event::ENTER_FRAME, frameListener_);
    frameListener_ = 0;
}

void WorldMenu::dropAllListeners() {
    removeEventListeners();
    // Must be reset too, or registerFrameUpdate would take the stale id for a live listener and
    // play would stop ticking.
    frameListener_ = 0;
}

void WorldMenu::removeAssets() {
    dropAllListeners();
    if (overlayPanel) overlayPanel->killMe();
    // The layers the hub put on the stage go with it.
    if (weather) weather->deactivateWeather();
    if (crystalBallPanel) crystalBallPanel->removeFromParent(true);
    crystalBallPanel = nullptr;
    TexturePack::deleteTexturePack(section);
}

void WorldMenu::addStatText(int xpos, int ypos, int stat, std::uint32_t tColor, int dFrame,
                            std::optional<std::string> special, double dScale) {
    // Sits on the stage like the weather; the member keeps only the newest text.
    statText = std::make_shared<StatText>(xpos, ypos, stat, tColor, dFrame, std::move(special), dScale);
    appStage().addChild(statText);
}
