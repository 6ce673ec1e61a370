#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace platform {
class Quad;
}
class twsBtn;

// What the map's modal overlays (troop market, land view, garrison, war
// council) share: a touchable backdrop that keeps the map from being
// touched, a "Done" button, and on "Done" the tear-down that brings the
// map's panels back. The game is not paused meanwhile.
class MapOverlay : public platform::Sprite {
public:
    struct DoneButton {
        std::string name;
        int kind;
        int icon;
        double x, y;
    };
    static constexpr double BACKDROP_ALPHA = 0.6;
    static constexpr double BACKDROP_FADE_S = 0.3;
    static constexpr double BACKDROP_SCALE = 1.1; // of the screen's size

    MapOverlay(std::string section, DoneButton done);

    std::string section; // the overlay's texture pool
    std::shared_ptr<platform::Quad> blueQuad;
    std::shared_ptr<twsBtn> buttonDone;

    // Closes the overlay and shows the map's panels again; safe to repeat.
    virtual void endOverlayPanel();

protected:
    virtual void clickHandler(const platform::Touch& touch);

private:
    DoneButton done_;
    bool arrived_ = false, ended_ = false;
    void init();
};
