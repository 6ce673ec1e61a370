#include "com/game/misc/Weather.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/RunningGame.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/runtime/App.h"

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
        if (placed_) return;
        placed_ = true;
        const platform::Viewport v = platform::App::current()->viewport();
        setPosition(v.screenLeft(), v.screenTop());
        initWeather();
    });
}

void Weather::initWeather() {
    if (tomeOfTime::dayBegun) return;
    nextWindAngle = snippets::randomBetween(-180, 180, looks());
    tomeOfTime::setupDay();
    changeWeather(WEATHER_CLEAR);
}

void Weather::activateWeather() {
    activated = true;
    auto self = shared_from_this();
    removeFromParent(false);
    platform::Stage& stage = platform::App::current()->stage();
    auto hub = GlobalVars::worldMenu;
    const bool hostOnStage = hub && hub->overlayPanel && hub->overlayPanel->parent() == &stage;
    stage.addChildAt(self, hostOnStage ? stage.getChildIndex(hub->overlayPanel.get()) : stage.numChildren());
}

void Weather::deactivateWeather() {
    activated = false;
    removeFromParent(false);
}

void Weather::changeWeather(int newWeather, bool forceRefresh) {
    (void)forceRefresh; // the effects start again with the effects themselves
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
    lastWeather = next;
    currentWeather = next;
}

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
