// The province sprite on the built map: its marks, tints and resting
// opacities, the selection pulse, the taps that select and march (the
// rapid-tap window, the move lock, a touch ending elsewhere), the colossus
// mission's deafness, the hit test by the art's shape, and the hover
// highlight.
#include "com/game/seaPhases/MapSelectionFixture.h"

#include "com/twsTools/animation/Line.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/Clip.h"

namespace maptest {
namespace {

constexpr int HOME = 15;                      // the player's (leader 2) home
constexpr int NEIGHBOUR = 16, ELSEWHERE = 22; // a province next to it, and one far off

// One province is redrawn from a changed record for each row, and every mark is compared with it.
// The crest frame is the owner's number plus one: owner 3 shows 4, owner 10 shows 11, and nobody
// shows 1. A castle shows frame 1 for owner 1 and 11 for nobody. Owned provinces rest at 0.75 and
// unowned ones at 0.
TEST_F(MapSelectionTest, MarksTintsAndRestingOpacitiesFollowTheRecord) {
    struct Case {
        const char* what;
        int owner, garrison;
        bool stronghold, improved, dug;
        int special;
        bool flag;
        int crestFrame;
        int castleFrame; // 0: no castle
        bool improvementShown;
        std::uint32_t tint;
        double resting;
    };
    // Keep the last row last: the checks after the loop read the record as this row leaves it.
    const Case cases[] = {
        {"nobody's, bare", 0, 0, false, false, false, 0, false, 1, 0, false, 0xFFFFFF, 0},
        {"a garrison flies its owner's crest", 3, 6, false, false, false, 0, true, 4, 0, false, 0x003300,
         0.75},
        {"a garrisoned stronghold shows its castle, no flag", 1, 6, true, true, false, 0, false, 2, 1, true,
         0xFF0000, 0.75},
        {"dug, improved and special", 10, 0, false, true, true, 2, false, 11, 0, true, 0x990000, 0.75},
        {"nobody's stronghold: the plain castle, the improvement lost", 0, 0, true, true, false, 0, false, 1,
         11, false, 0xFFFFFF, 0},
    };
    build();
    for (const Case& c : cases) {
        // The same record serves all the rows, so each field that matters is set again for every
        // one; otherwise a garrison or a mark from the row before would show through.
        SeaObject& record = *game->getIsland(ELSEWHERE);
        record.itemOwner = c.owner;
        record.crewHere = c.garrison;
        record.isStronghold = c.stronghold;
        record.improved = c.improved;
        record.dugHere = c.dug;
        record.specialHere = c.special;
        record.itemValue = 10;
        map->redrawIsland(ELSEWHERE, Island::DEFAULT_COLOUR);
        // Long enough for the fade to the resting opacity to finish before alpha is compared
        // exactly.
        advanceSeconds(0.35);
        const auto sprite = province(ELSEWHERE);
        platform::Clip& marks = *sprite->islandSpecialsClip;
        // The clip of marks has a frame for each province, so the frame shown is the province's
        // own number.
        EXPECT_EQ(marks.currentFrame(), ELSEWHERE) << c.what;
        EXPECT_EQ(marks.part("flag")->visible(), c.flag) << c.what;
        EXPECT_EQ(marks.part("flag.crest")->currentFrame(), c.crestFrame) << c.what;
        EXPECT_EQ(marks.part("castle")->visible(), c.castleFrame > 0) << c.what;
        if (c.castleFrame > 0) {
            EXPECT_EQ(marks.part("castle")->currentFrame(), c.castleFrame) << c.what;
        }
        EXPECT_DOUBLE_EQ(marks.part("castle")->scaleX(), 1.5) << c.what;
        EXPECT_EQ(marks.part("improvement")->visible(), c.improvementShown) << c.what;
        EXPECT_EQ(marks.part("shovelIcon")->visible(), c.dug) << c.what;
        EXPECT_EQ(marks.part("special")->visible(), c.special > 0) << c.what;
        EXPECT_EQ(picture(ELSEWHERE).color(), c.tint) << c.what;
        EXPECT_EQ(record.provinceColor, c.tint) << c.what;
        EXPECT_DOUBLE_EQ(picture(ELSEWHERE).alpha(), c.resting) << c.what;
        ASSERT_TRUE(sprite->islandSpecials) << c.what;
        EXPECT_FALSE(sprite->islandSpecials->touchable()) << c.what;
        // The marks must be the last child, since later children are drawn on top of earlier ones.
        EXPECT_EQ(sprite->getChildIndex(sprite->islandSpecials.get()), sprite->numChildren() - 1)
            << c.what << ": the marks above the shape";
    }
    // The improvement went with nobody's stronghold, and its doubled value with it, once.
    const SeaObject& record = *game->getIsland(ELSEWHERE);
    EXPECT_FALSE(record.improved);
    // The value was set to 10 and is halved to 5 when the improvement is lost. The second redraw
    // must leave it at 5: improved is already false, so there is nothing more to take away.
    EXPECT_EQ(record.itemValue, 5);
    map->redrawIsland(ELSEWHERE, Island::DEFAULT_COLOUR);
    EXPECT_EQ(record.itemValue, 5);
}

TEST_F(MapSelectionTest, AGivenTintIsKeptUntilTheOwnersColourIsGivenAgain) {
    build();
    // Owner 4's colour is 0xFF6600, the starting point for the overrides below.
    own(NEIGHBOUR, 4);
    const auto sprite = province(NEIGHBOUR);
    SeaObject& record = *game->getIsland(NEIGHBOUR);
    EXPECT_EQ(record.provinceColor, 0xFF6600u);
    sprite->changeIslandColor(0xCCCCCC); // a battle's flash
    EXPECT_EQ(record.provinceColor, 0xCCCCCCu);
    map->redrawIsland(NEIGHBOUR, record.provinceColor);
    EXPECT_EQ(picture(NEIGHBOUR).color(), 0xCCCCCCu) << "a repaint from the record repeats it";
    // Zero is not stored, so the record keeps the tint given before it, 0xCCCCCC.
    sprite->changeIslandColor(0);
    EXPECT_EQ(record.provinceColor, 0xCCCCCCu) << "black is never kept";
    sprite->changeIslandColor();
    EXPECT_EQ(record.provinceColor, 0xFF6600u) << "the default is the owner's colour";
    // Clearing the province removes the owner and puts the record back to white, the tint of an
    // unowned province.
    sprite->clearIsland();
    EXPECT_EQ(record.itemOwner, 0);
    EXPECT_EQ(record.provinceColor, 0xFFFFFFu);
}

TEST_F(MapSelectionTest, ProvincesFadeInToTheirRestingOpacityAtTheBuild) {
    // The owner is set before the build, because the opening fade takes its goal from the record:
    // 0.75 for an owned province, 0 for an unowned one.
    game->getIsland(HOME)->itemOwner = 2;
    build();
    EXPECT_DOUBLE_EQ(picture(HOME).alpha(), 0);
    advanceSeconds(0.15);
    EXPECT_GT(picture(HOME).alpha(), 0);
    EXPECT_LT(picture(HOME).alpha(), 0.75);
    advanceSeconds(0.2);
    EXPECT_DOUBLE_EQ(picture(HOME).alpha(), 0.75);
    EXPECT_DOUBLE_EQ(picture(ELSEWHERE).alpha(), 0) << "nobody's rests invisible";
}

TEST_F(MapSelectionTest, ATapSelectsAndASecondAsksToMarch) {
    build();
    // Lets the opening fade finish first, so it cannot disturb the opacities measured after the
    // tap.
    advanceSeconds(1);
    tapProvince(NEIGHBOUR);
    // The bar notes the captain whose turn it is; 0 is the player here, and the test for a
    // computer's turn sees 2.
    ASSERT_EQ(bar->panelsFor, (std::vector<int>{0}));
    EXPECT_EQ(bar->shown[0], game->getIsland(NEIGHBOUR));
    EXPECT_EQ(bar->points[0].x, province(NEIGHBOUR)->bPoint.x);
    EXPECT_NEAR(bar->points[0].x, province(NEIGHBOUR)->x(), 2) << "the touch, map-local";
    EXPECT_EQ(map->selectedProvince, province(NEIGHBOUR));
    EXPECT_EQ(map->selectedProvinceObject, game->getIsland(NEIGHBOUR));
    EXPECT_EQ(map->selectedProvinceNumber, NEIGHBOUR);
    EXPECT_TRUE(map->buttonsShowing);
    EXPECT_EQ(card->updates.back(), NEIGHBOUR);
    EXPECT_EQ(bar->buttonsShown, 1);
    EXPECT_TRUE(map->marchingLine->visible());
    // The first tap selects and shows the buttons, but must not ask for a march.
    EXPECT_EQ(bar->moveChecks, 0);
    // The pulse: from 0.9 down to 0.6 over 2 s and back, for ever.
    EXPECT_NEAR(picture(NEIGHBOUR).alpha(), 0.9, 0.01);
    advanceSeconds(2);
    EXPECT_NEAR(picture(NEIGHBOUR).alpha(), 0.6, 0.01);
    advanceSeconds(2);
    EXPECT_NEAR(picture(NEIGHBOUR).alpha(), 0.9, 0.01);
    EXPECT_TRUE(platform::Tween::isTweening(&picture(NEIGHBOUR)));

    // However long after, the second tap asks the bar's move check.
    advanceSeconds(10);
    tapProvince(NEIGHBOUR);
    EXPECT_EQ(bar->moveChecks, 1);
    // The count returns to 0 once the march has been asked, so the next request takes two fresh
    // taps.
    EXPECT_EQ(province(NEIGHBOUR)->userTaps, 0);

    // Another province's tap takes the selection and drops the pulse.
    advanceSeconds(1);
    tapProvince(ELSEWHERE);
    EXPECT_EQ(map->selectedProvince, province(ELSEWHERE));
    advanceSeconds(0.35);
    EXPECT_DOUBLE_EQ(picture(NEIGHBOUR).alpha(), 0) << "nobody's province fades out";
    // The province had been tapped before, but losing the selection cleared its count. This tap is
    // a first one again and the number of move checks stays at 1.
    tapProvince(NEIGHBOUR);
    EXPECT_EQ(bar->moveChecks, 1) << "a deselection starts the double tap again";
}

TEST_F(MapSelectionTest, OnAComputersTurnTapsReachTheBarButSelectNothing) {
    build();
    game->playerTurn = false;
    // The captain's number and object are changed together so that the two agree.
    game->currentCaptain = 2;
    game->currentCaptainObject = game->captainsArray[2];
    advanceSeconds(1);
    tapProvince(NEIGHBOUR);
    EXPECT_EQ(bar->panelsFor, (std::vector<int>{2}));
    EXPECT_EQ(map->selectedProvince, nullptr);
    EXPECT_FALSE(map->buttonsShowing);
    EXPECT_DOUBLE_EQ(picture(NEIGHBOUR).alpha(), 0) << "no pulse";
    for (int tap = 0; tap < 5; ++tap) {
        // Gaps of 300 ms are longer than the 200 ms rapid window and the 250 ms move lock, so
        // neither refuses a tap. With the one above there are six taps, which make three pairs and
        // three move checks.
        advanceMs(300);
        tapProvince(NEIGHBOUR);
    }
    EXPECT_EQ(bar->panelsFor.size(), 6u);
    EXPECT_EQ(bar->moveChecks, 3) << "every second tap reaches the move check";
}

// Three taps are accepted in quick succession. Later ones are refused with a sound until 200 ms
// pass without a tap.
TEST_F(MapSelectionTest, RapidTapsAreRefusedUntilThePlayerPauses) {
    build();
    advanceSeconds(2); // past the opening's wind
    // One frame now lasts 1 ms, so the waits below are exact; a tap takes two frames, one for the
    // touch beginning and one for it ending.
    app().setFrameRate(1000);
    sounds->sounds->played.clear();
    sounds->sounds->volumes.clear();
    // Each tap takes 2 ms here; three within 200 ms of each other are taken.
    for (int tap = 0; tap < 3; ++tap) {
        tapProvince(ELSEWHERE);
        advanceMs(50);
    }
    EXPECT_EQ(province(ELSEWHERE)->rapidTaps, 3);
    EXPECT_EQ(bar->moveChecks, 1) << "the second of them asked to march";
    EXPECT_FALSE(sounds->sounds->wasPlayed("CannotBuyNew"));
    // The fourth and fifth are refused, each restarting the window.
    tapProvince(ELSEWHERE);
    // The fifth tap ends about 204 ms after the third but only 152 ms after the fourth. It is
    // still refused, which shows that a refused tap restarts the window too.
    advanceMs(150);
    tapProvince(ELSEWHERE);
    // Of the three accepted taps, the first two made a pair and set the count back to 0, and the
    // third left it at 1. The refused ones did not add to it.
    EXPECT_EQ(province(ELSEWHERE)->userTaps, 1) << "refused taps count for nothing";
    ASSERT_EQ(sounds->sounds->played, (std::vector<std::string>{"CannotBuyNew", "CannotBuyNew"}));
    EXPECT_EQ(sounds->sounds->volumes, (std::vector<double>{0.5, 0.5}));
    // The sixth tap comes some 190 ms after the fifth, still inside the window, so it is refused
    // as well, this time without a sound.
    advanceMs(190);
    GlobalVars::soundOn = false;
    tapProvince(ELSEWHERE);
    EXPECT_EQ(sounds->sounds->played.size(), 2u) << "refused in silence with sound off";
    EXPECT_EQ(province(ELSEWHERE)->rapidTaps, 3);
    // A pause of 200 ms opens the window again.
    advanceMs(201);
    EXPECT_EQ(province(ELSEWHERE)->rapidTaps, 0);
    tapProvince(ELSEWHERE);
    EXPECT_EQ(province(ELSEWHERE)->rapidTaps, 1);
    // The flag is global and would outlive this test, so it is switched on again.
    GlobalVars::soundOn = true;
}

// Taps at 0 and 50 ms ask for a march and lock further requests until 300. The pair at 260 and 280
// ms falls inside the lock: its request is dropped and its count is cleared, so it is not held
// back to fire later.
TEST_F(MapSelectionTest, TwoMoveAttemptsWithin250MsAreOne) {
    build();
    advanceSeconds(1);
    app().setFrameRate(1000);
    tapProvince(ELSEWHERE); // 0 ms
    advanceMs(48);
    tapProvince(ELSEWHERE); // 50 ms: the march is asked; locked until 300 ms
    EXPECT_EQ(bar->moveChecks, 1);
    // Makes the gap since the last tap 210 ms, so the rapid window has closed. Without that, the
    // fourth tap would be refused by the limit of three and never reach the lock this test is
    // about.
    advanceMs(208);
    tapProvince(ELSEWHERE); // 260 ms, the rapid window closed meanwhile
    advanceMs(18);
    tapProvince(ELSEWHERE); // 280 ms: dropped, and the count starts again
    EXPECT_EQ(bar->moveChecks, 1);
    EXPECT_TRUE(province(ELSEWHERE)->moveTimeout);
    EXPECT_EQ(province(ELSEWHERE)->userTaps, 0);
    // The clock now stands at 530 ms, past the end of the lock, so a new pair of taps gets
    // through.
    advanceMs(250);
    EXPECT_FALSE(province(ELSEWHERE)->moveTimeout);
    tapProvince(ELSEWHERE);
    advanceMs(48);
    tapProvince(ELSEWHERE);
    EXPECT_EQ(bar->moveChecks, 2);
}

TEST_F(MapSelectionTest, ATouchEndingOutsideTheProvinceOnlyDropsItsHighlight) {
    build();
    advanceSeconds(1);
    hoverProvince(ELSEWHERE);
    auto& highlight = *province(ELSEWHERE)->islandHighlight->itemDisplayObject;
    EXPECT_GT(highlight.alpha(), 0.9) << "raised";
    const platform::Point start = onStage(ELSEWHERE);
    // The bounds are in map units while touches are queued in stage units, hence the halving of
    // the right edge below; the extra 20 takes the point clear of the picture.
    const platform::Rect bounds = province(ELSEWHERE)->itemBounds;
    app().queueTouch(platform::TouchPhase::Began, start.x, start.y);
    // The touch gets a frame of its own to begin on the province before it ends elsewhere.
    advanceFrames(1);
    // Past the picture's edge (map units are half a stage unit).
    const double past = start.x + bounds.right() / 2 + 20;
    app().queueTouch(platform::TouchPhase::Ended, past, start.y);
    advanceFrames(1);
    EXPECT_TRUE(bar->panelsFor.empty());
    EXPECT_EQ(map->selectedProvince, nullptr);
    // A touch that ends outside is not counted as a tap, so it does not use up the rapid-tap
    // allowance either.
    EXPECT_EQ(province(ELSEWHERE)->rapidTaps, 0);
    advanceSeconds(0.35);
    EXPECT_DOUBLE_EQ(highlight.alpha(), 0);
}

TEST_F(MapSelectionTest, NobodysTransparentProvinceIsTappedByItsShape) {
    build();
    advanceSeconds(1);
    // These two checks hold the premise: the province is unowned and fully transparent. The hit
    // test must still find it by its shape, or nobody could select it.
    ASSERT_EQ(game->getIsland(ELSEWHERE)->itemOwner, 0);
    ASSERT_DOUBLE_EQ(picture(ELSEWHERE).alpha(), 0);
    const platform::Point p = onStage(ELSEWHERE);
    EXPECT_EQ(harness.stage().hitTest(p), &picture(ELSEWHERE));
    // Where its own art is blank, the province beneath the box is another's, or none.
    const platform::Rect box = picture(ELSEWHERE).getBounds(&harness.stage());
    EXPECT_NE(harness.stage().hitTest({box.x + 3, box.y + 3}), &picture(ELSEWHERE));
    tapProvince(ELSEWHERE);
    EXPECT_EQ(map->selectedProvince, province(ELSEWHERE));
}

TEST_F(MapSelectionTest, AColossusMissionIgnoresTapsAndHoversAndKeepsProvincesClear) {
    // Both the mission flag and the owner are set before the build, so the opening fade already
    // follows the mission's rule and leaves even an owned province at 0.
    game->isColossusQuest = true;
    game->getIsland(HOME)->itemOwner = 2;
    build();
    advanceSeconds(1);
    EXPECT_DOUBLE_EQ(picture(HOME).alpha(), 0) << "even an owned province rests clear";
    hoverProvince(HOME);
    tapProvince(HOME);
    tapProvince(HOME);
    EXPECT_TRUE(bar->panelsFor.empty());
    EXPECT_EQ(bar->moveChecks, 0);
    EXPECT_DOUBLE_EQ(province(HOME)->islandHighlight->itemDisplayObject->alpha(), 0);
    // No hover was taken up, so the map still has no highlighted province.
    EXPECT_EQ(map->lastHighlightedProvince, -1);
    // The map's repaint only deselects: no colour.
    const std::uint32_t before = picture(HOME).color();
    map->redrawIsland(HOME, 0x123456);
    EXPECT_EQ(picture(HOME).color(), before);
    // The repaint puts the opacity at 1 and then fades it to the resting 0, while the colour
    // passed in is ignored.
    EXPECT_DOUBLE_EQ(picture(HOME).alpha(), 1);
    advanceSeconds(0.35);
    EXPECT_DOUBLE_EQ(picture(HOME).alpha(), 0);
}

TEST_F(MapSelectionTest, RepaintingTheSelectionStopsItsPulseButKeepsIt) {
    build();
    advanceSeconds(1);
    tapProvince(ELSEWHERE);
    ASSERT_EQ(province(ELSEWHERE)->userTaps, 1);
    // The repaint clears the tap count and ends the pulse but leaves the selection standing. A
    // march therefore needs two new taps, although the province is already selected.
    map->redrawIsland(ELSEWHERE, 0xFFFFFF);
    EXPECT_EQ(province(ELSEWHERE)->userTaps, 0);
    EXPECT_EQ(map->selectedProvince, province(ELSEWHERE));
    advanceSeconds(0.35);
    EXPECT_DOUBLE_EQ(picture(ELSEWHERE).alpha(), 0);
    EXPECT_FALSE(platform::Tween::isTweening(&picture(ELSEWHERE)));
    // While its buttons show, a tap lifts it to 0.9 without a pulse, and two still march.
    const std::size_t panels = bar->panelsFor.size();
    tapProvince(ELSEWHERE);
    EXPECT_DOUBLE_EQ(picture(ELSEWHERE).alpha(), 0.9);
    EXPECT_FALSE(platform::Tween::isTweening(&picture(ELSEWHERE)));
    // The panel is already open, so this tap asks for no second one; it still counts as the first
    // of the pair.
    EXPECT_EQ(bar->panelsFor.size(), panels) << "nothing more";
    // Leaves the rapid-tap window behind before the second tap of the pair.
    advanceMs(300);
    tapProvince(ELSEWHERE);
    EXPECT_EQ(bar->moveChecks, 1);
}

TEST_F(MapSelectionTest, TheHoverHighlightRisesOnceAndDropsWhenAnotherRises) {
    build();
    advanceSeconds(1);
    auto& first = *province(NEIGHBOUR)->islandHighlight->itemDisplayObject;
    auto& second = *province(ELSEWHERE)->islandHighlight->itemDisplayObject;
    EXPECT_FALSE(province(NEIGHBOUR)->islandHighlight->touchable());
    EXPECT_EQ(first.color(), 0xFFFFFFu);
    hoverProvince(NEIGHBOUR);
    EXPECT_EQ(map->lastHighlightedProvince, NEIGHBOUR);
    // A raised highlight starts close to full opacity and settles at 0.5 within 0.35 s.
    EXPECT_GT(first.alpha(), 0.9) << "raised";
    advanceSeconds(0.35);
    EXPECT_DOUBLE_EQ(first.alpha(), 0.5);
    // A touch ending on it drops it; hovering it again raises nothing.
    tapProvince(NEIGHBOUR);
    advanceSeconds(0.35);
    EXPECT_DOUBLE_EQ(first.alpha(), 0);
    // After a touch has dropped the highlight, hovering the same province again leaves it at 0.
    // Another province has to rise in between before this one can rise again, as the rest of the
    // test shows.
    hoverProvince(NEIGHBOUR);
    advanceFrames(5);
    EXPECT_DOUBLE_EQ(first.alpha(), 0);
    // Another province's rise; the first rises again afterwards.
    hoverProvince(ELSEWHERE);
    EXPECT_GT(second.alpha(), 0.9) << "raised";
    hoverProvince(NEIGHBOUR);
    EXPECT_GT(first.alpha(), 0.9) << "raised";
    advanceSeconds(0.35);
    EXPECT_DOUBLE_EQ(second.alpha(), 0) << "dropped when the other rose";
    EXPECT_DOUBLE_EQ(first.alpha(), 0.5);
}

TEST_F(MapSelectionTest, AProvincesWaitsDieWithTheMap) {
    build();
    advanceSeconds(1);
    tapProvince(ELSEWHERE);
    // The first tap selects and opens the rapid window; the second asks for a march and sets the
    // lock. Both waits are therefore pending when the map is taken down.
    tapProvince(ELSEWHERE);
    // Holds the sprite past the map's end, so its state can still be read after killMe.
    const auto sprite = province(ELSEWHERE);
    EXPECT_TRUE(sprite->rapidTapWindowOpen());
    EXPECT_TRUE(sprite->moveTimeout);
    map->killMe();
    EXPECT_FALSE(sprite->rapidTapWindowOpen());
    // Outlasts both the 200 ms window and the 250 ms lock. The lock's flag staying true is the
    // proof, since its timer would have cleared it by now.
    advanceMs(500);
    EXPECT_TRUE(sprite->moveTimeout) << "the lock's timer never fired on the dead sprite";
    // The pack is named after its province, here 22, and must go with the map.
    EXPECT_EQ(TexturePack::getTexturePack("seaObjects", "IslandSpecials22"), nullptr);
}

} // namespace
} // namespace maptest
