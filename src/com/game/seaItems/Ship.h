#pragma once

#include <memory>

#include "com/game/seaItems/SeaItem.h"
#include "platform/tween/Tween.h"

namespace platform {
class GlowFilter;
}

// A leader's token on the world map: his art by the token style, walked by
// the turn engine from province to province, glowing while he acts.
class Ship : public SeaItem {
public:
    // The glow's strength runs between these (the display framework's glow
    // alpha); the filter shows a tenth of it.
    static constexpr double GLOW_LOW = 1, GLOW_HIGH = 30;
    static constexpr double PULSE_SECONDS = 0.4;
    static constexpr int PULSE_REPEATS = 5;

    explicit Ship(std::shared_ptr<SeaObject> record);
    ~Ship() override;

    int currentProvinceNum = -1; // the province it stands on; the turn engine writes it
    int captainNum = 0;          // its leader's number
    std::shared_ptr<platform::GlowFilter> glowFilter;
    double glowAlpha = GLOW_HIGH;

    // True: the glow comes on and pulses three times; false: it goes.
    virtual void doSelected(bool isSelected);
    // The hero's attack (true) or defence stance; other styles keep their frame.
    virtual void dobattleStancePlayer(bool atk);
    virtual void doRetreatStance();
    bool glowing() const;

protected:
    void doItemReady() override;
    void removeSpecialStuff() override;

private:
    platform::TweenPtr pulse_;
    void setGlowAlpha(double value);
};
