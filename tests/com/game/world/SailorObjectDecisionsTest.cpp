/*
 * Checks how a computer leader spends its gold in buyCrew, which buys in batches steered by random
 * draws. A test sets the mission, day, difficulty and treasury, describes the batches it wants,
 * and scriptBatches turns them into the exact sequence of draws the purchase will ask for. buyCrew
 * then runs against that sequence, and the test compares troops, engines, gold and popups. Because
 * the script depends on the state of the leader, quest and save, that state has to be set before
 * scripting. Where a test also checks that no draws remain, it proves that the purchase asked for
 * neither fewer batches nor fewer draws than expected.
 */
#include <gtest/gtest.h>

#include <vector>

#include "com/game/misc/GameModes.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/CampaignFixture.h"

using CT = CharacterTypes;

namespace {

// The draws of one batch, in the order the purchase asks for them.
struct Batch {
    // Soldiers in the batch, 1 to 5; it has no effect when the batch turns into a catapult or a
    // colossus.
    int size = 1;
    int kindDraw = 1;         // 1-4 light, 5-8 ranged, 9-11 heavy, 12-13 cavalry
    // 9 or 10 turns the batch into cavalry. The default 0 lies outside the 1-10 range, so a test
    // whose mission offers cavalry sets this for each batch.
    int cavalryDraw = 0;      // asked only when the mission offers cavalry
    // 10 buys a catapult instead of soldiers, provided the mission's evilSiegeTroopsAvailable is
    // set.
    int catapultDraw = 1;     // asked only while the leader has room for a catapult
    // 8 of 8 summons the colossus if the mission has one; it takes precedence over a catapult
    // drawn in the same batch.
    int colossusDraw = 0;     // asked only after day 5 without a colossus
    int discountDraw = 1;     // asked only above difficulty 0; 9 or 10 is a quarter of the price
    int freeCatapultDraw = 1; // asked only when the batch was paid; 20 is a free catapult
    bool stops = false;       // the treasury cannot pay it: no free-catapult draw
};

} // namespace

// A computer leader with no troops in a conquest game at difficulty 2, where the discount draw is
// made and free catapults are granted.
class ComputerPurchases : public CampaignFixture {
protected:
    // Shared with the game record, so a flag a test sets here later is seen by the purchase too.
    std::shared_ptr<QuestObject> quest = std::make_shared<QuestObject>();
    std::shared_ptr<SailorObject> cpu;

    void SetUp() override {
        CampaignFixture::SetUp();
        game->currentQuestObject = quest;
        saved->gameMode = GameModes::CONQUER_THE_REALM;
        saved->gameDifficulty = 2;
        cpu = addLeader(3);
        setArmy(*cpu, 0, 0, 0, 0);
    }

    // Scripts the batches for the leader as it stands now.
    std::shared_ptr<ScriptedRandomSource> scriptBatches(const std::vector<Batch>& batches) {
        // The script is already in use when this returns, so tests that don't check for leftover
        // draws ignore the result.
        auto source = script({});
        // Running copies of what the leader will own after each batch: they decide which draws the
        // next batch asks for, while the leader himself stays untouched until buyCrew runs.
        int catapults = cpu->catapults;
        bool colossus = cpu->troopsColossus > 0;
        for (const Batch& b : batches) {
            source->push(drawFor(b.size, 1, 5));
            source->push(drawFor(b.kindDraw, 1, 13));
            if (quest->evilCavalryTroopsAvailable) source->push(drawFor(b.cavalryDraw, 1, 10));
            bool catapult = false;
            // Once the engines reach the maximum this draw drops out of the sequence; pushing it
            // anyway would shift every later draw by one.
            if (catapults < cpu->catapultsMax) {
                source->push(drawFor(b.catapultDraw, 1, 10));
                catapult = b.catapultDraw == 10 && quest->evilSiegeTroopsAvailable;
            }
            bool summoned = false;
            if (game->currentDay > 5 && !colossus) {
                source->push(drawFor(b.colossusDraw, 1, 8));
                summoned = b.colossusDraw == 8 && quest->colossusTroopsAvailable;
            }
            if (saved->gameDifficulty > 0) source->push(drawFor(b.discountDraw, 1, 10));
            // An unaffordable batch has already used its size, kind and discount draws, but it
            // ends the purchases, so nothing after it is scripted.
            if (b.stops) break;
            if (summoned)
                colossus = true;
            else if (catapult)
                ++catapults;
            source->push(drawFor(b.freeCatapultDraw, 1, 20));
            if (b.freeCatapultDraw == 20) ++catapults;
        }
        return source;
    }
};

