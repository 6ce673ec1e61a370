/*
 * Shows a full-screen chapter card over black: either a finished chapter's closing story, which
 * waits for "Continue", or a chapter's title, which leaves by itself. The saved game's
 * chapterComplete flag chooses between them in showBigChapter. Both ways end in endChapterAnim,
 * which turns a closing story into the next chapter's title on the same object, or calls killMe to
 * hand over to the gateway's mission card. Because one object may show two pictures in turn, the
 * first is removed before the second is made.
 */
#include "com/game/seaPhases/ChapterAnim.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/GatewayMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/Weather.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

#include <cstdio>

namespace {

// The title face's timeline, in seconds: in after a wait, out after another.
constexpr double TITLE_IN_DELAY_S = 1, TITLE_IN_S = 3, TITLE_IN_FROM = 2.75;
// A title takes about 6 s in all: 1 s of waiting and 3 s coming in, then 1 s of waiting and 1 s
// fading out.
constexpr double TITLE_OUT_DELAY_S = 1, TITLE_OUT_S = 1;
constexpr double END_IN_DELAY_S = 0.5, END_IN_S = 1, END_IN_FROM = 1.2;
constexpr double PRESSED_ALPHA = 0.5;

// Creates the saved game if there is none, so callers get a real object, and what they write lands
// in the one shared by the whole game.
SaveGameObject& saved() {
    if (!GlobalVars::saveGameObject) GlobalVars::saveGameObject = std::make_shared<SaveGameObject>();
    return *GlobalVars::saveGameObject;
}

void playSound(const std::string& key) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key);
}

} // namespace

ChapterAnim::ChapterAnim() {
    setName("chapterAnim");
    // Building waits until the card is on the stage; built_ keeps a second arrival there from
    // building it twice.
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { build(); });
}

ChapterAnim::~ChapterAnim() = default;

std::string ChapterAnim::pool() const {
    // Its own, so that the mission card it hands to keeps its pictures.
    char tail[32];
    // The object's address makes the name differ from that of any other card alive at the same
    // time, and it stays the same for this card's whole life, so textures can be found again to be
    // freed.
    std::snprintf(tail, sizeof tail, "#%p", static_cast<const void*>(this));
    return std::string("chapterAnim") + tail;
}

void ChapterAnim::build() {
    if (built_ || killed_) return;
    built_ = true;
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->killLoadingScreen();
    auto world = GlobalVars::worldMenu;
    if (world && !world->tornDown() && world->weather) world->weather->stopWeather();
    const platform::Viewport v = platform::App::current()->viewport();
    // The sheet is 40 larger than the screen and starts 20 before its left and top edges, which
    // leaves 20 to spare on each side. Being touchable, it also takes the presses meant for what
    // lies beneath.
    blackBG = std::make_shared<platform::Quad>(v.screenWidthInStage() + 40, v.screenHeightInStage() + 40, 0);
    blackBG->setName("blackBG");
    blackBG->setPosition(v.screenLeft() - 20, v.screenTop() - 20);
    blackBG->setTouchable(true);
    addChild(blackBG);
    showBigChapter();
}

void ChapterAnim::removePicture() {
    if (bigChapterImage) {
        // The tween goes first, as it works on the image; the textures go last, once the image
        // drawn with them is off the stage.
        platform::Tween::killTweensOf(bigChapterImage.get());
        bigChapterImage->removeFromParent(true);
        bigChapterImage = nullptr;
    }
    TexturePack::deleteTexturePack(pool(), SEQ_PICTURE);
}

void ChapterAnim::showBigChapter() {
    if (killed_) return;
    removePicture();
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopAllSounds();
    playSound("SlowHitStinger");
    SaveGameObject& s = saved();
    auto picture = platform::AssetLibrary::create(CLIP);
    // Read once, so both halves of the method agree on which card this is.
    const bool chapterEnd = s.chapterComplete;
    if (chapterEnd) {
        if (GlobalVars::musicManager)
            GlobalVars::musicManager->changeGameMusic(MusicManager::THEME_END_CHAPTER);
        shownFrame = CHAPTER_END_FRAME;
        picture->gotoAndStop(shownFrame);
        // Texts have to be set after the frame is chosen and before the conversion below, since
        // the image shows the clip as it is then.
        picture->setText("chapterCompleteText", tomeOfQuests::getChapterEndStory(s.currentChapter));
    } else {
        // Tells endChapterAnim that a title has been on show, so the next ending closes the card
        // instead of moving on a chapter.
        bigChapterShown = true;
        if (GlobalVars::voiceOn) playSound("Chapter" + std::to_string(s.currentChapter));
        playSound("jumpLand");
        // The clip has one title frame per chapter, numbered alike: chapter 3 stops at frame 3.
        shownFrame = s.currentChapter;
        picture->gotoAndStop(shownFrame);
    }
    picture->setText("chapterNum",
                     tomeOfKnowledge::wordAt(tomeOfKnowledge::romanNumeralsArray, s.currentChapter));

    bigChapterImage = GameAssets::convertToImage(*picture, pool(), SEQ_PICTURE, shownFrame, shownFrame);
    bigChapterImage->setName("bigChapterImage");
    bigChapterImage->setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    addChild(bigChapterImage);
    bigChapterMC = std::move(picture);
    if (chapterEnd) {
        // The closing story is in place after 1.5 s, and only then does its button appear; there
        // is no timer to close it.
        platform::Tween::from(*bigChapterImage, END_IN_S,
                              {{"scaleX", END_IN_FROM}, {"scaleY", END_IN_FROM}, {"alpha", 0}},
                              "easeOutStrong")
            ->delay(END_IN_DELAY_S)
            .owner(lifeToken())
            .onComplete([this] { activateButtons(); });
        return;
    }
    platform::Tween::from(*bigChapterImage, TITLE_IN_S,
                          {{"scaleX", TITLE_IN_FROM}, {"scaleY", TITLE_IN_FROM}, {"alpha", 0}},
                          "easeInOutStrong")
        ->delay(TITLE_IN_DELAY_S)
        .owner(lifeToken())
        .onComplete([this] { hideChapterAnim(); });
    // The jingle runs on its own clock beside the title's tween; the timer is kept so that killMe
    // can silence it when the card goes early.
    jingleTimer_ = platform::Timer::once(JINGLE_DELAY_MS, lifeToken(), [this] { playCaptainJingle(); });
}

