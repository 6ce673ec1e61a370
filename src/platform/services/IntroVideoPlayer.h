#pragma once
#include <functional>

namespace platform {

// Plays the desktop intro video. This build ships no video, so the player
// reports that there is none and ends at once: play() calls `onEnded` before
// it returns and returns false, so a caller that only waits for the end goes
// straight on.
class IntroVideoPlayer {
public:
    bool hasVideo() const { return false; }
    bool isPlaying() const { return false; }
    bool play(const std::function<void()>& onEnded);
    // Nothing to stop.
    void stop() {}
};

} // namespace platform
