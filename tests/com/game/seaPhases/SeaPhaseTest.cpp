/*
 * Takes a bare phase through set-up, pausing, background, chatter and tear-down on the harness's
 * clock. Entering the stage runs the phase's set-up once and pauses the game; gameReady lifts the
 * pause, and from then on update reaches the phase's own tick. Phase, hub and portal meet through
 * GlobalVars, so what set-up reads there has to be in place before the phase is staged. The
 * phase's doubles count calls and elapsed time, which lets the tests tell a hook that ran from one
 * that was held back.
 */
#include "com/game/seaPhases/SeaPhase.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/LoadingScreen.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/MiniSpeechBubble.h"
#include "com/game/misc/Sky.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/tween/Animatable.h"
#include "platform/tween/Juggler.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A phase whose scene is ready only when the test says so.
class SlowPhase : public SeaPhase {
public:
    // The hooks just count. initSpecials does not call gameReady, so the phase stays paused until
    // a test does.
    int builds = 0, ticks = 0, teardowns = 0;
    void initSpecials() override { ++builds; }
    void updateSpecials() override { ++ticks; }
    void removeAssets() override { ++teardowns; }
};

// Something turning on the frame clock.
class Spinner : public platform::Animatable {
public:
    double turned = 0;
    void advanceTime(double seconds) override { turned += seconds; }
};

class SeaPhaseTest : public ::testing::Test {
protected:
    testsupport::GameHarness harness;
    std::shared_ptr<WorldMenu> hub;
    void SetUp() override {
        // One frame per millisecond, so tweens and delayed calls can be checked closely against
        // the millisecond steps of advance.
        harness.app().setFrameRate(1000);
        GlobalVars::resetForNewRun();
        GlobalVars::currentSection = "WorldMenu";
        hub = std::make_shared<WorldMenu>();
        GlobalVars::worldMenu = hub;
        GlobalVars::gamePortal = std::make_shared<GamePortal>();
    }
    // Runs before the harness member is destroyed, so the globals are reset while the app still
    // exists.
    void TearDown() override { GlobalVars::resetForNewRun(); }
    // Adding to the stage triggers the set-up: set the effects flag or the hub's gamePhase before
    // calling this, not after.
    std::shared_ptr<SlowPhase> staged() {
        auto phase = std::make_shared<SlowPhase>();
        harness.stage().addChild(phase);
        return phase;
    }
};

TEST_F(SeaPhaseTest, APhaseIsPausedFromItsStageEntryUntilItsSceneIsReady) {
    GlobalVars::gamePortal->doLoadingScreen("landBattle");
    auto phase = std::make_shared<SlowPhase>();
    EXPECT_EQ(phase->builds, 0) << "nothing happens off the stage";
    // Start from another cursor, so that finding the custom one below proves that entering the
    // stage changed it.
    harness.app().setCursor(GamePortal::HOURGLASS_CURSOR);
    harness.stage().addChild(phase);
    EXPECT_EQ(phase->builds, 1);
    EXPECT_TRUE(GlobalVars::gamePaused);
    EXPECT_EQ(phase->section, "WorldMenu");
    EXPECT_EQ(harness.app().cursor(), GamePortal::CUSTOM_CURSOR);
    phase->update();
    EXPECT_EQ(phase->ticks, 0);
    EXPECT_TRUE(GlobalVars::gamePortal->loadingScreen->onStage());

    phase->gameReady();
    EXPECT_FALSE(GlobalVars::gamePaused);
    EXPECT_FALSE(GlobalVars::gamePortal->loadingScreen->onStage()) << "the hub took the loading screen down";
    phase->update();
    EXPECT_EQ(phase->ticks, 1);
    // The pause flag holds back the tick after the scene is ready too, not just during loading.
    GlobalVars::gamePaused = true;
    phase->update();
    EXPECT_EQ(phase->ticks, 1);

    phase->removeFromParent();
    harness.stage().addChild(phase);
    EXPECT_EQ(phase->builds, 1) << "a phase is never set up again";
}

TEST_F(SeaPhaseTest, PacingFollowsTheFancyEffectsSetting) {
    struct Case {
        bool fancy;
        int sortDelayMax, fadeDelayMax;
        double fadeAmount;
    };
    for (const Case& c : {Case{true, 1, 5, 0.01}, Case{false, 10, 60, 0.2}}) {
        SCOPED_TRACE(c.fancy);
        GlobalVars::fancyEffectsOn = c.fancy;
        auto phase = staged();
        EXPECT_EQ(phase->sortDelayMax, c.sortDelayMax);
        EXPECT_EQ(phase->fadeDelayMax, c.fadeDelayMax);
        // The fade count starts at its maximum, 5 or 60, while the sort count starts at 1 under
        // both settings.
        EXPECT_EQ(phase->fadeDelay, c.fadeDelayMax);
        EXPECT_DOUBLE_EQ(phase->fadeAmount, c.fadeAmount);
        EXPECT_EQ(phase->sortDelay, 1);
    }
}

