/*
 * Supplies the world a Weather layer needs in a test, with chance and sound under the test's
 * control. Draws replaces a random stream by a queue the test fills, and SoundLog writes down
 * sound calls instead of playing them. WeatherFixture hangs both, with a game, a save and a menu,
 * on the globals before the layer joins the stage, and takes them down again afterwards. Tests
 * then queue draws, change the weather or run frames, and read the layer and the log.
 */
#pragma once
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameProfile.h"
#include "com/game/misc/Weather.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SpecialEventRecord.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/runtime/App.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace weathertest {

// The draws a test asks for, then a fixed middle draw for everything else
// (the rain pool alone takes thousands).
class Draws : public RandomSource {
public:
    std::deque<double> queued;
    double otherwise = 0.5;
    double next() override {
        if (queued.empty()) return otherwise;
        double d = queued.front();
        queued.pop_front();
        return d;
    }
    // The draw that makes randomBetween(min, max) give `value`.
    static double of(int value, int min, int max) { return (value - min + 0.5) / (max - min + 1); }
};

// Every sound asked for, with its volume and loops, and every stop.
class SoundLog : public SoundManager {
public:
    struct Play {
        std::string key;
        double volume;
        int loops;
    };
    std::vector<Play> played;
    std::vector<std::string> stopped;
    void playSound(const std::string& id, double volume = 1, int repetitions = 0,
                   double panning = 0) override {
        (void)panning;
        played.push_back({id, volume, repetitions});
    }
    void stopSound(const std::string& id) override { stopped.push_back(id); }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& p : played)
            out.push_back(p.key);
        return out;
    }
    void clear() {
        played.clear();
        stopped.clear();
    }
};

class WeatherFixture : public ::testing::Test {
protected:
    // Declared first, so it outlives the layer and the menu when the members are destroyed.
    std::unique_ptr<platform::App> app = std::make_unique<platform::App>();
    std::shared_ptr<Draws> draws = std::make_shared<Draws>();
    std::unique_ptr<RandomStreams::Override> looks;
    std::shared_ptr<SoundLog> sounds = std::make_shared<SoundLog>();
    std::shared_ptr<GameDataObject> game;
    std::shared_ptr<SaveGameObject> saved = std::make_shared<SaveGameObject>();
    std::shared_ptr<WorldMenu> menu = std::make_shared<WorldMenu>();
    std::shared_ptr<Weather> weather = std::make_shared<Weather>();

    void SetUp() override {
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
        // Has to come after the reset and before the layer joins the stage, because joining is
        // what starts a run's first weather.
        tomeOfTime::dayBegun = true; // a later layer of the run: no first weather of its own
        looks = std::make_unique<RandomStreams::Override>(nullptr, draws);
        game = std::make_shared<GameDataObject>();
        GlobalVars::gameDataObject = game;
        GlobalVars::saveGameObject = saved;
        GlobalVars::worldMenu = menu;
        GlobalVars::gameSounds = sounds;
        menu->weather = weather;
        app->stage().addChild(weather);
    }
    void TearDown() override {
        // Taken off while the globals still point at this test's objects. The resets come last and
        // keep static state from reaching the next test.
        weather->removeFromParent(true);
        looks.reset();
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
    }

    // Number 0 stands for no event. A fresh record is made each time, so nothing carries over from
    // the one before.
    void setEvent(int number) {
        game->specialEventObject = std::make_shared<SpecialEventRecord>();
        game->specialEventObject->eventNumber = number;
    }
    void frames(int n) {
        // Steps frame by frame instead of in one long advance, so that tests can count frames.
        for (int i = 0; i < n; ++i)
            app->advance(1000.0 / app->frameRate());
    }
    // The weather's state after a daily change from `from` with the given draws.
    int dailyChangeFrom(int from, std::initializer_list<double> d) {
        weather->changeWeather(from);
        // Queued only after the starting state is set, since entering a state can take draws
        // itself. Assigning also drops what an earlier change left over.
        draws->queued.assign(d);
        weather->changeWeather();
        return weather->currentWeather;
    }
};

} // namespace weathertest
