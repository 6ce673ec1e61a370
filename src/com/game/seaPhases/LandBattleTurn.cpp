// The battle turn: a fixed list of stages walked from the order selection
// to the melee, each stage handing on to the next through a continuation.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/BloodSplat.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/display/MovieClip.h"

namespace {
constexpr int FIELD_TURN_MORALE = -5;
constexpr int STANCE_MORALE = 10;
constexpr double STANCE_MS = 1000, LEADER_MOVE_MS = 1000;
constexpr int COLOSSUS_QUEST_FIRST_STAGE = 9;
constexpr int CHATTER_ABOVE = 80;
constexpr int UNDEAD_LEADER = 10;

// Dereferences without a test, so the game data object must exist before any battle method here
// runs. The captains inside it are tested separately, since either may be null.
GameDataObject& game() {
    return *GlobalVars::gameDataObject;
}
OverlayPanel* panels() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
}
void forEachScroll(const std::function<void(ScrollBattle&)>& fn) {
    if (OverlayPanel* p = panels()) {
        if (p->heroScrollBattle) fn(*p->heroScrollBattle);
        if (p->enemyScrollBattle) fn(*p->enemyScrollBattle);
    }
}
SoundManager* sounds() {
    return GlobalVars::gameSounds.get();
}
} // namespace

// Null while there is no world menu or no overlay panel. Each caller tests for that and carries
// on, so the stages still run without a bar, though nothing then sets the bar up or asks it for
// the computer's orders.
LandButtonsPanel* LandBattle::commandBar() const {
    OverlayPanel* p = panels();
    return p ? p->landButtonsPanel.get() : nullptr;
}

// The returned function works at most once. It remembers the epoch of the stage that made it, and
// doNextBattleStage raises stageEpoch_ as its first act, so a second call, or a call after another
// road has moved the turn on, finds a different number and does nothing.
std::function<void()> LandBattle::stageContinuation() {
    const int epoch = stageEpoch_;
    return [this, epoch] {
        // The machine has moved on (a watchdog's push, an order): this one is late.
        if (epoch != stageEpoch_) return;
        doNextBattleStage();
    };
}

// The epoch is taken when the wait begins, not when it ends, so a stage change during the wait
// cancels this step.
void LandBattle::continueAfter(double ms) {
    later(ms, stageContinuation());
}

// Clears what belongs to one turn, then enters the stage walk at stage 0. The stances are cleared
// before the scrolls are updated, and an ended battle returns before any catapult or morale is
// touched.
void LandBattle::doNextTurn() {
    setPosition(landX, landY);
    fleeCounter = 0;
    ++combatRound;
    battleStancePlayer = battleStanceEnemy = BattleStances::NONE;
    updateBattleScrolls();
    heroArchersFiredThisTurn = enemyArchersFiredThisTurn = false;
    if (!checkBattleStillGoing()) return;
    GameDataObject& g = game();
    if (isSiegeBattle) {
        const std::shared_ptr<platform::MovieClip>* field[] = {&catapultLand1, &catapultLand2,
                                                               &catapultLand3};
        for (int i = 0; i < 3; ++i) {
            // The first land catapult is reset whatever maxLandCatapults says; the others need a
            // maximum above their index. With a maximum of 2, indexes 0 and 1 are handled and the
            // loop stops at 2.
            if (i > 0 && maxLandCatapults <= i) break;
            auto& c = *field[i];
            if (c && c->currentFrame() == 1) c->setCurrentFrame(0);
        }
        for (auto* c : {&catapultLeft, &catapultMiddle, &catapultRight})
            if (*c) (*c)->setCurrentFrame(0);
        castleFiredCatapults = false;
        catapultsMendedThisTurn = false;
        battlePhase = BattlePhases::SIEGE_PHASE;
    } else {
        // Each field turn costs both captains morale, while a siege turn costs none here. A
        // computer captain who later takes a stance is given 10 against this 5, a net gain of 5
        // unless changeMorale limits it.
        if (g.playerCaptainObject) g.playerCaptainObject->changeMorale(FIELD_TURN_MORALE);
        if (g.computerCaptainObject) g.computerCaptainObject->changeMorale(FIELD_TURN_MORALE);
    }
    battleStage = 0;
    doNextBattleStage();
}

