#include "com/game/panels/LeadersOverlay.h"

#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"

namespace {
constexpr int MONSTER_NUMBER_OFFSET = 11;
} // namespace

void LeadersOverlay::init(const std::shared_ptr<SailorObject>& leader) {
    shown_ = leader;
    leaderNum = leader ? leader->characterNum : 0;
    updateLeadersOverlay();
}

void LeadersOverlay::updateLeadersOverlay() {
    GameDataObject* game = RunningGame::game();
    const auto leader = shown_.lock();
    if (game && leader) game->cpuThinking = leader != game->myCaptainObject;
}

void LeadersOverlay::showWanderingMonster(int kind) {
    shown_.reset();
    leaderNum = MONSTER_NUMBER_OFFSET + kind;
}
