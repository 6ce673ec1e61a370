/*
 * Checks what happens when a mission or a whole game ends. A test reaches the end through
 * doQuestComplete, the goal check, a closed event card or the crystal ball panel, then compares
 * popup, sound and saved flags. Popup and sound come at once, while the step after them waits for
 * 2000 units of play(). That step depends on the mode: the campaign phase ends, the council meets,
 * or the world menu is torn down for the epilogue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/game/misc/GameModes.h"
#include "com/game/world/PlayFixture.h"

namespace {

using playtest::PlayFixture;

// Leaders 2 and 3 are enemies of each other, while leader 4 is on nobody's list. The fall of
// leader 3 alone therefore wins a conquest, even with leader 4 alive.
class QuestEndTest : public PlayFixture {
protected:
    std::shared_ptr<SailorObject> player, enemy, ally;

    void SetUp() override {
        PlayFixture::SetUp();
        player = addLeader(2);
        enemy = addLeader(3);
        ally = addLeader(4);
        player->enemiesArray = {3};
        enemy->enemiesArray = {2};
        ally->enemiesArray = {};
        game->currentDay = 4;
    }
};

TEST_F(QuestEndTest, AMissionEndsOnceWithItsSoundPopupAndMissionCard) {
    game->doQuestComplete("Gold for the crown!", true);
    // The first call settles the outcome. This one and the failure after it must add no popup or
    // sound and must not turn the saved success into a failure.
    game->doQuestComplete("The War Council convenes!", true);
    game->doQuestComplete("Your home stronghold has fallen!", false);
    EXPECT_TRUE(game->questIsOver);
    EXPECT_EQ(hub->popupTexts(), std::vector<std::string>{"MISSION COMPLETE :  Gold for the crown!"});
    EXPECT_EQ(sounds.played, std::vector<std::string>{"ButtonSpecial4"});

    // The wait is tested on both sides of its edge: nothing has happened after 1999, and one more
    // unit makes 2000 and ends the phase.
    play(1999);
    EXPECT_EQ(hub->campaignPhaseEnds, 0);
    EXPECT_FALSE(saved->missionIsOver);
    play(1);
    EXPECT_EQ(hub->campaignPhaseEnds, 1);
    EXPECT_TRUE(saved->missionIsOver);
    EXPECT_TRUE(saved->missionSucceeded);
    // Had the two ignored calls queued endings of their own, this long run would raise the count
    // above 1.
    play(5000);
    EXPECT_EQ(hub->campaignPhaseEnds, 1);
}

TEST_F(QuestEndTest, AFailedMissionSaysSoAndIsSavedAsFailed) {
    saved->gameMode = GameModes::SURVIVAL;
    game->doQuestComplete("Your home stronghold has fallen!", false);
    EXPECT_EQ(hub->popupTexts(),
              std::vector<std::string>{"MISSION FAIL :  Your home stronghold has fallen!"});
    EXPECT_EQ(sounds.played, std::vector<std::string>{"ButtonSpecial2"});
    play(2000);
    EXPECT_EQ(hub->campaignPhaseEnds, 1);
    EXPECT_TRUE(saved->missionIsOver);
    EXPECT_FALSE(saved->missionSucceeded);
}

TEST_F(QuestEndTest, ATimedConquestGoesToTheCouncil) {
    saved->gameMode = GameModes::CONQUER_THE_REALM;
    // This flag separates a timed conquest, which goes on to the council, from a destroy-all game,
    // which ends for good. The mission flags stay untouched here because the game continues.
    game->destroyAllEnemies = false;
    game->doQuestComplete("The War Council convenes!", true);
    play(1999);
    EXPECT_EQ(map->councils, 0);
    play(1);
    EXPECT_EQ(map->councils, 1);
    EXPECT_EQ(hub->campaignPhaseEnds, 0);
    EXPECT_FALSE(saved->missionIsOver);
}

TEST_F(QuestEndTest, ADestroyAllConquestWonGoesToTheEpilogue) {
    saved->gameMode = GameModes::CONQUER_THE_REALM;
    enemy->isAlive = false;
    // The goal check finds the victory and ends the game itself. Rank 1 and gameComplete are set
    // straight away, before the 2000 units that delay the epilogue.
    ASSERT_TRUE(game->doPreCheckQuestComplete());
    EXPECT_EQ(hub->popupTexts(),
              std::vector<std::string>{"MISSION COMPLETE :  The last enemy leader has fallen!"});
    EXPECT_EQ(game->myFinalRank, 1);
    EXPECT_TRUE(saved->gameComplete);
    play(1999);
    EXPECT_FALSE(hub->tornDown());
    play(1);
    EXPECT_TRUE(hub->tornDown()) << "the world menu leaves for the leader epilogue";
    EXPECT_EQ(hub->campaignPhaseEnds, 0);
}

TEST_F(QuestEndTest, ADestroyAllConquestWithEnemiesAliveIsNoVictory) {
    saved->gameMode = GameModes::CONQUER_THE_REALM;
    // The final rank is read from the last ranking, so one has to exist before the game is ended.
    game->rankLeadersOn("overall");
    // Success is passed in, but leader 3 still lives, so a destroy-all game turns it into a
    // failure with the failure sound.
    game->doQuestComplete("The War Council convenes!", true);
    EXPECT_EQ(hub->popupTexts(), std::vector<std::string>{"MISSION FAIL :  The War Council convenes!"});
    EXPECT_EQ(sounds.played, std::vector<std::string>{"ButtonSpecial2"});
    EXPECT_NE(game->myFinalRank, 1);
    EXPECT_TRUE(saved->gameComplete);
}

// Ranks count from 0, yet a final rank of 1 stands for victory. A loser at index 1 is therefore
// stored as 2, while the other indexes are stored as they are.
TEST_F(QuestEndTest, ALostDestroyAllGameNeverStoresRankOne) {
    struct Case {
        int playerGold; // ranks the player among the three by the overall score
        int expected;
    };
    // With 90000 gold the player is at index 0 and 0 is stored. With 400 he falls between 500 and
    // 300, and index 1 becomes 2. With 0 he is at index 2, which stays 2.
    for (const Case& c : {Case{90000, 0}, Case{400, 2}, Case{0, 2}}) {
        player->gold = c.playerGold;
        enemy->gold = 500;
        ally->gold = 300;
        game->rankLeadersOn("overall");
        game->destroyAllEnemiesComplete(false);
        const int index = game->getLeaderRank(player);
        EXPECT_EQ(game->myFinalRank, index == 1 ? 2 : index) << c.playerGold;
        EXPECT_EQ(game->myFinalRank, c.expected) << c.playerGold;
    }
    player->isAlive = false;
    game->destroyAllEnemiesComplete(true);
    EXPECT_NE(game->myFinalRank, 1) << "a fallen player has not won";
}

TEST_F(QuestEndTest, TheGoalTestWaitsForBattlesAndEndsTheMissionWhenDecided) {
    game->currentQuestObject->earnGold = 100;
    player->gold = 150;
    // The gold goal is already met, 150 against 100, so the battle alone holds the verdict back.
    // The next step ends the battle but drops the gold to 50, which shows that the goal is still
    // tested.
    game->battleInProgress = true;
    EXPECT_FALSE(game->doPreCheckQuestComplete());
    EXPECT_FALSE(game->questIsOver);
    game->battleInProgress = false;
    player->gold = 50;
    EXPECT_FALSE(game->doPreCheckQuestComplete());
    EXPECT_FALSE(game->questIsOver);
    player->gold = 150;
    EXPECT_TRUE(game->doPreCheckQuestComplete());
    EXPECT_TRUE(game->questIsOver);
    EXPECT_EQ(hub->popupTexts(),
              std::vector<std::string>{"MISSION COMPLETE :  100 gold pieces raised for the treasury!"});
}

TEST_F(QuestEndTest, ClosingTheCardOfThePlayersDefeatEndsTheMission) {
    auto card = std::make_shared<EventRecord>();
    // Closing such a card ends the mission in place of running the card's nextFunction, so the
    // continuation must stay uncalled.
    card->playerDefeated = true;
    bool continued = false;
    card->nextFunction = [&] { continued = true; };
    panels->showEventsPanel(card);
    panels->hideEventsPanel(card);
    play(3000);
    EXPECT_FALSE(continued);
    EXPECT_EQ(hub->popupTexts(),
              std::vector<std::string>{"MISSION FAIL :  Your home stronghold has fallen!"});
    EXPECT_EQ(hub->campaignPhaseEnds, 1);
}

TEST_F(QuestEndTest, TheCrystalBallEndsADestroyAllGameWithTheLastLeaderStanding) {
    saved->gameMode = GameModes::CONQUER_THE_REALM;
    enemy->isAlive = false;
    // The panel ends the game without a popup. The later goal check would find the same victory,
    // and must not announce it again.
    hub->endCrystalBallPanel(true);
    EXPECT_EQ(game->myFinalRank, 1);
    EXPECT_TRUE(saved->gameComplete);
    game->doPreCheckQuestComplete();
    EXPECT_TRUE(hub->popups.empty()) << "the game has ended already";
}

TEST_F(QuestEndTest, ContinuingTheCampaignBuildsTheSavedMission) {
    saved->currentChapter = 2;
    saved->currentMission = 3;
    // Both outcome flags start as true so that their reset by doContinueCampaign can be seen.
    saved->missionIsOver = true;
    saved->missionSucceeded = true;
    game->doContinueCampaign();
    EXPECT_FALSE(saved->missionIsOver);
    EXPECT_FALSE(saved->missionSucceeded);
    EXPECT_EQ(game->currentChapter, 2);
    EXPECT_EQ(game->currentMission, 3);
    ASSERT_TRUE(game->currentQuestObject);
    EXPECT_EQ(game->currentQuestObject->cNum, 2);
    // The mission decides whom the player leads: number and leader object must both follow its
    // playerLeader.
    EXPECT_EQ(game->myCaptainNum, game->currentQuestObject->playerLeader);
    ASSERT_TRUE(game->myCaptainObject);
    EXPECT_EQ(game->myCaptainObject->characterNum, game->currentQuestObject->playerLeader);
}

} // namespace
