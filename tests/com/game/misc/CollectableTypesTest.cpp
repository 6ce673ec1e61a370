/*
 * Checks the labels of the collectable kinds and the fixed offset that links a kind to its event
 * card.
 */
#include <gtest/gtest.h>

#include "com/game/misc/CollectableTypes.h"
#include "com/game/misc/EventTypes.h"

TEST(CollectableTypes, labelsOfTheFourKinds) {
    EXPECT_EQ(CollectableTypes::getCollectable(1), "A chest of gold");
    EXPECT_EQ(CollectableTypes::getCollectable(2), "Mercenaries for hire");
    EXPECT_EQ(CollectableTypes::getCollectable(3), "A special adventure");
    EXPECT_EQ(CollectableTypes::getCollectable(4), "Golden Laurel");
    EXPECT_EQ(CollectableTypes::maxCollectables, 4);
}

TEST(CollectableTypes, kindsOutsideOneToFourHaveTheFallbackLabel) {
    // 0 and 5 are the nearest misses on either side of the range; the streamed kind tells which
    // one failed.
    for (int kind : {0, 5, -1, 100})
        EXPECT_EQ(CollectableTypes::getCollectable(kind), "nothingt") << kind;
}

TEST(CollectableTypes, aCollectablesCardKindIsItsKindPlusNine) {
    EXPECT_EQ(CollectableTypes::GOLD + 9, EventTypes::EVENT_GOLD);
    EXPECT_EQ(CollectableTypes::MERCENARIES + 9, EventTypes::EVENT_MERCENARIES);
    EXPECT_EQ(CollectableTypes::ADVENTURE + 9, EventTypes::EVENT_ADVENTURE);
    EXPECT_EQ(CollectableTypes::LAUREL + 9, EventTypes::EVENT_LAUREL);
    // The sums above would still hold if both sets of constants shifted together, so literals fix
    // the base: kind 1 plus 9 gives 10.
    EXPECT_EQ(EventTypes::EVENT_GOLD, 10);
    EXPECT_EQ(EventTypes::EVENT_MERCENARIES, 11);
    EXPECT_EQ(EventTypes::EVENT_LAUREL, 13);
}
