#pragma once

#include <memory>

class SailorObject;

// The running game. Held by GlobalVars::gameDataObject while a game is on.
class GameDataObject {
public:
    // The player's leader.
    std::shared_ptr<SailorObject> myCaptainObject;
    // The computer side of the coming or current land battle (or parley).
    std::shared_ptr<SailorObject> computerCaptainObject;
};
