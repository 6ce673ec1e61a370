// Who fights whom: the battler lists of volleys and melees, the pairing by
// rotation, the melee that waits for a new choice, the volleys with their
// texts, sounds and times, and the casualty display.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/InfoText.h"
#include "com/game/panels/DeathStatsPanel.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/BattleFixture.h"
#include "com/game/world/Sailor.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/runtime/App.h"

namespace {

using battletest::BattleFixture;

// Every sound with its volume, pan and the time it started.
class TimedSounds : public SoundManager {
public:
    // `at` is the app clock at the moment of the call, not a time since the test began. Timing
    // checks therefore subtract a start value taken with now() before the action.
    struct Heard {
        std::string key;
        double volume, pan, at;
    };
    std::vector<Heard> heard;
    void playSound(const std::string& id, double volume = 1, int repetitions = 0, double pan = 0) override {
        (void)repetitions;
        // The base class is not called, so nothing is really played. Entries are appended in
        // calling order, which lets a test read the front entry as the first sound.
        heard.push_back({id, volume, pan, platform::App::current()->now()});
    }
    // Matches the whole key: asking for "march_med_army" would not find "march_med_army1". The
    // result is a copy, so it stays valid when a test clears `heard` afterwards.
    std::vector<Heard> of(const std::string& key) const {
        std::vector<Heard> out;
        for (const auto& h : heard)
            if (h.key == key) out.push_back(h);
        return out;
    }
};

// The battle with its later rules noted rather than run.
class FightingBattle : public LandBattle {
public:
    // The order in which the battle reached its hand-over points. It is never emptied by the
    // battle itself, so a test clears it before each new step it wants to read alone.
    std::vector<std::string> calls;
    // While this is false a stage change is only noted and the chain stops there. The test can
    // then look at one volley or melee without the following stage changing the phase, the lists
    // or the log.
    bool runStages = false;
    void doNextBattleStage() override {
        calls.push_back("nextStage");
        if (runStages) LandBattle::doNextBattleStage();
    }
    void doSiegeTurnDone() override { calls.push_back("siegeTurnDone"); }
    void doMoraleCheck() override { calls.push_back("moraleCheck"); }
    // Unlike the siege and morale overrides, this one goes on to the real method. The casualty
    // test depends on the panels it moves and on the counters and wound flags it clears.
    void showBattleDamage() override {
        calls.push_back("damage");
        LandBattle::showBattleDamage();
    }
};

class FightingBar : public LandButtonsPanel {
public:
    int decisions = 0, pages = 0;
    // Counts the request and chooses nothing, so enemyTroopsSelected keeps its value until the
    // test sets another. That is what lets the melee test repeat the same unusable choice.
    void doComputerEnemyAI(bool meleeChoice) override {
        (void)meleeChoice;
        ++decisions;
    }
    // Counts how often the player's button page is built, which is the sign that the player has
    // been asked to choose again.
    void setupMiniPanel() override { ++pages; }
    void activateButtons() override {}
};

class LandBattleFightingTest : public BattleFixture {
public:
    using BattleFixture::game;
    // The same object that hub->landBattle holds, kept under its test type so that `calls` can be
    // read.
    std::shared_ptr<FightingBattle> battle;
    std::shared_ptr<FightingBar> bar;
    std::shared_ptr<TimedSounds> sounds = std::make_shared<TimedSounds>();
    std::shared_ptr<SoundManager> savedSounds;
    // The base must run first, because the lines after it use its game, hub and player. The list
    // and pairing tests also call TearDown and SetUp in the middle of a test, so the two have to
    // stay a matching pair that can run repeatedly.
    void SetUp() override {
        BattleFixture::SetUp();
        game->playerCaptainObject = player;
        battle = std::make_shared<FightingBattle>();
        hub->landBattle = battle;
        hub->overlayPanel = std::make_shared<OverlayPanel>();
        bar = std::make_shared<FightingBar>();
        hub->overlayPanel->landButtonsPanel = bar;
        // gameSounds is a global that outlives the test. The earlier manager is kept here and put
        // back in TearDown; without that, later tests would go on writing into this recorder.
        savedSounds = GlobalVars::gameSounds;
        GlobalVars::gameSounds = sounds;
        GlobalVars::gamePaused = false;
    }
    void TearDown() override {
        GlobalVars::gameSounds = savedSounds;
        // The references to the panel, bar and battle are dropped before the base tears down what
        // it built, so none of them is held past that point by this class.
        hub->overlayPanel.reset();
        bar.reset();
        battle.reset();
        BattleFixture::TearDown();
    }
    double now() { return harness.app().now(); }
    // A figure of the side, named for the lists' read-out.
    std::shared_ptr<Sailor> figure(bool mine, int type, const std::string& name) {
        // A captain's figure shares the leader's own record, while any other kind gets a record
        // from troop(). A change to a captain figure's record is therefore a change to `player` or
        // `computer` itself.
        auto leader = mine ? player : computer;
        auto record = type == CharacterTypes::CAPTAIN ? leader : troop(leader, type);
        auto s = std::make_shared<Sailor>(record);
        s->cType = type;
        s->setName(name);
        (mine ? battle->mySailorsArray : battle->enemySailorsArray).push_back(s);
        return s;
    }
    // The list is taken by value, so sorting it leaves the battle's own order alone. Names are
    // joined with single spaces: figures eH1 and eC read "eC eH1", and an empty list reads "".
    // Passing false keeps the given order for tests where order is the point.
    static std::string names(std::vector<std::shared_ptr<Sailor>> list, bool sorted = true) {
        if (sorted)
            std::sort(list.begin(), list.end(),
                      [](const auto& a, const auto& b) { return a->name() < b->name(); });
        std::string out;
        for (const auto& s : list)
            out += (out.empty() ? "" : " ") + s->name();
        return out;
    }
    // Both armies: the player's two archers, three light and the leader;
    // the computer's archer, two light, a heavy and its leader.
    void armies() {
        figure(true, CharacterTypes::RANGED_TROOP, "mR1");
        figure(true, CharacterTypes::RANGED_TROOP, "mR2");
        figure(true, CharacterTypes::LIGHT_TROOP, "mL1");
        figure(true, CharacterTypes::LIGHT_TROOP, "mL2");
        figure(true, CharacterTypes::LIGHT_TROOP, "mL3");
        figure(true, CharacterTypes::CAPTAIN, "mC");
        figure(false, CharacterTypes::RANGED_TROOP, "eR1");
        figure(false, CharacterTypes::LIGHT_TROOP, "eL1");
        figure(false, CharacterTypes::LIGHT_TROOP, "eL2");
        figure(false, CharacterTypes::HEAVY_TROOP, "eH1");
        figure(false, CharacterTypes::CAPTAIN, "eC");
    }
    // Searches the player's army first, then the computer's. The pointer is owned by those lists,
    // and an unknown name gives null, which the callers dereference without a check, so a case
    // must use names that armies() created.
    Sailor* named(const std::string& name) {
        for (auto* list : {&battle->mySailorsArray, &battle->enemySailorsArray})
            for (const auto& s : *list)
                if (s->name() == name) return s.get();
        return nullptr;
    }
};

// One row of the table. `mine` is always the player's list and `theirs` the computer's, whichever
// side acts. The computer's list goes unchecked when `built` is false and `theirs` is empty, and
// the phase goes unchecked when `phaseAfter` is empty.
struct ListCase {
    std::string what;
    bool isHero;
    // Runs on a fresh battle after armies(), just before the lists are built. It receives the
    // fixture as well as the battle so that it can reach single figures by name.
    std::function<void(LandBattleFightingTest&, LandBattle&)> set;
    bool built;
    std::string mine, theirs; // sorted names
    std::string phaseAfter = "";
};

TEST_F(LandBattleFightingTest, BattlerListsForVolleysMeleesSiegesWallsLeadersAndMonsters) {
    auto ranged = [](LandBattle& b) { b.battlePhase = BattlePhases::RANGED_PHASE; };
    auto melee = [](LandBattle& b) { b.battlePhase = BattlePhases::MELEE_PHASE; };
    const std::vector<ListCase> cases{
        {"the player's volley at the computer's light troops", true,
         [&](auto&, LandBattle& b) {
             ranged(b);
             b.heroTroopsTargeted = CharacterTypes::LIGHT_TROOP;
         },
         true, "mR1 mR2", "eL1 eL2"},
        {"the computer's volley at the player's leader", false,
         [&](auto&, LandBattle& b) {
             // The computer shoots here, yet its archer eR1 is still expected in the enemy list
             // and the target mC in the player's list: the arrays go by side, not by shooter and
             // target.
             ranged(b);
             b.enemyTroopsTargeted = CharacterTypes::CAPTAIN;
         },
         true, "mC", "eR1"},
        {"a siege volley aims at every kind, the wall keeps no one off", true,
         [&](auto& t, LandBattle& b) {
             // The aim at heavy troops would leave only eH1 in a field battle. In a siege all five
             // of the computer's figures are targets, including eL1, whose closeToWall flag would
             // bar it from a melee.
             ranged(b);
             b.isSiegeBattle = true;
             b.heroTroopsTargeted = CharacterTypes::HEAVY_TROOP;
             t.named("eL1")->closeToWall = true;
         },
         true, "mR1 mR2", "eC eH1 eL1 eL2 eR1"},
        {"a fallen figure is on no list", true,
         [&](auto& t, LandBattle& b) {
             ranged(b);
             b.heroTroopsTargeted = CharacterTypes::LIGHT_TROOP;
             // Death and flight exclude a figure independently of each other, one on each side: of
             // two targets eL1 remains, and of two archers mR1.
             t.named("eL2")->isDead = true;
             t.named("mR2")->fledTheBattle = true;
         },
         true, "mR1", "eL1"},
        {"archers that fired this turn make it a melee", true,
         [&](auto&, LandBattle& b) {
             ranged(b);
             // The phase still says ranged when the build starts. The fired flag makes the build
             // switch battlePhase to melee and read the selected kinds instead of the targeted
             // ones, hence light against heavy and no archers.
             b.heroArchersFiredThisTurn = true;
             b.heroTroopsSelected = CharacterTypes::LIGHT_TROOP;
             b.enemyTroopsSelected = CharacterTypes::HEAVY_TROOP;
         },
         true, "mL1 mL2 mL3", "eH1", "melee"},
        {"a melee of the chosen kinds; the wall keeps its figures out", true,
         [&](auto& t, LandBattle& b) {
             melee(b);
             b.heroTroopsSelected = CharacterTypes::LIGHT_TROOP;
             b.enemyTroopsSelected = CharacterTypes::LIGHT_TROOP;
             t.named("mL2")->closeToWall = true;
         },
         true, "mL1 mL3", "eL1 eL2"},
        {"kind 0 sends everyone, a leader off the field too", false,
         [&](auto&, LandBattle& b) {
             // Neither selection is set, so both sides send everyone. Only the player's leader is
             // marked as on the field, yet eC is expected too: with kind 0 the leader's presence
             // is not asked for.
             melee(b);
             b.playerLeaderInBattle = true;
         },
         true, "mC mL1 mL2 mL3 mR1 mR2", "eC eH1 eL1 eL2 eR1"},
        {"the leader kind fights only from the field", true,
         [&](auto&, LandBattle& b) {
             // Neither leader has been marked as on the field, so a selection of leaders alone
             // finds nobody and the build reports false.
             melee(b);
             b.heroTroopsSelected = b.enemyTroopsSelected = CharacterTypes::CAPTAIN;
         },
         false, "", ""},
        {"in a siege the leader kind always qualifies", true,
         [&](auto&, LandBattle& b) {
             melee(b);
             b.isSiegeBattle = true;
             b.heroTroopsSelected = b.enemyTroopsSelected = CharacterTypes::CAPTAIN;
         },
         true, "mC", "eC"},
        {"an empty side builds nothing", true,
         [&](auto&, LandBattle& b) {
             // The player has no cavalry figure, so the result is false, but the computer's list
             // is filled all the same. A false result must not be read as "both lists are empty".
             melee(b);
             b.heroTroopsSelected = CharacterTypes::CAVALRY_TROOP;
         },
         false, "", "eC eH1 eL1 eL2 eR1"},
        {"a monster battle takes the computer's whole list, the fallen too", true,
         [&](auto& t, LandBattle& b) {
             // Two ordinary rules are set up to be ignored: the heavy selection and the death of
             // eL1. The player's own side is still filtered by its selection.
             melee(b);
             t.game->landMonsterBattle = 12;
             b.heroTroopsSelected = CharacterTypes::LIGHT_TROOP;
             b.enemyTroopsSelected = CharacterTypes::HEAVY_TROOP;
             t.named("eL1")->isDead = true;
         },
         true, "mL1 mL2 mL3", "eC eH1 eL1 eL2 eR1"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once, so each round first closes the open fixture
        // and then starts a new one. The framework's final TearDown closes the last. Flags set by
        // one case, such as landMonsterBattle or closeToWall, cannot reach the next.
        TearDown();
        SetUp();
        armies();
        c.set(*this, *battle);
        EXPECT_EQ(battle->buildBattlersArray(c.isHero), c.built);
        EXPECT_EQ(names(battle->myBattlersArray), c.mine);
        if (c.built || !c.theirs.empty()) {
            EXPECT_EQ(names(battle->enemyBattlersArray), c.theirs);
        }
        if (!c.phaseAfter.empty()) {
            EXPECT_EQ(battle->battlePhase, c.phaseAfter);
        }
    }
}

TEST_F(LandBattleFightingTest, AMonsterBattleCopiesTheArmyAndNeverShufflesIt) {
    armies();
    game->landMonsterBattle = 12;
    battle->battlePhase = BattlePhases::MELEE_PHASE;
    // Read unsorted before the build: "eR1 eL1 eL2 eH1 eC". A sorted read-out would hide any
    // shuffling, and taking the string beforehand lets it also show whether the army's own list
    // was disturbed.
    const std::string army = names(battle->enemySailorsArray, false);
    ASSERT_TRUE(battle->buildBattlersArray(true));
    EXPECT_EQ(names(battle->enemyBattlersArray, false), army) << "in the army's own order";
    battle->enemyBattlersArray.clear();
    EXPECT_EQ(names(battle->enemySailorsArray, false), army) << "a copy, not the army itself";
}

// Seven against three makes the rotation go round twice and start again. The pairing depends only
// on the position in the list, so the battler lists are filled by hand instead of being built.
TEST_F(LandBattleFightingTest, PairingRotatesThroughTheTargetsAndAWallSlotIsUsedUp) {
    for (int i = 0; i < 7; ++i)
        battle->myBattlersArray.push_back(figure(true, CharacterTypes::LIGHT_TROOP, "m" + std::to_string(i)));
    for (int i = 0; i < 3; ++i)
        battle->enemyBattlersArray.push_back(
            figure(false, CharacterTypes::LIGHT_TROOP, "e" + std::to_string(i)));
    battle->myBattlersArray[4]->closeToWall = true;
    battle->heroTroopsSelected = CharacterTypes::LIGHT_TROOP;
    battle->beginTroopAttack(true, false);
    // Battler i takes target i modulo 3. Number 4 would have drawn e1 but stands at the wall and
    // gets none; number 5 still draws e2 (5 modulo 3), not e1, because the skipped turn is not
    // handed on.
    const std::vector<std::string> expected{"e0", "e1", "e2", "e0", "", "e2", "e0"};
    for (int i = 0; i < 7; ++i) {
        const Sailor& m = *battle->myBattlersArray[std::size_t(i)];
        EXPECT_EQ(m.myTarget ? m.myTarget->name() : "", expected[std::size_t(i)]) << "battler " << i;
        // A fighter takes the opposing list for its later blows; the one at the wall does not.
        EXPECT_EQ(m.enemyTargets.size(), i == 4 ? 0u : 3u) << "battler " << i;
    }
    // The computer's side the same way, as a volley.
    battle->beginTroopAttack(false, true);
    // Three attackers against seven never wrap, so each pairs with the battler of its own index.
    // The figure at the wall is number 4 and does not come into it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(battle->enemyBattlersArray[std::size_t(i)]->myTarget,
                  battle->myBattlersArray[std::size_t(i)].get());
        EXPECT_TRUE(battle->enemyBattlersArray[std::size_t(i)]->enemyTargets.empty())
            << "archers keep no list";
    }
    EXPECT_EQ(sounds->of("march_med_army1").size() + sounds->of("march_med_army2").size(), 1u)
        << "a melee marches; a volley does not";

