#pragma once
#include <cstdint>

namespace platform {

// One playback of a sound. The handle stays safe after the playback ends:
// it then reports not playing and ignores changes.
class SoundChannel {
public:
    SoundChannel(int channel, std::uint64_t serial) : channel_(channel), serial_(serial) {}

    bool isPlaying() const;
    // 0 to 1.
    double volume() const;
    void setVolume(double v);
    // −1 (left) to 1 (right).
    double pan() const;
    void setPan(double p);
    void stop();
    // Milliseconds into the sound (from the start of the first play), as far
    // as it has got; frozen where it was stopped.
    double position() const;

    int channel() const { return channel_; }
    bool operator==(const SoundChannel&) const = default;

private:
    int channel_;
    std::uint64_t serial_;
    bool current() const;
};

} // namespace platform
