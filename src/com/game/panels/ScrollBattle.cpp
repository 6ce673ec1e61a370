#include "com/game/panels/ScrollBattle.h"

#include "com/game/misc/GamePhases.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/Event.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

ScrollBattle::ScrollBattle(std::shared_ptr<SailorObject> leader, int side, std::string phase)
    : captainObject(std::move(leader)), side(side), gamePhase(std::move(phase)) {
    setName(side == SIDE_PLAYER ? "heroScrollBattle" : "enemyScrollBattle");
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
    if (gamePhase == GamePhases::CAPTAIN_BATTLE && captainObject) {
        heartBar = addChild(std::make_shared<HeartBar>(captainObject->currentDuelHealth,
                                                       captainObject->maxDuelHealth, heartPool()));
        // The enemy's scroll hangs from the screen's right edge.
        if (side == SIDE_ENEMY) heartBar->setX(-HeartBar::HEARTS * HeartBar::SPACING);
    } else if (captainObject) {
        hasColossus = captainObject->isMonster || captainObject->troopsColossus > 0;
    }
}

std::string ScrollBattle::heartPool() const {
    return "heartBar" + std::to_string(side);
}

void ScrollBattle::killMe() {
    if (tornDown) return;
    tornDown = true;
    auto keep = weak_from_this().lock();
    removeEventListeners();
    removeChildren(0, -1, true);
    if (heartBar) TexturePack::deleteTexturePack(heartPool());
    heartBar = nullptr;
    // Its slide goes with it.
    if (platform::App::current()) platform::Tween::killTweensOf(this);
    removeFromParent(true);
}
