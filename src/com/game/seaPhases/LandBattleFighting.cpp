// Who fights whom: the battler lists of a melee or a volley, the pairing of
// fighters with targets, the marching and arrow sounds, the end of a volley
// and the casualty display. The shuffles are drawn from the game's stream
// (they decide who meets whom); the defend poses and the march's take are
// only seen or heard, so they are cosmetic.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/InfoText.h"
#include "com/game/panels/DeathStatsPanel.h"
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
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/runtime/App.h"

#include <cmath>

namespace {
// Runs an exchange of blows from the choice of fighters to its close. buildBattlersArray fills
// myBattlersArray and enemyBattlersArray, beginTroopAttack hands the fighters their targets, and a
// timer closes the exchange. A melee closes in doMoraleCheck, which ends the turn, unless a
// colossus duel is running; a volley closes in volleyComplete, which moves on to the next stage.
// battlePhase decides how the lists are filled, so it must be right before they are built. The
// later() timers that advance the turn remember stageEpoch() and do nothing once it has changed,
// while those for sounds and the damage display run regardless.
constexpr double DEFEND_POSE_CHANCE = 0.4;
constexpr double MELEE_RETRY_MS = 1000, MORALE_CHECK_MS = 2500;
constexpr double CAVALRY_END_RIDE_MS = 1600;
// The arrows land 1500 ms after the shot and the damage shows 500 ms after that. Only a siege's
// first volley then waits 2000 ms, counted from the landing; other volleys go on at once.
constexpr double VOLLEY_MS = 1500, DAMAGE_SHOW_MS = 500, FIRST_SIEGE_VOLLEY_MS = 2000;
constexpr double ARROW_GAP_MS = 100, ARROWS_PER_ARCHER = 0.2;
constexpr int SMALL_ARMY = 5, MEDIUM_ARMY = 20;
constexpr double MARCH_VOLUME = 0.75, ARROW_VOLUME = 0.5, HERO_PAN = -0.5, ENEMY_PAN = 0.5;
constexpr double CASUALTY_OFFSET_SHARE = 0.058;

GameDataObject* game() {
    return GlobalVars::gameDataObject.get();
}
SoundManager* sounds() {
    return GlobalVars::gameSounds.get();
}
OverlayPanel* panels() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
}
double screenWidth() {
    auto* app = platform::App::current();
    return app ? app->viewport().screenWidthInStage() : GlobalVars::stageW;
}
bool computerIsMonster() {
    const GameDataObject* g = game();
    return g && g->computerCaptainObject && g->computerCaptainObject->isMonster;
}
} // namespace

