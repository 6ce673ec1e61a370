#pragma once
#include "com/game/seaPhases/SeaPhase.h"

#include <string>

// The land-battle phase: a game phase behind its sky that takes the
// results of the player's luck rolls. This is what the menus read of a
// running battle; the armies and the battle itself grow from here.
class LandBattle : public SeaPhase {
public:
    LandBattle() { setName("LandBattle"); }

    // The stage of the battle; "battleOver" once it has ended.
    std::string battlePhase;
    // Fought as a siege (and the siege not yet broken in survival mode).
    bool isSiegeBattle = false;
    // The pending luck roll is the gate roll of a siege, else the flee roll.
    bool gateBreachAttempt = false;

    // The player's army has fled the field; the castle gate is open.
    bool playerFled = false;
    bool gateOpen = false;

    void initSpecials() override;
    // The flee roll's result: on success the player's soldiers flee. (The
    // morale loss of a failed attempt comes with the armies.)
    virtual void attemptFleeingComplete(bool success);
    // The gate roll's result: on success the gate opens. (The storming of
    // the castle comes with the siege.)
    virtual void unlockCastleGate(bool success);
    // The battle has begun; a later call to begin it changes nothing.
    bool battleBegun = false;

    // Starts the battle, on the first call only. (Its turns come with the armies.)
    virtual void beginBattle() { battleBegun = true; }
};
