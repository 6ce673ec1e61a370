// The province browser: where it starts, wrap both ways, the owner's and
// the player's lines.
#include "com/game/panels/IslandsInfoPanel.h"
#include "com/game/panels/InfoScreenFixture.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/twsTools/utils/snippets.h"

using namespace infoscreen;

namespace {
class IslandsInfoPanelTest : public InfoScreenFixture {
protected:
    // The page is reached the way a player reaches it, from the map to the ship screen and then to
    // its islands phase. The reference is read through the screen's own pointer, so it is good
    // only while that screen keeps this panel; each opening needs its own call.
    IslandsInfoPanel& open() {
        ShipScreen& screen = openFromMap();
        screen.changePhase(ShipScreen::PHASE_ISLANDS);
        return *screen.islandsInfoPanel;
    }
};
} // namespace

TEST_F(IslandsInfoPanelTest, StartsWhereTheLeaderStandsAndWrapsBothWays) {
    // 33 is also the highest province number, so the very next step forward has to wrap to 1.
    player->currentIsland = province(33);
    IslandsInfoPanel& page = open();
    EXPECT_EQ(page.maxProvinces, 33);
    EXPECT_EQ(page.islandPanelMC->textOf("islandNumText"), "33 / 33");
    ASSERT_TRUE(press("buttonNext"));
    EXPECT_EQ(page.selectedProvinceNum, 1);
    EXPECT_EQ(page.islandPanelMC->textOf("islandText"), province(1)->itemName);
    play(150);
    ASSERT_TRUE(press("buttonPrev"));
    play(150);
    // The first step back wraps from 1 to 33 and this one goes on to 32, so the final number
    // proves both the wrap and a plain step.
    ASSERT_TRUE(press("buttonPrev"));
    EXPECT_EQ(page.selectedProvinceNum, 32);
}

TEST_F(IslandsInfoPanelTest, OwnerAndValueLinesAndTheTintedPicture) {
    own(*enemy, 12);
    province(12)->itemValue = 40; // improved: doubled
    IslandsInfoPanel& page = open();
    const platform::Clip& card = *page.islandPanelMC;
    EXPECT_EQ(card.textOf("ownerText"), "Province claimed by the " + enemy->characterTitle + ".");
    EXPECT_EQ(card.textOf("goldText"), "Province value : 40 / gold per turn.");
    EXPECT_EQ(card.textOf("descText"), province(12)->terrainInfo);
    EXPECT_EQ(card.textOf("improveText"), "");
    EXPECT_FALSE(card.part("infoWoodPanel")->visible());
    EXPECT_EQ(card.part("provincePic")->currentFrame(), 12);
    EXPECT_EQ(card.part("background")->currentFrame(), province(12)->bgFrame);

    page.selectedProvinceNum = 13;
    province(13)->itemOwner = 0;
    // A changed selection or owner shows only once the card is built again. The clip is then read
    // afresh from the page, because the card reference above belongs to the first build.
    page.createislandPanel();
    EXPECT_EQ(page.islandPanelMC->textOf("ownerText"), "Currently unclaimed.");
    province(13)->itemOwner = 9; // a leader this game does not have
    page.createislandPanel();
    EXPECT_EQ(page.islandPanelMC->textOf("ownerText"), "Province claimed by the An unknown faction.");
}

TEST_F(IslandsInfoPanelTest, TheFirstLineCountsProvincesWithTheirPluralAndTheIncomeTheEngineAdds) {
    struct Case {
        std::vector<int> owned;
        const char* word;
    };
    // Zero and three take the plural, one alone the singular.
    const Case cases[] = {{{}, " provinces "}, {{12}, " province "}, {{12, 5, 6}, " provinces "}};
    for (const Case& c : cases) {
        player->islandsOwnedArray.clear();
        for (int id : c.owned)
            own(*player, id);
        // Values are set after all the owning is done, so nothing own() does to a province can
        // alter the sum.
        for (int id : c.owned)
            province(id)->itemValue = 400;
        IslandsInfoPanel& page = open();
        const std::string income = snippets::addCommas(player->getIncome());
        EXPECT_EQ(page.islandPanelMC->textOf("cargoText"), "The " + player->characterTitle + " owns " +
                                                               std::to_string(c.owned.size()) + c.word +
                                                               "bringing in " + income + " gold per day.");
        // The overlay is closed so that the next round can open it from the map again.
        panels->prepareExitOverlay();
    }
    // The last case leaves three provinces at 400 each, 3 x 400 = 1200, which also shows the
    // thousands comma.
    EXPECT_EQ(snippets::addCommas(player->getIncome()), "1,200");
}
