// The battle scroll over plain records: what each kind of side and battle
// shows, the count rows and bars, the siege rows, the colossus's gauge, the
// morale tag, the polling and the disposal.
#include <gtest/gtest.h>

#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/StatusBar.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/BattleFixture.h"
#include "com/game/world/Sailor.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/Image.h"

namespace {

using battletest::BattleFixture;

// Puts two leaders with different numbers into the base fixture's world, so that a scroll reading
// the wrong side shows up as a wrong value. Tests change these records before making a scroll, or
// between its updates.
class ScrollBattleTest : public BattleFixture {
protected:
    // Shared with the hub, so walls, catapults and figures written here are what a scroll finds
    // when it looks up the running battle.
    std::shared_ptr<LandBattle> battle;

    // The base set-up has to run first, because the game, the hub and both leaders used below come
    // from it.
    void SetUp() override {
        BattleFixture::SetUp();
        game->playerCaptainObject = player;
        player->characterName = "Lionel";
        player->attack = 7;
        player->defence = 5;
        // A fraction on this side and a whole number on the other check both forms of the damage
        // text: 2.5 shows as "2.5" and 3 as "3".
        player->damage = 2.5;
        player->troopsLight = 6;
        player->maxTroopsLight = 8;
        player->troopsRanged = 3;
        player->maxTroopsRanged = 4;
        computer->characterName = "Gorm";
        computer->attack = 4;
        computer->defence = 6;
        computer->damage = 3;
        computer->troopsHeavy = 5;
        computer->troopsCavalry = 2;
        // Deliberately far from the 5 and 2 troops above. A field battle's first drawing
        // overwrites 40 with the opening strength, while a siege leaves it, and the tests tell the
        // two apart by this number.
        computer->maxTroopsHeavy = computer->maxTroopsCavalry = 40;
        battle = std::make_shared<LandBattle>(); // its numbers only: the field is never built
        hub->landBattle = battle;
    }
    // Gives up this fixture's reference before the base takes down the world that holds the other
    // one.
    void TearDown() override {
        battle.reset();
        BattleFixture::TearDown();
    }

