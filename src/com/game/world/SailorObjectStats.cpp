// The leader record's fighting numbers: the stat tally, the monster's stats,
// powers, health, essence, morale and the army's power.
#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/UNumber.h"

namespace {

// Works out the numbers a leader record fights with and changes them during play. tallyStats
// rebuilds the base figures from the character tables, then adds the captain's powers, which are
// looked up in spellsArray unless a wizard in the battle overrides them. Wounds pass through
// takeDamage or takeDuelDamage and end in doDeath, which clears isAlive. Morale changes also
// refresh the marching power, while getArmyPower weighs the troop counts by their ranks.
constexpr int MAX_STAT_RANK = 2;   // ranks above this tally as this
constexpr int MAX_SPELL_LEVEL = 4; // the highest level a power is held at
constexpr int WIZARD_SPELL_LEVEL = 5;
constexpr int HEALTH_PER_BONUS_POINT = 10;
constexpr int BASE_COLOSSUS_HEALTH = 500;
constexpr int STRONGHOLD_POWER = 75;

// A figure missing from the tables counts as 0.
int stat(int kind, const char* name, int rank) {
    return tomeOfCharacters::getTroopStats(kind, name, rank).value_or(0);
}

// Returns null when there is no list or the power is not held. The pointer leads into the list
// itself, so it must not be kept across a change to that list.
const SpellRecord* findSpell(const std::optional<std::vector<SpellRecord>>& spells, int spellNumber) {
    if (!spells) return nullptr;
    for (const SpellRecord& spell : *spells)
        if (spell.spellNumber == spellNumber) return &spell;
    return nullptr;
}

} // namespace

// The rank comes from the linked captain, or from this record if none is linked, while powers and
// bonuses come from captainObj. The base figures are assigned afresh, so repeated tallies do not
// pile up. Health is refilled too, so a tally in mid-fight wipes out wounds.
void SailorObject::tallyStats(int cType, SailorObject& captainObj) {
    const SailorObject& link = myCaptainObject ? *myCaptainObject : *this;
    const int rank = std::min(link.troopRank(cType), MAX_STAT_RANK);

    attack = UNumber::toInt(stat(cType, "attack", rank) +
                            captainObj.getSpellHitChance(tomeOfSpells::OFFENSIVE_TACTICS));
    damage = stat(cType, "damage", rank) + captainObj.getSpellHitChance(tomeOfSpells::WEAPONSMITH);
    if (cType == CharacterTypes::RANGED_TROOP) {
        attack = UNumber::toInt(attack + captainObj.getSpellHitChance(tomeOfSpells::ARCHERY));
        damage += captainObj.getSpellDamage(tomeOfSpells::ARCHERY);
    }
    defence = UNumber::toInt(stat(cType, "defence", rank) +
                             captainObj.getSpellHitChance(tomeOfSpells::DEFENSIVE_TACTICS));
    individualMorale = stat(cType, "morale", rank);

    // A monster's own figures replace the attack, defence and damage worked out above, powers
    // included. Morale and the number of attacks still follow cType.
    if (isMonster) {
        setupMonster();
    } else if (cType == CharacterTypes::CAPTAIN) {
        attack += captainObj.bonusAttack;
        defence += captainObj.bonusDefence;
        damage += captainObj.bonusDamage;
        maxHealth = stat(cType, "health", rank) + HEALTH_PER_BONUS_POINT * captainObj.bonusMaxHealth;
        currentHealth = maxHealth;
    } else {
        maxHealth = currentHealth = stat(cType, "health", rank);
    }
    maxAttacks = stat(cType, "maxAttacks", rank);
    if (cType == CharacterTypes::CAPTAIN) bonusColossusHealth = 0;
}

// Upgraded soldiers are numbered 10 above their leader: leader 3 gives 13 at rank 2 and 3 at rank
// 1. Other kinds keep the plain number.
int SailorObject::getTroopUpgraded(int troopType) const {
    switch (troopType) {
    case CharacterTypes::LIGHT_TROOP:
    case CharacterTypes::HEAVY_TROOP:
    case CharacterTypes::RANGED_TROOP:
    case CharacterTypes::CAVALRY_TROOP:
        return troopRank(troopType) > 1 ? characterNum + 10 : characterNum;
    default:
        return characterNum;
    }
}

