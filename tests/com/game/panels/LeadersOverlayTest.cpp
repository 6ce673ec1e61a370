// The leader display: its texts, colours and words, the turn orbs, the
// season line and countdown, the watchdog on the virtual clock (1 ms a
// frame here), the cursor tick and the help picture.
#include "com/game/panels/MapDisplaysFixture.h"

#include <cmath>

#include "com/game/menu/GamePortal.h"
#include "com/game/panels/CrystalBallPanel.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SpecialEventRecord.h"
#include "platform/assets/Clip.h"
#include "platform/runtime/App.h"

namespace {

// Each test draws through init() and then reads the picture back by part name, so the assertions
// cover what reached the clip and not the values it came from. pic() dereferences
// leadersOverlayPicMC unchecked, so it may be used only after a drawing that made a picture.
class LeadersOverlayTest : public MapDisplaysFixture {
protected:
    platform::Clip& pic() { return *display().leadersOverlayPicMC; }
    std::string field(const std::string& name) { return pic().textOf(name); }
    std::uint32_t colour(const std::string& name) { return pic().text(name)->color; }
    // Policy, purse and troops are set before countCrew(true), so that the recount and the drawing
    // after it work from the new values. Calling init alone after changing troopsLight would leave
    // the crew totals as they were.
    void drawPlayer(int gold, int light, int setting = 1) {
        saved->armySalarySetting = setting;
        player->gold = gold;
        player->troopsLight = light;
        player->countCrew(true);
        display().init(player);
    }
    // Steps single frames, so a per-frame counter moves exactly n times; the watchdog and cursor
    // tests depend on that exactness.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            harness.advanceFrames(1);
    }
};

TEST_F(LeadersOverlayTest, ThePlayersTreasuryCashFlowAndIncomeInTheirColours) {
    // Forty light troops at normal wages cost 40 gold, one each, so the cash flow is the income
    // less 40.
    drawPlayer(1250, 40);
    const int income = player->getIncome();
    EXPECT_EQ(field("goldText"), "1,250");
    EXPECT_EQ(field("incomeText"), "+" + std::to_string(income));
    EXPECT_EQ(colour("incomeText"), LeadersOverlay::GAIN_COLOUR);
    EXPECT_EQ(field("salaryText"), " -40");
    // to_string brings its own minus sign, so a plus is added only for zero and above. A flow of
    // exactly zero reads "+0" in the gain colour.
    const int flow = income - 40;
    EXPECT_EQ(field("cashFlowText"), (flow >= 0 ? "+" : "") + std::to_string(flow));
    EXPECT_EQ(colour("cashFlowText"), flow >= 0 ? LeadersOverlay::GAIN_COLOUR : LeadersOverlay::LOSS_COLOUR);
    // The army line counts the leader too: 40 troops give 41, and none at all gives "Leader only"
    // below instead of 1.
    EXPECT_EQ(field("soldiersText"), "41 army");
    EXPECT_EQ(field("dayText"), "Army at " + home()->itemName);
    EXPECT_EQ(pic().currentFrame(), LeadersOverlay::FRAME_PLAYER);

    drawPlayer(10, 0);
    EXPECT_EQ(field("salaryText"), "") << "no bill, no salary line";
    EXPECT_EQ(field("soldiersText"), "Leader only");
    EXPECT_EQ(field("moraleText"), std::to_string(player->crewMorale) + " morale ");
}