// Refills both lists from the living figures and returns false when either side has nobody, which
// the melee takes as a reason to retry and the volleys ignore. In a volley isHero names the side
// that shoots; in a melee it only picks which fired flag is looked at.
bool LandBattle::buildBattlersArray(bool isHero) {
    myBattlersArray.clear();
    enemyBattlersArray.clear();
    // A side that has already shot this turn cannot get volley lists again: the phase is switched
    // first, so the lists below are filled by the melee rules.
    if (isHero ? heroArchersFiredThisTurn : enemyArchersFiredThisTurn) battlePhase = BattlePhases::MELEE;
    auto take = [](const std::vector<std::shared_ptr<Sailor>>& from, std::vector<std::shared_ptr<Sailor>>& to,
                   const std::function<bool(const Sailor&)>& fits) {
        for (const auto& figure : from)
            if (figure && !figure->hasDied() && fits(*figure)) to.push_back(figure);
    };
    if (battlePhase == BattlePhases::RANGED_PHASE) {
        // Standing at the wall keeps no one off a volley.
        auto ranged = [](const Sailor& s) { return s.cType == CharacterTypes::RANGED_TROOP; };
        auto aimedAt = [this](int kind) {
            // In a siege the chosen kind is ignored and every living figure on the other side can
            // be hit.
            return [this, kind](const Sailor& s) { return isSiegeBattle || s.cType == kind; };
        };
        if (isHero) {
            take(enemySailorsArray, enemyBattlersArray, aimedAt(heroTroopsTargeted));
            take(mySailorsArray, myBattlersArray, ranged);
        } else {
            take(enemySailorsArray, enemyBattlersArray, ranged);
            take(mySailorsArray, myBattlersArray, aimedAt(enemyTroopsTargeted));
        }
    } else {
        auto sent = [this](int kind, bool leaderOnField) {
            return [this, kind, leaderOnField](const Sailor& s) {
                if (s.closeToWall) return false;
                // Kind 0 stands for no particular kind and lets all of them through.
                if (kind != 0 && s.cType != kind) return false;
                // The leader fights only from the field (a siege puts him there).
                if (kind == CharacterTypes::CAPTAIN && !isSiegeBattle && !leaderOnField) return false;
                return true;
            };
        };
        take(enemySailorsArray, enemyBattlersArray, sent(enemyTroopsSelected, computerLeaderInBattle));
        take(mySailorsArray, myBattlersArray, sent(heroTroopsSelected, playerLeaderInBattle));
    }
    // The poses are drawn from the cosmetic stream, so the number of figures posing does not shift
    // the shuffles below.
    for (auto* list : {&enemyBattlersArray, &myBattlersArray})
        for (const auto& figure : *list)
            if (snippets::coinFlip(DEFEND_POSE_CHANCE, RandomStreams::cosmetic()) && figure->myCaptainObject)
                figure->animate(figure->myCaptainObject->ANIMFRAME_DEFEND);
    const GameDataObject* g = game();
    const bool monsterBattle = g && g->landMonsterBattle > 0;
    // The monster battle's list is a copy: shuffling or clearing it never touches the army.
    if (monsterBattle) enemyBattlersArray = enemySailorsArray;
    // Leaving before the shuffles means that a failed build draws nothing from the game's stream.
    if (enemyBattlersArray.empty() || myBattlersArray.empty()) return false;
    // The enemy list is shuffled before the player's. Both draw from the same stream, so swapping
    // the two lines would change the pairings that a given stream state produces.
    if (!monsterBattle) enemyBattlersArray = snippets::randomizeArray(enemyBattlersArray);
    myBattlersArray = snippets::randomizeArray(myBattlersArray);
    return true;
}

void LandBattle::meleeSailorsAttack() {
    battlePhase = BattlePhases::MELEE_PHASE;
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->killInfoText();
    // When the player's chosen kind is gone, the tests after it are skipped and the lists are not
    // rebuilt. The result is kept because the retry below differs: the player has to order anew,
    // whereas otherwise the computer chooses again.
    const bool heroGone = checkTroopsAreDead(heroTroopsSelected, true);
    if (heroGone || checkTroopsAreDead(enemyTroopsSelected, false) || !buildBattlersArray(true)) {
        // A melee that never finds its pairs ends the turn all the same.
        if (++meleeRetries > MELEE_RETRY_LIMIT) {
            meleeRetries = 0;
            doMoraleCheck();
            return;
        }
        --battleStage; // the next advance runs the melee again
        if (heroGone) {
            resetHeroOrders();
            return;
        }
        if (LandButtonsPanel* bar = commandBar()) bar->doComputerEnemyAI(false);
        continueAfter(MELEE_RETRY_MS);
        return;
    }
    // Only failures in a row count towards the limit, so a melee that finds its pairs starts the
    // count afresh.
    meleeRetries = 0;
    if (heroTroopsSelected == CharacterTypes::COLOSSUS_TROOP &&
        enemyTroopsSelected == CharacterTypes::COLOSSUS_TROOP)
        startColossusFight();
    // Both sides strike from the same pair of lists, so the lists must not be rebuilt between
    // these two calls.
    beginTroopAttack(true, false);
    beginTroopAttack(false, false);
    if (colossusBattleInProgress) return; // the duel's own end ends the turn
    const int epoch = stageEpoch();
    later(MORALE_CHECK_MS, [this, epoch] {
        // If the stage has moved on within the 2500 ms, this check would end a turn that is no
        // longer its own, so it is dropped.
        if (epoch == stageEpoch()) doMoraleCheck();
    });
}

