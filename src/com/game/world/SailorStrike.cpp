// A soldier's fighting: the walk up to the enemy, the blows rolled against
// the target, their sounds, blood and wounds, the parry, the walk home, the
// archer's shot and the duel of two colossi. Each figure runs on its own
// chain of timers and tweens; the battle goes on without waiting for it.
#include <algorithm>
#include <cmath>

#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/AttackRoll.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorField.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SpecialEventRecord.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/particles/SpecialFX.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/tween/Tween.h"

using namespace sailorfield;

namespace {
// Caps the stagger: 20 steps of 0.02 s hold a troop back 0.4 s at most, however long the line is.
constexpr int MAX_STAGGER = 20;
constexpr double STAGGER_SECONDS = 0.02;
// Names ending in MS are milliseconds for timers; the approach, lunge and home times are seconds
// for tweens.
constexpr double APPROACH = 0.5, STRIKE_MS = 750;
constexpr double CAVALRY_APPROACH = 1, CAVALRY_STRIKE_MS = 400, AT_CAVALRY_STRIKE_MS = 350;
constexpr double DUEL_APPROACH = 1, DUEL_ABOVE_LINE = 40, BIG_APPROACH = 0.25;
constexpr double LATE_ROAR_MS = 2500, WINNER_ROAR_MS = 1500;
constexpr double LUNGE = 0.15, LUNGE_SPREAD = 0.15, TROOP_LUNGE_SPREAD = 1.55, DUEL_LUNGE = 0.25;
constexpr double MONSTER_LUNGE = 0.1, MONSTER_LUNGE_X = 150;
constexpr double BACK_STEP_SECONDS = 0.2, DEFEND_MS = 100, DEFENCE_POSE_MS = 200;
constexpr int BLOW_POSE_DELAY = 30, SHOT_POSE_DELAY = 15;
constexpr double FOLLOW_UP_MS = 500, SECOND_FOLLOW_UP_MS = 250;
constexpr double CAPTAIN_LUNGE_SECONDS = 0.2;
constexpr int STRIKE_SOUND_CAP = 8;
constexpr double BLOOD_CHANCE = 0.3, BLOOD_SCALE = 0.5, SLASH_SCALE = 0.76;
constexpr int BLOOD_AMOUNT = 4, FX_FPS = 15;
constexpr int UNDEAD_LEADER = 10;
constexpr double TINT_MS = 250;
constexpr int DUEL_ROUNDS = 30;
constexpr double HOME_SECONDS = 0.5, HOME_DELAY = 0.5, COLOSSUS_HOME_DELAY = 0.1;
constexpr double CAVALRY_HOME_DELAY = 0.2, CAVALRY_HOME_SPREAD = 0.6, CAVALRY_HOME_SECONDS = 1;
constexpr double DUEL_HOME_SECONDS = 3, DUEL_HOME_DELAY = 0.5;
constexpr double SHOT_MS = 250, SHOT_PER_TAG_MS = 10, ARROW_FLIGHT_MS = 1010, ARROW_RISE = 50;
constexpr int CAVALRY_EDGE = 40, COLOSSUS_MEETING = 60, RANGED_STEP = 20;

// Draws from the rules stream, so adding, dropping or reordering a call changes the rolls that
// come after it.
double u() {
    return rules().next();
}
// Reads myCaptainObject for ordinary troops, so it must not be null; beginMeleeAttack calls this
// only after hasDied has ruled that out.
bool isBig(const Sailor& s) {
    return s.cType == CharacterTypes::COLOSSUS_TROOP || s.cType == CharacterTypes::CAPTAIN ||
           s.myCaptainObject->isMonster;
}
// The caller draws 1 to 6, and 6 falls through to the default.
const char* drawnEase(int n) {
    switch (n) {
    case 1:
        return "easeOutSine";
    case 2:
        return "easeInCubic";
    case 3:
        return "easeInSine";
    case 4:
        return "easeOutQuint";
    case 5:
        return "easeInOutBack";
    default:
        return "easeOutBounce";
    }
}
SoundManager* sounds() {
    return GlobalVars::gameSounds.get();
}
// Gives null as soon as one link of the chain is missing, so callers must test it. The pointer is
// borrowed from the panel and must not be kept or deleted.
ScrollBattle* scrollOf(bool player) {
    OverlayPanel* p = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    if (!p) return nullptr;
    return (player ? p->heroScrollBattle : p->enemyScrollBattle).get();
}
} // namespace

