#include "com/game/panels/ColossusQuestOverlay.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/ParleyResult.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/Event.h"

ColossusQuestOverlay::ColossusQuestOverlay() {
    setName("ColossusQuestOverlay");
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (!arrived_) init();
        arrived_ = true;
    });
}

void ColossusQuestOverlay::init() {
    buttonNext = std::make_shared<twsBtn>(
        Buttons::BUTTON_BLANK, "To battle!", [this](const platform::Touch& t) { clickHandler(t); },
        Buttons::TYPE_RECTANGLE, ButtonTransitions::NONE);
    buttonNext->setName("buttonNext");
    buttonNext->setPosition(NEXT_X, NEXT_Y);
    addChild(buttonNext);
}

void ColossusQuestOverlay::clickHandler(const platform::Touch& touch) {
    auto target = touch.target.lock();
    if (!target || !target->parent() || target->parent()->alpha() < 1) return;
    if (target->parent()->name() != "buttonNext") return;
    const auto& hub = GlobalVars::worldMenu;
    if (hub && hub->overlayPanel) hub->overlayPanel->hideParleyPanel(ParleyResult::PARLEY_DUEL);
}

void ColossusQuestOverlay::endOverlayPanel() {
    if (ended_) return;
    ended_ = true;
    auto keep = weak_from_this().lock();
    removeEventListeners();
    removeChildren(0, -1, true);
    buttonNext = nullptr;
    TexturePack::deleteTexturePack(SECTION);
    removeFromParent(true);
}
