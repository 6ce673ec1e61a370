#pragma once

#include <cstdint>
#include <memory>

#include "com/game/seaItems/SeaItem.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Clip;
class Image;
class TouchEvent;
} // namespace platform
class IslandHighlight;

// A province on the world map: its shape tinted in its owner's colour, its
// marks (garrison flag and crest, castle, improvement, dig, special), the
// pulse of the selected province, and the taps that select a province and
// march there. The shape takes touches by its opaque art only, so a fully
// transparent province is still tapped where it lies.
class Island : public SeaItem {
public:
    // Stands for "no colour given": the owner's colour, white when unowned.
    static constexpr std::uint32_t DEFAULT_COLOUR = 0xFF66CC;
    static constexpr std::uint32_t UNOWNED_COLOUR = 0xFFFFFF;
    // Resting opacity of an owned province (an unowned one rests invisible).
    static constexpr double OWNED_ALPHA = 0.75;
    static constexpr double FADE_SECONDS = 0.3;
    // The selection pulse: from high to low and back, for ever.
    static constexpr double PULSE_HIGH = 0.9, PULSE_LOW = 0.6, PULSE_SECONDS = 2;
    // A tap on the selection while its buttons show lifts a faded province to this.
    static constexpr double RAISED_ALPHA = 0.9, FADED_BELOW = 0.5;
    // Taps closer together than the window count as rapid; this many are allowed.
    static constexpr double RAPID_TAP_MS = 200;
    static constexpr int RAPID_TAPS_ALLOWED = 3;
    static constexpr double REFUSED_VOLUME = 0.5;
    // Two move attempts closer than this are one.
    static constexpr double MOVE_LOCK_MS = 250;
    // The marks clip's castle is drawn larger than the rest.
    static constexpr double CASTLE_SCALE = 1.5;
    // The castle's frame for a stronghold nobody holds (frames 1-10 are the owners').
    static constexpr int NOBODYS_CASTLE = 11;
    static constexpr double MARKS_DRAWN = 0.5, MARKS_SHOWN = 2;

    explicit Island(std::shared_ptr<SeaObject> record);
    ~Island() override;

    std::shared_ptr<IslandHighlight> islandHighlight;
    std::shared_ptr<platform::Image> islandSpecials;    // the marks
    std::unique_ptr<platform::Clip> islandSpecialsClip; // the marks as last drawn, parts set
    int userTaps = 0;  // accepted taps since the last move attempt or deselection
    int rapidTaps = 0; // taps within the rapid-tap window
    bool moveTimeout = false;
    platform::Point touchPoint; // the last touch, in the sprite's own units
    platform::Point bPoint;     // the last touch, map-local
    platform::Rect itemBounds;  // the picture's bounds in the sprite's units

    // Rebuilds the marks from the record, tints the province and drops its selection.
    virtual void redrawIsland(std::uint32_t iColor);
    void createItemSpecials();
    // Destroys the garrison, makes the province nobody's and repaints it white.
    virtual void clearIsland();
    void clearMoveTimeout() { moveTimeout = false; }
    void clearRapidTaps() { rapidTaps = 0; }
    // The command bar's move check, unless a move was just attempted or the bar is missing.
    void attemptMove();
    // Hands the province to the command bar; on the player's turn it also
    // pulses and becomes the map's selection. The argument plays no part.
    virtual void itemSelected(bool showMe = true);
    // A 0.3 s fade to the resting opacity; the double tap starts again.
    virtual void itemDeselected();
    // The given tint, or with the default the owner's colour; a tint other
    // than 0 is kept in the record's provinceColor.
    virtual void changeIslandColor(std::uint32_t newColor = DEFAULT_COLOUR);
    // 0.75 owned, 0 unowned or in a colossus mission.
    double restingAlpha() const;
    bool rapidTapWindowOpen() const { return rapidTapTimer_.active(); }

protected:
    void doItemReady() override;
    void removeSpecialStuff() override;

private:
    platform::Timer rapidTapTimer_, moveLockTimer_;

    void onTouch(const platform::TouchEvent& event);
    void dropMarks();
    void listenToPicture();
};
