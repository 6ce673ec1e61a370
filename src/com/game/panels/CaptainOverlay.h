#pragma once

#include <memory>
#include <string>

#include "com/twsTools/animation/PanelPicture.h"
#include "platform/display/Sprite.h"

namespace platform {
class Clip;
class Image;
} // namespace platform
class SailorObject;

// The leader card at the top left of the map: the acting leader's level,
// name, power score and Laurels and the realm's special event with the turns
// it has left. The player's own leader also stands in his portrait against
// the backdrop of his province under the current sky, with a hint that a
// tap opens the information screen (the host's button over the card).
class CaptainOverlay : public platform::Sprite {
public:
    static inline const std::string SECTION = "captainPanel";
    static inline const std::string NAME = "CaptainOverlay";
    static constexpr const char* CLIP = "CaptainOverlayMC";
    static constexpr const char* PICTURE = "captainOverlayPicImage";
    static constexpr int FRAME_PLAYER = 1, FRAME_OTHER = 2, NO_PROVINCE_BACKDROP = 9;
    static constexpr double CONQUEST_EVENT_LIFT = 40;

    CaptainOverlay();
    ~CaptainOverlay() override;

    std::string section = SECTION;
    std::shared_ptr<SailorObject> selectedCaptainObject;
    std::unique_ptr<platform::Clip> captainOverlayMC;
    // The card's picture: its art kept per look, changed words drawn again.
    std::shared_ptr<PanelPicture> picture;

    // A leader's turn begins: binds him and draws; nothing in a colossus quest.
    virtual void init(const std::shared_ptr<SailorObject>& scObject);
    // Draws the card again for the bound leader.
    virtual void updateComanderOverlay();
    // Starts making, over the frames to come, the card's art for each
    // computer leader in the game, so that no turn has to draw it.
    void drawCardsAhead();
    virtual void killMe();

    // The special event's turn line.
    static std::string turnsLine(bool instantEvent, int turnsRemaining);

private:
    bool killed_ = false;
    void placeOnScreen();
    // The card's art for the leader: frame, portrait and which parts show;
    // the words are filled in apart.
    static void dressCard(platform::Clip& card, const SailorObject& leader);
    // The leader's level, name, power score and laurels.
    static void dressWords(platform::Clip& card, const SailorObject& leader, int powerScore);
    static void fillSpecialEvent(platform::Clip& card);
};
