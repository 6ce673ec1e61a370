// The battle powers that work on morale, flight and the dead: the dispatch
// every power passes through, then leadership, cause fear, war drums, raise
// dead and mass heal. Each power is two steps: the first shows it (the
// backdrop, its pictures), the second, on a timer, spends the essence, does
// the work and times the next stage.
#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/misc/Special.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace {
constexpr int UNDEAD_LEADER = 10;
constexpr double VOID_LEADERSHIP_MS = 300;
constexpr double LEADERSHIP_EFFECT_MS = 50, LEADERSHIP_NEXT_MS = 7000;
constexpr int LEADERSHIP_SWAY_TIME = 6;
constexpr double FEAR_EFFECT_MS = 4000, FEAR_FADE_MS = 500, FEAR_NEXT_MS = 3000;
constexpr double DRUMS_EFFECT_MS = 2000, DRUMS_NEXT_MS = 4000;
constexpr int DRUMS_TAUNT_TIME = 3;
constexpr double RAISE_EFFECT_MS = 1000, RAISE_RECOUNT_MS = 500, RAISE_NEXT_MS = 3000;
constexpr double HEAL_EFFECT_MS = 1000, HEAL_NEXT_MS = 2000;

SailorObject* record(bool isHero) {
    GameDataObject* g = GlobalVars::gameDataObject.get();
    return g ? (isHero ? g->playerCaptainObject : g->computerCaptainObject).get() : nullptr;
}
void redrawMorale() {
    OverlayPanel* p = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    if (!p) return;
    for (auto* scroll : {p->heroScrollBattle.get(), p->enemyScrollBattle.get()})
        if (scroll) scroll->updateMorale();
}
void play(const std::string& key) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key);
}
// The undead leader's army hears of it, and is not impressed.
void tellIfUndead(bool casterIsHero, const std::string& line) {
    const SailorObject* opponent = record(!casterIsHero);
    if (opponent && opponent->characterNum == UNDEAD_LEADER && GlobalVars::currentMenu)
        GlobalVars::currentMenu->addPopupText(line, PopupTypes::NORMAL);
}
// A soldier told to run (his own nerve may still hold him): leaders,
// colossi and monsters never run from a power.
void scare(Sailor& figure, double chance) {
    if (figure.isDead || snippets::randomBetween(1, 100) > chance) return;
    if (figure.myCaptainObject->isMonster) return;
    if (figure.cType == CharacterTypes::CAPTAIN || figure.cType == CharacterTypes::COLOSSUS_TROOP) return;
    figure.beginFleeing(0);
}
} // namespace

bool LandBattle::checkSpecialOrders(const std::string& orders) const {
    return BattleOrders::isPower(orders);
}

void LandBattle::doSpecial(bool isHero) {
    (isHero ? heroSpecialUsedThisTurn : enemySpecialUsedThisTurn) = true;
    const std::string& orders = isHero ? heroOrders : enemyOrders;
    Figures& own = isHero ? mySailorsArray : enemySailorsArray;
    Figures& opponents = isHero ? enemySailorsArray : mySailorsArray;
    if (orders == BattleOrders::LEADERSHIP)
        prepareLeadership(own, isHero);
    else if (orders == BattleOrders::CAUSE_FEAR)
        prepareCauseFear(opponents, isHero);
    else if (orders == BattleOrders::WAR_DRUMS)
        prepareWarDrums(isHero);
    else if (orders == BattleOrders::RAISE_DEAD)
        prepareRaiseDead(own, isHero);
    else if (orders == BattleOrders::MASS_HEAL)
        prepareMassHeal(own, isHero);
    else if (orders == BattleOrders::CALL_LIGHTNING)
        prepareCallLightning(opponents, isHero);
    else if (orders == BattleOrders::IRON_GAUNTLETS)
        prepareIronGauntlets(opponents, isHero);
    else if (orders == BattleOrders::SUMMON_CRITTERS)
        prepareSummonCritters(opponents, isHero);
    else if (orders == BattleOrders::AIRSTRIKE)
        prepareAirstrike(opponents, isHero);
}

