/*
 * Shows the promotion pages one at a time, rebuilding the picture and both buttons for each page.
 * Being added to the stage draws the first page; the page button then leads through `onPageButton`
 * to `doNextPage`, which moves `currentPageNum` on and calls `drawScreen` again. The buy button
 * looks up the current page's link for the running profile. On the last page the page button
 * closes the overlay, through the game portal when there is one.
 */
#include "com/game/misc/MoreGamesOverlay.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/GameProfile.h"
#include "com/game/misc/MoreGamesLinks.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/runtime/App.h"

using platform::Event;

namespace {
platform::Viewport screen() {
    auto* app = platform::App::current();
    return app ? app->viewport() : platform::Viewport{};
}
bool onAndroid() {
    return GlobalVars::gameProfile == GameProfile::ANDROID;
}
} // namespace

MoreGamesOverlay::MoreGamesOverlay() {
    setName("moreGamesOverlay");
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
        if (!drawn_ && !killed_) drawScreen();
    });
    // The page hangs from the screen's top edge, wherever that is now.
    addEventListener(GlobalVars::SCREEN_METRICS_CHANGED, [this](Event&) {
        // The metrics may change before the first page is drawn, when there is no picture to move.
        if (screenBG) screenBG->setY(screen().screenTop() - 10);
    });
}

void MoreGamesOverlay::drawScreen() {
    if (killed_) return;
    drawn_ = true;
    // Each page is filed under the same section and sequence, so the previous page's pack is
    // deleted before the new one is made.
    TexturePack::deleteTexturePack(section, PAGE_SEQUENCE);
    if (screenBG) screenBG->removeFromParent(true);

    pageClip = platform::AssetLibrary::create(CLIP_NAME);
    pageClip->gotoAndStop(currentPageNum);
    if (auto* notice = pageClip->text("googlePlayText")) notice->visible = onAndroid();
    screenBG = GameAssets::convertToImage(*pageClip, section, PAGE_SEQUENCE, currentPageNum, currentPageNum);
    // Hung from the middle of its top edge, just above the visible screen.
    const platform::Rect b = screenBG->localBounds();
    screenBG->setPivotX(b.x + b.width / 2);
    screenBG->setPivotY(b.y);
    screenBG->setPosition(GlobalVars::stageWC, screen().screenTop() - 10);
    // The picture catches no touches: the overlay does not shield what is beneath.
    screenBG->setTouchable(false);
    // Index 0 keeps the page beneath the buttons and anything else already on the overlay.
    addChildAt(screenBG, 0);

    makeButtons();
}

// Each member is emptied before its button is removed, so neither field is left pointing at a
// button that is gone.
void MoreGamesOverlay::removeButtons() {
    for (auto* button : {&buttonBuy, &buttonExit}) {
        if (!*button) continue;
        auto gone = std::move(*button);
        gone->removeFromParent(true);
    }
}

void MoreGamesOverlay::makeButtons() {
    removeButtons();
    buttonBuy = std::make_shared<twsBtn>(
        Buttons::BUTTON_BLANK, "Get the game!", [this](const platform::Touch&) { buyGame(); },
        Buttons::TYPE_RECTANGLE);
    buttonBuy->setName("buttonBuy");
    if (onAndroid()) {
        buttonBuy->setScale(1.3);
        buttonBuy->setPosition(GlobalVars::stageWC, GlobalVars::stageH - 100);
    } else {
        buttonBuy->setPosition(GlobalVars::stageWC, GlobalVars::stageH - 60);
    }
    addChild(buttonBuy);

    // The icon and label depend on the page, which is why the buttons are made anew with each one:
    // pages below 8 get "Next Game", page 8 gets "Exit".
    const bool lastPage = currentPageNum >= maxPageNum;
    buttonExit = std::make_shared<twsBtn>(
        lastPage ? Buttons::BUTTON_EXIT : Buttons::BUTTON_RIGHT, lastPage ? "Exit" : "Next Game",
        [this](const platform::Touch&) { onPageButton(); }, Buttons::TYPE_ROUND);
    buttonExit->setName("buttonExit");
    buttonExit->setPosition(screen().screenRight() - 60, GlobalVars::stageH - 60);
    addChild(buttonExit);
}

void MoreGamesOverlay::onPageButton() {
    if (currentPageNum < maxPageNum) {
        doNextPage();
    } else if (GlobalVars::gamePortal) {
        GlobalVars::gamePortal->killMoreGames();
    } else {
        killMe();
    }
}

void MoreGamesOverlay::doNextPage() {
    // The button has played its click on the press; the page turn plays one more.
    if (GlobalVars::gameSounds && GlobalVars::soundOn)
        GlobalVars::gameSounds->playSound(twsBtn::CLICK_SOUND, GlobalVars::soundVolume);
    ++currentPageNum;
    // With `skipPage` at 2, page 1 leads to 3. On the desktop 5 leads to 7, so the pages there run
    // 1, 3, 4, 5, 7, 8.
    if (currentPageNum == skipPage) ++currentPageNum;
    if (GlobalVars::gameProfile == GameProfile::DESKTOP && currentPageNum == 6) ++currentPageNum;
    drawScreen();
}

void MoreGamesOverlay::buyGame() {
    const auto link = MoreGamesLinks::linkFor(GlobalVars::gameProfile, currentPageNum);
    // A page without an entry and an entry still empty are treated alike: the press does nothing.
    if (!link || link->empty()) return;
    if (GlobalVars::backEnd) GlobalVars::backEnd->doNavURL(*link);
}

void MoreGamesOverlay::killMe() {
    if (killed_) return;
    killed_ = true;
    // Keeps the overlay alive until the teardown is done. Locking the weak pointer gives null,
    // rather than throwing, when no `shared_ptr` owns the overlay.
    auto keep = weak_from_this().lock();
    TexturePack::deleteTexturePack(section);
    removeButtons();
    removeEventListeners();
    removeChildren(0, -1, true);
    screenBG.reset();
    removeFromParent(true);
}
