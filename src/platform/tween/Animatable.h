#pragma once

namespace platform {

// Anything the juggler moves forward in time each frame.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

} // namespace platform
