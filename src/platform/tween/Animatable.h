#pragma once

namespace platform {

// Anything the juggler moves forward in time each frame.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // A finished object is taken off its juggler after the step.
    virtual bool finished() const { return false; }
};

} // namespace platform
