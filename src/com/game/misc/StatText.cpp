/*
 * Shows one battle text from construction to removal. The constructor claims a pool key that no
 * living text holds, draws the splat under it and waits. Reaching the stage starts either a
 * per-frame rise and fade or a single timer, and both end in killMe, which takes the text off its
 * parent. The key itself stays claimed until the object is destroyed.
 */
#include "com/game/misc/StatText.h"

#include "com/game/GlobalVars.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/runtime/Log.h"

#include <exception>

using platform::Event;

std::set<std::string>& StatText::keysInUse() {
    static std::set<std::string> keys;
    return keys;
}

StatText::StatText(int xpos_, int ypos, int stat, std::uint32_t tColor, int dFrame,
                   std::optional<std::string> special_, double dScale)
    : special(std::move(special_)), xpos(xpos_) {
    (void)tColor;
    text_ = special ? *special : std::to_string(stat);
    // A number contributes "null" rather than its value, so 12 and 57 shown at x 300 both ask for
    // "damageSplatnull_300"; the loop below gives the second one "damageSplatnull_300_2".
    const std::string base =
        "damageSplat" + (special ? *special : std::string("null")) + "_" + std::to_string(xpos);
    sequence_ = base;
    for (int n = 2; keysInUse().count(sequence_); ++n)
        sequence_ = base + "_" + std::to_string(n);
    keysInUse().insert(sequence_);

    drawPicture(dFrame, dScale);
    setAlpha(1);
    setPosition(xpos, ypos);
    setTouchable(false);
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { arrive(); });
}

StatText::~StatText() {
    keysInUse().erase(sequence_);
}

void StatText::drawPicture(int dFrame, double dScale) {
    pool_ = GlobalVars::currentSection;
    try {
        auto clip = platform::AssetLibrary::create(CLIP_NAME);
        clip->gotoAndStop(dFrame);
        clip->setText(TEXT_FIELD, text_);
        clip->setScale(dScale);
        TexturePack::deleteTexturePack(pool_, sequence_);
        damageSplat = GameAssets::convertToSprite(*clip, pool_, sequence_, dFrame, dFrame);
        // The pivot goes to the middle of the drawn bounds, so the text's position marks the
        // centre of the splat: bounds starting at -10 and 40 wide give a pivot of 10.
        const platform::Rect b = damageSplat->localBounds();
        damageSplat->setPivotX(b.x + b.width / 2);
        damageSplat->setPivotY(b.y + b.height / 2);
        addChild(damageSplat);
    } catch (const std::exception& e) {
        // The text goes on without its picture.
        platform::logWarn(std::string("stat text: no picture: ") + e.what());
        damageSplat.reset();
    }
}

void StatText::arrive() {
    // Being added to the stage again must not start a second step listener or timer, which would
    // double the speed or end the text early.
    if (killed_ || hasEventListener(Event::ENTER_FRAME) || stillTimer_.active()) return;
    if (GlobalVars::fancyEffectsOn) {
        addEventListener(Event::ENTER_FRAME, [this](Event&) { step(); });
    } else {
        stillTimer_ = platform::Timer::once(STILL_MS, lifeToken(), [this] { killMe(); });
    }
}

void StatText::step() {
    setY(y() - speed);
    ++lifeSpan;
    // At the default speed the text rises 50 pixels in 50 frames. From frame 51 opacity and speed
    // shrink by a tenth each frame; 0.9 to the 29th power is about 0.047, so the text goes on
    // frame 79.
    if (lifeSpan > STEADY_FRAMES) {
        setAlpha(alpha() * FADE);
        speed *= FADE;
        if (alpha() < GONE_ALPHA) killMe();
    }
}

void StatText::killMe() {
    if (killed_) return;
    killed_ = true;
    auto keep = weak_from_this().lock(); // leaving may drop the last owner
    stillTimer_.cancel();
    TexturePack::deleteTexturePack(GlobalVars::currentSection, sequence_);
    removeEventListeners();
    removeChildren(0, -1, true);
    damageSplat.reset();
    removeFromParent(true);
}
