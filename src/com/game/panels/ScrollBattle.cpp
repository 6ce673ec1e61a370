#include "com/game/panels/ScrollBattle.h"

#include "platform/display/Event.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

ScrollBattle::ScrollBattle(std::shared_ptr<SailorObject> leader, int side, std::string phase)
    : captainObject(std::move(leader)), side(side), gamePhase(std::move(phase)) {
    setName(side == SIDE_PLAYER ? "heroScrollBattle" : "enemyScrollBattle");
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

void ScrollBattle::killMe() {
    if (tornDown) return;
    tornDown = true;
    auto keep = weak_from_this().lock();
    removeEventListeners();
    removeChildren(0, -1, true);
    // Its slide goes with it.
    if (platform::App::current()) platform::Tween::killTweensOf(this);
    removeFromParent(true);
}
