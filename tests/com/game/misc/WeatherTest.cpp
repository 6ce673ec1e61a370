/*
 * Checks Weather from its daily change of state through to the rain, snow, lightning, wind and
 * sounds that a state brings. Calling changeWeather() with no argument makes the daily change, a
 * state forces that state, -1 restores the last one, and a second argument of true starts a kept
 * state again. Special events override all of these except in survival mode. Most tests set a
 * state and read the layer and the sound log, while those on lightning and wind call update() by
 * hand to get exact frame counts. Draws are used up in order, so their place in a queue matters.
 */
#include "com/game/misc/Weather.h"

#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/RainFX.h"
#include "com/game/misc/WeatherFixture.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ShipScreen.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/RainParticle.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using weathertest::Draws;

namespace {

constexpr int CLEAR = Weather::WEATHER_CLEAR, FINE = Weather::WEATHER_MOSTLY_FINE,
              LIGHT = Weather::WEATHER_LIGHT_RAIN, HEAVY = Weather::WEATHER_HEAVY_RAIN,
              STORM = Weather::WEATHER_STORM, SNOW = Weather::WEATHER_SNOW;
// Listed in the order in which the layer stops them, because the tests compare whole lists.
const std::vector<std::string> ALL_SOUNDS{"wind_light",        "lightRain",         "heavyRain", "snowfall",
                                          "overland_ambient1", "overland_ambient2", "stormOcean"};

// Adds nothing to the fixture, but gives the suite its own name.
class WeatherTest : public weathertest::WeatherFixture {};

TEST_F(WeatherTest, theDailyChangeFollowsEachState) {
    struct Case {
        const char* what;
        int from;
        // The list only refers to its array. That array lives as long as the cases do, because the
        // braces of their declaration create it; a copy kept for longer would dangle.
        std::initializer_list<double> draws;
        int expected;
    };
    // A storm breaks at a first draw up to 0.3, and the second then picks light rain up to 0.5 or
    // heavy above it. Rain turns to a storm up to 0.2, else to one of four states. Fair weather,
    // snow and no state draw 1 to 4 first, then 1 to 24: only a 24 uses that first draw, otherwise
    // a coin picks clear or fine.
    const Case cases[] = {
        {"a storm holds", STORM, {0.31}, STORM},
        {"a storm breaks into light rain", STORM, {0.3, 0.5}, LIGHT},
        {"a storm breaks into heavy rain", STORM, {0.1, 0.51}, HEAVY},
        {"rain gathers into a storm", LIGHT, {0.2}, STORM},
        {"heavy rain turns to any of four", HEAVY, {0.21, Draws::of(2, 1, 4)}, FINE},
        {"light rain stays", LIGHT, {0.9, Draws::of(3, 1, 4)}, LIGHT},
        {"fair weather mostly stays fair", CLEAR, {Draws::of(4, 1, 4), Draws::of(23, 1, 24), 0.6}, FINE},
        {"fair weather by the coin", FINE, {Draws::of(3, 1, 4), Draws::of(1, 1, 24), 0.4}, CLEAR},
        {"one fair day in 24 takes the first draw", CLEAR, {Draws::of(4, 1, 4), Draws::of(24, 1, 24)}, HEAVY},
        {"snow thaws like fair weather", SNOW, {Draws::of(3, 1, 4), Draws::of(24, 1, 24)}, LIGHT},
        {"no state moves like fair weather", 0, {Draws::of(1, 1, 4), Draws::of(5, 1, 24), 0.9}, FINE},
    };
    for (const Case& c : cases) {
        // A new layer has had no state yet, and the -1 passed below leaves it without one.
        if (c.from == 0) weather = std::make_shared<Weather>(), menu->weather = weather;
        EXPECT_EQ(dailyChangeFrom(c.from == 0 ? -1 : c.from, c.draws), c.expected) << c.what;
        EXPECT_EQ(weather->lastWeather, c.expected) << c.what;
    }
}

TEST_F(WeatherTest, eventsForceAndHoldTheirWeatherAndTheRestoreGoesBack) {
    weather->changeWeather(SNOW);
    EXPECT_EQ(weather->currentWeather, SNOW) << "a forced state";
    weather->changeWeather(-1);
    EXPECT_EQ(weather->currentWeather, SNOW) << "the restore keeps the last state";

    setEvent(tomeOfSpecialEvents::SPECIAL_EVENT_HUNDRED_YEAR_STORM);
    weather->changeWeather(CLEAR);
    EXPECT_EQ(weather->currentWeather, STORM);
    for (int day = 0; day < 5; ++day) {
        // A draw of 0.0 would break an ordinary storm, so only the event can be holding this one.
        draws->queued.assign({0.0, 0.0});
        weather->changeWeather();
        EXPECT_EQ(weather->currentWeather, STORM) << "the storm lasts with its event";
    }
    setEvent(tomeOfSpecialEvents::SPECIAL_EVENT_ARCTIC_FROST);
    weather->changeWeather(-1);
    EXPECT_EQ(weather->currentWeather, SNOW);
    weather->changeWeather();
    EXPECT_EQ(weather->currentWeather, SNOW);

    setEvent(0);
    // The restore keeps the snow, which then changes like fair weather: the 1 is not a 24, so the
    // coin decides, and 0.2 gives clear skies.
    EXPECT_EQ(dailyChangeFrom(-1, {Draws::of(3, 1, 4), Draws::of(1, 1, 24), 0.2}), CLEAR)
        << "the frost gone, the next day is fair";
}

TEST_F(WeatherTest, aRestoreBeforeAnyChangeGivesNoState) {
    weather->changeWeather(-1);
    // This is -1 and not the 0 of an untouched layer, so code that tests for "no state" has to
    // expect both values.
    EXPECT_EQ(weather->currentWeather, -1);
    EXPECT_EQ(weather->nextWindStrength, 2);
    EXPECT_TRUE(sounds->played.empty()) << "a fresh layer shows nothing until a state of its own";
}

TEST_F(WeatherTest, survivalNeverFollowsAnEvent) {
    saved->gameMode = GameModes::SURVIVAL;
    setEvent(tomeOfSpecialEvents::SPECIAL_EVENT_HUNDRED_YEAR_STORM);
    weather->changeWeather(CLEAR);
    EXPECT_EQ(weather->currentWeather, CLEAR);
    EXPECT_EQ(game->specialEventObject->eventNumber, 0) << "the event is reset first";
    // The storm event would have set 14.
    EXPECT_EQ(weather->nextWindStrength, 2) << "nor does its wind";
}

TEST_F(WeatherTest, eachStateStartsItsSoundsOnce) {
    struct Case {
        int state;
        std::initializer_list<double> draws;
        std::vector<std::string> keys;
        std::vector<double> volumes;
    };
    // For clear and fine skies the second draw decides: above 0.3 it gives the light wind,
    // otherwise the third draw picks the first ambient sound up to 0.5 and the second above it.
    const Case cases[] = {
        {CLEAR, {0.5, 0.31}, {"wind_light"}, {0.2}},
        {FINE, {0.5, 0.3, 0.5}, {"overland_ambient1"}, {0.1}},
        {CLEAR, {0.5, 0.1, 0.51}, {"overland_ambient2"}, {0.1}},
        {LIGHT, {}, {"lightRain"}, {0.1}},
        {HEAVY, {}, {"heavyRain"}, {0.1}},
        {STORM, {}, {"heavyRain", "stormOcean"}, {0.1, 0.1}},
        {SNOW, {}, {"snowfall"}, {0.3}},
    };
    for (const Case& c : cases) {
        weather->stopWeather();
        // Forgets the last state so that each case counts as a new one. The log is cleared after
        // stopWeather() so that its stops are not counted.
        weather->lastWeather = -1;
        sounds->clear();
        draws->queued.assign(c.draws);
        weather->changeWeather(c.state);
        EXPECT_EQ(sounds->keys(), c.keys) << c.state;
        // Bounded by both lists, so a missing sound fails the comparison above instead of reading
        // past the end.
        for (std::size_t i = 0; i < sounds->played.size() && i < c.volumes.size(); ++i) {
            EXPECT_DOUBLE_EQ(sounds->played[i].volume, c.volumes[i]) << c.state;
            EXPECT_EQ(sounds->played[i].loops, Weather::SOUND_LOOPS) << c.state;
        }
        EXPECT_EQ(sounds->stopped, ALL_SOUNDS) << "a new state stops the old sounds first";
        sounds->clear();
        weather->changeWeather(c.state);
        EXPECT_TRUE(sounds->played.empty() && sounds->stopped.empty()) << "a kept state restarts nothing";
    }
}

TEST_F(WeatherTest, aChangeAwayFromRainStopsSheetAndSoundsAtOnce) {
    weather->changeWeather(STORM);
    ASSERT_TRUE(weather->weatherSheet);
    EXPECT_TRUE(weather->contains(weather->weatherSheet.get()));
    sounds->clear();
    weather->changeWeather(FINE);
    EXPECT_FALSE(weather->weatherSheet);
    EXPECT_EQ(weather->numChildren(), 0);
    EXPECT_EQ(sounds->stopped, ALL_SOUNDS);

    weather->changeWeather(LIGHT);
    ASSERT_TRUE(weather->rainFX);
    // Keeps the pool alive after the layer lets go of it, so its stopped state can be read.
    auto rain = weather->rainFX;
    weather->changeWeather(SNOW);
    EXPECT_FALSE(weather->rainFX);
    EXPECT_FALSE(rain->releasing()) << "the streaks stop with their pool";
}

TEST_F(WeatherTest, forceRefreshStartsTheKeptStateAgainAfterAPhaseChange) {
    weather->activateWeather();
    weather->changeWeather(HEAVY);
    weather->deactivateWeather();
    EXPECT_FALSE(weather->weatherSheet);
    EXPECT_EQ(weather->currentWeather, HEAVY) << "the state survives";
    weather->activateWeather();
    sounds->clear();
    // Here -1 names the kept state and true asks for its effects again. Without true, a kept state
    // would start nothing.
    weather->changeWeather(-1, true);
    EXPECT_EQ(sounds->keys(), std::vector<std::string>{"heavyRain"});
    EXPECT_TRUE(weather->weatherSheet) << "a new sheet after the old one was freed";
}

TEST_F(WeatherTest, aRefreshOfShowingEffectsLeavesNoLoopRunningTwice) {
    weather->changeWeather(LIGHT);
    // Holding the old pool also gives the comparison below its meaning: while it lives, a new pool
    // cannot have the same address.
    auto oldRain = weather->rainFX;
    sounds->clear();
    weather->changeWeather(-1, true);
    EXPECT_EQ(sounds->stopped, ALL_SOUNDS) << "the running loop is stopped before it starts again";
    EXPECT_EQ(sounds->keys(), std::vector<std::string>{"lightRain"});
    EXPECT_NE(weather->rainFX, oldRain);
    EXPECT_FALSE(oldRain->parent()) << "one pool on the layer";
    EXPECT_EQ(weather->numChildren(), 1);
}

TEST_F(WeatherTest, theSheetCoversTheScreenAndBreathesOnlyOnTheDesktop) {
    const platform::Viewport v = app->viewport();
    weather->changeWeather(HEAVY);
    auto sheet = weather->weatherSheet;
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->numFrames(), 3);
    EXPECT_DOUBLE_EQ(sheet->fps(), 15);
    // Oversized and shifted by -20 so that it reaches past the screen's edges: on a view 1000 wide
    // it runs from -20 to 1180.
    EXPECT_NEAR(sheet->width(), v.screenWidthInStage() * 1.2, 1e-6);
    EXPECT_NEAR(sheet->height(), v.screenHeightInStage() * 1.2, 1e-6);
    EXPECT_EQ(sheet->x(), -20);
    EXPECT_EQ(sheet->y(), -20);
    EXPECT_EQ(sheet->alpha(), 0);
    // Five seconds at 60 frames a second, with two frames to spare for the fade to start.
    frames(60 * 5 + 2);
    EXPECT_NEAR(sheet->alpha(), 0.5, 0.01) << "five seconds up to 0.5";
    EXPECT_TRUE(sheet->isPlaying());

