#pragma once
#include "platform/display/Sprite.h"

// The weather of a running game: one of six states that moves on once a day
// and can be forced by events. This is the state the calendar and the events
// move; its effects, sounds and wind grow from here.
class Weather : public platform::Sprite {
public:
    static constexpr int WEATHER_CLEAR = 1;
    static constexpr int WEATHER_MOSTLY_FINE = 2;
    static constexpr int WEATHER_LIGHT_RAIN = 3;
    static constexpr int WEATHER_HEAVY_RAIN = 4;
    static constexpr int WEATHER_STORM = 5;
    static constexpr int WEATHER_SNOW = 6;

    Weather();

    int currentWeather = 0; // 0 until the first change
    // The wind the map's clouds drift on: a direction in degrees and a strength.
    double windAngle = 0.1;
    double windStrength = 0;
    int lastWeather = -1;   // the state set by the previous change
    bool activated = false; // on the stage and ticking
    double nextWindAngle = 0.1;

    // The first weather of a calendar whose day has not begun: a wind
    // direction, the day set up and clear skies. Later calls do nothing.
    virtual void initWeather();
    // Puts the layer on the stage just below the in-game panel host.
    virtual void activateWeather();
    // Takes the layer off the stage; its state survives for the next activation.
    virtual void deactivateWeather();
    // The per-frame step while the play conductor's weather switch is on.
    // (The rain, snow and wind that move with it come with the effects.)
    virtual void update() {}

    // 0: the daily change; 1-6: force that state; -1: back to the last state.
    // The storm and frost events hold their own weather whatever is asked.
    virtual void changeWeather(int newWeather = 0, bool forceRefresh = false);

private:
    int dailyChange() const;
    bool placed_ = false;
};
