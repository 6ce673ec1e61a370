/*
 * Opens land battles from prepared game and leader records and checks what the opening makes of
 * them: who goes first, wall strengths, troop counts, essence, wizards, catapults and the castle
 * picture. The records are filled in before openBattle, because the opening derives its values
 * from them, and the tests then read the battle's fields or move the harness clock on to see fades
 * and the end of the pause. The castle tests also change wall strengths in an open battle and call
 * addCastle again to see the picture follow. Tests that open several battles renew the fixture
 * between them.
 */
#include "com/game/seaPhases/LandBattle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/game/panels/DeathStatsPanel.h"
#include "com/game/seaItems/BoilingOil.h"
#include "com/game/seaPhases/BattleFixture.h"
#include "com/game/tomes/tomeOfIslands.h"
#include "com/game/tomes/tomeOfTime.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"

namespace {

using battletest::BattleFixture;

// The two leaders differ in level, troops and catapults (4 against 6, 10 light and 3 heavy against
// 8 ranged, 2 against 3), so a value taken from the wrong side shows up in the expected numbers.
class LandBattleTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        game->battleResultObj = std::make_shared<BattleResultRecord>();
        game->battleResultObj->provinceIdNum = 7;
        // Island 7 is the province named in the battle result above, so frame 9 is the background
        // an ordinary battle must pick up.
        game->oceanMap->islands[7]->bgFrame = 9;
        player->characterLevel = 4;
        computer->characterLevel = 6;
        player->troopsLight = 10;
        player->troopsHeavy = 3;
        computer->troopsRanged = 8;
        player->catapults = 2;
        computer->catapults = 3;
    }
};

TEST_F(LandBattleTest, TheVocabulariesAndStageListsAreThoseOfTheTurn) {
    LandBattle battle;
    EXPECT_EQ(battle.battlePhase, "preBattle");
    EXPECT_EQ(battle.battleStancePlayer, "none");
    // Minus one stands for no castle; a siege replaces it on opening.
    EXPECT_EQ(battle.fortWalls, -1);
    EXPECT_TRUE(battle.playerGoesFirst);
    ASSERT_EQ(battle.battleStagesArrayA.size(), 11u);
    ASSERT_EQ(battle.battleStagesArrayB.size(), 11u);
    const std::vector<std::string> a{"stageSelectOrders", "stageHeroSpecial", "stageEnemySpecial",
                                     "stageHeroFlee",     "stageEnemyFlee",   "stageHeroSiege",
                                     "stageEnemySiege",   "stageHeroRanged",  "stageEnemyRanged",
                                     "stageBeforeMelee",  "stageMelee"};
    EXPECT_EQ(battle.battleStagesArrayA, a);
    // The four hero and enemy pairs start at the odd places 1, 3, 5 and 7. List A has
    // stageHeroSpecial at 1 and stageEnemySpecial at 2; list B must hold the same two the other
    // way round.
    for (std::size_t i : {1u, 3u, 5u, 7u}) {
        EXPECT_EQ(battle.battleStagesArrayB[i], a[i + 1]) << "the computer's stages come first";
        EXPECT_EQ(battle.battleStagesArrayB[i + 1], a[i]);
    }
    EXPECT_EQ(battle.middleWallStrengthMax, 200);
    EXPECT_EQ(battle.heroCatapultDamage, 25);
}

// One row of the set-up table: first what the game is told, then what the battle must make of it.
// Rows name only what differs from the defaults, and as designated initialisers they must keep the
// order in which the fields are declared here.
struct SetupCase {
    std::string what;
    int mode = GameModes::CONQUER_THE_REALM;
    bool siege = false, broken = false, invaded = false, playerMoved = true, finalBattle = false;
    int monster = 0;
    // Expected:
    bool isSiege = false, isBroken = false, besieged = false, goesFirst = false;
    // A positive number must match exactly; -1 asks only for a frame from 1 to 15, for battles
    // whose field is not fixed.
    int bgFrame = 9;
    bool castle = false, leadersOnField = false;
    // Strength of the left wall; the middle wall is expected at twice this, both now and as its
    // maximum. In the siege rows it follows the attacker's level: 70 for the player at level 4, 80
    // for the computer at level 6. Without a castle it stays at 100.
    int walls = 100;
};

