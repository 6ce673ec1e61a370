#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace platform {
class Quad;
class DisplayObject;
} // namespace platform
class twsBtn;
class OverlayPanel;
class SailingWorld;
class SeaObject;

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
    static constexpr double REFUSAL_SHAKE_MS = 50;
    static constexpr double PANEL_SETTLE_S = 0.1; // the panel grows from 0.995 to full size
    static constexpr double PANEL_SETTLE_SCALE = 0.995;
    static constexpr double ARROW_SCALE = 0.6; // the small round arrows of the garrison and council
    static inline const std::string REFUSED_SOUND = "CannotBuyNew";

    MapOverlay(std::string section, DoneButton done);

    std::string section; // the overlay's texture pool
    std::shared_ptr<platform::Quad> blueQuad;
    std::shared_ptr<twsBtn> buttonDone;

    // The touchable backdrop over the whole screen, fading in: it keeps the
    // map from being touched while a panel stands on it.
    static std::shared_ptr<platform::Quad> addBackdrop(platform::Sprite& parent);

    // Closes the overlay and shows the map's panels again; safe to repeat.
    virtual void endOverlayPanel();
    bool closed() const { return ended_; }

protected:
    // The overlay's own contents, built once it reaches the stage, above the backdrop.
    virtual void build() {}
    virtual void clickHandler(const platform::Touch& touch);

    // The button a touch pressed (the picture's parent), or none.
    static platform::DisplayObject* pressedButton(const platform::Touch& touch);
    // A press the overlay cannot take: the refusal sound and a short shake of the world menu.
    static void refusePress();
    static void sound(const std::string& key);
    static void stopSound(const std::string& key);
    static OverlayPanel* host();
    static SailingWorld* map();
    // The map's selected province record, or none.
    static std::shared_ptr<SeaObject> selectedProvince();
    // Repaints a province in its own colour, which also refreshes the province card.
    static void repaintProvince(const SeaObject* province);
    // A round or rectangle button without entrance effect, calling clickHandler.
    std::shared_ptr<twsBtn> makeButton(const std::string& name, int icon, const std::string& label, int kind,
                                       double x, double y);
    // The panel's short settle from just under full size.
    static void settle(platform::DisplayObject& panel);

private:
    DoneButton done_;
    bool arrived_ = false, ended_ = false;
    void init();
};
