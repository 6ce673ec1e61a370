// The tournament's cliff dive in the real game, on a clock of 1 ms a frame:
// from "Begin Cliff Diving" on the tournament screen through the card, three
// dives held and released through the stage, their scores by entry angle
// and somersault, the best score, and the hand-back to the tournament.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "com/game/menu/CliffDivingMenu.h"
#include "com/game/misc/DecisionBox.h"
#include "com/game/misc/GiantTextAnim.h"
#include "com/game/panels/ArenaPanel.h"
#include "com/game/seaPhases/DuelFixture.h"
#include "com/game/world/CliffDiver.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/TournamentRecord.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "support/PresentationSettings.h"

namespace {

// Carries a conquest through the tournament to the cliff dive, then plays dives by pressing a
// button and holding a touch for a counted number of frames. toCliffDive has to run first: it
// builds the game, opens the screen and sets start, from which since() measures. The dive moves by
// frames, while the card, the choice and the hand-back follow milliseconds, so the helpers offer
// both units. Results are read in three places: on the screen, in the tournament record at the
// hand-back, and in the captain's points once the lists are back.
class CliffDivingPlayTest : public duel::DuelFixture {
protected:
    // Null until the hub has opened the event, so waiting conditions test it before looking
    // further.
    CliffDivingMenu* screen() const { return hub ? hub->cliffDivingMenu.get() : nullptr; }
    // Needs an open screen whose diver has been made, which happens about 250 ms after the start;
    // phase() needs the screen alone.
    CliffDiver& diver() const { return *screen()->heroCharacter; }
    std::string phase() const { return screen()->gamePhase; }
    TournamentRecord& rec() { return *game->tournamentObject; }
    int myPoints() {
        for (auto& e : rec().captains)
            if (e->characterNum == game->myCaptainObject->characterNum) return e->tournamentPoints;
        // No captain in the record matches the player's character number. -1 keeps that apart from
        // a captain who has no points yet.
        return -1;
    }
    // Time a frame at a time, as the game runs it.
    void wait(double ms) { h->advanceFrames(int(std::lround(ms * h->app().frameRate() / 1000))); }
    void press(const std::string& name) {
        wait(600); // the bounce-in
        ASSERT_TRUE(h->clickButton(name)) << name;
    }
    // Lists the buttons placed directly on the screen, in display order, as name|label. One
    // comparison thereby checks which buttons exist, their order and their texts, and an empty
    // list means there is nothing to choose.
    std::vector<std::string> buttons() const {
        std::vector<std::string> out;
        for (int i = 0; i < screen()->numChildren(); ++i)
            if (auto* b = dynamic_cast<twsBtn*>(screen()->getChildAt(i)))
                out.push_back(b->name() + "|" + b->butText);
        return out;
    }

    // A conquest's first turn, the tournament for fame, its first event played.
    void toCliffDive() {
        conquestToThePlayersTurn();
        // A failed ASSERT leaves only the function it stands in. Without this check the set-up
        // would carry on with a game that never reached the player's turn.
        if (HasFatalFailure()) return;
        openTheTournament();
        if (HasFatalFailure()) return;
        press("buttonXP");
        press("buttonNextEvent");
        // The press before this one moved the tournament past its first event; the same button now
        // leads into the dive.
        ASSERT_EQ(arena()->arenaPhase, ArenaPanel::PHASE_CLIFF_DIVING);
        // The dive moves by frames and waits by milliseconds: the game's own frame rate.
        h->app().setFrameRate(60);
        press("buttonNextEvent"); // "Begin Cliff Diving"
        ASSERT_GE(
            untilFrames([&] { return screen() && screen()->onStage() && !GlobalVars::gamePaused; }, 3000), 0)
            << "the cliff-diving phase";
        // Taken once the screen is on stage and unpaused, hence up to one frame late. The timings
        // below therefore allow a frame of tolerance.
        start = now();
    }
    double start = 0;
    double since() { return now() - start; }
    // The touch is queued for the app to deliver as it runs frames. It lands at a point on the
    // open stage, away from the buttons.
    void hold() { h->app().queueTouch(platform::TouchPhase::Began, 100, 120); }
    void letGo() { h->app().queueTouch(platform::TouchPhase::Ended, 100, 120); }

