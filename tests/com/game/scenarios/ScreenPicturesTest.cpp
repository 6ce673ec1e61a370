// The screens a player sees, drawn at 1280×720 through the software screen's
// painter (the window's drawing path), against the pictures kept under
// tests/references/: a change to how pictures are drawn must leave every
// screen looking as it did. Fixed seed, virtual clock: every moment below
// comes out the same on every run, each test in a process of its own as the
// test runner starts them (pictures drawn ahead by an earlier game in the
// same process change when the later one's draws fall).
#include <gtest/gtest.h>

#include "com/game/GlobalVars.h"
#include "support/PictureReference.h"
#include "support/PlayedScreens.h"

namespace {

using testsupport::compareWithReference;
using testsupport::PlayedScreens;

class ScreenPictures : public ::testing::Test {
protected:
    PlayedScreens game{1280, 720};

    void SetUp() override { ASSERT_TRUE(game.toTitle()); }
    void expectLooksAsBefore(const std::string& name) {
        const auto verdict = compareWithReference(game.picture(), name);
        EXPECT_TRUE(verdict.matches) << verdict.message;
    }
    // The battle's orders given for a while, so the armies march and fight.
    void fight(double ms) {
        for (double t = 0; t < ms; t += 500) {
            game.giveBattleOrder();
            game.harness().advance(500);
        }
    }
};

TEST_F(ScreenPictures, TheTitle) {
    game.harness().advance(3000);
    expectLooksAsBefore("title");
}

TEST_F(ScreenPictures, AConquestMap) {
    ASSERT_TRUE(game.toMap());
    game.harness().advance(2000);
    expectLooksAsBefore("map");
}

// Tiny armies on the field (Large steps on to Huge, then to Tiny): the
// armies drawn up, then marching and fighting with their turns and wobbles.
TEST_F(ScreenPictures, AFieldBattle) {
    ASSERT_TRUE(game.toQuickBattle(2, 0));
    game.harness().advance(2000);
    expectLooksAsBefore("field-battle");
    fight(6000);
    expectLooksAsBefore("field-battle-fighting");
}

// The heaviest siege: Huge armies, the castle, three catapults a side.
TEST_F(ScreenPictures, AHugeSiege) {
    ASSERT_TRUE(game.toQuickBattle(1, 1));
    game.harness().advance(2000);
    expectLooksAsBefore("siege");
    fight(6000);
    expectLooksAsBefore("siege-fighting");
}

} // namespace
