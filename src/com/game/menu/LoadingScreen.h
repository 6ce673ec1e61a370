#pragma once
#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"

#include <memory>
#include <string>

namespace platform {
class Clip;
class Image;
class Quad;
} // namespace platform

// The cover shown while one phase or menu is torn down and the next is built:
// a full-screen picture with a quote, the game's logo over a two-wheeled
// emblem that turns a little with every unit of work done, all revealed from
// black. Placed at the stage centre; it builds itself when it reaches the
// stage, and the portal shows, keeps on top and removes it.
class LoadingScreen : public platform::Sprite {
public:
    static inline const std::string SECTION = "LoadingScreen";
    static constexpr double SHOW_DELAY_MS = 550;
    static constexpr double COVER_HOLD_S = 1;
    static constexpr double COVER_FADE_S = 0.5;
    static constexpr double QUOTE_Y = 80;
    static constexpr double EMBLEM_Y = -10;
    static constexpr double INNER_WHEEL_SCALE = 0.9;

    // The phase being loaded; the screen looks the same whatever it is.
    explicit LoadingScreen(std::string loadPhase = "");

    // Starts making the screen's large pictures ahead, on a screen that may
    // ask for it next; a showing takes them if the screen kept its size.
    static void drawPicturesAhead();

    std::string section = SECTION;
    std::shared_ptr<platform::Image> loadingImage;
    std::shared_ptr<platform::Image> loadingTextImage;
    // The two wheels hold their pictures from the moment the screen is
    // built; they turn about the emblem's centre.
    std::shared_ptr<platform::Sprite> loadingWheel;  // the outer wheel
    std::shared_ptr<platform::Sprite> loadingWheel2; // the inner wheel
    std::shared_ptr<platform::Image> loadingLogo;
    // The black cover, on the stage itself; null once it is gone.
    std::shared_ptr<platform::Quad> whiteQuad;
    // The quote clip, kept so that what it says can be read back.
    std::shared_ptr<platform::Clip> loadingTextMC;

    // One progress tick: the wheels turn 2 degrees each, in opposite senses.
    // A removed screen does not turn.
    virtual void updateLoadingBar();
    // Takes the screen and its cover away and frees its pictures; once only.
    void killMe();
    bool killed() const { return killed_; }
    // A new screen size: the cover covers it, the picture keeps its share of it.
    void fitToScreen();

private:
    bool built_ = false;
    bool killed_ = false;
    double pictureFitFor_ = 0; // the screen size (in stage units) the picture was drawn for
    platform::Timer showTimer_;

    void build();
    void addCover();
    void addBackground();
    void addQuote();
    void addEmblem();
    void showLoading();
    void removeCover();
};
