/*
 * Checks how a clip's frames become a set of equally sized bitmap cells, using boxes of known
 * bounds and colour so that sizes, offsets and single pixels can be worked out by hand. Each test
 * registers its art, creates a clip and has drawNewPack turn a range of frames into a sequence.
 * The cell is the union of the frames' bounds plus a margin, and cell_offset ties its top left
 * corner back to the clip's origin.
 */
#include <gtest/gtest.h>

#include "com/twsTools/TestClips.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/SpriteSequence.h"
#include "platform/assets/ColorTransform.h"
#include "support/GameHarness.h"

using cliptest::RegisteredBoxes;
using platform::Rect;

namespace {
// Fractions such as -50.3 are not exact in binary, so the points are compared with a small
// tolerance.
void expectPoint(platform::Point p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}
} // namespace

// The worked example: bounds (-50.3, -30) of 100.6 x 60 with the margin of 2.
TEST(SpriteSequenceDrawing, FractionalBoundsGiveTheFrameBitmapCellAndPivot) {
    cliptest::EmptyRegistry fresh;
    const Rect bounds{-50.3, -30, 100.6, 60};
    // The painter covers more than its bounds, so the frame bitmap's edge shows.
    RegisteredBoxes art("Fraction", {bounds}, 0xC00000, {{-80, -50, 160, 100}});

    // The margin goes on every side: -50.3 - 2 = -52.3 and 100.6 + 4 = 104.6. The frame bitmap
    // cuts that to 104, while the cell below takes 105 to hold the fraction.
    auto frame = SpriteSequence::frameRectangle(bounds, 2);
    EXPECT_NEAR(frame.rect.x, -52.3, 1e-9);
    EXPECT_NEAR(frame.rect.y, -32, 1e-9);
    EXPECT_NEAR(frame.rect.width, 104.6, 1e-9);
    EXPECT_NEAR(frame.rect.height, 64, 1e-9);
    EXPECT_EQ(frame.bitmapWidth, 104);
    EXPECT_EQ(frame.bitmapHeight, 64);

    auto clip = art.create();
    auto set = SpriteSequence::drawNewPack(*clip, 1, 1, 2);
    EXPECT_EQ(set->sktWid, 105);
    EXPECT_EQ(set->sktHeight, 64);
    expectPoint(set->cell_offset, -52.3, -32);
    EXPECT_EQ(set->total_cells, 1);
    ASSERT_EQ(set->sprites.size(), 1u);
    const auto& cell = *set->sprites[0];
    EXPECT_EQ(cell.width(), 105);
    EXPECT_EQ(cell.height(), 64);
    // Column 103 is the last one of the frame bitmap, and it is painted because the art reaches
    // past its bounds.
    EXPECT_EQ(cell.pixelAt(103, 10), cliptest::opaque(0xC00000));
    EXPECT_EQ(cell.pixelAt(104, 10), 0u) << "the cell's last column lies past the 104-pixel frame bitmap";

    auto image = GameAssets::convertToImage(*art.create(), "P", "fraction");
    // The pivot is the cell offset with its sign turned, which puts the clip's origin at the
    // image's own position.
    EXPECT_NEAR(image->pivotX(), 52.3, 1e-9);
    EXPECT_NEAR(image->pivotY(), 32, 1e-9);
    EXPECT_EQ(image->texture()->width(), 105);
}