    // A monster alone strikes, hand to hand, at the first of the player's list.
    TearDown();
    SetUp();
    // The computer's leader is replaced by a monster record, and the figure is built on that same
    // record. The monster rule can thus be met from the leader or from the figure.
    auto monster = std::make_shared<SailorObject>(12, CharacterTypes::LAND_MONSTER);
    monster->isMonster = true;
    game->computerCaptainObject = monster;
    auto beast = std::make_shared<Sailor>(monster);
    beast->setName("beast");
    battle->enemySailorsArray.push_back(beast);
    auto other = figure(false, CharacterTypes::LIGHT_TROOP, "other");
    // The beast was added first, so it heads the list, with an ordinary figure behind it that must
    // stay without a target.
    battle->enemyBattlersArray = battle->enemySailorsArray;
    for (int i = 0; i < 3; ++i)
        battle->myBattlersArray.push_back(figure(true, CharacterTypes::LIGHT_TROOP, "m" + std::to_string(i)));
    // The second argument asks for a volley, as in the check above that left the lists empty. The
    // beast nevertheless takes all three opponents into its list, as a melee fighter would.
    battle->beginTroopAttack(false, true);
    EXPECT_EQ(beast->myTarget, battle->myBattlersArray.front().get());
    EXPECT_EQ(beast->enemyTargets.size(), 3u);
    EXPECT_EQ(other->myTarget, nullptr);
}

