#pragma once
#include "platform/display/Sprite.h"

#include <memory>
#include <string>

class LoadingScreen;

// The root of the game's display, created by the entry object once start-up
// has run. For now it is an empty root: the display root proper (loading
// the shared services and switching menus) grows from here.
class GamePortal : public platform::Sprite {
public:
    GamePortal() { setName("GamePortal"); }

    // The achievement hook: it takes an Achievements id and does nothing with it.
    virtual void setAchievement(const std::string& id = "") { (void)id; }

    // The loading screen shown last; kept after it is taken down.
    std::shared_ptr<LoadingScreen> loadingScreen;
};