TEST(SpriteSequenceDrawing, FirstFrameZeroIsOneAndLastFrameZeroIsTheLast) {
    struct Case {
        int first, last;
        std::vector<int> drawn;
    };
    const std::vector<Case> cases = {
        {0, 0, {1, 2, 3}}, {0, 1, {1}}, {2, 0, {2, 3}}, {1, 2, {1, 2}}, {3, 3, {3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("frames " + std::to_string(c.first) + " to " + std::to_string(c.last));
        RegisteredBoxes art("Three", {{0, 0, 10, 10}, {0, 0, 20, 10}, {0, 0, 30, 10}}, 0x00A000);
        auto clip = art.create();
        auto set = SpriteSequence::drawNewPack(*clip, c.first, c.last, 2);
        // The log lists the frames that were painted, in order, so an extra or repeated frame
        // would show.
        EXPECT_EQ(art.log->frames, c.drawn);
        EXPECT_EQ(set->total_cells, int(c.drawn.size()));
        EXPECT_EQ(set->sprites.size(), c.drawn.size());
        // Frames are 10, 20 and 30 wide, so the last one drawn is the widest: frames 2 to 3 give
        // 30 + 4 = 34.
        EXPECT_EQ(set->sktWid, 10 * c.drawn.back() + 4) << "the cell holds the widest frame";
    }
}

TEST(SpriteSequenceDrawing, TheCellIsTheUnionOfEveryFramesBounds) {
    RegisteredBoxes art("Apart", {{0, 0, 10, 10}, {-20, 5, 10, 10}}, 0x0000C0);
    auto clip = art.create();
    auto set = SpriteSequence::drawNewPack(*clip, 1, 2, 2);
    // The boxes span -20 to 10 across and 0 to 15 down; with the margin of 2 on each side that is
    // 34 by 19.
    EXPECT_EQ(set->sktWid, 34);
    EXPECT_EQ(set->sktHeight, 19);
    expectPoint(set->cell_offset, -22, -2);
    // Each frame sits where its own bounds lie relative to the cell.
    EXPECT_EQ(set->sprites[0]->pixelAt(22 + 5, 2 + 5), cliptest::opaque(0x0000C0));
    // The second box begins at (2, 7) in the cell, as -20 + 22 = 2 and 5 + 2 = 7. The first frame
    // must be empty there.
    EXPECT_EQ(set->sprites[0]->pixelAt(2 + 5, 7 + 5), 0u);
    EXPECT_EQ(set->sprites[1]->pixelAt(2 + 5, 7 + 5), cliptest::opaque(0x0000C0));
}

TEST(SpriteSequenceDrawing, AScaledClipGivesProportionallySmallerCells) {
    RegisteredBoxes art("Banner", {{-100, -50, 200, 100}}, 0x804000);
    auto full = SpriteSequence::drawNewPack(*art.create(), 1, 1, 2);
    EXPECT_EQ(full->sktWid, 204);
    EXPECT_EQ(full->sktHeight, 104);

    auto half = art.create();
    half->setScale(0.5);
    auto small = SpriteSequence::drawNewPack(*half, 1, 1, 2);
    // The margin is not scaled: 200 * 0.5 + 4 = 104, and 100 * 0.5 + 4 = 54.
    EXPECT_EQ(small->sktWid, 104);
    EXPECT_EQ(small->sktHeight, 54);
    expectPoint(small->cell_offset, -52, -27);
    // The origin lies at column 52 and the halved art reaches 50 to the right, so 49 is painted
    // and 51 falls in the margin.
    EXPECT_EQ(small->sprites[0]->pixelAt(52 + 49, 27), cliptest::opaque(0x804000));
    EXPECT_EQ(small->sprites[0]->pixelAt(52 + 51, 27), 0u);

    // The clip's own position shows too, as if it stood in a parent.
    auto moved = art.create();
    moved->setX(30);
    // The move of 30 shifts the left edge alone: -100 + 30 - 2 = -72.
    expectPoint(SpriteSequence::drawNewPack(*moved, 1, 1, 2)->cell_offset, -72, -52);
}

TEST(SpriteSequenceDrawing, TheClipsColourTransformShows) {
    RegisteredBoxes art("Tinted", {{0, 0, 10, 10}}, 0xFF0000);
    auto clip = art.create();
    // A tint of strength 1 replaces the red completely, so pure blue is expected.
    clip->setColorTransform(platform::ColorTransform::tint(0x0000FF, 1));
    auto set = SpriteSequence::drawNewPack(*clip, 1, 1, 2);
    EXPECT_EQ(set->sprites[0]->pixelAt(7, 7), cliptest::opaque(0x0000FF));
}

TEST(SpriteSequenceDrawing, AFrameTooLargeToMakeBecomesOneWhitePixel) {
    RegisteredBoxes art("Huge", {{0, 0, 10, 10}, {0, 0, 40000, 10}, {0, 0, 10, 10}}, 0x102030);
    auto clip = art.create();
    std::unique_ptr<SpriteSequence> set;
    ASSERT_NO_THROW(set = SpriteSequence::drawNewPack(*clip, 1, 3, 2));
    EXPECT_EQ(set->total_cells, 3);
    // The 40000 wide frame has no part in the cell's size, which stays 10 + 4. It still keeps its
    // place in the sequence, so later frames do not move up.
    EXPECT_EQ(set->sktWid, 14);
    EXPECT_EQ(set->sktHeight, 14);
    EXPECT_EQ(set->sprites[1]->pixelAt(0, 0) >> 24, 0xFFu);
    EXPECT_EQ(set->sprites[1]->pixelAt(5, 5), 0u);
    EXPECT_EQ(set->sprites[2]->pixelAt(5, 5), cliptest::opaque(0x102030));
}

TEST(SpriteSequenceDrawing, DisposeReleasesTheCells) {
    RegisteredBoxes art("Small", {{0, 0, 4, 4}}, 0x102030);
    auto set = SpriteSequence::drawNewPack(*art.create(), 1, 1, 2);
    set->dispose();
    EXPECT_TRUE(set->sprites.empty());
}
