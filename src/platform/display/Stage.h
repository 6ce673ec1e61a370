#pragma once
#include <cstdint>

#include "platform/display/Sprite.h"

namespace platform {

// The root of the display tree: the logical stage, 1024×768 units by default.
// A touch that hits nothing hits the stage itself.
class Stage : public Sprite {
public:
    Stage(double width = 1024, double height = 768) : stageWidth_(width), stageHeight_(height) {}
    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    void setStageSize(double w, double h) {
        stageWidth_ = w;
        stageHeight_ = h;
    }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }

    DisplayObject* hitTest(Point p) override {
        if (DisplayObject* hit = Sprite::hitTest(p)) return hit;
        return this;
    }
    Rect localBounds() const override { return {0, 0, stageWidth_, stageHeight_}; }

private:
    double stageWidth_, stageHeight_;
    std::uint32_t color_ = 0x000000;
};

} // namespace platform