TEST_F(LeadersOverlayTest, TheWagePolicyReadsInTheArmyLineWithItsMoraleChange) {
    // The pudding field holds the event number put in force for the case, 0 meaning none; colour
    // goes with the sign of the change.
    struct Case {
        int setting, gold, pudding;
        std::string army, change;
        std::uint32_t colour;
    };
    const int pudding = tomeOfSpecialEvents::SPECIAL_EVENT_SPILLED_PUDDING;
    // With 20 light troops the normal bill is 20. A purse of 500 covers it, but 5 does not, so
    // that row reads unpaid and loses the same 20 morale as the policy of not paying. The pudding
    // turns the gains of +10 and +2 into -2 and leaves the -10 of half wages alone.
    const std::vector<Case> cases{
        {0, 500, 0, "ARMY [DOUBLE WAGES]", "+10", LeadersOverlay::GAIN_COLOUR},
        {1, 500, 0, "ARMY [NORMAL WAGES]", "+2", LeadersOverlay::GAIN_COLOUR},
        {2, 500, 0, "ARMY [HALF WAGES]", "-10", LeadersOverlay::LOSS_COLOUR},
        {3, 500, 0, "ARMY [NOT BEING PAID!]", "-20", LeadersOverlay::LOSS_COLOUR},
        {1, 5, 0, "ARMY [ UNPAID! ]", "-20", LeadersOverlay::LOSS_COLOUR},
        {0, 500, pudding, "ARMY [DOUBLE WAGES]", "-2", LeadersOverlay::LOSS_COLOUR},
        {1, 500, pudding, "ARMY [NORMAL WAGES]", "-2", LeadersOverlay::LOSS_COLOUR},
        {2, 500, pudding, "ARMY [HALF WAGES]", "-10", LeadersOverlay::LOSS_COLOUR},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps the previous case's event from leaking into this one.
        game->specialEventObject = std::make_shared<SpecialEventRecord>();
        game->specialEventObject->eventNumber = c.pudding;
        drawPlayer(c.gold, 20, c.setting);
        EXPECT_EQ(field("armyText"), c.army) << c.setting << " " << c.gold;
        EXPECT_EQ(field("moraleChangeText"), c.change) << c.army;
        EXPECT_EQ(colour("moraleChangeText"), c.colour) << c.army;
    }
}

TEST_F(LeadersOverlayTest, LeaderTensArmyOfTheDeadIsUnpaidWithoutTouchingTheSavedPolicy) {
    // The ready-made world is dropped and only the base fixture is set up again, because the
    // player must be leader 10 here. Game mode, both leaders, the panels on the stage and the
    // start of the turn are then supplied by hand, in that order. The test framework runs TearDown
    // once more at the end, which pairs with this second set-up.
    TearDown();
    PlayFixture::SetUp();
    saved->gameMode = GameModes::CONQUER_THE_REALM;
    player = addLeader(10);
    enemy = addLeader(2);
    harness.stage().addChild(panels);
    startPlayersTurn();
    drawPlayer(500, 20, 1);
    EXPECT_EQ(field("armyText"), "ARMY OF THE DEAD");
    EXPECT_EQ(field("moraleChangeText"), "");
    // The override exists only in the answer of RunningGame::armySalarySetting(): it gives 3 while
    // the saved field still holds the 1 that drawPlayer wrote. Storing the 3 would carry his
    // unpaid army over to another leader.
    EXPECT_EQ(RunningGame::armySalarySetting(), 3) << "his army is not paid";
    EXPECT_EQ(player->crewSalary, 0);
    EXPECT_EQ(saved->armySalarySetting, 1) << "the player's own policy survives to the next game";
}

TEST_F(LeadersOverlayTest, ExperienceFillsTheBarUntilTheCap) {
    player->currentXP = 0;
    drawPlayer(100, 5);
    EXPECT_EQ(field("xpText"), "0 / " + std::to_string(player->nextXP) + " XP");
    // An odd nextXP halves to slightly under 50 percent, and the tolerance of one pixel absorbs
    // that.
    player->currentXP = player->nextXP / 2;
    drawPlayer(100, 5);
    EXPECT_NEAR(pic().part("xpBar")->width(), 50 * LeadersOverlay::XP_BAR_PER_PERCENT, 1.0);
    // The cap goes by level, not by points: currentXP is still at half, yet the text and the bar's
    // frame both change.
    player->characterLevel = player->maxCharacterLevel;
    drawPlayer(100, 5);
    EXPECT_EQ(field("xpText"), "XP CAP REACHED");
    EXPECT_EQ(pic().part("xpBar")->currentFrame(), 2);
}

