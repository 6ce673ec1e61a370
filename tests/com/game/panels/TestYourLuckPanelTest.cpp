// The luck roll on the virtual clock (1 ms a frame): the card and die, the
// tumble, prayers, the stop by tap, button or timeout, and the one report.
#include "com/game/panels/TestYourLuckPanel.h"
#include "PanelHostFixture.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "support/LuckRoll.h"

#include <filesystem>

using namespace panelhost;

namespace {
// A menu that notes the results it is given.
struct LuckMenu : BaseMenu {
    // Each entry is the roll and its outcome, such as "12 won". The length of the list tells how
    // many reports arrived, which the tests of late taps and replaced rolls depend on.
    std::vector<std::string> results;
    void showLuckResult(int result, bool success) override {
        results.push_back(std::to_string(result) + (success ? " won" : " lost"));
    }
};

// Opens a luck roll through a menu and follows it on a clock of one millisecond a frame. The panel
// first waits, then tumbles until a tap, the button or the timeout stops it, shows the result for
// a while and at last reports to whoever asked. The menu drops its pointer when the report comes,
// so tests that look at the panel afterwards hold their own.
class TestYourLuckPanelTest : public PanelHostFixture {
protected:
    std::shared_ptr<LuckMenu> menu = std::make_shared<LuckMenu>();

    // Morale and deity are set before the call because the card's prayer text is composed from
    // them. The returned reference is valid only while something owns the panel, and the menu lets
    // go of it once the result is reported or a newer roll is opened.
    TestYourLuckPanel& open(int least, int morale = 99) {
        player->crewMorale = morale;
        player->deityString = "the Brass Saint";
        menu->testYourLuck("You attempt to flee the battle.", least, "Retreat!", 2);
        return *menu->testYourLuckPanel;
    }
    // Up to the start and past the buttons' bounce-in.
    void toRolling() { play(TestYourLuckPanel::START_MS + 600); }
    bool shown(const std::string& name) { return testsupport::GameHarness::isShown(harness->find(name)); }
};
} // namespace

TEST_F(TestYourLuckPanelTest, TheCardTheDieAndTheStartAfterASecond) {
    TestYourLuckPanel& panel = open(12);
    EXPECT_EQ(panel.subheadingString, "Roll at least 12 on this d20 dice.");
    EXPECT_EQ(panel.prayText, "You may call upon the Brass Saint for +2 luck on this roll, but doing so\n"
                              "will reduce the superstitious army's morale by 20. [ Currently 99 ]");
    ASSERT_TRUE(panel.dice && panel.testYourLuckImage && panel.bmpFontTF);
    // Five frames for the tumble, and the last ones for the outcome: the seventh shows a lost roll
    // and the eighth a won one.
    EXPECT_EQ(panel.dice->numFrames(), 8);
    EXPECT_DOUBLE_EQ(panel.dice->x(), GlobalVars::stageWC);
    EXPECT_DOUBLE_EQ(panel.dice->y(), GlobalVars::stageHC - 160);
    EXPECT_EQ(panel.getChildIndex(panel.testYourLuckImage.get()), 0) << "the card lies under the die";

    play(500);
    EXPECT_GT(panel.dice->scaleX(), 0.05);
    EXPECT_FALSE(panel.rolling());
    EXPECT_FALSE(harness->find("buttonRandomize"));
    // 500 and 499 make 999 ms, one short of the start, and the next 2 ms carry the clock past it.
    play(499);
    EXPECT_FALSE(panel.rolling()) << "nothing rolls before 1000 ms";
    play(2);
    EXPECT_TRUE(panel.rolling());
    play(600);
    for (const char* b : {"buttonRandomize", "buttonPray", "buttonInvisible"})
        EXPECT_TRUE(harness->find(b)) << b;
    EXPECT_DOUBLE_EQ(panel.buttonRandomize->y(), GlobalVars::stageHC + 160);
    EXPECT_DOUBLE_EQ(panel.buttonPray->y(), GlobalVars::stageHC + 240);
    // Pulsing between half scale and a little more once grown in.
    EXPECT_GE(panel.dice->scaleX(), 0.5 - 1e-9);
    EXPECT_LE(panel.dice->scaleX(), 0.55 + 1e-9);
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(harness->screenshot("screenshots/luck-roll-tumbling.png"));
}

