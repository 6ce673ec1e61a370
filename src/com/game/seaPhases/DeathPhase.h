#pragma once
#include "com/game/seaPhases/SeaPhase.h"
#include "platform/runtime/Timer.h"

#include <array>
#include <memory>
#include <string>

namespace platform {
class Clip;
class Image;
} // namespace platform
class twsBtn;

// The screen that ends a survival game, hosted by the gateway: how far the
// run went (a verdict by battles won and the round the player fell in), the
// narrator's lament and the death theme, then "End Game" back to the title
// and, off the desktop, "More Games". Nothing ticks it; the game stays
// paused while it shows.
class DeathPhase : public SeaPhase {
public:
    // The verdict by battles won; this many wins and more are "Congratulations".
    static constexpr int CONGRATULATIONS_AT = 14;
    static inline const std::array<std::string, CONGRATULATIONS_AT + 1> congratsTextArray = {
        "Woeful performance",     "Poor performance",       "Fair performance",
        "Good performance",       "Great performance",      "Amazing performance",
        "Staggering performance", "Astounding performance", "Indescribable performance",
        "Sublime performance",    "Heroic performance",     "Masterful performance",
        "Legendary performance",  "Godlike performance",    "Congratulations"};
    static inline const std::string ROUND_LINE = ", you reached Survival Round ";
    static constexpr const char* HEADING_CLIP = "DeathHeadingMC";
    static constexpr const char* SEQ_BACKGROUND = "deathPhaseBG";
    static constexpr const char* SEQ_HEADING = "deathHeading";
    static constexpr const char* THEME = "DeathTheme";
    static constexpr const char* LAMENT = "YouHavePerished";
    static constexpr int LAMENTS = 3;
    // Timeline, from the moment the phase is on screen.
    static constexpr double HEADING_DELAY_MS = 1000;
    static constexpr double THEME_AFTER_HEADING_MS = 1500;
    static constexpr double HEADING_ENTRANCE_S = 1;
    static constexpr double HEADING_ZOOM_FROM = 1.2;
    // Layout, in stage units.
    static constexpr double HEADING_ABOVE_CENTRE = 90;
    static constexpr double BUTTONS_BELOW_CENTRE = 120;
    static constexpr double BUTTON_GAP = 90;
    static constexpr double BUTTON_FROM_BOTTOM = 54;

    DeathPhase();
    ~DeathPhase() override;

    // --- The rules ---
    static std::string verdict(int fightsWon);
    // A round numeral of the table, or the round's digits past its end.
    static std::string roundNumeral(int round);
    static std::string gameOverLine(int fightsWon);

    std::shared_ptr<platform::Image> deathBG;
    std::shared_ptr<platform::Image> deathHeading;
    // The heading as last filled in; what it says can be read back.
    std::unique_ptr<platform::Clip> deathHeadingMC;
    std::shared_ptr<twsBtn> buttonQuit;
    std::shared_ptr<twsBtn> buttonMoreGames;

    void initSpecials() override;
    void createBackground(bool showOcean, bool showSky) override;
    void showDeathAnim();
    void playDeathTheme();
    void activateButtons();
    void deactivateButtons();
    void clickHandler(const platform::Touch& touch) override;
    void removeAssets() override;

    bool themePending() const { return themeTimer_.active(); }

private:
    platform::Timer headingTimer_;
    platform::Timer themeTimer_;
};
