/*
 * Runs the splash screen frame by frame on the virtual clock and checks it from its first picture
 * to the title screen. The picture and question tests boot the whole game through PortalFixture,
 * swap in recorded sounds once the portal is set up, and measure times from the frame on which the
 * first picture appears. After the pictures comes either the first-start question or the direct
 * way to the title, and a simulated device carries the stored answer into a second start. The
 * intro video has a fixture of its own, which builds Main itself so that it can hand it a video.
 */
#include "PortalFixture.h"
#include "SplashSteps.h"

#include "com/game/menu/PublisherMenu.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/textureAtlas/SequenceRaster.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"

#include <cmath>

namespace {

using Options = testsupport::GameHarness::Options;

class PublisherMenuTest : public PortalFixture {
protected:
    std::shared_ptr<splash::RecordingSounds> sounds;
    double t0 = 0; // the splash's first frame

    // Boots and runs to the splash's first frame, with the sounds recorded.
    void toSplash(Options options = {}) {
        boot(std::move(options));
        // Order matters: the recorder replaces gameSounds after the portal's set-up is done and
        // before the first picture appears, so the start sound, which comes with that picture, is
        // caught. t0 is read on the frame where the picture is first found.
        ASSERT_TRUE(runUntil([] { return GlobalVars::gamePortal && GlobalVars::gamePortal->setUpDone(); }));
        sounds = std::make_shared<splash::RecordingSounds>();
        GlobalVars::gameSounds = sounds;
        ASSERT_TRUE(runUntil([this] { return h->find(PublisherMenu::PICTURE_1) != nullptr; }));
        t0 = now();
    }
    // Runs to `ms` after the splash's first frame.
    void at(double ms) {
        // Stops on the first frame at or after the moment, so up to one frame late. A moment
        // already past returns at once, so calls within a test go in ascending order.
        runUntil([&] { return now() >= t0 + ms; }, ms + 100);
    }

