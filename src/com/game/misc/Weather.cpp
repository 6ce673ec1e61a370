/*
 * Decides the weather state, steps the wind and lightning, and puts the layer on and off the
 * stage. changeWeather picks a state, stops the old effects if the state differs, and then lets
 * showEffects start the new ones. The weatherWasRefreshed flag links these steps: stopping clears
 * it, and showEffects does nothing while it is set. update runs once a frame and acts only between
 * activateWeather and deactivateWeather.
 */
#include "com/game/misc/Weather.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ShipScreen.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"

#include <cmath>

namespace {
// The weather is scenery: its draws never touch the game's stream.
RandomSource& looks() {
    return RandomStreams::cosmetic();
}
} // namespace

Weather::Weather() {
    setName("Weather");
    setTouchable(false);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        // The layer joins the stage again at each activation, but its position and first weather
        // are set only once.
        if (placed_) return;
        placed_ = true;
        const platform::Viewport v = platform::App::current()->viewport();
        setPosition(v.screenLeft(), v.screenTop());
        initWeather();
    });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

void Weather::initWeather() {
    if (tomeOfTime::dayBegun) return;
    nextWindAngle = snippets::randomBetween(-180, 180, looks());
    tomeOfTime::setupDay();
    changeWeather(WEATHER_CLEAR);
}

void Weather::activateWeather() {
    activated = true;
    // The layer must be owned by a shared pointer. This reference keeps it alive if the parent it
    // leaves was its last owner.
    auto self = shared_from_this();
    removeFromParent(false);
    platform::Stage& stage = platform::App::current()->stage();
    auto hub = GlobalVars::worldMenu;
    // The panel's index is read after the layer has left its old place, so the layer's own former
    // slot cannot shift it. Without a panel on the stage the layer goes on top.
    const bool hostOnStage = hub && hub->overlayPanel && hub->overlayPanel->parent() == &stage;
    stage.addChildAt(self, hostOnStage ? stage.getChildIndex(hub->overlayPanel.get()) : stage.numChildren());
}

void Weather::deactivateWeather() {
    // The effects stop first, while the sheet still exists, so that its opacity is stored for the
    // next activation.
    stopWeather();
    weatherWasRefreshed = false;
    activated = false;
    killMe();
}

void Weather::killMe() {
    // Leaving the stage below calls back here.
    if (killing_) return;
    killing_ = true;
    // The sheet needs its own removal before the children are disposed of, since that also stores
    // its opacity and ends its tweens; only then is its texture dropped.
    if (weatherSheet) removeWeatherSheet();
    TexturePack::deleteTexturePack(section, SHEET_TEXTURE);
    lightningCounter = 0;
    lightningQuad.reset();
    rainFX.reset();
    removeChildren(0, -1, true);
    removeFromParent(false);
    killing_ = false;
}

void Weather::update() {
    if (!activated) return;
    auto hub = GlobalVars::worldMenu;
    // This stands before the pause check, so the ship screen hides or reveals the weather even in
    // a paused game.
    if (hub && hub->overlayPanel && hub->overlayPanel->shipScreen)
        setVisible(!hub->overlayPanel->shipScreen->visible());
    if (GlobalVars::gamePaused) return;
    if (currentWeather == WEATHER_STORM &&
        snippets::randomBetween(1, LIGHTNING_CHANCE, looks()) == LIGHTNING_CHANCE)
        doLightning();
    if (lightningCounter > 0) fadeLightning();
    stepWind();
}

void Weather::fadeLightning() {
    --lightningCounter;
    // The flash fades in a straight line: with a maximum of 20 and 5 frames left, the percentage
    // is 25 and the opacity 0.25. The quad is kept after the last frame for the next strike.
    const double percent = std::round(10000.0 * lightningCounter / lightningCounterMax) / 100;
    if (lightningQuad) lightningQuad->setAlpha(percent * 0.01);
    if (lightningCounter == 0 && lightningQuad) lightningQuad->removeFromParent(false);
}

