/*
 * Checks the text path from font names, through glyph atlases and box layout, to the pixels of a
 * rendered stage. Font names resolve to installed families, bitmap fonts make glyph pictures from
 * them, and the layout places those glyphs by their advances. Most expectations are relations
 * between measured values, such as ratios, sums and shared addresses, so they don't depend on
 * exact glyph shapes. The last test runs a text field through a screenshot and counts coloured
 * pixels.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

#include "platform/assets/BitmapFont.h"
#include "platform/assets/BitmapTextLayout.h"
#include "platform/assets/Fonts.h"
#include "platform/backend/StageDrawing.h"
#include "platform/display/TextField.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "support/TestPaths.h"

using namespace platform;

namespace {
// Counts pixels with alpha above 128, so the faint part of antialiased edges is left out.
int coveredPixels(const Texture& t) {
    int n = 0;
    for (int y = 0; y < int(t.pixelRegion().height); ++y)
        for (int x = 0; x < int(t.pixelRegion().width); ++x)
            n += (t.pixelAt(x, y) >> 24) > 128;
    return n;
}

const BitmapFont& big() {
    return *BitmapFont::get("albertus50");
}
} // namespace

TEST(FontsTest, TheSerifFaceIsFoundAndAMissingFaceFallsBackToDejaVu) {
    EXPECT_TRUE(Fonts::isInstalled(Fonts::serifFamily()));
    EXPECT_TRUE(Fonts::isInstalled(Fonts::FALLBACK_FAMILY));
    Fonts::registerGameFonts();
    EXPECT_EQ(Fonts::familyFor("albertus50"), Fonts::serifFamily());
    EXPECT_EQ(Fonts::familyFor("serif"), Fonts::serifFamily());

    std::vector<std::string> warnings;
    // The sink holds a reference to the local vector, so the previous one is put back before the
    // test ends. The checks in between are EXPECTs, which carry on after a failure and still reach
    // that line.
    auto previous = setLogSink([&](LogLevel l, const std::string& m) {
        if (l == LogLevel::Warn) warnings.push_back(m);
    });
    EXPECT_EQ(Fonts::familyFor("Gothic Nowhere Pro"), "DejaVu Serif");
    // Asked a second time on purpose: the warning count below shows that the repeat stays silent.
    EXPECT_EQ(Fonts::familyFor("Gothic Nowhere Pro"), "DejaVu Serif");
    EXPECT_FALSE(Fonts::isInstalled("Gothic Nowhere Pro"));
    setLogSink(previous);
    EXPECT_EQ(warnings.size(), 1u); // said once

    // A game font over a face that is not installed draws in DejaVu.
    Fonts::registerFont("testFontNowhere", "Gothic Nowhere Pro", 30);
    EXPECT_EQ(Fonts::familyFor("testFontNowhere"), "DejaVu Serif");
}

TEST(FontsTest, GameFontsAreGlyphAtlasesAtTheirNativeSizes) {
    BitmapFont::setupGameFonts();
    auto large = BitmapFont::get("albertus50");
    auto small = BitmapFont::get("albertus20");
    ASSERT_TRUE(large && small);
    EXPECT_EQ(BitmapFont::get("albertus50"), large); // built once
    EXPECT_EQ(BitmapFont::get("serif"), nullptr);
    EXPECT_DOUBLE_EQ(large->nativeSize(), 50);
    EXPECT_DOUBLE_EQ(small->nativeSize(), 20);
    EXPECT_GT(large->lineHeight(), 50);
    EXPECT_LT(large->lineHeight(), 90);
    // The native sizes give 50 / 20 = 2.5; the tolerance leaves room for line metrics that don't
    // scale exactly.
    EXPECT_NEAR(large->lineHeight() / small->lineHeight(), 2.5, 0.3);

    const auto& w = large->glyph(U'W');
    EXPECT_GT(w.advance, 25);
    // The glyph pictures are 2 pixels per unit; the outline covers more.
    EXPECT_GT(w.fill->width(), 25);
    int fill = coveredPixels(*w.fill), outline = coveredPixels(*w.outline);
    EXPECT_GT(fill, 200);
    EXPECT_GT(outline, fill);
    EXPECT_EQ(coveredPixels(*large->glyph(U' ').fill), 0);
    EXPECT_TRUE(large->hasGlyph(U'é'));
    EXPECT_TRUE(large->hasGlyph(U'\u2019'));
    // Compares addresses, not looks: a character the font lacks must return the very glyph object
    // of the question mark.
    EXPECT_EQ(&large->glyph(U'\u4E00'), &large->glyph(U'?'));
    // The width is the plain sum of advances. A and W are a pair that kerning would usually pull
    // together, so kerning in measure would show here.
    EXPECT_DOUBLE_EQ(large->measure(U"AW"), large->glyph(U'A').advance + w.advance);
}

// Start-up pays for the line metrics only: each glyph's pictures are made
// the first time it is asked for, once.
TEST(FontsTest, GlyphsAreMadeOnFirstUseOnce) {
    Fonts::registerGameFonts();
    const Fonts::GameFont* f = Fonts::find("albertus20");
    ASSERT_NE(f, nullptr);
    // A font of the test's own, because the shared one from get may already have made glyphs for
    // other tests and its count would not start at 0.
    BitmapFont font(f->name, f->family, f->nativeSize, f->bold);
    EXPECT_EQ(font.madeGlyphs(), 0u);
    EXPECT_DOUBLE_EQ(font.lineHeight(), BitmapFont::get("albertus20")->lineHeight());

    const BitmapFont::Glyph& a = font.glyph(U'A');
    EXPECT_EQ(font.madeGlyphs(), 1u);
    EXPECT_EQ(&font.glyph(U'A'), &a);
    EXPECT_EQ(a.fill->data(), a.outline->data()) << "fill and outline side by side in one picture";
    EXPECT_GT(coveredPixels(*a.fill), 50);
    EXPECT_DOUBLE_EQ(font.measure(U"AA"), 2 * a.advance);
    // Measuring needs the glyph's advance, but A exists already, so the count stays at 1.
    EXPECT_EQ(font.madeGlyphs(), 1u);
    EXPECT_EQ(&font.glyph(U'\u4E00'), &font.glyph(U'?'));
    // The missing character and the question mark share one glyph, so the two lookups raise the
    // count from 1 to 2, not 3.
    EXPECT_EQ(font.madeGlyphs(), 2u);
}

TEST(FontsTest, LayoutAlignsInTheBox) {
    // Three pairs are enough to use each horizontal and each vertical alignment once, since the
    // two axes are checked separately.
    struct Case {
        TextAlign align;
        TextVAlign vAlign;
    } cases[] = {{TextAlign::Left, TextVAlign::Top},
                 {TextAlign::Center, TextVAlign::Center},
                 {TextAlign::Right, TextVAlign::Bottom}};
    for (const auto& c : cases) {
        BitmapTextStyle style;
        style.size = 50;
        style.align = c.align;
        style.vAlign = c.vAlign;
        auto l = layoutBitmapText(big(), "Onward", 400, 200, style);
        ASSERT_EQ(l.lines.size(), 1u);
        // The style asks for 50, the font's native size, so widths can be compared with measure
        // without scaling.
        EXPECT_DOUBLE_EQ(l.scale, 1);
        const Rect& b = l.bounds;
        EXPECT_NEAR(b.width, big().measure(U"Onward"), 1e-9);
        // For a text 150 wide in the 400 box, left gives 0, centre 125 and right 250. The vertical
        // case works the same way with the height of 200.
        double expectX = c.align == TextAlign::Left    ? 0
                         : c.align == TextAlign::Right ? 400 - b.width
                                                       : (400 - b.width) / 2;
        double expectY = c.vAlign == TextVAlign::Top      ? 0
                         : c.vAlign == TextVAlign::Bottom ? 200 - b.height
                                                          : (200 - b.height) / 2;
        EXPECT_NEAR(b.x, expectX, 1e-9);
        EXPECT_NEAR(b.y, expectY, 1e-9);
        EXPECT_EQ(l.glyphs.size(), 6u);
    }
}

TEST(FontsTest, LayoutWrapsBreaksAndShrinks) {
    BitmapTextStyle style;
    style.size = 20;
    const BitmapFont& font = *BitmapFont::get("albertus20");
    const std::string text = "Hold the fords and the hills will follow, said the old marshal of Brassmoor.";
    auto wrapped = layoutBitmapText(font, text, 200, 400, style);
    EXPECT_GT(wrapped.lines.size(), 2u);
    for (const auto& line : wrapped.lines)
        EXPECT_LE(line.width, 200 + 1e-9);
    // The line step is the font's unscaled line height because the style size equals the native
    // 20.
    EXPECT_NEAR(wrapped.lines[1].y - wrapped.lines[0].y, font.lineHeight(), 1e-9);

    auto forced = layoutBitmapText(font, "Yes\nNo\n", 200, 400, style);
    // The newline at the end opens a line of its own: "Yes", "No" and an empty third.
    EXPECT_EQ(forced.lines.size(), 3u);

    // A word too long for a line is cut inside.
    auto longWord = layoutBitmapText(font, "Wwwwwwwwwwwwwwwwwwwwwwwwwwww", 120, 400, style);
    EXPECT_GT(longWord.lines.size(), 1u);
    for (const auto& line : longWord.lines)
        EXPECT_LE(line.width, 120 + 1e-9);

    // A copy, so that the wrapping style stays unchanged for the last cases.
    BitmapTextStyle oneLine = style;
    oneLine.wordWrap = false;
    auto unwrapped = layoutBitmapText(font, text, 200, 30, oneLine);
    EXPECT_EQ(unwrapped.lines.size(), 1u);
    // With neither wrapping nor scaling allowed, the text keeps its size and runs past the box
    // instead of being cut.
    EXPECT_GT(unwrapped.bounds.width, 200);
    EXPECT_DOUBLE_EQ(unwrapped.size, 20);

    oneLine.autoScale = true;
    auto shrunk = layoutBitmapText(font, text, 200, 30, oneLine);
    EXPECT_LT(shrunk.size, 20);
    // The shrunk size may miss the box by up to half a unit, a looser limit than the rounding
    // slack used for wrapped lines.
    EXPECT_LE(shrunk.bounds.width, 200.5);
    // Scale is relative to the native size: a text shrunk to 10 would have scale 0.5.
    EXPECT_NEAR(shrunk.scale, shrunk.size / 20, 1e-12);

    style.autoScale = true;
    auto fits = layoutBitmapText(font, "Short", 200, 30, style);
    EXPECT_DOUBLE_EQ(fits.size, 20); // never grows
    auto empty = layoutBitmapText(font, "", 200, 30, style);
    EXPECT_TRUE(empty.glyphs.empty());
    EXPECT_TRUE(empty.bounds.empty());
}

TEST(FontsTest, TextFieldsDrawGlyphQuadsInTheirColour) {
    App app;
    // The colour has red 200 and green 30, which sets the thresholds of the pixel count below.
    auto field = std::make_shared<TextField>(300, 80, "Onward", "albertus50", 50, 0xC81E1E);
    field->setOutline(0x000000, 2);
    field->setPosition(100, 100);
    app.stage().addChild(field);
    EXPECT_TRUE(field->usesBitmapFont());
    EXPECT_EQ(field->bitmapLayout().glyphs.size(), 6u);
    Rect tb = field->textBounds();
    EXPECT_GT(tb.width, 100);

    auto dir = testsupport::makeTempDir("fonts");
    auto png = (dir / "text.png").string();
    ASSERT_TRUE(writeStageScreenshot(app.stage(), app.viewport(), png));
    cairo_surface_t* shot = cairo_image_surface_create_from_png(png.c_str());
    // Cairo reports a failed load through the status of the returned surface, not through a null
    // pointer.
    ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
    auto* data = cairo_image_surface_get_data(shot);
    int stride = cairo_image_surface_get_stride(shot);
    int red = 0, dark = 0, outside = 0;
    for (int y = 0; y < cairo_image_surface_get_height(shot); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(shot); ++x) {
            std::uint32_t p = reinterpret_cast<std::uint32_t*>(data + y * stride)[x];
            int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF;
            // The field's box on the screenshot: 300 by 80 placed at 100, 100 covers x 100 to 399
            // and y 100 to 179.
            bool inBox = x >= 100 && x < 400 && y >= 100 && y < 180;
            // The conditional picks which counter to raise, so red that spills out of the box is
            // counted apart and must come to 0.
            if (r > 150 && g < 80) (inBox ? red : outside)++;
            // A fully transparent pixel also has red and green 0; the alpha test keeps it from
            // passing for outline.
            if (inBox && r < 20 && g < 20 && (p >> 24) > 0) ++dark;
        }
    cairo_surface_destroy(shot);
    std::filesystem::remove_all(dir);
    EXPECT_GT(red, 300);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(dark, 0); // the outline around the letters
    // There is no glyph atlas named "serif", so changing the name must take the field off bitmap
    // drawing.
    field->setFontName("serif");
    EXPECT_FALSE(field->usesBitmapFont());
}