// Runs one stage and stops in one of three ways: a started action returns and its own ending must
// call back here, a stage that waits for the player returns with nothing scheduled, and a stage
// with nothing to do falls to the bottom and calls this method again. That recursion is bounded,
// because battleStage grows on each call until the wrap.
void LandBattle::doNextBattleStage() {
    // Must come before anything else: it makes every continuation handed out by earlier stages
    // stale, even if the battle turns out to be over just below.
    ++stageEpoch_;
    fadeSpecialQuad();
    totalBattleSounds = totalDeathSounds = 0;
    if (!checkBattleStillGoing()) return;
    forEachScroll([](ScrollBattle& s) { s.updateMorale(); });
    // Chosen afresh at each stage from playerGoesFirst, so that flag should change only at the
    // wrap. Flipping it halfway would go on at the same index in the other order and could repeat
    // or skip a stage.
    battleStagesArray = playerGoesFirst ? battleStagesArrayA : battleStagesArrayB;
    GameDataObject& g = game();
    // doNextTurn starts at 0 for every battle; here a colossus quest is lifted to 9 before the
    // stage is read, so the stages before that index are skipped.
    if (g.isColossusQuest && battleStage < COLOSSUS_QUEST_FIRST_STAGE)
        battleStage = COLOSSUS_QUEST_FIRST_STAGE;
    const std::string stage =
        battleStage < int(battleStagesArray.size()) ? battleStagesArray[std::size_t(battleStage)] : "";
    ++battleStage;
    // The index was already raised, so this holds only on the call after the last stage. With 12
    // stages, index 11 runs the last one and becomes 12; the next call reads an empty name,
    // becomes 13 and wraps.
    if (battleStage > int(battleStagesArray.size())) {
        stageTrace.push_back("wrap");
        battleStage = 0;
        oilPoured = false;
        playerGoesFirst = !playerGoesFirst;
        doBattleChatter();
        // Undoes the flip above, so a siege uses the first order every turn while field battles
        // alternate.
        if (isSiegeBattle) playerGoesFirst = true;
        if (g.isColossusQuest) battleStage = COLOSSUS_QUEST_FIRST_STAGE;
        if (isSiegeBattle) endTurn();
        return;
    }
    stageTrace.push_back(stage);
    const SailorObject* hero = g.playerCaptainObject.get();
    const SailorObject* enemy = g.computerCaptainObject.get();

    // The flags and orders of the previous turn are dropped before the bar is set up and the
    // computer chooses, so a choice made by doComputerEnemyAI is not wiped.
    if (stage == STAGE_SELECT_ORDERS) {
        computerLeaderEnteredThisTurn = playerLeaderEnteredThisTurn = false;
        heroSpecialUsedThisTurn = enemySpecialUsedThisTurn = false;
        heroOrders.clear();
        enemyOrders.clear();
        battlePhase = BattlePhases::TACTICAL;
        if (!checkBattleStillGoing()) return;
        if (LandButtonsPanel* bar = commandBar()) {
            bar->setupMiniPanel();
            bar->doComputerEnemyAI(false);
        }
        return; // the player's order moves the turn on
    }
    if (stage == STAGE_HERO_SPECIAL || stage == STAGE_ENEMY_SPECIAL) {
        const bool isHero = stage == STAGE_HERO_SPECIAL;
        const std::string& orders = isHero ? heroOrders : enemyOrders;
        // The used flag keeps a special to one per side per turn. When it is set, or the order is
        // no special, the stage falls through to the next one.
        if (checkSpecialOrders(orders) && !(isHero ? heroSpecialUsedThisTurn : enemySpecialUsedThisTurn)) {
            battlePhase = BattlePhases::SPELLS;
            if (LandButtonsPanel* bar = commandBar()) bar->showCaptain(isHero, orders);
            doSpecial(isHero);
            return;
        }
    } else if (stage == STAGE_HERO_FLEE) {
        if (heroOrders == BattleOrders::FLEE) {
            if (isSiegeBattle)
                attemptFleeingComplete(true);
            else
                attemptFleeing(true);
            return;
        }
    } else if (stage == STAGE_HERO_SIEGE) {
        // A repair from the bar was the player's siege action of this turn.
        if (isSiegeBattle && !heroSpecialUsedThisTurn && !enemySpecialUsedThisTurn &&
            !catapultsMendedThisTurn) {
            doSiegeOrders(true);
            return;
        }
    } else if (stage == STAGE_ENEMY_SIEGE) {
        if (isSiegeBattle && !enemySpecialUsedThisTurn) {
            doSiegeOrders(false);
            return;
        }
    } else if (stage == STAGE_HERO_RANGED) {
        // An order to fire with no ranged troops left is not an error: it matches neither branch
        // and the turn simply moves on.
        if (heroOrders == BattleOrders::RANGED_FIRE && hero && hero->troopsRanged > 0 &&
            !heroSpecialUsedThisTurn) {
            battlePhase = BattlePhases::RANGED_PHASE;
            rangedArchersHeroFire();
            return;
        }
        if (heroOrders == BattleOrders::ENTER_OR_LEAVE_THE_FIELD && !isSiegeBattle) {
            battlePhase = BattlePhases::RANGED_PHASE;
            // The leader moves after a second, and only if this stage is still current. The epoch
            // is captured by value because stageEpoch_ may have changed by then.
            later(LEADER_MOVE_MS, [this, epoch = stageEpoch_] {
                if (epoch == stageEpoch_) leaderEnterOrLeaveField(true);
            });
            return;
        }
    } else if (stage == STAGE_ENEMY_RANGED) {
        if (enemyOrders == BattleOrders::RANGED_FIRE && enemy && enemy->troopsRanged > 0 &&
            !computerLeaderEnteredThisTurn && !enemySpecialUsedThisTurn) {
            battlePhase = BattlePhases::RANGED_PHASE;
            rangedArchersEnemyFire();
            return;
        }
        if (!isSiegeBattle && enemyOrders == BattleOrders::ENTER_OR_LEAVE_THE_FIELD) {
            battlePhase = BattlePhases::RANGED_PHASE;
            later(LEADER_MOVE_MS, [this, epoch = stageEpoch_] {
                if (epoch == stageEpoch_) leaderEnterOrLeaveField(false);
            });
            return;
        }
        const bool aggressive = enemyOrders == BattleOrders::AGGRESSIVE;
        // The computer's stance is settled in its ranged stage, as an alternative to firing or
        // moving its leader. It has no action to wait for, so a fixed one-second pause hands the
        // turn on.
        if (!isSiegeBattle && (aggressive || enemyOrders == BattleOrders::DEFENSIVE)) {
            if (g.computerCaptainObject) g.computerCaptainObject->changeMorale(STANCE_MORALE);
            battleStanceEnemy = aggressive ? BattleStances::AGGRESSIVE : BattleStances::DEFENSIVE;
            if (aggressive)
                doPsycheUp(false);
            else
                doHoldFast(false);
            continueAfter(STANCE_MS);
            return;
        }
    } else if (stage == STAGE_BEFORE_MELEE) {
        // A siege passes over this stage and the melee, which brings it to the wrap, where endTurn
        // is called.
        if (!isSiegeBattle) {
            battlePhase = BattlePhases::MELEE_PHASE;
            if (LandButtonsPanel* bar = commandBar()) bar->doComputerEnemyAI(true);
            resetHeroOrders();
            return; // the player's melee order moves the turn on
        }
    } else if (stage == STAGE_MELEE) {
        if (!isSiegeBattle) {
            battlePhase = BattlePhases::MELEE_PHASE;
            meleeSailorsAttack();
            return;
        }
    }
    // STAGE_ENEMY_FLEE has no branch: the computer retreats by other roads.
    doNextBattleStage();
}

