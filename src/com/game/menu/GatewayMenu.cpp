#include "com/game/menu/GatewayMenu.h"

#include "com/game/GlobalVars.h"

void GatewayMenu::setupScreen() {
    GlobalVars::gatewayMenu = std::static_pointer_cast<GatewayMenu>(shared_from_this());
    fadeIn();
}

void GatewayMenu::removeAssets() {
    if (GlobalVars::gatewayMenu.get() == this) GlobalVars::gatewayMenu = nullptr;
}