    weather->changeWeather(CLEAR);
    EXPECT_NEAR(weather->lastWeatherSheetAlpha, 0.5, 0.01) << "the opacity is kept";
    // The next opacity depends on the one reached before, which is why it is kept when a sheet is
    // freed.
    EXPECT_DOUBLE_EQ(Weather::sheetAlphaTarget(0.5), 0.3);
    EXPECT_DOUBLE_EQ(Weather::sheetAlphaTarget(0.1), 0.4);

    GlobalVars::gameProfile = GameProfile::IOS;
    // Clears the opacity left from the desktop part, so the 0 found after six seconds shows that
    // no fade ran.
    weather->lastWeatherSheetAlpha = 0;
    weather->changeWeather(STORM);
    frames(60 * 6);
    EXPECT_EQ(weather->weatherSheet->alpha(), 0) << "on a mobile the sheet never shows";
}

TEST_F(WeatherTest, snowFallsThroughTheEffectsParticleLayer) {
    GlobalVars::fxParticleLayer = std::make_shared<FXParticleLayer>();
    weather->changeWeather(SNOW);
    // The snow hangs on the shared effects layer and not on the weather layer, so leaving the
    // state has to remove it from there as well.
    EXPECT_EQ(GlobalVars::fxParticleLayer->numChildren(), 1);
    weather->changeWeather(CLEAR);
    EXPECT_EQ(GlobalVars::fxParticleLayer->numChildren(), 0);
    GlobalVars::particlesOn = false;
    weather->changeWeather(SNOW);
    EXPECT_EQ(GlobalVars::fxParticleLayer->numChildren(), 0) << "none with the particles off";
}

