#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "support/BattleWorld.h"
#include "support/GameHarness.h"

namespace battletest {

// A running game between the player's leader 1 and the computer's leader 4
// over a map of empty provinces, with the world menu as the battle's host.
class BattleFixture : public ::testing::Test {
protected:
    testsupport::GameHarness harness;
    std::shared_ptr<GameDataObject> game;
    std::shared_ptr<SaveGameObject> saved;
    std::shared_ptr<WorldMenu> hub;
    std::shared_ptr<SailorObject> player, computer;

    void SetUp() override {
        auto world = testsupport::setUpBattleWorld(GameModes::CONQUER_THE_REALM);
        game = world.game;
        saved = world.saved;
        hub = world.hub;
        player = world.player;
        computer = world.computer;
    }

    void TearDown() override {
        if (hub && hub->landBattle) hub->landBattle->killMe();
        TexturePack::deleteAllTexturePacks();
        GlobalVars::resetForNewRun();
        RandomStreams::seed(RandomStreams::DEFAULT_SEED);
    }

    // The battle phase as the world menu opens it: built on its stage entry.
    std::shared_ptr<LandBattle> openBattle() {
        auto battle = std::make_shared<LandBattle>();
        hub->landBattle = battle;
        harness.stage().addChild(battle);
        return battle;
    }

    // The battle opened and both armies standing on the field, unpaused, at a
    // millisecond a frame.
    std::shared_ptr<LandBattle> openBattleWithArmiesStanding() {
        auto battle = openBattle();
        harness.advance(3000);
        GlobalVars::gamePaused = false;
        harness.app().setFrameRate(1000);
        return battle;
    }

    // A troop of the side's leader.
    std::shared_ptr<SailorObject> troop(const std::shared_ptr<SailorObject>& leader, int type) {
        auto record = std::make_shared<SailorObject>(leader->characterNum, type, leader.get());
        record->isPlayer = leader->isPlayer;
        return record;
    }
};

} // namespace battletest
