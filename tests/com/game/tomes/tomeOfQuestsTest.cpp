/*
 * Checks the records built by tomeOfQuests::getQuestObject against a table of missions kept as
 * text rows. The function expectedRow cuts a row into cells and fills an expected QuestObject,
 * finding fields by name through members(). The same list then drives the comparison in
 * expectFields, so a listed field can be both set from a row and compared. Further tests cover
 * what the rows cannot: plain defaults, free play, pairs without a row, the final battle under
 * other mission numbers, and records being independent of each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/world/GameDataObject.h"

namespace {

// Fixture for the table tests. The only state they share is the global game object, which the
// free-play test fills in.
class MissionTable : public ::testing::Test {
protected:
    // Runs even when a fatal assertion has ended the test early, so a game set up by one test
    // cannot decide the player's leader in the next.
    void TearDown() override { GlobalVars::gameDataObject.reset(); }
};

// Every field of the record but its texts, by name.
using Member = std::variant<int QuestObject::*, bool QuestObject::*, std::vector<int> QuestObject::*>;
// Ties field names to member pointers. A new field of QuestObject has to be added here by hand:
// until then expectFields passes over it in silence and a row that names it fails with "no field".
const std::vector<std::pair<std::string, Member>>& members() {
    using Q = QuestObject;
    // Built once, on the first call, and handed out by reference. The type of each member pointer
    // picks the variant alternative, and with it how the text is read in setField and printed in
    // shown.
    static const std::vector<std::pair<std::string, Member>> list{
        {"cNum", &Q::cNum},
        {"mNum", &Q::mNum},
        {"missionNumber", &Q::missionNumber},
        {"campaignNumber", &Q::campaignNumber},
        {"playerLeader", &Q::playerLeader},
        {"leadersInGame", &Q::leadersInGame},
        {"startingGold", &Q::startingGold},
        {"startingLightTroops", &Q::startingLightTroops},
        {"startingHeavyTroops", &Q::startingHeavyTroops},
        {"startingCavalryTroops", &Q::startingCavalryTroops},
        {"startingRangedTroops", &Q::startingRangedTroops},
        {"startingColossusTroops", &Q::startingColossusTroops},
        {"startingSiegeTroops", &Q::startingSiegeTroops},
        {"startingLightTroopsGood", &Q::startingLightTroopsGood},
        {"startingHeavyTroopsGood", &Q::startingHeavyTroopsGood},
        {"startingCavalryTroopsGood", &Q::startingCavalryTroopsGood},
        {"startingRangedTroopsGood", &Q::startingRangedTroopsGood},
        {"startingColossusTroopsGood", &Q::startingColossusTroopsGood},
        {"startingLightTroopsEvil", &Q::startingLightTroopsEvil},
        {"startingHeavyTroopsEvil", &Q::startingHeavyTroopsEvil},
        {"startingCavalryTroopsEvil", &Q::startingCavalryTroopsEvil},
        {"startingRangedTroopsEvil", &Q::startingRangedTroopsEvil},
        {"startingColossusTroopsEvil", &Q::startingColossusTroopsEvil},
        {"siegeTroopsAvailable", &Q::siegeTroopsAvailable},
        {"colossusTroopsAvailable", &Q::colossusTroopsAvailable},
        {"evilCavalryTroopsAvailable", &Q::evilCavalryTroopsAvailable},
        {"evilSiegeTroopsAvailable", &Q::evilSiegeTroopsAvailable},
        {"turnLimit", &Q::turnLimit},
        {"turnLimitIsGood", &Q::turnLimitIsGood},
        {"killWanderingMonster", &Q::killWanderingMonster},
        {"specialBattle", &Q::specialBattle},
        {"tournamentRankRequired", &Q::tournamentRankRequired},
        {"mustSummonWizard", &Q::mustSummonWizard},
        {"mustWinWizardBattle", &Q::mustWinWizardBattle},
        {"stopEnemyControllingProvinces", &Q::stopEnemyControllingProvinces},
        {"treasuryGoldPerTurnNeeded", &Q::treasuryGoldPerTurnNeeded},
        {"artefactLocation", &Q::artefactLocation},
        {"artefactFound", &Q::artefactFound},
        {"earnGold", &Q::earnGold},
        {"provincesToControl", &Q::provincesToControl},
        {"mustImprove", &Q::mustImprove},
        {"leadersMustKill", &Q::leadersMustKill},
        {"provincesToConquer", &Q::provincesToConquer},
        {"raiseTotalTroops", &Q::raiseTotalTroops},
        {"raiseLightTroops", &Q::raiseLightTroops},
        {"raiseHeavyTroops", &Q::raiseHeavyTroops},
        {"raiseCavalryTroops", &Q::raiseCavalryTroops},
        {"raiseRangedTroops", &Q::raiseRangedTroops},
        {"raiseColossusTroops", &Q::raiseColossusTroops},
        {"provincesToHold", &Q::provincesToHold},
        {"computerAttackProvince", &Q::computerAttackProvince},
        {"isColossusQuest", &Q::isColossusQuest},
        {"lastQuest", &Q::lastQuest},
        {"shopsAvailable", &Q::shopsAvailable},
        {"finalBattle", &Q::finalBattle},
    };
    return list;
}

// Turns one field into text, so that fields of three types can go through a single comparison and
// a failure shows readable values. Lists keep their order, so [7, 2] and [2, 7] count as
// different.
std::string shown(const QuestObject& q, const Member& m) {
    // get_if gives a pointer to the stored member pointer, hence two stars: one reaches the member
    // pointer, the other belongs to the .* that applies it to q.
    if (auto i = std::get_if<int QuestObject::*>(&m)) return std::to_string(q.**i);
    if (auto b = std::get_if<bool QuestObject::*>(&m)) return q.**b ? "true" : "false";
    std::string out = "[";
    // The text already holds "[" at this point, so a length above 1 means a number has been
    // written and a comma is due. An empty list comes out as "[]".
    for (int v : q.*std::get<std::vector<int> QuestObject::*>(m))
        out += (out.size() > 1 ? ", " : "") + std::to_string(v);
    return out + "]";
}

// Strips spaces only, at both ends; tabs and line breaks stay.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    // A blank text has no first character to start from, and substr would throw if it were given
    // npos as its position.
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Parts of a cell, parted by the separator outside brackets.
std::vector<std::string> parts(const std::string& cell, char separator) {
    // With ';' the cell "provincesToConquer [14, 12, 4, 22]; mustImprove" gives two parts, and the
    // brackets stay in the first. Parts are trimmed and blank ones dropped, so an empty cell gives
    // an empty list and callers may rely on a first character.
    std::vector<std::string> out;
    std::string part;
    int depth = 0;
    for (char c : cell) {
        // Counts open brackets, so a separator met inside a list is kept as ordinary text by the
        // branch below.
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        if (c == separator && depth == 0) {
            if (!trimmed(part).empty()) out.push_back(trimmed(part));
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part has no separator after it to push it out, so it is added here.
    if (!trimmed(part).empty()) out.push_back(trimmed(part));
    return out;
}

// Reads the numbers between the first '[' and the last ']'. The brackets are cut off before the
// call to parts, as commas within them would not split: "[14, 12, 4, 22]" becomes "14, 12, 4, 22"
// and then four numbers. Anything that does not start as a number makes stoi throw.
std::vector<int> numberList(const std::string& text) {
    std::vector<int> out;
    for (const std::string& n :
         parts(text.substr(text.find('[') + 1, text.rfind(']') - text.find('[') - 1), ','))
        out.push_back(std::stoi(n));
    return out;
}

// "name value", "name" (a flag set) or "name false".
void setField(QuestObject& q, const std::string& entry) {
    // Without a space find gives npos, and substr then takes the whole entry as the name, as for
    // "mustImprove".
    const std::string name = entry.substr(0, entry.find(' '));
    const std::string value =
        entry.find(' ') == std::string::npos ? "" : trimmed(entry.substr(entry.find(' ')));
    // Looks the name up and lets the field's type decide how the value is read. The whole name
    // must match, so "startingLightTroops" does not catch "startingLightTroopsGood".
    for (const auto& [field, m] : members()) {
        if (field != name) continue;
        // A number field needs its value, as stoi throws on empty text. A flag does not: whatever
        // is not "false" sets it, the empty value included.
        if (auto i = std::get_if<int QuestObject::*>(&m))
            q.** i = std::stoi(value);
        else if (auto b = std::get_if<bool QuestObject::*>(&m))
            q.** b = value != "false";
        else
            q.*std::get<std::vector<int> QuestObject::*>(m) = numberList(value);
        return;
    }
    // A misspelt name in a row is reported here instead of being dropped, which would leave the
    // expected record at its default.
    ADD_FAILURE() << "no field " << name;
}

// Sets the troop counts of one side, where side is "Good", "Evil" or empty for counts common to
// both. It composes the field name and leaves the rest to setField: side "Good" with "L 40"
// becomes "startingLightTroopsGood 40".
void setArmy(QuestObject& q, const std::string& side, const std::string& counts) {
    for (const std::string& count : parts(counts, ',')) {
        const char kind = count.front();
        // Drops the letter; stoi skips the space that follows it, so " 40" reads as 40.
        const int n = std::stoi(count.substr(1));
        const std::string suffix = side;
        // Catapults have a single field with no Good or Evil form, so an S within a side's list is
        // a mistake in the row. The assertion leaves only this function, and the caller goes on
        // with the next part of the cell.
        if (kind == 'S') {
            ASSERT_TRUE(side.empty()) << "catapults are common";
            q.startingSiegeTroops = n;
            continue;
        }
        // The last branch takes whatever letter is left over, which in the rows is X.
        const std::string troop = kind == 'L'   ? "Light"
                                  : kind == 'H' ? "Heavy"
                                  : kind == 'C' ? "Cavalry"
                                  : kind == 'R' ? "Ranged"
                                                : "Colossus";
        setField(q, "starting" + troop + "Troops" + suffix + " " + std::to_string(n));
    }
}

// What one row promises. The record starts from the defaults of QuestObject, so a field the row
// leaves out is still compared, against its default. The completion text is not in the table; the
// flag says only whether the mission replaces the default one.
struct Expected {
    int chapter = 0, mission = 0;
    QuestObject record;
    bool ownCompleteText = false;
};

// A row of the mission table, column by column: mission | leader | campaign
// number | leaders in game | turn limit | goals | start | hiring | other.
Expected expectedRow(const std::string& line) {
    // A row that ends in a bar yields no cell after it, because getline finds nothing more to
    // read. Row 1.1 gives eight cells, and the padding adds the ninth so that cells[8] below
    // exists.
    const std::vector<std::string> cells = [&] {
        std::vector<std::string> c;
        std::stringstream in(line);
        for (std::string cell; std::getline(in, cell, '|');)
            c.push_back(trimmed(cell));
        while (c.size() < 9)
            c.emplace_back();
        return c;
    }();
    Expected e;
    // The mission is split at its point: "3.5" gives chapter 3 and mission 5.
    e.chapter = std::stoi(cells[0].substr(0, cells[0].find('.')));
    e.mission = std::stoi(cells[0].substr(cells[0].find('.') + 1));
    QuestObject& q = e.record;
    // Has to come before the goals are read, since a row may replace it: 2.2 sets it to 2 and 6.4
    // to 1.
    q.tournamentRankRequired = 10;
    q.cNum = e.chapter;
    q.mNum = q.missionNumber = e.mission;
    q.playerLeader = std::stoi(cells[1]);
    // Read from its own column and not taken from the chapter, because they can differ: 6.4 has
    // campaign number 2.
    q.campaignNumber = std::stoi(cells[2]);
    // The cell lists its leaders bare, as in "2, 7", so the brackets numberList looks for are put
    // round it.
    q.leadersInGame = numberList("[" + cells[3] + "]");
    // stoi stops at the first character that is no digit, so "16, success at limit" gives 16 and
    // the words are left for the next line.
    q.turnLimit = std::stoi(cells[4]);
    q.turnLimitIsGood = cells[4].find("success at limit") != std::string::npos;
    for (const std::string& goal : parts(cells[5], ';'))
        setField(q, goal);
    // Parts are told apart by how they begin, and each of the three prefixes is five characters
    // long, hence substr(5). In 3.6, "gold 800; S 1; Evil: L 40, H 10, ..." sets the gold, then
    // one common catapult, then the Evil counts.
    for (const std::string& start : parts(cells[6], ';')) {
        if (start.rfind("gold ", 0) == 0)
            q.startingGold = std::stoi(start.substr(5));
        else if (start.rfind("Good:", 0) == 0)
            setArmy(q, "Good", start.substr(5));
        else if (start.rfind("Evil:", 0) == 0)
            setArmy(q, "Evil", start.substr(5));
        else
            setArmy(q, "", start);
    }
    const std::string& hire = cells[7];
    // Only the beginning is tested, as the word also stands in "no siege, no colossus".
    q.siegeTroopsAvailable = hire.rfind("siege", 0) == 0;
    // Searching for the word would go wrong on "siege, no colossus". So it is either the full
    // phrase with both or a cell that begins with colossus, such as "colossus, no siege".
    q.colossusTroopsAvailable = hire == "siege and colossus" || hire.rfind("colossus", 0) == 0;
    // The mark "own missionCompleteText" names no field to fill, so it is caught before setField,
    // which would report "no field own".
    for (const std::string& other : parts(cells[8], ';')) {
        if (other == "own missionCompleteText")
            e.ownCompleteText = true;
        else
            setField(q, other);
    }
    return e;
}

// The campaign's missions as the game must build them, colossus missions as
// they come out of the colossus rule (one colossus each, shops closed,
// special battle, colossus hire only).
const std::vector<std::string> MISSIONS{
    "1.1 | 2 | 1 | 2 | 0 | earnGold 400 | gold 0; L 2, R 1 | no siege, no colossus |",
    "1.2 | 2 | 1 | 2, 7 | 0 | raiseLightTroops 40; raiseHeavyTroops 5; raiseRangedTroops 10 | gold 400 | no siege, "
    "no colossus | computerAttackProvince 15",
    "1.3 | 2 | 1 | 7, 2 | 10 | mustSummonWizard | gold 0; Good: C 20 | no siege, no colossus |",
    "1.4 | 2 | 1 | 2, 7 | 0 | leadersMustKill [7] | gold 100; L 40, H 5, R 10 | no siege, no colossus |",
    "1.5 | 2 | 1 | 1, 2 | 16 | artefactLocation 28 | gold 0; Good: C 20 | no siege, no colossus |",
    "1.6 | 2 | 1 | 2, 8, 1, 7 | 0 | provincesToConquer [29] | gold 200; L 10, H 2, C 2, R 5, X 1 | siege and "
    "colossus | lastQuest",
    "2.1 | 8 | 2 | 8, 1 | 14 | provincesToConquer [14, 12, 4, 22]; mustImprove | gold 0; L 10, C 5 | no siege, no "
    "colossus |",
    "2.2 | 8 | 2 | 8, 2, 1 | 0 | tournamentRankRequired 2 | gold 0; L 5, H 5, C 5, R 5 | no siege, no colossus |",
    "2.3 | 8 | 2 | 8, 2, 1 | 10 | leadersMustKill [1] | gold 0; L 20, H 10, C 8, R 10 | no siege, no colossus | "
    "computerAttackProvince 15",
    "2.4 | 8 | 2 | 8, 2, 7 | 0 | provincesToConquer [5] | gold 0; L 30, H 10, C 6, R 10, S 1 | siege, no colossus | "
    "computerAttackProvince 5",
    "2.5 | 8 | 2 | 8, 1 | 16 | artefactLocation 22 | gold 0; L 10 | no siege, no colossus |",
    "2.6 | 8 | 2 | 8, 1 | 0 | leadersMustKill [1]; specialBattle | gold 0; X 1 | colossus, no siege | "
    "computerAttackProvince 23; shopsAvailable false; isColossusQuest; lastQuest",
    "3.1 | 9 | 3 | 9, 4 | 12 | provincesToControl 10; mustImprove | gold 0; L 30, R 10 | no siege, no colossus |",
    "3.2 | 9 | 3 | 9, 4 | 16, success at limit | stopEnemyControllingProvinces [4, 6] | gold 0; L 40, H 10, R 10 | "
    "no siege, no colossus | own missionCompleteText",
    "3.3 | 9 | 3 | 9, 4, 8 | 18 | earnGold 1000 | gold 0 | no siege, no colossus |",
    "3.4 | 9 | 3 | 9, 4, 1 | 10 | leadersMustKill [1] | gold 800; X 1 | colossus, no siege | computerAttackProvince "
    "17",
    "3.5 | 9 | 3 | 9, 4, 1 | 0 | leadersMustKill [4]; provincesToHold [19]; specialBattle | gold 800; Good: R 70; "
    "Evil: L 30, H 10, C 2, R 10 | no siege, no colossus | computerAttackProvince 19; shopsAvailable false",
    "3.6 | 9 | 3 | 9, 4 | 15 | leadersMustKill [4] | gold 800; S 1; Evil: L 40, H 10, C 6, R 20, X 1 | siege and "
    "colossus | computerAttackProvince 17; lastQuest",
    "4.1 | 3 | 4 | 8, 3 | 20 | treasuryGoldPerTurnNeeded 140 | gold 0; L 10, H 2 | no siege, no colossus |",
    "4.2 | 3 | 4 | 3, 7 | 12 | artefactLocation 32 | gold 0; H 10 | no siege, no colossus |",
    "4.3 | 3 | 4 | 8, 3, 4 | 15 | raiseColossusTroops 1 | gold 100; L 6, H 2, R 4 | colossus, no siege |",
    "4.4 | 3 | 4 | 2, 8, 9, 3, 1 | 0 | leadersMustKill [2, 8, 9, 1]; specialBattle | gold 0; X 1 | colossus, no "
    "siege | shopsAvailable false; isColossusQuest",
    "4.5 | 3 | 4 | 8, 9, 3 | 12 | raiseTotalTroops 80 | gold 100; S 1, X 1 | colossus, no siege |",
    "4.6 | 3 | 4 | 8, 9, 3 | 0 | provincesToConquer [17, 23] | gold 500; L 30, H 20, C 10, R 20, S 1, X 1 | siege "
    "and colossus | lastQuest",
    "5.1 | 7 | 5 | 7, 4 | 0 | specialBattle | gold 500; Good: L 40; Evil: H 10, C 5, R 10 | no siege, no colossus | "
    "computerAttackProvince 5; shopsAvailable false",
    "5.2 | 7 | 5 | 7, 8 | 0 | mustSummonWizard; mustWinWizardBattle; raiseLightTroops 40 | gold 0 | no siege, no "
    "colossus |",
    "5.3 | 7 | 5 | 7, 8 | 12 | artefactLocation 31 | gold 0 | no siege, no colossus |",
    "5.4 | 7 | 5 | 7, 10 | 0 | provincesToConquer [27, 32, 14, 21] | gold 200; L 10, H 5, R 5, X 1 | colossus, no "
    "siege | computerAttackProvince 5",
    "5.5 | 7 | 5 | 9, 7, 10 | 0 | provincesToConquer [17] | gold 0; L 10, H 5, C 8, R 10, X 1 | siege and colossus |",
    "5.6 | 7 | 5 | 2, 8, 7, 10 | 0 | leadersMustKill [2, 8] | gold 0; L 40, H 10, C 8, R 10, X 1 | colossus, no "
    "siege | computerAttackProvince 5; lastQuest",
    "6.1 | 1 | 6 | 1, 9 | 14 | artefactLocation 10 | gold 0; C 20 | no siege, no colossus |",
    "6.2 | 1 | 6 | 8, 9, 3, 7, 1 | 0 | leadersMustKill [8, 9, 3, 7]; specialBattle | gold 0; X 1 | colossus, no "
    "siege | shopsAvailable false; isColossusQuest",
    "6.3 | 1 | 6 | 4, 1 | 10 | leadersMustKill [4] | gold 500; Good: C 30; Evil: L 10, H 8, C 8, R 20 | colossus, "
    "no siege | computerAttackProvince 29; shopsAvailable false",
    "6.4 | 1 | 2 | 8, 2, 4, 7, 3, 9, 1 | 0 | tournamentRankRequired 1 | gold 0; L 5, H 5, C 5, R 5 | no siege, no "
    "colossus |",
    "6.5 | 1 | 6 | 8, 7, 4, 1 | 16 | provincesToControl 10 | gold 100 | colossus, no siege |",
    "6.6 | 1 | 6 | 10, 4, 1 | 0 | leadersMustKill [10, 4] | gold 100; L 40, H 8, C 8, R 20, X 1 | siege and "
    "colossus | lastQuest",
    "7.1 | 4 | 7 | 4, 8, 7 | 10 | artefactLocation 20 | gold 0; L 20 | no siege, no colossus |",
    "7.2 | 4 | 7 | 9, 10, 4, 1 | 20 | provincesToConquer [17] | gold 250; L 10, H 8, C 8, R 10, S 1, X 1 | siege "
    "and colossus |",
    "7.3 | 4 | 7 | 2, 8, 9, 3, 7, 4 | 0 | leadersMustKill [2, 8, 9, 3, 7]; specialBattle | gold 0; X 1 | colossus, "
    "no siege | shopsAvailable false; isColossusQuest",
    "7.4 | 4 | 7 | 8, 3, 7, 4 | 30 | specialBattle | gold 500; Evil: L 32, H 8, C 8, R 10 | no siege, no colossus | "
    "shopsAvailable false",
    "7.5 | 4 | 7 | 8, 3, 7, 4 | 20 | raiseTotalTroops 80 | gold 0; S 1, X 1; Evil: L 40, H 10, C 10, R 20 | siege "
    "and colossus |",
    "7.6 | 4 | 7 | 8, 3, 10, 4, 1 | 0 | provincesToConquer [23, 3] | gold 800; L 40, H 10, C 10, R 20, S 1, X 1 | "
    "siege and colossus | lastQuest",
    "8.1 | 10 | 8 | 10, 7, 9 | 10 | artefactLocation 18 | gold 0 | no siege, no colossus |",
    "8.2 | 10 | 8 | 8, 10, 4, 1 | 20 | treasuryGoldPerTurnNeeded 160 | gold 200; L 20, H 20, C 10, R 10, S 1, X 1 | "
    "siege and colossus | computerAttackProvince 33",
    "8.3 | 10 | 8 | 10 | 20 | killWanderingMonster 4 | gold 750; L 10, H 5, C 5, R 10, S 1, X 1 | siege and "
    "colossus | computerAttackProvince 33",
    "8.4 | 10 | 8 | 10, 4, 1 | 15 | provincesToConquer [29, 20] | gold 1200; L 40, H 20, C 10, R 20, S 1, X 1 | "
    "siege and colossus | computerAttackProvince 33",
    "8.5 | 10 | 8 | 3, 7, 10 | 15 | provincesToConquer [5, 3] | gold 1600; L 50, H 20, C 10, R 20, S 1, X 1 | "
    "siege and colossus | computerAttackProvince 33",
    "8.6 | 10 | 8 | 2, 8, 9, 10 | 20 | provincesToConquer [15, 23, 17] | gold 2000; L 50, H 20, C 10, R 20, S 1, X "
    "1 | siege and colossus | computerAttackProvince 33; lastQuest",
    "9.1 | 2 | 9 | 2, 10 | 0 | specialBattle | gold 1000; Good: L 40, H 20, C 10, R 30, X 1; Evil: L 45, H 15, C "
    "15, R 25, X 1 | siege and colossus | shopsAvailable false; lastQuest; finalBattle",
};

// Uses EXPECT, so one run lists all the fields that differ, with their names. Titles and texts are
// not in members() and have to be checked by the tests themselves.
void expectFields(const QuestObject& actual, const QuestObject& expected) {
    for (const auto& [name, m] : members())
        EXPECT_EQ(shown(actual, m), shown(expected, m)) << name;
}

TEST_F(MissionTable, everyMissionHoldsItsRowInEveryField) {
    // Eight chapters of six missions and the final battle make 49. The count also guards the
    // table's form: neighbouring string literals join, so a forgotten comma would melt two rows
    // into one.
    ASSERT_EQ(MISSIONS.size(), 49u);
    for (const std::string& line : MISSIONS) {
        const Expected e = expectedRow(line);
        SCOPED_TRACE(line);
        const auto q = tomeOfQuests::getQuestObject(e.chapter, e.mission);
        expectFields(*q, e.record);
        // Works in both directions: 3.2 must have a text that differs from the default, and the
        // other rows must have exactly the default.
        EXPECT_EQ(q->missionCompleteText != "You have held off your enemies.", e.ownCompleteText);
        EXPECT_FALSE(q->missionTitle.empty() || q->missionObjective.empty() || q->missionText.empty() ||
                     q->missionSuccessText.empty() || q->missionFailText.empty());
    }
}

// Builds the record directly, without the table, to pin the defaults that expectedRow and
// defaultsFor both start from. If one of these changes, the expected records change with it.
TEST_F(MissionTable, aFreshRecordHoldsTheDefaults) {
    const QuestObject q;
    EXPECT_EQ(q.cNum, 0);
    EXPECT_EQ(q.mNum, 0);
    EXPECT_EQ(q.playerLeader, 0);
    EXPECT_EQ(q.tournamentRankRequired, 0); // the table sets 10 on every record it builds
    EXPECT_TRUE(q.shopsAvailable);
    EXPECT_FALSE(q.siegeTroopsAvailable || q.colossusTroopsAvailable || q.evilCavalryTroopsAvailable ||
                 q.evilSiegeTroopsAvailable);
    EXPECT_FALSE(q.isColossusQuest || q.lastQuest || q.finalBattle);
    EXPECT_EQ(q.missionCompleteText, "You have held off your enemies.");
    EXPECT_TRUE(q.missionTitle.empty() && q.missionObjective.empty() && q.missionText.empty() &&
                q.missionSuccessText.empty() && q.missionFailText.empty());
}

// What a record without a row holds: the defaults, tournament goal off.
QuestObject defaultsFor(int chapter, int mission) {
    // The rank is set to 10 by hand because a bare QuestObject holds 0 there.
    QuestObject q;
    q.cNum = chapter;
    q.mNum = q.missionNumber = mission;
    q.tournamentRankRequired = 10;
    return q;
}

TEST_F(MissionTable, theFreePlayRecordLetsEverythingBeHiredAndJudgesNothing) {
    GlobalVars::gameDataObject = std::make_shared<GameDataObject>();
    // With a game present the free-play record takes its leader from this number, so the 7 set
    // here must come back as playerLeader.
    GlobalVars::gameDataObject->myCaptainNum = 7;
    auto q = tomeOfQuests::getQuestObject(0, 0);
    QuestObject expected = defaultsFor(0, 0);
    expected.playerLeader = 7;
    // These four hiring flags and the leader are all that differs from defaultsFor. The comparison
    // below therefore also proves that no goal, turn limit or starting army is set.
    expected.siegeTroopsAvailable = expected.colossusTroopsAvailable = true;
    expected.evilCavalryTroopsAvailable = expected.evilSiegeTroopsAvailable = true;
    expectFields(*q, expected);
    EXPECT_TRUE(q->missionTitle.empty() && q->missionObjective.empty() && q->missionText.empty() &&
                q->missionSuccessText.empty() && q->missionFailText.empty());

    GlobalVars::gameDataObject.reset();
    // Asked with mission 3 rather than 0, which shows that chapter 0 gives free play for another
    // mission number too.
    EXPECT_EQ(tomeOfQuests::getQuestObject(0, 3)->playerLeader, -1); // no game: no leader chosen
}

TEST_F(MissionTable, pairsWithoutARowKeepTheDefaultsOnly) {
    struct Case {
        int chapter, mission;
    };
    // Steps just outside the table on several sides: missions 0 and 7 around 1 to 6, a negative
    // mission, and chapters 10 and -1. Chapters 0 and 9 are left out, as they answer to mission
    // numbers without a row and have their own tests.
    for (Case c : {Case{1, 0}, Case{1, 7}, Case{8, -1}, Case{10, 1}, Case{-1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.chapter << "." << c.mission);
        const auto q = tomeOfQuests::getQuestObject(c.chapter, c.mission);
        expectFields(*q, defaultsFor(c.chapter, c.mission));
        EXPECT_TRUE(q->missionTitle.empty() && q->missionFailText.empty());
        EXPECT_EQ(q->missionCompleteText, "You have held off your enemies.");
    }
}

TEST_F(MissionTable, everyChapterHasItsLeaderInEveryRow) {
    // The leading 0 fills the place of chapter 0, so the chapter number can serve as the index.
    const int leaders[] = {0, 2, 8, 9, 3, 7, 1, 4, 10, 2};
    for (int chapter = 1; chapter <= 9; ++chapter) {
        EXPECT_EQ(tomeOfQuests::getChapterLeader(chapter), leaders[chapter]);
        // Chapter 9 has a single row, so its loop ends after mission 1.
        for (int mission = 1; mission <= (chapter == 9 ? 1 : 6); ++mission) {
            SCOPED_TRACE(testing::Message() << chapter << "." << mission);
            const auto q = tomeOfQuests::getQuestObject(chapter, mission);
            EXPECT_EQ(q->playerLeader, leaders[chapter]);
            // The player's leader must also be among those in the game, wherever he stands in the
            // list: first in 1.1, last in 1.3.
            EXPECT_NE(std::find(q->leadersInGame.begin(), q->leadersInGame.end(), leaders[chapter]),
                      q->leadersInGame.end());
        }
    }
    // A chapter outside 1 to 9 has no leader and gives 0, on either side of the range.
    EXPECT_EQ(tomeOfQuests::getChapterLeader(0), 0);
    EXPECT_EQ(tomeOfQuests::getChapterLeader(10), 0);
}

TEST_F(MissionTable, theFinalBattleIsOneRecordWhateverTheMission) {
    const auto first = tomeOfQuests::getQuestObject(9, 1);
    // None of these numbers has a row of its own, yet chapter 9 still answers with the full battle
    // and not with bare defaults.
    for (int mission : {2, 6, 0}) {
        SCOPED_TRACE(mission);
        const auto q = tomeOfQuests::getQuestObject(9, mission);
        EXPECT_EQ(q->mNum, mission);
        EXPECT_EQ(q->missionNumber, mission);
        // A copy of the first record with only the two mission numbers changed, so a difference in
        // any other listed field fails.
        QuestObject same = *first;
        same.mNum = same.missionNumber = mission;
        expectFields(*q, same);
        EXPECT_EQ(q->missionTitle, first->missionTitle);
        EXPECT_EQ(q->missionText, first->missionText);
    }
}

TEST_F(MissionTable, eachCallGivesAFreshRecord) {
    auto a = tomeOfQuests::getQuestObject(3, 2);
    auto b = tomeOfQuests::getQuestObject(3, 2);
    // Compares the pointers and not the contents: two calls for the same mission must give two
    // objects.
    ASSERT_NE(a, b);
    // Both flags are false in the 3.2 record, so a true value seen through b could only have come
    // from a.
    a->artefactFound = true;
    a->siegeTroopsAvailable = true;
    EXPECT_FALSE(b->artefactFound);
    EXPECT_FALSE(b->siegeTroopsAvailable);
}

} // namespace
