#include "com/game/menu/GatewayMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/MenuName.h"
#include "com/game/seaPhases/DeathPhase.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/textureAtlas/TexturePack.h"

namespace {
int savedGameMode() {
    return GlobalVars::saveGameObject ? GlobalVars::saveGameObject->gameMode : 0;
}
} // namespace

GatewayMenu::GatewayMenu() {
    setName(MenuName::GATEWAY_MENU);
}

GatewayMenu::~GatewayMenu() = default;

void GatewayMenu::setupScreen() {
    GlobalVars::gatewayMenu = std::static_pointer_cast<GatewayMenu>(shared_from_this());
    killLiveWorldMenu();
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->killPreloaderMovie();
    // No delayed buttons: the gateway has none.
    drawScreen();
}

void GatewayMenu::killLiveWorldMenu() {
    auto world = GlobalVars::worldMenu;
    if (!world || world->tornDown()) return;
    // The gateway is not yet in the portal's list of menus while it sets
    // itself up, so the play screen leaving it would have the portal open
    // the gateway a second time; that request is not ours and is dropped.
    GamePortal* portal = GlobalVars::gamePortal.get();
    const bool wasPending = portal && portal->navigationPending();
    world->killMe();
    if (portal && !wasPending && portal->navigationPending()) portal->navMenuTo(std::nullopt);
}

void GatewayMenu::drawScreen() {
    section = POOL;
    if (GlobalVars::loadingDeathPhase) {
        loadDeathPhase();
        return;
    }
    const SaveGameObject* saved = GlobalVars::saveGameObject.get();
    if (saved && saved->gameMode == GameModes::CAMPAIGN && saved->showChapterStart)
        addChapterAnim();
    else
        addMissionAnim();
}

void GatewayMenu::createWorldMenu() {
    if (tornDown() || worldMenuTimer_.active()) return;
    if (savedGameMode() == GameModes::SURVIVAL) {
        // Survival keeps its record: the opponent, the rounds and the upgrades carry over.
        navMenuTo(MenuName::WORLD_MENU, MenuName::GATEWAY_MENU);
        return;
    }
    auto game = std::make_shared<GameDataObject>();
    GlobalVars::gameDataObject = game;
    game->doContinueCampaign();
    worldMenuTimer_ = platform::Timer::once(WORLD_MENU_DELAY_MS, lifeToken(), [this] { gotoWorldMenu(); });
}

void GatewayMenu::gotoWorldMenu() {
    navMenuTo(MenuName::WORLD_MENU, MenuName::GATEWAY_MENU);
}

void GatewayMenu::loadDeathPhase() {
    GlobalVars::loadingDeathPhase = false;
    killLiveWorldMenu();
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->killLoadingScreen();
    GlobalVars::gamePaused = true;
    if (deathPhase) deathPhase->killMe();
    deathPhase = std::make_shared<DeathPhase>();
    addChild(deathPhase);
}

void GatewayMenu::removeAssets() {
    worldMenuTimer_.cancel();
    TexturePack::deleteTexturePack(POOL);
    if (GlobalVars::gatewayMenu.get() == this) GlobalVars::gatewayMenu = nullptr;
}
