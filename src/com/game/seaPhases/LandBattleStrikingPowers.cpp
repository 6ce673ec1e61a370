// The four powers that strike the foe's soldiers: call lightning, iron
// gauntlets, summon critters and airstrike. They share the two steps of
// every power and one strike rule; gauntlets and dragons cast by a
// besieger batter the castle walls instead.
#include <cmath>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/Special.h"
#include "com/game/misc/Weather.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"

namespace {
// Each power has two waits: EFFECT runs from the start of the pictures to the strike, NEXT from
// the strike until the battle goes on.
constexpr double LIGHTNING_EFFECT_MS = 3000, LIGHTNING_NEXT_MS = 4000;
constexpr double GAUNTLETS_EFFECT_MS = 2600, GAUNTLETS_NEXT_MS = 3000;
constexpr double CRITTERS_EFFECT_MS = 2800, CRITTERS_NEXT_MS = 4000;
constexpr double AIRSTRIKE_EFFECT_MS = 3500, AIRSTRIKE_NEXT_MS = 3000;
// Gauntlets: this many, plus one for every ten points of hit chance (rounded up).
constexpr double GAUNTLETS_BASE = 5, GAUNTLETS_PER_CHANCE = 0.1;
constexpr int CRITTERS_PER_DAMAGE = 4, DRAGONS_PER_LEVEL = 2;
constexpr double GAUNTLETS_WALL_SHARE = 1.5;
constexpr double QUAKE_MS = 1000, QUAKE_EVERY_MS = 60, CRITTERS_QUAKE_VOLUME = 0.3;
const char* const WALL_SECTIONS[] = {"left", "middle", "right"};

// Null without game data or a captain; hitChance and damageOf turn that into 0, so a missing
// caster has neither chance nor damage.
SailorObject* record(bool isHero) {
    GameDataObject* g = GlobalVars::gameDataObject.get();
    return g ? (isHero ? g->playerCaptainObject : g->computerCaptainObject).get() : nullptr;
}
double hitChance(bool isHero, int power) {
    const SailorObject* caster = record(isHero);
    return caster ? caster->getSpellHitChance(power) : 0;
}
int damageOf(bool isHero, int power) {
    const SailorObject* caster = record(isHero);
    return caster ? int(caster->getSpellDamage(power)) : 0;
}
void play(const std::string& key, double volume = 1) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key, volume);
}
// The shake needs the world menu, but the sound plays without it.
void quake(double volume) {
    if (GlobalVars::worldMenu) snippets::shakeScreen(GlobalVars::worldMenu, QUAKE_MS, QUAKE_EVERY_MS);
    play("earthquake", volume);
}
// Reads the figure's record without a test, so callers rule out figures that have none beforehand.
bool hardToMiss(const Sailor& figure) {
    return figure.myCaptainObject->isMonster || figure.cType == CharacterTypes::COLOSSUS_TROOP;
}
// The draw comes first, so that every figure tested takes one.
bool passesStrikeTest(const Sailor& figure, double chance) {
    // With a chance of 30, draws of 1 to 30 hit. At 0 every draw misses, and only monsters and
    // colossus troops are struck.
    return snippets::randomBetween(1, 100) <= chance || hardToMiss(figure);
}
} // namespace

// True only in a siege, and only for the side outside the walls: the player when he is not
// besieged, the computer when he is.
bool LandBattle::casterBesieges(bool isHero) const {
    return isSiegeBattle && (isHero ? !playerBesieged : playerBesieged);
}

