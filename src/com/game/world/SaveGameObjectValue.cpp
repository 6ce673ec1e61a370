// The saved progress as the save file holds it: a tree of plain values.
#include <cmath>

#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SaveSlotChecks.h"
#include "com/twsTools/utils/UNumber.h"
#include "platform/runtime/Log.h"

namespace {

using platform::amf3::Value;
using Type = Value::Type;

// Accepts a number only if it converts to int without loss: 3.0 gives 3, while 2.5, infinity and
// 2147483648 give none. The range test must stay ahead of the cast, because converting a double
// outside int's range is undefined behaviour.
std::optional<int> wholeNumber(const Value& v) {
    if (!v.isNumber()) return std::nullopt;
    const double d = v.asNumber();
    if (!std::isfinite(d) || std::floor(d) != d || d < INT32_MIN || d > INT32_MAX) return std::nullopt;
    return static_cast<int>(d);
}

Value intList(const std::vector<int>& list) {
    Value v = Value::newArray();
    for (int n : list)
        v.asArray().dense.emplace_back(n);
    return v;
}

// The keys written here are the ones spellFromValue looks up, so a rename has to be made in both.
// If they differ, a missing spellLevel or spellNumber rejects the power, while the other members
// quietly fall back to their defaults.
Value spellToValue(const SpellRecord& s) {
    Value v = Value::newObject();
    auto& o = v.asObject();
    o.set("spellLevel", s.spellLevel);
    o.set("spellNumber", s.spellNumber);
    o.set("hitChance", s.hitChance);
    o.set("damage", s.damage);
    o.set("spellName", s.spellName);
    o.set("iconName", s.iconName);
    o.set("spellDesc", s.spellDesc);
    o.set("spellFlavour", s.spellFlavour);
    o.set("essenceCost", s.essenceCost);
    o.set("castInBattle", s.castInBattle);
    o.set("castInBattleOnly", s.castInBattleOnly);
    return v;
}

// An absent list is written as null and an empty one as an array without elements. entryFromValue
// keeps the two apart when reading, so a leader with no powers set up does not turn into one with
// an empty list.
Value spellsToValue(const std::optional<std::vector<SpellRecord>>& spells) {
    if (!spells) return nullptr;
    Value v = Value::newArray();
    for (const auto& s : *spells)
        v.asArray().dense.push_back(spellToValue(s));
    return v;
}

// Reads the members of a stored power; a member of the wrong type spoils it.
// The power's number and level must be there; the rest may be missing.
class SpellReader {
public:
    // Holds a reference to the value, which must outlive the reader.
    explicit SpellReader(const Value& v) : v_(v) {}
    // Goes from true to false and never back, so the caller can read all members in a row and test
    // once at the end.
    bool ok = true;

