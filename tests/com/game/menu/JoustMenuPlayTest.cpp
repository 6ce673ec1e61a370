// The tournament's joust in the real game: the tournament opened on the map,
// "Begin Joust" pressed, three tilts ridden by holding an aim button and
// letting go at a chosen frame of the charge, the foe's aim and lance
// scripted, and the way back to the tournament with the booked points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "com/game/menu/JoustMenu.h"
#include "com/game/misc/BgLayer.h"
#include "com/game/misc/DecisionBox.h"
#include "com/game/misc/GameBackground.h"
#include "com/game/misc/GiantTextAnim.h"
#include "com/game/panels/ArenaPanel.h"
#include "com/game/seaPhases/DuelFixture.h"
#include "com/game/world/Jouster.h"
#include "com/game/world/RunningGame.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"

namespace {

using duel::drawFor;

// The foe's aim by its draw: 1 head, 2 torso, 3 shield.
constexpr int FOE_HEAD = 1, FOE_TORSO = 2, FOE_SHIELD = 3;
constexpr int NO_RELEASE = 0;
constexpr int ROLL_STRIKES = 1, ROLL_MISSES = 100;

class JoustMenuPlayTest : public duel::DuelFixture {
protected:
    ArenaPanel* panel() const { return arena(); }
    JoustMenu* joust() const { return hub ? hub->joustMenu.get() : nullptr; }
    SailorObject& me() { return *game->myCaptainObject; }
    int pointsOf(int cNum) {
        for (auto& e : game->tournamentObject->captains)
            if (e->characterNum == cNum) return e->tournamentPoints;
        return -1;
    }
    void press(const std::string& name) {
        h->advance(600); // the bounce-in
        ASSERT_TRUE(h->clickButton(name)) << name;
    }
    std::string heading() const { return panel()->arenaPanelMC->part("gradientText")->textOf("headingText"); }

    // A conquest's tournament, by its own buttons, to the joust's stage.
    void toJoustStage() {
        conquestToThePlayersTurn();
        if (HasFatalFailure()) return;
        openTheTournament();
        if (HasFatalFailure()) return;
        press("buttonXP");
        press("buttonNextEvent");
        press("buttonSimulate"); // the dive
        press("buttonSimulate"); // the deed
        ASSERT_EQ(panel()->arenaPhase, 5);
        ASSERT_EQ(heading(), "Round III : Jousting");
    }
    // "Begin Joust", up to the aim buttons under the instructions.
    void beginJoust() {
        press("buttonNextEvent");
        ASSERT_GE(until([&] { return joust() && joust()->buttonAimHead; }, 6000), 0) << "the aims come out";
        h->advance(600); // their bounce-in
    }

