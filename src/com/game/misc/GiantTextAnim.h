#pragma once
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"

#include <memory>
#include <string>

// A two-line banner of giant text: the gold line slides in from the right,
// the silver line from the left, they rest in the middle and slide out past
// each other, and the banner removes itself.
class GiantTextAnim : public platform::Sprite {
public:
    static constexpr double SLIDE_DELAY = 0.5;
    static constexpr double EXIT_MS = 2000;
    static constexpr double OFF_SCREEN = 1200;
    static constexpr double GOLD_Y = 200;
    static constexpr double SILVER_Y = 300;

    GiantTextAnim(std::string goldText, std::string silverText, std::string section, bool fadeOut = true);
    ~GiantTextAnim() override;

    std::string gText, sText, section;
    bool fadeOut;
    std::shared_ptr<platform::Image> goldGiantText, silverGiantText;
    platform::Timer t1;
    double centerX;
    double tTime = 1;

    // Leaves at once and takes no further step; a second call does nothing.
    void killMe();
    bool killed() const { return killed_; }

private:
    bool built_ = false, killed_ = false;

    void build();
    void slideOut();
    static double screenLeft();
    static double screenRight();
};