TEST_F(LeadersOverlayTest, AComputerLeaderShowsTwoStrengthWords) {
    struct Case {
        int total, army, gold;
        std::string armyWord, treasuryWord;
    };
    // The last two rows share an army of 60, so it is the total alone, 100 against 101, that turns
    // "Massive" into "Unknown". Gold likewise stops being described somewhere above 500 and by
    // 650.
    const std::vector<Case> cases{{1, 1, 0, "Tiny", "Empty"},
                                  {30, 1, 50, "Tiny", "Poor"},
                                  {35, 20, 150, "Average", "Average"},
                                  {100, 60, 500, "Massive", "Rich"},
                                  {101, 60, 650, "Unknown", "Unknown"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LeadersOverlay::armyWord(c.total, c.army), c.armyWord) << c.total;
        EXPECT_EQ(LeadersOverlay::treasuryWord(c.gold), c.treasuryWord) << c.gold;
    }
    enemy->gold = 150;
    enemy->troopsLight = 34;
    enemy->countCrew(true);
    game->currentCaptainObject = enemy;
    display().init(enemy);
    EXPECT_EQ(pic().currentFrame(), LeadersOverlay::FRAME_COMPUTER);
    // The expected word comes from armyWord itself, so this line checks that the right two counts
    // are passed in; the table above pins the words. The purse of 150 matches the table's
    // "Average" row.
    EXPECT_EQ(field("armyText"),
              "Army: " + LeadersOverlay::armyWord(enemy->totalSoldiers, enemy->currentCrew));
    EXPECT_EQ(field("treasuryText"), "Treasury: Average");
    EXPECT_EQ(pic().part("portrait")->currentFrame(), enemy->characterNum);
    // Drawing a computer leader also raises the thinking flag, which the cursor tick reads.
    EXPECT_TRUE(game->cpuThinking);
}

TEST_F(LeadersOverlayTest, TheOrbsCountTheLeadersAndTheRingFollowsTheTurn) {
    // Two more leaders join the player and the enemy, so orbs 1 to 4 of the eight must show. The
    // ring's frame is one above currentRound: round 2 gives frame 3.
    addLeader(3);
    addLeader(4);
    game->currentRound = 2;
    display().init(player);
    platform::Clip* orbs = pic().part("whoseTurn");
    EXPECT_EQ(orbs->currentFrame(), 3);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(orbs->part("tinyOrb" + std::to_string(n))->visible(), n <= 4) << n;
}

TEST_F(LeadersOverlayTest, TheSeasonLineTheCountdownAndTheCouncilsTimeOut) {
    struct Case {
        int mode;
        bool destroyAll;
        int days;
        std::string line;
        bool ends;
    };
    // The order to destroy all enemies outranks the countdown, so even 0 days does not end that
    // quest. Only 0 days without the order does.
    const std::vector<Case> cases{
        {GameModes::CONQUER_THE_REALM, true, 30, "Destroy all enemies!", false},
        {GameModes::CONQUER_THE_REALM, false, 30, "30 turns until endgame.", false},
        {GameModes::CONQUER_THE_REALM, true, 0, "Destroy all enemies!", false},
        {GameModes::CONQUER_THE_REALM, false, 0, "", true},
    };
    for (const Case& c : cases) {
        // A new world for each case, since drawing can set questIsOver and that must not carry
        // over.
        TearDown();
        setUpWith(c.mode);
        game->destroyAllEnemies = c.destroyAll;
        game->daysUntilEndGame = c.days;
        display().init(player);
        EXPECT_EQ(game->questIsOver, c.ends) << c.days << " " << c.destroyAll;
        // When the quest ends no picture is made, so pic() and field() must not be touched in this
        // branch.
        if (c.ends) {
            EXPECT_FALSE(display().leadersOverlayPic) << "the display stays empty";
        } else {
            EXPECT_EQ(field("seasonText"), c.line);
            EXPECT_FALSE(field("rankTextMC.rankText").empty()) << "ranked";
        }
    }
    TearDown();
    setUpWith(GameModes::CAMPAIGN);
    display().init(player);
    // A campaign has no countdown or ranking: the line names the season and the rank clip is
    // hidden.
    EXPECT_EQ(field("seasonText"), tomeOfTime::getSeasonString());
    EXPECT_FALSE(pic().part("rankTextMC")->visible());
}

