// A soldier at the castle walls: the ram's charge and swing, the run to the
// ladders and over the wall, death in the boiling oil, and the run past or
// away from a castle whose walls have fallen.
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorField.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/particles/SpecialFX.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/display/MovieClip.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/tween/Tween.h"

using namespace sailorfield;

namespace {
// The ram: the swing pulls back this far; the charge waits, then bounces in.
constexpr double SWING_BACK = 30, CHARGE_DELAY_S = 0.2, CHARGE_Y_S = 0.3;
// The ladders: a player's runners stop this far in from the right edge, a
// computer's this far in from the left; two units apart per dog tag.
constexpr double LADDER_FROM_RIGHT = 370, LADDER_FROM_LEFT = 365, LADDER_PER_TAG = 2;
constexpr int LADDER_Y = 600, LADDER_Y_SPREAD = 50;
constexpr double RUN_DELAY_S = 0.1, RUN_DELAY_SPREAD_S = 0.2, RUN_S = 1.3, RUN_SPREAD_S = 0.2;
constexpr double OVER_THE_WALL_FASTER_S = 0.5;
constexpr int OVER_THE_WALL_PHASE = 4, OVER_X = 20, OVER_Y = 10;
// The oil: half the pours kill a soldier it is not forced on.
constexpr int BOIL_DRAW = 10, BOIL_AT_MOST = 5;
constexpr double SPLASH_ABOVE = 30, SPLASH_SCALE = 1;
constexpr int SPLASH_FPS = 30;
// The end of a siege: past the edge, along the castle's foot.
constexpr int PAST_EDGE_MIN = 140, PAST_EDGE_MAX = 180;
constexpr double STORM_Y = 530, STORM_Y_SPREAD = 15, LEFT_RUN_LOWER = 80, LEADER_HIGHER = 6;
constexpr int END_ANIM_DELAY = 30;
constexpr double PER_TAG_S = 0.01;
constexpr double JUMP_S = 0.1, JUMP_SPREAD_S = 0.35, STORM_RUN_DELAY_S = 0.2, STORM_RUN_S = 2,
                 STORM_RUN_SPREAD_S = 0.5;
constexpr int BOUNCE_FROM = -10, BOUNCE_TO = -40, BOUNCE_REPEATS = 4;
constexpr double BOUNCE_S = 0.3, BOUNCE_SPREAD_S = 0.5, FLEE_SPREAD_S = 0.5;
} // namespace

void Sailor::ramWall(int xDest, int yDest, double mTime, bool hasBatteringRam) {
    if (hasBatteringRam) {
        // The ram stands at the gate: one swing back and into the door.
        platform::Tween::to(*this, mTime * 0.5, {{"x", xDest - SWING_BACK}}, "easeInBounce")
            ->repeat(1)
            .yoyo()
            .owner(life.token());
        return;
    }
    platform::Tween::to(*this, mTime, {{"x", double(xDest)}}, "easeOutBounce")
        ->delay(CHARGE_DELAY_S)
        .owner(life.token())
        .onComplete([this] { arriveAtWall(); });
    platform::Tween::to(*this, CHARGE_Y_S, {{"y", double(yDest)}}, "easeOutSine")->owner(life.token());
}

void Sailor::arriveAtWall() {
    isMoving = false;
    closeToWall = true;
    startX = int(x());
}

void Sailor::runToWall(int ladderPhase) {
    RandomSource& draw = rules();
    const double d = RUN_DELAY_S + RUN_DELAY_SPREAD_S * draw.next();
    double t = RUN_S + RUN_SPREAD_S * draw.next();
    isMoving = false;
    const auto v = view();
    double toX = isPlayer ? v.screenRight() - LADDER_FROM_RIGHT + LADDER_PER_TAG * dogTag
                          : v.screenLeft() + LADDER_FROM_LEFT + LADDER_PER_TAG * dogTag;
    double toY = LADDER_Y + snippets::randomBetween(1, LADDER_Y_SPREAD, draw);
    const LandBattle* b = battle();
    if (ladderPhase == OVER_THE_WALL_PHASE && b && b->catapultMiddle) {
        // Over the top, to the middle castle catapult.
        t -= OVER_THE_WALL_FASTER_S;
        toX = b->catapultMiddle->x() + snippets::randomBetween(-OVER_X, OVER_X, draw);
        toY = b->catapultMiddle->y() + snippets::randomBetween(-OVER_Y, OVER_Y, draw);
    }
    platform::Tween::to(*this, t, {{"x", toX}, {"y", toY}}, "easeInOutSine")
        ->delay(d)
        .owner(life.token())
        .onComplete([this] { arriveAtWall(); });
}