// The callbacks capture this as a bare pointer, which is why the timer is given life.token() as
// its owner. The handle is let go at once, so a single pending timer can't be called off later
// through it.
void Sailor::after(double ms, std::function<void()> fn) {
    platform::Timer::once(ms, life.token(), std::move(fn)).detach();
}

void Sailor::shakeBattle(double ms, double every, double distance) const {
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->landBattle)
        snippets::shakeScreen(GlobalVars::worldMenu->landBattle, ms, every, distance);
}

// Means "out of the fight" rather than dead: a figure in the air or fled counts too. The null test
// comes first, so code that has passed this check may use myCaptainObject.
bool Sailor::hasDied() const {
    return !myCaptainObject || !myCaptainObject->isAlive || isDead || airBorne || sailorMustDie ||
           fledTheBattle;
}

// Takes the first fit figure in list order, with no regard to distance. The list is filled by
// beginMeleeAttack; while it is empty the result is null.
Sailor* Sailor::findTarget() const {
    for (Sailor* s : enemyTargets)
        if (s && s->isAlive && !s->hasDied()) return s;
    return nullptr;
}

// Works out where the figure should fight, from its type, side, battle phase and current target.
// It draws from the rules stream and may also write the target's combatPointX, so calling it is
// not free of effects.
void Sailor::setCombatPoint() {
    LandBattle* b = battle();
    const auto v = view();
    const bool player = myCaptainObject->isPlayer;
    if (cType == CharacterTypes::COLOSSUS_TROOP) {
        combatPointX = centerX + (player ? -COLOSSUS_MEETING : COLOSSUS_MEETING);
    } else if (cType == CharacterTypes::CAVALRY_TROOP) {
        // Cavalry rides through to the far side.
        combatPointX = int(player ? v.screenRight() - CAVALRY_EDGE : v.screenLeft() + CAVALRY_EDGE);
    } else if (cType == CharacterTypes::RANGED_TROOP && b && b->battlePhase == BattlePhases::RANGED_PHASE) {
        // Only x is set here: an archer steps 20 out of his line toward the enemy and keeps the
        // combatPointY he had, apart from the small scatter below.
        combatPointX = startX + (player ? RANGED_STEP : -RANGED_STEP);
    } else if (myTarget && player) {
        // The player's figures start first and place their targets opposite.
        const int o = snippets::randomBetween(-100, 100, rules());
        // One offset serves both, so the pair stands mirrored about the centre: with centerX 400
        // and an offset of 30, he goes to 370 and his target to 430.
        combatPointX = centerX - o;
        myTarget->combatPointX = centerX + o;
        combatPointY = int(myTarget->y());
    } else if (myTarget) {
        // Zero stands for "not placed yet". Any other value may come from the player's figure that
        // targets this one, and is kept so that the pair still meets.
        if (combatPointX == 0) combatPointX = centerX - 20;
        combatPointY = centerY + snippets::randomBetween(-200, 200, rules());
    } else {
        combatPointX = centerX;
        combatPointY = centerY;
    }
    combatPointX += snippets::randomBetween(-20, 20, rules());
    // The scatter has to come before the clamp, or it could push the spot off the band again. The
    // clamp itself is skipped when bottom is not below top, because std::clamp needs ordered
    // bounds.
    combatPointY += snippets::randomBetween(-10, 10, rules());
    // The meeting line's spread, or a target standing in the lowest rank,
    // reaches past the field's bottom (off the screen) or above its top
    // (onto the hills behind): the spot is kept on the field's band.
    if (b && b->bottomOfMap > b->topOfMap)
        combatPointY = std::clamp(combatPointY, b->topOfMap, int(b->bottomOfMap));
    // Comes after the clamp, so captains and monsters hold their own starting rank whatever was
    // worked out above.
    if (myCaptainObject->isMonster || cType == CharacterTypes::CAPTAIN) combatPointY = startY;
    if (myCaptainObject->isMonster) combatPointX += charHalfWidth / 2;
}

