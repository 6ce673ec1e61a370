#pragma once
#include "com/game/menu/TitlePanel.h"

// The new-game wizard over the title screen. For now it offers only its
// Back button, which brings the title's logo and buttons back.
class NewGamePanel : public TitlePanel {
public:
    NewGamePanel();

protected:
    void goBack() override;
};
