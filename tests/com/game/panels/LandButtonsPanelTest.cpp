/*
 * Runs the battle bar inside its panel host, with a battle object that records the calls it gets.
 * Tests set the battle's phase and the bar's page, press buttons by name, let time pass, and then
 * read the recorded orders, the offered buttons, the info text and the positions on stage. The
 * battle object is shared with the host and outlives each rebuild, while the bar is replaced by
 * it, so the bar is looked up anew through bar(). Timing matters throughout: the battle's start,
 * the intro, the fading of buttons, the watchdog and the leaders' speech are each checked against
 * elapsed time.
 */
#include "com/game/panels/LandButtonsPanel.h"

#include <functional>
#include <string>
#include <vector>

#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/BattleStances.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/InfoText.h"
#include "com/game/panels/PanelHostFixture.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"

using panelhost::PanelHostFixture;

namespace {
// The battle as the bar sees it: it notes what it is handed.
class CountingBattle : public LandBattle {
public:
    // The counters run on for a whole test and are not reset by a rebuild, so expected values are
    // totals since the test began.
    int asked = 0, pushes = 0, endChecks = 0, repairs = 0;
    std::vector<std::string> orders, siegeOrders;
    std::vector<bool> fled;
    // The call is passed on, because the tests and the bar both depend on the real battleBegun
    // flag being set.
    void beginBattle() override {
        ++asked;
        LandBattle::beginBattle();
    }
    // The push is counted and goes no further, so the battle stays in the phase the test gave it
    // and the pushes can be added up.
    void doNextBattleStage() override { ++pushes; }
    // The real test still runs and gives the answer; only the number of calls is noted.
    bool checkBattleStillGoing() override {
        ++endChecks;
        return LandBattle::checkBattleStillGoing();
    }
    // An order is kept as one string, its name and then the two numbers, so "rangedFire 1 3" can
    // be compared whole. It is noted before the real method runs, so the entry does not depend on
    // what that method does.
    void updateHeroOrders(const std::string& o, int ts, int tt) override {
        orders.push_back(o + " " + std::to_string(ts) + " " + std::to_string(tt));
        LandBattle::updateHeroOrders(o, ts, tt);
    }
    // The order comes first, then target and arc. Empty ones still leave their separators, which
    // is why "runToWall  " ends in two spaces.
    void updateSiegeOrders(const std::string& target, const std::string& arc, bool hero,
                           const std::string& o) override {
        siegeOrders.push_back(o + " " + target + " " + arc);
        LandBattle::updateSiegeOrders(target, arc, hero, o);
    }
    void doFixCatapult(bool hero) override {
        (void)hero;
        ++repairs;
    }
    // Only the outcome is noted; the real end of a flight is not played out.
    void attemptFleeingComplete(bool success) override { fled.push_back(success); }
};

class LandButtonsPanelTest : public PanelHostFixture {
protected:
    // One object serves the whole test. The host holds the same pointer, so a field changed here
    // is seen by the bar at once.
    std::shared_ptr<CountingBattle> battle = std::make_shared<CountingBattle>();
    void SetUp() override {
        // The base comes first: the host, the game and both leaders used below are set up by it.
        PanelHostFixture::SetUp();
        tomeOfKnowledge::setupTome();
        hub->landBattle = battle;
        game->playerCaptainObject = player;
        game->computerCaptainObject = enemy;
        player->characterName = "Aldric";
        player->characterTitle = "Baron of the Fens";
        enemy->characterName = "Morwen";
        enemy->characterTitle = "Lady of the Keep";
        // These counts decide the pages. The player can choose light troops or archers, and the
        // enemy offers light and heavy targets but no archers.
        player->troopsLight = 6;
        player->troopsRanged = 4;
        enemy->troopsLight = 5;
        enemy->troopsHeavy = 3;
        // 60 lies above the limit of 50, so a furious attack is allowed unless a test lowers the
        // morale.
        player->crewMorale = enemy->crewMorale = 60;
        GlobalVars::saveGameObject->gameMode = GameModes::CONQUER_THE_REALM;
        game->oceanMap = std::make_shared<tomeOfOceans>();
        // Ids run from 0 without a gap, so an island's id is also its index; battle province 2 is
        // therefore "Hollowmere".
        for (int id = 0; id <= 3; ++id) {
            game->oceanMap->islands.push_back(std::make_shared<SeaObject>(id));
            game->oceanMap->islands.back()->itemName = id == 2 ? "Hollowmere" : "Isle";
        }
        game->battleResultObj = std::make_shared<BattleResultRecord>();
        game->battleResultObj->provinceIdNum = 2;
        game->currentQuestObject = std::make_shared<QuestObject>();
    }
    // This follows the host's current pointer. After a rebuild a reference kept from an earlier
    // call belongs to the replaced bar.
    LandButtonsPanel& bar() { return *panels->landButtonsPanel; }
    // A bar built during a battle, then set to a page: the buttons have faded in.
    void page(const std::string& battlePhase, const std::string& buttonPhase = "primary") {
        // The bar is built only once per test, unless a test rebuilds it. Later calls reuse it, so
        // what it remembers, such as a picked power, lives on from page to page.
        if (!panels->landButtonsPanel) {
            battle->battlePhase = BattlePhases::ARRIVE;
            rebuild(GamePhases::LAND_BATTLE);
        }
        battle->battlePhase = battlePhase;
        bar().buttonPhase = buttonPhase;
        // Both phases have to be set before this call, which builds the buttons for them.
        bar().activateButtons();
        // Buttons refuse presses while they fade in, so every page is played past its fade before
        // it is used.
        play(300);
    }
    // Hidden buttons are left out, so "Cast!" is not listed until a power is picked.
    std::vector<std::string> offered() {
        std::vector<std::string> out;
        for (const auto& b : bar().buttons)
            if (b->visible()) out.push_back(b->name());
        return out;
    }
    // The result tells only whether the click hit a button. What the bar made of it has to be read
    // from the orders, the phase or the text. The time played afterwards lets a new page finish
    // fading in.
    bool press(const std::string& name) {
        const bool hit = harness->clickButton(name);
        play(300);
        return hit;
    }
    // A text that has been killed counts as none, so an old message cannot satisfy a check.
    std::string info() { return hub->infoText && !hub->infoText->killed() ? hub->infoText->infoString : ""; }
};
} // namespace

