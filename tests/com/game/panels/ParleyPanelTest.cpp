/*
 * Checks what the parley shows and what each of its buttons hands to the host, on a headless stage
 * with two leaders and a handful of provinces. A test first arranges the game's state, then opens
 * the panel, lets time play until the buttons are in, and presses one by name. The outcome is read
 * from the codes the recording host collected, the phases asked of the hub, and the armies,
 * garrisons and enemy lists left behind. The order matters: the panel reads the state as it is
 * built, so a change made after opening would not be in its texts. Tests that go through a table
 * rebuild the whole fixture for each row, since one parley changes the state the next would start
 * from.
 */
#include "com/game/panels/ParleyPanel.h"

#include <functional>
#include <optional>

#include "com/game/misc/GameModes.h"
#include "com/game/misc/ParleyResult.h"
#include "com/game/panels/ParleyFixture.h"
#include "com/game/world/BattleResultRecord.h"
#include "platform/display/Image.h"

using parleytest::ParleyFixture;

namespace {

// One button as the player sees it. The comparison is exact even for x, which holds as long as a
// button has come to rest on one of the positions named below.
struct Shown {
    std::string name, label;
    double x;
    bool operator==(const Shown&) const = default;
};

// Lists the buttons that exist, in the order auto battle, attack, leave. A button the panel did
// not build is left out, so comparing the whole row also proves that no further one of the three
// is there.
std::vector<Shown> row(const ParleyPanel& p) {
    std::vector<Shown> out;
    for (const auto* b : {&p.buttonAutoBattle, &p.buttonAttack, &p.buttonLeave})
        if (*b) out.push_back({(*b)->name(), (*b)->butText, (*b)->x()});
    return out;
}

// -1 left, +1 right, 0 none.
int counselSide(const ParleyPanel& p) {
    // The side is that of the player's own portrait: left when he marches, right when he is
    // invaded. Without a counsel button the answer is 0, which no placed button gives.
    if (!p.buttonViewOdds) return 0;
    EXPECT_EQ(p.buttonViewOdds->butText, "Seek counsel");
    return p.buttonViewOdds->x() < 0 ? -1 : 1;
}

class ParleyPanelTest : public ParleyFixture {};

// Three buttons stand at L2, 0 and R2, two at L1 and R1, and a single one at 0. A special battle's
// leader is the exception: only auto battle is dropped there, and the other two keep their places
// at 0 and R2.
constexpr double L2 = -ParleyPanel::BUTTON_STEP, L1 = -ParleyPanel::BUTTON_HALF_STEP;
constexpr double R1 = ParleyPanel::BUTTON_HALF_STEP, R2 = ParleyPanel::BUTTON_STEP;

} // namespace