    platform::DisplayObject& picture(int n) {
        return *h->find(n == 1 ? PublisherMenu::PICTURE_1 : PublisherMenu::PICTURE_2);
    }
    PublisherMenu* splashMenu() { return dynamic_cast<PublisherMenu*>(GlobalVars::currentMenu.get()); }
    bool questionShown() { return h->find(DecisionBox::NAME) != nullptr; }
};

TEST_F(PublisherMenuTest, ThePicturesComeAndGoOnTheirTimes) {
    toSplash();
    PublisherMenu* menu = splashMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(GlobalVars::introPlaying);
    EXPECT_EQ(menu->section, PublisherMenu::POOL);
    EXPECT_NE(TexturePack::getTexturePack(PublisherMenu::POOL, PublisherMenu::PICTURE_1), nullptr);
    // Drawn at 1.02 of the screen's width (with the pools' 2-unit margin), shown at 1.1.
    EXPECT_NEAR(picture(1).width(), (1024 * 1.02 + 4) * 1.1, 2);
    EXPECT_LT(picture(1).alpha(), 0.01);
    EXPECT_EQ(sounds->count(PublisherMenu::SOUND_START), 1);
    // The second picture, first seen two seconds on, is drawn on the next frame.
    EXPECT_EQ(h->find(PublisherMenu::PICTURE_2), nullptr);
    h->advanceFrames(1);
    EXPECT_NE(TexturePack::getTexturePack(PublisherMenu::POOL, PublisherMenu::PICTURE_2), nullptr);
    // Picture 2 lies directly above picture 1, and both are centred on 512, 384, the middle of a
    // 1024 by 768 stage, although their scales differ.
    EXPECT_EQ(menu->getChildIndex(&picture(2)), menu->getChildIndex(&picture(1)) + 1);
    for (int n : {1, 2}) {
        const platform::Rect b = picture(n).getBounds(&h->stage());
        EXPECT_NEAR(b.x + b.width / 2, 512, 1) << n;
        EXPECT_NEAR(b.y + b.height / 2, 384, 1) << n;
    }

    // What each picture shows from the first frame (ms), as alpha and scale.
    struct Sample {
        double ms;
        double alpha1, scale1, alpha2, scale2;
    };
    constexpr double MID = -1; // strictly between the two ends
    // Picture 1 fades in before 300, shrinks from 1.1 to 1 between 1450 and 1800 and is gone by
    // 2050. Picture 2 waits unseen, is set from scale 1 to 1.1 before 300, then fades in and
    // shrinks together between 2200 and 2550. Rows marked MID fall inside a change, which shows
    // that it is gradual and not a jump.
    const Sample samples[] = {
        {125, MID, 1.1, 0, 1},  {300, 1, 1.1, 0, 1.1}, {1450, 1, 1.1, 0, 1.1}, {1625, 1, MID, 0, 1.1},
        {1800, MID, 1, 0, 1.1}, {2050, 0, 1, 0, 1.1},  {2200, 0, 1, 0, 1.1},   {2375, 0, 1, MID, MID},
        {2550, 0, 1, 1, 1},     {3950, 0, 1, 1, 1},    {4125, 0, 1, MID, 1},
    };
    // MID must lie inside the range by at least 0.001, so a value resting on either end fails.
    // from and to are the lower and upper end, whichever way the value moves.
    auto check = [](const char* what, double actual, double expected, double from, double to) {
        if (expected == MID) {
            EXPECT_GT(actual, from + 1e-3) << what;
            EXPECT_LT(actual, to - 1e-3) << what;
        } else {
            EXPECT_NEAR(actual, expected, 1e-6) << what;
        }
    };
    for (const Sample& s : samples) {
        at(s.ms);
        SCOPED_TRACE(s.ms);
        check("alpha 1", picture(1).alpha(), s.alpha1, 0, 1);
        check("scale 1", picture(1).scaleX(), s.scale1, 1, 1.1);
        check("alpha 2", picture(2).alpha(), s.alpha2, 0, 1);
        check("scale 2", picture(2).scaleX(), s.scale2, 1, 1.1);
        EXPECT_EQ(sounds->count(PublisherMenu::SOUND_JINGLE), s.ms >= 2550 ? 1 : 0);
        EXPECT_FALSE(questionShown());
    }
    ASSERT_EQ(sounds->count(PublisherMenu::SOUND_JINGLE), 1);
    // The samples only place the jingle between 2375 and 2550. The recorded time pins it to 2500,
    // within two frames, or about 33 ms.
    EXPECT_NEAR(sounds->played.back().second - t0, 2500, 2 * FRAME);

    // A tap during the pictures, or Escape, does nothing.
    h->tap(512, 384);
    h->key(platform::KeyboardEvent::ESCAPE);
    at(4200);
    EXPECT_EQ(GlobalVars::currentMenuName, MenuName::PUBLISHER_MENU);
    EXPECT_FALSE(questionShown());
    EXPECT_FALSE(menu->ended());
    at(4300);
    EXPECT_NEAR(picture(2).alpha(), 0, 1e-6);
    EXPECT_TRUE(questionShown()) << "the first desktop start asks";
}

// Both full-screen pictures are made over the preloader's frames, so the
// splash's first frames only show them; they are the pictures that drawing
// them in bands then would make.
TEST_F(PublisherMenuTest, ThePicturesAreMadeAheadOverThePreloadersFrames) {
    using P = PublisherMenu;
    // Only boot() is used, because toSplash() would run on until the splash had taken picture 1,
    // and the pictures must be seen ready before that.
    boot();
    ASSERT_TRUE(runUntil([] { return GlobalVars::gamePortal && GlobalVars::gamePortal->setUpDone(); }));
    EXPECT_TRUE(PicturesAhead::ready(P::POOL, P::PICTURE_1));
    EXPECT_TRUE(PicturesAhead::ready(P::POOL, P::PICTURE_2));
    EXPECT_FALSE(PicturesAhead::waiting(GamePortal::PRE_INIT_POOL, "preloaderMovie"))
        << "taken by the portal";
    EXPECT_NE(TexturePack::getTexturePack(GamePortal::PRE_INIT_POOL, "preloaderMovie"), nullptr);
    ASSERT_TRUE(runUntil([this] { return h->find(P::PICTURE_1) != nullptr; }));
    EXPECT_FALSE(PicturesAhead::waiting(P::POOL, P::PICTURE_1));
    h->advanceFrames(1);
    EXPECT_FALSE(PicturesAhead::waiting(P::POOL, P::PICTURE_2));

    for (int frame : {1, 2}) {
        auto clip = platform::AssetLibrary::create(P::CLIP);
        clip->gotoAndStop(frame);
        // The comparison picture is drawn from the clip at a share of the screen's width, divided
        // by the clip's natural width to give the scale. Each raster covers one frame only and
        // finish() runs it to the end in one go; the result must match the picture made ahead
        // pixel for pixel.
        clip->setScale(h->app().viewport().screenWidthInStage() * P::WIDTH_SHARE / clip->width());
        SequenceRaster raster(*clip, frame, frame, GameAssets::MARGIN, PicturesAhead::BAND_PIXELS);
        raster.finish();
        auto drawnNow = raster.take();
        TexturePack now(*drawnNow);
        auto ahead = TexturePack::getTexturePack(P::POOL, frame == 1 ? P::PICTURE_1 : P::PICTURE_2);
        ASSERT_NE(ahead, nullptr);
        EXPECT_EQ(ahead->offset, now.offset);
        EXPECT_TRUE(ahead->texture->data()->pixels == now.texture->data()->pixels) << "picture " << frame;
    }
}

// The question answered either way; the next start on the same device
// opens the way it was answered, without asking.
TEST_F(PublisherMenuTest, TheFirstStartQuestionIsAskedOnceAndItsAnswerKept) {
    for (bool fullScreen : {true, false}) {
        SCOPED_TRACE(fullScreen ? "Full Screen" : "Windowed");
        // Each pass gets its own device, so the second answer too starts from one that has never
        // been asked.
        splash::Device device;
        toSplash();
        at(4300);
        auto* box = dynamic_cast<DecisionBox*>(h->find(DecisionBox::NAME));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->decisionHeading, "Welcome to Brassmoor Crusader Vantor!");
        EXPECT_EQ(box->decisionMain,
                  "Would you like to play the game in a Full Screen or Windowed mode?\n\nYou "
                  "can change your preference later from the title screen.");
        EXPECT_EQ(box->allowYes, "Full Screen");
        EXPECT_EQ(box->allowNo, "Windowed");
        h->advance(5000);
        EXPECT_EQ(GlobalVars::currentMenuName, MenuName::PUBLISHER_MENU)
            << "the question waits for its answer";

        ASSERT_TRUE(splash::answerFirstStartQuestion(*h, fullScreen));
        const double answeredAt = now();
        EXPECT_EQ(GlobalVars::runFullScreen, fullScreen);
        EXPECT_EQ(h->app().isFullScreen(), fullScreen) << "applied at once";
        // Halfway through the 500 ms pause a tap must not end the splash early. firstSetup is
        // still false here and turns true only by the time the splash has ended, so the answer
        // alone does not yet count as a finished start.
        h->advance(250);
        h->tap(512, 384); // between the answer and the video: nothing
        PublisherMenu* menu = splashMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->ended());
        EXPECT_FALSE(GlobalVars::firstSetup);