TEST_F(ComputerPurchases, batchesInOrderUntilTheFirstOneTheTreasuryCannotPay) {
    // 2 light (24), 3 heavy (75), then 1 cavalry (50) with 20 left: the purchases
    // end although a light batch would still have been affordable.
    cpu->gold = 24 + 75 + 20;
    // Kind draws 4, 9 and 12 sit on the edges of their ranges: the last light, the first heavy and
    // the first cavalry.
    auto source = scriptBatches(
        {{.size = 2, .kindDraw = 4}, {.size = 3, .kindDraw = 9}, {.size = 1, .kindDraw = 12, .stops = true}});
    cpu->buyCrew(0);
    EXPECT_EQ(source->remaining(), 0u);
    EXPECT_EQ(cpu->troopsLight, 2);
    EXPECT_EQ(cpu->troopsHeavy, 3);
    EXPECT_EQ(cpu->troopsCavalry, 0);
    EXPECT_EQ(cpu->gold, 20);
    // Two light, three heavy and the leader himself.
    EXPECT_EQ(cpu->currentCrew, 6);
    EXPECT_TRUE(menu->popups.empty());
}

TEST_F(ComputerPurchases, eachKindAtItsBasePrice) {
    struct Case {
        int kindDraw, kind, price;
    };
    const std::vector<Case> cases{{1, CT::LIGHT_TROOP, 12},
                                  {5, CT::RANGED_TROOP, 20},
                                  {8, CT::RANGED_TROOP, 20},
                                  {11, CT::HEAVY_TROOP, 25},
                                  {13, CT::CAVALRY_TROOP, 50}};
    for (const Case& c : cases) {
        setArmy(*cpu, 0, 0, 0, 0);
        // For light troops that is 49 gold: four cost 48, and the 1 left cannot pay the 60 for
        // five more.
        cpu->gold = 4 * c.price + 1; // four soldiers, then too little for the next batch of 5
        scriptBatches(
            {{.size = 4, .kindDraw = c.kindDraw}, {.size = 5, .kindDraw = c.kindDraw, .stops = true}});
        cpu->buyCrew(0);
        EXPECT_EQ(*cpu->troopCount(c.kind), 4) << "kind draw " << c.kindDraw;
        EXPECT_EQ(cpu->gold, 1) << "kind draw " << c.kindDraw;
    }
}

TEST_F(ComputerPurchases, nineBatchesAtMost) {
    cpu->gold = 10000;
    // The treasury could pay for far more than these 108 gold and the army is far from full, so
    // only the limit on batches can end the purchases here.
    auto source = scriptBatches(std::vector<Batch>(9, Batch{.size = 1, .kindDraw = 1}));
    cpu->buyCrew(0);
    EXPECT_EQ(source->remaining(), 0u);
    EXPECT_EQ(cpu->troopsLight, 9);
    EXPECT_EQ(cpu->gold, 10000 - 9 * 12);
}

TEST_F(ComputerPurchases, theCapEndsThePurchasesAndAFullBatchIsPaidForAll) {
    setArmy(*cpu, 97, 0, 0, 0); // 98 with the leader
    cpu->gold = 1000;
    // Five are paid for at 12 each, but only two places are left, so 97 becomes 99. The batch
    // counts as paid, so its free-catapult draw is still made.
    auto source = scriptBatches({{.size = 5, .kindDraw = 1}});
    cpu->buyCrew(0);
    EXPECT_EQ(source->remaining(), 0u);
    EXPECT_EQ(cpu->troopsLight, 99);
    EXPECT_EQ(cpu->currentCrew, 100);
    EXPECT_EQ(cpu->gold, 1000 - 60);

    script({}); // a full army draws nothing at all
    cpu->buyCrew(0);
    EXPECT_EQ(cpu->gold, 940);
}

