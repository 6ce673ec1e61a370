#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/twsTools/TestClips.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/assets/ClipTestSupport.h"
#include "platform/runtime/App.h"

using cliptest::RegisteredBoxes;

namespace {

struct PicturesAheadTest : ::testing::Test {
    platform::App app;
    cliptest::EmptyRegistry fresh;
    // 200 x 100 units: with the margin, 204 x 104 pixels, 16 rows a band.
    RegisteredBoxes art{"WideBanner", {{-100, -50, 200, 100}}, 0x2060C0};

    std::unique_ptr<platform::Clip> scaled(double s) const {
        auto clip = art.create();
        clip->setScale(s);
        return clip;
    }
    static std::vector<std::uint32_t> pixelsOf(const platform::Image& image) {
        return image.texture()->data()->pixels;
    }
};

} // namespace

TEST_F(PicturesAheadTest, APictureIsMadeOverTheFramesAndHandedToTheScreenThatAsks) {
    const long long bandPixels = PicturesAhead::BAND_PIXELS;
    PicturesAhead::drawAhead(scaled(1.5), "banners", "wide", 1, 1);
    EXPECT_TRUE(PicturesAhead::waiting("banners", "wide"));
    EXPECT_EQ(art.log->draws(), 0) << "nothing is drawn in the frame that asks";
    // 304 x 154 pixels: measured on one frame, 46 816 pixels in one band on
    // the next (within the frame's share), the texture on the third.
    ASSERT_LT(304LL * 154, bandPixels);
    app.advance(1000.0 / 60);
    EXPECT_EQ(art.log->draws(), 0);
    app.advance(1000.0 / 60);
    EXPECT_EQ(art.log->draws(), 1);
    EXPECT_FALSE(PicturesAhead::ready("banners", "wide"));
    app.advance(1000.0 / 60);
    EXPECT_TRUE(PicturesAhead::ready("banners", "wide"));
    EXPECT_TRUE(TexturePack::filedPacks().empty()) << "not filed until asked for";

    auto image = GameAssets::convertToImage(*scaled(1.5), "banners", "wide");
    EXPECT_EQ(art.log->draws(), 1) << "the screen's frame draws nothing";
    EXPECT_FALSE(PicturesAhead::waiting("banners", "wide"));
    ASSERT_NE(TexturePack::getTexturePack("banners", "wide"), nullptr);
    EXPECT_EQ(image->texture()->data(), TexturePack::getTexturePack("banners", "wide")->texture->data());

    const auto aheadPixels = pixelsOf(*image);
    const double pivotX = image->pivotX(), pivotY = image->pivotY();
    TexturePack::deleteAllTexturePacks();
    auto drawnNow = GameAssets::convertToImage(*scaled(1.5), "banners", "wide");
    EXPECT_EQ(pixelsOf(*drawnNow), aheadPixels);
    EXPECT_EQ(drawnNow->pivotX(), pivotX);
    EXPECT_EQ(drawnNow->pivotY(), pivotY);
}

TEST_F(PicturesAheadTest, APictureAskedForBeforeItIsMadeIsFinishedAtOnce) {
    PicturesAhead::drawAhead(scaled(4), "banners", "wide", 1, 1);
    app.advance(3 * 1000.0 / 60); // measured, then two bands of 81 rows of 804
    EXPECT_EQ(art.log->draws(), 2);
    auto image = GameAssets::convertToImage(*scaled(4), "banners", "wide");
    EXPECT_EQ(art.log->draws(), 5) << "the other three bands at once";
    const auto aheadPixels = pixelsOf(*image);
    TexturePack::deleteAllTexturePacks();
    EXPECT_EQ(pixelsOf(*GameAssets::convertToImage(*scaled(4), "banners", "wide")), aheadPixels);
}

TEST_F(PicturesAheadTest, AnotherClipOrAFreedPoolHasThePictureDrawnAsBefore) {
    // Another size: drawn at once at the size asked; the one made ahead is dropped.
    PicturesAhead::drawAhead(scaled(1.5), "banners", "wide", 1, 1);
    app.advance(5 * 1000.0 / 60);
    const int ahead = art.log->draws();
    auto image = GameAssets::convertToImage(*scaled(2), "banners", "wide");
    EXPECT_EQ(art.log->draws(), ahead + 1);
    EXPECT_EQ(image->texture()->width(), 404);
    EXPECT_FALSE(PicturesAhead::waiting("banners", "wide"));

    // Other frames, texts or looks count as another picture too.
    PicturesAhead::drawAhead(scaled(1.5), "banners", "tall", 1, 1);
    auto faded = scaled(1.5);
    faded->setAlpha(0.5);
    GameAssets::convertToImage(*faded, "banners", "tall");
    EXPECT_EQ(art.log->draws(), ahead + 2);

    // Freeing the pool forgets what waits in it, before or after it is made.
    PicturesAhead::drawAhead(scaled(1.5), "banners", "wide2", 1, 1);
    PicturesAhead::drawAhead(scaled(1.5), "flags", "wide", 1, 1);
    TexturePack::deleteTexturePack("banners");
    EXPECT_FALSE(PicturesAhead::waiting("banners", "wide2"));
    EXPECT_TRUE(PicturesAhead::waiting("flags", "wide"));
    TexturePack::deleteAllTexturePacks();
    EXPECT_FALSE(PicturesAhead::waiting("flags", "wide"));
    app.advance(1000);
    EXPECT_EQ(art.log->draws(), ahead + 2);
}

