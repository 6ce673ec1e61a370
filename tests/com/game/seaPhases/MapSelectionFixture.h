#pragma once
#include "SailingWorldFixture.h"

#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/ProvincesOverlay.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/IslandHighlight.h"
#include "com/game/seaItems/Ship.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace maptest {

// The command bar, noting what the map and its provinces ask of it.
class RecordingBar : public OverworldButtonsPanel {
public:
    std::vector<int> panelsFor;                    // showPanel's leader slot, per call
    std::vector<std::shared_ptr<SeaObject>> shown; // showPanel's province, per call
    std::vector<platform::Point> points;           // showPanel's touch point, per call
    int buttonsShown = 0, moveChecks = 0, hidden = 0;
    void showPanel(int id, const std::shared_ptr<SeaObject>& seaObject, platform::Point pt) override {
        panelsFor.push_back(id);
        shown.push_back(seaObject);
        points.push_back(pt);
    }
    void showButtons(bool, bool) override { ++buttonsShown; }
    void doPreMoveCheck() override { ++moveChecks; }
    void hidePanel(bool) override { ++hidden; }
};

// The province card, noting every province it is given.
class RecordingCard : public ProvincesOverlay {
public:
    std::vector<int> updates;
    void updateOverlay(const std::shared_ptr<SeaObject>& province) override {
        updates.push_back(province ? province->idNum : 0);
        ProvincesOverlay::updateOverlay(province);
    }
};

// The panel host, off the stage, with the recording bar and card.
class RecordingHost : public OverlayPanel {
public:
    std::vector<bool> allPanels;
    int colossusCards = 0;
    void setAllPanelsVisible(bool isVis) override { allPanels.push_back(isVis); }
    void doColossusQuestOverlay() override { ++colossusCards; }
};

// The map of MapTest on the player's turn, with a panel host whose command
// bar and province card note their calls; taps and hovers go through the
// real hit test at a province's point on the stage. A tap takes two frames.
class MapSelectionTest : public MapTest {
public:
    std::shared_ptr<RecordingHost> host;
    std::shared_ptr<RecordingBar> bar;
    std::shared_ptr<RecordingCard> card;

    void SetUp() override {
        MapTest::SetUp();
        // Sixty frames a second; the tests of the tap windows ask for finer steps.
        harness.app().setFrameRate(60);
        host = std::make_shared<RecordingHost>();
        bar = std::make_shared<RecordingBar>();
        card = std::make_shared<RecordingCard>();
        host->overworldButtonsPanel = bar;
        host->provincesOverlay = card;
        hub->overlayPanel = host;
        game->currentCaptain = 0;
        game->currentCaptainObject = game->myCaptainObject;
        game->playerTurn = true;
        game->roundReady = true;
    }
    void TearDown() override {
        MapTest::TearDown();
        host.reset();
    }

    std::shared_ptr<Island> province(int id) const { return map->island(id); }
    platform::Image& picture(int id) const { return *province(id)->itemDisplayObject; }
    // The province's point on the stage.
    platform::Point onStage(int id) const { return province(id)->localToGlobal({0, 0}); }
    void tapProvince(int id) {
        const platform::Point p = onStage(id);
        harness.tap(p.x, p.y);
    }
    void hoverProvince(int id) {
        const platform::Point p = onStage(id);
        app().queueMouseMove(p.x, p.y, false);
        advanceFrames(1);
    }
    // A province owned by a leader, with the given garrison and marks, repainted.
    void own(int id, int owner) {
        game->getIsland(id)->itemOwner = owner;
        map->redrawIsland(id, tomeOfKnowledge::getProvinceColor(owner));
    }
};

} // namespace maptest