// The shared strike rule. Each foe is tested once and those hit get the given Sailor reaction with
// the full damage. With sparesTheWall, figures close to the wall are passed over; with fallback, a
// strike that hit nobody gets one more try on a random figure.
void LandBattle::strikeFigures(Figures& whichSailorsArray, bool isHero, int power, bool sparesTheWall,
                               bool fallback, void (Sailor::*reaction)(int)) {
    const double chance = hitChance(isHero, power);
    const int damage = damageOf(isHero, power);
    // The foe's leader is struck whenever he stands on the field, alive.
    const bool foeLeaderOnField = isHero ? computerLeaderInBattle : playerLeaderInBattle;
    auto atTheWall = [sparesTheWall](const Sailor& figure) { return sparesTheWall && figure.closeToWall; };
    int struck = 0;
    for (const auto& figure : whichSailorsArray) {
        if (!figure || !figure->myCaptainObject) continue;
        // The tests run in this order, so the dead and those spared at the wall use up no draw.
        bool hit = !figure->isDead && !atTheWall(*figure) && passesStrikeTest(*figure, chance);
        // A second way in for the captain: it overrides a missed draw and also the shelter of the
        // wall.
        if (!hit && figure->cType == CharacterTypes::CAPTAIN && foeLeaderOnField && !figure->isDead)
            hit = true;
        if (!hit) continue;
        ((*figure).*reaction)(damage);
        ++struck;
    }
    if (struck > 0 || !fallback || whichSailorsArray.empty()) return;
    // Nobody was touched: the power finds one soldier all the same.
    const int index = snippets::randomBetween(0, int(whichSailorsArray.size()) - 1);
    // There is just one pick and no second attempt. If it lands on an empty slot, a colossus, a
    // captain or a spared figure, the power ends without striking anyone.
    const auto& figure = whichSailorsArray[std::size_t(index)];
    if (!figure || !figure->myCaptainObject || figure->cType == CharacterTypes::COLOSSUS_TROOP ||
        figure->cType == CharacterTypes::CAPTAIN || atTheWall(*figure))
        return;
    ((*figure).*reaction)(damage);
}

// --- Call lightning ---

void LandBattle::prepareCallLightning(Figures& whichSailorsArray, bool isHero) {
    addSpecial(isHero, Special::SPECIAL_CLOUD, 1);
    addSpecialQuad(isHero);
    // The array is captured by reference and read only after the wait, so the caller must pass one
    // that lives on, not a temporary.
    powerStep(LIGHTNING_EFFECT_MS,
              [this, &whichSailorsArray, isHero] { doCallLightning(whichSailorsArray, isHero); });
}

void LandBattle::doCallLightning(Figures& whichSailorsArray, bool isHero) {
    fadeSpecialQuad();
    consumeEssence(isHero);
    play("lightningStrike");
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->weather)
        GlobalVars::worldMenu->weather->doLightning();
    // The bolts fall short of soldiers under the castle wall.
    strikeFigures(whichSailorsArray, isHero, tomeOfSpells::CALL_LIGHTNING, true, true,
                  &Sailor::doLightningBolted);
    continueAfter(LIGHTNING_NEXT_MS);
}

// --- Iron gauntlets ---

void LandBattle::prepareIronGauntlets(Figures& whichSailorsArray, bool isHero) {
    // The same sum as in showPowerSpecials, with its own copy of the constants; change both
    // together to keep the counts equal. A chance of 85 gives 13.5, so 14 gauntlets.
    const int n = int(
        std::ceil(GAUNTLETS_BASE + hitChance(isHero, tomeOfSpells::IRON_GAUNTLETS) * GAUNTLETS_PER_CHANCE));
    for (int i = 1; i <= n; ++i)
        addSpecial(isHero, Special::SPECIAL_GAUNTLET, i);
    play("ironGauntlets");
    addSpecialQuad(isHero);
    powerStep(GAUNTLETS_EFFECT_MS,
              [this, &whichSailorsArray, isHero] { doIronGauntlets(whichSailorsArray, isHero); });
}

void LandBattle::doIronGauntlets(Figures& whichSailorsArray, bool isHero) {
    fadeSpecialQuad();
    consumeEssence(isHero);
    const int damage = damageOf(isHero, tomeOfSpells::IRON_GAUNTLETS);
    // A besieger's gauntlets touch no soldier. Each of the three wall sections takes one and a
    // half times the damage, cut to a whole number: 15 becomes 22. The turn then closes through
    // doSiegeTurnDone, and the return keeps continueAfter from running as well.
    if (casterBesieges(isHero)) {
        for (const char* section : WALL_SECTIONS)
            boulderDamageWall(int(damage * GAUNTLETS_WALL_SHARE), section);
        doSiegeTurnDone();
        return;
    }
    strikeFigures(whichSailorsArray, isHero, tomeOfSpells::IRON_GAUNTLETS, false, true,
                  &Sailor::doIronGauntlet);
    continueAfter(GAUNTLETS_NEXT_MS);
}

