// The quick-battle set-up in the running game: its rows by clicks, the dice,
// the one-leader rule, the hand-over into the game record and a battle from
// the title back to the title.
#include "PortalFixture.h"

#include "com/game/menu/MainMenu.h"
#include "com/game/menu/QuickBattleMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/DecisionBox.h"
#include "com/game/misc/GameModes.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SpecialEventRecord.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "support/ObjectIdentity.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Menu = QuickBattleMenu;

// Each test of this fixture starts on the set-up screen, reached from a fresh boot through the
// title and the mode cards, as a player would. Along the way openMenu counts pictures drawn on the
// spot, so a test can tell whether they were made ahead. Derived fixtures with an empty SetUp step
// in earlier.
class QuickBattle : public PortalFixture {
protected:
    void SetUp() override { openMenu(); }

    // `atTitle` runs once the title screen is up, before New Game.
    void openMenu(const std::function<void()>& atTitle = {}) {
        toTitle();
        if (atTitle) atTitle();
        ASSERT_TRUE(runUntil([&] {
            auto* title = dynamic_cast<MainMenu*>(&current());
            return title && title->buttonNewGame && title->buttonNewGame->alpha() >= MainMenu::PRESS_ALPHA;
        }));
        ASSERT_TRUE(h->clickButton("buttonNewGame"));
        // The mode cards stay up for 1500 ms, the time in which the set-up screen's pictures are
        // made ahead. The first count is taken before the mode is chosen and the second as soon as
        // the screen exists, so equal sums mean that the set-up drew none itself.
        h->advance(1500);
        for (const std::string& pool : {Menu::SECTION, Menu::BATTLEFIELD_POOL})
            picturesDrawnBefore += GameAssets::packsDrawnOnTheSpot(pool);
        ASSERT_TRUE(h->clickButton("buttonMode3"));
        ASSERT_TRUE(runUntil([&] { return menu() != nullptr; }, 3000));
        buttonsDrawnAtSetUp = GameAssets::packsDrawnOnTheSpot(twsBtn::POOL);
        for (const std::string& pool : {Menu::SECTION, Menu::BATTLEFIELD_POOL})
            picturesDrawnAtSetUp += GameAssets::packsDrawnOnTheSpot(pool);
        ASSERT_TRUE(runUntil([&] { return menu()->buttonBack != nullptr; }, 3000));
        h->advance(600); // past the bounce
    }
    long long buttonsDrawnAtSetUp = 0; // button pictures drawn on the spot before the screen's set-up
    // The screen's own pictures drawn on the spot before the mode was chosen and by its set-up.
    long long picturesDrawnBefore = 0, picturesDrawnAtSetUp = 0;
    // Null unless the set-up screen is current, on the stage and not torn down, so it serves both
    // as a way to reach the screen and as the test that it has gone. Ask it again after a click
    // that may leave the screen.
    Menu* menu() {
        auto* m = dynamic_cast<Menu*>(GlobalVars::currentMenu.get());
        return m && m->onStage() && !m->tornDown() ? m : nullptr;
    }
    // Rows are numbered from 1, as in the button names, while rowTexts counts from 0.
    std::string row(int n) { return menu()->rowTexts[static_cast<std::size_t>(n - 1)]->text(); }
    bool readyShown() {
        return menu()->buttonReady && testsupport::GameHarness::isShown(menu()->buttonReady.get());
    }
    GameDataObject& game() { return *GlobalVars::gameDataObject; }
    SaveGameObject& saved() { return *GlobalVars::saveGameObject; }
};

TEST_F(QuickBattle, TheScreenOpensWithAFreshChoiceAndTheQuickBattleHeading) {
    Menu& m = *menu();
    EXPECT_EQ(m.maxBattlefields, 15) << "one preview per battle picture";
    EXPECT_NE(m.captain1, m.captain2) << "the start never pits a leader against himself";
    EXPECT_EQ(m.armySize, 3);
    EXPECT_EQ(row(4), "Army Size : Large");
    EXPECT_EQ(row(5), "Regular Battle");
    EXPECT_EQ(row(6), "Crusader Level : 1 - 4");
    EXPECT_EQ(m.spellsText->text(), "Powers are Allowed");
    EXPECT_FALSE(GlobalVars::gameInProgress);
    EXPECT_TRUE(readyShown());
    // The portraits' frames count from 0 and leaders from 1, so leader 7 is shown by frame 6.
    // playerLeader() gives the leader's number, which is not the position held in captain1:
    // position 4 is leader 7.
    EXPECT_EQ(m.captainLeft->currentFrame() + 1, m.playerLeader());
    EXPECT_EQ(m.captainRight->currentFrame() + 1, m.computerLeader());
    EXPECT_EQ(GameAssets::packsDrawnOnTheSpot(twsBtn::POOL), buttonsDrawnAtSetUp)
        << "the buttons' pictures are made over the frames before the heading is in";
    EXPECT_EQ(picturesDrawnAtSetUp, picturesDrawnBefore)
        << "the screen's pictures were made while the mode cards were read";
    h->advance(1000);
    EXPECT_TRUE(h->screenshot(std::filesystem::current_path() / "quick-battle.png"));
}

