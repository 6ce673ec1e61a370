/*
 * Gives a page over the title screen its Back button and a tear-down that runs once. A press
 * reaches clickHandler, which calls the subclass's goBack and then killMe; that order matters, as
 * title() finds the title through the parent and the panel has none afterwards.
 */
#include "com/game/menu/TitlePanel.h"

#include "com/game/menu/MainMenu.h"
#include "com/game/misc/Buttons.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/runtime/App.h"

TitlePanel::TitlePanel(std::string sectionName) : section(std::move(sectionName)) {
    setTouchable(true);
}

MainMenu* TitlePanel::title() const {
    return dynamic_cast<MainMenu*>(parent());
}

void TitlePanel::activateButtons() {
    deactivateButtons();
    buttonBack = std::make_shared<twsBtn>(Buttons::BUTTON_BACK, BACK_LABEL,
                                          [this](const platform::Touch& touch) { clickHandler(touch); });
    buttonBack->setName("buttonBack");
    const platform::Viewport v = platform::App::current()->viewport();
    buttonBack->setPosition(v.screenRight() - BACK_FROM_EDGE, v.screenHeightInStage() - BACK_FROM_EDGE);
    addChild(buttonBack);
}

void TitlePanel::deactivateButtons() {
    if (!buttonBack) return;
    buttonBack->removeFromParent(true);
    buttonBack = nullptr;
}

void TitlePanel::clickHandler(const platform::Touch& touch) {
    const auto picture = touch.target.lock();
    const platform::DisplayObject* button = picture ? picture->parent() : nullptr;
    if (!button || button->name() != "buttonBack") return;
    // Holds the panel until the handler ends, as killMe may drop the last other reference.
    auto keep = shared_from_this();
    goBack();
    killMe();
}

void TitlePanel::killMe() {
    if (killed_) return;
    // Set before anything else, so a call coming back in during the tear-down returns at once.
    killed_ = true;
    auto keep = shared_from_this();
    removeAssets();
    TexturePack::deleteTexturePack(section);
    deactivateButtons();
    removeEventListeners();
    removeChildren(0, -1, true);
    // Must come before removeFromParent, after which title() is null.
    if (MainMenu* menu = title()) menu->forgetPanel(this);
    removeFromParent(true);
}
