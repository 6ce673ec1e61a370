// What the map's panels draw of a change: their art once per look, and of
// their words only those that changed; a hidden card waits to be seen.
#include "com/game/panels/MapDisplaysFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "com/game/panels/CrystalBallPanel.h"
#include "com/game/world/RoundDelays.h"
#include "com/twsTools/animation/PanelPicture.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/Clip.h"
#include "platform/backend/StageDrawing.h"
#include "platform/tween/Tween.h"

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

// The end of a turn fills the display in with all its effects; its picture
// waits for the frame or the drawing of the screen, so that when the next
// turn fills it in at once (as a computer leader's turn begins) only that
// one is drawn; alone, it is drawn by the next frame or drawing.
TEST_F(PanelPictureTest, AFillingAtATurnsEndIsDrawnOnlyWhenNoTurnFollowsAtOnce) {
    enemy->gold = 150;
    game->currentCaptainObject = enemy;
    display().init(enemy);
    platform::Tween::killTweensOf(&display()); // shown at once, without its slide-in
    display().setAlpha(1);
    const PanelPicture& picture = *display().leadersOverlayPic;
    const int words = picture.wordsDrawn();

    struct Case {
        const char* what;
        std::function<void()> after;
        int drawn; // words drawn of the filling at the turn's end
    };
    const Case cases[] = {
        {"the next turn at once",
         [&] {
             enemy->gold = 150;
             display().init(enemy);
         },
         0},
        {"a frame", [&] { harness.advanceFrames(1); }, 1},
        {"a drawing of the screen",
         [&] { platform::renderStageToPixels(harness.stage(), harness.app().viewport()); }, 1},
    };
    int drawnSoFar = words;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enemy->gold += 300; // another treasury word each time
        game->cpuThinking = false;
        display().forceTurnCounter = 100;
        display().updateLeadersOverlayLater();
        EXPECT_TRUE(game->cpuThinking) << "the filling's effects are at once";
        EXPECT_EQ(display().forceTurnCounter, 0);
        EXPECT_EQ(display().leadersOverlayPicMC->textOf("treasuryText"),
                  "Treasury: " + LeadersOverlay::treasuryWord(enemy->gold));
        EXPECT_EQ(picture.wordsDrawn(), drawnSoFar) << "its picture waits";
        c.after();
        drawnSoFar += c.drawn;
        EXPECT_EQ(picture.wordsDrawn(), drawnSoFar);
        ASSERT_TRUE(display().leadersOverlayPic) << "the display shows its picture";
        EXPECT_EQ(display().leadersOverlayPic->parent(), &display());
        // The picture shows the words of the last filling.
        const auto& shown = display().leadersOverlayPic->wordsShown();
        const std::string treasury = display().leadersOverlayPicMC->textOf("treasuryText");
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const platform::Clip::ShownWords& w) {
            return w.field.text == treasury;
        })) << treasury;
    }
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

// The map's entry makes each leader's art, his words and the notice's art
// ahead, a little each frame: the turns of the first day then show art and
// words they did not draw, and look as they would have with all of it drawn
// at once; the first notice draws none of its fixed art.
TEST_F(PanelPictureTest, TheArtMadeAheadOverTheMapsEntryIsWhatTheFirstTurnsShow) {
    auto third = addLeader(7);
    // The display's pixels on the seat's turn.
    auto turn = [&](std::size_t seat) {
        game->currentRound = game->currentCaptain = static_cast<int>(seat);
        game->currentCaptainObject = game->captainsArray[seat];
        display().init(game->captainsArray[seat]);
        // The watchdog's bar, which the frames between move, is no art.
        if (display().forceTurnBar) display().forceTurnBar->setVisible(false);
        const platform::Viewport v = harness.app().viewport();
        const auto stage = platform::renderStageToPixels(harness.stage(), v);
        const platform::Rect b = display().getBounds(&harness.stage());
        const int w = int(std::lround(v.windowWidth)), h = int(std::lround(v.windowHeight));
        const int x0 = std::clamp(int(b.x * v.scale + v.offsetX), 0, w);
        const int x1 = std::clamp(int(b.right() * v.scale + v.offsetX), 0, w);
        const int y0 = std::clamp(int(b.y * v.scale + v.offsetY), 0, h);
        const int y1 = std::clamp(int(b.bottom() * v.scale + v.offsetY), 0, h);
        std::vector<std::uint32_t> shown;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                shown.push_back(stage[std::size_t(y) * std::size_t(w) + std::size_t(x)]);
        return shown;
    };
    const std::size_t seats = game->captainsArray.size();
    ASSERT_EQ(seats, 3u);
    turn(0);
    play(1000); // the display's first slide-in ends
    std::vector<std::vector<std::uint32_t>> drawnAtOnce;
    for (std::size_t seat = 0; seat < seats; ++seat)
        drawnAtOnce.push_back(turn(seat));
    ASSERT_EQ(display().leadersOverlayPic->looksDrawn(), 3);
    ASSERT_GT(drawnAtOnce[0].size(), 1000u);
    display().leadersOverlayPic->forget();
    TexturePack::deleteTexturePack(CrystalBallPanel::ART_SECTION);

    display().drawLeadersAhead();
    CrystalBallPanel::drawNoticeAhead();
    play(RoundDelays::MAP_ENTRY_FIRST_DAY);
    for (const char* art : {"screenImage1", "crystalBall4"})
        EXPECT_TRUE(PicturesAhead::ready(CrystalBallPanel::ART_SECTION, art)) << art;
    const PanelPicture& picture = *display().leadersOverlayPic;
    const int wordsDrawn = picture.wordsDrawn();
    EXPECT_GT(picture.wordsMadeAhead(), 0);
    for (std::size_t seat = 0; seat < seats; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const auto shown = turn(seat);
        EXPECT_EQ(picture.looksDrawn(), 3) << "the turn drew its art";
        EXPECT_EQ(picture.wordsDrawn(), wordsDrawn) << "the turn drew words";
        EXPECT_EQ(picture.looksMadeAhead(), int(seat) + 1);
        ASSERT_EQ(shown.size(), drawnAtOnce[seat].size());
        // Made in bands, a gradient may land a level or two apart.
        int apart = 0;
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (int shift : {0, 8, 16, 24})
                if (std::abs(int((shown[i] >> shift) & 0xFF) - int((drawnAtOnce[seat][i] >> shift) & 0xFF)) >
                    4) {
                    ++apart;
                    break;
                }
        EXPECT_LE(apart, int(shown.size() / 1000)) << "pixels that differ from art drawn at once";
    }

    const auto packs = TexturePack::filedPacks().size();
    game->summonWizard = false;
    hub->doCrystalBall(third);
    play(CrystalBallPanel::TEXT_MS + 100);
    auto ball = hub->crystalBallPanel;
    ASSERT_TRUE(ball && ball->crystalBallTextImage);
    EXPECT_EQ(ball->crystalBallTextImage->looksDrawn(), 0);
    EXPECT_EQ(ball->crystalBallTextImage->looksMadeAhead(), 1);
    EXPECT_EQ(TexturePack::filedPacks().size(), packs + 4)
        << "the backdrop, the ball, the portrait and the text panel, all made ahead";
    for (const char* art : {"screenImage1", "crystalBall4"})
        EXPECT_FALSE(PicturesAhead::waiting(CrystalBallPanel::ART_SECTION, art)) << art << " taken";
    EXPECT_FALSE(PicturesAhead::waiting(CrystalBallPanel::ART_SECTION, "captain7"));
    hub->endCrystalBallPanel(false);
}

} // namespace
