/*
 * Runs the set-up of the game record in campaign, conquest, survival and quick battle, and checks
 * which leaders play, in what order, which one is the player's and which settings apply. A test
 * writes its choices into the saved record, may fix the random draws with lead, calls
 * initGameObject and then reads the game record. Saved choices survive freshGame, so a test that
 * loops has to rewrite the saved fields it depends on. The rules common to the modes are checked
 * in expectSetUpInvariants.
 */
#include <gtest/gtest.h>

#include <set>

#include "com/game/seaPhases/MissionAnim.h"
#include "com/game/world/SetupFixture.h"
#include "com/twsTools/utils/snippets.h"

class GameSetup : public SetupFixture {
protected:
    // The save is cleared after the base set-up, so a test starts from a cleared record and
    // differs from it only in the fields it writes itself.
    void SetUp() override {
        SetupFixture::SetUp();
        saved->clearSaveGame();
    }

    // Writes only the mode and the saved choices. Nothing reaches the game record until
    // initGameObject runs, so a test can still change other saved settings after this call.
    void conquest(int leaders, int player) {
        mode(GameModes::CONQUER_THE_REALM);
        saved->maxCaptains = leaders;
        saved->myCaptainNum = player;
    }
};

// Eight cases with three seeds each give 24 set-ups, all held to the same invariants.
TEST_F(GameSetup, everyModeLeavesDistinctLeadersWithThePlayerFirstAndAlone) {
    struct Case {
        const char* what;
        int gameMode;
        int chapter, mission;  // saved, for the campaign
        int leaders;           // realm setting
        // -1 stands for no leader chosen; the number check at the end of the loop is then skipped.
        int player;            // saved leader number
        // Left empty, it means that no line-up is saved at all.
        std::vector<int> line; // saved conquest line-up
    };
    const std::vector<Case> cases = {
        {"campaign, first mission", GameModes::CAMPAIGN, 1, 1, 4, -1, {}},
        {"campaign, chapter 3", GameModes::CAMPAIGN, 3, 2, 4, -1, {}},
        {"conquest of four, drawn rivals", GameModes::CONQUER_THE_REALM, 1, 1, 4, 7, {}},
        {"conquest of eight", GameModes::CONQUER_THE_REALM, 1, 1, 8, 10, {}},
        {"conquest from the start card's line-up", GameModes::CONQUER_THE_REALM, 1, 1, 3, 9, {9, 2, 4}},
        {"conquest from a line-up that names leaders twice",
         GameModes::CONQUER_THE_REALM,
         1,
         1,
         4,
         9,
         {9, 2, 9, 4, 2, 1, 8}},
        {"survival", GameModes::SURVIVAL, 1, 1, 4, 3, {}},
        {"quick battle before a leader is chosen", GameModes::QUICK_BATTLE, 1, 1, 4, -1, {}},
    };
    for (const Case& c : cases)
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            // Names the case and seed in a failure, including one raised inside
            // expectSetUpInvariants.
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
            freshGame();
            mode(c.gameMode);
            saved->currentChapter = c.chapter;
            saved->currentMission = c.mission;
            saved->maxCaptains = c.leaders;
            saved->myCaptainNum = c.player;
            // An optional holding an empty list is not the same as no line-up, so the field is
            // reset. This also drops the line-up that an earlier case left in the save.
            if (c.line.empty())
                saved->cArray.reset();
            else
                saved->cArray = c.line;
            lead({}, seed);
            game->initGameObject();
            expectSetUpInvariants();
            if (c.player > 0) {
                EXPECT_EQ(game->myCaptainNum, c.player);
            }
        }
}

