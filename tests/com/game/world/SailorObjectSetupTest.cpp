/*
 * Checks how a leader is prepared before play: setupPowers settles troop ranks, level, experience,
 * bonuses and powers, setupCampaign gives gold, armies, catapults and late wars, and createVassals
 * hands out the first provinces. The results depend on the game mode, the player flag and the
 * records saved, game and quest(), so the tests fill these before they call the setup methods.
 * lead scripts the first random draws; where later ones are left open, the tests check ranges or
 * sums instead of single values.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/SetupFixture.h"
#include "com/twsTools/utils/snippets.h"

namespace {

// The fields stand in the order in which the ranks are drawn, so the draws of a case and its
// expected ranks can be read side by side.
struct Ranks {
    int cavalry, light, ranged, heavy;
    bool operator==(const Ranks&) const = default;
};

Ranks ranksOf(const SailorObject& s) {
    return {s.cavalryTroopsLevel, s.lightTroopsLevel, s.rangedTroopsLevel, s.heavyTroopsLevel};
}

int bonusPoints(const SailorObject& s) {
    // A level-up here adds one point to one of the four bonuses, so the sum counts level-ups
    // whichever bonus was drawn.
    return s.bonusAttack + s.bonusDefence + s.bonusDamage + s.bonusMaxHealth;
}

int powerLevels(const SailorObject& s) {
    int total = 0;
    // spellsArray is optional, and a leader without one counts 0. A new power at level 1 and a
    // raise of an old one both add 1, so the sum doesn't depend on which of the two a level-up
    // brought.
    for (const SpellRecord& spell : s.spellsArray.value_or(std::vector<SpellRecord>{}))
        total += spell.spellLevel;
    return total;
}

} // namespace

class LeaderSetup : public SetupFixture {
protected:
    // A draw that gives value from randomBetween(1, 5).
    static double d5(int value) { return drawFor(value, 1, 5); }
};

// --- Troop ranks ---

TEST_F(LeaderSetup, troopRanksAreDrawnPerKindInTheirOrderAgainstTheModesBound) {
    // A rank is 2 if its draw of 1 to 5 is at or below the mode's bound, otherwise 1. The bound
    // comes from the mission's chapter in a campaign, from the saved difficulty in a conquest and
    // from game's crusader level in a quick battle.
    struct Case {
        const char* what;
        int gameMode;
        bool player;
        int campaignNumber;    // of the mission
        int difficulty;        // saved
        int gameCrusaderLevel; // of the game record
        std::vector<double> draws;
        Ranks expected;
    };
    // Draws at the bound and just above it pin it down: in chapter 8 a 4 passes and a 5 fails, in
    // chapter 3 a 1 passes and a 2 fails. Where no rank may rise, the draws are 1, so a draw
    // wrongly held against any bound of 1 or more would show as rank 2.
    const std::vector<Case> cases = {
        {"campaign chapter 8: up to 4 of 5",
         GameModes::CAMPAIGN,
         false,
         8,
         2,
         0,
         {d5(5), d5(4), d5(1), d5(5)},
         {1, 2, 2, 1}},
        {"campaign chapter 3: 1 of 5",
         GameModes::CAMPAIGN,
         false,
         3,
         2,
         0,
         {d5(1), d5(2), d5(1), d5(2)},
         {2, 1, 2, 1}},
        {"campaign chapter 1: never",
         GameModes::CAMPAIGN,
         false,
         1,
         2,
         0,
         {d5(1), d5(1), d5(1), d5(1)},
         {1, 1, 1, 1}},
        {"campaign player: no draw",
         GameModes::CAMPAIGN,
         true,
         8,
         2,
         0,
         {d5(1), d5(1), d5(1), d5(1)},
         {1, 1, 1, 1}},
        {"conquest by difficulty 4",
         GameModes::CONQUER_THE_REALM,
         false,
         0,
         4,
         0,
         {d5(4), d5(5), d5(5), d5(4)},
         {2, 1, 1, 2}},
        {"conquest by difficulty 1",
         GameModes::CONQUER_THE_REALM,
         false,
         0,
         1,
         0,
         {d5(1), d5(2), d5(1), d5(2)},
         {2, 1, 2, 1}},
        {"conquest player: no draw",
         GameModes::CONQUER_THE_REALM,
         true,
         0,
         4,
         0,
         {d5(1), d5(1), d5(1), d5(1)},
         {1, 1, 1, 1}},
        {"quick battle at level 1: no draw",
         GameModes::QUICK_BATTLE,
         false,
         0,
         2,
         1,
         {d5(1), d5(1), d5(1), d5(1)},
         {1, 1, 1, 1}},
        {"quick battle at level 3, the player too",
         GameModes::QUICK_BATTLE,
         true,
         0,
         2,
         3,
         {d5(3), d5(4), d5(1), d5(5)},
         {2, 1, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mode(c.gameMode);
        saved->gameDifficulty = c.difficulty;
        game->startingCrusaderLevel = c.gameCrusaderLevel;
        quest()->campaignNumber = c.campaignNumber;
        auto s = leader(3);
        // The player flag must stand before setupPowers, which decides by it whether a campaign or
        // conquest leader gets rank draws. In a quick battle the player draws as well.
        s->setIsPlayer(c.player);
        lead(c.draws);
        s->setupPowers();
        EXPECT_EQ(ranksOf(*s), c.expected);
    }
}

// --- Levels, experience, bonuses and powers ---

TEST_F(LeaderSetup, campaignLeadersStartAtTheChaptersLevelWithThatManyLevelUps) {
    // Chapter 8 caps levels at 48, which leaves room for 36 level-ups; under chapter 1's cap of 6
    // they would stop early. One bonus point per level-up makes the sum 36. The saved 40
    // experience is the player's and doesn't reach the rival.
    mode(GameModes::CAMPAIGN);
    game->currentChapter = 8; // the level cap is 6 per chapter
    saved->currentChapter = 8;
    saved->currentMission = 1;
    saved->myCaptainXP = 40;
    quest()->campaignNumber = 8;
    auto rival = leader(3);
    rival->setupPowers();
    EXPECT_EQ(rival->characterLevel, 36);
    EXPECT_EQ(bonusPoints(*rival), 36);
    EXPECT_EQ(rival->currentXP, 0);
}

// With no saved list of powers, the player gets the gains of one level-up, a bonus point and a
// power level, yet stays at level 1. The rival's ranks are certain without scripted draws, because
// chapter 1 raises none.
TEST_F(LeaderSetup, aFirstMissionsComputerLeadersAreLevelOneAndThePlayerGetsOneLevelUp) {
    mode(GameModes::CAMPAIGN);
    saved->myCaptainLevel = 1;
    saved->myCaptainSpellsArray.reset();
    quest()->campaignNumber = 1;
    auto rival = leader(3);
    rival->setupPowers();
    EXPECT_EQ(rival->characterLevel, 1);
    EXPECT_EQ(ranksOf(*rival), (Ranks{1, 1, 1, 1}));

    auto hero = leader(2);
    hero->setIsPlayer(true);
    // Taken before setupPowers because a new leader already comes with powers, and only the
    // increase is of interest.
    const int startingPowers = powerLevels(*hero);
    hero->setupPowers();
    EXPECT_EQ(hero->characterLevel, 1);
    EXPECT_EQ(bonusPoints(*hero), 1);
    EXPECT_EQ(powerLevels(*hero), startingPowers + 1) << "one new power or one more level of one";
}

// After the first mission of a chapter the saved level of the player, 7, also sets the computer
// leader's level, with 7 level-ups to match. Chapter 2 caps at 12, so none of them is cut off.
TEST_F(LeaderSetup, laterInAChapterEveryLeaderStandsAtThePlayersLevel) {
    mode(GameModes::CAMPAIGN);
    game->currentChapter = 2;
    saved->currentChapter = 2;
    saved->currentMission = 3;
    saved->myCaptainLevel = 7;
    quest()->campaignNumber = 2;
    auto rival = leader(8);
    rival->setupPowers();
    EXPECT_EQ(rival->characterLevel, 7);
    EXPECT_EQ(bonusPoints(*rival), 7);
}

// A saved list of powers means that the player's progress is taken over as it stands. No level-up
// may be added on top: it would lift the bonus sum above 3 + 2 + 1 + 4 = 10 and change the powers.
TEST_F(LeaderSetup, thePlayerRestoredFromASavedPowerListKeepsBonusesPowersAndExperience) {
    mode(GameModes::CAMPAIGN);
    game->currentChapter = 3;
    saved->currentChapter = 3;
    saved->currentMission = 2;
    saved->myCaptainLevel = 9;
    saved->myCaptainXP = 120;
    saved->myCaptainAttack = 3;
    saved->myCaptainDefence = 2;
    saved->myCaptainDamage = 1;
    saved->myCaptainMaxHealth = 4;
    SpellRecord healing;
    tomeOfSpells::getSpell(healing, tomeOfSpells::MASS_HEAL, 3);
    saved->myCaptainSpellsArray = std::vector<SpellRecord>{healing};
    quest()->campaignNumber = 3;

    auto hero = leader(9);
    hero->setIsPlayer(true);
    hero->setupPowers();
    EXPECT_EQ(hero->characterLevel, 9);
    EXPECT_EQ(hero->currentXP, 120);
    EXPECT_EQ(
        (std::vector<int>{hero->bonusAttack, hero->bonusDefence, hero->bonusDamage, hero->bonusMaxHealth}),
        (std::vector<int>{3, 2, 1, 4}));
    ASSERT_TRUE(hero->spellsArray.has_value());
    EXPECT_EQ(*hero->spellsArray, *saved->myCaptainSpellsArray);
    // If both shared one list, changes made to the leader in play would alter the saved game as
    // well.
    hero->spellsArray->front().spellLevel = 1;
    EXPECT_EQ(saved->myCaptainSpellsArray->front().spellLevel, 3) << "the leader holds a copy";
}

// Setting 0 gives levels 1 to 4, setting 4 gives 21 to 24 and setting 9 gives 46 to 49, still
// below the conquest cap of 50. The gold has to match the level the leader ends up with, so level
// 47 means 2350.
TEST_F(LeaderSetup, conquestLevelsFollowTheCrusaderSettingWithFiftyGoldPerLevel) {
    mode(GameModes::CONQUER_THE_REALM);
    for (int setting : {0, 4, 9}) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << "setting " << setting << " seed " << seed);
            saved->startingCrusaderLevel = setting;
            lead({}, seed);
            for (bool player : {false, true}) {
                auto s = leader(player ? 4 : 8);
                s->setIsPlayer(player);
                s->setupPowers();
                EXPECT_GE(s->characterLevel, 5 * setting + 1);
                EXPECT_LE(s->characterLevel, 5 * setting + 4);
                EXPECT_EQ(s->gold, 50 * s->characterLevel);
            }
        }
    }
}

// The highest setting is tried with the lowest and the highest draw, which gives levels 46 and 49.
TEST_F(LeaderSetup, theConquerLevelIsFiveTimesTheSettingPlusADrawOfOneToFour) {
    mode(GameModes::CONQUER_THE_REALM);
    saved->startingCrusaderLevel = 9;
    auto s = leader(1);
    for (int drawn : {1, 4}) {
        lead({drawFor(drawn, 1, 4)});
        EXPECT_EQ(s->setConquerCharacterLevel(), 45 + drawn);
    }
}

// Two settings of the same name are kept apart here: the 2 in saved gives the level, 5 x 2 plus 1
// to 4, while the 0 in game rules out higher ranks. Only a range can be checked, because the draw
// for the final level comes after the scripted one.
TEST_F(LeaderSetup, aQuickBattleLeaderIsNeverThePlayerYetAndDrawsItsOwnLevel) {
    mode(GameModes::QUICK_BATTLE);
    saved->startingCrusaderLevel = 2;
    game->startingCrusaderLevel = 0;
    // No rank draws at level 0: the first draw is the level of the first
    // level-up run, the later one the level the leader keeps.
    auto s = leader(7);
    lead({drawFor(4, 1, 4)});
    s->setupPowers();
    EXPECT_GE(s->characterLevel, 11);
    EXPECT_LE(s->characterLevel, 14);
    EXPECT_EQ(ranksOf(*s), (Ranks{1, 1, 1, 1}));
    EXPECT_EQ(s->gold, 0) << "only a conquest hands out starting gold";
}

// With allies off the list is replaced by the other leaders, of whom 5 and 6 are not part, and
// never holds the leader itself. With allies on the table's list stays untouched. The second half
// needs a new leader, since the first one's list is already replaced.
TEST_F(LeaderSetup, alliesOffPutsEveryConquestLeaderAtWarWithAllOthers) {
    mode(GameModes::CONQUER_THE_REALM);
    saved->alliesOn = false;
    auto s = leader(3);
    s->setupPowers();
    EXPECT_EQ(s->enemiesArray, (std::vector<int>{1, 2, 4, 7, 8, 9, 10}));

    saved->alliesOn = true;
    auto allied = leader(3);
    const std::vector<int> tableWars = allied->enemiesArray;
    allied->setupPowers();
    EXPECT_EQ(allied->enemiesArray, tableWars);
}

// --- Starting state from the mission ---

TEST_F(LeaderSetup, theMissionGivesGoldArmiesAndCatapultsEachSideItsOwnCountsAboveZero) {
    mode(GameModes::CAMPAIGN);
    auto q = quest();
    // setupCampaign makes the player out of this number; addLeader below flags neither leader. A
    // side's own count above zero replaces the common one, and a zero falls back to it. Leader 2
    // takes the Good counts, light 15 instead of 10 with heavy left at 5; leader 3 takes the Evil
    // ones, heavy 8 instead of 5 with light left at 10.
    q->playerLeader = 2;
    q->startingGold = 300;
    q->startingLightTroops = 10;
    q->startingLightTroopsGood = 15;
    q->startingHeavyTroops = 5;
    q->startingHeavyTroopsEvil = 8;
    q->startingRangedTroops = 4;
    q->startingCavalryTroopsGood = 3;
    q->startingColossusTroopsEvil = 1;
    q->startingSiegeTroops = 2;

    auto hero = addLeader(2);
    auto rival = addLeader(3);
    hero->setupCampaign();
    rival->setupCampaign();

    EXPECT_TRUE(hero->isPlayer);
    EXPECT_FALSE(rival->isPlayer);
    EXPECT_EQ(game->myCaptainObject, hero);
    EXPECT_EQ(game->myCaptainNum, 2);
    // Heavy stands before ranged here, unlike in CampaignFixture's setArmy, so rows of numbers
    // can't be carried over from one to the other.
    struct Army {
        int light, heavy, ranged, cavalry, colossus;
        bool operator==(const Army&) const = default;
    };
    auto army = [](const SailorObject& s) {
        return Army{s.troopsLight, s.troopsHeavy, s.troopsRanged, s.troopsCavalry, s.troopsColossus};
    };
    auto maxArmy = [](const SailorObject& s) {
        return Army{s.maxTroopsLight, s.maxTroopsHeavy, s.maxTroopsRanged, s.maxTroopsCavalry,
                    s.maxTroopsColossus};
    };
    EXPECT_EQ(army(*hero), (Army{15, 5, 4, 3, 0}));
    // The starting army is also recorded as the leader's maximum, kind by kind, with the side's
    // own counts already applied.
    EXPECT_EQ(maxArmy(*hero), army(*hero));
    EXPECT_EQ(army(*rival), (Army{10, 8, 4, 0, 1}));
    EXPECT_EQ(maxArmy(*rival), army(*rival));
    for (const auto& s : {hero, rival}) {
        EXPECT_EQ(s->gold, 300);
        EXPECT_EQ(s->catapults, 2);
    }
}

// Leaders 1 and 4 are at peace in chapter 6, mission 3, and at war in mission 4; 10 joins leader
// 1's list in mission 6. A late chapter alone isn't enough: in chapter 8, mission 5, leader 1
// still doesn't list 10. Nor is a late mission alone, as chapter 5, mission 6 changes nothing.
TEST_F(LeaderSetup, lateInTheWarTheMissionBreaksOldAlliances) {
    struct Case {
        int chapter, mission;
        bool oneAndFour, oneAndTen;
    };
    mode(GameModes::CAMPAIGN);
    for (const Case& c : std::vector<Case>{{5, 6, false, false},
                                           {6, 3, false, false},
                                           {6, 4, true, false},
                                           {6, 6, true, true},
                                           {8, 5, true, false}}) {
        SCOPED_TRACE(testing::Message() << "chapter " << c.chapter << " mission " << c.mission);
        auto q = quest();
        q->campaignNumber = c.chapter;
        q->missionNumber = c.mission;
        auto one = leader(1), four = leader(4), ten = leader(10);
        for (const auto& s : {one, four, ten})
            s->setupCampaign();
        EXPECT_EQ(snippets::check_array(one->enemiesArray, 4), c.oneAndFour);
        EXPECT_EQ(snippets::check_array(four->enemiesArray, 1), c.oneAndFour);
        EXPECT_EQ(snippets::check_array(one->enemiesArray, 10), c.oneAndTen);
        // Leader 10 lists 1 as an enemy even in the cases where leader 1 doesn't list 10. Breaking
        // the alliance therefore has to look for an existing entry before adding one.
        EXPECT_EQ(std::count(ten->enemiesArray.begin(), ten->enemiesArray.end(), 1), 1) << "never twice";
    }
}

// --- Vassal provinces ---

TEST_F(LeaderSetup, vassalsAreTheStartOfTheListCutByMissionNumber) {
    // In a campaign the list is cut to the mission number less one: none in mission 1, two in
    // mission 3, all five in mission 6. A conquest goes by startingAreasLarge instead: four
    // provinces with large areas, none with small ones.
    struct Case {
        const char* what;
        int gameMode;
        int mNum;
        bool large;
        std::vector<int> owned;
    };
    // Leader 2's vassals: 14, 16, 13, 9, 19.
    const std::vector<Case> cases = {
        {"mission 1", GameModes::CAMPAIGN, 1, true, {}},
        {"mission 3", GameModes::CAMPAIGN, 3, true, {14, 16}},
        {"mission 6", GameModes::CAMPAIGN, 6, true, {14, 16, 13, 9, 19}},
        {"conquest, large areas", GameModes::CONQUER_THE_REALM, 0, true, {14, 16, 13, 9}},
        {"conquest, small areas", GameModes::CONQUER_THE_REALM, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mode(c.gameMode);
        saved->startingAreasLarge = c.large;
        quest()->mNum = c.mNum;
        // Without this the leader of the previous case would stay registered next to a second
        // leader with the same number, still listing its provinces.
        game->captainsArray.clear();
        auto s = addLeader(2);
        s->createVassals();
        EXPECT_EQ(s->islandsOwnedArray, c.owned);
        for (int id : c.owned)
            EXPECT_EQ(province(id)->itemOwner, 2);
        EXPECT_EQ(s->currentXP, 0) << "no experience before the game has begun";
    }
}

// Mission 6 allows all five entries, so the last one is reached. The missing province is passed
// over without being listed, which leaves four.
TEST_F(LeaderSetup, aVassalWithoutAProvinceRecordIsSkipped) {
    mode(GameModes::CAMPAIGN);
    quest()->mNum = 6;
    auto s = addLeader(9); // its list ends in 38, which is no province
    s->createVassals();
    EXPECT_EQ(s->islandsOwnedArray, (std::vector<int>{24, 25, 32, 16}));
}

TEST_F(LeaderSetup, aProvinceInSeveralVassalListsGoesToWhoeverTakesItLast) {
    mode(GameModes::CAMPAIGN);
    // Mission 6 opens the full lists, so the provinces shared between leaders really come up for
    // claiming.
    quest()->mNum = 6;
    // 21 is in the lists of leaders 1, 4 and 8; 31 in those of 1, 4 and 10.
    auto hero = addLeader(4, true);
    auto one = addLeader(1);
    auto eight = addLeader(8);
    // The first round: every computer leader in turn order, then the player.
    one->createVassals();
    eight->createVassals();
    hero->createVassals();
    // Leader 4 claims last and keeps both shared provinces. Each later claim also strikes the
    // province from the former holder's list, so leaders 1 and 8 must not list 21 any more.
    EXPECT_EQ(province(21)->itemOwner, 4);
    EXPECT_EQ(province(31)->itemOwner, 4);
    EXPECT_FALSE(snippets::check_array(one->islandsOwnedArray, 21));
    EXPECT_FALSE(snippets::check_array(eight->islandsOwnedArray, 21));

    // Running the same pair in both orders shows that the order of the calls decides, not the
    // leader's number. Clearing captainsArray removes the leaders used above, and leader 2 is
    // there only as the player: it claims nothing, and its list doesn't hold 31.
    for (bool tenLater : {true, false}) {
        SCOPED_TRACE(tenLater ? "leader 10 after leader 1" : "leader 10 before leader 1");
        game->captainsArray.clear();
        addLeader(2, true);
        auto first = addLeader(tenLater ? 1 : 10);
        auto second = addLeader(tenLater ? 10 : 1);
        first->createVassals();
        second->createVassals();
        EXPECT_EQ(province(31)->itemOwner, second->characterNum);
        EXPECT_FALSE(snippets::check_array(first->islandsOwnedArray, 31));
    }
}