// Goes by the troop type this side has been told to target, or by the target itself. On a
// follow-up blow myTarget has just been cleared when this runs, so then the side's choice alone
// decides.
void Sailor::checkEnemyIsColossus() {
    const LandBattle* b = battle();
    const int targeted = b ? (isPlayer ? b->heroTroopsTargeted : b->enemyTroopsTargeted) : 0;
    enemyIsColossus = targeted == CharacterTypes::COLOSSUS_TROOP ||
                      (myTarget && myTarget->myCaptainObject && myTarget->myCaptainObject->isMonster);
}

// Takes the sound from the side's captain and stores it in this figure's own record before playing
// it; without a game nothing is played.
void Sailor::colossusYell() {
    const GameDataObject* g = game();
    if (!g) return;
    const SailorObject* side = (isPlayer ? g->playerCaptainObject : g->computerCaptainObject).get();
    if (side) myCaptainObject->colossusSound = side->colossusSound;
    if (SoundManager* s = sounds()) s->playSound(myCaptainObject->colossusSound, 1);
}

void Sailor::beginMeleeAttack(Sailor* mTarg, int del) {
    del = std::min(del, MAX_STAGGER);
    // Runs while the previous target is still set, and draws from the rules stream even if the
    // next line returns. Taking it out would shift later draws.
    setCombatPoint();
    if (inSiege() || hasDied()) return;
    LandBattle* b = battle();
    // Rebuilt on each attack, since findTarget walks these bare pointers for follow-up blows. They
    // are borrowed from the battle's arrays, and without a battle the list stays empty.
    enemyTargets.clear();
    if (b)
        for (const auto& s : isPlayer ? b->enemyBattlersArray : b->myBattlersArray)
            enemyTargets.push_back(s.get());
    myTarget = mTarg;
    // Must follow the new target, because the meeting place depends on it.
    setCombatPoint();
    isMoving = true;

    double t = APPROACH, td = STRIKE_MS;
    // Cavalry strikes in mid-ride: 400 ms into a ride of one second. Troops facing cavalry strike
    // at 350 ms, before their own half-second walk is over.
    if (cType == CharacterTypes::CAVALRY_TROOP) {
        t = CAVALRY_APPROACH;
        td = CAVALRY_STRIKE_MS;
    } else if (mTarg && mTarg->cType == CharacterTypes::CAVALRY_TROOP) {
        td = AT_CAVALRY_STRIKE_MS;
    }
    const bool duel = colossusDuel();
    if (cType == CharacterTypes::COLOSSUS_TROOP && !colossusSoundPlayed) {
        // The computer's colossus answers the player's in a duel.
        if (isPlayer || !duel)
            colossusYell();
        else
            after(LATE_ROAR_MS, [this] { colossusYell(); });
        // Set even when the roar is only scheduled, so a later attack does not roar again.
        colossusSoundPlayed = true;
    }
    auto owner = life.token();
    // Duellists and big figures start the blow from the tween's completion, so they have arrived
    // when they strike. Ordinary troops use a separate timer instead.
    if (duel) {
        platform::Tween::to(*this, DUEL_APPROACH,
                            {{"x", double(combatPointX)}, {"y", double(centerY - DUEL_ABOVE_LINE)}},
                            "easeInOutCubic")
            ->owner(owner)
            .onComplete([this] { prepareAttack(); });
    } else if (isBig(*this)) {
        platform::Tween::to(*this, BIG_APPROACH, {{"x", double(combatPointX)}, {"y", double(centerY)}},
                            "easeInOutCubic")
            ->owner(owner)
            .onComplete([this] { prepareAttack(); });
    } else {
        // The strike may begin before the troop has arrived.
        platform::Tween::to(*this, t, {{"x", double(combatPointX)}, {"y", double(combatPointY)}},
                            "easeInOutCubic")
            ->delay(del * STAGGER_SECONDS)
            .owner(owner);
        // Counts from now, not from the staggered start. With del 20 a foot soldier sets off at
        // 0.4 s and would arrive at 0.9 s, but this fires at 0.75 s.
        after(td, [this] { prepareAttack(); });
    }
}

