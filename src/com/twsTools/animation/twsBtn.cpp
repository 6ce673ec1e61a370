#include "com/twsTools/animation/twsBtn.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <list>
#include <set>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Texture.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tween.h"

using platform::Event;
using platform::Touch;
using platform::TouchEvent;
using platform::TouchPhase;

namespace {
constexpr int DOWN_FRAME = 1, UP_FRAME = 0;

// Numbers held by live buttons, so two live buttons never share a picture.
std::set<int>& numbersInUse() {
    static std::set<int> numbers;
    return numbers;
}

int drawButtonNumber(const std::string& prefix) {
    for (;;) {
        // Only the picture's key depends on it, so it comes from the looks stream.
        int n = snippets::randomBetween(100, 999999, RandomStreams::cosmetic());
        if (numbersInUse().count(n) || TexturePack::getTexturePack(twsBtn::POOL, prefix + std::to_string(n)))
            continue;
        numbersInUse().insert(n);
        return n;
    }
}

// Pictures made ahead for buttons to come, by their looks and number.
struct DrawnAhead {
    int bLabel, bType;
    std::string butText;
    bool locked;
    int number;
    bool looksLike(int label, const std::string& text, int kind, bool lock) const {
        return bLabel == label && butText == text && bType == kind && locked == lock;
    }
};

std::vector<DrawnAhead>& drawnAhead() {
    static std::vector<DrawnAhead> list;
    return list;
}

std::string numberPrefix(int kind) {
    return std::string(twsBtn::DEFAULT_NAME) + "_" + std::to_string(kind) + "_";
}

// The number of a picture made ahead for these looks (taken), or a new one.
int numberFor(int bLabel, const std::string& butText, int kind, bool locked) {
    // Drawn either way, so that the looks stream runs as it always has and
    // every other look it decides stays the same.
    const int drawn = drawButtonNumber(numberPrefix(kind));
    auto& list = drawnAhead();
    auto found = std::find_if(list.begin(), list.end(), [&](const DrawnAhead& a) {
        return a.looksLike(bLabel, butText, kind, locked);
    });
    if (found == list.end()) return drawn;
    numbersInUse().erase(drawn);
    const int n = found->number;
    list.erase(found);
    return n;
}

// Numbers of pictures made ahead: counted above the drawn ones' range, and
// not drawn, so that making a picture ahead changes no look.
int aheadNumber(int kind) {
    static int next = 1000000;
    while (numbersInUse().count(next) ||
           TexturePack::getTexturePack(twsBtn::POOL, numberPrefix(kind) + std::to_string(next)))
        ++next;
    numbersInUse().insert(next);
    return next++;
}

// Pictures of buttons that have gone, kept filed in the pool under a name of
// their own and found again by everything their pixels are drawn from, so
// that a bar built anew with the same buttons draws none of them. Freeing
// the pool frees them with the rest.
struct KeptPicture {
    std::string looks;
    std::string sequence;
};

std::list<KeptPicture>& keptPictures() {
    static std::list<KeptPicture> kept;
    return kept;
}

std::string looksKey(int kind, int bLabel, const std::string& butText, bool locked) {
    return std::to_string(kind) + "|" + std::to_string(bLabel) + "|" + (locked ? "L" : "-") + "|" +
           std::to_string(std::bit_cast<std::uint64_t>(GlobalVars::stageScale)) + "|" + butText;
}

// Takes a kept picture with these looks and files it under `sequence`.
bool refileKept(const std::string& looks, const std::string& sequence) {
    auto& kept = keptPictures();
    for (auto it = kept.begin(); it != kept.end();) {
        auto pack = TexturePack::getTexturePack(twsBtn::POOL, it->sequence);
        if (!pack || pack->killed()) {
            it = kept.erase(it); // its pool was freed
            continue;
        }
        if (it->looks != looks) {
            ++it;
            continue;
        }
        pack->sequence = sequence;
        kept.erase(it);
        return true;
    }
    return false;
}

// Keeps the picture filed under `sequence` for a later button with these
// looks, freeing the oldest kept beyond the limit.
void keepPicture(const std::string& looks, const std::string& sequence) {
    auto pack = TexturePack::getTexturePack(twsBtn::POOL, sequence);
    if (!pack || pack->killed()) return;
    static long long next = 0;
    std::string keptName;
    do
        keptName = std::string(twsBtn::DEFAULT_NAME) + "_kept_" + std::to_string(next++);
    while (TexturePack::getTexturePack(twsBtn::POOL, keptName));
    pack->sequence = keptName;
    auto& kept = keptPictures();
    kept.push_front({looks, keptName});
    while (kept.size() > twsBtn::PICTURES_KEPT) {
        TexturePack::deleteTexturePack(twsBtn::POOL, kept.back().sequence);
        kept.pop_back();
    }
}

// The kind's library clip dressed as the button draws it.
std::unique_ptr<platform::Clip> dressedClip(int kind, int bLabel, const std::string& butText, bool locked) {
    std::string clipName = twsBtn::clipNameFor(kind);
    if (clipName.empty()) {
        platform::logWarn("button: kind " + std::to_string(kind) + " has no library clip");
        clipName = "button" + std::to_string(kind);
    }
    auto clip = platform::AssetLibrary::create(clipName);
    twsBtn::dressClip(*clip, kind, bLabel, butText, locked);
    clip->setScale(GlobalVars::stageScale);
    return clip;
}
} // namespace

