// A tournament bout in the real game: the instructions and "Begin", the
// arrival, the bar, the action chain on the virtual clock, the edges, the
// end and the hand-back, and the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "com/game/seaPhases/DuelFixture.h"
#include "com/game/world/TournamentRecord.h"

namespace {

using duel::drawFor;

// A bout is played from its instruction card to the hand-back of points, on a clock that moves
// when the test advances it. startBout opens the duel and pressBegin starts the fight; after that,
// play presses a bar button and supplies the random draws that the action and the computer's
// answer will take. Positions and poses are read from the two Duelers, while health lives in the
// leaders' records on the game object. Times are measured with until, which gives the milliseconds
// that passed before its condition held, or a negative number if it never did.
class CaptainBattlePlayTest : public duel::DuelFixture {
protected:
    Dueler& hero() { return *duel()->heroCharacter; }
    Dueler& foe() { return *duel()->villainCharacter; }
    // Counts repeats, where wasPlayed tells just whether a sound was heard; this is how a test
    // shows that a duel ended once and not twice.
    long timesPlayed(const std::string& key) const {
        const auto& p = sounds->sounds->played;
        return std::count(p.begin(), p.end(), key);
    }
    // Poses are numbered from 1 in these tests, while currentFrame starts at 0.
    int shownFrame(Dueler& d) { return d.characterAnim->currentFrame() + 1; }
};

TEST_F(CaptainBattlePlayTest, ABoutWaitsForBeginThenBothArriveAndThePlayerMovesFirst) {
    startBout(3);
    // A fatal assertion inside a helper leaves the helper but not the test, so the test has to
    // stop here itself before it touches a duel that may not exist.
    ASSERT_FALSE(HasFatalFailure());
    CaptainBattle& phase = *duel();
    EXPECT_FALSE(phase.colossusDuel);
    EXPECT_EQ(phase.battlePhase, CaptainBattle::PRE_BATTLE);
    EXPECT_EQ(phase.groundY, 748);
    ASSERT_TRUE(phase.heroCharacter && phase.villainCharacter);
    EXPECT_DOUBLE_EQ(hero().x(), -110);
    EXPECT_DOUBLE_EQ(foe().x(), 110);
    EXPECT_DOUBLE_EQ(hero().y(), 428) << "both stand 320 above the ground line, clear of the bar";
    EXPECT_DOUBLE_EQ(foe().y(), 428);
    EXPECT_FALSE(hero().visible()) << "hidden until they arrive";
    EXPECT_EQ(hero().fallOffPointL, 1050) << "the player visits the arena";
    EXPECT_EQ(hero().fallOffPointR, 950);
    EXPECT_EQ(hero().characterAnim->numFrames(), 20) << "the duellist's twenty poses";
    EXPECT_EQ(game->myCaptainObject->ANIMFRAME_STANDING, 1) << "the duel's pose set";
    EXPECT_EQ(game->myCaptainObject->currentDuelHealth, 10);
    ASSERT_TRUE(phase.instructionsPanel);
    EXPECT_EQ(phase.instructionsPanel->parent(), &phase) << "fixed on screen, not in the arena";
    h->advance(400);
    EXPECT_FALSE(phase.buttonReady) << "Begin waits for the card to settle";
    h->advance(200);
    ASSERT_TRUE(phase.buttonReady);
    EXPECT_DOUBLE_EQ(phase.buttonReady->x(), 512);
    EXPECT_DOUBLE_EQ(phase.buttonReady->y(), 384 + 240);

    h->advance(20000);
    EXPECT_EQ(phase.battlePhase, CaptainBattle::PRE_BATTLE) << "a bout waits for Begin without limit";
    EXPECT_FALSE(hero().visible());

    ASSERT_TRUE(h->clickButton("buttonReady"));
    EXPECT_FALSE(phase.buttonReady);
    EXPECT_FALSE(phase.instructionsPanel) << "the card goes as the fight starts";
    EXPECT_TRUE(hero().visible() && foe().visible());
    // The resting places are -110 and 110, so the entrances start at -1110 and 1110. The bound of
    // 1050 leaves 60 for the ground covered while the click was handled.
    EXPECT_LT(hero().x(), -1050) << "each comes in from 1000 out on its side";
    EXPECT_GT(foe().x(), 1050);
    EXPECT_EQ(timesPlayed("colossusArrive"), 2);
    EXPECT_EQ(phase.currentRound, 0);
    // The click has already used CLICK_MS of the clock by the time until begins to count, so it is
    // added to get the time since the press.
    const double firstTurn = until([&] { return phase.currentRound == 1; }, 1000) + CLICK_MS;
    EXPECT_NEAR(firstTurn, 500, 1) << "the first turn 500 ms after the start";
    EXPECT_DOUBLE_EQ(hero().x(), -110);
    EXPECT_DOUBLE_EQ(foe().x(), 110);
    EXPECT_EQ(phase.battlePhase, CaptainBattle::PHASE_HERO_ATTACK);
    EXPECT_EQ(hero().currentAction, Dueler::STAND);
    EXPECT_LE(shownFrame(hero()), 2) << "a stance";
    EXPECT_TRUE(barOpen());

    // The bar: four buttons out from (0, 320) to their spots, the scrolls after 100 ms.
    DuelButtonsPanel& b = *bar();
    // The bar has just opened: the button is still close to x 0 and almost transparent, not yet at
    // its spot at 225.
    EXPECT_LT(b.buttonCut->x(), 10) << "out from the home point";
    EXPECT_LT(b.buttonCut->alpha(), 0.1);
    h->advance(600);
    struct Spot {
        std::shared_ptr<twsBtn> button;
        const char* name;
        double x;
    };
    // The spots lie 150 apart and centred on 0, from -225 to 225.
    for (const Spot& s :
         {Spot{b.buttonVault, "buttonVault", -225}, Spot{b.buttonBandage, "buttonBandage", -75},
          Spot{b.buttonSlash, "buttonSlash", 75}, Spot{b.buttonCut, "buttonCut", 225}}) {
        ASSERT_TRUE(s.button) << s.name;
        EXPECT_EQ(s.button->name(), s.name);
        EXPECT_NEAR(s.button->x(), s.x, 1e-6) << s.name;
        EXPECT_NEAR(s.button->y(), 320, 1e-6) << s.name;
        EXPECT_DOUBLE_EQ(s.button->alpha(), 1) << s.name;
    }
    EXPECT_EQ(b.bandageLabel, "Heal (2)");
    EXPECT_FALSE(b.buttonBandage->isLocked);
    h->advance(400);
    EXPECT_NEAR(hub->overlayPanel->heroScrollBattle->y(), 10, 1e-6) << "the scrolls slid in";
    ASSERT_TRUE(hub->overlayPanel->heroScrollBattle->heartBar);
    // One heart holds two points of health, so 10 points fill five hearts, each in state 1.
    EXPECT_EQ(hub->overlayPanel->heroScrollBattle->heartBar->heartStates(), (std::vector<int>{1, 1, 1, 1, 1}))
        << "ten of ten is five full hearts";
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(h->screenshot("screenshots/duel-bout.png"));
}

TEST_F(CaptainBattlePlayTest, AStrokeLandsAt150MsPushesForHalfASecondAndTheComputerAnswersAtOnce) {
    startBout(4);
    ASSERT_FALSE(HasFatalFailure());
    pressBegin();
    ASSERT_FALSE(HasFatalFailure());
    CaptainBattle& phase = *duel();
    SailorObject& foeRecord = *game->enemyCaptainObject;
    // The player's slash lands; the computer's slash answers and is parried.
    play("buttonSlash", {drawFor(60, 100), drawFor(1, 10), drawFor(1, 10), 0.1});
    EXPECT_EQ(hero().currentAction, Dueler::SLASH);
    EXPECT_EQ(shownFrame(hero()), 3) << "the slash begins";
    EXPECT_TRUE(hero().isMoving);
    // The outcome is settled at the press, with 2 damage and a push of 60, but the foe's record
    // keeps its 10 until the impact takes it to 8.
    EXPECT_EQ(hero().damageDone, 2);
    EXPECT_EQ(hero().combatPointX, 60);
    EXPECT_EQ(foeRecord.currentDuelHealth, 10);
    const double impact = until([&] { return foeRecord.currentDuelHealth == 8; }, 1000) + CLICK_MS;
    EXPECT_NEAR(impact, 150, 1) << "the impact at 150 ms";
    EXPECT_EQ(shownFrame(hero()), 4);
    EXPECT_EQ(shownFrame(foe()), 12) << "hurt by a slash";
    // One of the ten frames may already have been counted off when this is read, hence 9.
    EXPECT_GE(foe().hurtCounter, 9) << "ten frames of red";
    EXPECT_EQ(foe().characterAnim->color(), 0xFF0000u);
    EXPECT_EQ(hub->overlayPanel->enemyScrollBattle->heartBar->shownHealth, 8);
    EXPECT_EQ(phase.battlePhase, CaptainBattle::PHASE_HERO_ATTACK);
    // until starts from zero at the impact, so the 150 ms before it are added: about 350 more make
    // the 500 of a whole turn.
    const double turnEnd =
        impact + until([&] { return phase.battlePhase == CaptainBattle::PHASE_HERO_DEFEND; }, 1000);
    EXPECT_NEAR(turnEnd, 500, 1) << "the push's half second ends the turn";
    // The foe goes from 110 to 170 and the striker from -110 to -50, so the gap between them stays
    // 220.
    EXPECT_DOUBLE_EQ(foe().x(), 170) << "pushed 60";
    EXPECT_NEAR(hero().x(), -50, 1e-3) << "the striker follows";
    EXPECT_EQ(phase.currentRound, 2);
    EXPECT_FALSE(bar()->buttonSlash) << "no buttons in the computer's turn";
    EXPECT_EQ(foe().currentAction, Dueler::SLASH) << "the computer acts at once";
    EXPECT_EQ(hero().currentAction, Dueler::PARRY_UP) << "the player's guard, drawn";
    // The first draw went to the player's slash and the other three to the computer's answer, so
    // the script is empty as soon as the computer's turn begins, before its stroke lands.
    EXPECT_EQ(script->waiting(), 0u);
    h->advance(150);
    EXPECT_EQ(shownFrame(hero()), 10) << "the high guard takes the slash";
    EXPECT_EQ(game->myCaptainObject->currentDuelHealth, 10);
    const double answer = until([&] { return phase.battlePhase == CaptainBattle::PHASE_HERO_ATTACK; }, 1000);
    // Counted from the impact, which came 150 ms into the computer's turn, so a parried turn lasts
    // about 550 ms in all.
    EXPECT_NEAR(answer, 400, 1) << "a parry ends the turn 400 ms on";
    EXPECT_EQ(phase.currentRound, 3);
    EXPECT_TRUE(barOpen());
}

TEST_F(CaptainBattlePlayTest, TheBarTakesOneClickAndTheHealButtonDiesAtZero) {
    startBout(2);
    ASSERT_FALSE(HasFatalFailure());
    pressBegin();
    ASSERT_FALSE(HasFatalFailure());
    // Heal twice (the first works, the second fails); the computer is parried meanwhile.
    play("buttonBandage", {drawFor(59, 100), drawFor(1, 10), drawFor(1, 10), 0.1});
    h->advance(100); // past the button's own lock, the bar still closing
    // The result is not checked, because what matters is that the click changes nothing.
    h->clickButton("buttonCut");
    EXPECT_EQ(hero().currentAction, Dueler::BANDAGE) << "a second click while the bar closes is ignored";
    EXPECT_EQ(hero().healsRemaining, 1);
    // Four draws were supplied and the heal took one; the three left belong to the computer's
    // answer. A second accepted click would have taken another.
    EXPECT_EQ(script->waiting(), 3u) << "only one action took its draw";
    h->advance(150);
    EXPECT_FALSE(bar()->buttonSlash) << "the closed bar frees its buttons";
    play("buttonBandage", {drawFor(60, 100), drawFor(1, 10), drawFor(1, 10), 0.1});
    // 59 healed and 60 does not, so the player's heal works on a draw below 60.
    EXPECT_TRUE(sounds->sounds->wasPlayed("spellSound15")) << "60 is no heal";
    ASSERT_GE(until([&] { return barOpen(); }, 4000), 0);
    // The buttons need this time to reach their spots before one is pressed.
    h->advance(600);
    DuelButtonsPanel& b = *bar();
    // The failed heal was spent as well: two tries bring the count from 2 to 0, though just one of
    // them healed.
    EXPECT_EQ(b.bandageLabel, "Heal (0)");
    EXPECT_TRUE(b.buttonBandage->isLocked);
    EXPECT_DOUBLE_EQ(b.buttonBandage->alpha(), 1) << "it looks like the others";
    // The locked button still receives the click, but the bar must not count it as the turn's one
    // choice, or the player would be left without a move.
    ASSERT_TRUE(h->clickButton("buttonBandage"));
    EXPECT_TRUE(b.canClick) << "the dead heal button does nothing";
    EXPECT_EQ(hero().currentAction, Dueler::STAND);
    play("buttonVault");
    EXPECT_EQ(hero().currentAction, Dueler::VAULT) << "the other buttons still work";
}

TEST_F(CaptainBattlePlayTest, AKillingCutAtTheEdgeEndsTheDuelOnceAndHandsBackTheTournamentsPoints) {
    startBout(7);
    ASSERT_FALSE(HasFatalFailure());
    pressBegin();
    ASSERT_FALSE(HasFatalFailure());
    CaptainBattle& phase = *duel();
    // The foe stands at 600 with one heart-half left; a cut drives it toward 960.
    hero().setX(380);
    foe().setX(600);
    // With 1 point left, a cut that lands is sure to kill.
    game->enemyCaptainObject->currentDuelHealth = 1;
    play("buttonCut", {drawFor(1, 100)});
    // For a stroke the flag is set on the striker, not on the one driven over, and already at the
    // press, before the blow lands.
    EXPECT_TRUE(hero().fallOffEdge) << "the cut's destination lies beyond the right edge";
    h->advance(150);
    EXPECT_FALSE(game->enemyCaptainObject->isAlive);
    h->advance(600);
    EXPECT_TRUE(phase.battleOver);
    EXPECT_TRUE(phase.victory);
    EXPECT_EQ(shownFrame(hero()), 20) << "the winner's pose";
    EXPECT_NEAR(foe().rotation(), 0, 1e-9) << "thrown back, not fallen";
    // About 2650 ms have now passed since the press. The hand-back comes 3000 ms after the duel's
    // end, so it cannot have happened yet; the 1000 ms further down carry the clock past it.
    h->advance(1900);
    EXPECT_EQ(timesPlayed("YouHaveWonTheDuel1"), 1) << "one end";
    EXPECT_FALSE(hub->overlayPanel->heroScrollBattle) << "the scrolls go at the end";
    EXPECT_FALSE(bar()->buttonSlash);
    EXPECT_TRUE(game->myCaptainObject->isAlive);
    EXPECT_EQ(game->tournamentObject->lastEventPoints, -1) << "the hand-back waits 3000 ms";
    h->advance(1000);
    // A win gives 9 points to 3; the lost bout in the next test gives the same numbers the other
    // way round.
    EXPECT_EQ(game->tournamentObject->lastEventPoints, 9);
    EXPECT_EQ(game->tournamentObject->lastEventEnemyPoints, 3);
    EXPECT_TRUE(game->tournamentObject->lastEventVictory);
    EXPECT_TRUE(phase.tornDown()) << "the duel tears itself down";
    EXPECT_EQ(game->myCaptainObject->ANIMFRAME_STANDING, 0) << "the land pose set is back";
    // A second end or hand-back still waiting on a timer would show itself in this time.
    h->advance(5000);
    EXPECT_EQ(timesPlayed("YouHaveWonTheDuel1"), 1);
}

TEST_F(CaptainBattlePlayTest, PushedOverTheEdgeALivingLeaderFallsAndALostBoutStillLeavesThePlayerAlive) {
    startBout(8);
    ASSERT_FALSE(HasFatalFailure());
    GlobalVars::voiceOn = false;
    pressBegin();
    ASSERT_FALSE(HasFatalFailure());
    CaptainBattle& phase = *duel();
    // The player stands at the left edge; the computer's hit from the right throws it over.
    hero().setX(-1000);
    // The fighters stand 220 apart, the same distance as at the start of a bout, so the stroke
    // reaches.
    foe().setX(-780);
    // The player's slash misses and the computer's lands.
    exchange("buttonSlash", false, true);
    ASSERT_GE(until([&] { return phase.battleOver; }, 3000), 0);
    EXPECT_FALSE(phase.victory);
    // Rules out a defeat by lost health, so the fall alone must have ended the bout.
    EXPECT_FALSE(game->myCaptainObject->currentDuelHealth == 0) << "it fell with health left";
    EXPECT_NEAR(hero().rotation(), -M_PI / 2, 1e-6) << "the fall turns it over";
    EXPECT_TRUE(game->myCaptainObject->isAlive) << "revived whatever the outcome";
    // Just past the 3000 ms that the hand-back waits.
    h->advance(3100);
    EXPECT_EQ(game->tournamentObject->lastEventPoints, 3);
    EXPECT_EQ(game->tournamentObject->lastEventEnemyPoints, 9);
    EXPECT_EQ(timesPlayed("YouHaveLostTheDuel1"), 0) << "silent with the voice off";
}

TEST_F(CaptainBattlePlayTest, TheCameraFollowsSidewaysWithinTheFullScreenSettingsReach) {
    startBout(9);
    ASSERT_FALSE(HasFatalFailure());
    pressBegin();
    ASSERT_FALSE(HasFatalFailure());
    CaptainBattle& phase = *duel();
    struct Case {
        bool fullScreen;
        double fighters, reach;
    };
    // With the setting off, the camera reaches 100 farther on each side: -100 to 1190 in place of
    // 0 to 1090.
    for (const Case& c :
         {Case{true, 2000, 0}, Case{true, -2000, 1090}, Case{false, 2000, -100}, Case{false, -2000, 1190}}) {
        GlobalVars::runFullScreen = c.fullScreen;
        // Each case starts from the same centred arena, or the last case's end position would
        // carry over.
        phase.arena->setX(512);
        hero().setX(c.fighters);
        foe().setX(c.fighters);
        const double before = phase.arena->x();
        h->advance(1);
        // From 512 with both fighters at 2000, the step is (512 + 2000 - 512) * 0.2 = 400, which
        // gives 112; at -2000 it gives 912. Both lie inside every limit in the table, so this
        // first step shows the easing without the clamp.
        EXPECT_NEAR(phase.arena->x(), before - (before + c.fighters - 512) * 0.2, 1e-6)
            << "a fifth of the way";
        // Long enough for the easing to run into the limit, which then holds exactly.
        h->advance(500);
        EXPECT_DOUBLE_EQ(phase.arena->x(), c.reach) << c.fullScreen << " " << c.fighters;
        EXPECT_DOUBLE_EQ(phase.arena->y(), 0);
        EXPECT_DOUBLE_EQ(phase.arena->scaleX(), 1);
    }
}

} // namespace

