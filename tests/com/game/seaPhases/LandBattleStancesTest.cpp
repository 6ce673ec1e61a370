// The stances' shows: the side's living figures step up (psyched up) or
// back (holding fast) and stand again; the emblem grows in over the side's
// half of the field, then swells and fades, and stays until the next one.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "com/game/seaPhases/BattleFixture.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SoundRecorder.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/Tween.h"

namespace {

using battletest::BattleFixture;

// Gives the player three light troops and the computer three heavy ones, and opens the battle with
// both armies already standing, so each side has at least three figures to step. The sound
// recorder is made before the battle and released after the battle and the base fixture are gone,
// so it covers the whole life of both.
class LandBattleStancesTest : public BattleFixture {
protected:
    std::unique_ptr<SoundsGuard> sounds;
    std::shared_ptr<LandBattle> battle;
    void SetUp() override {
        BattleFixture::SetUp();
        game->playerCaptainObject = player;
        player->troopsLight = 3;
        computer->troopsHeavy = 3;
        sounds = std::make_unique<SoundsGuard>();
        battle = openBattleWithArmiesStanding();
    }
    void TearDown() override {
        battle.reset();
        BattleFixture::TearDown();
        sounds.reset();
    }
};

TEST_F(LandBattleStancesTest, EachSideStepsItsOwnWayAndStandsAgain) {
    struct Case {
        const char* what;
        bool hero;
        bool psycheUp;
        const char* sound;
        // Stepping back to hold fast uses pose 2 and psyching up pose 3; pose 0 is plain standing,
        // which the show must restore.
        int pose; // the pose frame while stepping
        int emblemFrame;
        // Each emblem sits 250 inward from its own edge of the 1024 wide field: 512 - 250 = 262
        // for the player, and the mirrored 1024 - 512 + 250 = 762 for the computer.
        double emblemX;
    };
    const Case cases[] = {
        {"the player holds fast", true, false, "colossusParry1", 2, 2, 512 - 250},
        {"the computer holds fast", false, false, "colossusParry1", 2, 2, 1024 - 512 + 250},
        {"the player psyches up", true, true, "colossusParry2", 3, 1, 512 - 250},
        {"the computer psyches up", false, true, "colossusParry2", 3, 1, 1024 - 512 + 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& side = c.hero ? battle->mySailorsArray : battle->enemySailorsArray;
        ASSERT_GE(side.size(), 3u);
        Sailor& fallen = *side.back();
        // Only the flag is set, so the figure stays in the list. The loops over the living
        // therefore stop one short of the end, and this last figure is checked for not moving.
        fallen.isDead = true;
        struct Spot {
            double x, y;
        };
        // Taken before the stance starts, since the steps are measured from here and must end here
        // exactly.
        std::vector<Spot> home;
        for (const auto& f : side)
            home.push_back({f->x(), f->y()});
        // The emblem of the previous row, or null when no stance has been shown yet.
        const auto before = battle->psycheUpAnim;
        sounds->sounds->played.clear();
        if (c.psycheUp)
            battle->doPsycheUp(c.hero);
        else
            battle->doHoldFast(c.hero);
        EXPECT_EQ(sounds->sounds->played, (std::vector<std::string>{c.sound}));
        harness.advance(250); // the far end of the step
        for (std::size_t i = 0; i + 1 < side.size(); ++i) {
            const Sailor& f = *side[i];
            EXPECT_EQ(f.characterAnim->currentFrame(), c.pose) << i;
            if (c.psycheUp) {
                EXPECT_DOUBLE_EQ(f.x(), home[i].x);
                EXPECT_GE(f.y(), home[i].y - 10) << "up to 10 higher";
                EXPECT_LE(f.y(), home[i].y + 1) << "or 1 lower";
            } else {
                // The sign is turned so that a positive value means away from the enemy on both
                // sides: leftwards for the player, rightwards for the computer. A step of -1 to 10
                // then fits both.
                const double back = c.hero ? home[i].x - f.x() : f.x() - home[i].x;
                EXPECT_GE(back, -1) << "toward his own side";
                EXPECT_LE(back, 10);
                EXPECT_DOUBLE_EQ(f.y(), home[i].y);
            }
        }
        EXPECT_DOUBLE_EQ(fallen.x(), home.back().x) << "the dead keep still";
        EXPECT_DOUBLE_EQ(fallen.y(), home.back().y);
        // Together with the first 250 this makes 520 ms, just past the end of the half-second step
        // out and back.
        harness.advance(270);
        for (std::size_t i = 0; i + 1 < side.size(); ++i) {
            EXPECT_DOUBLE_EQ(side[i]->x(), home[i].x) << "back where he stood";
            EXPECT_DOUBLE_EQ(side[i]->y(), home[i].y);
            EXPECT_EQ(side[i]->characterAnim->currentFrame(), 0) << "standing";
        }
        // Each side appears in two rows, so the figure is revived before its army is used again.
        fallen.isDead = false;

        // The emblem: a new picture, over the side's half, grown in, then swollen and faded.
        auto emblem = battle->psycheUpAnim;
        ASSERT_TRUE(emblem);
        EXPECT_NE(emblem, before);
        if (before) {
            EXPECT_EQ(before->parent(), nullptr) << "the last one goes";
        }
        EXPECT_EQ(emblem->parent(), battle.get());
        EXPECT_TRUE(
            TexturePack::getTexturePack(battle->section, "pyscheUpAnim" + std::to_string(c.emblemFrame)));
        EXPECT_DOUBLE_EQ(emblem->x(), c.emblemX);
        EXPECT_DOUBLE_EQ(emblem->y(), 384 - 200);
        EXPECT_DOUBLE_EQ(emblem->scaleX(), 1) << "grown in over half a second";
        EXPECT_DOUBLE_EQ(emblem->alpha(), 1);
        // Now 1490 ms after the stance began: the emblem has finished growing and has not yet
        // begun to fade.
        harness.advance(970); // a second shown
        EXPECT_DOUBLE_EQ(emblem->alpha(), 1);
        // At 2010 ms the swelling to one and a half times its size and the fade are both complete.
        harness.advance(520);
        EXPECT_DOUBLE_EQ(emblem->scaleX(), 1.5);
        EXPECT_DOUBLE_EQ(emblem->alpha(), 0);
        EXPECT_EQ(emblem->parent(), battle.get()) << "faded, it stays till the next stance";
    }
}

TEST_F(LandBattleStancesTest, TheEmblemGrowsInFromAQuarter) {
    battle->doHoldFast(true);
    auto emblem = battle->psycheUpAnim;
    ASSERT_TRUE(emblem);
    EXPECT_DOUBLE_EQ(emblem->scaleX(), 0.25);
    EXPECT_DOUBLE_EQ(emblem->alpha(), 0);
    harness.advance(250);
    // Halfway through the half second the sine ease has covered sin(45°), about 0.71 of the way,
    // so the scale is near 0.25 + 0.53 = 0.78. An even growth would give 0.625 and fail.
    EXPECT_NEAR(emblem->scaleX(), 0.25 + 0.75 * std::sin(M_PI / 4), 0.02) << "sine out";
    // A push in the middle of the step cuts the show off: no stand is forced.
    Sailor& soldier = *battle->mySailorsArray.back();
    // The new tween takes over x from the stance's own step, and with it goes the completion that
    // would have set pose 0. By the check 650 ms have passed, well beyond the 520 ms at which an
    // undisturbed figure stands again.
    platform::Tween::to(soldier, 0.1, {{"x", soldier.x() - 40}});
    harness.advance(400);
    EXPECT_EQ(soldier.characterAnim->currentFrame(), 2) << "its completion never ran";
}

} // namespace
