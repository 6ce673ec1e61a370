// The start of the round engine's turns: entering the map, a leader's turn
// from its first step to its branch, and the player's turn set-up.

#include <string>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/EventTypes.h"
#include "com/game/misc/GameModes.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/CrystalBallPanel.h"
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/ProvincesOverlay.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/Ship.h"
#include "com/game/seaItems/WanderingMonster.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/EventRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RoundDelays.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

namespace {

// The last province number, included in the scan that gatherMarkers makes from 1.
constexpr int LAST_PROVINCE = 33;
constexpr double MARKER_GATHER_SECONDS = 0.3;
// Morale of exactly 5 is already low enough for a rebellion.
constexpr int LOW_MORALE = 5;
constexpr int REBELLION_ROLL = 90; // of 1-100: 11 chances in 100
constexpr int TREASURY_LOW_GOLD = 50;
constexpr int TREASURY_WARNING_SPACING = 5;
constexpr int NO_TOURNAMENT = 10000;
constexpr int NO_TOURNAMENT_COLOSSUS = 1000000;

OverlayPanel* host() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
}

bool isCampaign() {
    return RunningGame::gameMode() == GameModes::CAMPAIGN;
}

// A leader stands on his home province, his marker likewise.
void setOnHome(GameDataObject& game, SailorObject& leader) {
    // Both places are set together: the rules read the leader's island, while gatherMarkers goes
    // by the marker's province number.
    leader.currentIsland = game.getIsland(leader.startingIsland);
    if (leader.ship) leader.ship->currentProvinceNum = leader.startingIsland;
}

} // namespace

void GameDataObject::playRoundSound(const std::string& key) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key);
}

// The null test matters: without it, a missing current leader would equal a missing player and
// count as the player's turn.
bool GameDataObject::actingIsPlayer() const {
    return currentCaptainObject && currentCaptainObject == myCaptainObject;
}

bool GameDataObject::wanderingMonsterOnMap() const {
    const SailingWorld* map = RunningGame::map();
    return map && map->wanderingMonster;
}

// Enters the map and books the first turn. On day 1, turn 1 it also places the leaders and plays
// the welcome; at a later point it only resumes the order, with currentRound as it stands.
void GameDataObject::beginFirstRound() {
    // Stays false through the wait on entry; beginNextRound sets it.
    roundReady = false;
    specialEventTurnsRemaining = 0; // a special event in force ends at the player's next turn
    if (SailingWorld* map = RunningGame::map()) map->panCamera(false);
    // The map's entry waits a moment before the first turn: the art the
    // day's panels will show is made meanwhile, a little each frame.
    if (OverlayPanel* panels = host()) {
        if (panels->leadersOverlay) panels->leadersOverlay->drawLeadersAhead();
        if (panels->captainOverlay) panels->captainOverlay->drawCardsAhead();
    }
    if (!isColossusQuest) CrystalBallPanel::drawNoticeAhead();
    if (currentDay != 1 || currentTurn != 1) {
        // The interrupted slot begins again.
        handOffs.after(RoundDelays::MAP_ENTRY, [this] { beginNextRound(); });
        return;
    }
    // beginNextRound sets gameStarted, so vassals are created and leaders placed only before the
    // first slot has been played.
    if (!gameStarted) {
        // Computer leaders first, the player last, so that a province listed
        // for several leaders ends with the player when he lists it.
        for (const auto& leader : captainsArray) {
            if (!leader || leader == myCaptainObject) continue;
            leader->createVassals();
            setOnHome(*this, *leader);
        }
        if (myCaptainObject) {
            myCaptainObject->createVassals();
            setOnHome(*this, *myCaptainObject);
            travelToLand(myCaptainObject, myCaptainObject->currentIsland, false, false, true);
        }
    }
    // The final battle and the colossus quests open without the spoken welcome.
    const bool finalBattle = currentQuestObject && currentQuestObject->finalBattle;
    if (GlobalVars::voiceOn && !finalBattle && !isColossusQuest) playRoundSound("WelcomeCrusaders");
    handOffs.after(RoundDelays::MAP_ENTRY_FIRST_DAY, [this] { beginNextRound(); });
}

