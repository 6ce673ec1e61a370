#pragma once

// The random special events of the realm.
class tomeOfSpecialEvents {
public:
    tomeOfSpecialEvents() = delete;
    static constexpr int SPECIAL_EVENT_HUNDRED_YEAR_STORM = 2;
    static constexpr int SPECIAL_EVENT_ARCTIC_FROST = 3;
    static constexpr int SPECIAL_EVENT_LAND_OF_PLENTY = 11;
    static constexpr int SPECIAL_EVENT_LAND_OF_BLIGHT = 12;
    static constexpr int SPECIAL_EVENT_KNIGHTS_OF_LEGEND = 15;
    static constexpr int SPECIAL_EVENT_SPILLED_PUDDING = 16;
    static constexpr int SPECIAL_EVENT_THE_BROKEN_GAUNTLET = 17;
    static constexpr int SPECIAL_EVENT_CHIVALRY = 19;
    static constexpr int SPECIAL_EVENT_THE_HEIST = 21;
    static constexpr int SPECIAL_EVENT_THE_DESERTERS = 22;
    static constexpr int SPECIAL_EVENT_DRUMS_OF_WAR = 23;
    static constexpr int SPECIAL_EVENT_THE_MUTINEERS = 24;
    static constexpr int SPECIAL_EVENT_BENEFACTOR = 25;
    static constexpr int SPECIAL_EVENT_EARTHQUAKE = 27;
    static constexpr int SPECIAL_EVENT_RAIDERS = 28;
    static constexpr int SPECIAL_EVENT_REWARD_AD = 29;
};
