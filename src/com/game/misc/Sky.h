#pragma once
#include "platform/display/Sprite.h"

#include <memory>
#include <string>

namespace platform {
class Image;
}

// The sky behind a battle or a duel: one picture of the sky clip, drawn
// when it reaches the stage into the caller's texture pool. Callers scale
// the container afterwards. (The hour and the weather's cloud pattern come
// with the world map's sky.)
class Sky : public platform::Sprite {
public:
    static inline const std::string CLIP = "SkyMC";
    static inline const std::string NAME = "sky";

    Sky(std::string section, int xpos = 0, int ypos = 0, bool flipSky = false);

    std::string section;
    bool flipSky;
    std::shared_ptr<platform::Image> skyImage;

    // The picture's name in the pool: "sky" and the flip as a word.
    std::string sequence() const { return NAME + (flipSky ? "true" : "false"); }
    void updateSky();
    void removeAssets();
};
