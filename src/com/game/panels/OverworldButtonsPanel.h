#pragma once

#include <memory>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

class SeaObject;

// The map's command bar.
class OverworldButtonsPanel : public platform::Sprite {
public:
    virtual void hidePanel() { setVisible(false); }
    virtual void showButtons(bool tweenIn = false, bool wasHidden = false) {
        (void)tweenIn;
        (void)wasHidden;
        setVisible(true);
    }
    // A province was selected for the acting leader (his slot in the leader list).
    virtual void showPanel(int id, const std::shared_ptr<SeaObject>& seaObject, platform::Point pt);
    // The march to the map's selected province, when the player may still move.
    virtual void doPreMoveCheck();

    // The next-province button's place among the acting leader's neighbouring provinces; -1 starts again.
    int provinceOrder = -1;
};
