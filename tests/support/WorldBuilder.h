#pragma once
#include <functional>
#include <memory>
#include <vector>

class GameDataObject;
class Island;
class OverlayPanel;
class SailingWorld;
class SailorObject;
class SaveGameObject;
class SeaObject;
class WorldMenu;

namespace testsupport {

// The realm as the tests play it: the real map's 33 provinces (and the empty
// slot 0) defined as a new game defines them, a map token for each, and the
// leaders in turn order, each owning and standing on his home.
class WorldBuilder {
public:
    using TokenMaker = std::function<std::shared_ptr<Island>(std::shared_ptr<SeaObject>)>;

    // How each leader of a whole realm starts.
    struct Leaders {
        bool playerSeat = true;  // the first leader is the player's
        bool playerArmed = true; // false: the player's leader starts with no soldiers
        int gold = 200;
        int light = 10;
        int ranged = 5;
    };

    // The eight leaders of a conquest, in turn order.
    static const std::vector<int>& realmLeaders();

    // Saved progress of a conquest of the realm with small starting areas,
    // installed as the running game's.
    static std::shared_ptr<SaveGameObject> conquestProgress();

    // The menu holds the map and the panel host, and is the current and the
    // world menu.
    static void seat(const std::shared_ptr<WorldMenu>& menu, const std::shared_ptr<SailingWorld>& map,
                     const std::shared_ptr<OverlayPanel>& panels);

    WorldBuilder(GameDataObject& game, SailingWorld& map) : game_(game), map_(map) {}

    // The tokens of the provinces built after this; a plain token by default.
    WorldBuilder& tokens(TokenMaker maker);

    // A fresh province list on the game and a token each on the map.
    WorldBuilder& provinces();

    // One leader after those already in the game; player makes him the
    // player's leader. With a marker he also has his token on the map.
    std::shared_ptr<SailorObject> addLeader(int number, bool player, bool marker = true);

    // The game counts the leaders it holds.
    void countLeaders();

    // Provinces and the eight leaders of a conquest, each with his starting
    // gold and army.
    WorldBuilder& realm(const Leaders& leaders);
    WorldBuilder& realm() { return realm(Leaders{}); }

private:
    GameDataObject& game_;
    SailingWorld& map_;
    TokenMaker tokens_;
};

} // namespace testsupport
