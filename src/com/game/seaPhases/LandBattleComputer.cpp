// The computer's side of a land battle. It has no object of its own: the
// command bar decides for it, one decision whenever the battle asks, and
// hands the order to the battle, which carries it out at the computer's
// stages of the turn. Every draw here changes the battle, so all of them
// come from the game's stream; only the bubble's looks are cosmetic.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/CatapultArcs.h"
#include "com/game/misc/CatapultTargets.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/SiegeOrders.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

#include <cctype>
#include <cstdlib>

namespace {
// The leader roll is made anew on each search try and overrides the code drawn; the ranged one is
// made when code 2 comes up.
constexpr double LEADER_PICK_CHANCE = 0.15, RANGED_PICK_CHANCE = 0.4, STRONGEST_CHANCE = 0.75;
constexpr int TROOP_SEARCH_TRIES = 500;
// With 80 health at full, a leader at 19 counts as wounded and one at 20 does not.
constexpr double WOUNDED_LEADER_SHARE = 0.25, WOUNDED_LEADER_LEAVES = 0.7, MEET_THEIR_LEADER = 0.33;
constexpr double POWER_ODDS_BASE = 0.01, POWER_ODDS_SPREAD = 0.3;
constexpr int UNDEAD_LEADER = 10;
constexpr int SIEGE_CALL_LIMIT = 100;

// The army-ratio bands: the player's army as a percentage of the computer's.
struct Band {
    int above;
    double chance;
};
// Sorted from the highest bound down, because the first band passed wins; with a low bound in
// front, larger ratios would stop there and never reach their own band.
constexpr Band ENTER_BANDS[] = {{100, 0.033}, {80, 0.066}, {60, 0.15}, {50, 0.2}, {25, 0.25}};
constexpr double SMALLEST_BAND_CHANCE = 0.3;

GameDataObject* game() {
    return GlobalVars::gameDataObject.get();
}
SailorObject* heroRecord() {
    GameDataObject* g = game();
    if (!g) return nullptr;
    return g->playerCaptainObject ? g->playerCaptainObject.get() : g->myCaptainObject.get();
}
SailorObject* computerRecord() {
    GameDataObject* g = game();
    return g ? g->computerCaptainObject.get() : nullptr;
}
// Many conditions put the coin before the troop count, so the draw is taken even when the count
// then refuses. Swapping the operands would shift the results of later draws.
bool coin(double chance) {
    return snippets::coinFlip(chance, RandomStreams::game());
}
bool inColossusQuest() {
    const GameDataObject* g = game();
    return g && g->isColossusQuest;
}
// A land monster or a garrison moves no leader and casts nothing.
bool computerIsBeast() {
    // A missing record counts as a beast too, so the callers give no leader's order without one.
    const SailorObject* enemy = computerRecord();
    return !enemy || enemy->isMonster || enemy->isGarrison || enemy->isGarrisonCommander();
}
// The kind a pick code stands for, when the side has it; 0 otherwise.
int kindForCode(int code, const SailorObject& side, bool leaderOnField) {
    // Zero is the refusal, which lets selectTroop test the result directly and try again. Codes
    // outside 1 to 6 are refused as well.
    switch (code) {
    case 1:
        return side.isAlive && leaderOnField ? CharacterTypes::CAPTAIN : 0;
    case 2:
        return coin(RANGED_PICK_CHANCE) && side.troopsRanged > 0 ? CharacterTypes::RANGED_TROOP : 0;
    case 3:
        return side.troopsLight > 0 ? CharacterTypes::LIGHT_TROOP : 0;
    case 4:
        return side.troopsHeavy > 0 ? CharacterTypes::HEAVY_TROOP : 0;
    case 5:
        return side.troopsCavalry > 0 ? CharacterTypes::CAVALRY_TROOP : 0;
    case 6:
        return side.troopsColossus > 0 ? CharacterTypes::COLOSSUS_TROOP : 0;
    default:
        return 0;
    }
}
} // namespace

