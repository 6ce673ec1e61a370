/*
 * Finds a kept picture by its texture, version and snapped shape, and copies its texels to the
 * target. An entry moves from merely seen to made, and from there it is either copied or marked as
 * always drawn in place. A false from draw means that nothing was drawn and the caller must
 * rasterise. The byte count follows each entry added, filled or dropped, and nextFrame moves the
 * clock by which entries age.
 */
#include "platform/display/TurnedPictureCache.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace platform {

bool TurnedPictureCache::Key::operator==(const Key& other) const {
    return data == other.data && version == other.version &&
           std::memcmp(corners, other.corners, sizeof corners) == 0 &&
           std::memcmp(indices, other.indices, sizeof indices) == 0;
}

std::size_t TurnedPictureCache::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<const void*>()(key.data) ^ (std::hash<std::uint64_t>()(key.version) << 1);
    for (const auto& corner : key.corners)
        for (int v : corner)
            h = h * 1000003u ^ std::hash<int>()(v);
    for (int i : key.indices)
        h = h * 31u + std::size_t(i);
    return h;
}

std::size_t TurnedPictureCache::bytesOf(const Kept& kept) const {
    return kept.covered.texels.capacity() * sizeof(std::uint32_t) +
           kept.covered.spans.capacity() * sizeof(kept.covered.spans[0]) + sizeof(Key) + sizeof(Kept);
}

void TurnedPictureCache::drop(std::unordered_map<Key, Kept, KeyHash>::iterator it) {
    // The size is taken while the entry still exists, and must equal what was added for it, or the
    // total drifts.
    bytes_ -= bytesOf(it->second);
    kept_.erase(it);
}

bool TurnedPictureCache::draw(const PixelTarget& target, const std::shared_ptr<TextureData>& data,
                              const TriangleCorner quad[4], const int indices[6], PixelBlend blend) {
    if (blend != PixelBlend::Blend && blend != PixelBlend::Add) return false;
    // The copy is drawn with the first corner's colour alone, so all four must agree. Colour is
    // not part of the key, so one entry serves every tint.
    for (int i = 1; i < 4; ++i)
        if (quad[i].r != quad[0].r || quad[i].g != quad[0].g || quad[i].b != quad[0].b ||
            quad[i].a != quad[0].a)
            return false;
    const PixelSource source{data->pixels.data(), data->width, data->height};
    Key key{data.get(), data->version, {}, {}};
    int x0 = 0, y0 = 0;
    for (int i = 0; i < 4; ++i) {
        int* c = key.corners[i];
        snapCorner(source, quad[i], c[0], c[1], c[2], c[3]);
        // The first corner is saved before it is subtracted from itself. Corners at (100, 50) and
        // (110, 52) become (0, 0) and (10, 2), the same key as at (300, 80) and (310, 82).
        if (i == 0) x0 = c[0], y0 = c[1];
        c[0] -= x0, c[1] -= y0;
    }
    std::memcpy(key.indices, indices, sizeof key.indices);
    auto it = kept_.find(key);
    // A new texture may be allocated at a freed one's address and match its key; the weak pointer
    // tells the two apart.
    if (it != kept_.end() && it->second.data.lock() != data) {
        drop(it);
        it = kept_.end();
    }
    if (it == kept_.end()) {
        // Met once: remembered, and drawn in place.
        Kept seen{data, frame_, false, false, {}};
        bytes_ += bytesOf(seen);
        kept_.emplace(key, std::move(seen));
        return false;
    }
    Kept& kept = it->second;
    kept.lastFrame = frame_;
    if (!kept.made) {
        // Starting from 0 is right because the first corner is always (0, 0) here. The box
        // estimates the cost at four bytes a pixel: 40 × 30 needs 4800.
        int left = 0, top = 0, right = 0, bottom = 0;
        for (const auto& c : key.corners)
            left = std::min(left, c[0]), right = std::max(right, c[0]), top = std::min(top, c[1]),
            bottom = std::max(bottom, c[1]);
        const std::size_t need =
            std::size_t(right - left) * std::size_t(bottom - top) * sizeof(std::uint32_t);
        // The entry stays unmade, so a later draw tries again once others have been dropped.
        if (bytes_ + need > MAX_BYTES) return false;
        CoveredTexels covered;
        // Set before the attempt, so a shape that can't be covered is not tried again on every
        // draw.
        kept.made = true;
        if (!coverTexels(source, quad, 4, indices, 6, covered)) {
            kept.inPlace = true;
            return false;
        }
        // Kept relative to the first corner, to be placed by it.
        covered.x -= x0, covered.y -= y0;
        // The old size comes off before the texels move in and the new one goes on after, since
        // capacities change in between.
        bytes_ -= bytesOf(kept);
        kept.covered = std::move(covered);
        bytes_ += bytesOf(kept);
    }
    if (kept.inPlace) return false;
    drawCoveredTexels(target, kept.covered, x0 + kept.covered.x, y0 + kept.covered.y, quad[0], blend);
    ++copies_;
    return true;
}

void TurnedPictureCache::nextFrame() {
    ++frame_;
    for (auto it = kept_.begin(); it != kept_.end();) {
        auto live = it->second.data.lock();
        // An outdated version can go at once, as draw looks up the current one. By age, an entry
        // last met in frame 10 survives frame 70 and goes in frame 71.
        if (!live || live->disposed || live->version != it->first.version ||
            it->second.lastFrame + KEEP_FRAMES < frame_) {
            // The iterator steps on first, because erasing invalidates the one that is dropped.
            auto gone = it++;
            drop(gone);
        } else {
            ++it;
        }
    }
}

void TurnedPictureCache::clear() {
    kept_.clear();
    bytes_ = 0;
}

} // namespace platform
