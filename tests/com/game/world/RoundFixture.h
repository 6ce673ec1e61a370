#pragma once
#include "support/FramelessLeaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/Ship.h"
#include "com/game/seaItems/WanderingMonster.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfIslands.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/EventRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "com/twsTools/utils/SoundManager.h"
#include "support/GameHarness.h"
#include "support/ScriptedDraws.h"
#include "support/SoundsToLog.h"
#include "support/WorldBuilder.h"

// Test doubles of the round engine live apart from those of other record tests.
namespace roundtest {

// One thing the turns did, and when (ms on the virtual clock).
struct RoundStep {
    double at;
    std::string what;
    int value; // the slot, the leader number or the day, as the step says
};

// What the turns did, in order; every recording object below writes here.
class RoundLog {
public:
    explicit RoundLog(platform::App& app) : app_(app) {}
    void add(std::string what, int value = 0) { steps.push_back({app_.now(), std::move(what), value}); }
    std::vector<RoundStep> steps;

    std::vector<RoundStep> only(const std::string& what) const {
        std::vector<RoundStep> out;
        std::copy_if(steps.begin(), steps.end(), std::back_inserter(out),
                     [&](const RoundStep& s) { return s.what == what; });
        return out;
    }
    // When the first step of that name after `since` happened, or -1.
    double firstAt(const std::string& what, double since = -1) const {
        for (const RoundStep& s : steps)
            if (s.what == what && s.at > since) return s.at;
        return -1;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const RoundStep& s : steps)
            out.push_back(s.what);
        return out;
    }

private:
    platform::App& app_;
};

// The running game as the turns see it: it notes the engine's steps. With
// computerPlays false a computer leader's turn stays open for the test.
class ObservedGame : public GameDataObject {
public:
    explicit ObservedGame(RoundLog& log) : log_(log) {}
    bool computerPlays = true;
    bool computerThinks = false; // true: the computer leaders' own decisions and marches
    std::pair<std::string, bool> questResult{"", false};

    void beginNextRound() override {
        log_.add("beginNextRound", currentRound);
        GameDataObject::beginNextRound();
    }
    void endCurrentRound(bool instant = false) override {
        log_.add("endCurrentRound", currentRound);
        GameDataObject::endCurrentRound(instant);
    }
    void checkVanquishedLeadersThisRound() override {
        log_.add("checkVanquished", currentRound);
        GameDataObject::checkVanquishedLeadersThisRound();
    }
    void prepareNextTurn() override {
        log_.add("prepareNextTurn", currentRound);
        GameDataObject::prepareNextTurn();
    }
    void continuePrepareNextTurn() override {
        log_.add("newDay", currentDay);
        GameDataObject::continuePrepareNextTurn();
    }
    void doCPUBrain() override {
        log_.add("doCPUBrain", currentCaptainObject ? currentCaptainObject->characterNum : 0);
        if (!computerPlays) return;
        if (computerThinks) {
            GameDataObject::doCPUBrain();
            return;
        }
        // The engine's tests need only a turn that ends: the leader passes
        // as one whose every march fails, drawing nothing.
        handOffs.afterOnFrameClock(0.33, [this] { endCurrentRound(); });
    }
    std::pair<std::string, bool> checkQuestComplete() override { return questResult; }
    void doBattleOver(const std::shared_ptr<SailorObject>& winner,
                      const std::shared_ptr<SailorObject>& loser) override {
        log_.add("doBattleOver", winner ? winner->characterNum : 0);
        (void)loser;
        GameDataObject::doBattleOver(winner, loser);
    }

private:
    RoundLog& log_;
};

using RecordingSounds = testsupport::SoundsToLog<RoundLog>;

class RecordingRoundMap : public SailingWorld {
public:
    explicit RecordingRoundMap(RoundLog& log) : log_(log) {}
    void forceLeaderToProvince(const std::shared_ptr<SailorObject>& leader) override {
        log_.add("forceLeaderToProvince", leader ? leader->characterNum : 0);
    }
    void playIconAnim(const std::string& name, double x, double y) override {
        (void)x;
        (void)y;
        log_.add("icon:" + name);
    }
    void doReallyForceTurn() override {
        log_.add("doReallyForceTurn");
        SailingWorld::doReallyForceTurn();
    }
    void forceDoColossusQuest() override { log_.add("colossusQuest"); }

private:
    RoundLog& log_;
};

class RecordingButtons : public OverworldButtonsPanel {
public:
    explicit RecordingButtons(RoundLog& log) : log_(log) {}
    void hidePanel(bool clearMe = false) override {
        log_.add("hideCommandBar");
        OverworldButtonsPanel::hidePanel(clearMe);
    }

private:
    RoundLog& log_;
};

