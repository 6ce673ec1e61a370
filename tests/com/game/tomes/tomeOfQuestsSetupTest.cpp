// The missions as the set-up plays them: every leader's start read from the
// leaders themselves once a campaign game of the mission is built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/game/misc/GameModes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/world/SetupFixture.h"

namespace {

// Builds a campaign game of one chosen mission for the tests below, on top of what SetupFixture
// supplies. Tests call play first and then read the leaders out of game->captainsArray.
class MissionSetup : public SetupFixture {
protected:
    // Saved state and running game get the same pair before initGameObject, so the build sees one
    // mission whichever of the two it reads. The tests call this repeatedly, which is why it
    // begins with freshGame: 6.5 must not be judged on what 6.4 left behind.
    void play(int chapter, int mission) {
        freshGame();
        mode(GameModes::CAMPAIGN);
        saved->currentChapter = chapter;
        saved->currentMission = mission;
        game->currentChapter = chapter;
        game->currentMission = mission;
        game->initGameObject();
    }
    // Gives a null pointer when no leader in the game has the number, so callers assert the result
    // before they dereference it.
    std::shared_ptr<SailorObject> leaderNumbered(int number) const {
        for (const auto& l : game->captainsArray)
            if (l->characterNum == number) return l;
        return nullptr;
    }
};

// Light, heavy, cavalry, ranged, colossus and catapults of one leader.
struct Army {
    // The order counts, because the tables fill this by position: {0, 0, 20, 0, 0, 0} is twenty
    // cavalry.
    int light, heavy, cavalry, ranged, colossus, catapults;
    bool operator==(const Army&) const = default;
};

// Keeps to the member order of Army, since the braces match by position and a swap of two counts
// would still compile.
Army armyOf(const SailorObject& s) {
    return {s.troopsLight, s.troopsHeavy, s.troopsCavalry, s.troopsRanged, s.troopsColossus, s.catapults};
}

// Has to stand in the namespace of Army, where gtest finds it by argument type. A mismatch then
// prints as "L 40, H 5, ..." rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const Army& a) {
    return out << "L " << a.light << ", H " << a.heavy << ", C " << a.cavalry << ", R " << a.ranged << ", X "
               << a.colossus << ", S " << a.catapults;
}

TEST_F(MissionSetup, whereTheSidesStartApartEachLeaderHoldsHisSidesArmy) {
    struct Case {
        int chapter, mission;
        int gold;
        Army player, computer;
    };
    const std::vector<Case> cases{
        {1, 3, 0, {0, 0, 20, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {1, 5, 0, {0, 0, 20, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {3, 5, 800, {0, 0, 0, 70, 0, 0}, {30, 10, 2, 10, 0, 0}},
        {3, 6, 800, {0, 0, 0, 0, 0, 1}, {40, 10, 6, 20, 1, 1}},
        {5, 1, 500, {40, 0, 0, 0, 0, 0}, {0, 10, 5, 10, 0, 0}},
        {6, 3, 500, {0, 0, 30, 0, 0, 0}, {10, 8, 8, 20, 0, 0}},
        {7, 4, 500, {0, 0, 0, 0, 0, 0}, {32, 8, 8, 10, 0, 0}},
        {7, 5, 0, {0, 0, 0, 0, 1, 1}, {40, 10, 10, 20, 1, 1}},
        {9, 1, 1000, {40, 20, 10, 30, 1, 0}, {45, 15, 15, 25, 1, 0}},
        // One army for all where the sides do not differ.
        {1, 4, 100, {40, 5, 0, 10, 0, 0}, {40, 5, 0, 10, 0, 0}},
        {6, 4, 0, {5, 5, 5, 5, 0, 0}, {5, 5, 5, 5, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << "." << c.mission);
        play(c.chapter, c.mission);
        const auto q = tomeOfQuests::getQuestObject(c.chapter, c.mission);
        // Fatal, so a wrong number of leaders ends the test before the loop could pass over too
        // few of them.
        ASSERT_EQ(game->captainsArray.size(), q->leadersInGame.size());
        for (const auto& leader : game->captainsArray) {
            SCOPED_TRACE(leader->characterNum);
            EXPECT_EQ(leader->isPlayer, leader->characterNum == q->playerLeader);
            // The side is taken from isPlayer, which the line above has just checked against the
            // record. In 3.5 that means 70 ranged for leader 9 and the mixed army for 4 and 1.
            EXPECT_EQ(armyOf(*leader), leader->isPlayer ? c.player : c.computer);
            EXPECT_EQ(leader->gold, c.gold);
            EXPECT_EQ(leader->maxTroopsLight, leader->troopsLight) << "each count is also the most";
            EXPECT_EQ(leader->maxTroopsRanged, leader->troopsRanged);
        }
    }
}

TEST_F(MissionSetup, colossusMissionsStartEveryLeaderWithOneColossusAlone) {
    for (auto [chapter, mission] : {std::pair{2, 6}, std::pair{4, 4}, std::pair{6, 2}, std::pair{7, 3}}) {
        SCOPED_TRACE(testing::Message() << chapter << "." << mission);
        play(chapter, mission);
        EXPECT_TRUE(game->isColossusQuest);
        // The parentheses round Army{...} keep the macro from reading its commas as argument
        // separators.
        for (const auto& leader : game->captainsArray)
            EXPECT_EQ(armyOf(*leader), (Army{0, 0, 0, 0, 1, 0})) << leader->characterNum;
    }
}

TEST_F(MissionSetup, theFirstMissionIsTheKingAloneAndTheMonsterHuntTheDeathEmperorAlone) {
    play(1, 1);
    ASSERT_EQ(game->captainsArray.size(), 1u);
    EXPECT_EQ(game->myCaptainObject->characterNum, 2);
    EXPECT_EQ(armyOf(*game->myCaptainObject), (Army{2, 0, 0, 1, 0, 0}));
    EXPECT_EQ(game->myCaptainObject->gold, 0);

    play(8, 3);
    ASSERT_EQ(game->captainsArray.size(), 1u);
    EXPECT_EQ(game->myCaptainObject->characterNum, 10);
}

TEST_F(MissionSetup, lateInTheSixthChapterTheDesertTurnsOnItsNeighbours) {
    for (int mission : {4, 5, 6}) {
        SCOPED_TRACE(mission);
        play(6, mission);
        // Both must be there before the pointers are used. Enmity is then asked from each side, as
        // one direction does not prove the other.
        ASSERT_TRUE(leaderNumbered(1) && leaderNumbered(4));
        EXPECT_TRUE(leaderNumbered(1)->checkEnemies(4));
        EXPECT_TRUE(leaderNumbered(4)->checkEnemies(1));
    }
    // The game still standing after the loop is 6.6, the only one of the three missions whose
    // table row includes leader 10.
    ASSERT_TRUE(leaderNumbered(10));
    EXPECT_TRUE(leaderNumbered(1)->checkEnemies(10)) << "the chapter's end sets the swamp against the desert";
    EXPECT_TRUE(leaderNumbered(10)->checkEnemies(1));
}

} // namespace
