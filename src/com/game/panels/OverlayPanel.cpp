#include "com/game/panels/OverlayPanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/ParleyPanel.h"
#include "com/game/panels/ProvincesOverlay.h"
#include "com/game/world/EventRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"

OverlayPanel::OverlayPanel() {
    setName("OverlayPanel");
    leadersOverlay = addChild(std::make_shared<LeadersOverlay>());
    captainOverlay = addChild(std::make_shared<CaptainOverlay>());
    provincesOverlay = addChild(std::make_shared<ProvincesOverlay>());
    overworldButtonsPanel = std::make_shared<OverworldButtonsPanel>();
    overworldButtonsPanel->setVisible(false);
}

void OverlayPanel::prepareExitOverlay() {
    overlayPhase = PHASE_DEFAULT;
    GlobalVars::gamePaused = false;
}

void OverlayPanel::showShipScreen(const std::string& op, int pFrame) {
    (void)pFrame;
    GlobalVars::gamePaused = true;
    overlayPhase = op;
}

void OverlayPanel::setAllPanelsVisible(bool isVis) {
    if (captainOverlay) captainOverlay->setVisible(isVis);
    if (leadersOverlay) leadersOverlay->setVisible(isVis);
    if (provincesOverlay) provincesOverlay->setVisible(isVis);
    if (overworldButtonsPanel) {
        if (isVis)
            overworldButtonsPanel->showButtons(false, true);
        else
            overworldButtonsPanel->hidePanel();
    }
}

void OverlayPanel::setupPanels() {
    gamePhase = GlobalVars::worldMenu ? GlobalVars::worldMenu->gamePhase : std::string();
}

void OverlayPanel::showOverlay() {
    if (gamePhase != GamePhases::SAIL) {
        hideOverlay();
        return;
    }
    showPanel();
    activateButtons();
}

void OverlayPanel::hideOverlay() {
    hidePanel();
    deactivateButtons();
}

void OverlayPanel::showPanel() {
    const GameDataObject* game = RunningGame::game();
    if (captainOverlay) captainOverlay->setVisible(true);
    if (provincesOverlay && !(game && game->isColossusQuest)) provincesOverlay->setVisible(true);
    if (leadersOverlay) leadersOverlay->showMe(true);
}

void OverlayPanel::hidePanel() {
    if (captainOverlay) captainOverlay->setVisible(false);
    if (overworldButtonsPanel) overworldButtonsPanel->hidePanel();
    if (provincesOverlay) provincesOverlay->setVisible(false);
    if (leadersOverlay) leadersOverlay->showMe(false);
}

void OverlayPanel::showMainButtons() {
    mainButtonsShowing = true;
}

void OverlayPanel::activateButtons() {
    hudButtonsActive = true;
}

void OverlayPanel::deactivateButtons() {
    hudButtonsActive = false;
}

void OverlayPanel::killMe() {
    auto self = shared_from_this();
    deactivateButtons();
    removeEventListeners();
    removeChildren(0, -1, true);
    removeFromParent(true);
}

void OverlayPanel::showEventsPanel(const std::shared_ptr<EventRecord>& evtObj) {
    if (!evtObj) return;
    if (eventsPanelShowing() && eventsPanel->eventObject &&
        eventsPanel->eventObject->eventType == evtObj->eventType)
        return;
    setAllPanelsVisible(false);
    GlobalVars::gamePaused = true;
    if (eventsPanel) eventsPanel->removeFromParent(true);
    eventsPanel = addChild(std::make_shared<EventsPanel>(evtObj));
}

void OverlayPanel::hideEventsPanel(const std::shared_ptr<EventRecord>& evtObj) {
    setAllPanelsVisible(true);
    if (eventsPanel) {
        eventsPanel->removeFromParent(true);
        eventsPanel = nullptr;
    }
    GlobalVars::gamePaused = false;
    if (!evtObj) return;
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    if (evtObj->playerDefeated) {
        game->doQuestComplete("Your home stronghold has fallen!", false);
        return;
    }
    if (!evtObj->nextFunction) return;
    // The continuation belongs to the game record that made the card.
    game->handOffs.after(CONTINUATION_DELAY, evtObj->nextFunction);
}

bool OverlayPanel::eventsPanelShowing() const {
    return eventsPanel && eventsPanel->visible();
}

bool OverlayPanel::parleyPanelShowing() const {
    return parleyPanel && parleyPanel->visible();
}
