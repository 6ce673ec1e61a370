#include "com/game/seaItems/WanderingMonster.h"

#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/tween/Tween.h"

namespace {
constexpr double SECONDS_PER_MAP_UNIT = 0.00075;
constexpr double SHORTEST_WALK = 0.2;
constexpr double LONGEST_WALK = 0.5;
} // namespace

WanderingMonster::WanderingMonster(int kind, int provinceNum)
    : mNum(kind), currentProvinceNum(provinceNum), lastProvinceNum(provinceNum) {
    const auto& names = tomeOfKnowledge::monsterNamesArray;
    if (kind >= 0 && kind < static_cast<int>(names.size()))
        monsterName = names[static_cast<std::size_t>(kind)];
}

void WanderingMonster::moveToProvince(int provinceId, bool instant) {
    currentProvinceNum = provinceId;
    SailingWorld* map = GlobalVars::worldMenu ? GlobalVars::worldMenu->sailingWorld.get() : nullptr;
    const auto token = map ? map->island(provinceId) : nullptr;
    if (!token) return;
    platform::Tween::killTweensOf(this);
    const double distance = snippets::findDistance(x(), y(), token->x(), token->y());
    const double seconds = std::clamp(distance * SECONDS_PER_MAP_UNIT, SHORTEST_WALK, LONGEST_WALK);
    if (instant) {
        setPosition(token->x(), token->y());
        return;
    }
    platform::Tween::to(*this, seconds, {{"x", token->x()}, {"y", token->y()}}, "linear");
}

void WanderingMonster::killMe() {
    platform::Tween::killTweensOf(this);
    removeFromParent(true);
}
