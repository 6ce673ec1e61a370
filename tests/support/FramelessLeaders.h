#pragma once
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/OverlayPanel.h"

#include <memory>

namespace testsupport {

// The leader display without its frame checks. Its watchdog counts frames
// (about 6 s at 60 a second) and takes a turn away that shows no change for
// that long; runs that step rounds on fast frames, or leave every battle to
// the dice for days, would see every computer turn taken away.
class FramelessLeadersOverlay : public LeadersOverlay {
protected:
    void onFrame() override {}
};

// Puts the frameless display in the host's place for its own.
inline void useFramelessLeaders(OverlayPanel& panels) {
    if (!panels.leadersOverlay) return;
    panels.leadersOverlay->removeFromParent(true);
    panels.leadersOverlay = panels.addChild(std::make_shared<FramelessLeadersOverlay>());
}

} // namespace testsupport