TEST_F(WeatherTest, theRainPoolReleasesTwoDropsEverySecondFrameAndReusesThem) {
    weather->changeWeather(LIGHT);
    auto rain = weather->rainFX;
    ASSERT_TRUE(rain);
    ASSERT_EQ(rain->drops().size(), 1000u);
    ASSERT_EQ(rain->rainPool.size(), 1000u);
    // Drops leave from the front and return to the back, so these two are the first to fall and
    // the first to come back.
    auto first = rain->rainPool.front();
    auto second = rain->rainPool[1];
    const double fx = first->x(), fy = first->y(), turn = first->rotation();

    frames(1);
    EXPECT_EQ(rain->numChildren(), 2);
    EXPECT_TRUE(rain->contains(first.get()) && rain->contains(second.get())) << "from the front of the pool";
    EXPECT_DOUBLE_EQ(first->streakLength(), RainParticle::STREAK_LENGTH);
    frames(1);
    EXPECT_EQ(rain->numChildren(), 2) << "nothing on the odd frame";
    EXPECT_LT(first->streakLength(), RainParticle::STREAK_LENGTH) << "the streak shrinks";
    // Ten frames have now passed. Pairs left on frames 1, 3, 5, 7 and 9, which makes ten drops.
    frames(8);
    EXPECT_EQ(rain->numChildren(), 10);
    // Frame 11 returns the first pair and releases a sixth, so the number showing stays at ten.
    frames(1);
    EXPECT_FALSE(rain->contains(first.get())) << "ten frames, then back";
    EXPECT_EQ(rain->rainPool.back(), second);
    EXPECT_EQ(rain->rainPool[rain->rainPool.size() - 2], first) << "to the end of the pool";
    // A drop is either in the pool or showing, never both and never lost.
    EXPECT_EQ(rain->rainPool.size() + rain->numChildren(), 1000u);

    int waited = 0;
    // After frame 11 the pool holds 990 drops with this one next to last. 494 pairs go before it
    // at two frames each, so it falls again on about frame 1001. The limit ends the loop should it
    // never return.
    while (!rain->contains(first.get()) && waited < 1200) {
        frames(1);
        ++waited;
    }
    EXPECT_NEAR(waited + 11, 1000, 12) << "used again after about a thousand frames";
    EXPECT_EQ(rain->drops().size(), 1000u) << "no drop is made while it rains";
    EXPECT_EQ(first->x(), fx);
    EXPECT_EQ(first->y(), fy);
    EXPECT_EQ(first->rotation(), turn) << "at its own place and slant";

    weather->stopWeather();
    EXPECT_FALSE(rain->releasing());
}