void SailorObject::setupMonster() {
    const int kind = CharacterTypes::LAND_MONSTER;
    const int baseHealth = stat(kind, "health", 0);
    attack = stat(kind, "attack", 0);
    defence = stat(kind, "defence", 0);
    damage = stat(kind, "damage", 0);
    const GameDataObject& g = RunningGame::gameOrFresh();
    if (RunningGame::gameMode() == GameModes::SURVIVAL) {
        const int won = g.survivalFightsWon;
        // Eight wins add 2 to the attack; from ten wins on the gain stays at 4. Health has no such
        // cap and grows by 5 a win.
        attack += std::min(won - 6, 4);
        defence += 4;
        damage += 4;
        maxHealth = currentHealth = baseHealth + 5 * won;
    } else {
        // At difficulty 1 the factor is 0.5, so a base of 200 becomes 300; at difficulty 3 the
        // base is doubled.
        maxHealth = currentHealth =
            UNumber::toInt(baseHealth + (0.25 * g.gameDifficulty + 0.25) * baseHealth);
    }
}

// Starts from an empty list, dropping whatever was learned before; -1 marks an unused slot.
void SailorObject::addStartingSpells() {
    spellsArray = std::vector<SpellRecord>{};
    if (specialSpell1 != -1) addSpell(specialSpell1);
    if (specialSpell2 != -1) addSpell(specialSpell2);
}

// Keeps one entry per power: learning a held power again raises its level by one, up to 4, instead
// of adding a second entry. A new power is fetched at level 4 in survival and level 1 elsewhere.
void SailorObject::addSpell(int spellNumber) {
    if (!spellsArray) spellsArray = std::vector<SpellRecord>{};
    for (SpellRecord& spell : *spellsArray) {
        if (spell.spellNumber == spellNumber) {
            spell.spellLevel = std::min(spell.spellLevel + 1, MAX_SPELL_LEVEL);
            return;
        }
    }
    SpellRecord learned;
    tomeOfSpells::getSpell(learned, spellNumber, RunningGame::gameMode() == GameModes::SURVIVAL ? 4 : 1);
    spellsArray->push_back(learned);
}

// True during a battle when this side has its wizard there, whether or not the leader holds the
// power. Leaders below 10 and leader 10 each have one power left out.
bool SailorObject::isWizardSpell(int spellNumber) const {
    const GameDataObject* g = RunningGame::game();
    if (!g || !g->battleInProgress) return false;
    if (!(isPlayer ? g->playerWizardInBattle : g->computerWizardInBattle)) return false;
    if (characterNum < 10) return spellNumber != tomeOfSpells::RAISE_DEAD;
    if (characterNum == 10) return spellNumber != tomeOfSpells::LEADERSHIP;
    return false;
}

double SailorObject::getSpellHitChance(int spellNumber) const {
    // Asked first, so the wizard's level 5 wins over the level held and also covers a power that
    // was never learned.
    if (isWizardSpell(spellNumber)) return tomeOfSpells::getSpellDetails(spellNumber, WIZARD_SPELL_LEVEL)[0];
    const SpellRecord* spell = findSpell(spellsArray, spellNumber);
    return spell ? tomeOfSpells::getSpellDetails(spellNumber, spell->spellLevel)[0] : 0;
}

double SailorObject::getSpellDamage(int spellNumber) const {
    if (isWizardSpell(spellNumber)) return tomeOfSpells::getSpellDetails(spellNumber, WIZARD_SPELL_LEVEL)[1];
    const SpellRecord* spell = findSpell(spellsArray, spellNumber);
    return spell ? tomeOfSpells::getSpellDetails(spellNumber, spell->spellLevel)[1] : 0;
}

// Gives the level in force, 0 meaning the power cannot be used. The quick battle switch comes
// before the wizard, so turning powers off silences him too.
int SailorObject::checkSpells(int spellNumber) const {
    const int mode = RunningGame::gameMode();
    if (mode == GameModes::QUICK_BATTLE && !RunningGame::gameOrFresh().quickBattleSpellsOn) return 0;
    if (isWizardSpell(spellNumber)) return WIZARD_SPELL_LEVEL;
    const SpellRecord* spell = findSpell(spellsArray, spellNumber);
    if (!spell) return 0;
    if (mode == GameModes::SURVIVAL && spell->spellLevel == 1) return survivalSpellLevel;
    return spell->spellLevel;
}

bool SailorObject::hasAllSpells() const {
    // The size test also keeps the loop's index inside the list.
    if (!spellsArray || static_cast<int>(spellsArray->size()) < tomeOfSpells::maxSpells) return false;
    for (int i = 0; i < tomeOfSpells::maxSpells; ++i)
        if ((*spellsArray)[i].spellLevel != MAX_SPELL_LEVEL) return false;
    return true;
}

void SailorObject::changeHealth(int amt) {
    if (amt < 0) {
        takeDamage(-amt);
        return;
    }
    // The upper bound is kept from going below 0 because std::clamp needs its bounds in order.
    // Healing alone does not set isAlive.
    currentHealth = std::clamp(currentHealth + amt, 0, std::max(maxHealth, 0));
}

