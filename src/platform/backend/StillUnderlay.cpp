/*
 * Draws the stage so that a saved copy of the target's pixels can stand in for its unchanging
 * first calls. draw() picks a path: drawWhole() when no areas are given or a picture is due,
 * drawFromPicture() while one is held, drawWatched() otherwise. The whole and watched paths hand
 * their calls to watch(), which compares them with the frame before and sets takeNext_ once the
 * lead has been steady long enough. The next draw() on an unchanged window then goes whole and
 * copies the surface in mid-frame, through CallWatch's callback.
 */
#include "platform/backend/StillUnderlay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

#include "platform/backend/StageDrawing.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

// Counts the calls a painter draws as a recorder counts them (one that can
// show nothing is not one) and keeps their fingerprints, while it draws.
// `skipBelow`: the first that many calls are held back, the picture stands
// in for them. `onReaching`: called once, before call number `reach` is
// drawn (or at the end when there are no more). Only the first `keep`
// calls are followed (a battle's thousands are not worth it); the rest are
// drawn.
class CallWatch : public DrawGate {
public:
    CallWatch(Rect target, std::size_t keep, std::size_t skipBelow = 0, std::size_t reach = SIZE_MAX,
              std::function<void()> onReaching = {})
        : recorder_(target, false), keep_(keep), skipBelow_(skipBelow), reach_(reach),
          onReaching_(std::move(onReaching)) {}

    bool fill(const RenderState& state, double w, double h, const std::uint32_t colors[4],
              const Rect* clip) override {
        // Past the first keep_ calls nothing is recorded or held back, so callers choose keep_ to
        // be at least skipBelow_, and above reach_ if the callback must run in mid-frame.
        if (counted_ >= keep_) return true;
        recorder_.fill(state, w, h, colors, clip);
        return admit();
    }
    bool texture(const RenderState& state, const Texture& texture, const std::uint32_t tints[4],
                 const Rect* clip) override {
        if (counted_ >= keep_) return true;
        recorder_.texture(state, texture, tints, clip);
        return admit();
    }
    // Calls the callback if no call reached it.
    void finish() {
        // The exchange empties the callback before it runs, so it can run only once, whether from
        // here or from admit().
        if (onReaching_) std::exchange(onReaching_, {})();
    }
    const DrawRecorder& recorder() const { return recorder_; }

private:
    DrawRecorder recorder_;
    std::size_t counted_ = 0, keep_, skipBelow_, reach_;
    std::function<void()> onReaching_;

    bool admit() {
        const bool counts = recorder_.calls().size() > counted_;
        // The recorder added nothing for this call, so it takes no number and shares the fate of
        // the call that would come next.
        if (!counts) return counted_ >= skipBelow_; // draws nothing either way
        const std::size_t index = counted_++;
        // Indices start at 0: with reach_ 3, three counted calls are on their way to the target
        // when the callback runs, and the fourth is drawn after it.
        if (index == reach_ && onReaching_) std::exchange(onReaching_, {})();
        return index >= skipBelow_;
    }
};

Rect windowOf(const Viewport& viewport) {
    return {0, 0, std::round(viewport.windowWidth), std::round(viewport.windowHeight)};
}

} // namespace

void StillUnderlay::invalidate() {
    letGo();
    takeNext_ = false;
    lastCalls_.clear();
    lastLead_ = 0;
    steady_ = 0;
    // Set after letGo(), which may just have doubled it: a fresh start waits only the shortest
    // time.
    needed_ = STEADY_FRAMES;
}

void StillUnderlay::letGo() {
    // Pictures that keep failing early make the wait grow 3, 6, 12 and so on up to 192 frames; one
    // that lasted 60 frames or more brings it back to 3. With no picture held the wait stays as it
    // is.
    if (held_ && frame_ - takenAt_ < SHORT_LIFE) {
        needed_ = std::min(needed_ * 2, MOST_STEADY_FRAMES);
    } else if (held_) {
        needed_ = STEADY_FRAMES;
    }
    held_ = false;
    steady_ = 0;
    picture_.clear();
    picture_.shrink_to_fit();
}

