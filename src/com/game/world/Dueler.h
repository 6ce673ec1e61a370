#pragma once
#include <memory>
#include <string>

#include "com/game/world/Character.h"
#include "com/game/world/DuelRules.h"

class CaptainBattle;

// One of the two fighters of single combat, standing for one leader record:
// the player's starts on the left, the opponent's on the right. It plays
// its actions (slash, cut, heal, vault), resolves each stroke against the
// other fighter, takes duel damage, is pushed over the edge of the floor,
// dies or wins, keeps its heart gauge up to date and, for the computer,
// chooses its moves. In a colossus duel the figure is its leader's colossus.
//
// Each action is a chain of one-shot timers and tween completions. The
// tweening rule that a new tween takes over the values of a running one
// on the same figure (and drops it with its completion when nothing is
// left) is what lets a killing blow, a fall and a parry each end a turn
// once: the death arc replaces the push, a second fall replaces the first,
// and a parry stops the push before its own timer completes the turn.
class Dueler : public Character {
public:
    static inline const std::string STAND = "stand", SLASH = "slash", CUT = "cut", BANDAGE = "bandage",
                                    VAULT = "vault", PARRY_UP = "parryUp", PARRY_DOWN = "parryDown";
    static constexpr int AI_SLASHER = 1, AI_CUTTER = 2;

    // Timings, in ms (timers) and seconds (tweens).
    static constexpr double IMPACT_MS = 150, VAULT_LEAP_MS = 100, LANDING_MS = 250, PARRY_MS = 400,
                            HEAL_MS = 500;
    static constexpr double PUSH_S = 0.5, ARRIVAL_S = 0.5, LEAP_S = 0.5, FALL_S = 0.5, DEATH_ARC_S = 0.5,
                            PARRY_STEP_S = 0.2, BOUNCE_S = 0.3;
    static constexpr double ARRIVAL_DISTANCE = 1000, FALL_DROP = 600, FAILED_LANDING_DROP = 500,
                            FAILED_PEAK_DROP = 200;
    static constexpr int STAT_SIDE = 300, STAT_RISE = 10, EFFECT_DROP = 150, STANCE_FRAMES = 30,
                         HURT_FRAMES = 10;
    static constexpr int DYING_FRAME_SMALL_CLIP = 7, DYING_FRAME_COLOSSUS = 10, DYING_FRAME_LEADER = 19;
    static constexpr int COLOSSUS_DISTANCE_CUT = 40;

    explicit Dueler(std::shared_ptr<SailorObject> record);

    // --- Set-up ---
    void setupSpecialAnim(platform::Clip& charMC) override;
    void initDueler(const std::shared_ptr<Dueler>& opponent);
    void beginArriving();
    void beginRound();

    // --- Every frame ---
    void updateSpecial() override;

    // --- Actions ---
    void doStand();
    // The player's command from the bar.
    void doAction(const std::string& action);
    void doComputerAI();
    void beginMeleeAttack();
    void doAttack();
    void doBandage();
    void beginVault();
    void continueVault();
    void endVault();
    void doTurnComplete();

    // --- Damage and the ways out of the fight ---
    bool takeDamage(int damage);
    int getStatXPos(bool reverse = false) const;
    void doDeath();
    void doFalling(bool alive);
    void doDeathFall();
    void doDeathComplete();
    void updateHeartBar();

    // True when the figure faces right (it is not mirrored).
    bool facesRight() const { return scaleX() >= 0; }
    bool colossusDuel() const { return colossus_; }
    void removeAssets() override;

    // --- Fields ---
    std::weak_ptr<Dueler> myTarget;
    std::string currentAction = STAND;
    bool isMoving = false;
    bool stance1 = true;
    int AI_TYPE = AI_SLASHER;
    int healsRemaining = 2;
    int slashDamage = 2, slashDistance = 60, slashChance = 60;
    int cutDamage = 1, cutDistance = 360, cutChance = 60;
    int healAmount = 2, healChance = 60;
    int hitChance = 0, dmg = 0, damageDone = 0, combatPointX = 0;
    bool fallOffEdge = false;
    int fallOffPointL = DuelRules::EDGE, fallOffPointR = DuelRules::EDGE;
    int forcedCombatDistance = DuelRules::COMBAT_DISTANCE;
    int myX = 0;
    // The stroke under way: "slash" or "cut".
    std::string stroke;
    // The record's pose set as it stood before the duel, given back when the figure goes.
    DuelRules::PoseSet landPoses;
    bool posesSaved = false;

private:
    std::shared_ptr<Dueler> target() const { return myTarget.lock(); }
    CaptainBattle* duel() const;
    void shake(double ms, double every, double distance);
    void playCry(const std::string& stem, int last);
    void deathCry();
    void stat(int xpos, int ypos, int value, std::uint32_t colour, int frame,
              std::optional<std::string> text = std::nullopt);
    void after(double ms, std::function<void()> fn);
    bool colossus_ = false;
    bool assetsRemoved_ = false;
};