TEST_F(ParleyPanelTest, EachCaseShowsItsHeadingOfferButtonsAndCounsel) {
    // One situation and all it should show. An empty offer means that the text is not compared,
    // and counsel takes the values of counselSide.
    struct Case {
        const char* what;
        std::function<void()> setup;
        std::string heading;
        std::function<std::string()> offer;
        std::vector<Shown> buttons;
        int counsel;
    };
    // These are functions and not strings because each row gets a new enemy from SetUp; a name
    // read here would belong to the leader of the first one.
    const auto E = [this] { return enemy->characterName; };
    const auto ET = [this] { return enemy->characterTitle; };
    const std::vector<Case> cases{
        {"an enemy leader met",
         [] {},
         "Enemy Leader",
         [&] {
             return E() + " of the " + ET() +
                    " has been spotted here at Greywater.\n\nRide out and meet him on the field or withdraw your "
                    "armies?";
         },
         {{"buttonAutoBattle", "Auto Battle", L2},
          {"buttonAttack", "Take the Field", 0},
          {"buttonLeave", "Withdraw", R2}},
         -1},
        {"invaded",
         [&] { invasion(); },
         "Enemy Leader",
         [&] {
             return "The " + ET() + " have invaded Greywater!\n\n" + E() +
                    " and his army are preparing for battle. We must do the same.";
         },
         {{"buttonAutoBattle", "Auto Battle", L1}, {"buttonAttack", "Take the Field", R1}},
         1},
        {"the player's home besieged",
         [&] {
             // Province 5 is the besieged one, so making it the starting island turns it into the
             // player's home. The next row leaves his start at 1, and the same siege is then told
             // as one of another castle.
             invasion();
             player->startingIsland = 5;
             dest->isStronghold = true;
             player->currentIsland = home;
         },
         "Siege",
         [&] {
             return "Greywater is under siege by the " + ET() +
                    "!\n\nWe must defend the castle or face ruin.";
         },
         {{"buttonAttack", "Begin Siege", 0}},
         1},
        {"another castle of the player besieged",
         [&] {
             invasion();
             dest->isStronghold = true;
         },
         "Siege",
         [&] {
             return "Our castle at Greywater is under siege by the " + ET() +
                    "!\n\nIt is crucial that we defend this key tactical stronghold.";
         },
         {{"buttonAttack", "Begin Siege", 0}},
         1},
        {"the player besieges a castle",
         [&] { dest->isStronghold = true; },
         "Siege",
         [&] {
             return "Our army stands before a " + ET() +
                    " castle. We have placed them under siege.\n\nThe men are prepared for a grueling few days "
                    "ahead.";
         },
         {{"buttonAttack", "Begin Siege", L1}, {"buttonLeave", "Withdraw", R1}},
         -1},
        {"the player besieges the rival's home",
         [&] {
             dest->isStronghold = true;
             enemy->startingIsland = 5;
         },
         "Siege",
         [&] {
             return "Our army stands before the " + ET() +
                    "'s home stronghold. We have placed the castle under siege.\n\nIf we defeat them today, their "
                    "campaign is over.";
         },
         {{"buttonAttack", "Begin Siege", L1}, {"buttonLeave", "Withdraw", R1}},
         -1},
        {"a garrison",
         [&] {
             // The men must be in the province before the garrison is called out, as the opponent
             // is made from the province.
             garrison(*dest, 5, 0, 0, 0);
             garrisonOpponent();
         },
         "Enemy Garrison",
         [&] {
             // The toll follows the player's crew: the fixture's 10, 3, 2 and 1 men with their
             // leader make 17, which is asked 10 gold. The 100 gold in his treasury cover it.
             return "You have entered lands belonging to the " + ET() +
                    ". The garrison here demands a toll of 10 gold and demands you leave.\n\nDo you pay the toll and "
                    "retreat or send the army in to crush the garrison?";
         },
         {{"buttonAutoBattle", "Auto Battle", L2},
          {"buttonAttack", "Take the Field", 0},
          {"buttonLeave", "Pay 10g Retreat Toll", R2}},
         0},
        {"an ally",
         [&] { friends(); },
         "Allied Leader",
         [&] {
             return E() + " offers your armies safe passage through " + ET() +
                    " lands if you agree to allow his troops to move through your lands.\n\nDo you agree to an open "
                    "borders agreement?";
         },
         {{"buttonAttack", "Accept Deal", L1}, {"buttonLeave", "Break Alliance", R1}},
         0},
        {"an ally asking passage",
         [&] {
             // Peace and invasion are independent: the first empties both enemy lists, the second
             // swaps whose turn it is and who owns the province. Together they make an ally who
             // asks to pass.
             friends();
             invasion();
         },
         "Allied Leader",
         [&] {
             return E() + " and the " + ET() +
                    " requests safe passage through Greywater and offers the same through their lands.\n\nDo you "
                    "agree to an open borders agreement?";
         },
         {{"buttonAttack", "Accept Deal", L1}, {"buttonLeave", "Break Alliance", R1}},
         0},
        {"a special battle's leader",
         [&] { game->currentQuestObject->specialBattle = true; },
         "Enemy Leader",
         [&] {
             return E() + " of the " + ET() +
                    " has been spotted here at Greywater.\n\nRide out and meet him on the field or withdraw your "
                    "armies?";
         },
         {{"buttonAttack", "Take the Field", 0}, {"buttonLeave", "Withdraw", R2}},
         -1},
        {"a special battle's garrison",
         [&] {
             // The special battle takes auto battle away only against a leader; against a garrison
             // all three buttons stay, as the row below expects.
             game->currentQuestObject->specialBattle = true;
             garrisonOpponent();
         },
         "Enemy Garrison",
         {},
         {{"buttonAutoBattle", "Auto Battle", L2},
          {"buttonAttack", "Take the Field", 0},
          {"buttonLeave", "Pay 10g Retreat Toll", R2}},
         0},
        {"still invaded on the player's own turn",
         [&] { game->playerBeingInvaded = true; },
         "Enemy Leader",
         {},
         {{"buttonAutoBattle", "Auto Battle", L1}, {"buttonAttack", "Take the Field", R1}},
         1},
    };
    for (const Case& c : cases) {
        // The test framework has already run SetUp once before the body, so each round tears that
        // down first and builds anew. The last round's state is left for the framework's own
        // TearDown.
        TearDown();
        SetUp();
        c.setup();
        // The buttons come only after their delay; looked at straight after opening, the row would
        // be empty.
        auto panel = openWithButtons();
        ASSERT_TRUE(panel) << c.what;
        ASSERT_TRUE(panel->parleyMC) << c.what;
        EXPECT_EQ(panel->parleyMC->textOf("headingText"), c.heading) << c.what;
        if (c.offer) {
            EXPECT_EQ(panel->parleyMC->textOf("offerText"), c.offer()) << c.what;
        }
        EXPECT_EQ(row(*panel), c.buttons) << c.what;
        EXPECT_EQ(counselSide(*panel), c.counsel) << c.what;
        // Showing a parley must settle nothing by itself: until a button is pressed no code is
        // handed over and the game stays paused.
        EXPECT_TRUE(host->codes.empty()) << c.what;
        EXPECT_TRUE(GlobalVars::gamePaused) << c.what;
    }
}

