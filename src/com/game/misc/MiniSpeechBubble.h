#pragma once
#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <string>

namespace platform {
class Image;
} // namespace platform

// A small speech bubble over a speaker: it rises in, holds a few seconds and
// fades away by itself, and goes at once when the game is paused (the world
// menu's "GamePaused"). Its caller puts it on top of the stage; it takes no
// touches. Its picture is filed in the world menu's pool under a key of its
// own, so bubbles of one text never share a picture.
class MiniSpeechBubble : public platform::Sprite {
public:
    static inline const std::string NAME = "miniSpeechBubble";
    static inline const std::string CLIP = "MiniSpeechBubbleMC";
    static inline const std::string TEXT_FIELD = "textString";
    static inline const std::string SEQUENCE = "miniText";
    static constexpr double EDGE_MARGIN = 100;
    static constexpr double RISE = 20;
    static constexpr double RISE_SECONDS = 0.5;
    static constexpr double SHORT_HOLD_SECONDS = 4, LONG_HOLD_SECONDS = 7;
    static constexpr double FADE_OUT_SECONDS = 0.5;
    // The frame drawn centred on the bubble's place; the others hang from it.
    static constexpr int CENTRED_FRAME = 4;
    // Keys run from 1 to this and round again.
    static constexpr int KEY_LIMIT = 10000;

    MiniSpeechBubble(std::string miniString, int xpos, int ypos, int miniFrame = 2);
    // A number is shown in its decimal form.
    MiniSpeechBubble(int miniNumber, int xpos, int ypos, int miniFrame = 2);

    std::string miniString;
    int miniFrame;
    int rNum;
    std::shared_ptr<platform::Image> miniTextImage;

    // Seconds the bubble holds before fading: longer for the large frames.
    double holdSeconds() const { return miniFrame > 2 ? LONG_HOLD_SECONDS : SHORT_HOLD_SECONDS; }
    std::string sequence() const { return SEQUENCE + std::to_string(rNum); }
    void fadeMinitextOut();
    void removeAssets();
    void killMe();
    bool killed() const { return killed_; }

private:
    void init();
    platform::EventDispatcher::ListenerId pauseListener_ = 0;
    bool started_ = false;
    bool killed_ = false;
    std::string pool_;
    // The last picture key handed out; it only ever counts on.
    static inline int lastKey_ = 0;
};