bool StillUnderlay::draw(Painter& painter, SDL_Renderer* renderer, SDL_Surface* surface, Stage& stage,
                         const Viewport& viewport, const std::vector<Rect>& areas) {
    const Rect target = windowOf(viewport);
    // copyArea() steps four bytes a pixel and uses window coordinates as surface coordinates, so
    // any other format or size is drawn without a picture.
    const bool fits = surface && surface->format->BytesPerPixel == 4 && surface->w == int(target.width) &&
                      surface->h == int(target.height);
    if (!fits) {
        invalidate();
        drawStage(painter, stage, viewport, areas);
        return false;
    }
    const Window now{stage.color(), viewport.stageToWindow(), surface->w, surface->h, surface->pitch};
    // Stage colour, fit, size and pitch all shape the saved bytes or where they lie, so a change
    // in one of them makes the picture useless.
    if (!(now == window_)) {
        invalidate();
        window_ = now;
    }
    ++frame_;
    if (areas.empty() || takeNext_) {
        drawWhole(painter, renderer, surface, stage, viewport);
        return !areas.empty();
    }
    if (held_ && drawFromPicture(painter, renderer, surface, stage, viewport, areas)) return false;
    if (!held_) drawWatched(painter, stage, viewport, areas);
    return false;
}

void StillUnderlay::drawWhole(Painter& painter, SDL_Renderer* renderer, SDL_Surface* surface, Stage& stage,
                              const Viewport& viewport) {
    // Without a picture due, the call number is SIZE_MAX and finish() is not called, so the
    // copying callback never runs.
    const bool take = takeNext_;
    // One past the lead, so that the call the picture stops at is seen.
    CallWatch watching(windowOf(viewport), WATCHED_CALLS + 1, 0, take ? takeAt_ : SIZE_MAX, [&] {
        // Everything below this call is on the target now.
        SDL_RenderFlush(renderer);
        copyArea(surface, windowOf(viewport), true);
    });
    painter.setGate(&watching);
    drawStage(painter, stage, viewport);
    painter.setGate(nullptr);
    if (take) {
        const std::size_t drawn = watching.recorder().calls().size();
        // A frame may have no call left at takeAt_. With takeAt_ 5 and only 4 calls drawn, the
        // copy is made here from the complete frame and heldCalls_ becomes 4.
        watching.finish();
        takeNext_ = false;
        held_ = true;
        heldCalls_ = std::min(takeAt_, drawn);
        heldKey_ = watching.recorder().picture(heldCalls_);
        takenAt_ = frame_;
        ++picturesTaken_;
    }
    // held_ is already set after a take, so this refreshes the remembered calls without asking for
    // another picture.
    watch(watching.recorder().calls());
}

bool StillUnderlay::drawFromPicture(Painter& painter, SDL_Renderer* renderer, SDL_Surface* surface,
                                    Stage& stage, const Viewport& viewport, const std::vector<Rect>& areas) {
    RenderState root;
    root.matrix = viewport.stageToWindow();
    const std::uint32_t color = 0xFF000000u | stage.color();
    bool held = true;
    for (const Rect& area : areas) {
        painter.setDamage(area);
        painter.clear(color);
        if (held) {
            // The clear must be carried out before the copy writes the same pixels; left in the
            // queue, it could run later and wipe them.
            SDL_RenderFlush(renderer);
            copyArea(surface, area, false);
            // Both limits are heldCalls_: with 3 held, the first three calls are recorded but not
            // drawn, and the rest are drawn without being recorded.
            CallWatch above(windowOf(viewport), heldCalls_, heldCalls_);
            painter.setGate(&above);
            stage.renderIn(painter, root);
            painter.setGate(nullptr);
            const DrawRecorder& seen = above.recorder();
            // The check can only come after the area has been drawn, since the calls are known by
            // then. The count is tested first because a shorter frame has no such lead to compare.
            held = seen.calls().size() >= heldCalls_ && seen.picture(heldCalls_) == heldKey_;
            if (held) {
                ++areasFromPicture_;
                continue;
            }
            // Not the calls the picture holds: this area and the rest are
            // drawn as they would be without it.
            ++areasRefused_;
            // The area now shows the picture with other calls on top, so it is wiped and drawn
            // again in full. held stays false, and the remaining areas skip the picture.
            painter.clear(color);
        }
        stage.renderIn(painter, root);
    }
    painter.setDamage(std::nullopt);
    if (auto soon = stage.nextUpload()) painter.prepare(soon);
    if (!held) letGo();
    return true;
}

