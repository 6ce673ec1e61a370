#pragma once
#include "com/game/menu/BaseMenu.h"
#include "platform/runtime/Timer.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
}
class twsBtn;
class NewGamePanel;
class LoadGamePanel;
class CreditsPanel;
class TitlePanel;

// The title screen and the hub of everything outside play. Every return to
// the title builds a fresh one, so its set-up also clears what a finished or
// abandoned game left behind. It shows the tournament backdrop, the logo
// with its shine and the version text, and two sets of buttons: the default
// set (new game, saved campaigns, settings, credits, the display switch and
// the promotion) and the options set of outbound links. The wizard, the save
// slots and the credits open as panels over it; it stays the current menu
// beneath them and beneath the settings screen.
class MainMenu : public BaseMenu {
public:
    static inline const std::string PHASE_DEFAULT = "default";
    static inline const std::string PHASE_OPTIONS = "options";

    // Pools and their pictures.
    static inline const std::string POOL_FAR = "tourney";
    static inline const std::string POOL_NEAR = "tourney2";
    static inline const std::string SEQ_LOGO = "logoMC";
    static inline const std::string SEQ_LOGO2 = "logoMC2";
    static inline const std::string SEQ_SHINE = "logoShine";
    static inline const std::string SEQ_VERSION = "versionText";
    static inline const std::string SEQ_PROMO = "promoBrassmoor";

    // Timeline, from set-up.
    static constexpr double LOGO_AT_MS = 2000;
    static constexpr double MUSIC_AT_MS = 1200;
    static constexpr double BUTTONS_AFTER_LOGO_MS = 500;
    static constexpr double BACKDROP_S = 8;
    static constexpr double REPLACE_AFTER_SWITCH_MS = 50;

    // The title's backdrop layers, made ahead while the splash plays.
    static void drawBackdropAhead();
    // Presses of the entering wide buttons count from this opacity on.
    static constexpr double PRESS_ALPHA = 0.95;
    // Taps on the logo that turn the error log on or off.
    static constexpr int ERROR_LOG_TAPS = 7;

    static inline const std::string WELCOME_1 = "WelcomeToBrassmoorCrusader1";
    static inline const std::string WELCOME_2 = "WelcomeToBrassmoorCrusader2";
    static inline const std::string WIND_SOUND = "wind_light";
    static inline const std::string ERRORS_ON_SOUND = "CannotBuyNew";
    static inline const std::string ERRORS_OFF_SOUND = "CoinsSellNew";

    // Labels.
    static inline const std::string LABEL_NEW_GAME = "New Game";
    static inline const std::string LABEL_LOAD_GAME = "Load Campaign";
    static inline const std::string LABEL_SOCIAL = "Get Social!";
    static inline const std::string LABEL_MAIN_MENU = "Main Menu";
    static inline const std::string LABEL_CREDITS = "Credits";
    static inline const std::string LABEL_SETTINGS = "Settings";
    static inline const std::string LABEL_WINDOWED = "Go Windowed";
    static inline const std::string LABEL_FULLSCREEN = "Go Fullscreen";
    static inline const std::string LABEL_LUMORA = "Lumora";
    static inline const std::string LABEL_TWITTER = "Follow";
    static inline const std::string LABEL_PRIVACY = "Privacy";
    static inline const std::string LABEL_DISCORD = "Discord";
    static inline const std::string LABEL_FACEBOOK = "Follow on FB";
    static inline const std::string LABEL_YOUTUBE = "Subscribe";

    // "Version 1.0.11A" and the like, for the profile in use.
    static std::string versionText();

    void setupScreen() override;
    void drawScreen() override;
    void activateButtons() override;
    void deactivateButtons() override;
    void clickHandler(const platform::Touch& touch) override;
    void removeAssets() override;
    void fitToScreen() override;

    void addLogo();
    void returnFromCredits();
    void returnFromNewGame();
    void hideLogo();
    void showLogo();

    std::string buttonsPhase = PHASE_DEFAULT;

    std::shared_ptr<twsBtn> buttonNewGame, buttonLoadGame, buttonOptions, buttonCredits, buttonSettings,
        buttonFullscreen;
    // The outbound links; their addresses are deployment settings (BackEnd::links).
    std::shared_ptr<twsBtn> buttonLumora, buttonTwitter, buttonPrivacy, buttonDiscord, buttonFacebook,
        buttonYouTube;
    std::shared_ptr<twsBtn> buttonBrassmoor, buttonErrorLogs;

    std::shared_ptr<platform::Image> tournamentSkyBG, tournamentBG, tournamentMG, tournamentFGL,
        tournamentFGR;
    std::shared_ptr<platform::Image> logoImage, logoImage2, logoShine, versionTextImg, promoBrassmoor;

    std::shared_ptr<NewGamePanel> newGamePanel;
    std::shared_ptr<LoadGamePanel> loadGamePanel;
    std::shared_ptr<CreditsPanel> creditsPanel;

    // The frame of the promotion shown last (0 before the first).
    int promoFrame() const { return promoFrame_; }

    int errorTaps = 0;
    bool errorsTriggered = false;

    // True while the wizard, the save slots or the credits lie over the
    // title, or the settings screen is open over it.
    bool panelOpen() const;
    // A panel going away drops the title's handle on it.
    void forgetPanel(const TitlePanel* panel);
    // After the quit prompt: the buttons come back only when nothing lies
    // over the title (the panel gives them back when it closes).
    void reactivateMenu() override;

private:
    platform::Timer musicTimer_, logoTimer_, buttonsTimer_, replaceTimer_;
    int promoFrame_ = 0;
    bool logoBuiltOnce_ = false;
    bool buttonsAnsweredOnce_ = false; // the start-up log says when, once

    void clearGameState();
    // What the back end has to tell the player about the stored files.
    void tellStorageNotices();
    void startTimeline();
    void createTournamentBG();
    void prepareAhead();
    struct BackdropLayer {
        std::string clip, pool, sequence;
        double pivotYShare;
    };
    static const std::vector<BackdropLayer>& backdropLayers();
    // Frees the pictures of the screens before, all but the backdrop's.
    static void freeAllButTheBackdrop();
    std::shared_ptr<platform::Image> backdropLayer(const std::string& clipName, const std::string& pool,
                                                   const std::string& sequence, double pivotYShare);
    void placeForegrounds();
    void removeLogo();
    void addVersionText();

    // Buttons (MainMenuButtons.cpp).
    struct ButtonPlan {
        std::shared_ptr<twsBtn>* field;
        std::string name;
        int icon;
        std::string label;
        int kind;
        double x, y;
        double entranceDelay; // seconds; below 0: the kind's own entrance
    };
    std::vector<ButtonPlan> defaultSet();
    std::vector<ButtonPlan> optionsSet();
    // The pictures of the set of `phase` (with the logo's and the
    // promotion's press areas), made over the frames before it is built.
    void drawButtonsAhead(const std::string& phase);
    std::shared_ptr<twsBtn> makeButton(std::shared_ptr<twsBtn>& field, const std::string& name, int icon,
                                       const std::string& label, int kind, int entrance, double x, double y);
    void buildDefaultSet();
    void buildOptionsSet();
    void activateBrassmoorButton();
    void removePromotion();
    void openPanelPress(const std::string& name);
    void openLink(const std::string& name);
    void tapErrorLogs();
    void switchDisplayMode();
    bool saveFileExists() const;
};