TEST_F(LeadersOverlayTest, TheWatchdogHandsAnUnchangedComputerTurnToThePlayerAfter361VisibleFrames) {
    game->currentCaptainObject = enemy;
    game->playerTurn = false;
    display().init(enemy);
    // The count must pass 360, so 360 unchanged frames do nothing and one more ends the round and
    // sets playerTurn.
    frames(360);
    EXPECT_TRUE(game->roundEnds.empty()) << "not yet";
    frames(1);
    EXPECT_EQ(game->roundEnds.size(), 1u) << "the 361st frame hands over";
    EXPECT_TRUE(game->playerTurn);

    // A change restarts the count at the next tick.
    game->playerTurn = false;
    display().init(enemy);
    frames(300);
    // Without a restart the count would reach 361 at the 61st frame of the second batch. Restarted
    // by the new gold, it stays near 300 and no second handover happens.
    enemy->gold += 7;
    frames(300);
    EXPECT_EQ(game->roundEnds.size(), 1u) << "the change was drawn and the count began again";

    // Hidden by the host it waits; a pause alone does not stop it; the ball holds it.
    display().init(enemy);
    display().showMe(false);
    // More than a full count passes while hidden. The handover after exactly 361 visible frames
    // below shows that none of these 400 were counted.
    frames(400);
    EXPECT_EQ(game->roundEnds.size(), 1u) << "hidden";
    display().showMe(true);
    GlobalVars::gamePaused = true;
    frames(361);
    EXPECT_EQ(game->roundEnds.size(), 2u) << "counts through a pause";
    GlobalVars::gamePaused = false;

    display().init(enemy);
    // The mere presence of a ball panel on the hub holds the count. It is removed again
    // afterwards, so that it cannot be what keeps the last part quiet.
    hub->crystalBallPanel = std::make_shared<CrystalBallPanel>(enemy);
    frames(400);
    EXPECT_EQ(game->roundEnds.size(), 2u) << "held under the crystal ball";
    hub->crystalBallPanel = nullptr;

    // The player's own leader: no count, no bar.
    game->currentCaptainObject = player;
    display().init(player);
    frames(400);
    EXPECT_EQ(game->roundEnds.size(), 2u);
    EXPECT_FALSE(display().forceTurnBar->visible());
}

// The bar grows a quarter of a pixel a count, from a count begun afresh and
// from one held at nothing while the display was hidden.
TEST_F(LeadersOverlayTest, TheWatchdogsBarIsAQuarterPixelACount) {
    game->currentCaptainObject = enemy;
    game->playerTurn = false;
    // The second pass hides the display for five frames first, to show that the bar starts from
    // nothing in step with the counter.
    for (const bool hiddenFirst : {false, true}) {
        SCOPED_TRACE(hiddenFirst ? "hidden at the start of the count" : "shown throughout");
        display().init(enemy);
        if (hiddenFirst) {
            display().showMe(false);
            frames(5);
            display().showMe(true);
        }
        for (int frame = 1; frame <= 12; ++frame) {
            frames(1);
            // Widths are rounded up to whole pixels: counts 1 to 4 give 1, 5 to 8 give 2 and 9 to
            // 12 give 3. Checking after every frame catches a bar that lags its counter by one.
            EXPECT_NEAR(display().forceTurnBar->width(),
                        std::ceil(display().forceTurnCounter * LeadersOverlay::WATCHDOG_BAR_PER_COUNT), 1e-6)
                << "frame " << frame;
        }
    }
}

