/*
 * Runs one side of a duel as a turn that passes between two linked figures. An action opens in
 * doAction or doComputerAI and leads through timers and tweens to doTurnComplete, which tells the
 * duel phase whose turn comes next; a death or a fall leaves that path and ends in doBattleOver. A
 * stroke is settled when it begins and kept in fields such as damageDone and fallOffEdge, which
 * later steps read. A figure also moves and animates its target, so initDueler must link the two
 * first. setupSpecialAnim changes the record's pose frames and removeAssets restores them.
 */
#include "com/game/world/Dueler.h"

#include <cmath>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/CaptainBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/PEXParticles.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/display/MovieClip.h"
#include "platform/runtime/Timer.h"
#include "platform/tween/CurvedPath.h"
#include "platform/tween/Tween.h"

namespace {
constexpr double VOLUME = 0.75;
constexpr std::uint32_t WHITE = 0xFFFFFF, RED = 0xFF0000, HEAL_GREEN = 0x33CC00;
constexpr int PARRY_STEP_MIN = 30, PARRY_STEP_MAX = 50;
constexpr int PEAK_MIN = -199, PEAK_MAX = -50;
constexpr int DEATH_RISE = 120, DEATH_DROP = 130, DEATH_DROP_MIN = -19, DEATH_DROP_MAX = -10;
constexpr int BOUNCE = 10;
constexpr int SMALL_CLIP_FRAMES = 10;
constexpr double FULL_TURN = 2 * M_PI, QUARTER_TURN = M_PI / 2;

GameDataObject* game() {
    return GlobalVars::gameDataObject.get();
}

void sound(const std::string& key, double volume = VOLUME) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key, volume);
}

// Looks only: which cry, how far a step, how high a leap.
int look(int from, int to) {
    // Draws from the cosmetic stream. The rolls that settle an outcome, such as hit, heal and the
    // computer's choice, are made without this argument, so keep the two kinds apart when adding a
    // roll.
    return snippets::randomBetween(from, to, RandomStreams::cosmetic());
}
} // namespace

Dueler::Dueler(std::shared_ptr<SailorObject> record) : Character(std::move(record)) {}

// Looked up afresh at each use and null when there is no world menu or no duel phase, so callers
// test it and do not store the pointer.
CaptainBattle* Dueler::duel() const {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->captainBattle.get() : nullptr;
}

void Dueler::after(double ms, std::function<void()> fn) {
    // Callers pass callbacks that hold a bare this, which is why the timer is given the figure's
    // life token. Keep the token on any timer added here.
    platform::Timer::once(ms, life.token(), std::move(fn)).detach();
}

void Dueler::shake(double ms, double every, double distance) {
    if (!GlobalVars::worldMenu || !GlobalVars::worldMenu->captainBattle) return;
    snippets::shakeScreen(GlobalVars::worldMenu->captainBattle, ms, every, distance);
}

void Dueler::stat(int xpos, int ypos, int value, std::uint32_t colour, int frame,
                  std::optional<std::string> text) {
    if (GlobalVars::worldMenu)
        GlobalVars::worldMenu->addStatText(xpos, ypos, value, colour, frame, std::move(text));
}

void Dueler::playCry(const std::string& stem, int last) {
    // Builds a numbered key: the stem "hitSword_" with last 3 gives hitSword_1, hitSword_2 or
    // hitSword_3.
    sound(stem + std::to_string(look(1, last)));
}

void Dueler::deathCry() {
    const std::string set = snippets::coinFlip(0.5, RandomStreams::cosmetic()) ? "deathA_" : "deathB_";
    playCry(set, 4);
}

// ---- Set-up ----