void ChapterAnim::playCaptainJingle() {
    if (killed_ || !GlobalVars::gameDataObject) return;
    // The leader is taken from the chapter's first mission.
    const auto quest = tomeOfQuests::getQuestObject(saved().currentChapter, 1);
    GlobalVars::gameDataObject->playCaptainJingle(quest->playerLeader);
}

void ChapterAnim::hideChapterAnim() {
    if (killed_ || !bigChapterImage) return;
    platform::Tween::to(*bigChapterImage, TITLE_OUT_S, {{"alpha", 0}}, "easeOutSine")
        ->delay(TITLE_OUT_DELAY_S)
        .owner(lifeToken())
        .onComplete([this] { endChapterAnim(); });
}

// ---- The "Continue" button ----

void ChapterAnim::activateButtons() {
    // Clearing any former button first means a repeated call replaces it instead of stacking a
    // second one.
    deactivateButtons();
    if (killed_) return;
    buttonReady = std::make_shared<twsBtn>(
        Buttons::BUTTON_BLANK, "Continue", [this](const platform::Touch& t) { clickHandler(t); },
        Buttons::TYPE_RECTANGLE, ButtonTransitions::BOUNCE_IN);
    buttonReady->setName("buttonReady");
    const double bottom = platform::App::current()->viewport().screenBottom();
    buttonReady->setPosition(GlobalVars::stageWC, bottom - BUTTON_FROM_BOTTOM);
    addChild(buttonReady);
    playSound("buttonClickHeavy2");
}

void ChapterAnim::deactivateButtons() {
    if (!buttonReady) return;
    // The button is moved out of the field before it is removed, and the local pointer keeps it
    // alive until that is done; this may run inside the button's own press.
    auto gone = std::move(buttonReady);
    buttonReady = nullptr;
    gone->removeFromParent(true);
}

void ChapterAnim::clickHandler(const platform::Touch& touch) {
    if (killed_ || !buttonReady) return;
    auto target = touch.target.lock();
    // Only a touch whose target is a direct child of the button counts.
    if (!target || target->parent() != buttonReady.get()) return;
    // A button fainter than PRESSABLE_ALPHA does not take a press.
    if (buttonReady->alpha() < PRESSABLE_ALPHA) return;
    buttonReady->setAlpha(PRESSED_ALPHA);
    endChapterAnim();
}

// ---- What follows ----

void ChapterAnim::endChapterAnim() {
    if (killed_) return;
    deactivateButtons();
    SaveGameObject& s = saved();
    s.missionIsOver = false;
    if (s.chapterComplete && !bigChapterShown) {
        // The chapter's end has been read: on to the next chapter's title.
        s.chapterComplete = false;
        // After chapter 2's story the save stands at chapter 3, mission 1. chapterComplete must be
        // false before showBigChapter runs, or the story branch would be taken again;
        // doChapterStartNext stays true until the new title ends.
        s.doChapterStartNext = true;
        ++s.currentChapter;
        s.currentMission = 1;
        showBigChapter();
        return;
    }
    if (s.doChapterStartNext) s.doChapterStartNext = false;
    killMe();
}

void ChapterAnim::killMe() {
    if (killed_) return;
    // Set first, so that a timer, tween or press arriving during the tear-down returns at once.
    killed_ = true;
    // The gateway lets go of this card as it makes the next one.
    auto keep = weak_from_this().lock();
    deactivateButtons();
    jingleTimer_.cancel();
    // Both flags are lowered before the gateway is asked for the next card, so that a card it
    // marks as showing is not unmarked here.
    GlobalVars::chapterAnimShowing = false;
    GlobalVars::missionAnimShowing = false;
    if (auto gateway = GlobalVars::gatewayMenu) gateway->addMissionAnim();
    removePicture();
    TexturePack::deleteTexturePack(pool());
    platform::Tween::killTweensOf(this);
    removeEventListeners();
    removeChildren(0, -1, true);
    blackBG = nullptr;
    removeFromParent(true);
}

void ChapterAnim::dispose() {
    // killMe has already lowered the flag if it ran, and by now it may speak for a newer card, so
    // only a card that was not killed touches it.
    if (isDisposed()) return;
    // Gone with its host before it ended: the next gateway may show a card again.
    if (!killed_) GlobalVars::chapterAnimShowing = false;
    TexturePack::deleteTexturePack(pool());
    platform::Sprite::dispose();
}
