#pragma once
#include "com/game/menu/RealmCards.h"
#include "com/game/menu/TitlePanel.h"
#include "platform/runtime/Timer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Clip;
class Image;
} // namespace platform
class LoadGamePanel;
class SailorObject;

// The new-game wizard over the title screen, through which every game of
// every mode begins: the mode, then for a conquest the realm cards, then for
// a conquest or survival the leader; a campaign chooses its save slot on the
// slot page instead. It builds the game record for the chosen mode and has
// the title navigate to the next menu. It is no menu of its own: the title
// stays the current menu until the hand-over.
class NewGamePanel : public TitlePanel {
public:
    static inline const std::string PHASE_CHOOSE_MODE = "chooseMode";
    static inline const std::string PHASE_SETUP_WORLD = "setupWorld";
    static inline const std::string PHASE_SELECT_CHARACTER = "selectCharacter";

    static inline const std::string SECTION = "newGame";
    static inline const std::string SEQ_HEADING = "screenImage";
    static inline const std::string SEQ_MODE_PANEL = "chooseGamePanelBG";
    static inline const std::string SEQ_START_HERE = "startHere";
    static inline const std::string SEQ_MINI = "CaptainMiniImage";
    static inline const std::string MINI_NAME = "captainPortraitMiniImage";
    static inline const std::string SEQ_HIGHLIGHT = "highlight";
    static inline const std::string SEQ_PORTRAIT = "captainPortrait";
    static inline const std::string SEQ_INFO = "CaptainInfoPanel";
    static inline const std::string SEQ_REALM_PANEL = "settingsPanelBG";
    static inline const std::string SEQ_REALM_CARD = "worldSettingsImage";

    static inline const std::string LABEL_CONTINUE = "Continue";
    static inline const std::string HEADING_MODE = "Choose a game mode!";
    static inline const std::string MAIN_MODE =
        "Select a mode from one of the options below! The Campaign experience is recommended for first time "
        "players.";
    static inline const std::string HEADING_WORLD = "Set up the realm!";
    static inline const std::string MAIN_WORLD =
        "You can set the game parameters below to customize your game experience. Tap CONTINUE when ready.";
    static inline const std::string HEADING_LEADER = "Choose your leader!";
    static inline const std::string MAIN_LEADER_SURVIVAL =
        "In survival mode, your leader will face increasingly more challenging armies each round. Choose "
        "wisely.";
    static inline const std::string MAIN_LEADER =
        "Each leader has their own unique motivations for fighting in the Crusades, as well as their own "
        "special advantage.";
    static inline const std::string VOICE_MODE = "ChooseAGameMode";
    static inline const std::string VOICE_WORLD = "ConquerTheRealm";
    static inline const std::string VOICE_LEADER = "ChooseYourLeader";
    static inline const std::string SOUND_PORTRAITS = "flashFrameHeavy";
    static inline const std::string SOUND_LEADER = "swoosh";
    static inline const std::string STARTS_WITH = "Starts with : ";

    static constexpr double BUTTONS_AFTER_MS = 300;
    static constexpr double HIGHLIGHT_AFTER_MS = 1800;
    static constexpr double HEADING_ABOVE_CENTRE = 290;
    static constexpr double CONTINUE_LEFT_OF_BACK = 150;
    static constexpr double MODE_CARD_W = 240, MODE_CARD_H = 300, MODE_CARD_GAP = 2;
    static constexpr double REALM_CARD_W = 215, REALM_CARD_H = 175;
    static constexpr double REALM_PANEL_ABOVE_BOTTOM = 380;
    static constexpr double PORTRAIT_BUTTON_SIDE = 130;
    static constexpr double PORTRAIT_SPACING = 145;
    // Our small portraits are drawn 80 x 96; this fills the portrait button.
    static constexpr double MINI_SCALE = 1.3;
    static constexpr double LARGE_PORTRAIT_SCALE = 1.05;
    // The leaders in the order of their portraits: 1 to 4 above, 7 to 10 below.
    static constexpr std::array<int, 8> LEADERS = {1, 2, 3, 4, 7, 8, 9, 10};
    // The mode cards from the left by button number: campaign (buttonMode4),
    // conquer the realm (buttonMode2), survival (buttonMode1), quick battle
    // (buttonMode3). A card's number is not its GameModes value.
    static constexpr std::array<int, 4> MODE_CARDS = {4, 2, 1, 3};
    // The game mode of a mode card's button number, 0 for none.
    static int modeOfCard(int card);

