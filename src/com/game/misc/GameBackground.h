#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

class BgLayer;

// An endless strip of the joust: two tiles of the same art that leapfrog
// each other as the owner steps them to the left, so the riders seem to
// gallop while they hold their places. The field strip ("bgLayer") lies
// under the scene, the fence strip ("fgLayer") between the two lanes.
class GameBackground : public platform::Sprite {
public:
    static constexpr int SCROLL_SPEED = 10;

    GameBackground(bool isBackground, std::string section);

    // One scroll step: both tiles move left by their parallax; a tile whose
    // right end has passed the visible left edge goes behind the other one.
    void moveBackgrounds();
    // Lays the two tiles edge to edge again from the visible left edge (the
    // screen changed size and the old edge no longer holds).
    void placeTiles();

    const bool isBackground;
    std::string section;
    int scrollSpeed = SCROLL_SPEED;
    std::shared_ptr<BgLayer> bgLayer1, bgLayer2, fgLayer1, fgLayer2;

    // The two tiles of whichever kind this strip holds (null before it is built).
    BgLayer* first() const;
    BgLayer* second() const;
    // The visible screen's left edge in stage units.
    static double screenLeft();

private:
    void build();
    bool built_ = false;
};
