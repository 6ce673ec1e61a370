// The wandering monster: where it appears, its walk of a province a day, and
// what it does to whoever it meets there.

#include <memory>
#include <string>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/WanderingMonster.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

namespace {

// Runs the roaming monster from its arrival to its departure. A turn starts in
// moveWanderingMonster, which steps to a neighbouring province and schedules
// checkWanderingMonsterAtProvince; that settles the meeting by a land battle for the player's
// leader, a random draw for another leader, or the loss of a garrison. The monster is recorded
// twice, as monsterProvinceObj in the game and as the token on the map, and removeToken clears
// both together. Branches that finish here schedule endCurrentRound through handOffs, while the
// player's battle passes control to the battle phase instead.
constexpr int LAST_PROVINCE = 33;
constexpr int MONSTER_NUMBER_OFFSET = 11; // a monster fights as leader number kind + 11
constexpr int MOST_REDRAWS = 200;         // against the province it stands on
constexpr double TO_CHECK = 0.75;         // seconds after the walk begins
constexpr double TURN_END = 0.5;          // seconds
constexpr double GARRISON_TURN_END = 1;   // seconds
constexpr int FIGHT_SOUNDS = 5;
constexpr int LEAST_MONSTER_MIGHT = 80; // an army must be larger than a draw of these to win
constexpr int MOST_MONSTER_MIGHT = 100;
constexpr double ARMY_LOST_TO_THE_MONSTER = 0.4;

void refreshLeaderCard() {
    OverlayPanel* panels = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    if (panels && panels->captainOverlay) panels->captainOverlay->updateComanderOverlay();
}

void warAt(SailingWorld& map, int provinceId) {
    if (const auto token = map.island(provinceId)) map.playIconAnim("war", token->x(), token->y());
}

// The monster's token leaves the map; the map and the game forget it.
void removeToken(GameDataObject& game, SailingWorld* map) {
    if (map && map->wanderingMonster) {
        map->wanderingMonster->killMe();
        map->wanderingMonster = nullptr;
    }
    // Cleared even without a map or token, because moveWanderingMonster reads a null province as a
    // monster that is gone.
    game.monsterProvinceObj = nullptr;
}

} // namespace

void GameDataObject::createWanderingMonster(int kind) {
    // One monster at a time: a second request leaves the present one where it is.
    if (wanderingMonsterOnMap()) return;
    monsterProvinceObj = getIsland(snippets::randomBetween(1, LAST_PROVINCE));
    if (!monsterProvinceObj) return;
    RunningGame::popup(tomeOfKnowledge::wordAt(tomeOfKnowledge::monsterNamesArray, kind) +
                           " has appeared in " + monsterProvinceObj->itemName + "!",
                       PopupTypes::NORMAL);
    if (SailingWorld* map = RunningGame::map()) map->createWanderingMonster(kind, monsterProvinceObj->idNum);
}

void GameDataObject::destroyWanderingMonster() {
    // killWanderingMonster does not set this flag, which fits its "for now" message.
    monsterCannotAppearAnymore = true;
    SailingWorld* map = RunningGame::map();
    if (map && map->wanderingMonster)
        RunningGame::popup(map->wanderingMonster->monsterName + " has left Kessary.", PopupTypes::NORMAL);
    // The popup above takes the name from the token, so the token goes only afterwards.
    removeToken(*this, map);
    createEmptySpecialEvent();
    refreshLeaderCard();
}

void GameDataObject::killWanderingMonster() {
    SailingWorld* map = RunningGame::map();
    const std::string name = map && map->wanderingMonster ? map->wanderingMonster->monsterName : "";
    RunningGame::popup(name + " has disappeared from Kessary ... for now.", PopupTypes::NORMAL);
    removeToken(*this, map);
}

void GameDataObject::moveWanderingMonster() {
    // The province is null once removeToken has run, for example after a leader beat the monster.
    // The turn still has to be handed on, so the end of the round is scheduled before leaving.
    if (!monsterProvinceObj) {
        RunningGame::popup("All Kessary breathes a sigh of relief. The monster has gone!",
                           PopupTypes::NORMAL);
        specialEventTurnsRemaining = 0;
        destroyWanderingMonster();
        handOffs.afterOnFrameClock(TURN_END, [this] { endCurrentRound(); });
        return;
    }
    SailingWorld* map = RunningGame::map();
    WanderingMonster* token = map ? map->wanderingMonster.get() : nullptr;
    const std::vector<int>& neighbours = monsterProvinceObj->neighboursArray;
    if (!neighbours.empty()) {
        const int last = static_cast<int>(neighbours.size()) - 1;
        // The token's lastProvinceNum is set to the province it enters, so on the next walk it
        // names where the monster stands. With neighbours 4, 7 and 9 and a standing value of 7, a
        // draw of 7 is repeated. The cap of redraws stops a list holding just that one value from
        // looping for ever, and a single neighbour is taken without a redraw.
        const int standing = token ? token->lastProvinceNum : monsterProvinceObj->idNum;
        int id = neighbours[static_cast<std::size_t>(snippets::randomBetween(0, last))];
        for (int redraws = 0; neighbours.size() >= 2 && id == standing && redraws < MOST_REDRAWS; ++redraws)
            id = neighbours[static_cast<std::size_t>(snippets::randomBetween(0, last))];
        if (const auto next = getIsland(id)) {
            monsterProvinceObj = next;
            if (token) {
                token->lastProvinceNum = id;
                token->moveToProvince(id);
            }
        }
    }
    // Scheduled even when the monster could not move, so a province without neighbours is still
    // checked and the round goes on.
    handOffs.afterOnFrameClock(TO_CHECK, [this] { checkWanderingMonsterAtProvince(); });
}