TEST_F(TestYourLuckPanelTest, TheTumbleShowsAFaceEveryTenFramesAndNeverTheNumber) {
    TestYourLuckPanel& panel = open(12);
    // Ends just before the start, so the loop below sees the tumble from its very first frame and
    // the spacing can be counted.
    play(TestYourLuckPanel::START_MS - 1);
    // The tumble never draws on the game's stream: a draw here would throw.
    RandomStreams::Override guard(std::make_shared<ScriptedRandomSource>());
    std::vector<int> faces, faceFrames, numberFrames;
    std::string number = panel.bmpFontTF->text();
    // At ten frames a face, 200 frames give about twenty faces, well over the ten demanded below.
    for (int frame = 0; frame < 200; ++frame) {
        play(1);
        if (!panel.rolling()) continue;
        // Only a change is noted, with the frame it came on, so the gaps between entries measure
        // how long each face stays.
        if (faces.empty() || faces.back() != panel.dice->currentFrame()) {
            faces.push_back(panel.dice->currentFrame());
            faceFrames.push_back(frame);
        }
        if (panel.bmpFontTF->text() != number) {
            number = panel.bmpFontTF->text();
            numberFrames.push_back(frame);
        }
        EXPECT_FALSE(panel.bmpFontTF->visible()) << "frame " << frame;
    }
    // At rest on the first face, then 2, 3, 4, 0, 1, ... one step each 10 frames.
    ASSERT_GE(faces.size(), 10u);
    EXPECT_EQ(faces[0], 0);
    EXPECT_EQ(faces[1], 2);
    // Begins at the third face, because the step from the resting face 0 to 2 does not follow the
    // rule. From there 3 is followed by 4, and 4 by (4 + 1) % 5 = 0.
    for (std::size_t i = 2; i < faces.size(); ++i) {
        EXPECT_EQ(faces[i], (faces[i - 1] + 1) % 5) << "the first five frames, in turn";
        EXPECT_EQ(faceFrames[i] - faceFrames[i - 1], 10);
    }
    ASSERT_GE(numberFrames.size(), 10u) << "the hidden number keeps changing";
    // A draw may repeat the number before it, which leaves no trace in the list. Gaps can
    // therefore be 10 or 15 frames, and only divisibility by 5 is certain.
    for (std::size_t i = 1; i < numberFrames.size(); ++i)
        EXPECT_EQ((numberFrames[i] - numberFrames[0]) % 5, 0) << "a draw every 5 frames";
}

TEST_F(TestYourLuckPanelTest, TheOutcomeByRollFaceAndVoice) {
    struct Case {
        int least, roll;
        bool voice, won;
    };
    // A least roll of 1 or below is won even by a 1, an equal roll wins, and 21 is out of reach of
    // the highest roll, 20.
    for (const Case& c : {Case{1, 1, true, true}, Case{-3, 1, true, true}, Case{12, 12, true, true},
                          Case{12, 11, true, false}, Case{12, 11, false, false}, Case{21, 20, true, false}}) {
        SCOPED_TRACE(std::to_string(c.least) + " " + std::to_string(c.roll));
        GlobalVars::voiceOn = c.voice;
        sounds.played.clear();
        TestYourLuckPanel& panel = open(c.least);
        // The menu's pointer is null after the report, so without this copy the panel would be
        // gone when onStage is asked below.
        auto keep = menu->testYourLuckPanel;
        toRolling();
        stopLuckRollAt(panel, c.roll);
        EXPECT_EQ(panel.success, c.won);
        EXPECT_TRUE(panel.bmpFontTF->visible());
        EXPECT_EQ(panel.bmpFontTF->text(), std::to_string(c.roll));
        EXPECT_EQ(panel.dice->currentFrame() + 1, c.won ? 8 : 7);
        const bool laughed = sounds.wasPlayed("EvilLaugh1") || sounds.wasPlayed("EvilLaugh2") ||
                             sounds.wasPlayed("EvilLaugh3");
        // The laugh needs both a lost roll and the voice switched on. Any of the three recordings
        // will do.
        EXPECT_EQ(laughed, !c.won && c.voice);
        EXPECT_FALSE(harness->find("buttonRandomize")) << "the buttons go at the stop";
        // Stops 50 ms before the report is due, and the next 100 ms pass that point by as much.
        play(LUCK_RESULT_MS - 50);
        EXPECT_TRUE(menu->results.empty()) << "not before the result has gone";
        play(100);
        ASSERT_EQ(menu->results.size(), 1u);
        EXPECT_EQ(menu->results[0], std::to_string(c.roll) + (c.won ? " won" : " lost"));
        EXPECT_FALSE(keep->onStage());
        EXPECT_EQ(menu->testYourLuckPanel, nullptr);
        // The menu is shared by all the cases, so the next one has to start from an empty list.
        menu->results.clear();
    }
}

