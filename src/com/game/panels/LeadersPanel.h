#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace platform {
class Clip;
class Image;
} // namespace platform
class SailorObject;
class twsBtn;

// The rankings page: the game's leaders in one table, ordered by one of six
// categories that two buttons cycle; every row shows all six figures.
class LeadersPanel : public platform::Sprite {
public:
    static inline const std::string RANK_OVERALL = "overall";
    static inline const std::string RANK_ISLANDS = "provinces";
    static inline const std::string RANK_GOLD = "gold";
    static inline const std::string RANK_VICTORIES = "victories";
    static inline const std::string RANK_characterLevel = "characterLevel";
    static inline const std::string RANK_ARMY = "army";
    static inline const std::string SECTION = "leadersSection";
    static constexpr int ROWS = 8;
    static constexpr double BUTTON_SCALE = 0.75;

    explicit LeadersPanel(std::shared_ptr<SailorObject> cObj);
    ~LeadersPanel() override;

    std::vector<std::string> searchArray;
    int searchPos = 0;
    int searchMax = 5;
    std::string SEARCH_TYPE = RANK_OVERALL;
    std::shared_ptr<SailorObject> captainObject;
    std::string section = SECTION;

    std::unique_ptr<platform::Clip> leadersImageMC;
    std::shared_ptr<platform::Image> leadersImageBG;
    std::shared_ptr<twsBtn> buttonNext, buttonPrev;

    // The statistic the ranking operation is asked for, by category key.
    static std::string statisticOf(const std::string& category);

    virtual void createLeadersPanel();
    virtual void changeSearch(int amt);
    virtual void clickHandler(const platform::Touch& touch);
    virtual void killMe();

private:
    bool arrived_ = false, killed_ = false;
    void removeButtons();
};
