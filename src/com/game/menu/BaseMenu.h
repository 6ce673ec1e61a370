#pragma once
#include "platform/display/Sprite.h"

#include <string>

// The base of every full-screen menu. This is the part the entry object
// relies on; the menu base class proper builds the rest on it.
class BaseMenu : public platform::Sprite {
public:
    // The quit question of the menu (Escape on the desktop).
    virtual void doQuitPrompt() {}
    // Ends the menu's screen; the splash moves on when its intro video ends.
    virtual void endScreen() {}

    // One rising popup text line in the look of a PopupTypes kind (the
    // campaign's news, gold, morale and soldier changes).
    virtual void addPopupText(const std::string& text, int kind = 1, int yOffset = 14,
                              bool permanent = false) {
        (void)text;
        (void)kind;
        (void)yOffset;
        (void)permanent;
    }

    // The menu's own phase name: the world menu holds the running game
    // phase here, the joust and cliff-diving screens their own steps.
    std::string gamePhase;
};