// The pictures made ahead on the mode cards are let go of when another
// mode is chosen or the cards are left.
class QuickBattleAhead : public QuickBattle {
protected:
    // Empty, since the test must stop at the mode cards; the inherited one would already have
    // chosen the quick battle and used the pictures.
    void SetUp() override {}
    bool waiting() {
        return PicturesAhead::waiting(Menu::SECTION, Menu::SEQ_SCREEN) ||
               PicturesAhead::waiting(Menu::BATTLEFIELD_POOL, Menu::SEQ_BATTLEFIELD);
    }
    void toModeCards() {
        toTitle();
        ASSERT_TRUE(runUntil([&] {
            auto* title = dynamic_cast<MainMenu*>(&current());
            return title && title->buttonNewGame && title->buttonNewGame->alpha() >= MainMenu::PRESS_ALPHA;
        }));
        ASSERT_TRUE(h->clickButton("buttonNewGame"));
        h->advance(1500);
        ASSERT_TRUE(waiting()) << "made while the cards are read";
    }
};

TEST_F(QuickBattleAhead, AnotherModeOrBackLetsThePicturesGo) {
    // Every pass boots anew and first sees the pictures waiting, so that finding none 100 ms after
    // the choice shows that they were let go and not that they were never made.
    for (const char* choice : {"buttonBack", "buttonMode2"}) {
        SCOPED_TRACE(choice);
        toModeCards();
        ASSERT_TRUE(h->clickButton(choice));
        h->advance(100);
        EXPECT_FALSE(waiting());
    }
}

// Every faction title on the leader rows stays one line within its row,
// clear of the arrows on either side, on a display of every shape.
TEST_F(QuickBattle, EveryLeaderRowKeepsToOneLineBetweenItsArrows) {
    constexpr double GAP = 6; // units of air between the words and an arrow
    struct Display {
        const char* name;
        double width, height;
    };
    for (const Display d : {Display{"1024x768", 1024, 768}, Display{"1280x800", 1280, 800},
                            Display{"1920x1080", 1920, 1080}, Display{"800x1280", 800, 1280}}) {
        SCOPED_TRACE(d.name);
        h->resizeWindow(d.width, d.height);
        h->advanceFrames(2);
        // Walks every leader through both rows, the defender one position ahead, with the last
        // wrapping to 0. The two must differ, as an equal pair replaces the defender's name with a
        // notice and the title would go unmeasured.
        for (int first = 0; first < Menu::maxCaptains; ++first) {
            Menu& m = *menu();
            m.captain1 = first;
            m.captain2 = (first + 1) % Menu::maxCaptains;
            m.updateBattleMenu();
            for (int rowNumber : {2, 3}) {
                platform::TextField& text = *m.rowTexts[static_cast<std::size_t>(rowNumber - 1)];
                SCOPED_TRACE(text.text());
                const platform::Rect bounds = text.textBounds();
                EXPECT_LE(bounds.width, text.boxWidth() + 0.5);
                EXPECT_LE(bounds.height, text.boxHeight() + 0.5) << "a second line falls below the row";
                // The text bounds are in the field's own units, so they are carried over to the
                // stage, where the arrows are measured, before the gaps are taken.
                const platform::Rect words = text.getTransformationMatrix(&h->stage()).transformRect(bounds);
                const std::size_t i = static_cast<std::size_t>(rowNumber - 1);
                const platform::Rect left = m.buttonLeft[i]->getBounds(&h->stage());
                const platform::Rect right = m.buttonRight[i]->getBounds(&h->stage());
                EXPECT_GE(words.x - left.right(), GAP) << "the words touch the left arrow";
                EXPECT_GE(right.x - words.right(), GAP) << "the words touch the right arrow";
            }
        }
    }
}

