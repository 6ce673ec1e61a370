#include "com/game/panels/SurvivalUpgradePanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GatewayMenu.h"
#include "com/game/seaPhases/MissionAnim.h"
#include "platform/display/Event.h"

SurvivalUpgradePanel::SurvivalUpgradePanel() {
    setName("survivalUpgradePanel");
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        // On the next timer pass, not inside the card's own drawing, since the
        // card disposes of the panel as it takes over.
        if (!killed_ && !handBack_.active())
            handBack_ = platform::Timer::once(0, lifeToken(), [this] { endSurvivalUpgradePanel(); });
    });
}

SurvivalUpgradePanel::~SurvivalUpgradePanel() = default;

void SurvivalUpgradePanel::endSurvivalUpgradePanel() {
    if (killed_) return;
    auto gateway = GlobalVars::gatewayMenu;
    if (gateway && gateway->missionAnim) gateway->missionAnim->continueChapterAnim();
}

void SurvivalUpgradePanel::killMe() {
    if (killed_) return;
    killed_ = true;
    handBack_.cancel();
    removeEventListeners();
    removeFromParent(true);
}
