#pragma once
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

#include <cstdint>
#include <memory>

// A 130 by 20 gauge of a value against its maximum: a dark background, a lag
// bar that follows the value over a second, the value bar, and a vial-shaped
// frame on top. An empty gauge fades out and hides itself.
class StatusBar : public platform::Sprite {
public:
    // Battle-scroll bars: the value bar's colour follows the fill.
    static constexpr int TYPE_BATTLE = 4;
    // The event card's experience bar and its highlight.
    static constexpr int TYPE_EXPERIENCE = 5;
    static constexpr int TYPE_HIGHLIGHT = 6;

    static constexpr std::uint32_t FULL_COLOUR = 0x00CC00;
    static constexpr std::uint32_t HALF_COLOUR = 0xFFCC00;
    static constexpr std::uint32_t LOW_COLOUR = 0xCC0000;
    static constexpr std::uint32_t LAG_FLASH = 0xFFFFFF;
    static constexpr double LAG_SECONDS = 1;
    static constexpr double FADE_SECONDS = 0.5;

    explicit StatusBar(int sType);

    int statusType;
    std::uint32_t colBG = 0x000000;
    std::uint32_t colMG;
    std::uint32_t colFG;
    double maxBarWidth = 130;
    double maxBarHeight = 20;

    std::shared_ptr<platform::Quad> statusBarBG;
    std::shared_ptr<platform::Quad> statusBarMG;
    std::shared_ptr<platform::Quad> statusBarFG;
    std::shared_ptr<platform::Image> barVial;

    // Shows statA out of statB (whole numbers).
    void updateBar(int statA, int statB);
    // Fades an emptied gauge out, then hides it.
    void fadeOut();
    void hide();

    // Bar widths as shown.
    static double widthOf(const platform::Quad& bar) { return bar.quadWidth() * bar.scaleX(); }

private:
    void setBarWidth(platform::Quad& bar, double width) const { bar.setScaleX(width / maxBarWidth); }
    void leaveStage();
};
