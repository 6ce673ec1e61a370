#include "com/game/seaItems/Island.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SeaObject.h"
#include "platform/display/Image.h"

Island::Island(std::shared_ptr<SeaObject> record) : SeaItem(std::move(record)) {
    setName("Island");
}

void Island::doItemReady() {
    // The fixed place, however often the map is rebuilt.
    if (!seaObject || !onMap()) return;
    tomeOfOceans::setStartPos(*seaObject, seaObject->idNum, true);
    setPos(seaObject->xpos, seaObject->ypos);
    createItem();
    changeIslandColor(tomeOfKnowledge::getProvinceColor(seaObject->itemOwner));
}

void Island::itemSelected(bool showMe) {
    (void)showMe;
    SailingWorld* map = RunningGame::map();
    const GameDataObject* game = RunningGame::game();
    OverlayPanel* panels = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    auto self = std::static_pointer_cast<Island>(shared_from_this());
    if (panels && panels->overworldButtonsPanel && game)
        panels->overworldButtonsPanel->showPanel(game->currentCaptain, seaObject, {x(), y()});
    if (!game || !game->playerTurn) return;
    highlighted = true;
    if (map) {
        map->buttonsShowing = true;
        map->updateSelectedProvince(self, seaObject);
    }
}

void Island::itemDeselected() {
    highlighted = false;
}

void Island::changeIslandColor(std::uint32_t colour) {
    if (!seaObject) return;
    if (colour == DEFAULT_COLOUR) colour = tomeOfKnowledge::getProvinceColor(seaObject->itemOwner);
    if (colour != 0) seaObject->provinceColor = colour;
    if (itemDisplayObject) itemDisplayObject->setColor(seaObject->provinceColor);
}

void Island::clearIsland() {
    if (!seaObject) return;
    seaObject->destroyArmy();
    seaObject->itemOwner = 0;
    changeIslandColor(0xFFFFFF);
}
