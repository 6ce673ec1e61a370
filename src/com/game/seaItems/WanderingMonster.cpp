#include "com/game/seaItems/WanderingMonster.h"

#include "com/game/tomes/tomeOfKnowledge.h"

WanderingMonster::WanderingMonster(int kind, int provinceNum)
    : mNum(kind), currentProvinceNum(provinceNum), lastProvinceNum(provinceNum) {
    const auto& names = tomeOfKnowledge::monsterNamesArray;
    if (kind >= 0 && kind < static_cast<int>(names.size()))
        monsterName = names[static_cast<std::size_t>(kind)];
}
