/*
 * Fills in a captain's record from its number, and works out what a troop is worth and which
 * picture frame shows it. getCaptain reads characterNum, so that must be set first; it then picks
 * a villager, a leader from the table, a monster or a plain soldier, and derives the numeric
 * alignment and the leader name from what was filled in. The troop values depend on nothing but
 * their arguments. The frame lookups read a leader's number and troop ranks, either from a record
 * handed in or from the running game's two captains. The tables are constant, and results go into
 * the caller's record or the return value.
 */
#include "com/game/tomes/tomeOfCharacters.h"

#include <cstdint>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfIslands.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

namespace {

// --- Troop stats -----------------------------------------------------------

struct StatRow {
    // The rows in statRow are filled by position, so a change to this order silently shifts their
    // numbers into other stats. The names match the strings that getTroopStats accepts.
    int attack, defence, damage, health, maxAttacks, morale, cost;
};

// The values of a kind at a rank; only the four upgradable kinds use the rank.
std::optional<StatRow> statRow(int troopType, int l) {
    // The rank is used as it comes, with no range check. Rank 0 gives the base values, and each
    // further rank adds a fixed step.
    switch (troopType) {
    case CharacterTypes::RANGED_TROOP:
        // At rank 2 this gives attack 5, health 8 and cost 28; defence 1 and damage 3 do not grow.
        return StatRow{3 + l, 1, 3, 6 + l, 1, 3, 20 + 4 * l};
    case CharacterTypes::LIGHT_TROOP:
        return StatRow{4, 2 + l, 5, 8 + l, 1, 4, 12 + 4 * l};
    case CharacterTypes::HEAVY_TROOP:
        // Heavy troops gain attack and defence but no health: rank 2 gives attack 8, defence 6,
        // health still 12, and cost 35.
        return StatRow{6 + l, 4 + l, 8, 12, 2, 6, 25 + 5 * l};
    case CharacterTypes::CAVALRY_TROOP:
        // Rank raises attack and damage together, so rank 2 gives 10 and 12 at a cost of 60.
        return StatRow{8 + l, 4, 10 + l, 24, 1, 8, 50 + 5 * l};
    case CharacterTypes::COLOSSUS_TROOP:
        // From here down the rows ignore the rank, so asking for a higher one returns the same
        // values.
        return StatRow{11, 4, 20, 500, 8, 10, 800};
    case CharacterTypes::CATAPULT:
        return StatRow{5, 0, 20, 100, 1, 5, 250};
    case CharacterTypes::CAPTAIN:
        return StatRow{5, 5, 5, 80, 8, 10, 10000};
    case CharacterTypes::LAND_MONSTER:
        return StatRow{16, 6, 20, 1500, 10, 10, 50000};
    default:
        // No value is returned, instead of a row of zeros, because zero is a real stat: a catapult
        // has defence 0.
        return std::nullopt;
    }
}

// --- The leader table ------------------------------------------------------

struct LeaderEntry {
    // The key that getCaptain looks up. It must be unique, since the first match wins. The table
    // skips 5 and 6 and ends at 10.
    int number;
    // Rule values.
    const char* alignment;
    // No leader's home appears among the vassals of another, or among its own.
    int home;
    // Leaders may share a vassal island: 31 stands under leaders 1, 4 and 10. The length varies
    // too, as leader 10 has four where the others have five.
    std::vector<int> vassals;
    int background;
    int spell1, spell2;
    // Holds the numbers of the leaders whose alignment differs from this one's. Evil leader 1
    // therefore opposes the neutral 3 and 7 and the good 2, 8 and 9, but not the evil 4 and 10.
    // Enmity runs both ways, so a new leader or a changed alignment means editing the other rows
    // as well.
    std::vector<int> enemies;
    std::uint32_t colourA, colourB;
    // Voice keys.
    const char* nameSound;
    const char* factionSound;
    // A key of its own, not joined at run time. In the table it equals the name key, "And" and the
    // faction key, as in "ArglaxxAndTheBeastForce", so the three have to be changed together.
    const char* nameAndFactionSound;
    const char* colossusSound;
    // Texts.
    const char* name;
    // The left and right parts, joined by a space, give the full name: "Bors" and "the Mighty".
    // Nothing checks this, so a renamed leader needs all three texts changed.
    const char* nameLeft;
    const char* nameRight;
    // For a leader this is the faction's name; villagers and monsters put a description of
    // themselves in the same record member.
    const char* title;
    const char* shortDesc;
    // The first word repeats the alignment, so the two must be kept in step by hand.
    const char* disposition;
    // Written as two lines with one break between them, as the monsters' quotes are.
    const char* survivalQuote;
    const char* deity;
};

// Built on the first call and kept until the program ends. The table is constant, so pointers to
// its entries stay valid, which leaderEntry relies on.
const std::vector<LeaderEntry>& leaders() {
    using S = tomeOfSpells;
    using I = tomeOfIslands;
    static const std::vector<LeaderEntry> table{
        {1,
         "evil",
         29,
         {30, 28, 26, 31, 21},
         I::BG_DESERT,
         S::SUMMON_CRITTERS,
         S::WAR_DRUMS,
         {2, 3, 7, 8, 9},
         0x4F4848,
         0x2D2929,
         "Arglaxx",
         "TheBeastForce",
         "ArglaxxAndTheBeastForce",
         "prime_ape",
         "Arglaxx the Savage",
         "Arglaxx",
         "the Savage",
         "Beast Force",
         "A warlord of the burning sands who rules his howling hordes by tooth, claw and appetite.",
         "Evil, Savage and Aggressive",
         "Your bones will make a fine necklace.\nMy pets are hungry!",
         "the Blood Moon"},
        {2,
         "good",
         15,
         {14, 16, 13, 9, 19},
         I::BG_FIELDS,
         S::ARMOURER,
         S::AIRSTRIKE,
         {1, 3, 4, 7, 10},
         0x0033CC,
         0xFFCC00,
         "KingLionel",
         "TheKingdomOfPhaetor",
         "KingLionelAndTheKingdomOfPhaetor",
         "lion_regent",
         "King Lionel",
         "King",
         "Lionel",
         "Kingdom of Phaetor",
         "The golden king of Phaetor, who believes every war can be won by courage, courtesy and a great deal of armour.",
         "Good, Noble and Measured",
         "Yield with honour, or fall with it.\nPhaetor does not break!",
         "the Light of Phaetor"},
        {3,
         "neutral",
         3,
         {8, 2, 7, 1, 10},
         I::BG_TOWN,
         S::SIEGE_MASTERY,
         S::IRON_GAUNTLETS,
         {1, 2, 4, 8, 9, 10},
         0x000000,
         0x019B00,
         "CelenHelmguard",
         "TheIronRepublic",
         "CelenHelmguardAndTheIronRepublic",
         "iron_giant",
         "Celen Helmguard",
         "Celen",
         "Helmguard",
         "Iron Republic",
         "The stern chancellor of the Iron Republic, who trusts thick walls, sound ledgers and nobody at all.",
         "Neutral, Pragmatic and Defensive",
         "The Republic has weighed your worth.\nIt comes up short.",
         "the Great Forge"},
        {4,
         "evil",
         20,
         {18, 21, 14, 31, 13},
         I::BG_SANDSTONE,
         S::ARCHERY,
         S::CALL_LIGHTNING,
         {2, 3, 7, 8, 9},
         0xB30000,
         0xFFFF00,
         "HeChaos",
         "TheLegionOfH",
         "HeChaosAndTheLegionOfH",
         "zeerzabahl",
         "He Chaos",
         "He",
         "Chaos",
         "Legion of H",
         "A tyrant of the red canyons whose legion marches wherever the screams are loudest.",
         "Evil, Tyrannical and Aggressive",
         "Kneel, and I may only take your lands.\nStand, and I take the rest.",
         "the Eye of H"},
        {7,
         "neutral",
         5,
         {6, 4, 11, 12, 10},
         I::BG_ICE,
         S::WAR_DRUMS,
         S::SUMMON_CRITTERS,
         {1, 2, 4, 8, 9, 10},
         0xFB6401,
         0x666666,
         "BorsTheMighty",
         "TheSonsOfFrost",
         "BorsTheMightyAndTheSonsOfFrost",
         "gaiax",
         "Bors the Mighty",
         "Bors",
         "the Mighty",
         "Sons of Frost",
         "A giant of the frozen north who fights for plunder, for song, and mostly for the fun of it.",
         "Neutral, Belligerent and Measured",
         "Ha! A worthy foe at last.\nLet the skalds sing of this day!",
         "the Frost Father"},
        {8,
         "good",
         23,
         {22, 19, 25, 24, 21},
         I::BG_DESERT2,
         S::LEADERSHIP,
         S::MASS_HEAL,
         {1, 3, 4, 7, 10},
         0xFF6600,
         0x000000,
         "SirBelgrave",
         "TheTemplarChurch",
         "SirBelgraveAndTheTemplarChurch",
         "grail_knight",
         "Sir Belgrave",
         "Sir",
         "Belgrave",
         "Templar Church",
         "The grand master of the Templar Church, a knight of iron faith who prays before battle and after it.",
         "Good, Pious and Defensive",
         "Repent while you still have breath.\nThe Church forgives; I do not.",
         "the Holy Grail"},
        {9,
         "good",
         17,
         {24, 25, 32, 16, 38},
         I::BG_FOREST,
         S::CALL_LIGHTNING,
         S::ARCHAEOLOGY,
         {1, 3, 4, 7, 10},
         0x0166FF,
         0xFFFFFF,
         "BaronWolfgang",
         "TheFreeStatesOfBraxis",
         "BaronWolfgangAndTheFreeStatesOfBraxis",
         "spheracles",
         "Baron Wolfgang",
         "Baron",
         "Wolfgang",
         "Free States of Braxis",
         "A sly baron of the forest marches who wins more wars with his wits than his sword, though he keeps both sharp.",
         "Good, Wily and Measured",
         "I had hoped you would be clever.\nNo matter, I am clever enough for two.",
         "Lady Fortune"},
        {10,
         "evil",
         33,
         {27, 31, 32, 25},
         I::BG_SWAMP,
         S::CAUSE_FEAR,
         S::RAISE_DEAD,
         {2, 3, 7, 8, 9},
         0x360033,
         0x000000,
         "Antares",
         "TheDeathImperium",
         "AntaresAndTheDeathImperium",
         "shadow_guardian",
         "Antares the Undying",
         "Antares",
         "the Undying",
         "Death Imperium",
         "The deathless emperor of the black swamps, whose armies grow larger with every battle they lose.",
         "Evil, Ruthless and Measured",
         "Every soldier you send against me\nwill march for me tomorrow.",
         "the Eternal Void"},
    };
    return table;
}

// Searches by number, not by position, because the numbers have a gap: leader 7 is the fifth
// entry. The result is null for a number with no entry, and getCaptain uses that to go on to the
// monsters and soldiers.
const LeaderEntry* leaderEntry(int number) {
    for (const LeaderEntry& entry : leaders())
        if (entry.number == number) return &entry;
    return nullptr;
}

struct MonsterEntry {
    // Also the index of the monster's name in monsterNamesArray, so the name is not repeated here.
    int kind;
    const char* title;
    const char* survivalQuote;
    const char* colossusSound;
};

// Rows must stay in order of kind, starting at 1 with no gaps, because getCaptain picks them by
// position. A sixth row would also need the upper limit in getCaptain raised.
const MonsterEntry monsters[] = {
    {1, "Terror of the Canopy", "HRRRAAAGH!\nThe beast beats its chest and the earth shakes.", "great_kong"},
    {2, "Thinker of Terrible Thoughts", "I have pondered your existence.\nI find it unnecessary.", "platos"},
    {3, "Engine of the Ancients", "INTRUDERS DETECTED.\nCOMMENCING ERADICATION.", "dual_sentinel"},
    {4, "Horror of the Deep Burrows", "Click. Click. Click...\nSomething with far too many legs draws near.",
     "shitzurantula"},
    {5, "Escaped Experiment", "The chains are broken.\nThe mountain remembers what you did.", "yeti_project"},
};

// Kinds 1 to 5 thus take the numbers 12 to 16, clear of the leader table, which ends at 10.
constexpr int MONSTER_NUMBER_OFFSET = 11; // a monster fights as leader number kind + 11

// Copies the table's texts and rule values but leaves characterNum as the caller set it. Alignment
// is copied here as a word only; getCaptain turns it into a number afterwards.
void fillLeader(SailorObject& cObj, const LeaderEntry& e) {
    cObj.alignment = e.alignment;
    cObj.startingIsland = e.home;
    cObj.startingVassalIslands = e.vassals;
    cObj.islandBGFrame = e.background;
    cObj.specialSpell1 = e.spell1;
    cObj.specialSpell2 = e.spell2;
    cObj.enemiesArray = e.enemies;
    cObj.clothesColorA = e.colourA;
    cObj.clothesColorB = e.colourB;
    cObj.captainNameSound = e.nameSound;
    cObj.factionNameSound = e.factionSound;
    cObj.captainAndFactionNameSound = e.nameAndFactionSound;
    cObj.colossusSound = e.colossusSound;
    cObj.characterName = e.name;
    cObj.characterNameMiniLeft = e.nameLeft;
    cObj.characterNameMiniRight = e.nameRight;
    cObj.characterTitle = e.title;
    cObj.shortDesc = e.shortDesc;
    // Despite the member's name, what it receives is the disposition text, such as "Good, Noble
    // and Measured".
    cObj.defaultShipName = e.disposition;
    cObj.survivalQuote = e.survivalQuote;
    cObj.deityString = e.deity;
    // Leader 1 keeps the colossus name its record took at construction.
    if (e.number != 1)
        cObj.colossusName = tomeOfKnowledge::wordAt(tomeOfKnowledge::colossusNamesArray, e.number);
}

// Sets neither alignment nor description, so a monster keeps the alignment its record already had
// and the general description getCaptain gave it.
void fillMonster(SailorObject& cObj, const MonsterEntry& m) {
    cObj.isMonster = true;
    cObj.monsterType = m.kind;
    cObj.characterName = tomeOfKnowledge::wordAt(tomeOfKnowledge::monsterNamesArray, m.kind);
    cObj.characterTitle = m.title;
    cObj.survivalQuote = m.survivalQuote;
    cObj.colossusSound = m.colossusSound;
}

// The villager has number 0 and no table entry. Its neutral alignment becomes alignmentNum 2 in
// getCaptain.
void fillVillager(SailorObject& cObj) {
    cObj.characterName = "Peasant";
    cObj.characterTitle = "Villager";
    cObj.startingIsland = 0;
    cObj.clothesColorA = 0x99CC00;
    cObj.clothesColorB = 0x333399;
    cObj.alignment = "neutral";
}

// --- Portrait frames -------------------------------------------------------

constexpr int PORTRAIT_BASE_FRAME = 100;
// Lifts the upgraded frames clear of the plain ones. For leader numbers 0 to 10 the plain frames
// end at 166, with the colossus, and the upgraded ones start at 171, with the heavy troops.
constexpr int UPGRADED_PORTRAIT_OFFSET = 60;
constexpr int UPGRADED_BUTTON_OFFSET = 200;
constexpr int UPGRADED_LOOK_RANK = 2; // upgraded looks show from this rank

// The rank a leader holds for an upgradable kind key, or none for other keys.
std::optional<int> rankOf(const std::string& key, const SailorObject& leader) {
    // The keys match exactly and in lower case; anything else falls through to no rank.
    if (key == "heavy") return leader.heavyTroopsLevel;
    if (key == "light") return leader.lightTroopsLevel;
    if (key == "ranged") return leader.rangedTroopsLevel;
    if (key == "cavalry") return leader.cavalryTroopsLevel;
    return std::nullopt;
}

// Each kind owns a block of eleven frames, one for each leader number from 0 to 10. A higher
// leader number would run on into the next kind's block.
int kindOffset(const std::string& key) {
    if (key == "heavy") return 11;
    if (key == "light") return 22;
    if (key == "ranged") return 33;
    if (key == "cavalry") return 45; // frame 144 between ranged and cavalry is never used
    if (key == "colossus") return 56;
    return 0; // "captain" and any other key
}

} // namespace

