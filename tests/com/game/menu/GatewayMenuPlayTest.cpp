// The campaign's way through the gateway: chapter title, story, brief, the
// save as the mission starts, the map; the result cards and what they lead to.
#include "GatewayFixture.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/seaPhases/DeathPhase.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/tomes/tomeOfTime.h"
#include "support/ObjectIdentity.h"

namespace {

using Gateway = GatewayFixture;

// Follows a fresh campaign from the chapter title to the map on one gateway. campaign() leaves
// showChapterStart as clearSaveGame() sets it, so the chapter card appearing first also tests that
// starting value.
TEST_F(Gateway, ANewCampaignRunsTitleStoryAndBriefThenSavesOnceAndOpensTheMap) {
    campaign(1, 1);
    // The save must be absent at the start, or finding it later would not prove that this run
    // wrote it.
    ASSERT_FALSE(std::filesystem::exists(saveFile()));
    enterGateway();
    ASSERT_TRUE(chapterCard()) << "a new campaign opens on its chapter's title";
    EXPECT_EQ(missionCard(), nullptr);
    EXPECT_EQ(chapterCard()->shownFrame, 1);
    EXPECT_EQ(chapterCard()->bigChapterMC->textOf("chapterNum"), "I");
    EXPECT_TRUE(sounds->sounds->wasPlayed("Chapter1"));

    // Six seconds without a button, then the story.
    const double start = now();
    ASSERT_TRUE(runUntil([&] { return missionCard() != nullptr; }, 7000));
    // The wait above allows up to 7000 ms, so the real timing is held here: 5900 to 6100 ms,
    // counted from when the gateway was found on stage.
    EXPECT_NEAR(now() - start, 6000, 100);
    EXPECT_EQ(missionCard()->headingFrame, MissionAnim::FRAME_STORY);
    EXPECT_EQ(heading("chapterText"), tomeOfQuests::getChapterTitle(1));
    EXPECT_EQ(heading("taglineText"), tomeOfQuests::getChapterStory(1));
    EXPECT_FALSE(saved().showChapterStart);

    // An early press does nothing: the button is still bouncing in.
    ASSERT_TRUE(runUntil([&] { return missionCard()->buttonReady != nullptr; }, 700));
    EXPECT_EQ(missionCard()->readyLabel, "Start mission");
    // The click's result is not checked, because what counts is its effect: two frames later the
    // story must still be showing. pressReady() differs by waiting for full alpha and then another
    // 600 ms.
    h->clickButton("buttonReady");
    h->advanceFrames(2);
    EXPECT_EQ(missionCard()->headingFrame, MissionAnim::FRAME_STORY);

    ASSERT_TRUE(pressReady());
    // The card is fetched again after the press and checked before use, so the test does not rely
    // on the story and the brief sharing one card.
    auto* card = missionCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->headingFrame, MissionAnim::FRAME_BRIEF) << "the story's button leads to the brief";
    EXPECT_TRUE(card->missionShown);
    const auto quest = tomeOfQuests::getQuestObject(1, 1);
    EXPECT_EQ(heading("chapterText"), quest->missionTitle);
    EXPECT_EQ(heading("missionHeadingText"), "Chapter I, Mission I");
    EXPECT_EQ(heading("missionObjectiveText"), quest->missionObjective);
    EXPECT_EQ(heading("taglineText"), quest->missionText);
    EXPECT_FALSE(std::filesystem::exists(saveFile())) << "nothing is saved before the mission starts";
    h->advance(1000);
    EXPECT_TRUE(h->screenshot(shots() / "brief.png"));

    // This shared pointer keeps the old record alive while the new one is made. The new record
    // therefore cannot take the same address, and the inequality below really means a different
    // object.
    const auto before = GlobalVars::gameDataObject;
    ASSERT_TRUE(pressReady());
    h->advanceFrames(1);
    ASSERT_TRUE(std::filesystem::exists(saveFile())) << "the mission start saves the campaign";
    // Deleting the file turns an existence check into a count: a second save would create it
    // again, and the check at the end would find it.
    std::filesystem::remove(saveFile());
    h->clickButton("buttonReady"); // a second press finds no button
    ASSERT_TRUE(runUntil([] { return GlobalVars::currentMenuName == MenuName::WORLD_MENU; }, 2000));
    EXPECT_NE(GlobalVars::gameDataObject, before) << "the mission plays on a fresh record";
    EXPECT_EQ(GlobalVars::gatewayMenu, nullptr);
    ASSERT_TRUE(runUntil([] { return GlobalVars::worldMenu && GlobalVars::worldMenu->sailingWorld; }, 3000));
    // Two more seconds with the map up give a late or repeated save time to show itself.
    h->advance(2000);
    EXPECT_FALSE(std::filesystem::exists(saveFile())) << "saved once";
}

