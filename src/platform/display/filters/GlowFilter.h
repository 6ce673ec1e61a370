#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/filters/PixelFilter.h"

namespace platform {

// A soft halo of one colour around the object's shape, drawn beneath it.
// `strength` multiplies the halo's opacity (values far above 1 make it a
// solid rim); `blur` widens it, two units per step.
class GlowFilter : public PixelFilter {
public:
    explicit GlowFilter(std::uint32_t colour = 0xFFFF00, double strength = 1, double blur = 1);

    std::uint32_t colour() const { return colour_; }
    void setColour(std::uint32_t rgb) {
        colour_ = rgb & 0xFFFFFF;
        changed();
    }
    double strength() const { return strength_; }
    void setStrength(double s) {
        strength_ = s < 0 ? 0 : s;
        changed();
    }
    double blur() const { return blur_; }
    void setBlur(double b) {
        blur_ = b < 0 ? 0 : b;
        changed();
    }

protected:
    double margin(const Rect& bounds) const override;
    void process(FilterPixels& picture, int margin) const override;

private:
    std::uint32_t colour_;
    double strength_, blur_;
    // The blurred shape of the last capture, kept while only the strength
    // or the colour changes (a pulsing glow).
    struct Halo {
        std::vector<float> alpha;
        std::uint64_t source = 0;
        int width = 0, height = 0, radius = 0;
    };
    mutable Halo halo_;
    const std::vector<float>& haloOf(const FilterPixels& picture, int radius) const;
};

} // namespace platform