TEST_F(ParleyPanelTest, TheReputationLineTellsPeaceWarOrInvasion) {
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[] {}, "We are at war with this faction."},
        {[&] { friends(); }, "We are at peace with this faction."},
        {[&] { invasion(); }, "Army invasion at Greywater."},
    };
    // The invasion row leaves the two leaders at war, so it also shows that the invasion's line
    // goes before the one about war.
    for (const auto& [setup, line] : cases) {
        TearDown();
        SetUp();
        setup();
        auto panel = open();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->parleyMC->textOf("reputationText"), line);
    }
}

TEST_F(ParleyPanelTest, ThePortraitsNameBothSidesMarkThePlayerAndGrowIn) {
    // A castle is needed for the marker tested below. The player is the one besieging it, so the
    // marker belongs on the right.
    dest->isStronghold = true;
    auto panel = open();
    ASSERT_TRUE(panel && panel->heroPortraitMC && panel->enemyPortraitMC);
    platform::Clip& left = *panel->heroPortraitMC;
    platform::Clip& right = *panel->enemyPortraitMC;
    EXPECT_EQ(left.textOf("itemNameText"), player->characterName + " [ You ]");
    EXPECT_EQ(left.textOf("subText"), player->characterTitle);
    // The picture's frame is the leader's number: 1 for the player here and 2 for his rival.
    EXPECT_EQ(left.part("captainPicture")->currentFrame(), 1);
    EXPECT_EQ(left.part("speechBubble")->currentFrame(), ParleyPanel::BUBBLE_LEFT);
    EXPECT_TRUE(left.part("speechBubble")->visible());
    EXPECT_FALSE(left.textOf("speechBubble.speechText").empty());
    EXPECT_FALSE(left.part("castle")->visible()) << "the marker is the besieged side's";
    EXPECT_EQ(right.textOf("itemNameText"), enemy->characterName);
    EXPECT_EQ(right.part("captainPicture")->currentFrame(), 2);
    EXPECT_LT(right.part("captainPicture")->transform().a, 0) << "mirrored to face the left";
    EXPECT_EQ(right.part("speechBubble")->currentFrame(), ParleyPanel::BUBBLE_RIGHT);
    EXPECT_FALSE(right.textOf("speechBubble.speechText").empty()) << "a reply or an insult";
    EXPECT_TRUE(right.part("castle")->visible());
    EXPECT_EQ(right.part("bg")->currentFrame(), dest->bgFrame);

    ASSERT_TRUE(panel->parleyHeroPortrait && panel->parleyEnemyPortrait);
    // No time has been played since the opening, so the portrait still has its starting size.
    EXPECT_DOUBLE_EQ(panel->parleyHeroPortrait->scaleX(), ParleyPanel::GROW_FROM);
    // 150 ms lies between the two delays of 100 and 200 ms, the one stretch in which the left
    // portrait has moved and the right one has not.
    play(150);
    EXPECT_GT(panel->parleyHeroPortrait->scaleX(), ParleyPanel::GROW_FROM) << "the left begins after 0.1 s";
    EXPECT_DOUBLE_EQ(panel->parleyEnemyPortrait->scaleX(), ParleyPanel::GROW_FROM) << "the right after 0.2 s";
    // At 850 ms both have finished, and the exact comparisons hold because a finished tween rests
    // on its end value.
    play(700);
    EXPECT_DOUBLE_EQ(panel->parleyHeroPortrait->scaleX(), 1);
    EXPECT_DOUBLE_EQ(panel->parleyEnemyPortrait->scaleX(), 1);
    EXPECT_DOUBLE_EQ(panel->parleyImage->alpha(), 1);
}

TEST_F(ParleyPanelTest, AGarrisonShowsItsProvinceAndThePlayerKeepsQuiet) {
    garrison(*dest, 5, 0, 0, 0);
    garrisonOpponent();
    auto panel = open();
    ASSERT_TRUE(panel);
    platform::Clip& right = *panel->enemyPortraitMC;
    EXPECT_EQ(right.textOf("itemNameText"), "Greywater Garrison");
    // A garrison's picture is its owner's number moved on by 11: owner 2 gives frame 13.
    EXPECT_EQ(right.part("captainPicture")->currentFrame(), 2 + 11);
    EXPECT_FALSE(right.part("speechBubble")->visible());
    EXPECT_FALSE(panel->heroPortraitMC->part("speechBubble")->visible());
}

TEST_F(ParleyPanelTest, AGarrisonDefendingThePlayersCastleIsMarkedAsHisWhileHisLeaderFights) {
    invasion();
    dest->isStronghold = true;
    // With the leader away the castle is held by its garrison alone, so the portrait on the right
    // is the garrison's, marked as the player's own.
    player->currentIsland = home; // the player's leader stands elsewhere
    game->setupPeasantCaptainObject(0, dest, true);
    game->enemyCaptainObject = game->peasantCaptainObject;
    auto panel = open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->enemyPortraitMC->textOf("itemNameText"), "Greywater Garrison [ You ]");
    EXPECT_TRUE(panel->heroPortraitMC->part("castle")->visible());
    // The opponent set in the game is the garrison's record, yet the panel must put the player's
    // leader on his side of the battle, and the count of defenders is read from that leader too.
    EXPECT_EQ(game->playerCaptainObject, player) << "the battle's player side is the player's leader";
    EXPECT_EQ(panel->parleyMC->textOf("defendingLightTroopsText"), std::to_string(player->troopsLight));
}