// Enters the gateway once for each combination of the three save flags, going back to the title in
// between so that every row builds its own gateway.
TEST_F(Gateway, TheCampaignStatesChooseTheCardItsHeadingAndItsButton) {
    struct Row {
        const char* what;
        bool showChapterStart, missionIsOver, missionSucceeded;
        bool chapterCard;
        int frame;
        const char* label;
    };
    // The chapter row's frame 0 and empty label are only fillers, as the heading and button checks
    // are skipped when a chapter card is expected.
    const Row rows[] = {
        {"a new chapter", true, false, false, true, 0, ""},
        {"a mission to start", false, false, false, false, MissionAnim::FRAME_BRIEF, "Start mission"},
        {"a mission won", false, true, true, false, MissionAnim::FRAME_WON, "Continue crusade"},
        {"a mission failed", false, true, false, false, MissionAnim::FRAME_FAILED, "Retry mission"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // This has to come before the flags are set, because campaign() clears the save and would
        // wipe them.
        campaign(2, 3);
        saved().showChapterStart = row.showChapterStart;
        saved().missionIsOver = row.missionIsOver;
        saved().missionSucceeded = row.missionSucceeded;
        enterGateway();
        EXPECT_EQ(chapterCard() != nullptr, row.chapterCard);
        if (!row.chapterCard) {
            ASSERT_TRUE(missionCard());
            EXPECT_EQ(missionCard()->headingFrame, row.frame);
            ASSERT_TRUE(runUntil([&] { return missionCard()->buttonReady != nullptr; }, 700));
            EXPECT_EQ(missionCard()->readyLabel, row.label);
            // Only a failed mission offers a way out beside the ready button; for the other
            // mission cards buttonQuit must stay null.
            EXPECT_EQ(missionCard()->buttonQuit != nullptr, row.frame == MissionAnim::FRAME_FAILED);
        }
        GlobalVars::gatewayMenu->navMenuTo(MenuName::MAIN_MENU, MenuName::GATEWAY_MENU);
        ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 500));
        // Both flags are global and outlive the gateway, so one left set here would carry over
        // into the next row.
        EXPECT_FALSE(GlobalVars::missionAnimShowing);
        EXPECT_FALSE(GlobalVars::chapterAnimShowing);
    }
}

TEST_F(Gateway, AWonMissionLeadsToTheNextBriefUnderTheTitleTheme) {
    campaign(1, 1);
    saved().showChapterStart = false;
    saved().missionIsOver = saved().missionSucceeded = true;
    enterGateway();
    auto* card = missionCard();
    ASSERT_TRUE(card);
    // A weak pointer does not keep the card alive, and it expires with it. A new card built at the
    // same address would therefore not pass for the old one, as it could with the raw pointer.
    const std::weak_ptr<MissionAnim> result = gateway()->missionAnim;
    const auto quest = tomeOfQuests::getQuestObject(1, 1);
    EXPECT_EQ(heading("missionHeadingText"), "The mission has been completed!");
    EXPECT_EQ(heading("chapterText"), "Mission I: " + quest->missionTitle);
    EXPECT_EQ(heading("taglineText"), quest->missionSuccessText);
    EXPECT_TRUE(sounds->sounds->wasPlayed("TheMissionHasBeenCompleted"));
    h->advance(1000);
    EXPECT_TRUE(h->screenshot(shots() / "won.png"));
    // Together with the second above this makes 1400 ms, just short of the theme change; the 200
    // ms that follow bring it to 1600 ms, just past it.
    h->advance(400);
    EXPECT_NE(theme(), MusicManager::THEME_TITLE);
    h->advance(200);
    EXPECT_EQ(theme(), MusicManager::THEME_TITLE) << "1500 ms after the result";

    ASSERT_TRUE(pressReady());
    EXPECT_EQ(saved().currentMission, 2);
    EXPECT_FALSE(saved().missionIsOver);
    // This must stay an assertion that stops the test: the raw pointer read on the next line is
    // valid only if the card was kept.
    ASSERT_TRUE(isSameObject(result, missionCard())) << "the next brief on the same card";
    EXPECT_EQ(card->headingFrame, MissionAnim::FRAME_BRIEF);
    EXPECT_EQ(heading("missionHeadingText"), "Chapter I, Mission II");
    h->advance(2000);
    EXPECT_EQ(theme(), MusicManager::THEME_TITLE) << "the brief keeps the title theme";
    EXPECT_FALSE(std::filesystem::exists(saveFile())) << "progress is saved only as a mission starts";
}

