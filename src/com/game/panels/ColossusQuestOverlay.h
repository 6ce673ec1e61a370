#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

class twsBtn;

// The card before each duel of a colossus mission. This is what the panel
// host relies on: its "To battle!" button hands the duel code to the host.
// The card's art and the duel's set-up grow from here.
class ColossusQuestOverlay : public platform::Sprite {
public:
    static inline const std::string SECTION = "colossusQuestOverlay";
    static constexpr double NEXT_X = 270, NEXT_Y = 152;

    ColossusQuestOverlay();

    std::shared_ptr<twsBtn> buttonNext;

    // Removes the card's buttons, listeners, children and pool and takes it
    // off the screen; safe to repeat.
    virtual void endOverlayPanel();

protected:
    virtual void clickHandler(const platform::Touch& touch);

private:
    bool arrived_ = false, ended_ = false;
    void init();
};
