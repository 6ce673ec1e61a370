// The panel host's event card.
#include "com/game/GlobalVars.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/world/EventRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"

void OverlayPanel::showEventsPanel(const std::shared_ptr<EventRecord>& evtObj) {
    if (!evtObj) return;
    if (eventsPanelShowing() && eventsPanel->eventObject &&
        eventsPanel->eventObject->eventType == evtObj->eventType)
        return;
    setAllPanelsVisible(false);
    GlobalVars::gamePaused = true;
    if (eventsPanel) {
        // The card replaced runs none of its close and never continues.
        auto old = eventsPanel;
        eventsPanel = nullptr;
        old->killMe();
    }
    eventsPanel = addChild(std::make_shared<EventsPanel>(evtObj));
    if (overworldButtonsPanel) overworldButtonsPanel->hidePanel();
}

void OverlayPanel::hideEventsPanel(const std::shared_ptr<EventRecord>& evtObj) {
    setAllPanelsVisible(true);
    if (eventsPanel) {
        auto old = eventsPanel;
        eventsPanel = nullptr;
        old->killMe();
    }
    GlobalVars::gamePaused = false;
    GameDataObject* game = RunningGame::game();
    if (!evtObj || !game) return;
    if (evtObj->playerDefeated) {
        game->doQuestComplete(FALLEN_HOME_TEXT, false);
        return;
    }
    if (!evtObj->nextFunction) return;
    // The wait is the host's and the step the game record's: a host rebuilt
    // or gone, or a record ended, drops it.
    std::erase_if(continuations_, [](const platform::Timer& t) { return !t.active(); });
    continuations_.push_back(
        platform::Timer::once(CONTINUATION_DELAY, lifeToken(), game->handOffs.bound(evtObj->nextFunction)));
}
