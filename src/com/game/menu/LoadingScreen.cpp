/*
 * Builds, animates and takes down the picture shown while the game loads. Reaching the stage
 * triggers the build: a black cover goes straight onto the stage, then the picture, quote and
 * emblem are added to the screen itself, which stays invisible until a timer shows it under the
 * still opaque cover. The cover then fades and removes itself, while progress ticks turn the two
 * wheels. Pictures are filed under one section name, so drawing them ahead and using them later
 * must agree on sequence and frame. A kill flag stops building, refitting and ticking once
 * teardown begins.
 */
#include "com/game/menu/LoadingScreen.h"

#include "com/game/GlobalVars.h"
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

#include <numbers>

namespace {

constexpr double TICK_RADIANS = 2 * std::numbers::pi / 180; // a full turn takes 180 ticks

// Puts the pivot in the middle of the art, so that position, scale and rotation work about its
// centre. Bounds with x -40 and width 100 give a pivot x of 10.
std::shared_ptr<platform::Image> pictureOf(platform::Clip& clip, const std::string& sequence, int frame) {
    auto image = GameAssets::convertToImage(clip, LoadingScreen::SECTION, sequence, frame, frame);
    const platform::Rect b = image->localBounds();
    image->setPivotX(b.x + b.width / 2);
    image->setPivotY(b.y + b.height / 2);
    return image;
}

std::shared_ptr<platform::Image> pictureOf(const std::string& linkage, const std::string& sequence,
                                           int frame) {
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create(linkage);
    return pictureOf(*clip, sequence, frame);
}

platform::Viewport viewport() {
    return platform::App::current()->viewport();
}

// The full-screen picture's clip, drawn at the size it is shown, in
// proportion, so that it stays sharp.
std::unique_ptr<platform::Clip> backgroundClip() {
    // The scale is the wanted size over the clip's own size: a clip 800 high on a windowed screen
    // 640 high gets 640 * 1.02 / 800 = 0.816. A share above 1 lets the picture reach past the
    // screen's edge. A clip with no height, or no width on mobile, keeps its scale, since there is
    // nothing to divide by.
    const platform::Viewport v = viewport();
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("LoadingScreenMC");
    if (!GlobalVars::isMobile) {
        const double share = GlobalVars::runFullScreen ? 1.1 : 1.02;
        if (clip->height() > 0) clip->setScale(v.screenHeightInStage() * share / clip->height());
    } else if (clip->width() > 0) {
        clip->setScale(v.screenWidthInStage() * 1.02 / clip->width());
    }
    return clip;
}

std::unique_ptr<platform::Clip> framed(const std::string& linkage, int frame) {
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create(linkage);
    clip->gotoAndStop(frame);
    return clip;
}

// The quote of one showing: in survival a rallying call now and then among
// the tactical tips; otherwise a tactical tip now and then among the sayings.
// Which one shows changes nothing in play, so it draws from the looks stream.
std::string chooseQuote() {
    RandomSource& looks = RandomStreams::cosmetic();
    // Both objects are tested before gameMode is read, so a showing with no game loaded counts as
    // outside survival.
    const bool survival = GlobalVars::gameDataObject && GlobalVars::saveGameObject &&
                          GlobalVars::saveGameObject->gameMode == GameModes::SURVIVAL;
    if (survival)
        return snippets::randomBetween(1, 25, looks) == 25 ? tomeOfKnowledge::getVeskSurvivalQuote()
                                                           : tomeOfKnowledge::getSurvivalQuote();
    return snippets::randomBetween(1, 6, looks) == 6 ? tomeOfKnowledge::getSurvivalQuote()
                                                     : tomeOfKnowledge::getOceanQuote();
}

} // namespace

LoadingScreen::LoadingScreen(std::string loadPhase)
    : loadingWheel(std::make_shared<platform::Sprite>()),
      loadingWheel2(std::make_shared<platform::Sprite>()) {
    (void)loadPhase;
    setName("LoadingScreen");
    // Being added to the stage again does not build twice, and a killed screen is not built at
    // all. The wheels exist from construction, so updateLoadingBar can turn them even before the
    // build.
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (!built_ && !killed_) build();
    });
    addEventListener(GlobalVars::SCREEN_METRICS_CHANGED, [this](platform::Event&) { fitToScreen(); });
}

void LoadingScreen::build() {
    built_ = true;
    // The cover comes first: the fitToScreen call inside it records the screen size while
    // loadingImage is still null, so the picture drawn next for that same size is not rescaled.
    addCover();
    addBackground();
    addQuote();
    // The cover is a child of the stage, so hiding this screen leaves it in view. The screen turns
    // visible at 550 ms and the cover stays opaque until 1 s, so the contents are revealed by the
    // fade between 1 and 1.5 s.
    setVisible(false);
    showTimer_ = platform::Timer::once(SHOW_DELAY_MS, lifeToken(), [this] { showLoading(); });
    addEmblem();
}

void LoadingScreen::addCover() {
    whiteQuad = std::make_shared<platform::Quad>(0, 0, 0x000000);
    whiteQuad->setName("loadingCover");
    whiteQuad->setAlpha(1);
    fitToScreen();
    platform::App::current()->stage().addChild(whiteQuad);
    platform::Tween::to(*whiteQuad, COVER_FADE_S, {{"alpha", 0}}, "easeOutSine")
        ->delay(COVER_HOLD_S)
        .owner(lifeToken())
        .onComplete([this] { removeCover(); });
}

