// The land view on the panel host: its panel by improvement state, its
// improve button, improving and close.
#include "com/game/panels/ViewLandOverlay.h"

#include <string>

#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/MapOverlaysFixture.h"
#include "platform/assets/Clip.h"
#include "platform/assets/ClipText.h"
#include "platform/display/Image.h"

namespace {

// Opens the land view on the fixture's province and keeps a shared pointer to it, so a test can
// still question the overlay after it has closed.
class ViewLandOverlayTest : public mapoverlays::MapOverlaysFixture {
protected:
    std::shared_ptr<ViewLandOverlay> view;

    // The base sets up first, because the province written to here comes from it. The value of 15
    // is what the prices and texts in the tests are worked from.
    void SetUp() override {
        MapOverlaysFixture::SetUp();
        province->itemValue = 15;
        province->improved = false;
    }
    // Lets go of the overlay before the base takes down what it was opened on.
    void TearDown() override {
        view.reset();
        MapOverlaysFixture::TearDown();
    }
    // Set the gold and the province's state before calling this. Each call points the view at the
    // panels' current overlay, and the clock then runs on before anything is read.
    void open() {
        panels->setAllPanelsVisible(false);
        panels->doViewLandOverlay();
        view = panels->viewLandOverlay;
        play(350);
    }
    std::string text(const std::string& field) { return view->islandPanelMC->textOf(field); }
};

} // namespace

TEST_F(ViewLandOverlayTest, AnAffordableImprovementIsOfferedAndDoublesTheValue) {
    player->gold = 150; // exactly the price
    open();
    EXPECT_EQ(view->selectedProvinceNum, province->idNum);
    // Ten times the province's value of 15.
    EXPECT_EQ(view->improveCost, 150);
    EXPECT_EQ(view->islandPanelMC->currentFrame(), 1);
    EXPECT_EQ(text("ownerText"), "This province is unimproved. Improve it to generate 2x gold each turn.");
    EXPECT_EQ(view->islandPanelMC->text("ownerText")->color, 0xFF9900u);
    EXPECT_EQ(text("improveText"), province->improveTextA);
    EXPECT_EQ(text("goldText"), "Province value : 15 / gold per turn.");
    EXPECT_EQ(text("islandText"), province->itemName);
    EXPECT_EQ(view->islandPanelMC->part("provincePic")->currentFrame(), province->idNum);
    ASSERT_TRUE(view->buttonPrev);
    EXPECT_EQ(view->buttonPrev->butText, "Improve (150 gold)");
    EXPECT_FALSE(view->isLocked);

    ASSERT_TRUE(press("buttonPrev"));
    EXPECT_EQ(player->gold, 0);
    EXPECT_TRUE(province->improved);
    EXPECT_EQ(province->itemValue, 30);
    EXPECT_TRUE(sounds.wasPlayed("CoinsBuyNew"));
    EXPECT_TRUE(sounds.wasPlayed("ButtonSpecial3"));
    // The size is asserted first, since indexing an empty list would be undefined. One purchase
    // asks for exactly one repaint.
    ASSERT_EQ(map->repaints.size(), 1u);
    EXPECT_EQ(map->repaints[0], std::make_pair(province->idNum, province->provinceColor));
    EXPECT_EQ(view->islandPanelMC->currentFrame(), 2);
    EXPECT_EQ(text("ownerText"), "This province has been improved to generate 2x gold each turn.");
    EXPECT_EQ(view->islandPanelMC->text("ownerText")->color, 0x33CC00u);
    EXPECT_EQ(text("improveText"), province->improveTextB);
    EXPECT_EQ(text("goldText"), "Province value : 30 / gold per turn.");
    // The pointer must be empty and the button gone from the display as well, so both are checked.
    EXPECT_FALSE(view->buttonPrev) << "a province improves once";
    EXPECT_FALSE(harness->find("buttonPrev"));
}

TEST_F(ViewLandOverlayTest, OneGoldShortLocksTheButtonAndItsPressIsRefused) {
    player->gold = 149;
    open();
    ASSERT_TRUE(view->buttonPrev);
    EXPECT_TRUE(view->isLocked);
    EXPECT_EQ(view->buttonPrev->butText, "150 gold");
    EXPECT_DOUBLE_EQ(view->buttonPrev->buttonMovieClip->alpha(), 0.5);
    // The press itself succeeds even on a locked button; the refusal shows only in the sound and
    // in the gold, province and map staying as they were.
    ASSERT_TRUE(press("buttonPrev"));
    EXPECT_TRUE(sounds.wasPlayed("CannotBuyNew"));
    EXPECT_EQ(player->gold, 149);
    EXPECT_FALSE(province->improved);
    EXPECT_TRUE(map->repaints.empty());
}

TEST_F(ViewLandOverlayTest, AnImprovedOrUnclaimedProvinceSaysSoAndDoneRepaintsIt) {
    province->improved = true;
    open();
    EXPECT_EQ(view->islandPanelMC->currentFrame(), 2);
    EXPECT_EQ(view->islandPanelMC->part("infoWoodPanel")->currentFrame(), 2);
    EXPECT_FALSE(view->buttonPrev);
    ASSERT_TRUE(press("buttonNext"));
    EXPECT_TRUE(view->isDisposed());
    // Nothing was bought here, so this single repaint comes from closing the view.
    ASSERT_EQ(map->repaints.size(), 1u);
    EXPECT_EQ(map->repaints[0].first, province->idNum);
    EXPECT_TRUE(panels->leadersOverlay->visible());

    // An owner of 0 is what the panel words as unclaimed. The view is opened again so that the
    // text is read from the new overlay, not from the one just disposed of.
    select(7);
    province->itemOwner = 0;
    open();
    EXPECT_EQ(text("ownerText"), "Currently unclaimed.");
}
