// The display root's loading screen: shown, kept on top and taken down.
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/LoadingScreen.h"

#include "com/game/GlobalVars.h"
#include "com/game/seaPhases/MissionAnim.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/runtime/App.h"
#include "platform/runtime/FrameLog.h"

#include <string>
#include <utility>
#include <vector>

void GamePortal::doLoadingScreen(const std::string& loadPhase) {
    // Every picture goes but those made ahead for this screen and for the
    // start card that follows it, which wait unfiled.
    std::vector<std::string> kept = MissionAnim::poolsAhead();
    kept.push_back(LoadingScreen::SECTION);
    PicturesAhead::forgetAllBut(kept);
    std::vector<std::pair<std::string, std::string>> filed;
    for (const auto& pack : TexturePack::filedPacks())
        filed.emplace_back(pack->pool, pack->sequence);
    for (const auto& [pool, sequence] : filed)
        TexturePack::deleteTexturePack(pool, sequence);
    setCursor(HOURGLASS_CURSOR);
    if (loadingScreen) loadingScreen->killMe();
    loadingScreen = std::make_shared<LoadingScreen>(loadPhase);
    platform::FrameLog::setScene(loadPhase + " loading");
    loadingScreen->setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    platform::App::current()->stage().addChild(loadingScreen);
    // Each showing has its own; a later call does not cancel it.
    platform::Timer::once(KEEP_ON_TOP_DELAY_MS, lifeToken(), [this] { beginLoading(); }).detach();
}

void GamePortal::beginLoading() {
    loadingStuff = true;
}

void GamePortal::keepLoadingScreenOnTop() {
    if (!loadingStuff || !loadingScreen || loadingScreen->killed()) return;
    platform::App::current()->stage().addChild(loadingScreen);
}

void GamePortal::killLoadingScreen() {
    loadingStuff = false;
    if (!loadingScreen) return;
    platform::FrameLog::setScene(GlobalVars::currentMenuName);
    loadingScreen->killMe();
    // Bound to this screen: a newer one shown in the meantime is left alone.
    std::weak_ptr<LoadingScreen> removed = loadingScreen;
    platform::Timer::once(FOLLOW_UP_REMOVAL_MS, lifeToken(), [this, removed] {
        if (auto screen = removed.lock()) reallyKillLoadingScreen(screen);
    }).detach();
}

void GamePortal::reallyKillLoadingScreen(const std::shared_ptr<LoadingScreen>& screen) {
    if (screen) screen->killMe();
}
