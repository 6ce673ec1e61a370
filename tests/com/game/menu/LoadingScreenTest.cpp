/*
 * Drives the loading screen through the portal on a clock the tests advance themselves, and checks
 * how it is built, revealed, kept on top, fitted to the screen and removed. Tests of the first
 * fixture call show(), which scripts the random draws and notes the time, then step with at() to a
 * time counted from that showing, so times have to rise within a showing. The screen lies under a
 * black cover that stays on after the screen itself turns visible, and many checks concern which
 * of the two is on the stage. The picture's fit is tested apart, with a new harness for each
 * profile.
 */
#include "PortalFixture.h"

#include "com/game/menu/LoadingScreen.h"
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/knowledge/LoadingQuoteTexts.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Options = testsupport::GameHarness::Options;

class LoadingScreenTest : public PortalFixture {
protected:
    // Clock reading at the latest showing and the zero point of at(). A second show() moves it, so
    // later times count from the newer screen.
    double shownAt = 0;

    void SetUp() override {
        Options o;
        o.windowWidth = 1366; // the screen shows more than the stage on either side
        toTitle(o);
    }
    // Shows a loading screen with the given draw for the quote's kind; the
    // line of that kind is drawn from the same looks stream after it, and
    // the game's stream gives none.
    std::shared_ptr<LoadingScreen> show(double quoteDraw = 0.1) {
        RandomStreams::Override draws(
            std::make_shared<ScriptedRandomSource>(),
            std::make_shared<ScriptedRandomSource>(std::initializer_list<double>{quoteDraw, 0.5}));
        portal().doLoadingScreen("sail");
        shownAt = now();
        return portal().loadingScreen;
    }
    // Advances by what is left until the wanted time: with a showing at 3000 and the clock at
    // 3550, at(750) advances 200.
    void at(double ms) { h->advance(shownAt + ms - now()); }
    int indexOf(const platform::DisplayObject* obj) { return h->stage().getChildIndex(obj); }
    bool onTopOfStage(const platform::DisplayObject* obj) {
        return indexOf(obj) == h->stage().numChildren() - 1;
    }
    static std::string quoteOf(const LoadingScreen& s) { return s.loadingTextMC->textOf("secondaryText"); }
};

