/*
 * Draws two lines of text as images in the section's texture pool and tweens them across the
 * screen. The constructor only plays the sound and waits; being added to the stage starts the
 * build and the slides in. A timer then starts the slides out, and the end of the gold one calls
 * killMe. With fadeOut false there is no timer, and the banner stays until killMe is called from
 * outside.
 */
#include "com/game/misc/GiantTextAnim.h"

#include "com/game/GlobalVars.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

using platform::Event;

namespace {
constexpr const char* EASE = "easeOutBack";
constexpr const char* GOLD_KEY = "GoldText";
constexpr const char* SILVER_KEY = "SilverText";

// Both lines go into the same pool, so each needs a key of its own, which killMe later uses to
// free it.
std::shared_ptr<platform::Image> drawLine(const char* clipName, const std::string& text,
                                          const std::string& pool, const char* key) {
    auto clip = platform::AssetLibrary::create(clipName);
    clip->setText("txt", text);
    return GameAssets::convertToImage(*clip, pool, key);
}
} // namespace

double GiantTextAnim::screenLeft() {
    auto* app = platform::App::current();
    return app ? app->viewport().screenLeft() : 0;
}

double GiantTextAnim::screenRight() {
    auto* app = platform::App::current();
    return app ? app->viewport().screenRight() : GlobalVars::stageW;
}

// The resting place is fixed here from the screen edge of the moment: a left edge of -100 and a
// stageWC of 480 give a centerX of 380.
GiantTextAnim::GiantTextAnim(std::string goldText, std::string silverText, std::string section_,
                             bool fadeOut_)
    : gText(std::move(goldText)), sText(std::move(silverText)), section(std::move(section_)),
      fadeOut(fadeOut_), centerX(screenLeft() + GlobalVars::stageWC) {
    setName("giantTextAnim");
    setTouchable(false);
    if (GlobalVars::gameSounds && GlobalVars::soundOn)
        GlobalVars::gameSounds->playSound("swoosh", GlobalVars::soundVolume);
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { build(); });
}

GiantTextAnim::~GiantTextAnim() = default;

void GiantTextAnim::build() {
    // Being added to a stage again must not draw the lines twice, nor revive a banner already
    // killed.
    if (built_ || killed_) return;
    built_ = true;
    goldGiantText = drawLine("GoldGiantTextMC", gText, section, GOLD_KEY);
    silverGiantText = drawLine("SilverGiantTextMC", sText, section, SILVER_KEY);
    addChild(goldGiantText);
    addChild(silverGiantText);
    goldGiantText->setPosition(screenRight() + OFF_SCREEN, GOLD_Y);
    silverGiantText->setPosition(screenLeft() - OFF_SCREEN, SILVER_Y);

    // With the default times the lines set off at 0.5 s, arrive at 1.5 s, rest until the timer
    // fires at 2 s and are gone at 3 s. A tTime above 1.5 would let the exit begin before the
    // arrival.
    platform::Tween::to(*goldGiantText, tTime, {{"x", centerX}}, EASE)->delay(SLIDE_DELAY);
    platform::Tween::to(*silverGiantText, tTime, {{"x", centerX}}, EASE)->delay(SLIDE_DELAY);
    if (fadeOut) t1 = platform::Timer::once(EXIT_MS, lifeToken(), [this] { slideOut(); });
}

void GiantTextAnim::slideOut() {
    if (killed_) return;
    // Both exits last equally long, so one completion callback is enough to end the banner.
    platform::Tween::to(*goldGiantText, tTime, {{"x", screenLeft() - OFF_SCREEN}}, EASE)
        ->owner(lifeToken())
        .onComplete([this] { killMe(); });
    platform::Tween::to(*silverGiantText, tTime, {{"x", screenRight() + OFF_SCREEN}}, EASE);
}

void GiantTextAnim::killMe() {
    if (killed_) return;
    killed_ = true;
    // Holds the banner alive while it leaves its parent; unlike shared_from_this, this gives null
    // instead of throwing when no shared owner exists.
    auto keep = weak_from_this().lock();
    t1.cancel();
    // A killed banner's slides end here, so they free nothing of the next banner.
    for (const auto& line : {goldGiantText, silverGiantText})
        if (line) platform::Tween::killTweensOf(line.get());
    // Only the two keys of the banner are freed, not the whole pool of the section.
    TexturePack::deleteTexturePack(section, GOLD_KEY);
    TexturePack::deleteTexturePack(section, SILVER_KEY);
    removeEventListeners();
    removeChildren(0, -1, true);
    removeFromParent(true);
}
