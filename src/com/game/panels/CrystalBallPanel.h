#pragma once
#include "platform/display/Sprite.h"

#include <memory>

class SailorObject;

// The crystal ball, opened over the map for a fallen leader or for the
// wizard. It holds its leader and hands back to the world menu when it
// closes. (The ball's visions, favours and callers come with the ball.)
class CrystalBallPanel : public platform::Sprite {
public:
    static inline const std::string NAME = "crystalBallPanel";

    explicit CrystalBallPanel(std::shared_ptr<SailorObject> leader);

    std::shared_ptr<SailorObject> leader;

    // Closes the ball through the world menu; with forcePirateCouncil a
    // conquest goes on to its end.
    void endPanel(bool forcePirateCouncil = false);
};