// The conductor rebuilds the host twice as a land battle starts: once as
// it creates the battle, once as it resumes.
TEST_F(LandButtonsPanelTest, ALandBattlesTwoRebuildsStartItsBattleOnce3000msAfterTheSecond) {
    rebuild(GamePhases::LAND_BATTLE);
    // The replaced panel's own start would fall 3000 ms after its build, 2500 ms after the second
    // rebuild. Checking at 2999 ms therefore catches a timer left running.
    play(500);
    rebuild(GamePhases::LAND_BATTLE);
    play(2999);
    EXPECT_EQ(battle->asked, 0) << "the replaced panel starts nothing";
    EXPECT_FALSE(battle->battleBegun);
    play(1);
    EXPECT_EQ(battle->asked, 1);
    EXPECT_TRUE(battle->battleBegun);
    play(5000);
    EXPECT_EQ(battle->asked, 1);
}

TEST_F(LandButtonsPanelTest, ABattleBegunAlreadyIsNotAskedAgain) {
    // This direct call is the one that is counted; 4000 ms go well past the usual start without
    // adding a second.
    battle->beginBattle();
    rebuild(GamePhases::LAND_BATTLE);
    play(4000);
    EXPECT_EQ(battle->asked, 1);
}

// The last row of the heading table that applies wins.
TEST_F(LandButtonsPanelTest, TheHeadingByModeSiegeMonsterAndFinalBattle) {
    struct Case {
        const char* why;
        int mode;
        bool siege, monster, finalBattle;
        std::string heading;
        int frame;
    };
    // The last row sets siege, monster and final battle together and must show the final battle's
    // heading; the rows before it change one thing at a time.
    const Case cases[] = {
        {"a quick battle", GameModes::QUICK_BATTLE, false, false, false, "We Salute You!", 1},
        {"a quick siege", GameModes::QUICK_BATTLE, true, false, false, "The Siege Begins!", 1},
        {"a conquest siege", GameModes::CONQUER_THE_REALM, true, false, false, "The Siege of Hollowmere.", 1},
        {"a monster", GameModes::CONQUER_THE_REALM, false, true, false, "Monster Battle", 2},
        {"the final battle", GameModes::CAMPAIGN, true, true, true, "The Battle for Kessary", 2},
    };
    for (const Case& c : cases) {
        GlobalVars::saveGameObject->gameMode = c.mode;
        game->isSiegeBattle = c.siege;
        enemy->isMonster = c.monster;
        enemy->monsterType = 1;
        game->currentQuestObject->finalBattle = c.finalBattle;
        // Each round goes back to the phase before the battle, because a bar built later in a
        // battle has no heading.
        battle->battlePhase = BattlePhases::PRE_BATTLE;
        rebuild(GamePhases::LAND_BATTLE);
        ASSERT_TRUE(bar().headingClip) << c.why;
        EXPECT_EQ(bar().headingClip->textOf("gradientText.headingText"), c.heading) << c.why;
        EXPECT_EQ(bar().headingClip->currentFrame(), c.frame) << c.why;
        // The picture is the frame's: a monster's carries its title above the ribbon.
        ASSERT_TRUE(bar().bigHeading) << c.why;
        // The two sides must agree: a frame 2 picture is taller than 125 and a frame 1 picture is
        // not.
        EXPECT_EQ(bar().bigHeading->height() > 125, c.frame == 2)
            << c.why << " " << bar().bigHeading->height();
    }
    // A battle in a province names a battle noun and the province.
    GlobalVars::saveGameObject->gameMode = GameModes::CONQUER_THE_REALM;
    // The last row of the table left all three set, and any one of them would change the heading.
    game->isSiegeBattle = enemy->isMonster = game->currentQuestObject->finalBattle = false;
    rebuild(GamePhases::LAND_BATTLE);
    // The battle noun is read back from the bar, so this checks the sentence around it and the
    // province, not which noun was chosen.
    EXPECT_EQ(bar().headingClip->textOf("gradientText.headingText"),
              "A" + bar().battleName + " at Hollowmere!");
    EXPECT_EQ(bar().headingClip->textOf("subheadingTextA"), "Baron of the Fens");
    EXPECT_EQ(bar().headingClip->textOf("subheadingTextB"), "Lady of the Keep");
    EXPECT_TRUE(bar().captainB);

    // The leader alone is named; a garrison has no portrait and is a garrison.
    player->troopsLight = player->troopsRanged = 0;
    // With both of the player's troop counts at 0 his name replaces his title. On the other side
    // the garrison keeps the title, with a word added, and loses the portrait.
    enemy->isGarrison = true;
    rebuild(GamePhases::LAND_BATTLE);
    EXPECT_EQ(bar().headingClip->textOf("subheadingTextA"), "Aldric");
    EXPECT_EQ(bar().headingClip->textOf("subheadingTextB"), "Lady of the Keep garrison");
    EXPECT_FALSE(bar().captainB);
}