TEST_F(SeaPhaseTest, TheSkySpansTheFullScreenWidthWithItsProportions) {
    GlobalVars::fullScreenW = 1280;
    hub->gamePhase = "landBattle";
    auto phase = staged();
    phase->createBackground(false, true);
    ASSERT_TRUE(phase->sky);
    EXPECT_EQ(phase->sky->section, "landBattle") << "the sky's pool is the phase's name";
    EXPECT_NEAR(phase->sky->width(), 1280, 1e-6);
    // Equal scales mean the height follows from the width, so the picture is not stretched.
    EXPECT_DOUBLE_EQ(phase->sky->scaleY(), phase->sky->scaleX());
    EXPECT_DOUBLE_EQ(phase->sky->x(), harness.app().viewport().screenLeft() - 2);
    EXPECT_DOUBLE_EQ(phase->sky->y(), -2);
    EXPECT_FALSE(phase->sky->flipSky);

    // The one child left is the sky from the first call.
    phase->createBackground(true, false);
    EXPECT_EQ(phase->numChildren(), 1) << "the open sea adds nothing";
}

TEST_F(SeaPhaseTest, TearingDownTwiceLeavesNothingAndStopsOnlyItsOwnClockWork) {
    hub->gamePhase = "landBattle";
    auto phase = staged();
    phase->gameReady();
    phase->createBackground(false, true);
    // Checked while the phase lives, or its absence after the tear-down would prove nothing.
    EXPECT_TRUE(TexturePack::getTexturePack("landBattle", "skyfalse"));
    auto own = std::make_shared<Spinner>();
    auto others = std::make_shared<Spinner>(); // the loading screen's emblem, say
    phase->addToFrameClock(own);
    // Added straight to the app's juggler, not through the phase, so killMe must leave it running.
    harness.app().juggler().add(others);
    bool called = false;
    // Due at 500 ms; the phase is torn down at 10 ms, and the clock then runs to 1010 ms, well
    // past it.
    phase->delayedCall(0.5, [&] { called = true; });
    harness.advance(10);
    EXPECT_GT(own->turned, 0);

    phase->killMe();
    EXPECT_EQ(phase->teardowns, 1);
    EXPECT_FALSE(harness.app().juggler().contains(own.get()));
    EXPECT_TRUE(harness.app().juggler().contains(others.get())) << "other screens keep turning";
    EXPECT_EQ(phase->numChildren(), 0);
    EXPECT_FALSE(phase->onStage());
    EXPECT_TRUE(phase->isDisposed());
    EXPECT_FALSE(TexturePack::getTexturePack("landBattle", "skyfalse")) << "the sky's picture is freed";
    harness.advance(1000);
    EXPECT_FALSE(called) << "its delayed call died with it";
    EXPECT_GT(others->turned, 1);

    phase->killMe();
    EXPECT_EQ(phase->teardowns, 2) << "its own tear-down is repeated, on an empty phase";
    EXPECT_EQ(phase->numChildren(), 0);
    phase->update();
    EXPECT_EQ(phase->ticks, 0) << "a torn-down phase does not tick";
    // The juggler belongs to the app, so the test takes out what it put in itself.
    harness.app().juggler().remove(others.get());
}

TEST_F(SeaPhaseTest, ChatterRisesStaysAndGoesOrGoesAtThePause) {
    harness.stage().addChild(hub);
    auto phase = staged();
    phase->doChatter("For the realm!", 20, 400);
    auto bubble = phase->chatterText;
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->miniFrame, 2) << "the default bubble";
    EXPECT_TRUE(bubble->onStage());
    EXPECT_DOUBLE_EQ(bubble->x(), 20 + MiniSpeechBubble::EDGE_MARGIN) << "moved a hundred inward";
    harness.advance(600);
    EXPECT_DOUBLE_EQ(bubble->y(), 400 - MiniSpeechBubble::RISE);
    EXPECT_DOUBLE_EQ(bubble->alpha(), 1);
    // 4450 ms after the start the bubble is still up; by 5050 ms it has gone.
    harness.advance(3850);
    EXPECT_TRUE(bubble->onStage()) << "four seconds held after the rise";
    harness.advance(600);
    EXPECT_FALSE(bubble->onStage());

    phase->doChatter("A longer thought, my lord.", 500, 400, 3);
    // Fetched again, since the local still points at the first bubble.
    bubble = phase->chatterText;
    harness.advance(6900);
    EXPECT_TRUE(bubble->onStage()) << "seven seconds for the large bubbles";
    hub->pauseGame();
    EXPECT_FALSE(bubble->onStage()) << "gone at the pause";
}

} // namespace
