/*
 * Draws one side's casualties as a single flattened picture and runs its short timeline. showPanel
 * fills the clip, turns it into an image and starts the pop-in; hidePanel queues the fade-out,
 * whose completion calls removePanel. The tweens move the panel itself while the picture is its
 * child, so a new showing has to clear both the old tweens and the old picture.
 */
#include "com/game/panels/DeathStatsPanel.h"

#include "com/game/GlobalVars.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace {
constexpr int DEAD_FRAME = 1, INJURED_ONLY_FRAME = 2;
const std::string INJURED_WORD = " INJURED";
} // namespace

DeathStatsPanel::DeathStatsPanel(std::shared_ptr<SailorObject> record, std::string side)
    : cObj(std::move(record)), extString(std::move(side)), section(GlobalVars::currentSection) {
    setName("deathStats_" + extString);
    setTouchable(false);
}

void DeathStatsPanel::showPanel(int deadNum, const std::string& deadName, int injuredNum) {
    (void)deadName; // the splat speaks of troops whatever they were
    // An earlier showing's fade-out may still be pending, and its completion would remove the new
    // splat.
    platform::Tween::killTweensOf(this);
    removePanel();
    // With 3 dead and 2 injured this picks frame 1 with "3" and "2 INJURED"; with none of either
    // it picks frame 2 with "0 INJURED".
    shownFrame = deadNum > 0 ? DEAD_FRAME : INJURED_ONLY_FRAME;
    auto clip = platform::AssetLibrary::create(CLIP);
    clip->gotoAndStop(shownFrame);
    deadText = shownFrame == DEAD_FRAME ? std::to_string(deadNum) : "";
    dropShown = shownFrame == DEAD_FRAME && injuredNum > 0;
    injuredText =
        shownFrame == INJURED_ONLY_FRAME || injuredNum > 0 ? std::to_string(injuredNum) + INJURED_WORD : "";
    if (shownFrame == DEAD_FRAME) {
        clip->setText("deadNumText", deadText);
        if (platform::Clip* drop = clip->part("bloodDrop")) drop->setVisible(dropShown);
    }
    clip->setText("injuredNumText", injuredText);
    // removePanel deletes by the same section and sequence, so neither section nor extString may
    // change while a splat is shown.
    bloodSplatImage = GameAssets::convertToImage(*clip, section, sequence(), shownFrame, shownFrame);
    const platform::Rect b = bloodSplatImage->localBounds();
    bloodSplatImage->setPivotX(b.x + b.width / 2);
    bloodSplatImage->setPivotY(b.y + b.height / 2);
    bloodSplatImage->setPosition(0, 0);
    addChild(bloodSplatImage);

    // A finished or interrupted fade leaves the panel faint and shrunk, and the from-tweens end at
    // whatever values are set here.
    setAlpha(1);
    setScale(1);
    platform::Tween::from(*this, POP_IN, {{"alpha", 0}})->delay(SHOW_DELAY).owner(lifeToken());
    platform::Tween::from(*this, POP_IN, {{"scaleX", POP_SCALE}, {"scaleY", POP_SCALE}}, "easeOutBounce")
        ->delay(SHOW_DELAY)
        .owner(lifeToken());
    hidePanel();
}

void DeathStatsPanel::hidePanel() {
    platform::Tween::to(*this, FADE_OUT, {{"alpha", 0}, {"scaleX", SHRUNK_SCALE}, {"scaleY", SHRUNK_SCALE}},
                        "easeOutStrong")
        ->delay(HIDE_DELAY)
        .owner(lifeToken())
        .onComplete([this] { removePanel(); });
}

void DeathStatsPanel::removePanel() {
    if (!bloodSplatImage) return;
    bloodSplatImage->removeFromParent(true);
    bloodSplatImage = nullptr;
    TexturePack::deleteTexturePack(section, sequence());
}

void DeathStatsPanel::killMe(platform::Event* event) {
    (void)event;
    cObj = nullptr;
    removePanel();
    platform::Tween::killTweensOf(this);
    removeEventListeners();
    removeChildren(0, -1, true);
    removeFromParent(true);
}