TEST_F(WeatherTest, anEmptyPoolReleasesNothing) {
    RainFX rain(5);
    EXPECT_EQ(rain.totalRain, 1000) << "the count asked for is not used";
    rain.rainPool.clear();
    auto& stage = app->stage();
    auto shown = std::make_shared<RainFX>();
    // Emptied before it joins the stage, so no frame can release a drop first. Four frames then
    // cover two release turns.
    shown->rainPool.clear();
    stage.addChild(shown);
    frames(4);
    EXPECT_EQ(shown->numChildren(), 0);
    shown->removeFromParent(true);
}

TEST_F(WeatherTest, lightningStrikesOnlyInAStormAndFadesOverUnpausedFrames) {
    weather->activateWeather();
    weather->changeWeather(HEAVY);
    // Queued after the change, since heavy rain draws for its wind. This draw would be a strike in
    // a storm: 0.9999 * 500 rounded down, plus 1, is 500.
    draws->queued.assign({0.9999});
    weather->update();
    EXPECT_FALSE(weather->lightningQuad) << "no lightning out of a storm";
    EXPECT_EQ(draws->queued.size(), 1u) << "not even a draw";

    weather->changeWeather(STORM);
    sounds->clear();
    // Gives 496 of 500, and only 500 strikes.
    draws->queued.assign({0.99});
    weather->update();
    EXPECT_FALSE(weather->lightningQuad) << "499 frames in 500 pass";
    // The first draw strikes and the second sets the flash's length within 10 to 50 updates. At 20
    // updates the flash loses 1 / 20 = 0.05 of its opacity each time.
    draws->queued.assign({Draws::of(500, 1, 500), Draws::of(20, 10, 50)});
    weather->update();
    ASSERT_TRUE(weather->lightningQuad);
    EXPECT_EQ(sounds->keys(), std::vector<std::string>{"thunder"});
    EXPECT_DOUBLE_EQ(sounds->played[0].volume, 1);
    EXPECT_EQ(weather->lightningCounterMax, 20);
    EXPECT_TRUE(weather->contains(weather->lightningQuad.get()));
    EXPECT_DOUBLE_EQ(weather->lightningQuad->alpha(), 0.95) << "the strike's frame fades it first";

    draws->otherwise = 0.0; // no further strike
    weather->update();
    EXPECT_DOUBLE_EQ(weather->lightningQuad->alpha(), 0.9);
    GlobalVars::gamePaused = true;
    // Either draw would strike, so finding both still queued shows that a paused update does not
    // draw.
    draws->queued.assign({0.9999, 0.9999});
    weather->update();
    weather->update();
    EXPECT_DOUBLE_EQ(weather->lightningQuad->alpha(), 0.9) << "the fade waits out a pause";
    EXPECT_EQ(sounds->keys().size(), 1u) << "and no strike while paused";
    EXPECT_EQ(draws->queued.size(), 2u);
    GlobalVars::gamePaused = false;
    draws->queued.clear();
    // With the two updates before the pause this makes ten of twenty, hence 0.5. The ten after it
    // bring the flash to zero.
    for (int i = 0; i < 8; ++i)
        weather->update();
    EXPECT_DOUBLE_EQ(weather->lightningQuad->alpha(), 0.5) << "linear";
    for (int i = 0; i < 10; ++i)
        weather->update();
    EXPECT_EQ(weather->lightningCounter, 0);
    EXPECT_FALSE(weather->contains(weather->lightningQuad.get())) << "the flash goes at zero";
}

