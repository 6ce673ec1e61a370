#include "com/game/panels/HeartBar.h"

#include <algorithm>
#include <cmath>

#include "com/twsTools/animation/GameAssets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Image.h"

HeartBar::HeartBar(int currentHealth, int maxHealth, std::string pool) : pool_(std::move(pool)) {
    setName("heartBar");
    setTouchable(false);
    updateBar(currentHealth, maxHealth);
}

void HeartBar::updateBar(int currentHealth, int maxHealth) {
    shownHealth = currentHealth;
    shownMaximum = maxHealth;
    removeChildren(0, -1, true);
    states_.assign(HEARTS, 0);
    // Halves of hearts: ten halves stand for the whole maximum.
    const int halves =
        maxHealth > 0 ? int(std::ceil(std::clamp(currentHealth, 0, maxHealth) * 2.0 * HEARTS / maxHealth))
                      : 0;
    static const char* sequences[] = {"heartEmpty", "heartHalf", "heartFull"};
    auto clip = platform::AssetLibrary::create(CLIP);
    for (int i = 0; i < HEARTS; ++i) {
        const int state = std::clamp(halves - 2 * i, 0, 2);
        states_[std::size_t(i)] = state;
        const int frame = 3 - state; // frame 1 full, 2 half, 3 empty
        auto heart = GameAssets::convertToImage(*clip, pool_, sequences[state], frame, frame);
        heart->setPosition(i * SPACING, 0);
        addChild(heart);
    }
}