// A soldier back from the grave (or from his flight) is no longer among the
// battle's losses: his side's record takes back the loss booked when he went.
void LandBattle::unbookLoss(const SailorObject& leader, int kind) {
    GameDataObject* g = GlobalVars::gameDataObject.get();
    if (!g || !g->battleResultObj) return;
    const bool actingSide =
        g->currentCaptainObject && g->currentCaptainObject->characterNum == leader.characterNum;
    BattleSideRecord& side =
        actingSide ? g->battleResultObj->currentCaptainObject : g->battleResultObj->enemyCaptainObject;
    int* lost = kind == CharacterTypes::LIGHT_TROOP      ? &side.deadTroopsLight
                : kind == CharacterTypes::HEAVY_TROOP    ? &side.deadTroopsHeavy
                : kind == CharacterTypes::RANGED_TROOP   ? &side.deadTroopsRanged
                : kind == CharacterTypes::CAVALRY_TROOP  ? &side.deadTroopsCavalry
                : kind == CharacterTypes::COLOSSUS_TROOP ? &side.deadTroopsColossus
                                                         : nullptr;
    if (lost && *lost > 0) --*lost;
}

void LandBattle::powerStep(double ms, std::function<void()> step) {
    // A watchdog that moved the machine on meanwhile has taken the turn
    // from the power: it is neither paid for nor carried out.
    later(ms, [this, epoch = stageEpoch_, step = std::move(step)] {
        if (epoch == stageEpoch_) step();
    });
}

void LandBattle::addSpecial(bool isHero, const std::string& kind, int number, int runningNum) {
    if (specialsLayer) specialsLayer->addChild(std::make_shared<Special>(isHero, kind, number, runningNum));
}

// --- Leadership ---

void LandBattle::prepareLeadership(Figures& whichSailorsArray, bool isHero) {
    // A conquest of the realm knows no rallying cry.
    if (GlobalVars::saveGameObject && GlobalVars::saveGameObject->gameMode == GameModes::CONQUER_THE_REALM) {
        continueAfter(VOID_LEADERSHIP_MS);
        return;
    }
    addSpecialQuad(isHero);
    for (const auto& figure : whichSailorsArray)
        if (figure) figure->getOutOfTheWay(false);
    powerStep(LEADERSHIP_EFFECT_MS,
              [this, &whichSailorsArray, isHero] { doLeadership(whichSailorsArray, isHero); });
}

void LandBattle::doLeadership(Figures& whichSailorsArray, bool isHero) {
    fadeSpecialQuad();
    SailorObject* caster = record(isHero);
    if (caster) caster->changeMorale(int(caster->getSpellHitChance(tomeOfSpells::LEADERSHIP)));
    consumeEssence(isHero);
    if (caster) addSpecial(isHero, Special::SPECIAL_LEADER, caster->characterNum);
    for (const auto& figure : whichSailorsArray)
        if (figure && !figure->isDead) figure->boostMorale(false, LEADERSHIP_SWAY_TIME);
    redrawMorale();
    continueAfter(LEADERSHIP_NEXT_MS);
}

// --- Cause fear ---

void LandBattle::prepareCauseFear(Figures& whichSailorsArray, bool isHero) {
    if (const SailorObject* caster = record(isHero))
        addSpecial(isHero, Special::SPECIAL_REAPER, caster->characterNum);
    addSpecialQuad(isHero);
    powerStep(FEAR_EFFECT_MS, [this, &whichSailorsArray, isHero] { doCauseFear(whichSailorsArray, isHero); });
}

void LandBattle::doCauseFear(Figures& whichSailorsArray, bool isHero) {
    later(FEAR_FADE_MS, [this] { fadeSpecialQuad(); });
    consumeEssence(isHero);
    const SailorObject* caster = record(isHero);
    const double chance = caster ? caster->getSpellHitChance(tomeOfSpells::CAUSE_FEAR) : 0;
    tellIfUndead(isHero, FEARLESS_POPUP);
    for (const auto& figure : whichSailorsArray)
        if (figure && figure->myCaptainObject) scare(*figure, chance);
    continueAfter(FEAR_NEXT_MS);
}

// --- War drums ---