TEST_F(ParleyPanelTest, TheComparisonCountsBothArmiesAndACastlesGarrisonWithItsDefenders) {
    dest->isStronghold = true;
    garrison(*dest, 4, 2, 3, 1);
    // The army brings no cavalry, so the single rider counted below can only come from the castle.
    enemy->troopsCavalry = 0;
    auto panel = open();
    ASSERT_TRUE(panel);
    platform::Clip& board = *panel->parleyMC;
    EXPECT_EQ(board.currentFrame(), ParleyPanel::BOARD_HOSTILE);
    EXPECT_EQ(board.textOf("attackingCaptainText"), "1");
    EXPECT_EQ(board.textOf("attackingLightTroopsText"), "10");
    EXPECT_EQ(board.textOf("attackingCavalryTroopsText"), "1");
    // Every defending count is army plus castle: light 6 + 4 = 10, heavy 4 + 2 = 6, ranged 3 + 3 =
    // 6, cavalry 0 + 1 = 1.
    EXPECT_EQ(board.textOf("defendingLightTroopsText"), "10") << "6 in the army, 4 in the garrison";
    EXPECT_EQ(board.textOf("defendingHeavyTroopsText"), "6");
    EXPECT_EQ(board.textOf("defendingRangedTroopsText"), "6");
    EXPECT_EQ(board.textOf("defendingCavalryTroopsText"), "1");
    // On the board a leader's frame is his number plus one, so leader 1 has frame 2 and leader 2
    // has frame 3; the portraits use the plain number.
    EXPECT_EQ(board.part("attackingCaptain")->currentFrame(), 2);
    EXPECT_EQ(board.part("defendingCaptain")->currentFrame(), 3);
    EXPECT_EQ(board.textOf("attackingPowerScore.powerScoreText"), std::to_string(player->getArmyPower()));
    // The sums are made for the board alone. The army still has its 6 + 4 + 3 = 13 men and the
    // castle its 10; joining them here would move the men even if the player then withdrew.
    EXPECT_EQ(soldiers(*enemy), 13) << "the garrison has not joined yet";
    EXPECT_EQ(soldiers(*dest), 10);

    // A kind nobody brought shows no picture and no count.
    TearDown();
    SetUp();
    enemy->troopsCavalry = 0;
    auto plain = open();
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->parleyMC->part("defendingCavalryTroops")->visible());
    // The count is emptied rather than set to "0", so both the picture and the text have to be
    // cleared for a missing kind.
    EXPECT_EQ(plain->parleyMC->textOf("defendingCavalryTroopsText"), "");
}

TEST_F(ParleyPanelTest, TheBoardShowsWhichSidesBringAColossus) {
    // Who brings a colossus picks the board's frame: 2 for nobody, 3 for both, 4 for the opponent
    // alone and 5 for the acting leader alone.
    struct Case {
        int acting, opponent, frame;
        bool attackingShown, defendingShown;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 2, false, false},
                                           {1, 1, 3, true, true},
                                           {0, 1, 4, false, true},
                                           {1, 0, 5, true, false}}) {
        TearDown();
        SetUp();
        // The troops are set before opening because the board's frame is chosen while the panel is
        // built.
        player->troopsColossus = c.acting;
        enemy->troopsColossus = c.opponent;
        auto panel = open();
        ASSERT_TRUE(panel);
        platform::Clip& board = *panel->parleyMC;
        EXPECT_EQ(board.currentFrame(), c.frame);
        EXPECT_EQ(board.part("attackingColossusPic")->visible(), c.attackingShown);
        EXPECT_EQ(board.part("defendingColossusPic")->visible(), c.defendingShown);
        // The frames are checked in all four rows, so they are set even for a picture that stays
        // hidden.
        EXPECT_EQ(board.part("attackingColossusPic")->currentFrame(), 1);
        EXPECT_EQ(board.part("defendingColossusPic")->currentFrame(), 2);
    }
}

