/*
 * Runs the display side of snippets against a real App and stage: the timed screen shake,
 * conversion between coordinate spaces, tinting, and deep copies of amf3 values. The shake tests
 * script the random draws and step the clock by hand with advance, so positions and tick counts
 * are exact. They share the global isShaking flag, which a shake sets when it starts and releases
 * after its last tick.
 */
#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/amf3/Value.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/App.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {
// One frame in milliseconds, the unit advance takes. It serves as the margin on either side of a
// tick.
const double FRAME = 1000.0 / 60;

// Puts one clip on the stage at its home, (100, 200). The globals are reset before and after each
// test because a leftover isShaking would make the next shakeScreen call do nothing.
class ShakeTest : public ::testing::Test {
protected:
    platform::App app;
    std::shared_ptr<platform::Sprite> clip = std::make_shared<platform::Sprite>();
    void SetUp() override {
        GlobalVars::resetForNewRun();
        clip->setPosition(100, 200);
        app.stage().addChild(clip);
    }
    void TearDown() override { GlobalVars::resetForNewRun(); }
};

// The tick count is duration / frequency cut to a whole number: 500 / 60 = 8.33 gives 8. Each tick
// takes two draws, one for x and one for y, so the used count of the script tells how many ticks
// ran.
TEST_F(ShakeTest, TickCountsFromDurationAndInterval) {
    struct Case {
        double duration, frequency;
        int ticks;
    } cases[] = {{3000, 30, 100}, {50, 30, 1}, {500, 60, 8}, {90, 30, 3}};
    for (const auto& c : cases) {
        auto script = std::make_shared<ScriptedRandomSource>();
        for (int i = 0; i < 2 * c.ticks; ++i)
            script->push(0.9);
        // The shake gets no source of its own, so the override has to stay alive while the clock
        // advances. The script goes in as the second stream here.
        RandomStreams::Override looks(nullptr, script);
        snippets::shakeScreen(clip, c.duration, c.frequency);
        ASSERT_TRUE(GlobalVars::isShaking);
        // For 3000 / 30 this stops at 2983.3 ms, before the tick at 3000; the next advance ends at
        // 3016.7 ms, just after it.
        app.advance(c.ticks * c.frequency - FRAME);
        EXPECT_TRUE(GlobalVars::isShaking) << "still shaking before the last tick";
        app.advance(2 * FRAME);
        EXPECT_EQ(script->used(), std::size_t(2 * c.ticks)) << c.duration << "/" << c.frequency;
        EXPECT_FALSE(GlobalVars::isShaking);
        EXPECT_EQ(clip->x(), 100);
        EXPECT_EQ(clip->y(), 200);
    }
}

TEST_F(ShakeTest, EachTickStandsUpToHalfTheDistanceOffHome) {
    // Draws in pairs (x, y): 0 gives -5, 0.5 gives 0, just below 1 nearly +5.
    auto script =
        std::make_shared<ScriptedRandomSource>(ScriptedRandomSource{0.0, 0.5, 0.75, 0.25, 0.1, 0.1});
    RandomStreams::Override looks(nullptr, script);
    snippets::shakeScreen(clip, 90, 30, 10);
    app.advance(29);
    EXPECT_EQ(clip->x(), 100) << "nothing before the first tick";
    app.advance(6); // 35 ms
    EXPECT_EQ(clip->x(), 95);
    EXPECT_EQ(clip->y(), 200);
    app.advance(35); // 70 ms, past the frame after 60
    // The offset is taken from home, not from where the last tick left the clip: 100 + (0.75 -
    // 0.5) * 10 = 102.5. Adding it to the previous 95 would give 97.5 and let the clip drift.
    EXPECT_EQ(clip->x(), 102.5);
    EXPECT_EQ(clip->y(), 197.5);
    EXPECT_TRUE(GlobalVars::isShaking);
    app.advance(35); // 105 ms: the last tick (at 90) moves and puts it back at once
    EXPECT_EQ(clip->x(), 100);
    EXPECT_EQ(clip->y(), 200);
    EXPECT_FALSE(GlobalVars::isShaking);
}