    platform::Point centreOf(const std::string& name) {
        platform::DisplayObject* obj = h->find(name);
        EXPECT_TRUE(obj) << name;
        if (!obj) return {};
        const platform::Rect b = obj->getBounds(&h->stage());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // Presses an aim and holds it: that frame is the charge's first.
    platform::Point holdAim(const std::string& button) {
        const platform::Point at = centreOf(button);
        h->app().queueTouch(platform::TouchPhase::Began, at.x, at.y);
        h->advanceFrames(1);
        return at;
    }
    void releaseAt(const platform::Point& at) {
        h->app().queueTouch(platform::TouchPhase::Ended, at.x, at.y);
        h->advanceFrames(1);
    }
    // One tilt: the aim held until the charge's frame `releaseFrame` has run
    // (or never let go), the foe's aim and roll scripted; returns at the banner.
    void tilt(const std::string& button, int releaseFrame, int foeAim, int roll) {
        ASSERT_GE(until([&] { return joust()->buttonAimHead != nullptr; }, 6000), 0) << "aims for " << button;
        h->advance(600);
        script->push({drawFor(foeAim, 3), drawFor(roll, 100)});
        const platform::Point at = holdAim(button);
        ASSERT_EQ(joust()->gamePhase, JoustMenu::CHARGING);
        if (releaseFrame != NO_RELEASE) {
            h->advanceFrames(releaseFrame - 1);
            releaseAt(at);
        } else {
            // The button has gone; the finger lifts long after the ring has run out.
            ASSERT_GE(until([&] { return joust()->circlePressed; }, 4000), 0);
            releaseAt(at);
        }
        ASSERT_GE(until([&] { return joust()->gamePhase == JoustMenu::END_TILT; }, 4000), 0);
        EXPECT_EQ(script->waiting(), 0u) << "the foe's aim and roll are the tilt's only draws";
    }
    std::vector<std::string> banner() const {
        const auto& b = joust()->giantText;
        return b ? std::vector<std::string>{b->gText, b->sText} : std::vector<std::string>{};
    }
};

using Banner = std::vector<std::string>;

TEST_F(JoustMenuPlayTest, ThreeTiltsFromBeginJoustBackToTheTournamentWithTheScores) {
    toJoustStage();
    ASSERT_FALSE(HasFatalFailure());
    const int mine = pointsOf(me().characterNum);
    press("buttonNextEvent");
    ASSERT_GE(until([&] { return joust() != nullptr; }, 2000), 0);
    JoustMenu& j = *joust();
    EXPECT_EQ(GlobalVars::currentMenu.get(), &j) << "the joust is the current menu";
    EXPECT_FALSE(panel()) << "the tournament screen went with the phase change";
    // The timeline: knights after 250 ms, shown 1250 ms later, the card at 2250 ms.
    const double start = now();
    ASSERT_GE(until([&] { return j.heroCharacter != nullptr; }, 1000), 0);
    EXPECT_NEAR(now() - start, 250, 2);
    EXPECT_EQ(j.gamePhase, JoustMenu::WAITING);
    EXPECT_FALSE(j.villainCharacter->visible());
    ASSERT_GE(until([&] { return j.villainCharacter->visible(); }, 2000), 0);
    EXPECT_NEAR(now() - start, 1500, 2);
    EXPECT_LT(j.villainCharacter->scaleX(), 0) << "the foe rides mirrored";
    EXPECT_GT(j.heroCharacter->scaleX(), 0);
    ASSERT_GE(until([&] { return j.instructionsPanel != nullptr; }, 2000), 0);
    EXPECT_NEAR(now() - start, 2250, 2);
    EXPECT_FALSE(j.buttonAimHead) << "the aims wait for the card";
    ASSERT_GE(until([&] { return j.buttonAimHead != nullptr; }, 1000), 0);
    EXPECT_NEAR(now() - start, 2750, 2);
    // The arena's order: field, foe, fence, the player's knight.
    ASSERT_EQ(j.arena->numChildren(), 4);
    EXPECT_EQ(j.arena->getChildAt(0), j.bg.get());
    EXPECT_EQ(j.arena->getChildAt(1), j.villainCharacter.get());
    EXPECT_EQ(j.arena->getChildAt(2), j.fg.get());
    EXPECT_EQ(j.arena->getChildAt(3), j.heroCharacter.get());
    for (const auto& [name, label] : std::vector<std::pair<std::string, std::string>>{
             {"buttonAimShield", "1 POINT"}, {"buttonAimTorso", "2 POINTS"}, {"buttonAimHead", "3 POINTS"}}) {
        auto* b = dynamic_cast<twsBtn*>(h->find(name));
        ASSERT_TRUE(b) << name;
        EXPECT_EQ(b->butText, label);
        EXPECT_DOUBLE_EQ(b->y(), 580);
    }
    // A row 150 apart, moved right of the stage's centre to clear the horse.
    const double centre =
        std::max<double>(GlobalVars::stageWC, JoustMenu::aimRowCentreClearOf(j.heroLocation.x));
    EXPECT_DOUBLE_EQ(j.buttonAimShield->x(), centre - 150);
    EXPECT_DOUBLE_EQ(j.buttonAimTorso->x(), centre);
    EXPECT_DOUBLE_EQ(j.buttonAimHead->x(), centre + 150);

    // Tilt 1: the player lets go too early (above the head's window) and the
    // foe's lance at the head strikes on a roll under 25.
    tilt("buttonAimHead", 80, FOE_HEAD, ROLL_STRIKES);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(j.instructionsPanel) << "the first aim took the card away";
    EXPECT_FALSE(j.hitSuccess);
    EXPECT_EQ(j.villainCharacter->impactChance, 25);
    EXPECT_EQ(banner(), (Banner{"You trail ", "3 - 0"})) << "the foe's score first";
    EXPECT_EQ(j.tiltNumber, 2);
    EXPECT_FALSE(j.buttonAimHead) << "no aims during the banner";

    // Tilt 2: a release in the head's window; the foe's torso misses on 100.
    tilt("buttonAimHead", 94, FOE_TORSO, ROLL_MISSES);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(j.hitSuccess);
    EXPECT_EQ(banner(), (Banner{"Both tied", "3 - 3"}));

    // Tilt 3: both strike; the player's shield and the foe's shield.
    tilt("buttonAimShield", 85, FOE_SHIELD, 74);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(j.heroJoustPoints, 4);
    EXPECT_EQ(j.villainJoustPoints, 4);
    EXPECT_EQ(banner(), (Banner{"Both tied", "4 - 4"}));
    EXPECT_EQ(j.tiltNumber, 4);

    // 4000 ms later the draw goes back as the player's win, once.
    auto keep = hub->joustMenu;
    const int foeNum = game->arenaVillainGladiator->characterNum;
    const int foeBefore = pointsOf(foeNum);
    h->advance(3990);
    EXPECT_FALSE(keep->handedBack());
    ASSERT_GE(until([&] { return keep->handedBack(); }, 100), 0);
    EXPECT_TRUE(game->tournamentObject->lastEventVictory) << "a draw wins";
    EXPECT_TRUE(keep->tornDown());
    EXPECT_EQ(GlobalVars::currentMenu, std::static_pointer_cast<BaseMenu>(hub)) << "the role goes back";
    ASSERT_GE(until([&] { return panel() && panel()->buttonNextEvent; }, 3000), 0) << "back at the lists";
    EXPECT_EQ(panel()->arenaPhase, 6);
    EXPECT_EQ(pointsOf(me().characterNum), mine + 4);
    EXPECT_EQ(pointsOf(foeNum), foeBefore + 4);
    EXPECT_EQ(panel()->scorePanelMC->textOf("scoreText2"), "points from the jousting event.");
    keep->killMe(); // the world menu's later disposal finds it torn down
    h->advance(5000);
    EXPECT_EQ(panel()->arenaPhase, 6) << "nothing hands back twice";
}

// Frames of the charge counted from the press: when a release starts to
// count, the window in which it strikes, and the frame of the automatic miss.
TEST_F(JoustMenuPlayTest, TheRingsWindowPerAimAndTheMissWhenNobodyLetsGo) {
    toJoustStage();
    ASSERT_FALSE(HasFatalFailure());
    beginJoust();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        std::string button;
        int countsFrom, hitFrom, hitTo, missAt;
    };
    const std::vector<Case> cases{
        {"buttonAimHead", 70, 93, 95, 116},
        {"buttonAimTorso", 56, 88, 92, 113},
        {"buttonAimShield", 32, 83, 89, 110},
    };
    JoustMenu& j = *joust();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_GE(until([&] { return j.buttonAimHead != nullptr; }, 8000), 0);
        h->advance(600);
        script->push({drawFor(FOE_HEAD, 3), drawFor(ROLL_MISSES, 100)});
        const platform::Point at = holdAim(c.button);
        const JoustMenu::Aim& aim = JoustMenu::aimFor(j.heroCharacter->aimTarget);
        int countsFrom = 0, hitFrom = 0, hitTo = 0, missAt = 0;
        for (int frame = 1; frame < 200 && !missAt; ++frame) {
            if (frame > 1) h->advanceFrames(1);
            if (j.circlePressed) {
                missAt = frame;
                break;
            }
            const double scale = j.pressCircleSelector->scaleX();
            if (!countsFrom && scale < JoustMenu::RELEASE_BELOW) countsFrom = frame;
            if (scale >= JoustMenu::MIN_CIRCLE && scale <= aim.maxCircle) {
                if (!hitFrom) hitFrom = frame;
                hitTo = frame;
            }
        }
        EXPECT_EQ(countsFrom, c.countsFrom);
        EXPECT_EQ(hitFrom, c.hitFrom);
        EXPECT_EQ(hitTo, c.hitTo);
        EXPECT_EQ(missAt, c.missAt);
        EXPECT_FALSE(j.hitSuccess) << "the ring ran out: a miss";
        EXPECT_EQ(j.pressCircleSelector->color(), 0xFF0000u);
        EXPECT_EQ(j.gamePhase, JoustMenu::BRACE);
        releaseAt(at); // the finger lifts: nothing more
        ASSERT_GE(until([&] { return j.gamePhase == JoustMenu::END_TILT; }, 4000), 0);
    }
    EXPECT_EQ(banner(), (Banner{"Both tied", "0 - 0"})) << "nobody struck";
}

