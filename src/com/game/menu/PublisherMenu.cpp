#include "com/game/menu/PublisherMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/Main.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/misc/GameProfile.h"
#include "com/game/misc/MenuName.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {

platform::App& app() {
    return *platform::App::current();
}

void play(const std::string& sound) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(sound);
}

} // namespace

std::string PublisherMenu::questionHeading() {
    return "Welcome to " + GlobalVars::gameNameFull + "!";
}

void PublisherMenu::setupScreen() {
    // The desktop keys rest from here until the title screen.
    GlobalVars::introPlaying = true;
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->killPreloaderMovie();
    fadeIn("fade");
    drawScreen();
}

std::unique_ptr<platform::Clip> PublisherMenu::pictureClip(int frame) {
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create(CLIP);
    clip->gotoAndStop(frame);
    // Drawn at the size it is shown, so the logo stays sharp.
    if (clip->width() > 0)
        clip->setScale(app().viewport().screenWidthInStage() * WIDTH_SHARE / clip->width());
    return clip;
}

void PublisherMenu::drawPicturesAhead() {
    // Each is a full-screen picture, several frames' work: it is made over
    // the frames before the splash, while the window stays as it is now.
    PicturesAhead::drawAhead(pictureClip(1), POOL, PICTURE_1, 1, 1);
    PicturesAhead::drawAhead(pictureClip(2), POOL, PICTURE_2, 2, 2);
}

std::shared_ptr<platform::Image> PublisherMenu::makePicture(int frame, const std::string& sequence) {
    std::unique_ptr<platform::Clip> clip = pictureClip(frame);
    auto picture = GameAssets::convertToImage(*clip, POOL, sequence, frame, frame);
    const platform::Rect b = picture->localBounds();
    picture->setPivotX(b.x + b.width / 2);
    picture->setPivotY(b.y + b.height / 2);
    picture->setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    addChild(picture);
    return picture;
}

void PublisherMenu::drawScreen() {
    section = POOL;
    // The title comes next: its backdrop is made over the splash's frames.
    MainMenu::drawBackdropAhead();
    screenBG = makePicture(1, PICTURE_1);
    // The studio's picture is first seen two seconds on: it is placed once
    // it has been made ahead (a first start's change of window shape makes
    // it anew just before the splash), or when it is due at the latest.
    secondPictureTimer_ = platform::Timer::once(1, lifeToken(), [this] { placeSecondPictureOnceMade(); });
    play(SOUND_START);

    screenBG->setAlpha(0);
    platform::Tween::from(*screenBG, FADE_S, {{"scaleX", START_SCALE}, {"scaleY", START_SCALE}},
                          "easeInQuint")
        ->delay(scrDel);
    platform::Tween::to(*screenBG, FADE_S, {{"alpha", 1}}, "easeInSine")
        ->owner(lifeToken())
        .onComplete([this] { firstPictureIn(); });
}

void PublisherMenu::placeSecondPictureOnceMade() {
    if (PicturesAhead::waiting(POOL, PICTURE_2) && !PicturesAhead::ready(POOL, PICTURE_2)) {
        secondPictureTimer_ = platform::Timer::once(SECOND_PICTURE_POLL_MS, lifeToken(),
                                                    [this] { placeSecondPictureOnceMade(); });
        return;
    }
    makeSecondPicture();
}

void PublisherMenu::makeSecondPicture() {
    if (screenBG2) return;
    secondPictureTimer_.cancel();
    screenBG2 = makePicture(2, PICTURE_2);
    screenBG2->setAlpha(0);
    // Just above the first picture, beneath whatever came since.
    if (screenBG && screenBG->parent() == this)
        setChildIndex(screenBG2.get(), getChildIndex(screenBG.get()) + 1);
}

void PublisherMenu::firstPictureIn() {
    makeSecondPicture();
    platform::Tween::to(*screenBG, FADE_S, {{"alpha", 0}}, "easeInSine")->delay(scrDel);
    const double secondAt = scrDel + 0.5;
    platform::Tween::from(*screenBG2, FADE_S, {{"scaleX", START_SCALE}, {"scaleY", START_SCALE}},
                          "easeInQuint")
        ->delay(secondAt);
    platform::Tween::to(*screenBG2, FADE_S, {{"alpha", 1}}, "easeInSine")
        ->delay(secondAt)
        .owner(lifeToken())
        .onComplete([this] { secondPictureIn(); });
}

void PublisherMenu::secondPictureIn() {
    play(SOUND_JINGLE);
    platform::Tween::to(*screenBG2, FADE_S, {{"alpha", 0}}, "easeInSine")
        ->delay(scrDel)
        .owner(lifeToken())
        .onComplete([this] { picturesDone(); });
}

void PublisherMenu::picturesDone() {
    if (GlobalVars::gameProfile == GameProfile::DESKTOP && !GlobalVars::firstSetup) {
        doDecision(questionHeading(), QUESTION_TEXT, ANSWER_FULL_SCREEN, ANSWER_WINDOWED);
        return;
    }
    addVideo();
}

void PublisherMenu::decisionComplete(bool decidedYes) {
    // The box has closed itself before it answers.
    decisionBox = nullptr;
    GlobalVars::runFullScreen = decidedYes;
    if (GlobalVars::ROOT) GlobalVars::ROOT->toggleFullScreen();
    videoDelay_ = platform::Timer::once(VIDEO_DELAY_MS, lifeToken(), [this] { addVideo(); });
}

void PublisherMenu::addVideo() {
    if (GlobalVars::gameProfile != GameProfile::DESKTOP) {
        endScreen();
        return;
    }
    listenForTaps();
    if (GlobalVars::ROOT) {
        GlobalVars::ROOT->addVideo();
    } else {
        endScreen(); // no entry object, so no video to wait for
    }
}

void PublisherMenu::listenForTaps() {
    if (touchListener_) return;
    touchListener_ =
        app().stage().addEventListener(platform::Event::TOUCH, lifeToken(), [](platform::Event& e) {
            auto* touches = dynamic_cast<platform::TouchEvent*>(&e);
            if (!touches) return;
            for (const platform::Touch& t : touches->touches())
                if (t.phase == platform::TouchPhase::Ended) {
                    if (GlobalVars::ROOT) GlobalVars::ROOT->removeVideo();
                    return;
                }
        });
}

void PublisherMenu::stopListeningForTaps() {
    if (!touchListener_) return;
    app().stage().removeEventListener(platform::Event::TOUCH, touchListener_);
    touchListener_ = 0;
}

void PublisherMenu::endScreen() {
    if (ended_) return;
    ended_ = true;
    stopListeningForTaps();
    GlobalVars::firstSetup = true;
    if (GlobalVars::backEnd) GlobalVars::backEnd->saveSettings();
    navMenuTo(MenuName::MAIN_MENU, MenuName::PUBLISHER_MENU);
}

void PublisherMenu::removeAssets() {
    TexturePack::deleteTexturePack(section);
}