void Dueler::setupSpecialAnim(platform::Clip& charMC) {
    (void)charMC;
    GameDataObject* g = game();
    // The colossus flag and scale are set before the record is tested, so they hold even for a
    // figure without a record.
    colossus_ = g && g->isColossusQuest;
    isDueler = true;
    charScale = colossus_ ? 1.5 : 1;
    if (!myCaptainObject) return;
    SailorObject& record = *myCaptainObject;
    isPlayer = record.isPlayer;
    // The pose set must be copied before setupAnimframesDuel changes the record's frames; taken
    // afterwards, the copy would hold the duel poses and removeAssets could not bring the old ones
    // back.
    landPoses = DuelRules::PoseSet::of(record);
    posesSaved = true;
    record.setupAnimframesDuel();
    AI_TYPE = snippets::coinFlip(0.5) ? AI_SLASHER : AI_CUTTER;
    healsRemaining = 2;
    if (g && g->myCaptainObject && g->myCaptainObject->visitingArena) fallOffPointL += DuelRules::ARENA_SHIFT;
    record.changeHealth(record.maxHealth);
    record.isAlive = true;
    forcedCombatDistance = duel() ? duel()->forcedCombatDistance : DuelRules::COMBAT_DISTANCE;
    // Two colossi stand closer: each one's own distance is 40 less than the phase's. continueVault
    // reads the phase's distance directly and so does not see this cut.
    if (colossus_) forcedCombatDistance -= COLOSSUS_DISTANCE_CUT;
    slashDamage = 2, slashDistance = 60, slashChance = 60;
    cutDamage = 1, cutDistance = 360, cutChance = 60;
    healAmount = 2, healChance = 60;
    updateDelay = look(1, 60);
}

void Dueler::initDueler(const std::shared_ptr<Dueler>& opponent) {
    // The figure stays hidden until beginArriving shows it.
    setVisible(false);
    myTarget = opponent;
    if (characterAnim) characterAnim->setPivotY(characterAnim->localBounds().height / 2);
    if (myCaptainObject) {
        // Duel health is a gauge of its own beside the record's ordinary health, and each duel
        // starts with it full.
        myCaptainObject->currentDuelHealth = DuelRules::DUEL_HEALTH;
        myCaptainObject->maxDuelHealth = DuelRules::DUEL_HEALTH;
    }
}

void Dueler::beginArriving() {
    setVisible(true);
    // No completion clears this when the slide ends; it stays set, which keeps updateSpecial from
    // turning the figure, until beginRound calls doStand.
    isMoving = true;
    if (auto t = target()) setScaleX(t->x() < x() ? -charScale : charScale);
    setScaleY(charScale);
    sound("colossusArrive", 1);
    // The resting place must be read before setX moves the figure off. A player whose place is x =
    // 300 starts at -700 and slides back to 300; the opponent comes in from the right.
    const double home = x();
    const double from = home + (isPlayer ? -ARRIVAL_DISTANCE : ARRIVAL_DISTANCE);
    setX(from);
    platform::Tween::to(*this, ARRIVAL_S, {{"x", home}}, "easeOutQuint")->owner(life.token());
}

void Dueler::beginRound() {
    doStand();
}

// ---- Every frame ----

void Dueler::updateSpecial() {
    if (!myCaptainObject || !myCaptainObject->isAlive || !characterAnim) return;
    SailorObject& record = *myCaptainObject;
    // The delay is counted in updates. At zero or below, the stance is refreshed, so doStand's 0
    // brings a refresh on the very next update, and after that one comes every 30.
    if (--updateDelay < 1) {
        updateDelay = STANCE_FRAMES;
        if (currentAction == STAND) {
            if (!colossus_) stance1 = !stance1;
            animate(stance1 ? record.ANIMFRAME_DUEL_STANCE_1 : record.ANIMFRAME_DUEL_STANCE_2);
        }
        // Facing is left alone during a move, so a vaulting figure does not flip in mid-air as it
        // passes over its opponent.
        if (!isMoving)
            if (auto t = target()) setScaleX(x() > t->x() ? -charScale : charScale);
        setScaleY(charScale);
    }
    // The tint is put back to white on each update and then overridden while hurtCounter runs, so
    // a count of 10 gives ten red updates and needs no step to end it.
    characterAnim->setColor(WHITE);
    if (hurtCounter > 0) {
        --hurtCounter;
        characterAnim->setColor(RED);
    }
}

// ---- Standing and choosing ----

