// The castle gate: opened by its defender, or tried from within by the
// climbers over the wall (the computer's draw, the player's d20 roll), and
// what its opening or holding sets going.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/panels/TestYourLuckPanel.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"

namespace {
constexpr double STORM_AFTER_MS = 500;
constexpr int DIE = 20;
// A failed attempt sends the climbers back to this rung; they climb again at once.
constexpr int FAILED_GATE_PHASE = 2;

void popup(const std::string& text) {
    if (GlobalVars::currentMenu) GlobalVars::currentMenu->addPopupText(text, PopupTypes::NORMAL);
}
} // namespace

void LandBattle::doOpenTheGate() {
    if (gateOpened) {
        // Opened already: the order only ends its stage.
        doSiegeTurnDone();
        return;
    }
    gateOpened = true;
    unlockCastleGate(true, true);
}

void LandBattle::tryTheGate(int gateNum) {
    gateBreachAttempt = true;
    if (playerBesieged) {
        // The computer's climbers must beat the number.
        unlockCastleGate(snippets::randomBetween(1, DIE, RandomStreams::game()) > gateNum);
        return;
    }
    WorldMenu* world = GlobalVars::worldMenu.get();
    if (!world) {
        unlockCastleGate(false);
        return;
    }
    // The roll holds the watchdogs of the battle and the command bar until it reports.
    testingLuck = true;
    world->testYourLuck(TestYourLuckPanel::GATE_HEADING, gateNum, TestYourLuckPanel::GATE_EVENT,
                        TestYourLuckPanel::BATTLE_CARD, luckToken(LuckToken::Purpose::Gate));
}

void LandBattle::unlockCastleGate(bool success, bool siegeBroken) {
    testingLuck = false;
    gateBreachAttempt = false;
    if (stormingTheCastle || battleIsOver) return;
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound("GemsChest_Open");
    if (!success) {
        popup("The soldiers were unable to force the main door open!");
        ladderPhase = FAILED_GATE_PHASE;
        doRunToWall();
        return;
    }
    castleDoorLocked = false;
    addCastle();
    if (!siegeBroken)
        popup("The main castle door is down. Soldiers storm the castle!");
    else if (playerBesieged)
        popup("Open the gate, we shall defeat them in the castle keep!");
    else
        popup("The defenders grow tired. Let us finish this in melee combat!");
    later(STORM_AFTER_MS, [this] { stormTheCastle(); });
}
