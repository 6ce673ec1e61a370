// The map's four overlays from the real game: a conquest played to the
// player's first turn, each overlay opened as the command bar opens it, and
// its buttons pressed by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/panels/BuyTroopsOverlay.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/CrystalBallPanel.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/panels/GarrisonOverlay.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/TacticsOverlay.h"
#include "com/game/panels/ViewLandOverlay.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "platform/assets/Clip.h"
#include "platform/display/TextField.h"
#include "support/PlayerTurn.h"

namespace {

// Plays a real conquest up to the player's first turn and works the overlays through their
// buttons. Each test calls toThePlayersTurn first, then openWith, and checks HasFatalFailure after
// both, because a failed ASSERT in a helper leaves only that helper.
class MapOverlaysPlayTest : public PlayerTurnFixture {
protected:
    // Both stay null until toThePlayersTurn fills them.
    std::shared_ptr<SailorObject> player;
    std::shared_ptr<SeaObject> home;

    // Returns whether the click itself succeeded. The 120 ms that follow outlast the button's
    // lock, so the same button can be pressed again straight away.
    bool press(const std::string& name) {
        const bool pressed = h->clickButton(name);
        h->advance(120);
        return pressed;
    }

    // A conquest played to the player's first turn, with the player's home
    // province selected on the map.
    void toThePlayersTurn() {
        playToThePlayersTurn(GameModes::CONQUER_THE_REALM);
        if (HasFatalFailure()) return;
        player = game->myCaptainObject;
        home = playersProvince();
        ASSERT_TRUE(home);
        // The player picks his home province: the command bar opens on it.
        hub->sailingWorld->island(home->idNum)->itemSelected(true);
        h->advance(600);
        // Compares the pointers, not the contents: the selected province must be the very record
        // the tests change through home.
        ASSERT_EQ(hub->sailingWorld->selectedProvinceObject, home);
    }
    // The command bar's button for an overlay.
    void openWith(const std::string& barButton) {
        ASSERT_TRUE(h->clickButton(barButton)) << barButton << " is on the command bar";
        h->advance(400);
    }
    // Gives the bytes of the first file under the storage folder with "Settings" in its name, or
    // an empty string if there is none. The test compares them before and after a close to see
    // that something was written.
    std::string settingsFile() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(h->storageDir()))
            if (entry.path().filename().string().find("Settings") != std::string::npos) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                return text.str();
            }
        return {};
    }
};

} // namespace

