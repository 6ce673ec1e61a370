// The scroll's health gauges: hearts and the boss gauge over health, their
// frames, names and pop, and one picture whatever the number of drawings.
#include <gtest/gtest.h>

#include <vector>

#include "com/game/panels/HeartBar.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/Image.h"
#include "support/GameHarness.h"

namespace {

// Health is turned into pictures by two static rules, checked here as tables without a stage, and
// then by whole gauges drawn on a harness stage. Those gauges file their pictures in TexturePack's
// shared list, which outlives a single gauge, so entries counts what is filed there and the
// fixture empties it after each test. The word lists must be set up before a boss gauge can be
// given its name.
int fullHearts(int health, int maximum) {
    int n = 0;
    for (bool full : HeartBar::heartsFull(health, maximum))
        n += full;
    return n;
}

int entries(const std::string& sequence) {
    int n = 0;
    // Each comparison adds 0 or 1, so two gauges filing the same sequence twice would show as 2.
    for (const auto& pack : TexturePack::filedPacks())
        n += pack->pool == "ScrollBattle" && pack->sequence == sequence;
    return n;
}

class HeartBarTest : public ::testing::Test {
protected:
    testsupport::GameHarness harness;
    void SetUp() override { tomeOfKnowledge::setupTome(); }
    void TearDown() override { TexturePack::deleteAllTexturePacks(); }
};

TEST(HeartBarRules, HeartsFillByFifthsAndTheFirstHoldsWhileAnyHealthIsLeft) {
    // A heart past the first needs its full fifth: 39 of 100 is short of two fifths and shows one,
    // 40 shows two. Any health above zero keeps the first, so 1 of 100 still shows one.
    const struct {
        int health, maximum, full;
    } cases[] = {{0, 100, 0},
                 {1, 100, 1},
                 {39, 100, 1},
                 {40, 100, 2},
                 {59, 100, 2},
                 {60, 100, 3},
                 {79, 100, 3},
                 {80, 100, 4},
                 {99, 100, 4},
                 {100, 100, 5},
                 // A duel's ten points: two to a heart.
                 {10, 10, 5},
                 {9, 10, 4},
                 {8, 10, 4},
                 {1, 10, 1},
                 // No maximum: only the first heart, and only with health.
                 {5, 0, 1},
                 {0, 0, 0},
                 {-3, 100, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(fullHearts(c.health, c.maximum), c.full) << c.health << " of " << c.maximum;
    // Hearts fill from the first: never a full one after an empty one.
    const auto row = HeartBar::heartsFull(60, 100);
    EXPECT_EQ(row, (std::vector<bool>{true, true, true, false, false}));
}

TEST(HeartBarRules, TheBossHeartEmptiesInTenSteps) {
    // The rows fit 11 less the whole tenths left: 499 of 500 has nine whole tenths and gives frame
    // 2, 250 has five and gives 6. Unlike the hearts, a little health does not hold the last step,
    // so 49 of 500 already shows frame 11, as does a maximum of zero.
    const struct {
        int health, maximum, frame;
    } cases[] = {{500, 500, 1}, {499, 500, 2}, {450, 500, 2}, {449, 500, 3}, {299, 500, 6}, {250, 500, 6},
                 {99, 500, 10}, {50, 500, 10}, {49, 500, 11}, {0, 500, 11},  {300, 0, 11},  {-20, 500, 11}};
    for (const auto& c : cases)
        EXPECT_EQ(HeartBar::bossHeartFrame(c.health, c.maximum), c.frame) << c.health << " of " << c.maximum;
}

TEST_F(HeartBarTest, TheBossGaugeNamesTheColossusOrTheWanderingMonsterInCapitals) {
    EXPECT_EQ(HeartBar::bossName(13), "WANDERING\nMONSTER");
    HeartBar monster(0, 0, 13, 300, 300, false, true);
    EXPECT_EQ(monster.shownFrame, HeartBar::FRAME_BOSS);
    EXPECT_DOUBLE_EQ(monster.shownNameDrop, 0) << "two lines fill the room of two";
    EXPECT_EQ(monster.shownBossHeart, 1);

    // The last two arguments are separate choices: the first mirrors the frame, the second makes
    // it a boss gauge.
    HeartBar colossus(0, 0, 4, 250, 500, true, true);
    EXPECT_EQ(colossus.shownFrame, HeartBar::FRAME_BOSS_MIRRORED);
    std::string name = tomeOfKnowledge::wordAt(tomeOfKnowledge::colossusNamesArray, 4);
    for (char& c : name)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(colossus.shownName, name);
    // Without this, a missing word would match an equally empty shown name and pass.
    EXPECT_FALSE(name.empty());
    // A name of up to 12 characters is lowered by 7; from 13 on it stays at the top, like the
    // two-line name above.
    EXPECT_DOUBLE_EQ(colossus.shownNameDrop, name.size() <= 12 ? 7 : 0);
    EXPECT_EQ(colossus.shownBossHeart, 6);
    EXPECT_TRUE(colossus.shownHearts.empty());
}

TEST_F(HeartBarTest, HeartsPopOnEveryDrawingAndTheBossGaugeNever) {
    auto hearts = std::make_shared<HeartBar>(20, 30, 1, 80, 100);
    harness.stage().addChild(hearts);
    EXPECT_DOUBLE_EQ(hearts->x(), 20);
    EXPECT_DOUBLE_EQ(hearts->y(), 30);
    EXPECT_EQ(hearts->shownFrame, HeartBar::FRAME_HEARTS);
    // The constructor already draws, so the pop stands at its full 1.2 before any time has passed.
    EXPECT_DOUBLE_EQ(hearts->heartBarImage->scaleX(), 1.2);
    harness.advance(320);
    EXPECT_NEAR(hearts->heartBarImage->scaleX(), 1, 1e-9) << "settled after 0.3 s";
    hearts->updateBar(30, 100);
    EXPECT_DOUBLE_EQ(hearts->heartBarImage->scaleX(), 1.2) << "each drawing pops again";
    // 30 of 100 reaches one fifth but not two, hence a single 1 for a full heart.
    EXPECT_EQ(hearts->heartStates(), (std::vector<int>{1, 0, 0, 0, 0}));

    auto boss = std::make_shared<HeartBar>(0, 0, 1, 500, 500, false, true);
    harness.stage().addChild(boss);
    // Read with no time advanced, so a pop would still show here as 1.2.
    EXPECT_DOUBLE_EQ(boss->heartBarImage->scaleX(), 1);
}

TEST_F(HeartBarTest, ManyDrawingsLeaveOnePictureAndOneEntryAndKillingFreesIt) {
    auto hearts = std::make_shared<HeartBar>(0, 0, 3, 100, 100, true);
    auto boss = std::make_shared<HeartBar>(0, 0, 3, 500, 500, false, true);
    harness.stage().addChild(hearts);
    harness.stage().addChild(boss);
    // Health runs 100, 93 and so on down to 2, fifteen drawings for each gauge, which is why the
    // last health shown is 2 and not 0.
    for (int health = 100; health >= 0; health -= 7) {
        hearts->updateBar(health, 100);
        boss->updateBar(health * 5, 500);
    }
    EXPECT_EQ(hearts->numChildren(), 1);
    EXPECT_EQ(boss->numChildren(), 1);
    // The ending of the sequence is the boss flag, not the mirroring: these hearts are mirrored
    // and still end in false. Without it both gauges numbered 3 would share one entry.
    EXPECT_EQ(hearts->sequence(), "heartBar3false");
    EXPECT_EQ(boss->sequence(), "heartBar3true") << "the leader's hearts and his colossus are two entries";
    EXPECT_EQ(entries("heartBar3false"), 1);
    EXPECT_EQ(entries("heartBar3true"), 1);
    EXPECT_EQ(hearts->shownFrame, HeartBar::FRAME_HEARTS_MIRRORED);
    EXPECT_EQ(hearts->shownHealth, 2);

    hearts->removeFromParent(); // taken off the display, it disposes itself
    // The local pointer still holds the gauge, so the entry is freed by the removal itself and not
    // by destruction.
    EXPECT_EQ(entries("heartBar3false"), 0);
    boss->killMe();
    // A second call must be harmless, since the first has already freed the entry and left the
    // stage.
    boss->killMe();
    EXPECT_EQ(entries("heartBar3true"), 0);
    EXPECT_FALSE(boss->parent());
}

} // namespace