    // A missing member leaves the target at the default it already had, and counts as an error
    // only when required. A member that is present but fractional, out of int range or not a
    // number is an error either way.
    void whole(const char* key, int& into, bool required = false) {
        const Value* m = v_.get(key);
        if (!m) {
            ok = ok && !required;
            return;
        }
        if (auto n = wholeNumber(*m))
            into = *n;
        else
            ok = false;
    }
    void text(const char* key, std::string& into) {
        if (const Value* m = v_.get(key)) {
            if (m->is(Type::String))
                into = m->asString();
            else
                ok = false;
        }
    }
    void flag(const char* key, bool& into) {
        if (const Value* m = v_.get(key)) {
            if (m->is(Type::Boolean))
                into = m->asBool();
            else
                ok = false;
        }
    }

private:
    const Value& v_;
};

// Checks types only. A power of level 9 passes here and is refused later by
// SaveSlotChecks::validSpell, once slotFromValue has the whole list together.
std::optional<SpellRecord> spellFromValue(const Value& v) {
    if (!v.is(Type::Object)) return std::nullopt;
    SpellRecord s;
    SpellReader r(v);
    r.whole("spellLevel", s.spellLevel, true);
    r.whole("spellNumber", s.spellNumber, true);
    r.whole("hitChance", s.hitChance);
    r.whole("damage", s.damage);
    r.text("spellName", s.spellName);
    r.whole("iconName", s.iconName);
    r.text("spellDesc", s.spellDesc);
    r.text("spellFlavour", s.spellFlavour);
    r.whole("essenceCost", s.essenceCost);
    r.flag("castInBattle", s.castInBattle);
    r.flag("castInBattleOnly", s.castInBattleOnly);
    if (!r.ok) return std::nullopt;
    return s;
}

// One entry in the form its place in the list asks for, or none.
std::optional<SaveSlotEntry> entryFromValue(const Value& v, int index) {
    // The position decides the type, since the stored list carries no names. At index 9, the
    // mission, 3.0 becomes the int 3, while a text there gives none.
    switch (index) {
    case SaveGameObject::ENTRY_TAG:
        if (v.is(Type::String)) return SaveSlotEntry(v.asString());
        return std::nullopt;
    case SaveGameObject::ENTRY_CAPTAIN_SPELLS: {
        if (v.is(Type::Null) || v.is(Type::Undefined))
            return SaveSlotEntry(std::optional<std::vector<SpellRecord>>());
        if (!v.is(Type::Array)) return std::nullopt;
        std::vector<SpellRecord> spells;
        // One unreadable power rejects the entire list, and with it the campaign, so a leader is
        // never restored with some powers silently dropped.
        for (const Value& e : v.asArray().dense) {
            auto s = spellFromValue(e);
            if (!s) return std::nullopt;
            spells.push_back(*s);
        }
        return SaveSlotEntry(std::optional<std::vector<SpellRecord>>(std::move(spells)));
    }
    case SaveGameObject::ENTRY_CAMPAIGN_COMPLETE:
    case SaveGameObject::ENTRY_GAME_COMPLETE:
    case SaveGameObject::ENTRY_MISSION_IS_OVER:
    case SaveGameObject::ENTRY_MISSION_SUCCEEDED:
    case SaveGameObject::ENTRY_SHOW_CHAPTER_START:
    case SaveGameObject::ENTRY_DO_CHAPTER_START_NEXT:
    case SaveGameObject::ENTRY_CHAPTER_END_SHOWN:
    case SaveGameObject::ENTRY_CHAPTER_COMPLETE:
    case SaveGameObject::ENTRY_DESTROY_ALL_ENEMIES:
        if (v.is(Type::Boolean)) return SaveSlotEntry(v.asBool());
        return std::nullopt;
    // All remaining positions hold whole numbers. A new entry that is a text, a flag or a list
    // needs its own case above, or its values would be refused here.
    default:
        if (auto n = wholeNumber(v)) return SaveSlotEntry(*n);
        return std::nullopt;
    }
}

// A short placeholder list keeps what it can say; it is an empty slot anyway.
SaveSlotEntry placeholderEntry(const Value& v) {
    // Never fails: a fraction, a nested list or null becomes an empty text. The number of entries
    // is thus kept, and with it the slot's standing as empty.
    if (v.is(Type::String)) return v.asString();
    if (v.is(Type::Boolean)) return v.asBool();
    if (auto n = wholeNumber(v)) return *n;
    return std::string();
}

} // namespace

// Writes the entries in list order, which slotFromValue relies on to tell them apart.
Value SaveGameObject::slotToValue(const SaveSlotArray& slot) {
    Value v = Value::newArray();
    auto& dense = v.asArray().dense;
    for (const auto& e : slot) {
        std::visit(
            [&dense](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                // The branch is chosen at compile time for each alternative of the variant: powers
                // need spellsToValue, while texts, numbers and flags go into a Value directly. A
                // new alternative in SaveSlotEntry would fall into the second branch.
                if constexpr (std::is_same_v<T, std::optional<std::vector<SpellRecord>>>)
                    dense.push_back(spellsToValue(x));
                else
                    dense.emplace_back(x);
            },
            e);
    }
    return v;
}

// Works in two passes: entryFromValue settles the type of each entry, then holdsCampaign tests
// ranges across the finished list. The first failure in either gives none, so the caller never
// sees a partly filled slot.
std::optional<SaveSlotArray> SaveGameObject::slotFromValue(const Value& list) {
    if (!list.is(Type::Array)) return std::nullopt;
    const auto& dense = list.asArray().dense;
    SaveSlotArray slot;
    if (dense.size() <= EMPTY_SLOT_ENTRIES) {
        for (const Value& e : dense)
            slot.push_back(placeholderEntry(e));
        return slot;
    }
    // With 0 to 5 entries handled above, lists of 6 to 26 or of 28 and more end here. The exact
    // size also keeps every index below within SlotEntry.
    if (dense.size() != SLOT_ENTRIES) return std::nullopt;
    for (std::size_t i = 0; i < dense.size(); ++i) {
        auto e = entryFromValue(dense[i], static_cast<int>(i));
        if (!e) return std::nullopt;
        slot.push_back(std::move(*e));
    }
    if (!SaveSlotChecks::holdsCampaign(slot)) return std::nullopt;
    return slot;
}

