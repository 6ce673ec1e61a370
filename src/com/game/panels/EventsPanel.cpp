#include "com/game/panels/EventsPanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/EventTypes.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/world/EventRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"

namespace {
bool countsAsAction(int kind) {
    switch (kind) {
    case EventTypes::EVENT_DIG:
    case EventTypes::EVENT_WIN_BATTLE:
    case EventTypes::EVENT_LOSE_BATTLE:
    case EventTypes::EVENT_MERCENARIES:
    case EventTypes::EVENT_ADVENTURE:
    case EventTypes::EVENT_LAUREL:
        return true;
    default:
        return false;
    }
}
} // namespace

void EventsPanel::endEventsPanel() {
    const auto record = eventObject; // the host drops this card
    const int kind = record ? record->eventType : 0;
    if (GameDataObject* game = RunningGame::game()) {
        game->playerActed = countsAsAction(kind);
        if (kind == EventTypes::EVENT_SPECIAL) {
            game->playerTurn = false;
            game->checkVanquishedLeadersThisRound();
        }
    }
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->overlayPanel)
        GlobalVars::worldMenu->overlayPanel->hideEventsPanel(record);
}
