#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "support/FramelessLeaders.h"
#include "support/GameHarness.h"
#include "support/UnattendedMenu.h"
#include "support/WorldBuilder.h"

namespace {

// A province's soldiers, those waiting to join its garrison included.
int garrisonOf(const SeaObject& p) {
    return p.troopsLight + p.troopsRanged + p.troopsHeavy + p.troopsCavalry + p.waitingTroopsLight +
           p.waitingTroopsRanged + p.waitingTroopsHeavy + p.waitingTroopsCavalry;
}

int armyOf(const SailorObject& l) {
    return l.troopsLight + l.troopsRanged + l.troopsHeavy + l.troopsCavalry + l.troopsColossus;
}

// Every soldier of the game: the leaders' armies and every garrison, those
// waiting in their provinces included, and a garrison that has taken the
// field in the battle at hand.
class SoldierCount {
public:
    static int of(const GameDataObject& g) {
        int total = 0;
        for (const auto& l : g.captainsArray)
            total += armyOf(*l);
        if (g.battleResultObj && g.enemyCaptainObject && g.enemyCaptainObject->isGarrisonCommander())
            total += armyOf(*g.enemyCaptainObject);
        for (const auto& p : g.oceanMap->islands)
            total += garrisonOf(*p);
        return total;
    }
};

// The ledger of soldiers the rules make and unmake: purchases (all of a
// computer leader's turn housekeeping that adds soldiers happens inside its
// brain before it marches), the garrisons cleared with a fallen leader, the
// fallen of every battle, the garrisons razed with a beaten commander and
// those razed by a conquest.
struct Ledger {
    int bought = 0;
    int cleared = 0;
    int fallen = 0;
    int razed = 0;
    int battles = 0;
    int brainsThatLostSoldiers = 0;
    std::vector<double> turnStarts;
};

class CountedGame : public GameDataObject {
public:
    explicit CountedGame(Ledger& ledger, platform::App& app) : ledger_(ledger), app_(app) {}
    void doCPUBrain() override {
        const int before = SoldierCount::of(*this);
        GameDataObject::doCPUBrain();
        const int change = SoldierCount::of(*this) - before;
        if (change < 0) ++ledger_.brainsThatLostSoldiers;
        ledger_.bought += std::max(change, 0);
    }
    // Books a battle as it is applied: both sides' dead and a beaten
    // garrison's survivors.
    void doBattleOver(const std::shared_ptr<SailorObject>& winner,
                      const std::shared_ptr<SailorObject>& loser) override {
        ++ledger_.battles;
        const BattleResultRecord* record = battleResultObj.get();
        if (record)
            for (const BattleSideRecord* side : {&record->currentCaptainObject, &record->enemyCaptainObject})
                ledger_.fallen += side->deadTroopsLight + side->deadTroopsRanged + side->deadTroopsHeavy +
                                  side->deadTroopsCavalry + side->deadTroopsColossus;
        if (loser && loser->isGarrisonCommander()) ledger_.razed += armyOf(*loser);
        GameDataObject::doBattleOver(winner, loser);
    }
    // A conquest razes the garrison it finds, those left waiting at home
    // included: booked as it happens, since a fallen owner's lands may have
    // been cleared between the battle and the conquest.
    void takeLand(const std::shared_ptr<SailorObject>& leader,
                  const std::shared_ptr<SeaObject>& province) override {
        if (leader && province) ledger_.razed += garrisonOf(*province);
        GameDataObject::takeLand(leader, province);
    }
    void beginNextRound() override {
        ledger_.turnStarts.push_back(app_.now());
        GameDataObject::beginNextRound();
    }

private:
    Ledger& ledger_;
    platform::App& app_;
};

class CountedIsland : public Island {
public:
    CountedIsland(std::shared_ptr<SeaObject> record, Ledger& ledger)
        : Island(std::move(record)), ledger_(ledger) {}
    void clearIsland() override {
        seaObject->tallyTroops();
        ledger_.cleared += seaObject->crewHere + seaObject->waitingTroopsLight +
                           seaObject->waitingTroopsRanged + seaObject->waitingTroopsHeavy +
                           seaObject->waitingTroopsCavalry;
        Island::clearIsland();
    }

private:
    Ledger& ledger_;
};

// The crystal ball's notice of a fallen leader closes by itself; the news
// lines go unseen.
class UnattendedMenu : public testsupport::UnattendedMenu {
public:
    void addPopupText(const std::string& text, int kind = 1, int yOffset = 14,
                      bool permanent = false) override {
        (void)text;
        (void)kind;
        (void)yOffset;
        (void)permanent;
    }
    void doCrystalBall(const std::shared_ptr<SailorObject>& leader) override {
        testsupport::UnattendedMenu::doCrystalBall(leader);
        ++notices;
    }
    int notices = 0;
};

// What a run of the computer game came to.
struct RunOutcome {
    int lastDay = 0;
    int claims = 0;
    int conquests = 0;
    double longestTurn = 0;
    double virtualMs = 0;
    int notices = 0;
    Ledger ledger;
    std::string brokenRule; // the first rule the run broke, or empty
};

// Eight computer leaders play a conquest of the realm on its real map from
// the seed, with nobody at the controls, until the given day ends or a rule
// breaks: a leader's treasury, army or stores out of bounds, or a soldier
// made or lost that the ledger does not account for.
RunOutcome playComputerGame(std::uint64_t seed, int days) {
    RunOutcome out;
    testsupport::GameHarness harness;
    GlobalVars::resetForNewRun();
    tomeOfTime::resetForNewRun();
    tomeOfKnowledge::setupTome();
    RandomStreams::seed(seed);
    GlobalVars::turnSpeed = 1;
    GlobalVars::voiceOn = false;

    testsupport::WorldBuilder::conquestProgress();
    auto menu = std::make_shared<UnattendedMenu>();
    auto map = std::make_shared<SailingWorld>();
    testsupport::WorldBuilder::seat(menu, map, std::make_shared<OverlayPanel>());
    menu->gamePhase = GamePhases::SAIL; // the map's panels
    menu->overlayPanel->setupPanels();
    testsupport::useFramelessLeaders(*menu->overlayPanel); // a hundred days at speed

    Ledger& ledger = out.ledger;
    auto game = std::make_shared<CountedGame>(ledger, harness.app());
    GlobalVars::gameDataObject = game;
    game->currentQuestObject = tomeOfQuests::getQuestObject(0, 0);
    testsupport::WorldBuilder(*game, *map)
        .tokens([&](std::shared_ptr<SeaObject> p) { return std::make_shared<CountedIsland>(p, ledger); })
        .realm({.playerSeat = false});
    tomeOfTime::beginNewDay();

    const int soldiersAtStart = SoldierCount::of(*game);
    std::map<int, int> owners;
    for (const auto& p : game->oceanMap->islands)
        owners[p->idNum] = p->itemOwner;
    const auto broken = [&](const std::string& what) {
        std::ostringstream text;
        text << what << " at " << harness.app().now() << " ms, day " << game->currentDay;
        out.brokenRule = text.str();
    };

    game->beginFirstRound();
    const double limitMs = days * 8 * 10000.0; // ten seconds a turn would be a crawl
    while (game->currentDay <= days && harness.app().now() < limitMs && out.brokenRule.empty()) {
        harness.advance(1000);
        for (const auto& p : game->oceanMap->islands) {
            int& was = owners[p->idNum];
            if (p->itemOwner != was) {
                if (was == 0)
                    ++out.claims;
                else if (p->itemOwner != 0)
                    ++out.conquests;
                was = p->itemOwner;
            }
        }
        for (const auto& l : game->captainsArray) {
            const int army =
                1 + l->troopsLight + l->troopsRanged + l->troopsHeavy + l->troopsCavalry + l->troopsColossus;
            if (l->gold < 0 || l->gold > SailorObject::MAX_GOLD || army > 100 || l->troopsColossus > 1 ||
                l->catapults < 0 || l->catapults > l->catapultsMax || l->catapultTroopsLevel > 7 ||
                l->laurels > SailorObject::MAX_LAURELS)
                broken(l->characterTitle + " out of bounds");
        }
        // Between battles every soldier is accounted for.
        if (!game->battleResultObj) {
            const int counted = SoldierCount::of(*game);
            const int expected =
                soldiersAtStart + ledger.bought - ledger.cleared - ledger.fallen - ledger.razed;
            if (counted != expected)
                broken(std::to_string(counted) + " soldiers where the ledger expects " +
                       std::to_string(expected));
        }
    }
    out.lastDay = game->currentDay;
    for (std::size_t i = 1; i < ledger.turnStarts.size(); ++i)
        out.longestTurn = std::max(out.longestTurn, ledger.turnStarts[i] - ledger.turnStarts[i - 1]);
    out.virtualMs = harness.app().now();
    out.notices = menu->notices;

    game->handOffs.cancelAll();
    GlobalVars::resetForNewRun();
    tomeOfTime::resetForNewRun();
    return out;
}

// The sweep of seeds: fifty seeds of thirty days, or as many seeds and days
// as BRASSMOOR_LEDGER_SEEDS and BRASSMOOR_LEDGER_DAYS ask (make soak).
int fromEnvironment(const char* name, int fallback) {
    const char* given = std::getenv(name);
    const int n = given ? std::atoi(given) : 0;
    return n > 0 ? n : fallback;
}

// The seeds go in groups, that the test runner may play them side by side.
constexpr int SEED_GROUPS = 10;

} // namespace

