#pragma once
// Where a display object's pictures actually put paint on the stage: their
// pixels that are not clear, in stage units. A picture's bounds include its
// transparent margins; what the eye sees is the ink.
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <algorithm>
#include <vector>

namespace ink {

// Pixels fainter than this count as clear (anti-aliasing fringes).
constexpr int FAINT = 48;

inline bool shownOnStage(const platform::DisplayObject* obj) {
    for (; obj; obj = obj->parent())
        if (!obj->visible() || obj->alpha() <= 0) return false;
    return true;
}

inline void collectImages(platform::DisplayObject* obj, std::vector<const platform::Image*>& out) {
    if (!obj || !obj->visible() || obj->alpha() <= 0) return;
    if (auto* image = dynamic_cast<platform::Image*>(obj); image && image->texture()) out.push_back(image);
    if (auto* sprite = dynamic_cast<platform::Sprite*>(obj))
        for (const auto& child : sprite->children())
            collectImages(child.get(), out);
}

inline std::vector<const platform::Image*> imagesOf(platform::DisplayObject* obj) {
    std::vector<const platform::Image*> images;
    if (obj && shownOnStage(obj->parent())) collectImages(obj, images);
    return images;
}

// The box around the object's ink in the space of `space` (empty when it shows nothing).
inline platform::Rect inkBox(platform::DisplayObject* obj, const platform::DisplayObject* space) {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const platform::Image* image : imagesOf(obj)) {
        const platform::Texture& tex = *image->texture();
        const platform::Matrix toSpace = image->getTransformationMatrix(space);
        const int w = static_cast<int>(tex.pixelRegion().width),
                  h = static_cast<int>(tex.pixelRegion().height);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (static_cast<int>(tex.pixelAt(x, y) >> 24) <= FAINT) continue;
                for (double cx : {0.0, 1.0})
                    for (double cy : {0.0, 1.0}) {
                        const platform::Point p =
                            toSpace.transform({(x + cx) / tex.scale(), (y + cy) / tex.scale()});
                        left = std::min(left, p.x), right = std::max(right, p.x);
                        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
                    }
            }
    }
    if (right < left) return {};
    return {left, top, right - left, bottom - top};
}

// True when one of the object's pictures is inked at a point of `space`.
inline bool inkedAt(const std::vector<const platform::Image*>& images, const platform::DisplayObject* space,
                    platform::Point p) {
    for (const platform::Image* image : images) {
        const auto toLocal = image->getTransformationMatrix(space).inverted();
        if (!toLocal) continue;
        const platform::Point local = toLocal->transform(p);
        if (image->texture()->alphaAt(local.x, local.y) > FAINT) return true;
    }
    return false;
}

// Stage points (on a one-unit grid) where both objects put ink.
inline int overlap(platform::DisplayObject* a, platform::DisplayObject* b,
                   const platform::DisplayObject* space) {
    const platform::Rect box = inkBox(a, space).intersected(inkBox(b, space));
    if (box.width <= 0 || box.height <= 0) return 0;
    const auto imagesA = imagesOf(a), imagesB = imagesOf(b);
    int both = 0;
    for (double y = box.y + 0.5; y < box.y + box.height; y += 1)
        for (double x = box.x + 0.5; x < box.x + box.width; x += 1)
            if (inkedAt(imagesA, space, {x, y}) && inkedAt(imagesB, space, {x, y})) ++both;
    return both;
}

} // namespace ink
