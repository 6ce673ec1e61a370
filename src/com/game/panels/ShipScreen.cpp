#include "com/game/panels/ShipScreen.h"

#include "platform/display/Event.h"

ShipScreen::ShipScreen() {
    setName(NAME);
    setTouchable(true);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (arrived_) return;
        arrived_ = true;
        changePhase(PHASE_CAPTAIN);
    });
}

void ShipScreen::changePhase(const std::string& phase) {
    shipPhase = phase;
}

void ShipScreen::killMe() {
    auto keep = weak_from_this().lock();
    removeEventListeners();
    removeChildren(0, -1, true);
    removeFromParent(true);
}
