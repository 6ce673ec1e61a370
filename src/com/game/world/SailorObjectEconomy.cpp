// The leader record's purse and standing: gold and tokens, pay and income,
// provinces, experience and levels, enemies, and the power score.
#include <algorithm>
#include <cstdlib>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/Achievements.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfIslands.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

namespace {

constexpr int MERCHANT_PRINCE_GOLD = 3000;
constexpr int UNPAID_ARMY_MORALE = -25;
constexpr int XP_FOR_NEW_LAND = 25;
constexpr int XP_FOR_RECLAIMED_LAND = 5;
constexpr int MAX_BONUS_POINTS = tomeOfKnowledge::maxSkillLevel;
// Draws may land on a bonus that is already full, so the search is bounded. With all four full it
// ends after 250 draws and raises nothing.
constexpr int BONUS_DRAWS = 250;
constexpr int POWER_DRAWS = 100;
constexpr int POWER_LEVEL_WANTED = 3; // a computer leader raises only powers held below this

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void appendOnce(std::vector<int>& list, int value) {
    if (!contains(list, value)) list.push_back(value);
}

// Does nothing while there is no map, so provinces can change hands before one exists.
void redraw(int provinceId, std::uint32_t colour) {
    if (SailingWorld* map = RunningGame::map()) map->redrawIsland(provinceId, colour);
}

} // namespace

// --- Gold and award tokens ---

void SailorObject::changeGold(int amt, bool showPopup) {
    // A sum outside the range is cut off silently: spending 30 with 20 in the purse leaves 0, and
    // 99990 plus 50 gives 99999. Callers that need the full price paid must compare first, as
    // buyCrew does.
    gold = std::clamp(gold + amt, 0, MAX_GOLD);
    // The flag latches, so the achievement is requested once per record even if the gold later
    // falls and climbs past 3000 again.
    if (isPlayer && gold >= MERCHANT_PRINCE_GOLD && !merchantPrince) {
        merchantPrince = true;
        if (GlobalVars::gamePortal) GlobalVars::gamePortal->setAchievement(Achievements::MERCHANT_PRINCE);
    }
    if (isPlayer && showPopup && amt != 0) {
        if (amt > 0)
            RunningGame::popup("You gained " + UNumber::toString(amt) + " gold.", PopupTypes::GOLD);
        else
            RunningGame::popup("You lost " + UNumber::toString(std::abs(amt)) + " gold.", PopupTypes::GOLD);
    }
}

void SailorObject::changeLaurels(int amt, bool showPopup) {
    (void)showPopup; // Laurels are announced by whoever hands them out
    laurels = std::clamp(laurels + amt, 0, MAX_LAURELS);
}

void SailorObject::changeOceanHearts(int amt, bool showPopup) {
    oceanHearts = std::clamp(oceanHearts + amt, 0, MAX_OCEAN_HEARTS);
    if (isPlayer && showPopup && amt != 0) {
        if (amt > 0)
            RunningGame::popup("You gained " + UNumber::toString(amt) + " Ocean Heart!", PopupTypes::GOLD);
        else
            RunningGame::popup("You lost " + UNumber::toString(std::abs(amt)) + " Ocean Hearts!",
                               PopupTypes::GOLD);
    }
}

// --- Pay and income ---

void SailorObject::payCrew() {
    // The recount works out crewSalary, so it has to come before the comparison and the deduction
    // below.
    countCrew(false);
    if (eliminated) return;
    const int setting = RunningGame::armySalarySetting();
    const std::vector<int>& moraleBySetting = tomeOfKnowledge::armySalarySettings;
    // A setting outside the table changes no morale instead of reading past its end.
    if (setting >= 0 && setting < static_cast<int>(moraleBySetting.size()))
        changeMorale(moraleBySetting[setting]);
    // Compared before the deduction, while gold still shows what the leader can afford. The
    // penalty comes on top of the setting's morale change. With a salary of 80 and 50 gold, morale
    // takes the extra -25 and the purse ends at 0, with no debt carried over.
    if (crewSalary > gold) {
        if (isPlayer)
            RunningGame::popup(characterTitle + " cannot afford to pay the army! -25 morale",
                               PopupTypes::MORALE);
        changeMorale(UNPAID_ARMY_MORALE);
    }
    changeGold(-crewSalary);
}

