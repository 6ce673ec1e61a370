#pragma once
#include <cstdint>

#include "platform/display/Image.h"
#include "platform/tween/Animatable.h"

namespace platform {

// A plane of soft light shafts that drift sideways and flicker, brightest
// at the top and fading downward. Drawn on the fly into a small picture
// stretched over the plane (the shafts are blurry by nature). Add it to a
// juggler to make the shafts move.
class LightRays : public Image, public Animatable {
public:
    struct Settings {
        std::uint32_t colour = 0xFFFFFF;
        double speed = 0.1;  // how fast the shafts drift and change
        double size = 0.1;   // width of a shaft, as a fraction of the plane's
        double skew = 0;     // how much the shafts spread apart downward
        double shear = 0;    // how far the shafts slant sideways per height
        double fade = 1;     // 1: gone at the bottom edge; 0: no fading
        double contrast = 1; // higher: fewer, sharper shafts
    };

    LightRays(double width, double height, Settings settings);

    const Settings& settings() const { return settings_; }
    void setSettings(const Settings& s);
    double time() const { return time_; }

    void advanceTime(double seconds) override;

    // Opacity (0..1) of the light at (u, v), fractions across and down.
    double intensityAt(double u, double v) const;

private:
    void redraw();
    Settings settings_;
    double time_ = 0;
};

} // namespace platform