TEST_F(ComputerPurchases, aQuarterOfThePriceRoundedUpOnTwoDrawsInTen) {
    cpu->gold = 100;
    // After 3 and 15 gold, 82 are left. At a quarter of the price the five cavalry would cost 63
    // and be affordable, so their refusal shows that a draw of 8 gives no discount.
    scriptBatches({{.size = 1, .kindDraw = 1, .discountDraw = 9},
                   {.size = 3, .kindDraw = 5, .discountDraw = 10},
                   {.size = 5, .kindDraw = 13, .discountDraw = 8, .stops = true}});
    cpu->buyCrew(0);
    EXPECT_EQ(cpu->gold, 100 - 3 - 15); // ceil(12 / 4), ceil(60 / 4); 250 is too dear
    EXPECT_EQ(cpu->troopsLight, 1);
    EXPECT_EQ(cpu->troopsRanged, 3);

    saved->gameDifficulty = 0; // no discount and no draw for it
    setArmy(*cpu, 0, 0, 0, 0);
    cpu->gold = 12;
    // Scripted after the difficulty is set to 0, so it holds no discount draws; a purchase that
    // still asked for one would take the wrong number.
    auto source = scriptBatches({{.size = 1, .kindDraw = 1}, {.size = 1, .kindDraw = 1, .stops = true}});
    cpu->buyCrew(0);
    EXPECT_EQ(source->remaining(), 0u);
    EXPECT_EQ(cpu->gold, 0);
}

TEST_F(ComputerPurchases, theMissionsCavalryReplacesTheKindOnTwoDrawsInTen) {
    quest->evilCavalryTroopsAvailable = true;
    cpu->gold = 2 * 50 + 12;
    // The treasury goes 112, 62, 12, 0: draws 9 and 10 replace a light and a heavy batch with
    // cavalry, 8 leaves the light soldier, and the last batch finds nothing to pay with.
    scriptBatches({{.size = 1, .kindDraw = 1, .cavalryDraw = 9},
                   {.size = 1, .kindDraw = 9, .cavalryDraw = 10},
                   {.size = 1, .kindDraw = 1, .cavalryDraw = 8},
                   {.size = 1, .kindDraw = 1, .cavalryDraw = 1, .stops = true}});
    cpu->buyCrew(0);
    EXPECT_EQ(cpu->troopsCavalry, 2);
    EXPECT_EQ(cpu->troopsLight, 1);
    EXPECT_EQ(cpu->troopsHeavy, 0);
}

TEST_F(ComputerPurchases, onlyTheFirstCatapultEverBoughtIsAnnounced) {
    quest->evilSiegeTroopsAvailable = true;
    cpu->gold = 3 * 250;
    // Each of the first two batches becomes one catapult for 250, whatever its size. The third
    // buys a soldier for 12 and brings the free engine, and the 238 left cannot pay 250 for five
    // cavalry.
    scriptBatches({{.size = 4, .kindDraw = 1, .catapultDraw = 10},
                   {.size = 4, .kindDraw = 1, .catapultDraw = 10},
                   {.size = 1, .kindDraw = 1, .catapultDraw = 1, .freeCatapultDraw = 20},
                   {.size = 5, .kindDraw = 13, .stops = true}});
    cpu->buyCrew(0);
    EXPECT_EQ(cpu->catapults, 3); // two bought, one free
    EXPECT_TRUE(cpu->preparedCatapult);
    EXPECT_EQ(cpu->gold, 250 - 12);
    EXPECT_EQ(cpu->troopsLight, 1);
    ASSERT_EQ(menu->popups.size(), 1u);
    EXPECT_EQ(menu->popups[0].first,
              "The " + cpu->characterTitle + " builds a catapult for an upcoming siege!");
    EXPECT_EQ(menu->popups[0].second, PopupTypes::LAUREL);

    // With every engine built no catapult draw is made; a leader who lost his
    // engines but bought one before buys the next in silence.
    menu->popups.clear();
    // preparedCatapult stays set from the first purchase, and that is what keeps this one silent.
    cpu->catapults = 0;
    cpu->gold = 250;
    scriptBatches(
        {{.size = 1, .kindDraw = 1, .catapultDraw = 10}, {.size = 1, .kindDraw = 1, .stops = true}});
    cpu->buyCrew(0);
    EXPECT_EQ(cpu->catapults, 1);
    EXPECT_TRUE(menu->popups.empty());
}