namespace {

// A fixture of its own that borrows the helpers above; deriving from it does not run the earlier
// tests again.
class DuelEdgesPlayTest : public CaptainBattlePlayTest {};

TEST_F(DuelEdgesPlayTest, AVaultPast1100FallsAndOneLandingBeyondTheEdgeFallsAtTheNextParry) {
    startBout(10);
    ASSERT_FALSE(HasFatalFailure());
    pressBegin();
    ASSERT_FALSE(HasFatalFailure());
    CaptainBattle& phase = *duel();
    // From -840 the leap lands 220 beyond the foe at -850, past the left edge.
    hero().setX(-840);
    foe().setX(-850);
    play("buttonVault");
    EXPECT_EQ(shownFrame(foe()), 14) << "the foe looks up";
    EXPECT_EQ(shownFrame(hero()), 7) << "the crouch";
    h->advance(150);
    EXPECT_EQ(shownFrame(hero()), 8) << "the leap";
    // The landing at -850 - 220 = -1070 is past the player's left fall point of 1050 but short of
    // 1100, so the leap itself succeeds.
    EXPECT_FALSE(hero().fallOffEdge);
    // The computer's slash answers the landing and is parried at -1070.
    script->push({drawFor(1, 10), drawFor(1, 10), 0.1});
    ASSERT_GE(until([&] { return phase.battlePhase == CaptainBattle::PHASE_HERO_DEFEND; }, 2000), 0);
    EXPECT_NEAR(hero().x(), -1070, 1e-6);
    // Here too the flag is on the striker: the computer's stroke is parried, yet it still sends
    // the player over.
    EXPECT_TRUE(foe().fallOffEdge) << "a parried stroke at a fighter beyond an edge";
    ASSERT_GE(until([&] { return phase.battleOver; }, 2000), 0);
    EXPECT_FALSE(phase.victory);
    // The player lost by falling, with health to spare.
    EXPECT_GT(game->myCaptainObject->currentDuelHealth, 0);
}

TEST_F(DuelEdgesPlayTest, AVaultToTheRightFrom881FailsAndTheVaulterFalls) {
    startBout(1);
    ASSERT_FALSE(HasFatalFailure());
    pressBegin();
    ASSERT_FALSE(HasFatalFailure());
    CaptainBattle& phase = *duel();
    hero().setX(881);
    foe().setX(890);
    play("buttonVault");
    h->advance(150);
    // 220 beyond the foe at 890 is 1110, past the 1100 that the leap to -1070 stayed within. This
    // time the flag is on the one who falls, since the vaulter brings it on itself.
    EXPECT_TRUE(hero().fallOffEdge);
    ASSERT_GE(until([&] { return phase.battleOver; }, 2000), 0);
    EXPECT_NEAR(hero().y(), 428 + 500, 1e-6) << "the leap's landing dropped by 500";
    EXPECT_FALSE(phase.victory);
    // The fall ends the duel within the player's own turn, so the computer never gets to answer.
    EXPECT_EQ(phase.battlePhase, CaptainBattle::PHASE_HERO_ATTACK) << "the turn never passed";
}

TEST_F(DuelEdgesPlayTest, KilledBeyondTheEdgeAtItsBackAFighterFallsAndTheDuelEndsOnce) {
    startBout(2);
    ASSERT_FALSE(HasFatalFailure());
    pressBegin();
    ASSERT_FALSE(HasFatalFailure());
    CaptainBattle& phase = *duel();
    // The foe already stands beyond the right edge, facing left; a slash kills it there.
    hero().setX(800);
    foe().setX(1000);
    // Moving the fighters by hand does not turn them; they need a few frames to face each other,
    // and which edge lies at a fighter's back depends on that.
    h->advance(40); // both face each other again
    game->enemyCaptainObject->currentDuelHealth = 1;
    play("buttonSlash", {drawFor(1, 100)});
    h->advance(150);
    EXPECT_EQ(game->enemyCaptainObject->currentDuelHealth, 0) << "the record stops at 0";
    ASSERT_GE(until([&] { return phase.battleOver; }, 2000), 0);
    EXPECT_TRUE(phase.victory);
    EXPECT_NEAR(foe().rotation(), -M_PI / 2, 1e-6) << "it falls instead of being thrown back";
    h->advance(2000);
    EXPECT_EQ(timesPlayed("YouHaveWonTheDuel1"), 1);
    // With the 2000 ms above this makes 3200, past the hand-back that ends in the tear-down.
    h->advance(1200);
    EXPECT_TRUE(phase.tornDown());
    // The duel is still reachable after its own tear-down, and a second killMe has to be harmless.
    duel()->killMe(); // as the world menu disposes of it again at its next change
    EXPECT_TRUE(phase.tornDown());
}

TEST_F(DuelEdgesPlayTest, TheComputersHealShowsItsPoseAndWorksBelowItsChance) {
    startBout(4);
    ASSERT_FALSE(HasFatalFailure());
    pressBegin();
    ASSERT_FALSE(HasFatalFailure());
    game->enemyCaptainObject->currentDuelHealth = 4;
    // The player's slash misses; the computer draws 7 and heals.
    play("buttonSlash", {drawFor(100, 100), drawFor(7, 10), drawFor(20, 100)});
    // The count starts at 2, so 1 means that the computer has spent a heal. Its draw of 20
    // succeeds and restores 2 points, from 4 to 6.
    ASSERT_GE(until([&] { return foe().healsRemaining == 1; }, 2000), 0);
    EXPECT_EQ(foe().currentAction, Dueler::BANDAGE);
    EXPECT_EQ(shownFrame(foe()), 9) << "the bandage, as the player's heal shows it";
    EXPECT_EQ(game->enemyCaptainObject->currentDuelHealth, 6);
    h->advance(100);
    EXPECT_EQ(shownFrame(foe()), 9) << "the stance cycle leaves the pose alone";
}

// One seed, one duel: the settings that change only what is seen and heard
// leave the course of the fight alone.
TEST_F(DuelEdgesPlayTest, OneSeedOneDuelWhateverIsShownOrHeard) {
    auto fight = [&](bool on) {
        startBout(7);
        // A lambda that returns a value cannot use the fatal assertions, so it gives back an empty
        // string and leaves the check to the caller.
        if (HasFatalFailure()) return std::string();
        for (auto* setting :
             {&GlobalVars::voiceOn, &GlobalVars::soundOn, &GlobalVars::musicOn, &GlobalVars::fancyEffectsOn,
              &GlobalVars::particlesOn, &GlobalVars::weatherFXOn, &GlobalVars::transitionsOn})
            *setting = on;
        pressBegin();
        std::string trace;
        CaptainBattle& phase = *duel();
        // The limit of 80 rounds ends the loop even if neither side ever wins.
        while (!phase.battleOver && phase.currentRound < 80) {
            if (barOpen()) {
                h->advance(600);
                // The choice depends on the round number alone, so both fights get the same
                // presses: a slash in rounds 1 and 5, a cut in round 3.
                h->clickButton(phase.currentRound % 3 ? "buttonSlash" : "buttonCut");
            }
            h->advance(50);
            // Sampled every 50 ms, as in "1:10/10 ", so a difference in timing shows up as well as
            // one in damage.
            trace += std::to_string(phase.currentRound) + ":" +
                     std::to_string(game->myCaptainObject->currentDuelHealth) + "/" +
                     std::to_string(game->enemyCaptainObject->currentDuelHealth) + " ";
        }
        return trace + (phase.victory ? "won" : "lost");
    };
    const std::string on = fight(true);
    ASSERT_FALSE(HasFatalFailure());
    // The first duel's world is taken down by hand so that the second starts afresh; the test
    // framework calls TearDown once more after the test.
    TearDown();
    const std::string off = fight(false);
    EXPECT_EQ(on, off);
    EXPECT_FALSE(on.empty());
}

} // namespace
