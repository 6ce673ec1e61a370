// What a move asks of the fights and the finds on the map. The automatic
// battle and the checks of the wandering monster and the collectable are
// the least the moves rely on until those rules are written: the armies
// that meet part as they met, a garrison going back into its province, and
// a find ends the turn.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"

namespace {

constexpr int FIGHT_EVERY_BATTLE = 3;

OverlayPanel* panelHost() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
}

} // namespace

void GameDataObject::doAutoBattle() {
    const std::shared_ptr<SailorObject> a = currentCaptainObject;
    const std::shared_ptr<SailorObject> b = enemyCaptainObject;
    if (!a || !b) {
        endCurrentRound();
        return;
    }
    if (RunningGame::saved().autoBattleSetting < FIGHT_EVERY_BATTLE && destProvinceObj &&
        destProvinceObj->isStronghold && (a->isPlayer || b->isPlayer)) {
        if (OverlayPanel* host = panelHost()) host->showParleyPanel();
        return;
    }
    if (a->characterName == b->characterName) {
        exploreLand(true);
        return;
    }
    roundNewsText = a->characterTitle + " and " + b->characterTitle + " do battle at " +
                    (destProvinceObj ? destProvinceObj->itemName : std::string()) + ".";
    if (b->isGarrisonCommander() && destProvinceObj) restoreGarrisonTroops(destProvinceObj, *b);
    endCurrentRound();
}

void GameDataObject::prepareParleyPanel() {
    if (OverlayPanel* host = panelHost()) host->showParleyPanel();
}

void GameDataObject::checkWanderingMonsterAtProvince() {
    endCurrentRound();
}

void GameDataObject::checkCollectableAtProvince() {
    endCurrentRound();
}
