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
#include "com/game/seaItems/Ship.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfIslands.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "platform/runtime/Timer.h"
#include "support/GameHarness.h"

namespace {

int armyOf(const SailorObject& l) {
    return l.troopsLight + l.troopsRanged + l.troopsHeavy + l.troopsCavalry + l.troopsColossus;
}

int deadOf(const BattleSideRecord& side) {
    return side.deadTroopsLight + side.deadTroopsRanged + side.deadTroopsHeavy + side.deadTroopsCavalry +
           side.deadTroopsColossus;
}

// Every soldier of the game: the leaders' armies, every garrison (those
// waiting in their provinces included) and a garrison out under its
// commander in a battle not yet decided.
class SoldierCount {
public:
    static int of(const GameDataObject& g, const SailorObject* commanderOut = nullptr) {
        int total = commanderOut ? armyOf(*commanderOut) : 0;
        for (const auto& l : g.captainsArray)
            total += armyOf(*l);
        for (const auto& p : g.oceanMap->islands)
            total += p->troopsLight + p->troopsRanged + p->troopsHeavy + p->troopsCavalry +
                     p->waitingTroopsLight + p->waitingTroopsRanged + p->waitingTroopsHeavy +
                     p->waitingTroopsCavalry;
        return total;
    }
};

// The ledger of soldiers the rules make and unmake: purchases (all of a
// computer leader's turn housekeeping that adds soldiers happens inside its
// brain before it marches), the garrisons cleared with a fallen leader, and
// the dead of battles with the survivors of a beaten garrison.
struct Ledger {
    int bought = 0;
    int cleared = 0;
    int fallen = 0;
    int brainsThatLostSoldiers = 0;
    std::vector<double> turnStarts;
};

class CountedGame : public GameDataObject {
public:
    explicit CountedGame(Ledger& ledger, platform::App& app) : ledger_(ledger), app_(app) {}
    int soldiers() const { return SoldierCount::of(*this, commanderOut_.get()); }

    void doCPUBrain() override {
        const int before = soldiers();
        GameDataObject::doCPUBrain();
        const int change = soldiers() - before;
        if (change < 0) ++ledger_.brainsThatLostSoldiers;
        ledger_.bought += std::max(change, 0);
    }
    void doAutoBattle() override {
        GameDataObject::doAutoBattle();
        if (battleInProgress && enemyCaptainObject && enemyCaptainObject->isGarrisonCommander())
            commanderOut_ = enemyCaptainObject;
    }
    void doBattleOver(const std::shared_ptr<SailorObject>& winner,
                      const std::shared_ptr<SailorObject>& loser) override {
        if (battleResultObj)
            ledger_.fallen +=
                deadOf(battleResultObj->currentCaptainObject) + deadOf(battleResultObj->enemyCaptainObject);
        if (loser && loser == commanderOut_) ledger_.fallen += armyOf(*loser); // taken with the province
        commanderOut_ = nullptr;
        GameDataObject::doBattleOver(winner, loser);
    }
    void beginNextRound() override {
        ledger_.turnStarts.push_back(app_.now());
        GameDataObject::beginNextRound();
    }

private:
    Ledger& ledger_;
    platform::App& app_;
    std::shared_ptr<SailorObject> commanderOut_;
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
    game->oceanMap = std::make_shared<tomeOfOceans>();
    map->islandsArray.assign(1, nullptr);
    for (int id = 0; id <= 33; ++id) {
        auto province = std::make_shared<SeaObject>(id, "island");
        tomeOfIslands::defineIsland(*province);
        tomeOfOceans::setStartPos(*province, id, true);
        game->oceanMap->islands.push_back(province);
        if (id > 0) map->islandsArray.push_back(std::make_shared<CountedIsland>(province, ledger));
    }
    for (int number : {1, 2, 3, 4, 7, 8, 9, 10}) {
        auto leader = std::make_shared<SailorObject>(number, CharacterTypes::CAPTAIN);
        leader->gold = 200;
        leader->troopsLight = 10;
        leader->troopsRanged = 5;
        leader->countCrew(true);
        auto marker = std::make_shared<SeaObject>(static_cast<int>(game->captainsArray.size()), "ship");
        leader->myShip = marker;
        leader->ship = std::make_shared<Ship>(marker);
        map->shipsArray.push_back(leader->ship);
        game->captainsArray.push_back(leader);
        auto home = game->getIsland(leader->startingIsland);
        ASSERT_TRUE(home);
        game->allCaptainsCheckOwnIsland(home, home->idNum, true);
    }
    game->maxCaptains = game->totalCaptains = 8;
    tomeOfTime::beginNewDay();

    const int soldiersAtStart = game->soldiers();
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
        if (!game->battleInProgress) {
            ASSERT_EQ(game->soldiers(), soldiersAtStart + ledger.bought - ledger.cleared - ledger.fallen)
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
    std::cerr << "claims " << claims << ", conquests " << conquests << ", bought " << ledger.bought
              << ", cleared " << ledger.cleared << ", fallen " << ledger.fallen << ", fallen notices "
              << menu->notices << ", longest turn " << longestTurn << " ms, virtual "
              << harness.app().now() / 1000 << " s\n";

    game->handOffs.cancelAll();
    GlobalVars::resetForNewRun();
    tomeOfTime::resetForNewRun();
}