// Chooses the lunge before a blow and leads to doAttack, or straight to doAttackComplete when
// nobody is left. It runs again for each follow-up, so siege and death are checked anew.
void Sailor::prepareAttack() {
    if (inSiege() || hasDied()) return;
    checkEnemyIsColossus();
    isMoving = false;
    if (cType != CharacterTypes::COLOSSUS_TROOP) animate(myCaptainObject->ANIMFRAME_DEFEND);
    const bool duel = colossusDuel();
    // The lunge time is settled by a run of overrides in which the last match wins, cavalry below
    // having the final word. Each u() is a draw from the rules stream, so the order of these lines
    // matters.
    double a = LUNGE + LUNGE_SPREAD * u();
    if (duel) a = DUEL_LUNGE;
    // Ordinary troops get the widest range: a draw of 0 gives 0.15 s, and one near 1 gives almost
    // 1.7 s, so a line does not strike in step.
    if (cType != CharacterTypes::COLOSSUS_TROOP && cType != CharacterTypes::CAPTAIN &&
        cType != CharacterTypes::CAVALRY_TROOP)
        a = LUNGE + TROOP_LUNGE_SPREAD * u();
    // Drawn even on paths that don't use it, as are the lunge points below, so the rules stream
    // moves on by the same amount here for either path.
    const char* ease = drawnEase(snippets::randomBetween(1, 6, rules()));
    double lungeX = isPlayer ? centerX - snippets::randomBetween(10, 20, rules())
                             : centerX + snippets::randomBetween(10, 20, rules());
    double lungeY = centerY + snippets::randomBetween(-15, 15, rules());
    if (myCaptainObject->isMonster) {
        lungeX = centerX + MONSTER_LUNGE_X;
        lungeY = centerY;
    }
    // Has to come before the tests below, which look at the target's type and at whether it is a
    // monster.
    if (!myTarget) myTarget = findTarget();
    if (myTarget && (myTarget->myCaptainObject->isMonster || myCaptainObject->isMonster)) a = MONSTER_LUNGE;
    if (cType == CharacterTypes::CAVALRY_TROOP ||
        (myTarget && myTarget->cType == CharacterTypes::CAVALRY_TROOP))
        a = LUNGE + LUNGE_SPREAD * u();

    auto owner = life.token();
    // Outside a duel a blow without a target still counts as an attack. That ends the calls back
    // and forth with doAttackComplete once maxAttacks is reached.
    if (!myTarget) {
        doAttackComplete();
    } else if (duel || cType == CharacterTypes::COLOSSUS_TROOP || enemyIsColossus) {
        platform::Tween::to(*this, a, {{"x", lungeX}, {"y", lungeY}}, ease)->owner(owner).onComplete([this] {
            doAttack();
        });
    } else if (myCaptainObject->maxAttacks > 1) {
        platform::Tween::to(*this, a / 2, {{"x", lungeX}, {"y", double(combatPointY)}}, "easeOutSine")
            ->owner(owner)
            .onComplete([this] { doAttack(); });
    } else {
        // A single blow falls a tenth of the lunge time later, where the troop stands.
        after(a * 100, [this] { doAttack(); });
    }
}