void LandBattle::prepareWarDrums(bool isHero) {
    play("wardrums");
    addSpecialQuad(isHero);
    if (SailorObject* caster = record(isHero)) {
        const int gain = int(caster->getSpellHitChance(tomeOfSpells::WAR_DRUMS));
        caster->changeMorale(gain);
        if (SailorObject* opponent = record(!isHero)) opponent->changeMorale(-(gain / 2));
    }
    for (const auto& figure : isHero ? mySailorsArray : enemySailorsArray)
        if (figure && !figure->isDead) figure->boostMorale(true, DRUMS_TAUNT_TIME);
    powerStep(DRUMS_EFFECT_MS, [this, isHero] { doWarDrums(isHero); });
}

void LandBattle::doWarDrums(bool isHero) {
    fadeSpecialQuad();
    consumeEssence(isHero);
    const SailorObject* caster = record(isHero);
    const double chance = caster ? caster->getSpellDamage(tomeOfSpells::WAR_DRUMS) : 0;
    tellIfUndead(isHero, DRUMLESS_POPUP);
    // A small band's drums reach only as many of the foe as it has men.
    const Figures& opponents = isHero ? enemySailorsArray : mySailorsArray;
    const std::size_t reach =
        std::min(opponents.size(), (isHero ? mySailorsArray : enemySailorsArray).size());
    for (std::size_t i = 0; i < reach; ++i)
        if (const auto& figure = opponents[i]; figure && figure->myCaptainObject) scare(*figure, chance);
    redrawMorale();
    continueAfter(DRUMS_NEXT_MS);
}

// --- Raise dead ---

void LandBattle::prepareRaiseDead(Figures& whichSailorsArray, bool isHero) {
    addSpecialQuad(isHero);
    powerStep(RAISE_EFFECT_MS,
              [this, &whichSailorsArray, isHero] { doRaiseDead(whichSailorsArray, isHero); });
}

void LandBattle::doRaiseDead(Figures& whichSailorsArray, bool isHero) {
    const SailorObject* caster = record(isHero);
    const int rd = std::min(caster ? int(caster->getSpellHitChance(tomeOfSpells::RAISE_DEAD)) : 0,
                            int(whichSailorsArray.size()));
    consumeEssence(isHero);
    play("spellSound8");
    int raised = 0;
    for (const auto& figure : whichSailorsArray) {
        if (raised > rd) break;
        if (!figure || !figure->isDead || figure->cType == CharacterTypes::COLOSSUS_TROOP) continue;
        if (figure->isFleeing && !figure->fledTheBattle) {
            // Caught mid-run: his flight is counted out first, as if he had
            // left the field, so that he comes back like every other.
            platform::Tween::killTweensOf(figure.get());
            figure->doFled();
        }
        // The figure undoes its flight and takes itself back off the losses.
        figure->doRaiseDead();
        ++raised;
    }
    later(RAISE_RECOUNT_MS, [this] { endRaiseDead(); });
    continueAfter(RAISE_NEXT_MS);
}

void LandBattle::endRaiseDead() {
    for (bool side : {true, false})
        if (SailorObject* leader = record(side)) leader->countCrew(false);
}

// --- Mass heal ---

void LandBattle::prepareMassHeal(Figures& whichSailorsArray, bool isHero) {
    addSpecial(isHero, Special::SPECIAL_GODBEAM, 1);
    addSpecialQuad(isHero);
    powerStep(HEAL_EFFECT_MS, [this, &whichSailorsArray, isHero] { doMassHeal(whichSailorsArray, isHero); });
}

void LandBattle::doMassHeal(Figures& whichSailorsArray, bool isHero) {
    const SailorObject* caster = record(isHero);
    const int d = caster ? int(caster->getSpellDamage(tomeOfSpells::MASS_HEAL)) : 0;
    consumeEssence(isHero);
    play("spellSound8");
    // The first share of the list, the last index included; the dead in it
    // are passed over, not made up for.
    const int k = int(whichSailorsArray.size()) * d / 100;
    const int last = std::min(k, int(whichSailorsArray.size()) - 1);
    for (int i = 0; i <= last; ++i)
        if (const auto& figure = whichSailorsArray[std::size_t(i)]; figure && !figure->isDead)
            figure->doHeal(d);
    continueAfter(HEAL_NEXT_MS);
}
