#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "com/twsTools/animation/PanelPicture.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Clip;
class Image;
} // namespace platform
class GameDataObject;
class SailorObject;
class twsBtn;

// The map's display of the party whose turn it is: for the player's leader
// the state of his realm at a glance, for a computer leader two rough
// strength words, for the wandering monster its portrait and name; around
// them whose turn it is, the conquest rank and the season line or the
// countdown to the council, and in the campaign the mission's objectives.
// It also carries the stuck-turn watchdog, which hands a computer turn that
// shows no change for about six seconds back to the player, and keeps the
// mouse cursor in step with the turn.
class LeadersOverlay : public platform::Sprite {
public:
    static inline const std::string SECTION = "LeadersOverlay";
    static inline const std::string NAME = "LeadersOverlay";
    static constexpr const char* CLIP = "LeadersOverlayPicMC";
    static constexpr const char* PICTURE = "leadersOverlayPicImage";
    static constexpr const char* FORCE_TURN_CLIP = "ForceTurnBarMC";
    static constexpr const char* MISSION_CLIP = "MissionObjectivesMC";
    static constexpr const char* MISSION_PICTURE = "missionObjectives";
    static constexpr const char* HELP_CLIP = "HelpMC";
    static inline const std::string HELP_POOL = "helpPanel";
    static constexpr int FRAME_PLAYER = 1, FRAME_COMPUTER = 2, FRAME_MONSTER = 3;
    static constexpr int MONSTER_NUMBER_OFFSET = 11, HIGHEST_LEADER_NUMBER = 10, UNPAID_LEADER = 10;
    static constexpr int ORBS = 8;
    static constexpr double PICTURE_DROP = 10;
    // Where the display sits: from the screen's left edge and top.
    static constexpr double FROM_SCREEN_LEFT = 0, FROM_SCREEN_TOP = 230;
    static constexpr double BAR_X = 15, BAR_Y = 51;
    static constexpr std::uint32_t GAIN_COLOUR = 0x00CC00, LOSS_COLOUR = 0xCC3333;
    // The experience bar's width per percent, and at most.
    static constexpr double XP_BAR_PER_PERCENT = 1.625, XP_BAR_FULL = 162.5;
    static constexpr int UNPAID_MORALE = -20, PUDDING_MORALE = -2;
    static constexpr int ARMY_WORD_STEP = 20, TREASURY_WORD_STEP = 100;
    // The watchdog: 2 a visible frame, handing over past 720 (after 361 frames).
    static constexpr int WATCHDOG_STEP = 2, WATCHDOG_LIMIT = 720;
    static constexpr double WATCHDOG_BAR_PER_COUNT = 0.25;
    static constexpr int TICK_FRAMES = 30; // a tick when the count passes this: every 31 frames
    // The first slide-in.
    static constexpr double SLIDE_DX = 20, SLIDE_SECONDS = 0.3, SLIDE_DELAY = 0.25;
    // The mission panel.
    static constexpr double MISSION_X = 500, MISSION_Y = -178, MISSION_DX = 200, MISSION_SECONDS = 0.5;
    static constexpr double MISSION_DELAY_FANCY = 6, MISSION_DELAY_PLAIN = 2, MISSION_SOUND_MS = 2000;
    static constexpr const char* MISSION_SOUND = "Book_TurnPage_05";
    // Help (desktop only).
    static constexpr double HELP_W = 100, HELP_H = 80, HELP_FADE = 0.5, HELP_QUAD_DX = 200;
    static constexpr int HELP_DELAY_FRAMES = 30;
    static inline const std::string COUNCIL_TEXT = "The War Council convenes!";
    static inline const std::array<std::string, 6> armyStrengths{"Tiny",  "Small", "Average",
                                                                 "Large", "Huge",  "Massive"};
    static inline const std::array<std::string, 6> treasuryStrengths{"Empty", "Poor", "Average",
                                                                     "Large", "Huge", "Rich"};

    LeadersOverlay();
    ~LeadersOverlay() override;

