/*
 * Drives a cliff diver through waiting, leap, splash, surfacing and treading water, and checks
 * position, speed, turn and pose in each phase. The tests call moveInScene directly with a
 * SceneView they edit between frames, so the phase, the touch and the water's height come from the
 * test and not from a menu. The harness clock matters just for the delayed entrance. Speeds and
 * turns carry over from frame to frame, which makes the order of calls part of each expected
 * number.
 */
#include "com/game/world/CliffDiver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/CliffDivingMenu.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SoundRecorder.h"
#include "platform/display/MovieClip.h"
#include "support/GameHarness.h"

namespace {

// The diver on a bare stage, moved frame by frame with a scene of the test's making.
class CliffDiverTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last, after the diver and the sounds guard.
    testsupport::GameHarness harness;
    SoundsGuard sounds;
    std::shared_ptr<CliffDiver> diver;
    CliffDiver::SceneView scene{CliffDivingMenu::DIVING, false, 1000};

    void SetUp() override {
        // Set before the diver goes on the stage, because the clip is chosen there from the phase.
        GlobalVars::gamePhase = GamePhases::CLIFF_DIVING;
        GlobalVars::gamePaused = false;
        auto record = std::make_shared<SailorObject>(2, CharacterTypes::CAPTAIN);
        record->isPlayer = true;
        diver = std::make_shared<CliffDiver>(record);
        harness.stage().addChild(diver);
        // The start from which the tests' positions are worked out; y grows downward, so a rise
        // lowers it.
        diver->setPosition(700, 195);
    }
    void TearDown() override {
        diver->killMe();
        GlobalVars::gamePhase.clear();
    }
    // Steps the diver without advancing the harness clock.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            diver->moveInScene(scene);
    }
    // A running total over the whole test, so callers compare it before and after a dive.
    long stars() const {
        long n = 0;
        for (const auto& key : sounds.sounds->played)
            n += key == "gotStar1";
        return n;
    }
};

TEST_F(CliffDiverTest, ItWaitsHiddenThenLeansOnTheCliffMirroredAtAQuarterSize) {
    EXPECT_FALSE(diver->visible());
    EXPECT_DOUBLE_EQ(diver->alpha(), 0);
    ASSERT_TRUE(diver->characterAnim) << "the diving clip, built on the stage";
    EXPECT_EQ(diver->characterAnim->numFrames(), 9);
    // The entrance comes at 750 ms: 749 leaves the scale alone, and 2 more cross the mark.
    harness.advance(749);
    EXPECT_DOUBLE_EQ(diver->scaleX(), 1);
    harness.advance(2);
    EXPECT_DOUBLE_EQ(diver->scaleX(), -0.25);
    EXPECT_DOUBLE_EQ(diver->scaleY(), 0.25);
    EXPECT_DOUBLE_EQ(diver->alpha(), 0) << "the screen shows it";
    EXPECT_EQ(diver->shownPose, CliffDiver::ANIMFRAME_LEANING);
    EXPECT_EQ(diver->characterAnim->currentFrame(), 1) << "pose 1 is art frame 2";
    EXPECT_DOUBLE_EQ(diver->characterAnim->pivotY(), diver->characterAnim->localBounds().height / 2);
}

// A frame moves the diver first and changes its speed afterwards. The first frame rises 2, from
// 195 to 193, and leaves yVel at -1.962, which is the whole of the second frame's rise. Sideways a
// tenth of xVel is taken off x, so 4.1 gives 0.41.
TEST_F(CliffDiverTest, TheLeapRisesThenGravityAndWindTakeOverAFrameAtATime) {
    diver->beginDive(1);
    frames(1);
    EXPECT_DOUBLE_EQ(diver->y(), 193);
    EXPECT_DOUBLE_EQ(diver->x(), 699.6);
    EXPECT_NEAR(diver->yVel, -1.962, 1e-12);
    EXPECT_NEAR(diver->xVel, 4.1, 1e-12);
    frames(1);
    EXPECT_NEAR(diver->y(), 193 - 1.962, 1e-9);
    EXPECT_NEAR(diver->x(), 699.6 - 0.41, 1e-9);
    // Nothing moves while the diver waits on the cliff.
    scene.phase = CliffDivingMenu::WAITING;
    const double x = diver->x(), y = diver->y();
    frames(20);
    EXPECT_DOUBLE_EQ(diver->x(), x);
    EXPECT_DOUBLE_EQ(diver->y(), y);
}

// Degrees turned in one frame with and without a touch, the free rate being a fifteenth of the
// held one. The somersault comes on the held frame that takes the sum past 360: at 9 a frame, 40
// frames make exactly 360 and do not suffice, so it is frame 41; at 27, 13 frames make 351 and the
// 14th makes 378.
struct SpinCase {
    int type;
    double heldTurn, freeTurn;
    int heldPose, somersaultFrame;
};