// Entries are swapped from the last to the first, each with the one its draw selects. Draws of 0
// select the front: 1 2 3 4 7 8 9 10 becomes 10 2 3 4 7 8 9 1, then 9 2 3 4 7 8 10 1, and so on
// down to 2 3 4 7 8 9 10 1.
TEST_F(GameSetup, theShuffleSwapsFromTheBackWithTheDrawnEntry) {
    mode(GameModes::SURVIVAL);
    game->createAllCaptains();
    lead({0, 0, 0, 0, 0, 0, 0, 0});
    game->shuffleCaptains();
    EXPECT_EQ(numbers(), (std::vector<int>{2, 3, 4, 7, 8, 9, 10, 1}));

    // The leaders are created again because the second check needs the unshuffled order to start
    // from.
    game->createAllCaptains();
    // 0.99 selects the last entry still open: 0.99 of eight entries is 7.92, which gives index 7,
    // and 0.99 of two is 1.98, which gives index 1.
    lead({0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99});
    game->shuffleCaptains();
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 4, 7, 8, 9, 10})) << "each entry swapped with itself";
}

TEST_F(GameSetup, aConquestPutsTheChosenLeaderFirstAndDrawsItsRivalsFromTheOtherSeven) {
    // Holds ordered line-ups, so the same three rivals in another order count as a different
    // entry.
    std::set<std::vector<int>> lineUps;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        freshGame();
        conquest(4, 7);
        lead({}, seed);
        game->initGameObject();
        const std::vector<int> n = numbers();
        // Stops the test here on a wrong size, before front() could read an empty list.
        ASSERT_EQ(n.size(), 4u);
        EXPECT_EQ(n.front(), 7);
        lineUps.insert(n);
    }
    // Three rivals in order out of seven allow 210 line-ups. Asking for at least four different
    // ones from twelve seeds shows variety without tying the test to particular draws.
    EXPECT_GT(lineUps.size(), 3u) << "the rivals and their order are a random choice";
}

TEST_F(GameSetup, aConquestCopiesTheRealmSettingsAndClearsTheCarriedBonuses) {
    conquest(5, 2);
    saved->gameDifficulty = 3;
    saved->startingCrusaderLevel = 2;
    saved->gameLengthDays = 104;
    saved->daysUntilEndGame = 104;
    saved->alliesOn = true;
    saved->destroyAllEnemies = true;
    saved->xpGrowth = 3;
    saved->myCaptainAttack = saved->myCaptainDefence = saved->myCaptainDamage = saved->myCaptainMaxHealth = 5;
    saved->myCaptainXP = 90;
    // Set to false beforehand, so the true expected below can only come from the set-up.
    game->monstersExist = false;

    game->initGameObject();

    EXPECT_EQ(game->maxCaptains, 5);
    EXPECT_EQ(game->gameDifficulty, 3);
    EXPECT_EQ(game->startingCrusaderLevel, 2);
    EXPECT_EQ(game->gameLengthDays, 104);
    EXPECT_EQ(game->daysUntilEndGame, 104);
    EXPECT_TRUE(game->alliesOn);
    EXPECT_FALSE(game->permadeath);
    EXPECT_TRUE(game->destroyAllEnemies);
    EXPECT_EQ(game->xpGrowth, 3);
    EXPECT_TRUE(game->monstersExist);
    // The bonuses are cleared in the saved record itself, not just left out of the game record.
    EXPECT_EQ((std::vector<int>{saved->myCaptainAttack, saved->myCaptainDefence, saved->myCaptainDamage,
                                saved->myCaptainMaxHealth, saved->myCaptainXP}),
              (std::vector<int>(5, 0)));
    ASSERT_TRUE(game->currentQuestObject);
    EXPECT_EQ(game->currentQuestObject->cNum, 0);
    EXPECT_EQ(game->currentQuestObject->playerLeader, 2);
    ASSERT_TRUE(game->specialEventObject);
    EXPECT_EQ(game->specialEventObject->eventNumber, 0);
}

