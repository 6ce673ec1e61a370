#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "com/twsTools/TestClips.h"
#include "com/twsTools/textureAtlas/SequenceRaster.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"

namespace {

// The largest difference of one channel between two cells (straight alpha),
// or -1 when their sizes differ.
int largestDifference(const platform::Bitmap& a, const platform::Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(int((a.pixelAt(x, y) >> shift) & 0xFF) -
                                                 int((b.pixelAt(x, y) >> shift) & 0xFF)));
    return worst;
}

// The clip's frames in bands of about `bandPixels`, against drawn at once:
// the largest difference over every cell.
int bandedAgainstAtOnce(const std::function<std::unique_ptr<platform::Clip>()>& make, int first, int last,
                        long long bandPixels) {
    auto whole = make();
    auto atOnce = SpriteSequence::drawNewPack(*whole, first, last, 2);
    auto clip = make();
    SequenceRaster raster(*clip, first, last, 2, bandPixels);
    int bands = 1;
    while (!raster.drawBand())
        ++bands;
    EXPECT_GT(bands, atOnce->total_cells) << "more than a band a frame";
    EXPECT_EQ(clip->currentFrame(), whole->currentFrame()) << "left on the last frame";
    auto banded = raster.take();
    EXPECT_EQ(banded->sktWid, atOnce->sktWid);
    EXPECT_EQ(banded->sktHeight, atOnce->sktHeight);
    EXPECT_EQ(banded->cell_offset, atOnce->cell_offset);
    EXPECT_EQ(banded->total_cells, atOnce->total_cells);
    EXPECT_EQ(banded->sprites.size(), atOnce->sprites.size());
    int worst = 0;
    for (std::size_t i = 0; i < banded->sprites.size() && i < atOnce->sprites.size(); ++i)
        worst = std::max(worst, largestDifference(*banded->sprites[i], *atOnce->sprites[i]));
    return worst;
}

} // namespace

// Plain fills with edges on fractions of a pixel, frames of different
// bounds (pictures that start on a fraction of a row): bands meet without
// a seam, whatever their height.
TEST(SequenceRaster, BandsOfPlainArtMeetWithoutASeam) {
    cliptest::EmptyRegistry fresh;
    cliptest::RegisteredBoxes art("Banded", {{-50.3, -30.6, 100.6, 60.2}, {-20.5, -40.25, 41, 81.5}},
                                  0xC08020);
    for (long long bandPixels : {1LL, 7 * 105LL, 30 * 105LL}) {
        SCOPED_TRACE(bandPixels);
        EXPECT_EQ(bandedAgainstAtOnce([&] { return art.create(); }, 1, 2, bandPixels), 0);
    }
}

// Art with gradients and text, several frames, a turned clip: within a
// few levels of the picture drawn at once (cairo places a gradient by the
// area drawn, so its rounding moves with the band).
TEST(SequenceRaster, GradientsInBandsComeWithinAFewLevelsOfOnesDrawnAtOnce) {
    struct Case {
        std::string linkage;
        int first, last;
        double scale, rotation;
    };
    const Case cases[] = {
        {"PublisherMC", 1, 1, 0.3, 0},
        {"PreloaderMovieMC", 0, 0, 0.5, 0},
        {"LoadingWheelMC", 1, 2, 0.7, 0.3},
    };
    for (const Case& c : cases) {
        auto make = [&] {
            auto clip = platform::AssetLibrary::create(c.linkage);
            clip->setScale(c.scale);
            if (c.rotation != 0) clip->setRotation(c.rotation);
            return clip;
        };
        for (long long bandPixels : {777LL, 9000LL}) {
            SCOPED_TRACE(c.linkage + " in bands of " + std::to_string(bandPixels) + " pixels");
            EXPECT_LE(bandedAgainstAtOnce(make, c.first, c.last, bandPixels), 3);
        }
    }
}

// A raster of no frames is done at once and gives an empty sequence.
TEST(SequenceRaster, NoFramesIsDoneAtOnce) {
    auto clip = platform::AssetLibrary::create("PublisherMC");
    SequenceRaster raster(*clip, 2, 1, 2, 1000);
    EXPECT_TRUE(raster.done());
    EXPECT_TRUE(raster.drawBand());
    auto set = raster.take();
    EXPECT_TRUE(set->sprites.empty());
    EXPECT_EQ(set->total_cells, 0);
}
