/*
 * Draws a picture, a text and, a little later, one button for the page that EpiloguePages picks
 * from the game's facts and endPhase. setupScreen reads those facts once; the choice of page and
 * the way out work from that copy, so the game record can be dropped while leaving. A press either
 * turns the page, which rebuilds all three, or reaches endScreen, where leaving_ lets only the
 * first call through. The pictures share one texture pool under fixed names, so an old picture
 * goes before its successor is made.
 */
#include "com/game/menu/CaptainIntroMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/Achievements.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/MenuName.h"
#include "com/game/seaPhases/MissionAnim.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace {

platform::Viewport view() {
    return platform::App::current()->viewport();
}

void play(const std::string& sound, double volume = 1) {
    // An empty name or an absent sound manager means silence, so callers pass names on without
    // testing them.
    if (GlobalVars::gameSounds && !sound.empty()) GlobalVars::gameSounds->playSound(sound, volume);
}

// A sound that plays later even when the screen has gone by then: it holds
// nothing of the screen.
void playLater(double ms, const std::string& sound) {
    platform::Timer::once(ms, [sound] { play(sound); }).detach();
}

// Takes the caller's field by reference so that it ends up null and a second call does nothing.
// The tweens end first, so none is left working on a picture that has been removed.
void drop(std::shared_ptr<platform::Image>& image) {
    if (!image) return;
    platform::Tween::killTweensOf(image.get());
    image->removeFromParent(true);
    image = nullptr;
}

void dropButton(std::shared_ptr<twsBtn>& button) {
    if (!button) return;
    button->removeFromParent(true);
    button = nullptr;
}

} // namespace

// The slow part runs from p = 0.325 to p = 0.675, where the value falls from 0.50875 to 0.49125. A
// banner therefore drifts back over 1.75% of its path; on a path of 2624 units that is about 46
// units.
double CaptainIntroMenu::bannerEase(double p) {
    // r = 0.525 - 0.05 p over the middle 35% of the time.
    static const platform::Ease ease = platform::eases::slowMo(0.35, 1.05);
    return ease(p);
}

// ---- Set-up ----

void CaptainIntroMenu::readFacts() {
    const SaveGameObject* saved = GlobalVars::saveGameObject.get();
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    // Starting from defaults means that a missing save, game record or leader leaves its facts at
    // their default values rather than at those of an earlier read.
    facts = EpilogueFacts{};
    if (saved) {
        facts.gameComplete = saved->gameComplete;
        facts.gameMode = saved->gameMode;
        facts.campaignComplete = saved->campaignComplete;
    }
    if (game) {
        facts.myFinalRank = game->myFinalRank;
        facts.destroyAllEnemies = game->destroyAllEnemies;
        facts.pirateCouncilReached = game->pirateCouncilReached;
        if (const SailorObject* me = game->myCaptainObject.get()) {
            facts.leaderNum = me->characterNum;
            facts.characterName = me->characterName;
            facts.characterTitle = me->characterTitle;
        }
    }
    gameComplete = facts.gameComplete;
    wonGame = EpiloguePages::wonGame(facts);
}

void CaptainIntroMenu::setupScreen() {
    if (GlobalVars::fxParticleLayer) GlobalVars::fxParticleLayer->killParticles();
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->killPreloaderMovie();
    fadeIn();
    // Must come before the music and the page count, since both depend on gameComplete, wonGame or
    // the mode read here.
    readFacts();
    startMusic();
    // endPhaseMax is the index of the last page: a won conquest has page 0 only, a lost one has
    // pages 0 and 1. Other modes keep the default from the header.
    if (facts.gameMode == GameModes::CONQUER_THE_REALM) endPhaseMax = wonGame ? 0 : 1;
    // These two cases show no page at all: endScreen picks the next menu straight away, before any
    // picture or timer exists.
    if (facts.gameMode == GameModes::SURVIVAL || GlobalVars::loadingFromSavedGame) {
        endScreen();
        return;
    }
    drawScreen();
}

