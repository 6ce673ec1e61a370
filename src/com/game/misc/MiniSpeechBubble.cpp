/*
 * Draws one line of text into a bubble picture and runs its short life as a chain. Construction
 * only places the bubble; being added to the stage runs `init`, whose rise tween calls
 * `fadeMinitextOut`, whose fade tween calls `killMe`. A pause event from the world menu jumps
 * straight to `killMe`. The tweens and the pause listener are tied to `lifeToken()`, and `killed_`
 * turns away late or repeated calls.
 */
#include "com/game/misc/MiniSpeechBubble.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

MiniSpeechBubble::MiniSpeechBubble(std::string text, int xpos, int ypos, int frame)
    : miniString(std::move(text)), miniFrame(frame) {
    setName(NAME);
    setTouchable(false);
    // A counter, not a draw: two bubbles alive together never share a key.
    lastKey_ = lastKey_ % KEY_LIMIT + 1;
    rNum = lastKey_;
    double left = 0, right = GlobalVars::stageW;
    if (platform::App* app = platform::App::current()) {
        left = app->viewport().screenLeft();
        right = app->viewport().screenRight();
    }
    // A place near an edge is shifted by the whole margin, not clamped to it: with the right edge
    // at 800, an x of 750 becomes 650 and an x of 700 stays.
    double x = xpos;
    if (x > right - EDGE_MARGIN) x -= EDGE_MARGIN;
    if (x < left + EDGE_MARGIN) x += EDGE_MARGIN;
    setPosition(x, ypos);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { init(); });
}

MiniSpeechBubble::MiniSpeechBubble(int number, int xpos, int ypos, int frame)
    : MiniSpeechBubble(std::to_string(number), xpos, ypos, frame) {}

void MiniSpeechBubble::init() {
    // Being added to the stage a second time must not draw again or start a second set of tweens.
    if (killed_ || started_) return;
    started_ = true;
    // The pool's name is kept, so `removeAssets` deletes from the pool drawn into even if the
    // menu's section has changed since.
    pool_ = GlobalVars::worldMenu ? GlobalVars::worldMenu->section : GlobalVars::currentSection;
    auto clip = platform::AssetLibrary::create(CLIP);
    clip->gotoAndStop(miniFrame);
    clip->setText(TEXT_FIELD, miniString);
    miniTextImage = GameAssets::convertToImage(*clip, pool_, sequence(), miniFrame, miniFrame);
    if (miniFrame == CENTRED_FRAME) {
        const platform::Rect b = miniTextImage->localBounds();
        miniTextImage->setPivotX(b.x + b.width / 2);
        miniTextImage->setPivotY(b.y + b.height / 2);
    } else {
        // The picture hangs from its top-left corner.
        const platform::Rect b = miniTextImage->localBounds();
        miniTextImage->setPivotX(b.x);
        miniTextImage->setPivotY(b.y);
    }
    setTouchable(false);
    addChild(miniTextImage);
    setAlpha(0);
    platform::Tween::to(*this, RISE_SECONDS, {{"alpha", 1}, {"y", y() - RISE}}, "easeOutBack")
        ->owner(lifeToken())
        .onComplete([this] { fadeMinitextOut(); });
    if (auto hub = GlobalVars::worldMenu)
        // Bound to the bubble's life: a bubble gone is never called from the hub.
        pauseListener_ = hub->addEventListener(WorldMenu::GAME_PAUSED, lifeToken(),
                                               [this](platform::Event&) { killMe(); });
}

// The hold is this tween's delay, so killing the bubble's tweens also ends the wait. Frame 2 lives
// 0.5 + 4 + 0.5 = 5 seconds in all, frame 3 lives 8.
void MiniSpeechBubble::fadeMinitextOut() {
    if (killed_) return;
    platform::Tween::to(*this, FADE_OUT_SECONDS, {{"alpha", 0}}, "easeOutCubic")
        ->delay(holdSeconds())
        .owner(lifeToken())
        .onComplete([this] { killMe(); });
}

void MiniSpeechBubble::removeAssets() {
    if (miniTextImage) miniTextImage->removeFromParent(true);
    miniTextImage = nullptr;
    // Before `init` has run, `pool_` is unset and nothing has been filed, hence the `started_`
    // test.
    if (started_ && GlobalVars::worldMenu) TexturePack::deleteTexturePack(pool_, sequence());
}

void MiniSpeechBubble::killMe() {
    if (killed_) return;
    killed_ = true;
    // Holds the bubble alive to the end of this method, since leaving the parent may drop the last
    // other reference. The bubble must therefore be owned by a `shared_ptr`.
    auto self = shared_from_this();
    platform::Tween::killTweensOf(this);
    removeAssets();
    if (pauseListener_ && GlobalVars::worldMenu)
        GlobalVars::worldMenu->removeEventListener(WorldMenu::GAME_PAUSED, pauseListener_);
    pauseListener_ = 0;
    removeEventListeners();
    removeChildren(0, -1, true);
    if (parent())
        removeFromParent(true);
    else
        dispose();
}