    // Presses a dive's button and holds a press on the stage for the first
    // `heldFrames` frames of the fall; returns the frames from the leap to the entry.
    int dive(const std::string& button, int heldFrames) {
        // EXPECT stands here because ASSERT cannot be used in a function that returns a value.
        EXPECT_GE(untilFrames([&] { return h->find(button) != nullptr; }, 4000), 0) << button;
        wait(600);
        EXPECT_TRUE(h->clickButton(button)) << button;
        EXPECT_EQ(phase(), CliffDivingMenu::DIVING);
        if (heldFrames > 0) hold();
        int frames = 0;
        // The limit keeps a fall that never ends from hanging the test; the 2000 returned then
        // fails the comparison with ENTRY_FRAMES.
        while (phase() == CliffDivingMenu::DIVING && frames < 2000) {
            h->advanceFrames(1);
            // Frames are counted from 1, so a dive with heldFrames 0 never sends a release for a
            // press it did not make.
            if (++frames == heldFrames) letGo();
        }
        return frames;
    }
    // Counts over the whole recording, so checks on a single dive take the count before it and
    // compare the difference.
    long played(const std::string& key) const {
        const auto& all = sounds->sounds->played;
        return std::count(all.begin(), all.end(), key);
    }
};

// The frames from the leap to the entry: the fall does not depend on the
// player, only on the height of the cliff.
constexpr int ENTRY_FRAMES = 224;

} // namespace