void CaptainIntroMenu::startMusic() {
    MusicManager* music = GlobalVars::musicManager.get();
    if (!music) return;
    // The tests run from general to special: a game not yet played fades the music out, a lost one
    // gets its theme in whatever mode, and only a win looks at the mode.
    if (!gameComplete) {
        music->fadeOutGameMusic(2);
    } else if (!wonGame) {
        music->changeGameMusic(MusicManager::THEME_BM3);
    } else if (facts.gameMode == GameModes::CONQUER_THE_REALM) {
        music->changeGameMusic(MusicManager::THEME_TITLE);
    } else {
        music->changeGameMusic(MusicManager::THEME_ETHEREAL, 1000);
    }
}

void CaptainIntroMenu::drawScreen() {
    section = POOL;
    addBackground();
    addCaptainText();
    if (!gameComplete) {
        addTheBlackQuad(true);
        play(SOUND_FLASH);
        // This timer is tied to the screen's life token because its callback uses the screen;
        // removeAssets cancels it as well.
        bannersTimer_ = platform::Timer::once(BANNERS_AT_MS, lifeToken(), [this] { announceCaptain(); });
        // The number is copied so that the detached timer needs nothing of the screen. The buttons
        // come at 2500 ms and the jingle at 3000 ms, so the player may already have left; the game
        // record is looked up again at that moment because it may be gone.
        const int leader = facts.leaderNum;
        platform::Timer::once(JINGLE_AT_MS, [leader] {
            if (GlobalVars::gameDataObject) GlobalVars::gameDataObject->playCaptainJingle(leader);
        }).detach();
    }
    buttonsTimer_ = platform::Timer::once(BUTTONS_AT_MS, lifeToken(), [this] { activateButtons(); });
    // The conquest's start card follows: its pictures are made while the introduction plays.
    if (facts.gameMode == GameModes::CONQUER_THE_REALM && !gameComplete) MissionAnim::drawConquestCardAhead();
}

// ---- Pictures ----

void CaptainIntroMenu::addBackground() {
    // On a page turn the old picture may still be in its 4 second zoom, so the tween is ended
    // before the picture is removed.
    if (screenBG) {
        platform::Tween::killTweensOf(screenBG.get());
        screenBG->removeFromParent(true);
        screenBG = nullptr;
    }
    const EpiloguePage page = EpiloguePages::page(facts, endPhase);
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("CaptainIntroBackgroundsMC");
    clip->gotoAndStop(page.artFrame);
    if (!gameComplete) {
        const GameDataObject* game = GlobalVars::gameDataObject.get();
        platform::Clip* crest = clip->part("crest");
        if (crest && game && game->myCaptainObject)
            tomeOfCharacters::setupCrest(*crest, *game->myCaptainObject);
    } else if (platform::Clip* leader = clip->part("captainsAll")) {
        // Leaders count from 0 and clip frames from 1, so leader 0 is on frame 1.
        leader->gotoAndStop(facts.leaderNum + 1);
    }
    // One name for every page: the old page's picture goes first.
    TexturePack::deleteTexturePack(POOL, SEQ_ART);
    auto art = GameAssets::convertToImage(*clip, POOL, SEQ_ART, page.artFrame, page.artFrame);
    art->setName(SEQ_ART);
    const platform::Rect b = art->localBounds();
    art->setPivotX(b.x + b.width / 2);
    // The introduction fills the screen's width a little over, and a little
    // more again in height; an epilogue page keeps the clip's own size.
    double scaleX = 1, scaleY = 1;
    // With a view 1024 wide and a picture 512 wide, scaleX is 1024 * 1.1 / 512 = 2.2 and scaleY is
    // 2.42. The width test keeps an empty picture from causing a division by zero.
    if (!gameComplete && b.width > 0) {
        scaleX = view().screenWidthInStage() * 1.1 / b.width;
        scaleY = scaleX * 1.1;
    }
    art->setScaleX(scaleX);
    art->setScaleY(scaleY);
    art->setPosition(GlobalVars::stageWC, 14);
    // Index 0 puts the picture behind everything else, which matters on a page turn, when other
    // children may already be there.
    addChildAt(art, 0);
    // The zoom starts 10% larger and settles on the final scale, so the introduction still covers
    // the screen's width at its smallest.
    platform::Tween::from(*art, 4, {{"scaleX", scaleX * 1.1}, {"scaleY", scaleY * 1.1}}, "easeInOutSine");
    screenBG = art;
}

