// A survival run: the opponents in their order, pass after pass, each one
// levelled by its place in the list, and the armies of both sides.
#include <algorithm>
#include <vector>

#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

namespace {

constexpr int LAST_LEADER_NUMBER = 10; // higher numbers are the land monsters
constexpr int MAX_OPPONENT_TROOPS = 20;
// Indexes count from 0, so cavalry starts with the fourth opponent of a pass and the colossus with
// the seventh.
constexpr int FIRST_OPPONENT_CAVALRY = 3; // opponent index from which leaders bring cavalry
constexpr int FIRST_OPPONENT_COLOSSUS = 6;
constexpr int FIRST_RANKED_PASS = 2; // from the third pass (difficulty 2) opponents bear a rank

// The player's army at the first opponent of every pass.
constexpr int PLAYER_HEAVY = 20;
constexpr int PLAYER_LIGHT = 20;
constexpr int PLAYER_RANGED = 20;
constexpr int PLAYER_CAVALRY = 10;

// The rank word of a pass; passes beyond the list keep its last word.
std::string survivalRank(int pass) {
    // The pass is clamped to the list: with four words, pass 2 takes the third and pass 9 the
    // fourth. An empty list gives an empty rank.
    const std::vector<std::string>& ranks = tomeOfKnowledge::survivalRanksArray;
    if (ranks.empty()) return "";
    return ranks[static_cast<std::size_t>(std::clamp(pass, 0, static_cast<int>(ranks.size()) - 1))];
}

void resetSurvivalArmy(SailorObject& player) {
    player.maxCrew = tomeOfKnowledge::getMaxCrew();
    // The four counts are cleared and recounted before the fixed numbers go in, so survivors of
    // the previous pass do not add to the new army.
    player.troopsHeavy = player.troopsLight = player.troopsRanged = player.troopsCavalry = 0;
    player.countCrew(true);
    player.changeCrew(PLAYER_HEAVY, CharacterTypes::HEAVY_TROOP);
    player.changeCrew(PLAYER_LIGHT, CharacterTypes::LIGHT_TROOP);
    player.changeCrew(PLAYER_RANGED, CharacterTypes::RANGED_TROOP);
    player.changeCrew(PLAYER_CAVALRY, CharacterTypes::CAVALRY_TROOP);
    player.changeCrew(1, CharacterTypes::COLOSSUS_TROOP);
    player.currentHealth = player.maxHealth;
}

// A leader opponent's army grows with its place in the list.
void raiseOpponentArmy(SailorObject& opponent, int index) {
    // The base number t rises by 4 with each place. Index 0 gives t = 4: 3 heavy, 4 light, 2
    // ranged. Index 6 gives t = 28: heavy (21) and light (28) are cut to 20, ranged and cavalry
    // are 14 each, and one colossus joins.
    const int t = (index + 1) * 4;
    opponent.maxCrew = tomeOfKnowledge::getMaxCrew();
    opponent.changeCrew(std::min(UNumber::toInt(0.75 * t), MAX_OPPONENT_TROOPS), CharacterTypes::HEAVY_TROOP);
    opponent.changeCrew(std::min(t, MAX_OPPONENT_TROOPS), CharacterTypes::LIGHT_TROOP);
    opponent.changeCrew(std::min(UNumber::toInt(0.5 * t), MAX_OPPONENT_TROOPS), CharacterTypes::RANGED_TROOP);
    if (index >= FIRST_OPPONENT_CAVALRY)
        opponent.changeCrew(std::min(UNumber::toInt(0.5 * t), MAX_OPPONENT_TROOPS),
                            CharacterTypes::CAVALRY_TROOP);
    if (index >= FIRST_OPPONENT_COLOSSUS) opponent.changeCrew(1, CharacterTypes::COLOSSUS_TROOP);
    opponent.countCrew(true);
}

} // namespace