TEST_F(TestYourLuckPanelTest, PrayersLowerTheRollForMoraleUntilTheRuleHidesTheButton) {
    // Each prayer takes 2 off the least roll and 20 off the morale: 12 and 60 become 10 and 40,
    // then 8 and 20, and the third brings the roll to 6.
    TestYourLuckPanel& panel = open(12, 60);
    toRolling();
    ASSERT_TRUE(harness->clickButton("buttonPray"));
    EXPECT_TRUE(sounds.wasPlayed("spellSound8"));
    EXPECT_EQ(panel.minRoll, 10);
    EXPECT_EQ(player->crewMorale, 40);
    EXPECT_EQ(panel.subheadingString, "Roll at least 10 on this d20 dice.");
    EXPECT_NE(panel.prayText.find("[ Currently 40 ]"), std::string::npos);
    play(150);
    ASSERT_TRUE(harness->clickButton("buttonPray"));
    EXPECT_EQ(panel.minRoll, 8);
    EXPECT_TRUE(shown("buttonPray")) << "morale 20 may still pray";
    play(150);
    ASSERT_TRUE(harness->clickButton("buttonPray"));
    EXPECT_EQ(panel.minRoll, 6);
    // Below 20 another prayer cannot be paid for, so the button goes and the text changes to its
    // second form.
    EXPECT_LT(player->crewMorale, 20);
    EXPECT_FALSE(harness->find("buttonPray"));
    EXPECT_EQ(panel.prayText, "Normally you would ask for help from the Brass Saint for luck, but the army's "
                              "morale is in tatters. You dare not risk angering the higher powers.");
    EXPECT_TRUE(panel.rolling()) << "the roll goes on meanwhile";
    // A 6 would lose against the 12 the roll began with. It wins here only because the outcome is
    // judged by the lowered number.
    stopLuckRollAt(panel, 6);
    play(LUCK_RESULT_MS + 50);
    EXPECT_EQ(menu->results, std::vector<std::string>{"6 won"});
}

TEST_F(TestYourLuckPanelTest, ThePrayButtonByLeastRollAndMorale) {
    {
        // The morale is high, so only the least roll can take the button away: one prayer brings 4
        // down to 2.
        TestYourLuckPanel& low = open(4, 99);
        toRolling();
        ASSERT_TRUE(harness->clickButton("buttonPray"));
        EXPECT_EQ(low.minRoll, 2);
        EXPECT_FALSE(harness->find("buttonPray")) << "gone at a least roll of 2";
    }
    {
        // The limit of 2 is applied after a prayer and not when the card opens, and a morale of
        // exactly 20 is still enough.
        TestYourLuckPanel& already = open(2, 20);
        toRolling();
        EXPECT_TRUE(harness->find("buttonPray")) << "offered whatever the least roll";
        (void)already;
    }
    {
        // One point under the cost of a prayer, so the button is never offered and the card opens
        // with the refusal text.
        TestYourLuckPanel& tattered = open(12, 19);
        toRolling();
        EXPECT_FALSE(harness->find("buttonPray"));
        EXPECT_EQ(tattered.prayText.rfind("Normally you would ask", 0), 0u);
    }
}

