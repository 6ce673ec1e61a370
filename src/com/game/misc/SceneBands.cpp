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
    // The ground's own shade: the lowest strip's mean colour. Tiles of the
    // strip itself would repeat its tufts and stones all the way down.
    double sum[3] = {0, 0, 0};
    for (int r = 0; r < rows; ++r)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = texture->pixelAt(x, lowest - r);
            for (int k = 0; k < 3; ++k)
                sum[k] += (argb >> (8 * k)) & 0xFF;
        }
    const double count = double(rows) * width;
    auto shade = [&](double light) {
        std::uint32_t argb = 0xFF000000u;
        for (int k = 0; k < 3; ++k)
            argb |= std::uint32_t(std::lround(std::clamp(sum[k] / count * light, 0.0, 255.0))) << (8 * k);
        return argb;
    };
    auto mix = [](std::uint32_t a, std::uint32_t b, double t) {
        std::uint32_t argb = 0xFF000000u;
        for (int k = 0; k < 3; ++k) {
            const double ca = (a >> (8 * k)) & 0xFF, cb = (b >> (8 * k)) & 0xFF;
            argb |= std::uint32_t(std::lround(ca + (cb - ca) * t)) << (8 * k);
        }
        return argb;
    };
    // First the lowest strip mirrored, so the picture runs on without a
    // seam, melting into that shade; then the shade alone, darkening
    // toward the screen's bottom.
    std::vector<std::uint32_t> blend(std::size_t(width) * rows);
    const std::uint32_t plain = shade(1);
    for (int r = 0; r < rows; ++r) {
        const double t = std::min(1.0, double(r) / (rows - 1));
        for (int x = 0; x < width; ++x)
            blend[std::size_t(r) * width + x] = mix(texture->pixelAt(x, lowest - r) | 0xFF000000u, plain, t);
    }
    const double unitsPerRow = box.height / whole.height;
    const double from = box.bottom() - (SOFT_EDGE + 1) * unitsPerRow;
    const double blendH = rows * unitsPerRow;
    auto bands = std::make_shared<platform::Sprite>();
    bands->setTouchable(false);
    bands->setName("groundBelow");
    auto lay = [&](const platform::TexturePtr& tile, double y, double height) {
        auto band = std::make_shared<platform::Image>(tile);
        band->setTouchable(false);
        band->setWidth(box.width);
        band->setHeight(height);
        band->setPosition(box.x, y);
        bands->addChild(band);
    };
    lay(platform::Texture::fromPixels(width, rows, std::move(blend), texture->scale()), from, blendH);
    const double below = from + blendH - OVERLAP;
    if (below < bottom) {
        // One column of the shade, stretched across: it only changes downward.
        std::vector<std::uint32_t> column(DARKENING_ROWS);
        for (int r = 0; r < DARKENING_ROWS; ++r)
            column[std::size_t(r)] = shade(1 - DARKEST * r / (DARKENING_ROWS - 1));
        lay(platform::Texture::fromPixels(1, DARKENING_ROWS, std::move(column), 1), below, bottom - below);
    }
    layAbove(picture, bands);
    return bands;
}