// Releases at the edges: one frame before the window misses, its first and
// last frames strike, and a release while the ring is still large does nothing.
TEST_F(JoustMenuPlayTest, AReleaseStrikesOnlyInsideTheWindowAndNotWhileTheRingIsLarge) {
    toJoustStage();
    ASSERT_FALSE(HasFatalFailure());
    beginJoust();
    ASSERT_FALSE(HasFatalFailure());
    JoustMenu& j = *joust();

    // A quick tap on the aim, then a second touch on the scene before the ring is below 4.
    ASSERT_GE(until([&] { return j.buttonAimTorso != nullptr; }, 8000), 0);
    script->push({drawFor(FOE_SHIELD, 3), drawFor(75, 100)}); // 75 against 75: strict, a miss
    const platform::Point at = holdAim("buttonAimTorso");
    releaseAt(at);
    EXPECT_FALSE(j.circlePressed) << "released at scale 5";
    h->advanceFrames(50);
    h->tap(900, 200);
    EXPECT_FALSE(j.circlePressed) << "released at scale 4 or more";
    // A touch begun on the scene and ended inside the window is the press.
    h->advanceFrames(88 - 54);
    h->app().queueTouch(platform::TouchPhase::Began, 900, 200);
    h->advanceFrames(1);
    EXPECT_FALSE(j.circlePressed);
    h->app().queueTouch(platform::TouchPhase::Ended, 900, 200);
    h->advanceFrames(1);
    ASSERT_TRUE(j.circlePressed);
    EXPECT_TRUE(j.hitSuccess);
    EXPECT_EQ(j.pressCircleSelector->color(), 0x00FF00u);
    ASSERT_GE(until([&] { return j.gamePhase == JoustMenu::END_TILT; }, 4000), 0);
    EXPECT_EQ(banner(), (Banner{"You lead", "2 - 0"})) << "a chance of 75 misses on 75";

    tilt("buttonAimShield", 82, FOE_TORSO, 49);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(j.hitSuccess) << "frame 82 is one before the shield's window";
    EXPECT_EQ(banner(), (Banner{"Both tied", "2 - 2"})) << "a chance of 50 strikes on 49";
    tilt("buttonAimShield", 89, FOE_HEAD, 25);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(j.hitSuccess) << "frame 89 is the window's last";
    EXPECT_EQ(banner(), (Banner{"You win", "3 - 2"}));
}