// Stores the result in currentIncome as well as returning it, but pays nothing; updateIncome does
// that. The event is applied first, then the computer leader's bonus. Provinces worth 100 under
// plenty give 200; a computer leader at difficulty 2 gets 200 * 1.5 * 2 = 600.
int SailorObject::getIncome() {
    double income = tomeOfIslands::tallyIslandIncome(islandsOwnedArray);
    switch (RunningGame::specialEventNumber()) {
    case tomeOfSpecialEvents::SPECIAL_EVENT_LAND_OF_PLENTY:
        income *= 2;
        break;
    // Halves round up, so 101 gives 51.
    case tomeOfSpecialEvents::SPECIAL_EVENT_LAND_OF_BLIGHT:
        income = UNumber::ceilToInt(income / 2);
        break;
    default:
        break;
    }
    if (!isPlayer) income = UNumber::toInt(income * 1.5) * RunningGame::gameOrFresh().gameDifficulty;
    currentIncome = UNumber::toInt(income);
    return currentIncome;
}

void SailorObject::updateIncome() {
    if (eliminated) return;
    currentIncome = getIncome();
    changeGold(currentIncome);
    getMorale();
}

// --- Provinces ---

void SailorObject::ownIsland(const std::shared_ptr<SeaObject>& island, bool moveHere) {
    if (!island) return;
    currentIsland = island;
    GameDataObject* g = RunningGame::game();
    if (g) g->freeUpLand(island->idNum, characterNum);
    // Provinces handed out before the game has started bring no experience.
    const bool started = g && g->gameStarted;
    // Keeps the list free of duplicates. A province already listed is not added again and earns 5
    // experience instead of 25.
    if (!contains(islandsOwnedArray, island->idNum)) {
        islandsOwnedArray.push_back(island->idNum);
        if (started) addXP(XP_FOR_NEW_LAND);
    } else if (started) {
        addXP(XP_FOR_RECLAIMED_LAND);
    }
    island->itemOwner = characterNum;
    const SaveGameObject& saved = RunningGame::saved();
    // A computer leader transfers armies in every case. For the player, a positive
    // newGarrisonSetting is enough alone, while garrisonAllocationSetting counts only together
    // with moveHere.
    if ((moveHere && saved.garrisonAllocationSetting > 0) || saved.newGarrisonSetting > 0 || !isPlayer)
        transferArmies(true);
    redraw(island->idNum, tomeOfKnowledge::getProvinceColor(characterNum));
}

void SailorObject::loseIsland(const std::shared_ptr<SeaObject>& island, const std::string& eliminatedByName) {
    if (!island) return;
    island->destroyArmy();
    island->itemOwner = 0;
    std::erase(islandsOwnedArray, island->idNum);
    redraw(island->idNum, tomeOfKnowledge::getProvinceColor(0));
    // Runs after the erase, so losing the last province leaves an empty list. Losing the starting
    // island eliminates the leader even if other provinces remain.
    if (islandsOwnedArray.empty() || island->idNum == startingIsland) {
        eliminated = true;
        eliminatedBy = eliminatedByName;
    }
}

bool SailorObject::checkOwnsIsland(int idNum, bool checkAllies) const {
    if (contains(islandsOwnedArray, idNum)) return true;
    if (!checkAllies) return false;
    const GameDataObject* g = RunningGame::game();
    if (!g) return false;
    // An ally here is any other leader that this record does not count as an enemy; the other
    // leader's own enemy list is not consulted.
    for (const auto& other : g->captainsArray)
        if (other && other.get() != this && !checkEnemies(other->characterNum) &&
            contains(other->islandsOwnedArray, idNum))
            return true;
    return false;
}

