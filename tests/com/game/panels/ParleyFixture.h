#pragma once

#include <memory>
#include <string>
#include <vector>

#include "com/game/panels/PanelHostFixture.h"
#include "com/game/panels/ParleyPanel.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/assets/Clip.h"

namespace parleytest {

// The panel host with the parley codes it was handed, in order.
class RecordingHost : public OverlayPanel {
public:
    std::vector<int> codes;
    void hideParleyPanel(int parleyResult) override {
        codes.push_back(parleyResult);
        OverlayPanel::hideParleyPanel(parleyResult);
    }
};

// The player's leader 1 at home in province 1 meets leader 2 at
// "Greywater" (province 5, leader 2's), both at war; leader 2's home is
// province 9. The host is on a headless stage at 1 ms a frame.
class ParleyFixture : public panelhost::PanelHostFixture {
protected:
    std::shared_ptr<RecordingHost> host;
    std::shared_ptr<SeaObject> home, dest, last;

    void SetUp() override {
        PanelHostFixture::SetUp();
        sounds.played.clear();
        tomeOfKnowledge::setupTome();
        panels->killMe();
        host = std::make_shared<RecordingHost>();
        panels = host;
        host->placeAtScreenCentre();
        hub->overlayPanel = host;
        harness->stage().addChild(host);
        rebuild(GamePhases::SAIL);

        game->oceanMap = std::make_shared<tomeOfOceans>();
        for (int id = 0; id <= 33; ++id) {
            auto p = std::make_shared<SeaObject>(id, "island");
            p->itemName = "Land" + std::to_string(id);
            game->oceanMap->islands.push_back(p);
        }
        home = game->getIsland(1);
        dest = game->getIsland(5);
        last = game->getIsland(6);
        dest->itemName = "Greywater";
        home->itemOwner = last->itemOwner = 1;
        dest->itemOwner = 2;
        game->currentQuestObject = std::make_shared<QuestObject>();
        game->captainsArray = {player, enemy};
        player->startingIsland = 1;
        enemy->startingIsland = 9;
        player->currentIsland = home;
        enemy->currentIsland = dest;
        player->enemiesArray = {2};
        enemy->enemiesArray = {1};
        player->gold = 100;
        army(*player, 10, 3, 2, 1);
        army(*enemy, 6, 4, 3, 0);
        game->destProvinceObj = dest;
        game->lastProvinceObj = last;
        game->otherCaptainObject = enemy; // the province's owner, as the march finds him
    }

    static void army(SailorObject& s, int light, int heavy, int ranged, int cavalry) {
        s.troopsLight = light;
        s.troopsHeavy = heavy;
        s.troopsRanged = ranged;
        s.troopsCavalry = cavalry;
        s.countCrew(true);
    }
    static void garrison(SeaObject& p, int light, int heavy, int ranged, int cavalry) {
        p.troopsLight = light;
        p.troopsHeavy = heavy;
        p.troopsRanged = ranged;
        p.troopsCavalry = cavalry;
        p.tallyTroops();
    }
    static int soldiers(const SailorObject& s) {
        return s.troopsLight + s.troopsHeavy + s.troopsRanged + s.troopsCavalry;
    }
    static int soldiers(const SeaObject& p) {
        return p.troopsLight + p.troopsHeavy + p.troopsRanged + p.troopsCavalry;
    }
    // The computer leader 2 marches on the player's province.
    void invasion() {
        game->currentCaptainObject = enemy;
        game->enemyCaptainObject = player;
        dest->itemOwner = 1;
        player->currentIsland = dest;
    }
    // The province's garrison called out as the turn engine calls it.
    void garrisonOpponent() {
        game->setupPeasantCaptainObject(0, dest, false);
        game->enemyCaptainObject = game->peasantCaptainObject;
    }
    void friends() {
        player->enemiesArray.clear();
        enemy->enemiesArray.clear();
    }

    // The parley as the host opens it; null when it settled within its build.
    std::shared_ptr<ParleyPanel> open() {
        host->showParleyPanel();
        return host->parleyPanel;
    }
    // Opened, with its buttons come in.
    std::shared_ptr<ParleyPanel> openWithButtons() {
        auto panel = open();
        play(ParleyPanel::BUTTON_DELAY_MS + 400);
        return panel;
    }
    bool press(const std::string& name) { return harness->clickButton(name); }
};

} // namespace parleytest
