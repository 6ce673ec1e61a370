/*
 * Builds, shows, hides and tears down the cards, buttons and command bar laid over play. A rebuild
 * empties the host through removePanels, copies the world menu's phase into gamePhase and adds the
 * panels for that phase; showOverlay later goes by the copy. Some panels are children of the host
 * and others stand on the stage itself, so clearing the children alone does not remove them all.
 * Leaving the stage and calling killMe lead to the same tear-down, which runs once.
 */
#include "com/game/panels/OverlayPanel.h"

#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/DuelButtonsPanel.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/ParleyPanel.h"
#include "com/game/panels/ProvincesOverlay.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/Event.h"
#include "platform/runtime/App.h"

namespace {
bool colossusQuest() {
    const GameDataObject* game = RunningGame::game();
    return game && game->isColossusQuest;
}

bool endOfDay() {
    const GameDataObject* game = RunningGame::game();
    return game && game->endOfDayHappening;
}

// Off the stage (or off the host) and disposed, whoever holds it.
template <class T> void takeAway(std::shared_ptr<T>& panel) {
    if (!panel) return;
    auto keep = panel;
    // The field is emptied before the removal, so code that runs while the panel leaves already
    // finds it null; keep holds the panel alive until then.
    panel = nullptr;
    keep->removeFromParent(true);
}
} // namespace

OverlayPanel::OverlayPanel() {
    setName(NAME);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        // Only the first arrival on a stage sets the phase back to the default.
        if (arrived_) return;
        arrived_ = true;
        overlayPhase = PHASE_DEFAULT;
    });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
    addEventListener(GlobalVars::SCREEN_METRICS_CHANGED, [this](platform::Event&) { placeAtScreenCentre(); });
}

void OverlayPanel::placeAtScreenCentre() {
    // A screen from 0 to 1024 by 0 to 768 puts the host at (512, 384). One widened evenly, from
    // -100 with a width of 1224, still gives x = -100 + 612 = 512.
    const platform::Rect screen = screenInStage();
    setPosition(screen.x + screen.width / 2, screen.y + screen.height / 2);
}

platform::Rect OverlayPanel::screenInStage() {
    if (auto* app = platform::App::current()) {
        const platform::Viewport v = app->viewport();
        return {v.screenLeft(), v.screenTop(), v.screenWidthInStage(), v.screenHeightInStage()};
    }
    return {0, 0, double(GlobalVars::stageW), double(GlobalVars::stageH)};
}

// ---- Rebuild ----

void OverlayPanel::setupPanels() {
    removePanels();
    gamePhase = GlobalVars::worldMenu ? GlobalVars::worldMenu->gamePhase : std::string();
    if (gamePhase == GamePhases::SAIL) {
        addSailPanels();
        overworldButtonsPanel = std::make_shared<OverworldButtonsPanel>();
        // The bar is a child of the stage, so its place is in stage units and not relative to the
        // host's centre.
        overworldButtonsPanel->setPosition(screenInStage().left() + COMMAND_BAR_X, COMMAND_BAR_Y);
        overworldButtonsPanel->setVisible(false);
        if (auto* app = platform::App::current()) app->stage().addChild(overworldButtonsPanel);
    } else if (gamePhase == GamePhases::LAND_BATTLE) {
        addBattleScrolls();
        landButtonsPanel = addChild(std::make_shared<LandButtonsPanel>());
    } else if (gamePhase == GamePhases::CAPTAIN_BATTLE) {
        addBattleScrolls();
        duelButtonsPanel = addChild(std::make_shared<DuelButtonsPanel>());
    }
}

