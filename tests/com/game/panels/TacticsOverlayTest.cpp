// The war council on the panel host: each row's cycle with its sentences,
// the unpaid army's row, and the close.
#include "com/game/panels/TacticsOverlay.h"

#include <string>
#include <vector>

#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/MapOverlaysFixture.h"
#include "platform/display/TextField.h"

namespace {

class CountingLeaders : public LeadersOverlay {
public:
    int redraws = 0;
    void updateLeadersOverlay() override { ++redraws; }
};

class TacticsOverlayTest : public mapoverlays::MapOverlaysFixture {
protected:
    // A second owner beside the host's pointer, so the council can still be asked about its state
    // after it has closed.
    std::shared_ptr<TacticsOverlay> council;

    // The council is let go before the base class takes the stage and host apart, so it does not
    // outlive what it was opened on.
    void TearDown() override {
        council.reset();
        MapOverlaysFixture::TearDown();
    }
    // The other panels are hidden first, and the 350 ms let the council finish moving in before
    // anything is pressed or measured.
    void open() {
        panels->setAllPanelsVisible(false);
        panels->doTacticsOverlay();
        council = panels->tacticsOverlay;
        play(350);
    }
    // Rows are numbered from 1, as the policies are, while the text fields are stored from 0.
    std::string row(int r) { return council->tacticsTextTF[static_cast<std::size_t>(r - 1)]->text(); }
};

} // namespace

TEST_F(TacticsOverlayTest, EachRowStepsRoundItsSentencesBothWaysAndWritesTheProgressAtOnce) {
    struct Row {
        int policy;
        std::string name;
        // A pointer to the member lets one loop read five different settings of the same saved
        // game.
        int SaveGameObject::*field;
        std::vector<std::string> sentences;
        int start;
    };
    const std::vector<Row> rows{
        {1,
         "buttonArmy",
         &SaveGameObject::armySalarySetting,
         {"We pay the army double wages. [+10 morale / turn]",
          "We pay the army a regular wage. [+2 morale / turn]",
          "We pay the army half wages. [-10 morale / turn]", "We do not pay our army! [-20 morale / turn]"},
         1},
        {2,
         "buttonTournament",
         &SaveGameObject::tournamentInviteSetting,
         {"We choose which tournaments we shall compete in.", "We accept all tournament invitations.",
          "We decline all tournament invitations."},
         0},
        {3,
         "buttonGarrison",
         &SaveGameObject::newGarrisonSetting,
         {"We do not garrison lands upon claiming them.",
          "We garrison 10% of our soldiers upon claiming new lands.",
          "We garrison 20% of our soldiers upon claiming new lands.",
          "We garrison 30% of our soldiers upon claiming new lands."},
         0},
        {4,
         "buttonGarrisonAllocation",
         &SaveGameObject::garrisonAllocationSetting,
         {"We do not auto-assign soldiers to our garrisons each turn.",
          "We assign 10% of our army to garrisons each turn.",
          "We assign 20% of our army to garrisons each turn.",
          "We assign 30% of our army to garrisons each turn."},
         0},
        {5,
         "buttonAutoBattle",
         &SaveGameObject::autoBattleSetting,
         {"We choose whether to take part in each fight per encounter.",
          "We automatically fight all battles involving garrisons.",
          "We automatically fight all battles except sieges.",
          "We automatically fight all battles, including sieges!"},
         0},
    };
    // One council serves all five rows, so a press that changed another row's setting would show
    // up when that row's default is checked.
    open();
    SaveGameObject& saved = *GlobalVars::saveGameObject;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const int n = static_cast<int>(r.sentences.size());
        ASSERT_EQ(saved.*r.field, r.start) << "the default";
        EXPECT_EQ(row(r.policy), r.sentences[static_cast<std::size_t>(r.start)]);
        int expected = r.start;
        // The extra step proves the wrap. Wages start at 1 with 4 sentences, so five presses give
        // 2, 3, 0, 1, 2. The same number of presses back then returns to the start.
        for (int i = 0; i < n + 1; ++i) { // once round and one more
            ASSERT_TRUE(press(r.name + "Right"));
            expected = (expected + 1) % n;
            EXPECT_EQ(saved.*r.field, expected);
            EXPECT_EQ(row(r.policy), r.sentences[static_cast<std::size_t>(expected)]);
        }
        for (int i = 0; i < n + 1; ++i) {
            ASSERT_TRUE(press(r.name + "Left"));
            // Adding n before taking one away keeps the remainder from going negative: from 0 with
            // 4 sentences it is 3 % 4, the last one.
            expected = (expected + n - 1) % n;
            EXPECT_EQ(saved.*r.field, expected);
            EXPECT_EQ(row(r.policy), r.sentences[static_cast<std::size_t>(expected)]);
        }
    }
    // The rows' places.
    for (int r = 1; r <= 5; ++r) {
        // Texts are 84 apart but arrows 82, so the two need separate sums: the fifth text lies at
        // 236 and its arrow at 248.
        EXPECT_DOUBLE_EQ(council->tacticsTextTF[static_cast<std::size_t>(r - 1)]->y(), -100 + 84 * (r - 1));
        EXPECT_DOUBLE_EQ(button(rows[static_cast<std::size_t>(r - 1)].name + "Left")->y(),
                         -80 + 82 * (r - 1));
    }
}

