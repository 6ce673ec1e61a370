// The weather's effects and sounds: what each state shows and plays, how it
// stops, the rain sheet and the lightning flash.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/GameProfile.h"
#include "com/game/misc/RainFX.h"
#include "com/game/misc/Weather.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <array>

namespace {
RandomSource& looks() {
    return RandomStreams::cosmetic();
}

constexpr double RAIN_VOLUME = 0.1;
constexpr double SNOW_VOLUME = 0.3;
constexpr double AMBIENT_VOLUME = 0.1;
constexpr double WIND_VOLUME = 0.2;
constexpr double AMBIENT_CHANCE = 0.3;
constexpr double SHEET_SCALE = 1.2;
constexpr double SHEET_SHIFT = 20;
constexpr double SHEET_FPS = 15;
constexpr double SHEET_FADE_SECONDS = 5;
constexpr double SHEET_REPEAT_DELAY = 6;
constexpr double SHAKE_MS = 1000;
constexpr double SHAKE_EVERY_MS = 5;
constexpr double SHAKE_SPAN = 5; // offsets up to 2.5 either way
// Every key that is looped below must be listed here, because stopWeather stops only these; a loop
// left out would play on into the next state. Thunder is absent since it is played without
// looping.
constexpr std::array<const char*, 7> WEATHER_SOUNDS{"wind_light", "lightRain",         "heavyRain",
                                                    "snowfall",   "overland_ambient1", "overland_ambient2",
                                                    "stormOcean"};

// With sound off nothing is started or remembered, so a state entered in silence stays silent
// until its effects are started again.
void loop(const std::string& key, double volume) {
    if (GlobalVars::gameSounds && GlobalVars::soundOn)
        GlobalVars::gameSounds->playSound(key, volume, Weather::SOUND_LOOPS);
}

// Without a running app a default viewport is returned, so callers need no check of their own.
platform::Viewport screen() {
    auto* app = platform::App::current();
    return app ? app->viewport() : platform::Viewport{};
}
} // namespace

void Weather::showEffects() {
    // Callers may ask at any time: effects already showing are not started twice. A fresh start
    // needs the flag cleared first, by stopWeather or a forced changeWeather.
    if (weatherWasRefreshed) return;
    weatherWasRefreshed = true;
    switch (currentWeather) {
    case WEATHER_LIGHT_RAIN:
        loop("lightRain", RAIN_VOLUME);
        // Any earlier rain is taken out first, or replacing the pointer would leave the old one as
        // a child with nothing here to remove it.
        removeRain();
        rainFX = addChild(std::make_shared<RainFX>(RainFX::TOTAL_RAIN));
        break;
    case WEATHER_HEAVY_RAIN:
        loop("heavyRain", RAIN_VOLUME);
        addWeatherSheets();
        break;
    case WEATHER_STORM:
        // A storm is heavy rain with a second loop on top; its lightning comes from update, not
        // from here.
        loop("heavyRain", RAIN_VOLUME);
        loop("stormOcean", RAIN_VOLUME);
        addWeatherSheets();
        break;
    case WEATHER_SNOW:
        loop("snowfall", SNOW_VOLUME);
        // The snow lives in a shared particle layer and not among this layer's children, so
        // removing the children does not end it; stopWeather does.
        if (GlobalVars::fxParticleLayer)
            GlobalVars::fxParticleLayer->addParticle(SNOW_PARTICLE_FRAME, GlobalVars::stageWC, 0,
                                                     SNOW_PARTICLES, 0);
        break;
    default:
        playFairWeatherSound();
    }
}

void Weather::playFairWeatherSound() {
    // Three times in ten one of the two ambient loops plays, each equally likely; otherwise it is
    // the light wind.
    if (snippets::coinFlip(AMBIENT_CHANCE, looks()))
        loop(snippets::coinFlip(0.5, looks()) ? "overland_ambient1" : "overland_ambient2", AMBIENT_VOLUME);
    else
        loop("wind_light", WIND_VOLUME);
}

void Weather::stopWeather() {
    weatherWasRefreshed = false;
    if (GlobalVars::fxParticleLayer) GlobalVars::fxParticleLayer->killParticles();
    if (GlobalVars::gameParticleLayer) GlobalVars::gameParticleLayer->killParticles();
    removeRain();
    removeWeatherSheet();
    // Sound being switched off is deliberately not tested here: loops begun before it was switched
    // off must still be stopped.
    if (GlobalVars::gameSounds)
        for (const char* key : WEATHER_SOUNDS)
            GlobalVars::gameSounds->stopSound(key);
}