void StillUnderlay::drawWatched(Painter& painter, Stage& stage, const Viewport& viewport,
                                const std::vector<Rect>& areas) {
    RenderState root;
    root.matrix = viewport.stageToWindow();
    const std::uint32_t color = 0xFF000000u | stage.color();
    // The first area's calls tell which stay: every area sees them all.
    CallWatch watching(windowOf(viewport), WATCHED_CALLS);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        painter.setDamage(areas[i]);
        painter.clear(color);
        if (i == 0) painter.setGate(&watching);
        stage.renderIn(painter, root);
        painter.setGate(nullptr);
    }
    painter.setDamage(std::nullopt);
    if (auto soon = stage.nextUpload()) painter.prepare(soon);
    watch(watching.recorder().calls());
}

void StillUnderlay::watch(const std::vector<DrawCall>& calls) {
    std::size_t lead = 0;
    while (lead < calls.size() && lead < lastCalls_.size() &&
           calls[lead].fingerprint == lastCalls_[lead].fingerprint &&
           calls[lead].bounds == lastCalls_[lead].bounds)
        ++lead;
    std::uint64_t key = 0;
    if (lead > 0) {
        // Folding in the length and each fingerprint in order tells apart two leads of equal
        // length made of different calls.
        key = lead;
        for (std::size_t i = 0; i < lead; ++i)
            key = (key ^ calls[i].fingerprint) * 0x100000001B3ull;
    }
    // Something after the lead changed, or may have past the calls followed.
    const bool more = lead < calls.size() || calls.size() >= WATCHED_CALLS;
    // A frame identical to the last one has no call after its lead and is not steady, unless it
    // filled the watch limit: a picture pays only when something above it changes.
    const bool steady = lead >= MIN_CALLS && more && lead == lastLead_ && key == lastLeadKey_;
    // After a fresh start with a lead of 5, frame 1 has nothing to compare with, frame 2 sets the
    // lead, and frames 3, 4 and 5 count 1, 2, 3. Frame 6 is then drawn whole and its picture
    // taken.
    steady_ = steady ? steady_ + 1 : 0;
    lastLead_ = lead;
    lastLeadKey_ = key;
    lastCalls_ = calls;
    if (!held_ && steady_ >= needed_) {
        takeNext_ = true;
        takeAt_ = lead;
    }
}

void StillUnderlay::copyArea(SDL_Surface* surface, const Rect& area, bool toPicture) {
    // Edges round outward to whole pixels and are clamped to the surface; the far edges are
    // clamped from the near ones, so an area outside gives an empty copy and not a negative size.
    const int x0 = std::clamp(int(std::floor(area.x)), 0, surface->w);
    const int y0 = std::clamp(int(std::floor(area.y)), 0, surface->h);
    const int x1 = std::clamp(int(std::ceil(area.right())), x0, surface->w);
    const int y1 = std::clamp(int(std::ceil(area.bottom())), y0, surface->h);
    // The picture has the surface's own pitch, so one offset serves both buffers: with pitch 3200,
    // row 2 and column 10 it is 6440.
    if (toPicture) picture_.resize(std::size_t(surface->pitch) * surface->h);
    if (picture_.size() < std::size_t(surface->pitch) * surface->h) return;
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    const std::size_t bytes = std::size_t(x1 - x0) * 4;
    for (int y = y0; y < y1; ++y) {
        const std::size_t at = std::size_t(y) * surface->pitch + std::size_t(x0) * 4;
        if (toPicture) {
            std::memcpy(picture_.data() + at, pixels + at, bytes);
        } else {
            std::memcpy(pixels + at, picture_.data() + at, bytes);
        }
    }
    if (locked) SDL_UnlockSurface(surface);
}

} // namespace platform
