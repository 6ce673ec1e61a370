#pragma once
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Timer.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Clip;
class Image;
class Quad;
} // namespace platform
class twsBtn;
class SurvivalUpgradePanel;
class QuestObject;

// The full-screen card the gateway shows before and after play. In the
// campaign it shows the chapter story, the mission brief and the mission's
// result, and moves the campaign on between missions; in a conquest the
// start card with the leaders in the game; in survival the round card, after
// the upgrade offer. It saves the campaign when a mission starts, plays the
// narrator and the card music, and hands over to play, to the epilogue or to
// the title screen as it ends.
class MissionAnim : public platform::Sprite {
public:
    // The heading's frame, by card.
    enum HeadingFrame {
        FRAME_CONQUEST = 1,
        FRAME_SURVIVAL_LEADER,
        FRAME_SURVIVAL_MONSTER,
        FRAME_STORY,
        FRAME_BRIEF,
        FRAME_WON,
        FRAME_FAILED
    };
    static constexpr const char* HEADING_CLIP = "ChapterHeadingMC";
    static constexpr const char* SEQ_HEADING = "chapterHeading";
    static constexpr const char* SEQ_INFO_PANEL = "CaptainInfoPanel";
    static constexpr const char* SEQ_PORTRAIT = "CaptainMiniImage";
    static constexpr const char* SEQ_BACKGROUND = "mapBG";
    // Timeline, in ms from a drawing of the card.
    static constexpr double BUTTONS_DELAY_MS = 600;
    static constexpr double BRIEF_MUSIC_DELAY_MS = 500;
    static constexpr double STORY_MUSIC_DELAY_MS = 4000;
    static constexpr double TITLE_THEME_DELAY_MS = 1500;
    // Layout, in stage units.
    static constexpr double BUTTON_FROM_BOTTOM = 54;
    static constexpr double RESULT_BUTTON_SPREAD = 150;
    static constexpr double HEADING_TOP = -8;
    static constexpr double INFO_PANEL_BELOW_CENTRE = 174;
    static constexpr double PORTRAIT_ROW_BELOW_CENTRE = 10;
    static constexpr double PORTRAIT_SCALE = 0.32;
    static constexpr double PORTRAIT_STEP = 50;
    // A ready button below this opacity is still bouncing in, or was pressed.
    static constexpr double PRESSABLE_ALPHA = 0.95;

    MissionAnim();
    ~MissionAnim() override;

    // --- Fixed when the card is put on screen ---
    bool campaignMode = false;
    bool survivalMode = false;
    // --- Progress of the card ---
    bool missionShown = false;
    bool quitGame = false;
    bool chapterSongPlaying = false;

    std::shared_ptr<SurvivalUpgradePanel> survivalUpgradePanel;
    // Set once this card has made the upgrade offer.
    bool upgradeOffered = false;
    std::shared_ptr<twsBtn> buttonReady;
    std::shared_ptr<twsBtn> buttonQuit;
    // The ready button's label as last built.
    std::string readyLabel;
    std::shared_ptr<platform::Quad> blackBG;
    std::shared_ptr<platform::Image> mapBGImage;
    std::shared_ptr<platform::Image> chapterHeading;
    std::shared_ptr<platform::Image> captainInfoPanelImage;
    std::vector<std::shared_ptr<platform::Image>> captainPortraits;
    // The heading and info panel as last filled in; what the card wrote into
    // them can be read back.
    std::unique_ptr<platform::Clip> headingMC;
    std::unique_ptr<platform::Clip> captainInfoPanelMC;
    int headingFrame = 0;

    void showSurvivalUpgradePanel();
    void continueChapterAnim();
    void showChapterAnim();
    void showCaptainInfoPanel();
    // The conquest start card's row of leaders: each leader of the running
    // game, in turn order, is noted in the saved line-up (cArray), which the
    // next set-up of the conquest plays with.
    void addCaptains();
    void activateButtons();
    void deactivateButtons();
    void clickHandler(const platform::Touch& touch);
    void checkChapterComplete();
    void endChapterAnim();
    void playChapterSong();
    void playTitleTheme();
    void killMe();
    // Taken down with its host: its pools go too.
    void dispose() override;

    // This card's own texture pools: the background's, and the one of the
    // heading, the info panel and the portraits.
    std::string backgroundPool() const;
    std::string headingPool() const;
    // The conquest start card's pictures, made over the frames of the
    // leader's introduction before it, under the pools the next card takes.
    static void drawConquestCardAhead();
    // The pools that hold them until a card takes them.
    static std::vector<std::string> poolsAhead();
    bool killed() const { return killed_; }
    bool buttonsPending() const { return buttonsTimer_.active(); }

private:
    // Names this card's pools apart from those of a card still ending.
    std::string poolTag_;
    bool built_ = false;
    bool killed_ = false;
    bool saved_ = false;
    bool ending_ = false;
    std::shared_ptr<QuestObject> quest_;
    platform::Timer buttonsTimer_;
    platform::Timer musicTimer_;
    platform::Timer titleThemeTimer_;

    void build();
    // The pictures as the card draws them, and as they are made ahead of it.
    static std::unique_ptr<platform::Clip> homeBackgroundClip(bool campaign);
    static std::unique_ptr<platform::Clip> conquestHeadingClip();
    static std::string conquestTagline();
    static std::unique_ptr<platform::Clip> infoPanelClip();
    static std::unique_ptr<platform::Clip> portraitClip(int leader);
    // Frees the pictures filed under the key before they are drawn again,
    // leaving any made ahead for it waiting.
    static void dropFiled(const std::string& pool, const std::string& sequence = "");
    void addBackground();
    void addBlackBG();
    // The heading texts of each mode; the tagline comes back.
    std::string fillCampaignHeading(platform::Clip& heading);
    std::string fillSurvivalHeading(platform::Clip& heading);
    std::string fillConquestHeading(platform::Clip& heading);
    void placeHeading(platform::Clip& heading);
    void removeSurvivalUpgradePanel();
    void removePortraits();
    void pressReady(twsBtn& button);
    void handOver();
    void freeEverything();
};
