// A campaign begun by clicks on the title screen: the wizard, a save slot,
// the gateway's chapter card and story, mission 1.1's brief from the mission
// table, and the map.
#include "GatewayFixture.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/NewGamePanel.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfQuests.h"

namespace {

using CampaignFromTheTitle = GatewayFixture;

// Walks one campaign start from the title screen to the map, with a wait before the next click so
// that its button can take it. The steps build on one another, so ASSERT ends the run where the
// chain breaks, while EXPECT compares the cards with the tables and lets the walk go on.
TEST_F(CampaignFromTheTitle, TheFirstMissionIsBriefedFromTheTableAndPlaysOnTheMap) {
    auto& title = dynamic_cast<MainMenu&>(current());
    // Being there is not enough: the button must also have faded in to PRESS_ALPHA before the
    // click.
    ASSERT_TRUE(runUntil(
        [&] { return title.buttonNewGame && title.buttonNewGame->alpha() >= MainMenu::PRESS_ALPHA; }));
    ASSERT_TRUE(h->clickButton("buttonNewGame"));
    h->advance(NewGamePanel::BUTTONS_AFTER_MS + 100);
    ASSERT_TRUE(h->clickButton("buttonMode4")) << "the campaign card";
    h->advance(NewGamePanel::BUTTONS_AFTER_MS + 100);
    ASSERT_TRUE(h->clickButton("buttonLoadGameA")) << "an empty slot starts the campaign";

    ASSERT_TRUE(runUntil([&] { return chapterCard() != nullptr; }, 3000))
        << "the gateway opens on the chapter";
    EXPECT_EQ(chapterCard()->bigChapterMC->textOf("chapterNum"), "I");
    ASSERT_TRUE(runUntil([&] { return missionCard() != nullptr; }, 7000));
    EXPECT_EQ(heading("chapterText"), tomeOfQuests::getChapterTitle(1));
    ASSERT_TRUE(pressReady());

    // The expected texts come from the table itself, so rewording a mission there leaves this test
    // valid.
    const auto quest = tomeOfQuests::getQuestObject(1, 1);
    EXPECT_EQ(missionCard()->headingFrame, MissionAnim::FRAME_BRIEF);
    EXPECT_EQ(heading("chapterText"), quest->missionTitle);
    EXPECT_EQ(heading("missionObjectiveText"), quest->missionObjective);
    EXPECT_EQ(heading("taglineText"), quest->missionText);
    EXPECT_EQ(game().myCaptainNum, tomeOfQuests::getChapterLeader(1));

    ASSERT_TRUE(pressReady());
    // The null check on worldMenu comes first because the condition is polled before the map
    // exists.
    ASSERT_TRUE(runUntil([] { return GlobalVars::worldMenu && GlobalVars::worldMenu->sailingWorld; }, 4000))
        << "the mission plays on the map";
    EXPECT_EQ(game().currentQuestObject->cNum, 1);
    EXPECT_EQ(game().currentMission, 1);
}

} // namespace
