#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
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
#include "platform/runtime/Timer.h"
#include "support/GameHarness.h"
#include "support/WorldBuilder.h"

namespace {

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
            total += p->troopsLight + p->troopsRanged + p->troopsHeavy + p->troopsCavalry +
                     p->waitingTroopsLight + p->waitingTroopsRanged + p->waitingTroopsHeavy +
                     p->waitingTroopsCavalry;
        return total;
    }
};

// The ledger of soldiers the rules make and unmake: purchases (all of a
// computer leader's turn housekeeping that adds soldiers happens inside its
// brain before it marches), the garrisons cleared with a fallen leader, the
// fallen of every battle and the garrisons razed with a beaten commander.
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
    // Books a battle as it is applied: both sides' dead; a beaten
    // garrison's survivors; and the garrison of a province the winner
    // takes, those left waiting at home included.
    void doBattleOver(const std::shared_ptr<SailorObject>& winner,
                      const std::shared_ptr<SailorObject>& loser) override {
        ++ledger_.battles;
        const BattleResultRecord* record = battleResultObj.get();
        if (record)
            for (const BattleSideRecord* side : {&record->currentCaptainObject, &record->enemyCaptainObject})
                ledger_.fallen += side->deadTroopsLight + side->deadTroopsRanged + side->deadTroopsHeavy +
                                  side->deadTroopsCavalry + side->deadTroopsColossus;
        if (loser && loser->isGarrisonCommander()) ledger_.razed += armyOf(*loser);
        const SeaObject* p = record ? record->destProvinceObj.get() : nullptr;
        if (p && winner && !winner->isGarrisonCommander() && !winner->isMonster &&
            p->itemOwner != winner->characterNum)
            ledger_.razed += p->troopsLight + p->troopsRanged + p->troopsHeavy + p->troopsCavalry +
                             p->waitingTroopsLight + p->waitingTroopsRanged + p->waitingTroopsHeavy +
                             p->waitingTroopsCavalry;
        GameDataObject::doBattleOver(winner, loser);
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

// The crystal ball's notice of a fallen leader closes by itself.
class UnattendedMenu : public WorldMenu {
public:
    void doCrystalBall(const std::shared_ptr<SailorObject>& leader) override {
        WorldMenu::doCrystalBall(leader);
        ++notices;
        close_ = platform::Timer::once(10, [this] { endCrystalBallPanel(false); });
    }
    int notices = 0;

private:
    platform::Timer close_;
};

} // namespace

// Eight computer leaders play a conquest of the realm on its real map for a
// hundred days, on a fixed seed, with nobody at the controls.
TEST(ComputerGameRun, eightComputerLeadersPlayAHundredDaysWithinTheRules) {
    testsupport::GameHarness harness;
    GlobalVars::resetForNewRun();
    tomeOfTime::resetForNewRun();
    tomeOfKnowledge::setupTome();
    RandomStreams::seed(20240607);
    GlobalVars::turnSpeed = 1;
    GlobalVars::voiceOn = false;

    auto saved = std::make_shared<SaveGameObject>();
    saved->gameMode = GameModes::CONQUER_THE_REALM;
    saved->startingAreasLarge = false;
    auto menu = std::make_shared<UnattendedMenu>();
    auto map = std::make_shared<SailingWorld>();
    menu->sailingWorld = map;
    menu->overlayPanel = std::make_shared<OverlayPanel>();
    GlobalVars::saveGameObject = saved;
    GlobalVars::currentMenu = menu;
    GlobalVars::worldMenu = menu;

    Ledger ledger;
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
    int claims = 0, conquests = 0;

    game->beginFirstRound();
    const double limitMs = 100 * 8 * 10000.0; // ten seconds a turn would be a crawl
    while (game->currentDay <= 100 && harness.app().now() < limitMs) {
        harness.advance(1000);
        for (const auto& p : game->oceanMap->islands) {
            int& was = owners[p->idNum];
            if (p->itemOwner != was) {
                if (was == 0)
                    ++claims;
                else if (p->itemOwner != 0)
                    ++conquests;
                was = p->itemOwner;
            }
        }
        for (const auto& l : game->captainsArray) {
            const std::string who = l->characterTitle;
            ASSERT_GE(l->gold, 0) << who;
            ASSERT_LE(l->gold, SailorObject::MAX_GOLD) << who;
            const int army =
                1 + l->troopsLight + l->troopsRanged + l->troopsHeavy + l->troopsCavalry + l->troopsColossus;
            ASSERT_LE(army, 100) << who;
            ASSERT_LE(l->troopsColossus, 1) << who;
            ASSERT_GE(l->catapults, 0) << who;
            ASSERT_LE(l->catapults, l->catapultsMax) << who;
            ASSERT_LE(l->catapultTroopsLevel, 7) << who;
            ASSERT_LE(l->laurels, SailorObject::MAX_LAURELS) << who;
        }
        // Between battles every soldier is accounted for.
        if (!game->battleResultObj) {
            ASSERT_EQ(SoldierCount::of(*game),
                      soldiersAtStart + ledger.bought - ledger.cleared - ledger.fallen - ledger.razed)
                << "at " << harness.app().now() << " ms, day " << game->currentDay;
        }
    }

    EXPECT_GT(game->currentDay, 100) << "the game stalled on day " << game->currentDay;
    EXPECT_EQ(ledger.brainsThatLostSoldiers, 0);
    EXPECT_GT(ledger.bought, 0);
    EXPECT_GT(claims, 10);
    EXPECT_GT(conquests, 0);
    double longestTurn = 0;
    for (std::size_t i = 1; i < ledger.turnStarts.size(); ++i)
        longestTurn = std::max(longestTurn, ledger.turnStarts[i] - ledger.turnStarts[i - 1]);
    EXPECT_LT(longestTurn, 10000);
    EXPECT_GT(ledger.battles, 0);
    std::cerr << "claims " << claims << ", conquests " << conquests << ", battles " << ledger.battles
              << ", bought " << ledger.bought << ", fallen " << ledger.fallen << ", razed " << ledger.razed
              << ", cleared " << ledger.cleared << ", fallen notices " << menu->notices << ", longest turn "
              << longestTurn << " ms, virtual " << harness.app().now() / 1000 << " s\n";

    game->handOffs.cancelAll();
    GlobalVars::resetForNewRun();
    tomeOfTime::resetForNewRun();
}
