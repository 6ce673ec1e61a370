#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace platform {
class Image;
class Quad;
} // namespace platform
class SailorObject;
class twsBtn;

// The card before each duel of a colossus mission, at the panel host's
// origin (the screen centre): it names the coming opponent from the
// mission's kill list, shows the mission's title and objective on a card in
// the player's colour, sets the campaign's records for the duel and, on
// "To battle!", starts it through the host.
class ColossusQuestOverlay : public platform::Sprite {
public:
    static inline const std::string SECTION = "colossusQuestOverlay";
    static constexpr double NEXT_X = 270, NEXT_Y = 152;
    static constexpr double MISSION_X = -36, MISSION_Y = -240;
    static constexpr double CARD_FROM_SCALE = 0.995, CARD_S = 0.1;

    ColossusQuestOverlay();

    std::string section = SECTION;
    std::shared_ptr<platform::Quad> blueQuad;
    std::shared_ptr<platform::Image> colossusQuestPanel, missionObjectivesImage;
    std::shared_ptr<twsBtn> buttonNext;
    // What the card wrote into its art, as shown.
    std::string headingText, mainText, descText, romanNumerals, missionTitleText, missionObjectivesText;
    int troopPicFrame = 0;
    std::uint32_t smearColour = 0;

    // The record of the leader at index colossiDefeated of the kill list, or null.
    std::shared_ptr<SailorObject> getNextOpponent() const;
    // The numeral of a colossus series by the mission's campaign number.
    static std::string numeralFor(int campaignNumber);
    virtual void prepareNextFight();
    // Removes the card's buttons, listeners, children and pool and takes it
    // off the screen; safe to repeat.
    virtual void endOverlayPanel();

protected:
    virtual void clickHandler(const platform::Touch& touch);

private:
    bool arrived_ = false, ended_ = false;
    std::shared_ptr<SailorObject> opponent_;
    void init();
    void addCard();
    void addMissionCard();
};
