#pragma once

#include <optional>
#include <string>

class SailorObject;

// Troop stats by kind and rank, the portrait and crest frame rules, and the
// leader and monster table that fills a leader record from its number.
class tomeOfCharacters {
public:
    // The highest leader number (not a count of leaders).
    static constexpr int maxCaptains = 10;

    // One stat ("attack", "defence", "damage", "health", "maxAttacks", "morale",
    // "cost") of one kind at one rank. Kinds outside the table and other stat
    // names have no value. Only ranged, light, heavy and cavalry grow with rank.
    static std::optional<int> getTroopStats(int troopType, const std::string& stat, int upgradeBonus = 0);

    // The portrait frame of a troop kind (by its key text) for the player's side
    // (hero) or the opposing side of the running game; with fromBattleButton the
    // frame of the round-button icon clip instead.
    static int getSoldierFrame(const std::string& cType, bool hero = true, bool fromBattleButton = false);
    // The same rule for a given leader.
    static int getSoldierFrameFor(const std::string& cType, const SailorObject& leader,
                                  bool fromBattleButton = false);

    // A leader's crest is the frame leader number + 1 of the crest clip; frame 1
    // is the crest of no one (villagers, unowned garrisons).
    static int getCrestFrame(const SailorObject& sailorObject);
    template <class Clip> static void setupCrest(Clip& crestMC, const SailorObject& sailorObject) {
        crestMC.gotoAndStop(getCrestFrame(sailorObject));
    }

    // Fills the record's identity, rule values, voice keys and texts from its
    // own characterNum. Nothing is reset first: fields the table gives no value
    // for keep theirs.
    static void getCaptain(SailorObject& cObj);
};
