/*
 * Builds up to four strips of sea around a picture, one for each side where the wanted reach goes
 * past the picture's box. The entry method checks the picture and works out each strip's rectangle
 * in the parent's space; a helper then samples the texture into a line one pixel deep and
 * stretches it over that rectangle. Sampling works in texture pixels and placing in the parent's
 * units, so the frame's width is converted separately for each. The strips are added to the
 * picture's parent and also returned to the caller.
 */
#include "com/game/seaPhases/MapSeaBands.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace {
enum class Edge { TOP, BOTTOM, LEFT, RIGHT };

// A sum of the three colour channels from 0 to 765, used only to order samples; alpha is ignored.
std::uint32_t brightness(std::uint32_t argb) {
    return ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF);
}

// The picture's sea along one edge, just inside its frame, as a texture one
// pixel deep.
platform::TexturePtr seaLine(const platform::Image& picture, Edge edge) {
    const platform::TexturePtr& texture = picture.texture();
    const platform::Rect whole = texture->pixelRegion();
    const bool across = edge == Edge::TOP || edge == Edge::BOTTOM;
    const int length = int(across ? whole.width : whole.height);
    const int depth = int(across ? whole.height : whole.width);
    // Texture pixels for each local unit across the edge. The division relies on layOut having
    // turned away pictures without width or height.
    const double perUnit = depth / (across ? picture.localBounds().height : picture.localBounds().width);
    const bool fromStart = edge == Edge::TOP || edge == Edge::LEFT;
    std::array<int, MapSeaBands::SEA_LINES> lines{};
    for (int i = 0; i < MapSeaBands::SEA_LINES; ++i) {
        // The five lines lie 17, 18.5, 20, 21.5 and 23 units in. At 2 pixels a unit that is pixels
        // 34, 37, 40, 43 and 46, or 965 down to 953 from the far edge of a 1000-pixel depth. The
        // clamp keeps a very small texture in range.
        const double in = MapSeaBands::FRAME + MapSeaBands::SEA_FROM +
                          (MapSeaBands::SEA_TO - MapSeaBands::SEA_FROM) * i / (MapSeaBands::SEA_LINES - 1);
        const int line = int(in * perUnit);
        lines[std::size_t(i)] = std::clamp(fromStart ? line : depth - 1 - line, 0, depth - 1);
    }
    std::vector<std::uint32_t> pixels(std::size_t(std::max(length, 1)));
    std::array<std::uint32_t, MapSeaBands::SEA_LINES> samples{};
    for (int along = 0; along < length; ++along) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            samples[i] = (across ? texture->pixelAt(along, lines[i]) : texture->pixelAt(lines[i], along)) |
                         0xFF000000u;
        // Only the middle element has to be in place, so a full sort is not needed. The result is
        // one of the sampled colours, not a blend, and the samples may be reordered because they
        // are refilled for each position.
        std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end(),
                         [](std::uint32_t a, std::uint32_t b) { return brightness(a) < brightness(b); });
        pixels[std::size_t(along)] = samples[samples.size() / 2];
    }
    return across ? platform::Texture::fromPixels(length, 1, std::move(pixels), texture->scale())
                  : platform::Texture::fromPixels(1, length, std::move(pixels), texture->scale());
}

std::shared_ptr<platform::Image> lay(platform::Image& picture, Edge edge, const platform::Rect& where) {
    auto band = std::make_shared<platform::Image>(seaLine(picture, edge));
    band->setTouchable(false);
    band->setName("seaBand");
    band->setPosition(where.x, where.y);
    band->setWidth(where.width);
    band->setHeight(where.height);
    // Not tested here: layOut has already made sure the parent is a Sprite.
    auto* parent = dynamic_cast<platform::Sprite*>(picture.parent());
    // Each band goes in directly above the picture, so a band added later lies beneath the earlier
    // ones.
    parent->addChildAt(band, parent->getChildIndex(&picture) + 1);
    return band;
}
} // namespace

std::vector<std::shared_ptr<platform::Image>> MapSeaBands::layOut(platform::Image& picture,
                                                                  const platform::Rect& reach) {
    std::vector<std::shared_ptr<platform::Image>> bands;
    // A picture that is not in a Sprite, or has no texture, gets an empty list rather than an
    // error.
    if (!dynamic_cast<platform::Sprite*>(picture.parent()) || !picture.texture()) return bands;
    const platform::Rect local = picture.localBounds();
    if (local.width <= 0 || local.height <= 0) return bands;
    const platform::Rect box = picture.getBounds(picture.parent());
    // The frame's thickness in the parent's units: a picture 640 units high shown at 1280 has a
    // frameY of 32. With box.y at 0 and reach.y at -100, the top band is then 132 high and ends at
    // 32, where the frame does.
    const double frameY = FRAME * box.height / local.height, frameX = FRAME * box.width / local.width;
    if (reach.y < box.y)
        bands.push_back(lay(picture, Edge::TOP, {box.x, reach.y, box.width, box.y - reach.y + frameY}));
    if (reach.bottom() > box.bottom())
        bands.push_back(
            lay(picture, Edge::BOTTOM,
                {box.x, box.bottom() - frameY, box.width, reach.bottom() - box.bottom() + frameY}));
    if (reach.x < box.x)
        bands.push_back(lay(picture, Edge::LEFT, {reach.x, box.y, box.x - reach.x + frameX, box.height}));
    if (reach.right() > box.right())
        bands.push_back(lay(picture, Edge::RIGHT,
                            {box.right() - frameX, box.y, reach.right() - box.right() + frameX, box.height}));
    return bands;
}
