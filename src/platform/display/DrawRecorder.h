#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {

struct RenderState;
class Texture;

// One thing a frame puts on its target: the pixels it may touch and a
// fingerprint of everything that decides their colour. Two frames whose
// calls have the same fingerprints, in the same order, are the same picture.
struct DrawCall {
    Rect bounds; // in target pixels, whole pixels, cut to the clip
    std::uint64_t fingerprint = 0;
    // Drawn in part, it would come out otherwise than drawn whole (a
    // stretched picture cut by its own clip is stretched from the cut part):
    // redrawn, it is redrawn all.
    bool indivisible = false;
};

// Sees each call a painter is about to draw, in order, before it is drawn
// (Painter::setGate); false leaves the call undrawn.
class DrawGate {
public:
    virtual ~DrawGate() = default;
    virtual bool fill(const RenderState& state, double w, double h, const std::uint32_t colors[4],
                      const Rect* clip) = 0;
    virtual bool texture(const RenderState& state, const Texture& texture, const std::uint32_t tints[4],
                         const Rect* clip) = 0;
};

// Takes a painter's calls in place of drawing them (Painter::setRecorder),
// so that a frame can be compared with the one before without a pixel drawn.
class DrawRecorder {
public:
    // `wholePixels`: the target places upright, evenly tinted pictures on
    // whole pixels (a software renderer), so a move within a pixel leaves
    // them as they were.
    DrawRecorder(Rect target, bool wholePixels) : target_(target), wholePixels_(wholePixels) {}

    void fill(const RenderState& state, double w, double h, const std::uint32_t colors[4], const Rect* clip);
    void texture(const RenderState& state, const Texture& texture, const std::uint32_t tints[4],
                 const Rect* clip);
    // The calls between these become one: a filter's picture, which may
    // reach `reach` (nothing: anywhere on the target) and changes with the
    // filter's own `version` as well as with what it filters.
    void beginGroup();
    void endGroup(const std::optional<Rect>& reach, const void* filter, std::uint64_t version);

    const std::vector<DrawCall>& calls() const { return calls_; }
    // One fingerprint of the first `calls` calls (all of them by default),
    // in order: equal for two recordings, they draw the same pixels.
    std::uint64_t picture(std::size_t calls = SIZE_MAX) const;
    std::vector<DrawCall> takeCalls() { return std::move(calls_); }

private:
    Rect target_;
    bool wholePixels_;
    std::vector<DrawCall> calls_;
    std::vector<std::size_t> groups_; // where each open group's calls begin

    // `stretched`: indivisible where its clip cuts it; `whole`: always.
    void add(Rect pixels, std::uint64_t fingerprint, const Rect* clip, bool stretched = false,
             bool whole = false);
};

} // namespace platform
