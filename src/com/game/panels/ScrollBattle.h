#pragma once

#include <memory>
#include <string>

#include "com/game/misc/StatusBar.h"
#include "com/game/panels/HeartBar.h"
#include "com/game/world/SailorObject.h"
#include "platform/display/Sprite.h"

// One side's battle scroll: the leader's army at a glance during a land
// battle or a duel. This is what the panel host relies on; the bars grow
// from here.
class ScrollBattle : public platform::Sprite {
public:
    static constexpr int SIDE_PLAYER = 1;
    static constexpr int SIDE_ENEMY = 2;

    ScrollBattle(std::shared_ptr<SailorObject> leader, int side, std::string phase);

    std::shared_ptr<SailorObject> captainObject;
    int side;
    std::string gamePhase; // the phase it was made for
    bool tornDown = false;

    // The per-frame refresh of the bars.
    virtual void update() {}
    // The leader's colossus gauge, made once the armies stand.
    virtual void createColossusHeartBar() { colossusHeartBarMade = true; }
    // Redraws the morale icon from the leader's morale.
    virtual void updateMorale() { shownMorale = captainObject ? captainObject->crewMorale : 0; }
    bool colossusHeartBarMade = false;
    // The side shows a boss: a monster, or a colossus in its army.
    bool hasColossus = false;
    // In a duel: the side's duel health as five hearts.
    std::shared_ptr<HeartBar> heartBar;
    int shownMorale = 0;
    // The four count bars, top to bottom (none in a duel).
    std::shared_ptr<StatusBar> firstBar, secondBar, thirdBar, fourthBar;
    std::string heartPool() const;
    // Tears the scroll down and takes it off its parent; safe to repeat.
    virtual void killMe();
};