// Decides in a fixed order: the siege branch, then the leader's move, then a power, then an
// ordinary attack. The first step that gives an order returns, so the later ones are not rolled.
void LandButtonsPanel::doComputerEnemyAI(bool meleeChoice) {
    (void)meleeChoice; // the battle's phase tells a melee choice apart
    // Cleared here and not in doSiegeAI, which calls itself: cleared there, the count would never
    // reach its limit.
    siegeAIExhausted = 0;
    LandBattle* b = battle();
    SailorObject* enemy = computerRecord();
    if (!b || !enemy) return;
    if (isSiegeBattle) {
        doSiegeAI();
        return;
    }
    if (inColossusQuest()) {
        troopsSelected = troopsTargeted = CharacterTypes::COLOSSUS_TROOP;
    } else {
        // Both kinds are settled before the leader and power checks, because those pass
        // troopsSelected and troopsTargeted along with their orders.
        troopsSelected = selectTroop(false, true);
        troopsTargeted = selectTroop(false, false);
    }
    if (doLeaderOnFieldAI()) return;
    if (attemptUseCommand()) return;

    int option = snippets::randomBetween(1, 3);
    // Low morale redraws a 1 once, so with even draws a furious attack falls from one in three to
    // one in nine.
    if (enemy->getMorale() < moraleThreshold && option == 1) option = snippets::randomBetween(1, 3);
    std::string order;
    if (b->battlePhase == BattlePhases::MELEE_PHASE || inColossusQuest()) {
        order = option == 1   ? BattleOrders::ATTACK_FURIOUS
                : option == 2 ? BattleOrders::ATTACK_CAUTIOUS
                              : BattleOrders::ATTACK_NORMAL;
    } else if (enemy->troopsRanged > 0) {
        order = BattleOrders::RANGED_FIRE;
    } else {
        order = coin(0.5) ? BattleOrders::AGGRESSIVE : BattleOrders::DEFENSIVE;
    }
    showEnemyOrders(getOrderString(std::to_string(troopsSelected), order, std::to_string(troopsTargeted)), 1);
    updateEnemyOrders(order, troopsSelected, troopsTargeted);
}

