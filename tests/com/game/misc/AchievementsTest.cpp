/*
 * Pins the achievement ids to the spelling of their constants, so a mistyped string or two swapped
 * ids fail with both texts shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "com/game/misc/Achievements.h"

TEST(Achievements, everyIdIsItsOwnName) {
    // The pairs are written out by hand, so a new constant needs a line of its own here. The
    // right-hand text must not be built from the constant, or the comparison would prove nothing.
    const std::vector<std::pair<std::string, std::string>> ids{
        {Achievements::MISSION_1, "MISSION_1"},
        {Achievements::CHAPTER_1, "CHAPTER_1"},
        {Achievements::CHAPTER_2, "CHAPTER_2"},
        {Achievements::CHAPTER_3, "CHAPTER_3"},
        {Achievements::CHAPTER_4, "CHAPTER_4"},
        {Achievements::CHAPTER_5, "CHAPTER_5"},
        {Achievements::CHAPTER_6, "CHAPTER_6"},
        {Achievements::CHAPTER_7, "CHAPTER_7"},
        {Achievements::CHAPTER_8, "CHAPTER_8"},
        {Achievements::CHAPTER_9, "CHAPTER_9"},
        {Achievements::WIN_CONQUER_MODE, "WIN_CONQUER_MODE"},
        {Achievements::WIN_SURVIVAL_MODE, "WIN_SURVIVAL_MODE"},
        {Achievements::WIN_QUICK_BATTLE_MODE, "WIN_QUICK_BATTLE_MODE"},
        {Achievements::MERCHANT_PRINCE, "MERCHANT_PRINCE"},
        {Achievements::DEFEAT_KONG, "DEFEAT_KONG"},
        {Achievements::DEFEAT_PLATOS, "DEFEAT_PLATOS"},
        {Achievements::DEFEAT_AUTOMATON, "DEFEAT_AUTOMATON"},
        {Achievements::DEFEAT_SHITZURANTULA, "DEFEAT_SHITZURANTULA"},
        {Achievements::DEFEAT_YETI, "DEFEAT_YETI"},
        {Achievements::FULLY_UPGRADED, "FULLY_UPGRADED"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all the wrong ids.
    for (const auto& [id, name] : ids)
        EXPECT_EQ(id, name);
}