void Sailor::doAttack() {
    const bool isCaptain = cType == CharacterTypes::CAPTAIN || cType == CharacterTypes::COLOSSUS_TROOP;
    if (!myTarget) myTarget = findTarget();
    // The target may have fallen during the lunge. The blow is then spent without a roll, and
    // doAttackComplete decides whether another follows.
    if (!myTarget || myTarget->hasDied()) {
        doAttackComplete();
        return;
    }
    LandBattle* b = battle();
    if (b) myOrders = isPlayer ? b->heroOrders : b->enemyOrders;

    SailorObject& me = *myCaptainObject;
    // A draw of 1 to 7 swings, 8 to 10 shows the guard instead. This is pose only: the blow is
    // rolled further down either way. A colossus skips the draw.
    if (cType == CharacterTypes::COLOSSUS_TROOP || snippets::randomBetween(1, 10, rules()) < 8) {
        animate(flipAttack ? me.ANIMFRAME_ATTACK_1 : me.ANIMFRAME_ATTACK_2);
        flipAttack = !flipAttack;
        if (cType == CharacterTypes::COLOSSUS_TROOP && sounds())
            sounds()->playSound("WoodDestruction0" + std::to_string(snippets::randomBetween(1, 3, looks())),
                                0.5, 0, soundPan);
    } else {
        animate(me.ANIMFRAME_DEFEND);
    }
    // Negative for the player, so both sides recoil toward their own half. A captain's draw of -7
    // becomes -14.
    int d = isPlayer ? snippets::randomBetween(-5, -10, rules()) : snippets::randomBetween(5, 10, rules());
    if (cType == CharacterTypes::CAPTAIN) d *= 2;
    if (cType != CharacterTypes::COLOSSUS_TROOP && cType != CharacterTypes::CAVALRY_TROOP)
        platform::Tween::to(*this, BACK_STEP_SECONDS, {{"x", x() + d}}, "easeOutSine")->yoyo(true).repeat(1);
    // The guard is shown 100 ms into the blow, though the outcome is rolled at once below; the
    // target's pose has no part in the roll.
    after(DEFEND_MS, [this, isCaptain] { targDef(isCaptain); });
    animDelay = BLOW_POSE_DELAY;

    Sailor& target = *myTarget;
    const GameDataObject* g = game();
    // Gathers all that the roll depends on, with plain defaults where there is no battle or game,
    // so that AttackRoll needs to know nothing of the figures.
    AttackRoll::Blow blow;
    blow.attack = me.attack;
    blow.defence = target.myCaptainObject->defence;
    blow.damage = me.damage;
    blow.attackerIsPlayer = isPlayer;
    blow.colossusQuest = g && g->isColossusQuest;
    blow.colossusTactic = b ? b->colossusTactic : 0;
    blow.attackerStance = b ? (isPlayer ? b->battleStancePlayer : b->battleStanceEnemy) : std::string();
    blow.targetOrders = target.myOrders;
    blow.colossusDuel = colossusDuel();
    blow.battleRage = g && g->specialEventObject &&
                      g->specialEventObject->eventNumber == tomeOfSpecialEvents::SPECIAL_EVENT_BATTLE_RAGE;
    const AttackRoll::Outcome outcome = AttackRoll::roll(blow, rules());
    if (outcome.hit && cType == CharacterTypes::COLOSSUS_TROOP) shakeBattle(200, 30, 10);
    // A miss stops the horseman in his ride, while a hit lets him carry on to the far side. One in
    // flight keeps running.
    if (!outcome.hit && cType == CharacterTypes::CAVALRY_TROOP && !isFleeing)
        platform::Tween::killTweensOf(this);

    playStrikeSounds(target, outcome.damage);
    if (outcome.damage > 0) woundTarget(target, outcome.damage);

    // An arrow's work is done when it lands, so the shot is closed at once with no follow-up
    // timer.
    if (b && b->battlePhase == BattlePhases::RANGED_PHASE) {
        doAttackComplete();
        return;
    }
    after(FOLLOW_UP_MS, [this] { doAttackComplete(); });
    // Fires ahead of the timer set just above: 250 ms against 500 ms. Each call outside a duel
    // adds one to currentAttacks.
    if (me.maxAttacks > 1) after(SECOND_FOLLOW_UP_MS, [this] { doAttackComplete(); });
}

