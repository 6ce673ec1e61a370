/*
 * Moves one figure through a land battle: the march in, the walk, the step aside, the retreat and
 * the return to standing. updateSpecial does the work of each frame in a fixed order, while tweens
 * carry the figure across the field; the march and the retreat both end in standReady. isMoving
 * and animDelay link the two, since the walk is drawn while both are set. The figure's own isAlive
 * and the isAlive of its record, myCaptainObject, are separate flags, and the methods here differ
 * in which one they use.
 */
#include "com/game/world/Sailor.h"

#include <algorithm>
#include <numbers>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorField.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/Clip.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {
constexpr int RED = 0, GREEN = 1;
constexpr double SIEGE_SHRINK = 0.76;
constexpr double CENTRE_Y_BELOW_MIDDLE = 300;
constexpr double WOBBLE_DEGREES = -3;
constexpr double WOBBLE_SECONDS = 0.25;
constexpr int WOBBLE_REPEATS = 8;
constexpr double MARCH_SECONDS = 2, MARCH_SPREAD = 0.5, MARCH_STAGGER = 0.01;
constexpr double RAISED_SECONDS = 1, RAISED_SPREAD = 0.5;
constexpr double VANISH_FADE = 0.5;
constexpr double STEP_ASIDE_DELAY = 0.8, STEP_ASIDE_DELAY_SPREAD = 0.2;
constexpr double STEP_ASIDE_TIME = 0.3, STEP_ASIDE_TIME_SPREAD = 0.2, STEP_ASIDE_HOLD = 1.6;
constexpr double STEP_ASIDE_LINE = 120, STEP_DOWN_EXTRA = 10;
constexpr double RETREAT_SECONDS = 2;
constexpr int CHATTER_X = 45, CHATTER_Y = 60;

// The march and the steps aside are only seen.
double u() {
    return sailorfield::looks().next();
}
} // namespace

using namespace sailorfield;

Sailor::Sailor(std::shared_ptr<SailorObject> cObj) : Character(std::move(cObj)) {
    centerX = int(GlobalVars::stageWC);
    centerY = int(GlobalVars::stageHC + CENTRE_Y_BELOW_MIDDLE);
}

double Sailor::rasterScaleFor(const SailorObject& record, int troopType, bool siege) {
    // A monster's scale takes precedence over its troop type, and the siege shrink comes last:
    // captain 1 in a siege gets 0.44 * 0.76 = 0.3344.
    double s = 0.7;
    if (record.isMonster)
        s = 0.8;
    else if (troopType == CharacterTypes::CAPTAIN)
        s = record.characterNum == 1 ? 0.44 : record.characterNum == 10 ? 0.48 : 0.38;
    else if (troopType == CharacterTypes::COLOSSUS_TROOP)
        s = 2.5;
    return siege ? s * SIEGE_SHRINK : s;
}

void Sailor::setupSpecialAnim(platform::Clip& charMC) {
    (void)charMC;
    SailorObject& record = *myCaptainObject;
    auto* game = GlobalVars::gameDataObject.get();
    isPlayer = game && record.characterNum == game->myCaptainNum;
    charScale = rasterScaleFor(record, cType, inSiege());
    // From here on the monster passes for a colossus wherever cType is tested, as in doChatter,
    // which keeps it silent.
    if (record.isMonster) cType = CharacterTypes::COLOSSUS_TROOP;
    styleRed = makeOffsetStyle(RED);
    styleGreen = makeOffsetStyle(GREEN);
    flipAttack = snippets::coinFlip(0.5, looks());
    setTouchable(false);
}

