// A leader's step from the province where it stands to a neighbouring one:
// claims, invasions, fights, passage through friends' lands, conquest, the
// marker's move and the refusals.
#include <algorithm>
#include <string>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/Ship.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/snippets.h"

namespace {

// Takes a leader from a chosen destination to the end of his step. moveToProvince stores the
// destination and resets nextProvinceCount, getNextProvince walks the destination's neighbours,
// and checkPathToLand either refuses by calling getNextProvince again or settles the step as a
// claim, a fight or a passage. travelToLand then changes the leader's province and moves the
// marker, and takeLand changes the owner once the marker has arrived. These methods share
// destProvinceObj, currentCaptainObject and the enemy and other leader fields, so those must be
// set before a fight or panel is opened.
constexpr int FIGHT_EVERY_BATTLE = 3; // the policy that fights sieges automatically too
constexpr int FIGHT_ALL_BUT_SIEGES = 2;
constexpr int FIGHT_GARRISONS = 1;
constexpr int MOVES_BEFORE_GIVING_UP = 5;
// Half a second, as long as LONGEST_MARCH, so the marker has had time to arrive before the panel
// opens.
constexpr double PARLEY_DELAY_MS = 500;
constexpr double MARKER_SPACING = 50;
constexpr double SECONDS_PER_MAP_UNIT = 0.00075;
constexpr double SHORTEST_MARCH = 0.2;
constexpr double LONGEST_MARCH = 0.5;
constexpr double SETTLING_TIME = 0.3; // after the marker arrives
constexpr double CONQUEST_TURN_END = 0.1;
constexpr int GARRISON_FULL = 100;

int autoBattlePolicy() {
    return RunningGame::saved().autoBattleSetting;
}

OverlayPanel* panelHost() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
}

bool hasGarrison(SeaObject& province) {
    // The total is brought up to date before it is read, so callers need not tally first.
    province.tallyTroops();
    return province.crewHere > 0;
}

bool standsIn(const SailorObject* leader, const SeaObject& province) {
    return leader && leader->currentIsland && leader->currentIsland->idNum == province.idNum;
}

bool sameProvince(const std::shared_ptr<SeaObject>& a, const SeaObject& b) {
    return a && a->idNum == b.idNum;
}

} // namespace

// --- Starting a move ---

void GameDataObject::moveToProvince(bool moveMyPlayer, int provinceId) {
    (void)moveMyPlayer;
    if (actingIsPlayer() && !playerTurn) playerTurn = true;
    if (playerTurn) {
        // Choosing the province he already stands in costs the player nothing: the buttons and the
        // turn stay as they were.
        if (currentCaptainObject && currentCaptainObject->currentIsland &&
            currentCaptainObject->currentIsland->idNum == provinceId)
            return;
        hideOverworldButtons();
        if (SailingWorld* map = RunningGame::map()) {
            map->hideMarchingLine();
            map->killMoraleCircle();
        }
    }
    destProvinceObj = getIsland(provinceId);
    // getNextProvince adds one before it looks, so -1 makes the first neighbour index 0.
    nextProvinceCount = -1;
    getNextProvince(destProvinceObj);
}

void GameDataObject::getNextProvince(const std::shared_ptr<SeaObject>& target) {
    // Held here: the walk's refusals may start another attempt that changes the destination.
    const std::shared_ptr<SeaObject> targetProvince = target;
    static const std::vector<int> none;
    const SailorObject* acting = currentCaptainObject.get();
    // A null destination gets an empty list and so ends in the first refusal. The list is static
    // because the reference must outlive this line.
    const std::vector<int>& neighbours = targetProvince ? targetProvince->neighboursArray : none;
    for (;;) {
        // Each call resumes where the last one stopped. With neighbours 4 and 9, the first call
        // passes 4 to checkPathToLand, a call back from there passes 9, and a third runs off the
        // end and is refused with 1. Only moveToProvince resets the count here.
        nextProvinceCount += 1;
        if (nextProvinceCount >= static_cast<int>(neighbours.size())) {
            // A refused step does not count as the player's action, so the mark is taken back
            // before the refusal is reported.
            if (playerTurn) playerActed = false;
            checkOutsideBorders(1);
            return;
        }
        // Comes before the test for adjacency, so a destination that fails both is refused with 2,
        // not 3.
        if (checkProvinceBordersEnemy(*targetProvince)) {
            if (playerTurn) playerActed = false;
            checkOutsideBorders(2);
            return;
        }
        // The answer does not depend on the neighbour, so a computer leader already standing there
        // runs through the rest of the list and is refused with 1.
        if (acting && standsIn(acting, *targetProvince)) {
            if (actingIsPlayer()) return;
            continue; // a computer leader looks at the next neighbour
        }
        if (!checkProvinceBordersMe(*targetProvince)) {
            if (playerTurn) playerActed = false;
            checkOutsideBorders(3);
            return;
        }
        checkPathToLand(targetProvince, getIsland(neighbours[static_cast<std::size_t>(nextProvinceCount)]));
        return;
    }
}