TEST_F(LoadingScreenTest, AShowingFreesThePoolsAndBuildsTheScreenUnderABlackCover) {
    auto clip = platform::AssetLibrary::create("PopupTextMC");
    // A pack in a pool that has nothing to do with loading, made first so that its absence
    // afterwards proves the showing frees more than its own section.
    GameAssets::convertToImage(*clip, "leftBehind", "picture");
    auto screen = show();

    EXPECT_EQ(TexturePack::getTexturePack("leftBehind"), nullptr) << "every pool is freed";
    EXPECT_EQ(h->app().cursor(), GamePortal::HOURGLASS_CURSOR);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->x(), 512);
    EXPECT_EQ(screen->y(), 384);
    EXPECT_FALSE(screen->visible());

    ASSERT_NE(screen->whiteQuad, nullptr);
    // A borrowed reference: the cover is removed at about 1500 ms, so every check through it has
    // to come before at(1500).
    const platform::Quad& cover = *screen->whiteQuad;
    const platform::Viewport v = h->app().viewport();
    EXPECT_EQ(cover.parent(), &h->stage()) << "on the stage itself";
    EXPECT_TRUE(onTopOfStage(&cover));
    EXPECT_EQ(indexOf(screen.get()), indexOf(&cover) - 1);
    EXPECT_EQ(cover.color(), 0x000000u);
    EXPECT_EQ(cover.alpha(), 1);
    // The cover reaches 2 units past the screen on each side. With a left edge of -171 and a width
    // of 1366 it runs from -173 to 1197, while the screen ends at 1195.
    EXPECT_DOUBLE_EQ(cover.x(), v.screenLeft() - 2);
    EXPECT_DOUBLE_EQ(cover.y(), -2);
    EXPECT_DOUBLE_EQ(cover.width(), v.screenWidthInStage() + 4);
    EXPECT_DOUBLE_EQ(cover.height(), v.screenHeightInStage() + 4);

    // Bottom to top: picture, quote, inner wheel, outer wheel, logo.
    const std::vector<const platform::DisplayObject*> order{
        screen->loadingImage.get(), screen->loadingTextImage.get(), screen->loadingWheel2.get(),
        screen->loadingWheel.get(), screen->loadingLogo.get()};
    ASSERT_EQ(screen->numChildren(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(screen->getChildAt(i), order[static_cast<std::size_t>(i)]) << i;
    auto centreOf = [&](const platform::DisplayObject* o) {
        const platform::Rect b = o->getBounds(screen.get());
        return platform::Point{b.x + b.width / 2, b.y + b.height / 2};
    };
    at(1500);
    EXPECT_NEAR(centreOf(screen->loadingImage.get()).x, 0, 1);
    EXPECT_NEAR(centreOf(screen->loadingImage.get()).y, 0, 1);
    EXPECT_NEAR(centreOf(screen->loadingTextImage.get()).y, 80, 1);
    for (const platform::DisplayObject* o : {order[2], order[3], order[4]}) {
        EXPECT_NEAR(centreOf(o).x, 0, 1);
        EXPECT_NEAR(centreOf(o).y, -10, 1);
    }
    EXPECT_NEAR(screen->loadingWheel2->scaleX(), 0.9, 1e-9);
    EXPECT_NEAR(screen->loadingWheel->scaleX(), 1, 1e-9);
    // Full screen on the desktop: the picture 1.1 times the screen's height, in proportion.
    const platform::Rect picture = screen->loadingImage->getBounds(screen.get());
    EXPECT_NEAR(picture.height, v.screenHeightInStage() * 1.1, 6);
    for (const char* sequence : {"loadingImage", "loadingText", "compass", "compass2", "logo"})
        EXPECT_NE(TexturePack::getTexturePack(LoadingScreen::SECTION, sequence), nullptr) << sequence;
    EXPECT_EQ(screen->loadingTextMC->textOf("gradientHeading.gradientText.headingText"), "");
}

// The large pictures made ahead on the screen before are taken by the
// showing, which draws only its quote then; whatever else waited goes
// with the other pools. The picture made ahead has the size of one drawn
// at the press.
TEST_F(LoadingScreenTest, APictureMadeAheadIsTakenAndTheRestGoes) {
    auto drawnHere = [] { return GameAssets::packsDrawnOnTheSpot(LoadingScreen::SECTION); };
    long long before = drawnHere();
    auto plain = show();
    EXPECT_EQ(drawnHere() - before, 5) << "every picture drawn at the press";
    // Copied as plain numbers now, because the removal below frees the pictures of this section.
    const int width = plain->loadingImage->texture()->width(),
              height = plain->loadingImage->texture()->height();
    portal().killLoadingScreen();
    at(2000);

    LoadingScreen::drawPicturesAhead();
    PicturesAhead::drawAhead(platform::AssetLibrary::create("PopupTextMC"), "leftBehind", "picture", 1, 1);
    // Gives the pictures time to be finished before the press. The baseline is read again
    // afterwards, so that only the second showing counts: five pictures less the four made ahead
    // leave one.
    h->advance(200);
    before = drawnHere();
    auto screen = show();
    EXPECT_EQ(drawnHere() - before, 1) << "only the quote drawn at the press";
    EXPECT_FALSE(PicturesAhead::waiting("leftBehind", "picture"));
    EXPECT_EQ(screen->loadingImage->texture()->width(), width);
    EXPECT_EQ(screen->loadingImage->texture()->height(), height);
}

TEST_F(LoadingScreenTest, TheScreenIsRevealedOnItsTimes) {
    // Two frames of slack on either side of a step, so that a check does not depend on which frame
    // the step falls on.
    constexpr double F = 2 * FRAME;
    auto screen = show();
    at(550 - F);
    EXPECT_FALSE(screen->visible());
    EXPECT_EQ(screen->loadingLogo->alpha(), 0);
    at(550 + F);
    EXPECT_TRUE(screen->visible());
    at(750 - F);
    EXPECT_EQ(screen->loadingLogo->alpha(), 0);
    // Halfway through the logo's fade from 750 to 1000 ms. The cover stays opaque until 1000, so
    // this fade happens beneath it.
    at(875);
    EXPECT_GT(screen->loadingLogo->alpha(), 0);
    EXPECT_LT(screen->loadingLogo->alpha(), 1);
    at(1000 - F);
    EXPECT_EQ(screen->whiteQuad->alpha(), 1);
    EXPECT_EQ(screen->loadingWheel->scaleX(), 0);
    at(1000 + F);
    EXPECT_EQ(screen->loadingLogo->alpha(), 1);
    // Halfway through the outer wheel's growth, 1000 to 1250 ms, while the cover has begun a fade
    // that lasts until 1500. The inner wheel follows 200 ms later, from 1200 to 1450.
    at(1125);
    EXPECT_GT(screen->loadingWheel->scaleX(), 0);
    EXPECT_LT(screen->whiteQuad->alpha(), 1);
    at(1200 - F);
    EXPECT_EQ(screen->loadingWheel2->scaleX(), 0);
    at(1250 + F);
    EXPECT_NEAR(screen->loadingWheel->scaleX(), 1, 1e-9);
    EXPECT_GT(screen->whiteQuad->alpha(), 0);
    at(1325);
    EXPECT_GT(screen->loadingWheel2->scaleX(), 0);
    at(1450 + F);
    EXPECT_NEAR(screen->loadingWheel2->scaleX(), 0.9, 1e-9);
    at(1500 + F);
    EXPECT_EQ(screen->whiteQuad, nullptr);
    EXPECT_EQ(h->find("loadingCover"), nullptr);
}

TEST_F(LoadingScreenTest, TheQuoteIsASayingATipOrARallyingCall) {
    const auto& tips = LoadingQuoteTexts::survivalTips();
    const auto& calls = LoadingQuoteTexts::arenaCalls();
    const auto& sayings = LoadingQuoteTexts::strategySayings();
    auto inList = [](const std::vector<std::string>& list, const std::string& text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    };
    // A saying is listed without its author and shown with a tail appended, so the tail is cut off
    // before the lookup. The length is tested first, which keeps the subtraction from wrapping
    // below zero for a text shorter than the tail.
    auto isSaying = [&](const std::string& text) {
        const std::string tail = "\n\n -" + LoadingQuoteTexts::strategyAuthor();
        return text.size() > tail.size() && text.ends_with(tail) &&
               inList(sayings, text.substr(0, text.size() - tail.size()));
    };
    enum Kind { SAYING, TIP, CALL };
    struct Case {
        bool survival;
        double draw;
        Kind kind;
    };
    // The draws sit on both sides of each limit. In a campaign 5/6, about 0.8333, is already a tip
    // while 0.83 is still a saying; in survival the change from tip to rallying call lies between
    // 0.95 and 0.96.
    const Case cases[] = {
        {false, 0.0, SAYING}, {false, 0.83, SAYING}, {false, 5.0 / 6, TIP}, {false, 0.99, TIP},
        {true, 0.0, TIP},     {true, 0.95, TIP},     {true, 0.96, CALL},    {true, 0.999, CALL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.draw) + (c.survival ? " survival" : ""));
        GlobalVars::gameDataObject = std::make_shared<GameDataObject>();
        GlobalVars::saveGameObject->gameMode = c.survival ? GameModes::SURVIVAL : GameModes::CAMPAIGN;
        // The quote is returned as a copy, so the string stays good after the next showing
        // replaces the screen it came from.
        const std::string quote = quoteOf(*show(c.draw));
        EXPECT_EQ(isSaying(quote), c.kind == SAYING) << quote;
        EXPECT_EQ(inList(tips, quote), c.kind == TIP) << quote;
        EXPECT_EQ(inList(calls, quote), c.kind == CALL) << quote;
    }
    // Survival counts only while a game is running.
    GlobalVars::gameDataObject = nullptr;
    GlobalVars::saveGameObject->gameMode = GameModes::SURVIVAL;
    // The draw of 0.5 is the telling one: it gives a saying by the campaign limits and would give
    // a tip by those of survival. At 0.9 both give a tip.
    EXPECT_TRUE(isSaying(quoteOf(*show(0.5))));
    EXPECT_TRUE(inList(tips, quoteOf(*show(0.9))));
}