// Rolls down a chain of orders and, when storming, may call itself again if nothing came up. Each
// pass adds to siegeAIExhausted, so the hundredth call flees instead of recursing further.
void LandButtonsPanel::doSiegeAI() {
    ++siegeAIExhausted;
    if (siegeAIExhausted >= SIEGE_CALL_LIMIT) {
        updateEnemySiegeOrders(SiegeOrders::FLEE);
        return;
    }
    LandBattle* b = battle();
    const SailorObject* enemy = computerRecord();
    if (!b || !enemy) return;
    auto announce = [this](const std::string& text, const std::string& order) {
        showEnemyOrders(text, 1);
        updateEnemySiegeOrders(order);
    };
    if (attemptUseCommand()) return;
    const int light = enemy->troopsLight, heavy = enemy->troopsHeavy, ranged = enemy->troopsRanged;

    // A later coin is thrown only after the branches above it have failed, so the chances below
    // hold for their own step and are not shares of all turns.
    if (playerBesieged) {
        // The computer storms the player's castle.
        if (coin(0.5) && enemy->troopsColossus > 0) {
            announce("Titanic smash!", SiegeOrders::COLOSSUS_SMASH_WALLS);
        } else if (coin(0.1 + 0.015 * light + 0.1 * b->ladderPhase) && light > 0) {
            // With 20 light troops and a ladderPhase of 1, the chance at this step is 0.1 + 0.3 +
            // 0.1 = 0.5.
            announce("Scale the walls!", SiegeOrders::RUN_TO_WALL);
        } else if (coin(0.1 + 0.015 * heavy) && heavy > 0 && !b->hasBatteringRam) {
            // Without a ram 20 heavy troops get 0.4 here; once there is one, the next branch gives
            // them 0.5.
            announce("Battering ram!", SiegeOrders::BATTERING_RAM);
        } else if (coin(0.2 + 0.015 * heavy) && heavy > 0 && b->hasBatteringRam) {
            announce("Battering ram!", SiegeOrders::BATTERING_RAM);
        } else if (coin(0.1 + 0.01 * ranged) && ranged > 0) {
            announce("Archers, fire!", SiegeOrders::RANGED_FIRE);
        } else if (b->catapultStrength > 0) {
            // Target and power are set before the announcement, since updateEnemySiegeOrders reads
            // both members. While catapultStrength lasts, this branch takes whatever the coins
            // left over, and no further pass follows.
            catapultTarget = CatapultTargets::MISC;
            catapultPower = CatapultArcs::MISC;
            announce("Launch catapults!", SiegeOrders::LAND_CATAPULTS);
        } else if (enemy->troopsColossus <= 0 && ranged <= 0 && heavy <= 0 && light <= 0) {
            // Cavalry is not counted: an army of riders alone, with its catapults gone, flees here
            // without a bubble.
            updateEnemySiegeOrders(SiegeOrders::FLEE);
        } else {
            doSiegeAI();
        }
        return;
    }
    // The computer holds its castle: it always finds something to do.
    if (coin(0.15) && ranged > 0) {
        announce("Archers, fire!", SiegeOrders::RANGED_FIRE);
    } else if (coin(0.1) && !b->hasBatteringRam && !b->attackersAtWall && b->boilingOilLevel < 1) {
        announce("Boiling oil!", SiegeOrders::BOILING_OIL);
    } else if (coin(0.75) && (b->hasBatteringRam || b->attackersAtWall || coin(0.05))) {
        // A ram or attackers at the wall make this three in four. With neither, the inner coin
        // must succeed too: 0.75 times 0.05 gives 0.0375.
        announce("Boiling oil!", SiegeOrders::BOILING_OIL);
    } else {
        catapultTarget = CatapultTargets::MISC;
        catapultPower = CatapultArcs::MISC;
        announce("Launch catapults!", SiegeOrders::FIRE_CATAPULT);
    }
}

// The result is a pick code for kindForCode, not a CharacterTypes value. The weighed path never
// names archers or the leader; those come from the random draw at the end.
int LandButtonsPanel::getMostPowerfulTroop(bool myTroop) {
    if (myTroop) {
        const SailorObject* enemy = computerRecord();
        if (enemy && coin(STRONGEST_CHANCE)) {
            if (enemy->troopsColossus > 0) return 6;
            // Ties go to the kind tested first: 10 cavalry, 10 heavy and 9 light give 5. With none
            // of the three the answer is also 5, which kindForCode refuses, and the search goes
            // on.
            if (enemy->troopsCavalry >= enemy->troopsHeavy && enemy->troopsCavalry >= enemy->troopsLight)
                return 5;
            if (enemy->troopsHeavy >= enemy->troopsLight) return 4;
            return 3;
        }
    }
    return snippets::randomBetween(1, 6);
}

