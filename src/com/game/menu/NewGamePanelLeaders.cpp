// The wizard's leader step: eight small portraits to pick from, the
// highlight on the leader held, and the picked leader's large portrait and
// information card.
#include "com/game/GlobalVars.h"
#include "com/game/menu/NewGamePanel.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/SpellRecord.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {

// The portraits' grid: its top-left portrait's centre.
constexpr double MINI_LEFT = 110;
constexpr double MINI_TOP = 270;
// The large portrait and the information card below the portraits.
constexpr double LARGE_X = 800, LARGE_Y = 330;
constexpr double INFO_X = 340, INFO_Y = 600;
// Survival leaders are shown with the powers they fight with; others at their first level.
constexpr int SURVIVAL_POWER_LEVEL = 3;
constexpr int START_POWER_LEVEL = 1;

// Moves the pivot to the middle of the picture's own bounds, so a later setPosition places its
// centre and scaling grows it evenly. The bounds' origin is added because the art need not start
// at zero: with b.x at -10 and a width of 60 the pivot lands at 20.
void centrePivot(platform::Image& image) {
    const platform::Rect b = image.localBounds();
    image.setPivotX(b.x + b.width / 2);
    image.setPivotY(b.y + b.height / 2);
}

// Takes the pointer by reference so that the caller's own member ends up null and a second call
// does nothing. The tweens are killed first, while the picture is still at hand, so that none goes
// on moving a picture that has left the screen.
void drop(std::shared_ptr<platform::Image>& image) {
    if (!image) return;
    platform::Tween::killTweensOf(image.get());
    image->removeFromParent(true);
    image = nullptr;
}

} // namespace

// Turns a zero-based index into a centre point, four portraits to a row. Index 5 gives column 1
// and row 1, one spacing right of and one spacing below the first portrait.
platform::Point NewGamePanel::miniPortraitPlace(int index) {
    const int column = index % 4, row = index / 4;
    return {MINI_LEFT + PORTRAIT_SPACING * column, MINI_TOP + PORTRAIT_SPACING * row};
}

void NewGamePanel::addCaptainMiniPortraits() {
    leaderPicked_ = false;
    // Where the highlight first stands; only a pick reaches the game.
    if (myCaptainNum == 0)
        myCaptainNum = snippets::randomBetween(1, tomeOfCharacters::maxCaptains, RandomStreams::cosmetic());

    const platform::Viewport v = platform::App::current()->viewport();
    for (std::size_t i = 0; i < LEADERS.size(); ++i) {
        // The leader's number n picks the art frame and goes into the texture, picture and button
        // names, while the index i decides only the place and the timing.
        const int n = LEADERS[i];
        const platform::Point at = miniPortraitPlace(static_cast<int>(i));
        std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("CaptainPortraitMC");
        clip->gotoAndStop(n);
        clip->setScale(MINI_SCALE);
        auto mini = GameAssets::convertToImage(*clip, section, SEQ_MINI + std::to_string(n), n, n);
        mini->setName(MINI_NAME + std::to_string(n));
        // The pivot is centred before placing, so the picture and its square button share the same
        // centre point.
        centrePivot(*mini);
        mini->setPosition(at.x, at.y);
        addChild(mini);
        miniPortraits.push_back(mini);
        const bool topRow = i < 4;
        const double startX = topRow ? v.screenLeft() - 300 : v.screenRight() + 300;
        // The tween runs from startX to the x already set above, so the position has to be set
        // first. The starts are staggered: the first portrait waits 0.2 s and the eighth 0.9 s,
        // which ends its slide at 1.23 s.
        platform::Tween::from(*mini, 0.33, {{"x", startX}}, "easeOutSine")->delay(0.1 + 0.1 * double(i + 1));

        // The button takes the portrait's final place at once and does not ride along with the
        // slide.
        auto button = makeInvisible("portrait" + std::to_string(n), at.x, at.y, PORTRAIT_BUTTON_SIDE,
                                    PORTRAIT_BUTTON_SIDE);
        invisibuttons.push_back(button);
    }

    captainHighlight = picture("CaptainPortraitFrameMC", SEQ_HIGHLIGHT, 2);
    // The frame stays hidden until setHighlightPortraitPos has found the portrait it belongs to.
    captainHighlight->setVisible(false);
    captainHighlight->setAlpha(0.5);
    // The frame is laid over a portrait, so it must not catch the taps meant for what lies beneath
    // it.
    captainHighlight->setTouchable(false);
    addChild(captainHighlight);
    // Pulses without end between the alpha of 0.5 set above and 1.
    platform::Tween::to(*captainHighlight, 0.5, {{"alpha", 1}}, "easeOutSine")->repeat(-1).yoyo();
    // The call copies a portrait's x and y as they are at that moment, so it is put off rather
    // than made here, where the slides have only just been set up.
    highlightTimer_ =
        platform::Timer::once(HIGHLIGHT_AFTER_MS, lifeToken(), [this] { setHighlightPortraitPos(); });

    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(SOUND_PORTRAITS, GlobalVars::soundVolume);
}

