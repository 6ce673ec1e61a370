#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class Image;
}

// One tile of a scrolling joust strip: the field ("green") or the fence
// ("fence"). Both tiles of a strip share one texture in the screen's pool.
// The picture, its height and the tile's width are known once the tile has
// been added to a parent.
class BgLayer : public platform::Sprite {
public:
    static inline const std::string GREEN = "green", FENCE = "fence";
    static constexpr int FENCE_Y = 400;
    static constexpr int GREEN_ABOVE_BOTTOM = 150;
    // Neighbouring tiles overlap by this much, so no seam shows between them.
    static constexpr int OVERLAP = 10;

    BgLayer(std::string bgType, std::string section);

    const std::string bgType;
    std::string section;
    std::shared_ptr<platform::Image> bgImage;
    int yStart = 0;
    int layerWidth = 0;

    double parallax() const { return parallax_; }
    void setParallax(double value) { parallax_ = value; }

private:
    void build();
    double parallax_ = 0;
    bool built_ = false;
};