int LandButtonsPanel::selectTroop(bool heroTurn, bool selectingMyTroop) {
    LandBattle* b = battle();
    // The computer aims at what the player sent.
    if (!heroTurn && !selectingMyTroop && b && b->heroTroopsSelected != 0) return b->heroTroopsSelected;
    // The flags differ when the computer picks its own kind and when the player picks a target;
    // both cases look at the computer's army.
    const bool computerSide = heroTurn != selectingMyTroop;
    const SailorObject* side = computerSide ? computerRecord() : heroRecord();
    const bool leaderOnField = b && (computerSide ? b->computerLeaderInBattle : b->playerLeaderInBattle);
    if (side) {
        // Bounded on both sides: a side with nothing to take falls back below.
        for (int tries = 0; tries < TROOP_SEARCH_TRIES; ++tries) {
            int code = getMostPowerfulTroop(selectingMyTroop);
            // For a target drawn evenly from six codes, the leader comes up with 0.15 + 0.85 / 6,
            // about 0.29 a try, but is refused while off the field.
            if (coin(LEADER_PICK_CHANCE)) code = 1;
            if (const int kind = kindForCode(code, *side, leaderOnField)) return kind;
        }
        // The computer's own kind falls back to its leader on the field.
        if (!heroTurn && selectingMyTroop && side->isAlive && leaderOnField) return CharacterTypes::CAPTAIN;
    }
    if (!b) return 0;
    // The counts gave nothing, so the first living figure that is not a leader decides.
    for (const auto& figure : computerSide ? b->enemySailorsArray : b->mySailorsArray)
        if (figure && !figure->isDead && figure->cType != CharacterTypes::CAPTAIN) return figure->cType;
    return 0;
}

// True means the order has been given and the computer's decision is over. One and the same order
// brings the leader in or takes it out, so the rolls decide on moving, whichever way.
bool LandButtonsPanel::doLeaderOnFieldAI() {
    LandBattle* b = battle();
    if (!b || inColossusQuest() || computerIsBeast()) return false;
    const SailorObject* leader = nullptr;
    for (const auto& figure : b->enemySailorsArray)
        if (figure && figure->myCaptainObject &&
            figure->myCaptainObject->characterType == CharacterTypes::CAPTAIN)
            leader = figure->myCaptainObject.get();
    const bool onField = b->computerLeaderInBattle;
    const bool wounded =
        onField && leader && leader->currentHealth < leader->maxHealth * WOUNDED_LEADER_SHARE;
    // A wounded leader who fails this still gets the band roll. At a ratio of 90 that is 0.033, so
    // it leaves with 0.7 + 0.3 times 0.033, about 0.71.
    bool move = wounded && coin(WOUNDED_LEADER_LEAVES);
    if (!move) move = b->playerLeaderInBattle && !onField && coin(MEET_THEIR_LEADER);
    if (!move) move = getCaptainEnterBattleChance();
    if (move) updateEnemyOrders(BattleOrders::ENTER_OR_LEAVE_THE_FIELD, troopsSelected, troopsTargeted);
    return move;
}

// The bounds are strict: a ratio of 100 misses the first band and gets 0.066, while 20 passes none
// and keeps 0.3. For a leader on the field the roll means leaving, at half the chance.
double LandButtonsPanel::captainEnterChance(int ratio, bool leaderOnField) {
    double chance = SMALLEST_BAND_CHANCE;
    for (const Band& band : ENTER_BANDS) {
        if (ratio > band.above) {
            chance = band.chance;
            break;
        }
    }
    return leaderOnField ? chance / 2 : chance;
}

bool LandButtonsPanel::getCaptainEnterBattleChance() {
    const SailorObject* hero = heroRecord();
    const SailorObject* enemy = computerRecord();
    const LandBattle* b = battle();
    if (!hero || !enemy || !b) return false;
    // An army of none against the player's is "beyond every band".
    const int ratio = enemy->currentCrew > 0
                          ? UNumber::toInt(snippets::get_percentage(hero->currentCrew, enemy->currentCrew))
                          : ENTER_BANDS[0].above + 1;
    // An army of 60 against the computer's 80 is a ratio of 75 and gives 0.15. An empty computer
    // army stands at 101 and gives 0.033.
    return coin(captainEnterChance(ratio, b->computerLeaderInBattle));
}