// Plays one slot from its first step. Unfinished business comes first (a level-up, a battle's
// result), then the turn's state is reset and the leader chosen, then pay and the day's events,
// and last the branch for a delayed, computer, rebelling or ready leader. Many steps return early,
// and then something else must carry the order on.
void GameDataObject::beginNextRound() {
    SailingWorld* map = RunningGame::map();
    OverlayPanel* panels = host();

    roundReady = true;
    if (map) map->setShipsVisible(true);
    if (panels && panels->visible() && panels->overlayPhase != OverlayPanel::PHASE_DEFAULT)
        panels->prepareExitOverlay();
    playerActed = false;
    playerMovedAlready = false;
    gameStarted = true;
    if (map) map->stopAllAnimations();

    // Level-up hold: the page's close ends this slot's turn unplayed.
    if (!isColossusQuest && myCaptainObject && myCaptainObject->readyToLevelUp && !battleResultObj &&
        panels) {
        panels->showShipScreen(OverlayPanel::PHASE_CAPTAIN, 1);
        return;
    }
    if (battleResultObj && battleResultObj->battleComplete) {
        // doBattleOver takes the winner first and the loser second. This path returns before the
        // resets below, so the flags of the turn that led to the battle keep their values.
        if (battleResultObj->battleWonByPlayer)
            doBattleOver(playerCaptainObject, computerCaptainObject);
        else
            doBattleOver(computerCaptainObject, playerCaptainObject);
        return;
    }
    // Done before the leader is chosen, so that his current province is already his home when it
    // is read below.
    if (returnToIsland) bringLeadersHome();

    if (map) {
        map->buttonsShowing = false;
        map->hideMarchingLine();
    }
    roundNewsText = "";
    // From here on endCurrentRound accepts a request again. The lines around it clear what belongs
    // to a single turn, so that nothing carries over from the leader before.
    roundHasEnded = false;
    captainMovedThisTurn = false;
    playerTurn = false;
    otherCaptainObject = nullptr;
    movedThisRound = false;
    movingExhausted = 0;
    autoBattlePhase = 0;

    if (isColossusQuest) {
        // In a colossus quest the slot number is ignored and the player acts each time.
        currentCaptain = myCaptainNum;
        currentCaptainObject = myCaptainObject;
    } else {
        currentCaptain = currentRound;
        // The range is checked because currentRound can be -1 after the monster's move; a slot
        // outside the order, or an empty one, gives no leader and is handled just below.
        const bool inOrder = currentRound >= 0 && currentRound < static_cast<int>(captainsArray.size());
        currentCaptainObject = inOrder ? captainsArray[static_cast<std::size_t>(currentRound)] : nullptr;
    }
    if (!currentCaptainObject) {
        if (map) map->doReallyForceTurn();
        return;
    }
    const std::shared_ptr<SailorObject> acting = currentCaptainObject;
    // An eliminated leader keeps his slot in captainsArray. Going straight to the vanquish check
    // passes his turn over without pay, events or moves.
    if (acting->eliminated) {
        checkVanquishedLeadersThisRound();
        return;
    }
    gatherMarkers();
    if (acting == myCaptainObject) {
        // Counted in the player's turns, not in slots: addRewardTroops sets it to 6, and it is
        // back at 0 once six of his turns have reached this point.
        if (freeGoldCoolDown > 0) --freeGoldCoolDown;
        playerRoundNum = currentRound;
    }
    if (map) map->forceLeaderToProvince(acting);
    // The province the turn starts from. A leader without one borrows the player's home, so that
    // there is a province to fall back on.
    lastProvinceObj = acting->currentIsland;
    if (!lastProvinceObj && myCaptainObject) lastProvinceObj = getIsland(myCaptainObject->startingIsland);

    // Income is worked out before payCrew, and on the first day too, when nobody is paid yet.
    acting->updateIncome();
    if (currentDay > 1) {
        acting->payCrew();
        // Tested right after pay, before tournaments, monsters or moves; a quest decided here ends
        // the slot's work at once.
        if (doPreCheckQuestComplete()) return;
    }
    // The tournament is offered before the special event, so when it takes the turn,
    // createSpecialEvent is not called.
    if (offerTournament(false)) return;
    // The special event's card starts the order again at its first slot.
    if (acting == myCaptainObject && createSpecialEvent()) return;

    if (panels && panels->captainOverlay) panels->captainOverlay->setVisible(true);
    if (panels && panels->provincesOverlay && !isColossusQuest) panels->provincesOverlay->setVisible(true);

    if (map && map->wanderingMonster && !monsterMovedThisTurn) {
        // The monster moves first; the day's order then begins at its first slot.
        monsterMovedThisTurn = true;
        if (panels && panels->leadersOverlay)
            panels->leadersOverlay->showWanderingMonster(map->wanderingMonster->mNum);
        if (panels && panels->captainOverlay) panels->captainOverlay->setVisible(false);
        if (panels && panels->provincesOverlay) panels->provincesOverlay->setVisible(false);
        moveWanderingMonster();
        // prepareNextTurn adds one before it picks the slot, so -1 leads to slot 0.
        currentRound = -1;
        return;
    }

    // The delay is tested before the other branches: a delayed computer leader does not think, and
    // a delayed player neither faces a rebellion nor gets his turn set up.
    if (acting->turnDelay > 0) {
        playDelayedTurn();
    } else if (acting != myCaptainObject) {
        hideOverlayPanels();
        doCPUBrain();
    } else if (acting->crewMorale <= LOW_MORALE && acting->islandsOwnedArray.size() > 1 &&
               snippets::randomBetween(1, 100) >= REBELLION_ROLL && !battleResultObj) {
        // At least two provinces are needed, because the home province never rebels. The roll is
        // made only once morale and provinces allow it, so other turns take no number from the
        // random draws.
        provinceRebels();
    } else {
        // The one branch here that opens the turn to the player: it sets playerTurn, which the
        // tail reads for the provinces overlay and the camera.
        playerTurnSetup();
    }

    // The tail, whatever the branch.
    if (isColossusQuest) {
        ++colossiDefeated;
        // With three leaders to kill, the flag becomes true when the count, already raised for
        // this turn, is 2, and false again at 3.
        const int toDefeat =
            currentQuestObject ? static_cast<int>(currentQuestObject->leadersMustKill.size()) : 0;
        finalColossusBattle = colossiDefeated == toDefeat - 1;
        if (map) map->forceDoColossusQuest();
    } else if (map && currentRound >= 0 && currentRound < static_cast<int>(map->shipsArray.size())) {
        // Markers are found by slot, so shipsArray has to keep the same order as captainsArray.
        if (const auto& marker = map->shipsArray[static_cast<std::size_t>(currentRound)])
            marker->doSelected(true);
    }
    if (panels) {
        // The overlays are filled last, after the branch has settled delays, provinces and whose
        // turn it is.
        if (panels->leadersOverlay) panels->leadersOverlay->init(acting);
        if (panels->captainOverlay) panels->captainOverlay->init(acting);
        if (panels->provincesOverlay) panels->provincesOverlay->setVisible(!isColossusQuest && playerTurn);
    }
    if (playerTurn && map) map->panCamera(false);
}

