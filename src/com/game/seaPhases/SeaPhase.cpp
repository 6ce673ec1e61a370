#include "com/game/seaPhases/SeaPhase.h"

#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/MiniSpeechBubble.h"
#include "com/game/misc/Sky.h"
#include "com/game/misc/StatText.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace {
platform::App& app() {
    return *platform::App::current();
}
} // namespace

SeaPhase::SeaPhase() {
    entryListener_ =
        addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { onStageEntry(); });
}

SeaPhase::~SeaPhase() = default;

void SeaPhase::onStageEntry() {
    if (!entryListener_ || tornDown_) return;
    removeEventListener(platform::Event::ADDED_TO_STAGE, entryListener_);
    entryListener_ = 0;
    GlobalVars::gamePaused = true;
    section = GlobalVars::currentSection;
    if (GlobalVars::fancyEffectsOn) {
        sortDelayMax = FANCY_SORT_DELAY;
        fadeDelayMax = FANCY_FADE_DELAY;
        fadeAmount = FANCY_FADE_AMOUNT;
    } else {
        sortDelayMax = PLAIN_SORT_DELAY;
        fadeDelayMax = PLAIN_FADE_DELAY;
        fadeAmount = PLAIN_FADE_AMOUNT;
    }
    fadeDelay = fadeDelayMax;
    app().setCursor(GamePortal::CUSTOM_CURSOR);
    initSpecials();
}

void SeaPhase::update() {
    if (GlobalVars::gamePaused || tornDown_) return;
    updateSpecials();
}

void SeaPhase::gameReady() {
    GlobalVars::gamePaused = false;
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->doGameReady();
}

void SeaPhase::createBackground(bool showOcean, bool showSky) {
    // Every duel is fought with the leader visiting the arena, so no call
    // ever asks for the open sea behind it.
    (void)showOcean;
    if (showSky) drawSky();
}

void SeaPhase::drawSky() {
    if (sky) sky->removeFromParent(true);
    const std::string pool = GlobalVars::worldMenu ? GlobalVars::worldMenu->gamePhase : section;
    sky = addChild(std::make_shared<Sky>(pool));
    // The full screen's width, or more where the screen is wider than
    // that: the picture's right edge is soft and must lie past the screen's.
    const auto view = app().viewport();
    sky->setPosition(view.screenLeft() - SKY_BLEED, -SKY_BLEED);
    sky->setWidth(
        std::max<double>(GlobalVars::fullScreenW, view.screenWidthInStage() * Sky::WIDTH_OF_SCREEN));
    sky->setScaleY(sky->scaleX());
    // On a display taller than the stage the sky goes on up to the screen's top.
    sky->reachUpTo(view.screenTop() - BAND_ROOM);
}

void SeaPhase::doChatter(const std::string& chatterString, int xpos, int ypos, int cFrame) {
    chatterText = std::make_shared<MiniSpeechBubble>(chatterString, xpos, ypos, cFrame);
    app().stage().addChild(chatterText);
}

void SeaPhase::addToFrameClock(const std::shared_ptr<platform::Animatable>& object) {
    if (!object || tornDown_) return;
    app().juggler().add(object);
    frameClockWork_.push_back(object);
}

void SeaPhase::delayedCall(double seconds, std::function<void()> fn) {
    if (tornDown_) return;
    frameClockWork_.push_back(app().juggler().delayedCall(seconds, clockLife_.token(), std::move(fn)));
}

void SeaPhase::killMe() {
    // The self-reference keeps the phase alive while its holders let go.
    auto self = shared_from_this();
    tornDown_ = true;
    removeAssets();
    // Only this phase's clips and delayed calls leave the frame clock: the
    // loading screen and the other screens keep turning.
    clockLife_.end();
    if (platform::App* running = platform::App::current())
        for (const auto& work : frameClockWork_)
            if (auto object = work.lock()) running->juggler().remove(object.get());
    frameClockWork_.clear();
    removeEventListeners();
    entryListener_ = 0;
    removeChildren(0, -1, true);
    sky = nullptr;
    areaBG = nullptr;
    if (!section.empty()) TexturePack::deleteTexturePack(section);
    removeFromParent(true);
}