void Sailor::updateSpecial() {
    // A fleeing figure leaves the update here, so neither the death watch nor the test for a dead
    // record applies to it.
    if (isFleeing) {
        if (animDelay > 0) --animDelay;
        flightStep(); // one thrown as he broke comes down as he runs
        doWalking();
        return;
    }
    ++forceCounter;
    // The counter rises whether or not the figure is marked to die, so it measures updates since
    // its last reset, not since the mark. Passing 250 with the mark set forces the death.
    if (forceCounter > DEATH_WATCH_FRAMES && sailorMustDie) {
        forceCounter = 0;
        doDeath();
        return;
    }
    if (slideStep()) return;
    flightStep();
    // A dead record stops the figure's updates, but one still moving is carried on until isMoving
    // is cleared.
    if (!myCaptainObject->isAlive && !isMoving) return;
    soundPan = x() < centerX ? -0.5 : 0.5;
    if (--updateDelay < 1) {
        updateDelay = 3;
        scaleChar();
    }
    if (isMoving) {
        // doWalking refills animDelay when it reaches 0, which keeps the walk going. Code that
        // sets isMoving must also see that animDelay is above 0, as beginArriving does, or no step
        // is drawn.
        if (animDelay > 0) {
            --animDelay;
            doWalking();
        }
    } else {
        moonwalkCounter = 0;
    }
}

void Sailor::doWalking() {
    animate(leftFootDown ? myCaptainObject->ANIMFRAME_WALK_1 : myCaptainObject->ANIMFRAME_WALK_2);
    if (animDelay == 0) {
        leftFootDown = !leftFootDown;
        animDelay = STEP_FRAMES;
    }
    const auto v = view();
    // Walking on screen without a tween means the figure is getting nowhere. The 61st such frame
    // makes one stuck walk, and the third stuck walk, after 183 counted frames, takes the figure
    // out of play.
    if (!platform::Tween::isTweening(this) && x() > v.screenLeft() && x() < v.screenRight())
        ++moonwalkCounter;
    if (moonwalkCounter <= STUCK_WALK_FRAMES) return;
    moonwalkCounter = 0;
    ++moonwalkMax;
    if (moonwalkMax >= STUCK_WALKS_TO_LEAVE) {
        leavePlay();
        return;
    }
    if (isFleeing) return;
    // The first two stuck walks of a figure that is not fleeing are freed here. The record is made
    // alive and the death and flight flags are cleared before the strike cycle is taken up again.
    myCaptainObject->isAlive = true;
    isDead = airBorne = sailorMustDie = fledTheBattle = false;
    currentAttacks = myCaptainObject->maxAttacks;
    doAttackComplete();
}

void Sailor::leavePlay() {
    isDead = true;
    isAlive = false;
    isFleeing = false;
    isMoving = false;
    setVisible(false);
    // It left the field unseen: the army, the fled list and the hand-back
    // count it as a soldier who ran, so the counts and the end tests agree.
    if (fledTheBattle) return;
    // Set before the battle is looked up, so a second call cannot remove the same soldier from the
    // army twice.
    fledTheBattle = true;
    LandBattle* b = battle();
    auto* game = GlobalVars::gameDataObject.get();
    if (!b || !game) return;
    SailorObject* leader = (isPlayer ? game->playerCaptainObject : game->computerCaptainObject).get();
    // Captains and monsters are not taken off the leader's crew, yet they do enter the fled list
    // below.
    if (leader && cType != CharacterTypes::CAPTAIN && !myCaptainObject->isMonster) leader->removeCrew(cType);
    (isPlayer ? b->playerTroopsFledArray : b->computerTroopsFledArray).push_back(cType);
}

void Sailor::beginArriving() {
    combatPointY = startY;
    flipAnim(x() < centerX ? "left" : "right");
    animDelay = MARCH_FIRST_STEP_FRAMES;
    isMoving = true;
    auto owner = life.token();
    if (undead) {
        platform::Tween::to(*this, RAISED_SECONDS + RAISED_SPREAD * u(),
                            {{"x", double(startX)}, {"y", double(startY)}, {"rotation", 0}}, "easeInOutSine")
            ->owner(owner)
            .onComplete([this] { standReady(); });
        return;
    }
    LandBattle* b = battle();
    // A defender whose side holds the walls is already in place and skips the march.
    if (b && b->isSiegeBattle && b->fortWalls == myCaptainObject->characterNum) {
        standReady();
        return;
    }
    platform::Tween::to(*this, WOBBLE_SECONDS, {{"rotation", WOBBLE_DEGREES * std::numbers::pi / 180}},
                        "easeInOutQuart")
        ->repeat(WOBBLE_REPEATS);
    // The start is staggered by 0.01 s for each dogTag number, so number 50 sets off half a second
    // after number 0.
    platform::Tween::to(*this, MARCH_SECONDS + MARCH_SPREAD * u(), {{"x", double(startX)}}, "easeInOutSine")
        ->delay(dogTag * MARCH_STAGGER)
        .owner(owner)
        .onComplete([this] { standReady(); });
}