TEST_F(LandBattleTest, TheSetUpFollowsTheKindOfBattle) {
    const std::vector<SetupCase> cases{
        {.what = "field battle started by the player", .goesFirst = false},
        {.what = "field battle started by the computer", .playerMoved = false, .goesFirst = true},
        {.what = "siege of the computer's castle",
         .siege = true,
         .isSiege = true,
         .goesFirst = true,
         .castle = true,
         .leadersOnField = true,
         .walls = 70},
        {.what = "the player besieged",
         .siege = true,
         .invaded = true,
         .playerMoved = false,
         .isSiege = true,
         .besieged = true,
         .goesFirst = true,
         .castle = true,
         .leadersOnField = true,
         .walls = 80},
        {.what = "the castle battle after broken walls",
         .siege = true,
         .broken = true,
         .isBroken = true,
         .goesFirst = false,
         .leadersOnField = true},
        {.what = "survival never besieges", .mode = GameModes::SURVIVAL, .siege = true, .bgFrame = -1},
        {.what = "quick battle on its chosen field", .mode = GameModes::QUICK_BATTLE, .bgFrame = 3},
        {.what = "the final battle in the town at night",
         .finalBattle = true,
         .bgFrame = tomeOfIslands::BG_TOWN},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Called by hand so that no row inherits records changed by the one before, and paired
        // with the TearDown at the end of the loop. The framework makes its own calls around the
        // whole test, so both functions run twice in a row and must bear it.
        SetUp();
        saved->gameMode = c.mode;
        game->isSiegeBattle = c.siege;
        game->siegeBroken = c.broken;
        game->playerBeingInvaded = c.invaded;
        // The captain whose move led to the battle. In a field battle the other side goes first;
        // in a siege the player does, whichever side moved.
        game->currentCaptainObject = c.playerMoved ? player : computer;
        game->currentQuestObject->finalBattle = c.finalBattle;
        game->quickBattleSelectedBattlefield = 3;
        game->survivalEnemyCaptainNum = 7;
        auto battle = openBattle();
        EXPECT_TRUE(game->battleInProgress);
        EXPECT_EQ(battle->isSiegeBattle, c.isSiege);
        EXPECT_EQ(battle->siegeBroken, c.isBroken);
        EXPECT_EQ(battle->playerBesieged, c.besieged);
        EXPECT_EQ(battle->playerGoesFirst, c.goesFirst);
        // The final battle overrides the island's frame and quick battle uses the chosen field 3,
        // while the other fixed rows keep the island's 9.
        if (c.bgFrame > 0) {
            EXPECT_EQ(battle->bgFrame, c.bgFrame);
        } else
            EXPECT_TRUE(battle->bgFrame >= 1 && battle->bgFrame <= 15);
        EXPECT_EQ(battle->castle != nullptr, c.castle);
        EXPECT_EQ(battle->boilingOilAdded, c.castle);
        EXPECT_EQ(battle->playerLeaderInBattle, c.leadersOnField);
        EXPECT_EQ(battle->computerLeaderInBattle, c.leadersOnField);
        EXPECT_EQ(battle->leftWallStrength, c.walls);
        EXPECT_EQ(battle->middleWallStrength, 2 * c.walls);
        EXPECT_EQ(battle->middleWallStrengthMax, 2 * c.walls);
        // With a castle the value depends on whose it is: 1 when the player is besieged, 4 when
        // the computer is.
        EXPECT_EQ(battle->fortWalls, c.castle ? (c.besieged ? 1 : 4) : -1);
        EXPECT_EQ(battle->battlePhase, "preBattle");
        EXPECT_TRUE(GlobalVars::gamePaused) << "paused until the armies are loaded";
        EXPECT_NE(battle->areaBG, nullptr);
        EXPECT_NE(battle->areaFG, nullptr);
        EXPECT_NE(battle->sandTexture, nullptr);
        EXPECT_EQ(battle->sandFadeTexture->blendMode(), platform::BlendMode::Erase);
        ASSERT_NE(battle->deathStatsPanelPlayer, nullptr);
        EXPECT_DOUBLE_EQ(battle->deathStatsPanelPlayer->x(), 512 - 160);
        EXPECT_DOUBLE_EQ(battle->deathStatsPanelComputer->x(), 512 + 160);
        EXPECT_DOUBLE_EQ(battle->deathStatsPanelComputer->y(), 384 - 290);
        if (c.finalBattle) {
            EXPECT_EQ(tomeOfTime::currentHour, 23);
            EXPECT_TRUE(game->playerWizardInBattle && game->computerWizardInBattle);
        }
        if (c.broken) {
            EXPECT_NE(harness.find("whiteQuad"), nullptr) << "the castle battle opens from black";
        }
        // Long enough for both armies to be loaded, after which the battle itself must lift the
        // pause.
        harness.advance(1150);
        EXPECT_FALSE(GlobalVars::gamePaused) << "ready once both armies stand";
        // The battle is closed and the hub's pointer cleared before the records go, so the next
        // row opens a battle of its own.
        battle->killMe();
        hub->landBattle = nullptr;
        TearDown();
    }
}