// The sizes sit on the edges of the ranges: 4 is still small, 5 is medium, 19 is still medium, 20
// is large. The last three rows show that the kind or a monster foe outranks the count, as with 25
// cavalry that do not sound like a large army.
TEST_F(LandBattleFightingTest, MarchingSoundsBySelectionAndArmySize) {
    struct Case {
        int kind;
        std::size_t battlers;
        bool monsterFoe;
        std::string key;
    };
    const std::vector<Case> cases{
        {CharacterTypes::LIGHT_TROOP, 3, false, "march_small_army"},
        {CharacterTypes::LIGHT_TROOP, 4, false, "march_small_army"},
        {CharacterTypes::LIGHT_TROOP, 5, false, "march_med_army"},
        {CharacterTypes::HEAVY_TROOP, 19, false, "march_med_army"},
        {0, 20, false, "march_large_army"},
        {CharacterTypes::COLOSSUS_TROOP, 1, false, "monster_step"},
        {CharacterTypes::LIGHT_TROOP, 3, true, "monster_step"},
        {CharacterTypes::CAVALRY_TROOP, 25, false, "CavalryCharge"},
    };
    for (const Case& c : cases) {
        battle->myBattlersArray.clear();
        // These figures are light troops in every row. The kind that matters is
        // heroTroopsSelected, so only the number of battlers is taken from the list.
        for (std::size_t i = 0; i < c.battlers; ++i)
            battle->myBattlersArray.push_back(
                std::make_shared<Sailor>(troop(player, CharacterTypes::LIGHT_TROOP)));
        battle->heroTroopsSelected = c.kind;
        computer->isMonster = c.monsterFoe;
        EXPECT_EQ(battle->marchingSoundFor(true), c.key) << c.battlers;
    }
    computer->isMonster = false;
    battle->heroTroopsSelected = CharacterTypes::LIGHT_TROOP;
    // The last row left 25 battlers. Cut down to three, they fall into the small range again.
    battle->myBattlersArray.resize(3);
    battle->playMarchingSound(true);
    ASSERT_EQ(sounds->heard.size(), 1u);
    const auto& march = sounds->heard.front();
    // marchingSoundFor gives the key without a number, and playing it adds 1 or 2. Either variant
    // is accepted.
    EXPECT_TRUE(march.key == "march_small_army1" || march.key == "march_small_army2") << march.key;
    EXPECT_DOUBLE_EQ(march.volume, 0.75);
    EXPECT_DOUBLE_EQ(march.pan, -0.5);
    battle->heroTroopsSelected = CharacterTypes::CAVALRY_TROOP;
    // A cavalry charge has a second sound that follows by timer. The clock is read just before the
    // call, and the 20 ms of tolerance allow for the timer firing on a frame.
    const double start = now();
    battle->playMarchingSound(true);
    harness.advance(1700);
    ASSERT_EQ(sounds->of("cavalry_endride").size(), 1u);
    EXPECT_NEAR(sounds->of("cavalry_endride").front().at - start, 1600, 20);
}