void SailorObject::improveLand() {
    // The index draw below needs at least one entry, since an empty list would give an upper bound
    // of -1.
    if (islandsOwnedArray.empty()) return;
    const int index = snippets::randomBetween(0, static_cast<int>(islandsOwnedArray.size()) - 1);
    const int roll = snippets::randomBetween(1, 100);
    const GameDataObject* g = RunningGame::game();
    const std::shared_ptr<SeaObject> province = g ? g->getIsland(islandsOwnedArray[index]) : nullptr;
    // The chance is 4 percent per difficulty step, so at difficulty 2 a roll of 1 to 8 succeeds.
    // Drawing an improved province ends the call without a second draw.
    if (!province || roll > 4 * RunningGame::gameOrFresh().gameDifficulty || province->improved) return;
    // The price uses the value before it doubles: a province worth 20 costs 100 gold and is then
    // worth 40.
    changeGold(-5 * province->itemValue);
    province->improved = true;
    province->itemValue *= 2;
    redraw(province->idNum, province->provinceColor);
}

// --- Experience and levels ---

void SailorObject::checkLevelCap() {
    // In the campaign the cap grows by 6 per chapter, so chapter 3 allows level 18. Other modes
    // use 50.
    maxCharacterLevel =
        RunningGame::gameMode() == GameModes::CAMPAIGN ? 6 * RunningGame::gameOrFresh().currentChapter : 50;
}

// Also refreshes maxCharacterLevel, so a call can change the record.
int SailorObject::getNextXP() {
    checkLevelCap();
    if (RunningGame::gameMode() == GameModes::CONQUER_THE_REALM) {
        switch (RunningGame::gameOrFresh().xpGrowth) {
        case 0:
            return 500;
        case 2:
            return 125;
        case 3:
            return 50;
        default:
            return 250;
        }
    }
    return characterLevel == 1 ? 125 : 250;
}

int SailorObject::getXPpercent() const {
    return UNumber::toInt(snippets::get_percentage(currentXP, nextXP));
}

// Only marks the leader as ready; the level itself is not raised here. Points that arrive while a
// level-up is pending, or at the cap, are dropped. With 120 of 125 points, a gain of 25 sets the
// flag and resets currentXP to 0, losing 20.
void SailorObject::addXP(int amt) {
    checkLevelCap();
    if (readyToLevelUp) return;
    // A cap below the current level pulls the level down: a level 14 leader under a cap of 12
    // becomes level 12.
    if (characterLevel > maxCharacterLevel) characterLevel = maxCharacterLevel;
    if (characterLevel >= maxCharacterLevel) return;
    currentXP += amt;
    if (currentXP >= nextXP) {
        currentXP = 0; // the excess is lost
        nextXP = getNextXP();
        readyToLevelUp = true;
    }
}

// Raises the level by one, spends one bonus point at random, retallies the stats and then adds
// powers according to the game mode.
void SailorObject::doCPULevelUp() {
    if (characterLevel >= maxCharacterLevel) {
        characterLevel = maxCharacterLevel;
        return;
    }
    characterLevel += 1;
    currentXP = 0;
    // Called after the level has risen, because outside conquest the threshold depends on it:
    // reaching level 2 gives 250, not 125.
    nextXP = getNextXP();
    readyToLevelUp = false;

    // Pointers to the fields let a draw of 1 to 4 pick the bonus to raise in place.
    int* bonuses[] = {&bonusAttack, &bonusDefence, &bonusDamage, &bonusMaxHealth};
    for (int draw = 0; draw < BONUS_DRAWS; ++draw) {
        int& bonus = *bonuses[snippets::randomBetween(1, 4) - 1];
        if (bonus < MAX_BONUS_POINTS) {
            bonus += 1;
            break;
        }
    }
    // The loop above never lifts a bonus past the limit; this also brings down one that was
    // already over it.
    for (int* bonus : bonuses)
        *bonus = std::min(*bonus, MAX_BONUS_POINTS);

    // Has to follow the bonus change so that the tally sees the new point.
    tallyStats(characterType, myCaptainObject ? *myCaptainObject : *this);

    const int mode = RunningGame::gameMode();
    if (mode == GameModes::CAMPAIGN || mode == GameModes::CONQUER_THE_REALM) {
        for (int draw = 0; draw < POWER_DRAWS; ++draw) {
            const int power = snippets::randomBetween(0, tomeOfSpells::maxSpells);
            // Leader 10 cannot draw LEADERSHIP and the others cannot draw RAISE_DEAD. An excluded
            // power, or one already at level 3, uses up a draw and the loop tries again.
            const bool open =
                characterNum == 10 ? power != tomeOfSpells::LEADERSHIP : power != tomeOfSpells::RAISE_DEAD;
            if (open && checkSpells(power) < POWER_LEVEL_WANTED) {
                addSpell(power);
                break;
            }
        }
    } else {
        addStartingSpells();
    }
    // Leader 10 receives this at each completed level-up in every mode, besides any power added
    // above.
    if (characterNum == 10) addSpell(tomeOfSpells::RAISE_DEAD);
    if (mode == GameModes::QUICK_BATTLE) upgradeBoulder(true);
}

