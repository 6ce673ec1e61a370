#pragma once

// Looks of a rising popup text line; each look is the frame of the popup clip.
class PopupTypes {
public:
    static constexpr int NORMAL = 1;
    static constexpr int GOLD = 2;
    static constexpr int LUCK = 3;
    static constexpr int MORALE = 4;
    static constexpr int DISEASE = 5;
    static constexpr int HUNGER = 6;
    static constexpr int LOST_CREW = 7;
    static constexpr int GAIN_CREW = 8;
    static constexpr int HEALTH = 9;
    static constexpr int SHIP_DAMAGE = 10;
    static constexpr int CARGO = 11;
    static constexpr int QUEST = 12;
    static constexpr int LAUREL = 13;
};