TEST_F(LeadersOverlayTest, EveryThirtyFirstFrameTheCursorFollowsTheTurn) {
    display().init(player);
    game->cpuThinking = false;
    game->playerActed = true;
    // Every batch here is exactly 31 frames, so each one ends on a cursor tick and the next starts
    // a new interval.
    frames(31);
    EXPECT_EQ(harness.app().cursor(), GamePortal::HOURGLASS_CURSOR) << "after the player acted";
    GlobalVars::gamePaused = true;
    frames(31);
    EXPECT_EQ(harness.app().cursor(), GamePortal::CUSTOM_CURSOR) << "paused";
    GlobalVars::gamePaused = false;
    game->cpuThinking = true; // but it is the player's turn
    // This tick still shows the hourglass but leaves both flags cleared, so the custom cursor
    // returns only at the following tick.
    frames(31);
    EXPECT_EQ(harness.app().cursor(), GamePortal::HOURGLASS_CURSOR);
    EXPECT_FALSE(game->cpuThinking);
    EXPECT_FALSE(game->playerActed);
    frames(31);
    EXPECT_EQ(harness.app().cursor(), GamePortal::CUSTOM_CURSOR);
}

TEST_F(LeadersOverlayTest, TheHelpPictureTogglesOnceIn30FramesAndOnlyOnThePlayersTurn) {
    display().init(player);
    play(700); // past the slide-in
    ASSERT_TRUE(display().buttonHelp);
    ASSERT_TRUE(harness.clickButton("buttonHelp"));
    EXPECT_TRUE(display().helpShowing);
    EXPECT_TRUE(sounds.wasPlayed("buttonClick1"));
    ASSERT_TRUE(display().helpPanel);
    EXPECT_TRUE(display().helpPanel->touchable());
    // Twenty frames fall inside the 30-frame guard, so the second click changes nothing; the 150
    // frames further on are well past it.
    frames(20);
    harness.clickButton("buttonHelp");
    EXPECT_TRUE(display().helpShowing) << "within 30 frames";
    frames(150);
    ASSERT_TRUE(harness.clickButton("buttonHelp")) << "the same spot closes it";
    EXPECT_FALSE(display().helpShowing);
    // helpShowing drops at the click, but the panel object lives on until it has left the screen.
    play(600);
    EXPECT_FALSE(display().helpPanel);

    // The guard has run out by now, so only playerTurn can be what refuses this click.
    frames(40);
    game->playerTurn = false;
    harness.clickButton("buttonHelp");
    EXPECT_FALSE(display().helpShowing) << "off the player's turn";
}

TEST_F(LeadersOverlayTest, TheMonsterViewAndTheCampaignsMissionPanel) {
    display().init(player);
    display().showWanderingMonster(2);
    // The monster's leaderNum also picks the portrait frame, and the turn orbs are hidden for it.
    EXPECT_EQ(display().leaderNum, 13);
    EXPECT_EQ(pic().currentFrame(), LeadersOverlay::FRAME_MONSTER);
    EXPECT_EQ(pic().part("portrait")->currentFrame(), 13);
    EXPECT_FALSE(pic().part("whoseTurn")->visible());

    TearDown();
    setUpWith(GameModes::CAMPAIGN);
    // The mission texts must be in place before setupPanels, which builds the mission panel from
    // them.
    game->currentQuestObject->missionTitle = "The Salt Road";
    game->currentQuestObject->missionObjective = "Hold three provinces.";
    panels->setupPanels();
    ASSERT_TRUE(display().missionObjectivesMC);
    EXPECT_EQ(display().missionObjectivesMC->textOf("missionTitleText"),
              "Chapter I, Mission I : The Salt Road");
    EXPECT_EQ(display().missionObjectivesMC->textOf("missionObjectivesText"), "Hold three provinces.");
    // The page sound falls between 1990 and 2010 ms, while the panel itself is still fully
    // transparent. The last stretch brings the total to 6510 ms, past the end of its fade.
    play(1990);
    EXPECT_FALSE(sounds.wasPlayed("Book_TurnPage_05"));
    play(20);
    EXPECT_TRUE(sounds.wasPlayed("Book_TurnPage_05"));
    EXPECT_DOUBLE_EQ(display().missionPanel->alpha(), 0) << "held until its delay";
    play(4500);
    EXPECT_NEAR(display().missionPanel->alpha(), 1, 1e-6) << "slid in after 6 s with fancy effects";
}

} // namespace