TEST_F(ShakeTest, OneShakeAtATimeAndTheObjectMayGoMeanwhile) {
    auto other = std::make_shared<platform::Sprite>();
    other->setPosition(7, 7);
    app.stage().addChild(other);
    snippets::shakeScreen(clip, 50);
    // The guard is global rather than held per object, so a shake of another sprite is refused too
    // while the first one runs.
    snippets::shakeScreen(other, 3000);
    app.advance(40);
    EXPECT_FALSE(GlobalVars::isShaking);
    EXPECT_EQ(other->x(), 7);
    app.advance(3000);
    EXPECT_EQ(other->x(), 7) << "the second shake was dropped, not queued";

    // Moved by other code meanwhile: the shake puts it back where it began.
    snippets::shakeScreen(clip, 90);
    app.advance(40);
    clip->setPosition(500, 500);
    app.advance(60);
    EXPECT_EQ(clip->x(), 100);

    // Gone during the shake: the guard is still released.
    snippets::shakeScreen(clip, 90);
    clip->removeFromParent(true);
    // Drops the fixture's own handle as well, so clip is null from here on and must not be used
    // again in this test.
    clip.reset();
    app.advance(200);
    EXPECT_FALSE(GlobalVars::isShaking);
}

// 20 / 30 gives no tick at all. If the guard were set here, no last tick would come to release it
// and later shakes would be refused.
TEST_F(ShakeTest, TooShortForATickLeavesTheObjectAndTheGuardAlone) {
    snippets::shakeScreen(clip, 20, 30);
    EXPECT_FALSE(GlobalVars::isShaking);
    app.advance(100);
    EXPECT_EQ(clip->x(), 100);
}

TEST(snippetsLocalToLocal, ConvertsThroughTheStage) {
    platform::App app;
    auto a = std::make_shared<platform::Sprite>(), b = std::make_shared<platform::Sprite>();
    auto inner = std::make_shared<platform::Sprite>();
    a->setPosition(100, 50);
    a->setScale(2);
    inner->setPosition(10, 10);
    a->addChild(inner);
    b->setPosition(300, 300);
    b->setScale(0.5);
    app.stage().addChild(a);
    app.stage().addChild(b);
    // inner's origin: stage (120, 70); in b: ((120-300)/0.5, (70-300)/0.5).
    auto p = snippets::localToLocal(*inner, *b);
    EXPECT_DOUBLE_EQ(p.x, -360);
    EXPECT_DOUBLE_EQ(p.y, -460);
    // The way back undoes the parent first: b's origin (300, 300) becomes ((300-100)/2,
    // (300-50)/2) = (100, 125) in a, and less inner's own (10, 10) that is (90, 115).
    auto q = snippets::localToLocal(*b, *inner);
    EXPECT_DOUBLE_EQ(q.x, 90);
    EXPECT_DOUBLE_EQ(q.y, 115);
}
TEST(snippetsTintItem, PaintsEveryChannelTowardTheTintAndKeepsAlpha) {
    auto clip = platform::AssetLibrary::create("paintSmear");
    ASSERT_NE(clip, nullptr);
    struct Case {
        std::uint32_t tint;
        double amount;
        std::uint32_t in, out;
    } cases[] = {
        {0xFF0000, 1, 0x80336699, 0x80FF0000},
        {0x00FF00, 1, 0xFFFFFFFF, 0xFF00FF00},
        {0xFF0000, 0.5, 0x80336699, 0x8099334D}, // 0x33/2 + 255/2 = 153; 0x66/2 = 51; 0x99/2 = 76.5 -> 77
        {0x123456, 0, 0x40ABCDEF, 0x40ABCDEF},
    };
    // The same clip serves each row, so a tint must replace the one before it. The last row, with
    // amount 0, follows a half red tint and still has to return the colour unchanged.
    for (const auto& c : cases) {
        snippets::tintItem(*clip, c.tint, c.amount);
        EXPECT_EQ(clip->colorTransform().apply(c.in), c.out) << std::hex << c.tint << " " << c.amount;
    }
}

TEST(snippetsObjClone, SerialisedDataIsCopiedAtEveryDepth) {
    using platform::amf3::Value;
    Value slot = Value::newArray();
    slot.asArray().dense = {Value("Chapter"), Value(3), Value(2.5)};
    Value slots = Value::newArray();
    slots.asArray().dense = {slot, Value("Unused Save")};
    Value record = Value::newObject();
    record.asObject().set("slots", slots);

    Value copy = snippets::objClone(record);
    EXPECT_EQ(copy, record);
    // Writes three levels down in the copy. If any array on the way were shared with the source,
    // the 9 would show up in slot.
    copy.asObject().get("slots")->asArray().dense[0].asArray().dense[1] = Value(9);
    copy.asObject().set("gameMode", Value(4));
    EXPECT_EQ(slot.asArray().dense[1], Value(3)) << "the source is untouched at depth";
    // A missing key reads as a null pointer, so this shows that the key added to the copy did not
    // reach the source.
    EXPECT_EQ(record.asObject().get("gameMode"), nullptr);
}
} // namespace
