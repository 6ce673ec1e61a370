// The battle powers on the virtual clock: the dispatch and the two steps of
// each power (its pictures, the essence spent at its effect, the next stage
// after its delay), the flights of fear and the drums, the raising and the
// healing counts, the strike rule with its leader rule and fallback, and the
// besieger's blows on the walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/Special.h"
#include "com/game/seaPhases/BattleFixture.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SoundRecorder.h"
#include "com/twsTools/utils/RandomSource.h"
#include "platform/display/Sprite.h"

namespace {

using battletest::BattleFixture;

// Every draw the same: 0 passes every chance, a draw near 1 fails them.
class SteadyDraw : public RandomSource {
public:
    explicit SteadyDraw(double v) : v_(v) {}
    double next() override { return v_; }

private:
    double v_;
};

// The menu of the moment, keeping the popup lines it is asked to show.
class PopupBook : public WorldMenu {
public:
    std::vector<std::string> lines;
    void addPopupText(const std::string& text, int kind, int, bool) override {
        lines.push_back(text + " #" + std::to_string(kind));
    }
};

class LandBattlePowersTest : public BattleFixture {
protected:
    std::shared_ptr<PopupBook> popups = std::make_shared<PopupBook>();
    std::unique_ptr<SoundsGuard> sounds;
    std::shared_ptr<LandBattle> battle;

    void SetUp() override {
        BattleFixture::SetUp();
        saved->gameMode = GameModes::CAMPAIGN;
        game->playerCaptainObject = player;
        sounds = std::make_unique<SoundsGuard>();
        GlobalVars::currentMenu = popups;
    }
    void TearDown() override {
        battle.reset();
        BattleFixture::TearDown();
        sounds.reset();
    }
    // Both armies on the field, standing, at a millisecond a frame.
    void start() {
        battle = openBattleWithArmiesStanding();
        // The stage after a power is the order selection, which waits.
        battle->battleStage = 0;
    }
    // Leaders replaced stay alive: records of the last battle still point at them.
    std::vector<std::shared_ptr<SailorObject>> retired;
    void useComputerLeader(int number) {
        if (computer->characterNum == number) return;
        retired.push_back(computer);
        computer = std::make_shared<SailorObject>(number, CharacterTypes::CAPTAIN);
        game->computerCaptainObject = computer;
    }
    SailorObject& caster(bool hero) { return hero ? *player : *computer; }
    LandBattle::Figures& own(bool hero) { return hero ? battle->mySailorsArray : battle->enemySailorsArray; }
    LandBattle::Figures& foes(bool hero) { return hero ? battle->enemySailorsArray : battle->mySailorsArray; }
    void cast(bool hero, const std::string& order, int power) {
        if (caster(hero).checkSpells(power) == 0) caster(hero).addSpell(power); // level 1
        caster(hero).currentEssence = caster(hero).maxEssence = 5;
        (hero ? battle->heroOrders : battle->enemyOrders) = order;
        battle->doSpecial(hero);
    }
    int specials(const std::string& kind) const {
        int n = 0;
        for (int i = 0; i < battle->specialsLayer->numChildren(); ++i)
            if (auto s = std::dynamic_pointer_cast<Special>(battle->specialsLayer->childAt(i)))
                if (s->specialType == kind && !s->killed()) ++n;
        return n;
    }
    static int fleeing(const LandBattle::Figures& side) {
        return int(std::count_if(side.begin(), side.end(), [](const auto& f) { return f->isFleeing; }));
    }
    // Soldiers who run whenever they are told to.
    static void faintHearted(const LandBattle::Figures& side) {
        for (const auto& f : side)
            f->myCaptainObject->individualMorale = 0;
    }
};

TEST_F(LandBattlePowersTest, EachPowerShowsPaysAtItsEffectAndHandsOnAfterItsDelay) {
    player->troopsLight = computer->troopsLight = 4;
    start();
    struct Case {
        const char* order;
        int power;
        double effectMs, nextMs;
        const char* kind; // the pictures asked for at the first step
        int pictures;     // at level 1
    };
    const Case cases[] = {
        {"leadership", tomeOfSpells::LEADERSHIP, 50, 7000, "", 0},
        {"causeFear", tomeOfSpells::CAUSE_FEAR, 4000, 3000, "reaper", 1},
        {"warDrums", tomeOfSpells::WAR_DRUMS, 2000, 4000, "", 0},
        {"raiseDead", tomeOfSpells::RAISE_DEAD, 1000, 3000, "", 0},
        {"massHeal", tomeOfSpells::MASS_HEAL, 1000, 2000, "godBeam", 1},
        {"callLightning", tomeOfSpells::CALL_LIGHTNING, 3000, 4000, "cloud", 1},
        {"ironGauntlets", tomeOfSpells::IRON_GAUNTLETS, 2600, 3000, "ironGauntlets", 10},    // 5 + 45/10 up
        {"summonCritters", tomeOfSpells::SUMMON_CRITTERS, 2800, 4000, "summonCritters", 16}, // 4 x 4
        {"airstrike", tomeOfSpells::AIRSTRIKE, 3500, 3000, "dragon", 2},
    };
    for (bool hero : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.order) + (hero ? " by the player" : " by the computer"));
            ASSERT_TRUE(battle->checkSpecialOrders(c.order));
            battle->heroSpecialUsedThisTurn = battle->enemySpecialUsedThisTurn = false;
            battle->battleStage = 0;
            const int before = *c.kind ? specials(c.kind) : 0;
            const int epoch = battle->stageEpoch();
            cast(hero, c.order, c.power);
            EXPECT_TRUE(hero ? battle->heroSpecialUsedThisTurn : battle->enemySpecialUsedThisTurn);
            EXPECT_FALSE(hero ? battle->enemySpecialUsedThisTurn : battle->heroSpecialUsedThisTurn);
            if (*c.kind) {
                EXPECT_EQ(specials(c.kind) - before, c.pictures);
            }
            if (std::string(c.order) == "airstrike") {
                EXPECT_EQ(specials("meteor"), 2) << "a meteor for every dragon";
            }
            ASSERT_TRUE(battle->SpecialQuad) << "the backdrop shows";
            harness.advance(c.effectMs - 1);
            EXPECT_EQ(caster(hero).currentEssence, 5) << "nothing is paid before the effect";
            harness.advance(1);
            EXPECT_EQ(caster(hero).currentEssence, 4);
            harness.advance(c.nextMs - 1);
            EXPECT_EQ(battle->stageEpoch(), epoch) << "the turn waits for the power";
            harness.advance(1);
            EXPECT_NE(battle->stageEpoch(), epoch) << "the next stage";
            harness.advance(1000);
        }
    // No power named: nothing happens.
    const int epoch = battle->stageEpoch();
    battle->heroOrders = BattleOrders::FLEE;
    battle->doSpecial(true);
    harness.advance(10000);
    EXPECT_EQ(battle->stageEpoch(), epoch);
    EXPECT_EQ(player->currentEssence, 4);
}