TEST_F(LandBattleFightingTest, TheMeleeWaitsForANewChoiceAndGivesUpAfterTen) {
    armies();
    battle->battlePhase = BattlePhases::MELEE_PHASE;
    battle->battleStage = 11;
    // The player sent cavalry it no longer has: the player is asked again.
    battle->heroTroopsSelected = CharacterTypes::CAVALRY_TROOP;
    battle->enemyTroopsSelected = CharacterTypes::LIGHT_TROOP;
    // Whether a side still has a kind is read from the counts in its leader's record. With two
    // light troops the computer's choice stands, so only the player's is at fault and only the
    // player is asked.
    computer->troopsLight = 2;
    battle->meleeSailorsAttack();
    EXPECT_EQ(battle->battleStage, 10) << "the melee stage runs again on the next advance";
    EXPECT_EQ(bar->pages, 1);
    EXPECT_EQ(bar->decisions, 0);
    harness.advance(3000);
    EXPECT_TRUE(battle->calls.empty()) << "nothing else happens: the turn does not advance";

    // The computer's kind is gone: it chooses again and the melee runs 1 s later.
    battle->battleStage = 11;
    battle->heroTroopsSelected = CharacterTypes::LIGHT_TROOP;
    // Now the player's choice is made valid and the computer's is not. The figure eH1 still stands
    // on the field, but a heavy count of 0 in the leader's record is enough to make the computer
    // choose again.
    player->troopsLight = 3;
    battle->enemyTroopsSelected = CharacterTypes::HEAVY_TROOP;
    computer->troopsHeavy = 0;
    battle->meleeSailorsAttack();
    EXPECT_EQ(bar->decisions, 1);
    // 980 ms and then 40 ms more enclose the one-second wait: nothing at 980, the stage call by
    // 1020.
    harness.advance(980);
    EXPECT_TRUE(battle->calls.empty());
    harness.advance(40);
    EXPECT_EQ(battle->calls, std::vector<std::string>{"nextStage"});

    // A new choice that fits: the melee is fought and the morale check follows 2.5 s on.
    battle->calls.clear();
    // The counting bar made no choice, so the test makes it in the computer's place. A melee that
    // finds its pairs also sets the count of retries back to 0, so only failures in a row add up.
    battle->enemyTroopsSelected = CharacterTypes::LIGHT_TROOP;
    battle->meleeSailorsAttack();
    EXPECT_EQ(battle->meleeRetries, 0);
    EXPECT_NE(named("mL1")->myTarget, nullptr);
    // The same enclosing method for the 2.5 s wait: silent at 2480 ms, done by 2520.
    harness.advance(2480);
    EXPECT_TRUE(battle->calls.empty());
    harness.advance(40);
    EXPECT_EQ(battle->calls, std::vector<std::string>{"moraleCheck"});

    // Ten retries in a row without a pair: the eleventh try ends the turn.
    battle->calls.clear();
    // The heavy count is still 0, so this choice fails each time. The tries are made back to back
    // without advancing the clock.
    battle->enemyTroopsSelected = CharacterTypes::HEAVY_TROOP;
    for (int i = 0; i < LandBattle::MELEE_RETRY_LIMIT; ++i)
        battle->meleeSailorsAttack();
    EXPECT_EQ(battle->meleeRetries, 10);
    battle->meleeSailorsAttack();
    EXPECT_EQ(battle->meleeRetries, 0);
    // The morale check is counted rather than comparing the whole log, because stage calls from
    // the ten retries can fall due within the same 1100 ms.
    harness.advance(1100);
    EXPECT_EQ(std::count(battle->calls.begin(), battle->calls.end(), "moraleCheck"), 1);
}

