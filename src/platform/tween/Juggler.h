#pragma once
#include <memory>
#include <vector>

#include "platform/tween/Animatable.h"

namespace platform {

// The frame clock of animations: advances every object added to it by the
// frame's time. Objects may be added or removed while it runs.
class Juggler : public Animatable {
public:
    void add(std::shared_ptr<Animatable> object);
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;
    void purge();
    std::size_t size() const;

    void advanceTime(double seconds) override;
    double elapsedTime() const { return elapsed_; }

    void setPaused(bool p) { paused_ = p; }
    bool paused() const { return paused_; }

private:
    std::vector<std::shared_ptr<Animatable>> objects_; // null slots are removed ones
    double elapsed_ = 0;
    bool paused_ = false;
};

} // namespace platform