// Finds the held leader's portrait by its name and lays the frame on it. Both the timer and
// pickLeader come here. If no portrait matches, the frame keeps its place and its visibility.
void NewGamePanel::setHighlightPortraitPos() {
    if (!captainHighlight) return;
    // This has to be built just as addCaptainMiniPortraits names the portraits, or the search
    // finds nothing.
    const std::string wanted = MINI_NAME + std::to_string(myCaptainNum);
    for (const auto& mini : miniPortraits) {
        if (!mini || mini->name() != wanted) continue;
        captainHighlight->setPosition(mini->x(), mini->y());
        captainHighlight->setVisible(true);
        return;
    }
}

// Ignores picks made outside the character step. The number is stored first because
// addCaptainPortrait and setHighlightPortraitPos both read myCaptainNum rather than take it as an
// argument. The save object is used without a check, so it must exist by now.
void NewGamePanel::pickLeader(int cNum) {
    if (gamePhase != PHASE_SELECT_CHARACTER) return;
    myCaptainNum = cNum;
    GlobalVars::saveGameObject->myCaptainNum = cNum;
    leaderPicked_ = true;
    addCaptainPortrait(0);
    setHighlightPortraitPos();
    showContinue();
}

void NewGamePanel::showContinue() {
    if (!buttonContinue) return;
    // Each pick replays the entrance. Tween::from ends at the values the button has when it
    // starts, so a replay cut into halfway would otherwise settle at a half-faded alpha and an odd
    // scale.
    platform::Tween::killTweensOf(buttonContinue.get());
    buttonContinue->setVisible(true);
    buttonContinue->setAlpha(1);
    buttonContinue->setScale(1);
    platform::Tween::from(*buttonContinue, 0.25, {{"alpha", 0}, {"scaleX", 1.2}, {"scaleY", 1.2}});
}

// Nothing records which leader's name is being spoken, so the name sound of each leader on offer
// is stopped. The SailorObject is built just to look up that sound.
void NewGamePanel::stopAllCaptainSounds() {
    if (!GlobalVars::gameSounds) return;
    for (int n : LEADERS) {
        const SailorObject leader(n, CharacterTypes::CAPTAIN);
        GlobalVars::gameSounds->stopSound(leader.captainNameSound);
    }
}

// Rebuilds the large portrait and the card for myCaptainNum. The delay holds back only the
// portrait's pop, not the voice or the card.
void NewGamePanel::addCaptainPortrait(double delay) {
    drop(captainPortraitImage);
    drop(captainInfoPanelImage);
    // Both sequence names are the same for each leader, so the former leader's textures are
    // released before new ones are made under those names.
    TexturePack::deleteTexturePack(section, SEQ_PORTRAIT);
    TexturePack::deleteTexturePack(section, SEQ_INFO);

    const int n = myCaptainNum;
    shownLeader = std::make_shared<SailorObject>(n, CharacterTypes::CAPTAIN);

    captainPortraitImage = picture("CaptainPortraitDetailedMC", SEQ_PORTRAIT, n);
    captainPortraitImage->setPosition(LARGE_X, LARGE_Y);
    captainPortraitImage->setScale(LARGE_PORTRAIT_SCALE);
    platform::Tween::from(*captainPortraitImage, 0.3, {{"scaleX", 1.2}, {"scaleY", 1.2}}, "easeOutBack")
        ->delay(delay);

    // Stopping comes before playing, so quick picks do not speak several names over one another
    // and the new name is not cut off.
    stopAllCaptainSounds();
    if (GlobalVars::voiceOn && GlobalVars::gameSounds)
        GlobalVars::gameSounds->playSound(shownLeader->captainNameSound);

    captainInfoClip = platform::AssetLibrary::create("CaptainInfoPanelMC");
    // A borrowed pointer: captainInfoClip keeps the clip alive, and the pointer goes stale at the
    // next pick, when that member is replaced.
    platform::Clip* card = captainInfoClip.get();
    card->setText("characterName", shownLeader->characterName);
    card->setText("characterTitle", shownLeader->characterTitle);
    card->setText("advantageText", shownLeader->shortDesc);
    card->setText("bioText", shownLeader->defaultShipName);
    const int level = GlobalVars::saveGameObject->gameMode == GameModes::SURVIVAL ? SURVIVAL_POWER_LEVEL
                                                                                  : START_POWER_LEVEL;
    const int powers[] = {shownLeader->specialSpell1, shownLeader->specialSpell2};
    for (int i = 0; i < 2; ++i) {
        SpellRecord power;
        tomeOfSpells::getSpell(power, powers[i], level);
        // The card numbers its slots from 1, so the first power fills iconSpell1, iconSpellText1A
        // and iconSpellText1B.
        const std::string k = std::to_string(i + 1);
        if (platform::Clip* icon = card->part("iconSpell" + k)) icon->gotoAndStop(power.iconName);
        card->setText("iconSpellText" + k + "A", STARTS_WITH + power.spellName);
        card->setText("iconSpellText" + k + "B", power.spellDesc);
    }
    // The image is made from the clip as it stands now, so the texts and icons have to be filled
    // in before this.
    captainInfoPanelImage = GameAssets::convertToImage(*card, section, SEQ_INFO);
    captainInfoPanelImage->setName(SEQ_INFO);
    captainInfoPanelImage->setPosition(INFO_X, INFO_Y);

    addChild(captainPortraitImage);
    addChild(captainInfoPanelImage);
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(SOUND_LEADER, GlobalVars::soundVolume);
}