// --- Summon critters ---

void LandBattle::prepareSummonCritters(Figures& whichSailorsArray, bool isHero) {
    const SailorObject* caster = record(isHero);
    const int n = damageOf(isHero, tomeOfSpells::SUMMON_CRITTERS) * CRITTERS_PER_DAMAGE;
    // Testing the caster in the loop condition guards the read of characterNum; a damage of 3
    // brings 12 critters.
    for (int i = 1; caster && i <= n; ++i)
        addSpecial(isHero, Special::SPECIAL_SUMMON_CRITTERS, caster->characterNum, i);
    addSpecialQuad(isHero);
    powerStep(CRITTERS_EFFECT_MS,
              [this, &whichSailorsArray, isHero] { doSummonCritters(whichSailorsArray, isHero); });
}

void LandBattle::doSummonCritters(Figures& whichSailorsArray, bool isHero) {
    fadeSpecialQuad();
    consumeEssence(isHero);
    quake(CRITTERS_QUAKE_VOLUME);
    // The caster's morale changes by the spell's hit chance, cut to a whole number, whether or not
    // the critters strike anyone.
    if (SailorObject* caster = record(isHero))
        caster->changeMorale(int(caster->getSpellHitChance(tomeOfSpells::SUMMON_CRITTERS)));
    // Behind walls the critters that find nobody go home hungry.
    strikeFigures(whichSailorsArray, isHero, tomeOfSpells::SUMMON_CRITTERS, false, !isSiegeBattle,
                  &Sailor::doCritter);
    continueAfter(CRITTERS_NEXT_MS);
}

// --- Airstrike ---

void LandBattle::prepareAirstrike(Figures& whichSailorsArray, bool isHero) {
    const SailorObject* caster = record(isHero);
    // Two dragons for each spell level, and a meteor with the same number for each dragon; no
    // caster means no pictures.
    const int n = caster ? caster->checkSpells(tomeOfSpells::AIRSTRIKE) * DRAGONS_PER_LEVEL : 0;
    for (int i = 1; i <= n; ++i) {
        addSpecial(isHero, Special::SPECIAL_DRAGON, i);
        addSpecial(isHero, Special::SPECIAL_METEOR, i);
    }
    addSpecialQuad(isHero);
    powerStep(AIRSTRIKE_EFFECT_MS,
              [this, &whichSailorsArray, isHero] { doAirstrike(whichSailorsArray, isHero); });
}

void LandBattle::doAirstrike(Figures& whichSailorsArray, bool isHero) {
    fadeSpecialQuad();
    consumeEssence(isHero);
    quake(1);
    const int damage = damageOf(isHero, tomeOfSpells::AIRSTRIKE);
    // Covers battles in the open and a defender casting from behind his walls. The extra try for a
    // strike that hit nobody is given only in the open.
    if (!casterBesieges(isHero)) {
        strikeFigures(whichSailorsArray, isHero, tomeOfSpells::AIRSTRIKE, false, !isSiegeBattle,
                      &Sailor::doAirstrike);
        continueAfter(AIRSTRIKE_NEXT_MS);
        return;
    }
    // Over the walls: the stones come down on the walls and on the defenders
    // behind them, who are thrown back; their leader is no easier a mark.
    for (const char* section : WALL_SECTIONS)
        boulderDamageWall(damage, section);
    const double chance = hitChance(isHero, tomeOfSpells::AIRSTRIKE);
    // Walks the defenders itself instead of calling strikeFigures, so there is no sure hit on the
    // captain, no shelter at the wall and no extra try when all are missed. The dead are skipped
    // before the draw.
    for (const auto& figure : whichSailorsArray) {
        if (!figure || !figure->myCaptainObject || figure->isDead || !passesStrikeTest(*figure, chance))
            continue;
        figure->doPushed(1);
        figure->doAirstrike(damage);
    }
    // As with the besieger's gauntlets, the siege turn is closed here in place of continueAfter.
    doSiegeTurnDone();
}