void GameDataObject::setupSurvivalGame() {
    survivalUpgradesArray.clear();
    // Both counters start at -1 because doNextSurvivalRound raises them before use; the call below
    // brings them to 0, the first opponent with no fight won.
    survivalCurrentRound = -1;
    survivalFightsWon = -1;
    std::vector<int> leaders = {1, 2, 3, 4, 7, 8, 9, 10};
    std::vector<int> monsters = {12, 13, 14, 15, 16};
    // Leaders and monsters are shuffled apart and then joined, so every pass meets all its leaders
    // before the first land monster.
    survivalCaptainsArray = snippets::randomizeArray(leaders);
    for (int monster : snippets::randomizeArray(monsters))
        survivalCaptainsArray.push_back(monster);
    doNextSurvivalRound();
}

// Moves the run on by one opponent. After the set-up, each call counts one more fight won, so it
// belongs after a victory.
void GameDataObject::doNextSurvivalRound() {
    survivalCurrentRound += 1;
    survivalFightsWon += 1;
    // The player's own leader is never an opponent.
    if (survivalCurrentRound == 0) snippets::remove_from_array(survivalCaptainsArray, myCaptainNum);
    // The removal above must come before this size check. With the player's leader taken out, 13
    // entries become 12, rounds run from 0 to 11, and the next step wraps to 0 and raises the
    // difficulty. The order of opponents stays the same in every pass.
    if (survivalCurrentRound >= static_cast<int>(survivalCaptainsArray.size())) {
        survivalCurrentRound = 0;
        survivalCurrentDifficulty += 1;
    }
    if (survivalCaptainsArray.empty()) return;

    survivalEnemyCaptainNum = survivalCaptainsArray[static_cast<std::size_t>(survivalCurrentRound)];
    // Holds the monster's own number, such as 14, or 0 when the opponent is a leader.
    landMonsterBattle = survivalEnemyCaptainNum > LAST_LEADER_NUMBER ? survivalEnemyCaptainNum : 0;
    getSurvivalCaptain(survivalEnemyCaptainNum);

    isSiegeBattle = false;
    playerBeingInvaded = false;
    playerCaptainObject = myCaptainObject;
    currentCaptainObject = myCaptainObject;
    computerCaptainObject = enemyCaptainObject;

    if (myCaptainObject) myCaptainObject->changeMorale(100);
    enemyCaptainObject->changeMorale(100);

    // The record is built anew for each round, so the rank is put before a plain name and never
    // piles up.
    if (survivalCurrentDifficulty >= FIRST_RANKED_PASS && survivalEnemyCaptainNum <= LAST_LEADER_NUMBER)
        enemyCaptainObject->characterName =
            survivalRank(survivalCurrentDifficulty) + " " + enemyCaptainObject->characterName;

    if (myCaptainObject) setupBattleResultObject(*myCaptainObject, *enemyCaptainObject);
}

void GameDataObject::getSurvivalCaptain(int cNum) {
    enemyCaptainObject = std::make_shared<SailorObject>(cNum, CharacterTypes::CAPTAIN);
    // The place in the list sets the level: the opponent at index 0 gets no level-up, the one at
    // index 5 gets five. A new pass starts again from none.
    for (int level = 1; level <= survivalCurrentRound; ++level)
        enemyCaptainObject->doCPULevelUp();
}

// Relies on the round and opponent chosen by doNextSurvivalRound. The player's army is rebuilt
// only at index 0 and otherwise carries over from the last fight, while essence is refilled every
// time.
void GameDataObject::setSurvivalArmies() {
    if (myCaptainObject) {
        SailorObject& player = *myCaptainObject;
        if (survivalCurrentRound == 0) resetSurvivalArmy(player);
        player.currentEssence = player.maxEssence;
        player.countCrew(true);
    }
    // Land monsters are given no troops here.
    if (enemyCaptainObject && enemyCaptainObject->characterNum <= LAST_LEADER_NUMBER)
        raiseOpponentArmy(*enemyCaptainObject, survivalCurrentRound);
}
