#pragma once

// The particle definitions the game asks for, by name. Each names an emitter
// file of the game's particle assets.
class PEXParticles {
public:
    PEXParticles() = delete;
    static constexpr const char* BIG_EXPLOSION = "particleBigExplosion";
    static constexpr const char* BLOOD_SPLAT = "particleBloodSplat";
    static constexpr const char* CAMPFIRE_SMOKE = "particleCampFireSmoke";
    static constexpr const char* CONFETTI_FALL = "particleConfettiFall";
    static constexpr const char* HEALING_BUBBLES = "particleHealingBubbles";
    static constexpr const char* HEAVY_SNOW_STORM = "particleHeavySnowStorm";
    static constexpr const char* JELLYFISH = "particleJellyfish";
    static constexpr const char* LUCKY_CLOVERS = "particleLuckyClovers";
    static constexpr const char* RED_FLAME = "particleRedFlame";
    static constexpr const char* XP_BLAST = "particleXPBlast";
};
