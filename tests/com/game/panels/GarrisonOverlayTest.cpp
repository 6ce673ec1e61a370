// The garrison on the panel host: its dimming table, moves both ways and close.
#include "com/game/panels/GarrisonOverlay.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/MapOverlaysFixture.h"
#include "platform/display/TextField.h"

namespace {

// Troop numbers are written straight onto the player and the province, the overlay is opened over
// them, and its buttons are pressed by name as a player would. army and garrisoned also retotal
// their side, so they run before open, or are followed by updateButtons when the overlay is
// already showing. Two limits shape the expected values: an army is full at 100 with its leader
// counted as one, and a garrison takes no more once it holds 100.
class GarrisonOverlayTest : public mapoverlays::MapOverlaysFixture {
protected:
    // Shared with the host, so a closed overlay can still be asked whether it was disposed.
    std::shared_ptr<GarrisonOverlay> garrison;

    void TearDown() override {
        // The test's own reference goes first, so it does not outlive the fixture's teardown.
        garrison.reset();
        MapOverlaysFixture::TearDown();
    }
    void army(int light, int ranged, int heavy, int cavalry) {
        player->troopsLight = light;
        player->troopsRanged = ranged;
        player->troopsHeavy = heavy;
        player->troopsCavalry = cavalry;
        player->countCrew(false);
    }
    void garrisoned(int light, int ranged, int heavy, int cavalry) {
        province->troopsLight = light;
        province->troopsRanged = ranged;
        province->troopsHeavy = heavy;
        province->troopsCavalry = cavalry;
        province->tallyTroops();
    }
    void open() {
        panels->setAllPanelsVisible(false);
        panels->doGarrisonOverlay();
        garrison = panels->garrisonOverlay;
        // Time is run on after opening, before a button is read or pressed.
        play(350);
    }
    // The eight buttons of one direction as letters, o offered and d dimmed,
    // by kind (light, ranged, heavy, cavalry), one then ten.
    std::string states(const std::string& to) {
        std::string out;
        for (const char* kind : {"Light", "Ranged", "Heavy", "Cavalry"})
            for (const char* ten : {"", "Ten"}) {
                twsBtn* b = button(std::string("button") + kind + "To" + to + ten);
                // A button that is not found gives '?', which fails the string comparison instead
                // of dereferencing null.
                out += !b ? '?' : b->alpha() < 1 ? 'd' : 'o';
            }
        return out;
    }
    std::string counts() {
        std::string out;
        // Each pair is garrison/army with a trailing space: 4 heavy in the garrison and none in
        // the army reads "4/0 ".
        for (std::size_t r = 0; r < 4; ++r)
            out += garrison->garrisonCounts[r]->text() + "/" + garrison->armyCounts[r]->text() + " ";
        return out;
    }
};

} // namespace