TEST_F(LandBattlePowersTest, LeadershipRalliesTheCastersArmyAndIsVoidInAConquest) {
    player->troopsLight = 3;
    start();
    player->crewMorale = 20;
    cast(true, BattleOrders::LEADERSHIP, tomeOfSpells::LEADERSHIP);
    harness.advance(50);
    EXPECT_EQ(player->crewMorale, 20 + 60) << "the level's hit chance";
    EXPECT_EQ(specials(Special::SPECIAL_LEADER), 1);
    harness.advance(7000);

    saved->gameMode = GameModes::CONQUER_THE_REALM;
    battle->battleStage = 0;
    const int epoch = battle->stageEpoch();
    battle->killSpecialQuad();
    const int riders = specials(Special::SPECIAL_LEADER);
    cast(true, BattleOrders::LEADERSHIP, tomeOfSpells::LEADERSHIP);
    EXPECT_FALSE(battle->SpecialQuad) << "no backdrop";
    harness.advance(299);
    EXPECT_EQ(battle->stageEpoch(), epoch);
    harness.advance(1);
    EXPECT_NE(battle->stageEpoch(), epoch) << "the next stage after 300 ms";
    EXPECT_EQ(specials(Special::SPECIAL_LEADER), riders) << "no rider";
    harness.advance(8000);
    EXPECT_EQ(player->currentEssence, 5) << "nothing paid";
    EXPECT_EQ(player->crewMorale, 80) << "no morale";
}