TEST_F(QuickBattle, EveryRowWrapsAtBothEnds) {
    struct Case {
        std::function<void(Menu&)> start;
        std::string button;
        int rowNumber;
        std::string reads;
    };
    // The cases run in order on one screen and leave their results behind: the leaders and the
    // level read after the loop come from the fourth, fifth and last case. Stepping left from
    // field 1 gives 15, right from 15 gives 1, and the third case is a plain step from 4 to 5.
    const std::vector<Case> cases = {
        {[](Menu& m) { m.selectedBattlefield = 1; }, "buttonLeft1", 1, "Battlefield : Canyon"},
        {[](Menu& m) { m.selectedBattlefield = 15; }, "buttonRight1", 1, "Battlefield : Petrified Forest"},
        {[](Menu& m) { m.selectedBattlefield = 4; }, "buttonRight1", 1, "Battlefield : Headland"},
        {[](Menu& m) { m.captain1 = 7, m.captain2 = 3; }, "buttonRight2", 2, "Attacker : "},
        {[](Menu& m) { m.captain2 = 0; }, "buttonLeft3", 3, "Defender : "},
        {[](Menu& m) { m.armySize = 4; }, "buttonRight4", 4, "Army Size : Tiny"},
        {[](Menu& m) { m.armySize = 1; }, "buttonLeft4", 4, "Army Size : Huge"},
        {[](Menu& m) { m.siege = 3; }, "buttonRight5", 5, "Regular Battle"},
        {[](Menu& m) { m.siege = 1; }, "buttonLeft5", 5, "Siege : Player Defends"},
        {[this](Menu&) { saved().startingCrusaderLevel = 9; }, "buttonRight6", 6, "Crusader Level : 1 - 4"},
        {[this](Menu&) { saved().startingCrusaderLevel = 0; }, "buttonLeft6", 6, "Crusader Level : 46 - 49"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button + " -> " + c.reads);
        Menu& m = *menu();
        c.start(m);
        m.updateBattleMenu();
        ASSERT_TRUE(h->clickButton(c.button));
        EXPECT_EQ(row(c.rowNumber).substr(0, c.reads.size()), c.reads);
        h->advance(200);
    }
    // The leaders wrapped: position 7 (leader 10) to 0 (leader 1), position 0 back to 7.
    EXPECT_EQ(menu()->captain1, 0);
    EXPECT_EQ(menu()->playerLeader(), 1);
    EXPECT_EQ(menu()->captain2, 7);
    EXPECT_EQ(menu()->computerLeader(), 10);
    EXPECT_EQ(row(2), "Attacker : " + menu()->playerCaptainObject->characterTitle);
    EXPECT_EQ(saved().startingCrusaderLevel, 9) << "the level lives in the save record";
    ASSERT_TRUE(h->clickButton("buttonSpells"));
    EXPECT_EQ(menu()->spellsText->text(), "Powers are Forbidden");
    EXPECT_FALSE(menu()->spellsOn);
}

TEST_F(QuickBattle, TheDiceMayGiveOneLeaderToBothSidesAndThenReadyIsGone) {
    Menu& m = *menu();
    // Siege, powers and level get values other than the opening ones, so the checks after the roll
    // can tell dice that leave them alone from dice that reset them.
    m.siege = 2;
    m.spellsOn = false;
    saved().startingCrusaderLevel = 4;
    m.updateBattleMenu();
    {
        // Field 15, both sides position 2 (leader 3), army size 1.
        auto draws = std::make_shared<ScriptedRandomSource>(
            std::initializer_list<double>{14.5 / 15, 2.5 / 8, 2.5 / 8, 0.1});
        // The script holds for this one click. Its draws are used in order and scaled: 14.5 / 15
        // of 15 fields is 14, plus 1 gives field 15, and 2.5 / 8 of 8 positions gives 2 for either
        // side. None left over means that all four were used.
        RandomStreams::Override guard(draws);
        ASSERT_TRUE(h->clickButton("buttonDice"));
        EXPECT_EQ(draws->remaining(), 0u);
    }
    EXPECT_EQ(m.selectedBattlefield, 15);
    EXPECT_EQ(m.armySize, 1);
    EXPECT_EQ(m.playerLeader(), 3);
    EXPECT_EQ(row(3), "Defender cannot be same");
    EXPECT_FALSE(readyShown());
    EXPECT_DOUBLE_EQ(m.captainRight->alpha(), 0.5);
    EXPECT_EQ(m.siege, 2) << "the dice leave the siege, the powers and the level alone";
    EXPECT_FALSE(m.spellsOn);
    EXPECT_EQ(saved().startingCrusaderLevel, 4);
    EXPECT_FALSE(h->clickButton("buttonReady"));

    // Escape and Return rebuild the buttons: Ready stays hidden.
    h->key(platform::KeyboardEvent::ESCAPE);
    h->advance(700);
    ASSERT_TRUE(h->clickButton(DecisionBox::NO));
    h->advance(700);
    EXPECT_FALSE(readyShown());

    // One step moves the defender from position 2 to 3, so the two sides differ again and the
    // name, the full alpha and Ready all come back.
    ASSERT_TRUE(h->clickButton("buttonRight3"));
    EXPECT_TRUE(readyShown());
    EXPECT_EQ(row(3), "Defender : " + m.computerCaptainObject->characterTitle);
    EXPECT_DOUBLE_EQ(m.captainRight->alpha(), 1);
}

