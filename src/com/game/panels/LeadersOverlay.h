#pragma once

#include <memory>

#include "platform/display/Sprite.h"

class SailorObject;

// The leaders display of the map: whose turn it is.
class LeadersOverlay : public platform::Sprite {
public:
    // The number shown: 1-10 a leader, 12-16 the wandering monster, 0 none.
    int leaderNum = 0;

    // Shows that leader; a computer leader's turn marks the game as thinking.
    virtual void init(const std::shared_ptr<SailorObject>& leader);
    // Redraws the leader shown.
    virtual void updateLeadersOverlay();
    // Shows or hides the display.
    virtual void showMe(bool isVis) { setVisible(isVis); }
    // Shows the wandering monster of that kind.
    virtual void showWanderingMonster(int kind);

protected:
    std::weak_ptr<SailorObject> shown_;
};