TEST_F(LandButtonsPanelTest, TheIntroDropsTheHeadingInAtTwoAndAHalfSecondsAndLeavesAtSix) {
    game->playerWizardInBattle = true;
    rebuild(GamePhases::LAND_BATTLE);
    auto heading = bar().bigHeading;
    // The portraits are kept in locals, so their places can be read at every step up to the end of
    // the intro.
    auto a = bar().captainA, b = bar().captainB;
    ASSERT_TRUE(heading && a && b);
    EXPECT_TRUE(heading->onStage());
    EXPECT_DOUBLE_EQ(heading->y(), -800) << "waiting above";
    EXPECT_LT(a->x(), -350 - 100) << "waiting off screen";
    EXPECT_DOUBLE_EQ(b->scaleX(), -1) << "the computer's faces the player's";
    // The played times add up: 2.5 s here, then 3.0, 3.5, 5.0, 5.999 and 6.0 s. The heading is
    // still at its waiting height at this point and drops within the next half second.
    play(2500);
    EXPECT_DOUBLE_EQ(heading->y(), -800);
    play(500); // 3.0 s
    EXPECT_DOUBLE_EQ(heading->y(), -330);
    EXPECT_EQ(battle->asked, 1) << "the battle begins under the heading";
    play(500); // 3.5 s
    EXPECT_DOUBLE_EQ(a->x(), -350);
    EXPECT_DOUBLE_EQ(b->x(), 350);
    play(1500); // 5.0 s: the exit begins
    EXPECT_DOUBLE_EQ(heading->y(), -330);
    // One step short of the end, at 5.999 s, the heading must still be held by the bar.
    play(999);
    EXPECT_TRUE(bar().bigHeading) << "until the portrait is out";
    play(1); // 6.0 s
    EXPECT_FALSE(bar().bigHeading) << "gone with its picture";
    EXPECT_DOUBLE_EQ(a->x(), bar().playerCaptainOffscreenX);
    EXPECT_TRUE(a->parent()) << "kept off screen for the leaders' speech";
    // Without an intro the same slide starts at the build; here it has to wait until the intro is
    // over.
    play(900);
    EXPECT_DOUBLE_EQ(panels->heroScrollBattle->y(), 10) << "the scrolls slid in";
}