// --- The rules of a step ---

void GameDataObject::checkPathToLand(const std::shared_ptr<SeaObject>& target,
                                     const std::shared_ptr<SeaObject>& nextProvinceObj) {
    // Both shared pointers are copied because the fights and refusals started below may change the
    // members they came from, while the references a and dest stay in use.
    const std::shared_ptr<SeaObject> targetProvince = target;
    const std::shared_ptr<SailorObject> acting = currentCaptainObject;
    if (!acting || !targetProvince) {
        endCurrentRound();
        return;
    }
    SailorObject& a = *acting;
    SeaObject& dest = *targetProvince;
    const std::shared_ptr<SailorObject> player = myCaptainObject;
    const bool actingPlayer = actingIsPlayer();
    const int policy = autoBattlePolicy();
    const auto walkOn = [this, &targetProvince] { getNextProvince(targetProvince); };
    const auto fightOrParley = [this](bool automatic) {
        if (automatic)
            doAutoBattle();
        else if (OverlayPanel* host = panelHost())
            host->showParleyPanel();
    };

    // The player's home invaded: the attacker's marker stays where it is.
    if (player && dest.idNum == player->startingIsland && !playerTurn &&
        a.checkEnemies(player->characterNum) && a.allowSiege()) {
        // The player is the defender wherever his own leader stands. Only policy 3 fights this
        // battle automatically; under 1 and 2 the parley panel opens.
        otherCaptainObject = enemyCaptainObject = player;
        playerBeingInvaded = true;
        fightOrParley(policy == FIGHT_EVERY_BATTLE);
        return;
    }

    // Unowned land is claimed as soon as the walk reaches a neighbour that someone holds.
    if (dest.itemOwner == 0) {
        // With neighbours 5 and 8, where only 8 has an owner, the walk passes over 5 and claims at
        // 8. The owner may be anyone. Some neighbour must have one, as checkProvinceBordersEnemy
        // has already refused a destination with none.
        if (!nextProvinceObj || nextProvinceObj->itemOwner == 0) {
            walkOn();
            return;
        }
        // Set before the journey, since a journey that takes land leaves this text alone, while
        // one that only travels writes its own.
        roundNewsText = a.characterTitle + " claims " + dest.itemName + ".";
        travelToLand(acting, targetProvince, true, true);
        return;
    }

    const std::shared_ptr<SailorObject> owner = getCaptain(dest.itemOwner);
    otherCaptainObject = owner;
    std::shared_ptr<SailorObject> guest;
    // Only the first leader listed is looked at, and never in a stronghold. An enemy guest turns
    // even a friend's province into a fight.
    if (!dest.leadersHere.empty() && !dest.isStronghold) {
        const std::shared_ptr<SailorObject> first = getCaptain(dest.leadersHere.front());
        if (first && a.checkEnemies(first->characterNum)) guest = first;
    }

    if (dest.itemOwner != a.characterNum && (a.checkEnemies(dest.itemOwner) || guest)) {
        const bool siegeTroops = currentQuestObject && currentQuestObject->siegeTroopsAvailable;
        // A stronghold can be attacked only with at least one catapult in a mission that allows
        // siege troops; a game without a mission record therefore allows none. A colossus mission
        // waives both. The answer is the same for each neighbour, so walking on ends in a refusal.
        if (!isColossusQuest && dest.isStronghold && (a.catapults <= 0 || !siegeTroops)) {
            walkOn();
            return;
        }
        // The marker marches in before the kind of fight is chosen, so the leader is already in
        // the destination when the branches below run.
        travelToLand(acting, targetProvince);
        const auto seize = [&] {
            roundNewsText = a.characterTitle + " seizes control of an undefended " + dest.itemName + ".";
            travelToLand(acting, targetProvince, true, true);
        };
        const auto fieldGarrison = [&](bool playersFlag) {
            // A garrison has no leader of its own, so peasantCaptainObject commands it at the
            // owner's level, or at 0 without an owner.
            setupPeasantCaptainObject(owner ? owner->characterLevel : 0, targetProvince, playersFlag);
            enemyCaptainObject = peasantCaptainObject;
        };

        if (actingPlayer) {
            // Defenders are tried in order: a leader in person, then the garrison, then nobody. A
            // stronghold is fought for even when its garrison is empty; other empty land is seized
            // without a fight.
            if (guest || standsIn(owner.get(), dest)) {
                enemyCaptainObject = guest ? guest : owner;
                playerBeingInvaded = false;
                fightOrParley(policy == FIGHT_EVERY_BATTLE);
            } else if (hasGarrison(dest) || dest.isStronghold) {
                fieldGarrison(owner && owner->isPlayer);
                playerBeingInvaded = false;
                // In open land a garrison is fought automatically under policies 1, 2 and 3, in a
                // stronghold only under 3. Otherwise the player is asked.
                if (policy == FIGHT_EVERY_BATTLE ||
                    ((policy == FIGHT_GARRISONS || policy == FIGHT_ALL_BUT_SIEGES) && !dest.isStronghold))
                    doAutoBattle();
                else
                    handOffs.after(PARLEY_DELAY_MS, [this] { prepareParleyPanel(); });
            } else {
                seize();
            }
            return;
        }

        const std::shared_ptr<SailorObject> opponent = guest ? guest : owner;
        // Without an opponent who stands somewhere there is nobody to fight, so the computer's
        // turn ends here.
        if (!opponent || !opponent->currentIsland) {
            endCurrentRound();
            return;
        }
        enemyCaptainObject = opponent;
        if (opponent == player && (hasGarrison(dest) || standsIn(player.get(), dest))) {
            playerBeingInvaded = true;
            if (!standsIn(player.get(), dest)) {
                // The player's garrison is fought automatically whatever the policy.
                fieldGarrison(player->isPlayer);
                doAutoBattle();
            } else {
                // The player's leader is present himself, so policy 1, which covers garrisons,
                // still opens the panel. Policy 2 automates the fight unless it is for a
                // stronghold.
                fightOrParley(policy == FIGHT_EVERY_BATTLE ||
                              (policy == FIGHT_ALL_BUT_SIEGES && !dest.isStronghold));
            }
        } else if (guest || standsIn(opponent.get(), dest)) {
            doAutoBattle();
        } else if (hasGarrison(dest)) {
            fieldGarrison(owner && owner->isPlayer);
            roundNewsText = a.characterTitle + " fights a garrison at " + dest.itemName + ".";
            doAutoBattle();
        } else {
            seize();
        }
        return;
    }

    if (!owner) {
        endCurrentRound();
        return;
    }

    // Within its own lands.
    if (dest.itemOwner == a.characterNum) {
        if (!actingPlayer && movingExhausted > MOVES_BEFORE_GIVING_UP)
            endCurrentRound();
        else if (actingPlayer)
            travelToLand(acting, targetProvince, false, true);
        else if (snippets::randomBetween(1, 20) == 20)
            travelToLand(acting, targetProvince, false, true);
        else
            walkOn();
        return;
    }

    // A friend's land: passage by open borders.
    if (checkOpenBorders(dest.itemOwner))
        travelToLand(acting, targetProvince, false, true);
    else if (actingPlayer)
        handOffs.after(PARLEY_DELAY_MS, [this] { requestOpenBorders(); });
    else
        doOpenBorders();
}