void twsBtn::drawAhead(int bLabel, const std::string& butText, int bType, bool locked) {
    const int n = aheadNumber(bType);
    drawnAhead().push_back({bLabel, bType, butText, locked, n});
    PicturesAhead::drawAhead(dressedClip(bType, bLabel, butText, locked), POOL,
                             numberPrefix(bType) + std::to_string(n), 1, 2);
}

void twsBtn::forgetDrawnAhead() {
    for (const DrawnAhead& a : drawnAhead()) {
        numbersInUse().erase(a.number);
        PicturesAhead::forget(POOL, numberPrefix(a.bType) + std::to_string(a.number));
    }
    drawnAhead().clear();
}

std::string twsBtn::clipNameFor(int kind) {
    switch (kind) {
    case Buttons::TYPE_ROUND:
        return "buttonRound";
    case Buttons::TYPE_RECTANGLE:
        return "buttonRectangle";
    case Buttons::TYPE_INVISIBLE:
        return "buttonInvis";
    case Buttons::TYPE_ADVENTURE:
        return "buttonAdventure";
    case Buttons::TYPE_NOBLE_DEED:
        return "buttonNobleDeed";
    default:
        return "";
    }
}

twsBtn::twsBtn(int bLabel, const std::string& butText, Callback onRelease, int kind, int fadeIn, bool locked)
    : button_name(DEFAULT_NAME), butText(butText), bType(kind), isLocked(locked),
      onRelease_(std::move(onRelease)), fadeIn_(fadeIn) {
    setName(DEFAULT_NAME);
    buttonNumber = numberFor(bLabel, butText, bType, isLocked);
    looks_ = looksKey(bType, bLabel, butText, isLocked);
    // A picture made ahead for the number goes unused when one is kept.
    if (refileKept(looks_, sequence())) {
        PicturesAhead::forget(texPackName, sequence());
        buttonMovieClip = TexturePack::getTexturePack(texPackName, sequence())->getMovieClip(sequence());
    } else {
        auto clip = dressedClip(bType, bLabel, butText, isLocked);
        buttonMovieClip = GameAssets::convertToMovieClip(*clip, texPackName, sequence(), 1, 2);
    }
    // A press counts on the button's paint, not on the clear corners of its
    // picture, which reach over its neighbours and the map between them. An
    // invisible button is all hit area.
    if (bType != Buttons::TYPE_INVISIBLE)
        buttonMovieClip->setHitTest([](const platform::Image& image, platform::Point local) {
            return image.texture() && image.texture()->alphaAt(local.x, local.y) > HIT_ALPHA;
        });
    placePicture();
    addChild(buttonMovieClip);

    buttonMovieClip->addEventListener(Event::TOUCH, lifeToken(), [this](Event& e) {
        if (auto* te = dynamic_cast<TouchEvent*>(&e)) onTouch(*te);
    });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { leaveStage(); });
    if (fadeIn_ == ButtonTransitions::BOUNCE_IN)
        addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
            if (!arrived_) bounceIn();
            arrived_ = true;
        });
}

twsBtn::~twsBtn() {
    numbersInUse().erase(buttonNumber);
}

std::string twsBtn::sequence() const {
    return button_name + "_" + std::to_string(bType) + "_" + std::to_string(buttonNumber);
}

