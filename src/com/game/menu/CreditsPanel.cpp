/*
 * Turns the credits clip into one picture, fades it in, and hands it to a scroll control when the
 * fade ends. removeAssets stops the frame listener, the scroll control and the tween before it
 * lets go of the picture they work on.
 */
#include "com/game/menu/CreditsPanel.h"

#include "com/game/menu/MainMenu.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/utils/ScrollControl.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

CreditsPanel::CreditsPanel() : TitlePanel("Credits") {
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create(CLIP);
    // The version text must be in the clip before the clip is turned into a picture.
    clip->setText("versionText", MainMenu::versionText());
    creditsImage = GameAssets::convertToImage(*clip, section, SEQUENCE);
    creditsImage->setName(SEQUENCE);
    // The sheet's origin is its top-left corner: at the stage's.
    creditsImage->setPosition(0, 0);
    creditsImage->setAlpha(0);
    addChild(creditsImage);
    platform::Tween::to(*creditsImage, FADE_S, {{"alpha", 1}}, "easeOutSine")
        ->owner(lifeToken())
        .onComplete([this] { startScrolling(); });
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { activateButtons(); });
}

// Defined here because the header only declares ScrollControl, and its unique_ptr needs the full
// type to delete it.
CreditsPanel::~CreditsPanel() = default;

void CreditsPanel::startScrolling() {
    if (killed() || !creditsImage) return;
    if (scrollControl) scrollControl->kill();
    scrollControl = std::make_unique<ScrollControl>();
    scrollControl->init(creditsImage, ScrollControl::VERTICAL);
    addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
        // Written again each frame, so the creep returns if something else changes it; at 60
        // frames a second it comes to 12 units a second.
        if (scrollControl) scrollControl->autoScrollY = CREEP;
    });
}

void CreditsPanel::goBack() {
    if (MainMenu* menu = title()) menu->returnFromCredits();
}

void CreditsPanel::removeAssets() {
    removeEventListeners(platform::Event::ENTER_FRAME);
    if (scrollControl) scrollControl->kill();
    if (creditsImage) platform::Tween::killTweensOf(creditsImage.get());
    creditsImage = nullptr;
}
