/*
 * Sets up a campaign record, a recording world menu and a sailing map for the map tests, without
 * going through the portal. SetUp fills the global state and the record but makes no map, so a
 * test can still change ownership, garrisons or leaders before it calls build(). The map reads
 * that shared state through GlobalVars, and the tests read the same objects through the fixture's
 * pointers. Time moves only when a test advances the harness. TearDown ends the map before it
 * clears the stage and the globals.
 */
#pragma once
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/Weather.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfIslands.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/game/world/SoundRecorder.h"
#include "com/twsTools/utils/UNumber.h"
#include "platform/runtime/Log.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace maptest {

// The world menu noting the phases asked of it.
class RecordingHub : public WorldMenu {
public:
    // Requests are only noted, in order. The override does not call the base class, so no phase
    // really ends in these tests.
    std::vector<std::string> phases;
    void endCurrentPhase(const std::string& nextPhase) override { phases.push_back(nextPhase); }
};

// Log lines while it lives.
class LogCapture {
public:
    LogCapture() {
        // Lines go to the vector instead of the former sink while the capture lives. The sink
        // holds this object's address, so the capture must stay in place, and nested captures must
        // end in reverse order for the right sink to come back.
        previous_ = platform::setLogSink(
            [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { platform::setLogSink(previous_); }
    bool contains(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    platform::LogSink previous_;
};

// A game record of four leaders (the player's 2 first, then 1, 3 and 10) on
// the real map layout, and a world menu that is not on the stage; build()
// puts a new map on the stage, which builds it.
class MapTest : public ::testing::Test {
public:
    // Declared first and so destroyed last: the members below may still refer to the stage while
    // they are released.
    testsupport::GameHarness harness;
    std::unique_ptr<SoundsGuard> sounds;
    std::shared_ptr<SaveGameObject> saved;
    std::shared_ptr<GameDataObject> game;
    std::shared_ptr<RecordingHub> hub;
    std::shared_ptr<SailingWorld> map;

    void SetUp() override {
        // At a thousand frames a second one frame lasts one millisecond, so tests can step time
        // finely. A derived fixture may set a coarser rate after this SetUp.
        harness.app().setFrameRate(1000);
        // The reset comes before the assignments below, which it would otherwise wipe.
        GlobalVars::resetForNewRun();
        // As the portal sets them once the stage is ready.
        GlobalVars::stageW = 1024;
        GlobalVars::stageWC = 512;
        GlobalVars::stageHC = 384;
        tomeOfTime::resetForNewRun();
        tomeOfKnowledge::setupTome();
        sounds = std::make_unique<SoundsGuard>();
        saved = std::make_shared<SaveGameObject>();
        saved->gameMode = GameModes::CAMPAIGN;
        GlobalVars::saveGameObject = saved;
        game = std::make_shared<GameDataObject>();
        GlobalVars::gameDataObject = game;
        game->currentQuestObject = std::make_shared<QuestObject>();
        game->oceanMap = std::make_shared<tomeOfOceans>();
        // Provinces are added in order of id from 0 to 33, so a province's place in the list
        // equals its id.
        for (int id = 0; id <= 33; ++id) {
            auto province = std::make_shared<SeaObject>(id, "island");
            province->spriteLayer = tomeOfOceans::LAYER_SURFACE;
            tomeOfIslands::defineIsland(*province);
            game->oceanMap->islands.push_back(province);
        }
        // Each pair is a leader's number and his home province. The row order is the play order:
        // slot 0 is leader 2 at province 15, and slot 3 is leader 10 at province 30.
        const int homes[][2] = {{2, 15}, {1, 1}, {3, 33}, {10, 30}};
        for (const auto& [number, home] : homes) {
            auto leader = std::make_shared<SailorObject>(number, CharacterTypes::CAPTAIN);
            // The list is still empty for the first row only, which makes that leader the player.
            const bool player = game->captainsArray.empty();
            leader->setIsPlayer(player);
            leader->startingIsland = home;
            if (player) {
                game->myCaptainObject = leader;
                game->myCaptainNum = number;
            }
            // The marker's id is the list size before its leader is added, so it equals the
            // leader's slot, 0 to 3. Adding the leader first would shift each id by one.
            auto marker = std::make_shared<SeaObject>(static_cast<int>(game->captainsArray.size()), "ship");
            marker->spriteLayer = tomeOfOceans::LAYER_SURFACE;
            marker->itemOwner = number;
            tomeOfOceans::setStartPos(*marker, home, true, tomeOfOceans::HORSE_OFFSET);
            game->oceanMap->ships.push_back(marker);
            game->captainsArray.push_back(leader);
        }
        game->totalCaptains = game->maxCaptains = 4;
        for (int c = 0; c < 3; ++c) {
            auto cloud = std::make_shared<SeaObject>(c, "cloud");
            cloud->spriteLayer = tomeOfOceans::LAYER_AIRBORNE;
            cloud->isSprite = false;
            cloud->itemFrame = 1;
            game->oceanMap->clouds.push_back(cloud);
        }
        hub = std::make_shared<RecordingHub>();
        hub->weather = std::make_shared<Weather>();
        GlobalVars::worldMenu = hub;
    }
    void TearDown() override {
        // The map goes first, while the stage, the record and the menu it works with still exist.
        // A test may already have called killMe() itself, so the map has to bear a second call.
        if (map) map->killMe();
        map.reset();
        harness.stage().removeChildren(0, -1, true);
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
        hub.reset();
        game.reset();
        sounds.reset();
    }

    void build() {
        map = std::make_shared<SailingWorld>();
        // The menu must know the map before addChild(), because going on the stage is what builds
        // it.
        hub->sailingWorld = map;
        harness.stage().addChild(map);
    }
    // The next map, as the world menu makes it: the old one torn down first.
    void rebuild() {
        if (map) map->killMe();
        build();
    }
    platform::App& app() { return harness.app(); }
    void advanceMs(double ms) { harness.advance(ms); }
    void advanceSeconds(double s) { harness.advance(s * 1000); }
    void advanceFrames(int n) { harness.advanceFrames(n); }
};

} // namespace maptest