TEST_F(LandButtonsPanelTest, SurvivalStormingAndARebuildDuringTheBattleShowNoIntro) {
    GlobalVars::saveGameObject->gameMode = GameModes::SURVIVAL;
    rebuild(GamePhases::LAND_BATTLE);
    EXPECT_FALSE(bar().bigHeading);
    EXPECT_FALSE(bar().captainA);
    play(900);
    EXPECT_DOUBLE_EQ(panels->heroScrollBattle->y(), 10) << "the scrolls slide in at once";
    // With the 900 already played this makes 3000, the usual start, so leaving out the intro does
    // not bring the battle forward.
    play(2100);
    EXPECT_EQ(battle->asked, 1);

    // The storming battle builds its heading, shows nothing, starts at 3 s.
    GlobalVars::saveGameObject->gameMode = GameModes::CONQUER_THE_REALM;
    game->siegeBroken = true;
    battle->battlePhase = BattlePhases::PRE_BATTLE;
    // The survival battle above has set this flag, and a battle that has begun is not asked again.
    battle->battleBegun = false;
    rebuild(GamePhases::LAND_BATTLE);
    ASSERT_TRUE(bar().bigHeading);
    // The heading exists but has no parent, which means it was built and never put on stage.
    EXPECT_FALSE(bar().bigHeading->parent());
    EXPECT_FALSE(bar().captainA->parent());
    play(3000);
    EXPECT_EQ(battle->asked, 2);

    // Built again past the start: only the way back, 160 units higher.
    game->siegeBroken = false;
    battle->battlePhase = BattlePhases::TACTICAL;
    rebuild(GamePhases::LAND_BATTLE);
    EXPECT_FALSE(bar().bigHeading);
    EXPECT_DOUBLE_EQ(bar().y(), -160);
    // A single button leads back to the battle instead of the usual page, and pressing it empties
    // the bar.
    EXPECT_EQ(offered(), std::vector<std::string>{"buttonToBattle"});
    play(300);
    EXPECT_TRUE(press("buttonToBattle"));
    EXPECT_TRUE(offered().empty());
    play(4000);
    // The total stays at 2, since a battle under way is not started again by the rebuild or by the
    // button.
    EXPECT_EQ(battle->asked, 2);
}