TEST_F(GarrisonOverlayTest, ButtonsDimAsTheArmyAndTheGarrisonAllow) {
    struct Case {
        std::string what;
        std::function<void()> setup;
        std::string toGarrison, toArmy;
    };
    // Every setup sets both sides in full, so no row inherits troops from the one before. Nine
    // cavalry offer the single move but dim the ten. A garrison of 95 still offers a ten, and 99
    // light plus the leader make 100, which dims the whole way back.
    const std::vector<Case> cases{
        {"empty both", [&] { army(0, 0, 0, 0), garrisoned(0, 0, 0, 0); }, "dddddddd", "dddddddd"},
        {"army 10 light, 9 cavalry", [&] { army(10, 0, 0, 9), garrisoned(0, 0, 0, 0); }, "ooddddod",
         "dddddddd"},
        {"garrison of 95", [&] { army(10, 0, 0, 0), garrisoned(0, 95, 0, 0); }, "oodddddd", "ddoodddd"},
        {"garrison of exactly 100", [&] { army(20, 20, 20, 20), garrisoned(25, 25, 25, 25); }, "dddddddd",
         "oooooooo"},
        {"army of 100", [&] { army(99, 0, 0, 0), garrisoned(10, 10, 1, 0); }, "oodddddd", "dddddddd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setup();
        open();
        EXPECT_EQ(states("Garrison"), c.toGarrison);
        EXPECT_EQ(states("Army"), c.toArmy);
        // The overlay must be closed before the next row opens its own; a failed press ends the
        // test here.
        ASSERT_TRUE(press("buttonCancel"));
    }
}

TEST_F(GarrisonOverlayTest, MovesGoBothWaysAndRecountAtOnce) {
    army(12, 3, 0, 0);
    garrisoned(0, 0, 4, 0);
    open();
    EXPECT_EQ(counts(), "0/12 0/3 4/0 0/0 ");
    EXPECT_EQ(garrison->selectedProvinceObject, province);
    ASSERT_TRUE(press("buttonLightToGarrisonTen"));
    ASSERT_TRUE(press("buttonRangedToGarrison"));
    ASSERT_TRUE(press("buttonHeavyToArmy"));
    EXPECT_EQ(counts(), "10/2 1/2 3/1 0/0 ");
    EXPECT_EQ(province->crewHere, 14);
    EXPECT_EQ(player->currentCrew, 1 + 2 + 2 + 1);
    // The army is left with 2 light, 2 ranged, 1 heavy and no cavalry: singles for three kinds, no
    // tens.
    EXPECT_EQ(states("Garrison"), "odododdd");

    // A press on a dimmed button changes no count, sounds the refusal and shakes.
    sounds.played.clear();
    ASSERT_TRUE(press("buttonCavalryToArmy"));
    EXPECT_TRUE(sounds.wasPlayed("CannotBuyNew"));
    EXPECT_EQ(counts(), "10/2 1/2 3/1 0/0 ");
}

TEST_F(GarrisonOverlayTest, ATenIntoAnArmyWithLessRoomIsCutToTheRoomLeft) {
    army(93, 0, 0, 0); // 94 with the leader: room for 6
    garrisoned(0, 0, 0, 10);
    open();
    ASSERT_TRUE(press("buttonCavalryToArmyTen"));
    EXPECT_EQ(player->troopsCavalry, 6);
    EXPECT_EQ(player->currentCrew, 100);
    EXPECT_EQ(province->troopsCavalry, 4) << "the rest stays in the garrison";
    EXPECT_EQ(province->crewHere, 4);

    // Into the garrison the rule is the Part's: tested only before the move.
    army(30, 0, 0, 0);
    garrisoned(0, 0, 0, 95);
    // The numbers changed beneath an open overlay, so its buttons are brought up to date before
    // the press.
    garrison->updateButtons();
    ASSERT_TRUE(press("buttonLightToGarrisonTen"));
    EXPECT_EQ(province->crewHere, 105);
    EXPECT_EQ(states("Garrison"), "dddddddd");
}

TEST_F(GarrisonOverlayTest, TheNarratorSpeaksOnceWithTheVoiceOnAndClosingRepaintsTheProvince) {
    GlobalVars::voiceOn = false;
    open();
    EXPECT_FALSE(sounds.wasPlayed("Garrison"));
    // A silent opening leaves the flag unset, so the first opening with the voice on can still
    // speak.
    EXPECT_FALSE(game->garrisonSoundPlayed);
    ASSERT_TRUE(press("buttonCancel"));
    ASSERT_EQ(map->repaints.size(), 1u) << "even when nothing moved";
    EXPECT_EQ(map->repaints[0], std::make_pair(province->idNum, province->provinceColor));
    EXPECT_TRUE(garrison->isDisposed());
    EXPECT_TRUE(panels->captainOverlay->visible());

    GlobalVars::voiceOn = true;
    open();
    ASSERT_TRUE(press("buttonCancel"));
    open();
    // Counted over all three openings: one without the voice, then two with it, of which only the
    // first speaks.
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "Garrison"), 1);
    EXPECT_TRUE(game->garrisonSoundPlayed);
    EXPECT_TRUE(sounds.wasStopped("Garrison"));
}
