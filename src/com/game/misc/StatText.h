#pragma once
#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

// A damage number or a short word ("MISS", "Parry") on a splat picture that
// floats up from a point, fades and removes itself. With fancy effects off it
// stays still and goes after a second.
class StatText : public platform::Sprite {
public:
    static constexpr const char* CLIP_NAME = "DamageSplatMC";
    static constexpr const char* TEXT_FIELD = "damageText";
    static constexpr int STEADY_FRAMES = 50;
    static constexpr double FADE = 0.9;
    static constexpr double GONE_ALPHA = 0.05;
    static constexpr double STILL_MS = 1000;

    // Whole numbers are cut toward zero by the callers' int arguments; the
    // colour does not change the picture (the splat frame sets the colours).
    StatText(int xpos, int ypos, int stat, std::uint32_t tColor, int dFrame = 1,
             std::optional<std::string> special = std::nullopt, double dScale = 1);
    ~StatText() override;

    int lifeSpan = 0;
    double speed = 1;
    std::shared_ptr<platform::Sprite> damageSplat;
    std::optional<std::string> special;
    int xpos;

    // The shown text: the special word, else the number.
    const std::string& shownText() const { return text_; }
    // Pool sequence of the picture; distinct for every living text.
    const std::string& sequence() const { return sequence_; }
    // The pool the picture was drawn into.
    const std::string& pool() const { return pool_; }

    // Leaves at once; a second call does nothing.
    void killMe();
    bool killed() const { return killed_; }

private:
    std::string text_, sequence_, pool_;
    bool killed_ = false;
    platform::Timer stillTimer_;

    void drawPicture(int dFrame, double dScale);
    void arrive();
    void step();
    // Keys of living texts: a second text with the same word at the same x
    // gets a key of its own, so neither frees the other's picture.
    static std::set<std::string>& keysInUse();
};