// Puts the leaders still in the game back on their home provinces. The flag is cleared at the end,
// so this happens once for each time it is raised.
void GameDataObject::bringLeadersHome() {
    for (const auto& leader : captainsArray) {
        if (!leader || leader->eliminated) continue;
        setOnHome(*this, *leader);
        travelToLand(leader, leader->currentIsland, false, false, true);
    }
    returnToIsland = false;
}

// Makes the provinces agree with the markers. A leader whose marker is at 12 is struck from the
// list of each other province that has a token, and at 12 he is moved into place.
void GameDataObject::gatherMarkers() {
    SailingWorld* map = RunningGame::map();
    if (!map) return;
    for (int id = 1; id <= LAST_PROVINCE; ++id) {
        // Province numbers without a token or without province data are passed over, so the
        // numbering may have gaps.
        const auto token = map->island(id);
        if (!token || !token->seaObject) continue;
        SeaObject& province = *token->seaObject;
        for (const auto& leader : captainsArray) {
            if (!leader || !leader->ship) continue;
            if (leader->ship->currentProvinceNum != id)
                std::erase(province.leadersHere, leader->characterNum);
            else
                moveLeaderTo(leader, token->seaObject,
                             {static_cast<double>(province.xpos), static_cast<double>(province.ypos)},
                             MARKER_GATHER_SECONDS);
        }
    }
}

