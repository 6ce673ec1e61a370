#pragma once
#include "platform/display/Sprite.h"

#include <memory>
#include <string>

namespace platform {
class Image;
}

// The sky behind a battle, a duel or an adventure card: one picture of the
// sky clip at a newly drawn hour of the day, with the cloud pattern of the
// weather of the moment, drawn once when it reaches the stage into the
// caller's texture pool. Callers scale the container afterwards.
class Sky : public platform::Sprite {
public:
    static inline const std::string CLIP = "SkyMC";
    static inline const std::string NAME = "sky";
    // The picture is this much wider than the full screen.
    static constexpr double WIDTH_OF_SCREEN = 1.05;
    static constexpr int FAIR_PATTERNS = 11;
    static constexpr int LIGHT_RAIN_PATTERN = 12;
    static constexpr int HEAVY_RAIN_PATTERN = 13;
    static constexpr int SNOW_PATTERN = 15;

    Sky(std::string section, int xpos = 0, int ypos = 0, bool flipSky = false);

    std::string section;
    bool flipSky;
    std::shared_ptr<platform::Image> skyImage;

    // The picture's name in the pool: "sky" and the flip as a word.
    std::string sequence() const { return NAME + (flipSky ? "true" : "false"); }
    void updateSky();
    // Carries the sky up to `stageTop` (a stage y) where the display is
    // taller than the stage, and keeps it so when the picture is redrawn.
    void reachUpTo(double stageTop);
    void removeAssets();
    // Frees the picture and its texture and leaves the stage.
    void killMe();

    // The cloud pattern for the play conductor's weather of the moment: a
    // fair pattern drawn at random outside play or before the first weather.
    static int cloudPattern();

private:
    void buildTopBand();
    double reachTop_ = 0;
    bool reaches_ = false;
    std::shared_ptr<platform::Image> topBand_;
};