TEST_F(LandBattleFightingTest, VolleysShowTheirTextsPlayTheirSoundsAndHandOn) {
    for (int i = 0; i < 12; ++i)
        figure(true, CharacterTypes::RANGED_TROOP, "mR" + std::to_string(i));
    figure(false, CharacterTypes::LIGHT_TROOP, "eL");
    battle->battlePhase = BattlePhases::RANGED_PHASE;
    battle->heroTroopsTargeted = CharacterTypes::LIGHT_TROOP;
    const double start = now();
    battle->rangedArchersHeroFire();
    ASSERT_TRUE(hub->infoText);
    EXPECT_EQ(hub->infoText->infoString, "Your archers fire upon the enemy!");
    EXPECT_EQ(hub->infoText->coconutFrame, InfoText::COCONUT_ANGRY);
    EXPECT_TRUE(battle->heroArchersFiredThisTurn);
    EXPECT_EQ(named("mR5")->myTarget, named("eL"));
    // The volley lands at 1.5 s. Stopping at 1480 ms catches all the releases, the last due at 400
    // ms, while the landing and the hand-over are still to come; the next 50 ms bring both.
    harness.advance(1480);
    const auto releases = sounds->of("arrowFire");
    ASSERT_EQ(releases.size(), 5u) << "12 archers: m = 1 + ceil(2.4) = 4, and m + 1 releases";
    for (std::size_t k = 0; k < releases.size(); ++k) {
        EXPECT_NEAR(releases[k].at - start, 100.0 * double(k), 20);
        EXPECT_DOUBLE_EQ(releases[k].volume, 0.5);
        EXPECT_DOUBLE_EQ(releases[k].pan, -0.5);
    }
    EXPECT_TRUE(sounds->of("arrows_land").empty());
    EXPECT_TRUE(battle->calls.empty());
    harness.advance(50);
    ASSERT_EQ(sounds->of("arrows_land").size(), 1u);
    EXPECT_DOUBLE_EQ(sounds->of("arrows_land").front().pan, 0.5) << "they land among the enemy";
    EXPECT_EQ(battle->calls, std::vector<std::string>{"nextStage"}) << "a field volley hands on at once";
    // This makes 2050 ms since the shot, just past the landing at 1.5 s plus the half second
    // before the casualties show.
    harness.advance(520);
    EXPECT_EQ(battle->calls.back(), "damage") << "the casualties half a second after";

    // The computer's volley: its text, no release sounds, the landing on the player's side.
    sounds->heard.clear();
    battle->calls.clear();
    figure(false, CharacterTypes::RANGED_TROOP, "eR");
    battle->enemyTroopsTargeted = CharacterTypes::RANGED_TROOP;
    // Twelve archers stand on the player's side, so there are targets enough. The missing release
    // sounds are due to the side that shoots, not to an empty list.
    battle->rangedArchersEnemyFire();
    EXPECT_EQ(hub->infoText->infoString, "Enemy archers fire upon you!");
    EXPECT_TRUE(battle->enemyArchersFiredThisTurn);
    harness.advance(1540); // a frame past the 1.5 s
    EXPECT_TRUE(sounds->of("arrowFire").empty());
    ASSERT_EQ(sounds->of("arrows_land").size(), 1u);
    EXPECT_DOUBLE_EQ(sounds->of("arrows_land").front().pan, -0.5);

    // Four archers release three arrows... and a volley with no targets still completes.
    TearDown();
    // The first volley set heroArchersFiredThisTurn, and with that flag a new build turns into a
    // melee. A fresh battle clears it.
    SetUp();
    for (int i = 0; i < 4; ++i)
        figure(true, CharacterTypes::RANGED_TROOP, "mR" + std::to_string(i));
    battle->battlePhase = BattlePhases::RANGED_PHASE;
    // No computer figure exists at all, so no pair can be made. The volley must still run its
    // timers and hand on, or the battle would stop here.
    battle->heroTroopsTargeted = CharacterTypes::HEAVY_TROOP;
    battle->rangedArchersHeroFire();
    harness.advance(1540); // a frame past the 1.5 s
    // m = 1 + ceil(4 * 0.2) = 1 + ceil(0.8) = 2, and one more release than m gives three.
    EXPECT_EQ(sounds->of("arrowFire").size(), 3u) << "4 archers: m = 2, three releases";
    EXPECT_EQ(battle->calls, std::vector<std::string>{"nextStage"});
}

