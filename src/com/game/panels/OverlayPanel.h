#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Image;
}
class AdventurePanel;
class ArenaPanel;
class BuyTroopsOverlay;
class CaptainOverlay;
class ColossusQuestOverlay;
class DuelButtonsPanel;
class EventsPanel;
class GarrisonOverlay;
class LandButtonsPanel;
class LeadersOverlay;
class OverworldButtonsPanel;
class ParleyPanel;
class ProvincesOverlay;
class ScrollBattle;
class ShipScreen;
class TacticsOverlay;
class ViewLandOverlay;
class twsBtn;
struct EventRecord;

// The heads-up layer of play, one per world menu, its origin at the screen
// centre. It is rebuilt for the phase at every resume: the map's cards and
// command bar, or a battle's two scrolls and its command panel; in every
// phase it carries the HUD buttons of its state (the map button, or the
// information screen's Close and tabs). It opens and closes the information
// screen and every modal dialog of play, hides and shows the map's cards
// around them, pauses the game and dims the screen, and turns a parley's
// outcome into the game's next step.
class OverlayPanel : public platform::Sprite {
public:
    static inline const std::string PHASE_DEFAULT = "phaseDefault"; // the map button alone
    static inline const std::string PHASE_SHIP = "phaseShip";       // the information screen and its tabs
    static inline const std::string PHASE_CAPTAIN = "phaseCaptain"; // the leader page alone: the level-up
    static inline const std::string POOL = "Overlay";
    static inline const std::string NAME = "OverlayPanel";

    static constexpr double CONTINUATION_DELAY = 250; // ms from a card's close to its continuation
    // Presses on a button fainter than this are ignored (still appearing, or dimmed).
    static constexpr double PRESS_ALPHA = 0.95;
    // The map button: an invisible hit area over the leader card at the top left.
    static constexpr double MAP_BUTTON_W = 160, MAP_BUTTON_H = 180;
    // Close, from the screen's top-right corner.
    static constexpr double CLOSE_FROM_RIGHT = 72, CLOSE_FROM_TOP = 95;
    // The highlight's place behind a tab, from the tab's origin.
    static constexpr double HIGHLIGHT_DX = -5, HIGHLIGHT_DY = -19;
    // The command bar's place on the stage, from the screen's left edge.
    static constexpr double COMMAND_BAR_X = 456, COMMAND_BAR_Y = 734;
    // The battle scrolls: in from the screen's edges, parked above its top.
    static constexpr double SCROLL_INSET = 10, SCROLL_PARKED = 300;
    static constexpr double SCROLL_SLIDE_S = 0.75, HERO_SCROLL_DELAY_S = 0.1, ENEMY_SCROLL_DELAY_S = 0.3;
    static constexpr const char* SCROLL_EASE = "easeOutBack";
    static constexpr const char* TOUCH_SOUND = "LeatherParchment_Grab"; // 1 to 3
    static inline const std::string FALLEN_HOME_TEXT = "Your home stronghold has fallen!";

    OverlayPanel();

    // --- State ---
    std::string overlayPhase = PHASE_DEFAULT;
    // The world menu's phase at the last rebuild.
    std::string gamePhase;

    // --- Panels of the phase ---
    std::shared_ptr<LeadersOverlay> leadersOverlay;
    std::shared_ptr<CaptainOverlay> captainOverlay;
    std::shared_ptr<ProvincesOverlay> provincesOverlay;
    std::shared_ptr<OverworldButtonsPanel> overworldButtonsPanel;      // on the stage itself
    std::shared_ptr<ScrollBattle> heroScrollBattle, enemyScrollBattle; // on the stage itself
    std::shared_ptr<LandButtonsPanel> landButtonsPanel;
    std::shared_ptr<DuelButtonsPanel> duelButtonsPanel;

    // --- Screens and dialogs, while shown ---
    std::shared_ptr<ShipScreen> shipScreen;
    std::shared_ptr<EventsPanel> eventsPanel;
    std::shared_ptr<ParleyPanel> parleyPanel;
    std::shared_ptr<AdventurePanel> adventurePanel;
    std::shared_ptr<ArenaPanel> arenaPanel;
    std::shared_ptr<BuyTroopsOverlay> buyTroopsOverlay;
    std::shared_ptr<ViewLandOverlay> viewLandOverlay;
    std::shared_ptr<GarrisonOverlay> garrisonOverlay;
    std::shared_ptr<TacticsOverlay> tacticsOverlay;
    std::shared_ptr<ColossusQuestOverlay> colossusQuestOverlay;

