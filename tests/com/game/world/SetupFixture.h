#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

#include "com/game/misc/GameModes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/CampaignFixture.h"
#include "com/twsTools/utils/SeededRandomSource.h"

// Hands out the given draws first, then seeded ones: a test forces the draws
// it is about and lets the rest of a set-up run on.
class LeadingDrawsSource : public RandomSource {
public:
    LeadingDrawsSource(const std::vector<double>& draws, std::uint64_t seed)
        : draws_(draws.begin(), draws.end()), rest_(seed) {}
    double next() override {
        if (draws_.empty()) return rest_.next();
        const double d = draws_.front();
        draws_.pop_front();
        return d;
    }
    std::size_t remaining() const { return draws_.size(); }

private:
    std::deque<double> draws_;
    SeededRandomSource rest_;
};

// A running game for the set-up of each mode.
class SetupFixture : public CampaignFixture {
protected:
    void TearDown() override {
        lead_.reset();
        CampaignFixture::TearDown();
    }

    // The next draws of the game stream, then seeded draws.
    std::shared_ptr<LeadingDrawsSource> lead(const std::vector<double>& draws, std::uint64_t seed = 7) {
        auto source = std::make_shared<LeadingDrawsSource>(draws, seed);
        lead_.reset();
        lead_ = std::make_unique<RandomStreams::Override>(source);
        return source;
    }

    void mode(int gameMode) { saved->gameMode = gameMode; }

    // A new running game on the same map, as the menus make one for every game.
    void freshGame() {
        auto next = std::make_shared<GameDataObject>();
        next->oceanMap = game->oceanMap;
        game = next;
        GlobalVars::gameDataObject = game;
    }

    std::shared_ptr<QuestObject> quest() {
        game->currentQuestObject = std::make_shared<QuestObject>();
        return game->currentQuestObject;
    }

    std::vector<int> numbers() const {
        std::vector<int> n;
        for (const auto& l : game->captainsArray)
            n.push_back(l->characterNum);
        return n;
    }

    // What must hold after every set-up: distinct leaders, as many as the
    // game has, the player's leader first and the only player.
    void expectSetUpInvariants() const {
        const auto& leaders = game->captainsArray;
        std::vector<int> n = numbers();
        std::sort(n.begin(), n.end());
        EXPECT_EQ(std::adjacent_find(n.begin(), n.end()), n.end()) << "a leader appears twice";
        EXPECT_EQ(static_cast<int>(leaders.size()), game->maxCaptains);
        EXPECT_EQ(game->totalCaptains, game->maxCaptains);
        ASSERT_FALSE(leaders.empty());
        EXPECT_EQ(leaders.front(), game->myCaptainObject);
        EXPECT_EQ(game->myCaptainNum, leaders.front()->characterNum);
        for (std::size_t i = 0; i < leaders.size(); ++i)
            EXPECT_EQ(leaders[i]->isPlayer, i == 0) << "leader " << leaders[i]->characterNum;
    }

private:
    std::unique_ptr<RandomStreams::Override> lead_;
};