void Dueler::doStand() {
    if (!myCaptainObject || !myCaptainObject->isAlive) return;
    isMoving = false;
    updateDelay = 0;
    animate(myCaptainObject->ANIMFRAME_DUEL_STANCE_1);
    stance1 = true;
    currentAction = STAND;
    // A mark one combat distance from the stage centre, on the side the figure faces at this
    // moment. doAttack shows its blood at this mark, while doBandage uses the target's mark to
    // show the effect on the healer's side.
    myX = GlobalVars::stageWC + (facesRight() ? forcedCombatDistance : -forcedCombatDistance);
}

void Dueler::doAction(const std::string& action) {
    // A parry matches none of the branches below: it is only remembered in currentAction, where
    // the other fighter's stroke can read it.
    currentAction = action;
    if (action == SLASH || action == CUT)
        beginMeleeAttack();
    else if (action == BANDAGE)
        doBandage();
    else if (action == VAULT)
        beginVault();
}

void Dueler::doComputerAI() {
    if (!myCaptainObject) return;
    const int d = snippets::randomBetween(1, 10);
    const bool nearEdge = DuelRules::nearBackEdge(x(), facesRight(), fallOffPointL, fallOffPointR);
    // The coin flip is handed over as a callback, so it is drawn only if the rule asks for it.
    const auto choice = DuelRules::computerChoice(
        d, nearEdge, myCaptainObject->currentDuelHealth, myCaptainObject->maxDuelHealth, healsRemaining,
        [] { return snippets::coinFlip(DuelRules::STRIKE_OVER_VAULT); });
    // The computer's heal and vault show their poses as the player's do.
    if (choice == DuelRules::Choice::Heal) {
        // updateSpecial redraws the stance whenever currentAction is STAND, so the action has to
        // be named before the pose is shown or the stance would cover it.
        currentAction = BANDAGE;
        doBandage();
    } else if (choice == DuelRules::Choice::Vault) {
        currentAction = VAULT;
        beginVault();
    } else {
        beginMeleeAttack();
    }
}

// ---- Strokes ----

void Dueler::beginMeleeAttack() {
    auto t = target();
    if (!t || !myCaptainObject || !t->myCaptainObject) return;
    // The attacker is drawn in front: the target goes directly beneath it.
    if (auto* layer = parent()) {
        // Moving a child shifts those between its old and new place, hence the two cases. With the
        // attacker at 3 and the target at 1, the target goes to 2 and the attacker stays at 3;
        // with the target at 5, it goes to 3 and pushes the attacker up to 4.
        const int mine = layer->getChildIndex(this), theirs = layer->getChildIndex(t.get());
        if (mine >= 0 && theirs >= 0) layer->setChildIndex(t.get(), theirs < mine ? mine - 1 : mine);
    }
    damageDone = 0;
    if (!isPlayer) {
        const int e = snippets::randomBetween(1, 10);
        currentAction = DuelRules::computerStroke(AI_TYPE, e, [] { return snippets::coinFlip(0.5); }) == SLASH
                            ? SLASH
                            : CUT;
        t->currentAction = snippets::coinFlip(0.5) ? PARRY_UP : PARRY_DOWN;
    }
    // Anything other than a cut counts as a slash. doAttack reads this copy 150 ms later instead
    // of currentAction.
    stroke = currentAction == CUT ? CUT : SLASH;
    const bool slash = stroke == SLASH;
    hitChance = slash ? slashChance : cutChance;
    dmg = slash ? slashDamage : cutDamage;
    animate(slash ? myCaptainObject->ANIMFRAME_DUEL_SLASH : myCaptainObject->ANIMFRAME_DUEL_CUT);
    isMoving = true;

    // The sides are settled differently. The player's stroke rolls 1 to 100 against hitChance, so
    // at 60 a roll of 60 lands and 61 misses; the computer's ignores hitChance and depends on its
    // stroke and the target's current action.
    const bool hits = isPlayer ? snippets::randomBetween(1, 100) <= hitChance
                               : DuelRules::computerStrokeLands(stroke, t->currentAction);
    damageDone = hits ? dmg : 0;
    const int push = slash ? slashDistance : cutDistance;
    // A hit moves both fighters by the same amount, so the gap between them is kept. Facing right,
    // a cut that lands takes the target from 700 to 1060 and the attacker from 300 to 660; a miss
    // gives 0 and neither moves.
    combatPointX = hits ? (facesRight() ? push : -push) : 0;
    const double destination = t->x() + combatPointX;
    // The flag is kept on the attacker although the target is the one going over, because the
    // attacker's doTurnComplete reads it and starts the target's fall.
    if (DuelRules::beyondEdge(destination, t->fallOffPointL, t->fallOffPointR)) fallOffEdge = true;

    std::weak_ptr<Dueler> self = std::static_pointer_cast<Dueler>(shared_from_this());
    // The target's push carries the end of the attacker's turn. It lasts 500 ms and the impact
    // comes at 150 ms, so damage is dealt before the turn can complete; keep that order if either
    // time changes.
    platform::Tween::to(*t, PUSH_S, {{"x", destination}}, "easeOutSine")
        ->owner(life.token())
        .onComplete([self] {
            if (auto me = self.lock()) me->doTurnComplete();
        });
    platform::Tween::to(*this, PUSH_S, {{"x", x() + combatPointX}}, "easeOutSine")->owner(life.token());
    after(IMPACT_MS, [this] { doAttack(); });
}