// Fear and the drums: told to run, the living soldiers of the foe run;
// leaders never, nor the undead host, nor the defenders of a siege.
TEST_F(LandBattlePowersTest, FearAndTheDrumsPutTheFoeToFlightSaveTheUndeadAndTheDefenders) {
    struct Case {
        const char* what;
        const char* order;
        int power;
        int foeLeader;
        bool siegeDefenders;
        bool fearless;
    };
    const Case cases[] = {
        {"fear in the field", "causeFear", tomeOfSpells::CAUSE_FEAR, 4, false, false},
        {"drums in the field", "warDrums", tomeOfSpells::WAR_DRUMS, 4, false, false},
        {"fear on the undead", "causeFear", tomeOfSpells::CAUSE_FEAR, 10, false, true},
        {"drums on the undead", "warDrums", tomeOfSpells::WAR_DRUMS, 10, false, true},
        {"fear on the castle's defenders", "causeFear", tomeOfSpells::CAUSE_FEAR, 4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useComputerLeader(c.foeLeader);
        game->isSiegeBattle = c.siegeDefenders;
        player->troopsLight = computer->troopsLight = 5;
        start();
        computer->crewMorale = 50;
        faintHearted(battle->enemySailorsArray);
        popups->lines.clear();
        {
            RandomStreams::Override every(std::make_shared<SteadyDraw>(0));
            cast(true, c.order, c.power);
            if (std::string(c.order) == "warDrums") {
                // Level 1: the caster gains 40, the foe loses 20 (the undead stay at the top).
                EXPECT_EQ(computer->crewMorale, c.fearless ? 100 : 30);
            }
            harness.advance(4000);
        }
        EXPECT_EQ(player->currentEssence, 4) << "paid all the same";
        const int fled = fleeing(battle->enemySailorsArray);
        const bool expectFlight = !c.fearless && !c.siegeDefenders;
        EXPECT_EQ(fled, expectFlight ? int(battle->enemySailorsArray.size()) - 1 : 0) << "all but the leader";
        EXPECT_FALSE(battle->enemySailorsArray.front()->isFleeing) << "a leader stands";
        if (c.fearless) {
            const std::string& line =
                std::string(c.order) == "causeFear" ? LandBattle::FEARLESS_POPUP : LandBattle::DRUMLESS_POPUP;
            EXPECT_EQ(popups->lines, std::vector<std::string>{line + " #1"}) << "one plain popup";
        } else {
            EXPECT_TRUE(popups->lines.empty());
        }
        harness.advance(4000);
        battle->killMe();
        hub->landBattle = nullptr;
        game->isSiegeBattle = false;
        player->currentEssence = 5;
    }
}

TEST_F(LandBattlePowersTest, TheDrumsOfASmallBandReachOnlyAsManyOfTheFoe) {
    player->troopsLight = 2; // with the leader, 3 figures
    computer->troopsLight = 19;
    start();
    ASSERT_EQ(battle->mySailorsArray.size(), 3u);
    ASSERT_EQ(battle->enemySailorsArray.size(), 20u);
    faintHearted(battle->enemySailorsArray);
    {
        RandomStreams::Override every(std::make_shared<SteadyDraw>(0));
        cast(true, BattleOrders::WAR_DRUMS, tomeOfSpells::WAR_DRUMS);
        harness.advance(2000);
    }
    const auto& foes = battle->enemySailorsArray;
    for (std::size_t i = 0; i < foes.size(); ++i)
        EXPECT_EQ(foes[i]->isFleeing, i == 1 || i == 2) << i; // the leader at 0 stands
}

// Fifteen soldiers lost (two of them running still), ten to raise: eleven
// rise, first in the list first; the runners are no longer among the fled,
// and the battle's record and the army agree on who is gone.
TEST_F(LandBattlePowersTest, RaiseDeadRaisesOneMoreThanItsNumberAndForgetsTheirFlight) {
    game->battleResultObj = std::make_shared<BattleResultRecord>();
    player->troopsLight = 20;
    start();
    auto& mine = battle->mySailorsArray;
    ASSERT_EQ(mine.size(), 21u);
    mine[2]->beginFleeing(0, true, true);
    mine[3]->beginFleeing(0, true, true);
    for (std::size_t i = 4; i < 17; ++i)
        mine[i]->doDeath();
    ASSERT_EQ(battle->playerTroopsFledArray.size(), 2u);
    ASSERT_EQ(player->troopsLight, 20 - 13) << "the runners are still running";
    cast(true, BattleOrders::RAISE_DEAD, tomeOfSpells::RAISE_DEAD); // level 1: 10
    harness.advance(1000);
    int raised = 0;
    for (const auto& f : mine)
        if (f->undead) ++raised;
    EXPECT_EQ(raised, 11);
    for (std::size_t i = 2; i < 13; ++i)
        EXPECT_TRUE(mine[i]->undead && !mine[i]->isDead && !mine[i]->isFleeing) << "in list order: " << i;
    EXPECT_TRUE(battle->playerTroopsFledArray.empty()) << "the raised no longer count as fled";
    harness.advance(3000);
    EXPECT_EQ(player->troopsLight, 20 - 15 + 11);
    EXPECT_EQ(player->currentCrew, 1 + player->troopsLight) << "recounted";
    EXPECT_EQ(game->battleResultObj->currentCaptainObject.deadTroopsLight, 15 - 11)
        << "the raised are not lost";
    battle->returnTroops();
    EXPECT_EQ(player->troopsLight, 20 - 15 + 11) << "nobody comes back twice";
}

TEST_F(LandBattlePowersTest, MassHealHealsTheLivingOfTheFirstShareOfTheList) {
    player->troopsLight = 36; // 37 figures
    start();
    auto& mine = battle->mySailorsArray;
    ASSERT_EQ(mine.size(), 37u);
    for (const auto& f : mine)
        f->myCaptainObject->currentHealth = 1;
    mine[4]->isDead = true;
    cast(true, BattleOrders::MASS_HEAL, tomeOfSpells::MASS_HEAL); // level 1: 25 %
    harness.advance(1000);
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const bool healed = i <= 9 && i != 4;
        EXPECT_EQ(mine[i]->myCaptainObject->currentHealth > 1, healed) << i;
    }
    EXPECT_EQ(player->currentHealth, 1 + player->maxHealth / 2) << "a leader regains half";
    EXPECT_EQ(mine[1]->myCaptainObject->currentHealth, mine[1]->myCaptainObject->maxHealth);
}