// Picks a sound for a hit or a miss and keeps the noise down with the battle's shared counter. All
// draws come from looks(), so they stay apart from the roll of the blow.
void Sailor::playStrikeSounds(const Sailor& target, int damage) {
    LandBattle* b = battle();
    SoundManager* s = sounds();
    RandomSource& pick = looks();
    const bool duel = colossusDuel();
    auto play = [&](const std::string& key, double volume) {
        if (s) s->playSound(key, volume, 0, soundPan);
    };
    // Both ends count: a stem of "miss" with 5 gives miss1 to miss5, so a recording must exist for
    // each number.
    auto numbered = [&](const std::string& stem, int hi) {
        return stem + std::to_string(snippets::randomBetween(1, hi, pick));
    };
    if (damage <= 0) {
        if (target.hasDied()) return;
        if (duel) {
            play(numbered("colossusParry", 2), 0.25);
            return;
        }
        if (cType == CharacterTypes::RANGED_TROOP || !b || b->totalBattleSounds >= STRIKE_SOUND_CAP) return;
        // Counted before the coin flip, so a blow that then stays silent still uses up one of the
        // eight places.
        ++b->totalBattleSounds;
        const int group = snippets::randomBetween(1, 4, pick);
        if (!snippets::coinFlip(0.5, pick)) return;
        if (group == 1) play(numbered("miss", 5), sfxVol);
        if (group == 2) play(numbered("armour", 3), sfxVol);
        if (group == 3) play(numbered("defendSword_", 4), sfxVol);
        if (group == 4) play(numbered("weapon_hit", 12), 1);
        return;
    }
    const int k = snippets::randomBetween(1, 3, pick);
    // A duel goes on sounding past the cap, though its hits still add to the counter.
    if (!b || (b->totalBattleSounds >= STRIKE_SOUND_CAP && !duel)) return;
    ++b->totalBattleSounds;
    if (duel) {
        play(numbered("WoodDestruction0", 6), 0.33);
        return;
    }
    if (!snippets::coinFlip(0.5, pick)) return;
    const std::string n = std::to_string(k);
    if (cType == CharacterTypes::CAVALRY_TROOP)
        play("cavalry_hit", sfxVol);
    else if (cType == CharacterTypes::HEAVY_TROOP)
        play("hitAxe_" + n, sfxVol);
    else if (cType == CharacterTypes::LIGHT_TROOP || cType == CharacterTypes::CAPTAIN)
        play("hitSword_" + n, sfxVol);
    else
        play("hitClub_" + n, sfxVol);
}

// Expects damage above zero, as doAttack makes sure. It draws the blood, applies the wound through
// takeDamage, and adds the slash and push only if that returns false.
void Sailor::woundTarget(Sailor& target, int damage) {
    const bool monster = myCaptainObject->isMonster;
    // The coin is flipped only with fancy effects on, but from looks(), so the setting does not
    // alter the rules stream.
    if (GlobalVars::fancyEffectsOn && snippets::coinFlip(BLOOD_CHANCE, looks()) &&
        target.myCaptainObject->characterNum != UNDEAD_LEADER) {
        target.addBloodDamage(cType, BLOOD_AMOUNT);
        double bx = target.x(), by = target.y() - 30;
        if (monster) {
            bx = target.x() + snippets::randomBetween(-30, 30, looks());
            by = target.y() + target.height() / 2 + snippets::randomBetween(-20, 20, looks());
        }
        // Gives BLOOD_DAMAGE1 plus 0 to 3, which relies on four blood effects being numbered in a
        // row.
        const int slash = SpecialFX::BLOOD_DAMAGE1 + snippets::randomBetween(1, 4, looks()) - 1;
        if (GlobalVars::gameParticleLayer)
            GlobalVars::gameParticleLayer->addSpecialFX(slash, int(bx), int(by), 0, BLOOD_SCALE, FX_FPS);
    }
    if (monster) shakeBattle(100, 30, 10);
    if (target.takeDamage(damage)) return;
    if (GlobalVars::gameParticleLayer)
        GlobalVars::gameParticleLayer->addSpecialFX(SpecialFX::BATTLE_SLASH, int(target.x()), int(target.y()),
                                                    0, SLASH_SCALE, FX_FPS);
    // Arrows push with a tenth of their damage, in whole numbers: 35 gives 3, and anything below
    // 10 gives 0.
    target.doPushed(cType == CharacterTypes::RANGED_TROOP ? damage / 10 : damage);
}