TEST_F(WeatherTest, lightningShakesTheMapOnlyOnTheMap) {
    menu->sailingWorld = std::make_shared<SailingWorld>();
    // Off the map the flash still appears, and only the shaking is left out.
    menu->gamePhase = GamePhases::LAND_BATTLE;
    weather->doLightning();
    EXPECT_FALSE(GlobalVars::isShaking);
    EXPECT_EQ(weather->lightningQuad->alpha(), 1) << "a new flash starts fully opaque";
    menu->gamePhase = GamePhases::SAIL;
    weather->doLightning();
    EXPECT_TRUE(GlobalVars::isShaking);
    app->advance(990);
    EXPECT_TRUE(GlobalVars::isShaking);
    app->advance(20);
    EXPECT_FALSE(GlobalVars::isShaking) << "a second";
}

TEST_F(WeatherTest, theWindTargetsFollowStateAndEvent) {
    struct Case {
        int state, event;
        double draw;
        double target;
    };
    // Heavy rain draws its target from 3 to 6, a storm from 6 to 10 and snow from 1 to 3; the
    // other states stay at 2. The two events set fixed targets, whatever the draw.
    const Case cases[] = {
        {CLEAR, 0, 0.5, 2},
        {FINE, 0, 0.5, 2},
        {LIGHT, 0, 0.5, 2},
        {HEAVY, 0, Draws::of(6, 3, 6), 6},
        {STORM, 0, Draws::of(7, 6, 10), 7},
        {SNOW, 0, Draws::of(1, 1, 3), 1},
        {STORM, tomeOfSpecialEvents::SPECIAL_EVENT_HUNDRED_YEAR_STORM, 0.5, 14},
        {SNOW, tomeOfSpecialEvents::SPECIAL_EVENT_ARCTIC_FROST, 0.5, 8},
    };
    for (const Case& c : cases) {
        setEvent(c.event);
        // Set as the standing draw and not queued, because a change may also draw for its sounds,
        // and the order then does not matter.
        draws->otherwise = c.draw;
        weather->changeWeather(c.state);
        EXPECT_EQ(weather->nextWindStrength, c.target) << c.state << " " << c.event;
    }
}

