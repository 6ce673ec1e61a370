/*
 * Runs one rain streak through a repeatable life: initRain places it and sets the shrink step,
 * startRain listens for frames, and step shortens the streak until deactivate returns it through
 * the callback. initRain must come before the first startRain, or _segLength is 0 and nothing
 * shrinks.
 */
#include "com/twsTools/animation/particles/RainParticle.h"

#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/RandomStreams.h"

#include <algorithm>
#include <cmath>
#include <numbers>

RainParticle::RainParticle(double startX, double startY, ReturnRain returnRain)
    : returnRain_(std::move(returnRain)) {
    (void)startX;
    (void)startY;
    setTouchable(false);
    rainQuad = std::make_shared<platform::Quad>(STREAK_WIDTH, STREAK_LENGTH, 0xFFFFFF);
    rainQuad->setX(-STREAK_WIDTH / 2); // the streak runs down the drop's own y axis
    rainQuad->setAlpha(0.33 + RandomStreams::cosmetic().next() * 0.66);
    addChild(rainQuad);
}

void RainParticle::setLength(double length) {
    length_ = length;
    rainQuad->setSize(STREAK_WIDTH, std::max(MIN_DRAWN_LENGTH, length));
}

void RainParticle::initRain(double x, double y) {
    lineHeight = 30;
    setLength(STREAK_LENGTH);
    setPosition(x, y);
    // A drop straight below the centre has angle pi/2 and so gets rotation 0.
    setRotation(std::atan2(y - GlobalVars::stageHC, x - GlobalVars::stageWC) - std::numbers::pi / 2);
    _segLength = STREAK_LENGTH / lineHeight;
}

void RainParticle::startRain() {
    setLength(STREAK_LENGTH);
    lineHeight = 40;
    if (!frameId_)
        frameId_ = addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { step(); });
}

// lineHeight falls from 40 to 0 in ten steps, while length_ may go negative behind the drawn
// minimum.
void RainParticle::step() {
    setLength(length_ - 4 * _segLength);
    lineHeight -= 4;
    if (lineHeight <= 0) deactivate();
}

void RainParticle::deactivate() {
    if (frameId_) removeEventListener(platform::Event::ENTER_FRAME, frameId_);
    // Cleared before the callback, so a pool may restart the drop from inside it.
    frameId_ = 0;
    if (returnRain_) returnRain_(*this);
}
