// The missions judged in play: each kind of goal, set up from its mission's
// row and decided by the turn engine's own checks over scripted turns on
// the virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/game/misc/GameModes.h"
#include "com/game/panels/AdventurePanel.h"
#include "com/game/panels/ParleyPanel.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/RoundFixture.h"
#include "com/game/world/TournamentRecord.h"

namespace {

using namespace roundtest;

// The running game with the mission table's record and the real checks;
// a computer leader's turn passes without a march, as a scripted turn.
class JudgedGame : public GameDataObject {
public:
    void doCPUBrain() override {
        ++computerTurns;
        handOffs.afterOnFrameClock(0.33, [this] { endCurrentRound(); });
    }
    void continuePrepareNextTurn() override {
        GameDataObject::continuePrepareNextTurn();
        if (onNewDay) onNewDay();
    }
    int computerTurns = 0;
    std::function<void()> onNewDay; // as a new day begins, before its first turn
};

class MissionPlay : public ::testing::Test {
public: // the cases' moves reach into the game through it
    testsupport::GameHarness harness;
    RoundLog log{harness.app()};
    std::shared_ptr<JudgedGame> game;
    std::shared_ptr<SaveGameObject> saved = std::make_shared<SaveGameObject>();
    std::shared_ptr<RecordingHub> hub = std::make_shared<RecordingHub>(log);
    std::shared_ptr<RecordingRoundMap> map = std::make_shared<RecordingRoundMap>(log);
    std::shared_ptr<RecordingPanels> panels = std::make_shared<RecordingPanels>(log);
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>(log);
    std::function<void()> onPlayerTurn; // the player's moves, before he ends his turn
    int playerTurns = 0;

    void SetUp() override {
        harness.app().setFrameRate(1000);
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
        tomeOfKnowledge::setupTome();
        saved->gameMode = GameModes::CAMPAIGN;
        saved->tournamentInviteSetting = 1; // the tournament begins at once unless a case asks otherwise
        GlobalVars::saveGameObject = saved;
        GlobalVars::currentMenu = hub;
        GlobalVars::worldMenu = hub;
        GlobalVars::gameSounds = sounds;
        GlobalVars::voiceOn = false;
        hub->sailingWorld = map;
        hub->overlayPanel = panels;
    }

    void TearDown() override {
        game.reset();
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
        RandomStreams::seed(RandomStreams::DEFAULT_SEED);
    }

    // A campaign game of that mission as the set-up builds it, on a map of
    // 33 provinces with a marker for every leader, at its first day.
    void start(int chapter, int mission) {
        tomeOfTime::resetForNewRun(); // a new game's clock
        GlobalVars::gamePaused = false;
        saved->currentChapter = chapter;
        saved->currentMission = mission;
        // A new world menu, map and panel host for every game, as play builds them.
        hub = std::make_shared<RecordingHub>(log);
        map = std::make_shared<RecordingRoundMap>(log);
        panels = std::make_shared<RecordingPanels>(log);
        GlobalVars::currentMenu = hub;
        GlobalVars::worldMenu = hub;
        hub->sailingWorld = map;
        hub->overlayPanel = panels;
        game = std::make_shared<JudgedGame>();
        GlobalVars::gameDataObject = game;
        game->currentChapter = chapter;
        game->currentMission = mission;
        game->oceanMap = std::make_shared<tomeOfOceans>();
        map->islandsArray.assign(1, nullptr);
        map->shipsArray.clear();
        for (int id = 0; id <= 33; ++id) {
            auto province = std::make_shared<SeaObject>(id, "island");
            tomeOfIslands::defineIsland(*province);
            tomeOfOceans::setStartPos(*province, id, true);
            game->oceanMap->islands.push_back(province);
            if (id > 0) map->islandsArray.push_back(std::make_shared<Island>(province));
        }
        game->initGameObject();
        for (const auto& leader : game->captainsArray) {
            auto marker = std::make_shared<SeaObject>(static_cast<int>(map->shipsArray.size()), "ship");
            leader->myShip = marker;
            leader->ship = std::make_shared<Ship>(marker);
            map->shipsArray.push_back(leader->ship);
            if (auto home = game->getIsland(leader->startingIsland)) {
                game->allCaptainsCheckOwnIsland(home, home->idNum, true);
                leader->currentIsland = home;
                leader->ship->currentProvinceNum = home->idNum;
            }
        }
        tomeOfTime::beginNewDay();
        game->beginFirstRound();
    }

    // Time goes by a millisecond at a time; every card is closed as it
    // shows, and the player makes his moves and ends each open turn.
    void play(double ms) {
        for (double t = 0; t < ms && !game->questIsOver; ++t) {
            harness.advance(1);
            if (auto card = panels->eventsPanel) card->endEventsPanel();
            if (hub->crystalBallPanel) hub->endCrystalBallPanel(false); // the fallen leader's news is read
            if (game->actingIsPlayer() && game->playerTurn && !game->roundHasEnded) {
                ++playerTurns;
                if (onPlayerTurn) onPlayerTurn();
                game->playerActed = true;
                game->endCurrentRound();
            }
        }
    }

