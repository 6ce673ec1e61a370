#pragma once

#include <memory>

#include "com/game/seaItems/SeaItem.h"

// A cloud drifting over the world map along the weather's wind, wrapping
// round the ocean's edges; dark in heavy rain and storm.
class Cloud : public SeaItem {
public:
    static constexpr double MIN_SPEED = 2;
    static constexpr double WIND_TURN_STEP = 0.1;
    static constexpr int FAIR_FRAME = 1, STORM_FRAME = 2;

    explicit Cloud(std::shared_ptr<SeaObject> record);

    double speedOffset = 0.5; // 0.5 to 1
    double windAngle = -1;    // the wind this cloud has turned to, in degrees
    double xCos = 0, ySin = 0;
    int cloudOffset = 800; // how far past the ocean's edge it goes before it wraps
    double startAlpha = 0.6;

    // New speed, size and opacity.
    void resetCloud();
    // One drift step (the argument plays no part).
    void update(const SeaItem* ship) override;
    void moveCloud();

protected:
    void doItemReady() override;
    void removeSpecialStuff() override;
};
