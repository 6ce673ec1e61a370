// What the battle's powers do to a figure, on the virtual clock: the four
// strikes against hard figures (leader, colossus, monster) and soldiers,
// with their effects, pushes and blood; raising the fallen and the fled,
// and what the armies count afterwards; healing; the morale shows and
// their timings; the victory pose; who chatters.
#include <gtest/gtest.h>

#include <algorithm>

#include "com/game/misc/MiniSpeechBubble.h"
#include "com/game/panels/HeartBar.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/SoldierFixture.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/particles/SpecialFX.h"
#include "platform/display/MovieClip.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/tween/Tween.h"

namespace {

using battletest::NotedSailor;
using battletest::SteadySource;

// Each test starts with fresh layers and steady draws, and drives figures either by
// harness.advance, which moves the virtual clock, or by frames, which runs one figure until a
// condition holds. Most loops empty the sailor arrays themselves, because the fixture is set up
// once per test and not once per case.
class SailorReactionsTest : public battletest::SoldierFixture {
protected:
    // Holds the replaced random streams for as long as the object lives. A test swaps them through
    // drawsOf, and TearDown lets them go first.
    std::unique_ptr<RandomStreams::Override> draws;
    // The base SetUp has to run first, since the particle layer is then added to its stage.
    void SetUp() override {
        SoldierFixture::SetUp();
        GlobalVars::gameParticleLayer = std::make_shared<GameParticleLayer>();
        harness.stage().addChild(GlobalVars::gameParticleLayer);
        // No throws, no hops unless a test asks.
        drawsOf(0.9, 0.0);
    }
    // Undoes SetUp in reverse: the draws, then the layer, then the base fixture. The layer is
    // global, so it is taken off the stage and nulled before the stage's owner is torn down.
    void TearDown() override {
        draws.reset();
        if (GlobalVars::gameParticleLayer) GlobalVars::gameParticleLayer->removeFromParent(true);
        GlobalVars::gameParticleLayer = nullptr;
        SoldierFixture::TearDown();
    }
    // Makes every draw of a stream return one fixed value: the first argument feeds the stream for
    // rules (thrown or not), the second the one for looks (hop height, taunt circle, blood).
    void drawsOf(double rules, double looks) {
        // The old override must be gone before the next is built. A plain assignment would
        // construct the new one first and destroy the old one afterwards.
        draws.reset();
        draws = std::make_unique<RandomStreams::Override>(std::make_shared<SteadySource>(rules),
                                                          std::make_shared<SteadySource>(looks));
    }
    // A snapshot of one effect clip. The defaulted equality compares the doubles exactly, with no
    // tolerance, so the tests use it for fixed positions and scales and fall back on EXPECT_NEAR
    // where a figure is moving.
    struct Shown {
        std::string name;
        double x, y, scale, fps;
        bool operator==(const Shown&) const = default;
    };
    // The effects playing now, oldest first.
    static std::vector<Shown> effects() {
        // Reads the layer's children in display order and skips whatever is not a MovieClip. Tests
        // that call back() on the result rely on the newest effect being the last child.
        std::vector<Shown> out;
        const auto& box = *GlobalVars::gameParticleLayer->sfxContainer;
        for (int i = 0; i < box.numChildren(); ++i)
            if (auto* clip = dynamic_cast<platform::MovieClip*>(box.getChildAt(i)))
                out.push_back({clip->name(), clip->x(), clip->y(), clip->scaleX(), clip->fps()});
        return out;
    }
    // Effect clips are recognised by name, "fx" followed by the kind's number, so this must match
    // the way the effects are named when they are played.
    static std::string fx(int kind) { return "fx" + std::to_string(kind); }
    // Puts the figure on the stage and checks that it has an animation, which pose() dereferences.
    // The ASSERT macro needs a function returning void, and when it fails it leaves only this
    // helper.
    void onStage(const std::shared_ptr<NotedSailor>& s) {
        harness.stage().addChild(s);
        ASSERT_TRUE(s->characterAnim);
    }
    // The animation counts its frames from the standing pose, so adding ANIMFRAME_STANDING turns
    // them into the captain object's numbering: frame 0 reads as standing and can be compared with
    // ANIMFRAME_SPECIAL directly.
    static int pose(const Sailor& s) {
        return s.characterAnim->currentFrame() + s.myCaptainObject->ANIMFRAME_STANDING;
    }
    // Both scrolls with a heart gauge of their own.
    void heartGauges() {
        // Both gauges start at health 1 of 1, a value the figures under test never end on, so a
        // reading of 1 later means that side's gauge was not touched.
        for (bool mine : {true, false}) {
            auto s = std::make_shared<ScrollBattle>(
                mine ? player : computer, mine ? ScrollBattle::SIDE_PLAYER : ScrollBattle::SIDE_ENEMY,
                GamePhases::LAND_BATTLE);
            s->heartBar = std::make_shared<HeartBar>(0, 0, 1, 1, 1);
            (mine ? hub->overlayPanel->heroScrollBattle : hub->overlayPanel->enemyScrollBattle) = s;
        }
    }
    // The distance is compared with zero, not tested for being positive, because a push can go
    // either way; a thrown figure counts as pushed too.
    static bool pushed(const Sailor& s) { return s.pushDistance != 0 || s.airBorne; }
};

// The order of both enums matters only for reading a failure, where the trace prints them as
// numbers.
enum class Power { LIGHTNING, CRITTERS, AIRSTRIKE, GAUNTLETS };
enum class Kind { LEADER, COLOSSUS, MONSTER, LIGHT, HEAVY };

// Hard figures lose a share of their maximum whatever the power's damage: a fifth to lightning and
// critters, three tenths to the airstrike, a quarter to the gauntlets. So the monster's 200 health
// loses 40, 60 or 50. Soldiers lose the 7 passed in. Only lightning pushes, and it does not move a
// colossus or a monster.
TEST_F(SailorReactionsTest, StrikesTakeAShareFromHardFiguresAndTheDamageFromOthers) {
    struct Case {
        Power power;
        Kind kind;
        int lost; // of 100 health (200 for the monster), the power dealing 7
        bool pushed;
    };
    const Case cases[] = {
        {Power::LIGHTNING, Kind::LEADER, 20, true},    {Power::LIGHTNING, Kind::COLOSSUS, 20, false},
        {Power::LIGHTNING, Kind::MONSTER, 40, false},  {Power::LIGHTNING, Kind::LIGHT, 7, true},
        {Power::LIGHTNING, Kind::HEAVY, 7, true},      {Power::CRITTERS, Kind::LEADER, 20, false},
        {Power::CRITTERS, Kind::COLOSSUS, 20, false},  {Power::CRITTERS, Kind::MONSTER, 40, false},
        {Power::CRITTERS, Kind::LIGHT, 7, false},      {Power::AIRSTRIKE, Kind::LEADER, 30, false},
        {Power::AIRSTRIKE, Kind::COLOSSUS, 30, false}, {Power::AIRSTRIKE, Kind::MONSTER, 60, false},
        {Power::AIRSTRIKE, Kind::HEAVY, 7, false},     {Power::GAUNTLETS, Kind::LEADER, 25, false},
        {Power::GAUNTLETS, Kind::COLOSSUS, 25, false}, {Power::GAUNTLETS, Kind::MONSTER, 50, false},
        {Power::GAUNTLETS, Kind::LIGHT, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "power " << int(c.power) << " kind " << int(c.kind));
        // The flag sits on the shared captain and outlives a monster case, so it is cleared before
        // the next figure is made.
        computer->isMonster = false;
        const int type = c.kind == Kind::LEADER || c.kind == Kind::MONSTER ? CharacterTypes::CAPTAIN
                         : c.kind == Kind::COLOSSUS                        ? CharacterTypes::COLOSSUS_TROOP
                         : c.kind == Kind::LIGHT                           ? CharacterTypes::LIGHT_TROOP
                                                                           : CharacterTypes::HEAVY_TROOP;
        const int health = c.kind == Kind::MONSTER ? 200 : 100;
        auto s = soldier(false, type, 700, 600, 3, 3, 2, health);
        // A monster is made as a captain and only then relabelled a colossus, with the side's
        // isMonster flag set. Made as a colossus from the start, it would not go through the
        // fixture's captain case.
        if (c.kind == Kind::MONSTER) {
            computer->isMonster = true;
            s->cType = CharacterTypes::COLOSSUS_TROOP; // as a monster takes the field
        }
        // Taken before the strike and compared with the wound's time below, which shows that the
        // damage lands at once and not when the effect finishes.
        const double before = now();
        switch (c.power) {
        case Power::LIGHTNING:
            s->doLightningBolted(7);
            break;
        case Power::CRITTERS:
            s->doCritter(7);
            break;
        case Power::AIRSTRIKE:
            s->doAirstrike(7);
            break;
        case Power::GAUNTLETS:
            s->doIronGauntlet(7);
            break;
        }
        // Fatal, because the next line reads wounds[0].
        ASSERT_EQ(s->wounds.size(), 1u) << "one wound, through the figure's own takeDamage";
        EXPECT_EQ(s->wounds[0].at, before);
        EXPECT_EQ(s->myCaptainObject->currentHealth, health - c.lost);
        EXPECT_EQ(pushed(*s), c.pushed);
        // Critters play no effect on the layer, hence the empty list. The splash and the armour
        // cloud appear on the figure's own spot.
        const std::vector<Shown> expected =
            c.power == Power::LIGHTNING
                ? std::vector<Shown>{{fx(SpecialFX::LIGHTNING_BOLT), 680, 50, 1.5, 60}}
            : c.power == Power::AIRSTRIKE
                ? std::vector<Shown>{{fx(SpecialFX::BIG_WATER_SPLASH), 700, 600, 0.76, 30}}
            : c.power == Power::GAUNTLETS
                ? std::vector<Shown>{{fx(SpecialFX::ARMOUR_CLOUD), 700, 600, 0.76, 30}}
                : std::vector<Shown>{};
        EXPECT_EQ(effects(), expected) << "the bolt drawn 20 to the left and 550 above";
        // The next case compares the whole effects list, so this one's clips must have ended by
        // then.
        harness.advance(1100); // the effects fade; the tints end
        s->pushDistance = 0;
        battle->enemySailorsArray.clear();
    }
}

// The throw hangs on the rules draw: 0.3 throws the soldier, 0.9 lets him slide. The wound is 1 of
// 10 health in both cases, so a death can come only from the throw and not from the damage.
TEST_F(SailorReactionsTest, LightningThrowsAndKillsHalfTheSoldiersItStrikes) {
    struct Case {
        const char* what;
        double rules;
        bool thrown;
    };
    for (const Case c : {Case{"the throw's coin falls", 0.3, true}, Case{"it slides instead", 0.9, false}}) {
        SCOPED_TRACE(c.what);
        drawsOf(c.rules, 0.5);
        auto s = soldier(false, CharacterTypes::LIGHT_TROOP, 700, 600, 3, 3, 2, 10);
        s->doLightningBolted(1);
        EXPECT_EQ(s->myCaptainObject->currentHealth, 9) << "a light wound";
        EXPECT_EQ(s->airBorne, c.thrown);
        // The thrown soldier's fate is read once he has landed and stopped, as it is not settled
        // at the strike itself.
        frames(*s, [&] { return !s->airBorne && s->pushDistance == 0; });
        // sailorMustDie marks a death still to be carried out and isDead one already done; either
        // counts here.
        EXPECT_EQ(s->sailorMustDie || s->isDead, c.thrown) << "a thrown soldier always dies";
        battle->enemySailorsArray.clear();
    }
}

// Blood splats are children of the debris layer, so counting its children tells whether a strike
// bled.
TEST_F(SailorReactionsTest, StrikesBleedOnlyWithFancyEffects) {
    battle->debrisLayer = std::make_shared<platform::Sprite>();
    drawsOf(0.9, 0.45); // splats that fly, off the stage: they stay where they start
    for (bool fancy : {true, false}) {
        SCOPED_TRACE(fancy ? "fancy" : "plain");
        GlobalVars::fancyEffectsOn = fancy;
        battle->debrisLayer->removeChildren();
        auto leader = soldier(false, CharacterTypes::CAPTAIN, 700, 600, 3, 3, 2, 100);
        leader->doLightningBolted(5);
        // Kept as the baseline for the troop's three strikes below, whose splats land on the same
        // layer.
        const int fromBolt = battle->debrisLayer->numChildren();
        if (fancy) {
            ASSERT_GT(fromBolt, 0);
            for (int i = 0; i < fromBolt; ++i) {
                const auto* splat = battle->debrisLayer->getChildAt(i);
                EXPECT_EQ(splat->x(), 700) << "a leader's own type keeps the blood on his spot";
                EXPECT_EQ(splat->y(), 600);
            }
        }
        auto troop = soldier(false, CharacterTypes::HEAVY_TROOP, 600, 600, 3, 3, 2, 100);
        troop->doCritter(5);
        troop->doAirstrike(5);
        troop->doIronGauntlet(5);
        EXPECT_EQ(battle->debrisLayer->numChildren() > fromBolt, fancy);
        // Three wounds of 5 from 100 leave 85, whether or not blood is drawn.
        EXPECT_EQ(troop->myCaptainObject->currentHealth, 85) << "the wounds are the same either way";
        harness.advance(1100);
        battle->enemySailorsArray.clear();
    }
    // The switch is global and the loop ends with it off, so it is put back for the tests that
    // follow.
    GlobalVars::fancyEffectsOn = true;
}

TEST_F(SailorReactionsTest, TheRaisedWalkHomeGreenAndCannotDieOnTheWay) {
    auto s = soldier(true, CharacterTypes::LIGHT_TROOP, 200, 600);
    onStage(s);
    // Ten damage uses up all his health but only marks him for death; doDeath is what takes him
    // out of the army.
    s->takeDamage(10);
    EXPECT_TRUE(s->sailorMustDie);
    s->pushDistance = 0;
    s->doDeath();
    s->doDeath(); // a second call waits on the retry timer
    EXPECT_TRUE(s->t1.active());
    // Down from 10 by one, although doDeath was called twice: a repeated call must not count the
    // loss again.
    EXPECT_EQ(player->troopsLight, 9);
    harness.advance(200);
    EXPECT_FALSE(s->visible()) << "stamped into the sand";
    // Moved away from his starting place at 200, 600 so that the walk home has a distance to
    // cover. The firework is expected 30 above this spot, at 610.
    s->setPosition(260, 640); // where it fell

    s->doRaiseDead();
    EXPECT_FALSE(s->t1.active()) << "the death retry is cancelled";
    EXPECT_FALSE(s->isDead || s->sailorMustDie);
    EXPECT_TRUE(s->isAlive && s->undead && s->returnFromGrave);
    EXPECT_TRUE(s->myCaptainObject->isAlive);
    EXPECT_EQ(s->myCaptainObject->currentHealth, 10);
    EXPECT_TRUE(s->visible());
    EXPECT_EQ(s->characterAnim->filter().get(), s->styleGreen.get());
    EXPECT_EQ(player->troopsLight, 10) << "back in the army";
    EXPECT_EQ(effects(), (std::vector<Shown>{{fx(SpecialFX::FIREWORK_3), 260, 610, 0.5, 30}}));

    // While returnFromGrave is set doDeath has no effect; once he is home the same call kills him
    // again, as the end of the test shows.
    s->doDeath();
    EXPECT_FALSE(s->isDead) << "no dying on the walk back";
    // until gives back the milliseconds that passed, with 3000 as the limit, so the two checks
    // below bound the length of the walk.
    const double walk = until([&] { return !s->returnFromGrave; }, 3000);
    EXPECT_GE(walk, 1000);
    EXPECT_LE(walk, 1520);
    EXPECT_NEAR(s->x(), 200, 0.5);
    EXPECT_NEAR(s->y(), 600, 0.5);
    EXPECT_FALSE(s->hasDied());

    // A wound's red gives way to green again; a second death fades it out.
    s->takeDamage(3);
    EXPECT_EQ(s->characterAnim->filter().get(), s->styleRed.get());
    harness.advance(260);
    EXPECT_EQ(s->characterAnim->filter().get(), s->styleGreen.get());
    // An undead figure leaves by fading to alpha 0, where the first death hid him through
    // visible().
    s->doDeath();
    EXPECT_TRUE(s->isDead);
    harness.advance(520);
    EXPECT_DOUBLE_EQ(s->alpha(), 0);
}

TEST_F(SailorReactionsTest, ARaisedLeaderLivesAgainWithHisArmysMoraleAtTheTop) {
    heartGauges();
    auto leader = soldier(true, CharacterTypes::CAPTAIN, 200, 600, 3, 3, 2, 40);
    // The fallen state is written by hand instead of reached through doDeath, so what follows
    // depends on doRaiseDead alone.
    leader->isDead = true;
    player->currentHealth = 0;
    player->isAlive = false;
    player->crewMorale = 30;
    leader->doRaiseDead();
    EXPECT_TRUE(player->isAlive) << "alive again on the battle's records";
    EXPECT_EQ(player->currentHealth, 40);
    EXPECT_EQ(player->crewMorale, 99) << "as high as morale goes";
    EXPECT_EQ(hub->overlayPanel->heroScrollBattle->heartBar->shownHealth, 40);
    EXPECT_EQ(hub->overlayPanel->heroScrollBattle->heartBar->shownMaximum, 40);
    EXPECT_EQ(hub->overlayPanel->enemyScrollBattle->heartBar->shownHealth, 1) << "the other side's untouched";
}

// A raise has to undo exactly what the loss did. The fallen and the fled have left the army, so 9
// goes back to 10 and the booked loss from 1 to 0. One still running has not left yet, so the
// count stays at 10 and must not become 11.
TEST_F(SailorReactionsTest, ARaisedSoldierIsNeverHandedBackTwice) {
    struct Case {
        const char* what;
        int runMs; // -1: it died instead
        int armyBeforeRaise;
    };
    const Case cases[] = {
        {"fallen", -1, 9},
        {"fled the field", 3000, 9},
        {"still running", 300, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        computer->troopsHeavy = 10;
        battle->computerTroopsFledArray.clear();
        game->battleResultObj = std::make_shared<BattleResultRecord>();
        // A reference into the record just created, so it has to be bound after battleResultObj is
        // replaced. It follows later changes without being read again.
        const int& booked = game->battleResultObj->enemyCaptainObject.deadTroopsHeavy;
        auto s = soldier(false, CharacterTypes::HEAVY_TROOP, 700, 600);
        if (c.runMs < 0) {
            s->doDeath();
        } else {
            s->beginFleeing(s->cType, true, true);
            harness.advance(c.runMs);
        }
        // True for a runner as well, even while he is still counted in the army, so isDead alone
        // does not say whether a loss was booked.
        EXPECT_TRUE(s->isDead);
        EXPECT_EQ(computer->troopsHeavy, c.armyBeforeRaise);
        EXPECT_EQ(booked, 10 - c.armyBeforeRaise) << "a loss booked as he left the army";
        s->doRaiseDead();
        EXPECT_EQ(computer->troopsHeavy, 10);
        EXPECT_EQ(booked, 0) << "back in the ranks, no loss of the battle";
        EXPECT_TRUE(battle->computerTroopsFledArray.empty()) << "its flight is undone";
        EXPECT_FALSE(s->isFleeing || s->fledTheBattle);
        // As long as the full flight in the second case, so a flight left running after the raise
        // would end here and take the count down to 9.
        harness.advance(3000);
        EXPECT_EQ(computer->troopsHeavy, 10) << "no flight ends later";
        EXPECT_FALSE(s->hasDied()) << "it fights on";
        // The hand-back at the battle's end is the second place where a raised soldier could be
        // counted twice.
        battle->returnTroops();
        EXPECT_EQ(computer->troopsHeavy, 10) << "the hand-back gives nothing more";
        EXPECT_EQ(booked, 0);
        battle->enemySailorsArray.clear();
    }
}

// Half means half of the maximum, added to what is left and capped: 30 + 50 gives 80, 90 + 50
// stops at 100, and 100 + 250 gives 350 for the colossus. The 3 passed to doHeal does not enter
// into these amounts.
TEST_F(SailorReactionsTest, HealingGivesHardFiguresHalfAndSoldiersAll) {
    heartGauges();
    struct Case {
        const char* what;
        int type, maxHealth, health, healed;
    };
    const Case cases[] = {
        {"a leader regains half", CharacterTypes::CAPTAIN, 100, 30, 80},
        {"not past his maximum", CharacterTypes::CAPTAIN, 100, 90, 100},
        {"a colossus regains half", CharacterTypes::COLOSSUS_TROOP, 500, 100, 350},
        {"a soldier to full", CharacterTypes::LIGHT_TROOP, 10, 1, 10},
        {"a heavy to full", CharacterTypes::HEAVY_TROOP, 25, 24, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = soldier(true, c.type, 300, 600, 3, 3, 2, c.maxHealth);
        s->myCaptainObject->currentHealth = c.health;
        s->isBleeding = true;
        s->doHeal(3);
        EXPECT_EQ(s->myCaptainObject->currentHealth, c.healed);
        EXPECT_FALSE(s->isBleeding);
        // Only the newest effect is compared, because the clock never moves in this test and the
        // fireworks of earlier cases may still be listed.
        EXPECT_EQ(effects().back(), (Shown{fx(SpecialFX::FIREWORK_3), 300, 570, 0.5, 30}));
        if (c.type == CharacterTypes::CAPTAIN) {
            EXPECT_EQ(hub->overlayPanel->heroScrollBattle->heartBar->shownHealth, c.healed);
        }
        battle->mySailorsArray.clear();
    }
}

// The type decides whether he waves, the looks draw how high he hops and whether a circle appears:
// 0.99 gives a hop of 15 with a circle, 0.0 a hop of 5 without. Sixteen half-hops of 0.2 s make
// 3.2 s.
TEST_F(SailorReactionsTest, TheTauntHopsForThreeSecondsAndAHalfStandsThen) {
    struct Case {
        const char* what;
        int type;
        double looks;
        bool waves; // the special pose
        double hop;
        bool circle;
    };
    const Case cases[] = {
        {"a light soldier waves and hops high", CharacterTypes::LIGHT_TROOP, 0.99, true, 15, true},
        {"an archer too", CharacterTypes::RANGED_TROOP, 0.0, true, 5, false},
        {"a heavy only hops", CharacterTypes::HEAVY_TROOP, 0.99, false, 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drawsOf(0.9, c.looks);
        auto s = soldier(true, c.type, 300, 600);
        onStage(s);
        s->doStanding();
        // Effects of the case before may still be playing, so only the increase is judged.
        const std::size_t fxBefore = effects().size();
        s->boostMorale(true, 3);
        EXPECT_EQ(pose(*s),
                  c.waves ? s->myCaptainObject->ANIMFRAME_SPECIAL : s->myCaptainObject->ANIMFRAME_STANDING);
        EXPECT_EQ(effects().size() - fxBefore, c.circle ? 1u : 0u) << "a taunt circle one time in three";
        if (c.circle) {
            EXPECT_EQ(effects().back(), (Shown{fx(SpecialFX::TAUNT_CIRCLE), 300, 580, 1, 10}));
        }
        harness.advance(200);
        EXPECT_NEAR(s->y(), 600 - c.hop, 0.5) << "up in 0.2 s";
        harness.advance(200);
        EXPECT_NEAR(s->y(), 600, 0.5) << "and down";
        // Brings the clock to 3.1 s, halfway through the sixteenth half-hop, which runs from 3.0
        // to 3.2 s.
        harness.advance(2700);
        EXPECT_LT(s->y(), 599.5) << "sixteen half-hops: the last one still coming down";
        harness.advance(120);
        EXPECT_NEAR(s->y(), 600, 0.5);
        EXPECT_EQ(pose(*s), s->myCaptainObject->ANIMFRAME_STANDING) << "standing after 3.2 s";
        EXPECT_DOUBLE_EQ(s->x(), 300);
        // Clearing the array does not take the figure off the stage, where onStage put it, so both
        // are done.
        s->removeFromParent(true);
        battle->mySailorsArray.clear();
    }
}

TEST_F(SailorReactionsTest, TheRallySwaysSixSecondsSparklesAtThreeAndStepsAsideAtFour) {
    drawsOf(0.9, 0.99); // a sway of 10 to the left
    auto s = soldier(true, CharacterTypes::HEAVY_TROOP, 300, 600);
    onStage(s);
    s->boostMorale(false, 6);
    harness.advance(200);
    EXPECT_NEAR(s->x(), 290, 0.5);
    harness.advance(200);
    EXPECT_NEAR(s->x(), 300, 0.5);
    EXPECT_TRUE(effects().empty());
    // Stops at 2999 ms, one short of the sparkle; the next step of 2 ms crosses three seconds. The
    // same is done before the fourth second, at 3999 ms.
    harness.advance(2599);
    EXPECT_TRUE(effects().empty());
    harness.advance(2);
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_EQ(effects()[0].name, fx(SpecialFX::ICE_SPARKLE));
    EXPECT_NEAR(effects()[0].x, s->x(), 1) << "where the figure is then";
    EXPECT_EQ(effects()[0].y, 600);
    EXPECT_DOUBLE_EQ(effects()[0].scale, 1);
    EXPECT_DOUBLE_EQ(effects()[0].fps, 10);
    harness.advance(998);
    EXPECT_DOUBLE_EQ(s->y(), 600);
    harness.advance(300);
    EXPECT_LT(s->y(), 600 - 20) << "stepping aside at 4 s";
    // Thirty-one half-sways: still swaying at 6.1 s, standing at 6.2 s on the far side.
    harness.advance(1801);
    EXPECT_NE(s->x(), 290);
    // Reaches 6.22 s. Thirty-one half-sways of 0.2 s take 6.2 s, and the odd number leaves him at
    // 290 instead of back at 300.
    harness.advance(120);
    EXPECT_NEAR(s->x(), 290, 0.5);
    EXPECT_EQ(pose(*s), s->myCaptainObject->ANIMFRAME_STANDING);
}

TEST_F(SailorReactionsTest, ARalliedLeaderVanishesAtFourSecondsForSeven) {
    auto leader = soldier(true, CharacterTypes::CAPTAIN, 200, 600, 3, 3, 2, 40);
    leader->boostMorale(false, 6);
    // One millisecond before the vanishing, when he must still be fully visible. The next step
    // leaves time for the fade, and the 7000 after it for his return.
    harness.advance(3999);
    EXPECT_DOUBLE_EQ(leader->alpha(), 1);
    harness.advance(520);
    EXPECT_DOUBLE_EQ(leader->alpha(), 0);
    harness.advance(7000);
    EXPECT_DOUBLE_EQ(leader->alpha(), 1);
}

TEST_F(SailorReactionsTest, AKnockBackCutsAShowOff) {
    auto s = soldier(true, CharacterTypes::LIGHT_TROOP, 300, 600);
    onStage(s);
    s->boostMorale(true, 3);
    harness.advance(100);
    s->doPushed(10);
    // Read after the push has cut the hop, so it may lie above the ground line at 600; what
    // matters is that it no longer changes.
    const double y = s->y();
    frames(*s, [&] { return s->pushDistance == 0; });
    // Longer than the whole 3.2 s show, so any hop left over would have moved him by the end.
    harness.advance(3500);
    EXPECT_DOUBLE_EQ(s->y(), y) << "no hop after the push";
}

TEST_F(SailorReactionsTest, TheWinnersPoseWaitingForOrders) {
    auto s = soldier(true, CharacterTypes::LIGHT_TROOP, 300, 600);
    onStage(s);
    s->myOrders = "melee";
    // A one-second walk to 500, interrupted after 100 ms. The 1000 ms that follow would be enough
    // to finish it if doVictory left it running.
    platform::Tween::to(*s, 1, {{"x", 500}});
    harness.advance(100);
    s->doVictory();
    EXPECT_EQ(pose(*s), s->myCaptainObject->ANIMFRAME_SPECIAL);
    EXPECT_EQ(s->myOrders, "waiting");
    const double x = s->x();
    harness.advance(1000);
    EXPECT_DOUBLE_EQ(s->x(), x) << "it stops where it is";
}

TEST_F(SailorReactionsTest, OnlyALivingSoldierChatters) {
    struct Case {
        const char* what;
        int type;
        bool alive;
        bool speaks;
    };
    const Case cases[] = {
        {"a living soldier", CharacterTypes::CAVALRY_TROOP, true, true},
        {"one without life", CharacterTypes::CAVALRY_TROOP, false, false},
        {"a leader", CharacterTypes::CAPTAIN, true, false},
        {"a colossus", CharacterTypes::COLOSSUS_TROOP, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so a bubble found afterwards can only come from this call.
        battle->chatterText = nullptr;
        auto s = soldier(true, c.type, 400, 500);
        s->isAlive = c.alive;
        s->doChatter();
        ASSERT_EQ(battle->chatterText != nullptr, c.speaks);
        if (c.speaks) {
            EXPECT_FALSE(battle->chatterText->miniString.empty());
            EXPECT_NEAR(battle->chatterText->x(), 445, 1) << "45 to the right";
            // The bubble may already have begun to rise, so the height is allowed to be off by its
            // whole rise.
            EXPECT_NEAR(battle->chatterText->y(), 440, MiniSpeechBubble::RISE + 1) << "60 above";
        }
        battle->mySailorsArray.clear();
    }
}

} // namespace

// The push counts down in all three cases; what differs is whether it moves him. Only a leader on
// walls of his own side during a siege stays at 300.
TEST_F(SailorReactionsTest, ALeaderPushedOnHisCastleStaggersWhereHeStands) {
    struct Case {
        const char* what;
        bool siege, hisWalls;
        bool slides;
    };
    const Case cases[] = {{"on the field", false, false, true},
                          {"on his castle's rampart", true, true, false},
                          {"before the castle he besieges", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        battle->isSiegeBattle = c.siege;
        battle->siegeBroken = false;
        // fortWalls holds the characterNum of the side that owns the walls. The figure here
        // belongs to the computer, so the computer's number makes them his and the player's makes
        // him the besieger.
        battle->fortWalls = (c.hisWalls ? computer : player)->characterNum;
        auto s = soldier(false, CharacterTypes::CAPTAIN, 300, 388, 3, 3, 2, 40);
        onStage(s);
        s->doPushed(4);
        ASSERT_NE(s->pushDistance, 0) << "the blow staggers him";
        // On the rampart too the distance must run down to 0, or he would never get back to the
        // standing pose checked below.
        frames(*s, [&] { return s->pushDistance == 0; });
        if (c.slides)
            EXPECT_GT(s->x(), 310) << "a short slide to the right";
        else
            EXPECT_DOUBLE_EQ(s->x(), 300) << "a slide along the rampart would carry him off its end";
        EXPECT_EQ(pose(*s), s->myCaptainObject->ANIMFRAME_STANDING) << "and he stands again";
        s->removeFromParent(true);
        battle->enemySailorsArray.clear();
    }
    battle->isSiegeBattle = false;
}
