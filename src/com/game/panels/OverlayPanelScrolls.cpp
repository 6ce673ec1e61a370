// The panel host's two battle scrolls, parked above the screen until a
// battle's command panel slides them in.
#include "com/game/GlobalVars.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

// The leader comes from the running game by side: a colossus quest uses the two arena gladiators,
// which the parley's settleSides fills, and other battles use the two captains. With no running
// game the leader stays null and the scroll is still made.
std::shared_ptr<ScrollBattle> OverlayPanel::makeScroll(int side, double x) {
    const GameDataObject* game = RunningGame::game();
    std::shared_ptr<SailorObject> leader;
    if (game) {
        const bool player = side == ScrollBattle::SIDE_PLAYER;
        if (game->isColossusQuest)
            leader = player ? game->arenaHeroGladiator : game->arenaVillainGladiator;
        else
            leader = player ? game->myCaptainObject : game->enemyCaptainObject;
    }
    auto scroll = std::make_shared<ScrollBattle>(leader, side, gamePhase);
    // This is the same height animateBattleScrolls(false) slides back to, so a new scroll and a
    // retracted one rest in the same place.
    scroll->setPosition(x, screenInStage().top() - SCROLL_PARKED);
    // Without an app the scroll is still returned and held, but stands on no stage.
    if (auto* app = platform::App::current()) app->stage().addChild(scroll);
    return scroll;
}

void OverlayPanel::addBattleScrolls() {
    const platform::Rect screen = screenInStage();
    heroScrollBattle = makeScroll(ScrollBattle::SIDE_PLAYER, screen.left() + SCROLL_INSET);
    enemyScrollBattle = makeScroll(ScrollBattle::SIDE_ENEMY, screen.right() - SCROLL_INSET);
}

void OverlayPanel::animateBattleScrolls(bool animIn) {
    const double top = screenInStage().top();
    // Both heights are measured from the visible top, read afresh on each call, so a screen that
    // changed since the scrolls were made is allowed for.
    const double y = animIn ? top + SCROLL_INSET : top - SCROLL_PARKED;
    // Each slide is the scroll's own: it ends when the scroll goes.
    if (heroScrollBattle)
        platform::Tween::to(*heroScrollBattle, SCROLL_SLIDE_S, {{"y", y}}, SCROLL_EASE)
            ->delay(HERO_SCROLL_DELAY_S);
    if (enemyScrollBattle)
        platform::Tween::to(*enemyScrollBattle, SCROLL_SLIDE_S, {{"y", y}}, SCROLL_EASE)
            ->delay(ENEMY_SCROLL_DELAY_S);
}

void OverlayPanel::killBattleScrolls() {
    for (auto* slot : {&heroScrollBattle, &enemyScrollBattle}) {
        if (!*slot) continue;
        // The local copy keeps the scroll alive once its slot is emptied. The slot is emptied
        // before killMe, so code reached from the tear-down finds no scroll there.
        auto scroll = *slot;
        *slot = nullptr;
        scroll->killMe();
    }
}

void OverlayPanel::update() {
    if (GlobalVars::gamePaused) return;
    if (gamePhase != GamePhases::LAND_BATTLE && gamePhase != GamePhases::CAPTAIN_BATTLE) return;
    if (heroScrollBattle) heroScrollBattle->update();
    if (enemyScrollBattle) enemyScrollBattle->update();
}
