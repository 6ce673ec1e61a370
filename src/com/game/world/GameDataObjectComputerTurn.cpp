// A computer leader's whole turn: purchases, levels, garrisons, improvements
// and siege engines, then up to 101 attempts to march somewhere.
#include <memory>
#include <string>
#include <vector>

#include "com/game/seaItems/Ship.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

namespace {

// Plays a computer leader's turn, first at home and then on the march. doCPUBrain spends and
// improves by rolls of the dice, prepareExploreLand counts the attempts to march, and exploreLand
// picks a target and passes it to moveToProvince. They all work on currentCaptainObject, and share
// movedThisRound and movingExhausted to tell when the turn is over.
constexpr double ELIMINATED_TURN_END = 0.1;
constexpr double OUT_OF_ATTEMPTS_TURN_END = 0.33;
constexpr int LAST_ATTEMPT = 100; // attempts counted from 0
constexpr int FULL_ARMY = 100;
constexpr int CATAPULTS_FROM_DAY = 10;
constexpr int AMMUNITION_FROM_DAY = 3;
constexpr int COLOSSUS_NEIGHBOURS = 3;

// The list must not be empty, as there would be no valid index; the callers test for that first. A
// list of one always gives index 0.
template <class T> const T& pick(const std::vector<T>& list) {
    return list[static_cast<std::size_t>(snippets::randomBetween(0, static_cast<double>(list.size()) - 1))];
}

} // namespace

void GameDataObject::doCPUBrain() {
    if (currentQuestObject && currentQuestObject->finalBattle)
        return; // that mission goes straight to its battle
    // This copy of the pointer keeps the leader alive for the whole function, even if a call below
    // changes currentCaptainObject; the reference taken from it depends on that.
    const std::shared_ptr<SailorObject> acting = currentCaptainObject;
    if (!acting || acting->eliminated) {
        handOffs.afterOnFrameClock(ELIMINATED_TURN_END, [this] { endCurrentRound(); });
        return;
    }
    SailorObject& a = *acting;
    // In the colossus quest the leader skips all purchases and improvements and goes straight to
    // the march.
    if (!isColossusQuest) {
        if (snippets::coinFlip(0.75)) {
            // A budget of a tenth to a half of the treasury; the purchases go by the gold itself.
            const int budget = snippets::randomBetween(a.gold * 0.1, a.gold * 0.5);
            a.buyCrew(budget);
        }
        if (!a.isPlayer && a.readyToLevelUp) {
            a.doCPULevelUp();
            roundNewsText =
                a.characterName + " is now a level " + UNumber::toString(a.characterLevel) + " crusader!";
            if (SailingWorld* map = RunningGame::map(); map && a.ship)
                map->playIconAnim("levelUp", a.ship->x(), a.ship->y());
            playRoundSound("LevelUpClick");
        }
        // While the counter is above zero the leader keeps his army together. Set to 3, it lets
        // three turns pass without a transfer, and armies are transferred again on the fourth.
        if (a.buildingUpCampaignArmy <= 0) {
            a.transferArmies(false);
            if (snippets::randomBetween(1, 100) <= 30 && a.currentCrew < FULL_ARMY)
                a.buildingUpCampaignArmy = snippets::randomBetween(1, 5);
        } else {
            a.buildingUpCampaignArmy -= 1;
        }
        a.improveLand();
        // Both day limits are exclusive: catapults come from day 11 at 3 chances in 10, boulder
        // upgrades from day 4 at 1 in 10.
        if (currentDay > CATAPULTS_FROM_DAY && snippets::randomBetween(1, 10) >= 8) a.addCatapult();
        if (currentDay > AMMUNITION_FROM_DAY && snippets::randomBetween(1, 10) == 10) a.upgradeBoulder(false);
        if (snippets::randomBetween(1, 20) == 20) a.changeLaurels(1);
    }
    prepareExploreLand();
}

void GameDataObject::prepareExploreLand() {
    nextProvinceCount = -1;
    // Neither the flag nor the counter is reset here, so both must be fresh when a new turn
    // begins. Attempts run while the counter stands at 0 to 100.
    if (movedThisRound || movingExhausted > LAST_ATTEMPT) {
        handOffs.afterOnFrameClock(OUT_OF_ATTEMPTS_TURN_END, [this] { endCurrentRound(); });
        return;
    }
    // Counted before the march, so that a further call made during it already finds this attempt
    // spent.
    movingExhausted += 1;
    movedThisRound = exploreLand(false);
}

bool GameDataObject::exploreLand(bool forceAggression, bool marchingLineOnly) {
    (void)marchingLineOnly;
    destProvinceObj = nullptr;
    const std::shared_ptr<SailorObject> acting = currentCaptainObject;
    if (!acting) {
        endCurrentRound();
        return false;
    }
    SailorObject& a = *acting;
    const std::shared_ptr<SeaObject> here = a.currentIsland;
    // In the colossus quest a leader on open land with three or more neighbours stays put and ends
    // his turn.
    if (isColossusQuest && here && !here->isStronghold &&
        static_cast<int>(here->neighboursArray.size()) >= COLOSSUS_NEIGHBOURS) {
        endCurrentRound();
        return false;
    }

    int targetId = 0; // the map's placeholder when nothing is left to take
    // A province set by the quest replaces the search for candidates, though the step next door
    // below can still override it.
    if (currentQuestObject && currentQuestObject->computerAttackProvince != 0) {
        targetId = currentQuestObject->computerAttackProvince;
    } else {
        std::vector<std::shared_ptr<SeaObject>> candidates;
        // With a catapult, 90 rolls in 100 aim at the homes of living enemies.
        if (!isColossusQuest && a.catapults >= 1 && snippets::randomBetween(1, 100) > 10) {
            for (const auto& other : captainsArray)
                if (other && other != acting && !other->eliminated && a.checkEnemies(other->characterNum))
                    if (auto home = getIsland(other->startingIsland)) candidates.push_back(home);
        }
        // This also serves when the siege search found no enemy home. Numbering starts at 1
        // because 0 is the placeholder.
        if (candidates.empty() && oceanMap) {
            for (std::size_t id = 1; id < oceanMap->islands.size(); ++id) {
                const auto& province = oceanMap->islands[id];
                if (province && province->itemOwner != a.characterNum) candidates.push_back(province);
            }
        }
        if (!candidates.empty()) targetId = pick(candidates)->idNum;
    }

    // Most marches go next door.
    if (isColossusQuest || (!forceAggression && snippets::randomBetween(1, 100) >= 16))
        if (here && !here->neighboursArray.empty()) targetId = pick(here->neighboursArray);
    // Rolls of 16 to 100 swap the target for a neighbour, 85 in 100. forceAggression skips that
    // roll, but the colossus quest goes next door regardless. Without neighbours the earlier
    // target stands.
    moveToProvince(false, targetId);
    return false;
}