// Art from a file is read on a frame of its own (what its first measure
// and band would read), so that neither of those frames pays for it; the
// picture is the one drawn at once.
TEST_F(PicturesAheadTest, ArtFromAFileIsReadOnAFrameOfItsOwnBeforeItIsMeasured) {
    cliptest::ArtFolder folder;
    const std::string crest = cliptest::svg(R"S(<g id="f1">
        <rect x="-50" y="-20" width="100" height="40" fill="#804020" opacity="0.75"/>
        <circle r="12" fill="#f0d060"/></g>)S");
    folder.write("Crest", crest);
    folder.write("CrestAtOnce", crest);
    PicturesAhead::drawAhead(platform::AssetLibrary::create("Crest"), "crests", "crest", 1, 1);
    app.advance(1000.0 / 60);
    EXPECT_EQ(platform::AssetLibrary::create("Crest")->readArt(), 0u) << "read on the first frame";
    app.advance(2 * 1000.0 / 60); // measured, then its one band
    EXPECT_FALSE(PicturesAhead::ready("crests", "crest")) << "the read took a frame of its own";
    app.advance(1000.0 / 60); // the texture
    ASSERT_TRUE(PicturesAhead::ready("crests", "crest"));

    auto image = GameAssets::convertToImage(*platform::AssetLibrary::create("Crest"), "crests", "crest");
    auto atOnce =
        GameAssets::convertToImage(*platform::AssetLibrary::create("CrestAtOnce"), "crests", "atOnce");
    EXPECT_EQ(pixelsOf(*image), pixelsOf(*atOnce));
    EXPECT_TRUE(folder.warnings.empty());
}

TEST_F(PicturesAheadTest, ASecondRequestForTheSamePictureKeepsTheWorkDone) {
    PicturesAhead::drawAhead(scaled(1.5), "banners", "wide", 1, 1);
    app.advance(3 * 1000.0 / 60);
    ASSERT_TRUE(PicturesAhead::ready("banners", "wide"));
    PicturesAhead::drawAhead(scaled(1.5), "banners", "wide", 1, 1);
    EXPECT_TRUE(PicturesAhead::ready("banners", "wide"));
    app.advance(3 * 1000.0 / 60);
    EXPECT_EQ(art.log->draws(), 1) << "nothing drawn again";
    PicturesAhead::drawAhead(scaled(2), "banners", "wide", 1, 1); // the window changed shape
    EXPECT_FALSE(PicturesAhead::ready("banners", "wide"));
    app.advance(4 * 1000.0 / 60); // 404 x 204 pixels: two bands
    GameAssets::convertToImage(*scaled(2), "banners", "wide");
    EXPECT_EQ(art.log->draws(), 3);
}

// Other work runs a step a frame beside the pictures, in the order asked
// for, until each says it is done; a pool let go of takes its work with it.
TEST_F(PicturesAheadTest, OtherWorkStepsBesideThePicturesUntilDoneOrItsPoolIsFreed) {
    std::vector<std::string> done;
    auto steps = [&](std::string name, int count) {
        return [&done, name, left = count]() mutable {
            done.push_back(name);
            return --left > 0;
        };
    };
    PicturesAhead::drawAhead(scaled(1.5), "banners", "wide", 1, 1);
    PicturesAhead::workAhead("words", steps("a", 2));
    PicturesAhead::workAhead("words", steps("b", 1));
    PicturesAhead::workAhead("names", steps("c", 5));
    app.advance(1000.0 / 60);
    EXPECT_EQ(done, (std::vector<std::string>{"a"})) << "one step beside the picture's measure";
    EXPECT_EQ(art.log->draws(), 0);
    app.advance(1000.0 / 60);
    EXPECT_EQ(art.log->draws(), 1) << "the picture's band on the same frame";
    app.advance(2 * 1000.0 / 60);
    EXPECT_EQ(done, (std::vector<std::string>{"a", "a", "b", "c"}));
    PicturesAhead::forget("names");
    app.advance(3 * 1000.0 / 60);
    EXPECT_EQ(done.size(), 4u) << "the freed pool's work is not done";
    EXPECT_TRUE(PicturesAhead::ready("banners", "wide"));
    PicturesAhead::forgetAll();
}
