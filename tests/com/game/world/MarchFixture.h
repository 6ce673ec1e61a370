#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/Ship.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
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

// One thing a march asked of the game, and when (ms on the virtual clock).
struct MarchStep {
    double at;
    std::string what;
};

class MarchLog {
public:
    explicit MarchLog(platform::App& app) : app_(app) {}
    void add(std::string what) { steps.push_back({app_.now(), std::move(what)}); }
    // When the first step of that name happened, or -1.
    double at(const std::string& what) const {
        for (const MarchStep& s : steps)
            if (s.what == what) return s.at;
        return -1;
    }
    bool has(const std::string& what) const { return at(what) >= 0; }
    int count(const std::string& what) const {
        int n = 0;
        for (const MarchStep& s : steps)
            n += s.what == what;
        return n;
    }
    std::vector<MarchStep> steps;

private:
    platform::App& app_;
};

// The opponent of a fight as the log names it: the leader's number, or "garrison".
inline std::string opponentName(const std::shared_ptr<SailorObject>& s) {
    if (!s) return "none";
    return s->isGarrisonCommander() ? "garrison" : std::to_string(s->characterNum);
}

// The running game with the ends of a march noted instead of played on: the
// end of the turn, the automatic battle and the finds.
class MarchingGame : public GameDataObject {
public:
    explicit MarchingGame(MarchLog& log) : log_(log) {}
    void endCurrentRound(bool instant = false) override {
        (void)instant;
        log_.add("endCurrentRound");
    }
    void doAutoBattle() override { log_.add("auto:" + opponentName(enemyCaptainObject)); }
    void checkWanderingMonsterAtProvince() override { log_.add("monsterCheck"); }
    void checkCollectableAtProvince() override { log_.add("collectableCheck"); }

private:
    MarchLog& log_;
};

using MarchSounds = testsupport::SoundsToLog<MarchLog>;

class MarchMap : public SailingWorld {
public:
    explicit MarchMap(MarchLog& log) : log_(log) {}
    void playIconAnim(const std::string& name, double x, double y) override {
        log_.add("icon:" + name);
        iconAt = {x, y};
    }
    void hideMarchingLine() override { log_.add("hideMarchingLine"); }
    platform::Point iconAt;

private:
    MarchLog& log_;
};

class MarchPanels : public OverlayPanel {
public:
    explicit MarchPanels(MarchLog& log) : log_(log) {}
    void showParleyPanel() override {
        const auto* game = GlobalVars::gameDataObject.get();
        log_.add("parley:" + opponentName(game ? game->enemyCaptainObject : nullptr));
        OverlayPanel::showParleyPanel();
    }
    void showEventsPanel(const std::shared_ptr<EventRecord>& card) override {
        log_.add("card");
        cards.push_back(card);
    }
    std::vector<std::shared_ptr<EventRecord>> cards;

private:
    MarchLog& log_;
};

class MarchMenu : public WorldMenu {
public:
    void addPopupText(const std::string& text, int kind = 1, int yOffset = 14,
                      bool permanent = false) override {
        (void)yOffset;
        (void)permanent;
        popups.emplace_back(text, kind);
    }
    std::vector<std::pair<std::string, int>> popups;
};

// A map of 33 provinces on a line, 100 units apart, with no neighbours until
// a test links them; a token per province and a marker per leader; the
// world menu, panel host and sounds noting what the march asks of them; a
// virtual clock of 1 ms frames.
class MarchFixture : public ::testing::Test, protected testsupport::ScriptedDraws {
protected:
    testsupport::GameHarness harness;
    MarchLog log{harness.app()};
    std::shared_ptr<MarchingGame> game;
    std::shared_ptr<SaveGameObject> saved = std::make_shared<SaveGameObject>();
    std::shared_ptr<QuestObject> quest = std::make_shared<QuestObject>();
    std::shared_ptr<MarchMenu> menu = std::make_shared<MarchMenu>();
    std::shared_ptr<MarchMap> map = std::make_shared<MarchMap>(log);
    std::shared_ptr<MarchPanels> panels = std::make_shared<MarchPanels>(log);
    std::shared_ptr<MarchSounds> sounds = std::make_shared<MarchSounds>(log);

