#pragma once
// The world menu of a game nobody sits at: the crystal ball's notice of a
// fallen leader closes by itself, 10 ms after it opens.
#include <memory>

#include "com/game/menu/WorldMenu.h"
#include "com/game/world/SailorObject.h"
#include "platform/runtime/Timer.h"

namespace testsupport {

class UnattendedMenu : public WorldMenu {
public:
    void doCrystalBall(const std::shared_ptr<SailorObject>& leader) override {
        WorldMenu::doCrystalBall(leader);
        close_ = platform::Timer::once(CLOSE_MS, [this] { endCrystalBallPanel(false); });
    }

private:
    static constexpr double CLOSE_MS = 10;
    platform::Timer close_;
};

} // namespace testsupport
