/*
 * Checks how a survival run chooses and levels its opponents, deals armies and moves from pass to
 * pass, and how quick battles fill both sides. A run is made by setupSurvivalGame, and each
 * doNextSurvivalRound counts a win and prepares the next opponent. Twelve wins complete a pass,
 * after which the same list starts again at index 0. Armies are dealt by a separate call,
 * setSurvivalArmies, which reads the current pass and index, so it has to follow the advance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "com/game/world/SetupFixture.h"
#include "com/twsTools/utils/snippets.h"

class SurvivalRun : public SetupFixture {
protected:
    void SetUp() override {
        SetupFixture::SetUp();
        saved->clearSaveGame();
        mode(GameModes::SURVIVAL);
        // The player's leader is chosen after the save is cleared and before the game object is
        // initialised from it.
        saved->myCaptainNum = 4;
        game->initGameObject();
    }

    // Holds the five troop counts as one value, so a whole army can be compared in a single
    // expectation.
    struct Army {
        int light, heavy, ranged, cavalry, colossus;
        bool operator==(const Army&) const = default;
    };
    static Army army(const SailorObject& s) {
        return {s.troopsLight, s.troopsHeavy, s.troopsRanged, s.troopsCavalry, s.troopsColossus};
    }

    // Wins battles until the run stands at that pass and index.
    void advanceTo(int pass, int index) {
        while (game->survivalCurrentDifficulty < pass || game->survivalCurrentRound < index)
            game->doNextSurvivalRound();
    }
};

TEST_F(SurvivalRun, theOpponentsAreTheOtherSevenLeadersThenTheFiveMonstersEachInRandomOrder) {
    // Eight draws order the leaders, five the monsters.
    lead({0, 0, 0, 0, 0, 0, 0, 0, 0.99, 0.99, 0.99, 0.99, 0.99});
    game->setupSurvivalGame();
    EXPECT_EQ(game->survivalCaptainsArray, (std::vector<int>{1, 2, 3, 7, 8, 9, 10, 16, 15, 14, 13, 12}));
    EXPECT_EQ(game->survivalCurrentRound, 0);
    EXPECT_EQ(game->survivalFightsWon, 0);
    EXPECT_EQ(game->survivalCurrentDifficulty, 0);
    EXPECT_EQ(game->survivalEnemyCaptainNum, 1);
    EXPECT_TRUE(game->survivalUpgradesArray.empty());

    // With seeded draws the order is not predicted; only the rules that hold for any shuffle are
    // checked.
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        lead({}, seed);
        game->setupSurvivalGame();
        const std::vector<int>& list = game->survivalCaptainsArray;
        // Stops the test on a wrong size, since the iterator steps of 7 below need a full list.
        ASSERT_EQ(list.size(), 12u);
        EXPECT_FALSE(snippets::check_array(list, 4)) << "the player's leader is never an opponent";
        EXPECT_TRUE(std::all_of(list.begin(), list.begin() + 7, [](int n) { return n <= 10; }));
        EXPECT_TRUE(std::all_of(list.begin() + 7, list.end(), [](int n) { return n >= 12 && n <= 16; }));
    }
}

TEST_F(SurvivalRun, eachRoundSetsUpTheNextOpponentAndItsBattle) {
    game->setupSurvivalGame();
    game->doNextSurvivalRound();
    EXPECT_EQ(game->survivalCurrentRound, 1);
    EXPECT_EQ(game->survivalFightsWon, 1);
    // Index 0 was the opponent already set up by setupSurvivalGame, so the first win leads to
    // index 1.
    const int opponent = game->survivalCaptainsArray[1];
    EXPECT_EQ(game->survivalEnemyCaptainNum, opponent);
    ASSERT_TRUE(game->enemyCaptainObject);
    EXPECT_EQ(game->enemyCaptainObject->characterNum, opponent);
    EXPECT_EQ(game->computerCaptainObject, game->enemyCaptainObject);
    EXPECT_EQ(game->playerCaptainObject, game->myCaptainObject);
    EXPECT_EQ(game->currentCaptainObject, game->myCaptainObject);
    EXPECT_FALSE(game->isSiegeBattle);
    EXPECT_FALSE(game->playerBeingInvaded);
    EXPECT_EQ(game->myCaptainObject->crewMorale, 99);
    ASSERT_TRUE(game->battleResultObj);
    EXPECT_EQ(game->battleResultObj->currentCaptainObject.characterNum, 4);
    EXPECT_EQ(game->battleResultObj->enemyCaptainObject.characterNum, opponent);
    EXPECT_TRUE(game->battleResultObj->battleInProgress);
}

TEST_F(SurvivalRun, opponentsAreLevelledByTheirPlaceAndMonstersMarkTheBattle) {
    game->setupSurvivalGame();
    for (int index = 0; index < 12; ++index) {
        SCOPED_TRACE(testing::Message() << "index " << index);
        advanceTo(0, index);
        const int number = game->survivalCaptainsArray[static_cast<std::size_t>(index)];
        EXPECT_EQ(game->enemyCaptainObject->characterLevel, 1 + index)
            << "a new record plus one level per place";
        // The field carries the monster's own number, and 0 when the opponent is a leader. At
        // index 7, for example, the opponent is a monster of level 8.
        EXPECT_EQ(game->landMonsterBattle, number > 10 ? number : 0);
        EXPECT_EQ(game->enemyCaptainObject->isMonster, number > 10);
    }
}

TEST_F(SurvivalRun, theThirteenthOpponentIsTheFirstAgainOnANewPass) {
    game->setupSurvivalGame();
    const int first = game->survivalEnemyCaptainNum;
    const std::string name = game->enemyCaptainObject->characterName;
    advanceTo(1, 0);
    EXPECT_EQ(game->survivalFightsWon, 12);
    EXPECT_EQ(game->survivalEnemyCaptainNum, first);
    EXPECT_EQ(game->enemyCaptainObject->characterLevel, 1) << "levelled as at index 0";
    EXPECT_EQ(game->enemyCaptainObject->characterName, name) << "the second pass bears no rank yet";
}

// Passes count from 0, so the third pass is number 2. The rank stops rising at pass 5, which is
// why pass 6 expects the same prefix. The name is taken from pass 0, before a rank is put in front
// of it.
TEST_F(SurvivalRun, fromTheThirdPassLeaderOpponentsBearTheirRank) {
    game->setupSurvivalGame();
    const std::string name = game->enemyCaptainObject->characterName;
    struct Case {
        int pass;
        const char* prefix;
    };
    for (const Case& c : std::vector<Case>{
             {2, "Ultra "}, {3, "Legend "}, {4, "Immortal "}, {5, "Impossible "}, {6, "Impossible "}}) {
        SCOPED_TRACE(c.pass);
        advanceTo(c.pass, 0);
        EXPECT_EQ(game->enemyCaptainObject->characterName, c.prefix + name);
    }
    // Monsters keep their own names.
    advanceTo(6, 7);
    const int monster = game->survivalEnemyCaptainNum;
    ASSERT_GT(monster, 10);
    EXPECT_EQ(game->enemyCaptainObject->characterName,
              SailorObject(monster, CharacterTypes::CAPTAIN).characterName);
}

TEST_F(SurvivalRun, leaderOpponentsArmiesGrowWithTheirPlace) {
    // With n as index plus one, the figures follow 4n light, 3n heavy and 2n ranged, with light
    // and heavy held at 20. Cavalry equals ranged from index 3 on, and one colossus joins at index
    // 6. There n is 7: light 28 and heavy 21 are both cut to 20, and ranged is 14.
    const std::vector<Army> byIndex = {{4, 3, 2, 0, 0},    {8, 6, 4, 0, 0},     {12, 9, 6, 0, 0},
                                       {16, 12, 8, 8, 0},  {20, 15, 10, 10, 0}, {20, 18, 12, 12, 0},
                                       {20, 20, 14, 14, 1}};
    game->setupSurvivalGame();
    for (int index = 0; index < 7; ++index) {
        SCOPED_TRACE(testing::Message() << "index " << index);
        advanceTo(0, index);
        game->setSurvivalArmies();
        EXPECT_EQ(army(*game->enemyCaptainObject), byIndex[static_cast<std::size_t>(index)]);
        EXPECT_EQ(game->enemyCaptainObject->maxCrew, 100);
    }
    advanceTo(0, 7);
    game->setSurvivalArmies();
    EXPECT_EQ(army(*game->enemyCaptainObject), (Army{0, 0, 0, 0, 0})) << "monsters bring no army";
}

TEST_F(SurvivalRun, thePlayersArmyIsResetAtTheFirstOpponentOfEveryPass) {
    game->setupSurvivalGame();
    // The reference stays in use across many rounds, so it relies on the run keeping the same
    // record for the player's leader.
    SailorObject& hero = *game->myCaptainObject;
    game->setSurvivalArmies();
    EXPECT_EQ(army(hero), (Army{20, 20, 20, 10, 1}));
    // 20 + 20 + 20 + 10 + 1 soldiers and the leader himself.
    EXPECT_EQ(hero.currentCrew, 72);
    EXPECT_EQ(hero.currentHealth, hero.maxHealth);

    // Losses and upgrades between battles stand until the next pass.
    setArmy(hero, 3, 30, 5, 0, 0);
    hero.currentHealth = 1;
    hero.currentEssence = 0;
    advanceTo(0, 4);
    game->setSurvivalArmies();
    EXPECT_EQ(army(hero), (Army{3, 5, 30, 0, 0}));
    EXPECT_EQ(hero.currentHealth, 1);
    // Essence is refilled before a battle in mid-pass too, whereas health stays at 1 until the
    // pass changes.
    EXPECT_EQ(hero.currentEssence, hero.maxEssence);

    advanceTo(1, 0);
    game->setSurvivalArmies();
    EXPECT_EQ(army(hero), (Army{20, 20, 20, 10, 1}));
    EXPECT_EQ(hero.currentHealth, hero.maxHealth);
}

class QuickBattleArmies : public SetupFixture {
protected:
    void SetUp() override {
        SetupFixture::SetUp();
        mode(GameModes::QUICK_BATTLE);
        game->myCaptainObject = leader(2);
        game->enemyCaptainObject = leader(10);
    }
};

TEST_F(QuickBattleArmies, eachSizeGivesBothSidesTheSameArmyUnderTheCap) {
    struct Case {
        int size;
        int perKind, cavalry, colossus;
    };
    // Size 4 has 23 cavalry, not 25, because 1 leader, 75 foot soldiers, 23 cavalry and 1 colossus
    // make exactly 100. Sizes outside 1 to 4 fall back to the smallest army. The rows run on the
    // same two leaders, so they also show that troops are replaced and not added up.
    for (const Case& c : std::vector<Case>{{1, 1, 1, 0},
                                           {2, 6, 6, 0},
                                           {3, 12, 12, 0},
                                           {4, 25, 23, 1},
                                           {4, 25, 23, 1},
                                           {0, 1, 1, 0},
                                           {7, 1, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "size " << c.size);
        game->setQuickBattleArmies(c.size);
        for (const auto& s : {game->myCaptainObject, game->enemyCaptainObject}) {
            EXPECT_EQ(s->troopsHeavy, c.perKind);
            EXPECT_EQ(s->troopsLight, c.perKind);
            EXPECT_EQ(s->troopsRanged, c.perKind);
            EXPECT_EQ(s->troopsCavalry, c.cavalry);
            EXPECT_EQ(s->troopsColossus, c.colossus);
            EXPECT_EQ(s->currentCrew, 1 + 3 * c.perKind + c.cavalry + c.colossus);
        }
    }
}

TEST_F(QuickBattleArmies, onlyThePlayersLeaderIsHealedAndRefreshed) {
    SailorObject& hero = *game->myCaptainObject;
    SailorObject& foe = *game->enemyCaptainObject;
    // Both leaders start equally worn, so any difference afterwards comes from the call.
    hero.currentHealth = foe.currentHealth = 1;
    hero.currentEssence = foe.currentEssence = 0;
    game->setQuickBattleArmies(2);
    EXPECT_EQ(hero.currentHealth, hero.maxHealth);
    EXPECT_EQ(hero.currentEssence, hero.maxEssence);
    EXPECT_EQ(foe.currentHealth, 1);
    EXPECT_EQ(foe.currentEssence, 0);
}