bool SailorObject::takeDamage(int amt) {
    // A living record at 0 health has not been filled yet, so it starts from the top: with a
    // maximum of 50, a wound of 20 leaves 30.
    if (isAlive && currentHealth == 0) currentHealth = maxHealth;
    currentHealth -= amt;
    if (currentHealth <= 0) {
        currentHealth = 0;
        doDeath();
    }
    return isAlive;
}

// Duels wear down a separate health figure and leave currentHealth alone, but losing one is still
// a death.
bool SailorObject::takeDuelDamage(int amt) {
    currentDuelHealth -= amt;
    if (currentDuelHealth <= 0) {
        currentDuelHealth = 0;
        doDeath();
    }
    return isAlive;
}

void SailorObject::doDeath() {
    // Makes a second killing blow harmless. In the captains' battle phase only isAlive changes;
    // the arena flag and the crew count are left as they were.
    if (!isAlive) return;
    isAlive = false;
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->gamePhase == GamePhases::CAPTAIN_BATTLE) return;
    visitingArena = false;
    if (characterType == CharacterTypes::CAPTAIN) countCrew(false);
}

void SailorObject::healColossus() {
    if (characterType != CharacterTypes::COLOSSUS_TROOP) return;
    colossusHealth = BASE_COLOSSUS_HEALTH + bonusColossusHealth;
    currentHealth = maxHealth = colossusHealth;
}

// Morale goes through changeMorale, so its limits and events still apply: an ordinary leader with
// no event in force ends at 99.
void SailorObject::doFullHeal() {
    changeHealth(maxHealth);
    changeHunger(100);
    changeMorale(100);
    isAlive = true;
}

void SailorObject::changeEssence(int amt) {
    if (currentEssence < 0) {
        currentEssence = 0;
        return;
    }
    currentEssence = std::clamp(currentEssence + amt, 0, std::max(maxEssence, 0));
}

// Also refreshes the marching power, which is why changeMorale calls it and drops the result.
// Morale 50 gives 200 + 19 * 50 = 1150.
int SailorObject::getMorale() {
    armyMarchingPower = 200 + 19 * crewMorale;
    return crewMorale;
}

void SailorObject::changeMorale(int amt, bool showPopup) {
    (void)showPopup; // morale changes show no popup of their own
    switch (RunningGame::specialEventNumber()) {
    case tomeOfSpecialEvents::SPECIAL_EVENT_SPILLED_PUDDING:
        // The two tests run in turn: a gain of 5 becomes -1 and then -2, and a loss of 3 becomes
        // -6.
        if (amt > 0) amt = -1;
        if (amt <= 0) amt *= 2;
        break;
    case tomeOfSpecialEvents::SPECIAL_EVENT_KNIGHTS_OF_LEGEND:
        amt = 100;
        break;
    default:
        break;
    }
    // The Death Imperium's army knows no fear and no cheer.
    if (characterNum == 10) {
        crewMorale = 100;
        getMorale();
        return;
    }
    crewMorale = std::clamp(crewMorale + amt, 1, 99);
    getMorale();
}

int SailorObject::getArmyPower() {
    // Rank 1 counts a soldier twice and rank 2 three times. Ten light troops at rank 1 give 30, so
    // 31 with the base point; a leader of level 4 who is no garrison commander adds 7, making 38.
    const double troops = 1.5 * troopsLight * (1 + lightTroopsLevel) +
                          2.5 * troopsHeavy * (1 + heavyTroopsLevel) +
                          1.0 * troopsRanged * (1 + rangedTroopsLevel) +
                          4.0 * troopsCavalry * (1 + cavalryTroopsLevel) + 75.0 * troopsColossus;
    int power = 1 + UNumber::ceilToInt(troops);
    countCrew(false);
    if (!isGarrisonCommander()) power = UNumber::toInt(power + 5 + characterLevel / 2.0);
    const GameDataObject* g = RunningGame::game();
    if (g && g->destProvinceObj && g->destProvinceObj->isStronghold &&
        g->destProvinceObj->itemOwner == characterNum)
        power += STRONGHOLD_POWER;
    return power;
}

// Any change refills the essence: three tomes in hand give a maximum of 6, and all 6 are ready at
// once.
void SailorObject::addSorcererTomes(int a) {
    currentSorcererTomes += a;
    maxEssence = 2 * currentSorcererTomes;
    currentEssence = maxEssence;
}

void SailorObject::upgradeBoulder(bool max) {
    constexpr int MAX_AMMUNITION = 7;
    // Sets the level from the leader's own instead of adding to it: level 10 gives 3.3, rounded up
    // to 4. The cap of 7 holds for both ways.
    if (max)
        catapultTroopsLevel = UNumber::ceilToInt(0.33 * characterLevel);
    else
        catapultTroopsLevel += 1;
    catapultTroopsLevel = std::min(catapultTroopsLevel, MAX_AMMUNITION);
}