TEST_F(LandBattleFightingTest, OnlyTheFirstVolleyOfASiegeWaitsTwoSeconds) {
    battle->isSiegeBattle = true;
    figure(true, CharacterTypes::RANGED_TROOP, "mR");
    figure(false, CharacterTypes::RANGED_TROOP, "eR");
    battle->battlePhase = BattlePhases::RANGED_PHASE;
    battle->rangedArchersEnemyFire();
    harness.advance(1540); // a frame past the 1.5 s
    // The first siege volley marks the attacker's turn as complete when it lands and then holds
    // back. The log is still empty at a time when a field volley would have noted nextStage.
    EXPECT_TRUE(battle->attackerTurnComplete);
    EXPECT_TRUE(battle->calls.empty());
    harness.advance(2000);
    EXPECT_EQ(battle->calls.front(), "damage");
    EXPECT_EQ(battle->calls.back(), "siegeTurnDone");
    battle->calls.clear();
    // The siege hand-over is only noted here, so attackerTurnComplete stays true. That makes the
    // next volley the later one, even though the other side fires it.
    battle->battlePhase = BattlePhases::RANGED_PHASE;
    battle->rangedArchersHeroFire();
    harness.advance(1540); // a frame past the 1.5 s
    EXPECT_EQ(battle->calls, std::vector<std::string>{"nextStage"}) << "every later volley hands on at once";
}

