// The realm's special events: drawn at the player's turn, counted down, and
// the one-time effects of the instant ones.

#include <vector>

#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/UNumber.h"

namespace {

constexpr int LAST_PROVINCE = 33;
constexpr int MUTINEERS_LOST = 3;
constexpr int REWARD_SOLDIERS = 10;

// Every province of the map, by id.
template <class Change> void forEachProvince(GameDataObject& game, Change change) {
    SailingWorld* map = RunningGame::map();
    for (int id = 1; id <= LAST_PROVINCE; ++id) {
        const auto p = game.getIsland(id);
        if (!p) continue;
        if (!change(*p)) continue;
        if (map) map->redrawIsland(id, p->provinceColor);
    }
}

} // namespace

void GameDataObject::createEmptySpecialEvent() {
    specialEventObject = tomeOfSpecialEvents::getSpecialEvent(false);
    specialEventTurnsRemaining = 0;
}

void GameDataObject::doInstantSpecialEvent() {
    if (!specialEventObject || !myCaptainObject) return;
    SailorObject& player = *myCaptainObject;
    switch (specialEventObject->eventNumber) {
    case tomeOfSpecialEvents::SPECIAL_EVENT_THE_HEIST:
        player.changeGold(-UNumber::toInt(player.gold * 0.5), true);
        break;
    case tomeOfSpecialEvents::SPECIAL_EVENT_THE_DESERTERS:
        player.loseEntireCrew();
        break;
    case tomeOfSpecialEvents::SPECIAL_EVENT_DRUMS_OF_WAR: {
        std::vector<int> everyone;
        for (int n : {1, 2, 3, 4, 7, 8, 9, 10})
            if (n != player.characterNum) everyone.push_back(n);
        player.enemiesArray = everyone;
        break;
    }
    case tomeOfSpecialEvents::SPECIAL_EVENT_THE_MUTINEERS:
        player.changeCrew(-MUTINEERS_LOST, 0, true);
        player.payCrew();
        break;
    case tomeOfSpecialEvents::SPECIAL_EVENT_BENEFACTOR:
        player.changeGold(player.gold, true);
        break;
    case tomeOfSpecialEvents::SPECIAL_EVENT_EARTHQUAKE:
        forEachProvince(*this, [](SeaObject& p) {
            p.dugHere = false;
            return true;
        });
        break;
    case tomeOfSpecialEvents::SPECIAL_EVENT_RAIDERS:
        forEachProvince(*this, [](SeaObject& p) {
            if (p.isStronghold) return false;
            p.improved = false;
            p.itemValue = UNumber::ceilToInt(p.itemValue * 0.5);
            return true;
        });
        break;
    case tomeOfSpecialEvents::SPECIAL_EVENT_REWARD_AD:
        player.changeCrew(REWARD_SOLDIERS, 0, true);
        break;
    default:
        break;
    }
}
