/*
 * Takes a card from its arrival on stage to the hand-over to whatever follows. Once on stage it
 * lays down a black backing and a zooming landscape, then either makes the survival offer or draws
 * the heading, with the buttons following on a timer. What is drawn, and what a press of the ready
 * button does, is read each time from the flags of the saved game, so a press changes those flags
 * first and then draws again. killMe ends the card: it marks the card killed, hands over according
 * to the same flags, and only then frees pictures, timers and pools.
 */
#include "com/game/seaPhases/MissionAnim.h"

#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/GatewayMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/MenuName.h"
#include "com/game/misc/Weather.h"
#include "com/game/panels/SurvivalUpgradePanel.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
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

// The upgrade offer is made only while the player holds fewer than this many.
constexpr int SURVIVAL_UPGRADES = 9;
// The card and its background come in thus, in seconds.
constexpr double CARD_FADE_S = 0.25;
// The zoom starts at once while the fade waits half a second, so the first eighth of the zoom's
// time passes unseen.
constexpr double BG_DELAY_S = 0.5, BG_FADE_S = 0.5, BG_ZOOM_S = 4, BG_ZOOM_FROM = 1.5;
constexpr double BG_FIT = 1.1;
constexpr double CARD_OUT_DELAY_S = 0.25, CARD_OUT_S = 0.25;
constexpr double PRESSED_ALPHA = 0.5;

platform::Viewport viewport() {
    return platform::App::current()->viewport();
}

// Makes an empty record when there is none, so callers may use the result without a check. The
// reference points into the shared record and holds only while GlobalVars keeps that record.
SaveGameObject& saved() {
    if (!GlobalVars::saveGameObject) GlobalVars::saveGameObject = std::make_shared<SaveGameObject>();
    return *GlobalVars::saveGameObject;
}

void stopAllSounds() {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopAllSounds();
}

void playSound(const std::string& key) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key);
}

// The pools are named after the card, so that the card that follows this
// one (drawn while this one still ends) keeps its pictures. The pictures
// made ahead wait under a tag of their own, which the next card takes.
constexpr const char* AHEAD_TAG = "#ahead";
constexpr const char* BACKGROUND_KIND = "mapBG";
constexpr const char* HEADING_KIND = "chapterAnim";

// Two cards alive at once have different addresses, so their tags, and with them their pool names,
// cannot clash.
std::string cardTag(const void* card) {
    char tail[32];
    std::snprintf(tail, sizeof tail, "#%p", card);
    return tail;
}

// The home landscape of the player's leader: the chapter's leader in the
// campaign, the game record's in a conquest.
int homeLandscape(bool campaign) {
    int leader = 0;
    if (campaign) {
        leader = tomeOfQuests::getChapterLeader(saved().currentChapter);
    } else if (GlobalVars::gameDataObject && GlobalVars::gameDataObject->myCaptainObject) {
        return GlobalVars::gameDataObject->myCaptainObject->islandBGFrame;
    }
    // A throwaway record: it is made from the leader's number alone, and getCaptain must fill it
    // in before its landscape frame is read.
    SailorObject record(leader, CharacterTypes::CAPTAIN);
    tomeOfCharacters::getCaptain(record);
    return record.islandBGFrame;
}

} // namespace

MissionAnim::MissionAnim() {
    setName("missionAnim");
    // The pictures made ahead are this card's unless a card still ending holds their pools.
    const std::string aheadBackground = std::string(BACKGROUND_KIND) + AHEAD_TAG;
    // A filed texture pack under the ahead name means that another card has already taken those
    // pools and still shows them.
    const bool heldByAnother = TexturePack::getTexturePack(aheadBackground, SEQ_BACKGROUND) != nullptr;
    if (PicturesAhead::waiting(aheadBackground, SEQ_BACKGROUND) && !heldByAnother) {
        poolTag_ = AHEAD_TAG;
    } else {
        poolTag_ = cardTag(this);
        // Here the background is not waiting, so any other picture left under the ahead pools, a
        // lone heading say, would belong to no complete set. While another card holds the pools
        // they are left alone.
        if (!heldByAnother)
            for (const std::string& pool : poolsAhead())
                PicturesAhead::forget(pool);
    }
    // Building waits for the stage, and build() runs once even if the card is added to a stage
    // again.
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { build(); });
}

