/*
 * Turns elapsed seconds into a frame index and shows that frame's texture through Image, carrying
 * leftover time to the next call.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

namespace platform {

MovieClip::MovieClip(std::vector<TexturePtr> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps > 0 ? fps : 12) {
}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    current_ = std::clamp(frame, 0, numFrames() - 1);
    frameTime_ = 0;
    setTexture(frames_[current_]);
}

bool MovieClip::isComplete() const {
    return !loop_ && current_ == numFrames() - 1 && !playing_;
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || frames_.empty() || isDisposed()) return;
    const double frameDuration = 1.0 / fps_;
    frameTime_ += seconds;
    bool completed = false;
    // At 10 fps a step of 0.25 s advances two frames and leaves 0.05 s. The small slack keeps
    // rounding from holding a frame back.
    while (frameTime_ >= frameDuration - 1e-9) {
        frameTime_ -= frameDuration;
        if (current_ == numFrames() - 1) {
            completed = true;
            if (loop_) {
                current_ = 0;
            } else {
                playing_ = false;
                frameTime_ = 0;
                break;
            }
        } else {
            ++current_;
        }
    }
    setTexture(frames_[current_]);
    // Sent after the texture is set, and once per call even if several loops went by.
    if (completed) dispatchEventWith(Event::COMPLETE);
}

} // namespace platform