// The moment of impact: shows the result that beginMeleeAttack already settled. A parry finishes
// the turn by its own timer, a hit leaves that to the push still running, and a killing blow hands
// over to the target's doDeath.
void Dueler::doAttack() {
    auto t = target();
    if (!t || !myCaptainObject || !t->myCaptainObject) return;
    const SailorObject& me = *myCaptainObject;
    const SailorObject& them = *t->myCaptainObject;
    const bool slash = stroke == SLASH;
    animate(slash ? me.ANIMFRAME_DUEL_SLASH_2 : me.ANIMFRAME_DUEL_CUT_2);
    if (damageDone > 0)
        t->animate(slash ? them.ANIMFRAME_DUEL_HURT_UP : them.ANIMFRAME_DUEL_HURT_DOWN);
    else
        t->animate(slash ? them.ANIMFRAME_DUEL_PARRY_UP : them.ANIMFRAME_DUEL_PARRY_DOWN);
    isMoving = false;

    if (them.isAlive && damageDone == 0) {
        if (colossus_)
            playCry("colossusParry", 2);
        else
            playCry("defendSword_", 4);
        stat(getStatXPos(true), int(y()) - STAT_RISE, 0, WHITE, 2, std::string("Parry"));
        // Drops the push together with its completion; left running, it would call doTurnComplete
        // a second time beside the parry timer.
        platform::Tween::killTweensOf(t.get());
        // Outside the push, which was just dropped.
        const double step = look(PARRY_STEP_MIN, PARRY_STEP_MAX);
        // The defender steps away from the attacker and back again: two passes of 0.2 s make 400
        // ms, the length of PARRY_MS, so the turn completes as the step returns.
        const double away = t->x() + (t->x() > x() ? step : -step);
        platform::Tween::to(*t, PARRY_STEP_S, {{"x", away}}, "easeOutSine")
            ->owner(life.token())
            .repeat(1)
            .yoyo(true);
        after(PARRY_MS, [this] { doTurnComplete(); });
        return;
    }

    if (colossus_) {
        sound("WoodDestruction0" + std::to_string(look(1, 6)));
    } else {
        playCry("hitSword_", 3);
        // isPlayer belongs to the striker here, so the hurtA_ cries are heard when the player's
        // opponent is hit.
        playCry(isPlayer ? "hurtA_" : "hurtB_", 17);
    }
    if (GlobalVars::fancyEffectsOn && GlobalVars::fxParticleLayer)
        GlobalVars::fxParticleLayer->addParticle(10, myX, GlobalVars::stageHC + EFFECT_DROP,
                                                 PEXParticles::BLOOD_SPLAT, 0.1);
    if (me.isMonster || colossus_) shake(200, 30, 10);
    t->hurtCounter = HURT_FRAMES;
    if (!t->takeDamage(damageDone)) {
        // A dying figure should not go on flashing red, so the counter is cleared before the death
        // starts.
        t->hurtCounter = 0;
        t->doDeath();
    }
}