TEST_F(JoustMenuPlayTest, ThreeTiltsWithoutAHitTieAtNoughtAndBookNothing) {
    toJoustStage();
    ASSERT_FALSE(HasFatalFailure());
    const int mine = pointsOf(me().characterNum);
    beginJoust();
    ASSERT_FALSE(HasFatalFailure());
    for (int t = 1; t <= 3; ++t) {
        SCOPED_TRACE(t);
        tilt("buttonAimTorso", NO_RELEASE, FOE_TORSO, ROLL_MISSES);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(banner(), (Banner{"Both tied", "0 - 0"}));
    }
    auto keep = hub->joustMenu;
    ASSERT_GE(until([&] { return panel() && panel()->buttonNextEvent; }, 8000), 0);
    EXPECT_TRUE(keep->handedBack());
    EXPECT_TRUE(game->tournamentObject->lastEventVictory);
    EXPECT_EQ(pointsOf(me().characterNum), mine);
    EXPECT_EQ(panel()->scorePanelMC->textOf("scoreText"), "0");
}

// The strips and the knights through a tilt: both strips stand still while
// the knights wait and move 10 units a frame otherwise, wrapping strictly;
// the foe rides in from 1800 once the press is judged and meets the impact
// distance 62 frames later; the horse gallops at 8 frames a second.
TEST_F(JoustMenuPlayTest, TheStripsScrollAndTheKnightsRideByTheJoustsSteps) {
    toJoustStage();
    ASSERT_FALSE(HasFatalFailure());
    beginJoust();
    ASSERT_FALSE(HasFatalFailure());
    JoustMenu& j = *joust();
    BgLayer* one = j.bg->bgLayer1.get();
    BgLayer* two = j.bg->bgLayer2.get();
    ASSERT_TRUE(one && two && j.fg->fgLayer1 && j.fg->fgLayer2);
    EXPECT_FALSE(j.bg->fgLayer1) << "a field strip holds field tiles";
    EXPECT_DOUBLE_EQ(two->x(), one->x() + one->layerWidth);
    EXPECT_EQ(one->yStart, 618);
    EXPECT_EQ(j.fg->fgLayer1->yStart, 400);
    EXPECT_DOUBLE_EQ(j.fg->y(), 180);
    const double waitingX = one->x();
    h->advanceFrames(30);
    EXPECT_DOUBLE_EQ(one->x(), waitingX) << "still while waiting";
    EXPECT_DOUBLE_EQ(j.heroCharacter->x(), 250);
    EXPECT_DOUBLE_EQ(j.heroCharacter->y(), 633);
    EXPECT_DOUBLE_EQ(j.villainCharacter->x(), 1800);
    EXPECT_EQ(j.heroCharacter->horseAnim->currentFrame(), 0);
    EXPECT_FALSE(j.heroCharacter->horseAnim->isPlaying());

    script->push({drawFor(FOE_TORSO, 3), drawFor(ROLL_MISSES, 100)});
    const platform::Point at = holdAim("buttonAimShield");
    releaseAt(at);
    EXPECT_DOUBLE_EQ(one->x(), waitingX - 20) << "10 a frame from the charge's first frame";
    EXPECT_DOUBLE_EQ(j.heroCharacter->horseSpeed, 20);
    const double y = j.heroCharacter->y();
    EXPECT_TRUE(y >= 632 && y <= 636) << "the jolt of the gallop: " << y;
    for (int f = 0; f < 40; ++f) {
        h->advanceFrames(1);
        EXPECT_LE(std::min(one->x(), two->x()), 0) << "the strip covers the left edge";
        EXPECT_GE(std::max(one->x(), two->x()) + one->layerWidth, 1024) << "and the right edge";
    }
    // The horse gallops over frames 1 to 6 at 8 a second.
    EXPECT_TRUE(j.heroCharacter->horseAnim->isPlaying());
    EXPECT_GE(j.heroCharacter->horseAnim->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(j.heroCharacter->horseAnim->fps(), 8);

    // The press judged: the foe rides at 20 a frame until the impact distance.
    h->app().queueTouch(platform::TouchPhase::Began, 900, 200);
    h->advanceFrames(1);
    h->app().queueTouch(platform::TouchPhase::Ended, 900, 200);
    h->advanceFrames(1);
    ASSERT_TRUE(j.circlePressed);
    ASSERT_EQ(j.gamePhase, JoustMenu::BRACE);
    EXPECT_EQ(j.heroCharacter->characterAnim->currentFrame(), Jouster::ANIMFRAME_LUNGE);
    int frames = 1;
    while (j.gamePhase == JoustMenu::BRACE && frames < 100) {
        h->advanceFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 62);
    EXPECT_EQ(j.gamePhase, JoustMenu::IMPACT);
}

// The wide screen: the strips start at the visible left edge.
TEST_F(JoustMenuPlayTest, OnAWideScreenTheStripsStartAtTheVisibleLeftEdge) {
    toJoustStage();
    ASSERT_FALSE(HasFatalFailure());
    h->resizeWindow(2048, 768);
    h->advance(100);
    const double left = h->app().viewport().screenLeft();
    ASSERT_LT(left, 0);
    beginJoust();
    ASSERT_FALSE(HasFatalFailure());
    JoustMenu& j = *joust();
    EXPECT_DOUBLE_EQ(j.bg->bgLayer1->x(), left);
    EXPECT_DOUBLE_EQ(j.fg->fgLayer1->x(), left);
    EXPECT_DOUBLE_EQ(j.heroCharacter->x(), left + 250);
    const double right = h->app().viewport().screenRight();
    EXPECT_GE(j.bg->bgLayer2->x() + j.bg->bgLayer2->layerWidth - 10, right) << "no gap at the right edge";
    std::filesystem::create_directories("screenshots");
    script->push({drawFor(FOE_TORSO, 3), drawFor(ROLL_MISSES, 100)});
    const platform::Point at = holdAim("buttonAimHead");
    h->advanceFrames(40);
    EXPECT_TRUE(h->screenshot("screenshots/joust-wide.png"));
    releaseAt(at);
    // Back to a 4:3 window mid-charge: the strips start again from its edge.
    h->resizeWindow(1024, 768);
    h->advanceFrames(2);
    ASSERT_DOUBLE_EQ(h->app().viewport().screenLeft(), 0);
    EXPECT_LE(j.bg->bgLayer1->x(), -10) << "laid again at 0, then stepped on";
    EXPECT_GE(j.bg->bgLayer1->x(), -20);
    EXPECT_DOUBLE_EQ(j.bg->bgLayer2->x(), j.bg->bgLayer1->x() + j.bg->bgLayer1->layerWidth);
    EXPECT_DOUBLE_EQ(j.heroCharacter->x(), 250);
}

// The quit prompt in every step of a tilt: answered "Return", it offers the
// aims again only while the knights wait, and the joust hands back once.
TEST_F(JoustMenuPlayTest, TheQuitPromptInEveryStepStartsNoSecondCharge) {
    toJoustStage();
    ASSERT_FALSE(HasFatalFailure());
    const int mine = pointsOf(me().characterNum);
    beginJoust();
    ASSERT_FALSE(HasFatalFailure());
    JoustMenu& j = *joust();
    auto promptAndReturn = [&](const std::string& state) {
        SCOPED_TRACE(state);
        ASSERT_EQ(j.gamePhase, state);
        h->key(platform::KeyboardEvent::ESCAPE);
        ASSERT_TRUE(h->find(DecisionBox::NAME)) << "the prompt is up";
        EXPECT_TRUE(GlobalVars::gamePaused);
        EXPECT_FALSE(j.buttonAimHead);
        h->advance(600);
        ASSERT_TRUE(h->clickButton(DecisionBox::NO));
        h->advanceFrames(2);
        EXPECT_EQ(j.buttonAimHead != nullptr, state == JoustMenu::WAITING) << "aims only while waiting";
        EXPECT_EQ(j.circlePressed, state != JoustMenu::WAITING && state != JoustMenu::CHARGING)
            << "the dialog's button is no press";
    };
    promptAndReturn(JoustMenu::WAITING);
    ASSERT_FALSE(HasFatalFailure());
    h->advance(600);
    script->push({drawFor(FOE_TORSO, 3), drawFor(ROLL_MISSES, 100)});
    const platform::Point at = holdAim("buttonAimHead");
    releaseAt(at);
    h->advanceFrames(75);
    promptAndReturn(JoustMenu::CHARGING);
    h->advanceFrames(10);
    h->app().queueTouch(platform::TouchPhase::Began, 900, 200);
    h->advanceFrames(1);
    h->app().queueTouch(platform::TouchPhase::Ended, 900, 200);
    h->advanceFrames(1);
    EXPECT_TRUE(j.circlePressed);
    promptAndReturn(JoustMenu::BRACE);
    ASSERT_GE(until([&] { return j.gamePhase == JoustMenu::IMPACT; }, 2000), 0);
    promptAndReturn(JoustMenu::IMPACT);
    ASSERT_GE(until([&] { return j.gamePhase == JoustMenu::END_TILT; }, 2000), 0);
    promptAndReturn(JoustMenu::END_TILT);
    ASSERT_FALSE(HasFatalFailure());
    for (int t = 2; t <= 3; ++t) {
        tilt("buttonAimTorso", NO_RELEASE, FOE_TORSO, ROLL_MISSES);
        ASSERT_FALSE(HasFatalFailure());
    }
    promptAndReturn(JoustMenu::END_TILT);
    // Asked again and left open, the question goes with the screen at the hand-back.
    h->key(platform::KeyboardEvent::ESCAPE);
    ASSERT_TRUE(h->find(DecisionBox::NAME));
    auto keep = hub->joustMenu;
    ASSERT_GE(until([&] { return panel() && panel()->buttonNextEvent; }, 8000), 0);
    EXPECT_FALSE(h->find(DecisionBox::NAME));
    EXPECT_FALSE(GlobalVars::gamePaused) << "its pause went with it";
    EXPECT_EQ(panel()->arenaPhase, 6);
    EXPECT_EQ(pointsOf(me().characterNum), mine + j.heroJoustPoints);
    h->advance(5000);
    EXPECT_EQ(panel()->arenaPhase, 6) << "one hand-back";
}

// One seed, one joust: what is seen and heard leaves the draws alone.
TEST_F(JoustMenuPlayTest, OneSeedOneJoustWhateverIsShownOrHeard) {
    auto ride = [&](bool on) {
        toJoustStage();
        if (HasFatalFailure()) return std::string();
        for (auto* setting :
             {&GlobalVars::voiceOn, &GlobalVars::soundOn, &GlobalVars::musicOn, &GlobalVars::fancyEffectsOn,
              &GlobalVars::particlesOn, &GlobalVars::weatherFXOn, &GlobalVars::transitionsOn})
            *setting = on;
        beginJoust();
        if (HasFatalFailure()) return std::string();
        JoustMenu& j = *joust();
        std::string trace;
        for (int t = 1; t <= 3; ++t) {
            until([&] { return j.buttonAimHead != nullptr; }, 8000);
            h->advance(600);
            const platform::Point at = holdAim(t == 2 ? "buttonAimShield" : "buttonAimTorso");
            h->advanceFrames(88);
            releaseAt(at);
            until([&] { return j.gamePhase == JoustMenu::END_TILT; }, 4000);
            trace += j.villainCharacter->aimTarget + ":" + std::to_string(j.heroJoustPoints) + "-" +
                     std::to_string(j.villainJoustPoints) + " ";
        }
        until([&] { return panel() && panel()->buttonNextEvent; }, 8000);
        return trace + std::to_string(pointsOf(me().characterNum));
    };
    const std::string on = ride(true);
    ASSERT_FALSE(HasFatalFailure());
    TearDown();
    const std::string off = ride(false);
    EXPECT_EQ(on, off);
    EXPECT_FALSE(on.empty());
}

} // namespace
