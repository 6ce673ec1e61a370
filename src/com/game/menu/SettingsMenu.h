#pragma once
#include "com/game/menu/BaseMenu.h"
#include "platform/runtime/Timer.h"

#include <memory>
#include <string>
#include <vector>

class twsBtn;

// The settings screen: one page of text buttons laid over the menu that
// opened it (the title screen or a game's information screen), each showing
// one player setting and changing it when pressed, and a main button that
// closes the screen or, during a game, quits to the title. It is never the
// current menu. Every change is written to the settings store at once.
class SettingsMenu : public BaseMenu {
public:
    static inline const std::string PAGE_SETTINGS = "Settings";
    static inline const std::string POOL = "SettingsMenu";
    static constexpr double COLUMN_OFFSET = 140;
    static constexpr double FIRST_ROW_Y = 200;
    static constexpr double ROW_SPACING = 90;
    static constexpr double BOTTOM_ROW_Y = 620;
    static constexpr double MAP_REBUILD_MS = 25;
    static constexpr double QUIT_MS = 1000;
    static constexpr double PRESS_ALPHA = 0.95;

    static inline const std::string LABEL_DONE = "Done";
    static inline const std::string LABEL_QUIT_CAMPAIGN = "Quit Game";
    static inline const std::string LABEL_QUIT_OTHER = "Quit to Title";

    // The label each button shows for the settings as they are now.
    static std::string soundLabel();
    static std::string musicLabel();
    static std::string fancyLabel();
    static std::string turnSpeedLabel();
    static std::string provinceNamesLabel();
    static std::string voiceLabel();
    static std::string mapStyleLabel();
    static std::string leaderIconLabel();
    static std::string verticalsLabel();
    static std::string mainButtonLabel();

    void setupScreen() override;
    void changePage(const std::string& page);
    void drawScreen() override;
    void activateButtons() override;
    void deactivateButtons() override;
    void clickHandler(const platform::Touch& touch) override;
    void removeAssets() override;
    void doChangeWorldMap();
    // The end of quitting a game; it needs nothing of this screen.
    static void continueExitGame();

    std::string viewPage = PAGE_SETTINGS;
    std::shared_ptr<twsBtn> buttonSound, buttonMusic, buttonFancyFX, buttonTurnSpeed, buttonShowProvinceNames,
        buttonVoice, buttonMapStyle, buttonLeaderIcon, buttonVerticals, buttonMainMenu;

private:
    platform::Timer mapTimer_;

    std::vector<std::shared_ptr<twsBtn>*> allButtons();
    void makeButton(std::shared_ptr<twsBtn>& field, const std::string& name, const std::string& label,
                    double x, double y);
    void pressMainButton();
    void close();
};