TEST_F(QuickBattle, BackLeavesForTheTitleKeepingTheNewLevel) {
    // The level step from 0 to 1 reaches the save record without Ready being pressed, so leaving
    // by Back does not undo it.
    ASSERT_TRUE(h->clickButton("buttonRight6"));
    ASSERT_TRUE(h->clickButton("buttonBack"));
    ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 1000));
    EXPECT_EQ(saved().startingCrusaderLevel, 1);
    EXPECT_EQ(saved().gameMode, GameModes::QUICK_BATTLE);
}

// One seed sets up one battle, whatever is seen or heard on the way.
class QuickBattleReplay : public QuickBattle {
protected:
    // Empty, because the switches have to be set on the title screen, before New Game; the test
    // calls openMenu itself, once for each setting.
    void SetUp() override {}
};

TEST_F(QuickBattleReplay, TheSameSeedGivesTheSameSetUpWithSightAndSoundOnOrOff) {
    std::vector<std::vector<int>> setUps;
    for (bool on : {true, false}) {
        openMenu([on] {
            GlobalVars::voiceOn = GlobalVars::musicOn = GlobalVars::soundOn = on;
            GlobalVars::fancyEffectsOn = GlobalVars::transitionsOn = on;
        });
        ASSERT_TRUE(menu());
        Menu& m = *menu();
        ASSERT_TRUE(h->clickButton("buttonDice"));
        // Holds the field, both positions and the army size after the dice. If one of the switches
        // cost a draw from the same stream, the two lists could part.
        setUps.push_back({m.selectedBattlefield, m.captain1, m.captain2, m.armySize});
        h.reset();
    }
    EXPECT_EQ(setUps[0], setUps[1]);
}

// ---- The hand-over ----

struct HandOver {
    // siege is 1 for a regular battle, 2 for a siege in which the player is not the one invaded
    // and 3 for one in which he defends. The numbers below are the troops expected on each side.
    int armySize, siege;
    int heavy, light, ranged, cavalry, colossus, catapults;
};

class QuickBattleHandOver : public QuickBattle, public ::testing::WithParamInterface<HandOver> {};

TEST_P(QuickBattleHandOver, ReadyWritesTheBattleIntoTheGameRecord) {
    const HandOver c = GetParam();
    Menu& m = *menu();
    m.armySize = c.armySize;
    m.siege = c.siege;
    m.selectedBattlefield = 12;
    m.captain1 = 4; // leader 7
    m.captain2 = 1; // leader 2
    m.spellsOn = c.siege != 2;
    saved().startingCrusaderLevel = 2;
    m.updateBattleMenu();
    ASSERT_TRUE(h->clickButton("buttonReady"));

    GameDataObject& g = game();
    EXPECT_EQ(g.myCaptainNum, 7);
    ASSERT_TRUE(g.myCaptainObject && g.computerCaptainObject);
    // One object stands behind three names on the player's side and one behind two on the
    // computer's. They are compared as pointers, so equal copies would not do.
    EXPECT_EQ(g.myCaptainObject, g.currentCaptainObject);
    EXPECT_EQ(g.myCaptainObject, g.playerCaptainObject);
    EXPECT_EQ(g.enemyCaptainObject, g.computerCaptainObject);
    EXPECT_EQ(g.computerCaptainObject->characterNum, 2);
    EXPECT_FALSE(g.myCaptainObject->isPlayer);
    EXPECT_EQ(g.quickBattleSpellsOn, c.siege != 2);
    EXPECT_EQ(g.quickBattleSelectedBattlefield, 12);
    // The record's own field is 0 although level 2 was chosen; the choice shows in the leaders'
    // levels instead. Step n gives 5n + 1 to 5n + 4, so 2 gives 11 to 14, just as 0 reads 1 - 4
    // and 9 reads 46 - 49 on the screen.
    EXPECT_EQ(g.startingCrusaderLevel, 0);
    ASSERT_TRUE(g.specialEventObject);
    EXPECT_EQ(g.specialEventObject->eventNumber, 0);
    ASSERT_TRUE(g.battleResultObj);
    EXPECT_FALSE(g.battleResultObj->battleComplete);
    EXPECT_EQ(g.isSiegeBattle, c.siege != 1);
    EXPECT_EQ(g.playerBeingInvaded, c.siege == 3);
    for (const SailorObject* side : {g.myCaptainObject.get(), g.computerCaptainObject.get()}) {
        SCOPED_TRACE(side->characterNum);
        EXPECT_EQ(side->troopsHeavy, c.heavy);
        EXPECT_EQ(side->troopsLight, c.light);
        EXPECT_EQ(side->troopsRanged, c.ranged);
        EXPECT_EQ(side->troopsCavalry, c.cavalry);
        EXPECT_EQ(side->troopsColossus, c.colossus);
        EXPECT_EQ(side->catapults, c.catapults);
        // Crusader level 2 draws the leaders' start from 11 to 14.
        EXPECT_GE(side->characterLevel, 11);
        EXPECT_LE(side->characterLevel, 14);
    }
    EXPECT_EQ(g.myCaptainObject->currentHealth, g.myCaptainObject->maxHealth);
    EXPECT_EQ(menu(), nullptr) << "the screen has gone";
    ASSERT_TRUE(runUntil([] { return GlobalVars::currentMenuName == MenuName::WORLD_MENU; }, 1000));
    EXPECT_EQ(GlobalVars::lastMenuName, MenuName::MAIN_MENU);
}