void twsBtn::dressClip(platform::Clip& clip, int kind, int bLabel, const std::string& butText, bool locked) {
    bool twoLines = false;
    if (kind == Buttons::TYPE_ROUND) {
        if (auto* icon = clip.part("icon")) icon->gotoAndStop(bLabel);
        if (auto* padlock = clip.part("padlock")) padlock->setVisible(locked);
        // Two lines squeezed into the one-line ribbon would shrink to a smudge.
        platform::ClipText* tall = clip.text("txtTall");
        twoLines = tall && butText.find('\n') != std::string::npos;
        if (tall) {
            tall->text = twoLines ? butText : "";
            tall->visible = twoLines;
        }
        if (auto* ribbonTall = clip.part("ribbonTall")) ribbonTall->setVisible(twoLines);
        // The label's ribbon goes with the label.
        if (auto* ribbon = clip.part("ribbon")) ribbon->setVisible(!butText.empty() && !twoLines);
    }
    if (auto* txt = clip.text("txt")) {
        txt->text = butText;
        txt->visible = !butText.empty() && !twoLines;
    }
}

void twsBtn::placePicture() {
    buttonMovieClip->setTouchable(true);
    buttonMovieClip->setCurrentFrame(UP_FRAME);
    buttonMovieClip->pause();
    if (bType == Buttons::TYPE_ROUND) {
        buttonMovieClip->setPosition(-ROUND_CORNER, -ROUND_CORNER);
    } else {
        platform::Rect b = buttonMovieClip->localBounds();
        buttonMovieClip->setPivotX(b.x + b.width / 2);
        buttonMovieClip->setPivotY(b.y + b.height / 2);
    }
}

void twsBtn::onTouch(TouchEvent& event) {
    // Touches on the picture are the button's alone.
    event.stopPropagation();
    if (isInUse || destroyed_) return;
    auto keep = weak_from_this().lock(); // the handler may take the button away
    for (const Touch& touch : event.touches()) {
        if (destroyed_) return;
        if (touch.target.lock() != buttonMovieClip) continue;
        switch (touch.phase) {
        case TouchPhase::Began:
            buttonMovieClip->setName(name());
            buttonMovieClip->setCurrentFrame(DOWN_FRAME);
            release(touch);
            break;
        case TouchPhase::Ended:
            release(touch);
            break;
        case TouchPhase::Moved:
            if (parent()) {
                bool inside = getBounds(parent()).contains(touch.getLocation(parent()));
                buttonMovieClip->setCurrentFrame(inside ? DOWN_FRAME : UP_FRAME);
            }
            break;
        default:
            break;
        }
    }
}

void twsBtn::release(const Touch& touch) {
    if (buttonMovieClip->currentFrame() != DOWN_FRAME || !onRelease_) return;
    if (const auto& sounds = GlobalVars::gameSounds) {
        sounds->stopSound(CLICK_SOUND);
        sounds->playSound(CLICK_SOUND, GlobalVars::soundVolume);
    }
    disallowUse();
    Callback handler = onRelease_; // the handler may destroy the button
    handler(touch);
    if (!destroyed_) setTouchable(false);
}

void twsBtn::disallowUse() {
    isInUse = true;
    t1 = platform::Timer::once(LOCK_MS, lifeToken(), [this] { allowUse(); });
}

void twsBtn::allowUse() {
    if (destroyed_) return;
    buttonMovieClip->setCurrentFrame(UP_FRAME);
    setTouchable(true);
    isInUse = false;
}

void twsBtn::bounceIn() {
    originalScaleX = scaleX();
    originalScaleY = scaleY();
    setScaleX(originalScaleX * 1.3);
    setScaleY(originalScaleY * 1.3);
    setAlpha(0.33);
    platform::Tween::to(*this, 0.5, {{"scaleX", originalScaleX}, {"scaleY", originalScaleY}}, "easeOutBack");
    platform::Tween::to(*this, 0.25, {{"alpha", 1}}, "easeInSine");
}

void twsBtn::leaveStage() {
    if (destroyed_) return;
    destroyed_ = true;
    auto keep = weak_from_this().lock();
    onRelease_ = nullptr;
    t1.cancel();
    removeEventListeners();
    buttonMovieClip->removeEventListeners();
    if (auto* app = platform::App::current()) {
        platform::Tween::killTweensOf(this);
        app->juggler().remove(buttonMovieClip.get());
    }
    removeFromParent();
    dispose();
    // Nothing is kept when a navigation has freed the pool already.
    if (texPackName == POOL)
        keepPicture(looks_, sequence());
    else
        TexturePack::deleteTexturePack(texPackName, sequence());
}