        // 500 ms after the answer the video step: this machine has none.
        ASSERT_TRUE(runUntil([&] { return menu->ended(); }, 600));
        EXPECT_NEAR(now() - answeredAt, 500, 3 * FRAME);
        EXPECT_TRUE(GlobalVars::firstSetup);
        EXPECT_EQ(splash::storedSettings().getBool("firstSetup"), true);
        EXPECT_EQ(splash::storedSettings().getBool("runFullScreen"), fullScreen);
        ASSERT_TRUE(runUntil(titleIsUp, 200));
        EXPECT_EQ(GlobalVars::lastMenuName, MenuName::PUBLISHER_MENU);
        EXPECT_EQ(h->find(MenuName::PUBLISHER_MENU), nullptr);
        EXPECT_EQ(TexturePack::getTexturePack(PublisherMenu::POOL), nullptr);
        EXPECT_FALSE(GlobalVars::introPlaying) << "the title lets the keys work again";

        // The device must be kept while the harness still exists. Its contents come back through
        // the boot hook of the next start, where the stored answer makes the splash skip the
        // question.
        device.keep(*h);
        h.reset();
        Options again;
        again.boot = device.restore();
        toSplash(again);
        EXPECT_EQ(GlobalVars::runFullScreen, fullScreen);
        EXPECT_TRUE(GlobalVars::firstSetup);
        ASSERT_TRUE(runUntil(titleIsUp, 4600)) << "no question this time";
        EXPECT_FALSE(questionShown());
        // Without a question the title is up 4350 ms after the first picture, give or take four
        // frames, about 67 ms.
        EXPECT_NEAR(now() - t0, 4250 + 100, 4 * FRAME);
        EXPECT_EQ(GlobalVars::runFullScreen, fullScreen);
        h.reset();
    }
}

