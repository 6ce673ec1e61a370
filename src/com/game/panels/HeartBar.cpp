/*
 * Draws a health gauge by posing a clip, flattening it into a single image and replacing that
 * image at each change of health. The static methods turn health and maximum into hearts, a frame
 * or a name, and updateBar stores their results in the shown fields as it poses the clip. The
 * constructor draws the first picture itself. Leaving the stage ends the bar for good: killMe sets
 * a flag after which updateBar does nothing.
 */
#include "com/game/panels/HeartBar.h"

#include <algorithm>
#include <cctype>

#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace {
// Numbers above this get the shared MONSTER_NAME instead of an entry from the names list.
constexpr int HIGHEST_LEADER = 10;
} // namespace

HeartBar::HeartBar(int xpos, int ypos, int number, int cHealth, int mHealth, bool mirrored, bool boss)
    : cNum(number), monsterBar(boss), flip(mirrored) {
    setName(boss ? "bossBar" : "heartBar");
    setTouchable(false);
    setPosition(xpos, ypos);
    // Taking the bar off the stage destroys it, so it cannot be removed for a while and put back.
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event& e) { killMe(&e); });
    updateBar(cHealth, mHealth);
}

double HeartBar::percentOf(int health, int maximum) {
    if (maximum == 0) return 0; // no valid share of nothing
    return snippets::get_percentage(health, maximum);
}

// Each heart stands for 20 percent: 60 of 100 gives n = 3 and three full hearts. At 5 of 100 n is
// 0, yet the first heart stays full because it follows the health itself.
std::vector<bool> HeartBar::heartsFull(int health, int maximum) {
    const int n = UNumber::toInt(percentOf(health, maximum) * 0.05);
    std::vector<bool> full(5, false);
    // The first heart holds while any health is left.
    full[0] = health > 0;
    for (int i = 2; i <= 5; ++i)
        full[std::size_t(i - 1)] = i <= n;
    return full;
}

int HeartBar::bossHeartFrame(int health, int maximum) {
    const int steps = UNumber::toInt(percentOf(health, maximum) * 0.1);
    // Each 10 percent is one step away from empty: 30 of 100 is 3 steps and frame 8, full health
    // is frame 1, none is frame 11. The clamp holds health above the maximum at 1 and negative
    // health at 11.
    return std::clamp(BOSS_HEART_EMPTIEST - steps, 1, BOSS_HEART_EMPTIEST);
}

std::string HeartBar::bossName(int number) {
    // The monster name already has its line break, which the change to capitals leaves alone.
    std::string name = number > HIGHEST_LEADER
                           ? MONSTER_NAME
                           : tomeOfKnowledge::wordAt(tomeOfKnowledge::colossusNamesArray, number);
    for (char& c : name)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// The key names the number and the form but not the health, so an old picture must be dropped
// before a new one is drawn under it.
std::string HeartBar::sequence() const {
    return "heartBar" + std::to_string(cNum) + (monsterBar ? "true" : "false");
}

std::vector<int> HeartBar::heartStates() const {
    std::vector<int> states;
    for (bool full : shownHearts)
        states.push_back(full ? 1 : 0);
    return states;
}

// Stops the tween before letting go of the image, since a pop from the last update may still be
// running on it.
void HeartBar::removePicture() {
    TexturePack::deleteTexturePack(section, sequence());
    if (!heartBarImage) return;
    platform::Tween::killTweensOf(heartBarImage.get());
    heartBarImage->removeFromParent(true);
    heartBarImage = nullptr;
}

void HeartBar::updateBar(int currentHealth, int maxHealth) {
    if (dead_) return;
    removePicture();
    shownHealth = currentHealth;
    shownMaximum = maxHealth;
    shownFrame = monsterBar ? (flip ? FRAME_BOSS_MIRRORED : FRAME_BOSS)
                            : (flip ? FRAME_HEARTS_MIRRORED : FRAME_HEARTS);
    auto clip = platform::AssetLibrary::create(CLIP);
    clip->gotoAndStop(shownFrame);
    clip->setText("bossHealth", std::to_string(currentHealth));
    if (monsterBar) {
        // Each form resets the shown fields of the other, so they describe the current picture
        // only.
        shownHearts.clear();
        shownBossHeart = bossHeartFrame(currentHealth, maxHealth);
        shownName = bossName(cNum);
        if (platform::Clip* heart = clip->part("heart")) heart->gotoAndStop(shownBossHeart);
        if (platform::Clip* portrait = clip->part("colossus")) portrait->gotoAndStop(cNum);
        clip->setText(NAME_PATH, shownName);
        // Names of up to 12 characters are lowered by 7. MONSTER_NAME has 17 with its line break,
        // so it stays at its normal height.
        shownNameDrop = shownName.size() <= SHORT_NAME_LENGTH ? SHORT_NAME_DROP : 0;
        if (platform::Clip* box = clip->part(NAME_BOX)) box->setY(box->y() + shownNameDrop);
    } else {
        shownBossHeart = 0;
        shownName.clear();
        shownNameDrop = 0;
        shownHearts = heartsFull(currentHealth, maxHealth);
        // Bounded by both numbers, because totalHearts is a public field that may be set higher
        // than the five states worked out.
        for (int i = 1; i <= totalHearts && i <= int(shownHearts.size()); ++i)
            if (platform::Clip* heart = clip->part("h" + std::to_string(i)))
                heart->gotoAndStop(shownHearts[std::size_t(i - 1)] ? HEART_FULL : HEART_EMPTY);
    }
    // The clip must be fully posed before this call, since the image is a flat copy of it.
    heartBarImage = GameAssets::convertToImage(*clip, section, sequence(), shownFrame, shownFrame);
    addChild(heartBarImage);
    if (!monsterBar) {
        // The hearts start at 1.2 times their size and spring back to 1 within 0.3 seconds at each
        // redraw, the first included. The boss gauge changes without this.
        heartBarImage->setScale(POP_SCALE);
        platform::Tween::to(*heartBarImage, POP_SECONDS, {{"scaleX", 1}, {"scaleY", 1}}, "easeOutElastic");
    }
}

void HeartBar::killMe(platform::Event* event) {
    (void)event;
    if (dead_) return;
    // Set before anything is taken apart, because removing the bar from its parent can raise the
    // removal event and call this method again.
    dead_ = true;
    // Holds a reference until the method returns; the parent may own the last one, and
    // removeFromParent would otherwise destroy the bar while it is still running.
    auto keep = weak_from_this().lock();
    platform::Tween::killTweensOf(this);
    removePicture();
    removeEventListeners();
    removeChildren(0, -1, true);
    removeFromParent(true);
}