// Deals targets out in turn, starting over when they run out: five attackers against three targets
// get targets 0, 1, 2, 0, 1. With no targets at all the fighters are still started, with a null
// target. The index passed along is the fighter's place in the shuffled list.
void LandBattle::beginTroopAttack(bool isHero, bool isRangedAttack) {
    if (!isRangedAttack) playMarchingSound(isHero);
    if (!isHero && computerIsMonster()) {
        // The monster alone strikes, always hand to hand.
        if (!enemySailorsArray.empty() && !myBattlersArray.empty() && enemySailorsArray.front())
            enemySailorsArray.front()->beginMeleeAttack(myBattlersArray.front().get(), 0);
        return;
    }
    const auto& attackers = isHero ? myBattlersArray : enemyBattlersArray;
    const auto& targets = isHero ? enemyBattlersArray : myBattlersArray;
    std::size_t c = 0;
    for (std::size_t i = 0; i < attackers.size(); ++i) {
        Sailor* fighter = attackers[i].get();
        // A figure at the wall sits this one out but still takes up its target.
        if (fighter && !fighter->closeToWall) {
            Sailor* target = targets.empty() ? nullptr : targets[c].get();
            if (isRangedAttack)
                fighter->beginRangedAttack(target, int(i));
            else
                fighter->beginMeleeAttack(target, int(i));
        }
        // The step stands outside the wall test so that a skipped fighter uses up his target as
        // well, and the others keep the pairing given by their place in the list.
        if (!targets.empty() && ++c >= targets.size()) c = 0;
    }
}

// Gives a complete sound key for monsters, colossi and cavalry, but only a stem for marching
// troops, to which playMarchingSound adds the take number. The size is read from the battler
// lists, so these must be built first: 4 fighters are a small army, 5 to 19 a medium one, 20 or
// more a large one.
std::string LandBattle::marchingSoundFor(bool isHero) const {
    const int kind = isHero ? heroTroopsSelected : enemyTroopsSelected;
    if (kind == CharacterTypes::COLOSSUS_TROOP || (isHero && computerIsMonster())) return "monster_step";
    if (kind == CharacterTypes::CAVALRY_TROOP) return "CavalryCharge";
    const std::size_t n = (isHero ? myBattlersArray : enemyBattlersArray).size();
    return n < SMALL_ARMY ? "march_small_army" : n < MEDIUM_ARMY ? "march_med_army" : "march_large_army";
}

void LandBattle::playMarchingSound(bool isHero) {
    SoundManager* s = sounds();
    const std::string key = marchingSoundFor(isHero);
    if (key == "monster_step") {
        if (s) s->playSound(key);
        return;
    }
    if (key == "CavalryCharge") {
        if (s) s->playSound(key);
        // The closing sound follows the charge by 1600 ms and touches no battle state, so it needs
        // no epoch test.
        later(CAVALRY_END_RIDE_MS, [this] { doCavalryEndRide(); });
        return;
    }
    const int take = snippets::randomBetween(1, 2, RandomStreams::cosmetic());
    if (s) s->playSound(key + std::to_string(take), MARCH_VOLUME, 0, HERO_PAN);
}

void LandBattle::doCavalryEndRide() {
    if (SoundManager* s = sounds()) s->playSound("cavalry_endride");
}