// Defined here, where Clip is a complete type; the header only declares it, and the unique_ptr
// members need the full type to be destroyed.
MissionAnim::~MissionAnim() = default;

std::string MissionAnim::backgroundPool() const {
    return BACKGROUND_KIND + poolTag_;
}

std::string MissionAnim::headingPool() const {
    return HEADING_KIND + poolTag_;
}

// The order matters: drawConquestCardAhead takes the background's pool from place 0 and the
// heading's from place 1.
std::vector<std::string> MissionAnim::poolsAhead() {
    return {std::string(BACKGROUND_KIND) + AHEAD_TAG, std::string(HEADING_KIND) + AHEAD_TAG};
}

// On a first drawing nothing is filed yet, so the pictures made ahead survive this call. On a
// later drawing the old pack is found and freed, which makes room for the new one under the same
// key.
void MissionAnim::dropFiled(const std::string& pool, const std::string& sequence) {
    // Freeing a pool also forgets what waits for it.
    if (TexturePack::getTexturePack(pool, sequence)) TexturePack::deleteTexturePack(pool, sequence);
}

std::unique_ptr<platform::Clip> MissionAnim::homeBackgroundClip(bool campaign) {
    auto clip = platform::AssetLibrary::create("CampaignBGMC");
    if (platform::Clip* landscape = clip->part("bg")) landscape->gotoAndStop(homeLandscape(campaign));
    return clip;
}

// ---- Opening ----

void MissionAnim::build() {
    if (built_ || killed_) return;
    built_ = true;
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->killLoadingScreen();
    auto world = GlobalVars::worldMenu;
    if (world && !world->tornDown() && world->weather) world->weather->stopWeather();

    // Both modes must be set before addBackground, which picks its clip by them.
    campaignMode = saved().gameMode == GameModes::CAMPAIGN;
    survivalMode = saved().gameMode == GameModes::SURVIVAL;
    addBlackBG();
    addBackground();

    // The alpha is that of the whole card, so backing, landscape and heading all come in under
    // this fade, on top of any fade of their own.
    setAlpha(0);
    platform::Tween::to(*this, CARD_FADE_S, {{"alpha", 1}}, "easeOutSine")->owner(lifeToken());
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    // In round 3 with 4 upgrades held the offer comes; in round 0, or with 9 held, the heading is
    // drawn at once. After an offer nothing more happens here: heading and buttons wait until
    // continueChapterAnim is called.
    if (game && game->survivalCurrentRound >= 1 &&
        static_cast<int>(game->survivalUpgradesArray.size()) < SURVIVAL_UPGRADES)
        showSurvivalUpgradePanel();
    else
        continueChapterAnim();
}

void MissionAnim::addBlackBG() {
    const platform::Viewport v = viewport();
    // 40 units larger than the screen and moved 20 up and left, so it reaches 20 units past each
    // edge.
    blackBG = std::make_shared<platform::Quad>(v.screenWidthInStage() + 40, v.screenHeightInStage() + 40, 0);
    blackBG->setName("blackBG");
    blackBG->setPosition(v.screenLeft() - 20, v.screenTop() - 20);
    // Takes every touch over the whole screen.
    blackBG->setTouchable(true);
    addChild(blackBG);
}

