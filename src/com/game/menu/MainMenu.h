#pragma once
#include "com/game/menu/BaseMenu.h"

class twsBtn;

// The title screen. For now it shows its name and one button that opens the
// title screen again; the title's art, options and panels grow from here.
class MainMenu : public BaseMenu {
public:
    static inline const std::string TITLE_TEXT = "MainMenu";
    static inline const std::string BUTTON_TITLE = "btnTitle";

    void setupScreen() override;
    void drawScreen() override;
    void activateButtons() override;
    void deactivateButtons() override;
    void clickHandler(const platform::Touch& touch) override;
    void removeAssets() override;

    std::shared_ptr<twsBtn> titleButton;

private:
    // What the back end has to tell the player about the stored files.
    void tellStorageNotices();
};
