#pragma once

#include <optional>
#include <string>
#include <utility>

#include "com/game/tomes/SpecialEvents.h"

// What one choice of an adventure does to the leader's army. The last two
// slots are often left out: no delay, no special effect.
struct AdventureOutcome {
    AdventureOutcome() = default;
    AdventureOutcome(int gold, int soldiers, int morale, std::string text = "", int turnDelay = 0,
                     std::string special = SpecialEvents::NONE)
        : gold(gold), soldiers(soldiers), morale(morale), text(std::move(text)), turnDelay(turnDelay),
          special(std::move(special)) {}

    int gold = 0;      // gained (positive) or lost (negative)
    int soldiers = 0;  // gained or lost
    int morale = 0;    // gained or lost
    std::string text;  // told after a choice; empty for a one-outcome adventure
    int turnDelay = 0; // turns the leader loses
    std::string special = SpecialEvents::NONE;

    bool operator==(const AdventureOutcome&) const = default;
};

// One adventure as one leader meets it, built afresh on every request. A
// record without resultB has a single fixed outcome and no choice labels.
struct AdventureRecord {
    int adventureNumber = 0;
    int factionNumber = 0; // the leader it was built for
    bool evilAligned = false;
    std::string eventName; // the heading
    std::string eventDesc; // the story
    std::string eventOptionA, eventOptionB;
    std::optional<AdventureOutcome> resultA, resultB;

    bool hasChoices() const { return resultB.has_value(); }
};
