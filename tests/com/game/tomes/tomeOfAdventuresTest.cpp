/*
 * Checks the adventure table by asking for records as each leader would get them and comparing the
 * answers with fixed counts and rows. readings() groups the eight leaders by identical records,
 * and census() runs it over the random adventures, flattening the groups into a list of records
 * and a list of outcomes with keys such as 158/23789/A. Several tests then count, bound or look up
 * those lists. The order of leaders, the parts of a fingerprint and the spelling of the keys all
 * feed the expected values, so a change in one helper can move many of them.
 */
#include "com/game/tomes/tomeOfAdventures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/SailorObject.h"

namespace {

using T = tomeOfAdventures;

// The ascending order matters: it fixes the spelling of group keys, such as 1410 for leaders 1, 4
// and 10.
const std::vector<int> LEADERS{1, 2, 3, 4, 7, 8, 9, 10};
// Leaders whose fresh objects should read as evil; the first test holds the table to this.
const std::set<int> EVIL{1, 4, 10};

// Builds a new object per call, so a test that alters its leader does not disturb another.
std::shared_ptr<SailorObject> leader(int n) {
    return std::make_shared<SailorObject>(n, CharacterTypes::CAPTAIN);
}

// The leader is a temporary that is gone after this statement; the record is returned by value and
// outlives it.
AdventureRecord forLeader(int number, int n) {
    return T::getAdventure(number, *leader(n));
}

// Everything a record tells, to tell two records apart.
std::string fingerprint(const AdventureRecord& r) {
    // The faction number is left out, because it differs for each leader and no two of them would
    // then share a reading. The adventure number and alignment are left out as well, so records
    // compare by words and outcomes alone.
    std::ostringstream out;
    const auto outcome = [&](const std::optional<AdventureOutcome>& o) {
        // An absent outcome adds nothing, not even a separator.
        if (!o) return;
        out << o->gold << ',' << o->soldiers << ',' << o->morale << ',' << o->text << ',' << o->turnDelay
            << ',' << o->special << '|';
    };
    out << r.eventName << '|' << r.eventDesc << '|' << r.eventOptionA << '|' << r.eventOptionB << '|';
    outcome(r.resultA);
    outcome(r.resultB);
    return out.str();
}

// Writes gold, soldiers and morale, then delay and code when they are set, so an outcome reads
// like "0, -4, -10, delay 2". Expected rows must be spelled this way down to the blanks.
std::string numbers(const AdventureOutcome& o) {
    std::ostringstream out;
    out << o.gold << ", " << o.soldiers << ", " << o.morale;
    if (o.turnDelay) out << ", delay " << o.turnDelay;
    if (!o.special.empty()) out << ", code " << o.special;
    return out.str();
}

// Every distinct record of a number with the leaders who get it.
std::map<std::string, std::pair<AdventureRecord, std::vector<int>>> readings(int number) {
    std::map<std::string, std::pair<AdventureRecord, std::vector<int>>> out;
    for (int n : LEADERS) {
        AdventureRecord r = forLeader(number, n);
        // The first leader with a new fingerprint creates the entry and later ones join it. One
        // entry at the end means that the adventure is alike for everyone; eight mean that no two
        // leaders share it.
        auto& slot = out[fingerprint(r)];
        // Overwritten by each leader of the group, so its factionNumber is that of the last one,
        // while texts and outcomes are equal.
        slot.first = r;
        slot.second.push_back(n);
    }
    return out;
}

struct Census {
    // The first two count adventures that are alike for all leaders, with and without a choice.
    // The third counts records, so an adventure with two readings adds 2.
    int everyLeaderTwo = 0, everyLeaderOne = 0, variantRecords = 0;
    std::vector<std::pair<std::string, AdventureOutcome>> outcomes; // "number/leaders/choice", outcome
    std::vector<AdventureRecord> records;
};

// Joins the numbers without a separator: {2, 3, 7, 8, 9} becomes 23789.
std::string leaderList(const std::vector<int>& ls) {
    std::string s;
    for (int n : ls)
        s += std::to_string(n);
    return s;
}

// Reads the range from FIRST_RANDOM to maxAdventures, both included. The invitation is not among
// them and is added by hand where a test wants it.
Census census() {
    Census c;
    for (int number = T::FIRST_RANDOM; number <= T::maxAdventures; ++number) {
        const auto all = readings(number);
        for (const auto& [key, entry] : all) {
            const auto& [r, who] = entry;
            c.records.push_back(r);
            // More than one reading makes a varied adventure, whose records are counted singly
            // whether or not they offer a choice.
            if (all.size() == 1)
                (r.hasChoices() ? c.everyLeaderTwo : c.everyLeaderOne)++;
            else
                ++c.variantRecords;
            // Both outcomes of a record share this stem and differ in the closing A or B, which
            // keeps the keys distinct in the maps built from them.
            const std::string where = std::to_string(number) + "/" + leaderList(who);
            if (r.resultA) c.outcomes.push_back({where + "/A", *r.resultA});
            if (r.resultB) c.outcomes.push_back({where + "/B", *r.resultB});
        }
    }
    return c;
}

TEST(AdventureTable, TheLeadersAreReadAsTheTableExpects) {
    for (int n : LEADERS) {
        const AdventureRecord r = forLeader(150, n);
        EXPECT_EQ(r.adventureNumber, 150);
        EXPECT_EQ(r.factionNumber, n);
        EXPECT_EQ(r.evilAligned, EVIL.count(n) == 1) << n;
    }
}

TEST(AdventureTable, ACensusOfRecordsByKind) {
    const Census c = census();
    EXPECT_EQ(c.everyLeaderTwo, 47);
    EXPECT_EQ(c.everyLeaderOne, 46);
    // Adventure 134 gives 8 records, 148 gives 2, and the eleven adventures split by alignment
    // give 22.
    EXPECT_EQ(c.variantRecords, 8 + 2 + 22);
    // 47 + 46 + 32 = 125, and the invitation makes 126.
    EXPECT_EQ(c.records.size() + 1, 126u) << "with the invitation";
    // The 47 with a choice give 94 outcomes, the 46 without bring 140 and the 32 variants 172.
    // Leaders 2 and 9 have a second outcome in 134, which makes 174.
    EXPECT_EQ(c.outcomes.size(), 174u);

    // Which leaders share which reading of the varied adventures.
    const auto groups = [](int number) {
        std::set<std::string> out;
        for (const auto& [key, entry] : readings(number))
            out.insert(leaderList(entry.second));
        return out;
    };
    EXPECT_EQ(groups(134), (std::set<std::string>{"1", "2", "3", "4", "7", "8", "9", "10"}));
    EXPECT_EQ(groups(148), (std::set<std::string>{"10", "1234789"}));
    // Split by alignment: 1, 4 and 10, the members of EVIL, against the other five.
    for (int number : {139, 141, 142, 149, 151, 154, 156, 158, 163, 198, 205})
        EXPECT_EQ(groups(number), (std::set<std::string>{"1410", "23789"})) << number;
    for (int n : LEADERS)
        EXPECT_EQ(forLeader(134, n).hasChoices(), n == 2 || n == 9) << n;
    for (int number : {148, 139, 141, 142, 149, 151, 154, 156, 158, 163, 198, 205})
        for (int n : LEADERS)
            EXPECT_FALSE(forLeader(number, n).hasChoices()) << number << " for " << n;
}

TEST(AdventureTable, TheOutcomesGainLoseAndHoldAsCounted) {
    const Census c = census();
    struct Slot {
        const char* name;
        // A pointer to member lets one loop examine the three number fields in turn.
        int AdventureOutcome::*field;
        // Loss bounds are written as positive sizes, so lossMax 500 stands for an outcome of -500.
        // Gains, losses and zeros add up to the 174 outcomes: 40 + 25 + 109 for gold.
        int gains, gainMin, gainMax, losses, lossMin, lossMax, zeros;
    } const slots[] = {
        {"gold", &AdventureOutcome::gold, 40, 25, 1000, 25, 12, 500, 109},
        {"soldiers", &AdventureOutcome::soldiers, 24, 1, 15, 52, 1, 50, 98},
        {"morale", &AdventureOutcome::morale, 51, 10, 100, 43, 10, 75, 80},
    };
    for (const Slot& s : slots) {
        std::vector<int> gains, losses;
        int zeros = 0;
        for (const auto& [where, o] : c.outcomes) {
            const int v = o.*s.field;
            if (v > 0) gains.push_back(v);
            if (v < 0) losses.push_back(-v);
            if (v == 0) ++zeros;
        }
        EXPECT_EQ(int(gains.size()), s.gains) << s.name;
        EXPECT_EQ(int(losses.size()), s.losses) << s.name;
        EXPECT_EQ(zeros, s.zeros) << s.name;
        EXPECT_EQ(*std::min_element(gains.begin(), gains.end()), s.gainMin) << s.name;
        EXPECT_EQ(*std::max_element(gains.begin(), gains.end()), s.gainMax) << s.name;
        EXPECT_EQ(*std::min_element(losses.begin(), losses.end()), s.lossMin) << s.name;
        EXPECT_EQ(*std::max_element(losses.begin(), losses.end()), s.lossMax) << s.name;
    }

    std::map<std::string, int> delays;
    std::map<std::string, std::string> codes;
    std::set<std::string> changeNothing;
    for (const auto& [where, o] : c.outcomes) {
        if (o.turnDelay) delays[where] = o.turnDelay;
        if (!o.special.empty()) codes[where] = o.special;
        // A delay or a special code counts as a change even when the three numbers are 0, so 157
        // with its code is not listed. The outcome's text plays no part.
        if (o.gold == 0 && o.soldiers == 0 && o.morale == 0 && o.turnDelay == 0 && o.special.empty())
            changeNothing.insert(where);
    }
    // What leaderList() gives for the eight leaders, and so the group key of an adventure that is
    // alike for everyone.
    const std::string all = "123478910";
    // Comparing whole maps also catches a delay that turns up somewhere else, not just a missing
    // one.
    EXPECT_EQ(delays, (std::map<std::string, int>{{"117/" + all + "/A", 1},
                                                  {"183/" + all + "/A", 1},
                                                  {"201/" + all + "/A", 1},
                                                  {"115/" + all + "/B", 2},
                                                  {"167/" + all + "/A", 2},
                                                  {"192/" + all + "/B", 2},
                                                  {"195/" + all + "/A", 3}}));
    // Adventure 158 gives its code to the five leaders outside EVIL, hence the shorter group key.
    EXPECT_EQ(codes,
              (std::map<std::string, std::string>{{"157/" + all + "/A", SpecialEvents::CATAPULT},
                                                  {"158/23789/A", SpecialEvents::KNIGHT},
                                                  {"185/" + all + "/A", SpecialEvents::ENEMY_DELAYED},
                                                  {"191/" + all + "/B", SpecialEvents::ENEMY_DELAYED}}));
    std::set<std::string> expectedNothing;
    // In these six the second choice is the one without effect.
    for (int number : {106, 119, 164, 188, 199, 202})
        expectedNothing.insert(std::to_string(number) + "/" + all + "/B");
    EXPECT_EQ(changeNothing, expectedNothing);
}

TEST(AdventureTable, TheTellingRowsAsWritten) {
    // The fields a and b are spelled as numbers() writes them; an empty b means that there is no
    // second outcome.
    const struct Row {
        int number, leader;
        bool twoChoices;
        std::string a, b;
    } rows[] = {
        {99, 3, true, "0, 0, 0", "0, 0, 0"},
        {100, 3, true, "350, -5, 0", "0, 0, -30"},
        {107, 3, true, "-500, 0, 50", "0, -10, 0"},
        {112, 3, true, "1000, 0, 0", "0, 0, 50"},
        {115, 3, true, "300, -4, 0", "0, -4, -10, delay 2"},
        {117, 3, false, "400, 0, 0, delay 1", ""},
        {134, 2, true, "-500, 15, 100", "250, -10, 100"},
        {134, 10, false, "0, -50, 0", ""},
        {134, 1, false, "0, -30, 0", ""},
        {148, 10, false, "0, -30, 0", ""},
        {148, 7, false, "0, -15, -20", ""},
        {157, 3, false, "0, 0, 0, code 1", ""},
        {158, 4, false, "250, 0, 0", ""},
        {158, 2, false, "250, 1, 0, code 4", ""},
        {158, 3, false, "250, 1, 0, code 4", ""},
        {185, 3, true, "0, 0, 0, code 3", "0, 0, 25"},
        {195, 3, false, "0, -3, 0, delay 3", ""},
        {198, 1, false, "0, 0, 100", ""},
        {198, 8, false, "0, 0, -75", ""},
    };
    for (const Row& row : rows) {
        const AdventureRecord r = forLeader(row.number, row.leader);
        SCOPED_TRACE(std::to_string(row.number) + " for leader " + std::to_string(row.leader));
        ASSERT_TRUE(r.resultA);
        EXPECT_EQ(r.hasChoices(), row.twoChoices);
        // Codes appear as plain values here and as SpecialEvents names in the test before, so the
        // two together pin the constants: KNIGHT is code 4, by adventure 158 for leader 2.
        EXPECT_EQ(numbers(*r.resultA), row.a);
        EXPECT_EQ(r.resultB ? numbers(*r.resultB) : "", row.b);
    }
    // Every leader meets the invitation alike, each answer with its own words.
    for (int n : LEADERS) {
        const AdventureRecord r = forLeader(T::TOURNAMENT_INVITATION, n);
        // Leader 3 serves as the measure, since the first row above already holds that leader's
        // numbers.
        EXPECT_EQ(fingerprint(r), fingerprint(forLeader(T::TOURNAMENT_INVITATION, 3))) << n;
        ASSERT_TRUE(r.resultB);
        EXPECT_FALSE(r.resultA->text.empty());
        EXPECT_FALSE(r.resultB->text.empty());
    }
    // Leader 1 meets 134 as a story with one fixed outcome.
    const AdventureRecord first = forLeader(134, 1);
    EXPECT_FALSE(first.eventDesc.empty());
    EXPECT_EQ(first.resultA->text, "");
    EXPECT_EQ(first.eventOptionA, "");
}

TEST(AdventureTable, TextsKeepTheirFormsAndBounds) {
    // Not const, as the invitation joins the records before the checks. One copy of it is enough
    // because the leaders share it.
    Census c = census();
    c.records.push_back(forLeader(T::TOURNAMENT_INVITATION, 2));
    int labels = 0, outcomeTexts = 0;
    const auto plain = [](const std::string& text) {
        // Plain text: no markup, no double quotes, paragraphs apart by one empty line.
        if (text.find_first_of("<>\"\t\r") != std::string::npos) return false;
        // An empty text is not plain either, so the check also demands that there be a text.
        if (text.empty() || text.front() == ' ' || text.back() == ' ' || text.back() == '\n') return false;
        // Steps over line breaks in pairs. A lone break fails the comparison, and a third in a row
        // fails the second condition.
        for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 2))
            if (text.compare(i, 2, "\n\n") != 0 || (i + 2 < text.size() && text[i + 2] == '\n')) return false;
        return true;
    };
    for (const AdventureRecord& r : c.records) {
        SCOPED_TRACE(r.adventureNumber);
        EXPECT_FALSE(r.eventName.empty());
        // size() counts bytes, so a letter outside ASCII takes more than one of the 41.
        EXPECT_LE(r.eventName.size(), 41u) << r.eventName;
        EXPECT_EQ(r.eventName.find('\n'), std::string::npos);
        EXPECT_LE(r.eventDesc.size(), 1000u);
        EXPECT_TRUE(plain(r.eventDesc)) << r.eventDesc;
        if (r.hasChoices()) {
            for (const std::string* label : {&r.eventOptionA, &r.eventOptionB}) {
                EXPECT_TRUE(plain(*label)) << *label;
                EXPECT_LE(label->size(), 94u) << *label;
                EXPECT_EQ(label->find('\n'), std::string::npos);
                ++labels;
            }
            for (const AdventureOutcome* o : {&*r.resultA, &*r.resultB}) {
                EXPECT_TRUE(plain(o->text)) << o->text;
                EXPECT_LE(o->text.size(), 1000u);
                ++outcomeTexts;
            }
            EXPECT_NE(r.eventOptionA, r.eventOptionB);
        } else {
            // Without a choice there is nothing to label, and the story carries the words, so the
            // outcome's own text stays empty.
            EXPECT_EQ(r.eventOptionA, "");
            EXPECT_EQ(r.eventOptionB, "");
            EXPECT_EQ(r.resultA->text, "");
        }
    }
    // 50 records offer a choice, with two labels each: 47 alike for all leaders, 134 for leaders 2
    // and 9, and the invitation.
    EXPECT_EQ(labels, 100);
    EXPECT_EQ(outcomeTexts, 100);

    // 198: one heading and one story, each with its own closing paragraph.
    const AdventureRecord evil = forLeader(198, 4), good = forLeader(198, 8);
    EXPECT_EQ(evil.eventName, good.eventName);
    const auto lastBreak = [](const std::string& s) { return s.rfind("\n\n"); };
    ASSERT_NE(lastBreak(evil.eventDesc), std::string::npos);
    // The part up to the last blank line is the story without its closing paragraph. With that
    // part equal and the whole unequal, the difference lies in the ending.
    EXPECT_EQ(evil.eventDesc.substr(0, lastBreak(evil.eventDesc)),
              good.eventDesc.substr(0, lastBreak(good.eventDesc)));
    EXPECT_NE(evil.eventDesc, good.eventDesc);
    // 205 shares its heading; 142, 156 and 205 differ only in their words.
    EXPECT_EQ(forLeader(205, 1).eventName, forLeader(205, 2).eventName);
    for (int number : {142, 156, 205}) {
        // Leaders 10 and 9 speak for the two alignment groups.
        const AdventureRecord e = forLeader(number, 10), o = forLeader(number, 9);
        EXPECT_EQ(numbers(*e.resultA), numbers(*o.resultA)) << number;
        EXPECT_NE(e.eventDesc, o.eventDesc) << number;
    }
}

