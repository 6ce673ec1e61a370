/*
 * Builds the ordered list of sound names from a compact literal table. An entry is either one
 * whole key or a numbered family, and group expands the entries into plain strings in the order
 * written. makeGroups holds the table; groups runs it on first use and keeps the result, and
 * registrationOrder flattens that result into one list, also once. The order of the lines in the
 * table is therefore the order callers see, and repeated keys pass through unfiltered.
 * REGISTRATIONS and DISTINCT_KEYS in the header are written by hand, so an edit to the table has
 * to be matched there.
 */
#include "com/twsTools/utils/SoundKeys.h"

#include <initializer_list>
#include <string>

namespace {
// One entry of a group: a single key, or a numbered family stem+from..stem+to
// (numbers padded to `width` digits).
struct Entry {
    // For a family this is only the stem. The number follows it directly, so a separator has to be
    // part of the stem: "hurtA_" gives "hurtA_1", while "gotStar" gives "gotStar1".
    std::string key;
    // The width also marks the kind of entry: 0 means a single key, and from and to are then
    // ignored.
    int from = 0, to = 0, width = 0;
    // Left implicit so that a bare string literal in a braced list becomes an entry by itself.
    // Marked explicit, the table below would no longer compile.
    Entry(const char* k) : key(k) {}
    // Both ends of the range count, so {"squadYell", 0, 10} stands for eleven keys. The default of
    // one digit means no padding. Passing 0 digits would turn the entry into a single key made of
    // the bare stem and drop the range.
    Entry(const char* stem, int first, int last, int digits = 1)
        : key(stem), from(first), to(last), width(digits) {}
};

// Keeps the written order and neither sorts nor removes repeats. A family adds its keys in rising
// order at the place where it stands; one whose first number is above its last adds nothing.
std::vector<std::string> group(std::initializer_list<Entry> entries) {
    std::vector<std::string> keys;
    for (const Entry& e : entries) {
        if (e.width == 0) {
            keys.push_back(e.key);
            continue;
        }
        for (int n = e.from; n <= e.to; ++n) {
            std::string digits = std::to_string(n);
            // Pads on the left only when the number is too short: with width 2, "WoodDestruction"
            // runs from "WoodDestruction01" to "WoodDestruction06". Longer numbers are kept whole,
            // so width 1 still gives "hurtA_17". The test also guards the unsigned subtraction,
            // which for "17" and width 1 would wrap to a huge count and make insert throw.
            if (int(digits.size()) < e.width) digits.insert(0, std::size_t(e.width) - digits.size(), '0');
            keys.push_back(e.key + digits);
        }
    }
    return keys;
}

// The thirteen groups expand to 12, 9, 15, 107, 17, 34, 9, 15, 4, 36, 95, 76 and 33 keys, 462
// together, which is REGISTRATIONS. Taking off the four repeats leaves the 458 of DISTINCT_KEYS. A
// new key raises both constants by one, another copy of an existing key raises only the first, and
// widening a family from 1..3 to 1..5 raises both by two, provided the added names are new.
std::vector<std::vector<std::string>> makeGroups() {
    // Inside a group, a bare string is one key and an inner pair of braces is a family. Spelling,
    // case and underscores all matter, because SoundManager looks sounds up by the exact string
    // and playSound simply returns for a key it does not find. Moving a line changes the
    // registration order but not the set of names.
    return {
        // Click, jingles and intro track.
        group({"buttonClick1", "Theme_CaptainBattle", "Victory1", "Victory2", "Failure", "DeathTheme",
               "ChapterJingle", "TitleTheme", "PreBattle_Jingle", "LaurelsTrombone", "LaurelsVictory",
               "bm3_intro_guide"}),
        // Crowd and orchestral stings.
        group({"crowd_applause",
               "crowd_boo",
               {"crowd_cheer", 1, 3},
               "drums_orchestral1",
               "drums_orchestral2",
               "drums_ominous",
               "strings_orchestral"}),
        // Weather and ambience, with the dig and earthquake sounds.
        group({"heavyRain", "lightRain", "snowfall", "thunder", "wind_light", "lightningStrike", "earthquake",
               "digging", "evil_swamp", "rain", "snow_wind", "swamp", "stormOcean", "overland_ambient1",
               "overland_ambient2"}),
        // Fighting figures: armour, weapons, hits and misses, wood and ships,
        // deaths, hurts, rests and squad cries.
        group({{"armour", 1, 3},
               "armourDeath",
               "battleFoley",
               {"defendSword_", 1, 4},
               "fireArrow_2",
               "footSteps",
               {"hitAxe_", 1, 3},
               {"hitBow_", 1, 3},
               {"hitClub_", 1, 3},
               {"hitSword_", 1, 3},
               "jumpLand",
               {"miss", 1, 5},
               "throwSpear",
               "arrowFire",
               "ironGauntlets",
               "mastCracked",
               {"WoodDestruction", 1, 6, 2},
               "shipSinking",
               {"deathA_", 1, 4},
               "deathA_water",
               {"deathB_", 1, 4},
               "deathB_water",
               {"hurtA_", 1, 17},
               {"hurtB_", 1, 17},
               {"hurtCat_", 1, 3},
               "jestA_1",
               "jestB_1",
               "restA_1",
               "restA_2",
               "restB_1",
               "restB_2",
               "squadBoo",
               "squadCheer",
               {"squadYell", 0, 10},
               "taunt"}),
        // Magic.
        group({"magicTinkle", {"spellSound", 1, 16}}),
        // Interface, rewards, animals and water.
        group({"armoury",          "fillUpXPBar",   "gotCoinNew", "cannotAfford",    "collectableAppears",
               "collectableTaken", "dogBark1",      "dogBark2",   "dogWhine1",       "dogWhine2",
               "horseGallop",      "horseWhinny",   "goldcoin",   "goldcoins",       {"gotStar", 1, 5},
               "lastGasp",         "openChest",     "swoosh",     "teleport",        "dealCards",
               "flipCard",         "tarnwickClink", "eating",     "flashFrameHeavy", "town",
               "wooauw1",          "wooauw2",       "splashSoft", "splashHard",      "survivalDrums"}),
        // Leader stingers.
        group({"AntaresStinger", "BelgraveStinger", "BorsStinger", "LionelStinger", "HeChaosStinger",
               "WolfgangStinger", "ArglaxxStinger", "HelmguardStinger", "SlowHitStinger"}),
        // Heavier interface sounds.
        group({"buttonClickHeavy",
               "buttonClickHeavy2",
               "buttonClickHeavy3",
               "CannotBuyNew",
               "CoinsBuyNew",
               "CoinsSellNew",
               "GemsChest_Open",
               {"LeatherParchment_Grab", 1, 3},
               "LevelUpClick",
               "SpecialEvent",
               "Shield_Equip",
               "Book_TurnPage_05",
               "reverseWind"}),
        // Colossus movement.
        group({"colossusArrive", "colossusParry1", "colossusParry2", "colossusThud"}),
        // Music tracks ("TitleTheme" for the second time).
        group({"AntaresEvil",
               "Antares2",
               "Antares3",
               "OldSchoolRock",
               "Orchestral2",
               "Orchestral1",
               "OverworldTheme2",
               "MightyBattle",
               "OverworldEvil",
               "OverworldNordic",
               {"OverworldOverture", 1, 3},
               "TitleTheme",
               "OldTheme",
               "ColossusTheme",
               "ClassicalTheme",
               "RockTheme",
               "CelebrationTheme",
               "EtherealTheme",
               {"UpliftingTheme", 1, 3},
               "MedievalTheme",
               "KingsBanquet",
               "MinstrelTheme",
               "BM_EndChapterTheme",
               "TitleThemeWithVocals2",
               {"LandBattleTheme", 1, 8}}),
        // Narrator lines and the villain's laugh (the Iron Republic's three
        // lines come twice).
        group({{"YouHavePerished", 1, 3},
               "Antares",
               "AntaresAndTheDeathImperium",
               "Arglaxx",
               "ArglaxxAndTheBeastForce",
               "BaronWolfgang",
               "BaronWolfgangAndTheFreeStatesOfBraxis",
               {"EvilLaugh", 1, 3},
               "HeChaos",
               "HeChaosAndTheLegionOfH",
               "CelenHelmguard",
               "CelenHelmguardAndTheIronRepublic",
               "SirBelgrave",
               "SirBelgraveAndTheTemplarChurch",
               "TheBeastForce",
               "TheDeathImperium",
               "TheFourOceansWarHasBegun",
               "TheFreeStatesOfBraxis",
               "TheIronRepublic",
               "TheKingdomOfPhaetor",
               "TheLegionOfH",
               "TheTemplarChurch",
               {"YouHaveLostTheBattle", 1, 3},
               "YouHaveLostTheSiege",
               "YouHaveWonTheBattle",
               "YouHaveWonTheSiege",
               "YouHaveWonTheDuel1",
               "YouHaveLostTheDuel1",
               "WelcomeToBrassmoorCrusader1",
               "WelcomeToBrassmoorCrusader2",
               "ChooseAGameMode",
               "BorsTheMightyAndTheSonsOfFrost",
               "TheSonsOfFrost",
               "BorsTheMighty",
               "CelenHelmguard",
               "CelenHelmguardAndTheIronRepublic",
               "TheIronRepublic",
               "KingLionel",
               "KingLionelAndTheKingdomOfPhaetor",
               "SurvivalRound",
               "ConquerTheRealm",
               "QuickBattle",
               {"Chapter", 1, 9},
               "OneLaurelWillBeDeductedFrom",
               "OneLaurelIsAwardedTo",
               "YouAreCurrentlyInFirstPlace",
               "YouAreCurrentlyInSecondPlace",
               "YouAreCurrentlyInThirdPlace",
               "YouAreCurrentlyInFourthPlace",
               "YouAreCurrentlyInFifthPlace",
               "YouAreCurrentlyInSixthPlace",
               "YouAreCurrentlyInSeventhPlace",
               "YouAreCurrentlyInLastPlace",
               "ChooseYourLeader",
               "TheBattleOfKessaryHasBegun",
               "TheCastleHasFallen",
               "TheCastleIsBreached",
               "TheMissionHasBeenCompleted",
               "TheMissionHasFailed",
               "TheTournamentHasBegun",
               "TheTournamentIsOver",
               "TheDigWasAFailure1",
               "TheDigWasAFailure2",
               "TheDigWasASuccess1",
               "TheDigWasASuccess2",
               "Garrison",
               "Tactics",
               "BuyArmy",
               "AWanderingMonsterHasAppeared",
               "ASpecialEventHasOccured",
               "TheTreasuryIsEmpty1",
               "TheTreasuryIsEmpty2",
               "CongratulationsCrusader",
               {"AnEnemyLeaderIsHere", 1, 3},
               "ATrustedAllyIsHere1",
               "ATrustedAllyIsHere2",
               "AndTheWinnerOfTheWarCouncilIs",
               "WelcomeCrusadersToTheWarCouncil",
               "WelcomeCrusaders"}),
        // Mass battle.
        group({"airstrike_hit",
               "airstrike",
               "archers_launch1",
               "archers_launch2",
               {"arrow_scream", 1, 4},
               "arrows_land",
               "catapult_hit1",
               "cavalry_hit",
               {"crash", 1, 4},
               "large_clash",
               "march_large_army1",
               "march_large_army2",
               "march_med_army1",
               "march_med_army2",
               "march_small_army1",
               "march_small_army2",
               {"melee_scream", 1, 13},
               {"monkey_scream", 1, 5},
               "fall1",
               "fall2",
               {"snarl", 1, 5},
               {"undead_scream", 1, 7},
               {"weapon_hit", 1, 12},
               "ramWall",
               "boilingOilPrepare",
               "boilingOilPour",
               "climbLadder",
               "rebellion",
               {"autoBattle", 1, 5}}),
        // Command buttons, siege engines, cavalry, colossus voices and powers.
        // "lion_regent" is the voice of Phaetor's archangel colossus, as the
        // leader table names it.
        group({{"ButtonSpecial", 1, 5},
               "QuestSnare5",
               "BigDrums",
               "Catapult1",
               "Catapult2",
               "StoneCrush",
               "CatapultMove",
               "CavalryCharge",
               "cavalry_endride",
               "monster_step",
               "dual_sentinel",
               "gaiax",
               "grail_knight",
               "great_kong",
               "iron_giant",
               "platos",
               "prime_ape",
               "lion_regent",
               "shadow_guardian",
               "shitzurantula",
               "spheracles",
               "yeti_project",
               "zeerzabahl",
               "spellHeal",
               "spellFear",
               "inspire_troops",
               "wardrums",
               "debris",
               "StartingWind"}),
    };
}
} // namespace

const std::vector<std::vector<std::string>>& SoundKeys::groups() {
    // A local static is built on the first call, once even if several threads arrive together, so
    // the expansion is paid for a single time. Callers get a reference to this shared table and
    // need no copy of their own.
    static const std::vector<std::vector<std::string>> table = makeGroups();
    return table;
}

// Holds its own copies of the strings, so every name is stored twice once both lists have been
// asked for. The list is const and does not change after it is built.
const std::vector<std::string>& SoundKeys::registrationOrder() {
    static const std::vector<std::string> order = [] {
        std::vector<std::string> all;
        // Going through groups() makes sure the table exists before it is flattened, whichever of
        // the two methods is called first. Group boundaries vanish here: the first group fills
        // positions 0 to 11 and "crowd_applause" lands at 12. "TitleTheme" appears at position 7
        // and again at 235, and a caller that passes each entry to SoundManager::addSound loads it
        // a second time there.
        for (const auto& g : groups())
            all.insert(all.end(), g.begin(), g.end());
        return all;
    }();
    return order;
}
