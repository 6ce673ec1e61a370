#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

class CharacterPanel;
class CrewPanel;
class IslandsInfoPanel;
class LeadersPanel;

// The information screen laid over the map: one page at a time, chosen by
// the panel host's tabs (army, leader, rankings, provinces; the settings tab
// leaves it empty). It hides the weather while it is open and shows it again
// however it goes.
class ShipScreen : public platform::Sprite {
public:
    static inline const std::string PHASE_CREW = "phaseCrew";
    static inline const std::string PHASE_DECK = "phaseDeck";
    static inline const std::string PHASE_CAPTAIN = "phaseCaptain"; // also the first page
    static inline const std::string PHASE_LEADERS = "phaseLeaders";
    static inline const std::string PHASE_ISLANDS = "phaseIslands";
    static inline const std::string PHASE_OPTIONS = "phaseOptions";
    static inline const std::string NAME = "ShipScreen";
    static inline const std::string SECTION = "shipScreen";
    // The rankings and the province browser hang this far below the stage's top.
    static constexpr double LIST_TOP = 150;

    ShipScreen();
    ~ShipScreen() override;

    // The page shown; empty once the host has closed the screen.
    std::string shipPhase;
    std::string section = SECTION;

    // The last page of each kind made; at most one is on the screen.
    std::shared_ptr<CrewPanel> crewPanel;
    std::shared_ptr<CharacterPanel> characterPanel;
    std::shared_ptr<LeadersPanel> leadersPanel;
    std::shared_ptr<IslandsInfoPanel> islandsInfoPanel;

    // Shows the named page, built afresh even when it is the one shown.
    virtual void changePhase(const std::string& phase);
    virtual void initPanels();
    virtual void removePanels();
    // Tears the screen down and takes it off its parent.
    virtual void killMe();

private:
    bool arrived_ = false, killed_ = false;

    void createCrewPanel();
    void createCharacterPanel();
    void createLeadersPanel();
    void createIslandsInfoPanel();
    static void showWeather(bool on);
};
