/*
 * Runs the staging around a land battle on a virtual clock: the march in, the music, the
 * stretcher, the colossus duel and the field catapults. The fixture builds a battle whose turn
 * steps are only counted, so the timed scenes play without the fighting starting. Tests call
 * open() to let the armies be set up, start one scene, then advance the clock to just before and
 * onto its key moments. Army sizes and siege settings go into the player, computer and game
 * objects before the battle is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/seaPhases/BattleFixture.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SoundRecorder.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"

namespace {

using battletest::BattleFixture;

// The battle with its turns and themes counted.
class CountingBattle : public LandBattle {
public:
    // The two turn steps are replaced by counters, so no turn is played and none leads to another.
    // The theme is counted and still played, because its rescheduling is part of what is tested.
    int turns = 0, themes = 0, turnEnds = 0;
    void doNextTurn() override { ++turns; }
    void endTurn() override { ++turnEnds; }
    void playLandBattleTheme() override {
        ++themes;
        LandBattle::playLandBattleTheme();
    }
};

class LandBattleStagingTest : public BattleFixture {
protected:
    std::unique_ptr<SoundsGuard> sounds;
    std::shared_ptr<CountingBattle> battle;
    // The base builds the game, hub and captains first; the sound recorder, music manager and
    // result record are then added for the battle to use. Four light troops face three heavy ones,
    // so each side has soldiers besides its leader.
    void SetUp() override {
        BattleFixture::SetUp();
        sounds = std::make_unique<SoundsGuard>();
        GlobalVars::musicManager = std::make_shared<MusicManager>();
        game->battleResultObj = std::make_shared<BattleResultRecord>();
        game->playerCaptainObject = player;
        player->troopsLight = 4;
        computer->troopsHeavy = 3;
    }
    // The battle is released while the world around it still exists, and the sound guard goes last
    // so that it covers the whole teardown.
    void TearDown() override {
        battle.reset();
        BattleFixture::TearDown();
        sounds.reset();
    }
    // The 1200 ms let the delayed setup of the armies finish. Tests that read soldiers or
    // catapults right after this call depend on it.
    void open() {
        battle = std::make_shared<CountingBattle>();
        hub->landBattle = battle;
        harness.stage().addChild(battle);
        harness.advance(1200);
    }
};

TEST_F(LandBattleStagingTest, TwoBarsStartTheBattleOnceAndTheArmiesMarchIn) {
    open();
    auto first = std::make_shared<LandButtonsPanel>();
    auto second = std::make_shared<LandButtonsPanel>();
    harness.stage().addChild(first);
    harness.stage().addChild(second);
    // The two steps find the start at exactly 3000 ms after the bars appear: still PRE_BATTLE at
    // 2999, ARRIVE one later.
    harness.advance(2999);
    EXPECT_EQ(battle->battlePhase, BattlePhases::PRE_BATTLE);
    harness.advance(1);
    EXPECT_EQ(battle->battlePhase, BattlePhases::ARRIVE);
    EXPECT_TRUE(sounds->sounds->wasPlayed("BigDrums"));
    // The last figure in the array is a common soldier and the first is the leader, which is why
    // one marches and the other stays.
    Sailor* troop = battle->mySailorsArray.back().get();
    EXPECT_TRUE(troop->isMoving) << "the soldiers march in";
    EXPECT_FALSE(battle->mySailorsArray.front()->isMoving) << "a leader off the field stays off screen";
    EXPECT_FALSE(battle->enemySailorsArray.front()->isMoving);
    harness.advance(500);
    EXPECT_TRUE(sounds->sounds->wasPlayed("squadYell1"));
    harness.advance(2000);
    EXPECT_TRUE(sounds->sounds->wasPlayed("squadYell4"));
    harness.advance(800);
    EXPECT_EQ(battle->turns, 1) << "the first turn 3300 ms after the start, once for two bars";
    // The steps since the start add up to 500 + 2000 + 800 + 4700 = 8000 ms. The 6 s after that
    // would show a second first turn if the other bar had started the battle as well.
    harness.advance(4700);
    EXPECT_EQ(battle->themes, 1) << "the themes 8 s after the start";
    harness.advance(6000);
    EXPECT_EQ(battle->turns, 1);
    EXPECT_GE(troop->x(), troop->startX - 1);
    EXPECT_LE(troop->x(), troop->startX + 1) << "at its post";
}

TEST_F(LandBattleStagingTest, AStartAskedBeforeTheArmiesStandWaitsForThem) {
    battle = std::make_shared<CountingBattle>();
    hub->landBattle = battle;
    harness.stage().addChild(battle);
    // The start is asked for right after the battle joins the stage, before its armies exist. It
    // is kept and not lost: the phase stays as it is and changes once the figures stand.
    battle->beginBattle();
    EXPECT_EQ(battle->battlePhase, BattlePhases::PRE_BATTLE);
    harness.advance(1150);
    EXPECT_EQ(battle->battlePhase, BattlePhases::ARRIVE);
    for (const auto& f : battle->enemySailorsArray)
        if (f->cType != CharacterTypes::CAPTAIN) {
            EXPECT_TRUE(f->isMoving) << "the last figures march too";
        }
}

TEST_F(LandBattleStagingTest, TheThemeLoopReschedulesAndKeepsAPlayingTheme) {
    player->troopsLight = computer->troopsHeavy = 0;
    open();
    auto& music = *GlobalVars::musicManager;
    // Theme 5 (27 s) with the longest gap, then theme 5 again with the shortest.
    auto script = [](std::initializer_list<double> draws) {
        // Each change of theme takes two draws, the first for the theme and the second for the
        // gap. Here 0.5 gives theme 5 and 0.0 theme 1; the gap runs from 3 s at 0.0 to 10 s at
        // 0.9999.
        RandomStreams::setCosmetic(std::make_shared<ScriptedRandomSource>(draws));
    };
    script({0.5, 0.9999});
    battle->playLandBattleTheme();
    EXPECT_EQ(music.currentTheme, "LandBattleTheme5");
    const auto played = sounds->sounds->played.size();
    harness.advance(27000 + 10000 - 1);
    EXPECT_EQ(battle->themes, 1);
    // The script is replaced one millisecond before the change is due, because the draws are taken
    // when the change happens and not when it is scheduled.
    script({0.5, 0.0});
    harness.advance(1);
    EXPECT_EQ(battle->themes, 2) << "the theme's length and the gap later";
    EXPECT_EQ(music.currentTheme, "LandBattleTheme5");
    EXPECT_EQ(sounds->sounds->played.size(), played) << "the theme already playing plays on";
    harness.advance(27000 + 3000 - 1);
    script({0.0, 0.0});
    harness.advance(1);
    EXPECT_EQ(battle->themes, 3) << "the next change is still scheduled";
    EXPECT_EQ(music.currentTheme, "LandBattleTheme1");
    RandomStreams::setCosmetic(nullptr);

    game->currentQuestObject->finalBattle = true;
    battle->playLandBattleTheme();
    EXPECT_EQ(music.currentTheme, "Antares2");
    // The pending change of theme is held in a global and would outlive this battle, so it is
    // cancelled by hand.
    GlobalVars::battleMusicTimeout.cancel();
}

TEST_F(LandBattleStagingTest, TheStretcherCarriesTheFallenOffAndDecidesTheBattle) {
    for (bool hero : {true, false}) {
        SCOPED_TRACE(hero ? "the player's leader falls" : "the computer's leader falls");
        // Each round builds its own world and tears it down at the end, so the result written for
        // the first fallen leader cannot pass for the second's.
        SetUp();
        open();
        Sailor* fallen = (hero ? battle->mySailorsArray : battle->enemySailorsArray).front().get();
        fallen->setPosition(hero ? 400 : 620, 600);
        battle->addStretcher(hero, fallen);
        ASSERT_TRUE(battle->stretcher);
        EXPECT_TRUE(battle->stretcherInProgress);
        EXPECT_EQ(battle->stretcher->parent(), battle->sailorsLayer.get()) << "behind every figure";
        // The stretcher starts 1000 outside the fallen leader on his own army's side: at 400 -
        // 1000 = -600 for the player and at 620 + 1000 = 1620 for the computer.
        EXPECT_DOUBLE_EQ(battle->stretcher->x(), hero ? 400 - 1000 : 620 + 1000);
        EXPECT_DOUBLE_EQ(battle->stretcher->y(), 600 - 48);
        harness.advance(2000);
        EXPECT_NEAR(battle->stretcher->x(), fallen->x() - 2, 1);
        Sailor* comrade = (hero ? battle->mySailorsArray : battle->enemySailorsArray).back().get();
        EXPECT_TRUE(comrade->isFleeing) << "the fallen leader's army runs";
        EXPECT_FALSE((hero ? battle->enemySailorsArray : battle->mySailorsArray).back()->isFleeing);
        harness.advance(2000);
        EXPECT_NEAR(fallen->x(), battle->stretcher->x(), 1) << "carried along";
        EXPECT_FALSE(game->battleResultObj->battleComplete);
        // The scene takes a little over 5 s: 2 s to reach the fallen, then the way off. Only once
        // the stretcher is gone does the phase turn to BATTLE_OVER, and the result is written
        // after a further pause.
        harness.advance(1100);
        EXPECT_FALSE(battle->stretcherInProgress);
        EXPECT_EQ(battle->stretcher, nullptr);
        EXPECT_EQ(battle->battlePhase, BattlePhases::BATTLE_OVER);
        harness.advance(2100); // the winners' pose, then the result is written
        EXPECT_TRUE(game->battleResultObj->battleComplete);
        EXPECT_EQ(game->battleResultObj->battleWonByPlayer, !hero);
        EXPECT_EQ(battle->battlePhase, BattlePhases::BATTLE_OVER);
        TearDown();
    }
}

TEST_F(LandBattleStagingTest, TheColossusDuelIsStagedAndEnds) {
    open();
    // This backdrop is put up only so that the duel finds one already there and has to replace it.
    battle->addSpecialQuad(true); // a power's backdrop in the leader's colours
    ASSERT_TRUE(battle->SpecialQuad);
    EXPECT_EQ(battle->SpecialQuad->vertexColor(0), player->clothesColorB);
    EXPECT_EQ(battle->SpecialQuad->vertexColor(3), player->clothesColorA);
    battle->startColossusFight();
    EXPECT_TRUE(battle->colossusBattleInProgress);
    ASSERT_TRUE(battle->SpecialQuad);
    EXPECT_EQ(battle->SpecialQuad->vertexColor(0), 0u) << "a black backdrop replaces it";
    ASSERT_TRUE(battle->summoningCircle);
    // A lower child index is drawn earlier, so the order from the back is backdrop, circle, debris
    // layer. The black backdrop must lie under the circle or it would cover it.
    const int debris = battle->getChildIndex(battle->debrisLayer.get());
    EXPECT_EQ(battle->getChildIndex(battle->summoningCircle.get()), debris - 1) << "just below the blood";
    EXPECT_LT(battle->getChildIndex(battle->SpecialQuad.get()), debris - 1);
    EXPECT_EQ(battle->summoningCircle->blendMode(), platform::BlendMode::Add);
    EXPECT_DOUBLE_EQ(battle->summoningCircle->x(), 512);
    EXPECT_DOUBLE_EQ(battle->summoningCircle->y(), 384 + 250);
    harness.advance(2000);
    EXPECT_EQ(GlobalVars::musicManager->currentTheme, "ColossusTheme");
    EXPECT_NEAR(battle->summoningCircle->alpha(), 0, 1e-9);
    harness.advance(3000);
    EXPECT_NEAR(battle->summoningCircle->alpha(), 0.5, 0.01);

    // The ending comes in steps: at 3000 ms the turn ends and the backdrop is gone, while the
    // circle and colossusBattleInProgress last a little longer. Code that runs at the end of the
    // turn therefore still sees the duel as in progress.
    battle->endColossusFight();
    harness.advance(2999);
    EXPECT_EQ(battle->turnEnds, 0);
    EXPECT_TRUE(battle->summoningCircle);
    harness.advance(1);
    EXPECT_EQ(battle->turnEnds, 1) << "the turn goes on 3 s after the duel";
    EXPECT_EQ(battle->SpecialQuad, nullptr) << "the backdrop has faded away";
    EXPECT_TRUE(battle->colossusBattleInProgress);
    harness.advance(1000);
    EXPECT_EQ(battle->summoningCircle, nullptr) << "the circle has faded 3 s after the end";
    // The circle's texture pack is released together with the circle, so the large picture is not
    // kept after the duel.
    EXPECT_EQ(TexturePack::getTexturePack("summoningCircle", "summoningCircle"), nullptr);
    EXPECT_FALSE(battle->colossusBattleInProgress);
    EXPECT_EQ(battle->themes, 1) << "the battle themes come back";
    GlobalVars::battleMusicTimeout.cancel();
}

TEST_F(LandBattleStagingTest, TheFieldCatapultsRollInAndOutAsManyAsBrought) {
    // The siege flag and the number of catapults are set before open(), since the battle takes
    // them over while it is being set up.
    game->isSiegeBattle = true;
    player->catapults = 1;
    open();
    ASSERT_EQ(battle->maxLandCatapults, 1);
    ASSERT_TRUE(battle->catapultLand1);
    // The position after setup is the catapult's final place. Rolling in first moves it to the
    // left of that and brings it back within 3.1 s; leaving takes it off to the left again.
    const double place = battle->catapultLand1->x();
    battle->bringIncatapultLand();
    EXPECT_TRUE(battle->catapultLand1->visible());
    EXPECT_EQ(battle->catapultLand2, nullptr) << "only the one it brought";
    EXPECT_LT(battle->catapultLand1->x(), place);
    harness.advance(3100);
    EXPECT_NEAR(battle->catapultLand1->x(), place, 0.5);
    battle->leaveCatapultLand();
    harness.advance(3100);
    EXPECT_LT(battle->catapultLand1->x(), place - 200);
}

} // namespace
