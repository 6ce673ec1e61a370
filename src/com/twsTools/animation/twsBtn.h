#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Clip;
}

// The game's one button: a library button clip with its label (and, for the
// round kind, its icon and padlock) rasterised once into an up and a down
// frame. It calls the screen's handler the moment it is pressed, with the
// click sound, then locks itself for 100 ms. A button that leaves the stage,
// itself or with a parent, destroys itself; its picture is kept for the next
// button drawn from the same art, icon, label, padlock and scale.
class twsBtn : public platform::Sprite {
public:
    using Callback = std::function<void(const platform::Touch&)>;

    static constexpr const char* DEFAULT_NAME = "twsBtn";
    static constexpr const char* POOL = "ButtonSprites";
    static constexpr const char* CLICK_SOUND = "buttonClick1";
    static constexpr double LOCK_MS = 100;
    // Pictures of buttons gone kept for buttons to come with the same looks:
    // the largest command bar and then some.
    static constexpr std::size_t PICTURES_KEPT = 24;
    // Paint fainter than this (of 255) takes no press.
    static constexpr int HIT_ALPHA = 24;
    // The round kind's origin lies this far right of and below its picture's corner.
    static constexpr double ROUND_CORNER = 90;

    twsBtn(int bLabel, const std::string& butText, Callback onRelease, int bType = Buttons::TYPE_ROUND,
           int fadeIn = ButtonTransitions::BOUNCE_IN, bool locked = false);
    ~twsBtn() override;

    std::string button_name;
    std::string butText; // the label as drawn
    int bType;
    int buttonNumber = 0;
    std::string texPackName = POOL;
    // Frame 0 the up look, frame 1 the down look.
    std::shared_ptr<platform::MovieClip> buttonMovieClip;
    bool isLocked;
    bool isInUse = false;
    platform::Timer t1;
    double originalScaleX = 1, originalScaleY = 1;

    // The picture's key in the pool: name, kind and number.
    std::string sequence() const;
    // The library clip of a kind ("" for a kind without one).
    static std::string clipNameFor(int bType);
    // Fills a kind's library clip as the button draws it: icon, padlock and
    // label. A round button's label with a line break takes the clip's taller
    // two-line ribbon, where the clip has one.
    static void dressClip(platform::Clip& clip, int bType, int bLabel, const std::string& butText,
                          bool locked);

    // Starts making, over the frames to come, the picture of a button about
    // to be made with these looks: the next button made with them takes it
    // (finished at once if need be), so the frame that makes it draws
    // nothing. Once for each button to come.
    static void drawAhead(int bLabel, const std::string& butText, int bType = Buttons::TYPE_ROUND,
                          bool locked = false);
    // Forgets the pictures made ahead that no button has taken.
    static void forgetDrawnAhead();

    // Ends the lock after a press.
    void allowUse();
    // Starts the lock; allowUse follows after 100 ms.
    void disallowUse();
    bool destroyed() const { return destroyed_; }

private:
    Callback onRelease_;
    int fadeIn_;
    std::string looks_; // everything the picture's pixels are drawn from
    bool arrived_ = false, destroyed_ = false;

    void placePicture();
    void onTouch(platform::TouchEvent& event);
    void release(const platform::Touch& touch);
    void bounceIn();
    void leaveStage();
};
