#pragma once
#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"

#include <deque>
#include <memory>
#include <vector>

class RainParticle;

// The light rain's streaks: a pool of drops, each placed once over the
// screen, released two at a time on every second frame and taken back when
// its ten-frame streak has run out. No drop is made while it rains.
class RainFX : public platform::Sprite {
public:
    static constexpr int TOTAL_RAIN = 1000;
    static constexpr int DROPS_PER_RELEASE = 2;

    // The count is not used: the pool always holds TOTAL_RAIN drops.
    explicit RainFX(int p = TOTAL_RAIN);
    ~RainFX() override;

    int totalRain = TOTAL_RAIN;
    int rainWidth = 0, rainHeight = 0;
    // The drops not on screen, in the order they will be used.
    std::deque<std::shared_ptr<RainParticle>> rainPool;
    bool bool_ = false; // flips every frame; drops go out on every second one

    // A drop's streak has run out: off the layer and to the back of the pool.
    void returnRain(RainParticle& drop);
    // Every drop ever made, in the order it was made.
    const std::vector<std::shared_ptr<RainParticle>>& drops() const { return drops_; }
    bool releasing() const { return frameId_ != 0; }

private:
    std::vector<std::shared_ptr<RainParticle>> drops_;
    platform::EventDispatcher::ListenerId frameId_ = 0;

    void release();
    void stop();
};
