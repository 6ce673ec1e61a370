#pragma once

#include "com/game/world/SaveSlotArray.h"

// What a stored campaign must hold to be loaded: all 27 entries, each of its
// type and within the range the game can produce. A slot that fails is
// treated as empty rather than loaded half-right.
class SaveSlotChecks {
public:
    SaveSlotChecks() = delete;

    static bool holdsCampaign(const SaveSlotArray& slot);
    // A leader's powers as the game can hold them.
    static bool validSpell(const SpellRecord& spell);
};
