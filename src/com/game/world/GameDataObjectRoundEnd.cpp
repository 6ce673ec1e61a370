// The end of the round engine's turns: the request to end a turn, the check
// for fallen leaders, the hand-over to the next slot and the new day.

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/Ship.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RoundDelays.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"

namespace {

// The leaders overlay counts as showing a leader only up to this number; above it, endCurrentRound
// does not refuse the request.
constexpr int HIGHEST_LEADER_NUMBER = 10;

// Null when there is no world menu or it has no overlay panel, so callers test the result before
// use.
OverlayPanel* host() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
}

// Looked up again at each use, so a change of the turn speed takes effect from the next wait.
RoundDelays delays() {
    return RoundDelays::forTurnSpeed(GlobalVars::turnSpeed);
}

// The token is told first and forgotten after; the other way round there would be nothing left to
// deselect.
void deselectProvince(SailingWorld& map) {
    if (map.selectedProvince) map.selectedProvince->itemDeselected();
    map.selectedProvince = nullptr;
}

} // namespace

// Starts the chain that closes a slot: this request, then checkVanquishedLeadersThisRound, then
// prepareNextTurn, which leads to the next slot or a new day. The early returns leave the turn
// open or wait for something else to end it.
void GameDataObject::endCurrentRound(bool instant) {
    OverlayPanel* panels = host();
    if (actingIsPlayer()) {
        // The player's own turn skips the pause before the vanquish check; that pause is for
        // watching computer turns.
        instant = true;
        const bool showsLeader =
            panels && panels->leadersOverlay && panels->leadersOverlay->leaderNum <= HIGHEST_LEADER_NUMBER;
        if (playerTurn && !playerActed && showsLeader) {
            playRoundSound("ButtonSpecial3"); // the open turn stays open
            return;
        }
    }
    // A second request for the same turn stops here. The flag stays set until beginNextRound
    // clears it for the next leader.
    if (roundHasEnded) return;

    const bool parleyShowing = panels && panels->parleyPanelShowing();
    if (battleInProgress || parleyShowing) {
        // ft1 is the one timer of the whole chain, so the old one is cancelled before another is
        // set; otherwise two steps could run for one turn.
        ft1.cancel();
        const bool inLandBattle =
            GlobalVars::worldMenu && GlobalVars::worldMenu->gamePhase == GamePhases::LAND_BATTLE;
        if (inLandBattle || parleyShowing) return; // the battle's or the parley's result ends the turn
        // A battle outside the land battle phase is waited out by asking again after a pause, with
        // the same instant setting.
        ft1 = handOffs.held(RoundDelays::END_RETRY, [this, instant] { endCurrentRound(instant); });
        return;
    }

    SailingWorld* map = RunningGame::map();
    if (currentDay > 1 && map) map->forceLeaderToProvince(currentCaptainObject);
    hideOverworldButtons();
    // Set before the two checks below, each of which must take it back when it leaves, or the
    // later request to end the turn would be turned away.
    roundHasEnded = true;
    if (panels && panels->eventsPanelShowing()) {
        roundHasEnded = false; // the card's continuation ends the turn
        return;
    }
    if (battleResultObj && battleResultObj->battleInProgress) {
        roundHasEnded = false;
        return;
    }
    // The finished battle is forgotten here, so that beginNextRound does not settle it again in
    // the next slot.
    battleResultObj = nullptr;
    if (!isColossusQuest && !questIsOver) RunningGame::popup(roundNewsText, PopupTypes::NORMAL);

    ft1.cancel();
    if (instant) {
        checkVanquishedLeadersThisRound();
        return;
    }
    ft1 = handOffs.held(delays().computerTurnToVanquishCheck, [this] { checkVanquishedLeadersThisRound(); });
}

void GameDataObject::forceEndCurrentRound() {
    endCurrentRound(true);
}