TEST_F(MapOverlaysPlayTest, TheMarketTradesIntoTheLeaderRecordAtOnceAndDoneBringsTheBarBackAndSaves) {
    toThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    player->gold = 3000;
    player->troopsLight = 0;
    // The soldiers were set directly, so the total is counted anew before it serves as the
    // baseline.
    player->countCrew(false);
    const int army = player->currentCrew;
    openWith("buttonSell");
    ASSERT_FALSE(HasFatalFailure());
    // This shared pointer keeps the overlay alive after the host lets it go, so isDisposed can
    // still be asked at the end.
    auto market = panels().buyTroopsOverlay;
    ASSERT_TRUE(market && market->buyTroopsPanel);
    EXPECT_TRUE(h->isShown(h->find("buyTroopsPanel")));
    EXPECT_FALSE(panels().overworldButtonsPanel->visible());
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(h->screenshot("screenshots/troop-market.png"));

    const int price = market->goldCost;
    ASSERT_TRUE(press("buttonBuy"));
    ASSERT_TRUE(press("buttonBuy10"));
    EXPECT_EQ(player->troopsLight, 11);
    EXPECT_EQ(player->currentCrew, army + 11);
    // One soldier and then ten were bought, each at the price read before the first purchase.
    EXPECT_EQ(player->gold, 3000 - 11 * price);
    ASSERT_TRUE(press("buttonSell"));
    EXPECT_EQ(player->troopsLight, 10);
    // Half the price is rounded up: a soldier bought for 15 sells for 8.
    EXPECT_EQ(market->treasuryTF->text(),
              "Sold for " + std::to_string((price + 1) / 2) + " gold ( half of original purchase price ).");
    // Read after the sale, so that the next difference in gold is the upgrade's cost alone.
    const int gold = player->gold;
    const int level = player->lightTroopsLevel;
    ASSERT_TRUE(press("buttonUpgrade"));
    EXPECT_EQ(player->lightTroopsLevel, level + 1);
    EXPECT_EQ(player->gold, gold - market->prices().troopUpgrade(CharacterTypes::LIGHT_TROOP));
    // Six presses lead from page 1 to page 7; the seventh, below, wraps round to page 1.
    for (int page = 2; page <= 7; ++page) {
        ASSERT_TRUE(press("buttonNext"));
        EXPECT_EQ(market->sNum, page);
    }
    ASSERT_TRUE(press("buttonNext"));
    EXPECT_EQ(market->sNum, 1);
    EXPECT_FALSE(GlobalVars::gamePaused) << "the game goes on meanwhile";

    GlobalVars::soundVolume = 0.37; // a setting that the close writes
    // Read after the volume changed in memory but before the close, so a difference later shows
    // that closing wrote the file.
    const std::string before = settingsFile();
    ASSERT_TRUE(press("buttonCancel"));
    // Either outcome will do: the host has dropped the overlay, or still holds it off the stage.
    EXPECT_FALSE(panels().buyTroopsOverlay && panels().buyTroopsOverlay->onStage());
    EXPECT_TRUE(market->isDisposed());
    EXPECT_TRUE(panels().overworldButtonsPanel->visible());
    EXPECT_TRUE(panels().captainOverlay->visible());
    EXPECT_NE(settingsFile(), before);
}

TEST_F(MapOverlaysPlayTest, TheGarrisonMovesSoldiersIntoTheHomeProvinceAndBack) {
    toThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    player->troopsLight = 12;
    player->countCrew(false);
    home->troopsLight = 0;
    home->tallyTroops();
    // The garrison may hold soldiers of other kinds, so the later check is made relative to this
    // count.
    const int garrison = home->crewHere;
    openWith("buttonTransfer");
    ASSERT_FALSE(HasFatalFailure());
    auto overlay = panels().garrisonOverlay;
    ASSERT_TRUE(overlay && overlay->garrisonPanel);
    EXPECT_TRUE(h->screenshot("screenshots/garrison.png"));
    // The spoken line is only required when voices are switched on.
    EXPECT_TRUE(sounds->sounds->wasPlayed("Garrison") || !GlobalVars::voiceOn);
    ASSERT_TRUE(press("buttonLightToGarrisonTen"));
    ASSERT_TRUE(press("buttonLightToArmy"));
    // Ten of the 12 go to the garrison and one comes back: 12 - 10 + 1 = 3 in the army, and 9 in
    // the province.
    EXPECT_EQ(player->troopsLight, 3);
    EXPECT_EQ(home->troopsLight, 9);
    EXPECT_EQ(home->crewHere, garrison + 9);
    ASSERT_TRUE(press("buttonCancel"));
    EXPECT_TRUE(overlay->isDisposed());
    EXPECT_TRUE(panels().overworldButtonsPanel->visible());
}

TEST_F(MapOverlaysPlayTest, TheLandViewImprovesTheHomeProvinceOnce) {
    toThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    home->improved = false;
    const int value = home->itemValue;
    // Exactly the cost of the improvement, ten times the value before it doubles. A province worth
    // 30 takes 300 gold, leaves none and is then worth 60.
    player->gold = 10 * value;
    openWith("buttonImprove");
    ASSERT_FALSE(HasFatalFailure());
    auto view = panels().viewLandOverlay;
    ASSERT_TRUE(view && view->islandPanelBG);
    EXPECT_TRUE(h->screenshot("screenshots/land-view.png"));
    ASSERT_TRUE(press("buttonPrev"));
    EXPECT_TRUE(home->improved);
    EXPECT_EQ(home->itemValue, 2 * value);
    EXPECT_EQ(player->gold, 0);
    // The button that improved the land is gone, so it can't be paid for twice.
    EXPECT_FALSE(h->find("buttonPrev"));
    // The province's own token shows the improvement mark at once.
    auto token = hub->sailingWorld->island(home->idNum);
    ASSERT_TRUE(token && token->islandSpecialsClip);
    ASSERT_TRUE(token->islandSpecialsClip->part("improvement"));
    EXPECT_TRUE(token->islandSpecialsClip->part("improvement")->visible());
    // In this view buttonNext is the one that closes it.
    ASSERT_TRUE(press("buttonNext"));
    EXPECT_TRUE(view->isDisposed());
    EXPECT_TRUE(panels().overworldButtonsPanel->visible());
}

