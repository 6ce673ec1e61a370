/*
 * Checks how clicks on numbered setting cards change a save record and the picture frame kept for
 * each card. A record is prepared at known defaults, the cards are drawn once without a step, and
 * then single cards are clicked while the record, the frame and the returned list of redrawn cards
 * are compared. The leader count in card 1 and the allies in card 5 are tied together, so a click
 * on either can touch the other.
 */
#include "com/game/menu/RealmCards.h"
#include "com/game/world/SaveGameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A record at the wizard's new-game defaults.
SaveGameObject freshRecord() {
    SaveGameObject record;
    // The clear comes first so that the two values set below stand whatever it leaves behind.
    record.clearSaveGame();
    record.startingAreasLarge = true;
    record.xpGrowth = 1;
    return record;
}

// Enters the realm step: every card drawn as it stands.
void enter(RealmCards& cards, SaveGameObject& record) {
    // Passing false draws a card without stepping its value, but card 5 still writes alliesOn as
    // false. Numbering starts at 1.
    for (int card = 1; card <= RealmCards::CARDS; ++card)
        cards.changeSetting(card, false, record);
}

TEST(RealmCardsTest, EnteringTheStepChangesNothingButWritesAlliesOff) {
    RealmCards cards;
    SaveGameObject record = freshRecord();
    record.alliesOn = true; // whatever came before, card 5 starts at "off"
    enter(cards, record);
    EXPECT_FALSE(record.alliesOn);
    EXPECT_EQ(record.maxCaptains, 4);
    EXPECT_EQ(record.gameDifficulty, 2);
    EXPECT_EQ(record.startingCrusaderLevel, 0);
    EXPECT_TRUE(record.startingAreasLarge);
    EXPECT_FALSE(record.destroyAllEnemies);
    EXPECT_EQ(record.gameLength, 1);
    EXPECT_EQ(record.gameLengthDays, 52);
    EXPECT_EQ(record.xpGrowth, 1);
    // Slot 0 belongs to no card and is skipped. The frames follow the values: 4 leaders give frame
    // 3, level 0 gives 35 and experience growth 1 gives 29.
    const std::vector<int> frames(cards.settingCurrent.begin() + 1, cards.settingCurrent.end());
    EXPECT_EQ(frames, (std::vector<int>{3, 11, 35, 18, 20, 22, 25, 29}));
}

// Clicks on one card from the defaults: the value and the frame after each.
TEST(RealmCardsTest, EachCardCyclesItsValuesAndFramesAndWraps) {
    struct Case {
        int card;
        std::function<int(const SaveGameObject&)> value;
        std::vector<int> values, frames;
    };
    // Each row lists what is seen after a click, so the default itself comes last or not at the
    // start: card 1 goes from 4 to 5, up to 8, then wraps to 2. Values and frames must be equally
    // long, because one index reads both.
    const std::vector<Case> cases = {
        {1,
         [](const SaveGameObject& r) { return r.maxCaptains; },
         {5, 6, 7, 8, 2, 3, 4},
         {4, 5, 6, 7, 1, 2, 3}},
        {2, [](const SaveGameObject& r) { return r.gameDifficulty; }, {3, 4, 1, 2}, {12, 13, 10, 11}},
        {3,
         [](const SaveGameObject& r) { return r.startingCrusaderLevel; },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 0},
         {36, 37, 38, 39, 40, 41, 42, 43, 44, 35}},
        {4, [](const SaveGameObject& r) { return int(r.startingAreasLarge); }, {0, 1, 0}, {17, 18, 17}},
        {5, [](const SaveGameObject& r) { return int(r.alliesOn); }, {1, 0, 1}, {19, 20, 19}},
        {6, [](const SaveGameObject& r) { return int(r.destroyAllEnemies); }, {1, 0}, {21, 22}},
        {7, [](const SaveGameObject& r) { return r.gameLengthDays; }, {104, 260, 26, 52}, {26, 27, 24, 25}},
        {8, [](const SaveGameObject& r) { return r.xpGrowth; }, {2, 3, 0, 1}, {30, 31, 28, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("card " + std::to_string(c.card));
        // New cards and a new record for each row keep clicks on one card from reaching the next;
        // card 5, for example, needs the default 4 leaders to switch on.
        RealmCards cards;
        SaveGameObject record = freshRecord();
        enter(cards, record);
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            const std::vector<int> drawn = cards.changeSetting(c.card, true, record);
            EXPECT_EQ(drawn, std::vector<int>{c.card}) << i;
            EXPECT_EQ(c.value(record), c.values[i]) << i;
            EXPECT_EQ(cards.settingCurrent[std::size_t(c.card)], c.frames[i]) << i;
            EXPECT_EQ(record.daysUntilEndGame, record.gameLengthDays) << "the days left follow the length";
        }
    }
}

TEST(RealmCardsTest, AlliesNeedFourLeaders) {
    // With 2 or 3 leaders a click on allies leaves them off.
    for (int clicksOnLeaders : {5, 6}) {
        RealmCards cards;
        SaveGameObject record = freshRecord();
        enter(cards, record);
        for (int i = 0; i < clicksOnLeaders; ++i)
            cards.changeSetting(1, true, record);
        ASSERT_LT(record.maxCaptains, 4);
        // A refused click reports card 5 twice, so the comparison covers repeats as well as card
        // numbers.
        EXPECT_EQ(cards.changeSetting(5, true, record), (std::vector<int>{5, 5}));
        EXPECT_FALSE(record.alliesOn) << record.maxCaptains << " leaders";
        EXPECT_EQ(cards.settingCurrent[5], RealmCards::ALLIES_OFF_FRAME);
    }

    // Allies on at 8 leaders: the step round to 2 turns them off, and they stay off at 3.
    RealmCards cards;
    SaveGameObject record = freshRecord();
    enter(cards, record);
    for (int i = 0; i < 4; ++i)
        cards.changeSetting(1, true, record);
    ASSERT_EQ(record.maxCaptains, 8);
    cards.changeSetting(5, true, record);
    ASSERT_TRUE(record.alliesOn);
    // The clicked card comes first in the list, followed by the allies card that the new leader
    // count forced off.
    EXPECT_EQ(cards.changeSetting(1, true, record), (std::vector<int>{1, 5}));
    EXPECT_EQ(record.maxCaptains, 2);
    EXPECT_FALSE(record.alliesOn);
    cards.changeSetting(1, true, record);
    cards.changeSetting(1, true, record);
    EXPECT_EQ(record.maxCaptains, 4);
    EXPECT_FALSE(record.alliesOn) << "allies do not come back by themselves";
}

TEST(RealmCardsTest, OnlyCardsOneToEightExist) {
    RealmCards cards;
    SaveGameObject record = freshRecord();
    // A number outside the range gives an empty list instead of a redraw, and the leader count
    // stays as it was.
    EXPECT_TRUE(cards.changeSetting(0, true, record).empty());
    EXPECT_TRUE(cards.changeSetting(9, true, record).empty());
    EXPECT_EQ(record.maxCaptains, 4);
}

} // namespace