bool LandButtonsPanel::attemptUseCommand() {
    const GameDataObject* g = game();
    SailorObject* enemy = computerRecord();
    LandBattle* b = battle();
    if (!g || !enemy || !b || g->isColossusQuest || computerIsBeast()) return false;
    if (GlobalVars::saveGameObject && GlobalVars::saveGameObject->gameMode == GameModes::QUICK_BATTLE &&
        !g->quickBattleSpellsOn)
        return false;
    // Drawn once and shared by the whole table. At odds of 0.16 with five powers ready, the chance
    // that one of them is cast is 1 minus 0.84 to the fifth, about 0.58.
    const double odds = POWER_ODDS_BASE + RandomStreams::game().next() * POWER_ODDS_SPREAD;
    const bool siege = isSiegeBattle;
    const bool undeadFoe = g->myCaptainObject && g->myCaptainObject->characterNum == UNDEAD_LEADER;
    struct Try {
        const std::string& order;
        int power;
        bool allowed;
    };
    // The rows are rolled from the top and the first success ends the search, so their order is a
    // priority. Dividing by 2.0 keeps the half: of 41 starters, 20 left are below 20.5.
    const Try tries[] = {
        {BattleOrders::RAISE_DEAD, tomeOfSpells::RAISE_DEAD,
         enemy->currentCrew < b->enemyTroopsStartedBattle / 2.0},
        {BattleOrders::AIRSTRIKE, tomeOfSpells::AIRSTRIKE, true},
        {BattleOrders::IRON_GAUNTLETS, tomeOfSpells::IRON_GAUNTLETS, true},
        {BattleOrders::CALL_LIGHTNING, tomeOfSpells::CALL_LIGHTNING, true},
        {BattleOrders::MASS_HEAL, tomeOfSpells::MASS_HEAL, b->getTotalTroopsInjured(false, false) > 0},
        {BattleOrders::WAR_DRUMS, tomeOfSpells::WAR_DRUMS, !siege && !undeadFoe},
        {BattleOrders::SUMMON_CRITTERS, tomeOfSpells::SUMMON_CRITTERS, !siege},
        {BattleOrders::CAUSE_FEAR, tomeOfSpells::CAUSE_FEAR, !siege && !undeadFoe},
    };
    for (const Try& t : tries) {
        // Only a power that could be cast is rolled for.
        if (!t.allowed || enemy->checkSpells(t.power) <= 0 || enemy->currentEssence <= 0) continue;
        if (!coin(odds)) continue;
        updateEnemyOrders(t.order, troopsSelected, troopsTargeted);
        return true;
    }
    return false;
}

std::string LandButtonsPanel::getOrderString(const std::string& selected, const std::string& newOrders,
                                             const std::string& targeted) {
    (void)targeted; // the target is not named
    std::string kind = CharacterTypes::getCharacterType(UNumber::toInt(std::atof(selected.c_str())));
    // An empty name has no first letter to change, and the cast keeps toupper defined for negative
    // characters.
    if (!kind.empty()) kind[0] = char(std::toupper(static_cast<unsigned char>(kind[0])));
    if (kind == "Captain")
        kind = "Leader";
    else if (kind != "Colossus")
        kind += " Troops";
    std::string words = "Tactical Attack";
    if (newOrders == BattleOrders::RANGED_FIRE) {
        if (kind == "Colossus") {
            const SailorObject* enemy = computerRecord();
            return tomeOfKnowledge::getRandomChatter("battle", enemy ? enemy->characterNum : 0);
        }
        words = "Fire arrows!";
    } else if (newOrders == BattleOrders::ATTACK_FURIOUS) {
        words = "Furious attack";
    } else if (newOrders == BattleOrders::ATTACK_CAUTIOUS) {
        words = "Defensive attack";
    }
    return kind + " : " + words + "!";
}

void LandButtonsPanel::updateEnemyOrders(const std::string& newOrders, int ts, int tt) {
    if (LandBattle* b = battle()) b->updateEnemyOrders(newOrders, ts, tt);
    hideEnemyOrders();
    killInfo();
}

// Target and power go along with orders other than the catapults' too, then holding the values
// last set.
void LandButtonsPanel::updateEnemySiegeOrders(const std::string& orders) {
    if (LandBattle* b = battle()) b->updateSiegeOrders(catapultTarget, catapultPower, false, orders);
}