TEST_F(ParleyPanelTest, TheNarratorSpeaksOnlyToLeadersWithTheVoiceOn) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        bool voice;
        std::string prefix; // of the line spoken; empty: none
    };
    const std::vector<Case> cases{
        {"enemy", [] {}, true, "AnEnemyLeaderIsHere"},
        {"ally", [&] { friends(); }, true, "ATrustedAllyIsHere"},
        {"garrison", [&] { garrisonOpponent(); }, true, ""},
        {"voice off", [] {}, false, ""},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.setup();
        // The switch is set after SetUp and before opening, since the line is spoken while the
        // panel is built.
        GlobalVars::voiceOn = c.voice;
        open();
        int spoken = 0;
        // Other sounds may be in the list as well, so only the two kinds of greeting are counted.
        // Searching backwards from position 0 asks whether the key begins with the words.
        for (const auto& key : sounds.played)
            if (key.rfind("AnEnemyLeaderIsHere", 0) == 0 || key.rfind("ATrustedAllyIsHere", 0) == 0) {
                ++spoken;
                // An empty prefix fits any key, so a line spoken where none is expected is not
                // caught here but by the count after the loop.
                EXPECT_EQ(key.rfind(c.prefix, 0), 0u) << c.what;
                // Each greeting comes in two variants, and either may be the one spoken.
                EXPECT_TRUE(key.back() == '1' || key.back() == '2') << c.what;
            }
        EXPECT_EQ(spoken, c.prefix.empty() ? 0 : 1) << c.what;
    }
}

// ---- Outcomes ----

TEST_F(ParleyPanelTest, TakingTheFieldAtACastleJoinsItsGarrisonAndWritesTheRecordPlayerFirst) {
    // The fixture makes the player the acting leader and leader 2 the owner, so this is the player
    // besieging a rival's castle.
    dest->isStronghold = true;
    garrison(*dest, 4, 2, 3, 1);
    auto panel = openWithButtons();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(press("buttonAttack"));
    EXPECT_EQ(host->codes, std::vector<int>{ParleyResult::PARLEY_LAND_BATTLE});
    EXPECT_EQ(hub->phasesAsked, std::vector<std::string>{GamePhases::LAND_BATTLE});
    EXPECT_TRUE(game->isSiegeBattle);
    EXPECT_FALSE(game->garrisonBattle);
    EXPECT_TRUE(player->checkEnemies(2));
    // The castle's men move into the leader's army, 13 + 10 = 23, and the province is left empty,
    // so no man is counted on both sides.
    EXPECT_EQ(soldiers(*enemy), 23) << "13 of the army and the castle's 10";
    EXPECT_EQ(enemy->troopsCavalry, 1);
    EXPECT_EQ(soldiers(*dest), 0);
    EXPECT_EQ(dest->crewHere, 0) << "recounted";
    ASSERT_TRUE(game->battleResultObj);
    EXPECT_EQ(game->battleResultObj->currentCaptainObject.characterNum, 1);
    EXPECT_EQ(game->battleResultObj->enemyCaptainObject.characterNum, 2);
    // 10 is the army's 6 with the castle's 4, so the garrison has to join before the record is
    // written; written earlier, the record would start the battle with 6.
    EXPECT_EQ(game->battleResultObj->enemyCaptainObject.startingTroopsLight, 10);
    EXPECT_TRUE(panel->killed());
    EXPECT_TRUE(GlobalVars::gamePaused) << "the phase change holds the pause";
    // The pause now belongs to the phase change. A second tear-down that lifted it would set the
    // map going in the middle of that change.
    panel->killMe();
    EXPECT_TRUE(GlobalVars::gamePaused) << "a second tear-down does nothing";
    EXPECT_EQ(host->codes.size(), 1u);
}

TEST_F(ParleyPanelTest, AGarrisonBeyondTheArmysRoomStaysBehindTheWalls) {
    dest->isStronghold = true;
    // 90 men in the army and 25 in the castle make 115, more than one army holds, so only a part
    // of the garrison can join.
    army(*enemy, 90, 0, 0, 0);
    garrison(*dest, 20, 0, 0, 5);
    openWithButtons();
    ASSERT_TRUE(press("buttonAttack"));
    EXPECT_EQ(soldiers(*enemy) + soldiers(*dest), 115) << "nobody is lost";
    EXPECT_GT(soldiers(*dest), 0);
    // The province's own count must be taken again after the move, or it would still tell of the
    // men who left.
    EXPECT_EQ(dest->crewHere, soldiers(*dest));
}

TEST_F(ParleyPanelTest, AnInvadedPlayerTakesTheFieldWithTheAttackerFirstAndHisCastlesGarrison) {
    invasion();
    dest->isStronghold = true;
    garrison(*dest, 3, 0, 0, 0);
    // The player's leader is not at the besieged castle, so finding the defender by where he
    // stands would miss him.
    player->currentIsland = home;
    openWithButtons();
    ASSERT_TRUE(press("buttonAttack"));
    ASSERT_TRUE(game->battleResultObj);
    // The record is ordered by who acts, not by who is the player: the invader, leader 2, comes
    // first.
    EXPECT_EQ(game->battleResultObj->currentCaptainObject.characterNum, 2);
    EXPECT_EQ(game->battleResultObj->enemyCaptainObject.characterNum, 1);
    // The fixture's 10 light troops and the castle's 3 make 13.
    EXPECT_EQ(player->troopsLight, 13) << "the garrison joins the player's leader wherever he stands";
    EXPECT_TRUE(enemy->checkEnemies(1));
}

