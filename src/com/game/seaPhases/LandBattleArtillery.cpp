// The siege artillery: the field catapults' armour and repair, the field
// and castle volleys, where each castle shot goes, and what a boulder does
// when it comes down on the field. The walls' side is LandBattleWalls.cpp.
#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/BoulderTarget.h"
#include "com/game/misc/CatapultArcs.h"
#include "com/game/misc/CatapultTargets.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaItems/Boulder.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/PEXParticles.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/Tween.h"

namespace {
// The order of these frames matters: the tally counts a catapult as intact when its frame is below
// DESTROYED_FRAME, so ready and fired both count and a wreck does not.
constexpr int READY_FRAME = 0, FIRED_FRAME = 1, DESTROYED_FRAME = 2;
constexpr double REPAIR_TALLY_MS = 500, REPAIR_DONE_MS = 2000, REPAIR_BUBBLES_X = 40, REPAIR_BUBBLES_S = 1;
constexpr int REPAIR_BUBBLES_FRAME = 1;
// The field volley: catapult 1 moves up and fires, the others follow in their rows.
constexpr double MOVE_SECONDS = 0.5, SECOND_DELAY_S = 0.25, THIRD_DELAY_S = 0.5, ROW_STEP = 100;
// These times are set against the move tweens. Catapult 1 stops at 500 ms and fires at 550;
// catapult 2 starts at 250 ms, stops at 750 and fires at 800. Lengthening MOVE_SECONDS means
// moving these too, or the stones leave from catapults still on the way.
constexpr double FIRST_FIRES_MS = 550, OTHERS_FIRE_MS = 800, VOLLEY_DONE_MS = 3500;
constexpr double MOVE_WOBBLE_S = 1.0 / 16, WOBBLE_HEIGHT = 1.02;
constexpr int MOVE_WOBBLES = 4;
constexpr double HIT_WOBBLE_S = 0.25, HIT_WOBBLE_DELAY_S = 2;
constexpr int HIT_WOBBLES = 12;
// The castle's volley, by section.
constexpr double LEFT_FIRES_MS = 250, MIDDLE_FIRES_MS = 550, RIGHT_FIRES_MS = 750;
constexpr double LAUNCH_MS = 200, DAMAGE_MS = 200;
// Upper limit on random tries for a soldier, so a field with nobody fit to aim at cannot loop
// forever.
constexpr int SOLDIER_DRAWS = 100;
constexpr double CATAPULT_SHOT_CHANCE = 0.45;
constexpr double COLOSSUS_ABOVE = 120, SOLDIER_ABOVE = 30, BESIDE_CATAPULT = 20, BELOW_CATAPULT = 40;
constexpr int RALLY_MORALE = 50, RALLY_TIME = 3;
constexpr int CREW_PUSH = 5;
constexpr double WOOD_VOLUME = 0.5;
constexpr int FIRED_SPEECH_SIZE = 1;
constexpr std::uint32_t MISS_COLOUR = 0xFFFFFF;
constexpr int MISS_FRAME = 2;

GameDataObject* game() {
    return GlobalVars::gameDataObject.get();
}
OverlayPanel* panels() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
}
SoundManager* sounds() {
    return GlobalVars::gameSounds.get();
}
void play(const std::string& key, double volume = 1) {
    if (SoundManager* s = sounds()) s->playSound(key, volume);
}
// The stretched height is worked out from the scale at the time of the call, not when the delay
// ends: a scaleY of 1 gives a target of 1.02.
void wobble(platform::MovieClip& c, double seconds, int times, double delay,
            const platform::LifeToken& owner) {
    platform::Tween::to(c, seconds, {{"scaleY", c.scaleY() * WOBBLE_HEIGHT}}, "easeOutElastic")
        ->delay(delay)
        .yoyo(true)
        .repeat(times)
        .owner(owner);
}
} // namespace

// --- Armour ---

void LandBattle::setCatapultsToStartingStrength() {
    // One catapultArmour is added to what each catapult has left, not put in its place: with
    // armour 100, a catapult at 40 goes to 140 and one at 0 to 100. The first gets it whatever
    // maxLandCatapults says; the second and third only if the count reaches them.
    catapultStrength1 += catapultArmour;
    if (maxLandCatapults > 1) catapultStrength2 += catapultArmour;
    if (maxLandCatapults > 2) catapultStrength3 += catapultArmour;
    tallyCatapultStrength();
}