TEST_F(TestYourLuckPanelTest, ItStopsItselfAtSixtySecondsAndReportsOnceDespiteLateTaps) {
    TestYourLuckPanel& panel = open(12);
    auto keep = menu->testYourLuckPanel;
    // The sixty seconds run from the opening, with the waiting second included: 59990 ms is just
    // before the end, and 20 more pass it.
    play(59990);
    EXPECT_TRUE(panel.rolling()) << "it tumbles until stopped";
    EXPECT_FALSE(panel.bmpFontTF->visible());
    play(20);
    EXPECT_TRUE(panel.rollComplete);
    EXPECT_TRUE(panel.bmpFontTF->visible());
    panel.stopRolling(); // a late tap
    play(LUCK_RESULT_MS + 50);
    ASSERT_EQ(menu->results.size(), 1u);
    // After the report only this test owns the panel. Stopping and removing it once more must not
    // send a second result.
    keep->stopRolling();
    keep->killMe();
    play(1000);
    EXPECT_EQ(menu->results.size(), 1u);
}

TEST_F(TestYourLuckPanelTest, AFleeRollThroughTheHubReachesTheBattleAfterAJoustBecameCurrent) {
    auto battle = std::make_shared<LandBattle>();
    // The hub must be in the battle phase with this battle in place, since the token made from the
    // battle decides where the result goes.
    hub->landBattle = battle;
    hub->gamePhase = GamePhases::LAND_BATTLE;
    player->crewMorale = 99;
    hub->testYourLuck(TestYourLuckPanel::FLEE_HEADING, 12, TestYourLuckPanel::FLEE_EVENT,
                      TestYourLuckPanel::BATTLE_CARD, battle->luckToken(LuckToken::Purpose::Retreat));
    auto panel = hub->testYourLuckPanel;
    ASSERT_TRUE(panel);
    toRolling();
    // Swapped while the die is still rolling. A report that simply went to the current menu would
    // land in this menu's list, which is checked to be empty at the end.
    GlobalVars::currentMenu = menu; // a joust screen took the current role meanwhile
    {
        auto draw = std::make_shared<ScriptedRandomSource>();
        // On a die of twenty, 0.9 * 20 = 18, and as the faces start at 1 the roll is 19.
        draw->push(0.9); // 19
        RandomStreams::Override guard(draw);
        // The tap lands on the die's own place rather than on a named button, as a player's would.
        // The scripted source holds a single value, so stopping may draw just once.
        harness->tap(GlobalVars::stageWC, GlobalVars::stageHC - 160); // on the die
    }
    EXPECT_TRUE(panel->rollComplete);
    EXPECT_EQ(panel->playerRoll, 19);
    play(300);
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(harness->screenshot("screenshots/luck-roll-won.png"));
    play(LUCK_RESULT_MS + 50);
    // The 19 beats the 12 asked for, and the battle learns of it although another menu is now
    // current.
    EXPECT_TRUE(battle->playerFled);
    EXPECT_TRUE(menu->results.empty()) << "not the current menu's";
    EXPECT_EQ(hub->testYourLuckPanel, nullptr);
}

TEST_F(TestYourLuckPanelTest, ANewerRollReplacesAnOlderOneWithoutItsReport) {
    TestYourLuckPanel& first = open(12);
    // Keeps the older panel alive, so that a report from it would still be possible if its timer
    // went on running.
    auto keep = menu->testYourLuckPanel;
    toRolling();
    (void)first;
    open(8);
    EXPECT_FALSE(keep->onStage());
    // Long enough for either roll to time out and show its result, so a second report from the
    // older one would be counted here.
    play(TestYourLuckPanel::TIMEOUT_MS + LUCK_RESULT_MS + 100);
    EXPECT_EQ(menu->results.size(), 1u) << "only the newer roll reports";
}
