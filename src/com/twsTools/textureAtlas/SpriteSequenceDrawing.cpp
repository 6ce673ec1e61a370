#include <cmath>

#include "com/twsTools/textureAtlas/SpriteSequence.h"
#include "platform/assets/Clip.h"
#include "platform/runtime/Log.h"

using platform::Bitmap;
using platform::Matrix;
using platform::Rect;

namespace {
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

// Union in which an empty rectangle adds nothing.
Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a.united(b);
}

struct DrawnFrame {
    Rect rect;
    int bitmapWidth, bitmapHeight;
    bool made;
};
} // namespace

SpriteSequence::FrameRectangle SpriteSequence::frameRectangle(const Rect& b, double margin) {
    FrameRectangle f;
    f.rect = {b.x - margin, b.y - margin, b.width + 2 * margin, b.height + 2 * margin};
    f.bitmapWidth = int(std::max(0.0, std::floor(f.rect.width)));
    f.bitmapHeight = int(std::max(0.0, std::floor(f.rect.height)));
    return f;
}

std::unique_ptr<SpriteSequence> SpriteSequence::drawNewPack(platform::Clip& clip, int first, int last,
                                                            double margin) {
    auto set = std::make_unique<SpriteSequence>();
    if (first <= 0) first = 1;
    if (last <= 0) last = clip.totalFrames();
    const int count = last - first + 1;
    if (count <= 0) return set;

    // A transformed clip is drawn as if it stood in an untransformed parent
    // at the image's place, so its own scale, turn and shift show.
    const bool wrapped = clip.hasTransform();
    auto measure = [&] { return wrapped ? clip.boundsInParent() : clip.bounds(); };
    auto draw = [&](cairo_t* cr, const Matrix& toTarget) {
        if (wrapped) {
            clip.drawInParent(cr, toTarget, true);
        } else {
            clip.draw(cr, toTarget, true);
        }
    };

    // Measure every frame; the union of their bounds is the cell.
    std::vector<DrawnFrame> frames;
    Rect all;
    for (int f = first; f <= last; ++f) {
        clip.gotoAndStop(f);
        const Rect b = measure();
        all = f == first ? b : unite(all, b);
        const FrameRectangle fr = frameRectangle(b, margin);
        DrawnFrame d{fr.rect, fr.bitmapWidth, fr.bitmapHeight,
                     Bitmap::withinLimits(fr.bitmapWidth, fr.bitmapHeight)};
        if (!d.made) {
            platform::logWarn("textures: frame " + std::to_string(f) + " of " + clip.linkageName() +
                              " is too large (" + std::to_string(fr.bitmapWidth) + " x " +
                              std::to_string(fr.bitmapHeight) + "); drawn as one white pixel");
            d.rect = {d.rect.x, d.rect.y, 1, 1};
            d.bitmapWidth = d.bitmapHeight = 1;
            all = {all.x, all.y, 1, 1};
        }
        frames.push_back(d);
    }
    const Rect cell{all.x - margin, all.y - margin, std::ceil(all.width) + 2 * margin,
                    std::ceil(all.height) + 2 * margin};
    set->sktWid = int(cell.width);
    set->sktHeight = int(cell.height);
    set->cell_offset = {cell.x, cell.y};
    set->total_cells = count;

    // Each frame is drawn straight into its cell, shifted by the cell's
    // corner and kept within the bitmap its frame rectangle gives.
    const Matrix toCell{1, 0, 0, 1, -cell.x, -cell.y};
    for (int i = 0; i < count; ++i) {
        auto bitmap = Bitmap::create(set->sktWid, set->sktHeight);
        if (!bitmap) {
            platform::logWarn("textures: no memory for the " + std::to_string(set->sktWid) + " x " +
                              std::to_string(set->sktHeight) + " cells of " + clip.linkageName() +
                              "; each frame is one white pixel");
            set->sktWid = set->sktHeight = 1;
            set->sprites.clear();
            for (int k = 0; k < count; ++k) {
                auto white = Bitmap::create(1, 1);
                if (white) white->fillRect({0, 0, 1, 1}, WHITE);
                set->sprites.push_back(std::move(white));
            }
            return set;
        }
        const DrawnFrame& d = frames[std::size_t(i)];
        clip.gotoAndStop(first + i);
        Rect area{d.rect.x - cell.x, d.rect.y - cell.y, double(d.bitmapWidth), double(d.bitmapHeight)};
        if (!d.made) {
            area = {std::floor(area.x), std::floor(area.y), 1, 1};
            bitmap->fillRect(area, WHITE);
        }
        bitmap->paint([&](cairo_t* cr) { draw(cr, toCell); }, area);
        set->sprites.push_back(std::move(bitmap));
    }
    return set;
}
