// The panel host's map overlays and the colossus card.
#include "com/game/panels/BuyTroopsOverlay.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/ColossusQuestOverlay.h"
#include "com/game/panels/GarrisonOverlay.h"
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/TacticsOverlay.h"
#include "com/game/panels/ViewLandOverlay.h"

// An older overlay of the kind goes first; the new one lies at the host's origin.
template <class T> void OverlayPanel::replaceOverlay(std::shared_ptr<T>& slot) {
    if (slot) {
        auto old = slot;
        slot = nullptr;
        old->removeFromParent(true);
    }
    slot = addChild(std::make_shared<T>());
}

void OverlayPanel::doBuyTroopsOverlay() {
    replaceOverlay(buyTroopsOverlay);
}

void OverlayPanel::doViewLandOverlay() {
    replaceOverlay(viewLandOverlay);
}

void OverlayPanel::doGarrisonOverlay() {
    replaceOverlay(garrisonOverlay);
}

void OverlayPanel::doTacticsOverlay() {
    replaceOverlay(tacticsOverlay);
}

void OverlayPanel::doColossusQuestOverlay() {
    if (leadersOverlay) leadersOverlay->showMe(false);
    if (captainOverlay) captainOverlay->setVisible(false);
    replaceOverlay(colossusQuestOverlay);
}
