// Leader tokens on a built map: frames by style, the hero's stances, the
// put-down fan-out, the walk and the glow.
#include "com/game/seaPhases/SailingWorldFixture.h"

#include "com/game/seaItems/Ship.h"
#include "platform/display/MovieClip.h"
#include "platform/display/filters/GlowFilter.h"
#include "platform/tween/Tween.h"

namespace maptest {

class ShipTest : public MapTest {
public:
    // The clip counts frames from 0; the result counts from 1, as the numbers in the tables do.
    int frameOf(const Ship& token) { return token.movieClip()->currentFrame() + 1; }
};

TEST_F(ShipTest, TheTokenStyleChoosesTheFrameAndOnlyTheHeroTakesStances) {
    // The frame expected at each stage, counted from 1. Styles 2 and 3 have a single picture and
    // show it in all of them.
    struct Case {
        int style;
        bool colossus;
        int standing, marching, attack, defence, retreat;
    };
    const Case cases[] = {
        {1, false, 1, 2, 5, 6, 3},      // Hero
        {2, false, 12, 12, 12, 12, 12}, // Portrait
        {3, false, 11, 11, 11, 11, 11}, // Steed
        {1, true, 13, 2, 5, 6, 3},      // Hero in a colossus mission: stances still show
        {2, true, 13, 13, 13, 13, 13},
    };
    for (const Case& c : cases) {
        GlobalVars::leaderIconType = c.style;
        game->isColossusQuest = c.colossus;
        // The style and the mission flag are set first and the map is then built anew, so the
        // tokens start out under both.
        rebuild();
        Ship& token = *map->shipsArray[1];
        const std::string where = "style " + std::to_string(c.style) + (c.colossus ? " colossus" : "");
        EXPECT_EQ(token.movieClip()->numFrames(), 13) << where;
        // The build's put-down is a move: the hero stands on frame 1 after it.
        EXPECT_EQ(frameOf(token), c.style == 1 ? 1 : c.standing) << where;
        token.changeLeaderIcon();
        // Applying the style brings back the standing frame. For the hero in a colossus mission
        // that is 13, where the build's move had left frame 1.
        EXPECT_EQ(frameOf(token), c.standing) << where;
        EXPECT_DOUBLE_EQ(token.itemDisplayObject->pivotY(), SeaItem::TOKEN_ART_LIFT) << where;
        token.doMoveTo({100, 100}, 0.5);
        EXPECT_EQ(frameOf(token), c.marching) << where;
        // Just past the 0.5 s walk, so the arrival has been handled and the marching frame is
        // over.
        advanceMs(520);
        EXPECT_EQ(frameOf(token), c.style == 1 ? 1 : c.standing) << where << ": arrived";
        token.dobattleStancePlayer(true);
        EXPECT_EQ(frameOf(token), c.attack) << where;
        token.dobattleStancePlayer(false);
        EXPECT_EQ(frameOf(token), c.defence) << where;
        token.doRetreatStance();
        EXPECT_EQ(frameOf(token), c.retreat) << where;
        advanceMs(100);
        EXPECT_EQ(frameOf(token), c.retreat) << where << ": a stance stays";
        token.changeLeaderIcon();
        EXPECT_EQ(frameOf(token), c.standing) << where << ": until the style is applied again";
    }
}

TEST_F(ShipTest, TokensPutDownAtOnceFanOutBySlotAndAWalkIsStraightAndTimed) {
    build();
    Ship& first = *map->shipsArray[0];
    Ship& fourth = *map->shipsArray[3];
    // A time of 0 puts the token down at once, 20 to the left of the point and 50 above it: 400,
    // 300 becomes 380, 250. The fourth slot stands 30 further right and 15 higher, at 410, 235, so
    // tokens sharing a province do not cover each other.
    first.doMoveTo({400, 300}, 0);
    fourth.doMoveTo({400, 300}, 0);
    EXPECT_DOUBLE_EQ(first.x(), 380);
    EXPECT_DOUBLE_EQ(first.y(), 250);
    EXPECT_DOUBLE_EQ(fourth.x(), first.x() + 30);
    EXPECT_DOUBLE_EQ(fourth.y(), first.y() - 15);

    // A walk of 0.4 s to 50 units above the point, at one speed.
    first.setAlpha(0.3);
    // A timed walk ends straight above its point with no fan-out, at 600, 450. From 380, 250 the
    // halfway place is 490, 350. Setting off also restores the opacity lowered just above.
    first.doMoveTo({600, 500}, 0.4);
    EXPECT_DOUBLE_EQ(first.alpha(), 1);
    advanceMs(200);
    EXPECT_NEAR(first.x(), 490, 0.5);
    EXPECT_NEAR(first.y(), 350, 0.5);
    advanceMs(200);
    EXPECT_DOUBLE_EQ(first.x(), 600);
    EXPECT_DOUBLE_EQ(first.y(), 450);
    EXPECT_FALSE(platform::Tween::isTweening(&first));
    first.updatePosition(nullptr);
    EXPECT_EQ(first.seaObject->xpos, 600) << "the record follows its token";
}

TEST_F(ShipTest, TheGlowPulsesThreeTimesAndStaysUntilDeselected) {
    build();
    Ship& token = *map->shipsArray[0];
    EXPECT_FALSE(token.glowing());
    token.doSelected(true);
    EXPECT_TRUE(token.glowing());
    EXPECT_DOUBLE_EQ(token.glowAlpha, Ship::GLOW_LOW);
    std::vector<double> peaks;
    double last = token.glowAlpha;
    bool rising = true;
    // Steps of 1 ms catch each turn of the glow, and 4600 of them run past the end of the last
    // pulse.
    for (int ms = 0; ms < 4600; ++ms) {
        advanceMs(1);
        // A peak is counted when the value first drops after a rise, and the value before the drop
        // is the one kept.
        if (rising && token.glowAlpha < last) peaks.push_back(last);
        // An unchanged value keeps the direction it had, so a pause at the top does not end the
        // rise early and its peak is still counted, once.
        rising = token.glowAlpha > last || (token.glowAlpha == last && rising);
        last = token.glowAlpha;
    }
    EXPECT_EQ(peaks.size(), 3u) << "three pulses";
    for (double peak : peaks)
        EXPECT_NEAR(peak, Ship::GLOW_HIGH, 0.5);
    EXPECT_DOUBLE_EQ(token.glowAlpha, Ship::GLOW_LOW) << "over by 4.4 s, at its low";
    EXPECT_TRUE(token.glowing()) << "the glow stays on";
    token.doSelected(false);
    EXPECT_FALSE(token.glowing());
    map->killMe();
    token.doSelected(true);
    EXPECT_FALSE(token.glowing()) << "a destroyed token's glow is gone for good";
}

} // namespace maptest
