#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class Image;
} // namespace platform

// One splash of blood on the battlefield, placed by the battle in its debris
// layer. It lands at once or flies a short arc first; on landing it is
// stamped into the battle's ground decals and leaves the display, so old
// blood costs nothing. Its looks are drawn from the cosmetic stream.
class BloodSplat : public platform::Sprite {
public:
    static constexpr double INSTANT_CHANCE = 0.4;
    static constexpr int RED_FIRST = 1, RED_FLYING_LAST = 5, RED_LAST = 7, UNDEAD_FIRST = 8, UNDEAD_LAST = 14;
    static constexpr int LIFE_MIN = 20, LIFE_MAX = 30;
    static inline const std::string CLIP = "BloodSplatMC";
    static inline const std::string SEQUENCE = "bloodSplat";

    explicit BloodSplat(bool isMoving = true, bool isUndead = false);

    // Stamps the splat into the ground and removes it; once only.
    void landed();

    bool isMoving;
    bool isUndead;
    bool isInstant = true;
    bool hasLanded = false;
    int frame = 1;
    int lifeSpan = 0, lifeSpanMax = 0;
    double xVel = 0, yVel = 0;
    std::string section;
    std::shared_ptr<platform::Image> bloodSplatImage;

private:
    void onFrame();
};
