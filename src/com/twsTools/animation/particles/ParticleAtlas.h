#pragma once
#include "platform/display/Texture.h"

#include <map>
#include <string>

// The one picture every particle system draws from: sixteen small sprites
// (soft glows, sparks, flakes, drops, petals, smoke puffs) on one sheet, each
// a named region "ParticleMC00" + its zero-based index in two digits.
class ParticleAtlas {
public:
    static constexpr int FRAMES = 16;
    static constexpr int CELL = 32;

    ParticleAtlas();

    // "ParticleMC0000" for frame 1, "ParticleMC0010" for frame 11.
    static std::string regionName(int frame);
    // The region of a frame (from 1), or null for a frame the atlas lacks.
    platform::TexturePtr frame(int frame) const;
    platform::TexturePtr region(const std::string& name) const;
    const platform::TexturePtr& texture() const { return texture_; }

private:
    platform::TexturePtr texture_;
    std::map<std::string, platform::TexturePtr> regions_;
};