// Uses up one turn of the delay and ends the slot without a move: after a pause for a computer
// leader, on closing the card for the player.
void GameDataObject::playDelayedTurn() {
    SailorObject& acting = *currentCaptainObject;
    // Read before the count goes down, so the text includes the present turn. A delay of 3 is
    // announced as 3 and leaves 2.
    const int delay = acting.turnDelay;
    --acting.turnDelay;
    if (currentCaptainObject != myCaptainObject) {
        roundNewsText = delay == 1
                            ? acting.characterName + " is delayed this turn."
                            : acting.characterName + " is delayed for " + UNumber::toString(delay) + "turns.";
        handOffs.afterOnFrameClock(RoundDelays::DELAYED_LEADER / 1000, [this] { endCurrentRound(); });
        return;
    }
    // The turn counts as used; endCurrentRound refuses only a player who has not acted yet.
    playerActed = true;
    auto card = std::make_shared<EventRecord>();
    card->eventType = EventTypes::EVENT_DELAYED;
    card->headingString = "You are delayed!";
    card->myCaptainObject = myCaptainObject;
    card->mainString =
        delay == 1 ? "In an unfortunate turn of events, you are delayed this turn."
                   : "Due to circumstances beyond your powers to control, you have been delayed for the "
                     "next " +
                         UNumber::toString(delay) +
                         " turns. All you can do is helplessly watch as the crusades rage on around "
                         "you.\n\nYou sit in silent rage and plot your next move.";
    card->nextFunction = handOffs.bound([this] { forceEndCurrentRound(); });
    // The closure holds its own share of the card, which keeps it alive until the pause is over.
    handOffs.after(RoundDelays::CARD, [this, card] { delayedShowEventsPanel(card); });
}

// Needs a player leader and does not test for one; beginNextRound comes here only when the acting
// leader, already known to exist, is the player.
void GameDataObject::playerTurnSetup() {
    SailorObject& player = *myCaptainObject;
    if (currentDay > 1 && RunningGame::saved().garrisonAllocationSetting > 0) player.transferArmies(false);
    warnOfEmptyTreasury();
    // Drawn on the opening turn only, so the tournament day stays fixed afterwards.
    if (currentDay == 1 && currentTurn == 1) drawTournamentDay();
    // Tested on each of the player's turns from day 2, so the quest's monster is created when it
    // is wanted and none is on the map.
    if (currentDay >= 2 && currentQuestObject && currentQuestObject->killWanderingMonster > 0 &&
        !wanderingMonsterOnMap()) {
        playerWizardInBattle = true;
        createWanderingMonster(currentQuestObject->killWanderingMonster);
    }
    if (crystalBallWarnings > 0) --crystalBallWarnings;
    playerTurn = true;
    // Set, not added: in this mission the player starts each turn with exactly one catapult.
    if (isCampaign() && currentChapter == 2 && currentMission == 4) player.catapults = 1;

    OverlayPanel* panels = host();
    if (panels && panels->overworldButtonsPanel) panels->overworldButtonsPanel->provinceOrder = -1;
    SailingWorld* map = RunningGame::map();
    if (map) map->addMoraleCircle();
    // Without a map or a current province there is no token, and nothing is selected.
    const auto token = map && player.currentIsland ? map->island(player.currentIsland->idNum) : nullptr;
    if (token) {
        token->itemSelected(true);
        if (panels && panels->provincesOverlay) panels->provincesOverlay->updateOverlay(token->seaObject);
    }
}

// Speaks at the first short turn, stays silent for the next five and speaks again on the seventh
// if the shortage lasts. A turn without shortage resets the count, so a new shortage is announced
// at once.
void GameDataObject::warnOfEmptyTreasury() {
    const SailorObject& player = *myCaptainObject;
    // Low gold alone is not enough. With 49 gold, wages of 20 and an income of 10 the player is
    // warned; with an income of 30 he is not, because his gold will grow.
    const bool short_ = player.gold < TREASURY_LOW_GOLD && player.crewSalary > player.currentIncome;
    if (!short_) {
        treasuryWarnings = 0;
        return;
    }
    if (treasuryWarnings > 0) {
        --treasuryWarnings;
        return;
    }
    // The count restarts even when the voice is off, so the setting changes only what is heard.
    treasuryWarnings = TREASURY_WARNING_SPACING;
    // Which of the two lines is heard is looks only: the voice setting must not shift the game's draws.
    if (GlobalVars::voiceOn && currentDay > 1)
        playRoundSound(snippets::coinFlip(0.5, RandomStreams::cosmetic()) ? "TheTreasuryIsEmpty1"
                                                                          : "TheTreasuryIsEmpty2");
}

