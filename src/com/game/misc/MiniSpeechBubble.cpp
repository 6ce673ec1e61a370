#include "com/game/misc/MiniSpeechBubble.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace {
constexpr double BUBBLE_W = 180, BUBBLE_H = 48;
} // namespace

MiniSpeechBubble::MiniSpeechBubble(std::string chatterString, int xpos, int ypos, int cFrame)
    : chatterString(std::move(chatterString)), cFrame(cFrame) {
    setName(NAME);
    setTouchable(false);
    const double left = EDGE_MARGIN, right = GlobalVars::stageW - EDGE_MARGIN;
    setPosition(std::clamp<double>(xpos, left, std::max(left, right)), ypos);
    auto text = std::make_shared<platform::TextField>(BUBBLE_W, BUBBLE_H, this->chatterString);
    text->setName("chatterTF");
    text->setWordWrap(true);
    text->setPosition(-BUBBLE_W / 2, -BUBBLE_H);
    addChild(text);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { onStageEntry(); });
}

void MiniSpeechBubble::onStageEntry() {
    if (killed_ || listening_) return;
    if (auto hub = GlobalVars::worldMenu) {
        // Bound to the bubble's life: a bubble gone is never called from the hub.
        listening_ = true;
        hub->addEventListener(WorldMenu::GAME_PAUSED, lifeToken(), [this](platform::Event&) { killMe(); });
    }
    setAlpha(0);
    platform::Tween::to(*this, FADE_IN_SECONDS, {{"alpha", 1}, {"y", y() - RISE}}, "easeOutSine")
        ->owner(lifeToken());
    platform::Tween::to(*this, FADE_OUT_SECONDS, {{"alpha", 0}}, "easeInSine")
        ->delay(staySeconds())
        .owner(lifeToken())
        .onComplete([this] { killMe(); });
}

void MiniSpeechBubble::killMe() {
    if (killed_) return;
    killed_ = true;
    auto self = shared_from_this();
    platform::Tween::killTweensOf(this);
    removeFromParent(true);
}