// Returns no value for an unknown kind or an unknown stat name, so a caller must test the result
// before using it. Asking for the "cost" of a heavy troop with a bonus of 2 gives 25 + 5 * 2 = 35.
std::optional<int> tomeOfCharacters::getTroopStats(int troopType, const std::string& stat, int upgradeBonus) {
    const std::optional<StatRow> row = statRow(troopType, upgradeBonus);
    if (!row) return std::nullopt;
    if (stat == "attack") return row->attack;
    if (stat == "defence") return row->defence;
    if (stat == "damage") return row->damage;
    if (stat == "health") return row->health;
    if (stat == "maxAttacks") return row->maxAttacks;
    if (stat == "morale") return row->morale;
    if (stat == "cost") return row->cost;
    return std::nullopt;
}

// Adds the base, the kind's block, the leader's number and the upgrade offset. Heavy troops of
// leader 4 show frame 100 + 11 + 4 = 115 at rank 1 and 175 at rank 2, or 315 at rank 2 when asked
// from the battle button.
int tomeOfCharacters::getSoldierFrameFor(const std::string& cType, const SailorObject& leader,
                                         bool fromBattleButton) {
    int upgradeOffset = 0;
    const std::optional<int> rank = rankOf(cType, leader);
    // The first test asks whether the key has a rank at all, not whether the rank is above zero.
    // Captains and colossi have none, so they keep their plain look.
    if (rank && *rank >= UPGRADED_LOOK_RANK)
        upgradeOffset = fromBattleButton ? UPGRADED_BUTTON_OFFSET : UPGRADED_PORTRAIT_OFFSET;
    return PORTRAIT_BASE_FRAME + kindOffset(cType) + leader.characterNum + upgradeOffset;
}

