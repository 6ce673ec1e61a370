#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "com/game/tomes/SpellRecord.h"

// One entry of a stored campaign: a text, a whole number, a flag, or the
// player leader's powers (absent when the leader had none set up).
using SaveSlotEntry = std::variant<std::string, int, bool, std::optional<std::vector<SpellRecord>>>;

// The stored form of one campaign: 27 entries in a fixed order (see
// SaveGameObject). A list of 5 entries or fewer is an empty slot.
using SaveSlotArray = std::vector<SaveSlotEntry>;
