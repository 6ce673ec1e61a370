/*
 * Checks where a battle puts its figures when it loads, by opening real battles on a test stage
 * and reading the results back. A recording subclass notes the arguments and cursor of each
 * placement call, and the tests recompute each figure's expected place from those notes and
 * compare it with the side arrays. Army sizes, morale and the siege or quest flags have to be
 * written into the shared records before the battle is opened, because loading reads them. Tests
 * that open several battles in a loop kill each one and clear the hub's pointer before the next.
 * The last test steps through the loading waits one by one instead of skipping past them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/BattleFixture.h"
#include "com/game/world/Sailor.h"
#include "platform/runtime/App.h"

namespace {

using battletest::BattleFixture;

// The battle with every placement call of a block noted.
class NotingBattle : public LandBattle {
public:
    // One placement as the battle asked for it. The row field is filled from the argument called
    // columnCount, which the tests use as the soldier's place within its column.
    struct Call {
        int type, row, column, spacingY, lastX;
        bool mine;
    };
    std::vector<Call> calls;
    void addSailor(int troopsToLoad, bool loadingMySailors, int sailorCount, int columnCount, int maxSailors,
                   int column, int spacingY) override {
        // Noted before the base class runs, so lastX is the cursor this placement starts from and
        // not one it may have moved.
        calls.push_back({troopsToLoad, columnCount, column, spacingY, lastX, loadingMySailors});
        LandBattle::addSailor(troopsToLoad, loadingMySailors, sailorCount, columnCount, maxSailors, column,
                              spacingY);
    }
};

class LandBattleDeploymentTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        game->battleResultObj = std::make_shared<BattleResultRecord>();
        game->battleResultObj->provinceIdNum = 7;
    }
    // Opens a battle and runs it until both armies stand. The 1200 ms outlast the 1100 ms of
    // loading waits, so callers can read the side arrays at once. Records and flags must be set
    // before this call.
    std::shared_ptr<NotingBattle> open() {
        auto battle = std::make_shared<NotingBattle>();
        hub->landBattle = battle;
        harness.stage().addChild(battle);
        harness.advance(1200);
        return battle;
    }
    static platform::Viewport view() { return platform::App::current()->viewport(); }
    // Picks one kind of troop out of a side, in array order. The pointers are borrowed: the
    // battle's array still owns the figures, so they must not be used once it lets them go.
    static std::vector<Sailor*> ofType(const std::vector<std::shared_ptr<Sailor>>& side, int type) {
        std::vector<Sailor*> out;
        for (const auto& f : side)
            if (f->myCaptainObject->characterType == type) out.push_back(f.get());
        return out;
    }
};

TEST_F(LandBattleDeploymentTest, BlocksFormColumnsByTheirSize) {
    // Here n is the number of light troops, spacingY the value each placement is given, and depth
    // how far the cursor ends behind its start.
    struct Case {
        int n;
        std::vector<int> columnSizes;
        int spacingY;
        int depth;
    };
    // The rows sit on the edges where a column is added: 25 still stand in one, 26 split into 13
    // and 13, and an odd soldier goes to the front column, as 27 gives 14 and 13. Depth is 75 for
    // one column and then 40 per column, so 2, 3 and 4 columns give 80, 120 and 160. With 51 men
    // the spacing is 16 although the columns hold 17.
    const std::vector<Case> cases{
        {1, {1}, 1, 75},        {25, {25}, 25, 75},          {26, {13, 13}, 13, 80},
        {27, {14, 13}, 13, 80}, {51, {17, 17, 17}, 16, 120}, {76, {19, 19, 19, 19}, 19, 160},
    };
    for (const auto& c : cases) {
        // Just the computer gets light troops, so every light placement noted belongs to one block
        // and the columns can be counted without looking at the side.
        computer->troopsLight = c.n;
        player->troopsLight = 0;
        auto battle = open();
        std::vector<int> sizes;
        int spacing = -1;
        for (const auto& call : battle->calls) {
            if (call.type != CharacterTypes::LIGHT_TROOP) continue;
            // Grows by a single column, so this relies on columns being numbered from 0 and first
            // met in order. A skipped number would index past the end.
            if (call.column >= int(sizes.size())) sizes.push_back(0);
            ++sizes[std::size_t(call.column)];
            spacing = call.spacingY;
        }
        EXPECT_EQ(sizes, c.columnSizes) << c.n << " soldiers";
        EXPECT_EQ(spacing, c.spacingY) << c.n;
        // The cursor moved back by the block's depth after the leader's 75.
        EXPECT_EQ(battle->startingX - battle->lastX, c.depth) << c.n;
        EXPECT_EQ(int(battle->enemySailorsArray.size()), c.n + 1);
        // The battle is ended before the hub forgets it, so the next row opens on a clean hub. The
        // local pointer keeps it alive until the end of the pass.
        battle->killMe();
        hub->landBattle = nullptr;
    }
}

TEST_F(LandBattleDeploymentTest, MoraleWidensTheSpread) {
    // Lower morale gives a larger spread, by about one per point: falling from 99 to 50 adds 49,
    // and falling to 1 adds 97.
    EXPECT_EQ(LandBattle::moraleSpread(99), 10);
    EXPECT_EQ(LandBattle::moraleSpread(1), 107);
    EXPECT_EQ(LandBattle::moraleSpread(50), 59);
}

// One army make-up, given to both sides alike. The defaults let a row name just the fields it
// cares about.
struct PlaceCase {
    std::string what;
    int morale = 99;
    int light = 0, cavalry = 0, colossus = 0;
    bool colossusQuest = false;
};

TEST_F(LandBattleDeploymentTest, AFieldBattleStandsInColumnsInsideTheField) {
    const std::vector<PlaceCase> cases{
        {.what = "tight columns", .morale = 99, .light = 30, .cavalry = 12, .colossus = 1},
        {.what = "a shaken army", .morale = 1, .light = 60, .cavalry = 5},
        {.what = "a lone soldier", .morale = 50, .light = 1},
        {.what = "a colossus quest", .morale = 70, .light = 8, .colossus = 1, .colossusQuest = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Walks over pointers to the two record holders so both armies are filled the same way,
        // and one set of expectations can serve both sides with x turned round.
        for (auto* side : {&player, &computer}) {
            (*side)->crewMorale = c.morale;
            (*side)->troopsLight = c.light;
            (*side)->troopsCavalry = c.cavalry;
            (*side)->troopsColossus = c.colossus;
        }
        game->isColossusQuest = c.colossusQuest;
        // This and the bonus below are set to values the battle must change, so the checks after
        // the loop can see the healing and the reset.
        player->currentHealth = 1; // wounded before the battle
        player->bonusColossusHealth = 40;
        auto battle = open();
        // The field runs from 464 to 754. Its plain midpoint would be 609, so the 546 expected
        // below pins a different calculation.
        const int top = 384 + 80, bottom = 768 - 14; // the front rank's feet keep above the screen's edge
        EXPECT_EQ(battle->topOfMap, top);
        EXPECT_EQ(battle->bottomOfMap, bottom);
        EXPECT_EQ(battle->centerPointY, 546) << "the half applies to the top alone";
        // This is 80 below the centre point of 546. A lone soldier and all troops of a colossus
        // quest are expected at the same height.
        const int leaderY = 626;
        // The largest sideways shift a soldier may get. The shift itself is not known here, so x
        // is checked against a range and not an exact value.
        const int v = LandBattle::moraleSpread(c.morale);
        // The qualifier is needed: inside its own initialiser the plain name would already mean
        // the new variable.
        const auto view = this->view();

        for (bool mine : {true, false}) {
            const auto& side = mine ? battle->mySailorsArray : battle->enemySailorsArray;
            // Has to stop the test on a mismatch, because the code below takes the front figure
            // and indexes the array by placement.
            ASSERT_EQ(int(side.size()), 1 + c.light + c.cavalry + c.colossus);
            Sailor* leader = side.front().get();
            EXPECT_EQ(leader->cType, CharacterTypes::CAPTAIN);
            // The two leaders mirror each other on a width of 1024, as 1024 - 412 = 612. The
            // colossus places below do not: 132 would mirror to 892, but 882 is expected.
            EXPECT_EQ(leader->startX, mine ? 412 : 612);
            EXPECT_EQ(leader->startY, leaderY);
            // Here x() is where the leader is now, 210 beyond the visible edge, while startX above
            // is its place on the field.
            EXPECT_DOUBLE_EQ(leader->x(), mine ? view.screenLeft() - 210 : view.screenRight() + 210);
            for (std::size_t i = 0; i < side.size(); ++i)
                EXPECT_EQ(side[i]->dogTag, int(i));
            for (Sailor* f : ofType(side, CharacterTypes::COLOSSUS_TROOP)) {
                EXPECT_EQ(f->startX, mine ? 132 : 882);
                EXPECT_EQ(f->startY, c.colossusQuest ? 626 : 498);
                EXPECT_EQ(f->myCaptainObject->currentHealth, 500)
                    << "it enters at the table's colossus health";
            }
            // Every troop's depth follows its block line, column, skew and spread.
            std::size_t next = 0;
            // Counts the soldiers of each kind seen so far, across columns. It is indexed by the
            // type number, which therefore has to stay below 10.
            int counts[10] = {};
            for (const auto& call : battle->calls) {
                if (call.mine != mine) continue;
                // The nth placement of a side made its nth figure. The index must advance before
                // the leader and colossus are skipped, or every later pair would be shifted.
                Sailor* f = side[next++].get();
                if (call.type == CharacterTypes::CAPTAIN || call.type == CharacterTypes::COLOSSUS_TROOP)
                    continue;
                EXPECT_EQ(f->isPlayer, mine);
                EXPECT_NE(f->myCaptainObject, mine ? player : computer) << "a record of its own";
                const int k = counts[call.type]++;
                // The slant grows with both the place in the block and the row, cut to a whole
                // number. The first of a column gets none; the soldier with k = 20 in row 5 gets
                // int(13.3) = 13.
                const int skew = int(k * call.row * 0.133);
                if (mine) {
                    // What is left after taking off the cursor, 30 per column and the slant can
                    // just be the random spread. The computer's side uses the same sum subtracted
                    // from 1024.
                    const int r = f->startX - (call.lastX - call.column * 30 + skew);
                    EXPECT_LE(std::abs(r), v);
                } else {
                    const int r = f->startX - (1024 - call.lastX + call.column * 30 - skew);
                    if (call.type == CharacterTypes::CAVALRY_TROOP) {
                        // Its range lies on one side of an offset of 60. At morale 99 the spread
                        // is 10, so in row 2 the remainder must lie between 48 and 58.
                        EXPECT_LE(r, 60 - call.row) << "the computer's cavalry folds its spread";
                        EXPECT_GE(r, 60 - v - call.row);
                    } else {
                        EXPECT_LE(std::abs(r), v);
                    }
                }
                if (c.colossusQuest) {
                    EXPECT_EQ(f->startY, 626);
                    continue;
                }
                if (call.row == 0 || c.light == 1) {
                    EXPECT_GE(f->startY, top + 20) << "the first of a column is moved into the field";
                    EXPECT_LE(f->startY, bottom - 20);
                } else {
                    // Dividing as double matters, since whole-number division would drop the
                    // fraction before rounding up. With a spacing of 15, 290 / 15 gives 19.33 and
                    // so a gap of 20: row 1 stands at 754 and row 2 at 734.
                    const int gap = int(std::ceil(double(bottom - top) / call.spacingY));
                    EXPECT_EQ(f->startY, bottom - (call.row - 1) * gap) << "rows climb from the field's foot";
                }
            }
            // Shows that no figure of this side came into the array without a noted placement.
            EXPECT_EQ(next, side.size());
            if (c.light == 1) {
                EXPECT_EQ(ofType(side, CharacterTypes::LIGHT_TROOP).front()->startY, 626);
            }
        }
        EXPECT_EQ(player->currentHealth, player->maxHealth) << "the leader is healed for the battle";
        EXPECT_EQ(player->bonusColossusHealth, 0);
        battle->killMe();
        hub->landBattle = nullptr;
    }
}

TEST_F(LandBattleDeploymentTest, ASiegeAtTheWallsPutsTheDefendersAtTheCastle) {
    for (bool playerDefends : {false, true}) {
        SCOPED_TRACE(playerDefends ? "the player defends" : "the player attacks");
        // The role flags live in the shared game state and are read on opening. The siege flag is
        // put back at the end of each pass.
        game->isSiegeBattle = true;
        game->playerBeingInvaded = playerDefends;
        player->troopsLight = computer->troopsLight = 12;
        auto battle = open();
        ASSERT_TRUE(battle->isSiegeBattle);
        const auto view = this->view();
        const auto& defenders = playerDefends ? battle->mySailorsArray : battle->enemySailorsArray;
        const auto& attackers = playerDefends ? battle->enemySailorsArray : battle->mySailorsArray;
        const int castleX = battle->castleStartX;
        EXPECT_EQ(battle->fortWalls, (playerDefends ? player : computer)->characterNum);
        // Starts at 1 because the leader at index 0 has a place of its own.
        for (std::size_t i = 1; i < defenders.size(); ++i) {
            // Measured away from the castle so that it comes out positive in both roles: the
            // player's defenders stand left of castleX, the computer's right of it. Both bands are
            // 120 wide.
            const int d = playerDefends ? castleX - defenders[i]->startX : defenders[i]->startX - castleX;
            EXPECT_GE(d, playerDefends ? 480 : 280);
            EXPECT_LE(d, playerDefends ? 600 : 400);
            EXPECT_GE(defenders[i]->startY, 474 + 35);
            EXPECT_LE(defenders[i]->startY, 512 + 40);
        }
        if (playerDefends) {
            EXPECT_EQ(defenders.front()->startX, castleX - 80);
        }
        for (std::size_t i = 1; i < attackers.size(); ++i) {
            // The distance from the attackers' own side of the field: from x = 0 for the player,
            // from the right edge of the view for the computer.
            const double fromEdge =
                playerDefends ? view.screenRight() - attackers[i]->startX : attackers[i]->startX;
            EXPECT_GE(fromEdge, 60);
            EXPECT_LE(fromEdge, 200);
            // The place a soldier walks back to after a blow, or rises at from
            // the dead: on the field's ground, never up in the air above it.
            const int y = attackers[i]->startY;
            EXPECT_GE(y, battle->topOfMap) << "figure " << attackers[i]->dogTag;
            EXPECT_LE(y, battle->bottomOfMap) << "figure " << attackers[i]->dogTag;
            // The front band laid onto the field's top, the back band, or
            // moved into the field with the first of a column.
            EXPECT_TRUE((y >= 484 && y <= 580) || (y >= 574 && y <= 620) || (y >= 484 && y <= 734)) << y;
        }
        battle->killMe();
        hub->landBattle = nullptr;
        game->isSiegeBattle = false;
    }
}

TEST_F(LandBattleDeploymentTest, TheChainLoadsSideBySideToTheReadyField) {
    player->troopsLight = 4;
    player->troopsRanged = 2;
    computer->troopsHeavy = 3;
    computer->troopsCavalry = 2;
    // Built by hand and not through open(), which would run past the loading steps this test looks
    // at.
    auto battle = std::make_shared<LandBattle>();
    hub->landBattle = battle;
    harness.stage().addChild(battle);
    EXPECT_EQ(battle->mySailorsArray.size(), 1u) << "the leader at once";
    EXPECT_TRUE(GlobalVars::gamePaused);
    harness.advance(100);
    EXPECT_EQ(battle->mySailorsArray.size(), 5u) << "the light troops after 100 ms";
    harness.advance(400);
    EXPECT_EQ(battle->mySailorsArray.size(), 7u);
    EXPECT_EQ(battle->enemySailorsArray.size(), 1u) << "the computer's leader after 500 ms";
    // Now at 1050 ms: the leader, 3 heavy and 2 cavalry make 6. All figures are there, yet the
    // game stays paused until the last wait runs out.
    harness.advance(550);
    EXPECT_EQ(battle->enemySailorsArray.size(), 6u);
    EXPECT_TRUE(GlobalVars::gamePaused);
    EXPECT_FALSE(battle->armiesLoaded);
    harness.advance(60);
    EXPECT_TRUE(battle->armiesLoaded) << "1100 ms of waits";
    EXPECT_FALSE(GlobalVars::gamePaused);
    // Troops are drawn lower in front, in their side's containers.
    const auto* light = battle->lightTroopsPlayerCnt.get();
    // Guards the loop below, which reads neighbouring children by index.
    ASSERT_EQ(light->numChildren(), 4);
    for (int i = 1; i < light->numChildren(); ++i)
        EXPECT_LE(light->getChildAt(i - 1)->y(), light->getChildAt(i)->y());
    EXPECT_EQ(battle->captainTroopsComputerCnt->numChildren(), 1);
    EXPECT_LT(battle->getChildIndex(battle->colossusTroopsPlayerCnt.get()),
              battle->getChildIndex(battle->captainTroopsComputerCnt.get()))
        << "leaders are drawn above every troop";
}

} // namespace