void LandBattle::rangedArchersHeroFire() {
    // The result is not used: a volley without shooters or targets still runs its course, so the
    // turn cannot get stuck here.
    buildBattlersArray(true);
    if (GlobalVars::worldMenu)
        GlobalVars::worldMenu->addInfoText("Your archers fire upon the enemy!", InfoText::COCONUT_ANGRY,
                                           infoX, infoY);
    const int m = 1 + int(std::ceil(double(myBattlersArray.size()) * ARROWS_PER_ARCHER));
    // The bound is inclusive, so m + 1 releases are heard. Twelve archers give 12 * 0.2 = 2.4,
    // rounded up to 3, so m is 4 and five sounds play at 0, 100, 200, 300 and 400 ms.
    for (int k = 0; k <= m; ++k)
        later(k * ARROW_GAP_MS, [this] { playArrowFireSound(HERO_PAN); });
    beginTroopAttack(true, true);
    // Set only after the lists are built; set earlier, it would make buildBattlersArray leave the
    // ranged phase and fill the lists for a melee.
    heroArchersFiredThisTurn = true;
    const int epoch = stageEpoch();
    later(VOLLEY_MS, [this, epoch] {
        if (epoch == stageEpoch()) rangedArchersHeroFireComplete();
    });
}

void LandBattle::rangedArchersEnemyFire() {
    buildBattlersArray(false);
    if (GlobalVars::worldMenu)
        GlobalVars::worldMenu->addInfoText("Enemy archers fire upon you!", InfoText::COCONUT_ANGRY, infoX,
                                           infoY);
    beginTroopAttack(false, true);
    enemyArchersFiredThisTurn = true;
    const int epoch = stageEpoch();
    later(VOLLEY_MS, [this, epoch] {
        if (epoch == stageEpoch()) rangedArchersEnemyFireComplete();
    });
}

void LandBattle::playArrowFireSound(double pan) {
    (void)pan; // every release is heard from the player's side
    if (SoundManager* s = sounds()) s->playSound("arrowFire", ARROW_VOLUME, 0, HERO_PAN);
}

void LandBattle::rangedArchersHeroFireComplete() {
    volleyComplete(ENEMY_PAN);
}

void LandBattle::rangedArchersEnemyFireComplete() {
    volleyComplete(HERO_PAN);
}

// Shared end of both volleys. The damage display is only scheduled here, so outside a siege's
// first volley the next stage begins before the panels appear. Both crews are recounted before the
// turn goes on.
void LandBattle::volleyComplete(double landingPan) {
    if (SoundManager* s = sounds()) s->playSound("arrows_land", 1, 0, landingPan);
    later(DAMAGE_SHOW_MS, [this] { showBattleDamage(); });
    if (GameDataObject* g = game()) {
        if (g->playerCaptainObject) g->playerCaptainObject->countCrew(false);
        if (g->computerCaptainObject) g->computerCaptainObject->countCrew(false);
    }
    // attackerTurnComplete makes the long wait happen once; a later volley finds it set and goes
    // straight to the next stage.
    if (isSiegeBattle && !attackerTurnComplete) {
        // The siege's first volley lets the field settle before the turn goes on.
        attackerTurnComplete = true;
        const int epoch = stageEpoch();
        later(FIRST_SIEGE_VOLLEY_MS, [this, epoch] {
            if (epoch == stageEpoch()) doSiegeTurnDone();
        });
        return;
    }
    doNextBattleStage();
}

