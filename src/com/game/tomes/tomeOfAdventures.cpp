/*
 * Turns an adventure number and a leader into a filled record, by looking the number up among the
 * written tellings and picking the one that suits the reader. The first lookup gathers the four
 * tables into a sorted map that lives until the program ends, and later lookups share it without
 * changing it. Several tellings may carry one number, so the choice goes through a match on the
 * leader, with a fallback held back until the rest have been tried. The chosen telling is then
 * copied into the record, so a caller can change its record without touching the map.
 */
#include "com/game/tomes/tomeOfAdventures.h"

#include <map>
#include <string>
#include <vector>

#include "com/game/tomes/tomeOfAdventuresTellings.h"
#include "com/game/world/SailorObject.h"

namespace {

using adventureTellings::Telling;

// Every telling by its number, built once from the written tables.
const std::multimap<int, Telling>& tellingsByNumber() {
    // A local static is filled on the first call, and the language makes a second thread wait
    // until that is done. A multimap is needed because a number can have many tellings; a plain
    // map would keep just the first of them.
    static const std::multimap<int, Telling> all = [] {
        std::multimap<int, Telling> m;
        // The vector returned by part() lives until its inner loop ends, so its tellings can be
        // moved out instead of copied. Tellings with equal numbers keep the order in which the
        // tables list them, and tellingFor depends on that order.
        for (auto part : {adventureTellings::firstTellings, adventureTellings::secondTellings,
                          adventureTellings::thirdTellings, adventureTellings::lastTellings})
            for (Telling& t : part())
                m.emplace(t.number, std::move(t));
        return m;
    }();
    return all;
}

// The reader codes 0, -1 and -2 are taken by the named cases, so a telling for one leader must use
// another number. Only that last case compares leader numbers; the evil flag counts only for
// EVIL_LEADER.
bool meantFor(const Telling& t, int leader, bool evil) {
    switch (t.reader) {
    case adventureTellings::EVERY_LEADER:
        return true;
    case adventureTellings::EVIL_LEADER:
        return evil;
    case adventureTellings::OTHER_LEADERS:
        return false; // only when no other telling is meant for the reader
    default:
        return t.reader == leader;
    }
}

// Returns the first telling meant for this leader, in table order, so a telling for one leader
// must stand before an EVERY_LEADER one of the same number to be seen. For 148, leader 10 gets the
// telling written for 10, while leader 2 fails that match and ends with the OTHER_LEADERS one. The
// pointer leads into the static map and stays valid.
const Telling* tellingFor(int aNum, int leader, bool evil) {
    // An unknown number gives two equal iterators, so the loop is skipped and the result is null.
    const auto [from, to] = tellingsByNumber().equal_range(aNum);
    const Telling* fallback = nullptr;
    for (auto it = from; it != to; ++it) {
        if (meantFor(it->second, leader, evil)) return &it->second;
        // The fallback is only remembered here, not returned, because a better match may still
        // follow. That lets OTHER_LEADERS stand anywhere among the tellings of its number.
        if (it->second.reader == adventureTellings::OTHER_LEADERS) fallback = &it->second;
    }
    return fallback;
}

} // namespace

// The number, faction and alignment are set before the lookup, so even a record without a telling
// says who met which adventure.
AdventureRecord tomeOfAdventures::getAdventure(int aNum, const SailorObject& cObj) {
    AdventureRecord record;
    record.adventureNumber = aNum;
    record.factionNumber = cObj.characterNum;
    // Only the exact word "evil" counts; other spellings are treated as not evil and lead to the
    // OTHER_LEADERS tellings.
    record.evilAligned = cObj.alignment == "evil";
    const Telling* t = tellingFor(aNum, record.factionNumber, record.evilAligned);
    if (!t) return record;
    record.eventName = t->heading;
    record.eventDesc = t->story;
    // The std::string is needed because two plain character pointers cannot be joined with +. The
    // blank line is added only together with a closing, so other stories do not end in empty
    // space.
    if (t->closing) record.eventDesc += std::string("\n\n") + t->closing;
    record.resultA = t->a;
    // The presence of b is what makes an adventure a choice. With a single outcome the option
    // labels and resultB keep the defaults of the record.
    if (t->b) {
        // A label may be null in a telling, and it becomes an empty text here because a string
        // must not be assigned from a null pointer.
        record.eventOptionA = t->labelA ? t->labelA : "";
        record.eventOptionB = t->labelB ? t->labelB : "";
        record.resultB = t->b;
    }
    return record;
}
