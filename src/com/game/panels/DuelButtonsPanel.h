#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

class twsBtn;

// The player's command bar in single combat: at the start of each of the
// player's turns four round buttons bounce out from a home point below the
// screen centre ("Vault", "Heal (n)", "Slash", "Cut"); the first click closes
// the bar and hands its action to the player's fighter. Each opening slides
// the two battle scrolls in; the duel's end slides them away and empties it.
class DuelButtonsPanel : public platform::Sprite {
public:
    static inline const std::string SECTION = "duelButtons";
    static constexpr int HOME_X = 0, HOME_Y = 320, SPACING = 75;
    static constexpr double OPEN_S = 0.5, CLOSE_S = 0.25, SCROLLS_MS = 100;

    DuelButtonsPanel();

    void activateButtons();
    void clickHandler(const platform::Touch& touch);
    void doAction(const std::string& action);
    void hideButtons();
    void deactivateButtons();
    void showBattleScrolls();
    void setupEndBattlePanel(bool victory);
    void removePanels();
    // Tears the bar down; safe to repeat.
    virtual void killMe();

    int battlePhase = 0;
    bool canClick = false;
    std::shared_ptr<twsBtn> buttonSlash, buttonCut, buttonBandage, buttonVault;
    int xpos = HOME_X, ypos = HOME_Y, xSpacing = SPACING;
    std::string section = SECTION;
    // The heal button's label as last built.
    std::string bandageLabel;

private:
    std::shared_ptr<twsBtn> makeButton(int icon, const std::string& label, const std::string& name, int slot);
    bool playersTurn() const;
    bool arrived_ = false, tornDown_ = false;
};