// Both sides get the same army. Catapults come only with a siege, as many as the army size but 3
// at the most in these rows: size 4 still has 3, and none in a regular battle. Size 4 is also the
// one with a colossus.
INSTANTIATE_TEST_SUITE_P(BySizeAndSiege, QuickBattleHandOver,
                         ::testing::Values(HandOver{1, 1, 1, 1, 1, 1, 0, 0}, HandOver{1, 2, 1, 1, 1, 1, 0, 1},
                                           HandOver{2, 3, 6, 6, 6, 6, 0, 2},
                                           HandOver{3, 2, 12, 12, 12, 12, 0, 3},
                                           HandOver{4, 3, 25, 25, 25, 23, 1, 3},
                                           HandOver{4, 1, 25, 25, 25, 23, 1, 0}));

// ---- A whole quick battle ----

TEST_F(QuickBattle, ABattleFromTheSetUpEndsOnTheTitleThreeSecondsAfterItsEnd) {
    menu()->siege = 2;
    menu()->updateBattleMenu();
    ASSERT_TRUE(h->clickButton("buttonReady"));
    LandBattle* battle = nullptr;
    // The condition also stores the battle it finds, so battle points at the loaded one once the
    // wait succeeds. It is a bare pointer that does not keep the battle alive, so it is looked up
    // afresh after the walls.
    ASSERT_TRUE(runUntil(
        [&] {
            auto world = GlobalVars::worldMenu;
            battle = world && world->landBattle && world->landBattle->onStage() ? world->landBattle.get()
                                                                                : nullptr;
            return battle && battle->armiesLoaded;
        },
        20000));
    EXPECT_FALSE(GlobalVars::worldMenu->sailingWorld && GlobalVars::worldMenu->sailingWorld->onStage())
        << "the map is never shown";
    EXPECT_TRUE(battle->isSiegeBattle);
    // The walls won: the castle battle follows before the title.
    const std::weak_ptr<LandBattle> walls = GlobalVars::worldMenu->landBattle;
    // Ends the battle by hand with the player as winner. The walls are remembered by a weak
    // pointer, which does not keep them alive, so the next wait can tell the castle battle from
    // the one just won.
    battle->doBattleOver(true, false);
    h->advance(2100);
    EXPECT_TRUE(game().battleResultObj->battleWonByPlayer);
    ASSERT_TRUE(runUntil(
        [&] {
            auto world = GlobalVars::worldMenu;
            battle = world && world->landBattle && world->landBattle->onStage() ? world->landBattle.get()
                                                                                : nullptr;
            return isAnotherObject(walls, battle) && battle->armiesLoaded;
        },
        20000))
        << "the castle battle";
    EXPECT_TRUE(battle->siegeBroken);
    EXPECT_FALSE(battle->isSiegeBattle);
    battle->doBattleOver(true, false);
    // Stops 200 ms short of the full wait, where the world menu must still be up. The title then
    // has 1500 ms to come, which covers the last 200.
    h->advance(2000 + LandBattle::MODE_ENDING_DELAY_MS - 200);
    EXPECT_EQ(GlobalVars::currentMenuName, MenuName::WORLD_MENU);
    ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 1500));
}

} // namespace
