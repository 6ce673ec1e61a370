#pragma once
#include "com/twsTools/animation/PanelPicture.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class SailorObject;
class twsBtn;
namespace platform {
class Image;
class WaveFilter;
} // namespace platform

// The crystal ball, laid over the map. With the game's summonWizard clear it
// is the notice of a fallen leader, whose "Done" decides whether the game
// goes on; with it set, the wizard of the player's alignment sells one
// favour for Golden Laurels, refuses a player who slighted him, or, one call
// in fifty, a prank caller answers instead. Two campaign missions turn the
// summons into a story meeting. Every close goes through the world menu's
// endCrystalBallPanel.
class CrystalBallPanel : public platform::Sprite {
public:
    static inline const std::string NAME = "crystalBallPanel";
    static constexpr const char* SECTION = "crystalBallPanel";
    // The ball's fixed art, kept while the map lasts (freed with every pool
    // when it closes).
    static constexpr const char* ART_SECTION = "crystalBallArt";

    // The favours, by myWish.
    static constexpr int WISH_NONE = 0, WISH_BATTLE = 1, WISH_GOLD = 2, WISH_LANDS = 3, WISH_TROOPS = 4,
                         WISH_MORALE = 5;
    static constexpr int PRANK_ODDS = 50, FIRST_CALLER = 3, LAST_CALLER = 11;
    static constexpr int WARNING_TURNS = 2;
    static constexpr double TEXT_MS = 1000, BUTTONS_MS = 1500, SUMMONS_FILTER_MS = 2000,
                            NOTICE_FILTER_MS = 4000, NOTICE_PORTRAIT_MS = 8000, SUMMONS_END_MS = 3500;
    static constexpr double BACKDROP_TURN_DEGREES = 0.02;

    static constexpr const char* HEADING_PLAYER_FALLEN = "You are vanquished!";
    static constexpr const char* HEADING_LEADER_FALLEN = "Crusader vanquished";
    static constexpr const char* PRANK_LAURELS_LINE =
        "Nothing quite like a good prank call to liven things up!";
    static constexpr const char* GRANTED_LAURELS_LINE = "Your favour is granted.";
    static constexpr const char* HOME_FALLEN = "Your home stronghold has fallen!";

    explicit CrystalBallPanel(std::shared_ptr<SailorObject> cObj);
    ~CrystalBallPanel() override;

    std::shared_ptr<SailorObject> cObj;
    int characterNum = 0;
    std::string section = SECTION;
    bool summons = false; // the game's summonWizard when the ball opened
    int easterEgg = 0;
    bool lionelMeetsBhaargle = false, borsMeetsBhaargle = false;
    std::string wishText, warningText, warningText2, grantedText;
    int myWish = WISH_NONE, wishCost = 0;
    bool canAfford = false, wishGranted = false;
    int goldValue = 0, troopsValue = 25;
    int battleCost = 3, goldCost = 3, landsCost = 2, troopsCost = 2, moraleCost = 1;
    std::vector<int> landPrizePool;
    std::vector<std::string> landPrizePoolNames;
    std::array<int, 2> claimedArray{-1, -1};
    std::string landsString;
    bool landsExhausted = false;
    bool warningGiven = false, prankCallHangUp = false;
    int captainsRemaining = 0;
    platform::Timer t1, t2, t3, t4;

    std::shared_ptr<platform::Image> screenBG, captainPicture, captainPortraitFilter, crystalBallImage;
    std::shared_ptr<PanelPicture> crystalBallTextImage;
    std::shared_ptr<platform::WaveFilter> waveFilter;
    std::shared_ptr<twsBtn> buttonGold, buttonTroops, buttonMorale, buttonLands, buttonBattle, buttonNothing,
        buttonDone;

    // What the text panel says now (for the player's eyes and the tests).
    std::string headingShown, subheadingShown, speechShown, laurelsShown;
    bool laurelsBoxShown = false;

    bool storyMeeting() const { return lionelMeetsBhaargle || borsMeetsBhaargle; }
    // The name and title entry of whoever answers: the wizard by alignment,
    // a prank caller by number + 1.
    int speakerEntry() const;
    // A favour's price field, its button and whether the button is dimmed.
    int priceOf(int wish) const;
    bool favourDimmed(int wish) const;

    void clickHandler(const std::string& buttonName);
    void killMe();

    // Starts making, over the frames to come, the fixed art of a fallen
    // leader's notice (the backdrop, the ball, the text panel and the
    // portrait of each leader still in the game), so that the notice, when
    // it comes, draws none of it.
    static void drawNoticeAhead();

private:
    void prepareSummons();
    void drawLandPool();
    void buildScene();
    void drawText();
    void drawButtons();
    void removeButtons();
    void considerFavour(int wish);
    void wishForNothing();
    void pressBottomButton();
    void grantFavour();
    void endSummons(bool atOnce);
    void dismissNotice();
    void filterFade();
    void portraitFade();
    std::shared_ptr<twsBtn> addButton(const std::string& name, const std::string& label, double x, double y);
    void shake();
    void playSound(const std::string& key, double volume = 1) const;

    std::shared_ptr<PanelPicture> textPicture_;
    bool tornDown_ = false, ending_ = false;
    std::size_t frameListener_ = 0;
    platform::Timer endTimer_;
};
