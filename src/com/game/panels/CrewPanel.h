#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Clip;
class Image;
} // namespace platform
class SailorObject;
class twsBtn;

// The army page: eight cards of the player's leader, troop kinds, catapults
// and ammunition with their ranks and stats, a header strip of the army's
// counts built 100 ms after the cards, and a highlight and a text bubble for
// the card pressed. It changes nothing but one recount of the army.
class CrewPanel : public platform::Sprite {
public:
    static inline const std::string SECTION = "crewPanel";
    static constexpr double HEADER_MS = 100;
    static constexpr double PRESS_ALPHA = 0.95;
    static constexpr double CARD_SIZE = 190;
    static constexpr double HIGHLIGHT_FADE_S = 1;

    explicit CrewPanel(std::shared_ptr<SailorObject> captain);
    ~CrewPanel() override;

    std::shared_ptr<SailorObject> captainObject;
    std::shared_ptr<SailorObject> lightTroopObject, rangedTroopObject, heavyTroopObject, cavalryTroopObject,
        colossusTroopObject;
    int sNumLight = 0, sNumRanged = 0, sNumHeavy = 0, sNumCavalry = 0, sNumColossus = 0;
    bool doCountCrew = true;
    std::string section = SECTION;

    // The card centres by index 1 to 8 (0 unused): where the highlight goes.
    std::array<platform::Point, 9> highlightButtonsArray{};

    // What was drawn, readable after rasterising.
    std::unique_ptr<platform::Clip> soldierOptionsMC, foodIconMC, infoBubbleMC;
    std::shared_ptr<platform::Image> soldierOptions, foodIcon, infoBubble, highlightSilverImage;
    std::array<std::shared_ptr<twsBtn>, 9> touchAreas{};

    virtual void clickHandler(const platform::Touch& touch);
    virtual void killMe();

private:
    bool arrived_ = false, killed_ = false;
    platform::Timer headerTimer_;

    void init();
    void createPanels();
    void skinSoldierPanel(platform::Clip& card, int troopType);
    void skinCatapultCards(platform::Clip& panel);
    void addFoodMoraleIcon();
    void showHighlightSilver(int index);
    void addInfoBubble(const std::string& text);
};