// Despite the name, orders are cleared only when a peasant was selected; otherwise the order given
// earlier in the turn stays. The buttons are activated last, after the panel is set up and the
// selection is settled.
void LandBattle::resetHeroOrders() {
    LandButtonsPanel* bar = commandBar();
    if (bar) bar->setupMiniPanel();
    if (peasantSelected) {
        heroOrders.clear();
        heroTroopsSelected = heroTroopsTargeted = 0;
        peasantSelected = false;
    }
    if (bar) bar->activateButtons();
}

void LandBattle::doBattleChatter() {
    // A draw of 80 or less stays silent, so about one wrap in five gets further.
    if (snippets::randomBetween(1, 100, RandomStreams::cosmetic()) <= CHATTER_ABOVE) return;
    if (mySailorsArray.empty() || combatRound <= 1) return;
    // Index 0 is left out of the draw. With a single figure the range is 1 to 0, and the bounds
    // test below turns that into silence.
    const int index = snippets::randomBetween(1, int(mySailorsArray.size()) - 1, RandomStreams::cosmetic());
    if (index < 1 || index >= int(mySailorsArray.size())) return;
    if (const auto& figure = mySailorsArray[std::size_t(index)]) figure->doChatter();
}

void LandBattle::mySquadYell() {
    SoundManager* s = sounds();
    const SailorObject* hero = game().playerCaptainObject.get();
    if (!s || !hero) return;
    s->playSound("battleFoley", 0.5, 999);
    s->playSound("squadYell" + std::to_string(hero->characterNum), 1, 1, -1);
}

