#pragma once
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

#include <memory>
#include <string>

class twsBtn;
class MainMenu;

// A page laid over the title screen as its child (the wizard, the save
// slots, the credits): it is no menu of its own. It puts a Back button in
// the screen's bottom-right corner, hands the screen back to the title
// through the title's return call, and frees its pool when it goes.
class TitlePanel : public platform::Sprite {
public:
    static constexpr double BACK_FROM_EDGE = 70;
    static inline const std::string BACK_LABEL = "Back";

    explicit TitlePanel(std::string section);

    // The panel's texture pool.
    std::string section;
    std::shared_ptr<twsBtn> buttonBack;

    virtual void activateButtons();
    virtual void deactivateButtons();
    virtual void clickHandler(const platform::Touch& touch);
    // Tears the panel down and takes it off the title; a second call does nothing.
    void killMe();
    bool killed() const { return killed_; }

protected:
    // What Back does before the panel goes.
    virtual void goBack() = 0;
    // The panel's own pieces, before the common tear-down.
    virtual void removeAssets() {}
    // The title screen beneath, while the panel lies over it.
    MainMenu* title() const;

private:
    bool killed_ = false;
};
