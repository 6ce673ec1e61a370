/*
 * Fills a mission record with the values of one campaign mission, chosen by chapter and mission
 * number. Each mission is a small function, and the functions stand in one table per chapter, with
 * the final battle on its own outside them. A row first sets the shared columns, then, where
 * needed, a separate army for the player's or the computer's side, and last its goals and flags.
 * Fields that a row does not mention keep what the record held before, so the record must be a
 * fresh one: filling a used record would mix in the goals of the earlier mission.
 */
#include "com/game/tomes/quests/MissionRows.h"

#include <vector>

#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfQuests.h"

namespace {

using Q = tomeOfQuests;

// Short names for the leader ids used throughout the rows. The values are taken from tomeOfQuests,
// so the rows follow along if the ids are renumbered there.
constexpr int BEASTS = Q::BEAST_FORCE;
constexpr int PHAETOR = Q::KINGDOM_OF_PHAETOR;
constexpr int IRON = Q::IRON_REPUBLIC;
constexpr int LEGION = Q::LEGION_OF_H;
constexpr int FROST = Q::SONS_OF_FROST;
constexpr int TEMPLARS = Q::TEMPLAR_CHURCH;
constexpr int BRAXIS = Q::FREE_STATES_OF_BRAXIS;
constexpr int IMPERIUM = Q::DEATH_IMPERIUM;

// Troops of one army; a side's army leaves catapults out, as every leader
// starts with the common number.
struct Army {
    // The rows name these fields in braces, and C++ requires such names to come in the order of
    // declaration, so reordering the fields breaks the rows. A kind that is left out is 0: {.light
    // = 2, .ranged = 1} is three soldiers in all, and {} is no army.
    int light = 0;
    int heavy = 0;
    int cavalry = 0;
    int ranged = 0;
    int siege = 0;
    int colossus = 0;
};

// The last value is a choice of its own and not a sum of flags, so a test for one kind of troop
// has to name two values.
enum class Hire { NONE, SIEGE, COLOSSUS, SIEGE_AND_COLOSSUS };

// The columns every row gives: the player's leader, the campaign stage, the
// leaders in their stored order, the turn limit, the starting gold and the
// common army, and what the troop shop sells.
void columns(QuestObject& q, int leader, int stage, std::vector<int> leaders, int turnLimit, int gold,
             Army common, Hire hire) {
    // The stage is handed in separately and not worked out from the chapter, as one row of chapter
    // 6 carries another chapter's stage. The player's leader has to appear in the leaders list
    // too; nothing here adds it.
    q.playerLeader = leader;
    q.campaignNumber = stage;
    // The list was passed by value, so it belongs to this call and can be moved into the record
    // without another copy.
    q.leadersInGame = std::move(leaders);
    q.turnLimit = turnLimit;
    q.startingGold = gold;
    q.startingLightTroops = common.light;
    q.startingHeavyTroops = common.heavy;
    q.startingCavalryTroops = common.cavalry;
    q.startingRangedTroops = common.ranged;
    q.startingSiegeTroops = common.siege;
    q.startingColossusTroops = common.colossus;
    // Both flags are written on every call, so Hire::NONE switches both off whatever the record
    // held. What the shop sells does not depend on the starting army: a row may begin with a
    // catapult and still sell none.
    q.siegeTroopsAvailable = hire == Hire::SIEGE || hire == Hire::SIEGE_AND_COLOSSUS;
    q.colossusTroopsAvailable = hire == Hire::COLOSSUS || hire == Hire::SIEGE_AND_COLOSSUS;
}

// The player's side where it starts apart from the common army.
void good(QuestObject& q, Army a) {
    // All five fields are written, so this is a whole army and not a change to the common one:
    // {.cavalry = 20} also sets the other four to 0. A siege count passed here is ignored, since
    // there is no field for it.
    q.startingLightTroopsGood = a.light;
    q.startingHeavyTroopsGood = a.heavy;
    q.startingCavalryTroopsGood = a.cavalry;
    q.startingRangedTroopsGood = a.ranged;
    q.startingColossusTroopsGood = a.colossus;
}

// The computer's side where it starts apart from the common army.
void evil(QuestObject& q, Army a) {
    // The same rule as for the player's side: kinds left out become 0 and a siege count is
    // dropped. Catapults for this side have to go into the common army.
    q.startingLightTroopsEvil = a.light;
    q.startingHeavyTroopsEvil = a.heavy;
    q.startingCavalryTroopsEvil = a.cavalry;
    q.startingRangedTroopsEvil = a.ranged;
    q.startingColossusTroopsEvil = a.colossus;
}

using Row = void (*)(QuestObject&);

// Chapter 1: King Lionel of Phaetor.
const Row CHAPTER_1[] = {
    [](QuestObject& q) {
        // The rows are lambdas without captures, since only those convert to the plain function
        // pointer Row. Everything a row needs must come from constants or from the record passed
        // in.
        columns(q, PHAETOR, 1, {PHAETOR}, 0, 0, {.light = 2, .ranged = 1}, Hire::NONE);
        q.earnGold = 400;
    },
    [](QuestObject& q) {
        columns(q, PHAETOR, 1, {PHAETOR, FROST}, 0, 400, {}, Hire::NONE);
        // These three goals of 40, 5 and 10 are the same numbers that mission 4 of this chapter
        // gives as its starting army.
        q.raiseLightTroops = 40;
        q.raiseHeavyTroops = 5;
        q.raiseRangedTroops = 10;
        q.computerAttackProvince = 15;
    },
    [](QuestObject& q) {
        columns(q, PHAETOR, 1, {FROST, PHAETOR}, 10, 0, {}, Hire::NONE);
        // The common army is empty here, so the 20 riders are set for the player's side alone.
        good(q, {.cavalry = 20});
        q.mustSummonWizard = true;
    },
    [](QuestObject& q) {
        columns(q, PHAETOR, 1, {PHAETOR, FROST}, 0, 100, {.light = 40, .heavy = 5, .ranged = 10}, Hire::NONE);
        q.leadersMustKill = {FROST};
    },
    [](QuestObject& q) {
        columns(q, PHAETOR, 1, {BEASTS, PHAETOR}, 16, 0, {}, Hire::NONE);
        good(q, {.cavalry = 20});
        q.artefactLocation = 28;
    },
    [](QuestObject& q) {
        columns(q, PHAETOR, 1, {PHAETOR, TEMPLARS, BEASTS, FROST}, 0, 200,
                {.light = 10, .heavy = 2, .cavalry = 2, .ranged = 5, .colossus = 1},
                Hire::SIEGE_AND_COLOSSUS);
        q.provincesToConquer = {29};
        // Set in the sixth row of each chapter table and in the final battle. A mission moved to
        // or from the sixth place has to gain or lose this flag.
        q.lastQuest = true;
    },
};

// Chapter 2: Sir Belgrave of the Templar Church.
const Row CHAPTER_2[] = {
    [](QuestObject& q) {
        columns(q, TEMPLARS, 2, {TEMPLARS, BEASTS}, 14, 0, {.light = 10, .cavalry = 5}, Hire::NONE);
        // A list of province ids, unlike provincesToControl in other rows, which takes a single
        // number.
        q.provincesToConquer = {14, 12, 4, 22};
        q.mustImprove = true;
    },
    [](QuestObject& q) {
        columns(q, TEMPLARS, 2, {TEMPLARS, PHAETOR, BEASTS}, 0, 0,
                {.light = 5, .heavy = 5, .cavalry = 5, .ranged = 5}, Hire::NONE);
        q.tournamentRankRequired = 2;
    },
    [](QuestObject& q) {
        columns(q, TEMPLARS, 2, {TEMPLARS, PHAETOR, BEASTS}, 10, 0,
                {.light = 20, .heavy = 10, .cavalry = 8, .ranged = 10}, Hire::NONE);
        q.leadersMustKill = {BEASTS};
        q.computerAttackProvince = 15;
    },
    [](QuestObject& q) {
        columns(q, TEMPLARS, 2, {TEMPLARS, PHAETOR, FROST}, 0, 0,
                {.light = 30, .heavy = 10, .cavalry = 6, .ranged = 10, .siege = 1}, Hire::SIEGE);
        q.provincesToConquer = {5};
        // The province to conquer and the one the computer attacks are the same here, so the two
        // 5s belong to one setting.
        q.computerAttackProvince = 5;
    },
    [](QuestObject& q) {
        columns(q, TEMPLARS, 2, {TEMPLARS, BEASTS}, 16, 0, {.light = 10}, Hire::NONE);
        q.artefactLocation = 22;
    },
    [](QuestObject& q) {
        columns(q, TEMPLARS, 2, {TEMPLARS, BEASTS}, 0, 0, {.colossus = 1}, Hire::NONE);
        q.leadersMustKill = {BEASTS};
        q.computerAttackProvince = 23;
        // The rows with this flag share a pattern: a common army of one colossus, no starting
        // gold, a turn limit of 0 and a kill list naming each leader in the game except the
        // player's own.
        q.isColossusQuest = true;
        q.lastQuest = true;
    },
};

// Chapter 3: Baron Wolfgang of the Free States of Braxis.
const Row CHAPTER_3[] = {
    [](QuestObject& q) {
        columns(q, BRAXIS, 3, {BRAXIS, LEGION}, 12, 0, {.light = 30, .ranged = 10}, Hire::NONE);
        q.provincesToControl = 10;
        q.mustImprove = true;
    },
    [](QuestObject& q) {
        columns(q, BRAXIS, 3, {BRAXIS, LEGION}, 16, 0, {.light = 40, .heavy = 10, .ranged = 10}, Hire::NONE);
        // The only row that sets this flag, and it goes with the turn limit of 16 given above.
        q.turnLimitIsGood = true;
        // The leader comes first and the number second. Both are plain ints, so swapping them
        // would still compile.
        q.stopEnemyControllingProvinces = {LEGION, 6};
    },
    [](QuestObject& q) {
        columns(q, BRAXIS, 3, {BRAXIS, LEGION, TEMPLARS}, 18, 0, {}, Hire::NONE);
        q.earnGold = 1000;
    },
    [](QuestObject& q) {
        columns(q, BRAXIS, 3, {BRAXIS, LEGION, BEASTS}, 10, 800, {.colossus = 1}, Hire::COLOSSUS);
        q.leadersMustKill = {BEASTS};
        q.computerAttackProvince = 17;
    },
    [](QuestObject& q) {
        columns(q, BRAXIS, 3, {BRAXIS, LEGION, BEASTS}, 0, 800, {}, Hire::NONE);
        good(q, {.ranged = 70});
        // The two sides differ in size as well as in kind: 70 archers for the player against 30 +
        // 10 + 2 + 10 = 52 soldiers.
        evil(q, {.light = 30, .heavy = 10, .cavalry = 2, .ranged = 10});
        q.leadersMustKill = {LEGION};
        // The province to hold is also the one the computer attacks below; change both together.
        q.provincesToHold = {19};
        q.specialBattle = true;
        q.computerAttackProvince = 19;
        // Each row marked as a special battle closes the shops too. The reverse does not hold, as
        // mission 3 of chapter 6 closes them without that mark.
        q.shopsAvailable = false;
    },
    [](QuestObject& q) {
        columns(q, BRAXIS, 3, {BRAXIS, LEGION}, 15, 800, {.siege = 1}, Hire::SIEGE_AND_COLOSSUS);
        evil(q, {.light = 40, .heavy = 10, .cavalry = 6, .ranged = 20, .colossus = 1});
        q.leadersMustKill = {LEGION};
        q.computerAttackProvince = 17;
        q.lastQuest = true;
    },
};

// Chapter 4: Chancellor Helmguard of the Iron Republic.
const Row CHAPTER_4[] = {
    [](QuestObject& q) {
        columns(q, IRON, 4, {TEMPLARS, IRON}, 20, 0, {.light = 10, .heavy = 2}, Hire::NONE);
        q.treasuryGoldPerTurnNeeded = 140;
    },
    [](QuestObject& q) {
        columns(q, IRON, 4, {IRON, FROST}, 12, 0, {.heavy = 10}, Hire::NONE);
        q.artefactLocation = 32;
    },
    [](QuestObject& q) {
        columns(q, IRON, 4, {TEMPLARS, IRON, LEGION}, 15, 100, {.light = 6, .heavy = 2, .ranged = 4},
                Hire::COLOSSUS);
        q.raiseColossusTroops = 1;
    },
    [](QuestObject& q) {
        columns(q, IRON, 4, {PHAETOR, TEMPLARS, BRAXIS, IRON, BEASTS}, 0, 0, {.colossus = 1}, Hire::COLOSSUS);
        // Every leader listed here is also in the game list above, as in the other rows with a
        // kill list. The player's own leader must stay out of it.
        q.leadersMustKill = {PHAETOR, TEMPLARS, BRAXIS, BEASTS};
        q.isColossusQuest = true;
    },
    [](QuestObject& q) {
        // The army holds a catapult and a colossus, but the shop offers only the colossus, so no
        // further catapults are on sale.
        columns(q, IRON, 4, {TEMPLARS, BRAXIS, IRON}, 12, 100, {.siege = 1, .colossus = 1}, Hire::COLOSSUS);
        q.raiseTotalTroops = 80;
    },
    [](QuestObject& q) {
        columns(q, IRON, 4, {TEMPLARS, BRAXIS, IRON}, 0, 500,
                {.light = 30, .heavy = 20, .cavalry = 10, .ranged = 20, .siege = 1, .colossus = 1},
                Hire::SIEGE_AND_COLOSSUS);
        q.provincesToConquer = {17, 23};
        q.lastQuest = true;
    },
};

// Chapter 5: Bors the Mighty of the Sons of Frost.
const Row CHAPTER_5[] = {
    [](QuestObject& q) {
        columns(q, FROST, 5, {FROST, LEGION}, 0, 500, {}, Hire::NONE);
        good(q, {.light = 40});
        evil(q, {.heavy = 10, .cavalry = 5, .ranged = 10});
        q.specialBattle = true;
        q.computerAttackProvince = 5;
        q.shopsAvailable = false;
    },
    [](QuestObject& q) {
        columns(q, FROST, 5, {FROST, TEMPLARS}, 0, 0, {}, Hire::NONE);
        q.raiseLightTroops = 40;
        q.mustSummonWizard = true;
        // The only row with this flag. It comes on top of mustSummonWizard, which mission 3 of
        // chapter 1 sets alone.
        q.mustWinWizardBattle = true;
    },
    [](QuestObject& q) {
        columns(q, FROST, 5, {FROST, TEMPLARS}, 12, 0, {}, Hire::NONE);
        q.artefactLocation = 31;
    },
    [](QuestObject& q) {
        columns(q, FROST, 5, {FROST, IMPERIUM}, 0, 200, {.light = 10, .heavy = 5, .ranged = 5, .colossus = 1},
                Hire::COLOSSUS);
        q.provincesToConquer = {27, 32, 14, 21};
        q.computerAttackProvince = 5;
    },
    [](QuestObject& q) {
        columns(q, FROST, 5, {BRAXIS, FROST, IMPERIUM}, 0, 0,
                {.light = 10, .heavy = 5, .cavalry = 8, .ranged = 10, .colossus = 1},
                Hire::SIEGE_AND_COLOSSUS);
        q.provincesToConquer = {17};
    },
    [](QuestObject& q) {
        columns(q, FROST, 5, {PHAETOR, TEMPLARS, FROST, IMPERIUM}, 0, 0,
                {.light = 40, .heavy = 10, .cavalry = 8, .ranged = 10, .colossus = 1}, Hire::COLOSSUS);
        // Only two of the three rivals are listed; the Death Imperium takes part without being a
        // target.
        q.leadersMustKill = {PHAETOR, TEMPLARS};
        q.computerAttackProvince = 5;
        q.lastQuest = true;
    },
};

// Chapter 6: Arglaxx of the Beast Force.
const Row CHAPTER_6[] = {
    [](QuestObject& q) {
        columns(q, BEASTS, 6, {BEASTS, BRAXIS}, 14, 0, {.cavalry = 20}, Hire::NONE);
        q.artefactLocation = 10;
    },
    [](QuestObject& q) {
        columns(q, BEASTS, 6, {TEMPLARS, BRAXIS, IRON, FROST, BEASTS}, 0, 0, {.colossus = 1}, Hire::COLOSSUS);
        q.leadersMustKill = {TEMPLARS, BRAXIS, IRON, FROST};
        q.isColossusQuest = true;
    },
    [](QuestObject& q) {
        columns(q, BEASTS, 6, {LEGION, BEASTS}, 10, 500, {}, Hire::COLOSSUS);
        good(q, {.cavalry = 30});
        evil(q, {.light = 10, .heavy = 8, .cavalry = 8, .ranged = 20});
        q.leadersMustKill = {LEGION};
        q.computerAttackProvince = 29;
        q.shopsAvailable = false;
    },
    [](QuestObject& q) {
        // Fought under the terms of the war's second stage: the old truce
        // of the desert and the canyons still holds.
        columns(q, BEASTS, 2, {TEMPLARS, PHAETOR, LEGION, FROST, IRON, BRAXIS, BEASTS}, 0, 0,
                {.light = 5, .heavy = 5, .cavalry = 5, .ranged = 5}, Hire::NONE);
        // The common army and the stage number equal those of mission 2 in chapter 2, but the rank
        // asked for is 1 here and 2 there.
        q.tournamentRankRequired = 1;
    },
    [](QuestObject& q) {
        columns(q, BEASTS, 6, {TEMPLARS, FROST, LEGION, BEASTS}, 16, 100, {}, Hire::COLOSSUS);
        q.provincesToControl = 10;
    },
    [](QuestObject& q) {
        columns(q, BEASTS, 6, {IMPERIUM, LEGION, BEASTS}, 0, 100,
                {.light = 40, .heavy = 8, .cavalry = 8, .ranged = 20, .colossus = 1},
                Hire::SIEGE_AND_COLOSSUS);
        q.leadersMustKill = {IMPERIUM, LEGION};
        q.lastQuest = true;
    },
};

// Chapter 7: He Chaos of the Legion of H.
const Row CHAPTER_7[] = {
    [](QuestObject& q) {
        columns(q, LEGION, 7, {LEGION, TEMPLARS, FROST}, 10, 0, {.light = 20}, Hire::NONE);
        q.artefactLocation = 20;
    },
    [](QuestObject& q) {
        columns(q, LEGION, 7, {BRAXIS, IMPERIUM, LEGION, BEASTS}, 20, 250,
                {.light = 10, .heavy = 8, .cavalry = 8, .ranged = 10, .siege = 1, .colossus = 1},
                Hire::SIEGE_AND_COLOSSUS);
        q.provincesToConquer = {17};
    },
    [](QuestObject& q) {
        columns(q, LEGION, 7, {PHAETOR, TEMPLARS, BRAXIS, IRON, FROST, LEGION}, 0, 0, {.colossus = 1},
                Hire::COLOSSUS);
        q.leadersMustKill = {PHAETOR, TEMPLARS, BRAXIS, IRON, FROST};
        q.isColossusQuest = true;
    },
    [](QuestObject& q) {
        columns(q, LEGION, 7, {TEMPLARS, IRON, FROST, LEGION}, 30, 500, {}, Hire::NONE);
        // Only the computer's side gets an army of its own; the player's side is not set apart
        // from the empty common army.
        evil(q, {.light = 32, .heavy = 8, .cavalry = 8, .ranged = 10});
        q.specialBattle = true;
        q.shopsAvailable = false;
    },
    [](QuestObject& q) {
        columns(q, LEGION, 7, {TEMPLARS, IRON, FROST, LEGION}, 20, 0, {.siege = 1, .colossus = 1},
                Hire::SIEGE_AND_COLOSSUS);
        // These numbers add up to 40 + 10 + 10 + 20 = 80, the same total that the goal below asks
        // the player to raise.
        evil(q, {.light = 40, .heavy = 10, .cavalry = 10, .ranged = 20});
        q.raiseTotalTroops = 80;
    },
    [](QuestObject& q) {
        columns(q, LEGION, 7, {TEMPLARS, IRON, IMPERIUM, LEGION, BEASTS}, 0, 800,
                {.light = 40, .heavy = 10, .cavalry = 10, .ranged = 20, .siege = 1, .colossus = 1},
                Hire::SIEGE_AND_COLOSSUS);
        q.provincesToConquer = {23, 3};
        q.lastQuest = true;
    },
};

// Chapter 8: Antares of the Death Imperium.
const Row CHAPTER_8[] = {
    [](QuestObject& q) {
        // The rows of this chapter all have a turn limit above 0, and their starting gold climbs
        // from 0 through 200, 750, 1200 and 1600 to 2000.
        columns(q, IMPERIUM, 8, {IMPERIUM, FROST, BRAXIS}, 10, 0, {}, Hire::NONE);
        q.artefactLocation = 18;
    },
    [](QuestObject& q) {
        columns(q, IMPERIUM, 8, {TEMPLARS, IMPERIUM, LEGION, BEASTS}, 20, 200,
                {.light = 20, .heavy = 20, .cavalry = 10, .ranged = 10, .siege = 1, .colossus = 1},
                Hire::SIEGE_AND_COLOSSUS);
        q.treasuryGoldPerTurnNeeded = 160;
        q.computerAttackProvince = 33;
    },
    [](QuestObject& q) {
        columns(q, IMPERIUM, 8, {IMPERIUM}, 20, 750,
                {.light = 10, .heavy = 5, .cavalry = 5, .ranged = 10, .siege = 1, .colossus = 1},
                Hire::SIEGE_AND_COLOSSUS);
        q.killWanderingMonster = 4;
        q.computerAttackProvince = 33;
    },
    [](QuestObject& q) {
        columns(q, IMPERIUM, 8, {IMPERIUM, LEGION, BEASTS}, 15, 1200,
                {.light = 40, .heavy = 20, .cavalry = 10, .ranged = 20, .siege = 1, .colossus = 1},
                Hire::SIEGE_AND_COLOSSUS);
        q.provincesToConquer = {29, 20};
        q.computerAttackProvince = 33;
    },
    [](QuestObject& q) {
        columns(q, IMPERIUM, 8, {IRON, FROST, IMPERIUM}, 15, 1600,
                {.light = 50, .heavy = 20, .cavalry = 10, .ranged = 20, .siege = 1, .colossus = 1},
                Hire::SIEGE_AND_COLOSSUS);
        q.provincesToConquer = {5, 3};
        q.computerAttackProvince = 33;
    },
    [](QuestObject& q) {
        columns(q, IMPERIUM, 8, {PHAETOR, TEMPLARS, BRAXIS, IMPERIUM}, 20, 2000,
                {.light = 50, .heavy = 20, .cavalry = 10, .ranged = 20, .siege = 1, .colossus = 1},
                Hire::SIEGE_AND_COLOSSUS);
        q.provincesToConquer = {15, 23, 17};
        q.computerAttackProvince = 33;
        q.lastQuest = true;
    },
};

// Chapter 9, the final battle: King Lionel against Antares.
void finalBattle(QuestObject& q) {
    // The common army stays empty because both sides get their own below. Each comes to 101: 40 +
    // 20 + 10 + 30 + 1 for the player and 45 + 15 + 15 + 25 + 1 for the computer.
    columns(q, PHAETOR, 9, {PHAETOR, IMPERIUM}, 0, 1000, {}, Hire::SIEGE_AND_COLOSSUS);
    good(q, {.light = 40, .heavy = 20, .cavalry = 10, .ranged = 30, .colossus = 1});
    evil(q, {.light = 45, .heavy = 15, .cavalry = 15, .ranged = 25, .colossus = 1});
    q.specialBattle = true;
    q.shopsAvailable = false;
    q.lastQuest = true;
    q.finalBattle = true;
}

// Entry 0 is chapter 1. The entries are bare pointers that no longer know how many rows their
// table has, so each chapter table must hold at least Q::MISSIONS_PER_CHAPTER rows, and this list
// one entry for each chapter before the final one.
const Row* const CHAPTERS[] = {CHAPTER_1, CHAPTER_2, CHAPTER_3, CHAPTER_4,
                               CHAPTER_5, CHAPTER_6, CHAPTER_7, CHAPTER_8};

} // namespace

bool MissionRows::apply(QuestObject& q, int cNum, int mNum) {
    // Tested before the range check, which would otherwise turn this chapter away. The mission
    // number is not looked at, so any value gives the final battle.
    if (cNum == Q::FINAL_CHAPTER) {
        finalBattle(q);
        return true;
    }
    // Guards both lookups below and runs before anything is written, which is why a refused pair
    // leaves the record as it was.
    if (cNum < 1 || cNum >= Q::FINAL_CHAPTER || mNum < 1 || mNum > Q::MISSIONS_PER_CHAPTER) return false;
    // Both numbers count from 1 and the tables from 0: chapter 3, mission 5 calls CHAPTERS[2][4],
    // the row in which the baron holds province 19.
    CHAPTERS[cNum - 1][mNum - 1](q);
    return true;
}