void LoadingScreen::fitToScreen() {
    if (killed_) return;
    const platform::Viewport v = viewport();
    if (whiteQuad) {
        // Two units of overlap on each side: the position moves back by 2 and the size grows by 4.
        whiteQuad->setSize(v.screenWidthInStage() + 4, v.screenHeightInStage() + 4);
        whiteQuad->setPosition(v.screenLeft() - 2, v.screenTop() - 2);
    }
    // Sized by the screen's height on the desktop, by its width on phones.
    const double fitFor = GlobalVars::isMobile ? v.screenWidthInStage() : v.screenHeightInStage();
    // Scales by the ratio of the new size to the last one: going from 640 to 800 multiplies the
    // scale by 1.25, and going back multiplies it by 0.8, which restores it. This works only
    // because the size is stored after every change.
    if (loadingImage && pictureFitFor_ > 0 && fitFor != pictureFitFor_)
        loadingImage->setScale(loadingImage->scaleX() * fitFor / pictureFitFor_);
    pictureFitFor_ = fitFor;
}

void LoadingScreen::removeCover() {
    // Reached both when the fade ends and from killMe, so whichever comes second finds null and
    // returns.
    if (!whiteQuad) return;
    platform::Tween::killTweensOf(whiteQuad.get());
    whiteQuad->removeFromParent(true);
    whiteQuad = nullptr;
}

void LoadingScreen::drawPicturesAhead() {
    // The quote is drawn as the screen is built: which one shows is chosen then.
    PicturesAhead::drawAhead(backgroundClip(), SECTION, "loadingImage", 1, 1);
    // Section, sequence and frame match those in addEmblem, as the picture above matches
    // addBackground; a name changed on one side only would leave the picture made ahead unused.
    PicturesAhead::drawAhead(framed("LoadingWheelMC", 1), SECTION, "compass", 1, 1);
    PicturesAhead::drawAhead(framed("LoadingWheelMC", 2), SECTION, "compass2", 2, 2);
    PicturesAhead::drawAhead(framed("LoadingLogoMC", 1), SECTION, "logo", 1, 1);
}

void LoadingScreen::addBackground() {
    std::unique_ptr<platform::Clip> clip = backgroundClip();
    loadingImage = pictureOf(*clip, "loadingImage", 1);
    addChild(loadingImage);
}

void LoadingScreen::addQuote() {
    loadingTextMC = platform::AssetLibrary::create("LoadingTextMC");
    // Both texts go in before pictureOf, because the image is made from the clip as it stands at
    // that call.
    loadingTextMC->setText("gradientHeading.gradientText.headingText", "");
    loadingTextMC->setText("secondaryText", chooseQuote());
    loadingTextImage = pictureOf(*loadingTextMC, "loadingText", 1);
    loadingTextImage->setPosition(0, QUOTE_Y);
    addChild(loadingTextImage);
}

void LoadingScreen::addEmblem() {
    loadingWheel->setName("compass");
    loadingWheel->addChild(pictureOf("LoadingWheelMC", "compass", 1));
    loadingWheel2->setName("compass2");
    loadingWheel2->addChild(pictureOf("LoadingWheelMC", "compass2", 2));
    loadingLogo = pictureOf("LoadingLogoMC", "logo", 1);
    for (platform::DisplayObject* part : {static_cast<platform::DisplayObject*>(loadingWheel.get()),
                                          static_cast<platform::DisplayObject*>(loadingWheel2.get()),
                                          static_cast<platform::DisplayObject*>(loadingLogo.get())})
        part->setPosition(0, EMBLEM_Y);
    // Set before the entrance tween below, which grows the wheel from 0 to the scale it finds
    // here.
    loadingWheel2->setScale(INNER_WHEEL_SCALE);
    addChild(loadingWheel);
    addChild(loadingWheel2);
    addChild(loadingWheel); // the outer wheel above the inner one
    addChild(loadingLogo);

    platform::Tween::from(*loadingLogo, 0.25, {{"alpha", 0}}, "easeOutSine")->delay(0.75);
    platform::Tween::from(*loadingWheel, 0.25, {{"scaleX", 0}, {"scaleY", 0}}, "easeOutBack")->delay(1);
    platform::Tween::from(*loadingWheel2, 0.25, {{"scaleX", 0}, {"scaleY", 0}}, "easeOutBack")->delay(1.2);
}

void LoadingScreen::showLoading() {
    setVisible(true);
}

void LoadingScreen::updateLoadingBar() {
    if (killed_) return;
    // After 45 ticks the outer wheel has turned 90 degrees one way and the inner one 90 degrees
    // the other.
    loadingWheel->setRotation(loadingWheel->rotation() + TICK_RADIANS);
    loadingWheel2->setRotation(loadingWheel2->rotation() - TICK_RADIANS);
}

void LoadingScreen::killMe() {
    if (killed_) return;
    // Set before the rest, so that a tick or a size change arriving during the teardown does
    // nothing.
    killed_ = true;
    // The cover has to be removed by itself, as it is not among the children removed below.
    removeCover();
    showTimer_.cancel();
    // The logo is null when the screen is killed before it was built, hence the test in the loop.
    for (const platform::DisplayObject* part : {static_cast<platform::DisplayObject*>(loadingLogo.get()),
                                                static_cast<platform::DisplayObject*>(loadingWheel.get()),
                                                static_cast<platform::DisplayObject*>(loadingWheel2.get())})
        if (part) platform::Tween::killTweensOf(part);
    TexturePack::deleteTexturePack(SECTION);
    removeEventListeners();
    removeChildren(0, -1, true);
    removeFromParent(true);
}