TEST_F(LandBattleTest, LeadersAloneStartOnTheFieldAndCountsAndEssenceAreTaken) {
    player->troopsLight = player->troopsHeavy = 0;
    // The two leaders take the two paths: below zero is raised to 0 only, while the computer's 1
    // is filled up to its maximum of 5.
    player->currentEssence = -4;
    player->maxEssence = 6;
    computer->currentEssence = 1;
    computer->maxEssence = 5;
    auto battle = openBattle();
    // The count at the start includes the leader even when he stays off the field: no troops plus
    // the leader is 1 for the player, and 8 archers plus the leader is 9 for the computer. The
    // ranged count leaves him out.
    EXPECT_EQ(battle->heroTroopsStartedBattle, 1);
    EXPECT_TRUE(battle->playerLeaderInBattle) << "a leader without an army fights himself";
    EXPECT_FALSE(battle->computerLeaderInBattle);
    EXPECT_EQ(battle->enemyTroopsStartedBattle, 9);
    EXPECT_EQ(battle->enemyRangedTroopsStartedBattle, 8);
    EXPECT_EQ(player->currentEssence, 0) << "negative essence starts at nothing, not full";
    EXPECT_EQ(computer->currentEssence, 5);
    EXPECT_TRUE(player->checkEnemies(4));
    EXPECT_EQ(game->playerCaptainObject, player);
    EXPECT_EQ(game->enemyCaptainObject, computer);
}

TEST_F(LandBattleTest, AComputerLeaderPaysThreeLaurelsForAWizardAndAGarrisonNever) {
    computer->laurels = 3;
    computer->alignmentNum = 3;
    auto battle = openBattle();
    // Exactly the price was in hand, so nothing is left.
    EXPECT_EQ(computer->laurels, 0);
    EXPECT_TRUE(game->computerWizardInBattle);
    EXPECT_EQ(computer->currentEssence, 3);
    ASSERT_NE(battle->computerWizard, nullptr);
    EXPECT_EQ(battle->computerWizard->parent(), battle.get());
    // The wizard joins the battle fully transparent and only fades in later, so being present and
    // being visible are checked apart.
    EXPECT_DOUBLE_EQ(battle->computerWizard->alpha(), 0);
    harness.advance(4000 + 3600);
    EXPECT_DOUBLE_EQ(battle->computerWizard->alpha(), 1);
    // The flag drops at once, while the picture still needs about three seconds to fade. Code that
    // asks whether the wizard is taking part must go by the flag, not by the picture.
    battle->hideWizards(2);
    EXPECT_FALSE(game->computerWizardInBattle);
    harness.advance(3100);
    EXPECT_DOUBLE_EQ(battle->computerWizard->alpha(), 0);
    battle->killMe();
    hub->landBattle = nullptr;

    // The first half spent the laurels and hid the wizard, so the garrison case starts from fresh
    // records. It gets 5 laurels, more than the price, so a lack of them cannot be why nothing is
    // paid.
    TearDown();
    SetUp();
    computer->laurels = 5;
    computer->isGarrison = true;
    openBattle();
    EXPECT_EQ(computer->laurels, 5);
    EXPECT_FALSE(game->computerWizardInBattle);
}

