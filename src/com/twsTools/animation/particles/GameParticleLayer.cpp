/*
 * Plays numbered effect clips in a container on a layer raised to the top of its parent at each
 * start. A start converts the library clip into a movie clip, counts it as a user of its sequence
 * and sets a timer; the timer starts a fade, and the fade's end removes the clip. Clips of one
 * number share a texture pack, so the count decides when that pack may be deleted.
 */
#include "com/twsTools/animation/particles/GameParticleLayer.h"

#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Timer.h"
#include "platform/tween/Tween.h"

using platform::MovieClip;

GameParticleLayer::GameParticleLayer() {
    setName("gameParticleLayer");
    setTouchable(false);
    sfxContainer = std::make_shared<platform::Sprite>();
    sfxContainer->setName("sfxContainer");
    sfxContainer->setTouchable(false);
    addChild(sfxContainer);
}

std::string GameParticleLayer::sequenceFor(int sFrame) {
    return "specialFXMC_fx" + std::to_string(sFrame);
}

int GameParticleLayer::showing(const std::string& sequence) const {
    auto found = users_.find(sequence);
    return found == users_.end() ? 0 : found->second;
}

void GameParticleLayer::drawAhead(int sFrame) {
    const std::string sequence = sequenceFor(sFrame);
    // Marked before the early return, so a sequence already filed or waiting is kept from then on
    // too.
    kept_.insert(sequence);
    if (TexturePack::getTexturePack(section, sequence) || PicturesAhead::waiting(section, sequence)) return;
    PicturesAhead::drawAhead(platform::AssetLibrary::create("SpecialFXMC_" + std::to_string(sFrame)), section,
                             sequence, 1, 0);
}

std::shared_ptr<MovieClip> GameParticleLayer::addSpecialFX(int sFrame, int xpos, int ypos,
                                                           std::uint32_t tintColor, double fxScale, int fr) {
    // Effects are drawn above whatever is on screen when they start.
    if (parent()) parent()->addChild(shared_from_this());
    addChild(sfxContainer);

    auto mc = platform::AssetLibrary::create("SpecialFXMC_" + std::to_string(sFrame));
    const std::string sequence = sequenceFor(sFrame);
    auto clip = GameAssets::convertToMovieClip(*mc, section, sequence, 1, 0);
    clip->setName("fx" + std::to_string(sFrame));
    clip->setFps(fr);
    clip->setScale(fxScale);
    clip->setPosition(xpos, ypos);
    clip->setAlpha(1);
    clip->setBlendMode(platform::BlendMode::Normal);
    if (tintColor != 0) clip->setColor(tintColor);
    const platform::Rect frame = clip->localBounds();
    // The pivot goes to the middle of the bounds, so the clip sits centred on its position: bounds
    // starting at -20 and 100 wide give a pivot of 30.
    clip->setPivotX(frame.x + frame.width / 2);
    clip->setPivotY(frame.y + frame.height / 2);
    sfxContainer->addChild(clip);
    ++users_[sequence];
    if (auto* app = platform::App::current()) app->juggler().add(clip);
    // Looping fills the whole showing: at 10 frames a second, half a second plus the fade is about
    // ten frames, so a clip of four starts over twice.
    clip->setLoop(true);
    clip->setCurrentFrame(0);
    clip->play();
    specialFX = clip;

    std::weak_ptr<MovieClip> weak = clip;
    platform::Timer::once(SHOW_MS, lifeToken(), [this, weak, sequence] {
        if (auto shown = weak.lock()) fadeOut(shown, sequence);
    }).detach();
    return clip;
}

void GameParticleLayer::fadeOut(const std::shared_ptr<MovieClip>& clip, const std::string& sequence) {
    if (clip->isDisposed()) return;
    // Tweens still running on the clip, such as a caller's move, end here, before the fade is
    // added.
    platform::Tween::killTweensOf(clip.get());
    MovieClip* raw = clip.get();
    platform::Tween::to(*clip, FADE_SECONDS, {{"alpha", 0}})
        ->owner(lifeToken())
        .onComplete([this, raw, sequence] { finish(*raw, sequence); });
}

void GameParticleLayer::finish(MovieClip& clip, const std::string& sequence) {
    if (auto* app = platform::App::current()) app->juggler().remove(&clip);
    // With two clips of one number the first to end leaves a count of 1 and the pack stays; the
    // second brings it to 0 and the pack goes, unless the sequence was drawn ahead.
    if (--users_[sequence] <= 0) {
        users_.erase(sequence);
        if (!kept_.contains(sequence)) TexturePack::deleteTexturePack(section, sequence);
    }
    // A later effect may have taken this place, and its pointer must stay.
    if (specialFX.get() == &clip) specialFX.reset();
    if (clip.parent()) {
        clip.parent()->removeChild(&clip, true);
    } else {
        clip.dispose();
    }
}
