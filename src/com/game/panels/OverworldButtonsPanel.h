#pragma once

#include "platform/display/Sprite.h"

// The map's command bar.
class OverworldButtonsPanel : public platform::Sprite {
public:
    virtual void hidePanel() { setVisible(false); }
    virtual void showButtons(bool tweenIn = false, bool wasHidden = false) {
        (void)tweenIn;
        (void)wasHidden;
        setVisible(true);
    }

    // The next-province button's place among the acting leader's neighbouring provinces; -1 starts again.
    int provinceOrder = -1;
};