// The strike rule with every draw passing, then every draw failing.
TEST_F(LandBattlePowersTest, StrikingPowersFollowTheStrikeLeaderAndFallbackRules) {
    struct Case {
        const char* order;
        int power;
        bool fallbackInSiege;
    };
    const Case cases[] = {
        {"callLightning", tomeOfSpells::CALL_LIGHTNING, true},
        {"ironGauntlets", tomeOfSpells::IRON_GAUNTLETS, true},
        {"summonCritters", tomeOfSpells::SUMMON_CRITTERS, false},
        {"airstrike", tomeOfSpells::AIRSTRIKE, false},
    };
    for (const Case& c : cases)
        for (bool leaderOnField : {false, true})
            for (double draw : {0.0, 0.999}) {
                SCOPED_TRACE(std::string(c.order) + (leaderOnField ? ", the foe's leader on the field" : "") +
                             (draw == 0 ? ", every draw passes" : ", every draw fails"));
                player->troopsLight = 3;
                computer->troopsLight = 6;
                start();
                battle->computerLeaderInBattle = leaderOnField;
                auto& foes = battle->enemySailorsArray;
                foes[2]->isDead = true; // a fallen soldier is never struck by the rule
                std::vector<int> health;
                for (const auto& f : foes)
                    health.push_back(f->myCaptainObject->currentHealth);
                {
                    RandomStreams::Override every(std::make_shared<SteadyDraw>(draw));
                    cast(true, c.order, c.power);
                    harness.advance(3500);
                }
                std::vector<bool> hurt;
                for (std::size_t i = 0; i < foes.size(); ++i)
                    hurt.push_back(foes[i]->myCaptainObject->currentHealth < health[i]);
                for (std::size_t i = 1; i < foes.size(); ++i)
                    if (i != 2 && draw == 0) {
                        EXPECT_TRUE(hurt[i]) << i;
                    }
                EXPECT_FALSE(hurt[2]);
                // The leader: struck when the draw passes (he stands or not) and
                // whenever he stands on the field, alive.
                EXPECT_EQ(hurt[0], draw == 0 || leaderOnField) << "the leader";
                if (draw != 0 && !leaderOnField) {
                    // Nobody struck: the fallback's one index (the last, by the draw),
                    // struck outside a siege.
                    EXPECT_EQ(std::count(hurt.begin(), hurt.end(), true), 1);
                    EXPECT_TRUE(hurt.back());
                }
                harness.advance(5000);
                battle->killMe();
                hub->landBattle = nullptr;
                player->currentEssence = 5;
                computer->currentHealth = computer->maxHealth;
            }
}

