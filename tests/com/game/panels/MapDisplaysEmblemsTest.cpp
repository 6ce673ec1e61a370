// The leader display's crest beside the words, never under them: on the
// player's frame and a computer leader's, with every leader's crest, the
// crest's picture meets none of the fields the display fills.
#include "com/game/panels/MapDisplaysFixture.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using MapDisplaysEmblemsTest = MapDisplaysFixture;

// The clip's art drawn at one unit a pixel, its words left out.
std::vector<std::uint32_t> artPixels(const platform::Clip& clip, const platform::Rect& area) {
    // Truncating and adding one keeps a partly covered last column or row: a width of 40.5 gives
    // 41 pixels. whereItShows repeats this formula to turn an index back into a place, so the two
    // must stay alike.
    const int w = static_cast<int>(area.width) + 1, h = static_cast<int>(area.height) + 1;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    platform::Matrix toTarget;
    // Moves the area's top left corner to pixel 0,0, so art that begins at negative coordinates
    // still lands on the surface.
    toTarget.translate(-area.x, -area.y);
    platform::Clip::Layers artOnly;
    artOnly.words = false;
    clip.drawLayers(cr, artOnly, toTarget);
    cairo_surface_flush(surface);
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Cairo gives the stride in bytes and may pad a row, so rows are copied one at a time into a
    // tightly packed result of w * h pixels.
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        out.insert(out.end(), data + y * stride, data + y * stride + w);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return out;
}

// Where the part's picture shows in its clip: the pixels that change when it is hidden.
platform::Rect whereItShows(platform::Clip& clip, platform::Clip& part) {
    // The bounds are taken once, before hiding the part, so both pictures share one size and
    // origin and can be compared index by index.
    const platform::Rect area = clip.bounds();
    const auto with = artPixels(clip, area);
    part.setVisible(false);
    const auto without = artPixels(clip, area);
    part.setVisible(true);
    const int w = static_cast<int>(area.width) + 1;
    // The starting limits lie outside the picture, so the first differing pixel replaces them all;
    // right stays -1 if none differs.
    int left = w, top = 1 << 20, right = -1, bottom = -1;
    for (std::size_t i = 0; i < with.size(); ++i)
        if (with[i] != without[i]) {
            // With w at 41, index 85 is x 3, y 2.
            const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (right < 0) return {};
    // Both end pixels count, hence the + 1: left 3 and right 7 make a width of 5. Adding the
    // area's corner returns to the clip's own coordinates.
    return {area.x + left, area.y + top, double(right - left + 1), double(bottom - top + 1)};
}

TEST_F(MapDisplaysEmblemsTest, TheLeaderDisplaysCrestLeavesItsWordsClear) {
    const std::vector<std::string> fields{"factionText", "dayText", "seasonText", "rankTextMC.rankText"};
    constexpr int FIRST_CREST = 2, LAST_CREST = 11; // frame 1 is no one's
    for (int frame : {LeadersOverlay::FRAME_PLAYER, LeadersOverlay::FRAME_COMPUTER}) {
        auto pic = platform::AssetLibrary::create(LeadersOverlay::CLIP);
        pic->gotoAndStop(frame);
        platform::Clip* crest = pic->part("crest");
        ASSERT_NE(crest, nullptr) << "frame " << frame;
        for (int look = FIRST_CREST; look <= LAST_CREST; ++look) {
            crest->gotoAndStop(look);
            const platform::Rect emblem = whereItShows(*pic, *crest);
            // A crest that drew nothing would overlap no field and pass unnoticed, so an empty
            // picture fails here first.
            ASSERT_FALSE(emblem.empty()) << "frame " << frame << " crest " << look;
            for (const std::string& field : fields) {
                const auto box = pic->fieldBox(field);
                ASSERT_TRUE(box) << field << " on frame " << frame;
                // The field's whole box must be clear, not just the words now in it. An overlap
                // doesn't stop the loops, so one run reports every clash.
                EXPECT_TRUE(emblem.intersected(*box).empty())
                    << "frame " << frame << ", crest " << look << " lies over " << field << ": crest at ("
                    << emblem.x << "," << emblem.y << " " << emblem.width << "x" << emblem.height
                    << "), field at (" << box->x << "," << box->y << " " << box->width << "x" << box->height
                    << ")";
            }
        }
    }
}

} // namespace
