#include "com/game/panels/CrystalBallPanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "platform/runtime/App.h"

CrystalBallPanel::CrystalBallPanel(std::shared_ptr<SailorObject> leader) : leader(std::move(leader)) {
    setName(NAME);
    addEventListener(platform::Event::ADDED_TO_STAGE, [](platform::Event&) {
        platform::App::current()->setCursor(GamePortal::CUSTOM_CURSOR);
    });
}

void CrystalBallPanel::endPanel(bool forcePirateCouncil) {
    if (auto hub = GlobalVars::worldMenu) hub->endCrystalBallPanel(forcePirateCouncil);
}