// With both flags set beforehand, the computer's wizard is still created and its leader still has
// 3 essence, but the figure is never put on the stage. The player's wizard is placed from the
// screen's left edge, so it moves with the width of the view.
TEST_F(LandBattleTest, AtTheWallsTheComputersWizardHelpsUnseen) {
    game->isSiegeBattle = true;
    game->computerWizardInBattle = true;
    game->playerWizardInBattle = true;
    auto battle = openBattle();
    EXPECT_EQ(computer->currentEssence, 3);
    EXPECT_EQ(battle->computerWizard->parent(), nullptr);
    ASSERT_NE(battle->playerWizard, nullptr);
    EXPECT_DOUBLE_EQ(battle->playerWizard->x(), harness.app().viewport().screenLeft() + 220);
    EXPECT_DOUBLE_EQ(battle->playerWizard->y(), 430);
}

// The opening puts a new record in the computer's place, so everything is read through the game
// object and the fixture's own computer leader must no longer be used. His 8 archers drop out too:
// the monster alone makes the count of 1.
TEST_F(LandBattleTest, ALandMonsterTakesTheComputersSide) {
    game->landMonsterBattle = 14;
    auto battle = openBattle();
    ASSERT_NE(game->computerCaptainObject, computer);
    EXPECT_TRUE(game->computerCaptainObject->isMonster);
    EXPECT_EQ(game->computerCaptainObject->characterNum, 14);
    EXPECT_EQ(game->computerCaptainObject->characterLevel, 50);
    EXPECT_EQ(game->computerCaptainObject->currentCrew, 1);
    EXPECT_TRUE(battle->computerLeaderInBattle);
    EXPECT_EQ(battle->enemyTroopsStartedBattle, 1);
}

TEST_F(LandBattleTest, DamagePicturesAndCatapultDamage) {
    struct Case {
        int s, m, frame;
    };
    // The cases sit on both sides of each limit. 102 of 200 is 51 percent and still whole, 101 is
    // 50.5 and already damaged; 2 of 200 is 1 percent and still damaged, 1 is half a percent and
    // already ruined. A maximum of 0 must give the ruined picture as well.
    for (const Case& c : {Case{200, 200, 1}, Case{102, 200, 1}, Case{101, 200, 2}, Case{100, 200, 2},
                          Case{2, 200, 2}, Case{1, 200, 3}, Case{0, 200, 3}, Case{0, 0, 3}})
        EXPECT_EQ(LandBattle::getDamageFrame(c.s, c.m), c.frame) << c.s << "/" << c.m;

    game->isSiegeBattle = true;
    player->catapultTroopsLevel = 2;
    computer->catapultTroopsLevel = 1;
    auto battle = openBattle();
    // A siege replaces the starting damage of 25 with 30 plus 20 for each catapult level: 70 at
    // level 2 and 50 at level 1.
    EXPECT_EQ(battle->heroCatapultDamage, 30 + 40);
    EXPECT_EQ(battle->enemyCatapultDamage, 30 + 20);
}

