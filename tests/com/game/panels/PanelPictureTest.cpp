// What the map's panels draw of a change: their art once per look, and of
// their words only those that changed; a hidden card waits to be seen.
#include "com/game/panels/MapDisplaysFixture.h"

#include "com/game/panels/CrystalBallPanel.h"
#include "com/twsTools/animation/PanelPicture.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/Clip.h"

namespace {

class PanelPictureTest : public MapDisplaysFixture {};

// The display's second drawing in a turn (hideOverlayPanels asks for one)
// draws nothing yet keeps its effects; a changed word is all that is drawn
// of a change; a leader's art is kept across the others' turns.
TEST_F(PanelPictureTest, TheDisplayDrawsOnlyWhatChangedAndKeepsEachLeadersArt) {
    enemy->gold = 150;
    game->currentCaptainObject = enemy;
    display().init(enemy);
    ASSERT_TRUE(display().leadersOverlayPic);
    const PanelPicture& picture = *display().leadersOverlayPic;
    const int looks = picture.looksDrawn(), words = picture.wordsDrawn();
    const auto helpButton = display().buttonHelp;

    game->cpuThinking = false;
    display().forceTurnCounter = 100;
    display().updateLeadersOverlay();
    EXPECT_EQ(picture.looksDrawn(), looks);
    EXPECT_EQ(picture.wordsDrawn(), words) << "the same turn drawn again draws nothing";
    EXPECT_TRUE(game->cpuThinking) << "still a computer leader's turn";
    EXPECT_EQ(display().forceTurnCounter, 0) << "the watchdog starts again";

    enemy->gold = 450; // another treasury word
    display().updateLeadersOverlay();
    EXPECT_EQ(picture.looksDrawn(), looks);
    EXPECT_EQ(picture.wordsDrawn(), words + 1);
    EXPECT_EQ(display().leadersOverlayPicMC->textOf("treasuryText"), "Treasury: Rich");

    game->currentCaptainObject = player;
    display().init(player);
    const int withPlayer = picture.looksDrawn();
    game->currentCaptainObject = enemy;
    display().init(enemy);
    EXPECT_EQ(picture.looksDrawn(), withPlayer) << "the computer leader's art was kept";
    EXPECT_EQ(display().buttonHelp, helpButton) << "one help button, placed anew";
}

TEST_F(PanelPictureTest, TheHiddenProvinceCardDrawsWhenItIsNextDrawn) {
    ProvincesOverlay& card = *panels->provincesOverlay;
    card.updateOverlay(home());
    ASSERT_TRUE(card.picture);
    const int words = card.picture->wordsDrawn();

    game->currentCaptainObject = enemy; // a computer leader's turn: the card is hidden
    auto land = province(neighbour());
    land->itemOwner = 0;
    card.updateOverlay(land);
    EXPECT_FALSE(card.visible());
    EXPECT_EQ(card.picture->wordsDrawn(), words) << "nothing drawn while hidden";
    EXPECT_EQ(card.provincesOverlayMC->textOf("factionText"), "Unclaimed") << "but filled in";

    card.setVisible(true);
    harness.screenshot(harness.storageDir() / "card.png");
    EXPECT_GT(card.picture->wordsDrawn(), words) << "drawn once it was drawn on screen";
}

TEST_F(PanelPictureTest, TheNoticesArtStaysForTheNextNoticeAndItsPortraitIsDrawnOnce) {
    game->summonWizard = false;
    hub->doCrystalBall(enemy);
    auto ball = hub->crystalBallPanel;
    ASSERT_TRUE(ball && ball->captainPicture && ball->captainPortraitFilter);
    EXPECT_EQ(ball->captainPicture->texture(), ball->captainPortraitFilter->texture())
        << "the rippling copy shows the same picture";
    hub->endCrystalBallPanel(false);
    const std::vector<std::string> keptArt{"screenImage1", "crystalBall4",
                                           "captain" + std::to_string(enemy->characterNum)};
    for (const std::string& kept : keptArt)
        EXPECT_TRUE(TexturePack::getTexturePack(CrystalBallPanel::ART_SECTION, kept))
            << kept << " was let go";

    const auto packs = TexturePack::filedPacks().size();
    hub->doCrystalBall(enemy);
    EXPECT_EQ(TexturePack::filedPacks().size(), packs) << "the second notice drew nothing of its art";
    hub->endCrystalBallPanel(false);
}

} // namespace