TEST_F(LoadingScreenTest, FromItsFirstSecondAndAHalfTheScreenIsKeptOnTop) {
    auto screen = show();
    h->advance(100);
    auto early = std::make_shared<platform::Sprite>();
    h->stage().addChild(early); // a menu reached 100 ms after the showing
    at(1500 - 2 * FRAME);
    EXPECT_TRUE(onTopOfStage(early.get())) << "above the screen until 1500 ms";
    EXPECT_FALSE(portal().loadingStuff);
    at(1500 + 2 * FRAME);
    EXPECT_TRUE(portal().loadingStuff);
    EXPECT_TRUE(onTopOfStage(screen.get()));
    auto late = std::make_shared<platform::Sprite>();
    h->stage().addChild(late);
    h->advanceFrames(1);
    EXPECT_TRUE(onTopOfStage(screen.get())) << "anything added later is drawn beneath it";
}

TEST_F(LoadingScreenTest, RemovalTakesTheScreenAndItsPicturesAway) {
    auto screen = show();
    at(2000);
    portal().killLoadingScreen();
    EXPECT_FALSE(portal().loadingStuff);
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_TRUE(screen->killed());
    EXPECT_EQ(TexturePack::getTexturePack(LoadingScreen::SECTION), nullptr);
    EXPECT_EQ(portal().loadingScreen, screen) << "the portal keeps its handle";
    const double turned = screen->loadingWheel->rotation();
    screen->updateLoadingBar();
    EXPECT_EQ(screen->loadingWheel->rotation(), turned) << "a removed screen does not turn";
    portal().killLoadingScreen(); // a second removal does nothing
    h->advance(2500);
    EXPECT_EQ(screen->parent(), nullptr);
}

