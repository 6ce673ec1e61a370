#pragma once
// Battlefield soldiers in a battle whose turn machine stands still: the
// figures are made from records of chosen strength, placed by hand and
// driven by the virtual clock (timers and tweens) and by their frame step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/BattleFixture.h"
#include "com/game/world/Sailor.h"
#include "com/twsTools/utils/RandomSource.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/runtime/App.h"

namespace battletest {

// Every draw the same: the fight's times, rolls and pushes by design.
class SteadySource : public RandomSource {
public:
    explicit SteadySource(double v) : value(v) {}
    double value;
    double next() override { return value; }
};

// Every sound with its volume, pan and the time it started.
class HeardSounds : public SoundManager {
public:
    struct Heard {
        std::string key;
        double volume, pan, at;
    };
    std::vector<Heard> heard;
    void playSound(const std::string& id, double volume = 1, int repetitions = 0, double pan = 0) override {
        (void)repetitions;
        heard.push_back({id, volume, pan, platform::App::current()->now()});
    }
    std::size_t startingWith(const std::string& stem) const {
        std::size_t n = 0;
        for (const auto& h : heard)
            if (h.key.rfind(stem, 0) == 0) ++n;
        return n;
    }
};

// The battle's own calls that reach beyond the figures, noted.
class StillBattle : public LandBattle {
public:
    std::vector<std::string> calls;
    std::vector<Sailor*> stretchered;
    void addStretcher(bool isHero, Sailor* whichCaptain) override {
        calls.push_back(isHero ? "stretcher hero" : "stretcher enemy");
        stretchered.push_back(whichCaptain);
    }
    void endTurn() override { calls.push_back("endTurn"); }
    void doBattleOver(bool victory, bool allDead) override {
        (void)allDead;
        calls.push_back(victory ? "won" : "lost");
    }
};

// A figure that notes every wound it is dealt, with the time.
class NotedSailor : public Sailor {
public:
    using Sailor::Sailor;
    struct Wound {
        int damage;
        double at;
    };
    std::vector<Wound> wounds;
    bool takeDamage(int damageDone) override {
        wounds.push_back({damageDone, platform::App::current()->now()});
        return Sailor::takeDamage(damageDone);
    }
};

class SoldierFixture : public BattleFixture {
protected:
    std::shared_ptr<StillBattle> battle;
    std::shared_ptr<HeardSounds> sounds = std::make_shared<HeardSounds>();
    std::shared_ptr<SoundManager> savedSounds;

    void SetUp() override {
        BattleFixture::SetUp();
        game->playerCaptainObject = player;
        game->battleResultObj = std::make_shared<BattleResultRecord>();
        battle = std::make_shared<StillBattle>();
        hub->landBattle = battle;
        hub->overlayPanel = std::make_shared<OverlayPanel>();
        battle->battlePhase = BattlePhases::MELEE_PHASE;
        savedSounds = GlobalVars::gameSounds;
        GlobalVars::gameSounds = sounds;
        GlobalVars::gamePaused = false;
        harness.app().setFrameRate(1000); // a frame a millisecond
        player->troopsLight = player->troopsHeavy = player->troopsCavalry = player->troopsRanged = 10;
        computer->troopsLight = computer->troopsHeavy = computer->troopsCavalry = computer->troopsRanged = 10;
        player->crewMorale = computer->crewMorale = 50;
        for (auto* leader : {player.get(), computer.get()}) {
            leader->maxHealth = leader->currentHealth = 40;
            leader->countCrew(false);
        }
    }
    void TearDown() override {
        GlobalVars::gameSounds = savedSounds;
        hub->overlayPanel.reset();
        battle.reset();
        BattleFixture::TearDown();
    }
    double now() { return harness.app().now(); }

    // A figure of the side at (x, y), its home, with the strength given.
    std::shared_ptr<NotedSailor> soldier(bool mine, int type, double x, double y, int attack = 3,
                                         int defence = 3, double damage = 2, int health = 10,
                                         int maxAttacks = 1) {
        auto leader = mine ? player : computer;
        std::shared_ptr<SailorObject> record = type == CharacterTypes::CAPTAIN ? leader : troop(leader, type);
        record->attack = attack;
        record->defence = defence;
        record->damage = damage;
        record->maxHealth = record->currentHealth = health;
        record->maxAttacks = maxAttacks;
        record->isAlive = true;
        auto s = std::make_shared<NotedSailor>(record);
        s->cType = type;
        s->isPlayer = mine;
        s->setPosition(x, y);
        s->startX = int(x);
        s->startY = int(y);
        (mine ? battle->mySailorsArray : battle->enemySailorsArray).push_back(s);
        return s;
    }
    // The melee's lists as the fighting stage leaves them.
    void battlers(std::vector<std::shared_ptr<NotedSailor>> mine,
                  std::vector<std::shared_ptr<NotedSailor>> theirs) {
        battle->myBattlersArray.assign(mine.begin(), mine.end());
        battle->enemyBattlersArray.assign(theirs.begin(), theirs.end());
    }
    // Runs the clock in steps of one millisecond until the test holds.
    double until(const std::function<bool()>& done, double maxMs) {
        const double start = now();
        while (!done()) {
            if (now() - start > maxMs) return -1;
            harness.advance(1);
        }
        return now() - start;
    }
    // Frame steps of the figure alone, up to a limit; the frames taken.
    static int frames(Sailor& s, const std::function<bool()>& done, int maxFrames = 2000) {
        int n = 0;
        while (!done() && n < maxFrames) {
            s.updateSpecial();
            ++n;
        }
        return n;
    }
};

} // namespace battletest
