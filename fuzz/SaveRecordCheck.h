#pragma once
// The property the save record fuzz target and its seeded run in the tests
// check: whatever the bytes, read as the save file (or as the record inside
// it, so that mutations reach the record's own entries), the three slots the
// game takes from them and each campaign it loads from a slot hold only what
// the game itself can produce, and what was taken writes and reads back the
// same.
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SaveSlotChecks.h"
#include "com/twsTools/utils/SaveFileFormat.h"
#include "platform/amf3/Amf3Error.h"
#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace saverecord {

inline bool inRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

inline bool slotUsed(const SaveGameObject& s, int n) {
    return n == 1 ? s.saveGameAUsed : n == 2 ? s.saveGameBUsed : s.saveGameCUsed;
}

// A campaign as loadVariables left it, fit to play.
inline bool loadedCampaignHolds(const SaveGameObject& g) {
    constexpr int skill = tomeOfKnowledge::maxSkillLevel;
    bool spells = true;
    if (g.myCaptainSpellsArray)
        for (const auto& spell : *g.myCaptainSpellsArray)
            spells = spells && SaveSlotChecks::validSpell(spell);
    return g.gameMode == GameModes::CAMPAIGN && inRange(g.currentChapter, 1, 9) &&
           inRange(g.currentMission, 1, 6) &&
           (inRange(g.myCaptainNum, 1, 4) || inRange(g.myCaptainNum, 7, 10)) &&
           inRange(g.myCaptainLevel, 1, 99) && g.myCaptainXP >= 0 && inRange(g.armySalarySetting, 0, 3) &&
           inRange(g.tournamentInviteSetting, 0, 2) && inRange(g.newGarrisonSetting, 0, 3) &&
           inRange(g.garrisonAllocationSetting, 0, 3) && inRange(g.autoBattleSetting, 0, 3) &&
           inRange(g.myCaptainAttack, 0, skill) && inRange(g.myCaptainDefence, 0, skill) &&
           inRange(g.myCaptainDamage, 0, skill) && inRange(g.myCaptainMaxHealth, 0, skill) && spells;
}

inline bool sameSlots(const SaveGameObject& a, const SaveGameObject& b) {
    for (int n = 1; n <= 3; ++n)
        if (slotUsed(a, n) != slotUsed(b, n) || *a.slotArray(n) != *b.slotArray(n)) return false;
    return a.saveGameAText == b.saveGameAText && a.saveGameBText == b.saveGameBText &&
           a.saveGameCText == b.saveGameCText && a.saveGameALeader == b.saveGameALeader &&
           a.saveGameBLeader == b.saveGameBLeader && a.saveGameCLeader == b.saveGameCLeader;
}

inline bool recordHolds(const platform::amf3::Value& record) {
    SaveGameObject slots;
    slots.loadSlotsFrom(record);
    for (int n = 1; n <= 3; ++n) {
        const SaveSlotArray& slot = *slots.slotArray(n);
        // A slot is either a campaign that passed every check or left as it was made.
        if (slotUsed(slots, n) != SaveSlotChecks::holdsCampaign(slot)) return false;
        if (!slotUsed(slots, n)) {
            if (slot != SaveSlotArray{std::string("Unused Save")}) return false;
            continue;
        }
        SaveGameObject game;
        game.loadSlotsFrom(record);
        game.loadVariables(*game.slotArray(n), n);
        if (!loadedCampaignHolds(game)) return false;
    }
    try {
        const platform::amf3::Bytes written = platform::amf3::encode(slots.toValue());
        SaveGameObject again;
        again.loadSlotsFrom(platform::amf3::decode(written).value);
        return sameSlots(slots, again);
    } catch (const platform::Amf3Error&) {
        return false; // what the game holds must be writable and readable again
    }
}

} // namespace saverecord

inline bool saveRecordHolds(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::string reason;
    if (auto stored = SaveFileFormat::read(bytes, reason))
        if (!saverecord::recordHolds(stored->record)) return false;
    try {
        const platform::amf3::Decoded inner = platform::amf3::decode(bytes);
        if (inner.value.is(platform::amf3::Value::Type::Object)) return saverecord::recordHolds(inner.value);
    } catch (const platform::Amf3Error&) {
    }
    return true;
}
