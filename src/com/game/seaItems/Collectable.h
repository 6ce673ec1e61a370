#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace platform {
class GlowFilter;
class Image;
} // namespace platform

// The one prize lying on the world map until a leader reaches it: its kind
// is the frame of its picture, and a gold glow swells now and then to catch
// the eye. Every rule about it is the turn engine's.
class Collectable : public platform::Sprite {
public:
    static constexpr std::uint32_t GLOW_COLOUR = 0xFFCC00;
    // The glow's strength (the display framework's glow alpha); the filter shows a tenth of it.
    static constexpr double GLOW_ALPHA = 20, GLOW_BLUR = 1, GLOW_SHOWN = 0.1;
    static constexpr double PULSE_LOW = 0.5, PULSE_HIGH = 30, PULSE_SECONDS = 1, PULSE_PAUSE = 0.5;
    // It lands beside its province, dropping in from three times its size.
    static constexpr double PLACED_RIGHT = 20, DROP_SCALE = 3, DROP_DELAY = 0.2, DROP_SECONDS = 1;

    Collectable(int cType, int pNum);
    ~Collectable() override;

    int cType = 0; // a CollectableTypes kind, also its picture's frame
    std::string collectableName;
    int currentProvinceNum = 0;
    int lastProvinceNum = 0;
    std::string section; // the map's texture section, the pool of its picture
    std::shared_ptr<platform::Image> itemDisplayObject;
    std::shared_ptr<platform::GlowFilter> glowFilter;
    double glowAlpha = GLOW_ALPHA;
    bool isAlive = true;

    // Announces itself and lands on the province; the second argument plays no part.
    virtual void moveToProvince(int pNum, bool instant = false);
    // One swell and fall of the glow, unless it is gone.
    virtual void doPulse();
    // Leaves the map; the running game forgets it.
    virtual void killMe();
    bool pulsing() const { return pulse_ && !pulse_->isFinished(); }

private:
    platform::TweenPtr pulse_;
    void setGlowAlpha(double value);
    std::string sequence() const { return "collectable" + std::to_string(cType); }
};
