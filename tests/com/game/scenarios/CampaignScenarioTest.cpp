// A campaign from the title: the first mission briefed, played on the map
// by ending turns until the treasury is full, its success told on the
// mission card, and the next mission's brief.
#include "ScenarioFixture.h"
#include "com/game/menu/GatewayMenu.h"
#include "com/game/seaPhases/MissionAnim.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SaveGameObject.h"
#include "platform/assets/Clip.h"

namespace {

class CampaignScenario : public ScenarioOnDisplays {
protected:
    // Gives the card only while it is on the stage and not killed, otherwise null. The pointer
    // owns nothing, so ask again after the clock has moved instead of keeping it.
    MissionAnim* missionCard() {
        auto gateway = GlobalVars::gatewayMenu;
        return gateway && gateway->missionAnim && !gateway->missionAnim->killed() &&
                       gateway->missionAnim->onStage()
                   ? gateway->missionAnim.get()
                   : nullptr;
    }
    // Empty when no card is up, which lets the waits below poll it at any moment.
    std::string cardHeading() {
        MissionAnim* card = missionCard();
        return card && card->headingMC ? card->headingMC->textOf("missionHeadingText") : "";
    }
};

TEST_P(CampaignScenario, TheFirstMissionIsWonOnTheMapAndTheNextBriefFollows) {
    GlobalVars::saveGameObject->autoBattleSetting = 3; // any battle the turns bring is fought for us
    ASSERT_TRUE(pressAll({"buttonNewGame", "buttonMode4"}));
    shotWhenUp("campaign-slots", "buttonLoadGameA");
    ASSERT_TRUE(press("buttonLoadGameA"));
    // The chapter's card and story, then the brief.
    ASSERT_TRUE(stepUntil(
        [&] {
            // Looked for before pressing, because the brief has a buttonReady too and would be
            // dismissed by the same press.
            if (missionCard() && missionCard()->headingFrame == MissionAnim::FRAME_BRIEF) return true;
            pressFirstUp({"buttonReady"});
            return false;
        },
        20000))
        << "the brief of the first mission; up were: " << buttonsUp();
    EXPECT_EQ(cardHeading(), "Chapter I, Mission I");
    shotWhenUp("brief", "buttonReady");
    ASSERT_TRUE(press("buttonReady"));
    ASSERT_TRUE(runUntil([] { return GlobalVars::currentMenuName == MenuName::WORLD_MENU; }, 5000));

    const auto mission = tomeOfQuests::getQuestObject(1, 1);
    // The heading is tested before each round of presses, so the success card is still up for the
    // checks that follow. The limit is 20 minutes of the game's clock, taken in steps of 250 ms.
    ASSERT_TRUE(playTurnsUntil([&] { return cardHeading() == "The mission has been completed!"; }, 1200000))
        << "mission 1.1 was never won; day " << GlobalVars::gameDataObject->currentDay << ", up were "
        << buttonsUp();
    // The wait ended on a heading that was read from this card, so neither the card nor its
    // headingMC is null here.
    EXPECT_EQ(missionCard()->headingMC->textOf("taglineText"), mission->missionSuccessText);
    shotWhenUp("mission-completed", "buttonReady");
    EXPECT_TRUE(GlobalVars::saveGameObject->missionSucceeded);

    ASSERT_TRUE(press("buttonReady"));
    // Waits on the heading because both cards carry buttonReady, so the button alone could not
    // tell them apart.
    ASSERT_TRUE(runUntil([&] { return cardHeading() == "Chapter I, Mission II"; }, 5000));
    EXPECT_EQ(GlobalVars::saveGameObject->currentMission, 2);
    shotWhenUp("next-brief", "buttonReady");
    EXPECT_EQ(missionCard()->headingMC->textOf("chapterText"),
              tomeOfQuests::getQuestObject(1, 2)->missionTitle);
}

// Runs the campaign once per display, each from its own title screen; in a real window the
// displays after the first are skipped.
SCENARIO_ON_EVERY_DISPLAY(CampaignScenario);

} // namespace