TEST_F(LoadingScreenTest, ARemovalWithinItsFirstHalfSecondIsNeverSeen) {
    auto screen = show();
    // 300 ms lies before the screen turns visible at 550 and before the flag's step at 1500, so
    // both steps come due after the removal. The first no longer shows anything; the second still
    // sets the flag.
    at(300);
    portal().killLoadingScreen();
    EXPECT_EQ(h->find("loadingCover"), nullptr) << "the black ends at once";
    at(2000);
    EXPECT_FALSE(screen->visible());
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_TRUE(portal().loadingStuff) << "the flag set late stays until the next removal";
    EXPECT_EQ(indexOf(screen.get()), -1);
}

TEST_F(LoadingScreenTest, TheFollowUpRemovalSparesANewerScreen) {
    auto first = show();
    at(1600);
    portal().killLoadingScreen();
    h->advance(500);
    auto second = show();
    // This is 2100 ms after the first screen's removal, and also past the 1500 ms at which the
    // second one starts to be kept on top.
    h->advance(1600); // past the first removal's follow-up
    EXPECT_EQ(second->parent(), &h->stage());
    EXPECT_TRUE(onTopOfStage(second.get()));
    EXPECT_FALSE(second->killed());
}

TEST_F(LoadingScreenTest, TwoShowingsInARowLeaveOneScreen) {
    auto first = show();
    h->advance(200);
    auto clip = platform::AssetLibrary::create("PopupTextMC");
    // Filled between the two showings, so that its absence later proves the second showing frees
    // the pools too, even with the first screen still up.
    GameAssets::convertToImage(*clip, "leftBehind", "picture");
    auto second = show();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->killed());
    EXPECT_EQ(h->findAll("LoadingScreen").size(), 1u);
    EXPECT_EQ(h->findAll("loadingCover").size(), 1u);
    EXPECT_EQ(TexturePack::getTexturePack("leftBehind"), nullptr);
    // The second screen's pictures carry the same names as the first one's, so the old ones have
    // to be freed before the new are drawn; freed later, this would be null.
    EXPECT_NE(TexturePack::getTexturePack(LoadingScreen::SECTION, "logo"), nullptr);
}

TEST_F(LoadingScreenTest, NinetyTicksTurnTheWheelsHalfATurnApart) {
    auto screen = show();
    // The clock stands still, so only these calls turn the wheels. Each tick is 2 degrees, outer
    // wheel forward and inner wheel back: 45 ticks give 90 and -90.
    for (int i = 0; i < 45; ++i)
        screen->updateLoadingBar();
    EXPECT_NEAR(screen->loadingWheel->rotation(), std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(screen->loadingWheel2->rotation(), -std::numbers::pi / 2, 1e-9);
    for (int i = 0; i < 45; ++i)
        screen->updateLoadingBar();
    // After 90 ticks the wheels stand at 180 and -180 degrees, which is one and the same angle, so
    // the sign is left out.
    EXPECT_NEAR(std::abs(screen->loadingWheel->rotation()), std::numbers::pi, 1e-9);
    EXPECT_NEAR(std::abs(screen->loadingWheel2->rotation()), std::numbers::pi, 1e-9);
}

// How the picture is fitted: its height on the desktop (1.1 of the screen in
// full screen, 1.02 in a window), its width on mobile (1.02).
class LoadingScreenFitTest : public PortalFixture {};

TEST_F(LoadingScreenFitTest, ThePictureFitsTheScreenByProfile) {
    struct Case {
        const char* profile;
        bool fullScreen;
        double share;
        bool byHeight;
    };
    const Case cases[] = {{"desktop", true, 1.1, true},
                          {"desktop", false, 1.02, true},
                          {"ios", true, 1.02, false},
                          {"android", false, 1.02, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + (c.fullScreen ? " full screen" : " windowed"));
        Options o;
        o.profile = c.profile;
        o.windowWidth = 1280;
        o.windowHeight = 720;
        toTitle(o);
        // Set after the start-up and before the showing, which sizes the picture by it as it
        // builds the screen.
        GlobalVars::runFullScreen = c.fullScreen;
        portal().doLoadingScreen("sail");
        const auto& screen = portal().loadingScreen;
        const platform::Viewport v = h->app().viewport();
        const platform::Rect b = screen->loadingImage->getBounds(screen.get());
        if (c.byHeight) {
            EXPECT_NEAR(b.height, v.screenHeightInStage() * c.share, 6);
        } else {
            EXPECT_NEAR(b.width, v.screenWidthInStage() * c.share, 6);
        }
        // The harness goes last, because screen refers to the portal's own handle; the next
        // profile then starts from a new one.
        h.reset();
    }
}

} // namespace
