// The wandering monster's token on the built map: its kind's figure, where
// it stands when put down and when it walks, how long a walk takes, and its
// removal.
#include "com/game/seaPhases/MapSelectionFixture.h"

#include "com/game/misc/MonsterTypes.h"
#include "com/game/seaItems/WanderingMonster.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/MovieClip.h"

namespace maptest {
namespace {

// These tests build the map through the shared fixture, ask it for a monster token and then read
// the token's place, frame, tween, animation and texture pack. The token is reached through the
// map's own field, which killMe leaves set, so a test that makes a second token clears the field
// first. Time moves when a test advances the clock, which lets a walk be checked just before and
// just after its end. The three constants are province numbers.
constexpr int START = 15, NEAR_IT = 16, FAR_AWAY = 33;

class MonsterTest : public MapSelectionTest {
public:
    void SetUp() override {
        MapSelectionTest::SetUp();
        build();
        // The token takes this section name when it is created and its texture pack is stored
        // under it, so it has to be set before createWanderingMonster.
        map->section = "mapSection";
    }
    WanderingMonster& monster() const { return *map->wanderingMonster; }
    // currentFrame counts from 0; adding 1 gives the clip's own numbering, where 1 is standing and
    // 2 is walking.
    int frame() const { return monster().itemDisplayObject->currentFrame() + 1; }
};

TEST_F(MonsterTest, EachKindHasItsFigureAndScale) {
    struct Kind {
        int kind;
        const char* clip;
        double scale;
    };
    const Kind kinds[] = {{MonsterTypes::GORILLA, "GorillaMC", 0.33},
                          {MonsterTypes::PLATOS, "PlatosMC", 0.33},
                          {MonsterTypes::AUTOMATON, "AutomatonMC", 0.33},
                          {MonsterTypes::SHITZURANTULA, "ShitzurantulaMC", 0.33},
                          {MonsterTypes::YETI_PROJECT, "YetiProjectMC", 0.4}};
    for (const Kind& k : kinds) {
        EXPECT_EQ(MonsterTypes::clipOf(k.kind), k.clip) << k.kind;
        EXPECT_DOUBLE_EQ(WanderingMonster::clipScaleOf(k.kind), k.scale) << k.kind;
        map->createWanderingMonster(k.kind, START);
        ASSERT_TRUE(map->wanderingMonster) << k.kind;
        EXPECT_EQ(monster().monsterName, tomeOfKnowledge::wordAt(tomeOfKnowledge::monsterNamesArray, k.kind));
        EXPECT_EQ(monster().section, "mapSection");
        EXPECT_NE(TexturePack::getTexturePack("mapSection", "monster" + std::to_string(k.kind)), nullptr);
        EXPECT_GT(monster().itemDisplayObject->numFrames(), 2) << "every frame of the clip";
        EXPECT_TRUE(app().juggler().contains(monster().itemDisplayObject.get()));
        // killMe does not clear the map's field, so the loop does it before the next kind is
        // created.
        map->wanderingMonster->killMe();
        map->wanderingMonster = nullptr;
    }
    // YETI_PROJECT is kind 5, as its pack name "monster5" shows below, so 6 is the first number
    // past it. Numbers without a clip give an empty string.
    EXPECT_EQ(MonsterTypes::clipOf(0), "");
    EXPECT_EQ(MonsterTypes::clipOf(6), "");
}

TEST_F(MonsterTest, ItIsPutDownBesideItsProvinceAndWalksAboveTheNext) {
    map->createWanderingMonster(MonsterTypes::GORILLA, START);
    const auto start = province(START);
    EXPECT_EQ(monster().currentProvinceNum, START);
    EXPECT_EQ(monster().lastProvinceNum, START);
    EXPECT_DOUBLE_EQ(monster().x(), start->x() + 50);
    EXPECT_DOUBLE_EQ(monster().y(), start->y() - 10);
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(map->getChildIndex(map->wanderingMonster.get()), map->numChildren() - 1);

    // A far walk takes the longest time, 0.5 s, walking all the way.
    const auto far = province(FAR_AWAY);
    monster().moveToProvince(FAR_AWAY);
    EXPECT_EQ(monster().currentProvinceNum, FAR_AWAY);
    EXPECT_EQ(monster().lastProvinceNum, START) << "the engine writes where it came from";
    EXPECT_EQ(frame(), 2);
    // 480 and 40 ms make 520, so the two checks stand on either side of the 500 ms walk.
    advanceMs(480);
    EXPECT_EQ(frame(), 2);
    EXPECT_NE(monster().x(), far->x());
    advanceMs(40);
    EXPECT_EQ(frame(), 1);
    EXPECT_DOUBLE_EQ(monster().x(), far->x());
    EXPECT_DOUBLE_EQ(monster().y(), far->y() - 50);

    // A short step takes the shortest, 0.2 s.
    monster().moveToProvince(FAR_AWAY);
    // The token already stands over this province, so the distance is nil and the minimum applies:
    // still walking at 180 ms, standing at 220.
    advanceMs(180);
    EXPECT_EQ(frame(), 2);
    advanceMs(40);
    EXPECT_EQ(frame(), 1);

    // At once, put down beside the province.
    monster().moveToProvince(NEAR_IT, true);
    EXPECT_EQ(frame(), 1);
    EXPECT_DOUBLE_EQ(monster().x(), province(NEAR_IT)->x() + 50);
    EXPECT_FALSE(platform::Tween::isTweening(map->wanderingMonster.get()));
}

TEST_F(MonsterTest, AKindWithoutAFigureSendsTheMonsterAway) {
    // Built directly and not through the map, so the map's field plays no part here.
    WanderingMonster stray(9, START);
    EXPECT_FALSE(stray.built());
    EXPECT_EQ(stray.numChildren(), 0);
    EXPECT_TRUE(game->monsterCannotAppearAnymore);
}

TEST_F(MonsterTest, ItsRemovalLeavesTheMapsFieldToItsCaller) {
    map->createWanderingMonster(MonsterTypes::YETI_PROJECT, START);
    const auto token = map->wanderingMonster;
    const auto* picture = token->itemDisplayObject.get();
    // A walk is started so that killMe has a running tween to stop.
    token->moveToProvince(FAR_AWAY);
    token->killMe();
    EXPECT_FALSE(token->parent());
    EXPECT_FALSE(app().juggler().contains(picture));
    EXPECT_FALSE(platform::Tween::isTweening(token.get()));
    EXPECT_EQ(TexturePack::getTexturePack("mapSection", "monster5"), nullptr);
    EXPECT_EQ(map->wanderingMonster, token);
    // One second outlasts the longest walk, so an arrival callback left behind would run here on
    // the removed token.
    advanceSeconds(1);

    // The map's tear-down destroys it too, and keeps the field.
    map->wanderingMonster = nullptr;
    map->createWanderingMonster(MonsterTypes::PLATOS, START);
    const auto second = map->wanderingMonster;
    map->killMe();
    EXPECT_FALSE(second->parent());
    EXPECT_EQ(map->wanderingMonster, second);
}

} // namespace
} // namespace maptest