TEST_F(MapOverlaysPlayTest, ACouncilPolicyIsInForceNextTurnAndGoesIntoTheNextSave) {
    toThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    SaveGameObject& saved = *GlobalVars::saveGameObject;
    // The checks below count from this setting: one press to the left takes it from 1 to 0, the
    // value for double wages.
    ASSERT_EQ(saved.armySalarySetting, 1);
    openWith("buttonTactics");
    ASSERT_FALSE(HasFatalFailure());
    auto council = panels().tacticsOverlay;
    ASSERT_TRUE(council && council->tacticsPanel);
    EXPECT_TRUE(h->screenshot("screenshots/war-council.png"));
    ASSERT_TRUE(press("buttonArmyLeft"));
    ASSERT_TRUE(press("buttonAutoBattleRight"));
    EXPECT_EQ(saved.armySalarySetting, 0);
    EXPECT_EQ(saved.autoBattleSetting, 1);
    ASSERT_TRUE(press("buttonCancel"));
    EXPECT_TRUE(council->isDisposed());
    EXPECT_TRUE(panels().overworldButtonsPanel->visible());

    // Double wages from the next round on, for every leader.
    h->advance(300);
    ASSERT_TRUE(h->clickButton("buttonEndTurn"));
    // The day's cards are read as they show, until the player's next turn.
    bool othersPlayed = false;
    // The condition also does work on each poll: it closes whatever card or crystal ball is up, so
    // the round can go on unattended. A negative result counts as a failure to reach the turn in
    // time.
    ASSERT_GE(until(
                  [&] {
                      // Stays true once another leader has acted. Without it the wait could end at
                      // once, on the turn the player is just finishing.
                      othersPlayed = othersPlayed || !game->actingIsPlayer();
                      if (auto card = panels().eventsPanel) card->endEventsPanel();
                      if (hub->crystalBallPanel) hub->endCrystalBallPanel(false);
                      return othersPlayed && game->playerTurn && game->actingIsPlayer() &&
                             !game->roundHasEnded;
                  },
                  120000),
              0)
        << "the player's next turn";
    // Counted after the round, since wages follow the soldiers each leader has now: 7 light and 3
    // heavy cost 20 at double wages.
    const int soldiers =
        player->troopsLight + player->troopsRanged + player->troopsHeavy + player->troopsCavalry;
    EXPECT_EQ(player->crewSalary, 2 * soldiers);
    // Empty places and eliminated leaders are passed over, and the player was checked above.
    for (const auto& leader : game->captainsArray)
        if (leader && !leader->eliminated && leader != player) {
            const int theirs =
                leader->troopsLight + leader->troopsRanged + leader->troopsHeavy + leader->troopsCavalry;
            EXPECT_EQ(leader->crewSalary, 2 * theirs) << leader->characterNum;
        }

    saved.saveDataToArray(1);
    const SaveSlotArray* slot = saved.slotArray(1);
    // Index 6 is read below, so the slot must hold at least seven entries.
    ASSERT_TRUE(slot && slot->size() > 6);
    // Entry 2 carries the army salary setting and entry 6 the auto battle setting, both with the
    // values chosen in the council.
    EXPECT_EQ(std::get<int>((*slot)[2]), 0);
    EXPECT_EQ(std::get<int>((*slot)[6]), 1);
}