void MissionAnim::addBackground() {
    const std::string pool = backgroundPool();
    dropFiled(pool);
    // A won and a lost mission share the same map; the heading tells them apart.
    const bool result = campaignMode && saved().missionIsOver;
    std::unique_ptr<platform::Clip> clip;
    double fitted = 1;
    if (result) {
        clip = platform::AssetLibrary::create("SepiaMapMC");
        const double h = clip->bounds().height;
        // Fitted by height: on a stage 600 high, a map 1200 high gets 1.1 * 600 / 1200 = 0.55. A
        // clip without height keeps scale 1 and avoids a division by zero.
        fitted = h > 0 ? BG_FIT * GlobalVars::stageH / h : 1;
    } else if (survivalMode) {
        clip = platform::AssetLibrary::create("SurvivalBGMC");
    } else {
        clip = homeBackgroundClip(campaignMode);
        const double w = clip->bounds().width;
        fitted = w > 0 ? BG_FIT * viewport().screenWidthInStage() / w : 1;
    }
    // A map fitted to one side of the screen leaves the other bare on a
    // screen of another shape (a tall one above all): it grows to cover both.
    if (!survivalMode) {
        // Example: on a screen of 1000 by 2000, a landscape of 1000 by 1000 was fitted to 1.1 by
        // its width. The height needs 2, so the largest, 2, is used. The survival background keeps
        // scale 1.
        const platform::Rect b = clip->bounds();
        const platform::Viewport v = viewport();
        if (b.width > 0 && b.height > 0)
            fitted = std::max({fitted, v.screenWidthInStage() / b.width, v.screenHeightInStage() / b.height});
    }
    if (mapBGImage) mapBGImage->removeFromParent(true);
    mapBGImage = GameAssets::convertToImage(*clip, pool, SEQ_BACKGROUND);
    mapBGImage->setName("mapBGImage");
    mapBGImage->setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    // Children stack in the order they are added, so this has to follow the black backing and
    // precede the heading, the panel and the buttons.
    addChild(mapBGImage);
    mapBGImage->setAlpha(0);
    // With a fitted scale of 1.1 the picture starts at 1.65 and settles at 1.1, never below the
    // size that covers the screen.
    mapBGImage->setScale(BG_ZOOM_FROM * fitted);
    platform::Tween::to(*mapBGImage, BG_FADE_S, {{"alpha", 1}}, "easeOutSine")
        ->delay(BG_DELAY_S)
        .owner(lifeToken());
    platform::Tween::to(*mapBGImage, BG_ZOOM_S, {{"scaleX", fitted}, {"scaleY", fitted}}, "easeOutQuad")
        ->owner(lifeToken());
}

// ---- The survival offer ----

void MissionAnim::showSurvivalUpgradePanel() {
    removeSurvivalUpgradePanel();
    upgradeOffered = true;
    survivalUpgradePanel = std::make_shared<SurvivalUpgradePanel>();
    survivalUpgradePanel->setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    addChild(survivalUpgradePanel);
}

void MissionAnim::removeSurvivalUpgradePanel() {
    if (!survivalUpgradePanel) return;
    // The member is emptied before the panel ends, so a call back into the card during killMe
    // finds no panel to remove a second time. The local pointer keeps the panel alive until then.
    auto panel = std::move(survivalUpgradePanel);
    survivalUpgradePanel = nullptr;
    panel->killMe();
}

// ---- Drawing a state ----

void MissionAnim::continueChapterAnim() {
    // Callers set the saved flags first, since the heading is chosen from them. The backing and
    // the landscape stay as build made them.
    if (killed_) return;
    // Also cancels a pending button timer, so that buttons meant for the former drawing cannot
    // appear on this one.
    deactivateButtons();
    removeSurvivalUpgradePanel();
    showChapterAnim();
    if (!campaignMode && !survivalMode) {
        showCaptainInfoPanel();
        addCaptains();
    } else if (survivalMode) {
        playSound("survivalDrums");
    }
    buttonsTimer_ = platform::Timer::once(BUTTONS_DELAY_MS, lifeToken(), [this] { activateButtons(); });
}

// ---- Buttons ----

void MissionAnim::activateButtons() {
    deactivateButtons();
    if (killed_) return;
    const SaveGameObject& s = saved();
    std::string label = "To Battle";
    // Only a lost campaign mission offers two ways on, retry or main menu, and so gets two
    // buttons.
    const bool failed = campaignMode && s.missionIsOver && !s.missionSucceeded;
    // The story card reads "Start mission" too, although a press there leads to the brief first.
    if (campaignMode)
        label = !s.missionIsOver     ? "Start mission"
                : s.missionSucceeded ? "Continue crusade"
                                     : "Retry mission";
    readyLabel = label;
    const double y = viewport().screenBottom() - BUTTON_FROM_BOTTOM;
    // Both buttons share this handler, which tells them apart by the object that was touched.
    auto press = [this](const platform::Touch& t) { clickHandler(t); };
    buttonReady = std::make_shared<twsBtn>(Buttons::BUTTON_BLANK, label, press, Buttons::TYPE_RECTANGLE,
                                           ButtonTransitions::BOUNCE_IN);
    buttonReady->setName("buttonReady");
    // Alone, the button stands in the centre. After a failure it moves 150 to the right and the
    // quit button stands 150 to the left.
    buttonReady->setPosition(GlobalVars::stageWC + (failed ? RESULT_BUTTON_SPREAD : 0), y);
    addChild(buttonReady);
    if (failed) {
        buttonQuit = std::make_shared<twsBtn>(Buttons::BUTTON_BLANK, "Main Menu", press,
                                              Buttons::TYPE_RECTANGLE, ButtonTransitions::BOUNCE_IN);
        buttonQuit->setName("buttonQuit");
        buttonQuit->setPosition(GlobalVars::stageWC - RESULT_BUTTON_SPREAD, y);
        addChild(buttonQuit);
    }
    playSound("buttonClickHeavy2");
}

