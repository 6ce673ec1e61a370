#include "com/game/panels/LandButtonsPanel.h"

#include "com/game/panels/PanelHostFixture.h"
#include "com/game/seaPhases/LandBattle.h"

using panelhost::PanelHostFixture;

namespace {
class CountingBattle : public LandBattle {
public:
    int asked = 0;
    void beginBattle() override {
        ++asked;
        LandBattle::beginBattle();
    }
};

class LandButtonsPanelTest : public PanelHostFixture {
protected:
    std::shared_ptr<CountingBattle> battle = std::make_shared<CountingBattle>();
    void SetUp() override {
        PanelHostFixture::SetUp();
        hub->landBattle = battle;
    }
};
} // namespace

// The conductor rebuilds the host twice as a land battle starts: once as
// it creates the battle, once as it resumes.
TEST_F(LandButtonsPanelTest, ALandBattlesTwoRebuildsStartItsBattleOnce3000msAfterTheSecond) {
    rebuild(GamePhases::LAND_BATTLE);
    play(500);
    rebuild(GamePhases::LAND_BATTLE);
    play(2999);
    EXPECT_EQ(battle->asked, 0) << "the replaced panel starts nothing";
    EXPECT_FALSE(battle->battleBegun);
    play(1);
    EXPECT_EQ(battle->asked, 1);
    EXPECT_TRUE(battle->battleBegun);
    play(5000);
    EXPECT_EQ(battle->asked, 1);
}

TEST_F(LandButtonsPanelTest, ABattleBegunAlreadyIsNotAskedAgain) {
    battle->beginBattle();
    rebuild(GamePhases::LAND_BATTLE);
    play(4000);
    EXPECT_EQ(battle->asked, 1);
}
