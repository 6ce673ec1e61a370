#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace platform {
class Clip;
class Image;
class Quad;
} // namespace platform
class SailorObject;
class StatusBar;
class twsBtn;
struct DigOutcome;
struct EventRecord;

// The event card: the modal card that reports what has just happened on the
// map (a battle, a dig, a find, a special event, a refused move, a lost
// turn). It builds itself when put on screen, pays the record's rewards at
// once (experience a second later), and on "Done" hands the record back to
// the panel host, whose continuation takes the game on.
class EventsPanel : public platform::Sprite {
public:
    static inline const std::string SECTION = "EventsPanel";
    static inline const std::string NAME = "EventsPanel";
    static constexpr const char* CLIP = "EventsPanelMC";
    static constexpr double GROW_SECONDS = 0.33;
    static constexpr double SHADE_SECONDS = 0.3, SHADE_ALPHA = 0.6, SHADE_SCALE = 1.1;
    static constexpr double BUTTON_Y = 215, BATTLE_BUTTON_DROP = 50;
    // The experience bar: its full width and height, and where it sits on the card.
    static constexpr double XP_FULL_WIDTH = 348, XP_BAR_HEIGHT = 45;
    static constexpr double XP_BAR_X = -174, XP_BAR_Y = 120, XP_BATTLE_BAR_Y = 24;
    static constexpr double XP_PANEL_DELAY = 0.5, XP_PANEL_FADE = 0.5, XP_TEXT_FADE = 1;
    static constexpr double XP_EASE_SHARE = 0.02;
    static constexpr double FLASH_RISE = 1.05, FLASH_FALL = 0.99, FLASH_START = 0.1;
    // Confetti of a level-up: its particle frame, below the stage's bottom edge, for seconds.
    static constexpr int CONFETTI_FRAME = 11;
    static constexpr double CONFETTI_BELOW = 40, CONFETTI_SECONDS = 3;
    // Portrait frames of garrisons follow the leaders' and monsters' own.
    static constexpr int GARRISON_PORTRAIT_BASE = 20;
    // Looks of the dig's result strip.
    static constexpr int STRIP_PLAIN = 1, STRIP_FAILURE = 5, STRIP_SUCCESS = 11;
    // Fixed rewards of the collectables.
    static constexpr int TREASURE_MIN = 100, TREASURE_MAX = 250;
    static constexpr int MERCENARIES_MIN = 10, MERCENARIES_MAX = 25;
    static constexpr int LAUREL_DIG_XP = 50, ARTEFACT_XP = 100, GOLD_XP_DIVISOR = 4, SMALL_GOLD = 30;

    explicit EventsPanel(std::shared_ptr<EventRecord> evtObj);
    ~EventsPanel() override;

    std::string section = SECTION;
    std::shared_ptr<EventRecord> eventObject;
    std::function<void()> nextFunction;
    int eFrame = 0;
    bool panelAdded = false;
    // The card's art as it was filled in, kept for what it shows.
    std::unique_ptr<platform::Clip> eventsPanelMC;
    std::shared_ptr<platform::Image> eventsPanelImage;
    std::shared_ptr<platform::Quad> blueQuad;
    std::shared_ptr<twsBtn> buttonExit;

    // --- Experience panel ---
    int xpGained = 0;
    std::string xpText;
    int xpWidth = 0;
    std::shared_ptr<StatusBar> xpBar, xpBarWhite;
    std::shared_ptr<platform::Sprite> xpBarVial;
    std::shared_ptr<platform::Image> xpPanel, xpTextImage;
    // The progress text as it was filled in.
    std::string xpProgressText;
    bool laurelGained = false;

    // The build: pauses, shades, fills the art for the kind, pays the rewards.
    virtual void addPanel();
    virtual void activateButtons();
    virtual void deactivateButtons();
    virtual void clickHandler(const platform::Touch& touch);
    // The close: the turn flags, the map's command bar, the host, the tear-down.
    virtual void endEventsPanel();
    virtual void killMe();

    virtual void addBlueQuad();
    virtual void hideBlueQuad();
    virtual void killBlueQuad();

    // --- Experience (the battle and dig cards) ---
    virtual void addXPPanels(bool isWinner, int amount, const std::string& reason);
    virtual void giftXP(int amount);
    virtual void updateXPBar(bool startXP);
    // The per-frame step of the bars.
    virtual void doUpdate();

    // The dig: rolls, applies and writes the outcome into the record.
    virtual void setupDig();

    bool killed() const { return killed_; }

protected:
    // Each frame from the build on: the card gives way to the information
    // screen or a shop opened over it.
    virtual void checkPanelVisible();

private:
    bool arrived_ = false, killed_ = false, closing_ = false;

    void init();
    void fillKind();
    void fillBattle(bool won);
    void fillTreasure();
    void fillMercenaries();
    void fillLaurel();
    void fillSpecial();
    void applyDig(const DigOutcome& outcome);
    void growIn();
    void closeSteps();
    static void sound(const std::string& key);
    static SailorObject* player();
};
