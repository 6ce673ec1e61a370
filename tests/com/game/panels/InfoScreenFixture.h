#pragma once

#include "com/game/misc/Weather.h"
#include "com/game/panels/PanelHostFixture.h"
#include "com/game/panels/ShipScreen.h"
#include "com/game/tomes/tomeOfIslands.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/SeaObject.h"
#include "platform/assets/Clip.h"

namespace infoscreen {

// The panel host's fixture with what the information screen's pages read:
// the realm's 33 provinces, the player's leader standing in province 12 and
// two rivals, and a weather layer on the stage.
class InfoScreenFixture : public panelhost::PanelHostFixture {
protected:
    std::shared_ptr<SailorObject> third;

    void SetUp() override {
        PanelHostFixture::SetUp();
        tomeOfKnowledge::setupTome(); // the word lists, as the portal sets them up at start
        game->oceanMap = std::make_shared<tomeOfOceans>();
        for (int id = 0; id <= 33; ++id) {
            auto p = std::make_shared<SeaObject>(id, "island");
            tomeOfIslands::defineIsland(*p);
            game->oceanMap->islands.push_back(p);
        }
        third = std::make_shared<SailorObject>(3, CharacterTypes::CAPTAIN);
        game->captainsArray = {player, enemy, third};
        game->myCaptainNum = player->characterNum;
        player->currentIsland = province(12);
        hub->weather = std::make_shared<Weather>();
        harness->stage().addChild(hub->weather);
    }
    void TearDown() override {
        if (hub && hub->weather) hub->weather->removeFromParent(true);
        PanelHostFixture::TearDown();
    }
    std::shared_ptr<SeaObject> province(int id) {
        return game->oceanMap->islands[static_cast<std::size_t>(id)];
    }
    void own(SailorObject& leader, int id) {
        province(id)->itemOwner = leader.characterNum;
        leader.islandsOwnedArray.push_back(id);
    }
    // The screen opened from the map, as the host's map button does.
    ShipScreen& openFromMap() {
        panels->showShipScreen(OverlayPanel::PHASE_SHIP);
        panels->shipScreen->changePhase(ShipScreen::PHASE_DECK);
        return *panels->shipScreen;
    }
    // Presses a button by name through the real hit test.
    bool press(const std::string& name) { return harness->clickButton(name); }
};

} // namespace infoscreen
