#include "com/game/menu/LoadingScreen.h"

#include <numbers>

namespace {
constexpr double TICK_RADIANS = 2 * std::numbers::pi / 180; // a full turn takes 180 ticks
} // namespace

LoadingScreen::LoadingScreen(std::string loadPhase)
    : loadingWheel(std::make_shared<platform::Sprite>()),
      loadingWheel2(std::make_shared<platform::Sprite>()) {
    (void)loadPhase; // the screen looks the same whatever is being loaded
    setName("LoadingScreen");
    addChild(loadingWheel2);
    addChild(loadingWheel);
}

void LoadingScreen::updateLoadingBar() {
    loadingWheel->setRotation(loadingWheel->rotation() + TICK_RADIANS);
    loadingWheel2->setRotation(loadingWheel2->rotation() - TICK_RADIANS);
}