// Eight computer leaders play a conquest of the realm on its real map for a
// hundred days, on a fixed seed, with nobody at the controls.
TEST(ComputerGameRun, eightComputerLeadersPlayAHundredDaysWithinTheRules) {
    const RunOutcome run = playComputerGame(20240607, 100);
    const Ledger& ledger = run.ledger;
    EXPECT_EQ(run.brokenRule, "");
    EXPECT_GT(run.lastDay, 100) << "the game stalled on day " << run.lastDay;
    EXPECT_EQ(ledger.brainsThatLostSoldiers, 0);
    EXPECT_GT(ledger.bought, 0);
    EXPECT_GT(run.claims, 10);
    EXPECT_GT(run.conquests, 0);
    EXPECT_LT(run.longestTurn, 10000);
    EXPECT_GT(ledger.battles, 0);
    std::cerr << "claims " << run.claims << ", conquests " << run.conquests << ", battles " << ledger.battles
              << ", bought " << ledger.bought << ", fallen " << ledger.fallen << ", razed " << ledger.razed
              << ", cleared " << ledger.cleared << ", fallen notices " << run.notices << ", longest turn "
              << run.longestTurn << " ms, virtual " << run.virtualMs / 1000 << " s\n";
}

// The soldier ledger holds over many seeds: every soldier made or lost in
// play is one the rules make or unmake.
class SoldierLedger : public ::testing::TestWithParam<int> {};

TEST_P(SoldierLedger, holdsForEverySeedOfTheGroup) {
    const int days = fromEnvironment("BRASSMOOR_LEDGER_DAYS", 30);
    const int seeds = fromEnvironment("BRASSMOOR_LEDGER_SEEDS", 50);
    const int group = GetParam();
    int played = 0, broken = 0;
    for (int seed = 1 + group; seed <= seeds; seed += SEED_GROUPS) {
        const RunOutcome run = playComputerGame(static_cast<std::uint64_t>(seed), days);
        ++played;
        if (!run.brokenRule.empty()) {
            ++broken;
            ADD_FAILURE() << "seed " << seed << ": " << run.brokenRule;
            continue;
        }
        EXPECT_EQ(run.ledger.brainsThatLostSoldiers, 0) << "seed " << seed;
        EXPECT_GT(run.lastDay, days) << "seed " << seed << " stalled on day " << run.lastDay;
    }
    std::cerr << broken << " of " << played << " seeds broke the ledger over " << days << " days\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoldierLedger, ::testing::Range(0, SEED_GROUPS));