void CaptainIntroMenu::addCaptainText() {
    drop(captainText);
    const EpiloguePage page = EpiloguePages::page(facts, endPhase);
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("CaptainIntroBigTextMC");
    clip->gotoAndStop(page.textFrame);
    clip->setText("headingText", page.heading);
    clip->setText("subheadingText", page.body);
    // Without a heading its paint stroke is hidden too, or an empty smear would stay on the page.
    if (page.heading.empty()) {
        if (platform::ClipText* heading = clip->text("headingText")) heading->visible = false;
        if (platform::Clip* smear = clip->part("paintSmear")) smear->setVisible(false);
    }
    TexturePack::deleteTexturePack(POOL, SEQ_TEXT);
    captainText = GameAssets::convertToImage(*clip, POOL, SEQ_TEXT, page.textFrame, page.textFrame);
    captainText->setName(SEQ_TEXT);
    captainText->setPosition(page.textX, page.textY);
    addChild(captainText);
    if (!gameComplete) {
        platform::Tween::from(*captainText, 0.5, {{"y", GlobalVars::stageH + 500.0}}, "Strong.easeOut")
            ->delay(TEXT_AFTER_S);
        // 3000 ms matches the 3 second delay of the tween above, so the page sound starts as the
        // text begins to slide up.
        playLater(INTRO_PAGE_SOUND_MS, SOUND_PAGE);
        return;
    }
    platform::Tween::from(*captainText, 1, {{"alpha", 0}, {"y", page.textY + 5}}, "easeOutSine")
        ->delay(TEXT_AFTER_S);
    playLater(EPILOGUE_PAGE_SOUND_MS, SOUND_PAGE);
    // A won conquest has a single page, so this is reached once for each showing of the screen.
    if (wonGame && facts.gameMode == GameModes::CONQUER_THE_REALM && GlobalVars::gamePortal)
        GlobalVars::gamePortal->setAchievement(Achievements::WIN_CONQUER_MODE);
}

std::shared_ptr<platform::Image> CaptainIntroMenu::banner(const std::string& sequence,
                                                          const std::string& words) {
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("BigNameTextMC");
    clip->setText("headingText", words);
    // The texture of this sequence is deleted here, so the caller must have dropped the banner
    // that used it.
    TexturePack::deleteTexturePack(POOL, sequence);
    auto image = GameAssets::convertToImage(*clip, POOL, sequence);
    image->setName(sequence);
    addChild(image);
    return image;
}

void CaptainIntroMenu::announceCaptain() {
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    const SailorObject* me = game ? game->myCaptainObject.get() : nullptr;
    if (!me) return;
    // The leader's title is spoken whatever the voice setting says.
    play(me->captainAndFactionNameSound, 0.75);
    const platform::Viewport v = view();
    // Both ends lie 800 units outside the view, so the banners start and finish out of sight. The
    // left name travels from right to left above the centre, the right name the other way below
    // it.
    const double left = v.screenLeft() - BANNER_BEYOND, right = v.screenRight() + BANNER_BEYOND;
    drop(bigNameLeft);
    drop(bigNameRight);
    bigNameLeft = banner(SEQ_NAME_LEFT, me->characterNameMiniLeft);
    bigNameLeft->setPosition(right, GlobalVars::stageHC - BANNER_FROM_CENTRE);
    platform::Tween::to(*bigNameLeft, BANNER_LEFT_S, {{"x", left}})->ease(&bannerEase);
    bigNameRight = banner(SEQ_NAME_RIGHT, me->characterNameMiniRight);
    bigNameRight->setPosition(left, GlobalVars::stageHC + BANNER_FROM_CENTRE);
    platform::Tween::to(*bigNameRight, BANNER_RIGHT_S, {{"x", right}})->ease(&bannerEase);
}

// ---- Buttons ----

