#include "com/game/panels/LandButtonsPanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/LandBattle.h"
#include "platform/display/Event.h"

LandButtonsPanel::LandButtonsPanel() {
    setName("LandButtonsPanel");
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (!arrived_) init();
        arrived_ = true;
    });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

void LandButtonsPanel::init() {
    const auto& hub = GlobalVars::worldMenu;
    if (!hub) return;
    if (hub->overlayPanel) hub->overlayPanel->animateBattleScrolls(true);
    if (hub->landBattle && !hub->landBattle->battleBegun)
        beginTimer_ = platform::Timer::once(BEGIN_BATTLE_DELAY_MS, lifeToken(), [] {
            const auto& hub = GlobalVars::worldMenu;
            if (hub && hub->landBattle) hub->landBattle->beginBattle();
        });
}

void LandButtonsPanel::killMe() {
    if (tornDown_) return;
    tornDown_ = true;
    auto keep = weak_from_this().lock();
    // A bar that a rebuild has replaced starts nothing.
    beginTimer_.cancel();
    removeEventListeners();
    removeChildren(0, -1, true);
    removeFromParent(true);
}

void LandButtonsPanel::setupMiniPanel() {
    ++miniPanelBuilds;
    buttonsActive = true;
}

void LandButtonsPanel::activateButtons() {
    buttonsActive = true;
}

void LandButtonsPanel::deactivateButtons() {
    buttonsActive = false;
}

void LandButtonsPanel::showCaptain(bool isHero, const std::string& text) {
    (void)isHero;
    (void)text;
}

void LandButtonsPanel::doComputerEnemyAI(bool meleeChoice) {
    // Until the computer's decisions come, it gives no order: its stages stay empty.
    (void)meleeChoice;
}
