/*
 * Shows one information page at a time and swaps it when the phase changes. Reaching the stage
 * opens the captain's page; from then on changePhase stores the phase and initPanels clears the
 * old page before building the new one. The weather is hidden from construction until the screen
 * leaves the stage or killMe runs.
 */
#include "com/game/panels/ShipScreen.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/Weather.h"
#include "com/game/panels/CharacterPanel.h"
#include "com/game/panels/CrewPanel.h"
#include "com/game/panels/IslandsInfoPanel.h"
#include "com/game/panels/LeadersPanel.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/Event.h"
#include "platform/runtime/App.h"

ShipScreen::ShipScreen() {
    setName(NAME);
    setTouchable(true);
    showWeather(false);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        // Being added to the stage again must not reset the page to the captain's.
        if (arrived_) return;
        arrived_ = true;
        if (auto* app = platform::App::current()) app->setCursor(GamePortal::CUSTOM_CURSOR);
        changePhase(PHASE_CAPTAIN);
    });
    // Discarded with the host's children (after a level-up) without a tear-down.
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [](platform::Event&) { showWeather(true); });
}

ShipScreen::~ShipScreen() = default;

// Static, so the removal listener can call it without capturing the screen.
void ShipScreen::showWeather(bool on) {
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->weather)
        GlobalVars::worldMenu->weather->setVisible(on);
}

void ShipScreen::changePhase(const std::string& phase) {
    shipPhase = phase;
    initPanels();
}

void ShipScreen::initPanels() {
    removePanels();
    if (shipPhase == PHASE_OPTIONS) return;
    // Any phase not named in this chain, PHASE_CREW and PHASE_DECK included, gets the crew page.
    if (shipPhase == PHASE_CAPTAIN)
        createCharacterPanel();
    else if (shipPhase == PHASE_LEADERS)
        createLeadersPanel();
    else if (shipPhase == PHASE_ISLANDS)
        createIslandsInfoPanel();
    else
        createCrewPanel();
}

void ShipScreen::createCrewPanel() {
    const GameDataObject* game = RunningGame::game();
    // Without a game or a leader the page stays empty.
    if (!game || !game->myCaptainObject) return;
    crewPanel = addChild(std::make_shared<CrewPanel>(game->myCaptainObject));
}

void ShipScreen::createCharacterPanel() {
    characterPanel = addChild(std::make_shared<CharacterPanel>(false));
}

void ShipScreen::createLeadersPanel() {
    const GameDataObject* game = RunningGame::game();
    if (!game || !game->myCaptainObject) return;
    leadersPanel = std::make_shared<LeadersPanel>(game->myCaptainObject);
    // Vertical places count from the screen's origin, so stageHC is subtracted: if it were 300,
    // the list would sit at -150.
    leadersPanel->setPosition(0, LIST_TOP - GlobalVars::stageHC);
    addChild(leadersPanel);
}

void ShipScreen::createIslandsInfoPanel() {
    const GameDataObject* game = RunningGame::game();
    if (!game || !game->myCaptainObject) return;
    islandsInfoPanel = std::make_shared<IslandsInfoPanel>(game->myCaptainObject);
    islandsInfoPanel->setPosition(0, LIST_TOP - GlobalVars::stageHC);
    addChild(islandsInfoPanel);
}

void ShipScreen::removePanels() {
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->killInfoText();
    // Holds the screen alive while its pages tear themselves down.
    auto keep = weak_from_this().lock();
    // Each page tears itself down as it leaves the stage.
    removeChildren(0, -1, true);
}

void ShipScreen::killMe() {
    if (killed_) return;
    // Set before any teardown, so a nested call returns at once.
    killed_ = true;
    auto keep = weak_from_this().lock();
    removePanels();
    TexturePack::deleteTexturePack(section);
    // Called directly because the listeners are dropped next, before the screen leaves its parent.
    showWeather(true);
    removeEventListeners();
    removeChildren(0, -1, true);
    removeFromParent(true);
}
