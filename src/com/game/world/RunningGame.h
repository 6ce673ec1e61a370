#pragma once

#include <string>

class BaseMenu;
class GameDataObject;
class SailingWorld;
class SaveGameObject;

// Where the campaign records reach the shared state: the running game, the
// saved progress, the current menu and the map view. Absent parts read as
// absent (or, for the saved progress, as a fresh record) so that records can
// be built and tested outside a running game.
class RunningGame {
public:
    RunningGame() = delete;
    static GameDataObject* game();
    // The running game, or a fresh record's values when none runs.
    static const GameDataObject& gameOrFresh();
    static const SaveGameObject& saved();
    static int gameMode();
    static BaseMenu* currentMenu();
    static SailingWorld* map();
    // The war council's wage policy in force (0 double to 3 none): the saved
    // one, except that the Death Imperium's army (leader 10) is never paid
    // while the player leads it. The saved policy is left as the player set it.
    static int armySalarySetting();
    // The special event in force, 0 when none.
    static int specialEventNumber();
    // A popup line on the current menu, when there is one.
    static void popup(const std::string& text, int kind);
};