// Each press by its name: the order, siege order or page it leads to.
TEST_F(LandButtonsPanelTest, EachPressBecomesItsOrderOrItsPage) {
    struct Case {
        const char* why;
        std::function<void()> setUp;
        std::vector<std::string> presses;
        // An order reads name, acting kind, target kind, with 1 for archers, 2 for light and 3 for
        // heavy troops. "rangedFire 1 3" is thus archers firing at heavy troops.
        std::string order, siegeOrder;  // "" for none
        std::vector<std::string> after; // the buttons then offered
    };
    // The set-ups are functions because they must act on the bar built for their own case, which
    // does not exist yet when the table is made.
    auto field = [this] { page(BattlePhases::TACTICAL); };
    auto melee = [this] { page(BattlePhases::MELEE_PHASE); };
    auto attackSiege = [this] {
        // The siege flag is set on the finished bar itself, before page() picks the buttons from
        // it.
        bar().isSiegeBattle = true;
        battle->catapultStrength = 100;
        page(BattlePhases::TACTICAL);
    };
    auto defendSiege = [this] {
        // The bar and the battle each hold their own besieged flag, and both are set so that they
        // agree.
        bar().isSiegeBattle = bar().playerBesieged = battle->playerBesieged = true;
        page(BattlePhases::TACTICAL);
    };
    const std::vector<Case> cases = {
        {"retreat", field, {"buttonRetreatLand"}, "flee 0 0", "", {}},
        {"the leader takes the field", field, {"buttonCaptain"}, "enterOrLeaveTheField 4 4", "", {}},
        {"archers at the enemy's heavy troops",
         field,
         {"buttonRanged", "buttonHeavy"},
         "rangedFire 1 3",
         "",
         {}},
        {"archers at the enemy's archers",
         [this] {
             // Archers on the enemy's side add a target named "buttonRanged" like the order
             // button. The first press opens the targets and the second, by the same name, picks
             // one.
             enemy->troopsRanged = 2;
             page(BattlePhases::TACTICAL);
         },
         {"buttonRanged", "buttonRanged"},
         "rangedFire 1 1",
         "",
         {}},
        {"archers' page and back",
         field,
         {"buttonRanged", "buttonCancel"},
         "",
         "",
         {"buttonCaptain", "buttonCastSpell", "buttonRetreatLand", "buttonRanged", "buttonAggressiveStance",
          "buttonDefensiveStance"}},
        {"light troops choose a style",
         melee,
         {"buttonLight"},
         "",
         "",
         {"buttonAttackFurious", "buttonAttackNormal", "buttonAttackCautious", "buttonCancel"}},
        {"light troops attack cautiously",
         melee,
         {"buttonLight", "buttonAttackCautious"},
         "attackCautious 2 *",
         "",
         {}},
        {"siege: scale the walls", attackSiege, {"buttonRunToWall"}, "", "runToWall  ", {}},
        {"siege: the catapult's target and arc",
         attackSiege,
         {"buttonCatapult", "buttonCatapultMiddle", "buttonCatapultPowerLow"},
         "",
         "landCatapults middle low",
         {}},
        {"siege: the target page and cancel",
         attackSiege,
         {"buttonCatapult", "buttonCancel"},
         "",
         "",
         {"buttonCastSpell", "buttonRetreatLand", "buttonRunToWall", "buttonRanged", "buttonCatapult"}},
        {"siege: archers", attackSiege, {"buttonRanged"}, "", "siegeFireArrows  ", {}},
        {"defence: the castle's catapults", defendSiege, {"buttonCatapult"}, "", "castleCatapults  ", {}},
        {"defence: oil", defendSiege, {"buttonBoilingOil"}, "", "boilingOil  ", {}},
        {"defence: the gate", defendSiege, {"buttonOpenTheGate"}, "", "openTheGate  ", {}},
    };
    for (const Case& c : cases) {
        battle->orders.clear();
        battle->siegeOrders.clear();
        // One case gives the enemy archers, so the count is put back before every case.
        enemy->troopsRanged = 0;
        panels->landButtonsPanel = nullptr;
        rebuild(GamePhases::LAND_BATTLE);
        battle->playerBesieged = false;
        // The host is built a second time after the phase and the besieged flag are reset, so the
        // bar a case uses is made from clean values and not from those the case before left
        // behind.
        battle->battlePhase = BattlePhases::ARRIVE;
        panels->landButtonsPanel = nullptr;
        rebuild(GamePhases::LAND_BATTLE);
        c.setUp();
        for (const auto& name : c.presses)
            EXPECT_TRUE(press(name)) << c.why << ": " << name;
        if (c.order.empty()) {
            EXPECT_TRUE(battle->orders.empty()) << c.why;
        } else {
            // A "*" stands for the target drawn among the computer's kinds.
            const std::string got = battle->orders.size() == 1 ? battle->orders[0] : "?";
            const bool drawn = c.order.back() == '*';
            // For "attackCautious 2 *" the length is 18, so the first 17 characters are compared
            // and the drawn target is left open. Otherwise npos takes in the whole string.
            const std::size_t n = drawn ? c.order.size() - 1 : std::string::npos;
            EXPECT_EQ(got.substr(0, n), c.order.substr(0, n)) << c.why;
        }
        if (c.siegeOrder.empty())
            EXPECT_TRUE(battle->siegeOrders.empty()) << c.why;
        else
            EXPECT_EQ(battle->siegeOrders, std::vector<std::string>{c.siegeOrder}) << c.why;
        // An empty list means that the press became an order and the bar was cleared; a full one
        // means that it only turned the page.
        EXPECT_EQ(offered(), c.after) << c.why;
    }
}

