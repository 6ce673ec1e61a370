#pragma once
#include <vector>

#include "platform/display/Image.h"
#include "platform/tween/Animatable.h"

namespace platform {

// A frame animation: one texture per frame, shown at a fixed rate while it
// plays. It only moves while a juggler advances it. Sends COMPLETE each time
// it reaches its last frame's end.
class MovieClip : public Image, public Animatable {
public:
    MovieClip(std::vector<TexturePtr> frames, double fps = 12);

    int numFrames() const { return int(frames_.size()); }
    int currentFrame() const { return current_; } // 0-based
    void setCurrentFrame(int frame);
    double fps() const { return fps_; }
    void setFps(double fps) { fps_ = fps > 0 ? fps : 1; }
    bool loop() const { return loop_; }
    void setLoop(bool l) { loop_ = l; }
    bool isPlaying() const { return playing_; }
    bool isComplete() const;

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    void stop() {
        playing_ = false;
        setCurrentFrame(0);
    }
    void addFrame(TexturePtr t) { frames_.push_back(std::move(t)); }

    void advanceTime(double seconds) override;

private:
    std::vector<TexturePtr> frames_;
    double fps_;
    int current_ = 0;
    double frameTime_ = 0; // time spent on the current frame
    bool loop_ = true, playing_ = true;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

} // namespace platform
