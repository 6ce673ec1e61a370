#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/game/world/Character.h"
#include "platform/runtime/Timer.h"

class LandBattle;

// One figure of a land battle: a troop soldier, a leader, a colossus or a
// land monster. The battle makes it at deployment, ticks it every frame and
// tells it where to go; the figure walks, marches in, steps aside and
// stands ready on its own tweens.
class Sailor : public Character {
public:
    // Steps of the walk and of the watch that frees a walk left without its tween.
    static constexpr int STEP_FRAMES = 15;
    static constexpr int MARCH_FIRST_STEP_FRAMES = 30;
    static constexpr int STUCK_WALK_FRAMES = 60;
    static constexpr int STUCK_WALKS_TO_LEAVE = 3;
    static constexpr int DEATH_WATCH_FRAMES = 250;
    // A leader who makes way is gone this long.
    static constexpr double VANISH_MS = 7000;
    static constexpr double RETREAT_DISTANCE = 1200;

    explicit Sailor(std::shared_ptr<SailorObject> cObj);

    void setupSpecialAnim(platform::Clip& charMC) override;
    void updateSpecial() override;

    void doWalking();
    void beginArriving();
    void getOutOfTheWay(bool enterBattle);
    void reappear();
    void beginTacticalRetreat();
    void standReady();
    void doStanding();

    // --- The strike cycle ---
    // A melee cycle against the target; `del` staggers a troop's approach.
    virtual void beginMeleeAttack(Sailor* mTarg, int del);
    // An archer's shot at the target; `del` is not used.
    virtual void beginRangedAttack(Sailor* mTarg, int del);
    // Chooses the fighting spot for the present target (or none).
    void setCombatPoint();
    void checkEnemyIsColossus();
    // First fighting figure of the last melee's opposing list, or null.
    Sailor* findTarget() const;
    void prepareAttack();
    void doAttack();
    // The blow is counted; the figure strikes again or walks home.
    void doAttackComplete();
    // The cycle is over: back to standing.
    void doTurnComplete();
    // The attacker's lunge and the target's parry, just after a blow.
    void targDef(bool fightingCaptain = false);
    void doDefend();
    // A wound; true while the figure's record still lives.
    virtual bool takeDamage(int damageDone);
    void colossusYell();
    // The figure can no longer fight.
    bool hasDied() const;

    // --- Knock-back and throws ---
    void doPushed(int damageDone);
    void throwCharacter(int damageDone);
    void sailorLanded();

    // --- Morale, flight and death ---
    void doMoraleCheck();
    // The figure runs for its own edge of the field; `charType` is ignored.
    virtual void beginFleeing(int charType, bool forced = false, bool unconditional = false);
    void doFled();
    // The figure dies on the field.
    virtual void doDeath();
    void doScream();
    void colossusDies();
    void drawDeadSoldier();
    // Both armies recounted; the side's bars on its scroll redrawn.
    void updateCrewBar();
    // Asks the battle for blood at this figure.
    void addBloodDamage(int troopType, int amt);
    // A living soldier calls out a battle line.
    void doChatter();
    // The stance shows (SailorStances.cpp): a step up, or back, and stand.
    static constexpr int STANCE_STEP_MIN = -1, STANCE_STEP_MAX = 10;
    static constexpr double STANCE_STEP_SECONDS = 0.25;
    void doPsycheUp();
    void doPsycheUpComplete();
    void doHoldFast();
    void doHoldFastComplete();

    // --- Reactions to powers ---
    void doLightningBolted(int damage);
    void doCritter(int damage);
    void doAirstrike(int damage);
    void doIronGauntlet(int damage);
    void doRaiseDead();
    void doHeal(int damage);
    void boostMorale(bool doTaunt, int boostTime);

    // --- The battle's end ---
    // The winner's pose: the special animation, standing.
    void doVictory();
    // The record's health is below its maximum (the dead included).
    bool checkInjured() const;
    // The walls are down: the winners run past the castle, the losers run from it.
    void stormTheCastle(bool onRight);
    void fleeTheCastle(bool onRight);

    // The raster scale a figure takes for its record and kind; siege battles shrink it.
    static double rasterScaleFor(const SailorObject& record, int troopType, bool siege);

    // --- Fields ---
    std::string myOrders = "waiting";
    Sailor* myTarget = nullptr;
    std::vector<Sailor*> enemyTargets;
    int currentAttacks = 0;
    int combatPointX = 0, combatPointY = 0;
    bool flipAttack = false;
    bool enemyIsColossus = false, colossusSoundPlayed = false, defeatedColossus = false;
    int colossusFightRounds = 0;
    bool isMoving = false;
    bool leftFootDown = true;
    int moonwalkCounter = 0, moonwalkMax = 0;
    double soundPan = 0;
    double sfxVol = 0.5;
    int centerX = 0;
    int centerY = 0;
    double pushDistance = 0;
    double xVel = 0, yVel = 0, yVelMax = 0;
    double airRotation = 0;
    double yLandingPos = 0;
    int bounces = 0, bouncesMax = 0;
    int forceCounter = 0;
    bool sailorMustDie = false;
    bool injuredThisTurn = false, isBleeding = false;
    bool fledTheBattle = false;
    platform::Timer t1;
    bool undead = false, returnFromGrave = false;
    bool closeToWall = false;

private:
    platform::Timer reappearTimer_;
    // The stuck-walk watch's third time: the figure leaves play, counted as fled.
    void leavePlay();
    // One frame of a knock-back slide; true when the slide ended in death.
    bool slideStep();
    // One frame of a thrown figure's flight.
    void flightStep();
    void walkHome();
    void endColossusDuel();
    void shakeBattle(double ms, double every, double distance) const;
    void playStrikeSounds(const Sailor& target, int damage);
    void woundTarget(Sailor& target, int damage);
    // Runs fn after ms unless the figure has gone by then.
    void after(double ms, std::function<void()> fn);
};
