#pragma once
#include <cstdint>

#include "platform/display/Image.h"

// An image that is touched only where its picture shows: a touch on a fully
// transparent pixel passes on to whatever lies behind it. Its own opacity
// plays no part, so a faded-out image still catches touches on its shape.
class AlphaImage : public platform::Image {
public:
    // What a pixel is laid over to see whether it shows.
    static constexpr std::uint32_t BACKDROP = 0xFFF203B4;

    explicit AlphaImage(platform::TexturePtr texture) : platform::Image(std::move(texture)) {}

    platform::DisplayObject* hitTest(platform::Point local) override;

    // The picture's pixel under a local point, tinted, laid over the backdrop
    // (0xAARRGGBB).
    std::uint32_t pixelOverBackdrop(platform::Point local) const;
};