// Of these members, loadSlotsFrom reads back just the three slot lists, so their keys must match
// its SLOT_NAMES. A campaign's fields return through its slot list, which means a new field needs
// a SlotEntry of its own to survive loading; adding it here only writes it out.
Value SaveGameObject::toValue() const {
    Value v = Value::newObject("", true);
    auto& o = v.asObject();
    o.set("saveGameAUsed", saveGameAUsed);
    o.set("saveGameBUsed", saveGameBUsed);
    o.set("saveGameCUsed", saveGameCUsed);
    o.set("saveGameALeader", saveGameALeader);
    o.set("saveGameBLeader", saveGameBLeader);
    o.set("saveGameCLeader", saveGameCLeader);
    o.set("saveGameAText", saveGameAText);
    o.set("saveGameBText", saveGameBText);
    o.set("saveGameCText", saveGameCText);
    o.set("saveGameArrayA", slotToValue(saveGameArrayA));
    o.set("saveGameArrayB", slotToValue(saveGameArrayB));
    o.set("saveGameArrayC", slotToValue(saveGameArrayC));
    o.set("armySalarySetting", armySalarySetting);
    o.set("tournamentInviteSetting", tournamentInviteSetting);
    o.set("newGarrisonSetting", newGarrisonSetting);
    o.set("garrisonAllocationSetting", garrisonAllocationSetting);
    o.set("autoBattleSetting", autoBattleSetting);
    o.set("gameMode", gameMode);
    o.set("currentChapter", currentChapter);
    o.set("currentMission", currentMission);
    o.set("campaignComplete", campaignComplete);
    o.set("gameComplete", gameComplete);
    o.set("showChapterStart", showChapterStart);
    o.set("doChapterStartNext", doChapterStartNext);
    o.set("missionIsOver", missionIsOver);
    o.set("missionSucceeded", missionSucceeded);
    o.set("chapterComplete", chapterComplete);
    o.set("chapterEndShown", chapterEndShown);
    o.set("myCaptainNum", myCaptainNum);
    o.set("myCaptainLevel", myCaptainLevel);
    o.set("myCaptainXP", myCaptainXP);
    o.set("myCaptainSpellsArray", spellsToValue(myCaptainSpellsArray));
    o.set("myCaptainAttack", myCaptainAttack);
    o.set("myCaptainDefence", myCaptainDefence);
    o.set("myCaptainDamage", myCaptainDamage);
    o.set("myCaptainMaxHealth", myCaptainMaxHealth);
    o.set("maxCaptains", maxCaptains);
    o.set("gameDifficulty", gameDifficulty);
    o.set("startingCrusaderLevel", startingCrusaderLevel);
    o.set("gameLength", gameLength);
    o.set("gameLengthDays", gameLengthDays);
    o.set("daysUntilEndGame", daysUntilEndGame);
    o.set("alliesOn", alliesOn);
    o.set("destroyAllEnemies", destroyAllEnemies);
    o.set("startingAreasLarge", startingAreasLarge);
    o.set("xpGrowth", xpGrowth);
    // An absent leader list is written as null, distinct from a present but empty one.
    o.set("cArray", cArray ? intList(*cArray) : Value(nullptr));
    o.set("permadeath", permadeath);
    o.set("gameDataID", gameDataID);
    return v;
}

// Treats the slots independently, so a damaged one does not keep the others from loading. A slot
// that is skipped or refused keeps whatever it held before the call, which in a fresh record is
// the unused placeholder.
void SaveGameObject::loadSlotsFrom(const Value& record) {
    static constexpr const char* SLOT_NAMES[] = {"saveGameArrayA", "saveGameArrayB", "saveGameArrayC"};
    for (int sNum = 1; sNum <= 3; ++sNum) {
        const Value* stored = record.get(SLOT_NAMES[sNum - 1]);
        // Missing, wrongly typed and placeholder lists are passed over without a log line, since
        // they hold no campaign to lose. A list of 12 entries gets past this test, fails on its
        // size in slotFromValue and is logged as damaged.
        if (!stored || !stored->is(Type::Array) || stored->asArray().dense.size() <= EMPTY_SLOT_ENTRIES)
            continue;
        if (auto slot = slotFromValue(*stored))
            loadKeys(*slot, sNum);
        else
            platform::logWarn("Saved campaign " + UNumber::toString(sNum) +
                              " is damaged and reads as an empty slot.");
    }
}
