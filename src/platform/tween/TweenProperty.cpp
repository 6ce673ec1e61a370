/*
 * Turns a property name into a pair of functions that read and write it on one display object, and
 * blends colours for tweens. Plain numbers come from a table; colours depend on the object's
 * actual class and carry a flag that tells the caller to blend them by channel.
 */
#include "platform/tween/TweenProperty.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace platform {

namespace {

using Getter = double (*)(const DisplayObject&);
using Setter = void (*)(DisplayObject&, double);

struct Named {
    std::string_view name;
    Getter get;
    Setter set;
};

const Named numeric[] = {
    {"x", [](const DisplayObject& o) { return o.x(); }, [](DisplayObject& o, double v) { o.setX(v); }},
    {"y", [](const DisplayObject& o) { return o.y(); }, [](DisplayObject& o, double v) { o.setY(v); }},
    {"scaleX", [](const DisplayObject& o) { return o.scaleX(); },
     [](DisplayObject& o, double v) { o.setScaleX(v); }},
    {"scaleY", [](const DisplayObject& o) { return o.scaleY(); },
     [](DisplayObject& o, double v) { o.setScaleY(v); }},
    {"rotation", [](const DisplayObject& o) { return o.rotation(); },
     [](DisplayObject& o, double v) { o.setRotation(v); }},
    {"alpha", [](const DisplayObject& o) { return o.alpha(); },
     [](DisplayObject& o, double v) { o.setAlpha(v); }},
    {"width", [](const DisplayObject& o) { return o.width(); },
     [](DisplayObject& o, double v) { o.setWidth(v); }},
    {"height", [](const DisplayObject& o) { return o.height(); },
     [](DisplayObject& o, double v) { o.setHeight(v); }},
    {"pivotX", [](const DisplayObject& o) { return o.pivotX(); },
     [](DisplayObject& o, double v) { o.setPivotX(v); }},
    {"pivotY", [](const DisplayObject& o) { return o.pivotY(); },
     [](DisplayObject& o, double v) { o.setPivotY(v); }},
};

// The clamp comes before the cast because converting a negative or too large double to an unsigned
// integer is undefined. Fractions are cut off, so 254.9 becomes 254.
std::uint32_t toColour(double v) {
    return std::uint32_t(std::clamp(v, 0.0, double(0xFFFFFF)));
}

} // namespace

TweenAccess displayProperty(DisplayObject& object, std::string_view name) {
    // The returned functions capture this bare pointer and do not keep the object alive, so they
    // must not be called after it is gone.
    DisplayObject* o = &object;
    for (const Named& n : numeric)
        if (n.name == name) {
            auto get = n.get;
            auto set = n.set;
            return {[o, get] { return get(*o); }, [o, set](double v) { set(*o, v); }};
        }
    // On an object that is neither an image nor a quad, a colour name falls through to the empty
    // access, just like an unknown name.
    if (name == "color" || name == "tint") {
        if (auto* image = dynamic_cast<Image*>(o))
            return {[image] { return double(image->color()); },
                    [image](double v) { image->setColor(toColour(v)); }, true};
        if (auto* quad = dynamic_cast<Quad*>(o))
            return {[quad] { return double(quad->color()); },
                    [quad](double v) { quad->setColor(toColour(v)); }, true};
    }
    return {};
}

// Halfway from 0xFF0000 to 0x0000FF, red and blue each come to 127.5, round up to 128 and give
// 0x800080.
double mixColours(double from, double to, double ratio) {
    const std::uint32_t a = toColour(from), b = toColour(to);
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        // An ease may overshoot: from 200 to 255 at ratio 1.2 gives 266, which without the clamp
        // would spill into the next channel's bits.
        const double c = std::clamp(std::floor(ca + (cb - ca) * ratio + 0.5), 0.0, 255.0);
        out |= std::uint32_t(c) << shift;
    }
    return out;
}

} // namespace platform
