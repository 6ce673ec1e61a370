#pragma once
#include "com/game/menu/TitlePanel.h"

#include <memory>

namespace platform {
class Image;
}
class ScrollControl;

// The credits over the title screen: one tall sheet that fades in, then
// creeps up by itself until its end is in view; the player may drag it or
// turn the wheel. Back returns to the title.
class CreditsPanel : public TitlePanel {
public:
    static inline const std::string CLIP = "CreditsSheetImage";
    static inline const std::string SEQUENCE = "screenImage";
    static constexpr double FADE_S = 0.5;
    // Units a frame the sheet creeps up by itself.
    static constexpr double CREEP = -0.2;

    CreditsPanel();
    ~CreditsPanel() override;

    std::shared_ptr<platform::Image> creditsImage;
    std::unique_ptr<ScrollControl> scrollControl;

protected:
    void goBack() override;
    void removeAssets() override;

private:
    void startScrolling();
};
