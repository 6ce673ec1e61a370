/*
 * Renders a heading and a question into one picture, grows it from nothing and creates the answer
 * buttons only when that tween completes, so no answer can be touched earlier. A touch passes
 * through onButton to answerSelected, which tears the box down and then reports to the menu. The
 * killed_ flag lets only the first answer or killMe through.
 */
#include "com/game/misc/DecisionBox.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/misc/Buttons.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tween.h"

#include <cmath>

DecisionBox::DecisionBox(std::string heading, std::string question, std::string yes, std::string no)
    : decisionHeading(std::move(heading)), decisionMain(std::move(question)), allowYes(std::move(yes)),
      allowNo(std::move(no)) {
    setName(NAME);
    auto clip = platform::AssetLibrary::create(CLIP);
    clip->setText("headingText", decisionHeading);
    clip->setText("mainText", decisionMain);
    decisionBoxImage = GameAssets::convertToImage(*clip, POOL, SEQUENCE, 1, 1);
    decisionBoxImage->setTouchable(false);
    decisionBoxImage->setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    decisionBoxImage->setScale(0);
    addChild(decisionBoxImage);
    // The completion callback holds a bare this, which is why the tween is tied to the box's life
    // token.
    platform::Tween::to(*decisionBoxImage, GROW_SECONDS, {{"scaleX", 1}, {"scaleY", 1}}, "easeOutBounce")
        ->owner(lifeToken())
        .onComplete([this] { makeButtons(); });
}

DecisionBox::~DecisionBox() = default;

void DecisionBox::makeButtons() {
    // Clearing first keeps a repeated call from stacking a second pair of buttons.
    removeButtons();
    auto handler = [this](const platform::Touch& touch) { onButton(touch); };
    const double y = GlobalVars::stageHC + 110;
    // With both labels empty no button is made, and the box stays until code calls answerSelected
    // or killMe.
    if (!allowYes.empty()) {
        buttonYes =
            std::make_shared<twsBtn>(Buttons::BUTTON_BLANK, allowYes, handler, Buttons::TYPE_RECTANGLE);
        buttonYes->setName(YES);
        buttonYes->setPosition(GlobalVars::stageWC - 140, y);
        addChild(buttonYes);
    }
    if (!allowNo.empty()) {
        buttonNo = std::make_shared<twsBtn>(Buttons::BUTTON_BLANK, allowNo, handler, Buttons::TYPE_RECTANGLE);
        buttonNo->setName(NO);
        buttonNo->setPosition(GlobalVars::stageWC + 150, y);
        addChild(buttonNo);
    }
    // A lone button stands in the middle.
    if (buttonYes && !buttonNo) buttonYes->setX(GlobalVars::stageWC);
    if (buttonNo && !buttonYes) buttonNo->setX(GlobalVars::stageWC);
    logAnswers();
}

void DecisionBox::logAnswers() const {
    // Where each answer is in the window, for whoever drives the game from outside.
    const platform::App* app = platform::App::current();
    if (!app) return;
    const platform::Matrix toWindow = app->viewport().stageToWindow();
    std::string line = "the question \"" + decisionHeading + "\" takes answers:";
    for (const auto* button : {&buttonYes, &buttonNo}) {
        if (!*button) continue;
        const platform::Rect r = (*button)->getBounds(nullptr);
        // The middle of the button is what gets converted: bounds at x 100 with width 40 give 120
        // before the viewport's matrix is applied.
        const platform::Point at = toWindow.transform({r.x + r.width / 2, r.y + r.height / 2});
        line += " " + (*button)->name() + " at " + std::to_string(std::lround(at.x)) + "," +
                std::to_string(std::lround(at.y));
    }
    platform::logInfo(line + " in the window");
}

void DecisionBox::removeButtons() {
    // The list holds the addresses of the two members, so the assignment in the loop empties the
    // members themselves and not copies.
    for (auto* button : {&buttonYes, &buttonNo})
        if (*button) {
            (*button)->removeFromParent(true);
            *button = nullptr;
        }
}

void DecisionBox::onButton(const platform::Touch& touch) {
    // The strong reference keeps the touched object alive while an answer removes the buttons, so
    // its name can still be read afterwards.
    auto target = touch.target.lock();
    if (!target) return;
    // A button still fading in takes no answer.
    const platform::DisplayObject* button = target->parent();
    if (button && button->alpha() < 1) return;
    // The touched object itself must bear one of the two names; a touch on anything else is
    // ignored.
    if (target->name() == YES) answerSelected(true);
    if (target->name() == NO) answerSelected(false);
}

void DecisionBox::answerSelected(bool yesSelected) {
    if (killed_) return;
    // The box goes first because killMe frees the pool by its fixed name: a new question opened by
    // the menu would draw into the same pool and lose its picture if this ran later. The box may
    // be destroyed by the time killMe returns, so nothing after it may use a member.
    killMe();
    if (auto menu = GlobalVars::currentMenu) menu->decisionComplete(yesSelected);
}

void DecisionBox::killMe() {
    if (killed_) return;
    killed_ = true;
    // Leaving the parent may drop the last outside reference; this one keeps the box alive to the
    // end of the function.
    auto self = shared_from_this();
    removeButtons();
    TexturePack::deleteTexturePack(POOL);
    removeChildren(0, -1, true);
    removeFromParent(true);
}