TEST_F(CliffDivingPlayTest, ThreeDivesScoredByAngleAndSomersaultTheBestHandedBackOnItsOwn) {
    toCliffDive();
    ASSERT_FALSE(HasFatalFailure());
    const int pointsBefore = myPoints();
    EXPECT_EQ(GlobalVars::currentMenu, hub->cliffDivingMenu) << "the screen is the current menu";
    constexpr double FRAME = 1000.0 / 60;

    // The set-up: the diver on the cliff at 1250 ms, the card at 2250, the
    // dive buttons once it has grown in.
    ASSERT_GE(untilFrames([&] { return screen()->heroCharacter != nullptr; }, 400), 0);
    EXPECT_NEAR(since(), 250, FRAME);
    EXPECT_DOUBLE_EQ(diver().x(), CliffDivingMenu::PARK_X);
    ASSERT_GE(untilFrames([&] { return diver().visible(); }, 1500), 0);
    EXPECT_NEAR(since(), 1250, FRAME);
    EXPECT_EQ(phase(), CliffDivingMenu::WAITING);
    EXPECT_DOUBLE_EQ(diver().y(), 195);
    EXPECT_DOUBLE_EQ(diver().x(), h->app().viewport().screenRight() + 10 - 320);
    EXPECT_EQ(diver().shownPose, CliffDiver::ANIMFRAME_LEANING);
    EXPECT_TRUE(buttons().empty()) << "no choice before the card";
    ASSERT_GE(untilFrames([&] { return screen()->instructionsPanel != nullptr; }, 1500), 0);
    EXPECT_NEAR(since(), 2250, FRAME);
    EXPECT_TRUE(buttons().empty());
    ASSERT_GE(untilFrames([&] { return !buttons().empty(); }, 1000), 0);
    // The card needs 500 ms to grow in. Two waits meet here, each ending on a frame, so the
    // tolerance is two frames.
    EXPECT_NEAR(since(), 2750, 2 * FRAME);
    EXPECT_EQ(buttons(),
              (std::vector<std::string>{"buttonForwardRoll|Forward Roll", "buttonBackwardRoll|Backward Roll",
                                        "buttonCannonball|Cannonball"}));
    EXPECT_DOUBLE_EQ(h->find("buttonBackwardRoll")->x(), 512);
    EXPECT_DOUBLE_EQ(h->find("buttonBackwardRoll")->y(), 584);
    EXPECT_DOUBLE_EQ(h->find("buttonCannonball")->x(), 662);
    wait(600);
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(h->screenshot("screenshots/cliff-diving-card.png"));

    // One dive and its expected outcome. best is the highest score so far, so it stays 9 when the
    // later dives score 3 and 7. splash is the scale of the splash: the values fit 1 less a tenth
    // of the score before any somersault point, so 3 gives 0.7 and 7 gives 0.3.
    struct Dive {
        std::string button;
        int held;
        double angle;
        bool somersault;
        int score, best;
        double splash;
    };
    const std::vector<Dive> dives{
        // A cannonball held for 20 frames: head first, the somersault capped at 9.
        {"buttonCannonball", 20, 171, true, 9, 9, 0.1},
        // A forward roll left alone turns 0.6 a frame: 135 degrees, 0.6 of 5.
        {"buttonForwardRoll", 0, -135, false, 3, 9, 0.7},
        // A backward roll held for 15 frames: the whole 7, short of a somersault.
        {"buttonBackwardRoll", 15, 162, false, 7, 9, 0.3},
    };
    for (std::size_t i = 0; i < dives.size(); ++i) {
        const Dive& d = dives[i];
        SCOPED_TRACE(d.button);
        // Stars add up over the three dives; the count before the leap isolates this one.
        const long stars = played("gotStar1");
        EXPECT_EQ(dive(d.button, d.held), ENTRY_FRAMES);
        // The 2000 ms until the choice run from the entry, which is the frame dive() has just
        // returned on.
        const double entryAt = now();
        EXPECT_TRUE(buttons().empty()) << "no second dive under way";
        if (i == 0) {
            EXPECT_EQ(screen()->instructionsPanel, nullptr) << "the first press took the card away";
            EXPECT_TRUE(h->screenshot("screenshots/cliff-diving-entry.png"));
        }
        EXPECT_EQ(phase(), CliffDivingMenu::SPLASH);
        EXPECT_NEAR(diver().realRotation, d.angle, 1e-6);
        EXPECT_EQ(diver().didSomersalt, d.somersault);
        EXPECT_EQ(played("gotStar1") - stars, d.somersault ? 1 : 0) << "one star a dive";
        EXPECT_EQ(screen()->lastScore, d.score);
        EXPECT_EQ(screen()->bestScore, d.best);
        // The soft splash is counted over the whole test: i + 1 means that each dive so far made
        // one and none slapped the water.
        EXPECT_EQ(played("splashSoft"), long(i + 1));
        ASSERT_TRUE(screen()->waterSplash);
        EXPECT_NEAR(screen()->waterSplash->scaleX(), d.splash, 1e-9) << "the cleaner, the smaller";
        ASSERT_TRUE(screen()->giantText);
        EXPECT_EQ(screen()->giantText->gText, "You scored");
        EXPECT_EQ(screen()->giantText->sText, std::to_string(d.score));

        // The entry frame and fifty more under water, then the swim up; the
        // scene scrolls until then.
        const double water = screen()->waterTop();
        // dive() has already run the entry frame, so 49 more leave one to go, and the phase must
        // change on exactly the next.
        h->advanceFrames(49);
        EXPECT_EQ(phase(), CliffDivingMenu::SPLASH);
        EXPECT_LT(screen()->waterTop(), water);
        h->advanceFrames(1);
        EXPECT_EQ(phase(), CliffDivingMenu::SURFACE);
        EXPECT_EQ(diver().shownPose, CliffDiver::ANIMFRAME_SWIMMING);
        // Remembered at the change to SURFACE, because the scene must stay at this height while
        // the diver swims up.
        const double settled = screen()->waterTop();
        EXPECT_GT(settled, 568) << "the scene scrolled through the whole splash";
        EXPECT_LT(settled, 600) << "and the sea settles low on the stage";
        h->advanceFrames(30);
        EXPECT_DOUBLE_EQ(screen()->waterTop(), settled) << "no scrolling while surfacing";

        // 2000 ms after the entry the diver treads water and the choice comes.
        ASSERT_GE(untilFrames([&] { return phase() == CliffDivingMenu::END_DIVE; }, 2500), 0);
        EXPECT_NEAR(now() - entryAt, 2000, FRAME);
        // The number has already moved on to the coming dive: after the first, with i = 0, it
        // reads 2. The label below counts what is left, 2 and then 1.
        EXPECT_EQ(screen()->diveNumber, int(i) + 2);
        if (i < 2) {
            EXPECT_EQ(buttons(), (std::vector<std::string>{"buttonExit|Accept Best Score: 9",
                                                           "buttonNextDive|Dive Again (" +
                                                               std::to_string(2 - int(i)) + ")"}));
            // Treading water: up 2 a frame to the surface line, then a bob on it.
            const double line = std::floor(screen()->waterTop() + 13);
            const double depth = diver().y() - line;
            // More than 6 below the line leaves room for a full step of 2; closer to it, the next
            // frame could already belong to the bobbing.
            EXPECT_GT(depth, 6) << "the scene scrolled past the sinking diver";
            h->advanceFrames(1);
            EXPECT_DOUBLE_EQ(diver().y() - line, depth - 2);
            EXPECT_EQ(diver().shownPose, CliffDiver::ANIMFRAME_TREADWATER);
            EXPECT_DOUBLE_EQ(diver().realRotation, 0);
            ASSERT_GE(untilFrames([&] { return diver().y() - line <= 1; }, 2000), 0);
            for (int f = 0; f < 60; ++f) {
                h->advanceFrames(1);
                EXPECT_LE(std::abs(diver().y() - line), 1.0) << "bobbing on the surface line";
            }
            if (i == 0) {
                EXPECT_TRUE(h->screenshot("screenshots/cliff-diving-tread.png"));
            }
            // The following round's dive() finds its button at once, as the card comes only before
            // the first dive.
            ASSERT_TRUE(h->clickButton("buttonNextDive"));
            EXPECT_EQ(phase(), CliffDivingMenu::WAITING);
            EXPECT_DOUBLE_EQ(screen()->waterTop(), screen()->waterQuadStartY) << "the scene back up";
            EXPECT_DOUBLE_EQ(diver().y(), 195);
            EXPECT_EQ(buttons().size(), 3u) << "the dive buttons at once, no card";
            EXPECT_EQ(screen()->instructionsPanel, nullptr);
        }
    }
    // After the third dive nothing to choose; the event ends 2000 ms later.
    EXPECT_TRUE(buttons().empty());
    const double endAt = now();
    ASSERT_GE(untilFrames([&] { return screen()->handedBack(); }, 2500), 0);
    EXPECT_NEAR(now() - endAt, 2000, FRAME);
    EXPECT_TRUE(screen()->tornDown());
    // Read straight after the hand-back: the tournament screen books these points on its return
    // and then sets them to zero.
    EXPECT_EQ(rec().lastEventPoints, 9);
    EXPECT_EQ(rec().lastEventEnemyPoints, -1);
    EXPECT_FALSE(rec().lastEventVictory);
    EXPECT_EQ(GlobalVars::currentMenu, hub) << "the world menu is the current menu again";
    // The points reach the captain only on the way back to the lists, so myPoints() is compared
    // after this wait.
    ASSERT_GE(untilFrames([&] { return arena() && arena()->buttonNextEvent; }, 8000), 0)
        << "back at the lists";
    EXPECT_EQ(arena()->arenaPhase, ArenaPanel::PHASE_NOBLE_DEED);
    EXPECT_EQ(myPoints(), pointsBefore + 9) << "the best dive, booked once";
    EXPECT_FALSE(screen()->onStage()) << "the screen has gone";
}

