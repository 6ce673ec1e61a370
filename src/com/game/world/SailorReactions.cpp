// What the battle's powers do to one figure: the four strikes (lightning,
// critters, airstrike, iron gauntlets), raising the fallen as undead, and
// healing. The battle picks the figures and the amounts; the figure shows
// the effect and applies it.
#include <algorithm>

#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorField.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/particles/SpecialFX.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/tween/Tween.h"

using namespace sailorfield;

namespace {
constexpr int BOLT_SPREAD = 20, BOLT_ABOVE = 550, BOLT_FPS = 60;
constexpr double BOLT_SCALE = 1.5;
constexpr double IMPACT_SCALE = 0.76;
constexpr int IMPACT_FPS = 30;
constexpr int FIREWORK_ABOVE = 30, FIREWORK_FPS = 30;
constexpr double FIREWORK_SCALE = 0.5;
constexpr int LIGHTNING_BLOOD = 2, CRITTER_BLOOD = 1, IMPACT_BLOOD = 2;
// Troop type 0 scatters the splats around the figure.
constexpr int SCATTERED_BLOOD = 0;
// More than any record holds: healed to the top.
constexpr int FULL_HEAL = 10000;

void effect(int kind, double x, double y, double scale, int fps) {
    if (GlobalVars::gameParticleLayer)
        GlobalVars::gameParticleLayer->addSpecialFX(kind, int(x), int(y), 0, scale, fps);
}

// A raised soldier back in the ranks is no longer among the battle's losses;
// one the army has no room for stays lost, and booked so.
void rejoinTheArmy(SailorObject& side, int kind) {
    const int* count = side.troopCount(kind);
    const int before = count ? *count : 0;
    side.addCrew(kind);
    if (count && *count > before) LandBattle::unbookLoss(side, kind);
}

// The side's heart (or boss) gauge, redrawn from the record given.
void redrawHeart(bool player, const SailorObject& record) {
    OverlayPanel* p = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    ScrollBattle* scroll = p ? (player ? p->heroScrollBattle : p->enemyScrollBattle).get() : nullptr;
    if (scroll && scroll->heartBar) scroll->heartBar->updateBar(record.currentHealth, record.maxHealth);
}

// A leader, a colossus or a monster: powers take a share of its health.
bool isHard(const Sailor& s) {
    return s.cType == CharacterTypes::CAPTAIN || s.cType == CharacterTypes::COLOSSUS_TROOP ||
           s.myCaptainObject->isMonster;
}

// The wound (through takeDamage, so a leader behind unbroken walls is
// spared and a killed figure is pushed) and the blood that follows it.
void strike(Sailor& s, int damage, double hardShare, int bloodType, int bloodAmount) {
    const int wound = isHard(s) ? int(s.myCaptainObject->maxHealth * hardShare) : damage;
    s.takeDamage(wound);
    if (GlobalVars::fancyEffectsOn) s.addBloodDamage(bloodType, bloodAmount);
}
} // namespace

void Sailor::doLightningBolted(int damage) {
    if (!myCaptainObject) return;
    effect(SpecialFX::LIGHTNING_BOLT, x() + snippets::randomBetween(-BOLT_SPREAD, BOLT_SPREAD, looks()),
           y() - BOLT_ABOVE, BOLT_SCALE, BOLT_FPS);
    strike(*this, damage, LIGHTNING_SHARE, cType, LIGHTNING_BLOOD);
    // The bolt knocks a man off his feet; a colossus or a monster stands it.
    if (!myCaptainObject->isMonster && cType != CharacterTypes::COLOSSUS_TROOP) doPushed(LIGHTNING_PUSH);
}

void Sailor::doCritter(int damage) {
    if (!myCaptainObject) return;
    strike(*this, damage, CRITTER_SHARE, SCATTERED_BLOOD, CRITTER_BLOOD);
}

void Sailor::doAirstrike(int damage) {
    if (!myCaptainObject) return;
    effect(SpecialFX::BIG_WATER_SPLASH, x(), y(), IMPACT_SCALE, IMPACT_FPS);
    strike(*this, damage, AIRSTRIKE_SHARE, SCATTERED_BLOOD, IMPACT_BLOOD);
}

void Sailor::doIronGauntlet(int damage) {
    if (!myCaptainObject) return;
    effect(SpecialFX::ARMOUR_CLOUD, x(), y(), IMPACT_SCALE, IMPACT_FPS);
    strike(*this, damage, GAUNTLET_SHARE, SCATTERED_BLOOD, IMPACT_BLOOD);
}

void Sailor::doRaiseDead() {
    if (!myCaptainObject) return;
    t1.cancel();
    // A figure still running had not yet left its army's count; one that
    // fled had its flight booked for the hand-back. Either way the flight
    // is undone here, so the battle's end never returns the soldier twice.
    const bool stillCounted = isFleeing && !fledTheBattle;
    if (isFleeing || fledTheBattle) {
        if (LandBattle* b = battle()) {
            auto& fled = isPlayer ? b->playerTroopsFledArray : b->computerTroopsFledArray;
            if (auto it = std::find(fled.begin(), fled.end(), cType); it != fled.end()) fled.erase(it);
        }
    }
    platform::Tween::killTweensOf(this);
    isFleeing = fledTheBattle = false;
    isDead = false;
    isAlive = true;
    sailorMustDie = false;
    undead = returnFromGrave = true;
    if (characterAnim) characterAnim->setFilter(styleGreen);
    SailorObject& record = *myCaptainObject;
    record.doFullHeal();
    setVisible(true);
    setAlpha(1);
    animate(record.ANIMFRAME_FALLING);
    beginArriving();
    effect(SpecialFX::FIREWORK_3, x(), y() - FIREWORK_ABOVE, FIREWORK_SCALE, FIREWORK_FPS);
    if (cType == CharacterTypes::CAPTAIN) redrawHeart(isPlayer, record);
    if (GameDataObject* g = game()) {
        SailorObject* side = (record.isPlayer ? g->playerCaptainObject : g->computerCaptainObject).get();
        if (side && !stillCounted) rejoinTheArmy(*side, cType);
    }
    updateCrewBar();
}

void Sailor::doHeal(int damage) {
    (void)damage;
    if (!myCaptainObject) return;
    SailorObject& record = *myCaptainObject;
    if (record.characterType == CharacterTypes::CAPTAIN ||
        record.characterType == CharacterTypes::COLOSSUS_TROOP)
        record.changeHealth(int(record.maxHealth * 0.5));
    else
        record.changeHealth(FULL_HEAL);
    effect(SpecialFX::FIREWORK_3, x(), y() - FIREWORK_ABOVE, FIREWORK_SCALE, FIREWORK_FPS);
    // The hurting pose ends at the next stand.
    isBleeding = false;
    if (record.characterType == CharacterTypes::CAPTAIN) redrawHeart(isPlayer, record);
}