TEST_F(TacticsOverlayTest, TheUnpaidArmysRowHasNoArrowsAndTheSavedWagesStayAsThePlayerSetThem) {
    auto death = std::make_shared<SailorObject>(10, CharacterTypes::CAPTAIN);
    death->setIsPlayer(true);
    // Both leader pointers are set before opening, because the row's text and its missing arrows
    // are settled when the council is built.
    game->myCaptainObject = game->currentCaptainObject = death;
    // For a paid army 0 would show the double-wage sentence, so the row's text below cannot have
    // come from the setting.
    GlobalVars::saveGameObject->armySalarySetting = 0;
    open();
    EXPECT_EQ(row(1), "The Death Imperium army requires no gold upkeep.");
    EXPECT_FALSE(harness->find("buttonArmyLeft"));
    EXPECT_FALSE(harness->find("buttonArmyRight"));
    EXPECT_TRUE(harness->find("buttonTournamentLeft"));
    EXPECT_EQ(GlobalVars::saveGameObject->armySalarySetting, 0);
    // With no arrows to press, the change is asked for directly. If it were carried out, the
    // setting would become 1.
    council->changeTactic(1, 1);
    EXPECT_EQ(GlobalVars::saveGameObject->armySalarySetting, 0);
}

TEST_F(TacticsOverlayTest, TheNarratorSpeaksOnceAndClosingRepaintsAndRedrawsTheLeaderDisplay) {
    auto leaders = std::make_shared<CountingLeaders>();
    panels->leadersOverlay = leaders;
    open();
    EXPECT_TRUE(sounds.wasPlayed("Tactics"));
    EXPECT_TRUE(game->tacticsSoundPlayed);
    ASSERT_TRUE(press("buttonCancel"));
    EXPECT_EQ(leaders->redraws, 1);
    // Closing repaints one province and no more, the one the fixture has as current.
    ASSERT_EQ(map->repaints.size(), 1u);
    EXPECT_EQ(map->repaints[0].first, province->idNum);
    EXPECT_TRUE(council->isDisposed());
    // The first opening's sound is wiped from the record, so the check after the second opening
    // can only see a new one. The flag that keeps the narrator quiet is on the game and so
    // outlasts the closed council.
    sounds.played.clear();
    open();
    EXPECT_FALSE(sounds.wasPlayed("Tactics"));
    EXPECT_EQ(council->tacticsPanel->y(), -365);
}