void LandBattle::enemySquadYell() {
    SoundManager* s = sounds();
    const SailorObject* enemy = game().computerCaptainObject.get();
    if (!s || !enemy) return;
    if (enemy->isMonster)
        s->playSound(enemy->colossusSound, 1, 1, 1);
    else
        s->playSound("squadYell" + std::to_string(enemy->characterNum), 1, 1, 1);
}

void LandBattle::addBloodSplat(int xpos, int ypos, int cType, int chw, int cw, int amt, int cNum) {
    if (!GlobalVars::fancyEffectsOn || !debrisLayer) return;
    RandomSource& looks = RandomStreams::cosmetic();
    // At least two splats are laid: an amt of 3 gives two to four.
    const int bursts = snippets::randomBetween(1, amt, looks) + 1;
    bool moving = false;
    for (int i = 0; i < bursts; ++i) {
        // The flag is never set back, so once one splat moves, all later ones of this call move
        // too.
        if (snippets::coinFlip(0.5, looks)) moving = true;
        auto splat = std::make_shared<BloodSplat>(moving, cNum == UNDEAD_LEADER);
        double x = xpos, y = ypos;
        // A captain's splats all land exactly on the given point; other types are scattered around
        // it.
        if (cType != CharacterTypes::CAPTAIN) {
            x += snippets::randomBetween(-chw, cw, looks);
            y += snippets::randomBetween(-chw, cw, looks);
        }
        splat->setPosition(x, y);
        debrisLayer->addChild(splat);
    }
}

void LandBattle::addBigBloodStain(int xpos, int ypos, int cType) {
    if (!GlobalVars::fancyEffectsOn || !debrisLayer) return;
    RandomSource& looks = RandomStreams::cosmetic();
    auto splat = std::make_shared<BloodSplat>(true, false);
    double x = xpos, y = ypos;
    // A colossus is large, so its stain is spread out: a ypos of 400 gives a y between 250 and
    // 390. Other types are stained at the exact point.
    if (cType == CharacterTypes::COLOSSUS_TROOP) {
        x += snippets::randomBetween(-50, 50, looks);
        y -= snippets::randomBetween(10, 150, looks);
    }
    splat->setPosition(x, y);
    debrisLayer->addChild(splat);
}
