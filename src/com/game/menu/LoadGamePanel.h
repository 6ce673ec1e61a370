#pragma once
#include "com/game/menu/TitlePanel.h"

// The campaign save slots over the title screen. For now it offers only its
// Back button, which ends the load path and brings the title back.
class LoadGamePanel : public TitlePanel {
public:
    LoadGamePanel();

protected:
    void goBack() override;
};