TEST_F(LandButtonsPanelTest, StancesRaiseMoraleAndLeaveTheBarEmpty) {
    for (const std::string name : {"buttonAggressiveStance", "buttonDefensiveStance"}) {
        // The round before raised the morale to 70, so it is set back to make the same gain of 10
        // visible again.
        player->crewMorale = 60;
        battle->orders.clear();
        page(BattlePhases::TACTICAL);
        EXPECT_TRUE(press(name));
        // A stance is an order for the whole army, so both troop numbers are 0.
        EXPECT_EQ(battle->orders, std::vector<std::string>{"armyAttack 0 0"});
        EXPECT_EQ(player->crewMorale, 70);
        EXPECT_EQ(battle->battleStancePlayer,
                  name == "buttonAggressiveStance" ? BattleStances::AGGRESSIVE : BattleStances::DEFENSIVE);
        EXPECT_EQ(bar().buttonPhase, "rangedPhase");
        EXPECT_TRUE(offered().empty());
        EXPECT_TRUE(battle->peasantSelected) << "no troops: the turn moves on after 500 ms";
    }
}

TEST_F(LandButtonsPanelTest, RefusalsDimmedFadingLowMoraleAndTheBattleOver) {
    // A power with no essence left is shown dimmed and takes no press.
    player->spellsArray.emplace();
    SpellRecord heal;
    heal.spellNumber = tomeOfSpells::MASS_HEAL;
    heal.spellLevel = 1;
    player->spellsArray->push_back(heal);
    player->currentEssence = 0;
    page(BattlePhases::SPELLS);
    ASSERT_TRUE(bar().buttonNamed("buttonMassHeal"));
    EXPECT_DOUBLE_EQ(bar().buttonNamed("buttonMassHeal")->buttonMovieClip->alpha(), 0.5);
    press("buttonMassHeal");
    // Nothing was picked, which shows that the press was dropped and not merely left without a
    // visible effect.
    EXPECT_EQ(bar().powerSelected, "");

    // A button still fading in takes no press.
    battle->battlePhase = BattlePhases::TACTICAL;
    bar().activateButtons();
    // 50 is short of the fade, so the click below comes too early; the 300 after it finish the
    // fade before the next step.
    play(50);
    harness->clickButton("buttonRetreatLand");
    EXPECT_TRUE(battle->orders.empty());
    play(300);

    // Furious is refused below morale 50; the style page stays.
    player->crewMorale = 40;
    page(BattlePhases::MELEE_PHASE);
    // The light troops are still chosen after the refusal, which is why another style can be
    // pressed without picking them again.
    press("buttonLight");
    press("buttonAttackFurious");
    EXPECT_TRUE(battle->orders.empty());
    EXPECT_EQ(info(), "The army's morale is too low to muster the courage for a furious attack!");
    EXPECT_TRUE(bar().buttonNamed("buttonAttackNormal"));
    press("buttonAttackNormal");
    ASSERT_EQ(battle->orders.size(), 1u) << "tactical at any morale";

    // A press after the battle's end is dropped, yet resets the idle count.
    page(BattlePhases::TACTICAL);
    battle->battleIsOver = true;
    battle->fleeCounter = 400;
    press("buttonRetreatLand");
    // The count is still the one order from above, since the list has not been cleared.
    EXPECT_EQ(battle->orders.size(), 1u);
    EXPECT_EQ(battle->fleeCounter, 0);
}

TEST_F(LandButtonsPanelTest, APowerPickedLeftWithBackIsCastByOnePressOnReturn) {
    player->spellsArray.emplace();
    SpellRecord lightning;
    lightning.spellNumber = tomeOfSpells::CALL_LIGHTNING;
    lightning.spellLevel = 2;
    player->spellsArray->push_back(lightning);
    // The 2 essence appear in the page's text as "two more times".
    player->currentEssence = 2;
    page(BattlePhases::TACTICAL);
    // This name has two uses. At order selection it opens the powers page; on that page it is the
    // "Cast!" button, hidden until a power is picked.
    EXPECT_TRUE(press("buttonCastSpell"));
    EXPECT_EQ(battle->battlePhase, BattlePhases::SPELLS);
    EXPECT_EQ(info(), "You may use your special powers two more times this battle.\nChoose wisely!");
    EXPECT_FALSE(bar().buttonNamed("buttonCastSpell")->visible());
    EXPECT_TRUE(press("buttonCallLightning"));
    EXPECT_EQ(bar().powerSelected, "callLightning");
    EXPECT_TRUE(bar().buttonNamed("buttonCastSpell")->visible());
    SpellRecord shown;
    tomeOfSpells::getSpell(shown, tomeOfSpells::CALL_LIGHTNING, 2);
    EXPECT_EQ(info(), shown.spellName + " : " + shown.spellDesc + " Use this power?");
    // Picking a power only describes it and shows "Cast!"; no order is given yet.
    EXPECT_TRUE(battle->orders.empty());

    // Going back returns to order selection without clearing the picked power, and the single
    // press further down depends on that.
    EXPECT_TRUE(press("buttonCancel"));
    EXPECT_EQ(battle->battlePhase, BattlePhases::TACTICAL);
    EXPECT_TRUE(press("buttonCastSpell"));
    EXPECT_TRUE(press("buttonCallLightning")) << "still chosen: one press casts it";
    EXPECT_EQ(battle->orders, std::vector<std::string>{"callLightning 0 0"});
    // Casting clears the choice, so the next use starts with a fresh pick.
    EXPECT_EQ(bar().powerSelected, "");

    // Or picked, then cast with "Cast!".
    battle->orders.clear();
    page(BattlePhases::SPELLS);
    press("buttonCallLightning");
    EXPECT_TRUE(press("buttonCastSpell"));
    EXPECT_EQ(battle->orders, std::vector<std::string>{"callLightning 0 0"});
}

