/*
 * Rasterises a range of clip frames into equally sized bitmaps, in bands of rows so the work can
 * be spread over several calls. The constructor measures the frames and fixes the shared cell;
 * drawBand then paints the next rows until done, and finish runs the rest at once. take hands over
 * the result and belongs after done. If a cell bitmap cannot be made, the whole sequence falls
 * back to single white pixels.
 */
#include "com/twsTools/textureAtlas/SequenceRaster.h"

#include <algorithm>
#include <climits>
#include <cmath>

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
} // namespace

SequenceRaster::SequenceRaster(platform::Clip& clip, int first, int last, double margin, long long bandPixels)
    : clip_(clip), set_(std::make_unique<SpriteSequence>()) {
    if (first <= 0) first = 1;
    if (last <= 0) last = clip.totalFrames();
    first_ = first;
    const int count = last - first + 1;
    // A range such as 5 to 3 leaves no frames, so done is true at once and take yields a sequence
    // without sprites.
    if (count <= 0) return;

    // A transformed clip is drawn as if it stood in an untransformed parent
    // at the image's place, so its own scale, turn and shift show.
    wrapped_ = clip.hasTransform();

    // Measure every frame; the union of their bounds is the cell.
    Rect all;
    for (int f = first; f <= last; ++f) {
        clip.gotoAndStop(f);
        const Rect b = wrapped_ ? clip.boundsInParent() : clip.bounds();
        all = f == first ? b : unite(all, b);
        const SpriteSequence::FrameRectangle fr = SpriteSequence::frameRectangle(b, margin);
        Frame d{fr.rect, fr.bitmapWidth, fr.bitmapHeight,
                Bitmap::withinLimits(fr.bitmapWidth, fr.bitmapHeight)};
        if (!d.made) {
            platform::logWarn("textures: frame " + std::to_string(f) + " of " + clip.linkageName() +
                              " is too large (" + std::to_string(fr.bitmapWidth) + " x " +
                              std::to_string(fr.bitmapHeight) + "); drawn as one white pixel");
            d.rect = {d.rect.x, d.rect.y, 1, 1};
            d.bitmapWidth = d.bitmapHeight = 1;
            all = {all.x, all.y, 1, 1};
        }
        frames_.push_back(d);
    }
    // The margin goes on both sides and sizes round up: a width of 10.2 with margin 2 gives a cell
    // 15 wide.
    const Rect cell{all.x - margin, all.y - margin, std::ceil(all.width) + 2 * margin,
                    std::ceil(all.height) + 2 * margin};
    set_->sktWid = int(cell.width);
    set_->sktHeight = int(cell.height);
    set_->cell_offset = {cell.x, cell.y};
    set_->total_cells = count;
    // At least one row per band, so that each call makes progress even when a single row exceeds
    // bandPixels.
    if (bandPixels > 0)
        bandRows_ = int(std::clamp<long long>(bandPixels / std::max(1, set_->sktWid), 1, INT_MAX));
}

SequenceRaster::~SequenceRaster() = default;

bool SequenceRaster::done() const {
    return failed_ || next_ >= frames_.size();
}

Rect SequenceRaster::area(const Frame& d) const {
    const platform::Point corner = set_->cell_offset;
    Rect a{d.rect.x - corner.x, d.rect.y - corner.y, double(d.bitmapWidth), double(d.bitmapHeight)};
    if (!d.made) a = {std::floor(a.x), std::floor(a.y), 1, 1};
    return a;
}

void SequenceRaster::fillWithWhitePixels() {
    platform::logWarn("textures: no memory for the " + std::to_string(set_->sktWid) + " x " +
                      std::to_string(set_->sktHeight) + " cells of " + clip_.linkageName() +
                      "; each frame is one white pixel");
    set_->sktWid = set_->sktHeight = 1;
    // Frames already drawn are dropped too, since all sprites must share the new 1 x 1 cell size.
    set_->sprites.clear();
    for (std::size_t k = 0; k < frames_.size(); ++k) {
        auto white = Bitmap::create(1, 1);
        if (white) white->fillRect({0, 0, 1, 1}, WHITE);
        set_->sprites.push_back(std::move(white));
    }
    failed_ = true;
}

bool SequenceRaster::drawNextRows() {
    const Frame& d = frames_[next_];
    const Rect a = area(d);
    // The bitmap is made with a frame's first band; later bands paint into the same one, at the
    // back of sprites.
    if (!started_) {
        auto bitmap = Bitmap::create(set_->sktWid, set_->sktHeight);
        if (!bitmap) return false;
        if (!d.made) bitmap->fillRect(a, WHITE);
        set_->sprites.push_back(std::move(bitmap));
        nextRow_ = int(std::floor(a.y));
        started_ = true;
    }
    // Each frame is drawn straight into its cell, shifted by the cell's
    // corner and kept within the bitmap its frame rectangle gives; a band
    // is that area cut to whole rows.
    const int lastRow = int(std::ceil(a.bottom()));
    // Added as long long because bandRows_ can be INT_MAX, where an int sum would overflow.
    const int endRow =
        bandRows_ > 0 ? int(std::min<long long>(lastRow, (long long)nextRow_ + bandRows_)) : lastRow;
    // With an area from y = 2.5 to 12.5 and four rows a band, the bands are 2.5 to 6, 6 to 10 and
    // 10 to 12.5; inner cuts fall on whole rows, so no pixel row is blended twice.
    const double top = std::max(a.y, double(nextRow_)), bottom = std::min(a.bottom(), double(endRow));
    if (bottom > top && a.width > 0) {
        const Matrix toCell{1, 0, 0, 1, -set_->cell_offset.x, -set_->cell_offset.y};
        // Selected again for each band, so painting does not depend on where the clip was left
        // between calls.
        clip_.gotoAndStop(first_ + int(next_));
        set_->sprites.back()->paint(
            [&](cairo_t* cr) {
                if (wrapped_) {
                    clip_.drawInParent(cr, toCell, true);
                } else {
                    clip_.draw(cr, toCell, true);
                }
            },
            Rect{a.x, top, a.width, bottom - top});
    }
    nextRow_ = endRow;
    // A frame with nothing to paint also passes here and keeps its blank bitmap, so sprites stay
    // in step with the frame numbers.
    if (nextRow_ >= lastRow) {
        ++next_;
        started_ = false;
    }
    return true;
}

bool SequenceRaster::drawBand() {
    if (!done() && !drawNextRows()) fillWithWhitePixels();
    return done();
}

void SequenceRaster::finish() {
    // Ends because each call either advances rows or fails, and failure counts as done.
    while (!drawBand()) {
    }
}

// Leaves set_ null, so a second call returns null and no drawing may follow.
std::unique_ptr<SpriteSequence> SequenceRaster::take() {
    return std::move(set_);
}