// Rebuilds the totals from the three armour values and the clip frames. It also writes the intact
// count into maxLandCatapults and the attacking leader's army, so armour and frames must be up to
// date before the call.
void LandBattle::tallyCatapultStrength() {
    catapultStrength = std::max(0, catapultStrength1 + catapultStrength2 + catapultStrength3);
    // Uses the count left by the previous tally, because maxLandCatapults is replaced only further
    // down. With armour 100 and one of three catapults just wrecked, this call gives 300 and the
    // next one 200.
    catapultStrengthMax = catapultArmour * maxLandCatapults;
    int intact = 0;
    for (const auto& c : {catapultLand1, catapultLand2, catapultLand3})
        if (c && c->currentFrame() < DESTROYED_FRAME) ++intact;
    // A catapult lost here is lost from the leader's army.
    if (SailorObject* att = attacker()) att->catapults = intact;
    maxLandCatapults = intact;
    updateAttackerSiegeBars();
}

void LandBattle::doFixCatapult(bool hero) {
    if (hero) catapultsMendedThisTurn = true;
    play("armoury");
    consumeEssence(hero);
    // The tally inside this call still sees the wrecked frames, since they are set to ready only
    // in the loop below. That is why a second tally follows later.
    setCatapultsToStartingStrength();
    for (int n = 1; n <= FIELD_CATAPULTS; ++n) {
        // The first catapult is mended even when the count is 0, so a side that has lost them all
        // gets one back.
        if (n > 1 && maxLandCatapults < n) break;
        platform::MovieClip* c = fieldCatapult(n);
        if (!c) continue;
        c->setCurrentFrame(READY_FRAME);
        if (GlobalVars::fxParticleLayer)
            GlobalVars::fxParticleLayer->addParticle(REPAIR_BUBBLES_FRAME, c->x() + REPAIR_BUBBLES_X, c->y(),
                                                     PEXParticles::HEALING_BUBBLES, REPAIR_BUBBLES_S);
    }
    // Counts again now that the mended frames show as intact, which puts the repaired catapult
    // back into the leader's army. It comes well before the turn ends at REPAIR_DONE_MS.
    later(REPAIR_TALLY_MS, [this] { tallyCatapultStrength(); });
    // The repair is the side's siege action: the turn goes on as after any siege order,
    // and the siege stage does not throw the last order's stones again.
    siegeTurnDoneAfter(REPAIR_DONE_MS);
}

// --- The volleys ---

void LandBattle::moveCatapult(bool atCastle, bool heroTurn) {
    play("CatapultMove");
    if (catapultTarget == CatapultTargets::MISC)
        catapultTarget =
            standingSection(leftWallStrength, middleWallStrength, rightWallStrength, RandomStreams::game());
    // Height of the first catapult's row, which depends on the section under fire. With the castle
    // top at 200, the left section gives 260, the middle 300 and the right 380.
    double height = castleTop() + 100;
    if (catapultTarget == CatapultTargets::LEFT) {
        height = castleTop() + 60;
    } else if (catapultTarget == CatapultTargets::RIGHT) {
        height = castleTop() + 180;
    } else {
        // Anything but left or right is stored as middle. The shots read catapultTarget again when
        // they fire, so it has to agree with the row chosen here.
        catapultTarget = CatapultTargets::MIDDLE;
    }
    // Only fired catapults are reset to ready. A wreck keeps its frame, or the next tally would
    // count it as intact.
    for (int n = 1; n <= FIELD_CATAPULTS; ++n) {
        if (n > 1 && maxLandCatapults < n) break;
        if (platform::MovieClip* c = fieldCatapult(n); c && c->currentFrame() == FIRED_FRAME)
            c->setCurrentFrame(READY_FRAME);
    }
    GameDataObject* g = game();
    const SailorObject* side = g ? (heroTurn ? g->myCaptainObject : g->computerCaptainObject).get() : nullptr;
    const int owned = side ? side->catapults : 0;
    // Starts one catapult's move and sets its shot. The delayed call keeps only the number and
    // looks the clip up again when it fires, so a clip that has gone by then is skipped. It
    // captures by value because it runs after this method has returned.
    auto moveUp = [&](int n, double toY, double delay, double firesMs) {
        platform::MovieClip* c = fieldCatapult(n);
        if (!c) return;
        platform::Tween::to(*c, MOVE_SECONDS, {{"y", toY}}, "easeInOutQuart")
            ->delay(delay)
            .owner(battleLife_.token());
        wobble(*c, MOVE_WOBBLE_S, MOVE_WOBBLES, delay, battleLife_.token());
        later(firesMs, [this, n, atCastle] {
            if (platform::MovieClip* shooter = fieldCatapult(n)) fireCatapult(shooter, atCastle);
        });
    };
    moveUp(1, height, 0, FIRST_FIRES_MS);
    // Each further catapult stands one ROW_STEP lower: a first row at 300 puts the second at 400
    // and the third at 500.
    if (owned > 1) moveUp(2, height + ROW_STEP, SECOND_DELAY_S, OTHERS_FIRE_MS);
    if (owned > 2) moveUp(3, height + 2 * ROW_STEP, THIRD_DELAY_S, OTHERS_FIRE_MS);
    siegeTurnDoneAfter(VOLLEY_DONE_MS);
}