    std::string section = SECTION;
    // The party shown: 1-10 a leader, 12-16 the wandering monster, 0 none yet.
    int leaderNum = 0;
    std::shared_ptr<SailorObject> selectedCaptainObject;
    // What the last drawing showed.
    int goldTotal = 0, islandsTotal = 0, soldiersTotal = 0, moraleTotal = 0, incomeTotal = 0, salaryTotal = 0;
    int forceTurnCounter = 0;
    std::shared_ptr<platform::Image> forceTurnBar;
    int counter = 0;
    std::shared_ptr<twsBtn> buttonHelp;
    std::shared_ptr<platform::Image> helpPanel;
    bool helpShowing = false;
    int helpDelay = 0;
    bool firstTweened = false;
    // The display's art as it was last filled in, kept for what it shows,
    // and its picture while one is shown (the art of every leader kept in it).
    std::unique_ptr<platform::Clip> leadersOverlayPicMC;
    std::shared_ptr<PanelPicture> leadersOverlayPic;
    std::unique_ptr<platform::Clip> missionObjectivesMC;
    std::shared_ptr<platform::Image> missionPanel;

    // A leader's turn begins: bind, draw, and (the first time) slide in.
    virtual void init(const std::shared_ptr<SailorObject>& scObject);
    // Draws the display anew for the bound leader.
    virtual void updateLeadersOverlay();
    // The same filling with all its effects, its picture made by the next
    // frame or drawing of the display: when the end of a turn fills it in
    // and the next turn's filling follows at once, only that one is drawn.
    void updateLeadersOverlayLater();
    // Starts making, over the frames to come, the art each leader in the game
    // will show on his turn of the day, so that no turn has to draw it.
    void drawLeadersAhead();
    // The wandering monster of that kind takes its move.
    virtual void showWanderingMonster(int mNum);
    // Shows or hides the display with its help button; the watchdog counts only while shown.
    virtual void showMe(bool vis);
    virtual void clickHandler(const platform::Touch& touch);
    virtual void killMe();

    // The strength words of a computer leader; "Unknown" past the end of a list.
    static std::string armyWord(int totalSoldiers, int armyCount);
    static std::string treasuryWord(int gold);

    void render(platform::Painter& painter, const platform::RenderState& state) override;

protected:
    // One frame of the watchdog and the tick.
    virtual void onFrame();

private:
    bool killed_ = false, ticking_ = false;
    bool pictureDue_ = false; // filled in, its picture not yet made
    // The watchdog bar's width as last set, and as its art gives it.
    double barWidth_ = -1, barFullWidth_ = 0;
    platform::Timer missionSound_;

    void placeOnScreen();
    std::shared_ptr<PanelPicture> keptPicture_;

    void removePicture();
    void addPicture();
    // The filling's rules and the clip dressed; the picture is made apart.
    void fillIn();
    void showDuePicture();
    // The art for a leader on his seat's turn: frame, orbs, portrait, crest,
    // colours and which parts show; the words are filled in apart.
    static void dressArt(platform::Clip& pic, const SailorObject& leader, int round);
    static void dressXpBar(platform::Clip& pic, const SailorObject& leader, int nextXP);
    static void fillTurnOrbs(platform::Clip& pic, int round);
    // The rank, title and whereabouts of the acting leader's army.
    static void dressWords(platform::Clip& pic, const SailorObject& leader, const SailorObject* acting,
                           const GameDataObject& game);
    static std::string seasonLine(const GameDataObject& game);
    bool fillSeasonLine(platform::Clip& pic);
    // The player's realm as shown: gold, provinces, soldiers, morale, income, salary.
    struct Realm {
        int gold, islands, soldiers, morale, income, salary;
    };
    static void fillPlayer(platform::Clip& pic, const SailorObject& leader, const Realm& realm, int nextXP);
    static void fillComputer(platform::Clip& pic, const SailorObject& leader);
    void makeForceTurnBar();
    void makeMissionPanel();
    void makeHelpButton();
    void toggleHelp();
    void showHelp();
    void hideHelp();
    void removeHelpPicture();
    void tick();
    bool shownValuesChanged() const;
};
