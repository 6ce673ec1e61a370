#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

class AdventurePanel;
class ArenaPanel;
class CaptainOverlay;
class EventsPanel;
class LeadersOverlay;
class OverworldButtonsPanel;
class ParleyPanel;
class ProvincesOverlay;
struct EventRecord;

// The in-game panel host: the map's displays and command bar, the
// information screen and the modal cards of play.
class OverlayPanel : public platform::Sprite {
public:
    static inline const std::string PHASE_DEFAULT = "phaseDefault"; // the map page
    static inline const std::string PHASE_SHIP = "phaseShip";
    static inline const std::string PHASE_CAPTAIN = "phaseCaptain"; // the leader page alone: the level-up

    OverlayPanel();

    std::string overlayPhase = PHASE_DEFAULT;
    // The world menu's phase at the last rebuild; the map's displays show only in "sail".
    std::string gamePhase;
    bool mainButtonsShowing = false; // the map button
    bool hudButtonsActive = false;
    std::shared_ptr<LeadersOverlay> leadersOverlay;
    std::shared_ptr<CaptainOverlay> captainOverlay;
    std::shared_ptr<ProvincesOverlay> provincesOverlay;
    std::shared_ptr<OverworldButtonsPanel> overworldButtonsPanel;
    std::shared_ptr<EventsPanel> eventsPanel; // while a card exists
    std::shared_ptr<ParleyPanel> parleyPanel; // while a parley exists

    // Closes the information screen and returns to the map page.
    virtual void prepareExitOverlay();
    // Pauses and opens the information screen on a page.
    virtual void showShipScreen(const std::string& op, int pFrame = 1);
    // A card from the record, unless one of its kind is showing; pauses the game.
    virtual void showEventsPanel(const std::shared_ptr<EventRecord>& evtObj);
    // The card has closed: the map's displays return, the game goes on and
    // the record's continuation follows 250 ms later.
    virtual void hideEventsPanel(const std::shared_ptr<EventRecord>& evtObj);
    // Opens the parley between the acting leader and its opponent: the game
    // is paused and marked as in parley until the panel hands back its result.
    virtual void showParleyPanel();
    // The map's displays and command bar on or off.
    virtual void setAllPanelsVisible(bool isVis);

    std::shared_ptr<AdventurePanel> adventurePanel; // while an adventure shows
    std::shared_ptr<ArenaPanel> arenaPanel;         // while the tournament screen shows
    // Pauses, hides the map's panels and opens an adventure; 0 picks one of 100 to 205.
    virtual void showAdventurePanel(int adventureNumber);
    // Removes the adventure and shows the panels; without a battle the player's turn ends.
    virtual void hideAdventurePanel(bool doBattle = false);
    // Hides the other panels and opens a new tournament screen on top.
    virtual void addArenaPanel();

    // Takes the world menu's phase for the panels that follow. (The battle
    // scrolls and the battle's command panels come with the battles.)
    virtual void setupPanels();
    // The map's displays and HUD buttons on, in the map phase only; elsewhere as hideOverlay.
    virtual void showOverlay();
    virtual void hideOverlay();
    // The map cards on; off with the command bar.
    virtual void showPanel();
    virtual void hidePanel();
    virtual void showMainButtons();
    virtual void activateButtons();
    virtual void deactivateButtons();
    // The per-frame step of the world menu; nothing while paused.
    virtual void update() {}
    // Tears the host down with its panels and takes it off the stage.
    virtual void killMe();

    bool eventsPanelShowing() const;
    bool parleyPanelShowing() const;
    bool adventurePanelShowing() const;

    static constexpr double CONTINUATION_DELAY = 250;
};
