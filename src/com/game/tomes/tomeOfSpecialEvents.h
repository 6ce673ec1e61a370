#pragma once

#include <memory>

struct SpecialEventRecord;

// The random special events of the realm: their ids and the record of each,
// drawn at the start of the player's turn or given by id.
class tomeOfSpecialEvents {
public:
    tomeOfSpecialEvents() = delete;
    static constexpr int SPECIAL_EVENT_KONG = 1;
    static constexpr int SPECIAL_EVENT_HUNDRED_YEAR_STORM = 2;
    static constexpr int SPECIAL_EVENT_ARCTIC_FROST = 3;
    static constexpr int SPECIAL_EVENT_PLATOS = 4;
    static constexpr int SPECIAL_EVENT_DUAL_SENTINEL = 5;
    static constexpr int SPECIAL_EVENT_ANTIMIDAS = 6;
    static constexpr int SPECIAL_EVENT_POPULATION_BOOM = 7;
    static constexpr int SPECIAL_EVENT_SHI_TZURANTULA = 8;
    static constexpr int SPECIAL_EVENT_YETI_PROJECT = 9;
    static constexpr int SPECIAL_EVENT_MAGIC_FLUX = 10;
    static constexpr int SPECIAL_EVENT_LAND_OF_PLENTY = 11;
    static constexpr int SPECIAL_EVENT_LAND_OF_BLIGHT = 12;
    static constexpr int SPECIAL_EVENT_LABOUR_DISPUTE = 13;
    static constexpr int SPECIAL_EVENT_BATTLE_RAGE = 14;
    static constexpr int SPECIAL_EVENT_KNIGHTS_OF_LEGEND = 15;
    static constexpr int SPECIAL_EVENT_SPILLED_PUDDING = 16;
    static constexpr int SPECIAL_EVENT_THE_BROKEN_GAUNTLET = 17;
    static constexpr int SPECIAL_EVENT_TOURNAMENT_FESTIVAL = 18;
    static constexpr int SPECIAL_EVENT_CHIVALRY = 19;
    static constexpr int SPECIAL_EVENT_MORNINGSTAR_MAGNUS = 20;
    static constexpr int SPECIAL_EVENT_THE_HEIST = 21;
    static constexpr int SPECIAL_EVENT_THE_DESERTERS = 22;
    static constexpr int SPECIAL_EVENT_DRUMS_OF_WAR = 23;
    static constexpr int SPECIAL_EVENT_THE_MUTINEERS = 24;
    static constexpr int SPECIAL_EVENT_BENEFACTOR = 25;
    static constexpr int SPECIAL_EVENT_GREEN_DEAL = 26;
    static constexpr int SPECIAL_EVENT_EARTHQUAKE = 27;
    static constexpr int SPECIAL_EVENT_RAIDERS = 28;
    static constexpr int SPECIAL_EVENT_REWARD_AD = 29;

    // The highest id of the random draw; the advert's reward lies outside it.
    static constexpr int maxEvents = 28;

    // A new record. With doRandom false, on day 1 and in survival games it is
    // the "Normal Day" record (id 0). Otherwise the running game's chance
    // counter rises and may strike an event; a forceEvent other than 0 then
    // takes the place of the drawn id.
    static std::shared_ptr<SpecialEventRecord> getSpecialEvent(bool doRandom, int forceEvent = 0);
    // The record of an id from the table; an id outside it gives the "Normal Day" record.
    static std::shared_ptr<SpecialEventRecord> eventRecord(int eventNumber);
};