// A setting gives a band of four levels: 0 gives 1 to 4, 5 gives 26 to 29 and 9 gives 46 to 49. A
// leader of level 26 therefore starts with 1300 gold.
TEST_F(GameSetup, everyConquestLeaderStartsAtTheSettingsLevelsWithFiftyGoldPerLevel) {
    for (int setting : {0, 5, 9}) {
        SCOPED_TRACE(testing::Message() << "crusader level " << setting);
        freshGame();
        conquest(8, 4);
        saved->startingCrusaderLevel = setting;
        saved->alliesOn = false;
        game->initGameObject();
        for (const auto& s : game->captainsArray) {
            EXPECT_GE(s->characterLevel, 5 * setting + 1);
            EXPECT_LE(s->characterLevel, 5 * setting + 4);
            EXPECT_EQ(s->gold, 50 * s->characterLevel);
            EXPECT_EQ(s->enemiesArray.size(), 7u) << "allies off: at war with all";
        }
        // The player's troop levels start at 1 whatever the crusader level setting is.
        const SailorObject& hero = *game->myCaptainObject;
        EXPECT_EQ((std::vector<int>{hero.cavalryTroopsLevel, hero.lightTroopsLevel, hero.rangedTroopsLevel,
                                    hero.heavyTroopsLevel}),
                  (std::vector<int>(4, 1)));
    }
}

// The saved values start out different from what the campaign uses, so each check proves an
// overwrite. The save has to change along with the game record, or the two would disagree about
// the rules in force.
TEST_F(GameSetup, theCampaignPlaysUnderItsOwnSettingsInBothRecords) {
    mode(GameModes::CAMPAIGN);
    saved->gameDifficulty = 4;
    saved->startingCrusaderLevel = 7;
    saved->gameLength = 3;
    saved->gameLengthDays = 260;
    saved->daysUntilEndGame = 260;
    saved->alliesOn = false;
    saved->permadeath = true;
    saved->destroyAllEnemies = false;
    saved->gameComplete = true;
    game->monstersExist = false;

    game->initGameObject();

    EXPECT_EQ(game->gameDifficulty, 1);
    EXPECT_EQ(saved->gameDifficulty, 1);
    EXPECT_EQ(game->startingCrusaderLevel, 0);
    EXPECT_EQ(saved->startingCrusaderLevel, 0);
    EXPECT_EQ(game->gameLengthDays, 52);
    EXPECT_EQ(saved->gameLengthDays, 52);
    EXPECT_EQ(game->daysUntilEndGame, 52);
    EXPECT_EQ(saved->daysUntilEndGame, 52);
    EXPECT_TRUE(game->alliesOn && saved->alliesOn);
    EXPECT_FALSE(game->permadeath || saved->permadeath);
    EXPECT_TRUE(game->destroyAllEnemies && saved->destroyAllEnemies);
    EXPECT_TRUE(game->monstersExist);
    EXPECT_FALSE(saved->gameComplete);
    EXPECT_EQ(saved->gameLength, 1);
}

TEST_F(GameSetup, aNewCampaignsPlaceholderBecomesTheOnlyLeaderAndThePlayers) {
    mode(GameModes::CAMPAIGN);
    saved->chapterComplete = true;
    saved->chapterEndShown = true;
    saved->showChapterStart = false;
    game->currentChapter = 4;
    game->currentYear = 600;
    game->setupNewCampaign();
    // Holding this pointer keeps the placeholder alive, so a record created later cannot reuse its
    // address and the identity checks below stay meaningful.
    const std::shared_ptr<SailorObject> placeholder = game->myCaptainObject;
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->characterNum, 2);
    EXPECT_FALSE(saved->chapterComplete);
    EXPECT_FALSE(saved->chapterEndShown);
    EXPECT_TRUE(saved->showChapterStart);
    EXPECT_EQ((std::vector<int>{game->currentChapter, game->currentMission, game->currentTurn,
                                game->currentDay, game->currentSeason, game->currentYear}),
              (std::vector<int>{1, 1, 1, 1, 1, 592}));

    game->initGameObject();
    expectSetUpInvariants();
    // Compares pointers, not contents: the set-up must keep this very object rather than build
    // another leader 2.
    EXPECT_EQ(game->captainsArray, (std::vector<std::shared_ptr<SailorObject>>{placeholder}));
    EXPECT_EQ(game->myCaptainNum, 2);

    // When play starts, a fresh record makes its own leader 2.
    freshGame();
    game->initGameObject();
    expectSetUpInvariants();
    ASSERT_EQ(game->captainsArray.size(), 1u);
    EXPECT_NE(game->captainsArray.front(), placeholder);
    EXPECT_EQ(game->captainsArray.front()->characterNum, 2);
}

