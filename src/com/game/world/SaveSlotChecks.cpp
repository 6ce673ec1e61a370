/*
 * Decides whether a slot list can be loaded as a campaign, working from two tables: one gives the
 * number entries with their bounds, the other the flag entries. The tag and the powers are tested
 * separately, so together the 27 entries are covered. A new SlotEntry must be added to the
 * matching table, or its type and range go untested. Nothing is repaired; the first mismatch
 * refuses the list.
 */
#include "com/game/world/SaveSlotChecks.h"

#include <climits>

#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/SaveGameObject.h"

namespace {

using S = SaveGameObject;

constexpr int HIGHEST_POWER = 16;
constexpr int HIGHEST_POWER_LEVEL = 5; // 4, and 5 while a wizard fights alongside
constexpr int HIGHEST_LEVEL = 99;

// Both bounds are inclusive.
struct IntRange {
    int index;
    int lo;
    int hi;
};

// The slot number spans all of int, so only its type is tested.
constexpr IntRange INT_ENTRIES[] = {
    {S::ENTRY_SLOT, INT_MIN, INT_MAX},
    {S::ENTRY_ARMY_SALARY, 0, 3},
    {S::ENTRY_TOURNAMENT_INVITE, 0, 2},
    {S::ENTRY_NEW_GARRISON, 0, 3},
    {S::ENTRY_GARRISON_ALLOCATION, 0, 3},
    {S::ENTRY_AUTO_BATTLE, 0, 3},
    {S::ENTRY_GAME_MODE, 1, 4},
    {S::ENTRY_CHAPTER, 1, 9},
    {S::ENTRY_MISSION, 1, 6},
    {S::ENTRY_CAPTAIN_NUM, 1, 10},
    {S::ENTRY_CAPTAIN_LEVEL, 1, HIGHEST_LEVEL},
    {S::ENTRY_CAPTAIN_XP, 0, INT_MAX},
    {S::ENTRY_CAPTAIN_ATTACK, 0, tomeOfKnowledge::maxSkillLevel},
    {S::ENTRY_CAPTAIN_DEFENCE, 0, tomeOfKnowledge::maxSkillLevel},
    {S::ENTRY_CAPTAIN_DAMAGE, 0, tomeOfKnowledge::maxSkillLevel},
    {S::ENTRY_CAPTAIN_MAX_HEALTH, 0, tomeOfKnowledge::maxSkillLevel},
};

constexpr int BOOL_ENTRIES[] = {
    S::ENTRY_CAMPAIGN_COMPLETE, S::ENTRY_GAME_COMPLETE,      S::ENTRY_MISSION_IS_OVER,
    S::ENTRY_MISSION_SUCCEEDED, S::ENTRY_SHOW_CHAPTER_START, S::ENTRY_DO_CHAPTER_START_NEXT,
    S::ENTRY_CHAPTER_END_SHOWN, S::ENTRY_CHAPTER_COMPLETE,   S::ENTRY_DESTROY_ALL_ENEMIES,
};

const SaveSlotEntry& at(const SaveSlotArray& slot, int index) {
    return slot[static_cast<std::size_t>(index)];
}

// Leaves out 5 and 6, which the table's range of 1 to 10 lets through.
bool isLeaderNumber(int n) {
    return (n >= 1 && n <= 4) || (n >= 7 && n <= 10);
}

} // namespace

bool SaveSlotChecks::validSpell(const SpellRecord& spell) {
    return spell.spellNumber >= 0 && spell.spellNumber <= HIGHEST_POWER && spell.spellLevel >= 0 &&
           spell.spellLevel <= HIGHEST_POWER_LEVEL;
}

bool SaveSlotChecks::holdsCampaign(const SaveSlotArray& slot) {
    // Must come first: at() indexes without a bounds check.
    if (slot.size() != S::SLOT_ENTRIES) return false;
    if (!std::holds_alternative<std::string>(at(slot, S::ENTRY_TAG))) return false;
    for (const auto& r : INT_ENTRIES) {
        const int* v = std::get_if<int>(&at(slot, r.index));
        if (!v || *v < r.lo || *v > r.hi) return false;
    }
    for (int index : BOOL_ENTRIES)
        if (!std::holds_alternative<bool>(at(slot, index))) return false;
    // std::get cannot throw here, because the loop above has shown this entry to be an int.
    if (!isLeaderNumber(std::get<int>(at(slot, S::ENTRY_CAPTAIN_NUM)))) return false;
    const auto* spells =
        std::get_if<std::optional<std::vector<SpellRecord>>>(&at(slot, S::ENTRY_CAPTAIN_SPELLS));
    if (!spells) return false;
    // An absent list is valid; only a present one has its powers tested.
    if (*spells)
        for (const auto& spell : **spells)
            if (!validSpell(spell)) return false;
    return true;
}
