#pragma once
#include "com/game/menu/TitlePanel.h"
#include "platform/display/EventDispatcher.h"
#include "platform/runtime/Timer.h"

#include <array>
#include <memory>
#include <string>

namespace platform {
class Clip;
class Image;
class Event;
} // namespace platform
class NewGamePanel;
class SaveGameObject;

// The page of the three campaign save slots A, B and C (1, 2, 3). Opened by
// the title's "Load Campaign" it loads the campaign of a used slot (load
// mode, loadingFromSavedGame set); opened by the wizard's campaign card it
// takes a slot for a new campaign, asking before it overwrites one (choose
// mode). In both, a used slot can be deleted after a confirmation. The mode
// is read afresh at every draw and press.
class LoadGamePanel : public TitlePanel {
public:
    static inline const std::string SECTION = "loadGamePanel";
    static inline const std::string SEQUENCE = "screenImage";
    static inline const std::string CLIP = "LoadGameMC";

    static inline const std::string HEADING_LOAD = "Select a campaign to load from the slots below.";
    static inline const std::string HEADING_CHOOSE = "Select a save game slot to use for this campaign.";
    static inline const std::string USE_SLOT = "Click to use Save Game ";
    static inline const std::string HEADING_OVERWRITE = "Overwrite this save game?";
    static inline const std::string HEADING_DELETE = "Delete this save game?";
    static inline const std::string REACHED = "This campaign save reached ";
    static inline const std::string ASK_OVERWRITE =
        ".\n\nWould you like to overwrite it and start a new campaign in this slot?";
    static inline const std::string ASK_DELETE =
        ".\n\nWould you like to delete the save and free up the slot? ( This cannot be reversed!) ";
    static inline const std::string LABEL_OVERWRITE = "Yes, overwrite!";
    static inline const std::string LABEL_DELETE = "Yes, delete!";
    static inline const std::string LABEL_NO = "No, cancel.";
    static inline const std::string LABEL_DELETE_SLOT = "Delete";
    static inline const std::string LOAD_FAILED = "This save could not be read.";
    static inline const std::string EMPTY_SLOT_SOUND = "cannotAfford";
    static inline const std::string DELETED_SLOT = "Unused";

    static constexpr double LOAD_AFTER_MS = 1000;
    static constexpr double PAGE_TOP = 10;
    static constexpr double SLOT_SIDE = 290;
    static constexpr double SLOT_SPACING = 310;
    // From the page's top: the slots' centres, and the answers on the confirmation page.
    static constexpr double SLOT_CENTRE_Y = 225;
    static constexpr double YES_Y = 330, NO_Y = 420;
    // The Delete button: at the slot's lower right, at half size.
    // In the slot's lower right corner, inside its frame, its label readable.
    static constexpr double DELETE_RIGHT_OF_CENTRE = 95, DELETE_BELOW_CENTRE = 82;
    static constexpr double DELETE_SCALE = 0.72;

    LoadGamePanel();
    ~LoadGamePanel() override;

    int gameNum = 0;
    std::string saveGameText;
    bool deleteGame = false;
    bool askDecisionMode = false;
    // The slot page says the last load failed, until the page changes.
    bool loadFailed = false;
    std::shared_ptr<platform::Image> screenBG;
    // The filled page, as last drawn.
    std::unique_ptr<platform::Clip> screenClip;
    std::shared_ptr<twsBtn> buttonLoadGameA, buttonLoadGameB, buttonLoadGameC;
    std::shared_ptr<twsBtn> buttonDeleteGameA, buttonDeleteGameB, buttonDeleteGameC;
    std::shared_ptr<twsBtn> buttonYes, buttonNo;

    void drawScreen();
    void addBG();
    void activateButtons() override;
    void deactivateButtons() override;
    void clickHandler(const platform::Touch& touch) override;
    void doDecision(int slot, const std::string& caption);
    void doDecisionComplete(bool yes);
    void doGameTriggered(int slot);
    void prepareNewGame();
    void doCloseLoadGamePanel();
    void doLoadGame();
    void continueDoLoadGame();
    void loadGameDataObjectComplete(platform::Event& event, bool success);
    void continueGame();

    // The page's slot places on the stage, slot 1 to 3.
    static platform::Point slotCentre(int slot);

protected:
    void goBack() override;
    void removeAssets() override;

private:
    platform::Timer loadTimer_;
    platform::EventDispatcher::ListenerId loadListener_ = 0;
    bool listening_ = false;
    // The record as it stood before a load, put back if the load fails.
    std::shared_ptr<SaveGameObject> beforeLoad_;

    static bool loadMode();
    NewGamePanel* wizard() const;
    void stopListening();
    void scaleButtons();
    void redraw();
    // A new campaign's save keeps every other slot the save file holds.
    static void keepOtherSlotsOfTheFile(int slot);
};