void GameDataObject::checkWanderingMonsterAtProvince() {
    SailingWorld* map = RunningGame::map();
    const std::shared_ptr<WanderingMonster> token = map ? map->wanderingMonster : nullptr;
    if (!token) {
        handOffs.afterOnFrameClock(TURN_END, [this] { endCurrentRound(); });
        return;
    }
    // The token can restore the game's record of the province if that was lost.
    if (!monsterProvinceObj) monsterProvinceObj = getIsland(token->currentProvinceNum);
    const std::shared_ptr<SeaObject> province = monsterProvinceObj;
    if (!province) {
        handOffs.afterOnFrameClock(TURN_END, [this] { endCurrentRound(); });
        return;
    }
    // The loop below does not stop at the first match, so of several leaders standing here the
    // last in captainsArray is the one met.
    std::shared_ptr<SailorObject> met;
    for (const auto& leader : captainsArray)
        if (leader && !leader->eliminated && leader->currentIsland &&
            leader->currentIsland->idNum == province->idNum)
            met = leader;

    const std::string monster = token->monsterName;
    // No end of round is scheduled here, because the battle phase takes over.
    if (met && met == myCaptainObject) {
        forceWanderingMonsterBattle();
        return;
    }
    if (met) {
        // Which fight sound plays changes nothing of the game.
        playRoundSound("autoBattle" +
                       std::to_string(snippets::randomBetween(1, FIGHT_SOUNDS, RandomStreams::cosmetic())));
        warAt(*map, province->idNum);
        const int soldiers = met->getTotalSoldiers();
        // The draw runs from 80 to 100 and must be below the army's size: 80 soldiers or fewer
        // always lose, 101 or more always win, and 90 win on draws of 80 to 89. A winner still
        // loses four tenths, rounded up, so 91 soldiers lose 37.
        if (snippets::randomBetween(LEAST_MONSTER_MIGHT, MOST_MONSTER_MIGHT) < soldiers) {
            met->changeCrew(-UNumber::ceilToInt(soldiers * ARMY_LOST_TO_THE_MONSTER), 0);
            met->doCPULevelUp();
            killWanderingMonster();
        } else {
            met->loseEntireCrew();
            RunningGame::popup(monster + " crushes " + met->characterName + "'s campaign army at " +
                                   province->itemName + "!",
                               PopupTypes::NORMAL);
            retreatFromLand(met);
        }
        handOffs.afterOnFrameClock(TURN_END, [this] { endCurrentRound(); });
        return;
    }
    if (province->crewHere > 0) {
        warAt(*map, province->idNum);
        // The counts by kind are cleared along with the total, so that a later tallyTroops does
        // not find soldiers the total says are dead. The owner is untouched: the province loses
        // its garrison but keeps its flag.
        province->troopsLight = province->troopsRanged = province->troopsHeavy = province->troopsCavalry = 0;
        province->crewHere = 0;
        map->redrawIsland(province->idNum, province->provinceColor);
        RunningGame::popup(monster + " destroys a garrison at " + province->itemName + "!",
                           PopupTypes::NORMAL);
        handOffs.afterOnFrameClock(GARRISON_TURN_END, [this] { endCurrentRound(); });
        return;
    }
    RunningGame::popup(monster + " is on the move!", PopupTypes::NORMAL);
    handOffs.afterOnFrameClock(TURN_END, [this] { endCurrentRound(); });
}

void GameDataObject::forceWanderingMonsterBattle() {
    SailingWorld* map = RunningGame::map();
    if (!map || !map->wanderingMonster || !myCaptainObject) return;
    const int number = map->wanderingMonster->mNum + MONSTER_NUMBER_OFFSET;
    landMonsterBattle = number;
    // Has to come before enemyCaptainObject is read below, since that field supplies the monster's
    // leader for the battle.
    getSurvivalCaptain(number);
    playerCaptainObject = myCaptainObject;
    computerCaptainObject = enemyCaptainObject;
    if (computerCaptainObject) computerCaptainObject->currentIsland = monsterProvinceObj;
    destProvinceObj = monsterProvinceObj;
    isSiegeBattle = false;
    // The monster came to the player, so the player defends, and in open land rather than behind
    // walls.
    playerBeingInvaded = true;
    if (computerCaptainObject) setupBattleResultObject(*playerCaptainObject, *computerCaptainObject);
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->endCurrentPhase(GamePhases::LAND_BATTLE);
}