TEST_F(LandBattleTest, TheCastleRedrawsAsItsWallsFall) {
    game->isSiegeBattle = true;
    computer->alignment = "evil";
    auto battle = openBattle();
    // The picture follows the castle owner's alignment, here the evil computer's; a neutral
    // player's castle is number 5.
    EXPECT_EQ(battle->castlePictureNumber(), 3);
    EXPECT_EQ(battle->castleStartX, int(harness.app().viewport().screenRight() - 425));
    EXPECT_DOUBLE_EQ(battle->castle->y(), 260);
    // The attacker's catapults take the field, so this is the player's 2 and the third place stays
    // empty. Their strength is pooled at 100 each, which gives the 200 below.
    EXPECT_EQ(battle->maxLandCatapults, 2);
    ASSERT_NE(battle->catapultLand2, nullptr);
    EXPECT_EQ(battle->catapultLand3, nullptr);
    EXPECT_FALSE(battle->catapultLand1->visible()) << "field catapults wait for the battle to start";
    EXPECT_EQ(battle->catapultStrength, 200);
    EXPECT_EQ(player->catapults, 2);
    EXPECT_DOUBLE_EQ(battle->catapultRight->x(), battle->castleStartX + 260);
    EXPECT_DOUBLE_EQ(battle->boilingOil1->x(), battle->castleStartX + 166);
    EXPECT_DOUBLE_EQ(battle->boilingOil2->scaleX(), 1);

    const auto frontBefore = battle->castle->texture();
    battle->rightWallStrength = 0;
    // A ladder already raised shows which wall resets it: the fall of the right wall must leave it
    // at 3, and only the fall of the middle wall may send it back to 1.
    battle->ladderPhase = 3;
    // addCastle can be called again in a running battle and works from the present strengths. The
    // right catapult goes with the right wall; the middle catapult and both oil pots go with the
    // middle wall.
    battle->addCastle();
    EXPECT_NE(battle->castle->texture(), frontBefore) << "the pool was freed and drawn again";
    EXPECT_FALSE(battle->catapultRight->visible());
    EXPECT_TRUE(battle->catapultMiddle->visible());
    EXPECT_EQ(battle->ladderPhase, 3);

    battle->middleWallStrength = 1;
    battle->addCastle();
    EXPECT_TRUE(battle->catapultMiddle->visible()) << "one point of wall still holds its catapult";
    EXPECT_TRUE(battle->boilingOil1->visible());

    battle->middleWallStrength = 0;
    battle->addCastle();
    EXPECT_EQ(battle->ladderPhase, 1) << "a fallen wall puts the ladder back at its foot";
    EXPECT_FALSE(battle->catapultMiddle->visible());
    EXPECT_FALSE(battle->boilingOil1->visible());
    EXPECT_FALSE(battle->boilingOil2->visible());

    // The castle's back stands behind the figures; its front, guns and pots in front.
    EXPECT_EQ(battle->getChildIndex(battle->castleBack.get()), 2);
    EXPECT_EQ(battle->getChildAt(battle->numChildren() - 1), battle->boilingOil2.get());
}

TEST_F(LandBattleTest, ABesiegedPlayersCastleStandsOnTheLeftMirrored) {
    game->isSiegeBattle = true;
    game->playerBeingInvaded = true;
    player->alignment = "neutral";
    auto battle = openBattle();
    EXPECT_EQ(battle->castlePictureNumber(), 5);
    const double left = harness.app().viewport().screenLeft();
    // Measured from the left edge of the screen where the computer's castle is measured from the
    // right, so the guns and pots have their own offsets here, and the negative scale below turns
    // the pot to face the other way.
    EXPECT_DOUBLE_EQ(battle->castle->x(), left - 10);
    EXPECT_EQ(battle->castleStartX, int(left + 620));
    EXPECT_EQ(battle->maxLandCatapults, 3) << "the computer attacks with its own catapults";
    EXPECT_DOUBLE_EQ(battle->catapultLeft->x(), battle->castleStartX - 317);
    EXPECT_DOUBLE_EQ(battle->boilingOil2->y(), 260 + 63);
    EXPECT_LT(battle->boilingOil1->boilingOilAnim->scaleX(), 0);
    EXPECT_EQ(battle->leftWallStrength, 80) << "walls by the attacking computer's level";
}

// Zero is raised to one before the catapults are set up, so the field, the pooled strength of 100
// and the leader's own record agree. If the record stayed at 0, losing that catapult would take it
// below zero.
TEST_F(LandBattleTest, AnAttackerWithoutCatapultsStillFieldsOne) {
    game->isSiegeBattle = true;
    player->catapults = 0;
    auto battle = openBattle();
    EXPECT_NE(battle->catapultLand1, nullptr);
    EXPECT_EQ(battle->catapultStrength, 100);
    EXPECT_EQ(player->catapults, 1) << "the tally counts the catapult on the field";
}

} // namespace
