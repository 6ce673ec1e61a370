#include "com/game/panels/DuelButtonsPanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "platform/display/Event.h"

DuelButtonsPanel::DuelButtonsPanel() {
    setName("DuelButtonsPanel");
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (arrived_) return;
        arrived_ = true;
        const auto& hub = GlobalVars::worldMenu;
        if (hub && hub->overlayPanel) hub->overlayPanel->animateBattleScrolls(true);
    });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

void DuelButtonsPanel::killMe() {
    if (tornDown_) return;
    tornDown_ = true;
    auto keep = weak_from_this().lock();
    removeEventListeners();
    removeChildren(0, -1, true);
    removeFromParent(true);
}