TEST_F(WeatherTest, theStrengthStepsWhileTheDirectionTakesItsTarget) {
    weather->activateWeather();
    weather->nextWindAngle = -135;
    weather->nextWindStrength = 1;
    weather->update();
    EXPECT_EQ(weather->windAngle, -135) << "at once";
    EXPECT_NEAR(weather->windStrength, 0.1, 1e-9);
    // Ten steps of 0.1 reach the target. The further ones show that the strength then stays within
    // one step of it.
    for (int i = 0; i < 20; ++i)
        weather->update();
    EXPECT_NEAR(weather->windStrength, 1, 0.1 + 1e-9) << "hovers by the target";
    weather->nextWindStrength = 0.5;
    weather->update();
    EXPECT_LT(weather->windStrength, 1);
    GlobalVars::gamePaused = true;
    const double held = weather->windStrength;
    weather->update();
    EXPECT_EQ(weather->windStrength, held) << "no wind while paused";
}

TEST_F(WeatherTest, theFirstWeatherOfARunDrawsAWindDirectionAndClearSkies) {
    // Undoes the fixture's setting, so the next layer to join the stage is the first of a run.
    tomeOfTime::dayBegun = false;
    auto first = std::make_shared<Weather>();
    // Wind directions run from -180 to 180, which is 361 values, so this draw is 270.5 / 361.
    draws->queued.assign({Draws::of(90, -180, 180)});
    app->stage().addChild(first);
    EXPECT_EQ(first->nextWindAngle, 90);
    EXPECT_EQ(first->currentWeather, CLEAR);
    // The first layer sets this itself as it joins, which is why the later one starts without a
    // state.
    EXPECT_TRUE(tomeOfTime::dayBegun);
    auto later = std::make_shared<Weather>();
    app->stage().addChild(later);
    EXPECT_EQ(later->currentWeather, 0) << "later layers wait for their first day";
    EXPECT_EQ(later->nextWindAngle, 0.1);
    // The fixture takes only its own layer off the stage, so these two are removed here.
    first->removeFromParent(true);
    later->removeFromParent(true);
}

TEST_F(WeatherTest, theLayerHidesBehindTheInformationScreenPausedToo) {
    menu->overlayPanel = std::make_shared<OverlayPanel>();
    weather->activateWeather();
    menu->overlayPanel->shipScreen = std::make_shared<ShipScreen>();
    GlobalVars::gamePaused = true;
    // The check for the screen runs even in a paused update, unlike wind and lightning.
    weather->update();
    EXPECT_FALSE(weather->visible());
    // Hiding the screen is enough to bring the layer back; it need not be removed.
    menu->overlayPanel->shipScreen->setVisible(false);
    weather->update();
    EXPECT_TRUE(weather->visible());
}

TEST_F(WeatherTest, theLayerSitsBelowThePanelsAndKeepsItsStateWhenTakenOff) {
    auto& stage = app->stage();
    menu->overlayPanel = std::make_shared<OverlayPanel>();
    stage.addChild(menu->overlayPanel);
    weather->activateWeather();
    // One index lower means directly beneath the panel, with nothing drawn between them.
    EXPECT_EQ(stage.getChildIndex(weather.get()) + 1, stage.getChildIndex(menu->overlayPanel.get()));
    weather->changeWeather(STORM);
    weather->doLightning();
    // Kept alive so that the flash made later cannot turn up at the same address.
    auto oldFlash = weather->lightningQuad;
    weather->windStrength = 3;
    weather->deactivateWeather();
    EXPECT_FALSE(weather->activated);
    EXPECT_FALSE(weather->parent());
    EXPECT_EQ(weather->numChildren(), 0);
    EXPECT_EQ(weather->currentWeather, STORM);
    EXPECT_EQ(weather->windStrength, 3);
    // Guards the step back of seven from the end on the next line. That seven has to match the
    // length of the sound list.
    ASSERT_GE(sounds->stopped.size(), ALL_SOUNDS.size());
    EXPECT_EQ(std::vector<std::string>(sounds->stopped.end() - 7, sounds->stopped.end()), ALL_SOUNDS);
    weather->activateWeather();
    weather->doLightning();
    EXPECT_NE(weather->lightningQuad, oldFlash) << "the next flash is made anew";
    weather->update();
    EXPECT_TRUE(weather->activated);
}

} // namespace