// The sea is see-through so the diver shows under the surface; what lies
// behind it below the water line is deep water, never the tournament's hills.
TEST_F(CliffDivingPlayTest, DeepWaterHidesTheHillsBelowTheWaterLineThroughADive) {
    toCliffDive();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(untilFrames([&] { return screen()->heroCharacter && diver().visible(); }, 2000), 0);
    CliffDivingMenu& m = *screen();
    ASSERT_NE(m.seabedQuad, nullptr);
    // A lower child index is drawn further back, so "less than" below reads as "behind". The
    // lambda is generic because the layers are of different types.
    auto at = [&](const auto& layer) { return m.getChildIndex(layer.get()); };
    EXPECT_LT(at(m.tournamentBG), at(m.seabedQuad)) << "the hills behind the deep water";
    EXPECT_LT(at(m.seabedQuad), at(m.cliffDivingBG)) << "the drowned rocks before it";
    EXPECT_LT(at(m.cliffDivingBG2), at(m.waterQuad));
    EXPECT_DOUBLE_EQ(m.seabedQuad->alpha(), 1);
    EXPECT_DOUBLE_EQ(m.waterQuad->alpha(), CliffDivingMenu::SEA_ALPHA);
    const platform::Viewport& view = h->app().viewport();
    // True when the deep water spans the visible width, begins at or above the water line and
    // reaches the bottom of the stage. Its local bounds are shifted by its position, since both
    // the line and the layers move as the scene scrolls.
    auto hillsHidden = [&] {
        const platform::Rect deep = m.seabedQuad->localBounds();
        return m.seabedQuad->x() + deep.x <= view.screenLeft() &&
               m.seabedQuad->x() + deep.right() >= view.screenRight() && m.seabedQuad->y() <= m.waterTop() &&
               m.seabedQuad->y() + deep.bottom() >= GlobalVars::stageH;
    };
    EXPECT_TRUE(hillsHidden());
    // Through the fall, the scroll and the surfacing.
    EXPECT_GE(untilFrames([&] { return h->find("buttonForwardRoll") != nullptr; }, 4000), 0);
    wait(600);
    ASSERT_TRUE(h->clickButton("buttonForwardRoll"));
    // 400 frames outlast the dive: 224 to the entry and 120 for the 2000 ms after it make 344,
    // which leaves 56 of treading water.
    for (int frame = 0; frame < 400; ++frame) {
        h->advanceFrames(1);
        ASSERT_TRUE(hillsHidden()) << "frame " << frame << " of the dive";
    }
}

