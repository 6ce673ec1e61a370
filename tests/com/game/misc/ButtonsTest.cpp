/*
 * Pins the integer values of button shapes, appear effects, icon ids and popup looks. The checks
 * compare constants with literals, so a renumbered constant fails here even though the code using
 * it by name would still compile. Nothing is built or drawn, so the tests need no stage or
 * fixture.
 */
#include <gtest/gtest.h>

#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/PopupTypes.h"

TEST(Buttons, shapesAndAppearEffects) {
    EXPECT_EQ(Buttons::TYPE_ROUND, 1);
    EXPECT_EQ(Buttons::TYPE_RECTANGLE, 2);
    EXPECT_EQ(Buttons::TYPE_INVISIBLE, 3);
    EXPECT_EQ(Buttons::TYPE_INVENTORY, 4);
    EXPECT_EQ(Buttons::TYPE_SQUARE, 5);
    EXPECT_EQ(Buttons::TYPE_ADVENTURE, 6);
    EXPECT_EQ(Buttons::TYPE_NOBLE_DEED, 7);
    // Appear effects count from 0, with NONE as the zero value, while the shapes above count from
    // 1.
    EXPECT_EQ(ButtonTransitions::NONE, 0);
    EXPECT_EQ(ButtonTransitions::BOUNCE_IN, 1);
    EXPECT_EQ(ButtonTransitions::FADE_IN, 2);
    EXPECT_EQ(ButtonTransitions::ZOOM_FADE_IN, 3);
}

TEST(Buttons, iconIdsAreFramesOfTheIconClip) {
    // The ends and the gaps of the numbering, where a slip would show first.
    EXPECT_EQ(Buttons::BUTTON_LEFT, 1);
    EXPECT_EQ(Buttons::BUTTON_BLANK, 19);
    EXPECT_EQ(Buttons::BUTTON_ADVANCE_SEA, 43);
    EXPECT_EQ(Buttons::BUTTON_BUY10, 96);
    EXPECT_EQ(Buttons::BUTTON_VISIT_VILLAGE, 180);
    EXPECT_EQ(Buttons::BUTTON_RAID_PORT, 190);
    EXPECT_EQ(Buttons::BUTTON_SPELL, 194);
    EXPECT_EQ(Buttons::BUTTON_MERCANTILE, 201);
    EXPECT_EQ(Buttons::BUTTON_WAR_DRUMS, 206);
    EXPECT_EQ(Buttons::BUTTON_MASS_HEAL, 217);
    EXPECT_EQ(Buttons::BUTTON_AGGRESSIVE_STANCE, 221);
    EXPECT_EQ(Buttons::BUTTON_DEFENSIVE_STANCE, 222);
    EXPECT_EQ(Buttons::BUTTON_FACEBOOK, 230);
    EXPECT_EQ(Buttons::BUTTON_LUMORA, 235);
    EXPECT_EQ(Buttons::BUTTON_FULLSCREEN, 237);
    EXPECT_EQ(Buttons::BUTTON_FATKID, 244);
    EXPECT_EQ(Buttons::BUTTON_OPEN_THE_GATE, 250);
    EXPECT_EQ(Buttons::BUTTON_SUMMON_CRITTERS, 260);
}

TEST(PopupTypes, looksAreFramesOneToThirteen) {
    const int looks[] = {PopupTypes::NORMAL,      PopupTypes::GOLD,      PopupTypes::LUCK,
                         PopupTypes::MORALE,      PopupTypes::DISEASE,   PopupTypes::HUNGER,
                         PopupTypes::LOST_CREW,   PopupTypes::GAIN_CREW, PopupTypes::HEALTH,
                         PopupTypes::SHIP_DAMAGE, PopupTypes::CARGO,     PopupTypes::QUEST,
                         PopupTypes::LAUREL};
    // The array order is part of the check: looks[0], NORMAL, must be 1 and looks[12], LAUREL,
    // must be 13. The bound is a literal, so a look added to the array is tested only if 13 is
    // raised with it.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(looks[i], i + 1);
}