// Passes the wound to the character record and shows it on the figure. True means the record
// accepted it; false covers a figure already dead, a sheltered leader and a refusal by the record.
bool Sailor::takeDamage(int damageDone) {
    if (isDead) return false;
    const LandBattle* b = battle();
    // In a siege not yet broken, a leader who has not joined the battle can't be hurt: he returns
    // before his record is touched.
    if (cType == CharacterTypes::CAPTAIN && b && b->isSiegeBattle && !b->siegeBroken &&
        !(isPlayer ? b->playerLeaderInBattle : b->computerLeaderInBattle))
        return false;
    const bool r = myCaptainObject->takeDamage(damageDone);
    // Read after the record has taken the damage. From here on hasDied() is true, so findTarget
    // passes him over even before his death is played.
    if (!myCaptainObject->isAlive) sailorMustDie = true;
    if (damageDone > 0 && r) {
        injuredThisTurn = isBleeding = true;
        if (characterAnim) characterAnim->setFilter(styleRed);
        // After the red flash the undead go back to their green tint and others to none.
        after(TINT_MS, [this] {
            if (characterAnim) characterAnim->setFilter(undead ? styleGreen : nullptr);
            doStanding();
        });
        if (cType == CharacterTypes::CAPTAIN || myCaptainObject->isMonster) {
            const GameDataObject* g = game();
            // The bar shows the health of the side's captain record, also when the figure struck
            // is a monster.
            const SailorObject* side =
                g ? (isPlayer ? g->playerCaptainObject : g->computerCaptainObject).get() : nullptr;
            ScrollBattle* scroll = scrollOf(isPlayer);
            if (side && scroll && scroll->heartBar)
                scroll->heartBar->updateBar(side->currentHealth, side->maxHealth);
        }
    } else {
        doPushed(damageDone);
    }
    return r;
}

void Sailor::targDef(bool fightingCaptain) {
    // Runs 100 ms after the blow, and doAttackComplete may have cleared the target by then.
    if (isDead || !myTarget) return;
    if (fightingCaptain && !inSiege())
        platform::Tween::to(*this, CAPTAIN_LUNGE_SECONDS,
                            {{"y", double(centerY + snippets::randomBetween(-10, 10, rules()))}},
                            "easeOutExpo");
    myTarget->doDefend();
}

void Sailor::doDefend() {
    if (cType == CharacterTypes::COLOSSUS_TROOP || cType == CharacterTypes::CAPTAIN) return;
    const SailorObject& me = *myCaptainObject;
    const int pose[] = {me.ANIMFRAME_ATTACK_1, me.ANIMFRAME_ATTACK_2, me.ANIMFRAME_DEFEND};
    // The draw of 1 to 3 becomes index 0 to 2. It comes from the rules stream although it only
    // picks a pose, so it counts among the battle's draws.
    animate(pose[snippets::randomBetween(1, 3, rules()) - 1]);
    after(DEFENCE_POSE_MS, [this] { standReady(); });
}

// Closes one blow: it ends the duel, sends the figure home or starts the next blow.
void Sailor::doAttackComplete() {
    if (inSiege()) return;
    if (colossusDuel()) {
        if (myCaptainObject->isPlayer) shakeBattle(250, 15, 10);
        // The defeatedColossus flag keeps a win from being declared a second time.
        const bool targetDown =
            myTarget && myTarget->myCaptainObject->currentHealth <= 0 && !defeatedColossus;
        if (colossusFightRounds == DUEL_ROUNDS || targetDown) {
            endColossusDuel();
            return;
        }
        // Only the player's figure adds rounds. A duel leaves currentAttacks alone, so it runs on
        // past maxAttacks until the round limit or a fallen target ends it.
        if (myCaptainObject->isPlayer) ++colossusFightRounds;
    } else {
        ++currentAttacks;
    }
    if (currentAttacks >= myCaptainObject->maxAttacks) {
        animate(myCaptainObject->ANIMFRAME_DEFEND);
        // A figure out of the fight is left where it is, so no walk home competes with its fall or
        // flight.
        if (!hasDied()) walkHome();
        return;
    }
    // The next blow goes to the first fighting figure of the list.
    myTarget = nullptr;
    prepareAttack();
}