// --- Borders ---

bool GameDataObject::checkProvinceOwnedByEnemy(const SeaObject& province) const {
    const SailorObject* acting = currentCaptainObject.get();
    return acting && province.itemOwner != acting->characterNum && acting->checkEnemies(province.itemOwner);
}

bool GameDataObject::checkProvinceBordersMe(const SeaObject& province) const {
    const SailorObject* acting = currentCaptainObject.get();
    if (!acting || !acting->currentIsland) return false;
    const std::vector<int>& n = province.neighboursArray;
    // Adjacency is read from the destination's list: it must name the leader's province, whatever
    // that province lists itself.
    return std::find(n.begin(), n.end(), acting->currentIsland->idNum) != n.end();
}

bool GameDataObject::checkProvinceBordersEnemy(const SeaObject& province) const {
    const SailorObject* acting = currentCaptainObject.get();
    // One neighbour held by the acting leader or by someone who is not his enemy is enough for
    // false. Unowned neighbours are passed over, so the answer is true both when the owned ones
    // are all hostile and when none is owned.
    for (int id : province.neighboursArray) {
        const std::shared_ptr<SeaObject> neighbour = getIsland(id);
        if (!neighbour || neighbour->itemOwner == 0) continue;
        if (!acting || neighbour->itemOwner == acting->characterNum ||
            !acting->checkEnemies(neighbour->itemOwner))
            return false;
    }
    return true;
}

