#pragma once
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/Weather.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hubtest {

// What the world menu asked of the others, in order.
using Steps = std::vector<std::string>;

class HubGame : public GameDataObject {
public:
    explicit HubGame(Steps& steps) : steps_(steps) {}
    void endCurrentRound(bool instant = false) override {
        (void)instant;
        steps_.push_back("endCurrentRound");
    }
    void checkVanquishedLeadersThisRound() override { steps_.push_back("checkVanquished"); }
    void destroyAllEnemiesComplete(bool success) override {
        steps_.push_back(success ? "destroyAllEnemiesComplete:won" : "destroyAllEnemiesComplete:lost");
    }

private:
    Steps& steps_;
};

class HubMap : public SailingWorld {
public:
    explicit HubMap(Steps& steps) : steps_(steps) {}
    int ticks = 0;
    void updateSpecials() override { ++ticks; }
    void stopAllAnimations() override { steps_.push_back("stopAllAnimations"); }
    void forceDoPirateCouncil() override { steps_.push_back("forceDoPirateCouncil"); }

private:
    Steps& steps_;
};

class HubWeather : public Weather {
public:
    int ticks = 0;
    void update() override { ++ticks; }
};

// The world menu with the branches it takes noted; with `follow` false the
// noted branches stop there.
class RecordingHub : public WorldMenu {
public:
    explicit RecordingHub(Steps& steps) : steps_(steps) {}
    bool follow = false;
    void returnToGameWorld() override {
        steps_.push_back("returnToGameWorld");
        if (follow) WorldMenu::returnToGameWorld();
    }
    void endCurrentPhase(const std::string& nextPhase) override {
        steps_.push_back("endCurrentPhase:" + nextPhase);
        if (follow) WorldMenu::endCurrentPhase(nextPhase);
    }
    void loadSurvivalPhase() override {
        steps_.push_back("loadSurvivalPhase");
        if (follow) WorldMenu::loadSurvivalPhase();
    }
    void beginNewDay() override {
        steps_.push_back("beginNewDay");
        WorldMenu::beginNewDay();
    }

private:
    Steps& steps_;
};

// A hub on the stage of a bare runtime (1 ms a frame) with a game record,
// a map and a weather layer of its own, none of the shell around it.
class HubFixture : public ::testing::Test {
public: // the tables of cases reach in
    testsupport::GameHarness harness;
    Steps steps;
    std::shared_ptr<SaveGameObject> saved = std::make_shared<SaveGameObject>();
    std::shared_ptr<HubGame> game;
    std::shared_ptr<RecordingHub> hub;
    std::shared_ptr<HubMap> map;
    std::shared_ptr<HubWeather> weather;
    std::shared_ptr<SailorObject> player;

    void SetUp() override {
        harness.app().setFrameRate(1000);
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
        tomeOfKnowledge::setupTome();
        saved = std::make_shared<SaveGameObject>();
        saved->gameMode = GameModes::CAMPAIGN;
        GlobalVars::saveGameObject = saved;
        hub = std::make_shared<RecordingHub>(steps);
        map = std::make_shared<HubMap>(steps);
        weather = std::make_shared<HubWeather>();
        GlobalVars::currentMenu = hub;
        harness.stage().addChild(hub); // no game yet: the hub only registers itself
        steps.clear();
        game = std::make_shared<HubGame>(steps);
        game->currentQuestObject = std::make_shared<QuestObject>();
        player = std::make_shared<SailorObject>(2, CharacterTypes::CAPTAIN);
        player->setIsPlayer(true);
        game->myCaptainObject = player;
        game->captainsArray.push_back(player);
        GlobalVars::gameDataObject = game;
        hub->weather = weather;
        tomeOfTime::forceNewDay = false;
    }
    // Each test, and each case of a table, starts from a fresh hub.
    void TearDown() override {
        GlobalVars::battleMusicTimeout.cancel();
        harness.stage().removeChildren(0, -1, true);
        GlobalVars::resetForNewRun();
    }
    // The hub in the map phase with its map on the stage, ready.
    void onTheMap() {
        hub->gamePhase = "sail";
        hub->sailingWorld = hub->addChild(map);
        map->ticks = 0; // the build steps the clouds once itself
        steps.clear();
    }
    platform::App& app() { return harness.app(); }
};

} // namespace hubtest
