/*
 * Opens the overlay from the title screen, pages through it and closes it again, pressing its
 * buttons by name as a player would. The fixture replaces the platform's link launcher with one
 * that notes the arguments it is given, so the store button can be followed without a browser
 * starting. A test calls openOn first, which starts the game under one profile, and then turns
 * pages with pageThrough or doNextPage. The link table and the launcher are shared by the whole
 * process, so they are put back around each test.
 */
#include "com/game/misc/MoreGamesOverlay.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/PortalFixture.h"
#include "com/game/misc/GameProfile.h"
#include "com/game/misc/MoreGamesLinks.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/links/LinkOpener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Takes the place of the current menu so that a test can count how often closing the overlay hands
// the buttons back.
class RecordingMenu : public BaseMenu {
public:
    int activations = 0;
    void activateButtons() override { ++activations; }
};

class MoreGamesOverlayTest : public PortalFixture {
protected:
    std::vector<std::vector<std::string>> opened;
    platform::LinkLauncher savedLauncher;

    void SetUp() override {
        MoreGamesLinks::reset();
        // The lambda holds this fixture's pointer, so the launcher it replaces is kept for
        // TearDown to put back.
        savedLauncher = platform::setLinkLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv);
            return true;
        });
    }
    void TearDown() override {
        platform::setLinkLauncher(savedLauncher);
        MoreGamesLinks::reset();
        PortalFixture::TearDown();
    }
    void openOn(const std::string& profile) {
        testsupport::GameHarness::Options options;
        // Desktop is left unset in the options, so the check below also shows that it is the
        // default.
        if (profile != GameProfile::DESKTOP) options.profile = profile;
        toTitle(options);
        ASSERT_EQ(GlobalVars::gameProfile, profile);
        portal().showMoreGames();
        ASSERT_TRUE(portal().moreGamesOverlay);
        h->advance(600); // the buttons have bounced in
    }
    // Valid only while the portal holds an overlay; the press that closes it empties the pointer.
    MoreGamesOverlay& overlay() { return *portal().moreGamesOverlay; }
    // Presses "Next Game" until "Exit" shows; the pages seen on the way.
    std::vector<int> pageThrough() {
        // Pages are read from the clip, not from currentPageNum, so the list shows what was really
        // drawn.
        std::vector<int> pages{overlay().pageClip->currentFrame()};
        // Stops on the last page, where the same button would close the overlay. Desktop has six
        // pages, so five presses.
        while (overlay().currentPageNum < overlay().maxPageNum) {
            EXPECT_EQ(overlay().buttonExit->bType, Buttons::TYPE_ROUND);
            // A press that finds no button ends the walk, and the short list then fails the
            // caller's comparison.
            if (!h->clickButton("buttonExit")) break;
            h->advance(600);
            pages.push_back(overlay().pageClip->currentFrame());
        }
        return pages;
    }
};

TEST_F(MoreGamesOverlayTest, DesktopPagesRunOneThreeFourFiveSevenEight) {
    openOn(GameProfile::DESKTOP);
    EXPECT_EQ(pageThrough(), (std::vector<int>{1, 3, 4, 5, 7, 8}));
}

TEST_F(MoreGamesOverlayTest, MobilePagesRunOneThreeToEight) {
    for (const std::string& profile : {GameProfile::ANDROID, GameProfile::IOS}) {
        openOn(profile);
        EXPECT_EQ(pageThrough(), (std::vector<int>{1, 3, 4, 5, 6, 7, 8})) << profile;
        // Ends this profile's game before openOn starts the next one.
        h.reset();
    }
}

TEST_F(MoreGamesOverlayTest, EachPageHangsFromTheTopWithItsTwoButtons) {
    openOn(GameProfile::DESKTOP);
    auto& o = overlay();
    EXPECT_TRUE(o.onStage());
    EXPECT_EQ(h->stage().getChildIndex(&o), h->stage().numChildren() - 1) << "on top of the stage";
    ASSERT_TRUE(o.screenBG);
    platform::Rect page = o.screenBG->getBounds(&h->stage());
    EXPECT_NEAR(page.x + page.width / 2, 512, 1e-6);
    EXPECT_NEAR(page.y, -10, 1e-6);
    EXPECT_FALSE(o.screenBG->touchable());
    EXPECT_FALSE(o.pageClip->text("googlePlayText")->visible) << "the store notice is the Android's";
    EXPECT_TRUE(TexturePack::getTexturePack("moreGamesMenu", "screenImage"));

    EXPECT_EQ(o.buttonBuy->name(), "buttonBuy");
    EXPECT_EQ(o.buttonBuy->bType, Buttons::TYPE_RECTANGLE);
    EXPECT_EQ(o.buttonBuy->x(), 512);
    EXPECT_EQ(o.buttonBuy->y(), 708);
    EXPECT_EQ(o.buttonExit->x(), 1024 - 60);
    EXPECT_EQ(o.buttonExit->y(), 708);
    // Jumps straight to the last page. The button keeps its name there, which lets one name serve
    // both for paging and for leaving.
    o.currentPageNum = 8;
    o.drawScreen();
    EXPECT_EQ(o.buttonExit->name(), "buttonExit");
    EXPECT_EQ(o.buttonExit->bType, Buttons::TYPE_ROUND);
    EXPECT_EQ(o.pageClip->currentFrame(), 8);
}

