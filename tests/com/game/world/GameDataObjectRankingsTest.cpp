/*
 * Checks how leaders are ranked and how the player's place is spoken. rankLeadersOn sorts the
 * leaders by one statistic, largest first, and keeps the result in leaderRanksArray. getLeaderRank
 * reads a place from that stored ranking, counting from 0, and the narration turns the place into
 * a sound key. A recorder stands in for the sound output, so the tests compare the keys played and
 * stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/misc/GameModes.h"
#include "com/game/world/CampaignFixture.h"
#include "com/game/world/SoundRecorder.h"

namespace {

class RankingsTest : public CampaignFixture {
protected:
    SoundsGuard guard;
    // Bound to the recorder inside guard, so it must be declared after guard: members are
    // initialised in the order of their declaration.
    SoundRecorder& sounds = *guard.sounds;

    void SetUp() override {
        CampaignFixture::SetUp();
        GlobalVars::voiceOn = true;
        GlobalVars::musicOn = true;
        saved->gameMode = GameModes::CONQUER_THE_REALM;
    }
    // Voice and music are global switches that some tests turn off. They are turned on again here
    // so that later tests do not start silent.
    void TearDown() override {
        GlobalVars::voiceOn = true;
        GlobalVars::musicOn = true;
        CampaignFixture::TearDown();
    }

    // Reduces a ranking to its leader numbers, so that a whole order can be compared at once.
    std::vector<int> order(const std::vector<LeaderRankRecord>& ranking) const {
        std::vector<int> n;
        for (const auto& r : ranking)
            n.push_back(r.cNum);
        return n;
    }

    // Four leaders whose gold, victories and provinces rank them differently.
    void fourLeaders() {
        // Leader 1 is the player. He is the poorest but has the most victories, so his place shows
        // which statistic was used.
        auto a = addLeader(1, true);
        auto b = addLeader(2);
        auto c = addLeader(3);
        auto d = addLeader(4);
        a->gold = 100;
        b->gold = 400;
        c->gold = 300;
        d->gold = 200;
        a->landBattlesWon = 5;
        b->landBattlesWon = 1;
        c->landBattlesWon = 3;
        d->landBattlesWon = 0;
        a->islandsOwnedArray = {1};
        b->islandsOwnedArray = {2, 3, 4};
        c->islandsOwnedArray = {};
        d->islandsOwnedArray = {5, 6};
    }
};

TEST_F(RankingsTest, EveryKeyAndAliasRanksOnItsStatisticLargestFirst) {
    fourLeaders();
    struct Case {
        std::string key;
        std::vector<int> expected;
    };
    // Gold of 400, 300, 200 and 100 gives 2, 3, 4, 1. Victories of 5, 3, 1 and 0 give 1, 3, 2, 4.
    // Provinces of 3, 2, 1 and 0 give 2, 4, 1, 3. The last two statistics each answer to two keys.
    const std::vector<Case> cases{
        {"gold", {2, 3, 4, 1}},    {"totalBattlesWon", {1, 3, 2, 4}}, {"victories", {1, 3, 2, 4}},
        {"islands", {2, 4, 1, 3}}, {"provinces", {2, 4, 1, 3}},
    };
    for (const auto& c : cases) {
        const auto ranking = game->rankLeadersOn(c.key);
        EXPECT_EQ(order(ranking), c.expected) << c.key;
        EXPECT_EQ(order(game->leaderRanksArray), c.expected) << c.key << " is kept as the last ranking";
    }
    const auto byGold = game->rankLeadersOn("gold");
    // rankStat holds the value sorted on, while the other fields still describe the same leader.
    EXPECT_EQ(byGold[0].rankStat, 400);
    EXPECT_EQ(byGold[0].islands, 3);
    EXPECT_EQ(byGold[0].totalBattlesWon, 1);

    // The rows of the last ranking are filled anew, never carried over: a
    // leader gone and another's name changed show in the next one.
    game->captainsArray.erase(game->captainsArray.begin() + 1);
    // With leader 2 erased, index 1 is now leader 3, whose 300 gold puts him at the top of the
    // next ranking.
    game->captainsArray[1]->characterName = "Renamed";
    const auto after = game->rankLeadersOn("gold");
    EXPECT_EQ(order(after), (std::vector<int>{3, 4, 1}));
    EXPECT_EQ(after[0].characterName, "Renamed");
    EXPECT_EQ(after[0].islands, 0);
    EXPECT_EQ(order(game->leaderRanksArray), order(after));
}

TEST_F(RankingsTest, TheOtherStatisticsAreTakenFromTheLeader) {
    auto a = addLeader(7, true);
    auto b = addLeader(8);
    a->characterLevel = 9;
    b->characterLevel = 4;
    a->totalBattlesLost = 1;
    b->totalBattlesLost = 6;
    a->totalSoldiersLost = 40;
    b->totalSoldiersLost = 10;
    a->laurels = 2;
    b->laurels = 12;
    a->vanquishedArray = {1, 2};
    setArmy(*a, 3, 0, 0, 0);
    // This army ranks with 16 although 10 and 5 were set, so the count includes one more than the
    // troops given.
    setArmy(*b, 10, 5, 0, 0);
    struct Case {
        std::string key;
        int first;
        int firstStat;
    };
    // The garrison row is a tie at 0, and leader 7, who was added first, stays in front.
    const std::vector<Case> cases{
        {"characterLevel", 7, 9}, {"totalBattlesLost", 8, 6},  {"totalSoldiersLost", 7, 40},
        {"laurels", 8, 12},       {"enemiesVanquished", 7, 2}, {"campaignArmy", 8, 16},
        {"army", 8, 16},          {"garrisonTroops", 7, 0},
    };
    for (const auto& c : cases) {
        const auto ranking = game->rankLeadersOn(c.key);
        ASSERT_EQ(ranking.size(), 2u);
        EXPECT_EQ(ranking[0].cNum, c.first) << c.key;
        EXPECT_EQ(ranking[0].rankStat, c.firstStat) << c.key;
    }
}

TEST_F(RankingsTest, OverallAndPowerScoreAgreeWithTheRefreshedScore) {
    fourLeaders();
    const auto overall = game->rankLeadersOn("overall");
    const auto power = game->rankLeadersOn("powerScore");
    EXPECT_EQ(order(overall), order(power));
    for (const auto& r : overall) {
        EXPECT_EQ(r.rankStat, r.powerScore);
        // Ranking also refreshes the score on the leader himself, so record and leader must agree
        // afterwards.
        EXPECT_EQ(r.powerScore, game->getCaptain(r.cNum)->powerScore);
    }
}

TEST_F(RankingsTest, AnUnknownKeyRanksEveryoneAtZeroAndEliminatedLeadersStayIn) {
    fourLeaders();
    // Leader 3 is out of the game but keeps his row. His 300 gold still gives him second place,
    // and the row carries the eliminated mark for the caller to judge.
    game->captainsArray[2]->eliminated = true;
    game->captainsArray[2]->isAlive = false;
    const auto ranking = game->rankLeadersOn("charm");
    ASSERT_EQ(ranking.size(), 4u);
    for (const auto& r : ranking)
        EXPECT_EQ(r.rankStat, 0);
    const auto byGold = game->rankLeadersOn("gold");
    ASSERT_EQ(byGold.size(), 4u);
    EXPECT_EQ(byGold[1].cNum, 3);
    EXPECT_TRUE(byGold[1].eliminated);
    EXPECT_FALSE(byGold[0].eliminated);
}

TEST_F(RankingsTest, ARecordCarriesTheLeadersNamesAndVoiceKeys) {
    auto a = addLeader(9, true);
    const auto ranking = game->rankLeadersOn("gold");
    ASSERT_EQ(ranking.size(), 1u);
    EXPECT_EQ(ranking[0].characterNum, 9);
    EXPECT_EQ(ranking[0].characterName, a->characterName);
    EXPECT_EQ(ranking[0].characterTitle, a->characterTitle);
    EXPECT_EQ(ranking[0].captainNameSound, a->captainNameSound);
    EXPECT_EQ(ranking[0].factionNameSound, a->factionNameSound);
    // The combined key is spelled out here, whereas the lines above compare the record with the
    // leader's own fields.
    EXPECT_EQ(ranking[0].captainAndFactionNameSound, "BaronWolfgangAndTheFreeStatesOfBraxis");
}

TEST_F(RankingsTest, APlaceComesFromTheLastRankingAndAStrangerIsFirst) {
    fourLeaders();
    // Without a ranking the answer is 0, the same number as first place, so a caller must rank
    // first if the difference matters.
    EXPECT_EQ(game->getLeaderRank(game->captainsArray[1]), 0) << "no ranking yet";
    game->rankLeadersOn("gold");
    // The gold order is 2, 3, 4, 1, which puts leader 1 at index 3 and leader 3 at index 1.
    EXPECT_EQ(game->getLeaderRank(game->captainsArray[0]), 3);
    EXPECT_EQ(game->getLeaderRank(game->captainsArray[2]), 1);
    // Leader 10 takes no part in this game. He and a null pointer both get 0 instead of an error.
    EXPECT_EQ(game->getLeaderRank(leader(10)), 0);
    EXPECT_EQ(game->getLeaderRank(nullptr), 0);
}

TEST_F(RankingsTest, TheNarrationSpeaksThePlayersPlaceAndTheLastPlaceIsLast) {
    // By overall score the player is fourth of four: "Last".
    fourLeaders();
    game->doLeaderRankNarration();
    EXPECT_EQ(sounds.played, std::vector<std::string>{"YouAreCurrentlyInLastPlace"});
    // Sounds that may still be running are stopped before the place is spoken, beginning with the
    // player's own name and faction title.
    EXPECT_TRUE(sounds.stopped.size() >= 2u);
    EXPECT_EQ(sounds.stopped.front(), game->myCaptainObject->captainAndFactionNameSound);

    sounds.played.clear();
    // This much gold lifts his overall score above the others. The narration ranks anew on every
    // call, so the change is heard at once.
    game->myCaptainObject->gold = 90000;
    game->doLeaderRankNarration();
    EXPECT_EQ(sounds.played, std::vector<std::string>{"YouAreCurrentlyInFirstPlace"});
}

TEST_F(RankingsTest, WithEightLeadersTheSeventhIndexIsLastAndTheSixthIsSeventh) {
    // The numbers of the leaders have a gap after 4, so a place must come from the ranking and not
    // from the leader's number.
    const std::vector<int> numbers{1, 2, 3, 4, 7, 8, 9, 10};
    for (std::size_t i = 0; i < numbers.size(); ++i)
        addLeader(numbers[i], i == 0)->gold = 1000 * static_cast<int>(numbers.size() - i);
    // The player is richest: move him to place 6, then 7.
    game->myCaptainObject->gold = 1500;
    game->doLeaderRankNarration();
    EXPECT_EQ(sounds.played.back(), "YouAreCurrentlyInSeventhPlace");
    // Index 7 is the end of eight rows and is spoken as last. Index 3 was last among four, so the
    // word depends on how many leaders there are.
    game->myCaptainObject->gold = 0;
    game->doLeaderRankNarration();
    EXPECT_EQ(sounds.played.back(), "YouAreCurrentlyInLastPlace");
}

TEST_F(RankingsTest, SilentNarrationStillRanksOverall) {
    fourLeaders();
    struct Case {
        const char* why;
        bool voice;
        bool playSnd;
        int mode;
        int chapter;
        int mission;
    };
    const std::vector<Case> cases{
        {"voice off", false, true, GameModes::CONQUER_THE_REALM, 1, 1},
        {"asked to keep quiet", true, false, GameModes::CONQUER_THE_REALM, 1, 1},
        {"the campaign's first mission", true, true, GameModes::CAMPAIGN, 1, 1},
    };
    for (const auto& c : cases) {
        GlobalVars::voiceOn = c.voice;
        saved->gameMode = c.mode;
        saved->currentChapter = c.chapter;
        // The chapter is set in the saved record but the mission in the game object, and the
        // narration's campaign exception rests on both.
        game->currentMission = c.mission;
        // Ranking on gold first leaves a different statistic in the stored ranking. If the silent
        // call skipped its own ranking, the front row would still show gold and not the power
        // score.
        game->rankLeadersOn("gold");
        sounds.played.clear();
        game->doLeaderRankNarration(c.playSnd);
        EXPECT_TRUE(sounds.played.empty()) << c.why;
        EXPECT_EQ(game->leaderRanksArray.front().rankStat, game->leaderRanksArray.front().powerScore)
            << c.why;
    }
    GlobalVars::voiceOn = true;
    saved->gameMode = GameModes::CAMPAIGN;
    // The chapter is still 1 from the last row, so the mission number alone makes the difference.
    game->currentMission = 2;
    sounds.played.clear();
    game->doLeaderRankNarration();
    EXPECT_EQ(sounds.played.size(), 1u) << "the campaign speaks from its second mission";
}

TEST_F(RankingsTest, StoppingTheNarrationStopsThePlaceFound) {
    fourLeaders();
    // Nothing was ranked beforehand, and without a ranking the place would be 0, the first.
    // Stopping the last-place sound shows that the call ranks on its own.
    game->stopLeaderRankNarration();
    EXPECT_EQ(sounds.stopped, std::vector<std::string>{"YouAreCurrentlyInLastPlace"});
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(RankingsTest, StingsNeedMusicAndVoiceTitlesOnlyTheVoice) {
    // Pairs a leader's number with the key of his sting. The title key is not listed because it is
    // read from the leader himself.
    const std::vector<std::pair<int, std::string>> stings{
        {1, "ArglaxxStinger"}, {2, "LionelStinger"},   {3, "HelmguardStinger"}, {4, "HeChaosStinger"},
        {7, "BorsStinger"},    {8, "BelgraveStinger"}, {9, "WolfgangStinger"},  {10, "AntaresStinger"},
    };
    for (const auto& [number, key] : stings) {
        sounds.played.clear();
        game->playCaptainJingle(number);
        EXPECT_EQ(sounds.played, std::vector<std::string>{key});
        sounds.played.clear();
        game->playFactionTitle(number);
        ASSERT_EQ(sounds.played.size(), 1u);
        EXPECT_EQ(sounds.played[0], leader(number)->captainAndFactionNameSound) << number;
    }
    sounds.played.clear();
    // Numbers without a sting or a title are passed over in silence.
    game->playCaptainJingle(5);
    game->playFactionTitle(12);
    EXPECT_TRUE(sounds.played.empty());

    // Without music the sting is dropped but the title is still spoken.
    GlobalVars::musicOn = false;
    game->playCaptainJingle(1);
    EXPECT_TRUE(sounds.played.empty());
    game->playFactionTitle(1);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"ArglaxxAndTheBeastForce"});
    GlobalVars::musicOn = true;
    // Music is back on and the voice is off, and now both stay silent. Together with the step
    // above, this shows that a sting needs both switches.
    GlobalVars::voiceOn = false;
    sounds.played.clear();
    game->playCaptainJingle(1);
    game->playFactionTitle(1);
    EXPECT_TRUE(sounds.played.empty());
}

} // namespace