    NewGamePanel();
    ~NewGamePanel() override;

    std::string gamePhase = PHASE_CHOOSE_MODE;
    // The player's leader: picked, or drawn when the leader step first opens; 0 none yet.
    int myCaptainNum = 0;
    // The realm cards, kept while the wizard lives.
    RealmCards realmCards;

    // Pieces on screen, each held only while it is shown.
    std::shared_ptr<platform::Image> newGameImage, chooseGamePanelBG, startHereImage;
    std::vector<std::shared_ptr<platform::Image>> miniPortraits;
    std::vector<std::shared_ptr<twsBtn>> invisibuttons;
    std::shared_ptr<platform::Image> captainHighlight, captainPortraitImage, captainInfoPanelImage;
    std::shared_ptr<platform::Image> settingsPanelBG;
    std::array<std::shared_ptr<platform::Image>, RealmCards::CARDS + 1> worldSettingsImages;
    std::shared_ptr<twsBtn> buttonContinue;
    // By card number (buttonMode1 to buttonMode4).
    std::array<std::shared_ptr<twsBtn>, 5> buttonModes;
    std::array<std::shared_ptr<twsBtn>, RealmCards::CARDS + 1> buttonSettings;
    std::shared_ptr<LoadGamePanel> loadGamePanel;
    // The record of the leader shown on the large portrait.
    std::shared_ptr<SailorObject> shownLeader;
    // The filled heading card and information card, as last drawn.
    std::unique_ptr<platform::Clip> headingClip, captainInfoClip;

    // Draws the current step and makes its buttons 300 ms later.
    void drawScreen();
    // A slot was chosen on the slot page: a new campaign in it, then the hand-over.
    void doSetupNewCampaign();

    void activateButtons() override;
    void deactivateButtons() override;
    void clickHandler(const platform::Touch& touch) override;

    // The realm step (NewGamePanelRealm.cpp).
    void setupWorldParams();
    void changeSetting(int sNum, bool playerActioned = true);
    void updateWorldParam(int wf, int wp);
    // The place of realm card 1 to 8 on the stage.
    static platform::Point realmCardPlace(int wp);

    // The leader step (NewGamePanelLeaders.cpp).
    void addCaptainMiniPortraits();
    void setHighlightPortraitPos();
    void addCaptainPortrait(double delay);
    void stopAllCaptainSounds();
    static platform::Point miniPortraitPlace(int index);

    // The slot page has gone; the wizard drops its handle.
    void forgetLoadGamePanel(const LoadGamePanel* panel);

protected:
    void goBack() override;
    void removeAssets() override;

private:
    platform::Timer buttonsTimer_, highlightTimer_;
    // A leader was picked since the leader step was drawn.
    bool leaderPicked_ = false;

    void setupChooseGameMode();
    void killStartHere();
    void doLoadGamePanel();
    void chooseMode(int card);
    void pickLeader(int cNum);
    void showContinue();
    void endSelectCharacterPhase();
    void changeStep(const std::string& step);
    void removePieces();
    // Raster of a library clip at a frame into the wizard's pool, or another.
    std::shared_ptr<platform::Image> picture(const std::string& clipName, const std::string& sequence,
                                             int frame = 1, const std::string& pool = SECTION);
    std::shared_ptr<twsBtn> makeInvisible(const std::string& name, double x, double y, double w, double h);
};