TEST_F(MoreGamesOverlayTest, OnAndroidTheNoticeShowsAndTheStoreButtonIsLargerAndHigher) {
    openOn(GameProfile::ANDROID);
    EXPECT_TRUE(overlay().pageClip->text("googlePlayText")->visible);
    EXPECT_DOUBLE_EQ(overlay().buttonBuy->scaleX(), 1.3);
    EXPECT_EQ(overlay().buttonBuy->y(), 668);
}

TEST_F(MoreGamesOverlayTest, GetTheGameOpensOnlyAConfiguredStorePage) {
    openOn(GameProfile::IOS);
    // The press itself must succeed, or an empty list of opened links would prove nothing.
    ASSERT_TRUE(h->clickButton("buttonBuy"));
    EXPECT_TRUE(opened.empty()) << "iOS page 1 has no store page";
    EXPECT_TRUE(overlay().onStage()) << "the overlay stays open";
    // Pages 1 and 8 refuse a link on iOS, while page 3 takes one further down.
    EXPECT_FALSE(MoreGamesLinks::setLink(GameProfile::IOS, 1, "https://store.example/none"));
    EXPECT_FALSE(MoreGamesLinks::setLink(GameProfile::IOS, 8, "https://store.example/none"));

    overlay().doNextPage(); // page 3, whose entry is still empty
    h->advance(600);
    ASSERT_TRUE(h->clickButton("buttonBuy"));
    EXPECT_TRUE(opened.empty()) << "links are empty until the deployment sets them";

    ASSERT_TRUE(MoreGamesLinks::setLink(GameProfile::IOS, 3, "https://store.tarnwick.example/ironfen"));
    h->advance(200);
    ASSERT_TRUE(h->clickButton("buttonBuy"));
    ASSERT_EQ(opened.size(), 1u);
    // The link is the last argument handed to the launcher; what precedes it is not compared.
    EXPECT_EQ(opened[0].back(), "https://store.tarnwick.example/ironfen");
    EXPECT_EQ(overlay().currentPageNum, 3);
}

TEST_F(MoreGamesOverlayTest, ExitClosesThePagesAndGivesTheScreenBeneathItsButtonsOnce) {
    openOn(GameProfile::DESKTOP);
    auto menu = std::make_shared<RecordingMenu>();
    GlobalVars::currentMenu = menu;
    pageThrough();
    ASSERT_EQ(overlay().currentPageNum, 8);
    EXPECT_EQ(menu->activations, 0);
    // A weak pointer watches the overlay without keeping it alive. Another holder may outlast the
    // press, so being off the stage is accepted too.
    std::weak_ptr<MoreGamesOverlay> gone = portal().moreGamesOverlay;
    ASSERT_TRUE(h->clickButton("buttonExit"));
    EXPECT_FALSE(portal().moreGamesOverlay);
    EXPECT_TRUE(gone.expired() || !gone.lock()->onStage());
    EXPECT_EQ(menu->activations, 1);
    EXPECT_FALSE(TexturePack::getTexturePack("moreGamesMenu")) << "the whole pool is freed";
    // Gives any late callback time to run, which would show as a second activation.
    h->advance(500);
    EXPECT_EQ(menu->activations, 1);
    portal().killMoreGames(); // nothing open: only the buttons again
    EXPECT_EQ(menu->activations, 2);
}

TEST(MoreGamesArt, EightPagesWithTheStoreNotice) {
    auto clip = platform::AssetLibrary::create(MoreGamesOverlay::CLIP_NAME);
    ASSERT_EQ(clip->source(), platform::Clip::Source::Art);
    EXPECT_EQ(clip->totalFrames(), 8);
    EXPECT_NE(clip->text("googlePlayText"), nullptr);
}
} // namespace
