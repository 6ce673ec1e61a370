#pragma once
#include "com/game/menu/BaseMenu.h"

// The gateway between campaign phases. For now it only makes itself known
// as the gateway while it lives; the chapter and mission cards it shows
// grow from here.
class GatewayMenu : public BaseMenu {
public:
    void setupScreen() override;
    void removeAssets() override;
};
