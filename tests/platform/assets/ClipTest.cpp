/*
 * Pins down how clips behave when they are made from SVG art, by a painter or as placeholders. A
 * typical test sets up an ArtFolder, writes a small SVG into it under a clip name, creates the
 * clip through AssetLibrary, then changes it and checks its bounds, its parts and texts, or the
 * pixels it draws on a Canvas. The folder must be in place and the file written before the name is
 * first asked for, because the library caches its answers. Painters are registered for the whole
 * process, so tests that add one also remove it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ClipTestSupport.h"
#include "platform/assets/AssetLibrary.h"

using namespace platform;
using cliptest::ArtFolder;
using cliptest::Canvas;
using cliptest::svg;

namespace {
// Compares with a small tolerance because edges pass through matrix arithmetic in doubles. A
// failure is reported at the line in this helper, not at the caller's, so look at the test's name
// and the printed values to find which call it was.
void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

// Has one field two parts deep, gradientHeading and then gradientText, and one at the top level,
// so a path lookup and a plain lookup can be told apart. The prefixes "part:" and "text:" in an id
// make a group a part and a rect a field's box; they are not part of the name the game uses.
const char* HEADING = R"S(
<g id="f1">
  <rect x="-200" y="-60" width="400" height="120" fill="#6b3d12"/>
  <g id="part:gradientHeading" transform="translate(0,-40)">
    <g id="part:gradientText"><rect id="text:headingText" x="-180" y="-15" width="360" height="30"/></g>
  </g>
  <rect id="text:secondaryText" x="-180" y="-10" width="360" height="60" data-font="albertus20"
        data-color="#fff4e0" data-align="left" data-outline="#2a1606" data-outline-width="1.5"/>
</g>)S";
} // namespace

TEST(ClipTest, FramesAreTopLevelGroupsWithLabels) {
    ArtFolder art;
    // Group f3 is left out on purpose. The total is the highest frame number, 4, and not the
    // number of groups, 3.
    art.write("Framed", svg(R"S(<g id="f1" data-label="up"><rect width="10" height="10"/></g>
        <g id="f2" data-label="down"><rect width="20" height="10"/></g>
        <g id="f4"><rect width="40" height="10"/></g>)S"));
    auto clip = AssetLibrary::create("Framed");
    EXPECT_EQ(clip->source(), Clip::Source::Art);
    EXPECT_EQ(clip->totalFrames(), 4);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->currentFrameLabel(), "up");

    // Going to a label the art has returns true and moves the clip. An unknown one returns false
    // and leaves it where it was, on frame 2.
    EXPECT_TRUE(clip->gotoAndStop("down"));
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(clip->bounds().width, 20);
    EXPECT_FALSE(clip->gotoAndStop("sideways"));
    EXPECT_EQ(clip->currentFrame(), 2);

    clip->gotoAndStop(3); // a frame number without a group draws nothing
    EXPECT_TRUE(clip->bounds().empty());
    // Numbers out of range are held to the nearest end: 99 becomes 4 and 0 becomes 1.
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 4);
    clip->gotoAndStop(0);
    EXPECT_EQ(clip->currentFrame(), 1);
    // Only frames with a label are listed, two of the four, and each entry carries its own frame
    // number.
    ASSERT_EQ(clip->frameLabels().size(), 2u);
    EXPECT_EQ(clip->frameLabels()[1].frame, 2);
}

// The defs block is neither a frame nor something to measure. The circle alone gives the bounds: a
// radius of 25 about the origin reaches from -25 to 25 both ways.
TEST(ClipTest, AFileWithoutFrameGroupsIsOneFrame) {
    ArtFolder art;
    art.write(
        "Single",
        svg(R"S(<defs><linearGradient id="g"><stop offset="0" stop-color="#f00"/></linearGradient></defs>
        <circle r="25" fill="url(#g)"/>)S"));
    auto clip = AssetLibrary::create("Single");
    EXPECT_EQ(clip->totalFrames(), 1);
    expectRect(clip->bounds(), -25, -25, 50, 50);
}

// The registration point is the file's origin, and fractional edges survive
// measuring exactly, so a rasteriser adding a margin of 2 gets a frame
// rectangle of 104.6 × 64 (a 104 × 64 bitmap) and a cell of 105 × 64.
TEST(ClipTest, FractionalBoundsAboutTheRegistrationPoint) {
    ArtFolder art;
    art.write("Fraction",
              svg(R"S(<g id="f1"><rect x="-50.3" y="-30" width="100.6" height="60" fill="#c00"/></g>)S"));
    auto clip = AssetLibrary::create("Fraction");
    Rect b = clip->bounds();
    expectRect(b, -50.3, -30, 100.6, 60);
    const double margin = 2;
    // The cast cuts 104.6 down to 104, while the cell size below rounds the width up first: 101 +
    // 4 = 105. The two can differ by a pixel, so neither can stand in for the other.
    EXPECT_EQ(int(b.width + 2 * margin), 104);
    EXPECT_EQ(int(b.height + 2 * margin), 64);
    EXPECT_EQ(int(std::ceil(b.width)) + 2 * int(margin), 105);

    // Drawn shifted by minus the frame rectangle's corner, the art starts
    // 2 pixels in.
    Canvas c(104, 64);
    // The shift is 50.3 + 2 across and 30 + 2 down, which puts the art's left edge at 2, its right
    // edge at 102.6 and its top at 2. Columns 3 and 101 are therefore fully covered and 1 and 103
    // untouched; column 102, only partly covered, is not checked.
    clip->draw(c.cr, Matrix{1, 0, 0, 1, 52.3, 32});
    EXPECT_EQ(c.alpha(1, 32), 0);
    EXPECT_EQ(c.alpha(3, 32), 255);
    EXPECT_EQ(c.alpha(52, 1), 0);
    EXPECT_EQ(c.alpha(52, 3), 255);
    EXPECT_EQ(c.alpha(101, 32), 255);
    EXPECT_EQ(c.alpha(103, 32), 0);
}

// bounds() is in the clip's own coordinates and ignores its transform; boundsInParent() applies
// it. Half of 40 by 20 is 20 by 10, and centred on x = 100 that starts at 90 and -5.
TEST(ClipTest, TransformShowsInParentBoundsNotOwnBounds) {
    ArtFolder art;
    art.write("Box", svg(R"S(<rect x="-20" y="-10" width="40" height="20"/>)S"));
    auto clip = AssetLibrary::create("Box");
    EXPECT_FALSE(clip->hasTransform());
    clip->setScale(0.5);
    clip->setX(100);
    EXPECT_TRUE(clip->hasTransform());
    expectRect(clip->bounds(), -20, -10, 40, 20);
    expectRect(clip->boundsInParent(), 90, -5, 20, 10);

    // Angles are in radians. A quarter turn swaps the sides to 10 by 20, yet scaleX still reads
    // 0.5, so it cannot simply be the matrix's first entry, which is then about 0.
    clip->setRotation(M_PI / 2);
    EXPECT_NEAR(clip->scaleX(), 0.5, 1e-12);
    EXPECT_NEAR(clip->boundsInParent().width, 10, 1e-9);
    EXPECT_NEAR(clip->boundsInParent().height, 20, 1e-9);

    clip->setRotation(0);
    // Setting a width works through the scale: 80 over the clip's own 40 gives 2. The vertical
    // scale stays at 0.5.
    clip->setWidth(80);
    EXPECT_NEAR(clip->scaleX(), 2, 1e-12);
    EXPECT_NEAR(clip->scaleY(), 0.5, 1e-12);
}

// A dotted path goes one part deeper at each dot, and a plain name is looked up only in the clip
// it is asked of. A path that leads nowhere gives null, so callers have to check before they write
// through the pointer.
TEST(ClipTest, TextsWrittenIntoNestedPartsAreReadBack) {
    ArtFolder art;
    art.write("LoadingTextMC", svg(HEADING));
    auto clip = AssetLibrary::create("LoadingTextMC");
    ASSERT_NE(clip->text("gradientHeading.gradientText.headingText"), nullptr);
    ASSERT_NE(clip->text("secondaryText"), nullptr);
    EXPECT_EQ(clip->text("headingText"), nullptr); // not at the top level
    EXPECT_EQ(clip->text("gradientHeading.nothing"), nullptr);
    EXPECT_EQ(clip->part("gradientHeading.missing"), nullptr);

    EXPECT_TRUE(clip->setText("gradientHeading.gradientText.headingText", ""));
    // text() hands out the field itself, so writing to it has the same effect as setText. The
    // heading is written through the inner part instead, and both routes must read back the same
    // words.
    clip->text("secondaryText")->text = "Hold the fords and the hills will follow.";
    Clip* heading = clip->part("gradientHeading");
    ASSERT_NE(heading, nullptr);
    heading->setText("gradientText.headingText", "A Saying");

    EXPECT_EQ(clip->textOf("gradientHeading.gradientText.headingText"), "A Saying");
    EXPECT_EQ(clip->part("gradientHeading.gradientText")->textOf("headingText"), "A Saying");
    EXPECT_EQ(clip->textOf("secondaryText"), "Hold the fords and the hills will follow.");

    // The look comes from the data attributes of the field's rect. Colours are plain RGB without
    // alpha, so "#fff4e0" reads as 0xFFF4E0. No data-size is given here, which leaves the size to
    // the font.
    const ClipText* secondary = clip->text("secondaryText");
    EXPECT_EQ(secondary->font, "albertus20");
    EXPECT_EQ(secondary->color, 0xFFF4E0u);
    EXPECT_EQ(secondary->align, TextAlign::Left);
    EXPECT_EQ(secondary->outlineColor, 0x2A1606u);
    EXPECT_DOUBLE_EQ(secondary->outlineWidth, 1.5);
    EXPECT_DOUBLE_EQ(secondary->size, 20); // the font's native size
}

TEST(ClipTest, PartsKeepWhatWasWrittenAcrossFrames) {
    ArtFolder art;
    art.write("Lamp", svg(R"S(<g id="f1"><g data-frame="1"><rect width="5" height="5" fill="#f00"/></g>
                                   <g data-frame="2"><rect width="9" height="5" fill="#0f0"/></g></g>)S"));
    // An "@2" after the name keeps ids unique within the file but is dropped from the name, so
    // "lamp@2" is the lamp of frame 1 placed somewhere else.
    art.write("Holder", svg(R"S(
        <g id="f1"><g id="part:lamp" data-clip="Lamp" transform="translate(10,0)"/><rect id="text:txt" width="50" height="20"/></g>
        <g id="f2"><g id="part:lamp@2" data-clip="Lamp" transform="translate(30,0)"/><rect id="text:txt@2" y="40" width="50" height="20"/></g>)S"));
    auto clip = AssetLibrary::create("Holder");
    // A name used on several frames is listed once.
    EXPECT_EQ(clip->partNames(), std::vector<std::string>{"lamp"});
    EXPECT_EQ(clip->textNames(), std::vector<std::string>{"txt"});
    Clip* lamp = clip->part("lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->linkageName(), "Lamp");
    lamp->gotoAndStop(1);
    clip->setText("txt", "Onward");

    // The part must be the very same object on frame 2, so the game can hold on to the pointer
    // while frames change. Here the lamp sits at x = 30 in the top five rows and the field runs
    // from y = 40 to 60 over a width of 50, which together make 50 by 60.
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->part("lamp"), lamp);
    EXPECT_EQ(clip->textOf("txt"), "Onward");
    // Each frame places the part and the field where its art puts them.
    expectRect(clip->bounds(), 0, 0, 50, 60);
    // Hidden parts and hidden fields are both left out of the measurement, so with nothing else on
    // frame 2 the bounds are empty.
    lamp->setVisible(false);
    clip->text("txt")->visible = false;
    EXPECT_TRUE(clip->bounds().empty());
}

// A part drawn inside its parent's file counts its own data-frame groups. Moving it to frame 2
// widens the parent's bounds from 10 to 20, though the parent stays on its frame 1.
TEST(ClipTest, InlinePartsHaveFramesOfTheirOwn) {
    ArtFolder art;
    art.write("Vial", svg(R"S(<g id="f1"><g id="part:fill" transform="translate(100,0)">
          <g data-frame="1"><rect width="10" height="10"/></g>
          <g data-frame="2"><rect width="20" height="10"/></g></g></g>)S"));
    auto clip = AssetLibrary::create("Vial");
    Clip* fill = clip->part("fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->totalFrames(), 2);
    expectRect(clip->bounds(), 100, 0, 10, 10);
    fill->gotoAndStop(2);
    expectRect(clip->bounds(), 100, 0, 20, 10);
    // A part's position is an offset from its place in the art: 100 + 5 gives 105, not 5. A part
    // that has not been moved therefore has an offset of zero.
    fill->setX(5); // moves the part from where the art placed it
    expectRect(clip->bounds(), 105, 0, 20, 10);
}

// data-visible="0" only sets the starting state. The part can still be found and shown, and the
// bounds then grow from 20 to 40, the right edge of its rect. Pixel (35, 5) lies inside that rect
// and nowhere else in the art.
TEST(ClipTest, HiddenPartsAreNeitherMeasuredNorDrawn) {
    ArtFolder art;
    art.write("Locked", svg(R"S(<rect width="20" height="20" fill="#fff"/>
        <g id="part:padlock" data-visible="0"><rect x="30" width="10" height="10" fill="#000"/></g>)S"));
    auto clip = AssetLibrary::create("Locked");
    Clip* padlock = clip->part("padlock");
    ASSERT_NE(padlock, nullptr);
    EXPECT_FALSE(padlock->visible());
    expectRect(clip->bounds(), 0, 0, 20, 20);
    {
        Canvas c(50, 30);
        clip->draw(c.cr);
        EXPECT_EQ(c.alpha(35, 5), 0);
    }
    padlock->setVisible(true);
    expectRect(clip->bounds(), 0, 0, 40, 20);
    Canvas c(50, 30);
    clip->draw(c.cr);
    EXPECT_EQ(c.alpha(35, 5), 255);
}

TEST(ClipTest, ColourTransformTintsTheDrawing) {
    ArtFolder art;
    art.write("Red", svg(R"S(<rect width="10" height="10" fill="#ff0000"/>)S"));
    // Pixels are compared as 0xAARRGGBB. For the half tint, red and blue each come to 127.5 and
    // round to 0x80. For the quarter of white, red stays at 255 while green and blue become 63.75,
    // which rounds to 0x40.
    struct Case {
        ColorTransform t;
        std::uint32_t expected;
    } cases[] = {
        {ColorTransform{}, 0xFFFF0000},
        {ColorTransform::tint(0x0000FF, 1), 0xFF0000FF},
        {ColorTransform::tint(0x0000FF, 0.5), 0xFF800080}, // c·(1−a) + t·a
        {ColorTransform::tint(0xFFFFFF, 0.25), 0xFFFF4040},
    };
    for (const auto& k : cases) {
        auto clip = AssetLibrary::create("Red");
        clip->setColorTransform(k.t);
        Canvas c(20, 20);
        // The shift puts the ten-pixel square at 5 to 15, so (10, 10) is inside it and (2, 2)
        // outside.
        clip->draw(c.cr, Matrix{1, 0, 0, 1, 5, 5});
        EXPECT_EQ(c.at(10, 10), k.expected);
        EXPECT_EQ(c.at(2, 2), 0u); // outside the art stays transparent
    }
    // Half of 255 is not a whole number, hence the tolerance of one step.
    auto half = AssetLibrary::create("Red");
    half->setAlpha(0.5);
    Canvas c(20, 20);
    half->draw(c.cr);
    EXPECT_NEAR(c.alpha(5, 5), 128, 1);
}

TEST(ClipTest, ColourTransformArithmetic) {
    // Half of 0x204060 is added as an offset, so black becomes 0x102030. White gives 127.5 + 16 =
    // 143.5, which rounds to 0x90, and the alpha of 0x80 passes through unchanged.
    auto t = ColorTransform::tint(0x204060, 0.5);
    EXPECT_EQ(t.apply(0xFF000000), 0xFF102030u);
    EXPECT_EQ(t.apply(0x80FFFFFF), 0x8090A0B0u);
    ColorTransform darker;
    // The order shows in the result. Tinting black first gives 0x102030, and halving that gives
    // 0x081018; halving first would leave black as it was, and the tint would then end at
    // 0x102030.
    darker.redMultiplier = darker.greenMultiplier = darker.blueMultiplier = 0.5;
    // The inner tint first, then darkening.
    EXPECT_EQ(darker.concat(t).apply(0xFF000000), 0xFF081018u);
    EXPECT_TRUE(ColorTransform{}.isIdentity());
    EXPECT_FALSE(t.isIdentity());
}

TEST(ClipTest, TextFieldsDrawTheirText) {
    ArtFolder art;
    art.write("Label",
              svg(R"S(<rect id="text:txt" x="0" y="0" width="120" height="40" data-color="#000000"/>)S"));
    auto clip = AssetLibrary::create("Label");
    expectRect(clip->bounds(), 0, 0, 120, 40); // an empty field still has its box
    {
        Canvas c(120, 40);
        clip->draw(c.cr);
        EXPECT_EQ(c.opaqueCount(), 0);
    }
    // The threshold only shows that a fair amount of ink appeared. It leaves room for fonts and
    // text rendering to differ from one machine to the next.
    clip->setText("txt", "Onward");
    Canvas c(120, 40);
    clip->draw(c.cr);
    EXPECT_GT(c.opaqueCount(), 100);
}

// The warning is given once for each name, not once for each clip, so a screen that keeps making
// the same missing clip does not flood the log.
TEST(ClipTest, AMissingNameGivesAPlaceholderAndOneWarning) {
    ArtFolder art;
    auto a = AssetLibrary::create("NoSuchArtMC");
    auto b = AssetLibrary::create("NoSuchArtMC");
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_TRUE(b->isPlaceholder());
    ASSERT_EQ(art.warnings.size(), 1u);
    EXPECT_NE(art.warnings[0].find("NoSuchArtMC"), std::string::npos);

    Rect r = a->bounds();
    EXPECT_GE(r.width, 100);
    EXPECT_GE(r.height, 50);
    EXPECT_DOUBLE_EQ(r.x, -r.width / 2); // centred on its registration point

    // What the game writes into it is kept, so screens still run and check.
    ASSERT_NE(a->text("txt"), nullptr);
    a->setText("txt", "Settings");
    // No art declares this part, yet the placeholder answers for it, so the result is used without
    // a check. Frame 11 is accepted as well: art holds a number to its last frame, but a
    // placeholder takes the one asked for.
    a->part("icon")->gotoAndStop(11);
    EXPECT_EQ(a->textOf("txt"), "Settings");
    EXPECT_EQ(a->part("icon")->currentFrame(), 11);
    a->gotoAndStop(2);
    EXPECT_EQ(a->currentFrame(), 2);
    EXPECT_EQ(a->totalFrames(), 2);

    // The origin goes to the middle of the canvas because a placeholder is centred on it.
    Canvas c(200, 120);
    a->draw(c.cr, Matrix{1, 0, 0, 1, 100, 60});
    EXPECT_GT(c.opaqueCount(), 1000);
}

TEST(ClipTest, ArtThatCannotBeReadIsAPlaceholderToo) {
    ArtFolder art;
    // The tags are never closed, so the file exists but does not parse. It is written without the
    // svg helper to keep it broken.
    art.write("Broken", "<svg><g id=\"f1\">");
    EXPECT_EQ(AssetLibrary::resolve("Broken"), Clip::Source::Placeholder);
    EXPECT_TRUE(AssetLibrary::create("Broken")->isPlaceholder());
    EXPECT_GE(art.warnings.size(), 2u); // the unreadable file, then the placeholder
    // A name with a path in it, here one step up from the folder, ends as a placeholder as well.
    // It comes after the count of warnings, so it cannot help to reach the two expected there.
    EXPECT_TRUE(AssetLibrary::create("../Broken")->isPlaceholder());
}

namespace {
// Draws a disc whose radius is ten times the frame number. It keeps nothing itself and takes the
// frame from the clip it is handed, so bounds and draw agree as long as both use the same radius.
struct DotPainter : ClipPainter {
    int totalFrames() const override { return 3; }
    // Only frame 3 has a label, the one the test below goes to by name.
    std::string frameLabel(int f) const override { return f == 3 ? "big" : ""; }
    // Gives the new clip its field. There is no SVG to declare one, so without this, setting
    // "count" would find nothing to write to.
    void setUp(Clip& clip) override {
        ClipText t;
        t.name = "count";
        clip.addText(t);
    }
    Rect bounds(const Clip& clip) const override {
        double r = 10.0 * clip.currentFrame();
        return {-r, -r, 2 * r, 2 * r};
    }
    void draw(const Clip& clip, cairo_t* cr) const override {
        // The end angle of 6.3 is just over a full turn of about 6.283, so the circle closes
        // without a gap.
        cairo_arc(cr, 0, 0, 10.0 * clip.currentFrame(), 0, 6.3);
        cairo_fill(cr);
    }
};
} // namespace

TEST(ClipTest, PaintersDrawFamiliesWithoutArtFiles) {
    ArtFolder art;
    // The library takes a function that makes painters rather than a painter. The entry outlives
    // this test's ArtFolder, which is why it is taken out again at the end.
    AssetLibrary::registerPainter("DotMC", [] { return std::make_unique<DotPainter>(); });
    EXPECT_EQ(AssetLibrary::resolve("DotMC"), Clip::Source::Painter);
    auto dot = AssetLibrary::create("DotMC");
    EXPECT_EQ(dot->source(), Clip::Source::Painter);
    EXPECT_TRUE(dot->gotoAndStop("big"));
    expectRect(dot->bounds(), -30, -30, 60, 60);
    EXPECT_TRUE(dot->setText("count", "3"));
    Canvas c(80, 80);
    dot->draw(c.cr, Matrix{1, 0, 0, 1, 40, 40});
    // The disc of frame 3 reaches up to y = 10, so (40, 12) is covered. On frame 2 it would stop
    // at y = 20 and leave this pixel empty, so the check also shows that the label moved the clip.
    EXPECT_EQ(c.alpha(40, 12), 255);

    // An art file wins over a painter of the same name.
    art.write("DotMC", svg(R"S(<rect width="4" height="4"/>)S"));
    // "DotMC" has already been answered with the painter. Without emptying the cache, the new file
    // would not be looked for.
    AssetLibrary::clearCache();
    EXPECT_EQ(AssetLibrary::create("DotMC")->source(), Clip::Source::Art);
    AssetLibrary::unregisterPainter("DotMC");
    EXPECT_TRUE(art.warnings.empty());
}

TEST(ClipTest, StylesOfGroupsReachTheArtInside) {
    ArtFolder art;
    // The first rect has no fill of its own and takes the group's green, while the one in the part
    // keeps its red. With the group's shift, they cover x from 10 to 20 and from 30 to 35, so the
    // bounds are 25 wide.
    art.write("Styled", svg(R"S(<g id="f1" fill="#00ff00" transform="translate(10,10)">
          <rect width="10" height="10"/><g id="part:p"><rect x="20" width="5" height="5" fill="#f00"/></g></g>)S"));
    auto clip = AssetLibrary::create("Styled");
    expectRect(clip->bounds(), 10, 10, 25, 10);
    Canvas c(40, 30);
    clip->draw(c.cr);
    EXPECT_EQ(c.at(15, 15), 0xFF00FF00u);
    EXPECT_EQ(c.at(32, 12), 0xFFFF0000u);
}

// A lone shape with an opacity of its own is drawn faded, on either side of
// the registration point, with its paints' own opacities kept.
TEST(ClipTest, ALoneShapeWithItsOwnOpacityIsDrawnFaded) {
    ArtFolder art;
    art.write("Faded",
              svg(R"S(<g id="f1"><rect x="-20" y="-10" width="40" height="20" fill="#ff0000" opacity="0.5"/>
          <rect x="-5" y="12" width="10" height="6" fill="#0000ff" fill-opacity="0.5" opacity="0.5"/></g>)S"));
    auto clip = AssetLibrary::create("Faded");
    Canvas c(60, 40);
    // The origin lands on (30, 15), so (15, 10) is the art's (-15, -5) and (45, 20) its (15, 5).
    // Colours read back multiplied by alpha, so half-faded red is 0x80800000 rather than
    // 0x80FF0000. Where two opacities of 0.5 meet, 0.25 of 255 rounds to 0x40.
    clip->draw(c.cr, Matrix{1, 0, 0, 1, 30, 15});
    EXPECT_EQ(c.at(15, 10), 0x80800000u) << "left of and above the registration point";
    EXPECT_EQ(c.at(45, 20), 0x80800000u) << "right of and below it";
    EXPECT_EQ(c.alpha(30, 30), 0x40) << "both opacities";
    EXPECT_EQ(c.alpha(5, 5), 0) << "nothing beyond the art";
    EXPECT_TRUE(art.warnings.empty());
}

// A group with an opacity of its own is drawn through a picture of its own,
// which must hold the whole group wherever it lies about the registration point.
TEST(ClipTest, AGroupWithItsOwnOpacityIsDrawnFaded) {
    ArtFolder art;
    art.write("FadedGroup", svg(R"S(<g id="f1"><g opacity="0.5">
          <rect x="-20" y="-10" width="40" height="20" fill="#ff0000"/>
          <rect x="-20" y="-10" width="10" height="10" fill="#0000ff"/></g></g>)S"));
    auto clip = AssetLibrary::create("FadedGroup");
    Canvas c(60, 40);
    // Pixel (12, 7) lies where the blue rect covers the red one. Fading the finished group gives
    // pure blue at half strength; fading each rect by itself would let red through and raise the
    // alpha to about 0xC0.
    clip->draw(c.cr, Matrix{1, 0, 0, 1, 30, 15});
    EXPECT_EQ(c.at(45, 20), 0x80800000u) << "right of and below the registration point";
    EXPECT_EQ(c.at(12, 7), 0x80000080u) << "the overlap is one picture, faded once";
    EXPECT_EQ(c.alpha(55, 35), 0) << "nothing beyond the art";
    EXPECT_TRUE(art.warnings.empty());
}

// A field keeps its words from frame to frame, but each frame draws it in the
// look that frame gives it (here the far side's mirrored, blue label); a look
// the game gave the field itself stays on every frame.
TEST(ClipTest, EachFrameDrawsAFieldInItsOwnLookUnlessTheGameRestyledIt) {
    ArtFolder art;
    art.write("SideLabel", svg(R"S(
        <g id="f1"><rect id="text:txt" width="200" height="40" data-align="left" data-color="#ff0000" data-size="24"/></g>
        <g id="f2"><rect id="text:txt@2" width="200" height="40" data-align="right" data-color="#0000ff"/></g>
        <g id="f3"><rect id="text:txt@3" width="200" height="40"/></g>)S"));
    auto clip = AssetLibrary::create("SideLabel");
    clip->setText("txt", "Onward");
    // What can be measured of drawn words without knowing their letters: which way they lean,
    // their main colour and how tall they are.
    struct Ink {
        double meanX = 0;
        bool reddest = false, bluest = false;
        int height = 0;
    };
    auto inkOf = [&clip] {
        Canvas c(200, 40);
        clip->draw(c.cr);
        Ink ink;
        double sumX = 0, red = 0, blue = 0;
        int n = 0, top = 40, bottom = -1;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x) {
                // Skips the soft edges of letters, whose thin coverage would blur the
                // measurements.
                if (c.alpha(x, y) < 200) continue;
                const std::uint32_t p = c.at(x, y);
                sumX += x;
                red += (p >> 16) & 0xFF;
                blue += p & 0xFF;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                ++n;
            }
        // An EXPECT lets the function go on, so the division below guards against having found no
        // ink at all.
        EXPECT_GT(n, 20);
        ink.meanX = n ? sumX / n : 0;
        ink.reddest = red > blue;
        ink.bluest = blue > red;
        ink.height = bottom - top;
        return ink;
    };
    // The field is 200 wide, so a mean below 100 means the words stand on the left, and one above
    // 100 that they stand on the right.
    const Ink first = inkOf();
    EXPECT_LT(first.meanX, 100);
    EXPECT_TRUE(first.reddest);

    clip->gotoAndStop(2);
    const Ink mirrored = inkOf();
    EXPECT_GT(mirrored.meanX, 100) << "frame 2 sets its words to the right";
    EXPECT_TRUE(mirrored.bluest);
    EXPECT_EQ(mirrored.height, first.height) << "what frame 2 does not give stays as first drawn";

    // Frame 3 gives no look at all and falls back on that of frame 1, not on the blue,
    // right-aligned one of frame 2 just shown.
    clip->gotoAndStop(3);
    const Ink plain = inkOf();
    EXPECT_LT(plain.meanX, 100) << "a frame that gives no look keeps the first";
    EXPECT_TRUE(plain.reddest);

    clip->text("txt")->color = 0x0000FF; // the game's own colour
    clip->gotoAndStop(1);
    EXPECT_TRUE(inkOf().bluest);
    // Whether the game restyled a field is judged by value, one property at a time. Red equals the
    // first frame's colour again, so it counts as untouched and frame 2 may turn it blue, while
    // the centred alignment differs from the first and stays.
    clip->text("txt")->color = 0xFF0000;
    clip->text("txt")->align = TextAlign::Center; // restyled, though to the first colour again
    clip->gotoAndStop(2);
    const Ink restyled = inkOf();
    EXPECT_TRUE(restyled.bluest) << "an untouched colour still follows the frame";
    EXPECT_NEAR(restyled.meanX, 100, 15) << "the game's alignment stays";
    EXPECT_EQ(clip->textOf("txt"), "Onward");
}

// A page whose picture has the same name on every frame but other art on
// each (a market's spearman, then its archer) draws each frame's own; the
// game's writes reach the picture of the frame it is on.
TEST(ClipTest, APartNamedAgainWithOtherArtIsThatFramesOwnPicture) {
    ArtFolder art;
    // The pictures of frames 1 and 3 are alike and that of frame 2 differs. This decides which are
    // one part: the same name with the same art is shared, and the same name with other art is a
    // part of its own.
    art.write("Pages", svg(R"S(
        <g id="f1"><g id="part:pic"><g data-frame="1"><rect width="10" height="10" fill="#ff0000"/></g>
                                     <g data-frame="2"><rect width="10" height="10" fill="#ff00ff"/></g></g></g>
        <g id="f2"><g id="part:pic@2"><g data-frame="1"><rect width="10" height="10" fill="#0000ff"/></g>
                                       <g data-frame="2"><rect width="10" height="10" fill="#00ffff"/></g></g></g>
        <g id="f3"><g id="part:pic@3"><g data-frame="1"><rect width="10" height="10" fill="#ff0000"/></g>
                                       <g data-frame="2"><rect width="10" height="10" fill="#ff00ff"/></g></g></g>)S"));
    auto clip = AssetLibrary::create("Pages");
    auto colourAt = [&clip] {
        Canvas c(10, 10);
        clip->draw(c.cr);
        return c.at(5, 5) & 0xFFFFFF;
    };
    // With such art, part() answers for the frame the clip is on, so a pointer taken on one frame
    // may not be the picture shown on another.
    Clip* first = clip->part("pic");
    EXPECT_EQ(colourAt(), 0xFF0000u);
    clip->gotoAndStop(2);
    Clip* second = clip->part("pic");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(colourAt(), 0x0000FFu) << "frame 2 draws its own picture";
    second->gotoAndStop(2);
    EXPECT_EQ(colourAt(), 0x00FFFFu);
    // Only the second picture was moved to its frame 2. The first still stands on its frame 1, so
    // red shows again and not magenta.
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->part("pic"), first) << "the same art as frame 1 is frame 1's part";
    EXPECT_EQ(colourAt(), 0xFF0000u);
    EXPECT_EQ(clip->partNames(), std::vector<std::string>{"pic"});
}

namespace {
// Everything of a clip's state that a drawing or the game reads back, its
// parts' and fields' included, as one line.
std::string stateOf(const Clip& clip) {
    // Numbers go in through to_string, which keeps six decimals, so rounding noise below that does
    // not make two states differ. State that is added to Clip later has to be added here too, or
    // the reset test will not notice it.
    std::string out = clip.name() + "/" + clip.linkageName() + " f" + std::to_string(clip.currentFrame()) +
                      (clip.visible() ? " shown" : " hidden") + " a" + std::to_string(clip.alpha());
    const Matrix& m = clip.transform();
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        out += " " + std::to_string(v);
    const ColorTransform& t = clip.colorTransform();
    for (double v : {t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier, t.redOffset,
                     t.greenOffset, t.blueOffset, t.alphaOffset})
        out += " " + std::to_string(v);
    for (const std::string& name : clip.textNames()) {
        const ClipText& f = *clip.text(name);
        out += " [" + f.name + "=" + f.text + (f.visible ? "+" : "-") + f.font + std::to_string(f.size) +
               std::to_string(f.color) + std::to_string(int(f.align)) + std::to_string(f.outlineWidth) + "]";
    }
    // Calls itself for each part, so a change at any depth alters the line, and the braces show
    // which part it belongs to.
    for (const std::string& name : clip.partNames())
        out += " {" + stateOf(*clip.part(name)) + "}";
    return out;
}

std::vector<std::uint32_t> pixelsOf(const Clip& clip) {
    // The canvas has the size of the card drawn in the reset test, 120 by 60.
    Canvas c(120, 60);
    clip.draw(c.cr);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            out.push_back(c.at(x, y));
    return out;
}
} // namespace

// A panel filled in anew on every turn keeps one clip and puts it back as
// new each time: whatever the last filling changed (frames, places, tints,
// hidden parts, words and their look, parts of its own) is gone, and the
// clip reads and draws as a fresh one does.
TEST(ClipTest, ResetToArtGivesBackAFreshClip) {
    ArtFolder art;
    AssetLibrary::registerPainter("DotMC", [] { return std::make_unique<DotPainter>(); });
    art.write("Lamp", svg(R"S(<g id="f1"><g data-frame="1"><rect width="5" height="5" fill="#f00"/></g>
                                   <g data-frame="2"><rect width="9" height="5" fill="#0f0"/></g></g>)S"));
    const std::string card = R"S(
        <g id="f1"><rect width="120" height="60" fill="#335"/>
          <g id="part:lamp" data-clip="Lamp" transform="translate(10,10)"/>
          <g id="part:badge" transform="translate(60,30)"><g data-frame="1"><rect width="10" height="10" fill="#fff"/></g>
            <g data-frame="2"><rect width="20" height="10" fill="#ff0"/></g>
            <rect id="text:badgeText" width="20" height="10"/></g>
          <g id="part:seal" data-visible="0"><rect x="100" width="10" height="10" fill="#000"/></g>
          DOT
          <rect id="text:nameText" y="30" width="60" height="20" data-color="#ff0000"/></g>
        <g id="f2"><g id="part:lamp@2" data-clip="Lamp" transform="translate(30,0)"/>
          <rect id="text:nameText@2" width="60" height="20" data-color="#0000ff"/></g>)S";
    const std::string dot = R"S(<g id="part:dot" data-clip="DotMC" transform="translate(90,40)"/>)S";
    // All parts drawn from art (put back where they are), and one painted
    // part among them (made again).
    art.write("Card", svg(card.substr(0, card.find("DOT")) + card.substr(card.find("DOT") + 3)));
    // The +3 steps over the letters DOT. One file has the marker cut out and the other has the
    // painted part in its place, and they are otherwise the same.
    art.write("DottedCard", svg(card.substr(0, card.find("DOT")) + dot + card.substr(card.find("DOT") + 3)));
    for (const std::string name : {"Card", "DottedCard"}) {
        SCOPED_TRACE(name);
        // This clip is never changed. Its state and pixels, taken once, are the measure for every
        // reset below.
        auto fresh = AssetLibrary::create(name);
        const std::string asNew = stateOf(*fresh);
        const auto pixelsAsNew = pixelsOf(*fresh);

        auto clip = AssetLibrary::create(name);
        Clip* lamp = clip->part("lamp");
        Clip* badge = clip->part("badge");
        ASSERT_TRUE(lamp && badge && clip->part("seal"));
        // Fillings as turns give them: a small one, then one that changes
        // everything, adds a part and a field of its own, and renames none.
        for (const bool everything : {false, true}) {
            SCOPED_TRACE(everything ? "everything changed" : "one part moved");
            // The pointers taken before the loop are used again in the second round, which works
            // only because a reset keeps these parts.
            badge->setY(3);
            if (everything) {
                lamp->gotoAndStop(2);
                lamp->setAlpha(0.5);
                badge->gotoAndStop(2);
                badge->setWidth(40);
                badge->setColorTransform({0.5, 0.5, 0.5, 1, 10, 0, 0, 0});
                badge->setText("badgeText", "IV");
                clip->part("seal")->setVisible(true);
                // Only DottedCard has this part, so the plain card skips the block.
                if (Clip* painted = clip->part("dot")) {
                    painted->gotoAndStop(3);
                    clip->setText("dot.count", "7");
                }
                clip->setText("nameText", "Baldric the Grey");
                clip->text("nameText")->color = 0x00CC00;
                clip->text("nameText")->visible = false;
                // Neither this part nor the field added after it is in the art, so putting values
                // back is not enough: the reset has to remove both.
                clip->addPart("extra", AssetLibrary::create("Lamp"));
                ClipText added;
                added.name = "addedText";
                clip->addText(added);
                clip->setX(12);
                clip->setScale(2);
                clip->setVisible(false);
                // Comes last, so the lookups above are made on frame 1, the only frame whose art
                // has the badge, the seal and the dot.
                clip->gotoAndStop(2);
            }
            // Without a real change beforehand, the comparisons after the reset would prove
            // nothing.
            ASSERT_NE(stateOf(*clip), asNew);
            ASSERT_TRUE(clip->resetToArt());
            EXPECT_EQ(stateOf(*clip), asNew);
            EXPECT_EQ(pixelsOf(*clip), pixelsAsNew);
            EXPECT_EQ(clip->part("lamp"), lamp) << "a part drawn from art is kept, not made again";
            EXPECT_EQ(clip->part("badge"), badge);
        }
    }

    // A painter's clip has state of its own: it is left as it is.
    auto painted = AssetLibrary::create("DotMC");
    painted->gotoAndStop(2);
    painted->setText("count", "2");
    const std::string before = stateOf(*painted);
    // A false result means that nothing was put back, so the caller has to make a new clip
    // instead. Placeholders give the same answer.
    EXPECT_FALSE(painted->resetToArt());
    EXPECT_EQ(stateOf(*painted), before);
    EXPECT_FALSE(AssetLibrary::create("NoSuchArtAnywhere")->resetToArt());
    AssetLibrary::unregisterPainter("DotMC");
}

// Reading ahead does, a piece at a time, what the first measure and draw
// would: each run shown is read, measured and its framed copy read (the
// faded one's is a copy of its own), the hidden part's not until it shows; the drawing is
// the one a clip never read ahead makes.
TEST(ClipTest, ArtIsReadAheadAPieceAtATimeAndDrawsTheSame) {
    ArtFolder art;
    const std::string body =
        R"S(<g id="f1"><rect x="-20" y="-10" width="40" height="20" fill="#ff0000" opacity="0.5"/>
        <g id="part:badge" transform="translate(10,5)"><rect width="6" height="6" fill="#00ff00"/></g>
        <g id="part:seal" data-visible="0"><rect x="-20" width="4" height="4" fill="#0000ff"/></g></g>)S";
    // The same art goes under two names because what is read is shared by every clip of a name. A
    // second clip of "ReadAhead" would profit from the reading and could not serve as the
    // untouched one to compare with.
    art.write("ReadAhead", svg(body));
    art.write("DrawnAtOnce", svg(body));
    auto ahead = AssetLibrary::create("ReadAhead");
    std::vector<std::size_t> pieces;
    // Each call is limited to one piece and returns how much it did, with 0 meaning that nothing
    // is left. The cap of 20 stops the loop if that 0 never comes.
    for (std::size_t n; (n = ahead->readArt(1)) > 0 && pieces.size() < 20;)
        pieces.push_back(n);
    EXPECT_EQ(pieces.size(), 6u) << "three pieces for each of the two runs shown";
    EXPECT_EQ(ahead->readArt(), 0u) << "all read";
    EXPECT_EQ(AssetLibrary::create("ReadAhead")->readArt(), 0u) << "read for every instance of the art";
    // The badge reaches down to 5 + 6 = 11, one past the large rect, which makes the height 21.
    // The hidden seal adds nothing.
    expectRect(ahead->bounds(), -20, -10, 40, 21);

    Canvas readFirst(60, 40), atOnce(60, 40);
    ahead->draw(readFirst.cr, Matrix{1, 0, 0, 1, 30, 15});
    AssetLibrary::create("DrawnAtOnce")->draw(atOnce.cr, Matrix{1, 0, 0, 1, 30, 15});
    // An ASSERT stops at the first differing pixel, where an EXPECT could print up to 2400
    // failures.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(readFirst.at(x, y), atOnce.at(x, y)) << x << "," << y;

    // Showing the part makes new work for readArt, even though it had reported that all was read.
    // A 0 therefore holds only for the parts visible at that moment.
    ahead->part("seal")->setVisible(true);
    EXPECT_GT(ahead->readArt(), 0u) << "a part shown later is read then";
    EXPECT_EQ(ahead->readArt(), 0u);
    EXPECT_TRUE(art.warnings.empty());
}