    // Makes a scroll the way a battle would, with the side number derived from the record (1 for
    // the player, 2 for the opponent), and puts it on the stage. Names, rows and bars are already
    // set on return, so game flags and troop numbers must be in place before the call. Tests that
    // make several scrolls dispose of the earlier ones with killMe first.
    std::shared_ptr<ScrollBattle> scroll(const std::shared_ptr<SailorObject>& record,
                                         const std::string& phase = GamePhases::LAND_BATTLE) {
        auto s = std::make_shared<ScrollBattle>(record, record->isPlayer ? 1 : 2, phase);
        harness.stage().addChild(s);
        return s;
    }
    // Puts a colossus on the leader's side of the battle. The figure's record is the one the gauge
    // later reads and writes, so the tests reach it through myCaptainObject. Call this before
    // createColossusHeartBar, which makes no gauge if it finds no figure.
    std::shared_ptr<Sailor> colossusFigure(const std::shared_ptr<SailorObject>& leader) {
        auto record = troop(leader, CharacterTypes::COLOSSUS_TROOP);
        auto figure = std::make_shared<Sailor>(record);
        figure->cType = CharacterTypes::COLOSSUS_TROOP;
        (leader->isPlayer ? battle->mySailorsArray : battle->enemySailorsArray).push_back(figure);
        return figure;
    }
    // Flattens the four bar slots to booleans in row order. A slot with no bar and a slot with a
    // hidden bar both give false, so the result tells what is seen, not what exists.
    static std::vector<bool> shownBars(const ScrollBattle& s) {
        std::vector<bool> out;
        for (StatusBar* bar : s.bars())
            out.push_back(bar && bar->visible());
        return out;
    }
    // Counts the packs filed under one pool name; the comparison adds 1 for a match and 0
    // otherwise. Used to catch pictures left behind by a redraw or a disposal.
    static int entries(const std::string& pool) {
        int n = 0;
        for (const auto& pack : TexturePack::filedPacks())
            n += pack->pool == pool;
        return n;
    }
};

TEST_F(ScrollBattleTest, EachKindOfSideShowsItsParchmentNamesStatsAndGauge) {
    auto province = std::make_shared<SeaObject>(5, "Fenmarch");
    // Differs from the province's own name, so the expected "Fenfolk Garrison" proves that the
    // tribe's name is used and not "Fenmarch".
    province->tribeName = "Fenfolk";
    auto garrison = std::make_shared<SailorObject>(4, CharacterTypes::CAPTAIN);
    garrison->characterName = SailorObject::GARRISON_COMMANDER_NAME;
    garrison->isGarrison = true;
    auto beast = std::make_shared<SailorObject>(13, CharacterTypes::LAND_MONSTER);
    beast->isMonster = true;
    beast->characterTitle = "Terror of the Fens";
    beast->maxHealth = 300;
    // Below the maximum on purpose: the gauge is expected to show 300, so a gauge that read the
    // current health would show 120 and fail.
    beast->currentHealth = 120;

    // One row for each kind of side. The text in the first member is printed with a failed check,
    // since the loop would otherwise not tell which row broke.
    struct Case {
        const char* why;
        std::shared_ptr<SailorObject> record;
        bool playerInProvince;
        int frame, portrait;
        std::string name, title;
        std::array<std::string, 3> stats;
    } cases[] = {
        {"the player's leader", player, true, 1, 1, "Lionel", "", {"7", "5", "2.5"}},
        {"the opponent's leader", computer, true, 4, 4, "Gorm", "", {"4", "6", "3"}},
        {"a garrison", garrison, true, 4, 11, "Fenfolk Garrison", "", {"?", "?", "?"}},
        {"a garrison of no province", garrison, false, 4, 11, "Castle Garrison", "", {"?", "?", "?"}},
        {"a land monster", beast, true, 6, 0, beast->characterName, "Terror of the Fens", {"", "", ""}},
    };
    for (const Case& c : cases) {
        // The garrison's name depends on where the player is: with no current island it falls back
        // to "Castle Garrison".
        player->currentIsland = c.playerInProvince ? province : nullptr;
        // A scroll for the opposing side needs its record to be the game's current opponent; for
        // the player's own row the ordinary opponent stays.
        game->computerCaptainObject = c.record == player ? computer : c.record;
        auto s = scroll(c.record);
        EXPECT_EQ(s->scrollFrame, c.frame) << c.why;
        EXPECT_EQ(s->portraitFrame, c.portrait) << c.why;
        EXPECT_EQ(s->shownName, c.name) << c.why;
        EXPECT_EQ(s->shownTitle, c.title) << c.why;
        EXPECT_EQ(s->shownStats, c.stats) << c.why;
        // Stops the test here if there is no gauge, because the lines below dereference it.
        ASSERT_TRUE(s->heartBar) << c.why;
        EXPECT_EQ(s->heartBar->monsterBar, c.record->isMonster) << c.why;
        // Of the three kinds of gauge, only that of an opposing leader or garrison is mirrored;
        // the player's and the beast's are not.
        EXPECT_EQ(s->heartBar->flip, !c.record->isPlayer && !c.record->isMonster) << c.why;
        if (c.record->isMonster) {
            EXPECT_EQ(s->heartBar->shownHealth, 300) << "a beast's gauge starts full";
            EXPECT_FALSE(s->battleCount) << "a beast never counts";
            EXPECT_TRUE(s->hasColossus);
            EXPECT_EQ(s->myColossusObject, beast);
            EXPECT_EQ(shownBars(*s), (std::vector<bool>{false, false, false, false}));
            EXPECT_FALSE(s->firstBar);
            // A battle is running in the hub at this point, so the missing tag comes from the side
            // being a monster and not from the lack of a battle.
            s->updateMorale();
            EXPECT_FALSE(s->moraleIcon) << "nor shows morale";
        } else {
            EXPECT_TRUE(s->battleCount) << c.why;
            EXPECT_EQ(s->heartBar->shownHealth, c.record->currentHealth) << c.why;
        }
        // Both scrolls of a pair share one texture pool, so this one goes before the next row
        // files its own pictures.
        s->killMe();
    }
}

TEST_F(ScrollBattleTest, DuelsAndColossusMissionsNameTheirSidesAndCountNothing) {
    auto villain = std::make_shared<SailorObject>(9, CharacterTypes::CAPTAIN);
    villain->characterName = "Morwen";
    game->arenaVillainGladiator = villain;
    // Duels keep a separate health value. The gauge must show this 6 out of 10, not the record's
    // ordinary health.
    player->currentDuelHealth = 6;
    computer->characterTitle = "The Iron Duke";

    auto hero = scroll(player, GamePhases::CAPTAIN_BATTLE);
    auto foe = scroll(computer, GamePhases::CAPTAIN_BATTLE);
    EXPECT_EQ(hero->scrollFrame, 1);
    EXPECT_EQ(foe->scrollFrame, 4);
    EXPECT_EQ(foe->shownName, "Gorm");
    EXPECT_EQ(foe->shownTitle, "The Iron Duke");
    // The stat boxes drawn on a duel's scrolls carry the fighters' numbers.
    EXPECT_EQ(hero->shownStats, (std::array<std::string, 3>{"7", "5", "2.5"}));
    EXPECT_EQ(foe->shownStats, (std::array<std::string, 3>{"4", "6", "3"}));
    ASSERT_TRUE(hero->heartBar);
    EXPECT_EQ(hero->heartBar->shownHealth, 6);
    EXPECT_EQ(hero->heartBar->shownMaximum, 10);
    EXPECT_DOUBLE_EQ(hero->heartBar->scaleX(), 1.33);
    EXPECT_FALSE(hero->heartBar->flip);
    EXPECT_TRUE(foe->heartBar->flip);
    EXPECT_FALSE(hero->firstBar) << "no bars in a duel";
    EXPECT_FALSE(hero->battleCount);
    // A troop change that would redraw a land battle's count within 30 frames. Ninety updates
    // cover three such spans, and the drawing count must still be 0.
    player->troopsLight = 0;
    for (int i = 0; i < 90; ++i)
        hero->update();
    EXPECT_EQ(hero->countDrawings, 0) << "a duel polls nothing";
    hero->killMe();
    foe->killMe();

    // At the arena the opponent is the villain gladiator.
    player->visitingArena = true;
    // The record passed in is still the ordinary opponent; the scroll itself swaps in the
    // gladiator. Name, attack and portrait 9 come from the villain, and the title is empty
    // although the passed record has one.
    foe = scroll(computer, GamePhases::CAPTAIN_BATTLE);
    EXPECT_EQ(foe->shownName, "Morwen");
    EXPECT_EQ(foe->shownStats[0], std::to_string(villain->attack)) << "the villain's own numbers";
    EXPECT_EQ(foe->portraitFrame, 9);
    EXPECT_EQ(foe->shownTitle, "");
    foe->killMe();
    // Cleared so that the mission scrolls below are not treated as arena ones.
    player->visitingArena = false;

    // A colossus mission: the colossi's names, no gauge in the land battle,
    // both hearts mirrored in its duel.
    game->isColossusQuest = true;
    player->colossusName = "Brassback";
    computer->colossusName = "Ironhide";
    player->characterTitle = "Lord of Vantor";
    hero = scroll(player);
    foe = scroll(computer);
    EXPECT_EQ(hero->scrollFrame, 7);
    EXPECT_EQ(foe->scrollFrame, 6);
    EXPECT_EQ(hero->shownName, "Brassback");
    EXPECT_EQ(foe->shownName, "Ironhide");
    // The leader's title with " Colossus" added, while the name line is the colossus's own name.
    EXPECT_EQ(hero->shownTitle, "Lord of Vantor Colossus");
    EXPECT_FALSE(hero->heartBar);
    hero->updateMorale();
    EXPECT_FALSE(hero->moraleIcon);
    hero->killMe();
    foe->killMe();
    hero = scroll(player, GamePhases::CAPTAIN_BATTLE);
    ASSERT_TRUE(hero->heartBar);
    // In the ordinary duel above, the player's gauge was not mirrored; the mission flag alone
    // makes the difference.
    EXPECT_TRUE(hero->heartBar->flip);
}

TEST_F(ScrollBattleTest, FieldRowsShowTheKindsTheSideHasAndTheComputersMaximaAreItsOpeningStrength) {
    // Making the player's scroll is enough to write the computer's maxima: they are checked below
    // before the opponent's scroll exists. Rows have fixed places, in the order ranged, light,
    // heavy, cavalry, and a kind the side lacks leaves its place empty instead of moving the
    // others up.
    auto hero = scroll(player);
    EXPECT_EQ(hero->countFrameShown, ScrollBattle::COUNT_PLAYER_FIELD);
    EXPECT_EQ(hero->shownRows, (std::array<std::string, 4>{"Ranged 3 / 4", "Light 6 / 8", "", ""}));
    EXPECT_EQ(shownBars(*hero), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(computer->maxTroopsHeavy, 5) << "the first drawing writes the computer's maxima";
    EXPECT_EQ(computer->maxTroopsCavalry, 2);
    EXPECT_EQ(computer->maxTroopsLight, 0);
    EXPECT_EQ(player->maxTroopsLight, 8) << "the player's stay the campaign's";

    auto foe = scroll(computer);
    EXPECT_EQ(foe->countFrameShown, ScrollBattle::COUNT_OPPONENT_FIELD);
    EXPECT_EQ(foe->shownRows, (std::array<std::string, 4>{"", "", "Heavy 5 / 5", "Cavalry 2 / 2"}));
    EXPECT_EQ(shownBars(*foe), (std::vector<bool>{false, false, true, true}));

    // The last archer falls: his row empties at the next drawing.
    player->troopsRanged = 0;
    // Draws directly instead of waiting for the polling, so the result does not depend on the
    // frame count.
    hero->updateBattleCount();
    EXPECT_EQ(hero->shownRows[0], "");
    EXPECT_EQ(shownBars(*hero), (std::vector<bool>{false, true, false, false}));
    // With 3 of the opening 5 left, the row must read "3 / 5". Writing the maxima again at this
    // drawing would give "3 / 3" and hide the losses.
    computer->troopsHeavy = 3;
    foe->updateBattleCount();
    EXPECT_EQ(foe->shownRows[2], "Heavy 3 / 5") << "the maxima are written once";
}

TEST_F(ScrollBattleTest, ASiegeCountsWallsOnTheCastlesScrollAndTheArmyAndCatapultsOnTheAttackers) {
    // Set before either scroll is made, as are the strengths below; the expected rows are those of
    // the set-up drawing.
    game->isSiegeBattle = true;
    computer->troopsHeavy = 7;
    player->catapults = 2;
    // The three walls are in different states, so each row can be traced to its own value: 0 gives
    // the word "Destroyed", and 120 and 60 are shown as numbers.
    battle->leftWallStrength = 0;
    battle->middleWallStrength = 120;
    battle->rightWallStrength = 60;
    battle->heroTroopsStartedBattle = 20;
    battle->enemyTroopsStartedBattle = 14;
    battle->catapultStrength = 30;
    battle->catapultStrengthMax = 60;
    auto hero = scroll(player);
    auto foe = scroll(computer);
    EXPECT_EQ(foe->fortWalls, 4);
    EXPECT_EQ(foe->countFrameShown, ScrollBattle::COUNT_OPPONENT_SIEGE);
    EXPECT_EQ(foe->shownRows, (std::array<std::string, 4>{"Tower Destroyed", "Main Wall 120", "Near Tower 60",
                                                          "Army x" + std::to_string(computer->currentCrew)}));
    // All four are visible, including the one for the tower at strength 0: a fallen wall changes
    // its text but keeps its bar.
    EXPECT_EQ(shownBars(*foe), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(hero->countFrameShown, ScrollBattle::COUNT_PLAYER_ATTACKING);
    EXPECT_EQ(hero->shownRows, (std::array<std::string, 4>{"Army x" + std::to_string(player->currentCrew),
                                                           "Catapults x2", "", ""}));
    EXPECT_EQ(shownBars(*hero), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(computer->maxTroopsHeavy, 40) << "a siege leaves the maxima alone";
    // The bar's scale is current over maximum strength, here 30 / 60 = 0.5. It does not follow the
    // catapult count of 2 shown in the row's text.
    EXPECT_EQ(hero->secondBar->statusBarFG->scaleX(), 0.5) << "the field catapults at half strength";

    battle->middleWallStrength = 0;
    foe->updateBattleCount();
    EXPECT_EQ(foe->shownRows[1], "Wall Destroyed");

    // Defending his own castle, the player's scroll has the walls.
    hero->killMe();
    foe->killMe();
    // Turns the siege round, so the castle is now the player's. The main wall is still at 0 from
    // the step above, which is why the new scroll opens with it destroyed.
    game->playerBeingInvaded = true;
    hero = scroll(player);
    EXPECT_EQ(hero->countFrameShown, ScrollBattle::COUNT_PLAYER_DEFENDING);
    EXPECT_EQ(hero->shownRows[1], "Wall Destroyed");

    // Survival is never a siege; a broken siege is none either.
    hero->killMe();
    // The siege and invasion flags stay set throughout, and each pass has a single reason to
    // cancel the siege: first the survival mode, then the broken siege. Both end in the plain
    // field count, but they differ in fortWalls, 0 against 1.
    for (bool survival : {true, false}) {
        saved->gameMode = survival ? GameModes::SURVIVAL : GameModes::CONQUER_THE_REALM;
        game->siegeBroken = !survival;
        hero = scroll(player);
        EXPECT_FALSE(hero->isSiegeBattle) << survival;
        EXPECT_EQ(hero->fortWalls, survival ? 0 : 1) << survival;
        EXPECT_EQ(hero->countFrameShown, ScrollBattle::COUNT_PLAYER_FIELD) << survival;
        hero->killMe();
    }
}

// Needs no fixture, since the frame follows from the three arguments alone. The rows fit morale /
// 20, held within 0 to 4, plus 1 for the player or 7 for the opponent: 39 gives 1 + 1 = 2, 50 for
// the opponent gives 2 + 7 = 9, and 140 is held at 4 and gives 5. Leader 10 skips this and gets 6
// or 12.
TEST(ScrollBattleRules, MoraleBandsByFifthsAndLeaderTenAlwaysFixed) {
    const struct {
        int morale;
        bool player;
        int leader, frame;
    } cases[] = {{1, true, 1, 1},     {19, true, 1, 1}, {20, true, 1, 2},  {39, true, 1, 2},
                 {40, true, 1, 3},    {59, true, 1, 3}, {60, true, 1, 4},  {79, true, 1, 4},
                 {80, true, 1, 5},    {99, true, 1, 5}, {50, false, 4, 9}, {1, false, 4, 7},
                 {99, false, 4, 11},  {0, true, 1, 1},  {140, true, 1, 5}, {5, true, 10, 6},
                 {100, false, 10, 12}};
    for (const auto& c : cases)
        EXPECT_EQ(ScrollBattle::moraleFrame(c.morale, c.player, c.leader), c.frame)
            << c.morale << (c.player ? " player" : " opponent") << " leader " << c.leader;
}

TEST_F(ScrollBattleTest, TheMoraleTagShowsLevelEssenceAndTheBattlesHurtAndFadesInOnlyTheFirstTime) {
    // Falls in the band from 40 to 59, hence frame 3 below.
    player->crewMorale = 45;
    player->characterLevel = 3;
    player->currentEssence = 2;
    auto hero = scroll(player);
    hero->updateMorale();
    ASSERT_TRUE(hero->moraleIcon);
    EXPECT_EQ(hero->moraleFrameShown, 3);
    EXPECT_EQ(hero->shownMorale, "45");
    EXPECT_EQ(hero->shownLevel, "3");
    EXPECT_EQ(hero->shownEssence, "2");
    EXPECT_FALSE(hero->bloodShown);
    EXPECT_EQ(hero->shownHurt, "");
    EXPECT_EQ(hero->shownHurtWord, "");
    // Hidden for 3 s, 10 units outwards, then in over half a second.
    const double place = ScrollBattle::MORALE_X;
    EXPECT_DOUBLE_EQ(hero->moraleIcon->alpha(), 0);
    EXPECT_DOUBLE_EQ(hero->moraleIcon->x(), place - 10);
    // Stops 100 ms short of the 3 s wait, so the tag must still be hidden. The next 700 ms reach
    // 3.6 s, past the end of the fade at 3.5 s.
    harness.advance(2900);
    EXPECT_DOUBLE_EQ(hero->moraleIcon->alpha(), 0);
    harness.advance(700);
    EXPECT_DOUBLE_EQ(hero->moraleIcon->alpha(), 1);
    EXPECT_DOUBLE_EQ(hero->moraleIcon->x(), place);

    // One hurt soldier, counted over the whole battle; the next tag shows at once.
    auto hurt = troop(player, CharacterTypes::LIGHT_TROOP);
    hurt->currentHealth = 1;
    auto figure = std::make_shared<Sailor>(hurt);
    battle->mySailorsArray.push_back(figure);
    // Taken while the first tag is on the scroll. An update that added a tag without removing the
    // old one would raise this number.
    const int children = hero->numChildren();
    hero->updateMorale();
    EXPECT_EQ(hero->numChildren(), children) << "the new tag replaces the old";
    EXPECT_TRUE(hero->bloodShown);
    EXPECT_EQ(hero->shownHurt, "1");
    EXPECT_EQ(hero->shownHurtWord, "HURT");
    // No time is advanced after the update, so full alpha here means that no fade was started.
    EXPECT_DOUBLE_EQ(hero->moraleIcon->alpha(), 1) << "only the first tag fades in";

    // Leader 10's army: the fixed frame and no number; a garrison's tag has no essence.
    auto undead = std::make_shared<SailorObject>(10, CharacterTypes::CAPTAIN);
    auto garrison = std::make_shared<SailorObject>(10, CharacterTypes::CAPTAIN);
    // The two records share leader number 10 and differ in this name, so the name alone makes the
    // second one a garrison and takes away its essence.
    garrison->characterName = SailorObject::GARRISON_COMMANDER_NAME;
    for (const auto& record : {undead, garrison}) {
        game->computerCaptainObject = record;
        auto foe = scroll(record);
        foe->updateMorale();
        EXPECT_EQ(foe->moraleFrameShown, 12);
        EXPECT_EQ(foe->shownMorale, "");
        EXPECT_EQ(foe->essenceShown, record == undead);
        EXPECT_EQ(foe->shownEssence, record == undead ? std::to_string(record->currentEssence) : "");
        // Each pass has a new scroll, so this is a first tag again, read before its fade moves it.
        // The place is mirrored, and 10 units outwards is now to the right.
        EXPECT_DOUBLE_EQ(foe->moraleIcon->x(), -ScrollBattle::MORALE_X + 10)
            << "the opponent's comes from the right";
        foe->killMe();
    }

    // No battle running: no tag.
    hub->landBattle = nullptr;
    auto idle = scroll(player);
    idle->updateMorale();
    EXPECT_FALSE(idle->moraleIcon);
}

TEST_F(ScrollBattleTest, PollingRedrawsOnlyOnAChangeAndWithinThirtyFrames) {
    auto hero = scroll(player);
    // The baseline for the comparisons below: countDrawings goes up with a drawing of the count,
    // not with an update.
    const int drawn = hero->countDrawings;
    EXPECT_EQ(drawn, 1) << "the set-up draws once";
    // Four spans of 30 frames, so several comparisons take place and none may find a difference.
    for (int i = 0; i < 120; ++i)
        hero->update();
    EXPECT_EQ(hero->countDrawings, drawn) << "nothing changed, nothing drawn";

    // Each compared value, changed at the frame after a comparison, is drawn within 30 frames.
    const std::vector<std::function<void()>> changes = {
        [&] { --player->troopsLight; },   [&] { --player->troopsRanged; },
        [&] { ++player->troopsHeavy; },   [&] { ++player->troopsCavalry; },
        [&] { --player->currentHealth; }, [&] { ++player->currentEssence; }};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        int frames = 0;
        const int before = hero->countDrawings;
        // Ends at the frame that redraws. The limit of 40 turns a change that is never noticed
        // into a failed check instead of an endless loop.
        while (hero->countDrawings == before && frames < 40) {
            hero->update();
            ++frames;
        }
        EXPECT_LE(frames, 30) << "change " << i;
        EXPECT_GE(frames, 1) << "change " << i;
    }
    EXPECT_EQ(hero->shownRows[1], "Light 5 / 8");
    // After the first drawing and six redraws, a redraw that left its old picture filed would have
    // raised this count.
    EXPECT_EQ(entries("ScrollBattle"), 2) << "one count picture, one heart gauge and no more";
}

TEST_F(ScrollBattleTest, AColossusEntersWholeAndItsGaugeFollowsItUntilItFalls) {
    player->troopsColossus = 1;
    auto hero = scroll(player);
    EXPECT_TRUE(hero->hasColossus);
    hero->createColossusHeartBar();
    EXPECT_FALSE(hero->colossusHeartBar) << "no colossus figure yet, no gauge";
    // The attempt is marked as made even though it found no figure, so the test goes on with a new
    // scroll.
    EXPECT_TRUE(hero->madeColossusBar);
    hero->killMe();

    hero = scroll(player);
    auto giant = colossusFigure(player);
    giant->myCaptainObject->bonusColossusHealth = 40;
    giant->myCaptainObject->currentHealth = 90; // hurt in an earlier battle
    hero->createColossusHeartBar();
    ASSERT_TRUE(hero->colossusHeartBar);
    EXPECT_EQ(hero->myColossusObject, giant->myCaptainObject);
    // The full health is written to the colossus's own record, not just drawn on the gauge: the 90
    // left over is gone.
    EXPECT_EQ(giant->myCaptainObject->currentHealth, 540);
    EXPECT_EQ(hero->colossusHeartBar->shownHealth, 540);
    EXPECT_EQ(hero->colossusHeartBar->shownBossHeart, 1);
    EXPECT_TRUE(hero->colossusHeartBar->monsterBar);
    EXPECT_FALSE(hero->colossusHeartBar->flip);
    // Kept to compare identity: a second call must leave this very gauge in place, not build an
    // equal one.
    const auto first = hero->colossusHeartBar;
    hero->createColossusHeartBar();
    EXPECT_EQ(hero->colossusHeartBar, first) << "made once";

    giant->myCaptainObject->currentHealth = 250;
    // One update more than the 30-frame span, so at least one comparison happens after the change.
    for (int i = 0; i < 31; ++i)
        hero->update();
    EXPECT_EQ(hero->colossusHeartBar->shownHealth, 250) << "followed by the polling";
    giant->myCaptainObject->currentHealth = 0;
    for (int i = 0; i < 31; ++i)
        hero->update();
    EXPECT_FALSE(hero->colossusHeartBar);
    EXPECT_FALSE(hero->hasColossus);
    // The fallen colossus's gauge must also give up its filed picture, not merely leave the
    // scroll.
    EXPECT_EQ(TexturePack::getTexturePack("ScrollBattle", "heartBar1true"), nullptr);

    // The opponent's gauge is mirrored.
    computer->troopsColossus = 1;
    auto foe = scroll(computer);
    colossusFigure(computer);
    foe->createColossusHeartBar();
    ASSERT_TRUE(foe->colossusHeartBar);
    EXPECT_TRUE(foe->colossusHeartBar->flip);
}

TEST_F(ScrollBattleTest, DisposingEitherScrollFreesThePairsPoolAndMayBeRepeated) {
    auto hero = scroll(player);
    auto foe = scroll(computer);
    hero->updateMorale();
    EXPECT_GT(entries("ScrollBattle"), 0);
    EXPECT_TRUE(TexturePack::getTexturePack("Overlay", "scrollBGtrue"));
    // Leaving the stage is itself enough to dispose of the scroll, without killMe. The pool is
    // then empty although the opponent's scroll has not been disposed of yet.
    hero->removeFromParent();
    EXPECT_TRUE(hero->tornDown);
    EXPECT_EQ(entries("ScrollBattle"), 0);
    EXPECT_EQ(hero->numChildren(), 0);
    hero->killMe();
    // This scroll's pictures went with the first disposal, and its own must still complete and
    // take it off the stage.
    foe->killMe();
    EXPECT_FALSE(foe->parent());
    // Late calls on a disposed scroll must do nothing. The battle is still running, so a count
    // appearing here would mean that the scroll had rebuilt itself.
    hero->updateBattleCount();
    hero->updateMorale();
    EXPECT_FALSE(hero->battleCount);
}

} // namespace
