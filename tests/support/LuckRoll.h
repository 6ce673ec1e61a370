#pragma once
// Stops a luck roll on a chosen number: the stopping draw is the only one
// the roll takes from the game's stream.
#include "com/game/panels/TestYourLuckPanel.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"

#include <memory>

// Time from the stop to the report: the number's fade, the pause and the
// die's last grow.
inline constexpr double LUCK_RESULT_MS = 1500 + 200 + 500;

inline void stopLuckRollAt(TestYourLuckPanel& panel, int roll) {
    auto draw = std::make_shared<ScriptedRandomSource>();
    draw->push((roll - 0.5) / 20.0);
    RandomStreams::Override guard(draw);
    panel.stopRolling();
}