TEST_F(CliffDivingPlayTest, AFlatEntrySlapsTheWaterAndAcceptingHandsBackThatScoreOnce) {
    toCliffDive();
    ASSERT_FALSE(HasFatalFailure());
    const int pointsBefore = myPoints();
    // Both counts are taken beforehand, so the test can tell that the hard splash replaced the
    // soft one and did not join it.
    const long hard = played("splashHard"), soft = played("splashSoft");
    // A cannonball held for 16 frames enters flat, at about 88 degrees.
    EXPECT_EQ(dive("buttonCannonball", 16), ENTRY_FRAMES);
    // Nearly 90 degrees is flat on the water, which earns 1 point. The splash is sized from that
    // 1, giving 0.9, although the score shown is 2.
    EXPECT_NEAR(diver().realRotation, -88.2, 1e-6);
    EXPECT_EQ(played("splashHard"), hard + 1);
    EXPECT_EQ(played("splashSoft"), soft);
    EXPECT_TRUE(GlobalVars::isShaking) << "the screen shakes";
    EXPECT_EQ(screen()->lastScore, 2) << "1, and 1 for the somersault";
    EXPECT_NEAR(screen()->waterSplash->scaleX(), 0.9, 1e-9) << "the bonus leaves the splash alone";
    // Long enough for the choice at 2000 ms, the buttons' bounce-in of 600 and the end of the
    // shaking.
    wait(3100);
    EXPECT_FALSE(GlobalVars::isShaking);
    ASSERT_EQ(buttons(),
              (std::vector<std::string>{"buttonExit|Accept Best Score: 2", "buttonNextDive|Dive Again (2)"}));
    ASSERT_TRUE(h->clickButton("buttonExit"));
    EXPECT_TRUE(buttons().empty());
    // 1950 and then 100 more put the two checks on either side of the 2000 ms between accepting
    // and the hand-back.
    wait(1950);
    EXPECT_FALSE(screen()->handedBack());
    wait(100);
    EXPECT_TRUE(screen()->handedBack());
    EXPECT_EQ(rec().lastEventPoints, 2);
    ASSERT_GE(untilFrames([&] { return arena() && arena()->buttonNextEvent; }, 8000), 0);
    EXPECT_EQ(myPoints(), pointsBefore + 2);
}

