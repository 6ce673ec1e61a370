#pragma once
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/EpiloguePages.h"
#include "platform/runtime/Timer.h"

#include <memory>
#include <string>

namespace platform {
class Image;
}
class twsBtn;

// One screen with two uses. Before a game it introduces the player's leader
// (his country, his words, his name banners and his jingle) and leads on to
// the gateway; after a game it is the epilogue, a short book of pages that
// ends the game and leads to the thank-you pages or the title.
class CaptainIntroMenu : public BaseMenu {
public:
    static inline const std::string POOL = "captainIntroMenu";
    static inline const std::string SEQ_ART = "captainIntroBG";
    static inline const std::string SEQ_TEXT = "captainIntroText";
    static inline const std::string SEQ_NAME_LEFT = "bigNameLeft";
    static inline const std::string SEQ_NAME_RIGHT = "bigNameRight";
    static inline const std::string SOUND_FLASH = "flashFrameHeavy";
    static inline const std::string SOUND_PAGE = "Book_TurnPage_05";

    // Timeline of the introduction, from set-up.
    static constexpr double BANNERS_AT_MS = 1000;
    static constexpr double JINGLE_AT_MS = 3000;
    static constexpr double BUTTONS_AT_MS = 2500;
    static constexpr double INTRO_PAGE_SOUND_MS = 3000;
    static constexpr double EPILOGUE_PAGE_SOUND_MS = 1000;
    static constexpr double TEXT_AFTER_S = 3;
    static constexpr double BANNER_LEFT_S = 1.4, BANNER_RIGHT_S = 1.2;
    static constexpr double BANNER_BEYOND = 800, BANNER_FROM_CENTRE = 60;

    // The banners' ease: a rush to the middle of the path, a slow drift back
    // across it through the middle 35% of the time, and a rush off.
    static double bannerEase(double p);

    void setupScreen() override;
    void drawScreen() override;
    void activateButtons() override;
    void deactivateButtons() override;
    void clickHandler(const platform::Touch& touch) override;
    void removeAssets() override;
    void endScreen() override;

    // Ends the game: every sound stops, the play screen still registered is
    // torn down, the settings are written and the game record dropped; then
    // the thank-you pages after a campaign, the title otherwise.
    void prepareThankyouScreen();

    bool gameComplete = false;
    bool wonGame = false;
    int endPhase = 0;
    int endPhaseMax = EpiloguePages::CAMPAIGN_PAGES - 1;
    // What the screen read of the game record when it was built.
    EpilogueFacts facts;

    std::shared_ptr<platform::Image> captainText, bigNameLeft, bigNameRight;
    std::shared_ptr<twsBtn> buttonReady, buttonThankyou;

private:
    platform::Timer bannersTimer_, buttonsTimer_;
    bool leaving_ = false;

    void readFacts();
    void startMusic();
    void addBackground();
    void addCaptainText();
    void announceCaptain();
    void doNextPhase();
    std::shared_ptr<platform::Image> banner(const std::string& sequence, const std::string& words);
};