TEST_F(CliffDiverTest, EachDiveTurnsByItsRateHeldOrFreeAndEarnsOneSomersaultAfterAFullHeldTurn) {
    const std::vector<SpinCase> cases{
        {1, -9, -0.6, CliffDiver::ANIMFRAME_DIVING, 41},
        {2, 18, 1.2, CliffDiver::ANIMFRAME_DIVING, 21},
        {3, -27, -1.8, CliffDiver::ANIMFRAME_SPINNING, 14},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.type);
        diver->standOnCliff();
        diver->beginDive(c.type);
        // The row before left the touch pressed.
        scene.touchPressed = false;
        frames(1);
        EXPECT_NEAR(diver->realRotation, c.freeTurn, 1e-9);
        EXPECT_EQ(diver->shownPose, CliffDiver::ANIMFRAME_DIVING);
        EXPECT_EQ(diver->somersaltRotation, 0) << "free turns do not count";
        // Back to zero, so that the next reading is one held step and nothing else.
        diver->setRotationDegrees(0);
        scene.touchPressed = true;
        frames(1);
        EXPECT_NEAR(diver->realRotation, c.heldTurn, 1e-9);
        EXPECT_EQ(diver->shownPose, c.heldPose);
        const long before = stars();
        // With the held frame above this makes one fewer than needed; the single held frame after
        // the pause completes the sum.
        frames(c.somersaultFrame - 2);
        EXPECT_FALSE(diver->didSomersalt) << "one held frame short";
        // A pause in the holding: the held degrees add up over presses.
        scene.touchPressed = false;
        frames(5);
        EXPECT_FALSE(diver->didSomersalt);
        scene.touchPressed = true;
        frames(1);
        EXPECT_TRUE(diver->didSomersalt);
        EXPECT_EQ(stars() - before, 1);
        // Even the slowest dive turns 200 * 9 = 1800 degrees here, five more full turns.
        frames(200);
        EXPECT_EQ(stars() - before, 1) << "one star a dive however many turns";
        // The next dive starts afresh.
        diver->beginDive(c.type);
        EXPECT_FALSE(diver->didSomersalt);
        EXPECT_EQ(diver->somersaltRotation, 0);
    }
}

// Rotation is kept between -180 and 180: 172 + 18 = 190 becomes -170, and -170 - 27 = -197 becomes
// 163. The last row, 179 - 9 = 170, stays in range and must not wrap.
TEST_F(CliffDiverTest, ATurnPastEitherEndWrapsToTheOtherSign) {
    struct Case {
        double from;
        int type;
        double to;
    };
    for (const Case& c : std::vector<Case>{{172, 2, -170}, {-170, 3, 163}, {179, 1, 170}}) {
        SCOPED_TRACE(c.from);
        diver->beginDive(c.type);
        diver->setRotationDegrees(c.from);
        scene.touchPressed = true;
        frames(1);
        EXPECT_NEAR(diver->realRotation, c.to, 1e-9);
    }
}

TEST_F(CliffDiverTest, UnderTheSurfaceItSinksSlowingThenSwimsUpWhileAForwardTiltEasesAndABackwardOneGrows) {
    diver->beginDive(1);
    diver->yVel = 6;
    diver->xVel = 20;
    diver->setRotationDegrees(-150);
    scene.phase = CliffDivingMenu::SPLASH;
    frames(1);
    EXPECT_DOUBLE_EQ(diver->y(), 195.6);
    EXPECT_DOUBLE_EQ(diver->x(), 698);
    EXPECT_DOUBLE_EQ(diver->yVel, 5.7);
    EXPECT_NEAR(diver->realRotation, -150, 1e-9) << "the entry's tilt holds";

    scene.phase = CliffDivingMenu::SURFACE;
    for (double tilt : {40.0, -40.0}) {
        SCOPED_TRACE(tilt);
        // Starting from rest, so the climb that follows comes from the surface phase and not from
        // leftover speed.
        diver->yVel = 0;
        diver->setRotationDegrees(tilt);
        const double y = diver->y();
        frames(70);
        EXPECT_NEAR(diver->realRotation, tilt > 0 ? 40 * std::pow(0.99, 70) : -40 * std::pow(1.01, 70), 1e-6);
        EXPECT_LT(diver->y(), y) << "swimming up";
        EXPECT_EQ(diver->shownPose, CliffDiver::ANIMFRAME_SWIMMING);
    }
    EXPECT_NEAR(diver->realRotation, -80.2, 0.1);
}

// From 600 the diver climbs 2 a frame and reaches 588 after six frames; the seventh puts it on the
// line at 583. The bob's angle grows by 0.1 in each frame, the climb included, which is why its
// first visible value is sin(0.7) and not sin(0.1).
TEST_F(CliffDiverTest, TreadingWaterItRisesTwoAFrameToTheSurfaceLineThenBobsOnIt) {
    scene.phase = CliffDivingMenu::END_DIVE;
    scene.waterTop = 570.4; // the surface line is 583
    diver->xVel = 30;
    diver->setRotationDegrees(40);
    diver->setY(600);
    frames(1);
    EXPECT_DOUBLE_EQ(diver->y(), 598);
    EXPECT_DOUBLE_EQ(diver->x(), 699.7);
    EXPECT_DOUBLE_EQ(diver->rotationDegrees(), 0);
    EXPECT_EQ(diver->shownPose, CliffDiver::ANIMFRAME_TREADWATER);
    frames(5);
    EXPECT_DOUBLE_EQ(diver->y(), 588) << "six below the line: no further climb";
    frames(1);
    EXPECT_DOUBLE_EQ(diver->y(), 583 - std::sin(0.7));
    // Runs the angle from 0.8 to 7.9, more than one full wave.
    for (int t = 8; t < 80; ++t) {
        frames(1);
        EXPECT_DOUBLE_EQ(diver->y(), 583 - std::sin(0.1 * t));
    }
    diver->setY(500);
    frames(1);
    EXPECT_NEAR(diver->y(), 583, 1) << "a diver above the line is set onto it";
}

} // namespace