TEST_F(CliffDivingPlayTest, TheQuitPromptInEveryStateStartsNoSecondDiveNorASecondHandBack) {
    toCliffDive();
    ASSERT_FALSE(HasFatalFailure());
    const int pointsBefore = myPoints();
    // Opens the question with Escape, checks that the diver is frozen in place and angle, answers
    // No and compares the buttons that are back with those the state should offer. An empty list
    // stands for a state without a choice. Escape must work in the state the caller has reached,
    // so each call follows a wait for that phase.
    auto askAndReturn = [&](const std::vector<std::string>& wanted) {
        h->key(platform::KeyboardEvent::ESCAPE);
        ASSERT_TRUE(screen()->decisionBox) << "the screen asks";
        EXPECT_TRUE(GlobalVars::gamePaused);
        const double y = diver().y(), r = diver().realRotation;
        h->advanceFrames(10);
        EXPECT_DOUBLE_EQ(diver().y(), y) << "the dive stands still under the question";
        EXPECT_DOUBLE_EQ(diver().realRotation, r);
        wait(600);
        ASSERT_TRUE(h->clickButton(DecisionBox::NO));
        std::vector<std::string> names;
        // Cuts the label off at the bar, because the texts on the end buttons change with the
        // score and the dives left.
        for (const auto& b : buttons())
            names.push_back(b.substr(0, b.find('|')));
        EXPECT_EQ(names, wanted);
    };
    const std::vector<std::string> diveButtons{"buttonForwardRoll", "buttonBackwardRoll", "buttonCannonball"};
    const std::vector<std::string> endButtons{"buttonExit", "buttonNextDive"};

    // Before the card has come in: nothing to press yet.
    ASSERT_GE(untilFrames([&] { return phase() == CliffDivingMenu::WAITING; }, 1500), 0);
    {
        SCOPED_TRACE("waiting, before the card");
        askAndReturn({});
    }
    ASSERT_GE(untilFrames([&] { return buttons().size() == 3; }, 2000), 0);
    {
        SCOPED_TRACE("waiting");
        askAndReturn(diveButtons);
    }
    wait(600);
    ASSERT_TRUE(h->clickButton("buttonForwardRoll"));
    // 50 of the 224 frames put the question well inside the fall.
    h->advanceFrames(50);
    {
        SCOPED_TRACE("diving");
        ASSERT_EQ(phase(), CliffDivingMenu::DIVING);
        askAndReturn({});
    }
    ASSERT_GE(untilFrames([&] { return phase() == CliffDivingMenu::SPLASH; }, 4000), 0);
    {
        SCOPED_TRACE("splash");
        askAndReturn({});
    }
    ASSERT_GE(untilFrames([&] { return phase() == CliffDivingMenu::END_DIVE; }, 3000), 0);
    {
        SCOPED_TRACE("endDive");
        askAndReturn(endButtons);
    }
    // The second dive for the swim up, which the first spent partly under the question.
    wait(600);
    ASSERT_TRUE(h->clickButton("buttonNextDive"));
    wait(600);
    ASSERT_TRUE(h->clickButton("buttonForwardRoll"));
    // Fall and splash take 224 + 50 frames, about 4570 ms, so 6000 is ample. The phase then lasts
    // until 2000 ms after the entry, which leaves a little over a second to ask in.
    ASSERT_GE(untilFrames([&] { return phase() == CliffDivingMenu::SURFACE; }, 6000), 0);
    {
        SCOPED_TRACE("surface");
        askAndReturn({});
        EXPECT_EQ(phase(), CliffDivingMenu::SURFACE);
    }
    ASSERT_GE(untilFrames([&] { return phase() == CliffDivingMenu::END_DIVE; }, 3000), 0);
    wait(600);
    ASSERT_TRUE(h->clickButton("buttonExit"));
    {
        SCOPED_TRACE("accepted");
        // Accepting has already started the 2000 ms to the hand-back. Answering No must restore
        // the screen without the two end buttons, or the event could be accepted twice.
        h->key(platform::KeyboardEvent::ESCAPE);
        wait(600);
        ASSERT_TRUE(h->clickButton(DecisionBox::NO));
        EXPECT_TRUE(buttons().empty()) << "no way back into the event";
    }
    {
        SCOPED_TRACE("a question open at the hand-back");
        h->key(platform::KeyboardEvent::ESCAPE);
        // Held by the test so that the box can still be asked whether it was killed after the
        // screen has let it go.
        auto box = screen()->decisionBox;
        ASSERT_TRUE(box);
        ASSERT_GE(untilFrames([&] { return screen()->handedBack(); }, 2500), 0)
            << "the hand-back does not wait";
        EXPECT_TRUE(box->killed()) << "the question went with the screen";
        EXPECT_FALSE(GlobalVars::gamePaused) << "and left the game running as before it";
    }
    const int score = screen()->bestScore;
    // Both dives were forward rolls left alone, each turning 135 degrees for 3 points, so the best
    // is 3 as well.
    EXPECT_EQ(score, 3);
    ASSERT_GE(untilFrames([&] { return arena() && arena()->buttonNextEvent; }, 8000), 0);
    EXPECT_EQ(myPoints(), pointsBefore + score) << "booked once";
    EXPECT_EQ(rec().lastEventPoints, 0) << "the next screen booked it and cleared it";
}