void OverlayPanel::removePanels() {
    // The buttons go first, through deactivateButtons, because that also frees their pictures and
    // empties their fields; removeChildren would do neither for the fields.
    deactivateButtons();
    // The pending continuations of closed cards go with the panels that were.
    continuations_.clear();
    takeAway(heroScrollBattle);
    takeAway(enemyScrollBattle);
    takeAway(overworldButtonsPanel);
    if (eventsPanel) eventsPanel->killMe(); // frees its pool; it is not closed
    removeChildren(0, -1, true);
    leadersOverlay = nullptr;
    captainOverlay = nullptr;
    provincesOverlay = nullptr;
    landButtonsPanel = nullptr;
    duelButtonsPanel = nullptr;
    shipScreen = nullptr;
    eventsPanel = nullptr;
    parleyPanel = nullptr;
    adventurePanel = nullptr;
    arenaPanel = nullptr;
    buyTroopsOverlay = nullptr;
    viewLandOverlay = nullptr;
    garrisonOverlay = nullptr;
    tacticsOverlay = nullptr;
    colossusQuestOverlay = nullptr;
    // Freed last, when the host's panels are already gone and none of them can still be drawn from
    // this pool.
    TexturePack::deleteTexturePack(POOL);
}

void OverlayPanel::addSailPanels() {
    leadersOverlay = addChild(std::make_shared<LeadersOverlay>());
    captainOverlay = addChild(std::make_shared<CaptainOverlay>());
    provincesOverlay = addChild(std::make_shared<ProvincesOverlay>());
    if (!endOfDay()) activateButtons();
}

// ---- Visibility ----

void OverlayPanel::showOverlay() {
    // Judged by the phase stored at the last setupPanels, not by what the world menu holds now.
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
    if (captainOverlay) captainOverlay->setVisible(true);
    showLeadersOverlay(true);
}

void OverlayPanel::hidePanel() {
    if (captainOverlay) captainOverlay->setVisible(false);
    // showPanel does not undo this: the command bar comes back through its own showButtons, as in
    // setAllPanelsVisible and exitOverlay.
    if (overworldButtonsPanel) overworldButtonsPanel->hidePanel();
    showLeadersOverlay(false);
}

void OverlayPanel::showLeadersOverlay(bool isVis) {
    // During a colossus quest the province card stays hidden even when the others are shown.
    if (provincesOverlay) provincesOverlay->setVisible(isVis && !colossusQuest());
    if (leadersOverlay)
        leadersOverlay->showMe(isVis);
    else if (isVis)
        addSailPanels();
}

void OverlayPanel::setAllPanelsVisible(bool isVis) {
    if (captainOverlay) captainOverlay->setVisible(isVis);
    // Unlike showLeadersOverlay, this builds nothing when the leader card is missing.
    if (leadersOverlay) leadersOverlay->showMe(isVis);
    if (provincesOverlay) provincesOverlay->setVisible(isVis && !colossusQuest());
    if (isVis) {
        if (overworldButtonsPanel) overworldButtonsPanel->showButtons(false, true);
        return;
    }
    if (overworldButtonsPanel) overworldButtonsPanel->hidePanel();
    if (BaseMenu* menu = RunningGame::currentMenu()) menu->killAllIPopupTexts();
}

void OverlayPanel::showMainButtons() {
    // The map button exists only in PHASE_DEFAULT, so in the other phases this does nothing.
    if (buttonShip) buttonShip->setVisible(true);
}

// ---- Tear-down ----

void OverlayPanel::killMe() {
    if (tornDown_) return;
    // Set before anything is removed: removeFromParent below takes the host off the stage, and the
    // listener for that calls killMe again.
    tornDown_ = true;
    // The parent may hold the last reference, so this one keeps the host alive until the method
    // returns.
    auto keep = weak_from_this().lock();
    removePanels();
    removeEventListeners();
    removeChildren(0, -1, true);
    removeFromParent(true);
}

bool OverlayPanel::eventsPanelShowing() const {
    return eventsPanel && eventsPanel->visible();
}

bool OverlayPanel::parleyPanelShowing() const {
    return parleyPanel && parleyPanel->visible();
}

std::size_t OverlayPanel::continuationsPending() const {
    // Timers that have fired stay in the list until the next card closes or the panels are
    // removed, so the list's size would count too many.
    return std::count_if(continuations_.begin(), continuations_.end(),
                         [](const platform::Timer& t) { return t.active(); });
}
