/*
 * Recycles a fixed set of drops between the waiting queue and the layer. `release` takes drops
 * from the front of `rainPool` and starts them; each drop's callback leads to `returnRain`, which
 * puts it at the back. `drops_` owns them all throughout.
 */
#include "com/game/misc/RainFX.h"

#include "com/twsTools/animation/particles/RainParticle.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "platform/runtime/App.h"

RainFX::RainFX(int p) {
    (void)p;
    setName("RainFX");
    setTouchable(false);
    if (auto* app = platform::App::current()) {
        const platform::Viewport v = app->viewport();
        rainWidth = static_cast<int>(v.screenWidthInStage());
        rainHeight = static_cast<int>(v.screenHeightInStage());
    }
    RandomSource& looks = RandomStreams::cosmetic();
    drops_.reserve(TOTAL_RAIN);
    for (int i = 0; i < totalRain; ++i) {
        auto drop = std::make_shared<RainParticle>(0, 0, [this](RainParticle& d) { returnRain(d); });
        drop->initRain(looks.next() * rainWidth, looks.next() * rainHeight);
        drops_.push_back(drop);
        rainPool.push_back(drop);
    }
    frameId_ = addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { release(); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { stop(); });
}

RainFX::~RainFX() {
    stop();
}

// `bool_` starts false, so the first frame releases drops and the second does not. An empty pool
// simply releases fewer.
void RainFX::release() {
    bool_ = !bool_;
    if (!bool_) return;
    for (int i = 0; i < DROPS_PER_RELEASE && !rainPool.empty(); ++i) {
        auto drop = rainPool.front();
        rainPool.pop_front();
        drop->startRain();
        addChild(drop);
    }
}

void RainFX::returnRain(RainParticle& drop) {
    for (const auto& d : drops_) {
        if (d.get() != &drop) continue;
        // Removed without disposal, because the same drop will be started again.
        d->removeFromParent(false);
        rainPool.push_back(d);
        return;
    }
}

// Runs on leaving the stage and again from the destructor; the zeroed id makes the repeat
// harmless. Nothing here starts the release again.
void RainFX::stop() {
    // The drops' own frame handlers go with the pool: none is left running.
    if (frameId_) removeEventListener(platform::Event::ENTER_FRAME, frameId_);
    frameId_ = 0;
    for (const auto& d : drops_)
        d->removeEventListeners(platform::Event::ENTER_FRAME);
}