// Strength moves by a tenth per update and ends within one step of its target; going from 2 to 14
// takes about 120 updates.
void Weather::stepWind() {
    if (windStrength < nextWindStrength)
        windStrength += WIND_STEP;
    else if (windStrength > nextWindStrength)
        windStrength -= WIND_STEP;
    // The direction changes only with a new layer's first weather: it takes
    // its target at once rather than swinging the clouds round for minutes.
    windAngle = nextWindAngle;
}

void Weather::changeWeather(int newWeather, bool forceRefresh) {
    GameDataObject* game = RunningGame::game();
    if (game && RunningGame::gameMode() == GameModes::SURVIVAL) game->createEmptySpecialEvent();
    // Effects still showing are stopped before they start again: a loop
    // played anew while it runs would go on untracked, for ever.
    if (forceRefresh && weatherWasRefreshed) stopWeather();
    if (forceRefresh) weatherWasRefreshed = false;
    if (weatherSheet) weatherSheet->play();

    // The order of these tests is the priority: an event beats any request, -1 repeats the state
    // last set, a positive number forces a state, and 0 draws the daily change.
    const int event = RunningGame::specialEventNumber();
    int next;
    if (event == tomeOfSpecialEvents::SPECIAL_EVENT_HUNDRED_YEAR_STORM)
        next = WEATHER_STORM;
    else if (event == tomeOfSpecialEvents::SPECIAL_EVENT_ARCTIC_FROST)
        next = WEATHER_SNOW;
    else if (newWeather == -1)
        next = lastWeather;
    else if (newWeather > 0)
        next = newWeather;
    else
        next = dailyChange();

    if (next == WEATHER_CLEAR) skyFrame = snippets::randomBetween(1, 2, looks());
    if (next == WEATHER_MOSTLY_FINE) skyFrame = snippets::randomBetween(1, 11, looks());
    // This must compare before lastWeather is overwritten. If the state stays the same without a
    // forced refresh, the flag remains set and the running loops are left alone.
    if (next != lastWeather) stopWeather();
    lastWeather = next;
    currentWeather = next;
    showEffects();

    if (next == WEATHER_HEAVY_RAIN)
        nextWindStrength = snippets::randomBetween(3, 6, looks());
    else if (next == WEATHER_STORM)
        nextWindStrength = snippets::randomBetween(6, 10, looks());
    else if (next == WEATHER_SNOW)
        nextWindStrength = snippets::randomBetween(1, 3, looks());
    else
        nextWindStrength = 2;
    // The events override the strength chosen from the state, so the hundred year storm blows at
    // 14 rather than 6 to 10.
    if (event == tomeOfSpecialEvents::SPECIAL_EVENT_ARCTIC_FROST) nextWindStrength = 8;
    if (event == tomeOfSpecialEvents::SPECIAL_EVENT_HUNDRED_YEAR_STORM) nextWindStrength = 14;
}

// A storm lasts with a chance of 0.7, otherwise turning into either rain. Rain becomes a storm
// with a chance of 0.2, else any state from clear to heavy rain. Fair skies and snow keep that
// wide draw one time in 24 and otherwise turn clear or mostly fine, so a storm is reached only
// through rain. Snow is never drawn here.
int Weather::dailyChange() const {
    if (currentWeather == WEATHER_STORM) {
        if (!snippets::coinFlip(0.3, looks())) return WEATHER_STORM;
        return snippets::coinFlip(0.5, looks()) ? WEATHER_LIGHT_RAIN : WEATHER_HEAVY_RAIN;
    }
    if (currentWeather == WEATHER_LIGHT_RAIN || currentWeather == WEATHER_HEAVY_RAIN) {
        if (snippets::coinFlip(0.2, looks())) return WEATHER_STORM;
        return snippets::randomBetween(WEATHER_CLEAR, WEATHER_HEAVY_RAIN, looks());
    }
    int next = snippets::randomBetween(WEATHER_CLEAR, WEATHER_HEAVY_RAIN, looks());
    if (snippets::randomBetween(1, 24, looks()) != 24)
        next = snippets::coinFlip(0.5, looks()) ? WEATHER_CLEAR : WEATHER_MOSTLY_FINE;
    return next;
}
