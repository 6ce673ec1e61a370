#include "platform/assets/SvgRun.h"

#include <librsvg/rsvg.h>

#include <cmath>

#include "platform/runtime/Log.h"

namespace platform {

namespace {
// librsvg measures through cairo's fixed-point paths (1/256 of a unit); art
// coordinates are written with at most two decimals, so an edge within that
// error of a hundredth is that hundredth.
double snapEdge(double v) {
    double hundredths = std::round(v * 100) / 100;
    return std::fabs(v - hundredths) <= 1.0 / 256 ? hundredths : v;
}

const RsvgRectangle VIEWPORT{0, 0, 1, 1};
} // namespace

SvgRun::~SvgRun() {
    if (handle_) g_object_unref(handle_);
}

RsvgHandle* SvgRun::handle() const {
    if (loaded_) return handle_;
    loaded_ = true;
    GError* error = nullptr;
    handle_ =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source_.data()), source_.size(), &error);
    if (!handle_) {
        logWarn(std::string("clip art cannot be read: ") + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
    }
    return handle_;
}

Rect SvgRun::bounds() const {
    if (bounds_) return *bounds_;
    bounds_ = Rect{};
    RsvgHandle* h = handle();
    if (!h) return *bounds_;
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(h, nullptr, &VIEWPORT, &ink, &logical, &error)) {
        if (error) g_error_free(error);
        return *bounds_;
    }
    if (ink.width <= 0 && ink.height <= 0) return *bounds_;
    double l = snapEdge(ink.x), t = snapEdge(ink.y);
    double r = snapEdge(ink.x + ink.width), b = snapEdge(ink.y + ink.height);
    bounds_ = Rect{l, t, r - l, b - t};
    return *bounds_;
}

void SvgRun::draw(cairo_t* cr) const {
    RsvgHandle* h = handle();
    if (!h) return;
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(h, cr, nullptr, &VIEWPORT, &error) && error) {
        logWarn(std::string("clip art cannot be drawn: ") + error->message);
        g_error_free(error);
    }
}

} // namespace platform