// ---- Heal ----

void Dueler::doBandage() {
    if (!myCaptainObject) return;
    SailorObject& record = *myCaptainObject;
    // Rolls 1 to 100 against healChance. The use is spent and the turn passes whether or not the
    // heal works; the count is not tested here, so the caller has to know that one remains.
    const bool works = DuelRules::healWorks(snippets::randomBetween(1, 100), healChance);
    animate(colossus_ ? record.ANIMFRAME_WALK_2 : record.ANIMFRAME_DUEL_BANDAGE);
    const int ypos = int(y()) - STAT_RISE;
    if (works) {
        sound("spellHeal", 1);
        if (GlobalVars::fxParticleLayer) {
            // The target's mark lies on the side the target faces, which is the healer's side.
            const int spot = target() ? target()->myX : myX;
            GlobalVars::fxParticleLayer->addParticle(10, spot, GlobalVars::stageHC + EFFECT_DROP,
                                                     PEXParticles::LUCKY_CLOVERS, 0.25);
        }
        record.currentDuelHealth =
            DuelRules::healed(record.currentDuelHealth, healAmount, record.maxDuelHealth);
        stat(getStatXPos(), ypos, 2, HEAL_GREEN, 4, "+" + std::to_string(healAmount));
    } else {
        sound("spellSound15", 1);
        stat(getStatXPos(), ypos, 2, WHITE, 6, std::string("FAILED!"));
    }
    --healsRemaining;
    after(HEAL_MS, [this] { doTurnComplete(); });
}

// ---- Vault ----

void Dueler::beginVault() {
    auto t = target();
    if (!t || !myCaptainObject) return;
    if (!colossus_) {
        t->animate(t->myCaptainObject ? t->myCaptainObject->ANIMFRAME_DUEL_LOOK_UP : 0);
        animate(myCaptainObject->ANIMFRAME_DUEL_VAULT_CROUCH);
    }
    // The crouch is held for 100 ms before the leap. isMoving is set only in continueVault, so the
    // figure can still turn towards its opponent until then.
    after(VAULT_LEAP_MS, [this] { continueVault(); });
}

void Dueler::continueVault() {
    auto t = target();
    if (!t || !myCaptainObject) return;
    if (!colossus_) animate(myCaptainObject->ANIMFRAME_DUEL_VAULT_JUMP);
    // Twice the combat distance beyond the target. With a distance of 200, a jumper at 200 facing
    // a target at 600 lands at 1000, with the same gap of 400 on the other side.
    const double leap = 2 * (duel() ? duel()->forcedCombatDistance : DuelRules::COMBAT_DISTANCE);
    const bool toRight = x() < t->x();
    platform::Point landing{t->x() + (toRight ? leap : -leap), y()};
    // The top of the arc is right above the target, at a y from -199 to -50, above the zero line
    // of the parent. A failed vault lowers the peak by 200 and the landing by 500, which carries
    // the figure below the floor.
    platform::Point peak{t->x(), double(look(PEAK_MIN, PEAK_MAX))};
    const bool fails = DuelRules::vaultFails(x(), toRight);
    if (fails) {
        fallOffEdge = true;
        landing.y += FAILED_LANDING_DROP;
        peak.y += FAILED_PEAK_DROP;
    }
    isMoving = true;
    std::weak_ptr<Dueler> self = std::static_pointer_cast<Dueler>(shared_from_this());
    // A failed leap goes straight to doDeathFall, as the arc itself is the fall, and so passes by
    // doTurnComplete.
    platform::Tween::along(*this, LEAP_S, platform::CurvedPath::through({peak, landing}), "linear")
        ->owner(life.token())
        .onComplete([self, fails] {
            auto me = self.lock();
            if (!me) return;
            if (fails)
                me->doDeathFall();
            else
                me->endVault();
        });
    // One leap in three has no somersault; the other two turn once fully, one each way.
    const int turn = look(1, 3);
    if (turn < 3)
        platform::Tween::to(*this, LEAP_S, {{"rotation", rotation() + (turn == 1 ? FULL_TURN : -FULL_TURN)}})
            ->owner(life.token());
}