// Picks the player's captain when hero is true and the computer's otherwise, then leaves the sum
// to getSoldierFrameFor.
int tomeOfCharacters::getSoldierFrame(const std::string& cType, bool hero, bool fromBattleButton) {
    // Only asked while a game runs, with an opposing leader set for the other side.
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    // Stays null when no game exists or the chosen side has no captain yet; both cases take the
    // fallback below.
    const SailorObject* leader = nullptr;
    if (game) leader = hero ? game->myCaptainObject.get() : game->computerCaptainObject.get();
    if (!leader) {
        // One default record is made the first time it is needed and shared from then on. Being
        // static, it outlives this block, so the pointer to it still holds at the return.
        static const SailorObject noLeader;
        leader = &noLeader;
    }
    return getSoldierFrameFor(cType, *leader, fromBattleButton);
}

// Crest frames follow the leader number shifted by one, so number 0 shows frame 1.
int tomeOfCharacters::getCrestFrame(const SailorObject& sailorObject) {
    return sailorObject.characterNum + 1;
}

// Changes the record in place. Numbers 5 and 6 match no branch, so their name stays as it was,
// though the description, alignment number and leader name are still set.
void tomeOfCharacters::getCaptain(SailorObject& cObj) {
    const int n = cObj.characterNum;
    // Set before the branches so that a leader's own description can replace it; villagers,
    // monsters and soldiers keep this one.
    cObj.shortDesc = "About this character.";

    // The order matters: the last branch takes whatever the earlier ones left, which includes 11,
    // numbers above 16 and negative ones.
    if (n == 0) {
        fillVillager(cObj);
    } else if (const LeaderEntry* entry = leaderEntry(n)) {
        fillLeader(cObj, *entry);
    } else if (n > MONSTER_NUMBER_OFFSET && n <= MONSTER_NUMBER_OFFSET + 5) {
        // Number 12 gives index 0 and kind 1, and number 16 gives index 4, the last row.
        fillMonster(cObj, monsters[n - MONSTER_NUMBER_OFFSET - 1]);
    } else if (n != 5 && n != 6) {
        // A name is only read: it takes no draw from the game's stream.
        cObj.characterName =
            "Soldier" + UNumber::toString(snippets::randomBetween(1, 1000, RandomStreams::cosmetic()));
        cObj.isMonster = false;
    }

    // Runs after the branches because they may set the alignment. A word other than these three
    // leaves alignmentNum unchanged.
    if (cObj.alignment == "good")
        cObj.alignmentNum = 1;
    else if (cObj.alignment == "neutral")
        cObj.alignmentNum = 2;
    else if (cObj.alignment == "evil")
        cObj.alignmentNum = 3;

    // Must come last, once a branch has settled the name; copied earlier, it would keep the old
    // one.
    cObj.leaderName = cObj.characterName;
}
