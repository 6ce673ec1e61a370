// The panel host's adventure screen and tournament screen.

#include "com/game/GlobalVars.h"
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
    if (adventureNumber == 0) adventureNumber = snippets::randomBetween(FIRST_ADVENTURE, LAST_ADVENTURE);
    GlobalVars::gamePaused = true;
    setAllPanelsVisible(false);
    if (adventurePanel) adventurePanel->removeFromParent(true);
    adventurePanel = addChild(std::make_shared<AdventurePanel>(adventureNumber));
}

void OverlayPanel::hideAdventurePanel(bool doBattle) {
    if (adventurePanel) {
        adventurePanel->removeFromParent(true);
        adventurePanel = nullptr;
    }
    setAllPanelsVisible(true);
    GlobalVars::gamePaused = false;
    if (doBattle) return;
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    if (game->playerTurn && game->actingIsPlayer()) game->playerActed = true;
    game->endCurrentRound(true);
}

void OverlayPanel::addArenaPanel() {
    setAllPanelsVisible(false);
    if (arenaPanel) arenaPanel->removeFromParent(true);
    arenaPanel = addChild(std::make_shared<ArenaPanel>());
    arenaPanel->open();
}

bool OverlayPanel::adventurePanelShowing() const {
    return adventurePanel && adventurePanel->visible();
}