    // --- HUD buttons of the state ---
    std::shared_ptr<twsBtn> buttonShip;
    std::shared_ptr<twsBtn> buttonExit;
    std::shared_ptr<twsBtn> buttonLeaders, buttonArmy, buttonCaptain, buttonIslands, buttonOptions;
    std::shared_ptr<platform::Image> roundHighlight;

    // --- Rebuild and visibility ---
    // Drops every panel of the last phase and makes those of the world menu's phase.
    virtual void setupPanels();
    // The host's origin on the screen's centre, whatever the window's shape:
    // every card and its dimming is laid out about it.
    void placeAtScreenCentre();
    // The map's HUD on, in the map phase only (elsewhere as hideOverlay).
    virtual void showOverlay();
    virtual void hideOverlay();
    // The map's cards on; off together with the command bar.
    virtual void showPanel();
    virtual void hidePanel();
    // The map's cards and the command bar on or off.
    virtual void setAllPanelsVisible(bool isVis);
    // The map button shows.
    virtual void showMainButtons();
    // Builds (or removes) the HUD buttons of the state.
    virtual void activateButtons();
    virtual void deactivateButtons();
    // Every HUD button: opens the information screen or switches its page.
    virtual void clickHandler(const platform::Touch& touch);

    // --- The information screen ---
    // Pauses, dims and opens the screen in a state; pFrame is not used.
    virtual void showShipScreen(const std::string& op, int pFrame = 1);
    // Closes the screen at once and returns to the map button.
    virtual void prepareExitOverlay();
    virtual void exitOverlay();
    virtual void hideShipScreen();

    // --- Battle scrolls ---
    virtual void addBattleScrolls();
    // Slides both scrolls in (or back out): the player's first, the enemy's after.
    virtual void animateBattleScrolls(bool animIn = true);
    virtual void killBattleScrolls();
    // Ticks both scrolls in a land battle or duel; nothing while paused.
    virtual void update();

    // --- Dialogs ---
    // A card from the record, unless one of its kind is showing; pauses the game.
    virtual void showEventsPanel(const std::shared_ptr<EventRecord>& evtObj);
    // The card has closed: the map's cards return, the game goes on, and a
    // fallen home ends the mission; otherwise the record's continuation
    // follows 250 ms later.
    virtual void hideEventsPanel(const std::shared_ptr<EventRecord>& evtObj);
    // Opens the parley between the acting leader and its opponent: paused,
    // dimmed and marked as in parley until the panel hands back its code.
    virtual void showParleyPanel();
    // Closes the parley (and a colossus card) and takes the code's next step.
    virtual void hideParleyPanel(int parleyResult);
    // Pauses, dims, hides the map's panels and opens an adventure; 0 picks one of 100 to 205.
    virtual void showAdventurePanel(int adventureNumber);
    // Removes the adventure, ends the round and picks the map music again.
    virtual void hideAdventurePanel(bool doBattle = false);
    // Hides the map's cards and opens a new tournament screen at the stage's top-left.
    virtual void addArenaPanel();
    // The map overlays, each replacing an older one of its kind.
    virtual void doBuyTroopsOverlay();
    virtual void doViewLandOverlay();
    virtual void doGarrisonOverlay();
    virtual void doTacticsOverlay();
    // The card before a colossus duel.
    virtual void doColossusQuestOverlay();

    // Tears the host down with all its panels; taking it off the stage does the same.
    virtual void killMe();

    bool eventsPanelShowing() const;
    bool parleyPanelShowing() const;
    bool adventurePanelShowing() const;
    // The pending continuations of closed cards.
    std::size_t continuationsPending() const;

protected:
    virtual void removePanels();
    virtual void addSailPanels();
    // The province card and the leader HUD on or off.
    virtual void showLeadersOverlay(bool isVis);

private:
    // The window's edges in stage units (the stage's own without a running App).
    static platform::Rect screenInStage();

    bool arrived_ = false, tornDown_ = false;
    // The host's own waits: a rebuilt or torn-down host drops them.
    std::vector<platform::Timer> continuations_;

    std::shared_ptr<twsBtn> makeHudButton(int icon, const std::string& label, const std::string& name,
                                          int kind);
    void placeHighlightBehind(const std::shared_ptr<twsBtn>& tab);
    void removeHudButton(std::shared_ptr<twsBtn>& button);
    void applySettingsScreenRule();
    void openShipScreenOnArmyPage();
    void switchPage(const std::string& buttonName);
    std::shared_ptr<ScrollBattle> makeScroll(int side, double x);
    void takeNextParleyStep(int parleyResult);
    template <class T> void replaceOverlay(std::shared_ptr<T>& slot);
};
