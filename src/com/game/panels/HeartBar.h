#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {
class Event;
class Image;
} // namespace platform

// A health gauge on a battle scroll, as one rasterised picture: either a row
// of five hearts with the health number (a leader, a garrison commander, a
// duellist), or a boss gauge with the boss's portrait, name, health number
// and one big heart that empties in ten steps (a colossus, a land monster).
class HeartBar : public platform::Sprite {
public:
    static constexpr const char* CLIP = "HeartBarMC";
    static constexpr int FRAME_HEARTS = 1, FRAME_HEARTS_MIRRORED = 3;
    static constexpr int FRAME_BOSS = 5, FRAME_BOSS_MIRRORED = 6;
    static constexpr int HEART_FULL = 1, HEART_EMPTY = 2;
    static constexpr int BOSS_HEART_EMPTIEST = 11;
    static constexpr double POP_SCALE = 1.2, POP_SECONDS = 0.3;
    // A short boss name sits this much lower, one line in the room of two.
    static constexpr double SHORT_NAME_DROP = 7;
    static constexpr std::size_t SHORT_NAME_LENGTH = 12;
    // The name's field sits in a box of its own so that it can be lowered.
    static constexpr const char* NAME_BOX = "bossNameBox";
    static constexpr const char* NAME_PATH = "bossNameBox.nameText";
    static inline const std::string MONSTER_NAME = "WANDERING\nMONSTER";

    HeartBar(int xpos, int ypos, int cNum, int cHealth, int mHealth, bool flip = false,
             bool monsterBar = false);

    // Draws the gauge again for this health of this maximum.
    void updateBar(int currentHealth, int maxHealth);
    void killMe(platform::Event* event = nullptr);

    // The rules of the two forms, on their own.
    static double percentOf(int health, int maximum);
    // Full (true) or empty, heart by heart from the first.
    static std::vector<bool> heartsFull(int health, int maximum);
    // The big heart's frame: 1 full to 11 empty.
    static int bossHeartFrame(int health, int maximum);
    // The boss's name as the gauge spells it, in capitals.
    static std::string bossName(int cNum);

    // The pool entry of the picture.
    std::string sequence() const;

    int cNum;
    bool monsterBar;
    bool flip;
    int totalHearts = 5;
    std::string section = "ScrollBattle";
    std::shared_ptr<platform::Image> heartBarImage;

    // What the picture shows, as last drawn.
    int shownHealth = 0, shownMaximum = 0, shownFrame = 0;
    std::vector<bool> shownHearts;
    int shownBossHeart = 0;
    std::string shownName;
    double shownNameDrop = 0;
    // 1 full, 0 empty, heart by heart: the hearts as drawn.
    std::vector<int> heartStates() const;

private:
    void removePicture();
    bool dead_ = false;
};
