#include "com/game/misc/SceneBands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace {
// The picture's box in its parent's space, or nothing when it has no parent or pixels.
bool boxInParent(const platform::Image& picture, platform::Rect& box) {
    const auto* parent = picture.parent();
    if (!parent || !picture.texture() || picture.texture()->pixelRegion().height <= 2 * SceneBands::SOFT_EDGE)
        return false;
    box = picture.getBounds(parent);
    return box.width > 0 && box.height > 0;
}

std::shared_ptr<platform::Image> strip(const platform::Image& picture, double fromRow, double rows) {
    const platform::TexturePtr& texture = picture.texture();
    const platform::Rect whole = texture->pixelRegion();
    auto band = std::make_shared<platform::Image>(
        platform::Texture::region(texture, {0, fromRow, whole.width, rows}));
    band->setTouchable(false);
    return band;
}

void layAbove(platform::Image& picture, const std::shared_ptr<platform::DisplayObject>& band) {
    auto* parent = dynamic_cast<platform::Sprite*>(picture.parent());
    parent->addChildAt(band, parent->getChildIndex(&picture) + 1);
}
} // namespace

std::shared_ptr<platform::Image> SceneBands::skyAbove(platform::Image& picture, double top) {
    platform::Rect box;
    if (!boxInParent(picture, box) || top >= box.y) return nullptr;
    auto band = strip(picture, SOFT_EDGE, 1);
    band->setPosition(box.x, top);
    band->setWidth(box.width);
    // Down into the picture past its soft edge, so no seam shows.
    band->setHeight(box.y - top + SOFT_EDGE);
    band->setBlendMode(picture.blendMode());
    layAbove(picture, band);
    return band;
}

std::shared_ptr<platform::Sprite> SceneBands::groundBelow(platform::Image& picture, double bottom) {
    platform::Rect box;
    if (!boxInParent(picture, box) || bottom <= box.bottom()) return nullptr;
    const platform::TexturePtr& texture = picture.texture();
    const platform::Rect whole = texture->pixelRegion();
    const int width = int(whole.width);
    const int rows = int(std::min<double>(GROUND_STRIP, whole.height - 2 * SOFT_EDGE));
    const int lowest = int(whole.height) - SOFT_EDGE - 1;
    // The lowest strip turned upside down, then as it is: copies of this
    // tile laid one under the other run on from the picture without a seam.
    std::vector<std::uint32_t> pixels(std::size_t(width) * 2 * rows);
    for (int r = 0; r < rows; ++r)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = texture->pixelAt(x, lowest - r) | 0xFF000000u;
            pixels[std::size_t(r) * width + x] = argb;
            pixels[std::size_t(2 * rows - 1 - r) * width + x] = argb;
        }
    const auto tile = platform::Texture::fromPixels(width, 2 * rows, std::move(pixels), texture->scale());
    const double unitsPerRow = box.height / whole.height;
    const double tileH = 2 * rows * unitsPerRow;
    // The first copy starts over the picture's soft bottom edge; each laps
    // over the last a little, so a copy's part-covered edge blends into
    // ground, never into the black behind.
    const double from = box.bottom() - (SOFT_EDGE + 1) * unitsPerRow;
    const double step = std::max(1.0, tileH - OVERLAP);
    auto bands = std::make_shared<platform::Sprite>();
    bands->setTouchable(false);
    bands->setName("groundBelow");
    for (double y = from; y < bottom; y += step) {
        auto copy = std::make_shared<platform::Image>(tile);
        copy->setTouchable(false);
        copy->setWidth(box.width);
        copy->setHeight(tileH);
        copy->setPosition(box.x, y);
        bands->addChild(copy);
    }
    layAbove(picture, bands);
    return bands;
}