TEST_F(LandButtonsPanelTest, ChosenTroopsGoneFallBackToThePrimaryChoice) {
    battle->playerLeaderInBattle = true; // the leader fights on once his soldiers are gone
    page(BattlePhases::MELEE_PHASE);
    press("buttonLight");
    // The troops vanish between the choice of kind and the choice of style, so it is the style
    // press that has to notice it.
    player->troopsLight = 0;
    press("buttonAttackNormal");
    EXPECT_TRUE(battle->orders.empty());
    EXPECT_EQ(bar().buttonPhase, "primary");
    EXPECT_EQ(info(), "All light have been killed. Select another troop to attack with.");
    EXPECT_EQ(hub->infoText->sNum, CharacterTypes::LIGHT_TROOP) << "with the gone kind's card";

    // The archers gone: back to order selection, without a card.
    page(BattlePhases::MELEE_PHASE);
    press("buttonRanged");
    player->troopsRanged = 0;
    press("buttonAttackCautious");
    // Unlike the light troops, lost archers lead out of the melee phase altogether and the choice
    // of kind is cleared.
    EXPECT_EQ(battle->battlePhase, BattlePhases::TACTICAL);
    EXPECT_EQ(info(),
              "All ranged troops have been slain in battle or fled the battlefield. Select other orders.");
    EXPECT_EQ(bar().troopsSelected, 0);
    EXPECT_EQ(hub->infoText->sNum, 0);
    EXPECT_TRUE(bar().buttonNamed("buttonAggressiveStance")) << "the tactical choice";
}

TEST_F(LandButtonsPanelTest, AHopelessSiegeAttackRetreatsAtItsOrderSelection) {
    // This leaves four archers, who cannot break in. With no essence and, below, no catapult
    // strength, every way into the castle is gone.
    player->troopsLight = 0;
    player->currentEssence = 0;
    battle->battlePhase = BattlePhases::ARRIVE;
    rebuild(GamePhases::LAND_BATTLE);
    bar().isSiegeBattle = true;
    battle->catapultStrength = 0;
    // The bar exists already, so this does not rebuild it and the siege flag set above stays in
    // force. Activating the page is what sets off the retreat.
    page(BattlePhases::TACTICAL);
    // Comparing the whole list also shows that the retreat happens once.
    EXPECT_EQ(battle->fled, std::vector<bool>{true});
}

// The watchdog: ten strike checks without a button push the battle on.
TEST_F(LandButtonsPanelTest, TheWatchdogPushesAStalledBattleByPhase) {
    battle->battlePhase = BattlePhases::ARRIVE;
    rebuild(GamePhases::LAND_BATTLE);
    // Strikes count only while no button is offered, so the bar has to be emptied first.
    bar().deactivateButtons();
    // 1995 frames stop just short of the tenth check at 2000; the 10 that follow carry the count
    // past it.
    play(200 * 10 - 5);
    EXPECT_EQ(battle->pushes, 0);
    play(10);
    EXPECT_EQ(battle->pushes, 1) << "ten checks of 200 frames outside the tactical phase";
    EXPECT_EQ(bar().forceEndTurn, 0);

    battle->battlePhase = BattlePhases::TACTICAL;
    // 9200 frames hold ten checks at 900 apart, with 200 to spare. At the earlier pace of 200 they
    // would hold 46 checks and bring four more pushes instead of one.
    play(900 * 10 + 200);
    EXPECT_EQ(battle->pushes, 2) << "ten checks of 900 frames while orders are chosen";

    // A luck roll counts no strikes.
    battle->battlePhase = BattlePhases::MELEE_PHASE;
    battle->testingLuck = true;
    // Twelve checks would be more than enough for a push if the luck roll did not hold the count.
    play(200 * 12);
    EXPECT_EQ(battle->pushes, 2);
    battle->testingLuck = false;

    // Offered buttons count none; a rebuild starts the count afresh.
    play(200 * 5 + 10);
    EXPECT_GE(bar().forceEndTurn, 5);
    // Five strikes or more are standing at this point, and offering buttons wipes them out.
    page(BattlePhases::MELEE_PHASE);
    EXPECT_EQ(bar().forceEndTurn, 0);
    EXPECT_GT(bar().totalButtons, 0);
    play(200 * 12);
    EXPECT_EQ(battle->pushes, 2);
}