void LandBattle::showBattleDamage() {
    // The panels stand two offsets from the centre, or one when that side has a colossus. On a
    // width of 1280 the offset is 74, giving 148 or 74.
    const int off = UNumber::toInt(screenWidth() * CASUALTY_OFFSET_SHARE);
    // These calls also clear the marks of this turn's wounds, so each side is counted once per
    // display and the numbers are kept for both the test and the panel.
    const int heroHurt = getTotalTroopsInjured(true, true);
    const int enemyHurt = getTotalTroopsInjured(false, true);
    OverlayPanel* p = panels();
    const ScrollBattle* heroScroll = p ? p->heroScrollBattle.get() : nullptr;
    const ScrollBattle* enemyScroll = p ? p->enemyScrollBattle.get() : nullptr;
    if ((tempHeroTroopsDead > 0 || heroHurt > 0) && deathStatsPanelPlayer) {
        const bool colossus = heroScroll && heroScroll->hasColossus;
        deathStatsPanelPlayer->setX(GlobalVars::stageWC - (colossus ? off : 2 * off));
        deathStatsPanelPlayer->showPanel(tempHeroTroopsDead, "Troops", heroHurt);
        // The dead are cleared only once they have been shown; without a panel they stay in the
        // count for a later display.
        tempHeroTroopsDead = 0;
    }
    if ((tempEnemyTroopsDead > 0 || enemyHurt > 0) && deathStatsPanelComputer) {
        const bool colossus = enemyScroll && enemyScroll->hasColossus;
        deathStatsPanelComputer->setX(GlobalVars::stageWC + (colossus ? off : 2 * off));
        deathStatsPanelComputer->showPanel(tempEnemyTroopsDead, "Troops", enemyHurt);
        tempEnemyTroopsDead = 0;
    }
    if (p)
        for (ScrollBattle* scroll : {p->heroScrollBattle.get(), p->enemyScrollBattle.get()})
            if (scroll) scroll->updateMorale();
}

// Counts figures below full health. With thisTurnOnly it takes just those marked as hurt this turn
// and removes the mark, so a second call does not report the same wound again; without it nothing
// is changed.
int LandBattle::getTotalTroopsInjured(bool isHero, bool thisTurnOnly) {
    int hurt = 0;
    for (const auto& figure : isHero ? mySailorsArray : enemySailorsArray) {
        if (!figure || !figure->myCaptainObject) continue;
        const SailorObject& record = *figure->myCaptainObject;
        if (record.currentHealth >= record.maxHealth) continue;
        if (thisTurnOnly && !figure->injuredThisTurn) continue;
        ++hurt;
        if (thisTurnOnly) figure->injuredThisTurn = false;
    }
    return hurt;
}

// Goes on only if the battle is still undecided; otherwise no further stage is started from here.
void LandBattle::doSiegeTurnDone() {
    if (checkBattleStillGoing()) doNextBattleStage();
}

// Ends the turn as its last act, after the figures have made their checks, so it must run once per
// turn. Timed callers therefore need to make sure that the turn is still theirs.
void LandBattle::doMoraleCheck() {
    if (OverlayPanel* p = panels())
        for (ScrollBattle* scroll : {p->heroScrollBattle.get(), p->enemyScrollBattle.get()})
            if (scroll) scroll->updateMorale();
    for (const auto& figure : mySailorsArray)
        if (figure) figure->doMoraleCheck();
    for (const auto& figure : enemySailorsArray)
        if (figure && !figure->isDead) figure->doMoraleCheck();
    // (The army's giving up and the flight report come with the end tests.)
    endTurn();
}

void LandBattle::fireBullet(int xpos, int ypos, int targetX, int targetY, int yOffset, bool isBullet) {
    // The arrow's flight in the air comes with the battle's upkeep; the
    // blow it carries is the archer's own, a second later.
    (void)xpos;
    (void)ypos;
    (void)targetX;
    (void)targetY;
    (void)yOffset;
    (void)isBullet;
}

// True only for a captain marked as having left the battle. A monster never counts as a fled
// leader, and a side without a captain in its list gives false.
bool LandBattle::leaderFled(bool isHero) const {
    for (const auto& figure : isHero ? mySailorsArray : enemySailorsArray)
        if (figure && figure->cType == CharacterTypes::CAPTAIN && figure->fledTheBattle &&
            figure->myCaptainObject && !figure->myCaptainObject->isMonster)
            return true;
    return false;
}

// Walks by index, reads the size afresh at each step and holds its own pointer to the figure, so
// the loop stays valid even if an update changes the list or drops the figure.
void LandBattle::updateSpecials() {
    // (The stall watchdog and the decal fade come with the battle's upkeep.)
    for (auto* side : {&mySailorsArray, &enemySailorsArray})
        for (std::size_t i = 0; i < side->size(); ++i)
            if (const auto figure = (*side)[i]) figure->update();
}
