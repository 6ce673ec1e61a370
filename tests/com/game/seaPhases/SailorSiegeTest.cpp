// A soldier at the castle walls on the virtual clock: the ladder runs and
// the climb over the wall, the ram's charge and swing, the oil's victims,
// and the runs at the fall of the walls with the colossus's health record.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "com/game/seaPhases/SoldierFixture.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Texture.h"

namespace {

using battletest::NotedSailor;
using battletest::SteadySource;

class SailorSiegeTest : public battletest::SoldierFixture {
protected:
    std::unique_ptr<RandomStreams::Override> draws;
    void steady(double rules, double looks = 0.5) {
        draws.reset();
        draws = std::make_unique<RandomStreams::Override>(std::make_shared<SteadySource>(rules),
                                                          std::make_shared<SteadySource>(looks));
    }
    void TearDown() override {
        draws.reset();
        SoldierFixture::TearDown();
    }
    platform::Viewport view() { return harness.app().viewport(); }
    void catapultAt(double x, double y) {
        battle->catapultMiddle = std::make_shared<platform::MovieClip>(
            std::vector<platform::TexturePtr>{platform::Texture::solid(8, 8, 0xFF000000u)});
        battle->catapultMiddle->setPosition(x, y);
    }
};

// Ladders: where each side's runners stop, by the draw's ends, and when.
TEST_F(SailorSiegeTest, LadderRunnersReachTheirSpotsAtTheFootOfTheWallOrOverIt) {
    catapultAt(700, 300);
    struct Case {
        const char* what;
        bool mine;
        int phase;
        double draw;
        double dx; // from the screen's right edge (mine) or left edge (theirs); NAN: at the catapult
        int y;
        double arriveMs;
    };
    const Case cases[] = {
        {"ours, lowest draws", true, 0, 0.0, -346, 601, 100 + 1300},
        {"ours, highest draws", true, 2, 0.999, -346, 650, 100 + 200 + 1500},
        {"theirs", false, 1, 0.0, 365 + 24, 601, 1400},
        {"ours over the wall", true, 4, 0.0, NAN, 300 - 10, 100 + 800},
        {"ours over the wall, high", true, 4, 0.999, NAN, 300 + 10, 100 + 200 + 1000},
    };
    for (const Case& c : cases) {
        steady(c.draw);
        auto s = soldier(c.mine, CharacterTypes::LIGHT_TROOP, 300, 650);
        s->dogTag = 12;
        s->isMoving = true;
        s->runToWall(c.phase);
        EXPECT_FALSE(s->isMoving) << c.what << ": no walking poses on the run";
        const double took = until([&] { return s->closeToWall; }, 3000);
        EXPECT_NEAR(took, c.arriveMs, 2) << c.what;
        const double wantX = std::isnan(c.dx) ? 700 + (c.draw > 0.5 ? 20 : -20)
                             : c.mine         ? view().screenRight() + c.dx
                                              : view().screenLeft() + c.dx;
        EXPECT_NEAR(s->x(), wantX, 0.5) << c.what;
        EXPECT_NEAR(s->y(), c.y, 0.5) << c.what;
        EXPECT_EQ(s->startX, int(s->x())) << c.what << ": its home is at the wall";
        EXPECT_EQ(s->startY, 650) << c.what << ": its home y stays";
    }
}

// The ram: the first order charges the gate and stays there; a second swings
// 30 to the left and back without leaving the spot.
TEST_F(SailorSiegeTest, TheRamChargesToTheGateThenSwingsWithoutMoving) {
    auto s = soldier(true, CharacterTypes::HEAVY_TROOP, 200, 640);
    s->ramWall(700, 604, 1.8, false);
    harness.advance(150);
    EXPECT_NEAR(s->y(), 604, 30) << "the y settles first";
    EXPECT_DOUBLE_EQ(s->x(), 200) << "the charge waits 0.2 s";
    EXPECT_GE(until([&] { return s->closeToWall; }, 3000), 0);
    EXPECT_NEAR(now(), 2000, 3);
    EXPECT_DOUBLE_EQ(s->x(), 700);
    EXPECT_DOUBLE_EQ(s->y(), 604);
    EXPECT_EQ(s->startX, 700);

    double least = s->x();
    s->ramWall(700, 604, 1.8, true);
    for (int ms = 0; ms < 2000; ms += 10) {
        harness.advance(10);
        least = std::min(least, s->x());
    }
    EXPECT_NEAR(least, 670, 1) << "the swing pulls back 30";
    EXPECT_DOUBLE_EQ(s->x(), 700) << "and comes back to the gate";
    EXPECT_EQ(s->startX, 700);
}

// The oil kills only at the wall: forced always, otherwise by the draw's half.
TEST_F(SailorSiegeTest, OnlyFiguresAtTheWallAreBoiledAndUnforcedOnesByHalf) {
    struct Case {
        bool atWall, forced;
        double draw;
        bool dies;
    };
    const Case cases[] = {
        {false, true, 0.0, false}, {true, true, 0.99, true},   {true, false, 0.49, true},
        {true, false, 0.5, false}, {false, false, 0.0, false},
    };
    for (const Case& c : cases) {
        steady(c.draw);
        auto s = soldier(false, CharacterTypes::LIGHT_TROOP, 300, 600);
        s->closeToWall = c.atWall;
        EXPECT_EQ(s->boiledAlive(c.forced), c.dies) << c.atWall << c.forced << c.draw;
        EXPECT_EQ(s->isDead, c.dies);
        EXPECT_FALSE(s->isDead && s->closeToWall) << "a death clears the wall";
    }
    // Over many pours an unforced figure dies about half the time.
    draws.reset();
    int died = 0;
    for (int i = 0; i < 200; ++i) {
        auto s = soldier(false, CharacterTypes::LIGHT_TROOP, 300, 600);
        s->closeToWall = true;
        died += s->boiledAlive(false);
    }
    EXPECT_GT(died, 70);
    EXPECT_LT(died, 130);
}

// The end runs: where the storming and fleeing figures go, by side and kind.
TEST_F(SailorSiegeTest, TheStormersRunPastTheCastleHoppingAndTheLosersRunOff) {
    struct Case {
        const char* what;
        int type;
        bool onRight, storm;
        double wantY; // before the hops; NAN: unchanged
    };
    const Case cases[] = {
        {"a soldier storming right", CharacterTypes::LIGHT_TROOP, true, true, 530},
        {"a leader storming right", CharacterTypes::CAPTAIN, true, true, 524},
        {"a soldier storming left", CharacterTypes::HEAVY_TROOP, false, true, 610},
        {"a soldier fleeing right", CharacterTypes::LIGHT_TROOP, true, false, NAN},
    };
    for (const Case& c : cases) {
        steady(0.5, 0.5); // spreads in the middle: y +0, 160 past the edge
        auto s = soldier(true, c.type, 400, 640);
        s->dogTag = 0;
        c.storm ? s->stormTheCastle(c.onRight) : s->fleeTheCastle(c.onRight);
        EXPECT_TRUE(s->isMoving) << c.what;
        EXPECT_EQ(s->animDelay, 30) << c.what;
        if (!std::isnan(c.wantY)) {
            harness.advance(300); // the jump (0.275 s) is over, the first hop barely begun
            EXPECT_NEAR(s->y(), c.wantY, 3) << c.what;
        }
        harness.advance(4000);
        const double edge = c.onRight ? view().screenRight() + 160 : view().screenLeft() - 160;
        EXPECT_NEAR(s->x(), edge, 0.5) << c.what;
        if (c.storm)
            EXPECT_NEAR(s->y(), c.wantY - 25, 1) << c.what << ": raised by the hops";
        else
            EXPECT_DOUBLE_EQ(s->y(), 640) << c.what;
    }
}

// A colossus leaving the walls keeps its health under its own side of the
// battle record, whichever side began the battle.
TEST_F(SailorSiegeTest, AColossusLeavesItsHealthUnderItsOwnSide) {
    struct Case {
        const char* what;
        bool mine, playerIsSideA, storm;
        int sideA, sideB; // the health left in each side's record
    };
    const Case cases[] = {
        {"ours storming, we began", true, true, true, 321, 2},
        {"ours storming, they began", true, false, true, 2, 321},
        {"theirs fleeing, we began", false, true, false, 2, 321},
        {"theirs storming, they began", false, false, true, 321, 2},
    };
    for (const Case& c : cases) {
        game->battleResultObj = std::make_shared<BattleResultRecord>();
        auto& record = *game->battleResultObj;
        record.currentCaptainObject.characterNum =
            c.playerIsSideA ? player->characterNum : computer->characterNum;
        record.enemyCaptainObject.characterNum =
            c.playerIsSideA ? computer->characterNum : player->characterNum;
        auto colossus = soldier(c.mine, CharacterTypes::COLOSSUS_TROOP, 400, 640, 3, 3, 2, 500);
        colossus->myCaptainObject->currentHealth = 321;
        c.storm ? colossus->stormTheCastle(true) : colossus->fleeTheCastle(false);
        EXPECT_EQ(record.currentCaptainObject.colossusHealth, c.sideA) << c.what;
        EXPECT_EQ(record.enemyCaptainObject.colossusHealth, c.sideB) << c.what;
    }
    // No record, no write; a soldier writes nothing.
    game->battleResultObj = nullptr;
    soldier(true, CharacterTypes::COLOSSUS_TROOP, 400, 640)->stormTheCastle(true);
    game->battleResultObj = std::make_shared<BattleResultRecord>();
    soldier(true, CharacterTypes::HEAVY_TROOP, 400, 640)->stormTheCastle(true);
    EXPECT_EQ(game->battleResultObj->currentCaptainObject.colossusHealth, 2);
    EXPECT_EQ(game->battleResultObj->enemyCaptainObject.colossusHealth, 2);
}

} // namespace
