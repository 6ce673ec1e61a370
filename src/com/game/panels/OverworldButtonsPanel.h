#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

class OverlayPanel;
class SailorObject;
class SeaObject;
class twsBtn;

// The player's command bar on the world map: a row of round buttons at the
// bottom of the screen (on mobile optionally two columns). It lies on the
// stage itself, above the panel host, so it watches the game every frame
// and hides itself while it must not be seen. The buttons are built once
// for a map scale and shown or hidden as the selection and the turn change;
// the rules stay in the turn engine, which the commands call.
class OverworldButtonsPanel : public platform::Sprite {
public:
    static inline const std::string NAME = "OverworldButtonsPanel";
    static constexpr double DESKTOP_SCALE = 0.75, MOBILE_SCALE = 1;
    static constexpr double DESKTOP_SPACING = 90, MOBILE_SPACING = 130;
    static constexpr double ROW_Y = -10;
    // Mobile: the row's (and the columns') left edge from the screen's.
    static constexpr double MOBILE_OFFSET = 260, MOBILE_OFFSET_MAX = 400, IOS_OFFSET_DIVISOR = 6.3;
    static constexpr double ADVERT_ROW_Y = -165, ADVERT_MOBILE_DX = 40;
    static constexpr double COLUMN_DX = 150, COLUMN_DY = 130, COLUMN_TOP = -455;
    static constexpr double WIZARD_COLUMN_DX = 300, ADVERT_COLUMN_DX = 75, ADVERT_COLUMN_Y = -610;
    static constexpr double UNSET_SCALE = -1;
    static constexpr int WIZARD_ICON_BASE = 250;

    static inline const std::string LABOUR_DISPUTE_TEXT =
        "You may not hire troops now because of a labour dispute.";
    static inline const std::string GREEN_PROMISE_TEXT =
        "You may not improve provinces while the Green Promise is in place.";
    static inline const std::string ENEMY_FACTION_TEXT = " is under the control of an enemy faction.";
    static inline const std::string BEYOND_BORDERS_TEXT = " is beyond our borders.";
    static constexpr const char* REFUSAL_SOUND = "CannotBuyNew";

    OverworldButtonsPanel();
    ~OverworldButtonsPanel() override;

    // --- The buttons; each one's name is its field name ---
    std::shared_ptr<twsBtn> buttonLastProvince, buttonNextProvince; // mobile only
    std::shared_ptr<twsBtn> buttonEndTurn, buttonMove, buttonTactics, buttonSell, buttonTransfer, buttonDig,
        buttonImprove, buttonWizard;
    std::shared_ptr<twsBtn> buttonRewardAd; // mobile only
    // The buttons in bar order, which is the order of the layout.
    std::vector<std::shared_ptr<twsBtn>> bArray;

    // The map scale the buttons were built for; unset at first, 0 after hidePanel(true).
    double currentScale = UNSET_SCALE;
    std::shared_ptr<SailorObject> selectedCaptainObject;
    int provinceNumber = 0;
    // The acting leader's province at the turn's start, then its neighbours.
    std::vector<int> provinceNumbersArray;
    // Place in that list; -1 (written by the turn engine each player turn) means not yet stepped.
    int provinceOrder = 0;

    // A province was selected: the cycle list, the buttons, and the bar shown.
    virtual void showPanel(int id, const std::shared_ptr<SeaObject>& seaObject = nullptr,
                           platform::Point pt = {});
    // Which commands are offered now, laid out; the flags change nothing.
    virtual void showButtons(bool tweenIn = false, bool wasHidden = false);
    virtual void setButtonAvailability();
    // Hides the bar; clearMe makes the next showPanel build the buttons anew.
    virtual void hidePanel(bool clearMe = false);
    // The move to the map's selected province, or the reason it is refused.
    virtual void doPreMoveCheck();
    virtual void clickHandler(const platform::Touch& touch);

    // Rebuilds every button when the map scale has changed since they were built.
    void checkMapScale();
    void createOverworldButtons();
    void deactivateButtons();
    virtual void killMe();

    // The buttons shown now, in bar order.
    std::vector<std::shared_ptr<twsBtn>> shownButtons() const;

private:
    bool killed_ = false;

    std::shared_ptr<twsBtn> makeButton(int icon, const std::string& label, const std::string& name);
    void layOutButtons();
    void layOutRow(const std::vector<std::shared_ptr<twsBtn>>& shown);
    void layOutColumns(const std::vector<std::shared_ptr<twsBtn>>& shown);
    double mobileOffset() const;
    void runCommand(const std::string& name);
    void stepProvince(int step);
    void openOverlay(void (OverlayPanel::*open)());
    void callWizard();
    void watchPause();
};