class RecordingPanels : public OverlayPanel {
public:
    explicit RecordingPanels(RoundLog& log) : log_(log) {}
    // The map's panels, with a command bar that notes when it is hidden.
    void setupPanels() override {
        OverlayPanel::setupPanels();
        // These tests run the rounds on 1 ms frames.
        testsupport::useFramelessLeaders(*this);
        if (!overworldButtonsPanel) return;
        overworldButtonsPanel->removeFromParent(true);
        overworldButtonsPanel = std::make_shared<RecordingButtons>(log_);
        overworldButtonsPanel->setVisible(false);
    }
    void showShipScreen(const std::string& op, int pFrame = 1) override {
        log_.add("showShipScreen:" + op);
        OverlayPanel::showShipScreen(op, pFrame);
    }
    void showEventsPanel(const std::shared_ptr<EventRecord>& evtObj) override {
        log_.add("showEventsPanel", evtObj ? evtObj->eventType : 0);
        cards.push_back(evtObj);
        OverlayPanel::showEventsPanel(evtObj);
    }
    std::vector<std::shared_ptr<EventRecord>> cards;

private:
    RoundLog& log_;
};

class RecordingHub : public WorldMenu {
public:
    explicit RecordingHub(RoundLog& log) : log_(log) {}
    void addPopupText(const std::string& text, int kind = 1, int yOffset = 14,
                      bool permanent = false) override {
        (void)yOffset;
        (void)permanent;
        popups.emplace_back(text, kind);
        log_.add("popup");
    }
    void doCrystalBall(const std::shared_ptr<SailorObject>& leader) override {
        log_.add("crystalBall", leader ? leader->characterNum : 0);
        WorldMenu::doCrystalBall(leader);
    }
    std::vector<std::pair<std::string, int>> popups;

private:
    RoundLog& log_;
};

// A game of the given leaders on the virtual clock, 1 ms a frame: the map
// view with a token per province and a marker per leader, the panel host
// and its displays, the world menu and the sound manager, each noting what
// the turns ask of it. The first leader is the player's.
class RoundFixture : public ::testing::Test, protected testsupport::ScriptedDraws {
protected:
    testsupport::GameHarness harness;
    RoundLog log{harness.app()};
    std::shared_ptr<ObservedGame> game;
    std::shared_ptr<SaveGameObject> saved = std::make_shared<SaveGameObject>();
    std::shared_ptr<RecordingHub> hub = std::make_shared<RecordingHub>(log);
    std::shared_ptr<RecordingRoundMap> map = std::make_shared<RecordingRoundMap>(log);
    std::shared_ptr<RecordingPanels> panels = std::make_shared<RecordingPanels>(log);
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>(log);
    // When set, the player ends his open turn as soon as it opens, and
    // closes every event card as soon as it shows.
    bool playerEndsTurns = true;
    bool playerClosesCards = true;
    // Called as the player ends each open turn.
    std::function<void()> onPlayerTurn;

    void SetUp() override {
        harness.app().setFrameRate(1000);
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
        tomeOfKnowledge::setupTome();
        saved->gameMode = GameModes::CONQUER_THE_REALM;
        saved->startingAreasLarge = false;  // no vassals unless asked
        saved->tournamentInviteSetting = 2; // the tournament day passes without an invitation unless asked
        GlobalVars::saveGameObject = saved;
        GlobalVars::currentMenu = hub;
        GlobalVars::worldMenu = hub;
        GlobalVars::gameSounds = sounds;
        hub->sailingWorld = map;
        hub->overlayPanel = panels;
        hub->gamePhase = GamePhases::SAIL; // the map's panels
        panels->setupPanels();
        newGame();
    }

    void TearDown() override {
        game.reset();
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
    }

    // A fresh record with its 34 provinces and a mission record.
    void newGame() {
        game = std::make_shared<ObservedGame>(log);
        GlobalVars::gameDataObject = game;
        game->currentQuestObject = std::make_shared<QuestObject>();
        map->shipsArray.clear();
        testsupport::WorldBuilder(*game, *map).provinces();
        tomeOfTime::beginNewDay(); // as the play conductor does: day 1, the first slot
    }

    // The leaders in turn order; each takes his home as his stronghold.
    void addLeaders(std::initializer_list<int> numbers) {
        testsupport::WorldBuilder world(*game, *map);
        for (int number : numbers)
            world.addLeader(number, game->captainsArray.empty());
        world.countLeaders();
    }

    std::shared_ptr<SailorObject> leaderAt(int slot) {
        return game->captainsArray.at(static_cast<std::size_t>(slot));
    }
    std::shared_ptr<SeaObject> province(int id) { return game->getIsland(id); }
    double now() { return harness.app().now(); }

    // Time goes by a millisecond at a time; the player answers his open turn with End Turn.
    void play(double ms) {
        for (double t = 0; t < ms; ++t) {
            harness.advance(1);
            if (auto card = panels->eventsPanel; playerClosesCards && card) card->endEventsPanel();
            if (playerEndsTurns && game && game->actingIsPlayer() && game->playerTurn &&
                !game->roundHasEnded) {
                if (onPlayerTurn) onPlayerTurn();
                game->playerActed = true;
                game->endCurrentRound();
            }
        }
    }

    std::vector<std::string> popupTexts() const {
        std::vector<std::string> out;
        for (const auto& [text, kind] : hub->popups)
            out.push_back(text);
        return out;
    }
};

} // namespace roundtest