TEST_F(ParleyPanelTest, TheOtherOutcomesLeaveTheArmiesAndGarrisonsAsTheyWere) {
    // What one button does in one situation. The names stay while the meaning changes: with an
    // ally, buttonAttack accepts the deal and buttonLeave breaks the alliance.
    struct Case {
        const char* what;
        std::function<void()> setup;
        const char* button;
        int code;
        bool atWar; // both leaders, afterwards
        bool bordersOpen;
        int autoBattles;
    };
    const std::vector<Case> cases{
        {"withdraw from a castle", [&] { dest->isStronghold = true; }, "buttonLeave",
         ParleyResult::PARLEY_WITHDRAW, true, false, 0},
        {"auto battle with a leader", [] {}, "buttonAutoBattle", ParleyResult::PARLEY_AUTO_BATTLE, true,
         false, 1},
        {"auto battle with a garrison", [&] { garrisonOpponent(); }, "buttonAutoBattle",
         ParleyResult::PARLEY_AUTO_BATTLE, true, false, 1},
        {"an ally's deal", [&] { friends(); }, "buttonAttack", ParleyResult::PARLEY_OPEN_BORDERS, false, true,
         0},
        {"an ally's castle, deal",
         [&] {
             // Even at a castle the deal is no battle, so the garrison must not join its leader's
             // army as it does when the field is taken.
             friends();
             dest->isStronghold = true;
         },
         "buttonAttack", ParleyResult::PARLEY_OPEN_BORDERS, false, true, 0},
        {"an alliance broken", [&] { friends(); }, "buttonLeave", ParleyResult::PARLEY_WITHDRAW, true, false,
         0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // The garrison is placed before the row's setup, because garrisonOpponent makes its
        // opponent from the men who stand in the province at that moment.
        garrison(*dest, 4, 2, 3, 1);
        c.setup();
        // Both totals are taken before the panel opens, so that opening the parley may not move
        // men unnoticed either.
        const int armies = soldiers(*player) + soldiers(*enemy);
        // A garrison called out may be counted in the province or in the opponent's record.
        // Summing the two gives the same total wherever the men are; the record is null in the
        // rows with a leader.
        const int held =
            soldiers(*dest) + (game->peasantCaptainObject ? soldiers(*game->peasantCaptainObject) : 0);
        openWithButtons();
        ASSERT_TRUE(press(c.button)) << c.what;
        EXPECT_EQ(host->codes, std::vector<int>{c.code}) << c.what;
        EXPECT_EQ(soldiers(*player) + soldiers(*enemy), armies) << c.what;
        if (c.code == ParleyResult::PARLEY_AUTO_BATTLE) {
            EXPECT_EQ(soldiers(*dest) +
                          (game->peasantCaptainObject ? soldiers(*game->peasantCaptainObject) : 0),
                      held)
                << c.what;
        } else {
            // 4 + 2 + 3 + 1 = 10, the men placed above.
            EXPECT_EQ(soldiers(*dest), 10) << c.what << ": the garrison stays at home";
        }
        // War needs both lists: breaking an alliance must enter each leader in the other's, not
        // only in the player's.
        EXPECT_EQ(player->checkEnemies(2) && enemy->checkEnemies(1), c.atWar) << c.what;
        EXPECT_EQ(!player->openBorders.empty(), c.bordersOpen) << c.what;
        EXPECT_EQ(game->autoBattles, c.autoBattles) << c.what;
        EXPECT_FALSE(game->battleResultObj) << c.what << ": only a land battle writes a record here";
        EXPECT_FALSE(host->parleyPanel) << c.what;
    }
}

TEST_F(ParleyPanelTest, TheTollIsHalfTheArmyAndIsIgnoredWhenTheTreasuryIsShort) {
    army(*player, 40, 0, 0, 0);
    // The crew counts the leader with his 40 men, and the toll is taken from the crew.
    ASSERT_EQ(player->currentCrew, 41);
    garrison(*dest, 5, 0, 0, 0);
    garrisonOpponent();
    // One gold short of the toll of 22, the closest amount that must still be refused.
    player->gold = 21;
    auto panel = openWithButtons();
    ASSERT_TRUE(panel && panel->buttonLeave);
    EXPECT_EQ(panel->tollCost, 22);
    EXPECT_EQ(panel->buttonLeave->butText, "Pay 22g Retreat Toll");
    // The button is only dimmed, not removed or switched off, so the press below still reaches it;
    // the refusal has to come from the panel's own look at the treasury.
    EXPECT_DOUBLE_EQ(panel->buttonLeave->buttonMovieClip->alpha(), ParleyPanel::DIMMED_ALPHA);
    play(300);
    ASSERT_TRUE(press("buttonLeave")) << "still on show";
    // A refused press leaves the parley open: no code is handed over and no gold is taken.
    EXPECT_TRUE(host->codes.empty());
    EXPECT_EQ(player->gold, 21);

    TearDown();
    SetUp();
    army(*player, 40, 0, 0, 0);
    garrison(*dest, 5, 0, 0, 0);
    garrisonOpponent();
    // Exactly the toll is enough, and paying it empties the treasury to 0.
    player->gold = 22;
    openWithButtons();
    play(300);
    ASSERT_TRUE(press("buttonLeave"));
    EXPECT_EQ(host->codes, std::vector<int>{ParleyResult::PARLEY_WITHDRAW});
    EXPECT_EQ(player->gold, 0);
    EXPECT_TRUE(sounds.wasPlayed("goldcoins"));
    // Paying ends the parley with the garrison still called out, so its 5 men have to be put back
    // in the province and counted there; otherwise a paid toll would leave the land undefended.
    EXPECT_EQ(soldiers(*dest), 5) << "the garrison goes back to its post";
    EXPECT_EQ(dest->crewHere, 5);
}

// ---- Counsel ----

TEST_F(ParleyPanelTest, CounselMoraleAndItsMarkFollowTheOdds) {
    // The boost is half the distance from even odds, with halves rounded away from zero: 73 gives
    // 23 / 2 = 11.5, so 12, and 49 gives -0.5, so -1. Percentages from 0 to 100 thus stay within
    // -25 and +25. The mark writes a plus only before a positive number.
    struct Case {
        int percent, boost;
        const char* mark;
    };
    for (const Case& c : std::vector<Case>{{73, 12, " [+12 MORALE]"},
                                           {50, 0, " [0 MORALE]"},
                                           {51, 1, " [+1 MORALE]"},
                                           {49, -1, " [-1 MORALE]"},
                                           {1, -25, " [-25 MORALE]"},
                                           {0, -25, " [-25 MORALE]"},
                                           {99, 25, " [+25 MORALE]"},
                                           {100, 25, " [+25 MORALE]"}}) {
        EXPECT_EQ(ParleyPanel::moraleBoostFor(c.percent), c.boost) << c.percent;
        EXPECT_EQ(ParleyPanel::moraleSuffixFor(c.percent, c.boost), c.mark) << c.percent;
    }
}

TEST_F(ParleyPanelTest, CounselTakesThePlayersPlaceOnceAndChangesHisMoraleOnce) {
    for (const bool invaded : {false, true}) {
        TearDown();
        SetUp();
        if (invaded) invasion();
        // From 50 the largest boost leads to 25 or 75, so the change can be read in full in either
        // direction.
        player->crewMorale = 50;
        auto panel = openWithButtons();
        ASSERT_TRUE(panel && panel->buttonViewOdds);
        play(200);
        ASSERT_TRUE(press("buttonViewOdds"));
        // The odds are asked again after the press, the player first in both rounds, even when he
        // is the one invaded. They must come out as the panel's did, since the text and the boost
        // are compared with them.
        const BattleOdds odds = tomeOfKnowledge::getBattleOdds(*player, *enemy);
        const int boost = ParleyPanel::moraleBoostFor(odds.percent);
        EXPECT_EQ(panel->moraleBoost, boost);
        EXPECT_EQ(player->crewMorale, 50 + boost);
        ASSERT_TRUE(panel->fatKidPortraitMC && panel->parleyFatKidPortrait);
        platform::Clip& kid = *panel->fatKidPortraitMC;
        EXPECT_EQ(kid.textOf("itemNameText"), "Little Fat Kid");
        EXPECT_FALSE(kid.textOf("subText").empty());
        EXPECT_EQ(kid.part("captainPicture")->currentFrame(), ParleyPanel::COUNSEL_PICTURE);
        EXPECT_EQ(kid.part("speechBubble")->currentFrame(), ParleyPanel::BUBBLE_COUNSEL);
        EXPECT_EQ(kid.textOf("speechBubble.speechText"),
                  odds.text + ParleyPanel::moraleSuffixFor(odds.percent, boost));
        EXPECT_EQ(panel->parleyFatKidPortrait->x() > 0, invaded) << "in the player's place";
        // Both leaders' portraits give way to the counsellor, and the button goes with them, so it
        // cannot be pressed twice.
        EXPECT_FALSE(panel->parleyHeroPortrait->visible());
        EXPECT_FALSE(panel->parleyEnemyPortrait->visible());
        EXPECT_FALSE(panel->buttonViewOdds->visible());
        // The portrait fades in: it is not yet full right after the press and is at full strength
        // 600 ms later.
        EXPECT_LT(panel->parleyFatKidPortrait->alpha(), 1);
        play(600);
        EXPECT_DOUBLE_EQ(panel->parleyFatKidPortrait->alpha(), 1);
        EXPECT_TRUE(sounds.wasPlayed("CoinsBuyNew"));
        EXPECT_TRUE(sounds.wasPlayed("wooauw1") || sounds.wasPlayed("wooauw2"));
        // The call goes past the hidden button, so the panel itself must remember that counsel was
        // given; otherwise each call would add the boost again.
        panel->doViewOddsPanel();
        EXPECT_EQ(player->crewMorale, 50 + boost) << "once a parley";
        EXPECT_TRUE(host->codes.empty()) << "counsel hands over nothing";
    }
}

// ---- Shortcuts and safety ----

TEST_F(ParleyPanelTest, AColossusBattleGoesToTheDuelWithinTheBuildShowingNothing) {
    // The duel needs the whole setting: the campaign, a quest for a colossus and a colossus on
    // both sides.
    GlobalVars::saveGameObject->gameMode = GameModes::CAMPAIGN;
    game->currentQuestObject->isColossusQuest = true;
    player->troopsColossus = enemy->troopsColossus = 1;
    friends(); // even allies
    auto panel = open();
    // The panel settles while the host is still opening it, so the host must end with no panel,
    // although it was about to show one.
    EXPECT_FALSE(panel);
    EXPECT_EQ(host->codes, std::vector<int>{ParleyResult::PARLEY_DUEL});
    EXPECT_EQ(hub->phasesAsked, std::vector<std::string>{GamePhases::CAPTAIN_BATTLE});
    // The alliance is undone on both sides before the duel, and the leaders are named to the arena
    // as well as to the record.
    EXPECT_TRUE(player->checkEnemies(2) && enemy->checkEnemies(1));
    EXPECT_EQ(game->arenaHeroGladiator, player);
    EXPECT_EQ(game->arenaVillainGladiator, enemy);
    EXPECT_EQ(game->computerCaptainObject, enemy);
    ASSERT_TRUE(game->battleResultObj);
    EXPECT_EQ(game->battleResultObj->currentCaptainObject.characterNum, 1);
    EXPECT_FALSE(game->isSiegeBattle);
    EXPECT_FALSE(harness->find(ParleyPanel::NAME));
    // As allies they would have been greeted; the duel has to be decided before the narrator
    // speaks.
    EXPECT_FALSE(sounds.wasPlayed("ATrustedAllyIsHere1") || sounds.wasPlayed("ATrustedAllyIsHere2"));
    // Time is played on to show that no button timer or watcher left from the build hands over a
    // second code.
    play(1000);
    EXPECT_EQ(host->codes.size(), 1u);
}

TEST_F(ParleyPanelTest, ALeaderMeetingHimselfWithdrawsAtOnceWritingNothing) {
    // The acting leader is now his own opponent.
    game->enemyCaptainObject = player;
    auto panel = open();
    EXPECT_FALSE(panel);
    EXPECT_EQ(host->codes, std::vector<int>{ParleyResult::PARLEY_WITHDRAW});
    // The sides are still null, so the check comes before the build writes anything to the game.
    EXPECT_FALSE(game->playerCaptainObject);
    EXPECT_FALSE(game->computerCaptainObject);
    EXPECT_FALSE(game->parleyInProgress);
    EXPECT_FALSE(harness->find(ParleyPanel::NAME));
    play(1000);
    EXPECT_EQ(host->codes.size(), 1u);
}

TEST_F(ParleyPanelTest, ABuildThatBreaksOffIsWithdrawnByTheWatcherAfter300Frames) {
    dest->isStronghold = true;
    // Only leaders 1 and 2 are in the game, so looking up owner 7 finds nobody and the build stops
    // before it has made its image.
    dest->itemOwner = 7; // a castle whose owner's record is missing
    garrisonOpponent();
    auto panel = open();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->parleyImage);
    EXPECT_EQ(game->playerCaptainObject, player) << "what was written before the break stays";
    // 299 frames and then one more pin the limit exactly: nothing is handed over before frame 300.
    // Without the watcher the game would stay paused behind a panel with no buttons.
    harness->advanceFrames(299);
    EXPECT_TRUE(host->codes.empty());
    EXPECT_FALSE(panel->buttonAttack) << "no buttons come";
    harness->advanceFrames(1);
    EXPECT_EQ(host->codes, std::vector<int>{ParleyResult::PARLEY_WITHDRAW});
    EXPECT_TRUE(panel->killed());
}

TEST_F(ParleyPanelTest, ATornDownPanelNeitherBuildsButtonsNorMindsASecondTearDown) {
    auto panel = open();
    ASSERT_TRUE(panel);
    // The panel is torn down while its timer is still running, before any button exists.
    EXPECT_TRUE(panel->buttonsPending());
    host->hideParleyPanel(ParleyResult::PARLEY_WITHDRAW);
    EXPECT_TRUE(panel->killed());
    EXPECT_FALSE(GlobalVars::gamePaused);
    EXPECT_FALSE(panel->buttonsPending()) << "the timer dies with the panel";
    // The first tear-down lifted the pause, so it is set again here; only then can a second one
    // that wrongly lifts it be noticed.
    GlobalVars::gamePaused = true; // as a phase change would have it
    panel->killMe();
    EXPECT_TRUE(GlobalVars::gamePaused);
    // Played past the moment the buttons were due, to show that nothing is added to a panel
    // already torn down.
    play(1000);
    EXPECT_FALSE(panel->buttonAttack);
    EXPECT_EQ(panel->numChildren(), 0);
}
