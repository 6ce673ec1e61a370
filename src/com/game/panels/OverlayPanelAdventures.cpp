// The panel host's adventure screen and tournament screen.

#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/AdventurePanel.h"
#include "com/game/panels/ArenaPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/twsTools/utils/snippets.h"

namespace {
constexpr int FIRST_ADVENTURE = 100;
constexpr int LAST_ADVENTURE = 205;
} // namespace

void OverlayPanel::showAdventurePanel(int adventureNumber) {
    // Only 0 is replaced; another number goes to the panel as it is, with no range check here.
    if (adventureNumber == 0) adventureNumber = snippets::randomBetween(FIRST_ADVENTURE, LAST_ADVENTURE);
    GlobalVars::gamePaused = true;
    if (BaseMenu* menu = RunningGame::currentMenu()) menu->showFilter();
    setAllPanelsVisible(false);
    // An adventure replaced this way does not pass through hideAdventurePanel, so its round is not
    // ended.
    if (adventurePanel) adventurePanel->removeFromParent(true);
    adventurePanel = addChild(std::make_shared<AdventurePanel>(adventureNumber));
}

void OverlayPanel::hideAdventurePanel(bool doBattle) {
    (void)doBattle; // no adventure ends in a battle
    // Ending the round runs game code while this method is still on the stack; the lock keeps the
    // host alive until it returns.
    auto keep = weak_from_this().lock();
    if (adventurePanel) {
        auto old = adventurePanel;
        adventurePanel = nullptr;
        old->removeFromParent(true);
    }
    if (BaseMenu* menu = RunningGame::currentMenu()) menu->killFilter();
    showOverlay();
    // showOverlay brings back the cards and HUD buttons, but not the command bar; this call does.
    setAllPanelsVisible(true);
    // The pause is lifted before the round ends, so endCurrentRound already finds the game
    // running.
    GlobalVars::gamePaused = false;
    if (GameDataObject* game = RunningGame::game()) {
        if (game->playerTurn) game->playerActed = true;
        game->endCurrentRound(true);
    }
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->changeOverworldMusic();
}

void OverlayPanel::addArenaPanel() {
    hidePanel();
    if (arenaPanel) arenaPanel->removeFromParent(true);
    arenaPanel = addChild(std::make_shared<ArenaPanel>());
    // Children are placed from the host's origin at the screen's centre, so the offsets are
    // negative to reach the corner.
    arenaPanel->setPosition(-GlobalVars::stageWC, -GlobalVars::stageHC);
    arenaPanel->open();
}

bool OverlayPanel::adventurePanelShowing() const {
    return adventurePanel && adventurePanel->visible();
}