void MissionAnim::deactivateButtons() {
    buttonsTimer_.cancel();
    for (auto* button : {&buttonReady, &buttonQuit}) {
        if (!*button) continue;
        // Taken out of the member first, so the card no longer knows the button while it is being
        // removed.
        auto gone = std::move(*button);
        *button = nullptr;
        gone->removeFromParent(true);
    }
}

void MissionAnim::clickHandler(const platform::Touch& touch) {
    if (killed_ || ending_) return;
    auto target = touch.target.lock();
    // The touch lands on a child of the button, so it is the parent that is compared. A target
    // that is gone, or has another parent, is ignored.
    const platform::DisplayObject* pressed = target ? target->parent() : nullptr;
    if (!pressed) return;
    if (buttonQuit && pressed == buttonQuit.get()) {
        // Must be set before killMe, as handOver reads it to choose the title screen.
        quitGame = true;
        killMe();
        return;
    }
    if (buttonReady && pressed == buttonReady.get()) pressReady(*buttonReady);
}

void MissionAnim::pressReady(twsBtn& button) {
    if (button.alpha() < PRESSABLE_ALPHA) return;
    // At 0.5 the button is below PRESSABLE_ALPHA, so a second press stops at the check above. The
    // button may be gone after deactivateButtons, so nothing below that call may use it.
    button.setAlpha(PRESSED_ALPHA);
    SaveGameObject& s = saved();
    if (!campaignMode) {
        endChapterAnim();
    } else if (s.missionIsOver && s.missionSucceeded) {
        // campaignComplete and chapterComplete are read only after this call. Clearing
        // missionIsOver then lets the next drawing leave the result behind.
        s.completeQuest();
        s.missionIsOver = false;
        deactivateButtons();
        if (s.campaignComplete)
            killMe();
        else
            checkChapterComplete();
    } else if (s.missionIsOver) {
        // Otherwise the sounds of the failure card would play on under the brief.
        stopAllSounds();
        deactivateButtons();
        // With both this and missionIsOver false, the drawing goes straight to the brief. Chapter
        // and mission are untouched, so the same mission is offered again.
        s.showChapterStart = false;
        s.missionSucceeded = false;
        s.missionIsOver = false;
        continueChapterAnim();
    } else if (missionShown) {
        // The brief has been seen, so play begins. Before that the press came from the story card,
        // and the next drawing shows the brief.
        endChapterAnim();
    } else {
        continueChapterAnim();
    }
}

// ---- Moving on ----

void MissionAnim::checkChapterComplete() {
    SaveGameObject& s = saved();
    if (!s.chapterComplete) {
        continueChapterAnim();
        return;
    }
    // Together with chapterComplete this makes killMe skip handOver, which would otherwise open
    // the world behind the chapter card.
    s.showChapterStart = true;
    GlobalVars::chapterAnimShowing = false;
    // This card ends first: its tear-down stops every sound, and the chapter
    // card's own sounds begin as it comes on screen.
    auto gateway = GlobalVars::gatewayMenu;
    // The card may be gone when this returns, so only the local gateway is used afterwards.
    killMe();
    if (gateway) gateway->addChapterAnim();
}

void MissionAnim::endChapterAnim() {
    if (killed_ || ending_) return;
    // From here on presses are ignored and a second call does nothing while the card fades.
    ending_ = true;
    deactivateButtons();
    if (!saved_) {
        saved_ = true;
        if (GlobalVars::backEnd) GlobalVars::backEnd->doSaveGameDataObject();
    }
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->doLoadingScreen(GamePhases::SAIL);
    // Quarter of a second of waiting and a quarter of fading: killMe comes half a second after the
    // press.
    platform::Tween::to(*this, CARD_OUT_S, {{"alpha", 0}}, "easeOutSine")
        ->delay(CARD_OUT_DELAY_S)
        .owner(lifeToken())
        .onComplete([this] { killMe(); });
}

