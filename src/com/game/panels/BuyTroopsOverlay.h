#pragma once

#include <memory>
#include <string>

#include "com/game/misc/Buttons.h"
#include "com/game/panels/MapOverlay.h"
#include "com/game/panels/TroopMarketPrices.h"

namespace platform {
class Clip;
class Image;
class TextField;
} // namespace platform
class SailorObject;

// The troop market over the map, on the player's own turn: one page at a
// time of seven (four troop kinds, the colossus, catapults, boulders) to
// hire, dismiss, build, sell and upgrade for gold. Every trade goes into the
// player's leader record at once.
class BuyTroopsOverlay : public MapOverlay {
public:
    static inline const std::string SECTION = "buyTroopsOverlay";
    static inline const std::string PAGE_CLIP = "BuyTroopsPanelMC";
    static inline const std::string PAGE_SEQUENCE = "buyTroopsPanel";
    static inline const std::string MISSION_CLIP = "MissionObjectivesMC";
    static inline const std::string GLOW_CLIP = "UpgradeGlowMC";
    static constexpr int PAGES = 7;
    static constexpr int COLOSSUS_PAGE = 5, CATAPULT_PAGE = 6, BOULDER_PAGE = 7;
    static constexpr int MAX_BOULDER_LEVEL = 7;
    static constexpr int MAX_TROOP_LEVEL = 2;
    static constexpr double DIMMED = 0.5;
    // The row of eight is centred on the overlay, so it fits the narrowest screen;
    // it stands clear of the treasury line above it, its labels on a 768-unit screen.
    static constexpr double ROW_Y = 306, ROW_STEP = 118, DONE_X = 3.5 * ROW_STEP;
    static constexpr double MISSION_CARD_Y = -240;
    static constexpr double GLOW_IN_S = 0.25, GLOW_DELAY_S = 0.3, GLOW_OUT_S = 0.25;

    BuyTroopsOverlay();

    // The page shown and the last page offered.
    int sNum = 1, maxNum = PAGES;
    int troopType = 0, sLev = 0, troopNumbers = 0;
    std::string sType;
    int goldCost = 0, upgradeCost = -1;
    int lightCost = 0, rangedCost = 0, heavyCost = 0, cavalryCost = 0, colossusCost = 0;
    int baseCost = 0, catapultUpgradeCost = 0;
    bool antimidasIsHere = false, populationBoom = false, cheapUpgrades = false;

    std::shared_ptr<SailorObject> lightTroopObject, rangedTroopObject, heavyTroopObject, cavalryTroopObject,
        colossusTroopObject;

    std::shared_ptr<platform::TextField> troopNumbersTF, goldTF, upgradeTF, treasuryTF;
    std::string troopNumbersString, goldString, upgradeString;
    std::shared_ptr<twsBtn> buttonPrev, buttonNext, buttonBuy, buttonBuy10, buttonSell, buttonSell10,
        buttonUpgrade;
    std::shared_ptr<platform::Clip> buyTroopsPanelMC;
    std::shared_ptr<platform::Image> buyTroopsPanel, missionObjectivesImage, lightningGlow;

    // The prices as they stand for the player's leader and the event in force.
    TroopMarketPrices prices() const;

    void endOverlayPanel() override;

protected:
    void build() override;
    void clickHandler(const platform::Touch& touch) override;

private:
    int eventNumber_ = 0;

    static std::shared_ptr<SailorObject> leader();
    void readMissionLimits();
    void createSoldierObjects();
    void createTextfields();
    void activateButtons();
    void createMissionPanel();
    void createLightningGlow();
    void showLightningGlow();
    void hideLightningGlow();

    // Page build and refresh.
    void getUpgradeCosts();
    void createPanel();
    void skinPanel(platform::Clip& clip);
    void skinTroopPage(platform::Clip& clip, SailorObject& me);
    void skinCatapultPage(platform::Clip& clip, SailorObject& me);
    void skinBoulderPage(platform::Clip& clip, SailorObject& me);
    void relabelBuyButton();
    void updatePanelTexts();
    void updateButtons(SailorObject& me);
    int getTroopNumbers(SailorObject& me) const;
    SailorObject* templateFor(int kind) const;
    int* levelFor(SailorObject& me) const;

    // Trades.
    void doBuy(bool buyTen);
    void doSell(bool sellTen);
    void doUpgrade();
};