// The counterpart of the placeholder test: a held record is not kept when its leader is not the
// one the mission calls for.
TEST_F(GameSetup, aHeldRecordOfAnotherLeaderDoesNotPlayACampaignMission) {
    mode(GameModes::CAMPAIGN);
    saved->currentChapter = 3; // the player's leader of chapter 3 is 9
    saved->currentMission = 1;
    auto stranger = std::make_shared<SailorObject>(7, CharacterTypes::CAPTAIN); // no leader of 3.1
    game->myCaptainObject = stranger;
    game->initGameObject();
    expectSetUpInvariants();
    EXPECT_EQ(game->myCaptainObject->characterNum, 9);
    EXPECT_FALSE(snippets::check_array(numbers(), 7));
}

// The second set-up runs on the same game without freshGame, while the record of leader 3 is still
// held. The saved number must win over that record.
TEST_F(GameSetup, settingUpAgainFollowsTheLeaderChosenSince) {
    mode(GameModes::SURVIVAL);
    saved->myCaptainNum = 3;
    game->initGameObject();
    expectSetUpInvariants();
    EXPECT_EQ(game->myCaptainObject->characterNum, 3);

    saved->myCaptainNum = 8;
    game->initGameObject();
    expectSetUpInvariants();
    EXPECT_EQ(game->myCaptainObject->characterNum, 8);
}

TEST_F(GameSetup, aQuickBattleWithNoLeaderChosenLetsTheFirstInTurnOrderStandForThePlayer) {
    mode(GameModes::QUICK_BATTLE);
    saved->myCaptainNum = -1;
    game->initGameObject();
    expectSetUpInvariants();
    EXPECT_EQ(game->maxCaptains, 4) << "the realm settings' four leaders of a new game";
}

TEST_F(GameSetup, choosingALeaderWhoIsNotInTheGameMarksNobody) {
    conquest(4, 7);
    game->initGameObject();
    const auto held = game->myCaptainObject;
    const std::vector<int> n = numbers();
    // Four of the eight leaders play, so the search finds an absent one and the 0 is not reached.
    const int absent = [&] {
        for (int candidate : {1, 2, 3, 4, 7, 8, 9, 10})
            if (!snippets::check_array(n, candidate)) return candidate;
        return 0;
    }();
    // An unknown number is still stored and the player marks are cleared, but the held object
    // stays. Number and object disagree until a leader who is in the game is chosen.
    game->setMyCaptain(absent);
    EXPECT_EQ(game->myCaptainNum, absent);
    EXPECT_EQ(game->myCaptainObject, held);
    for (const auto& s : game->captainsArray)
        EXPECT_FALSE(s->isPlayer);

    game->setMyCaptain(7);
    expectSetUpInvariants();
}

TEST_F(GameSetup, theStartCardsLineUpIsTheNextConquestsLeaders) {
    conquest(5, 8);
    saved->cArray.reset();
    game->initGameObject();
    const std::vector<int> shown = numbers();

    // addCaptains writes the line-up shown on the card into the save, where the next set-up picks
    // it up.
    MissionAnim card;
    card.addCaptains();
    ASSERT_TRUE(saved->cArray.has_value());
    EXPECT_EQ(*saved->cArray, shown);

    freshGame();
    game->initGameObject();
    expectSetUpInvariants();
    const std::vector<int> again = numbers();
    // Compared as sets because the rivals may come in another order; only the player's place at
    // the front is fixed.
    EXPECT_EQ(std::set<int>(again.begin(), again.end()), std::set<int>(shown.begin(), shown.end()));
    EXPECT_EQ(again.front(), 8);
}