// In a siege, lightning spares the soldiers at the wall; critters and the
// airstrike that find nobody go without.
TEST_F(LandBattlePowersTest, InASiegeLightningSparesTheWallAndCrittersFindNobody) {
    struct Case {
        const char* order;
        int power;
        bool playerDefends; // the caster is the computer, the attacker
        int struck;         // by the fallback, every draw failing
    };
    const Case cases[] = {
        {"callLightning", tomeOfSpells::CALL_LIGHTNING, false, 0}, // all at the wall
        {"summonCritters", tomeOfSpells::SUMMON_CRITTERS, false, 0},
        {"airstrike", tomeOfSpells::AIRSTRIKE, true, 0}, // the defender casts at the besiegers
        {"ironGauntlets", tomeOfSpells::IRON_GAUNTLETS, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        game->isSiegeBattle = true;
        game->playerBeingInvaded = c.playerDefends;
        player->troopsLight = computer->troopsLight = 4;
        start();
        battle->playerLeaderInBattle = battle->computerLeaderInBattle = false;
        // The defender casts at the besiegers.
        const bool hero = c.playerDefends;
        auto& targets = foes(hero);
        for (const auto& f : targets)
            f->closeToWall = true;
        std::vector<int> health;
        for (const auto& f : targets)
            health.push_back(f->myCaptainObject->currentHealth);
        {
            RandomStreams::Override every(std::make_shared<SteadyDraw>(0.999));
            cast(hero, c.order, c.power);
            harness.advance(3500);
        }
        int hurt = 0;
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (targets[i]->myCaptainObject->currentHealth < health[i]) ++hurt;
        EXPECT_EQ(hurt, c.struck);
        harness.advance(5000);
        battle->killMe();
        hub->landBattle = nullptr;
        game->isSiegeBattle = false;
    }
}

// Gauntlets and dragons of the besieger batter all three sections and hand
// the turn over at once; the dragons also knock back the defenders they hit.
TEST_F(LandBattlePowersTest, TheBesiegersGauntletsAndDragonsBatterTheWallsAndHandOverAtOnce) {
    struct Case {
        const char* order;
        int power;
        double effectMs;
        bool playerDefends;
        int wallDamage; // level 1
        bool defendersStruck;
    };
    const Case cases[] = {
        {"ironGauntlets", tomeOfSpells::IRON_GAUNTLETS, 2600, false, int(4 * 1.5), false},
        {"airstrike", tomeOfSpells::AIRSTRIKE, 3500, false, 6, true},
        {"ironGauntlets", tomeOfSpells::IRON_GAUNTLETS, 2600, true, int(4 * 1.5), false},
        {"airstrike", tomeOfSpells::AIRSTRIKE, 3500, true, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + (c.playerDefends ? " by the computer" : " by the player"));
        game->isSiegeBattle = true;
        game->playerBeingInvaded = c.playerDefends;
        player->troopsLight = computer->troopsLight = 4;
        start();
        const bool hero = !c.playerDefends; // the attacker casts
        const int left = battle->leftWallStrength, middle = battle->middleWallStrength,
                  right = battle->rightWallStrength;
        auto& defenders = foes(hero);
        std::vector<int> health;
        for (const auto& f : defenders)
            health.push_back(f->myCaptainObject->currentHealth);
        const int epoch = battle->stageEpoch();
        {
            RandomStreams::Override every(std::make_shared<SteadyDraw>(0));
            cast(hero, c.order, c.power);
            harness.advance(c.effectMs - 1);
            EXPECT_EQ(battle->stageEpoch(), epoch);
            harness.advance(1);
        }
        EXPECT_NE(battle->stageEpoch(), epoch) << "the siege turn goes on at once";
        EXPECT_EQ(left - battle->leftWallStrength, c.wallDamage);
        EXPECT_EQ(middle - battle->middleWallStrength, c.wallDamage);
        EXPECT_EQ(right - battle->rightWallStrength, c.wallDamage);
        int hurt = 0;
        for (std::size_t i = 1; i < defenders.size(); ++i)
            if (defenders[i]->myCaptainObject->currentHealth < health[i]) ++hurt;
        EXPECT_EQ(hurt, c.defendersStruck ? int(defenders.size()) - 1 : 0);
        harness.advance(5000);
        battle->killMe();
        hub->landBattle = nullptr;
        game->isSiegeBattle = false;
    }
}

// A watchdog that moved the turn on while a power gathered takes it from
// the power: nothing is paid, nothing struck, no second advance.
TEST_F(LandBattlePowersTest, APowerOvertakenByTheMachineIsDropped) {
    player->troopsLight = computer->troopsLight = 3;
    start();
    cast(true, BattleOrders::CALL_LIGHTNING, tomeOfSpells::CALL_LIGHTNING);
    harness.advance(1000);
    battle->battleStage = 0;
    battle->doNextBattleStage();
    const int epoch = battle->stageEpoch();
    harness.advance(8000);
    EXPECT_EQ(player->currentEssence, 5);
    EXPECT_EQ(battle->stageEpoch(), epoch);
}

} // namespace
