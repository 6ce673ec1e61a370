/*
 * Sets up a small campaign that game code can reach through GlobalVars, with a menu and a map view
 * that write calls down instead of showing them. The members are built anew for each test; SetUp
 * then fills and publishes them, and TearDown withdraws them. A test adds leaders and armies
 * through the helpers, runs the code and reads the recorded popups and redraws. A derived fixture
 * with its own SetUp or TearDown has to call these.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "support/ScriptedDraws.h"

// The current menu as the campaign records see it: it keeps every popup line.
class RecordingMenu : public WorldMenu {
public:
    std::vector<std::pair<std::string, int>> popups;
    // Default arguments follow the static type, so a call through a WorldMenu pointer takes that
    // class's defaults, not these.
    void addPopupText(const std::string& text, int kind = 1, int yOffset = 14,
                      bool permanent = false) override {
        (void)yOffset;
        (void)permanent;
        popups.emplace_back(text, kind);
    }
};

// The map view as the campaign records see it: it keeps every redraw.
class RecordingMap : public SailingWorld {
public:
    std::vector<std::pair<int, std::uint32_t>> redraws;
    void redrawIsland(int provinceId, std::uint32_t colour) override {
        redraws.emplace_back(provinceId, colour);
    }
};

// A running game with a map of 34 empty provinces, fresh saved progress, a
// recording menu and map view, and a seeded random stream.
class CampaignFixture : public ::testing::Test, protected testsupport::ScriptedDraws {
protected:
    std::shared_ptr<GameDataObject> game = std::make_shared<GameDataObject>();
    std::shared_ptr<SaveGameObject> saved = std::make_shared<SaveGameObject>();
    std::shared_ptr<RecordingMenu> menu = std::make_shared<RecordingMenu>();
    std::shared_ptr<RecordingMap> map = std::make_shared<RecordingMap>();

    void SetUp() override {
        tomeOfKnowledge::setupTome();
        RandomStreams::seed(RandomStreams::DEFAULT_SEED);
        game->oceanMap = std::make_shared<tomeOfOceans>();
        // Ids are pushed in rising order so that index and id agree; province() looks up by index.
        for (int id = 0; id <= 33; ++id)
            game->oceanMap->islands.push_back(std::make_shared<SeaObject>(id, "island"));
        menu->sailingWorld = map;
        GlobalVars::gameDataObject = game;
        GlobalVars::saveGameObject = saved;
        GlobalVars::currentMenu = menu;
        GlobalVars::worldMenu = menu;
    }

    void TearDown() override {
        GlobalVars::gameDataObject.reset();
        GlobalVars::saveGameObject.reset();
        GlobalVars::currentMenu.reset();
        GlobalVars::worldMenu.reset();
        // Puts the stream back at its start, so that the draws of one test do not shift those of
        // the next.
        RandomStreams::seed(RandomStreams::DEFAULT_SEED);
    }

    std::shared_ptr<SailorObject> leader(int number) {
        return std::make_shared<SailorObject>(number, CharacterTypes::CAPTAIN);
    }

    // A leader of the game, in turn order.
    std::shared_ptr<SailorObject> addLeader(int number, bool player = false) {
        auto l = leader(number);
        l->setIsPlayer(player);
        if (player) game->myCaptainObject = l;
        // The order of calls is the turn order; a record from leader() alone is not in it.
        game->captainsArray.push_back(l);
        return l;
    }

    // Throws std::out_of_range for an id outside 0 to 33.
    std::shared_ptr<SeaObject> province(int id) { return game->oceanMap->islands.at(id); }

    // Replaces the army rather than adding to it: leaving out the last argument also clears a
    // colossus set before. The count comes last, over the new numbers.
    static void setArmy(SailorObject& s, int light, int ranged, int heavy, int cavalry, int colossus = 0) {
        s.troopsLight = light;
        s.troopsRanged = ranged;
        s.troopsHeavy = heavy;
        s.troopsCavalry = cavalry;
        s.troopsColossus = colossus;
        s.countCrew(true);
    }
};