// Nothing is found in two ways: by a number outside the table, or by a leader for whom 134 has no
// reading. The record still names the number, the leader and the alignment, but holds no texts and
// no outcomes.
TEST(AdventureTable, NumbersWithoutAnEntryAndStrangersGiveAnEmptyRecord) {
    const std::vector<std::pair<int, int>> cases{{0, 3},   {98, 3},   {206, 3}, {-1, 2},
                                                 {134, 0}, {134, 12}, {134, 16}};
    for (const auto& [number, n] : cases) {
        SCOPED_TRACE(std::to_string(number) + " for " + std::to_string(n));
        // Kept in a variable because its alignment is compared below, where forLeader() would
        // already have let it go.
        auto who = std::make_shared<SailorObject>(n, CharacterTypes::CAPTAIN);
        const AdventureRecord r = T::getAdventure(number, *who);
        EXPECT_EQ(r.adventureNumber, number);
        EXPECT_EQ(r.factionNumber, n);
        EXPECT_EQ(r.evilAligned, who->alignment == "evil");
        EXPECT_EQ(r.eventName, "");
        EXPECT_EQ(r.eventDesc, "");
        EXPECT_EQ(r.eventOptionA, "");
        EXPECT_EQ(r.eventOptionB, "");
        EXPECT_FALSE(r.resultA);
        EXPECT_FALSE(r.resultB);
    }
    // 148 has a reading for everybody who is not leader 10.
    auto stranger = std::make_shared<SailorObject>(0, CharacterTypes::CAPTAIN);
    // Number 0 lands in the group of leaders 1 to 4 and 7 to 9, for which leader 2 stands.
    EXPECT_EQ(fingerprint(T::getAdventure(148, *stranger)), fingerprint(forLeader(148, 2)));
}

TEST(AdventureTable, EveryRequestBuildsAFreshRecord) {
    auto who = leader(3);
    AdventureRecord first = T::getAdventure(100, *who);
    const std::string before = fingerprint(first);
    // Changes a text, a number and the presence of an outcome. A record shared with the table
    // would carry these into the next request and alter its fingerprint.
    first.eventName = "changed";
    first.resultA->gold = 1;
    first.resultB.reset();
    EXPECT_EQ(fingerprint(T::getAdventure(100, *who)), before);
    // The leader's heart is read at each request.
    who->alignment = "evil";
    EXPECT_TRUE(T::getAdventure(158, *who).evilAligned);
    // Leader 3 gets "250, 1, 0, code 4" from 158 in the rows above; the changed alignment moves
    // the same leader to the reading of 1, 4 and 10.
    EXPECT_EQ(numbers(*T::getAdventure(158, *who).resultA), "250, 0, 0");
}

} // namespace