// The castle fires one volley per setting of castleFiredCatapults. A call made while the flag is
// set throws nothing and ends the siege turn at once.
void LandBattle::fireCastleCatapults() {
    if (castleFiredCatapults) {
        doSiegeTurnDone();
        return;
    }
    castleFiredCatapults = true;
    auto fireAfter = [this](double ms, platform::MovieClip* c) {
        if (!c) return;
        later(ms, [this, c] { fireCatapult(c, false); });
    };
    // A section's catapult fires only while its wall has strength left. Even if none can fire, the
    // turn still ends after VOLLEY_DONE_MS.
    if (leftWallStrength > 0) fireAfter(LEFT_FIRES_MS, catapultLeft.get());
    if (middleWallStrength > 0) fireAfter(MIDDLE_FIRES_MS, catapultMiddle.get());
    if (rightWallStrength > 0) fireAfter(RIGHT_FIRES_MS, catapultRight.get());
    siegeTurnDoneAfter(VOLLEY_DONE_MS);
}

// --- One shot ---

void LandBattle::fireCatapult(platform::MovieClip* whichCatapult, bool atCastle) {
    if (!whichCatapult) return;
    const bool playerAttacks = !playerBesieged;
    // An attacker whose catapults have no armour left between them throws nothing, and his army
    // rallies instead. The turn's end does not depend on the shot, as the volley has its own
    // timer.
    if (atCastle && catapultStrength == 0) {
        doArmyTaunt(playerAttacks);
        return;
    }
    whichCatapult->setCurrentFrame(FIRED_FRAME);
    // The player's damage is the hero's, the computer's the enemy's.
    const bool shooterIsPlayer = atCastle == playerAttacks;
    // The player is shooting when he attacks and the stone goes at the castle, or when he defends
    // and it goes at the field. Comparing the two flags covers both cases.
    const int damage = shooterIsPlayer ? heroCatapultDamage : enemyCatapultDamage;

    double aimX = 0, aimY = 0;
    std::string boulderTarget;
    if (atCastle) {
        boulderTarget = BoulderTarget::WALL;
        struct Aim {
            double attackX, defendX, y;
        };
        // The x offsets have opposite signs because the castle is mirrored when the player
        // defends. For the right section with castleStartX at 600, an attacking player aims at 860
        // and an attacking computer at 220.
        const Aim aim = catapultTarget == CatapultTargets::LEFT    ? Aim{125, -245, 50}
                        : catapultTarget == CatapultTargets::RIGHT ? Aim{260, -380, 214}
                                                                   : Aim{160, -280, 200};
        aimX = castleStartX + (playerAttacks ? aim.attackX : aim.defendX);
        aimY = castleTop() + aim.y;
    } else {
        const CastleShot shot = castleTarget(castleTargeting(), RandomStreams::game());
        // With no one to aim at, the gate is opened instead of a stone being thrown. The catapult
        // already shows its fired frame by then.
        if (shot.giveUp) {
            doOpenTheGate();
            return;
        }
        aimX = shot.x;
        aimY = shot.y;
        boulderTarget = shot.boulderTarget;
    }

    // Where the stone starts beside the catapult. It is 32 to the right when the player attacks;
    // otherwise -32 + 60 = 28 for a shot at the castle and -32 - 20 = -52 for one at the field.
    double dx = playerAttacks ? 32 : -32;
    if (!playerAttacks) dx += atCastle ? 60 : -20;
    const double dy = atCastle ? -10 : 10;
    const SailorObject* shooter = atCastle ? attacker() : defender();
    const int look = shooter ? shooter->catapultTroopsLevel : 1;
    auto boulder = std::make_shared<Boulder>(UNumber::toInt(whichCatapult->x() + dx),
                                             UNumber::toInt(whichCatapult->y() + dy), UNumber::toInt(aimX),
                                             UNumber::toInt(aimY), look, atCastle, damage);
    addChild(boulder);
    // A defender never chooses an arc: the castle's stones fly low.
    const std::string arc = atCastle ? catapultPower : CatapultArcs::LOW;
    // The arc and target are copied now, so a change to catapultPower during the wait does not
    // alter this stone. The captured pointer keeps the boulder alive until launch.
    later(LAUNCH_MS, [this, boulder, arc, boulderTarget] { launchBoulder(boulder, arc, boulderTarget); });
}