void Sailor::getOutOfTheWay(bool enterBattle) {
    if (cType == CharacterTypes::CAPTAIN) {
        platform::Tween::to(*this, VANISH_FADE, {{"alpha", 0}}, "easeOutSine");
        // The 7 seconds run from this call, not from the end of the fade, and the timer dies with
        // the figure.
        reappearTimer_ = platform::Timer::once(VANISH_MS, life.token(), [this] { reappear(); });
        return;
    }
    const double delay = enterBattle ? STEP_ASIDE_DELAY + STEP_ASIDE_DELAY_SPREAD * u() : 0;
    const double time = STEP_ASIDE_TIME + STEP_ASIDE_TIME_SPREAD * u();
    const int step = snippets::randomBetween(48, 52, looks());
    const double up = y() - step, down = y() + step + STEP_DOWN_EXTRA;
    // Smaller y is higher on the screen. With a step of 50 the choice is 50 up or 60 down, and
    // down is taken within 120 of the stage's lower edge.
    double target = y() < GlobalVars::stageH - STEP_ASIDE_LINE ? up : down;
    // A rank at the field's edge steps the way there is room, and no step
    // takes the feet off the field: past its bottom he is off the screen,
    // above its top he stands on the hills behind. Defenders up on the walls
    // stand above the field and step there.
    if (const LandBattle* b = battle(); b && y() >= b->topOfMap && y() <= b->bottomOfMap) {
        // With the bottom at 700, a man at 680 sent down to 740 goes up to 630 instead. If the top
        // is 640, that is out too, so he is turned down again and the clamp stops him at 700.
        if (target > b->bottomOfMap) target = up;
        if (target < b->topOfMap) target = down;
        target = std::clamp(target, double(b->topOfMap), b->bottomOfMap);
    }
    // The single yoyo repeat brings him back to his old y after a hold of 1.6 s.
    platform::Tween::to(*this, time, {{"y", target}}, "easeOutSine")
        ->delay(delay)
        .yoyo(true)
        .repeat(1)
        .repeatDelay(STEP_ASIDE_HOLD);
}

void Sailor::reappear() {
    platform::Tween::to(*this, VANISH_FADE, {{"alpha", 1}}, "easeOutSine");
}

void Sailor::beginTacticalRetreat() {
    setCombatPoint();
    // Measured from startX and not from where he stands, so the whole side shifts by 1200 and
    // keeps its formation: the player's to the left, the other to the right.
    double target = startX;
    if (isPlayer) {
        flipAnim("right");
        target -= RETREAT_DISTANCE;
    } else {
        flipAnim("left");
        target += RETREAT_DISTANCE;
    }
    platform::Tween::to(*this, RETREAT_SECONDS, {{"x", target}}, "easeOutSine")
        ->owner(life.token())
        .onComplete([this] { standReady(); });
}

void Sailor::standReady() {
    colossusSoundPlayed = false;
    returnFromGrave = false;
    isMoving = false;
    doStanding();
}

void Sailor::doStanding() {
    if (!myCaptainObject) return;
    // A bleeding captain still shows the standing frame.
    if (isBleeding && cType != CharacterTypes::CAPTAIN)
        animate(myCaptainObject->ANIMFRAME_HURTING);
    else
        animate(myCaptainObject->ANIMFRAME_STANDING);
}

void Sailor::addBloodDamage(int troopType, int amt) {
    if (LandBattle* b = battle())
        b->addBloodSplat(int(x()), int(y()), troopType, charHalfWidth, charWidth, amt,
                         myCaptainObject->characterNum);
}

void Sailor::doChatter() {
    if (!isAlive || cType == CharacterTypes::CAPTAIN || cType == CharacterTypes::COLOSSUS_TROOP) return;
    LandBattle* b = battle();
    if (!b) return;
    b->doChatter(tomeOfKnowledge::getRandomChatter("battle"), int(x()) + CHATTER_X, int(y()) - CHATTER_Y);
}