void Weather::removeRain() {
    if (!rainFX) return;
    rainFX->removeFromParent(true);
    rainFX.reset();
}

double Weather::sheetAlphaTarget(double lastAlpha) {
    // A last opacity of 0 gives a target of 0.5 and 0.1 gives 0.4; from 0.2 upward the floor of
    // 0.3 applies.
    return std::max(0.3, 0.5 - lastAlpha);
}

void Weather::addWeatherSheets() {
    // Removing the old sheet also stores its opacity, which the new one takes over below, so a
    // restart does not jump in brightness.
    removeWeatherSheet();
    auto clip = std::shared_ptr<platform::Clip>(platform::AssetLibrary::create(SHEET_CLIP));
    weatherSheet = GameAssets::convertToMovieClip(*clip, section, SHEET_TEXTURE, 1, 3);
    const platform::Viewport v = screen();
    weatherSheet->setWidth(v.screenWidthInStage() * SHEET_SCALE);
    weatherSheet->setHeight(v.screenHeightInStage() * SHEET_SCALE);
    // The sheet is larger than the screen and shifted up and left to hide its edges: on a screen
    // 1000 wide it is 1200 wide, with 20 over on the left and 180 on the right.
    weatherSheet->setPosition(-SHEET_SHIFT, -SHEET_SHIFT);
    weatherSheet->setAlpha(lastWeatherSheetAlpha);
    weatherSheet->setFps(SHEET_FPS);
    weatherSheet->setLoop(true);
    weatherSheet->play();
    addChild(weatherSheet);
    auto* app = platform::App::current();
    if (!app) return;
    app->juggler().add(weatherSheet);
    // The opacity swings without end between its starting value and the target, five seconds each
    // way with a pause of six. From 0 it rises to 0.5, waits and sinks back.
    if (GlobalVars::gameProfile == GameProfile::DESKTOP)
        platform::Tween::to(*weatherSheet, SHEET_FADE_SECONDS,
                            {{"alpha", sheetAlphaTarget(lastWeatherSheetAlpha)}})
            ->yoyo(true)
            .repeat(-1)
            .repeatDelay(SHEET_REPEAT_DELAY);
}

void Weather::removeWeatherSheet() {
    if (!weatherSheet) return;
    // The opacity is read while the sheet still exists, wherever its tween has brought it, because
    // addWeatherSheets resumes from this value.
    lastWeatherSheetAlpha = weatherSheet->alpha();
    // The sheet's clock and tweens go with it.
    weatherSheet->stop();
    // The endless tween and the juggler entry are both looked up by the sheet's address, so they
    // must go before the pointer is released.
    if (auto* app = platform::App::current()) {
        platform::Tween::killTweensOf(weatherSheet.get());
        app->juggler().remove(weatherSheet.get());
    }
    weatherSheet->removeFromParent(true);
    weatherSheet.reset();
}

void Weather::doLightning() {
    // The white quad is built for the first strike and reused until killMe drops it, so its size
    // is that of the screen at the time it was built.
    if (!lightningQuad) {
        const platform::Viewport v = screen();
        lightningQuad =
            std::make_shared<platform::Quad>(v.screenWidthInStage(), v.screenHeightInStage(), 0xFFFFFF);
        lightningQuad->setName("lightningQuad");
        lightningQuad->setTouchable(false);
    }
    if (GlobalVars::gameSounds && GlobalVars::soundOn) GlobalVars::gameSounds->playSound("thunder", 1);
    auto hub = GlobalVars::worldMenu;
    // Only the sailing map shakes; in other phases the strike is just flash and thunder.
    if (hub && hub->gamePhase == GamePhases::SAIL && hub->sailingWorld)
        snippets::shakeScreen(hub->sailingWorld, SHAKE_MS, SHAKE_EVERY_MS, SHAKE_SPAN);
    addChild(lightningQuad);
    // The flash lasts 10 to 50 updates, and both counters must be set together because
    // fadeLightning divides one by the other. update fades right after a strike, so a flash of 20
    // first shows at 0.95, and a new strike during a fade starts it afresh.
    lightningCounterMax = snippets::randomBetween(10, 50, looks());
    lightningCounter = lightningCounterMax;
}