TEST_F(ComputerPurchases, aFreeCatapultNeedsAConquestOrTheMissionsSiegeTroops) {
    saved->gameMode = GameModes::CAMPAIGN;
    // A chapter past the first, so that the campaign's opening ban on catapults cannot be what
    // keeps the count at 0.
    saved->currentChapter = 3;
    cpu->gold = 12;
    scriptBatches(
        {{.size = 1, .kindDraw = 1, .freeCatapultDraw = 20}, {.size = 1, .kindDraw = 1, .stops = true}});
    cpu->buyCrew(0);
    EXPECT_EQ(cpu->catapults, 0);

    // The free engine goes by siegeTroopsAvailable, whereas buying one goes by
    // evilSiegeTroopsAvailable. It also arrives without a popup, even as the leader's first.
    quest->siegeTroopsAvailable = true;
    cpu->gold = 12;
    scriptBatches(
        {{.size = 1, .kindDraw = 1, .freeCatapultDraw = 20}, {.size = 1, .kindDraw = 1, .stops = true}});
    cpu->buyCrew(0);
    EXPECT_EQ(cpu->catapults, 1);
    EXPECT_TRUE(menu->popups.empty());
}

TEST_F(ComputerPurchases, aColossusAfterDayFiveIsSummonedAloud) {
    // The first day on which the colossus draw is made, since the day must be greater than 5.
    game->currentDay = 6;
    quest->colossusTroopsAvailable = true;
    cpu->gold = 800 + 11;
    // The colossus costs 800 and replaces the three soldiers, leaving 11, one short of a light
    // soldier. The second batch has no colossus draw because the leader already owns one.
    auto source = scriptBatches(
        {{.size = 3, .kindDraw = 1, .colossusDraw = 8}, {.size = 1, .kindDraw = 1, .stops = true}});
    cpu->buyCrew(0);
    EXPECT_EQ(source->remaining(), 0u);
    EXPECT_EQ(cpu->troopsColossus, 1);
    EXPECT_EQ(cpu->troopsLight, 0);
    EXPECT_EQ(cpu->gold, 11);
    ASSERT_EQ(menu->popups.size(), 1u);
    EXPECT_EQ(menu->popups[0].first,
              "The " + cpu->characterTitle + " has summoned the " + cpu->colossusName + "!");
    EXPECT_EQ(menu->popups[0].second, PopupTypes::LAUREL);
}

TEST_F(ComputerPurchases, theCampaignsFirstMissionsTakeEveryCatapultAway) {
    struct Case {
        int mode, chapter, mission;
        bool allowed;
    };
    // Missions 5 and 6 of chapter 1 mark the edge of the ban; the last two rows show that chapter
    // and mission numbers count only in campaign mode.
    const std::vector<Case> cases{
        {GameModes::CAMPAIGN, 1, 1, false},         {GameModes::CAMPAIGN, 1, 5, false},
        {GameModes::CAMPAIGN, 1, 6, true},          {GameModes::CAMPAIGN, 2, 1, true},
        {GameModes::CONQUER_THE_REALM, 1, 1, true}, {GameModes::QUICK_BATTLE, 1, 3, true}};
    for (const Case& c : cases) {
        saved->gameMode = c.mode;
        saved->currentChapter = c.chapter;
        saved->currentMission = c.mission;
        cpu->catapults = 2;
        // allowSiege does more than answer: where siege is forbidden it also sets the leader's
        // catapults to 0.
        EXPECT_EQ(cpu->allowSiege(), c.allowed) << c.mode << " " << c.chapter << "-" << c.mission;
        EXPECT_EQ(cpu->catapults, c.allowed ? 2 : 0);
        // Starting from 2, the first call reaches the cap of three and the second changes nothing;
        // under the ban both leave the count at 0.
        cpu->addCatapult();
        cpu->addCatapult();
        EXPECT_EQ(cpu->catapults, c.allowed ? 3 : 0) << "capped at three";
    }

    // A catapult bought there is paid for in vain.
    saved->gameMode = GameModes::CAMPAIGN;
    saved->currentChapter = 1;
    saved->currentMission = 2;
    quest->evilSiegeTroopsAvailable = true;
    cpu->catapults = 0;
    cpu->gold = 250;
    scriptBatches(
        {{.size = 1, .kindDraw = 1, .catapultDraw = 10}, {.size = 1, .kindDraw = 1, .stops = true}});
    // The 250 gold are spent, so the second batch cannot be paid, yet the ban leaves the leader
    // without the engine.
    cpu->buyCrew(0);
    EXPECT_EQ(cpu->gold, 0);
    EXPECT_EQ(cpu->catapults, 0);
}