// missionSucceeded is never set here; with missionIsOver true and the save freshly cleared, that
// is what makes the mission a failed one.
TEST_F(Gateway, AFailedMissionRetriesTheSameBriefOrQuitsToTheTitleWithoutSaving) {
    GlobalVars::musicOn = false;
    GlobalVars::voiceOn = false;
    campaign(4, 2);
    saved().showChapterStart = false;
    saved().missionIsOver = true;
    enterGateway();
    const auto quest = tomeOfQuests::getQuestObject(4, 2);
    EXPECT_EQ(heading("missionHeadingText"), "The mission has failed.");
    EXPECT_EQ(heading("taglineText"), quest->missionFailText);
    EXPECT_TRUE(sounds->sounds->wasPlayed("DeathTheme")) << "even with music off";
    EXPECT_FALSE(sounds->sounds->wasPlayed("TheMissionHasFailed")) << "voice off";
    ASSERT_TRUE(runUntil([&] { return missionCard()->buttonQuit != nullptr; }, 700));
    EXPECT_EQ(missionCard()->buttonReady->x(), GlobalVars::stageWC + 150);
    EXPECT_EQ(missionCard()->buttonQuit->x(), GlobalVars::stageWC - 150);

    ASSERT_TRUE(pressReady()) << "Retry mission";
    EXPECT_EQ(missionCard()->headingFrame, MissionAnim::FRAME_BRIEF);
    // A retry clears missionIsOver but leaves the position alone, whereas a win moves it on, as
    // from mission 1 to 2 in the test before.
    EXPECT_EQ(saved().currentChapter, 4);
    EXPECT_EQ(saved().currentMission, 2);
    EXPECT_FALSE(saved().missionIsOver);

    // Failed again, and this time back to the title.
    GlobalVars::gatewayMenu->navMenuTo(MenuName::MAIN_MENU, MenuName::GATEWAY_MENU);
    ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 500));
    // The retry cleared this flag, so it is set again. The save itself is not cleared, so chapter
    // 4, mission 2 still stands.
    saved().missionIsOver = true;
    newRecord();
    enterGateway();
    ASSERT_TRUE(
        runUntil([&] { return missionCard()->buttonQuit && missionCard()->buttonQuit->alpha() >= 1; }));
    h->advance(600);
    ASSERT_TRUE(h->clickButton("buttonQuit"));
    // Checked straight after the click, before the title is awaited: the record is dropped by the
    // button itself, not by the title's arrival.
    EXPECT_EQ(GlobalVars::gameDataObject, nullptr);
    EXPECT_FALSE(GlobalVars::gameInProgress);
    ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 500));
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
}

TEST_F(Gateway, AWonFinalBattleLeadsToTheEpilogue) {
    campaign(9, 1);
    saved().showChapterStart = false;
    saved().missionIsOver = saved().missionSucceeded = true;
    enterGateway();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this prefix.
    EXPECT_EQ(heading("chapterText").rfind("Final Mission : ", 0), 0u);
    ASSERT_TRUE(pressReady());
    EXPECT_TRUE(saved().campaignComplete);
    EXPECT_TRUE(saved().gameComplete);
    ASSERT_TRUE(runUntil([] { return GlobalVars::currentMenuName == MenuName::CAPTAIN_INTRO_MENU; }, 500));
}

TEST_F(Gateway, ATornDownGatewayLeavesNoTimerBehind) {
    campaign(1, 2);
    saved().showChapterStart = false;
    enterGateway();
    ASSERT_TRUE(missionCard());
    // Gone before the card music and the buttons are due.
    h->advance(100);
    GlobalVars::gatewayMenu->navMenuTo(MenuName::MAIN_MENU, MenuName::GATEWAY_MENU);
    ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 500));
    h->advance(5000);
    EXPECT_NE(theme(), MusicManager::THEME_UPLIFTING1) << "no card music once the card is gone";
    // theme() tells only what is current now; the count also catches card music that started and
    // was then replaced by another theme.
    EXPECT_EQ(timesPlayed(MusicManager::THEME_UPLIFTING1), 0);
    EXPECT_TRUE(titleIsUp());

    // And the hand-over's wait dies with the gateway too.
    enterGateway();
    // Called directly instead of through the button, so the gateway can be left while the
    // hand-over is still waiting, which the next check confirms.
    GlobalVars::gatewayMenu->createWorldMenu();
    EXPECT_TRUE(GlobalVars::gatewayMenu->worldMenuPending());
    GlobalVars::gatewayMenu->navMenuTo(MenuName::MAIN_MENU, MenuName::GATEWAY_MENU);
    h->advance(2000);
    EXPECT_TRUE(titleIsUp());
    EXPECT_EQ(GlobalVars::worldMenu, nullptr);
}

// loadingDeathPhase must be set before the gateway is entered, since it selects the game-over
// phase in place of the cards. Entry uses it up, so a later gateway does not see it.
TEST_F(Gateway, ASurvivalDefeatHostsOnlyTheGameOverPhaseWhichLeadsToTheTitle) {
    saved().gameMode = GameModes::SURVIVAL;
    newRecord();
    GlobalVars::loadingDeathPhase = true;
    enterGateway();
    EXPECT_FALSE(GlobalVars::loadingDeathPhase);
    ASSERT_TRUE(gateway()->deathPhase);
    EXPECT_TRUE(gateway()->deathPhase->onStage());
    EXPECT_EQ(missionCard(), nullptr);
    EXPECT_EQ(chapterCard(), nullptr);
    EXPECT_TRUE(GlobalVars::gamePaused);
    ASSERT_TRUE(runUntil([&] {
        return gateway()->deathPhase->buttonQuit && gateway()->deathPhase->buttonQuit->alpha() >= 1;
    }));
    h->advance(600);
    ASSERT_TRUE(h->clickButton("buttonQuit"));
    ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 500));
}

} // namespace
