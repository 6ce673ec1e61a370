#pragma once

#include <optional>
#include <vector>

#include "com/game/tomes/AdventureRecord.h"

// The written adventures, one telling per reader: every leader, one leader,
// an evil leader, or whoever no other telling of the number is meant for.
namespace adventureTellings {

constexpr int EVERY_LEADER = 0;
constexpr int EVIL_LEADER = -1;
constexpr int OTHER_LEADERS = -2;

struct Telling {
    int number = 0;
    int reader = EVERY_LEADER; // or a leader number
    const char* heading = "";
    const char* story = "";
    // A closing paragraph after the story, where tellings share one story.
    const char* closing = nullptr;
    const char* labelA = nullptr;
    const char* labelB = nullptr;
    AdventureOutcome a; // the fixed outcome, or choice A
    std::optional<AdventureOutcome> b;
};

// A telling with one fixed outcome (its story tells what happened).
inline Telling once(int number, int reader, const char* heading, const char* story, AdventureOutcome a) {
    return Telling{number, reader, heading, story, nullptr, nullptr, nullptr, std::move(a), std::nullopt};
}
// A telling with two choices, each with its label and what follows it.
inline Telling choice(int number, int reader, const char* heading, const char* story, const char* labelA,
                      AdventureOutcome a, const char* labelB, AdventureOutcome b) {
    return Telling{number, reader, heading, story, nullptr, labelA, labelB, std::move(a), std::move(b)};
}

// The invitation and 100 to 129.
std::vector<Telling> firstTellings();
// 130 to 159.
std::vector<Telling> secondTellings();
// 160 to 184.
std::vector<Telling> thirdTellings();
// 185 to 205.
std::vector<Telling> lastTellings();

} // namespace adventureTellings
