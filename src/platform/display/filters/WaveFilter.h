#pragma once
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/filters/PixelFilter.h"
#include "platform/tween/Animatable.h"

namespace platform {

// Ripples the object's picture with one or more sine waves. A linear wave
// shifts each row sideways (tilted by `angle`); a radial wave pushes pixels
// toward and away from a centre in rings that die out with distance. Add the
// filter to a juggler to have the waves run; or set the phases yourself.
class WaveFilter : public PixelFilter, public Animatable {
public:
    struct Wave {
        bool radial = false;
        // Greatest shift, as a fraction of the picture's size.
        double amplitude = 0.01;
        // Cycles of the phase per second while the filter runs.
        double speed = 0.5;
        // Waves across the picture.
        double frequency = 10;
        // Linear: the tilt of the rows, degrees. Radial: how fast the rings
        // die out with distance from the centre.
        double shape = 0;
        // Radial: centre as fractions of the picture's width and height.
        Point centre{0.5, 0.5};
        // Radians.
        double phase = 0;
    };

    // Works at one pixel per unit unless told otherwise: a ripple hides the
    // loss of detail, and the cost grows with the pixels.
    WaveFilter() { setResolution(1); }
    explicit WaveFilter(std::vector<Wave> waves) : waves_(std::move(waves)) { setResolution(1); }

    static Wave linear(double amplitude, double speed, double frequency, double angleDegrees);
    static Wave radial(double amplitude, double speed, double frequency, double damping, Point centre);

    std::vector<Wave>& waves() { return waves_; }
    void addWave(const Wave& w) {
        waves_.push_back(w);
        changed();
    }
    // Animatable knobs (for tweens), on the first wave by default.
    double amplitude(std::size_t wave = 0) const { return wave < waves_.size() ? waves_[wave].amplitude : 0; }
    void setAmplitude(double a, std::size_t wave = 0) {
        if (wave < waves_.size()) waves_[wave].amplitude = a;
        changed();
    }
    double phase(std::size_t wave = 0) const { return wave < waves_.size() ? waves_[wave].phase : 0; }
    void setPhase(double p, std::size_t wave = 0) {
        if (wave < waves_.size()) waves_[wave].phase = p;
        changed();
    }

    void advanceTime(double seconds) override;

    // Where the pixel at (u, v) (fractions of the picture) takes its colour
    // from, in fractions of width and height.
    Point sourceOf(double u, double v, double width, double height) const;

protected:
    double margin(const Rect& bounds) const override;
    void process(FilterPixels& picture, int margin) const override;

private:
    std::vector<Wave> waves_;
};

} // namespace platform
