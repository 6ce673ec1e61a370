#include "platform/assets/SvgRun.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>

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
// Room around the ink for soft edges that the measure leaves out.
constexpr double FRAME_MARGIN = 8;

// An `opacity` of an element's own (not a paint's or a stop's), a filter or
// a mask: librsvg draws such content through an offscreen picture.
bool drawsOffscreen(const std::string& s) {
    for (std::size_t at = s.find("opacity"); at != std::string::npos; at = s.find("opacity", at + 1))
        if (at == 0 || s[at - 1] != '-') return true;
    return s.find("filter") != std::string::npos || s.find("mask") != std::string::npos;
}

RsvgHandle* readHandle(const std::string& source, const char* what) {
    GError* error = nullptr;
    RsvgHandle* h =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), &error);
    if (!h) {
        logWarn(std::string(what) + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
    }
    return h;
}
} // namespace

SvgRun::~SvgRun() {
    if (handle_) g_object_unref(handle_);
    if (framed_) g_object_unref(framed_);
}

RsvgHandle* SvgRun::handle() const {
    if (loaded_) return handle_;
    loaded_ = true;
    handle_ = readHandle(source_, "clip art cannot be read: ");
    return handle_;
}

// The root's unit viewport becomes the ink's box, seen one to one, so the
// art lands where it always does and its offscreen pictures hold all of it.
RsvgHandle* SvgRun::framedHandle() const {
    if (framedLoaded_) return framed_;
    framedLoaded_ = true;
    const Rect ink = bounds();
    const std::string unit = "width=\"1\" height=\"1\"";
    const std::size_t root = source_.find("<svg");
    const std::size_t at = root == std::string::npos ? root : source_.find(unit, root);
    if (ink.width <= 0 || ink.height <= 0 || at == std::string::npos || at > source_.find('>', root) ||
        !drawsOffscreen(source_))
        return nullptr;
    frame_ = Rect{std::floor(ink.x - FRAME_MARGIN), std::floor(ink.y - FRAME_MARGIN),
                  std::ceil(ink.width + 2 * FRAME_MARGIN), std::ceil(ink.height + 2 * FRAME_MARGIN)};
    char box[160];
    std::snprintf(box, sizeof box, "width=\"%g\" height=\"%g\" viewBox=\"%g %g %g %g\"", frame_.width,
                  frame_.height, frame_.x, frame_.y, frame_.width, frame_.height);
    std::string framed = source_;
    framed.replace(at, unit.size(), box);
    framed_ = readHandle(framed, "clip art cannot be read: ");
    return framed_;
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

bool SvgRun::readSome() const {
    if (!loaded_) {
        handle();
        return true;
    }
    if (!bounds_) {
        bounds();
        return true;
    }
    if (!framedLoaded_) {
        framedHandle();
        return true;
    }
    return false;
}

void SvgRun::draw(cairo_t* cr) const {
    RsvgHandle* h = framedHandle();
    const RsvgRectangle frame{frame_.x, frame_.y, frame_.width, frame_.height};
    const RsvgRectangle* viewport = h ? &frame : &VIEWPORT;
    if (!h) h = handle();
    if (!h) return;
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(h, cr, nullptr, viewport, &error) && error) {
        logWarn(std::string("clip art cannot be drawn: ") + error->message);
        g_error_free(error);
    }
}

} // namespace platform