// Chooses the castle's target from the snapshot and the random source alone, touching no battle
// state. The order is a colossus on its turn, then perhaps a catapult, then a figure. If no
// colossus is found, the choice goes on as on any other turn.
LandBattle::CastleShot LandBattle::castleTarget(const CastleTargeting& in, RandomSource& rules) {
    CastleShot shot;
    const auto& figures = in.figures;
    if (in.colossusTurn) {
        for (std::size_t i = 0; i < figures.size(); ++i) {
            if (!figures[i].present || !figures[i].colossus) continue;
            shot.x = figures[i].x;
            shot.y = figures[i].y - COLOSSUS_ABOVE;
            shot.boulderTarget = BoulderTarget::figure(static_cast<int>(i));
            return shot;
        }
    }
    // The strength test comes first, so no random number is drawn when there is no catapult to
    // hit. Changing the order would shift the later draws from the same stream.
    if (in.catapultStrength > 0 && snippets::coinFlip(CATAPULT_SHOT_CHANCE, rules)) {
        // The struck catapult is the highest intact one, wherever the stone is seen to fall.
        shot.boulderTarget = in.armour[2] > 0   ? BoulderTarget::CATAPULT_LAND_3
                             : in.armour[1] > 0 ? BoulderTarget::CATAPULT_LAND_2
                                                : BoulderTarget::CATAPULT_LAND_1;
        // This draw settles only where the stone falls, while the damage follows boulderTarget
        // above. The limits keep drawn - 1 inside catapultAt even when the count is 0 or above
        // FIELD_CATAPULTS.
        const int drawn = std::clamp(snippets::randomBetween(1, std::max(1, in.maxLandCatapults), rules), 1,
                                     FIELD_CATAPULTS);
        const platform::Point at = in.catapultAt[drawn - 1];
        const double side = drawn == 2   ? BESIDE_CATAPULT
                            : drawn == 1 ? (in.playerAttacks ? -BESIDE_CATAPULT : BESIDE_CATAPULT)
                                         : (in.playerAttacks ? BESIDE_CATAPULT : -BESIDE_CATAPULT);
        shot.x = at.x + side;
        shot.y = at.y + BELOW_CATAPULT;
        return shot;
    }
    if (figures.empty()) {
        shot.giveUp = true;
        return shot;
    }
    int chosen = -1;
    // A lone figure needs no draw, so a leader on his own can be the target.
    if (figures.size() == 1) {
        chosen = 0;
    } else {
        const int last = static_cast<int>(figures.size()) - 1;
        // Draws may repeat, so a fit soldier can in principle be missed. If the draw is even and
        // one figure in ten is fit, 100 misses in a row have a chance of about 0.003 per cent.
        for (int draw = 0; draw < SOLDIER_DRAWS && chosen < 0; ++draw) {
            const int i = snippets::randomBetween(0, last, rules);
            const FieldFigure& f = figures[i];
            if (f.present && !f.dead && !f.atWall && !f.leader) chosen = i;
        }
        // Nobody fit to aim at: the leader, if he stands first, else nothing.
        if (chosen < 0 && figures[0].present && figures[0].leader) chosen = 0;
    }
    // The negative test must stay first, as it guards the index in the second.
    if (chosen < 0 || !figures[chosen].present) {
        shot.giveUp = true;
        return shot;
    }
    const FieldFigure& f = figures[chosen];
    shot.x = f.x;
    // A smaller y is higher up. For a figure at y 400 the aim is 370, or 250 for a colossus.
    shot.y = f.y - SOLDIER_ABOVE - (f.colossus ? COLOSSUS_ABOVE : 0);
    shot.boulderTarget = BoulderTarget::figure(chosen);
    return shot;
}

