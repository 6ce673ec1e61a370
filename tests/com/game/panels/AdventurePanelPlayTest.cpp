// An adventure in the running game: the player's leader walks onto the
// map's adventure token, answers the scroll by button name, and the turn
// passes on with the map music chosen again.
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/CollectableTypes.h"
#include "com/game/misc/GameModes.h"
#include "com/game/panels/AdventurePanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/RandomSource.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "support/PlayerTurn.h"

namespace {

// Every draw of the game's stream at its lowest: the first adventure is told.
class LowestDraws : public RandomSource {
public:
    double next() override { return 0.001; }
};

class AdventurePanelPlayTest : public PlayerTurnFixture {
protected:
    // The second mission of the campaign until the player may move.
    void openMissionToThePlayersMove() { playToThePlayersTurn(GameModes::CAMPAIGN, 1, 2); }
    // Milliseconds of play until the condition holds; false when they ran out.
    bool within(double ms, const std::function<bool()>& done) {
        for (double t = 0; t < ms && !done(); ++t)
            h->advance(1);
        return done();
    }
    OverlayPanel& host() { return *GlobalVars::worldMenu->overlayPanel; }
    // A neighbour the player walks into without a parley: his own or nobody's.
    std::shared_ptr<SeaObject> freeNeighbour() {
        const SailorObject& me = *game->myCaptainObject;
        for (int id : me.currentIsland->neighboursArray)
            if (auto p = game->getIsland(id); p && (p->itemOwner == me.characterNum || p->itemOwner == 0))
                return p;
        return nullptr;
    }
};

} // namespace

TEST_F(AdventurePanelPlayTest, AnAdventureFoundOnTheMapIsAnsweredByNameAndThenTheTurnPasses) {
    openMissionToThePlayersMove();
    ASSERT_FALSE(HasFatalFailure());
    SailorObject& me = *game->myCaptainObject;
    const auto dest = freeNeighbour();
    ASSERT_TRUE(dest) << "the player has somewhere to walk";
    SailingWorld& map = *RunningGame::map();
    map.createCollectable(CollectableTypes::ADVENTURE, dest->idNum);
    game->collectableProvinceObj = dest;
    const int moraleBefore = me.crewMorale;

    {
        RandomStreams::Override lowest(std::make_shared<LowestDraws>());
        game->moveToProvince(true, dest->idNum);
        ASSERT_TRUE(within(10000, [&] { return host().adventurePanel != nullptr; }))
            << "the token's adventure";
    }
    const auto panel = host().adventurePanel;
    EXPECT_EQ(panel->advNum, 100) << "the lowest draw";
    EXPECT_FALSE(map.collectable) << "the token is taken";
    EXPECT_TRUE(GlobalVars::gamePaused);
    EXPECT_EQ(me.currentIsland, dest);

    ASSERT_TRUE(within(1000, [&] { return h->find("buttonOptionB") != nullptr; }));
    h->advance(200); // the buttons bounce in
    ASSERT_TRUE(h->clickButton("buttonOptionB"));
    EXPECT_EQ(me.crewMorale, std::max(1, moraleBefore - 30)) << "the long road around the gorge";
    ASSERT_TRUE(within(1000, [&] { return h->find("buttonDone") != nullptr; }));
    h->advance(200);
    ASSERT_TRUE(GlobalVars::musicManager);
    GlobalVars::musicManager->currentTheme = "faded"; // what the scroll left playing
    ASSERT_TRUE(h->clickButton("buttonDone"));
    EXPECT_FALSE(host().adventurePanel);
    EXPECT_TRUE(panel->killed());
    EXPECT_FALSE(GlobalVars::gamePaused);
    EXPECT_NE(GlobalVars::musicManager->currentTheme, "faded") << "the map music is chosen again";
    EXPECT_TRUE(within(20000, [&] { return !game->actingIsPlayer(); })) << "the next leader's turn";
}
