// Who stands on the field: a leader walking in or out of the fight, the
// essence a leader spends on powers and repairs, and a side's retreat —
// the player's by the dice (in a field battle), the computer's at once.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/InfoText.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/panels/TestYourLuckPanel.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"

namespace {
// After a leader's walk the turn goes on.
constexpr double LEADER_MOVED_MS = 3000;
// The retreat dice: 13 less 2 for every attempt of the battle.
constexpr int FLEE_ROLL = 13, FLEE_ROLL_STEP = 2;
constexpr int FAILED_FLIGHT_MORALE = -20;
// Both a failed retreat's pause and a fled army's wait for the morale check.
constexpr double FLEE_OUTCOME_MS = 1000;

GameDataObject* game() {
    return GlobalVars::gameDataObject.get();
}
} // namespace

void LandBattle::leaderEnterOrLeaveField(bool isHero) {
    bool& onField = isHero ? playerLeaderInBattle : computerLeaderInBattle;
    const bool entering = !onField;
    (isHero ? playerLeaderEnteredThisTurn : computerLeaderEnteredThisTurn) = true;
    for (const auto& figure : isHero ? mySailorsArray : enemySailorsArray) {
        if (!figure) continue;
        const bool isLeader =
            figure->myCaptainObject && figure->myCaptainObject->characterType == CharacterTypes::CAPTAIN;
        if (!isLeader)
            figure->getOutOfTheWay(entering);
        else if (entering)
            figure->beginArriving();
        else
            figure->beginTacticalRetreat();
    }
    onField = !onField;
    bool& firstEntered = isHero ? playerFirstEntered : computerFirstEntered;
    if (entering && !firstEntered) {
        // Only the first entry of a battle is cheered.
        firstEntered = true;
        if (isHero)
            mySquadYell();
        else
            enemySquadYell();
    }
    continueAfter(LEADER_MOVED_MS);
}

void LandBattle::consumeEssence(bool isHero) {
    GameDataObject* g = game();
    if (!g) return;
    if (SailorObject* side = (isHero ? g->playerCaptainObject : g->computerCaptainObject).get())
        side->changeEssence(-1);
    OverlayPanel* p = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    if (ScrollBattle* scroll = p ? (isHero ? p->heroScrollBattle : p->enemyScrollBattle).get() : nullptr)
        scroll->updateMorale();
}

int LandBattle::fleeRollMinimum(int attempt) {
    return FLEE_ROLL - FLEE_ROLL_STEP * attempt;
}

void LandBattle::attemptFleeing(bool isHero) {
    if (!isHero) {
        // The whole army runs, leader and all; the end tests close the
        // battle once it has left the field.
        enemyFledTheBattle = true;
        for (const auto& figure : enemySailorsArray)
            if (figure && !figure->isDead) figure->beginFleeing(enemyTroopsSelected, true, true);
        if (isSiegeBattle && playerBesieged) leaveCatapultLand();
        return;
    }
    fleeCounter = 0;
    ++fleeAttempts;
    testingLuck = true;
    requestRetreatRoll(fleeRollMinimum(fleeAttempts));
}

void LandBattle::requestRetreatRoll(int minimum) {
    if (GlobalVars::worldMenu)
        GlobalVars::worldMenu->testYourLuck(TestYourLuckPanel::FLEE_HEADING, minimum,
                                            TestYourLuckPanel::FLEE_EVENT, TestYourLuckPanel::BATTLE_CARD,
                                            luckToken(LuckToken::Purpose::Retreat));
}

void LandBattle::attemptFleeingComplete(bool success) {
    testingLuck = false;
    if (success) {
        // Forced but not unconditional: the undead leader's soldiers and a
        // siege's defenders hold their ground.
        for (const auto& figure : mySailorsArray)
            if (figure && !figure->isDead) figure->beginFleeing(heroTroopsSelected, true);
        playerFled = youFledTheBattle = true;
        if (isSiegeBattle) leaveCatapultLand();
        // The morale check's flight report ends the battle as lost.
        later(FLEE_OUTCOME_MS, [this] { doMoraleCheck(); });
        return;
    }
    heroOrders.clear();
    if (GlobalVars::worldMenu)
        GlobalVars::worldMenu->addInfoText("Your attempt to flee failed! [ -20 MORALE ]",
                                           InfoText::COCONUT_ANGRY, infoX, infoY);
    if (GameDataObject* g = game())
        if (SailorObject* hero = g->playerCaptainObject.get()) hero->changeMorale(FAILED_FLIGHT_MORALE);
    continueAfter(FLEE_OUTCOME_MS);
}