    // Plays until the mission ends or the day passes `lastDay`.
    void playUntilDecided(int lastDay) {
        while (!game->questIsOver && game->currentDay <= lastDay)
            play(100);
    }

    std::string verdict() const {
        for (const auto& [text, kind] : hub->popups)
            if (text.rfind("MISSION", 0) == 0) return text;
        return "";
    }

    SailorObject& player() { return *game->myCaptainObject; }
    std::shared_ptr<SailorObject> leader(int number) { return game->getCaptain(number); }
    void give(SailorObject& to, std::initializer_list<int> provinces) {
        for (int id : provinces)
            to.ownIsland(game->getIsland(id), false);
    }
};

const std::string WON = "MISSION COMPLETE :  ";
const std::string LOST = "MISSION FAIL :  ";

TEST_F(MissionPlay, everyKindOfGoalDecidesItsMissionInPlay) {
    struct Case {
        std::string goal;
        int chapter, mission;
        std::function<void(MissionPlay&)> move; // the player's move on the second day
        std::string verdict;
    };
    const std::vector<Case> cases{
        {"earn gold", 1, 1, [](MissionPlay& t) { t.player().gold = 400; },
         WON + "400 gold pieces raised for the treasury!"},
        {"raise troops", 1, 2,
         [](MissionPlay& t) {
             t.player().troopsLight = 40;
             t.player().troopsHeavy = 5;
             t.player().troopsRanged = 10;
             t.player().countCrew(true);
         },
         WON + "The Kingdom of Phaetor has activated their campaign army! "},
        {"summon the wizard", 1, 3, [](MissionPlay& t) { t.game->firstMetWizard = true; },
         WON + "You summoned the aid of Bhaargle the Sorcerer!"},
        {"vanquish leaders", 1, 4, [](MissionPlay& t) { t.player().addToVanquished(7); },
         WON + "Enemy leaders have been vanquished!"},
        {"find the artefact", 1, 5, [](MissionPlay& t) { t.game->currentQuestObject->artefactFound = true; },
         WON + "The artefact was discovered!"},
        {"conquer provinces", 1, 6, [](MissionPlay& t) { t.give(t.player(), {29}); },
         WON + "The Kingdom of Phaetor has seized crucial provinces!"},
        {"conquer and improve", 2, 1,
         [](MissionPlay& t) {
             t.give(t.player(), {14, 12, 4, 22});
             for (int id : {14, 12, 4, 22})
                 t.game->getIsland(id)->improved = true;
         },
         WON + "The Templar Church has seized crucial provinces!"},
        {"limit the enemy's provinces", 3, 2,
         [](MissionPlay& t) {
             t.give(*t.leader(4), {21, 14, 13, 18, 31, 25});
         },
         LOST + "The Legion of H have conquered too many provinces!"},
        {"control improved provinces", 3, 1,
         [](MissionPlay& t) {
             ASSERT_TRUE(t.game->getIsland(17)->improved) << "the free port counts as the first";
             for (int id : {24, 25, 32, 16, 9, 10, 11, 12, 13}) {
                 t.give(t.player(), {id});
                 t.game->getIsland(id)->improved = true;
             }
         },
         WON + "The Free States of Braxis controls 10 improved provinces!"},
        {"hold a province", 3, 5, [](MissionPlay& t) { t.give(*t.leader(4), {19}); },
         LOST + "Crucial provinces have been lost to the enemy!"},
        {"income", 4, 1, [](MissionPlay& t) { t.player().currentIncome = 140; },
         WON + "140 gold per month flows into the treasury!"},
        {"raise a colossus", 4, 3,
         [](MissionPlay& t) {
             t.player().troopsColossus = 1;
             t.player().countCrew(true);
         },
         WON + "The Iron Republic has activated their campaign army! "},
        {"raise an army", 4, 5,
         [](MissionPlay& t) {
             t.player().troopsLight = 78;
             t.player().countCrew(true);
         },
         WON + "The Iron Republic has raised an army of 80 troops!"},
        {"special battle", 5, 1, [](MissionPlay& t) { t.game->specialBattleSucceeded = true; },
         WON + "Your special force was victorious in battle!"},
        {"wizard battle", 5, 2, [](MissionPlay& t) { t.game->wizardBattleResult = "failure"; },
         LOST + "Magdrin Thistle aided you, but you lost the battle!"},
        {"the wizard mission's troop goal", 5, 2,
         [](MissionPlay& t) {
             t.player().troopsLight = 40;
             t.player().countCrew(true);
         },
         WON + "The Sons of Frost has activated their campaign army! "},
        {"slay the monster", 8, 3,
         [](MissionPlay& t) {
             t.game->wanderingMonsterFought = true;
             t.game->wanderingMonsterKilled = true;
         },
         WON + "You were victorious over the Shitzurantula! "},
        {"the player's leader falls", 7, 2, [](MissionPlay& t) { t.player().isAlive = false; },
         LOST + "The Legion of H have been vanquished."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.goal << " (" << c.chapter << "." << c.mission << ")");
        onPlayerTurn = [&] {
            if (game->currentDay >= 2) c.move(*this);
        };
        start(c.chapter, c.mission);
        playUntilDecided(3);
        EXPECT_TRUE(game->questIsOver);
        EXPECT_EQ(verdict(), c.verdict);
        EXPECT_EQ(game->currentDay, 2) << "decided on the day of the move";
        harness.advance(2000);
        EXPECT_TRUE(saved->missionIsOver) << "the mission's card follows";
    }
}

TEST_F(MissionPlay, aTurnLimitEndsTheMissionOnTheDayAfterTheLastOrWinsAHoldOutOnIt) {
    start(1, 3); // 10 days to summon the wizard
    playUntilDecided(20);
    EXPECT_EQ(verdict(), LOST + "You ran out of time to complete this mission.");
    EXPECT_EQ(game->currentDay, 11);

    start(3, 2); // hold out for 16 days
    onPlayerTurn = [&] {
        if (game->currentDay == 15) give(*leader(4), {21, 14, 13, 18, 31}); // six: at the cap, not past it
    };
    playUntilDecided(20);
    EXPECT_EQ(verdict(), WON + "The Legion of H has broken against your borders!");
    EXPECT_EQ(game->currentDay, 16);
}

TEST_F(MissionPlay, aColossusMissionIsWonWhenEveryListedColossusIsVanquished) {
    start(2, 6);
    EXPECT_TRUE(game->isColossusQuest);
    onPlayerTurn = [&] {
        if (game->colossiDefeated == 0) player().addToVanquished(1); // the duel against the Prime Ape is won
    };
    playUntilDecided(4);
    EXPECT_EQ(verdict(), WON + "All enemy colossi have been vanquished!");
    EXPECT_FALSE(log.only("colossusQuest").empty()) << "the duel's card was asked for";
}

// A mission decided by a tournament place gets its tournament whatever
// would hold an ordinary one back, and ends when the tournament is over.
TEST_F(MissionPlay, aTournamentMissionAlwaysGetsItsTournamentAndEnds) {
    struct Case {
        std::string why;
        std::function<void()> setUp;
        bool invitation; // the invitation card, else the tournament at once
    };
    const std::vector<Case> cases{
        {"the policy to decline every invitation", [&] { saved->tournamentInviteSetting = 2; }, true},
        {"the policy to accept", [] {}, false},
        {"the broken gauntlet in force",
         [&] {
             game->specialEventObject =
                 tomeOfSpecialEvents::eventRecord(tomeOfSpecialEvents::SPECIAL_EVENT_THE_BROKEN_GAUNTLET);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        saved->tournamentInviteSetting = 1;
        onPlayerTurn = nullptr;
        start(2, 2);
        c.setUp();
        while (!panels->arenaPanel && !panels->adventurePanel && game->currentDay <= 3)
            play(1);
        EXPECT_EQ(game->currentDay, 2);
        EXPECT_TRUE(game->actingIsPlayer()) << "the offer comes at the player's turn";
        if (c.invitation) {
            ASSERT_TRUE(panels->adventurePanel);
            EXPECT_EQ(panels->adventurePanel->forceAdvNum, 99);
            game->beginTournament(); // the player attends
        }
        ASSERT_TRUE(panels->arenaPanel);
        // The tournament ends, the player second, and the map comes back.
        game->tournamentComplete = true;
        game->myTournamentRank = 2;
        EXPECT_TRUE(game->doPreCheckQuestComplete());
        EXPECT_EQ(verdict(), WON + "You were successful in the tournament!");
    }
}

TEST_F(MissionPlay, aTournamentOfferThatAParleyHoldsBackComesAtThePlayersNextTurn) {
    start(6, 4); // seven leaders, first place needed
    // A parley is still on screen as the tournament day's first turn, the
    // player's, begins; the player answers it during his turn.
    auto parley = std::make_shared<ParleyPanel>();
    parley->setVisible(false);
    panels->parleyPanel = parley;
    game->onNewDay = [&] {
        if (game->currentDay == 2) parley->setVisible(true);
    };
    std::vector<int> offeredOn; // the day of every player's turn, and whether the offer had come
    onPlayerTurn = [&] {
        offeredOn.push_back(game->currentDay * 10 + (game->tournamentOffered ? 1 : 0));
        parley->setVisible(false);
    };
    while (!panels->arenaPanel && game->currentDay <= 4)
        play(1);
    ASSERT_TRUE(panels->arenaPanel);
    EXPECT_EQ(game->currentDay, 3);
    EXPECT_TRUE(game->actingIsPlayer()) << "offered as the player's turn begins, not at a computer's";
    EXPECT_EQ(offeredOn, (std::vector<int>{10, 20})) << "held back on the tournament day";

    game->tournamentComplete = true;
    game->myTournamentRank = 2;
    EXPECT_TRUE(game->doPreCheckQuestComplete());
    EXPECT_EQ(verdict(), LOST + "Your performance in the tournament was disappointing.");
}

} // namespace
