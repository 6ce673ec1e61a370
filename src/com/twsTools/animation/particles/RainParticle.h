#pragma once
#include "platform/display/EventDispatcher.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <memory>

// One streak of the world map's light rain. Its pool places it once and then
// starts it and takes it back again and again; a life lasts ten frames and
// costs no allocation.
class RainParticle : public platform::Sprite {
public:
    using ReturnRain = std::function<void(RainParticle&)>;

    static constexpr double STREAK_WIDTH = 2;
    static constexpr double STREAK_LENGTH = 30;
    static constexpr double MIN_DRAWN_LENGTH = 2;

    // The start point is not used: initRain places the drop.
    RainParticle(double startX, double startY, ReturnRain returnRain);

    // Places the drop and turns its streak to point away from the stage centre.
    void initRain(double x, double y);
    // One life: the full streak, shortened every frame.
    void startRain();
    // Ends the life and hands the drop back to its pool.
    void deactivate();

    std::shared_ptr<platform::Quad> rainQuad;
    int lineHeight = 0;
    double _segLength = 0;
    // The streak's drawn length now.
    double streakLength() const { return rainQuad->quadHeight(); }
    bool running() const { return frameId_ != 0; }

private:
    ReturnRain returnRain_;
    double length_ = STREAK_LENGTH;
    platform::EventDispatcher::ListenerId frameId_ = 0;

    void setLength(double length);
    void step();
};
