#pragma once
#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <string>

// A soldier's short remark on the battlefield: a bubble of text that rises
// in, stays a few seconds and goes; it also goes at once when the game is
// paused (the world menu's "GamePaused").
class MiniSpeechBubble : public platform::Sprite {
public:
    static inline const std::string NAME = "miniSpeechBubble";
    static constexpr double EDGE_MARGIN = 100;
    static constexpr double RISE = 20;
    static constexpr double FADE_IN_SECONDS = 0.5;
    static constexpr double SHORT_STAY_SECONDS = 4, LONG_STAY_SECONDS = 7;
    static constexpr double FADE_OUT_SECONDS = 0.5; // the stay counts from the stage entry

    MiniSpeechBubble(std::string chatterString, int xpos, int ypos, int cFrame = 2);

    std::string chatterString;
    int cFrame;

    // Seconds the bubble stays before fading: longer for the large frames.
    double staySeconds() const { return cFrame > 2 ? LONG_STAY_SECONDS : SHORT_STAY_SECONDS; }
    void killMe();

private:
    void onStageEntry();
    bool listening_ = false;
    bool killed_ = false;
};
