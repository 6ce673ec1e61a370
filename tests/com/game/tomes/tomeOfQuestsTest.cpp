#include <gtest/gtest.h>

#include <memory>

#include "com/game/GlobalVars.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/world/GameDataObject.h"

namespace {

class MissionTable : public ::testing::Test {
protected:
    void TearDown() override { GlobalVars::gameDataObject.reset(); }
};

bool noObjectives(const QuestObject& q) {
    return q.turnLimit == 0 && !q.turnLimitIsGood && q.killWanderingMonster == 0 && !q.specialBattle &&
           q.tournamentRankRequired == 10 && !q.mustSummonWizard && !q.mustWinWizardBattle &&
           q.stopEnemyControllingProvinces.empty() && q.treasuryGoldPerTurnNeeded == 0 &&
           q.artefactLocation == 0 && q.earnGold == 0 && q.provincesToControl == 0 && !q.mustImprove &&
           q.leadersMustKill.empty() && q.provincesToConquer.empty() && q.raiseTotalTroops == 0 &&
           q.raiseLightTroops == 0 && q.raiseHeavyTroops == 0 && q.raiseCavalryTroops == 0 &&
           q.raiseRangedTroops == 0 && q.raiseColossusTroops == 0 && q.provincesToHold.empty() &&
           q.computerAttackProvince == 0;
}

bool noStartingArmy(const QuestObject& q) {
    return q.startingGold == 0 && q.startingLightTroops == 0 && q.startingHeavyTroops == 0 &&
           q.startingCavalryTroops == 0 && q.startingRangedTroops == 0 && q.startingColossusTroops == 0 &&
           q.startingSiegeTroops == 0;
}

TEST_F(MissionTable, aFreshRecordHoldsTheDefaults) {
    const QuestObject q;
    EXPECT_EQ(q.cNum, 0);
    EXPECT_EQ(q.mNum, 0);
    EXPECT_EQ(q.playerLeader, 0);
    EXPECT_EQ(q.tournamentRankRequired, 0); // the table sets 10 on every record it builds
    EXPECT_TRUE(q.shopsAvailable);
    EXPECT_FALSE(q.siegeTroopsAvailable || q.colossusTroopsAvailable || q.evilCavalryTroopsAvailable ||
                 q.evilSiegeTroopsAvailable);
    EXPECT_FALSE(q.isColossusQuest || q.lastQuest || q.finalBattle);
    EXPECT_EQ(q.missionCompleteText, "You have held off your enemies.");
    EXPECT_TRUE(q.missionTitle.empty() && q.missionObjective.empty() && q.missionText.empty() &&
                q.missionSuccessText.empty() && q.missionFailText.empty());
}

TEST_F(MissionTable, theFreePlayRecordLetsEverythingBeHiredAndJudgesNothing) {
    GlobalVars::gameDataObject = std::make_shared<GameDataObject>();
    GlobalVars::gameDataObject->myCaptainNum = 7;
    auto q = tomeOfQuests::getQuestObject(0, 0);
    EXPECT_EQ(q->playerLeader, 7);
    EXPECT_TRUE(q->siegeTroopsAvailable && q->colossusTroopsAvailable && q->evilCavalryTroopsAvailable &&
                q->evilSiegeTroopsAvailable);
    EXPECT_TRUE(q->leadersInGame.empty());
    EXPECT_TRUE(noObjectives(*q));
    EXPECT_TRUE(noStartingArmy(*q));
    EXPECT_TRUE(q->shopsAvailable);
    EXPECT_EQ(q->missionNumber, 0);
    EXPECT_TRUE(q->missionTitle.empty());

    GlobalVars::gameDataObject.reset();
    EXPECT_EQ(tomeOfQuests::getQuestObject(0, 3)->playerLeader, -1); // no game: no leader chosen
}

TEST_F(MissionTable, pairsWithoutARowKeepTheDefaultsOnly) {
    struct Case {
        int chapter, mission;
    };
    for (Case c : {Case{1, 0}, Case{1, 7}, Case{10, 1}, Case{-1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.chapter << "." << c.mission);
        auto q = tomeOfQuests::getQuestObject(c.chapter, c.mission);
        EXPECT_EQ(q->cNum, c.chapter);
        EXPECT_EQ(q->mNum, c.mission);
        EXPECT_EQ(q->missionNumber, c.mission);
        EXPECT_EQ(q->playerLeader, 0);
        EXPECT_EQ(q->campaignNumber, 0);
        EXPECT_TRUE(q->leadersInGame.empty());
        EXPECT_TRUE(noObjectives(*q));
        EXPECT_FALSE(q->siegeTroopsAvailable || q->colossusTroopsAvailable || q->evilCavalryTroopsAvailable ||
                     q->evilSiegeTroopsAvailable);
        EXPECT_FALSE(q->lastQuest || q->finalBattle || q->isColossusQuest);
        EXPECT_TRUE(q->shopsAvailable);
    }
}

TEST_F(MissionTable, everyChapterHasItsLeaderAndEndsWithItsSixthMission) {
    const int leaders[] = {0, 2, 8, 9, 3, 7, 1, 4, 10, 2};
    for (int chapter = 1; chapter <= 8; ++chapter) {
        for (int mission = 1; mission <= 6; ++mission) {
            SCOPED_TRACE(testing::Message() << chapter << "." << mission);
            auto q = tomeOfQuests::getQuestObject(chapter, mission);
            EXPECT_EQ(q->playerLeader, leaders[chapter]);
            EXPECT_EQ(q->lastQuest, mission == 6);
            EXPECT_FALSE(q->finalBattle);
            EXPECT_EQ(q->campaignNumber, chapter == 6 && mission == 4 ? 2 : chapter);
            EXPECT_EQ(q->tournamentRankRequired, 10);
        }
    }
    EXPECT_EQ(tomeOfQuests::getChapterLeader(9), 2);
    EXPECT_EQ(tomeOfQuests::getChapterLeader(0), 0);
    EXPECT_EQ(tomeOfQuests::getChapterLeader(10), 0);
}

TEST_F(MissionTable, theFinalBattleIsOneRecordWhateverTheMission) {
    auto q = tomeOfQuests::getQuestObject(9, 2);
    EXPECT_TRUE(q->finalBattle);
    EXPECT_TRUE(q->lastQuest);
    EXPECT_EQ(q->playerLeader, 2);
    EXPECT_EQ(q->cNum, 9);
    EXPECT_EQ(q->mNum, 2);
    EXPECT_EQ(q->missionNumber, 2);
}

TEST_F(MissionTable, colossusMissionsAreOverridden) {
    for (auto [chapter, mission] : {std::pair{2, 6}, std::pair{4, 4}, std::pair{6, 2}, std::pair{7, 3}}) {
        SCOPED_TRACE(testing::Message() << chapter << "." << mission);
        auto q = tomeOfQuests::getQuestObject(chapter, mission);
        EXPECT_TRUE(q->isColossusQuest);
        EXPECT_EQ(q->startingColossusTroops, 1);
        EXPECT_EQ(q->startingLightTroops + q->startingHeavyTroops + q->startingCavalryTroops +
                      q->startingRangedTroops + q->startingSiegeTroops,
                  0);
        EXPECT_TRUE(q->colossusTroopsAvailable);
        EXPECT_FALSE(q->siegeTroopsAvailable || q->evilCavalryTroopsAvailable || q->evilSiegeTroopsAvailable);
        EXPECT_FALSE(q->shopsAvailable);
        EXPECT_TRUE(q->specialBattle);
    }
    EXPECT_FALSE(tomeOfQuests::getQuestObject(2, 5)->isColossusQuest);
}

TEST_F(MissionTable, eachCallGivesAFreshRecord) {
    auto a = tomeOfQuests::getQuestObject(3, 2);
    auto b = tomeOfQuests::getQuestObject(3, 2);
    ASSERT_NE(a, b);
    a->artefactFound = true;
    a->siegeTroopsAvailable = true;
    EXPECT_FALSE(b->artefactFound);
    EXPECT_FALSE(b->siegeTroopsAvailable);
}

} // namespace