void CaptainIntroMenu::activateButtons() {
    // Clearing first keeps a single button on the screen however often this is called.
    deactivateButtons();
    killWhiteQuad();
    if (leaving_) return;
    const EpiloguePage page = EpiloguePages::page(facts, endPhase);
    const int icon = page.buttonName == "buttonThankyou" ? Buttons::BUTTON_BOOK : Buttons::BUTTON_RIGHT;
    auto button = std::make_shared<twsBtn>(icon, page.buttonLabel,
                                           [this](const platform::Touch& touch) { clickHandler(touch); });
    button->setName(page.buttonName);
    const platform::Viewport v = view();
    button->setPosition(v.screenRight() - 60, GlobalVars::stageH - 60);
    addChild(button);
    (page.buttonName == "buttonThankyou" ? buttonThankyou : buttonReady) = button;
}

void CaptainIntroMenu::deactivateButtons() {
    dropButton(buttonReady);
    dropButton(buttonThankyou);
}

void CaptainIntroMenu::clickHandler(const platform::Touch& touch) {
    const auto pressed = touch.target.lock();
    // The touch lands on a part inside the button, so the name that decides the action is read
    // from its parent.
    const platform::DisplayObject* button = pressed ? pressed->parent() : nullptr;
    if (!button || leaving_) return;
    const std::string name = button->name();
    if (name == "buttonThankyou") {
        endScreen();
    } else if (name == "buttonReady") {
        // After a lost conquest endPhaseMax is 1: the first press finds 0 < 1 and turns the page,
        // the second finds 1 < 1 false and leaves.
        if (gameComplete && endPhase < endPhaseMax)
            doNextPhase();
        else
            endScreen();
    }
}

void CaptainIntroMenu::doNextPhase() {
    // The page number must rise first, because picture, text and button each look up their page by
    // endPhase.
    ++endPhase;
    addBackground();
    addCaptainText();
    // Comes before the veil, since activateButtons removes whiteQuad and would take a fresh veil
    // away at once.
    activateButtons();
    // The veil takes every touch until it has gone.
    addTheBlackQuad(true);
    if (whiteQuad) whiteQuad->setTouchable(true);
}

// ---- Leaving ----

void CaptainIntroMenu::endScreen() {
    // A second press, or a press after leaving has begun, must not start another change of menu.
    if (leaving_) return;
    leaving_ = true;
    if (!gameComplete) {
        if (GlobalVars::gamePortal) GlobalVars::gamePortal->doLoadingScreen(GamePhases::SAIL);
        navMenuTo(MenuName::GATEWAY_MENU, MenuName::CAPTAIN_INTRO_MENU);
        return;
    }
    prepareThankyouScreen();
}

void CaptainIntroMenu::prepareThankyouScreen() {
    const bool toThanks = facts.gameMode == GameModes::CAMPAIGN;
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopAllSounds();
    // The global is emptied before killMe runs, so code called during the tear-down no longer
    // finds this world registered. A world already torn down is only released.
    if (auto world = std::exchange(GlobalVars::worldMenu, nullptr); world && !world->tornDown())
        world->killMe();
    if (GlobalVars::backEnd) GlobalVars::backEnd->saveSettings();
    GlobalVars::gameInProgress = false;
    GlobalVars::gameDataObject = nullptr;
    // The mode comes from the copied facts, which outlast the game record released just above.
    navMenuTo(toThanks ? MenuName::THANK_YOU_MENU : MenuName::MAIN_MENU, MenuName::CAPTAIN_INTRO_MENU);
}

void CaptainIntroMenu::removeAssets() {
    // The timers stop first, so that no banner or button is made while the screen is being
    // emptied.
    bannersTimer_.cancel();
    buttonsTimer_.cancel();
    killWhiteQuad();
    drop(captainText);
    drop(bigNameLeft);
    drop(bigNameRight);
    if (screenBG) {
        platform::Tween::killTweensOf(screenBG.get());
        screenBG->removeFromParent(true);
        screenBG = nullptr;
    }
    // The whole pool goes last, once the pictures drawn from it have been removed.
    TexturePack::deleteTexturePack(POOL);
}
