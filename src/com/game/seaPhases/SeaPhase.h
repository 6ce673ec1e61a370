#pragma once
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Lifetime.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Animatable;
class Image;
class Tween;
} // namespace platform
class MiniSpeechBubble;
class Sky;
class StatText;

// The base of the game phases the world menu (or the gateway menu) puts on
// screen: the map, the land battle, the duel and the game-over phase. A
// phase builds its scene once, when it first reaches the stage, and keeps
// the game paused until it calls gameReady; the world menu ticks it every
// frame; killMe tears it down and may be called again on the empty phase.
class SeaPhase : public platform::Sprite {
public:
    // Pacing of the land battle's fading decal layer and of its sorting.
    static constexpr int FANCY_FADE_DELAY = 5, PLAIN_FADE_DELAY = 60;
    static constexpr double SKY_BLEED = 2;
    // How far past the screen's top and bottom a scene's bands reach: room for a shake.
    static constexpr double BAND_ROOM = 20;
    static constexpr double FANCY_FADE_AMOUNT = 0.01, PLAIN_FADE_AMOUNT = 0.2;
    static constexpr int FANCY_SORT_DELAY = 1, PLAIN_SORT_DELAY = 10;
    static constexpr int DEFAULT_CHATTER_FRAME = 2;

    SeaPhase();
    ~SeaPhase() override;

    // --- Hooks ---
    // The subclass builds its scene here, once, on stage entry.
    virtual void initSpecials() {}
    virtual void createBackground(bool showOcean, bool showSky);
    // The subclass's per-frame logic, run only while the game is not paused.
    virtual void updateSpecials() {}
    // The callback a subclass gives its buttons.
    virtual void clickHandler(const platform::Touch& touch) { (void)touch; }
    // The subclass's own tear-down, first step of killMe; may run again.
    virtual void removeAssets() {}

    // --- Services ---
    void drawSky();
    // Called by the world menu every frame; nothing while paused or torn down.
    void update();
    // The scene is complete: the game goes on and the loading screen goes.
    void gameReady();
    // A speech bubble on top of the stage, kept in chatterText.
    void doChatter(const std::string& chatterString, int xpos, int ypos, int cFrame = DEFAULT_CHATTER_FRAME);
    // Full tear-down; harmless when repeated.
    virtual void killMe();
    bool tornDown() const { return tornDown_; }

    // Puts an object (a clip, a particle system) on the frame clock on the
    // phase's behalf: killMe takes it off again, and only it.
    void addToFrameClock(const std::shared_ptr<platform::Animatable>& object);
    // A delayed call on the frame clock that dies with the phase's tear-down.
    void delayedCall(double seconds, std::function<void()> fn);

    // --- Fields ---
    std::string section;
    std::shared_ptr<platform::Image> areaBG;
    std::shared_ptr<Sky> sky;
    std::shared_ptr<StatText> statText;
    std::shared_ptr<MiniSpeechBubble> chatterText;
    int fadeDelay = 0;
    int fadeDelayMax = FANCY_FADE_DELAY;
    double fadeAmount = FANCY_FADE_AMOUNT;
    int sortDelay = 1;
    int sortDelayMax = FANCY_SORT_DELAY;

private:
    void onStageEntry();

    platform::EventDispatcher::ListenerId entryListener_ = 0;
    bool tornDown_ = false;
    // The frame-clock work of this phase; other screens' clips are not ours to stop.
    std::vector<std::weak_ptr<platform::Animatable>> frameClockWork_;
    platform::Lifetime clockLife_;
};