// First removes leaders who have lost their home province, then announces the eliminated one at a
// time. Only when nobody is left to announce does it go on to the next turn.
void GameDataObject::checkVanquishedLeadersThisRound() {
    if (oceanMap) {
        for (const auto& leader : captainsArray) {
            if (!leader || leader->eliminated) continue;
            // Leader 3 falls if his starting province now belongs to 7, however many others he
            // holds. A home that getIsland cannot find condemns nobody.
            const auto home = getIsland(leader->startingIsland);
            if (home && home->itemOwner != leader->characterNum) killLeader(leader, "his enemies.");
        }
    }
    for (const auto& leader : captainsArray) {
        if (!leader || !leader->eliminated || leader->crystalBallShown) continue;
        // Marked before the announcement, because the check runs again afterwards and would
        // otherwise stop at the same leader for ever.
        leader->crystalBallShown = true;
        if (!isColossusQuest && GlobalVars::worldMenu) {
            GlobalVars::worldMenu->doCrystalBall(leader); // its close runs this check again
            return;
        }
        // With no announcement to wait for, the check calls itself at once. Each pass marks one
        // more leader, so the calls come to an end.
        roundHasEnded = false;
        checkVanquishedLeadersThisRound();
        return;
    }
    // A quest decided at the end of the player's turn stops the chain here, and no next turn is
    // set.
    if (playerTurn && doPreCheckQuestComplete()) return;
    ft1.cancel();
    ft1 = handOffs.held(delays().vanquishCheckToNextTurn, [this] { prepareNextTurn(); });
}

void GameDataObject::prepareNextTurn() {
    ft1.cancel();
    roundReady = true;
    if (playerTurn) hideOverlayPanels();
    // With eight leaders, slot 6 becomes 7 and the last leader plays; slot 7 becomes 8 and a new
    // day starts. The wandering monster's turn leaves -1, which becomes 0, the first slot.
    ++currentRound;
    // Held through the wait, so that a late request to end the turn does nothing until
    // beginNextRound opens the next one.
    roundHasEnded = true;
    if (SailingWorld* map = RunningGame::map()) {
        for (const auto& marker : map->shipsArray)
            if (marker) marker->doSelected(false);
        deselectProvince(*map);
    }
    // A colossus quest has only the player acting, so each of his turns is followed by a new day.
    if (currentRound >= static_cast<int>(captainsArray.size()) || isColossusQuest)
        handOffs.after(RoundDelays::NEXT_TURN, [this] { continuePrepareNextTurn(); });
    else
        handOffs.after(RoundDelays::NEXT_TURN, [this] { beginNextRound(); });
}

// The order goes back to slot 0 and the monster is free to move again before the new day begins,
// since beginNextRound reads both.
void GameDataObject::continuePrepareNextTurn() {
    currentRound = 0;
    monsterMovedThisTurn = false;
    tomeOfTime::beginNewDay();
    handOffs.afterOnFrameClock(RoundDelays::NEW_DAY_TO_FIRST_TURN / 1000, [this] { beginNextRound(); });
}

void GameDataObject::hideOverlayPanels() {
    SailingWorld* map = RunningGame::map();
    OverlayPanel* panels = host();
    if (map) map->hideMarchingLine();
    if (panels && panels->overworldButtonsPanel) panels->overworldButtonsPanel->hidePanel();
    if (panels && panels->leadersOverlay) panels->leadersOverlay->updateLeadersOverlayLater();
    if (map) {
        map->hideMarchingLine();
        deselectProvince(*map);
    }
}

void GameDataObject::hideOverworldButtons() {
    OverlayPanel* panels = host();
    if (panels && panels->overworldButtonsPanel) panels->overworldButtonsPanel->hidePanel();
}

// Called after a pause, so the map and the panel are looked up now and not when the card was made.
void GameDataObject::delayedShowEventsPanel(const std::shared_ptr<EventRecord>& card) {
    if (SailingWorld* map = RunningGame::map()) map->hideMarchingLine();
    if (OverlayPanel* panels = host()) panels->showEventsPanel(card);
}
