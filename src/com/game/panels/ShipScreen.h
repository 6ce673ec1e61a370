#pragma once

#include <string>

#include "platform/display/Sprite.h"

// The information screen laid over the map: one page at a time, chosen by
// the panel host's tabs. This is what the host relies on; the pages grow
// from here.
class ShipScreen : public platform::Sprite {
public:
    static inline const std::string PHASE_CREW = "phaseCrew";
    static inline const std::string PHASE_DECK = "phaseDeck";
    static inline const std::string PHASE_CAPTAIN = "phaseCaptain"; // also the first page
    static inline const std::string PHASE_LEADERS = "phaseLeaders";
    static inline const std::string PHASE_ISLANDS = "phaseIslands";
    static inline const std::string PHASE_OPTIONS = "phaseOptions";
    static inline const std::string NAME = "ShipScreen";

    ShipScreen();

    // The page shown; empty once the host has closed the screen.
    std::string shipPhase;

    // Shows the named page.
    virtual void changePhase(const std::string& phase);
    // Tears the screen down and takes it off its parent.
    virtual void killMe();

private:
    bool arrived_ = false;
};
