#pragma once
#include "platform/display/Sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Clip;
class Image;
} // namespace platform
class TexturePack;

// The short news line that rises and fades by itself. Lines made in quick
// succession stack upwards, 34 units apart; each removal sends the stack
// back to the centre line. Its picture is drawn when the line is first shown
// on screen and kept while its text stays the same: a burst of news made
// during the computer leaders' turns costs no drawing until it is seen.
class PopupText : public platform::Sprite {
public:
    static inline const std::string NAME = "popupText";
    static inline const std::string POOL = "PopupText";
    static inline const std::string CLIP = "PopupTextMC";
    static constexpr int STACK_STEP = 34;
    static constexpr int COUNTER_WRAP = 10000;
    static constexpr double APPEAR_SECONDS = 0.2;
    static constexpr double RISE_SECONDS = 2;
    static constexpr double RISE = 30;
    static constexpr double FADE_SECONDS = 0.15;
    static constexpr double FADE_RISE = 2;

    PopupText(std::string popupString, int pFrame = 1);
    ~PopupText() override;

    std::string popupString;
    int popupFrame;
    std::string section = POOL;
    std::string pName;
    int startYPos;
    // Made when the popup is first drawn.
    std::shared_ptr<platform::Image> popupTextImage;
    // The popup clip at its frame with its text (texts read back by tests and tools).
    std::shared_ptr<platform::Clip> popupClip;

    void fadePopupTextOut();
    void killMe();
    bool killed() const { return killed_; }

    void render(platform::Painter& painter, const platform::RenderState& state) override;

private:
    bool added_ = false, killed_ = false;
    // The text the picture shows, while there is one.
    std::optional<std::string> pictured_;
    std::weak_ptr<TexturePack> drawnPack_;
    void drawPopup();
    void makePicture();
    void freePicture();
};
