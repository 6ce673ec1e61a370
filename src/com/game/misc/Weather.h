#pragma once
#include "platform/display/Sprite.h"

#include <memory>
#include <string>

namespace platform {
class MovieClip;
class Quad;
} // namespace platform
class RainFX;

// The weather of a running game: one of six states that moves on once a day
// and can be forced by events, the wind the map's clouds drift on, and a
// full-screen layer showing the state's rain, snow and lightning with its
// looping sounds. No game rule reads it: it is scenery and sound.
class Weather : public platform::Sprite {
public:
    static constexpr int WEATHER_CLEAR = 1;
    static constexpr int WEATHER_MOSTLY_FINE = 2;
    static constexpr int WEATHER_LIGHT_RAIN = 3;
    static constexpr int WEATHER_HEAVY_RAIN = 4;
    static constexpr int WEATHER_STORM = 5;
    static constexpr int WEATHER_SNOW = 6;

    // Every weather sound loops this many times.
    static constexpr int SOUND_LOOPS = 10000;
    // One storm frame in this many strikes lightning.
    static constexpr int LIGHTNING_CHANCE = 500;
    static constexpr double WIND_STEP = 0.1;
    static constexpr const char* SHEET_CLIP = "RainSheetMC";
    static constexpr const char* SHEET_TEXTURE = "weatherSheet";
    static constexpr const char* SNOW_PARTICLES = "particleHeavySnowStorm";
    static constexpr int SNOW_PARTICLE_FRAME = 11;

    Weather();

    int currentWeather = 0; // 0 until the first change
    // The wind the map's clouds drift on: a direction in degrees and a strength.
    double windAngle = 0.1;
    double windStrength = 0;
    int lastWeather = -1;   // the state set by the previous change
    bool activated = false; // on the stage and ticking
    double nextWindAngle = 0.1;
    double nextWindStrength = 0;
    int skyFrame = 1;        // the cloud pattern of clear and mostly fine skies
    int sunAndMoonFrame = 0; // added by the sky drawing to its sun-and-moon frame
    // The state's effects are showing; they start only while it is false.
    bool weatherWasRefreshed = true;
    std::shared_ptr<RainFX> rainFX;
    std::shared_ptr<platform::MovieClip> weatherSheet;
    double lastWeatherSheetAlpha = 0;
    std::shared_ptr<platform::Quad> lightningQuad;
    int lightningCounter = 0;
    int lightningCounterMax = 0;
    std::string section = "weather";

    // The first weather of a calendar whose day has not begun: a wind
    // direction, the day set up and clear skies. Later calls do nothing.
    virtual void initWeather();
    // Puts the layer on the stage just below the in-game panel host.
    virtual void activateWeather();
    // Stops the effects and takes the layer off the stage; its state, wind
    // and sheet opacity survive for the next activation.
    virtual void deactivateWeather();
    // The per-frame step while the play conductor's weather switch is on.
    virtual void update();

    // 0: the daily change; 1-6: force that state; -1: back to the last state.
    // The storm and frost events hold their own weather whatever is asked.
    // forceRefresh starts the effects again even when the state stays.
    virtual void changeWeather(int newWeather = 0, bool forceRefresh = false);
    // Stops every effect and sound of the layer.
    virtual void stopWeather();
    // One lightning flash with thunder (and the map shaking on the map).
    virtual void doLightning();
    // Frees the pictures and their tweens and handlers and leaves the stage.
    // The layer keeps its own stage listeners: the same layer comes back.
    void killMe();

    // The sheet's opacity tween target: away from the last opacity, never faint.
    static double sheetAlphaTarget(double lastAlpha);

private:
    int dailyChange() const;
    void showEffects();
    void playFairWeatherSound();
    void addWeatherSheets();
    void removeWeatherSheet();
    void removeRain();
    void fadeLightning();
    void stepWind();
    bool placed_ = false;
    bool killing_ = false;
};
