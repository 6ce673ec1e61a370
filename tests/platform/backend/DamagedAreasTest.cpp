// A window that keeps its picture redraws only the areas a frame changed:
// the areas found by comparing the frame's draw calls with the last, and
// the picture drawn in them alone, to the pixel, as the whole frame drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/FrameDamage.h"
#include "platform/backend/RetainedPicture.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/filters/GlowFilter.h"
#include "platform/runtime/App.h"
#include "support/PlayedScreens.h"

using namespace platform;

namespace {

// The first area is taken as it is, not united with the default Rect, so an empty rectangle at the
// origin cannot stretch the result. With no areas that default Rect comes back.
Rect unionOf(const std::vector<Rect>& areas) {
    Rect all;
    for (std::size_t i = 0; i < areas.size(); ++i)
        all = i ? all.united(areas[i]) : areas[i];
    return all;
}
// "" for the same picture; else how many pixels differ and the first.
std::string differences(const std::vector<std::uint32_t>& drawn, const std::vector<std::uint32_t>& whole,
                        int width) {
    // Sizes come first because the loop reads whole at drawn's indices and would run past its end
    // if whole were shorter.
    if (drawn.size() != whole.size()) return "pictures of other sizes";
    std::size_t count = 0, first = 0;
    // The count is touched only at a differing pixel, as && stops before it otherwise, so first is
    // set once. At a width of 1024, index 2058 is reported as (10, 2).
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i] != whole[i] && count++ == 0) first = i;
    if (count == 0) return "";
    return std::to_string(count) + " pixels differ, the first at (" + std::to_string(first % width) + ", " +
           std::to_string(first / width) + ")";
}
// One area has to hold r by itself; two that each hold half of it do not count. The overlap equals
// r only when r sticks out on no side.
bool covers(const std::vector<Rect>& areas, const Rect& r) {
    for (const Rect& a : areas)
        if (a.intersected(r) == r) return true;
    return false;
}

// A small stage of a backdrop, two overlapping boxes and a picture.
class DamagedAreas : public ::testing::Test {
protected:
    App app;
    Viewport viewport = Viewport::fit(1024, 768);
    std::shared_ptr<Quad> back, a, b;
    std::shared_ptr<Image> picture;
    // Both are fed the same stage. The second draws everything each time, so its pixels are the
    // reference for the first one's partial redraws.
    RetainedPicture retained, wholeFrames{{.drawWhole = true}};

    void SetUp() override {
        back = app.stage().addChild(std::make_shared<Quad>(1024, 768, 0x203040));
        a = app.stage().addChild(std::make_shared<Quad>(100, 100, 0xC04020));
        a->setPosition(100, 100);
        b = app.stage().addChild(std::make_shared<Quad>(100, 100, 0x20C040));
        b->setPosition(150, 150);
        // Half-clear, so the overlap from (150, 150) to (200, 200) depends on both boxes and on
        // which lies on top.
        b->setAlpha(0.5);
        std::vector<std::uint32_t> pixels(64 * 32);
        // Neighbouring pixels get very different colours, so a redraw that is a pixel off shows
        // up. The shift binds before the OR and leaves the top byte clear, which the OR then fills
        // to make each pixel opaque.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0xFF000000u | std::uint32_t(i * 2654435761u) >> 8;
        picture = app.stage().addChild(std::make_shared<Image>(Texture::fromPixels(64, 32, pixels)));
        picture->setPosition(600, 400);
        // The first frame is spent here, so the results a test sees are all measured against a
        // finished picture of this scene.
        ASSERT_TRUE(retained.update(app.stage(), viewport).whole) << "the first frame is drawn whole";
        wholeFrames.update(app.stage(), viewport);
    }
    // The next frame, checked against the whole frame drawn afresh.
    FrameDamage::Result nextFrame() {
        // Both pictures must take the frame before they are compared, or they would show different
        // states of the stage. The result handed back is the partial one's, for callers to look at
        // its areas.
        FrameDamage::Result r = retained.update(app.stage(), viewport);
        wholeFrames.update(app.stage(), viewport);
        EXPECT_EQ(differences(retained.pixels(), wholeFrames.pixels(), retained.width()), "");
        return r;
    }
};

