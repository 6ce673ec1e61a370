#pragma once
// The shared state a land battle reads, without the map: a game between the
// player's leader 1 and the computer's leader 4 over empty provinces, with
// the world menu as the battle's host. For the battle's tests and benchmarks.
#include <memory>

class GameDataObject;
class SaveGameObject;
class SailorObject;
class WorldMenu;

namespace testsupport {

struct BattleWorld {
    std::shared_ptr<GameDataObject> game;
    std::shared_ptr<SaveGameObject> saved;
    std::shared_ptr<WorldMenu> hub;
    std::shared_ptr<SailorObject> player, computer;
};

// A fresh run of the shared state, seeded, on a 1024x768 stage, in the given
// game mode and the land battle's phase.
BattleWorld setUpBattleWorld(int gameMode);

} // namespace testsupport
