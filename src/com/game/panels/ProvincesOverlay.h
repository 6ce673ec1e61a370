#pragma once

#include <memory>
#include <string>

#include "com/twsTools/animation/PanelPicture.h"
#include "platform/display/Sprite.h"

namespace platform {
class Clip;
class Image;
} // namespace platform
class SeaObject;

// The province card at the lower left of the map: the name, terrain, owner,
// defence, gold per turn and improvement of the province last handed to it,
// filled in anew on every change and seen only on the player's turn. Its
// art is kept per look and only changed words are drawn again; while the
// card is hidden its drawing waits until it is next shown.
class ProvincesOverlay : public platform::Sprite {
public:
    static inline const std::string SECTION = "ProvincesOverlay";
    static inline const std::string NAME = "ProvincesOverlay";
    static constexpr const char* CLIP = "ProvincesOverlayMC";
    static constexpr const char* PICTURE = "provincesOverlayPicImage";
    static constexpr std::uint32_t IMPROVED_COLOUR = 0x33CC00, UNIMPROVED_COLOUR = 0xFFFFFF;
    // From the screen's left edge and bottom: clear below the leader display
    // even on the shortest screen.
    static constexpr double FROM_SCREEN_LEFT = 0, FROM_SCREEN_BOTTOM = 186;

    ProvincesOverlay();
    ~ProvincesOverlay() override;

    std::string section = SECTION;
    bool isStronghold = false;
    // The province drawn last, and its art as it was filled in.
    std::shared_ptr<SeaObject> shown;
    std::unique_ptr<platform::Clip> provincesOverlayMC;
    std::shared_ptr<PanelPicture> picture;

    // Draws the card for the province and shows it on the player's turn.
    virtual void updateOverlay(const std::shared_ptr<SeaObject>& sObj);
    // Never in a colossus quest, nor over the event card; otherwise as asked.
    virtual void showPanel(bool vis);
    virtual void killMe();
    void render(platform::Painter& painter, const platform::RenderState& state) override;

    // The defence line of a garrison, as the acting leader sees it.
    static std::string garrisonLine(bool stronghold, int garrison, bool ownedByActing);
    // The gold line under the special event in force.
    static std::string goldLine(int value, int specialEvent);

private:
    bool killed_ = false;
    bool pictureBehind_ = false; // the clip holds what the picture does not show yet
    void placeOnScreen();
    void drawPicture();
};