TEST_F(PublisherMenuTest, MobileStartsGoFromThePicturesToTheTitle) {
    for (const char* profile : {"ios", "android"}) {
        SCOPED_TRACE(profile);
        Options o;
        o.profile = profile;
        toSplash(o);
        ASSERT_TRUE(runUntil(titleIsUp, 4600));
        EXPECT_NEAR(now() - t0, 4250 + 100, 4 * FRAME);
        EXPECT_TRUE(GlobalVars::firstSetup);
        EXPECT_EQ(splash::storedSettings().getBool("firstSetup"), true);
        h.reset();
    }
}

// The entry object with an intro video of its own: the video plays on every
// desktop start, and a tap anywhere ends it and the splash, once.
class SplashVideoTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 1000.0 / 60;
    std::unique_ptr<testsupport::GameHarness> h;
    std::unique_ptr<Main> game;
    splash::Device device;

    void SetUp() override {
        Options o;
        o.profile = "desktop";
        // A later start: the first-start question has been answered.
        o.boot = [](platform::App&) {
            platform::KeyValueStore store = splash::storedSettings();
            store.set("particlesMax", 200);
            store.set("firstSetup", true);
            ASSERT_TRUE(store.flush());
        };
        h = std::make_unique<testsupport::GameHarness>(o);
        GlobalVars::resetForNewRun();
        Main::Options mo;
        // 600 frames at 60 a second make a video of 10 seconds, all showing one plain texture. The
        // tests below count on that length.
        mo.introVideo = [] {
            std::vector<platform::TexturePtr> frames(600, platform::Texture::solid(1024, 768, 0xFF202020u));
            return std::make_shared<platform::MovieClip>(frames, 60);
        };
        game = std::make_unique<Main>(h->app(), mo);
    }
    // Main was built on h->app(), so it has to go before the harness. The texture packs and
    // globals are cleared while both still exist.
    void TearDown() override {
        TexturePack::deleteAllTexturePacks();
        GlobalVars::resetForNewRun();
        game.reset();
        h.reset();
    }
    bool runUntil(const std::function<bool()>& done, double maxMs) {
        for (double t = 0; t <= maxMs && !done(); t += FRAME)
            h->advanceFrames(1);
        return done();
    }
};

TEST_F(SplashVideoTest, ATapEndsTheVideoAndTheSplashOnce) {
    ASSERT_TRUE(runUntil([this] { return game->videoPlaying(); }, 10000));
    auto* menu = dynamic_cast<PublisherMenu*>(GlobalVars::currentMenu.get());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(h->find(DecisionBox::NAME), nullptr);

    h->key(platform::KeyboardEvent::ESCAPE);
    h->advance(1000);
    EXPECT_TRUE(game->videoPlaying()) << "the keys do not skip it";
    EXPECT_FALSE(menu->ended());

    h->tap(100, 700);
    EXPECT_FALSE(game->videoPlaying());
    EXPECT_TRUE(menu->ended());
    EXPECT_TRUE(runUntil([] { return GlobalVars::currentMenuName == MenuName::MAIN_MENU; }, 200));
    // Holds the title menu itself, so that the later comparison shows the same object still up,
    // not a fresh menu of the same name.
    const auto title = GlobalVars::currentMenu;
    h->tap(100, 700);
    h->advance(500);
    EXPECT_EQ(GlobalVars::currentMenu, title) << "a further tap does nothing";
}

TEST_F(SplashVideoTest, TheVideoReachingItsLastFrameEndsTheSplash) {
    ASSERT_TRUE(runUntil([this] { return game->videoPlaying(); }, 10000));
    auto* menu = dynamic_cast<PublisherMenu*>(GlobalVars::currentMenu.get());
    ASSERT_NE(menu, nullptr);
    // 9000 of the video's 10000 ms must pass without an end, and the rest has to finish within
    // 1100 ms, which leaves 100 ms to spare.
    h->advance(9000);
    EXPECT_TRUE(game->videoPlaying());
    EXPECT_TRUE(runUntil([this] { return !game->videoPlaying(); }, 1100));
    EXPECT_TRUE(menu->ended());
    EXPECT_TRUE(runUntil([] { return GlobalVars::currentMenuName == MenuName::MAIN_MENU; }, 200));
}

} // namespace
