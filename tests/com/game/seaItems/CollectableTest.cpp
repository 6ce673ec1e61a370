// The collectable's token on the built map: its kind's picture, its sound
// and drop-in, the glow's pulse, and its removal.
#include "com/game/seaPhases/MapSelectionFixture.h"

#include "com/game/misc/CollectableTypes.h"
#include "com/game/seaItems/Collectable.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/filters/GlowFilter.h"

namespace maptest {
namespace {

constexpr int PROVINCE = 22;

class CollectableTest : public MapSelectionTest {
public:
    // The order matters: the map must exist before its section is named, and the sounds are
    // cleared last so that those of the build are not counted. The section is the key under which
    // the tests look up the token's texture pack.
    void SetUp() override {
        MapSelectionTest::SetUp();
        build();
        map->section = "mapSection";
        sounds->sounds->played.clear();
    }
    // Dereferences the map's current collectable, so it may be called only while there is one;
    // killMe on the token leaves the map with none.
    Collectable& prize() const { return *map->collectable; }
};

TEST_F(CollectableTest, ItAnnouncesItselfAndDropsInBesideItsProvince) {
    for (int kind = CollectableTypes::GOLD; kind <= CollectableTypes::LAUREL; ++kind) {
        map->createCollectable(kind, PROVINCE);
        ASSERT_TRUE(map->collectable);
        EXPECT_EQ(prize().cType, kind);
        EXPECT_EQ(prize().collectableName, CollectableTypes::getCollectable(kind));
        EXPECT_NE(TexturePack::getTexturePack("mapSection", "collectable" + std::to_string(kind)), nullptr);
        // Each token is removed before the next kind is made, so every pass of the loop starts
        // with no prize on the map.
        prize().killMe();
    }
    EXPECT_EQ(sounds->sounds->played, std::vector<std::string>(4, "collectableAppears")) << "instant or not";

    map->createCollectable(CollectableTypes::GOLD, PROVINCE);
    EXPECT_EQ(prize().currentProvinceNum, PROVINCE);
    EXPECT_EQ(prize().lastProvinceNum, PROVINCE);
    EXPECT_DOUBLE_EQ(prize().x(), province(PROVINCE)->x() + 20);
    EXPECT_DOUBLE_EQ(prize().y(), province(PROVINCE)->y());
    EXPECT_DOUBLE_EQ(prize().scaleX(), 3);
    // The drop-in on the clock: at 180 ms the scale is still 3, at 680 ms it is shrinking, and by
    // 1280 ms it has settled at 1.
    advanceMs(180);
    EXPECT_DOUBLE_EQ(prize().scaleX(), 3) << "held through the delay";
    advanceMs(500);
    EXPECT_LT(prize().scaleX(), 3);
    advanceMs(600);
    EXPECT_DOUBLE_EQ(prize().scaleX(), 1);
    EXPECT_EQ(prize().itemDisplayObject->filter(), prize().glowFilter);
}

// The pulse on the clock: glowAlpha rises from 0.5 to 30 by 1000 ms, still holds there at 1450, is
// falling at 2050, and is back at 0.5 by 2550 with the pulse over.
TEST_F(CollectableTest, TheGlowSwellsAndFallsOnceIn2500Ms) {
    map->createCollectable(CollectableTypes::LAUREL, PROVINCE);
    EXPECT_DOUBLE_EQ(prize().glowAlpha, 0.5);
    advanceMs(1000);
    EXPECT_NEAR(prize().glowAlpha, 30, 0.5);
    advanceMs(450);
    EXPECT_NEAR(prize().glowAlpha, 30, 0.5) << "the pause at the top";
    advanceMs(600);
    EXPECT_LT(prize().glowAlpha, 29);
    advanceMs(500);
    EXPECT_DOUBLE_EQ(prize().glowAlpha, 0.5);
    EXPECT_FALSE(prize().pulsing());
    EXPECT_EQ(prize().itemDisplayObject->filter(), prize().glowFilter) << "the glow stays on";
    EXPECT_NEAR(prize().glowFilter->strength(), 0.05, 1e-9);
    // Once a pulse has run out, another can be started, and it climbs to the same height in the
    // same time.
    prize().doPulse();
    advanceMs(1000);
    EXPECT_NEAR(prize().glowAlpha, 30, 0.5) << "the engine's pulse";
}

TEST_F(CollectableTest, ADeadPrizeNeitherPulsesNorStays) {
    map->createCollectable(CollectableTypes::MERCENARIES, PROVINCE);
    // Keeps its own handle on the token, because killMe clears map->collectable while the checks
    // below still need the object.
    const auto token = map->collectable;
    token->killMe();
    EXPECT_FALSE(token->isAlive);
    EXPECT_EQ(map->collectable, nullptr) << "the game forgets it";
    EXPECT_FALSE(token->parent());
    EXPECT_EQ(TexturePack::getTexturePack("mapSection", "collectable2"), nullptr);
    const double glow = token->glowAlpha;
    // Asking a removed token to pulse must leave glowAlpha alone and start nothing, since the
    // game's loop may still hold a reference to it.
    token->doPulse();
    advanceMs(1000);
    EXPECT_DOUBLE_EQ(token->glowAlpha, glow);
    EXPECT_FALSE(token->pulsing());
    token->killMe(); // once is enough

    map->createCollectable(CollectableTypes::ADVENTURE, PROVINCE);
    const auto second = map->collectable;
    // Taking the map down also removes the prize standing on it, with the same results as killing
    // the token itself.
    map->killMe();
    EXPECT_FALSE(second->isAlive);
    EXPECT_EQ(map->collectable, nullptr);
}

} // namespace
} // namespace maptest
