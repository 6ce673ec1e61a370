#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

class SailorObject;

// One side's casualty counter over the battlefield: a blood splat that shows
// the side's dead and injured of the last exchange. Until it first shows it
// is an empty, untouchable layer at its place over the field.
class DeathStatsPanel : public platform::Sprite {
public:
    static inline const std::string PLAYER = "player";
    static inline const std::string COMPUTER = "computer";

    DeathStatsPanel(std::shared_ptr<SailorObject> cObj, std::string side);

    std::shared_ptr<SailorObject> cObj;
    std::string extString;
    std::string section;
};