TEST_F(LandBattleFightingTest, CasualtiesShowByEachSidesSplatBesideTheCentre) {
    battle->addDeathStatsPanels();
    hub->overlayPanel->heroScrollBattle =
        std::make_shared<ScrollBattle>(player, ScrollBattle::SIDE_PLAYER, GamePhases::LAND_BATTLE);
    hub->overlayPanel->enemyScrollBattle =
        std::make_shared<ScrollBattle>(computer, ScrollBattle::SIDE_ENEMY, GamePhases::LAND_BATTLE);
    // The product is cut to a whole number before it is doubled, so the expectation must do the
    // same. A stage 1010 wide gives 58 (from 58.58) and a distance of 116, not 117.
    const int off = int(harness.app().viewport().screenWidthInStage() * 0.058);
    auto hurt = troop(player, CharacterTypes::LIGHT_TROOP);
    // The wound is set in two places: low health in the record and injuredThisTurn on the figure.
    // The display clears only the flag, which is why the two counts at the end of the test differ.
    hurt->currentHealth = 1;
    auto wounded = figure(true, CharacterTypes::LIGHT_TROOP, "mL");
    wounded->myCaptainObject = hurt;
    wounded->injuredThisTurn = true;
    battle->tempHeroTroopsDead = 0;
    battle->tempEnemyTroopsDead = 4;
    battle->showBattleDamage();
    EXPECT_DOUBLE_EQ(battle->deathStatsPanelPlayer->x(), GlobalVars::stageWC - 2 * off);
    EXPECT_EQ(battle->deathStatsPanelPlayer->shownFrame, 2) << "one hurt, none dead";
    EXPECT_EQ(battle->deathStatsPanelPlayer->injuredText, "1 INJURED");
    EXPECT_DOUBLE_EQ(battle->deathStatsPanelComputer->x(), GlobalVars::stageWC + 2 * off);
    EXPECT_EQ(battle->deathStatsPanelComputer->deadText, "4");
    EXPECT_EQ(battle->tempEnemyTroopsDead, 0);
    EXPECT_FALSE(wounded->injuredThisTurn) << "each wound is reported once";

    // Nothing new: no showing. A colossus on a side's scroll moves its splat nearer the centre.
    battle->deathStatsPanelPlayer->shownFrame = battle->deathStatsPanelComputer->shownFrame = 0;
    battle->showBattleDamage();
    EXPECT_EQ(battle->deathStatsPanelPlayer->shownFrame, 0);
    EXPECT_EQ(battle->deathStatsPanelComputer->shownFrame, 0);
    // With a colossus the distance from the centre halves, from twice `off` to `off`. New deaths
    // have to be set as well, because a side with nothing to report is not shown or moved.
    hub->overlayPanel->heroScrollBattle->hasColossus = true;
    hub->overlayPanel->enemyScrollBattle->hasColossus = true;
    battle->tempHeroTroopsDead = 2;
    battle->tempEnemyTroopsDead = 1;
    battle->showBattleDamage();
    EXPECT_DOUBLE_EQ(battle->deathStatsPanelPlayer->x(), GlobalVars::stageWC - off);
    EXPECT_DOUBLE_EQ(battle->deathStatsPanelComputer->x(), GlobalVars::stageWC + off);

    // The whole battle's count still sees the wound the display has cleared.
    EXPECT_EQ(battle->getTotalTroopsInjured(true, false), 1);
    // Asking for this turn's wounds only gives 0, since the first showing has already used up the
    // flag.
    EXPECT_EQ(battle->getTotalTroopsInjured(true, true), 0);
}

// No figures are created here, so the answers can come only from the leaders' records. A count of
// 0 means gone and 2 means present, while the leader kind and kind 0 never count as gone.
TEST_F(LandBattleFightingTest, TheMissingTroopsTest) {
    player->troopsLight = 0;
    player->troopsCavalry = 2;
    EXPECT_TRUE(battle->checkTroopsAreDead(CharacterTypes::LIGHT_TROOP, true));
    EXPECT_FALSE(battle->checkTroopsAreDead(CharacterTypes::CAVALRY_TROOP, true));
    EXPECT_FALSE(battle->checkTroopsAreDead(CharacterTypes::CAPTAIN, true));
    EXPECT_FALSE(battle->checkTroopsAreDead(0, true));
    EXPECT_TRUE(battle->checkTroopsAreDead(CharacterTypes::COLOSSUS_TROOP, false));
}

} // namespace