void Dueler::endVault() {
    if (!myCaptainObject) return;
    // Ends the somersault upright, so turns do not add up from vault to vault.
    setRotation(0);
    if (colossus_) {
        sound("colossusThud");
        shake(250, 30, 30);
    } else {
        sound("crash1", 1);
        animate(myCaptainObject->ANIMFRAME_DUEL_VAULT_CROUCH);
        shake(250, 10, 10);
    }
    after(LANDING_MS, [this] { doTurnComplete(); });
}

// ---- The end of a turn ----

void Dueler::doTurnComplete() {
    auto t = target();
    updateHeartBar();
    // Checked before anyone is put back in stance: with the flag set the target falls, and no next
    // turn is started.
    if (fallOffEdge) {
        if (t) t->doFalling(true);
        return;
    }
    if (!t || !myCaptainObject || !t->myCaptainObject) return;
    if (!myCaptainObject->isAlive || !t->myCaptainObject->isAlive) return;
    // Both fighters stand before the phase is called. The phase may start a new action at once,
    // and a later doStand would overwrite it.
    doStand();
    t->doStand();
    CaptainBattle* phase = duel();
    if (!phase) return;
    phase->updateRound();
    if (isPlayer)
        phase->beginHeroDefend();
    else
        phase->beginHeroAttack();
}

// ---- Damage and death ----

bool Dueler::takeDamage(int damage) {
    // Returns true while the fighter still lives, and false when there is no record. A blow of 0
    // shows no number and leaves the gauge alone.
    if (!myCaptainObject) return false;
    const bool alive = myCaptainObject->takeDuelDamage(damage);
    if (damage > 0) {
        stat(getStatXPos(), int(y()) - STAT_RISE, damage, RED, 1);
        updateHeartBar();
    }
    return alive;
}

int Dueler::getStatXPos(bool reverse) const {
    auto t = target();
    // Numbers appear 300 to one side of the stage centre: this figure's own side by default, the
    // opponent's with reverse, as a parry needs. Without a target the figure counts as the left
    // one.
    const bool rightOfOpponent = t && x() > t->x();
    const bool right = reverse ? !rightOfOpponent : rightOfOpponent;
    return GlobalVars::stageWC + (right ? STAT_SIDE : -STAT_SIDE);
}

void Dueler::updateHeartBar() {
    GameDataObject* g = game();
    OverlayPanel* panels = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    if (!g || !panels) return;
    // The record is taken from the game data by side and not from myCaptainObject, to match the
    // scroll of that side.
    const auto& record = isPlayer ? g->myCaptainObject : g->enemyCaptainObject;
    const auto& scroll = isPlayer ? panels->heroScrollBattle : panels->enemyScrollBattle;
    if (record && scroll && scroll->heartBar)
        scroll->heartBar->updateBar(record->currentDuelHealth, record->maxDuelHealth);
}

