/*
 * Pins down what tomeOfCharacters hands out: troop stats by kind code and rank, sprite frames by
 * leader and kind, and the fields getCaptain writes for a characterNum. Expected values sit in
 * constant tables that the tests walk in loops, naming the row in the failure message. Tests on
 * the LeaderTable fixture run tomeOfKnowledge::setupTome first, then pass records through
 * getCaptain, some bare but for their number and some with fields preset to show what is
 * overwritten or kept. Shared state is touched in two places near the end: the random streams are
 * overridden for one test, and GlobalVars::gameDataObject is set and reset by the last.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"

namespace {

// The order is the column order of both stat tables below, because the tests use one index for the
// name and the number. For kind 1 at rank 1, index 6 asks for "cost" and expects byRank[1][6],
// which is 24. Reordering one side alone shifts the expectations.
const std::array<std::string, 7> kStats{"attack",     "defence", "damage", "health",
                                        "maxAttacks", "morale",  "cost"};

// attack / defence / damage / health / maxAttacks / morale / cost of one kind at ranks 0, 1 and 2.
struct RankedKind {
    int code;
    std::array<std::array<int, 7>, 3> byRank;
};

// A rank raises two stats and the cost, and which two depends on the kind: kind 1 gains attack and
// health, kind 2 defence and health, kind 3 attack and defence, kind 8 attack and damage. The cost
// climbs by 4 a rank for kinds 1 and 2 and by 5 for kinds 3 and 8.
const std::vector<RankedKind> kUpgradable{
    {1, {{{3, 1, 3, 6, 1, 3, 20}, {4, 1, 3, 7, 1, 3, 24}, {5, 1, 3, 8, 1, 3, 28}}}},
    {2, {{{4, 2, 5, 8, 1, 4, 12}, {4, 3, 5, 9, 1, 4, 16}, {4, 4, 5, 10, 1, 4, 20}}}},
    {3, {{{6, 4, 8, 12, 2, 6, 25}, {7, 5, 8, 12, 2, 6, 30}, {8, 6, 8, 12, 2, 6, 35}}}},
    {8, {{{8, 4, 10, 24, 1, 8, 50}, {9, 4, 11, 24, 1, 8, 55}, {10, 4, 12, 24, 1, 8, 60}}}},
};

// One row stands for all ranks, with its columns in the order of kStats.
struct FixedKind {
    int code;
    std::array<int, 7> values;
};

const std::vector<FixedKind> kFixed{
    {9, {11, 4, 20, 500, 8, 10, 800}},
    {7, {5, 0, 20, 100, 1, 5, 250}},
    {4, {5, 5, 5, 80, 8, 10, 10000}},
    {6, {16, 6, 20, 1500, 10, 10, 50000}},
};

// Sets the number and leaves the other fields at SailorObject's defaults, which some tests then
// check. Callers that work through a reference keep the returned pointer in a named variable
// beside it, since the record would otherwise be destroyed at the end of the statement and the
// reference would dangle.
std::shared_ptr<SailorObject> leaderRecord(int number) {
    auto record = std::make_shared<SailorObject>();
    record->characterNum = number;
    return record;
}

struct FrameFixture {
    std::string key;
    int base;      // frame for leader 0 at rank 0
    bool upgrades; // takes the upgraded look from rank 2
};

// Leader numbers run to 10, so a kind needs eleven frames: captain covers 100 to 110 and heavy
// starts at 111. The one gap is frame 144, between ranged (133 to 143) and cavalry (from 145).
const std::vector<FrameFixture> kFrameKinds{
    {"captain", 100, false}, {"heavy", 111, true},   {"light", 122, true},
    {"ranged", 133, true},   {"cavalry", 145, true}, {"colossus", 156, false},
};

// Raises the five kinds together, so a loop built on it can't tell whether a kind reads another
// kind's rank. eachKindLooksAtItsOwnRank covers that case.
void setAllRanks(SailorObject& leader, int rank) {
    leader.heavyTroopsLevel = rank;
    leader.lightTroopsLevel = rank;
    leader.rangedTroopsLevel = rank;
    leader.cavalryTroopsLevel = rank;
    leader.colossusTroopsLevel = rank;
}

} // namespace

// getTroopStats returns an optional. Comparing an empty one with a plain int gives false, so a
// missing stat fails the expectation instead of throwing.
TEST(tomeOfCharacters, troopStatsOfEveryUpgradableKindStatAndRank) {
    for (const RankedKind& kind : kUpgradable)
        for (int rank = 0; rank <= 2; ++rank)
            for (std::size_t s = 0; s < kStats.size(); ++s)
                EXPECT_EQ(tomeOfCharacters::getTroopStats(kind.code, kStats[s], rank), kind.byRank[rank][s])
                    << "kind " << kind.code << " " << kStats[s] << " rank " << rank;
}

TEST(tomeOfCharacters, fixedRowsIgnoreTheRank) {
    // Rank 4 lies past the ranks that upgradable kinds are tested with, yet it must still give the
    // same row here.
    for (const FixedKind& kind : kFixed)
        for (int rank : {0, 1, 2, 4})
            for (std::size_t s = 0; s < kStats.size(); ++s)
                EXPECT_EQ(tomeOfCharacters::getTroopStats(kind.code, kStats[s], rank), kind.values[s])
                    << "kind " << kind.code << " " << kStats[s] << " rank " << rank;
}

TEST(tomeOfCharacters, defaultRankIsZero) {
    // Leaving out the rank has to mean rank 0: kind 1 costs 20 there and 24 at rank 1.
    EXPECT_EQ(tomeOfCharacters::getTroopStats(1, "cost"), 20);
    EXPECT_EQ(tomeOfCharacters::getTroopStats(2, "cost", 2), tomeOfCharacters::getTroopStats(1, "cost", 0));
}

TEST(tomeOfCharacters, unknownKindsAndStatsHaveNoValue) {
    // 5 is a gap between valid codes, while -1, 0, 10 and 99 lie outside the range 1 to 9. All of
    // them must give an empty optional, not a zero that could pass for a real stat.
    for (int code : {-1, 0, 5, 10, 99})
        EXPECT_FALSE(tomeOfCharacters::getTroopStats(code, "attack").has_value()) << code;
    // Stat names must match exactly, including case: "attack" is known and "Attack" is not.
    for (const std::string stat : {"speed", "Attack", "", "individualMorale"})
        EXPECT_FALSE(tomeOfCharacters::getTroopStats(1, stat).has_value()) << stat;
}

TEST(tomeOfCharacters, portraitAndButtonFramesForEveryLeaderKindAndRank) {
    // 5 and 6 are left out because no leader has those numbers; 0 is the villager.
    const std::vector<int> numbers{0, 1, 2, 3, 4, 7, 8, 9, 10};
    for (int n : numbers) {
        for (int rank = 0; rank <= 2; ++rank) {
            auto leaderHeld = leaderRecord(n);
            SailorObject& leader = *leaderHeld;
            setAllRanks(leader, rank);
            for (const FrameFixture& kind : kFrameKinds) {
                // Ranks 0 and 1 share one look; the change comes at rank 2, and only for kinds
                // that have an upgraded look.
                const bool upgraded = kind.upgrades && rank >= 2;
                // Portraits and buttons keep their upgraded frames at different distances from the
                // base. For heavy, leader 3 and rank 2, the portrait is 111 + 3 + 60 = 174 and the
                // button 111 + 3 + 200 = 314. Below rank 2 both give 114.
                EXPECT_EQ(tomeOfCharacters::getSoldierFrameFor(kind.key, leader, false),
                          kind.base + n + (upgraded ? 60 : 0))
                    << kind.key << " leader " << n << " rank " << rank;
                EXPECT_EQ(tomeOfCharacters::getSoldierFrameFor(kind.key, leader, true),
                          kind.base + n + (upgraded ? 200 : 0))
                    << kind.key << " button, leader " << n << " rank " << rank;
            }
            // A key without a kind offset is the leader's own frame.
            EXPECT_EQ(tomeOfCharacters::getSoldierFrameFor("peasant", leader), 100 + n);
        }
    }
}

// Only the cavalry rank is raised, so cavalry moves from 145 + 3 = 148 to 208 as a portrait and
// 348 as a button, while heavy stays at 111 + 3 = 114. Dropping the rank to 1 brings both cavalry
// frames back to 148.
TEST(tomeOfCharacters, eachKindLooksAtItsOwnRank) {
    auto leaderHeld = leaderRecord(3);
    SailorObject& leader = *leaderHeld;
    leader.cavalryTroopsLevel = 2;
    EXPECT_EQ(tomeOfCharacters::getSoldierFrameFor("cavalry", leader), 208);
    EXPECT_EQ(tomeOfCharacters::getSoldierFrameFor("cavalry", leader, true), 348);
    EXPECT_EQ(tomeOfCharacters::getSoldierFrameFor("heavy", leader), 114);
    leader.cavalryTroopsLevel = 1;
    EXPECT_EQ(tomeOfCharacters::getSoldierFrameFor("cavalry", leader), 148);
    EXPECT_EQ(tomeOfCharacters::getSoldierFrameFor("cavalry", leader, true), 148);

    auto antaresHeld = leaderRecord(10);
    SailorObject& antares = *antaresHeld;
    // The colossus has a rank field but no upgraded frame, so rank 2 still gives 156 + 10 = 166.
    antares.colossusTroopsLevel = 2;
    EXPECT_EQ(tomeOfCharacters::getSoldierFrameFor("colossus", antares), 166);
}

TEST(tomeOfCharacters, crestIsLeaderNumberPlusOne) {
    // Stands in for a movie clip: setupCrest can be given a type whose one method is
    // gotoAndStop(int). The frame starts at 0, which no expected value equals, so a crest that is
    // never set fails too.
    struct RecordingClip {
        int frame = 0;
        void gotoAndStop(int f) { frame = f; }
    };
    // 12 and 16 are monster numbers, so the rule holds past the leaders as well.
    for (int n : {0, 1, 2, 3, 4, 7, 8, 9, 10, 12, 16}) {
        RecordingClip clip;
        tomeOfCharacters::setupCrest(clip, *leaderRecord(n));
        EXPECT_EQ(clip.frame, n + 1);
    }
}

// --- The leader and monster table ---------------------------------------------

namespace {

// Expected result of getCaptain for one leader. Home, vassals and enemies are plain numbers,
// provinces for the first two and leaders for the last, and the vectors are compared in order.
struct LeaderRow {
    int number;
    std::string alignment;
    // Follows from the alignment text: good is 1, neutral 2 and evil 3.
    int alignmentNum;
    int home;
    std::vector<int> vassals;
    int background;
    int spell1, spell2;
    std::vector<int> enemies;
    std::uint32_t colourA, colourB;
    // Compared with the record's defaultShipName, which is where getCaptain puts this text.
    std::string disposition;
    std::string nameSound, factionSound, bothSound, colossusSound;
};

// Rows stand in rising leader number, and the enemy lists rely on that order. A new leader also
// belongs in the enemy list of each row of another alignment, or
// enemiesAreEveryLeaderOfAnotherSide fails. Vassal provinces may be shared: 31 appears under
// leaders 1, 4 and 10.
const std::vector<LeaderRow> kLeaders{
    {1,
     "evil",
     3,
     29,
     {30, 28, 26, 31, 21},
     6,
     4,
     5,
     {2, 3, 7, 8, 9},
     0x4F4848,
     0x2D2929,
     "Evil, Savage and Aggressive",
     "Arglaxx",
     "TheBeastForce",
     "ArglaxxAndTheBeastForce",
     "prime_ape"},
    {2,
     "good",
     1,
     15,
     {14, 16, 13, 9, 19},
     10,
     1,
     9,
     {1, 3, 4, 7, 10},
     0x0033CC,
     0xFFCC00,
     "Good, Noble and Measured",
     "KingLionel",
     "TheKingdomOfPhaetor",
     "KingLionelAndTheKingdomOfPhaetor",
     ""},
    {3,
     "neutral",
     2,
     3,
     {8, 2, 7, 1, 10},
     12,
     13,
     15,
     {1, 2, 4, 8, 9, 10},
     0x000000,
     0x019B00,
     "Neutral, Pragmatic and Defensive",
     "CelenHelmguard",
     "TheIronRepublic",
     "CelenHelmguardAndTheIronRepublic",
     "iron_giant"},
    {4,
     "evil",
     3,
     20,
     {18, 21, 14, 31, 13},
     15,
     10,
     14,
     {2, 3, 7, 8, 9},
     0xB30000,
     0xFFFF00,
     "Evil, Tyrannical and Aggressive",
     "HeChaos",
     "TheLegionOfH",
     "HeChaosAndTheLegionOfH",
     "zeerzabahl"},
    {7,
     "neutral",
     2,
     5,
     {6, 4, 11, 12, 10},
     11,
     5,
     4,
     {1, 2, 4, 8, 9, 10},
     0xFB6401,
     0x666666,
     "Neutral, Belligerent and Measured",
     "BorsTheMighty",
     "TheSonsOfFrost",
     "BorsTheMightyAndTheSonsOfFrost",
     "gaiax"},
    {8,
     "good",
     1,
     23,
     {22, 19, 25, 24, 21},
     14,
     8,
     16,
     {1, 3, 4, 7, 10},
     0xFF6600,
     0x000000,
     "Good, Pious and Defensive",
     "SirBelgrave",
     "TheTemplarChurch",
     "SirBelgraveAndTheTemplarChurch",
     "grail_knight"},
    {9,
     "good",
     1,
     17,
     {24, 25, 32, 16, 38},
     3,
     14,
     12,
     {1, 3, 4, 7, 10},
     0x0166FF,
     0xFFFFFF,
     "Good, Wily and Measured",
     "BaronWolfgang",
     "TheFreeStatesOfBraxis",
     "BaronWolfgangAndTheFreeStatesOfBraxis",
     "spheracles"},
    {10,
     "evil",
     3,
     33,
     {27, 31, 32, 25},
     13,
     11,
     7,
     {2, 3, 7, 8, 9},
     0x360033,
     0x000000,
     "Evil, Ruthless and Measured",
     "Antares",
     "TheDeathImperium",
     "AntaresAndTheDeathImperium",
     "shadow_guardian"},
};

// The number goes in first because getCaptain chooses what to write by it. Every call builds a new
// record, so a test that changes one doesn't affect the next.
std::shared_ptr<SailorObject> filled(int number) {
    auto record = leaderRecord(number);
    tomeOfCharacters::getCaptain(*record);
    return record;
}

// Counts line breaks plus one, so a text with a single break has two lines and an empty text
// counts as one.
int lineCount(const std::string& text) {
    int lines = 1;
    for (char c : text)
        if (c == '\n') ++lines;
    return lines;
}

class LeaderTable : public ::testing::Test {
protected:
    // Runs before each test of the fixture, ahead of any getCaptain call and of the comparisons
    // with colossusNamesArray and monsterNamesArray.
    void SetUp() override { tomeOfKnowledge::setupTome(); }
};

} // namespace

TEST_F(LeaderTable, everyLeaderGetsItsRuleValuesAndVoiceKeys) {
    for (const LeaderRow& row : kLeaders) {
        auto rHeld = filled(row.number);
        const SailorObject& r = *rHeld;
        // Adds the leader number to any failure in this pass of the loop, as the expectations
        // below don't print it themselves.
        SCOPED_TRACE("leader " + std::to_string(row.number));
        EXPECT_EQ(r.alignment, row.alignment);
        EXPECT_EQ(r.alignmentNum, row.alignmentNum);
        EXPECT_EQ(r.startingIsland, row.home);
        EXPECT_EQ(r.startingVassalIslands, row.vassals);
        EXPECT_EQ(r.islandBGFrame, row.background);
        EXPECT_EQ(r.specialSpell1, row.spell1);
        EXPECT_EQ(r.specialSpell2, row.spell2);
        EXPECT_EQ(r.enemiesArray, row.enemies);
        EXPECT_EQ(r.clothesColorA, row.colourA);
        EXPECT_EQ(r.clothesColorB, row.colourB);
        EXPECT_EQ(r.defaultShipName, row.disposition);
        EXPECT_EQ(r.captainNameSound, row.nameSound);
        EXPECT_EQ(r.factionNameSound, row.factionSound);
        EXPECT_EQ(r.captainAndFactionNameSound, row.bothSound);
        // A key given in the row is compared as it stands. Otherwise the expected key is built
        // from the record's colossusName, lower-cased and with spaces turned into underscores, so
        // that name and key have to change together. By this rule "Iron Giant" would become
        // iron_giant.
        if (!row.colossusSound.empty()) {
            EXPECT_EQ(r.colossusSound, row.colossusSound);
        } else {
            // Leader 2's colossus voice is named after its colossus.
            std::string key;
            for (char c : r.colossusName)
                key += c == ' ' ? '_' : static_cast<char>(std::tolower(c));
            EXPECT_EQ(r.colossusSound, key);
        }
        EXPECT_FALSE(r.isMonster);
    }
}

TEST_F(LeaderTable, everyLeaderHasItsOwnTextsInTheirForms) {
    // Sets drop duplicates, so at the end their sizes equal the number of rows only if no two
    // leaders share a name, a title or a colossus sound.
    std::set<std::string> names, titles, colossusSounds;
    for (const LeaderRow& row : kLeaders) {
        auto rHeld = filled(row.number);
        const SailorObject& r = *rHeld;
        SCOPED_TRACE("leader " + std::to_string(row.number));
        EXPECT_FALSE(r.characterName.empty());
        // The two mini labels are the full name split at one space, so renaming a leader means
        // changing all three fields.
        EXPECT_EQ(r.characterNameMiniLeft + " " + r.characterNameMiniRight, r.characterName);
        EXPECT_EQ(r.leaderName, r.characterName);
        EXPECT_FALSE(r.characterTitle.empty());
        // "Unknown Origin" and "About this character." are what records without a leader's texts
        // carry, so seeing either here means the leader's own text was not written.
        EXPECT_NE(r.characterTitle, "Unknown Origin");
        EXPECT_NE(r.shortDesc, "About this character.");
        EXPECT_EQ(r.shortDesc.back(), '.');
        const int lines = lineCount(r.survivalQuote);
        EXPECT_GE(lines, 1);
        EXPECT_LE(lines, 2);
        EXPECT_FALSE(r.deityString.empty());
        EXPECT_FALSE(r.colossusSound.empty());
        names.insert(r.characterName);
        titles.insert(r.characterTitle);
        colossusSounds.insert(r.colossusSound);
    }
    EXPECT_EQ(names.size(), kLeaders.size());
    EXPECT_EQ(titles.size(), kLeaders.size());
    EXPECT_EQ(colossusSounds.size(), kLeaders.size());
}

TEST_F(LeaderTable, colossusNamesComeFromTheColossusListButLeaderOneKeepsItsOwn) {
    // The colossus list is indexed by leader number itself, not by position among the eight
    // leaders.
    for (int n : {2, 3, 4, 7, 8, 9, 10}) {
        auto rHeld = filled(n);
        const SailorObject& r = *rHeld;
        EXPECT_EQ(r.colossusName, tomeOfKnowledge::colossusNamesArray.at(n)) << n;
        EXPECT_FALSE(r.colossusName.empty()) << n;
    }
    auto firstHeld = leaderRecord(1);
    SailorObject& first = *firstHeld;
    // Presets a name to show that getCaptain leaves it alone for leader 1. For the other leaders
    // it overwrites the field, as aSecondFillRestoresTheTableValues shows for leader 10.
    first.colossusName = "the name its record took";
    tomeOfCharacters::getCaptain(first);
    EXPECT_EQ(first.colossusName, "the name its record took");
}

TEST_F(LeaderTable, enemiesAreEveryLeaderOfAnotherSide) {
    for (const LeaderRow& row : kLeaders) {
        auto rHeld = filled(row.number);
        const SailorObject& r = *rHeld;
        // Rebuilds the list from the alignments in kLeaders, in row order. For leader 2, who is
        // good, that gives 1, 3, 4, 7 and 10, and the record must hold them in the same order.
        std::vector<int> expected;
        for (const LeaderRow& other : kLeaders)
            if (other.alignment != row.alignment) expected.push_back(other.number);
        EXPECT_EQ(r.enemiesArray, expected) << "leader " << row.number;
    }
}

TEST_F(LeaderTable, everyProvinceIsAHomeOrAVassal) {
    // Gathers homes and vassals of all leaders in one set, since several provinces are named more
    // than once. Each of 1 to 33 must turn up at least once.
    std::set<int> named;
    for (const LeaderRow& row : kLeaders) {
        auto rHeld = filled(row.number);
        const SailorObject& r = *rHeld;
        named.insert(r.startingIsland);
        named.insert(r.startingVassalIslands.begin(), r.startingVassalIslands.end());
    }
    for (int province = 1; province <= 33; ++province)
        EXPECT_TRUE(named.count(province)) << province;
}

TEST_F(LeaderTable, aSecondFillRestoresTheTableValues) {
    auto antaresHeld = filled(10);
    SailorObject& antares = *antaresHeld;
    // Spoils fields that the table owns, so the second getCaptain has something to restore. Names
    // and enemies go back to the table, whereas a troop rank earned meanwhile must survive. Code
    // that refills a record in play therefore loses any change to the table's fields.
    antares.enemiesArray = {1, 2, 3, 4, 7, 8, 9};
    antares.colossusName = "renamed";
    antares.characterName = "renamed";
    antares.rangedTroopsLevel = 2; // not the table's: kept
    tomeOfCharacters::getCaptain(antares);
    EXPECT_EQ(antares.rangedTroopsLevel, 2);
    EXPECT_EQ(antares.enemiesArray, (std::vector<int>{2, 3, 7, 8, 9}));
    EXPECT_EQ(antares.colossusName, tomeOfKnowledge::colossusNamesArray.at(10));
    EXPECT_EQ(antares.characterName, filled(10)->characterName);
}

TEST_F(LeaderTable, theVillager) {
    auto rHeld = leaderRecord(0);
    SailorObject& r = *rHeld;
    // Starts from the number for good, so the 2 expected below shows that getCaptain brought it in
    // line with "neutral".
    r.alignmentNum = 1;
    tomeOfCharacters::getCaptain(r);
    EXPECT_EQ(r.characterName, "Peasant");
    EXPECT_EQ(r.leaderName, "Peasant");
    EXPECT_EQ(r.characterTitle, "Villager");
    EXPECT_EQ(r.startingIsland, 0);
    EXPECT_EQ(r.clothesColorA, 0x99CC00u);
    EXPECT_EQ(r.clothesColorB, 0x333399u);
    EXPECT_EQ(r.alignment, "neutral");
    EXPECT_EQ(r.alignmentNum, 2);
    EXPECT_EQ(r.shortDesc, "About this character.");
}

TEST_F(LeaderTable, theFiveLandMonsters) {
    // Counted from 0, hence sounds[kind - 1] below, while monsterNamesArray is indexed by the kind
    // itself.
    const std::array<std::string, 5> sounds{"great_kong", "platos", "dual_sentinel", "shitzurantula",
                                            "yeti_project"};
    for (int kind = 1; kind <= 5; ++kind) {
        // Monsters take the record numbers 12 to 16, so monsterType is the number minus 11: record
        // 12 is kind 1 and record 16 is kind 5.
        auto rHeld = filled(kind + 11);
        const SailorObject& r = *rHeld;
        SCOPED_TRACE("monster " + std::to_string(kind));
        EXPECT_TRUE(r.isMonster);
        EXPECT_EQ(r.monsterType, kind);
        EXPECT_EQ(r.colossusSound, sounds[kind - 1]);
        EXPECT_EQ(r.characterName, tomeOfKnowledge::monsterNamesArray.at(kind));
        EXPECT_EQ(r.leaderName, r.characterName);
        EXPECT_FALSE(r.characterTitle.empty());
        EXPECT_NE(r.characterTitle, "Unknown Origin");
        EXPECT_GE(lineCount(r.survivalQuote), 1);
        EXPECT_LE(lineCount(r.survivalQuote), 2);
        // Nothing of a leader's is written: the record's defaults stay.
        EXPECT_EQ(r.alignment, "good");
        EXPECT_EQ(r.alignmentNum, 1);
        EXPECT_EQ(r.startingIsland, 0);
        EXPECT_TRUE(r.startingVassalIslands.empty());
        EXPECT_EQ(r.specialSpell1, -1);
        EXPECT_EQ(r.specialSpell2, -1);
        // SailorObject's own starting list, which a leader's enemies would have replaced. Changing
        // a default in that type breaks this group of checks.
        EXPECT_EQ(r.enemiesArray, (std::vector<int>{20, 10}));
        EXPECT_EQ(r.clothesColorA, 0u);
        EXPECT_EQ(r.captainNameSound, "");
        EXPECT_EQ(r.shortDesc, "About this character.");
    }
}

TEST_F(LeaderTable, emptyNumbersGetOnlyTheDefaultDescription) {
    for (int n : {5, 6}) {
        auto rHeld = leaderRecord(n);
        SailorObject& r = *rHeld;
        // A fresh record is "good" with number 1. Presetting "evil" and expecting 3 below shows
        // that the number is worked out from the alignment text even when there is no leader to
        // fill in.
        r.alignment = "evil";
        tomeOfCharacters::getCaptain(r);
        EXPECT_EQ(r.shortDesc, "About this character.");
        EXPECT_EQ(r.characterName, "");
        EXPECT_EQ(r.leaderName, "");
        EXPECT_EQ(r.alignmentNum, 3);
        EXPECT_EQ(r.characterTitle, "Unknown Origin");
    }
}

TEST_F(LeaderTable, otherNumbersAreNamedSoldiersWithADrawnNumber) {
    // A name is looks: it is drawn from the cosmetic stream, none from the game's.
    auto script = std::make_shared<ScriptedRandomSource>(std::initializer_list<double>{0.0, 0.9999});
    // The game's stream gets a script with no values and the cosmetic stream gets the two draws,
    // used in order: 0.0 for the first record and 0.9999 for the second. They mark the ends of the
    // range, Soldier1 and Soldier1000, which fits 1 + floor(draw * 1000).
    RandomStreams::Override guard(std::make_shared<ScriptedRandomSource>(), script);
    auto elevenHeld = leaderRecord(11);
    SailorObject& eleven = *elevenHeld;
    // Preset to true so that the false expected below proves getCaptain clears the flag.
    eleven.isMonster = true;
    tomeOfCharacters::getCaptain(eleven);
    EXPECT_EQ(eleven.characterName, "Soldier1");
    EXPECT_EQ(eleven.leaderName, "Soldier1");
    EXPECT_FALSE(eleven.isMonster);

    // Numbers below zero take the same path as 11, which lies between the leaders and the
    // monsters.
    auto strayHeld = leaderRecord(-3);
    SailorObject& stray = *strayHeld;
    tomeOfCharacters::getCaptain(stray);
    EXPECT_EQ(stray.characterName, "Soldier1000");
}

TEST_F(LeaderTable, anUnknownAlignmentLeavesTheNumber) {
    auto rHeld = leaderRecord(5);
    SailorObject& r = *rHeld;
    // Number 5 has no leader data to replace this text, so the unknown word is still there when
    // the number is worked out. 7 matches none of the three alignments, so finding it afterwards
    // means it was not touched.
    r.alignment = "chaotic";
    r.alignmentNum = 7;
    tomeOfCharacters::getCaptain(r);
    EXPECT_EQ(r.alignmentNum, 7);
}

TEST(tomeOfCharactersConstants, maxCaptainsIsTheHighestLeaderNumber) {
    // An upper bound for leader numbers, not a count: there are eight leaders because 5 and 6 are
    // unused.
    EXPECT_EQ(tomeOfCharacters::maxCaptains, 10);
}

TEST(tomeOfCharactersGame, portraitsFollowThePlayersAndTheOpposingLeader) {
    auto game = std::make_shared<GameDataObject>();
    game->myCaptainObject = leaderRecord(3);
    game->myCaptainObject->cavalryTroopsLevel = 2;
    game->computerCaptainObject = leaderRecord(10);
    // getSoldierFrame takes no leader and finds both captains through this global, so it must be
    // set before the calls below.
    GlobalVars::gameDataObject = game;

    // The second argument picks the player's captain (the default) or the opposing one, and the
    // third asks for the button frame. The player's cavalry is rank 2, giving 145 + 3 + 60 = 208;
    // the opposing leader's is not upgraded, giving 145 + 10 = 155.
    EXPECT_EQ(tomeOfCharacters::getSoldierFrame("cavalry"), 208);
    EXPECT_EQ(tomeOfCharacters::getSoldierFrame("cavalry", true, true), 348);
    EXPECT_EQ(tomeOfCharacters::getSoldierFrame("cavalry", false), 155);
    EXPECT_EQ(tomeOfCharacters::getSoldierFrame("captain", false, true), 110);
    EXPECT_EQ(tomeOfCharacters::getSoldierFrame("colossus", false), 166);

    // Later tests in the same process would otherwise still see this game. A failed EXPECT doesn't
    // end the test, so the reset is reached after one as well.
    GlobalVars::gameDataObject.reset();
}
