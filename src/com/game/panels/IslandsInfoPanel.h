#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace platform {
class Clip;
class Image;
} // namespace platform
class SailorObject;
class SeaObject;
class twsBtn;

// The province browser: one province card at a time, from the one where the
// player's leader stands, stepping through every province by id with
// wrap-around. It only reads.
class IslandsInfoPanel : public platform::Sprite {
public:
    static inline const std::string SECTION = "islandSection";

    explicit IslandsInfoPanel(std::shared_ptr<SailorObject> cObj);
    ~IslandsInfoPanel() override;

    int selectedProvinceNum = 1;
    int maxProvinces = 33;
    std::shared_ptr<SeaObject> islandObject;
    std::string section = SECTION;

    std::unique_ptr<platform::Clip> islandPanelMC;
    std::shared_ptr<platform::Image> islandPanelBG;
    std::shared_ptr<twsBtn> buttonNext, buttonPrev;

    virtual void createislandPanel();
    virtual void clickHandler(const platform::Touch& touch);
    virtual void killMe();

private:
    bool arrived_ = false, killed_ = false;
    void removeButtons();
};