// ---- The end ----

void MissionAnim::killMe() {
    if (killed_) return;
    // Set before anything else, so that calls coming back into the card during the tear-down
    // return at their own checks.
    killed_ = true;
    // The gateway's tear-down below may hold the last other reference.
    auto keep = weak_from_this().lock();
    deactivateButtons();
    stopAllSounds();
    GlobalVars::missionAnimShowing = false;
    SaveGameObject& s = saved();
    // When the chapter card now leads there is no hand-over, but this card
    // still leaves the screen.
    if (!(s.chapterComplete && s.showChapterStart)) handOver();
    freeEverything();
}

void MissionAnim::handOver() {
    SaveGameObject& s = saved();
    auto gateway = GlobalVars::gatewayMenu;
    // The order is the priority: quitting wins over a finished campaign, and that over the mode.
    if (quitGame) {
        GlobalVars::gameInProgress = false;
        GlobalVars::gameDataObject = nullptr;
        if (gateway) gateway->killMe(MenuName::MAIN_MENU);
    } else if (s.campaignComplete) {
        s.gameComplete = true;
        if (gateway) gateway->navMenuTo(MenuName::CAPTAIN_INTRO_MENU, MenuName::GATEWAY_MENU);
    } else if (survivalMode) {
        // Set before the world menu is made, so that it is in place from the menu's start; the
        // same goes for forceNewDay below.
        if (GlobalVars::gameDataObject) GlobalVars::gameDataObject->survivalBattleBegun = true;
        if (gateway) gateway->createWorldMenu();
    } else {
        stopAllSounds();
        tomeOfTime::forceNewDay = true;
        if (gateway) gateway->createWorldMenu();
    }
}

void MissionAnim::freeEverything() {
    buttonsTimer_.cancel();
    musicTimer_.cancel();
    titleThemeTimer_.cancel();
    removeSurvivalUpgradePanel();
    // This covers the tweens of the card itself; those of its pictures are ended one by one,
    // before the pictures go.
    platform::Tween::killTweensOf(this);
    for (const auto& picture : {mapBGImage, chapterHeading, captainInfoPanelImage})
        if (picture) platform::Tween::killTweensOf(picture.get());
    removePortraits();
    // The names carry this card's tag, so the pools of a card that follows are not touched.
    TexturePack::deleteTexturePack(backgroundPool());
    TexturePack::deleteTexturePack(headingPool());
    removeEventListeners();
    removeChildren(0, -1, true);
    mapBGImage = chapterHeading = captainInfoPanelImage = nullptr;
    blackBG = nullptr;
    removeFromParent(true);
}

// ---- Card music ----

void MissionAnim::playChapterSong() {
    // The story and the brief both arm this song; the flag lets it start once per card.
    if (chapterSongPlaying || killed_) return;
    const int chapter = saved().currentChapter;
    // Chapter 3 still has the first theme, 4 and 5 the second, 6 to 8 the third, and 9 onwards the
    // last.
    const std::string& theme = chapter <= 3   ? MusicManager::THEME_UPLIFTING1
                               : chapter <= 5 ? MusicManager::THEME_UPLIFTING3
                               : chapter <= 8 ? MusicManager::THEME_ANTARES_EVIL
                                              : MusicManager::THEME_ETHEREAL;
    if (GlobalVars::musicOn && GlobalVars::musicManager)
        GlobalVars::musicManager->changeGameMusic(theme, 0, 1, 0.2, true);
    // Set even with music off, so the song counts as started and is not tried again on this card.
    chapterSongPlaying = true;
}

void MissionAnim::playTitleTheme() {
    if (killed_) return;
    // Keeps playChapterSong from replacing the title theme if a brief is drawn later on this card.
    chapterSongPlaying = true;
    if (GlobalVars::musicManager)
        GlobalVars::musicManager->changeGameMusic(MusicManager::THEME_TITLE, 0, 1, 0.2, true);
}

void MissionAnim::dispose() {
    if (isDisposed()) return;
    // Gone with its host before it ended: the next gateway may show a card again.
    if (!killed_) GlobalVars::missionAnimShowing = false;
    // Needed for a card that goes without killMe, since freeEverything has not run then.
    TexturePack::deleteTexturePack(backgroundPool());
    TexturePack::deleteTexturePack(headingPool());
    platform::Sprite::dispose();
}
