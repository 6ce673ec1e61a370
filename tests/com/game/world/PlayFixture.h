/*
 * Sets up a running campaign on a virtual clock for tests of the play rules, with recording
 * subclasses in place of the menu, the map and the game. SetUp resets the globals first, then
 * hangs the hub, the map and the panels on them, and builds the game and its provinces last. What
 * the rules ask for ends up in plain vectors and counters that a test reads after play has moved
 * the clock. Leaders are not part of the set-up: a test adds them itself, the player's first.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfIslands.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/EventRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/game/world/SoundRecorder.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "support/GameHarness.h"
#include "support/ScriptedDraws.h"
#include "support/WorldBuilder.h"

namespace playtest {

// The play conductor as the rules see it: popup lines and the hand-offs out of the map.
class Conductor : public WorldMenu {
public:
    // Text and kind of each popup, in the order they were asked for.
    std::vector<std::pair<std::string, int>> popups;
    std::vector<std::string> phases;
    int campaignPhaseEnds = 0;

    // Records without calling the base class, so no popup is built.
    void addPopupText(const std::string& text, int kind = 1, int yOffset = 14,
                      bool permanent = false) override {
        (void)yOffset;
        (void)permanent;
        popups.emplace_back(text, kind);
    }
    void endCampaignPhase() override { ++campaignPhaseEnds; }
    // Unlike the other overrides here, this one passes the call on, so the phase really changes
    // after it is noted.
    void endCurrentPhase(const std::string& nextPhase) override {
        phases.push_back(nextPhase);
        WorldMenu::endCurrentPhase(nextPhase);
    }
    std::vector<std::string> popupTexts() const {
        std::vector<std::string> t;
        for (const auto& p : popups)
            t.push_back(p.first);
        return t;
    }
};

// Counts councils and notes icon names in place of the base class's own handling, and drops the
// icon positions.
class Map : public SailingWorld {
public:
    int councils = 0;
    std::vector<std::string> icons;
    void forceDoPirateCouncil() override { ++councils; }
    void playIconAnim(const std::string& name, double x, double y) override {
        (void)x;
        (void)y;
        icons.push_back(name);
    }
};

// The running game; it notes when a turn is asked to end and leaves the
// rest of the round to the test.
class PlayGame : public GameDataObject {
public:
    explicit PlayGame(platform::App& app) : app_(app) {}
    std::vector<double> roundEnds; // ms on the virtual clock
    // The base class is not called, so the turn stays as it is and no next slot follows from here.
    // A test that needs one has to start it.
    void endCurrentRound(bool instant = false) override {
        (void)instant;
        roundEnds.push_back(app_.now());
    }
    // Counted only; no leader is removed by this check.
    void checkVanquishedLeadersThisRound() override { ++vanquishChecks; }
    int vanquishChecks = 0;

private:
    platform::App& app_;
};

// A running game on the virtual clock: 34 defined provinces with a token
// each, the conductor, the map, the panel host and a sound recorder. The
// first leader added is the player's.
class PlayFixture : public ::testing::Test, protected testsupport::ScriptedDraws {
protected:
    testsupport::GameHarness harness;
    std::shared_ptr<PlayGame> game;
    std::shared_ptr<SaveGameObject> saved = std::make_shared<SaveGameObject>();
    std::shared_ptr<Conductor> hub = std::make_shared<Conductor>();
    std::shared_ptr<Map> map = std::make_shared<Map>();
    std::shared_ptr<OverlayPanel> panels = std::make_shared<OverlayPanel>();
    // Must stay declared before the reference below, which is bound to the recorder this guard
    // owns.
    SoundsGuard soundsGuard;
    SoundRecorder& sounds = *soundsGuard.sounds;

    void SetUp() override {
        unscript(); // a test may set up again with its draws still scripted
        harness.app().setFrameRate(1000);
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
        tomeOfKnowledge::setupTome();
        GlobalVars::gameSounds = soundsGuard.sounds;
        saved->gameMode = GameModes::CAMPAIGN;
        GlobalVars::saveGameObject = saved;
        GlobalVars::currentMenu = hub;
        GlobalVars::worldMenu = hub;
        hub->sailingWorld = map;
        hub->overlayPanel = panels;
        hub->gamePhase = GamePhases::SAIL; // the map's panels
        panels->setupPanels();
        // A test may call SetUp again: the game, its quest and its provinces are then new, while
        // the hub, the map, the panels and their records are the same objects.
        game = std::make_shared<PlayGame>(harness.app());
        GlobalVars::gameDataObject = game;
        game->currentQuestObject = std::make_shared<QuestObject>();
        game->currentQuestObject->tournamentRankRequired = 10;
        testsupport::WorldBuilder(*game, *map).provinces();
    }

    void TearDown() override {
        // Draws and seed are shared by all tests in the process, so the script is removed here and
        // the default seed restored at the end.
        unscript();
        game.reset();
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
        RandomStreams::seed(RandomStreams::DEFAULT_SEED);
    }

    std::shared_ptr<SailorObject> addLeader(int number) {
        // The builder is a short-lived helper around the game and the map. An empty captainsArray
        // marks the new leader as the player's, so the order of the calls decides who plays.
        testsupport::WorldBuilder world(*game, *map);
        auto l = world.addLeader(number, game->captainsArray.empty(), false);
        world.countLeaders();
        return l;
    }

    std::shared_ptr<SeaObject> province(int id) { return game->getIsland(id); }
    // Sets the light troops and leaves the other kinds alone, then has the crew counted again so
    // that totals follow the new number.
    static void setArmy(SailorObject& s, int light) {
        s.troopsLight = light;
        s.countCrew(true);
    }
    void play(double ms) { harness.advance(ms); }
};

} // namespace playtest