void Sailor::walkHome() {
    auto owner = life.token();
    if (cType == CharacterTypes::CAVALRY_TROOP) {
        // Turns him for the ride back; doTurnComplete turns him round again on arrival. The two
        // directions must stay opposites.
        flipAnim(isPlayer ? "right" : "left");
        platform::Tween::to(*this, CAVALRY_HOME_SECONDS, {{"x", double(startX)}, {"y", double(startY)}},
                            "easeOutBack")
            ->delay(CAVALRY_HOME_DELAY + CAVALRY_HOME_SPREAD * u())
            .owner(owner)
            .onComplete([this] { doTurnComplete(); });
        return;
    }
    // A colossus turns back after 0.1 s, others linger for 0.5 s.
    const double delay = cType == CharacterTypes::COLOSSUS_TROOP ? COLOSSUS_HOME_DELAY : HOME_DELAY;
    platform::Tween::to(*this, HOME_SECONDS, {{"x", double(startX)}, {"y", double(startY)}}, "easeOutBack")
        ->delay(delay)
        .owner(owner)
        .onComplete([this] { doTurnComplete(); });
}

void Sailor::endColossusDuel() {
    after(WINNER_ROAR_MS, [this] { colossusYell(); });
    Sailor* loser = myTarget;
    // When the round limit ends the duel the loser may still have health, so his record is emptied
    // and killed first; the figure's own death follows below.
    if (loser && loser->myCaptainObject->isAlive) {
        loser->myCaptainObject->currentHealth = 0;
        loser->myCaptainObject->doDeath();
    }
    defeatedColossus = true;
    // Marks the attacks as used up, so that a doAttackComplete still to come does not start
    // another blow.
    currentAttacks = myCaptainObject->maxAttacks;
    platform::Tween::to(*this, DUEL_HOME_SECONDS, {{"x", double(startX)}, {"y", double(startY)}},
                        "easeOutBack")
        ->delay(DUEL_HOME_DELAY)
        .owner(life.token())
        .onComplete([this] { doTurnComplete(); });
    if (loser) loser->doDeath();
    colossusFightRounds = 0;
    // Told last, when the loser is down and the winner's walk home is already set going.
    if (LandBattle* b = battle()) b->endColossusFight();
}

void Sailor::doTurnComplete() {
    if (cType == CharacterTypes::CAVALRY_TROOP) flipAnim(isPlayer ? "left" : "right");
    // Cleared only on arrival, so the next attack starts its count from zero.
    currentAttacks = 0;
    if (!inSiege()) standReady();
}

// The shot in three steps: draw the bow, loose the arrow after a wait, roll the blow when it
// lands. The stagger comes from dogTag, not from del.
void Sailor::beginRangedAttack(Sailor* mTarg, int del) {
    (void)del;
    myTarget = mTarg;
    setCombatPoint();
    if (cType == CharacterTypes::CAPTAIN) return;
    isMoving = false;
    animate(myCaptainObject->ANIMFRAME_ATTACK_1);
    // With dogTag 5 and a draw of 100 the wait is 250 + 50 + 100 = 400 ms.
    const double wait = SHOT_MS + dogTag * SHOT_PER_TAG_MS + snippets::randomBetween(10, 250, rules());
    after(wait, [this] {
        checkEnemyIsColossus();
        const bool mirrored = characterAnim && characterAnim->scaleX() < 0;
        const int ox =
            mirrored ? snippets::randomBetween(-10, -20, rules()) : snippets::randomBetween(10, 20, rules());
        // Lifts the aim above the target's y, far higher for a colossus. The same number also goes
        // to fireBullet on its own.
        const int oy = enemyIsColossus ? snippets::randomBetween(50, 250, rules())
                                       : snippets::randomBetween(25, 50, rules());
        if (myTarget)
            if (LandBattle* b = battle())
                b->fireBullet(int(x()), int(y() - ARROW_RISE), int(myTarget->x()) + ox,
                              int(myTarget->y()) - oy, oy, true);
        // Waits out the flight, so the wound shows as the arrow arrives. Without a target no arrow
        // flies, but doAttack still runs and looks for one.
        after(ARROW_FLIGHT_MS, [this] { doAttack(); });
        animate(myCaptainObject->ANIMFRAME_ATTACK_2);
        animDelay = SHOT_POSE_DELAY;
    });
}
