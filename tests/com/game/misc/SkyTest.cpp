/*
 * Checks how the weather and the clock choose the sky behind a scene. Sky::cloudPattern turns the
 * current weather into a frame number; a Sky put on the stage passes that frame and an hour to
 * tomeOfTime and files its texture under its section. Tests steer both by queueing random draws,
 * which are used up in order, so the order of the numbers in each list matters.
 */
#include "com/game/misc/Sky.h"

#include "com/game/misc/WeatherFixture.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/Image.h"

#include <gtest/gtest.h>

using weathertest::Draws;

namespace {

class SkyTest : public weathertest::WeatherFixture {
protected:
    void SetUp() override {
        WeatherFixture::SetUp();
        GlobalVars::fullScreenW = 1200;
    }
    // A sky put on the stage; the draws start with its random fair pattern.
    std::shared_ptr<Sky> drawSky(std::initializer_list<double> d) {
        // The queue is filled before the sky is made and staged, since its draws are taken by
        // then. Assigning also drops any left from an earlier sky.
        draws->queued.assign(d);
        auto sky = std::make_shared<Sky>("landBattle", 3, 4);
        app->stage().addChild(sky);
        return sky;
    }
};

TEST_F(SkyTest, theCloudPatternFollowsTheWeather) {
    struct Case {
        int state;
        int pattern;
    };
    // Rain, storm and snow have fixed patterns and ignore the queued draw. The states 0 and -1
    // take it, which gives 7.
    const Case cases[] = {{Weather::WEATHER_LIGHT_RAIN, 12},
                          {Weather::WEATHER_HEAVY_RAIN, 13},
                          {Weather::WEATHER_STORM, 13},
                          {Weather::WEATHER_SNOW, 15},
                          {0, 7},
                          {-1, 7}};
    for (const Case& c : cases) {
        weather->currentWeather = c.state;
        draws->queued.assign({Draws::of(7, 1, 11)});
        EXPECT_EQ(Sky::cloudPattern(), c.pattern) << c.state;
    }
    for (int state : {Weather::WEATHER_CLEAR, Weather::WEATHER_MOSTLY_FINE}) {
        // With 0.6 for each draw, a range of 1 to 2 gives 1 + floor(1.2) = 2 and a range of 1 to
        // 11 gives 1 + floor(6.6) = 7.
        draws->otherwise = 0.6;
        weather->changeWeather(state);
        EXPECT_EQ(Sky::cloudPattern(), weather->skyFrame);
    }
    EXPECT_EQ(weather->skyFrame, 7) << "mostly fine draws from 1 to 11";
    weather->changeWeather(Weather::WEATHER_CLEAR);
    EXPECT_EQ(weather->skyFrame, 2) << "clear from 1 to 2";
}

TEST_F(SkyTest, outsidePlayThePatternIsAFairOne) {
    menu->weather.reset();
    // The two draws in this test are the ends of the fair range, 11 and then 1.
    draws->queued.assign({Draws::of(11, 1, 11)});
    EXPECT_EQ(Sky::cloudPattern(), 11);
    GlobalVars::worldMenu.reset();
    draws->queued.assign({Draws::of(1, 1, 11)});
    EXPECT_EQ(Sky::cloudPattern(), 1);
}

TEST_F(SkyTest, twoSkiesTakeTwoHoursAndAnOpaquePictureWiderThanTheScreen) {
    weather->currentWeather = Weather::WEATHER_SNOW;
    // Pattern, then the clock: a day hour (8 to 18) and the sun's jitter.
    auto first = drawSky({0.5, 0.9, Draws::of(9, 8, 18), 0.5});
    EXPECT_EQ(tomeOfTime::weatherFrame, 15);
    EXPECT_EQ(tomeOfTime::currentHour, 9);
    ASSERT_TRUE(first->skyImage);
    EXPECT_EQ(first->x(), 3);
    EXPECT_EQ(first->y(), 4);
    EXPECT_EQ(first->skyImage->blendMode(), platform::BlendMode::None);
    // 1200 * 1.05 is 1260, so the picture is 60 wider than the screen.
    EXPECT_NEAR(first->skyImage->width(), 1200 * 1.05, 1e-6);
    EXPECT_DOUBLE_EQ(first->skyImage->scaleY(), first->skyImage->scaleX());
    EXPECT_TRUE(TexturePack::getTexturePack("landBattle", "skyfalse"));
    first->removeFromParent(true);
    EXPECT_FALSE(TexturePack::getTexturePack("landBattle", "skyfalse")) << "its texture goes with it";

    // A second draw of 0.1 in place of 0.9 takes the hour from 1 to 23 instead of 8 to 18. Hour 22
    // is also given a fifth draw, which hour 9 was not.
    auto second = drawSky({0.5, 0.1, Draws::of(22, 1, 23), 0.5, 0.9});
    EXPECT_EQ(tomeOfTime::currentHour, 22) << "a new hour";
    EXPECT_TRUE(TexturePack::getTexturePack("landBattle", "skyfalse"));
    second->removeFromParent(true);
}

TEST_F(SkyTest, aNewWeatherLeavesAShownSkyAsItIs) {
    weather->currentWeather = Weather::WEATHER_LIGHT_RAIN;
    auto sky = drawSky({});
    auto picture = sky->skyImage;
    weather->changeWeather(Weather::WEATHER_STORM);
    EXPECT_EQ(sky->skyImage, picture);
    EXPECT_EQ(tomeOfTime::weatherFrame, 12);
    sky->removeFromParent(true);
}

TEST_F(SkyTest, aPhaseDrawsItsSkyWithTheStormsClouds) {
    weather->changeWeather(Weather::WEATHER_STORM);
    auto map = std::make_shared<SailingWorld>();
    app->stage().addChild(map);
    menu->gamePhase = "landBattle";
    map->drawSky();
    ASSERT_TRUE(map->sky);
    EXPECT_TRUE(map->sky->skyImage);
    EXPECT_EQ(map->sky->section, "landBattle");
    EXPECT_EQ(tomeOfTime::weatherFrame, 13);
    // The sky's own picture would be 5 percent wider; the map brings it to the exact width.
    EXPECT_NEAR(map->sky->width(), GlobalVars::fullScreenW, 1e-6) << "stretched to the full width";
    map->removeFromParent(true);
}

TEST_F(SkyTest, theFinalBattlesSkyKeepsItsNight) {
    game->currentQuestObject = std::make_shared<QuestObject>();
    game->currentQuestObject->finalBattle = true;
    game->battleInProgress = true;
    // The queue offers hour 9, yet the final battle gives 23. Once battleInProgress is false the
    // same draw counts again.
    auto sky = drawSky({0.5, 0.9, Draws::of(9, 8, 18), 0.5, 0.9});
    EXPECT_EQ(tomeOfTime::currentHour, 23) << "the battlefield after it is drawn at night too";
    sky->removeFromParent(true);
    game->battleInProgress = false;
    sky = drawSky({0.5, 0.9, Draws::of(9, 8, 18), 0.5});
    EXPECT_EQ(tomeOfTime::currentHour, 9);
    sky->removeFromParent(true);
}

} // namespace
