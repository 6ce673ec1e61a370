/*
 * Shows a two-page closing screen in which tFrame decides everything: the page's artwork, the set
 * of buttons and what the done button does. drawScreen puts up the page and then rebuilds the
 * buttons, so they lie above the new picture. Pressing done on page 1 sets tFrame to 2 and draws
 * again; on page 2 it moves to the main menu. The backdrop is made once and kept behind both
 * pages.
 */
#include "com/game/menu/ThankyouMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/MenuName.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/MusicManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"

namespace {

platform::Viewport view() {
    return platform::App::current()->viewport();
}

// Slightly wider than the screen, so the page reaches past both sides: a 500 wide page on a 1000
// wide screen gets scale 2.04.
constexpr double PAGE_WIDTH_SHARE = 1.02;
constexpr double PAGE_TOP = 20;
constexpr double BUTTON_IN = 60;
constexpr double SUBSCRIBE_LEFT_OF_DONE = 130;
constexpr double WINDOW_W = 340, WINDOW_H = 240, WINDOW_RIGHT = 210, WINDOW_DOWN = 10;

} // namespace

void ThankyouMenu::setupScreen() {
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->killPreloaderMovie();
    section = POOL;
    fadeIn();
    if (GlobalVars::musicManager) GlobalVars::musicManager->changeGameMusic(MusicManager::THEME_ROCK);
    drawScreen();
}

void ThankyouMenu::drawScreen() {
    addBG();
    activateButtons();
}

void ThankyouMenu::addBG() {
    const platform::Viewport v = view();
    // The quad reaches four units past the screen on each side, hence 8 more in width and height.
    // Index 0 keeps it behind the page.
    if (!backdrop) {
        backdrop = std::make_shared<platform::Quad>(v.screenWidthInStage() + 8, v.screenHeightInStage() + 8,
                                                    BACKDROP);
        backdrop->setName("thankyouBackdrop");
        backdrop->setPosition(v.screenLeft() - 4, v.screenTop() - 4);
        addChildAt(backdrop, 0);
    }
    if (screenBG) screenBG->removeFromParent(true);
    screenBG = nullptr;
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("ThankyouMC");
    clip->gotoAndStop(tFrame);
    // Both pages share one name: the old page's picture goes first.
    TexturePack::deleteTexturePack(POOL, SEQ_PAGE);
    auto page = GameAssets::convertToImage(*clip, POOL, SEQ_PAGE, tFrame, tFrame);
    page->setName(SEQ_PAGE);
    const platform::Rect b = page->localBounds();
    // With the pivot at the middle of the top edge, placing the page at the stage centre and
    // PAGE_TOP centres it whatever its scale.
    page->setPivotX(b.x + b.width / 2);
    page->setPivotY(b.y);
    // An empty picture keeps its scale, as its width would be a zero divisor.
    if (b.width > 0) page->setScale(v.screenWidthInStage() * PAGE_WIDTH_SHARE / b.width);
    page->setPosition(GlobalVars::stageWC, PAGE_TOP);
    addChild(page);
    screenBG = page;
}

std::shared_ptr<twsBtn> ThankyouMenu::makeButton(int icon, const std::string& name, const std::string& label,
                                                 int kind) {
    auto button = std::make_shared<twsBtn>(
        icon, label, [this](const platform::Touch& touch) { clickHandler(touch); }, kind);
    button->setName(name);
    addChild(button);
    return button;
}

void ThankyouMenu::activateButtons() {
    deactivateButtons();
    const double doneX = view().screenRight() - BUTTON_IN, doneY = GlobalVars::stageH - BUTTON_IN;
    if (tFrame == 2) {
        buttonYouTube = makeButton(Buttons::BUTTON_BOOK, "buttonYouTube", "Subscribe!", Buttons::TYPE_ROUND);
        buttonYouTube->setPosition(doneX - SUBSCRIBE_LEFT_OF_DONE, doneY);
        // An unseen press area of 340 by 240 over the page. It shares the name buttonYouTube, so
        // clickHandler treats it like the visible button.
        buttonYouTube2 = makeButton(Buttons::BUTTON_BLANK, "buttonYouTube", "!", Buttons::TYPE_INVISIBLE);
        buttonYouTube2->setPosition(GlobalVars::stageWC + WINDOW_RIGHT, GlobalVars::stageHC + WINDOW_DOWN);
        buttonYouTube2->setWidth(WINDOW_W);
        buttonYouTube2->setHeight(WINDOW_H);
    }
    buttonDone = makeButton(Buttons::BUTTON_EXIT, "buttonDone", tFrame == 1 ? "Next" : "Main Menu",
                            Buttons::TYPE_ROUND);
    buttonDone->setPosition(doneX, doneY);
}

void ThankyouMenu::deactivateButtons() {
    // The loop runs over the addresses of the fields, so the members themselves are emptied; on
    // page 1 the two YouTube fields are null and are passed over.
    for (auto* button : {&buttonDone, &buttonYouTube, &buttonYouTube2}) {
        if (*button) (*button)->removeFromParent(true);
        *button = nullptr;
    }
}

void ThankyouMenu::clickHandler(const platform::Touch& touch) {
    const auto pressed = touch.target.lock();
    const platform::DisplayObject* button = pressed ? pressed->parent() : nullptr;
    if (!button) return;
    // A copy, since drawScreen takes the pressed button away before the handler returns.
    const std::string name = button->name();
    if (name == "buttonYouTube") {
        if (GlobalVars::backEnd) GlobalVars::backEnd->subscribeOnYouTube();
    } else if (name == "buttonDone") {
        if (tFrame == 1) {
            tFrame = 2;
            drawScreen();
        } else {
            navMenuTo(MenuName::MAIN_MENU, MenuName::THANK_YOU_MENU);
        }
    }
}

void ThankyouMenu::removeAssets() {
    // The page leaves the display before the pool holding its texture is deleted.
    if (screenBG) screenBG->removeFromParent(true);
    screenBG = nullptr;
    if (backdrop) backdrop->removeFromParent(true);
    backdrop = nullptr;
    TexturePack::deleteTexturePack(POOL);
}