TEST_F(CliffDivingPlayTest, AShortCliffStillScoresItsDiveAndSurfacesOnceTheSceneHasStopped) {
    toCliffDive();
    ASSERT_FALSE(HasFatalFailure());
    // The sea 400 higher up the cliff: the scene stops scrolling before the diver reaches it.
    CliffDivingMenu& m = *screen();
    // Sea and lower cliff move by the same 400, so they keep their places relative to each other.
    // Both are start positions and have to change before the dive begins.
    m.waterQuadStartY -= 400;
    m.cliffDivingBG2StartY -= 400;
    const int frames = dive("buttonBackwardRoll", 15);
    EXPECT_LT(frames, ENTRY_FRAMES);
    EXPECT_FALSE(m.sceneScrolls());
    EXPECT_EQ(phase(), CliffDivingMenu::SPLASH);
    // A shorter fall gives the roll fewer frames to turn, so the angle differs from the usual 162
    // degrees; only the lowest score is required.
    EXPECT_GE(m.lastScore, 1) << "the dive is scored";
    EXPECT_LE(m.waterTop(), 568) << "the scene stopped with the lower cliff at the stage's bottom";
    EXPECT_GT(m.waterTop(), 560);
    // The same 49 and 1 as on the full cliff: the time under water has to be counted even when no
    // scrolling goes with it.
    h->advanceFrames(49);
    EXPECT_EQ(phase(), CliffDivingMenu::SPLASH);
    h->advanceFrames(1);
    EXPECT_EQ(phase(), CliffDivingMenu::SURFACE) << "counted without scrolling";
    ASSERT_GE(untilFrames([&] { return !buttons().empty(); }, 2500), 0);
    EXPECT_EQ(phase(), CliffDivingMenu::END_DIVE);
}

TEST_F(CliffDivingPlayTest, ADiveScoresAlikeWithEverySettingOfSightAndSoundAndDrawsNothingFromTheGameStream) {
    toCliffDive();
    ASSERT_FALSE(HasFatalFailure());
    const int pointsBefore = myPoints();
    // Pushed before the first dive and looked for after the last. If it is still waiting, neither
    // dive took a number from the stream, under either setting.
    script->push({0.42}); // a draw waiting in the game's stream: nothing of the dive may take it
    struct Result {
        double angle;
        int score;
    };
    std::vector<Result> results;
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "every setting on" : "every setting off");
        for (const auto& p : testsupport::presentations())
            p.set(on);
        // From the second round on, the dive buttons return only through "Dive Again"; in the
        // first they come with the card.
        if (!results.empty()) {
            wait(600);
            ASSERT_TRUE(h->clickButton("buttonNextDive"));
        }
        // The same button and the same 20 frames in both rounds leave the settings as the only
        // difference between the results.
        EXPECT_EQ(dive("buttonCannonball", 20), ENTRY_FRAMES);
        results.push_back({diver().realRotation, screen()->lastScore});
        ASSERT_GE(untilFrames([&] { return phase() == CliffDivingMenu::END_DIVE; }, 2500), 0);
    }
    // The rounds are compared with each other and not with fixed numbers, so a change to the
    // scoring rules does not break this test.
    EXPECT_DOUBLE_EQ(results[0].angle, results[1].angle);
    EXPECT_EQ(results[0].score, results[1].score);
    EXPECT_EQ(script->waiting(), 1u) << "the dive drew from the game's stream";
    wait(600);
    ASSERT_TRUE(h->clickButton("buttonExit"));
    ASSERT_GE(untilFrames([&] { return arena() && arena()->buttonNextEvent; }, 8000), 0);
    // Both scores are equal, so the first is also the best one that was handed back.
    EXPECT_EQ(myPoints(), pointsBefore + results[0].score);
}
