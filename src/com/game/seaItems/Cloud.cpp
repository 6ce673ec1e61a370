/*
 * Drifts a cloud across the ocean with the current wind. doItemReady() creates the picture and
 * gives it a random speed, size and opacity; after that update() calls moveCloud(), which reads
 * the weather afresh, moves and wraps the cloud and picks its fair or storm picture. Randomness
 * comes from the cosmetic stream, apart from the game's own rolls.
 */
#include "com/game/seaItems/Cloud.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/Weather.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/UNumber.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

namespace {
struct Wind {
    double strength = 0, angle = 0.1;
    int weather = 0;
};

// Copies the weather's values, or gives a windless default when there is no weather, so
// moveCloud() needs no null check.
Wind currentWind() {
    Wind wind;
    const Weather* weather = GlobalVars::worldMenu ? GlobalVars::worldMenu->weather.get() : nullptr;
    if (!weather) return wind;
    wind.strength = weather->windStrength;
    wind.angle = weather->windAngle;
    wind.weather = weather->currentWeather;
    return wind;
}

double cosmeticDraw() {
    return UNumber::random(RandomStreams::cosmetic());
}
} // namespace

Cloud::Cloud(std::shared_ptr<SeaObject> record) : SeaItem(std::move(record)) {
    setName("Cloud");
}

void Cloud::doItemReady() {
    createItem();
    // Must follow createItem(), since the opacity is set on the picture made there.
    resetCloud();
    if (platform::MovieClip* clip = movieClip()) {
        clip->pause();
        clip->removeEventListeners();
    }
    setPosition(0, 0);
}

void Cloud::resetCloud() {
    // With draws from 0 to 1, speed runs from 0.5 to 1, size from 1 to 3 and opacity from 0.6 to
    // 0.95.
    speedOffset = 0.5 + 0.5 * cosmeticDraw();
    setScale(1 + 2 * cosmeticDraw());
    startAlpha = 0.6 + 0.35 * cosmeticDraw();
    if (itemDisplayObject) itemDisplayObject->setAlpha(startAlpha);
}

void Cloud::update(const SeaItem* ship) {
    updatePosition(ship);
    moveCloud();
}

void Cloud::moveCloud() {
    const Wind wind = currentWind();
    // A strength of 5 with an offset of 0.6 gives 3.3; in still air the floor of 2 keeps the cloud
    // moving.
    currentMoveSpeed = std::max(MIN_SPEED, (wind.strength + 0.5) * speedOffset);
    if (windAngle != wind.angle) {
        const double radians = wind.angle * std::numbers::pi / 180;
        xCos = std::cos(radians);
        ySin = std::sin(radians);
        windAngle += windAngle < std::floor(wind.angle + 0.5) ? WIND_TURN_STEP : -WIND_TURN_STEP;
    }
    // The step uses the velocity left by the previous call, so a change of wind shows one step
    // later.
    double nx = x() + xVel;
    double ny = y() + yVel;
    const GameDataObject* game = RunningGame::game();
    const int sizeX = game && game->oceanMap ? game->oceanMap->oceanSizeX : 2000;
    const int sizeY = game && game->oceanMap ? game->oceanMap->oceanSizeY : 2000;
    // With a width of 2000 and an offset of 800, passing 2800 puts the cloud at -800. The
    // comparison is strict, so a cloud set exactly on a limit is not sent straight back.
    if (nx > sizeX + cloudOffset)
        nx = -cloudOffset;
    else if (nx < -cloudOffset)
        nx = sizeX + cloudOffset;
    if (ny > sizeY + cloudOffset)
        ny = -cloudOffset;
    else if (ny < -cloudOffset)
        ny = sizeY + cloudOffset;
    setPosition(nx, ny);
    xVel = currentMoveSpeed * xCos;
    yVel = currentMoveSpeed * ySin;
    const bool stormy = wind.weather == Weather::WEATHER_HEAVY_RAIN || wind.weather == Weather::WEATHER_STORM;
    showFrame(stormy ? STORM_FRAME : FAIR_FRAME);
}

void Cloud::removeSpecialStuff() {
    removeEventListeners();
    if (itemDisplayObject) itemDisplayObject->removeEventListeners();
}
