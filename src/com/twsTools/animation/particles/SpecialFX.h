#pragma once

// The numbered special-effect clips ("SpecialFXMC_" + number in the asset
// library) the game plays on the effect layer.
class SpecialFX {
public:
    SpecialFX() = delete;
    static constexpr int TAUNT_CIRCLE = 2;
    static constexpr int MISS_CLOUD = 3;
    static constexpr int BATTLE_SLASH = 5;
    static constexpr int ANIME_EXPLOSION = 6;
    static constexpr int ICE_SPARKLE = 7;
    static constexpr int BIG_WATER_SPLASH = 9;
    static constexpr int ARMOUR_CLOUD = 10;
    static constexpr int LITTLE_SPLASH = 11;
    static constexpr int FIREWORK_3 = 13;
    static constexpr int MORALE_LOW = 15;
    static constexpr int LIGHTNING_BOLT = 17;
    static constexpr int BLOOD_DAMAGE1 = 18;
    static constexpr int BLOOD_DAMAGE2 = 19;
    static constexpr int BLOOD_DAMAGE3 = 20;
    static constexpr int BLOOD_DAMAGE4 = 21;
    static constexpr int FANCY_SHEEN = 22;
};
