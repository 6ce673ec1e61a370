#pragma once
#include "platform/display/Sprite.h"

#include <string>

// The d20 luck panel: a heading, the least roll needed, the event and a
// picture frame. This is the part the menus rely on (made with its texts,
// put on the stage, reporting its roll once); the dice and their
// animation grow from here.
class TestYourLuckPanel : public platform::Sprite {
public:
    TestYourLuckPanel(std::string headingString, int minRoll, std::string eventString, int tFrame);

    std::string headingString;
    int minRoll;
    std::string eventString;
    int tFrame;

    // "Roll at least N on this d20 dice."
    std::string rollText() const;
    // Ends the roll: reports it to the current menu exactly once (a
    // success when it reaches the least roll) and leaves the stage.
    void rollEnded(int roll);

private:
    bool reported_ = false;
};