bool Sailor::boiledAlive(bool forced) {
    if (!closeToWall || isDead) return false;
    if (!forced && snippets::randomBetween(1, BOIL_DRAW, rules()) > BOIL_AT_MOST) return false;
    if (characterAnim) characterAnim->setFilter(styleRed);
    if (GlobalVars::gameParticleLayer)
        GlobalVars::gameParticleLayer->addSpecialFX(SpecialFX::LITTLE_SPLASH, int(x()),
                                                    int(y() - SPLASH_ABOVE), 0, SPLASH_SCALE, SPLASH_FPS);
    doDeath();
    return true;
}

void Sailor::saveColossusHealth() const {
    if (cType != CharacterTypes::COLOSSUS_TROOP || !myCaptainObject) return;
    GameDataObject* g = game();
    BattleResultRecord* record = g ? g->battleResultObj.get() : nullptr;
    if (!record) return;
    // Kept under the colossus's own side, whichever side began the battle.
    const int leader = myCaptainObject->characterNum;
    BattleSideRecord* side = nullptr;
    if (record->currentCaptainObject.characterNum == leader)
        side = &record->currentCaptainObject;
    else if (record->enemyCaptainObject.characterNum == leader)
        side = &record->enemyCaptainObject;
    else
        side = isPlayer ? &record->currentCaptainObject : &record->enemyCaptainObject;
    side->colossusHealth = myCaptainObject->currentHealth;
}

double Sailor::pastTheCastleX(bool onRight) const {
    const auto v = view();
    const int beyond = snippets::randomBetween(PAST_EDGE_MIN, PAST_EDGE_MAX, looks());
    return onRight ? v.screenRight() + beyond : v.screenLeft() - beyond;
}

void Sailor::leaveTheWalls(bool onRight) {
    // A dead figure is hidden: its run is given all the same, and refused by the poses.
    if (isDead) return;
    platform::Tween::killTweensOf(this);
    flipAnim(onRight ? "right" : "left");
}

void Sailor::stormTheCastle(bool onRight) {
    saveColossusHealth();
    leaveTheWalls(onRight);
    animDelay = END_ANIM_DELAY;
    isMoving = true;
    RandomSource& draw = looks();
    const double toX = pastTheCastleX(onRight);
    double toY = STORM_Y + snippets::randomBetween(-STORM_Y_SPREAD, STORM_Y_SPREAD, draw);
    if (!onRight) toY += LEFT_RUN_LOWER;
    if (cType == CharacterTypes::CAPTAIN) toY -= LEADER_HIGHER;
    platform::Tween::to(*this, JUMP_S + JUMP_SPREAD_S * draw.next(), {{"y", toY}}, "easeOutBack")
        ->delay(dogTag * PER_TAG_S)
        .owner(life.token())
        .onComplete([this] { stormBounce(); });
    platform::Tween::to(*this, STORM_RUN_S + STORM_RUN_SPREAD_S * draw.next(), {{"x", toX}}, "easeInOutSine")
        ->delay(STORM_RUN_DELAY_S + dogTag * PER_TAG_S)
        .owner(life.token());
}

void Sailor::stormBounce() {
    RandomSource& draw = looks();
    const int h = snippets::randomBetween(BOUNCE_FROM, BOUNCE_TO, draw);
    platform::Tween::to(*this, BOUNCE_S + BOUNCE_SPREAD_S * draw.next(), {{"y", y() + h}}, "easeInOutSine")
        ->repeat(BOUNCE_REPEATS)
        .yoyo()
        .owner(life.token());
}

void Sailor::fleeTheCastle(bool onRight) {
    saveColossusHealth();
    leaveTheWalls(onRight);
    animDelay = END_ANIM_DELAY;
    isMoving = true;
    const double toX = pastTheCastleX(onRight);
    platform::Tween::to(*this, FLEE_SPREAD_S * looks().next(), {{"x", toX}}, "easeInOutSine")
        ->delay(dogTag * PER_TAG_S)
        .owner(life.token());
}
