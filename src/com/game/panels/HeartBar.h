#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {
class Image;
}

// A duellist's health as five hearts on the battle scroll: each heart holds
// a fifth of the maximum, drawn full, half or empty.
class HeartBar : public platform::Sprite {
public:
    static constexpr int HEARTS = 5;
    static constexpr double SPACING = 40;
    static constexpr const char* CLIP = "DuelHeartMC"; // frames: full, half, empty

    // `pool` is the owner's texture pool for the three hearts.
    HeartBar(int currentHealth, int maxHealth, std::string pool);

    // Redraws the gauge for the values given.
    void updateBar(int currentHealth, int maxHealth);
    // 2 full, 1 half, 0 empty for each heart, left to right.
    std::vector<int> heartStates() const { return states_; }
    int shownHealth = 0, shownMaximum = 0;

private:
    std::string pool_;
    std::vector<int> states_;
};
