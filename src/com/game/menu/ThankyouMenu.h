#pragma once
#include "com/game/menu/BaseMenu.h"

#include <memory>
#include <string>

namespace platform {
class Image;
class Quad;
} // namespace platform
class twsBtn;

// The two thank-you pages that close a finished campaign; the second offers
// the maker's video channel, then the title screen.
class ThankyouMenu : public BaseMenu {
public:
    static inline const std::string POOL = "thankyouMenu";
    static inline const std::string SEQ_PAGE = "thankyouPage";
    static constexpr std::uint32_t BACKDROP = 0x1B2838;

    void setupScreen() override;
    void drawScreen() override;
    void activateButtons() override;
    void deactivateButtons() override;
    void clickHandler(const platform::Touch& touch) override;
    void removeAssets() override;

    int tFrame = 1;
    std::shared_ptr<platform::Quad> backdrop;
    std::shared_ptr<twsBtn> buttonDone, buttonYouTube, buttonYouTube2;

private:
    void addBG();
    std::shared_ptr<twsBtn> makeButton(int icon, const std::string& name, const std::string& label, int kind);
};