void GameDataObject::drawTournamentDay() {
    tournamentOffered = false;
    // Drawn before the special cases, even if one of them replaces it, so the same number of
    // random draws is made in each mode.
    tournamentDay = snippets::randomBetween(4, 40);
    // In the campaign, a quest with a required rank under 10 fixes the day at 2, and this goes
    // before the rule for chapter 8, mission 2.
    if (isCampaign()) {
        if (currentQuestObject && currentQuestObject->tournamentRankRequired < 10)
            tournamentDay = 2;
        else if (currentChapter == 8 && currentMission == 2)
            tournamentDay = NO_TOURNAMENT;
    }
    // Comes last, so a colossus quest overrides the draw and the campaign's choices.
    if (isColossusQuest) tournamentDay = NO_TOURNAMENT_COLOSSUS;
}

// Takes a random province from the acting leader, never his home, empties it and gives it to the
// rebels. Closing the card then ends his turn, so a rebellion costs the turn as well.
void GameDataObject::provinceRebels() {
    const std::shared_ptr<SailorObject> leader = currentCaptainObject;
    if (!leader || leader->islandsOwnedArray.empty()) return;
    std::shared_ptr<SeaObject> rebel;
    const int owned = static_cast<int>(leader->islandsOwnedArray.size());
    // The tries are limited because a list that yields nothing but the home province would
    // otherwise keep the loop running for ever.
    for (int tries = 0; tries < 200 && !rebel; ++tries) {
        const int id =
            leader->islandsOwnedArray[static_cast<std::size_t>(snippets::randomBetween(0, owned - 1))];
        // Drawing the home province leaves rebel empty, so the loop draws again.
        if (id != leader->startingIsland) rebel = getIsland(id);
    }
    if (!rebel) return;

    playRoundSound("rebellion");
    if (SailingWorld* map = RunningGame::map()) map->playIconAnim("rebel", rebel->xpos, rebel->ypos);
    // The garrison is wiped out before the province changes hands, so no soldiers of the old owner
    // are left standing in it.
    rebel->troopsLight = rebel->troopsRanged = rebel->troopsHeavy = rebel->troopsCavalry = 0;
    rebel->crewHere = 0;
    leader->loseIsland(rebel, "Rebels");
    // Home is made the destination before the retreat, which is needed only when the leader stands
    // in the province that rebelled.
    destProvinceObj = getIsland(leader->startingIsland);
    if (leader->currentIsland == rebel) retreatFromLand(leader, true);

    auto card = std::make_shared<EventRecord>();
    card->eventType = EventTypes::EVENT_REBELLION;
    card->headingString = "Rebellion at " + rebel->itemName + "!";
    card->mainString =
        "With morale plummeting across your army and the provinces under your control, it was only a "
        "matter of time before things started to fall apart.\n\nWeary and disgruntled, the citizens "
        "of " +
        rebel->itemName + " have overthrown " + leader->characterTitle +
        " rule and declared themselves an independent land again.";
    card->myCaptainObject = leader;
    card->nextFunction = handOffs.bound([this] { forceEndCurrentRound(); });
    handOffs.after(RoundDelays::CARD, [this, card] { delayedShowEventsPanel(card); });
}

// Delays one leader only: the first in captainsArray who is still in the game and an enemy of the
// player. His title is returned for the caller's text; when nobody fits, no one is delayed and a
// general phrase comes back.
std::string GameDataObject::delayLeader(int turns) {
    const int playerNum = myCaptainObject ? myCaptainObject->characterNum : myCaptainNum;
    for (const auto& leader : captainsArray) {
        if (!leader || leader == myCaptainObject || leader->eliminated || !leader->checkEnemies(playerNum))
            continue;
        // Added to a delay already running: 1 turn left and 2 more make 3, which playDelayedTurn
        // then counts down one slot at a time.
        leader->turnDelay += turns;
        return leader->characterTitle;
    }
    return "An enemy leader";
}