void Dueler::doDeath() {
    auto t = target();
    // A fighter killed with the edge already behind it falls instead of collapsing on the floor.
    if (DuelRules::beyondBackEdge(x(), facesRight(), fallOffPointL, fallOffPointR)) {
        doFalling(false);
        return;
    }
    if (myCaptainObject && myCaptainObject->isMonster) shake(500, 30, 10);
    if (!colossus_) deathCry();
    if (characterAnim) {
        // These frame numbers count from 1 and setCurrentFrame from 0, so 19 becomes index 18. The
        // short-clip case comes first and therefore also applies to an opponent's colossus with
        // ten frames or fewer.
        int frame = DYING_FRAME_LEADER;
        if (!isPlayer && characterAnim->numFrames() <= SMALL_CLIP_FRAMES)
            frame = DYING_FRAME_SMALL_CLIP;
        else if (colossus_)
            frame = DYING_FRAME_COLOSSUS;
        // A clip too short for the chosen frame keeps the one it shows.
        if (frame - 1 < characterAnim->numFrames()) characterAnim->setCurrentFrame(frame - 1);
    }
    const double away = (t && t->x() > x()) ? -DuelRules::COMBAT_DISTANCE : DuelRules::COMBAT_DISTANCE;
    // The random part runs from -19 to -10, so the body comes down 111 to 120 below where it
    // stood.
    const double d = DEATH_DROP + look(DEATH_DROP_MIN, DEATH_DROP_MAX);
    const platform::Point top{x() + away, y() - DEATH_RISE};
    const platform::Point ground{x() + away, y() + d};
    std::weak_ptr<Dueler> self = std::static_pointer_cast<Dueler>(shared_from_this());
    platform::Tween::along(*this, DEATH_ARC_S, platform::CurvedPath::through({top, ground}), "linear")
        ->owner(life.token())
        .onComplete([self] {
            if (auto me = self.lock()) me->doDeathComplete();
        });
}

// alive is true for a fighter pushed over with health left and false for one already killed; it
// only selects the pose. Both tip over by a quarter turn, drop 600 and end in doDeathFall.
void Dueler::doFalling(bool alive) {
    if (!myCaptainObject) return;
    const SailorObject& record = *myCaptainObject;
    if (colossus_)
        animate(record.ANIMFRAME_FALLING);
    else if (alive && record.characterType == CharacterTypes::CAPTAIN)
        animate(record.ANIMFRAME_DUEL_FALL);
    else
        animate(snippets::coinFlip(0.5, RandomStreams::cosmetic()) ? record.ANIMFRAME_DEAD
                                                                   : record.ANIMFRAME_DEAD2);
    std::weak_ptr<Dueler> self = std::static_pointer_cast<Dueler>(shared_from_this());
    platform::Tween::to(*this, FALL_S, {{"rotation", -QUARTER_TURN}, {"y", y() + FALL_DROP}}, "linear")
        ->owner(life.token())
        .onComplete([self] {
            if (auto me = self.lock()) me->doDeathFall();
        });
}

void Dueler::doDeathFall() {
    if (!myCaptainObject) return;
    if (colossus_)
        sound("colossusThud");
    else
        deathCry();
    // A fall can take a fighter who still has duel health, so the record is declared dead here.
    myCaptainObject->doDeath();
    if (auto t = target(); t && t->myCaptainObject) t->animate(t->myCaptainObject->ANIMFRAME_DUEL_VICTORY);
    // The argument is true when the loser is the opponent, that is, when the player has won.
    if (CaptainBattle* phase = duel()) phase->doBattleOver(!isPlayer);
    shake(500, 10, 10);
}

void Dueler::doDeathComplete() {
    if (!myCaptainObject) return;
    shake(250, 10, 10);
    sound("colossusThud");
    if (characterAnim) {
        if (colossus_)
            animate(myCaptainObject->ANIMFRAME_DEAD + 1);
        else if (characterAnim->numFrames() >= 2)
            characterAnim->setCurrentFrame(characterAnim->numFrames() - 2);
    }
    if (auto t = target(); t && t->myCaptainObject) t->animate(t->myCaptainObject->ANIMFRAME_DUEL_VICTORY);
    platform::Tween::to(*this, BOUNCE_S, {{"y", y() - BOUNCE}}, "easeOutSine")
        ->owner(life.token())
        .repeat(1)
        .yoyo(true);
    if (CaptainBattle* phase = duel()) phase->doBattleOver(!isPlayer);
}

void Dueler::removeAssets() {
    // Runs once. A second restore could overwrite frames the record was given after the duel, and
    // posesSaved keeps an unfilled set from being written when set-up never got that far.
    if (assetsRemoved_) return;
    assetsRemoved_ = true;
    // The duel lends its pose set for the duel only.
    if (posesSaved && myCaptainObject) landPoses.restore(*myCaptainObject);
}