LandBattle::CastleTargeting LandBattle::castleTargeting() const {
    CastleTargeting in;
    in.playerAttacks = !playerBesieged;
    in.colossusTurn = catapultsTargetColossus;
    in.catapultStrength = catapultStrength;
    in.armour[0] = catapultStrength1;
    in.armour[1] = catapultStrength2;
    in.armour[2] = catapultStrength3;
    in.maxLandCatapults = maxLandCatapults;
    for (int n = 1; n <= FIELD_CATAPULTS; ++n)
        if (const platform::MovieClip* c = fieldCatapult(n)) in.catapultAt[n - 1] = {c->x(), c->y()};
    for (const auto& figure : playerBesieged ? enemySailorsArray : mySailorsArray) {
        FieldFigure f;
        // An empty slot is still recorded, marked as not present. Skipping it would shift the
        // later positions, and boulderDamageCrew uses the chosen position as an index into the
        // same list.
        f.present = figure != nullptr;
        if (figure) {
            f.dead = figure->isDead;
            f.atWall = figure->closeToWall;
            f.leader = figure->cType == CharacterTypes::CAPTAIN;
            f.colossus = figure->cType == CharacterTypes::COLOSSUS_TROOP;
            f.x = figure->x();
            f.y = figure->y();
        }
        in.figures.push_back(f);
    }
    return in;
}

void LandBattle::launchBoulder(const std::shared_ptr<Boulder>& boulder, const std::string& cPower,
                               const std::string& boulderTarget) {
    // The sound is picked from the cosmetic stream, so it uses up none of the draws that decide
    // the battle.
    play(snippets::coinFlip(0.5, RandomStreams::cosmetic()) ? "Catapult1" : "Catapult2");
    boulder->launchBoulder(cPower, boulderTarget);
}

void LandBattle::doArmyTaunt(bool isHero) {
    if (LandButtonsPanel* bar = commandBar())
        bar->showEnemyOrders("They have destroyed our catapult!", FIRED_SPEECH_SIZE);
    if (SailorObject* leader = attacker()) leader->changeMorale(RALLY_MORALE);
    for (const auto& figure : isHero ? mySailorsArray : enemySailorsArray)
        if (figure && !figure->isDead) figure->boostMorale(true, RALLY_TIME);
}

// --- Landing on the field ---

void LandBattle::doBoulderLanded(bool hitTheTarget, int xpos, int ypos, int damageAmt, bool atCastle,
                                 const std::string& boulderTarget) {
    // A miss does no damage and ends here. The landing point is turned into global coordinates
    // because the text is added to the world menu, not to the battle.
    if (!hitTheTarget) {
        if (GlobalVars::worldMenu) {
            const platform::Point at = localToGlobal({double(xpos), double(ypos)});
            GlobalVars::worldMenu->addStatText(int(at.x), int(at.y), 0, MISS_COLOUR, MISS_FRAME, "MISS");
        }
        return;
    }
    later(DAMAGE_MS, [this, damageAmt, atCastle, boulderTarget] {
        if (atCastle)
            boulderDamageWall(damageAmt, boulderTarget);
        else
            boulderDamageCrew(damageAmt, boulderTarget);
    });
}