// --- Enemies and vanquished leaders ---

void SailorObject::addToEnemies(int eNum) {
    appendOnce(enemiesArray, eNum);
}

bool SailorObject::checkEnemies(int eNum) const {
    // The war rule below looks at the linked leader, so it also covers a record whose link points
    // at leader 10.
    const SailorObject& commander = myCaptainObject ? *myCaptainObject : *this;
    // From chapter 8 the Death Imperium makes war on the whole realm.
    if (commander.characterNum == 10 && eNum != 10 && RunningGame::gameOrFresh().currentChapter >= 8)
        return true;
    return contains(enemiesArray, eNum);
}

void SailorObject::addToVanquished(int eNum) {
    appendOnce(vanquishedArray, eNum);
}

bool SailorObject::checkVanquishedLeader(int idNum, bool checkAllies) const {
    if (contains(vanquishedArray, idNum)) return true;
    if (!checkAllies) return false;
    const GameDataObject* g = RunningGame::game();
    if (!g) return false;
    // Follows the same ally rule as checkOwnsIsland.
    for (const auto& other : g->captainsArray)
        if (other && other.get() != this && !checkEnemies(other->characterNum) &&
            contains(other->vanquishedArray, idNum))
            return true;
    return false;
}

// --- Score, statistics and the marker ---

int SailorObject::getPowerScore() {
    // For 1000 gold, 4 provinces, 5 battles won and 20 soldiers the sum is 100 + 400 + 50 + 600 +
    // 1000 = 2150. A tenth of that is 215, and level 3 without a colossus adds 30, giving 245.
    // Gold counts twice, once in full and once as a tenth.
    const double sum = UNumber::ceilToInt(gold * 0.1) +
                       100.0 * static_cast<double>(islandsOwnedArray.size()) + 10.0 * totalBattlesWon +
                       30.0 * totalSoldiers + gold;
    powerScore = UNumber::ceilToInt(sum * 0.1) + 10 * characterLevel + 100 * troopsColossus;
    return powerScore;
}

void SailorObject::updateStats() {
    // The win and soldier totals are refreshed first because getPowerScore reads both fields.
    totalBattlesWon = landBattlesWon;
    totalSoldiers = getTotalSoldiers();
    powerScore = getPowerScore();
}

void SailorObject::setCurrentShip(const std::shared_ptr<SeaObject>& markerRecord, bool placeAtIsland) {
    (void)placeAtIsland; // the map places the marker itself
    myShip = markerRecord;
    if (markerRecord) markerRecord->isPlayer = isPlayer;
    GameDataObject* g = RunningGame::game();
    // Locking the weak pointer gives null for a record no shared pointer owns, and the game's link
    // then stays as it was; shared_from_this would throw there.
    if (isPlayer && g)
        if (std::shared_ptr<SailorObject> self = weak_from_this().lock()) g->myCaptainObject = self;
}