    void SetUp() override {
        harness.app().setFrameRate(1000);
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
        tomeOfKnowledge::setupTome();
        GlobalVars::currentMenu = menu;
        GlobalVars::worldMenu = menu;
        GlobalVars::gameSounds = sounds;
        menu->sailingWorld = map;
        menu->overlayPanel = panels;
        menu->gamePhase = GamePhases::SAIL; // the map's panels
        panels->setupPanels();
        newGame();
    }

    // A fresh record, saved progress (a conquest) and mission on the same map
    // view: 33 provinces without owners or links.
    void newGame() {
        game.reset();
        log.steps.clear();
        panels->cards.clear();
        panels->parleyPanel = nullptr;
        map->shipsArray.clear();
        saved = std::make_shared<SaveGameObject>();
        saved->gameMode = GameModes::CONQUER_THE_REALM;
        GlobalVars::saveGameObject = saved;
        quest = std::make_shared<QuestObject>();
        game = std::make_shared<MarchingGame>(log);
        GlobalVars::gameDataObject = game;
        game->currentQuestObject = quest;
        game->currentDay = 2;
        game->oceanMap = std::make_shared<tomeOfOceans>();
        map->islandsArray.assign(1, nullptr);
        for (int id = 0; id <= 33; ++id) {
            auto p = std::make_shared<SeaObject>(id, "island");
            p->itemName = "Land" + std::to_string(id);
            p->xpos = 100 * id;
            p->ypos = 100;
            game->oceanMap->islands.push_back(p);
            if (id > 0) map->islandsArray.push_back(std::make_shared<Island>(p));
        }
    }

    void TearDown() override {
        game.reset();
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
    }

    std::shared_ptr<SeaObject> province(int id) { return game->getIsland(id); }

    // Neighbours both ways.
    void link(int a, int b) {
        province(a)->neighboursArray.push_back(b);
        province(b)->neighboursArray.push_back(a);
    }

    // A leader of the game standing on (and owning) a province, with his
    // marker there; every leader is at war with every other unless told.
    std::shared_ptr<SailorObject> addLeader(int number, int standsOn, bool player = false) {
        auto l = std::make_shared<SailorObject>(number, CharacterTypes::CAPTAIN);
        l->setIsPlayer(player);
        if (player) {
            game->myCaptainObject = l;
            game->myCaptainNum = number;
        }
        l->enemiesArray.clear();
        for (const auto& other : game->captainsArray) {
            l->addToEnemies(other->characterNum);
            other->addToEnemies(number);
        }
        auto marker = std::make_shared<SeaObject>(static_cast<int>(game->captainsArray.size()), "ship");
        l->myShip = marker;
        l->ship = std::make_shared<Ship>(marker);
        map->shipsArray.push_back(l->ship);
        game->captainsArray.push_back(l);
        l->startingIsland = standsOn;
        own(l, standsOn);
        place(l, standsOn);
        return l;
    }

    void own(const std::shared_ptr<SailorObject>& l, int id) {
        province(id)->itemOwner = l->characterNum;
        l->islandsOwnedArray.push_back(id);
    }

    // Puts the leader and his marker on a province at once.
    void place(const std::shared_ptr<SailorObject>& l, int id) {
        if (l->currentIsland) std::erase(l->currentIsland->leadersHere, l->characterNum);
        l->currentIsland = province(id);
        province(id)->leadersHere.push_back(l->characterNum);
        l->ship->setPosition(province(id)->xpos, province(id)->ypos - 50);
        l->ship->currentProvinceNum = id;
    }

    void peace(const std::shared_ptr<SailorObject>& a, const std::shared_ptr<SailorObject>& b) {
        std::erase(a->enemiesArray, b->characterNum);
        std::erase(b->enemiesArray, a->characterNum);
    }

    void actAs(const std::shared_ptr<SailorObject>& l) {
        game->currentCaptainObject = l;
        game->playerTurn = l->isPlayer;
    }

    double now() { return harness.app().now(); }
    void play(double ms) { harness.advance(ms); }
};
