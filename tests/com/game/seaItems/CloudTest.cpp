// Clouds under a scripted wind on a built map.
#include "com/game/seaPhases/SailingWorldFixture.h"

#include "com/game/seaItems/Cloud.h"
#include "platform/display/MovieClip.h"

namespace maptest {

class CloudTest : public MapTest {
public:
    // Writes straight to the hub's weather, which a cloud takes up at its next step. It can be
    // called before the map is built or between steps.
    void wind(double angle, double strength, int weather = Weather::WEATHER_CLEAR) {
        hub->weather->windAngle = angle;
        hub->weather->windStrength = strength;
        hub->weather->currentWeather = weather;
    }
};

TEST_F(CloudTest, ACloudStartsAtTheOriginAndDriftsAlongTheWindNeverSlowerThanTwo) {
    wind(0, 0);
    build();
    Cloud& cloud = *map->cloudsArray[0];
    EXPECT_EQ(cloud.movieClip()->numFrames(), 2);
    EXPECT_GE(cloud.startAlpha, 0.6);
    EXPECT_LT(cloud.startAlpha, 0.95);
    EXPECT_GE(cloud.scaleX(), 1);
    EXPECT_LT(cloud.scaleX(), 3);
    cloud.setPosition(0, 0);
    // With its speed cleared, the cloud shows the order inside a step: it moves on the speed it
    // already has and then takes a new one from the wind. A new wind therefore shows in the
    // position one step late.
    cloud.xVel = cloud.yVel = 0;
    cloud.moveCloud();
    EXPECT_DOUBLE_EQ(cloud.x(), 0) << "the first step has no speed yet";
    cloud.moveCloud();
    EXPECT_NEAR(cloud.x(), 2, 1e-9) << "calm air still moves it at 2";
    EXPECT_NEAR(cloud.y(), 0, 1e-9);

    wind(90, 5.5);
    // Fixes the cloud's own share at 1, so the expected speed is exactly (5.5 + 0.5) x 1 = 6. An
    // angle of 90 points towards larger y.
    cloud.speedOffset = 1;
    cloud.moveCloud(); // turns to the new wind; moves on the old speed
    const double y = cloud.y();
    cloud.moveCloud();
    EXPECT_NEAR(cloud.y() - y, 6, 1e-9) << "(strength + 0.5) x its share, downwind";
}

TEST_F(CloudTest, ACloudWrapsRoundTheOceanOnBothAxes) {
    build();
    Cloud& cloud = *map->cloudsArray[1];
    struct Case {
        double x, y, xVel, yVel, wantX, wantY;
    };
    // Each row starts one unit inside an edge and steps over it by one: 2799 + 2 = 2801 passes
    // 2800 and wraps to -800, and -799 - 2 = -801 wraps to 2800. The other axis must stay at 100.
    // The wind does not matter here, because the step uses the speed set by hand.
    const Case cases[] = {
        {2799, 100, 2, 0, -800, 100},
        {-799, 100, -2, 0, 2800, 100},
        {100, 2799, 0, 2, 100, -800},
        {100, -799, 0, -2, 100, 2800},
    };
    for (const Case& c : cases) {
        cloud.setPosition(c.x, c.y);
        cloud.xVel = c.xVel;
        cloud.yVel = c.yVel;
        cloud.moveCloud();
        EXPECT_DOUBLE_EQ(cloud.x(), c.wantX) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(cloud.y(), c.wantY) << c.x << "," << c.y;
    }
}

TEST_F(CloudTest, HeavyRainAndStormDarkenTheClouds) {
    build();
    Cloud& cloud = *map->cloudsArray[2];
    for (int weather = 0; weather <= 6; ++weather) {
        wind(0, 0, weather);
        cloud.moveCloud();
        const bool dark = weather == Weather::WEATHER_HEAVY_RAIN || weather == Weather::WEATHER_STORM;
        // currentFrame counts from 0, so 1 is added to compare with frames numbered from 1: 2 is
        // the dark picture, 1 the ordinary one.
        EXPECT_EQ(cloud.movieClip()->currentFrame() + 1, dark ? 2 : 1) << weather;
    }
}

TEST_F(CloudTest, CloudsStandStillWhileTheGameIsPaused) {
    wind(45, 3);
    build();
    const Cloud& cloud = *map->cloudsArray[0];
    // Two steps, because the first may still have no speed; the cloud has to be moving for the
    // pause to prove anything.
    map->update();
    map->update();
    const double x = cloud.x();
    GlobalVars::gamePaused = true;
    for (int i = 0; i < 10; ++i)
        map->update();
    EXPECT_DOUBLE_EQ(cloud.x(), x);
    GlobalVars::gamePaused = false;
    map->update();
    EXPECT_GT(cloud.x(), x);
    // The record is written before the move, so after a step it holds the place the cloud has just
    // left, one step behind the sprite.
    EXPECT_EQ(cloud.seaObject->xpos, UNumber::toInt(x)) << "the record takes the place before the step";
}

} // namespace maptest