// The target is either one of the three catapult names or a figure's position in the attacker's
// list written as a number. The names are tried first, and text that fits neither hurts nobody.
void LandBattle::boulderDamageCrew(int damageAmt, const std::string& boulderTarget) {
    const std::string catapults[] = {BoulderTarget::CATAPULT_LAND_1, BoulderTarget::CATAPULT_LAND_2,
                                     BoulderTarget::CATAPULT_LAND_3};
    int* armour[] = {&catapultStrength1, &catapultStrength2, &catapultStrength3};
    bool struckCatapult = false;
    for (int n = 1; n <= FIELD_CATAPULTS; ++n) {
        if (boulderTarget != catapults[n - 1]) continue;
        struckCatapult = true;
        if (platform::MovieClip* c = fieldCatapult(n))
            wobble(*c, HIT_WOBBLE_S, HIT_WOBBLES, HIT_WOBBLE_DELAY_S, battleLife_.token());
        *armour[n - 1] -= damageAmt;
        // Armour stops at zero: 30 left and 50 damage gives 0 and a wreck. A negative value would
        // otherwise eat into the other catapults' share of the total.
        if (*armour[n - 1] <= 0) {
            *armour[n - 1] = 0;
            catapultLandDestroyed(n);
        }
        // After a loss this is the second tally in a row, and it brings catapultStrengthMax down
        // to the new count.
        tallyCatapultStrength();
    }
    if (!struckCatapult) {
        auto& list = attackerFigures();
        char* end = nullptr;
        const long index = std::strtol(boulderTarget.c_str(), &end, 10);
        // The whole text has to be read as a number, so an empty string, "-1" and "7x" are
        // refused. The size and null checks that follow cover a list with fewer figures or an
        // empty slot.
        const bool isIndex = !boulderTarget.empty() && *end == '\0' && index >= 0;
        if (isIndex && index < static_cast<long>(list.size()) && list[index]) {
            Sailor& figure = *list[index];
            auto hurt = [&figure](int amount) {
                figure.takeDamage(amount);
                if (figure.myCaptainObject && figure.myCaptainObject->currentHealth <= 0) figure.doDeath();
            };
            if (figure.cType == CharacterTypes::CAPTAIN) {
                // Halves round up, so 25 damage costs a captain 13. The same stone costs a
                // colossus 37.5, rounded up to 38.
                hurt(UNumber::ceilToInt(damageAmt / 2.0));
            } else if (figure.cType == CharacterTypes::COLOSSUS_TROOP) {
                hurt(UNumber::ceilToInt(1.5 * damageAmt));
            } else {
                // A stone is death to a common soldier.
                figure.sailorMustDie = true;
                figure.doPushed(CREW_PUSH);
            }
        }
        if (SailorObject* leader = attacker()) leader->countCrew(false);
    }
    // The fixed "0" before the number gives names from 01 to 06 and would suit no more than nine
    // sounds.
    play("WoodDestruction0" + std::to_string(snippets::randomBetween(1, 6, RandomStreams::cosmetic())),
         WOOD_VOLUME);
    updateCastleSiegeBars();
}

void LandBattle::catapultLandDestroyed(int cNum) {
    if (platform::MovieClip* c = fieldCatapult(cNum)) c->setCurrentFrame(DESTROYED_FRAME);
    // The frame must be set to destroyed before this tally, which finds the losses by frame. The
    // message below then reads the army's count after the loss.
    tallyCatapultStrength();
    if (playerBesieged) return;
    const GameDataObject* g = game();
    const bool stillHas = g && g->myCaptainObject && g->myCaptainObject->catapults > 0;
    if (GlobalVars::currentMenu)
        GlobalVars::currentMenu->addPopupText(
            stillHas ? "A catapult was destroyed!" : "Our last catapult was destroyed!", PopupTypes::NORMAL);
}

// --- Helpers ---

platform::MovieClip* LandBattle::fieldCatapult(int n) const {
    // Catapults are numbered from 1. Other numbers give null, as does a catapult that is not
    // there, so callers test the result.
    switch (n) {
    case 1:
        return catapultLand1.get();
    case 2:
        return catapultLand2.get();
    case 3:
        return catapultLand3.get();
    default:
        return nullptr;
    }
}

double LandBattle::castleTop() const {
    return castle ? castle->y() : castleY;
}

// Returns the live list, not a copy. It must pick the same side as castleTargeting, or a stone
// aimed at one figure would strike another.
std::vector<std::shared_ptr<Sailor>>& LandBattle::attackerFigures() {
    return playerBesieged ? enemySailorsArray : mySailorsArray;
}

void LandBattle::siegeTurnDoneAfter(double ms) {
    // The stage number is noted when the order is given and compared when the timer runs out. If
    // it was 4 and is now 5, the timer does nothing, so a stage that has already moved on is not
    // ended a second time.
    const int epoch = stageEpoch();
    later(ms, [this, epoch] {
        // An advance from elsewhere (the watchdog, an order) has already moved the stage on.
        if (epoch == stageEpoch()) doSiegeTurnDone();
    });
}

void LandBattle::updateAttackerSiegeBars() {
    OverlayPanel* p = panels();
    if (!p) return;
    if (ScrollBattle* scroll = (playerBesieged ? p->enemyScrollBattle : p->heroScrollBattle).get())
        scroll->updateSiegeBars();
}