bool GameDataObject::checkOpenBorders(int leaderNum) const {
    if (!currentCaptainObject) return false;
    const std::vector<int>& open = currentCaptainObject->openBorders;
    return std::find(open.begin(), open.end(), leaderNum) != open.end();
}

void GameDataObject::requestOpenBorders() {
    // The panel is opened without arguments, so the owner is handed over in the enemy field
    // although he is a friend.
    enemyCaptainObject = otherCaptainObject;
    if (OverlayPanel* host = panelHost()) host->showParleyPanel();
}

void GameDataObject::doOpenBorders() {
    if (!currentCaptainObject || !otherCaptainObject || !destProvinceObj) {
        endCurrentRound();
        return;
    }
    SailorObject& a = *currentCaptainObject;
    SailorObject& other = *otherCaptainObject;
    // Entered on both sides, so checkOpenBorders says yes whichever of the two leaders moves next.
    // A computer leader's request is granted at once.
    a.openBorders.push_back(other.characterNum);
    other.openBorders.push_back(a.characterNum);
    roundNewsText = a.characterTitle + " and  " + other.characterTitle + " sign an open borders agreement.";
    travelToLand(currentCaptainObject, destProvinceObj, false, true);
}

// --- The marker's move ---

void GameDataObject::travelToLand(const std::shared_ptr<SailorObject>& cObject,
                                  const std::shared_ptr<SeaObject>& provinceObject, bool doTakeLand,
                                  bool endTurn, bool instant) {
    if (!cObject || !provinceObject) return;
    SailorObject& leader = *cObject;
    SeaObject& dest = *provinceObject;
    // The leader leaves the old list before joining the new one. When both are the same province
    // he is taken out and put back, and so never listed twice.
    if (leader.currentIsland) std::erase(leader.currentIsland->leadersHere, leader.characterNum);
    const std::vector<int>& here = dest.leadersHere;
    if (std::find(here.begin(), here.end(), leader.characterNum) == here.end() && !leader.eliminated &&
        leader.isAlive)
        dest.leadersHere.push_back(leader.characterNum);
    // Measured after the leader has joined: the first marker stands on the token, the second 50
    // units along both axes, the third 100, so they do not cover each other.
    const double offset = (static_cast<double>(dest.leadersHere.size()) - 1) * MARKER_SPACING;
    // Must be read before currentIsland changes below; 0 stands for no earlier province.
    leader.lastProvinceIDNum = leader.currentIsland ? leader.currentIsland->idNum : 0;
    if (!leader.ship) return;

    SailingWorld* map = RunningGame::map();
    const std::shared_ptr<Island> token = map ? map->island(dest.idNum) : nullptr;
    if (!token) {
        // Somewhere off the map: the leader goes home instead. A home that is
        // off the map as well leaves him where he is, so the turn still ends.
        const std::shared_ptr<SeaObject> home = getIsland(leader.startingIsland);
        roundNewsText = "A weary " + leader.characterTitle + " returns to his home stronghold at " +
                        (home ? home->itemName : std::string()) + ".";
        // The call repeats at most once, because home must be a different province and must have a
        // token. Without these tests a leader whose home is off the map would be sent there
        // endlessly.
        if (home && home != provinceObject && map && map->island(home->idNum))
            travelToLand(cObject, home, false, true);
        else
            handOffs.afterOnFrameClock(SETTLING_TIME, [this] { endCurrentRound(); });
        return;
    }

    const platform::Point point{token->x() + offset, token->y() + offset};
    leader.ship->currentProvinceNum = dest.idNum;
    const double distance = snippets::findDistance(leader.ship->x(), leader.ship->y(), point.x, point.y);
    // A distance of 400 takes 0.3 seconds; 200 would give 0.15 and is raised to 0.2, and 1000
    // would give 0.75 and is cut to 0.5.
    const double time =
        instant ? 0 : std::clamp(distance * SECONDS_PER_MAP_UNIT, SHORTEST_MARCH, LONGEST_MARCH);
    moveLeaderTo(cObject, provinceObject, point, time);
    // The game's record changes at once while the marker is still on its way, so the rules already
    // see the leader in the new province.
    leader.currentIsland = provinceObject;
    leader.currentIslandSprite = token;
    playRoundSound("LeatherParchment_Grab" +
                   std::to_string(snippets::randomBetween(1, 3, RandomStreams::cosmetic())));

    // Tells the chosen step from a journey elsewhere, such as the weary return home, which can
    // therefore never take land.
    const bool isDestination = provinceObject == destProvinceObj;
    if (isDestination && doTakeLand && !leader.isMonster) {
        if (map) map->playIconAnim("conquer", point.x, point.y - 20);
        playRoundSound("buttonClickHeavy3");
        // takeLand waits for the march plus 0.3 seconds, so a 0.3 second march is followed by
        // conquest at 0.6. It ends the round itself, which is why endTurn is not consulted here.
        // The pointers are captured by value to keep both objects alive until then.
        handOffs.afterOnFrameClock(time + SETTLING_TIME,
                                   [this, cObject, provinceObject] { takeLand(cObject, provinceObject); });
    } else if (isDestination && endTurn) {
        if (currentCaptainObject)
            roundNewsText = currentCaptainObject->characterTitle + " travels to " + dest.itemName + ".";
        // checkWanderingMonsterAtProvince arranges what follows itself, so scheduling the end of
        // the round here as well would end it twice. The monster is looked for before the
        // collectable.
        if (sameProvince(monsterProvinceObj, dest))
            checkWanderingMonsterAtProvince();
        else if (sameProvince(collectableProvinceObj, dest))
            checkCollectableAtProvince();
        else
            handOffs.afterOnFrameClock(time + SETTLING_TIME, [this] { endCurrentRound(); });
    } else if (!isDestination && endTurn) {
        handOffs.afterOnFrameClock(time + SETTLING_TIME, [this] { endCurrentRound(); });
    }
}