// The rows share one stage and run in order, each starting from what the row before left: the
// first box fades at (300, 120) because the second row moved it there, and the child removed is
// the one added just before.
TEST_F(DamagedAreas, EachChangeRedrawsWhereItWasAndWhereItIsAndNoMore) {
    struct Case {
        const char* what;
        std::function<void()> change;
        // Holds the old place and the new one. The 100 by 100 box moved from (100, 100) to (300,
        // 120) spans x 100 to 400 and y 100 to 220, hence 300 by 120.
        Rect mustCover; // in window pixels
        bool whole = false;
    } cases[] = {
        {"the lower box raised over the other",
         [&] { app.stage().setChildIndex(a.get(), 3); },
         {150, 150, 50, 50}},
        {"a box moved", [&] { a->setPosition(300, 120); }, {100, 100, 300, 120}},
        {"a box faded", [&] { a->setAlpha(0.5); }, {300, 120, 100, 100}},
        {"a box hidden", [&] { b->setVisible(false); }, {150, 150, 100, 100}},
        {"a box shown", [&] { b->setVisible(true); }, {150, 150, 100, 100}},
        {"a picture added",
         [&] { app.stage().addChild(std::make_shared<Quad>(20, 20, 0xFFFFFF))->setPosition(700, 600); },
         {700, 600, 20, 20}},
        {"a picture removed",
         [&] { app.stage().removeChildAt(app.stage().numChildren() - 1, true); },
         {700, 600, 20, 20}},
        {"the picture tinted", [&] { picture->setColor(0x808080); }, {600, 400, 64, 32}},
        {"the stage's colour", [&] { app.stage().setColor(0x102030); }, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const FrameDamage::Result r = nextFrame();
        EXPECT_EQ(r.whole, c.whole);
        // The row for the stage's colour expects a whole redraw and names no place, so the checks
        // on areas do not apply to it.
        if (c.whole) continue;
        ASSERT_FALSE(r.areas.empty());
        // The union is checked, not a single area, so the old and the new place may come back as
        // two rectangles. The overlap equals mustCover only when the union holds all of it.
        EXPECT_EQ(unionOf(r.areas).intersected(c.mustCover), c.mustCover) << "where it was and is";
        const Rect all = unionOf(r.areas);
        // The limit is 196608 pixels. The largest place asked for is 300 by 120, or 36000, which
        // leaves room for some widening but not for redrawing most of the window.
        EXPECT_LT(all.width * all.height, 0.25 * 1024 * 768) << "far less than the window";
    }
}

// These rows build on each other too. At x 600.8 a picture rounded to the nearest pixel would land
// on 601, yet the row expects it unmoved from 600. In steps of 255, alphas 0.5 and 0.5001 are
// 127.5 and about 127.53, which end on the same step.
TEST_F(DamagedAreas, AChangeThatLeavesEveryPixelAsItWasRedrawsNothing) {
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a move within a pixel", [&] { picture->setX(600.4); }},
        {"and on past its half", [&] { picture->setX(600.8); }},
        {"set to what it is", [&] { a->setPosition(a->x(), a->y()); }},
        {"an alpha too small a step to show", [&] { b->setAlpha(0.5001); }},
        {"a hidden box recoloured",
         [&] {
             // Hiding the box is itself a visible change, so it gets a frame of its own here. Only
             // the recolouring is left for the frame that must redraw nothing.
             a->setVisible(false);
             nextFrame();
             a->setColor(0x123456);
         }},
        {"moved and moved back",
         [&] {
             a->setX(500);
             a->setX(100);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_TRUE(nextFrame().nothing());
    }
}

TEST_F(DamagedAreas, AFilteredObjectRedrawsAsFarAsItsEffectReaches) {
    auto glow = std::make_shared<GlowFilter>(0xFFFF00, 1, 4);
    picture->setFilter(glow);
    FrameDamage::Result r = nextFrame();
    ASSERT_FALSE(r.whole);
    const Rect all = unionOf(r.areas);
    // The picture spans x 600 to 664, so areas that reach past both sides can only come from the
    // glow.
    EXPECT_LT(all.x, 600);
    EXPECT_GT(all.right(), 664) << "the glow's room around the picture";
    // The picture still holds the same filter object; only a value inside it changes. The damage
    // has to be found from the filter's settings, not from the filter being swapped.
    glow->setStrength(0.5);
    r = nextFrame();
    EXPECT_FALSE(r.nothing()) << "the filter's own setting";
    // Taking the filter off must also clear the glow around the picture. The pixel comparison
    // inside nextFrame checks that.
    picture->setFilter(nullptr);
    nextFrame();
}

// At 1280×720 every picture is stretched; one that its panel's clip cuts
// would be stretched otherwise if an area cut it again, so a change over
// part of it redraws it all.
TEST(DamagedAreasStretched, APictureStretchedAndCutByItsClipIsRedrawnWholeWhereverItIsTouched) {
    for (const bool pixelTarget : {false, true}) {
        SCOPED_TRACE(pixelTarget ? "the painter knows its pixels" : "as a window's painter");
        App app;
        const Viewport viewport = Viewport::fit(1280, 720);
        std::vector<std::uint32_t> pixels(300 * 200);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0xFF000000u | std::uint32_t(i * 2654435761u) >> 8;
        auto panel = app.stage().addChild(std::make_shared<Sprite>());
        panel->setPosition(100, 100);
        panel->setClipRect(Rect{0, 0, 250, 150});
        auto art = panel->addChild(std::make_shared<Image>(Texture::fromPixels(300, 200, pixels)));
        // The 300 by 200 picture sticks out of the 250 by 150 clip on all four sides, running from
        // -20.3 to 279.7 across and from -10.7 to 189.3 down. The fractions keep its edges off
        // whole units.
        art->setPosition(-20.3, -10.7);
        auto backdrop = std::make_shared<Image>(Texture::fromPixels(300, 200, pixels));
        backdrop->setPosition(500, 300);
        app.stage().addChildAt(backdrop, 0);
        // A figure facing the other way, as the battle's soldiers do.
        auto mirrored = app.stage().addChild(std::make_shared<Image>(Texture::fromPixels(300, 200, pixels)));
        mirrored->setPosition(900, 420);
        // Flipped about its left edge, the picture runs from x 900 back to 600 and from y 420 to
        // 620, so the last three steps fall on it.
        mirrored->setScaleX(-1);
        auto marker = app.stage().addChild(std::make_shared<Quad>(10, 10, 0xFFFFFF));
        marker->setPosition(150, 150);
        // Both use the same pixelTarget, so a difference between them can come only from drawing
        // in areas.
        RetainedPicture retained{{.pixelTarget = pixelTarget}}, wholeFrames{{pixelTarget, true}};
        ASSERT_TRUE(retained.update(app.stage(), viewport).whole);
        wholeFrames.update(app.stage(), viewport);
        // The clip's place on the stage, with the panel's position added, carried into window
        // pixels, since the areas of a result are in window pixels while the steps are in stage
        // units.
        const Rect inWindow = viewport.stageToWindow().transformRect(Rect{100, 100, 250, 150});
        struct Step {
            Point at;
            bool overTheCutPicture;
        } steps[] = {{{150, 150}, true},  {{243, 201}, true},  {{560, 320}, false},
                     {{700, 450}, false}, {{760, 500}, false}, {{820, 560}, false}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.at.x);
            // Each move damages the place the marker leaves as well as the one it reaches.
            marker->setPosition(step.at.x + 0.5, step.at.y);
            const FrameDamage::Result r = retained.update(app.stage(), viewport);
            wholeFrames.update(app.stage(), viewport);
            ASSERT_FALSE(r.whole);
            EXPECT_EQ(differences(retained.pixels(), wholeFrames.pixels(), retained.width()), "");
            // False means only that the width is not checked. The step to (560, 320) leaves the
            // cut picture from (243, 201), so it may redraw that picture too.
            if (step.overTheCutPicture) {
                // The marker is 10 units wide and the clip 250, so an area this wide shows growth
                // to the whole cut picture. Rounding down allows for a part pixel at the edge.
                EXPECT_GE(unionOf(r.areas).width, std::floor(inWindow.width))
                    << "the cut picture redrawn whole";
            }
        }
    }
}

TEST(FrameDamageIndivisible, AnAreaThatReachesSuchACallGrowsToHoldIt) {
    // The first call is marked as indivisible and the second is not. The area at (90, 90) laps
    // only 10 by 10 over the first call's corner, yet must grow to hold all 200 by 100 of it; the
    // one inside the second call stays 5 by 5.
    const std::vector<DrawCall> calls = {{{100, 100, 200, 100}, 1, true}, {{600, 600, 50, 50}, 2, false}};
    struct Case {
        const char* what;
        std::vector<Rect> areas;
        Rect mustHold;
    } cases[] = {
        {"an area over its corner", {{90, 90, 20, 20}}, {100, 100, 200, 100}},
        {"an area beside it", {{400, 400, 20, 20}}, {400, 400, 20, 20}},
        {"an area over a divisible call", {{610, 610, 5, 5}}, {610, 610, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Rect> out = FrameDamage::wholeIndivisible(calls, c.areas);
        EXPECT_TRUE(covers(out, c.mustHold));
        // Wrapped in a string so that the characters are compared, not the pointers. The row is
        // picked out by its text, so renaming it means changing this line as well.
        if (std::string(c.what) != "an area over its corner") {
            EXPECT_EQ(out, c.areas) << "left as it was";
        }
    }
}

// Areas far apart stay apart; many are merged to a few; overlapping join.
TEST(FrameDamageMerge, KeepsFewAreasThatCoverEveryDamagedPixel) {
    struct Case {
        const char* what;
        std::vector<Rect> in;
        // Rectangles that merely touch are joined as well: the two side by side make 200 by 100
        // without adding a pixel. The ten scattered ones must come down to the limit exactly, not
        // below it.
        std::size_t expectedCount;
    } cases[] = {
        {"two far apart", {{0, 0, 10, 10}, {500, 500, 10, 10}}, 2},
        {"two overlapping", {{0, 0, 100, 100}, {50, 50, 100, 100}}, 1},
        {"two side by side", {{0, 0, 100, 100}, {100, 0, 100, 100}}, 1},
        {"ten scattered",
         {{0, 0, 5, 5},
          {300, 0, 5, 5},
          {600, 0, 5, 5},
          {900, 0, 5, 5},
          {0, 300, 5, 5},
          {300, 300, 5, 5},
          {600, 300, 5, 5},
          {900, 300, 5, 5},
          {0, 600, 5, 5},
          {900, 600, 5, 5}},
         FrameDamage::MAX_AREAS},
        {"empty ones dropped", {{0, 0, 0, 10}, {5, 5, 10, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Rect> out = FrameDamage::merge(c.in, FrameDamage::MAX_AREAS);
        EXPECT_EQ(out.size(), c.expectedCount);
        // Each input has to lie inside a single output area. Empty inputs are passed over, since
        // they are dropped and nothing needs to cover them.
        for (const Rect& r : c.in)
            if (!r.empty()) {
                EXPECT_TRUE(covers(out, r));
            }
        // Starting j after i looks at each pair once and keeps an area from being compared with
        // itself.
        for (std::size_t i = 0; i < out.size(); ++i)
            for (std::size_t j = i + 1; j < out.size(); ++j)
                EXPECT_TRUE(out[i].intersected(out[j]).empty()) << "areas apart";
    }
}

// The real screens played frame by frame: each frame drawn only in its
// damaged areas over the last, and drawn whole, must be the same picture;
// so must the frame drawn in areas by a painter that blends into the
// pixels itself, as a window's framebuffer painter does.
class DamagedScreens : public ::testing::Test {
protected:
    testsupport::PlayedScreens game{1280, 720};
    RetainedPicture retained, ownBlending{{.pixelTarget = true}}, wholeFrames{{.drawWhole = true}};
    // Each played frame adds one to a single counter: whole is asked first, then nothing, and the
    // rest are partial. They add up across calls until a test sets them back to zero.
    int partial = 0, nothing = 0, whole = 0;

    void SetUp() override { ASSERT_TRUE(game.toTitle()); }
    void playFrames(int frames, const char* where) {
        for (int i = 0; i < frames; ++i) {
            // One frame at a time, so that all three pictures take each state of the stage. Only
            // the first one's result is counted.
            game.harness().advanceFrames(1);
            const FrameDamage::Result r =
                retained.update(game.harness().stage(), game.harness().app().viewport());
            (r.whole ? whole : r.nothing() ? nothing : partial)++;
            ownBlending.update(game.harness().stage(), game.harness().app().viewport());
            wholeFrames.update(game.harness().stage(), game.harness().app().viewport());
            // A failed assertion stops the playing at the first bad frame but leaves only this
            // method; the test that called it goes on.
            ASSERT_EQ(differences(retained.pixels(), wholeFrames.pixels(), retained.width()), "")
                << where << ", frame " << i << (r.whole ? " (whole)" : "");
            ASSERT_EQ(differences(ownBlending.pixels(), wholeFrames.pixels(), retained.width()), "")
                << where << ", frame " << i << ", blended by the painter";
        }
    }
};

TEST_F(DamagedScreens, TheTitleWithItsShineTheMapWithItsCloudsAndAPanelOpening) {
    game.harness().advance(2500);
    playFrames(150, "the title, its logo shining");
    EXPECT_GT(partial, 60) << "the shine redraws its own area";
    // Once the backdrop and the logo stand still, over one picture of them.
    game.harness().advance(6000);
    // The counter runs for as long as the picture lives, so its value is noted here and only the
    // growth over the next 90 frames is judged.
    const std::uint64_t fromPicture = retained.underlay().areasFromPicture();
    playFrames(90, "the title at rest, its logo shining");
    EXPECT_GT(retained.underlay().areasFromPicture() - fromPicture, 60u) << "the shine over what lies below";
    EXPECT_GE(retained.underlay().callsHeld(), 7u) << "the backdrop's layers and the logo's";
    ASSERT_TRUE(game.toMap());
    game.harness().advance(1000);
    // Clears what the title's frames added, so the next check speaks for the map alone. More than
    // 100 of 120 means at most 19 frames may be drawn whole.
    partial = nothing = whole = 0;
    playFrames(120, "the map between turns");
    EXPECT_GT(partial + nothing, 100) << "the map's changes are drawn in part";
    ASSERT_TRUE(game.press("buttonShip"));
    playFrames(90, "the army page opening");
}

} // namespace

namespace {

// A title of sorts: half-clear layers over the logo's part of the stage and a logo, a
// shine over the logo whose opacity changes every frame, and a button over
// the shine's corner. What stays under the shine is kept as one picture.
class UnderTheShine : public ::testing::Test {
protected:
    App app;
    Viewport viewport = Viewport::fit(400, 300);
    // Indices 0 to 3 are the half-clear layers from the bottom up and 4 is the opaque logo. The
    // tests pick them by these indices.
    std::vector<std::shared_ptr<Image>> layers;
    std::shared_ptr<Quad> shine, button;
    RetainedPicture retained, wholeFrames{{.drawWhole = true}};
    int frame = 0;

    // The seed shifts the pattern so that the layers differ. Alpha goes into the top byte, which
    // the shift by 8 leaves free: 0x90 is 144 of 255, so the layers below show through.
    static TexturePtr noise(int w, int h, std::uint32_t seed, std::uint32_t alpha) {
        std::vector<std::uint32_t> pixels(std::size_t(w) * h);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = (alpha << 24) | ((std::uint32_t(i) * 2654435761u + seed) >> 8);
        return Texture::fromPixels(w, h, std::move(pixels));
    }
    void SetUp() override {
        app.stage().setColor(0x102030);
        // Each layer sits 3 units further left and 2 lower than the last, from (300, 140) to (291,
        // 146). All four still reach beyond the shine on every side.
        for (std::uint32_t i = 0; i < 4; ++i) {
            layers.push_back(app.stage().addChild(std::make_shared<Image>(noise(440, 260, i * 977, 0x90))));
            layers.back()->setPosition(300 - 3.0 * i, 140 + 2.0 * i);
        }
        layers.push_back(app.stage().addChild(std::make_shared<Image>(noise(300, 120, 5, 0xFF))));
        layers.back()->setPosition(362, 200);
        // Added after the layers and before the button, which fixes what counts as below and above
        // it. It spans x 352 to 672 and y 190 to 330, holding the whole logo, and the button
        // covers its lower right corner.
        shine = app.stage().addChild(std::make_shared<Quad>(320, 140, 0xFFF0C0));
        shine->setPosition(352, 190);
        button = app.stage().addChild(std::make_shared<Quad>(80, 40, 0x604020));
        button->setPosition(620, 300);
    }
    // The next frame with the shine a step on, checked against the whole
    // frame drawn afresh.
    void nextFrame(const std::string& where) {
        // The opacity swings between 0.2 and 0.8, so the shine is neither clear nor solid. The
        // frame number goes up first: frame 1 gives about 0.24.
        shine->setAlpha(0.2 + 0.6 * std::abs(std::sin(++frame * 0.07)));
        retained.update(app.stage(), viewport);
        wholeFrames.update(app.stage(), viewport);
        ASSERT_EQ(differences(retained.pixels(), wholeFrames.pixels(), retained.width()), "")
            << where << ", frame " << frame;
    }
    // Frames until the picture under the shine is kept again.
    bool untilKept(const std::string& where) {
        // The bound of 400 makes a picture that is not kept fail the test instead of looping for
        // ever. If one is held already, no frame is drawn.
        for (int i = 0; i < 400 && !retained.underlay().holdsPicture(); ++i) {
            nextFrame(where);
            // A failed assertion in nextFrame leaves only nextFrame, so the loop has to look for
            // it and stop.
            if (::testing::Test::HasFatalFailure()) return false;
        }
        return retained.underlay().holdsPicture();
    }
};

TEST_F(UnderTheShine, EachFrameBlendsTheShineOverOnePictureOfWhatStaysBelowIt) {
    ASSERT_TRUE(untilKept("at rest"));
    const StillUnderlay& under = retained.underlay();
    EXPECT_EQ(under.callsHeld(), layers.size()) << "every layer under the shine, and no more";
    const std::uint64_t from = under.areasFromPicture();
    for (int i = 0; i < 30; ++i)
        nextFrame("the shine pulsing");
    // Near the top of the swing two frames can differ in alpha by 0.0015 or less, under one step
    // of 255, so five of the 30 may go without a draw.
    EXPECT_GE(under.areasFromPicture() - from, 25u)
        << "a frame whose shine rounds to the last one draws nothing";
    // Counted from the first frame on, so the picture taken while waiting served all the frames
    // after it.
    EXPECT_EQ(under.picturesTaken(), 1u);
    EXPECT_EQ(under.areasRefused(), 0u);
}

// A change below the shine shows at once, however it came; one above it
// keeps the picture.
TEST_F(UnderTheShine, AChangeBelowTheShineShowsAndOneAboveKeepsThePicture) {
    // The changes are not undone between rows; each works on the scene as the earlier ones left
    // it.
    struct Change {
        const char* what;
        std::function<void()> make;
        bool below;
    } changes[] = {
        {"a layer tinted", [&] { layers[1]->setColor(0xC0FFC0); }, true},
        {"a layer moved by a pixel", [&] { layers[2]->setX(layers[2]->x() + 1); }, true},
        {"the logo faded", [&] { layers[4]->setAlpha(0.7); }, true},
        {"a layer hidden", [&] { layers[3]->setVisible(false); }, true},
        {"a layer shown again", [&] { layers[3]->setVisible(true); }, true},
        {"a layer's pixels redrawn",
         [&] {
             // The pixels are overwritten in place behind the same texture object, so version is
             // raised to mark them as changed.
             auto& data = layers[4]->texture()->data();
             for (std::size_t i = 0; i < data->pixels.size(); i += 3)
                 data->pixels[i] = 0xFF00FF00u;
             ++data->version;
         },
         true},
        {"a layer put in under the shine",
         [&] {
             auto extra = std::make_shared<Quad>(200, 50, 0x2080FF);
             extra->setPosition(400, 220);
             // Index 3 lies between the third and fourth layers, well below the shine. The box is
             // not put into layers, so the indices used by the other rows still hold.
             app.stage().addChildAt(extra, 3);
         },
         true},
        {"a layer taken away", [&] { layers[0]->removeFromParent(); }, true},
        {"the stage's colour", [&] { app.stage().setColor(0x301020); }, true},
        {"the window resized", [&] { viewport = Viewport::fit(480, 300); }, true},
        {"the button above the shine", [&] { button->setColor(0x20A040); }, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // The row before may have let the picture go, so each row waits until one is held; without
        // it there would be nothing to lose or keep.
        ASSERT_TRUE(untilKept(std::string("before ") + c.what));
        const StillUnderlay& under = retained.underlay();
        const std::uint64_t taken = under.picturesTaken(), refused = under.areasRefused();
        c.make();
        // The wrapper ends the test when nextFrame fails, as nextFrame's own assertion would only
        // leave that method.
        for (int i = 0; i < 3; ++i)
            ASSERT_NO_FATAL_FAILURE(nextFrame(c.what));
        if (c.below) {
            // A new picture may already have been taken within the three frames, so either none
            // held or a higher count shows that the old one went.
            EXPECT_TRUE(!under.holdsPicture() || under.picturesTaken() > taken) << "the picture is let go";
        } else {
            EXPECT_TRUE(under.holdsPicture());
            EXPECT_EQ(under.picturesTaken(), taken);
            EXPECT_EQ(under.areasRefused(), refused);
        }
    }
}

} // namespace
