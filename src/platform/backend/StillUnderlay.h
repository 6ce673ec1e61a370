#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display/DrawRecorder.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Viewport.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

class Painter;
class Stage;

// The picture of the calls at the bottom of a frame that stay as they were
// while something above them changes (the title's backdrop and logo under
// the logo's shine), kept whole, so that a frame redrawn in areas starts
// each area from it and blends only the calls above it.
//
// It is found by watching the frames drawn: once the same first calls have
// led a few frames in a row with something after them changing, the next
// frame is drawn whole and the picture taken as the last of those calls is
// drawn. Each use checks, call by call, that the calls below are still the
// ones it holds; where they are not, the area is drawn as it would be
// without it and the picture is let go, to be found again.
class StillUnderlay {
public:
    // Fewest calls worth a picture of their own.
    static constexpr std::size_t MIN_CALLS = 2;
    // Most calls a picture may stand for.
    static constexpr std::size_t WATCHED_CALLS = 512;
    // Frames the same calls must lead before a picture is taken; doubled
    // (up to the most) each time a picture is let go soon after it was taken.
    static constexpr int STEADY_FRAMES = 3, MOST_STEADY_FRAMES = 192;
    static constexpr std::uint64_t SHORT_LIFE = 60;

    // Draws the stage's frame through `painter` onto `surface`, its target,
    // which holds the frame drawn before: whole, or only within `areas`
    // (whole pixels). True when it drew the whole frame although areas
    // were asked for, to take its picture: the whole target is then new.
    bool draw(Painter& painter, SDL_Renderer* renderer, SDL_Surface* surface, Stage& stage,
              const Viewport& viewport, const std::vector<Rect>& areas);
    // Lets the picture go and starts watching afresh.
    void invalidate();

    bool holdsPicture() const { return held_; }
    // The calls the picture stands for.
    std::size_t callsHeld() const { return held_ ? heldCalls_ : 0; }
    std::uint64_t picturesTaken() const { return picturesTaken_; }
    // Areas drawn from the picture, and those it turned out not to hold.
    std::uint64_t areasFromPicture() const { return areasFromPicture_; }
    std::uint64_t areasRefused() const { return areasRefused_; }

private:
    struct Window {
        std::uint32_t color = 0;
        Matrix fit;
        int width = 0, height = 0, pitch = 0;
        bool operator==(const Window&) const = default;
    };
    Window window_;
    std::vector<std::uint8_t> picture_;
    bool held_ = false, takeNext_ = false;
    std::size_t heldCalls_ = 0, takeAt_ = 0;
    std::uint64_t heldKey_ = 0;
    // The calls of the last frame watched, and how long the same first
    // ones have led.
    std::vector<DrawCall> lastCalls_;
    std::size_t lastLead_ = 0;
    std::uint64_t lastLeadKey_ = 0;
    int steady_ = 0, needed_ = STEADY_FRAMES;
    std::uint64_t frame_ = 0, takenAt_ = 0;
    std::uint64_t picturesTaken_ = 0, areasFromPicture_ = 0, areasRefused_ = 0;

    void drawWhole(Painter& painter, SDL_Renderer* renderer, SDL_Surface* surface, Stage& stage,
                   const Viewport& viewport);
    // False when the picture turned out not to hold the calls below.
    bool drawFromPicture(Painter& painter, SDL_Renderer* renderer, SDL_Surface* surface, Stage& stage,
                         const Viewport& viewport, const std::vector<Rect>& areas);
    void drawWatched(Painter& painter, Stage& stage, const Viewport& viewport,
                     const std::vector<Rect>& areas);
    // Learns from a frame's calls which first ones stay.
    void watch(const std::vector<DrawCall>& calls);
    void letGo();
    void copyArea(SDL_Surface* surface, const Rect& area, bool toPicture);
};

} // namespace platform
