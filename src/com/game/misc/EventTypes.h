#pragma once

// Kinds of event card. Each kind is also the frame of the card's art; the card
// fills its heading and text from the record for kinds 1 to 9 and writes its own
// texts for kinds 10 to 13.
class EventTypes {
public:
    static constexpr int EVENT_OUTSIDE_BORDERS = 1;
    static constexpr int EVENT_DIG = 2;
    static constexpr int EVENT_WIN_BATTLE = 3;
    static constexpr int EVENT_LOSE_BATTLE = 4;
    static constexpr int EVENT_NO_CATAPULT = 5;
    static constexpr int EVENT_DELAYED = 6;
    static constexpr int EVENT_REBELLION = 7;
    static constexpr int EVENT_WANDERING_MONSTER = 8;
    static constexpr int EVENT_SPECIAL = 9;
    // A collectable's card kind is its collectable kind + 9.
    static constexpr int EVENT_GOLD = 10;
    static constexpr int EVENT_MERCENARIES = 11;
    static constexpr int EVENT_ADVENTURE = 12;
    static constexpr int EVENT_LAUREL = 13;
};