TEST_F(LandButtonsPanelTest, TheBarShutsOnceTheEnemyNoLongerStands) {
    battle->battlePhase = BattlePhases::ARRIVE;
    rebuild(GamePhases::LAND_BATTLE);
    page(BattlePhases::MELEE_PHASE);
    enemy->troopsLight = enemy->troopsHeavy = 0; // its leader stays off the field
    int frames = 0;
    // Single steps find the exact frame of the shutdown, and the limit of 200 ends the loop if it
    // does not come.
    while (!bar().shutDownPanel && frames < 200) {
        play(1);
        ++frames;
    }
    EXPECT_LE(frames, 121) << "an end test every 121 frames";
    EXPECT_FALSE(bar().watchdogRunning());
    EXPECT_TRUE(offered().empty());
    const int checks = battle->endChecks;
    // The battle's own test waits 2000 after the shutdown: 1999 must add nothing and the next step
    // exactly one call.
    play(1999);
    EXPECT_EQ(battle->endChecks, checks);
    play(1);
    EXPECT_EQ(battle->endChecks, checks + 1) << "the battle's end test 2 s later";
    // Setting the page up again is what would normally bring the buttons back, so this shows that
    // the shutdown holds.
    bar().setupMiniPanel();
    EXPECT_TRUE(offered().empty()) << "shut for the rest of the battle";
}

TEST_F(LandButtonsPanelTest, ALeaderSpeaksOnlyWithBothPortraits) {
    rebuild(GamePhases::LAND_BATTLE);
    // The intro ends at 6.0 s, and until then it moves the same portraits that the speech uses.
    play(6500); // the intro is over
    auto& b = bar();
    // The first argument chooses the side, true for the player. The second is an order name here
    // and a spoken line in the later call.
    b.showCaptain(true, BattleOrders::MASS_HEAL);
    EXPECT_TRUE(sounds.wasPlayed("ButtonSpecial2"));
    ASSERT_TRUE(b.speechBubble);
    EXPECT_TRUE(b.captainA->visible());
    // The bubble is at its final place, -350 + 30 = -320, from the start, while the portrait needs
    // time to slide there.
    EXPECT_DOUBLE_EQ(b.speechBubble->x(), -350 + 30);
    play(800);
    EXPECT_DOUBLE_EQ(b.captainA->x(), -350 + 30) << "the portrait slides in";
    EXPECT_DOUBLE_EQ(b.speechBubble->alpha(), 1);
    b.showCaptain(false, "Rise, brass giant!");
    // With the 800 already played, 4200 bring the first speech to 5000, when its timer runs out;
    // the other 300 are the fade.
    play(4200 + 300); // the first speech's timer hides the second bubble early (0.3 s fade)
    EXPECT_FALSE(b.speechBubble);
    EXPECT_FALSE(b.captainA->visible());
    EXPECT_FALSE(b.captainB->visible());

    // Against a garrison there is no computer portrait: no speech, no sound.
    enemy->isGarrison = true;
    rebuild(GamePhases::LAND_BATTLE);
    // The sound from the first half would otherwise still be on record and spoil the check that
    // none is played.
    sounds.played.clear();
    // The player's portrait is wanted here, yet the missing one on the other side is enough to
    // drop the whole speech. The bar is fetched anew because the rebuild replaced the one referred
    // to above.
    bar().showCaptain(true, BattleOrders::MASS_HEAL);
    EXPECT_FALSE(bar().speechBubble);
    EXPECT_FALSE(sounds.wasPlayed("ButtonSpecial2"));
}