void GameDataObject::moveLeaderTo(const std::shared_ptr<SailorObject>& cObject,
                                  const std::shared_ptr<SeaObject>& destProvince, platform::Point destPt,
                                  double moveTime) {
    (void)destProvince;
    if (cObject && cObject->ship) cObject->ship->doMoveTo(destPt, moveTime);
}

// --- Conquest ---

void GameDataObject::takeLand(const std::shared_ptr<SailorObject>& cObject,
                              const std::shared_ptr<SeaObject>& province) {
    // The round ends even with nothing to take, as no other step is waiting to end it.
    if (!cObject || !province) {
        endCurrentRound();
        return;
    }
    const std::shared_ptr<SeaObject> dest = province;
    // The old garrison has to go first: after the transfer below, this call would destroy the
    // conqueror's own soldiers.
    dest->destroyArmy();
    cObject->ownIsland(dest);
    // Computer leaders leave a garrison whatever the setting; the player does so only when it is
    // above 0. A province already holding 100 or more gets none.
    if ((RunningGame::saved().newGarrisonSetting > 0 || !cObject->isPlayer) && dest->crewHere < GARRISON_FULL)
        cObject->transferArmyToProvince(dest, true);
    if (sameProvince(monsterProvinceObj, *dest))
        checkWanderingMonsterAtProvince();
    else if (sameProvince(collectableProvinceObj, *dest))
        checkCollectableAtProvince();
    else
        handOffs.afterOnFrameClock(CONQUEST_TURN_END, [this] { endCurrentRound(); });
}
