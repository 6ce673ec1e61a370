#pragma once
#include <optional>
#include <string>

#include "platform/display/Geometry.h"

typedef struct _cairo cairo_t;
typedef struct _RsvgHandle RsvgHandle;

namespace platform {

// A run of static art of one frame, kept as an SVG document of its own and
// rendered by librsvg on first use.
class SvgRun {
public:
    explicit SvgRun(std::string source) : source_(std::move(source)) {}
    ~SvgRun();
    SvgRun(const SvgRun&) = delete;
    SvgRun& operator=(const SvgRun&) = delete;

    const std::string& source() const { return source_; }
    // Ink bounds in the clip's coordinates (strokes included); empty when the
    // run draws nothing or cannot be read.
    Rect bounds() const;
    // Draws in the context's current space, which is the clip's own.
    void draw(cairo_t* cr) const;
    // Does the next piece of the work a first measure and draw would do
    // (read the art, measure its ink, read its framed copy), so that the
    // work can be spread over frames; false when none was left.
    bool readSome() const;

private:
    std::string source_;
    mutable RsvgHandle* handle_ = nullptr;
    mutable bool loaded_ = false;
    mutable std::optional<Rect> bounds_;
    // The same art with a viewport around its ink, for runs that librsvg
    // draws through pictures of their own (group opacity, filters, masks):
    // those pictures are cut to the viewport.
    mutable RsvgHandle* framed_ = nullptr;
    mutable bool framedLoaded_ = false;
    mutable Rect frame_;

    RsvgHandle* handle() const;
    RsvgHandle* framedHandle() const;
};

} // namespace platform
