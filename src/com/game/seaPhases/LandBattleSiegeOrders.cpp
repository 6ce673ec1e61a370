// The siege orders of both sides as the stage engine carries them out: the
// dispatch, the ladders, the battering ram, the boiling oil, the siege
// volley and the colossus against the walls. Each ends its stage through
// doSiegeTurnDone. The gate and its roll are in LandBattleSiegeGate.cpp.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/CatapultTargets.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/misc/SiegeOrders.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaItems/BoilingOil.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/particles/SpecialFX.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace {
// A siege order with nobody to carry it out still takes its moment.
constexpr double NOBODY_MS = 2000;
// Ladders: the first run to the foot of the wall, then each rung of the climb.
constexpr double FIRST_RUN_MS = 3000, CLIMB_MS = 2000;
// The value ladderPhase has after its first step from 0; only that step gets the longer run time.
constexpr int FIRST_RUN_PHASE = 1;
// The ram: its run, its place at the gate, the blow and the stage's end.
constexpr double RAM_RUN_S = 1.7, RAM_RUN_SPREAD_S = 0.2, RAM_FROM_EDGE = 290;
// The gap grows with each soldier: the first stands 40 from the gate spot, the second 45, the
// third 50, and each is up to 5 higher or lower than the line.
constexpr int RAM_Y_ATTACKING = 604, RAM_Y_DEFENDING = 596, RAM_CREW_GAP = 40, RAM_CREW_STEP = 5,
              RAM_CREW_SPREAD = 5;
constexpr int RAM_PICTURE_Y_ATTACKING = 544, RAM_PICTURE_Y_DEFENDING = 549, RAM_PICTURE_INDEX = 2;
constexpr double RAM_ROLL_DELAY_S = 0.2, RAM_SWING_BACK = 40;
constexpr double RAM_HIT_MS = 800, RAM_DONE_MS = 2000;
constexpr int RAM_DAMAGE_PER_SOLDIER = 4;
constexpr double RAM_SHAKE_MS = 750, RAM_SHAKE_EVERY_MS = 50, RAM_SHAKE_PX = 5, RAM_NUMBER_ABOVE = 20;
constexpr std::uint32_t DAMAGE_COLOUR = 0xFF3030;
// Oil: heated, then poured; the first five at the wall surely die.
constexpr double OIL_HEATED_MS = 1000, OIL_POUR_LANDS_MS = 800, OIL_POURED_MS = 2000;
constexpr int SURELY_BOILED = 5;
// The colossus: the walk to the wall, the blow, the walk back.
constexpr double SMASH_MAIN_WALL_CHANCE = 0.75;
constexpr int SMASH_DRAWS = 200, SMASH_DAMAGE = 20, SMASH_HIT_RIGHT = 100, SMASH_FX_FPS = 50;
constexpr double SMASH_WALK_S = 0.5, SMASH_BACK_DELAY_S = 1, SMASH_DONE_MS = 1100;
constexpr double SMASH_SHAKE_MS = 500, SMASH_SHAKE_EVERY_MS = 60, SMASH_SHAKE_PX = 10;

// One row per wall section, indexed by the section number 0 to 2, so the order of the rows
// matters. The area name goes on to doBoulderLanded to say which wall is hit.
struct SmashSpot {
    const char* area;
    int x, y, defendX, defendY;
};
// By section, from the castle's place: where the colossus strikes, and the
// shift of that spot when the castle is the player's.
constexpr SmashSpot SMASH_SPOTS[] = {
    {"left", -50, 260, -170, 80},
    {"middle", 30, 380, -250, 50},
    {"right", 60, 440, -360, 30},
};

SoundManager* sounds() {
    return GlobalVars::gameSounds.get();
}
void play(const std::string& key) {
    if (SoundManager* s = sounds()) s->playSound(key);
}
} // namespace

// --- Shared helpers ---

void LandBattle::raiseToTop(const std::shared_ptr<platform::Sprite>& cnt) {
    // Changes only the drawing order within the present parent; a container that is off the stage
    // is left alone.
    if (cnt && cnt->parent()) cnt->parent()->setChildIndex(cnt.get(), cnt->parent()->numChildren() - 1);
}

void LandBattle::updateCastleSiegeBars() {
    OverlayPanel* p = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    if (!p) return;
    const GameDataObject* g = GlobalVars::gameDataObject.get();
    // fortWalls is set by addCastle. If there is no player captain, or the numbers differ, the
    // enemy's scroll is refreshed instead.
    const bool playersCastle =
        g && g->playerCaptainObject && fortWalls == g->playerCaptainObject->characterNum;
    if (ScrollBattle* scroll = (playersCastle ? p->heroScrollBattle : p->enemyScrollBattle).get())
        scroll->updateSiegeBars();
}

// --- The dispatch ---

void LandBattle::doSiegeOrders(bool isHero) {
    // The side's orders are copied into shared fields first, because the methods called below take
    // no such arguments and the catapult target is tested further down this chain. Any order
    // carried out later overwrites them.
    siegeOrders = isHero ? heroSiegeOrders : enemySiegeOrders;
    catapultTarget = isHero ? heroCatapultTarget : enemyCatapultTarget;
    catapultPower = isHero ? heroCatapultPower : enemyCatapultPower;
    // The sides flee by different routes: the hero goes straight to the completion, the computer
    // through attemptFleeing.
    if (siegeOrders == SiegeOrders::FLEE) {
        if (isHero)
            attemptFleeingComplete(true);
        else
            attemptFleeing(false);
    } else if (siegeOrders == SiegeOrders::OPEN_THE_GATE) {
        doOpenTheGate();
    } else if (siegeOrders == SiegeOrders::BOILING_OIL) {
        doBoilingOil();
    } else if (siegeOrders == SiegeOrders::RUN_TO_WALL) {
        doRunToWall();
    } else if (siegeOrders == SiegeOrders::BATTERING_RAM) {
        doBatteringRam();
    } else if (siegeOrders == SiegeOrders::SIEGE_FIRE_ARROWS) {
        doSiegeFireArrows();
    } else if (siegeOrders == SiegeOrders::COLOSSUS_SMASH_WALLS) {
        doColossusSmashWalls();
    } else if (siegeOrders == SiegeOrders::RANGED_FIRE) {
        // The phase is switched before the archers fire, as in doSiegeFireArrows.
        battlePhase = BattlePhases::RANGED_PHASE;
        rangedArchersEnemyFire();
    } else if (siegeOrders == SiegeOrders::CASTLE_CATAPULTS) {
        fireCastleCatapults();
    } else if (siegeOrders == SiegeOrders::LAND_CATAPULTS) {
        moveCatapult(true, isHero);
    } else if (!siegeOrders.empty() && catapultTarget == CatapultTargets::MISC) {
        // The computer defender's "fireCatapult" and its powers reach the castle catapults here.
        fireCastleCatapults();
    } else {
        // No order, or one nobody knows: the stage ends rather than waiting for the watchdog.
        platform::logInfo("Siege stage without a known order (\"" + siegeOrders + "\"): the stage ends.");
        doSiegeTurnDone();
    }
}

// --- Ladders ---

int LandBattle::gateNumber(int climbers, int attempts) {
    constexpr int DIE = 20, CLIMBERS_PER_POINT = 4, LEAST = 5;
    // Each four climbers, or part of four, take a point off, and so does each earlier attempt.
    // Nine climbers on their second attempt face 20 - 3 - 1 = 16, and the computer's draw must be
    // above that.
    const int g = DIE - int(std::ceil(climbers / double(CLIMBERS_PER_POINT))) - attempts;
    // However many climb or try, the number does not sink below 5: 40 climbers after 6 attempts
    // would give 4 and get 5.
    return std::max(LEAST, g);
}

// Moves the living light troops one rung on. Below the gate the stage ends by timer through
// doRunToWallComplete; at the gate the outcome is left to tryTheGate. A failed try sets
// ladderPhase back and calls this method again, so one order can run it more than once.
void LandBattle::doRunToWall() {
    raiseToTop(playerBesieged ? lightTroopsPlayerCnt : lightTroopsComputerCnt);
    int n = 0;
    // The figures get the phase as it was before the step below, so on the very first run they are
    // told 0.
    for (const auto& figure : attackerFigures())
        if (figure && !figure->isDead && figure->cType == CharacterTypes::LIGHT_TROOP) {
            figure->runToWall(ladderPhase);
            ++n;
        }
    // With nobody left to climb, the rung and the attempt count stay as they are and the stage
    // merely takes its moment.
    if (n == 0) {
        siegeTurnDoneAfter(NOBODY_MS);
        return;
    }
    // Taken before stormAttempts is raised, so the first try at the gate is counted with no
    // earlier attempts.
    const int g = gateNumber(n, stormAttempts);
    attackersAtWall = true;
    // Past the top the climbers can only try the gate again.
    ladderPhase = std::min(ladderPhase + 1, GATE_PHASE);
    // No timer is set on this path: tryTheGate decides what follows, and a second ending from here
    // would cut across the roll.
    if (ladderPhase == GATE_PHASE) {
        play("climbLadder");
        play("Shield_Equip");
        ++stormAttempts;
        tryTheGate(g);
        return;
    }
    // The epoch is kept with the timer and compared when it fires. If the stage has moved on by
    // then, the callback does nothing and cannot end a newer stage.
    const int epoch = stageEpoch();
    if (ladderPhase == FIRST_RUN_PHASE) {
        play("march_med_army2");
        later(FIRST_RUN_MS, [this, epoch] {
            if (epoch == stageEpoch()) doRunToWallComplete();
        });
        return;
    }
    play("climbLadder");
    later(CLIMB_MS, [this, epoch] {
        if (epoch == stageEpoch()) doRunToWallComplete();
    });
}

// Redraws the castle first so that the ladder shows its new rung, then hands the turn on.
void LandBattle::doRunToWallComplete() {
    addCastle();
    doSiegeTurnDone();
}

// --- The battering ram ---

void LandBattle::doBatteringRam() {
    // The first order brings the ram up and later ones swing it, but both strike after the same
    // delay. The crew runs, the blow lands through ramHitWall, and finishBatteringRam ends the
    // stage.
    raiseToTop(playerBesieged ? heavyTroopsPlayerCnt : heavyTroopsComputerCnt);
    RandomSource& draw = RandomStreams::game();
    // One run time is drawn for the whole crew and passed to the ram's picture as well, so that
    // they move together.
    const double t = RAM_RUN_S + RAM_RUN_SPREAD_S * draw.next();
    const auto v = platform::App::current()->viewport();
    const int destX = int(playerBesieged ? v.screenLeft() + RAM_FROM_EDGE : v.screenRight() - RAM_FROM_EDGE);
    const int destY = playerBesieged ? RAM_Y_DEFENDING : RAM_Y_ATTACKING;
    int n = 0;
    Sailor* lead = nullptr;
    for (const auto& figure : attackerFigures()) {
        if (!figure || figure->isDead || figure->cType != CharacterTypes::HEAVY_TROOP) continue;
        // The gap is added on the side away from the castle, so the crew lines up behind the head
        // of the ram: with destX 290 and the castle on the left, the first two stand at 330 and
        // 335.
        const int gap = RAM_CREW_GAP + RAM_CREW_STEP * n;
        const int y = destY + snippets::randomBetween(-RAM_CREW_SPREAD, RAM_CREW_SPREAD, draw);
        // hasBatteringRam is still the value from before this order; it is set only after the
        // loop, so the figures can tell the first run from a later swing.
        figure->ramWall(playerBesieged ? destX + gap : destX - gap, y, t, hasBatteringRam);
        if (!lead) lead = figure.get();
        ++n;
    }
    // Returning here leaves hasBatteringRam untouched, so without a crew the ram does not count as
    // brought up. It also guarantees a lead soldier for the code below.
    if (n == 0) {
        siegeTurnDoneAfter(NOBODY_MS);
        return;
    }
    if (!hasBatteringRam) {
        bringUpTheRam(*lead, destX, t);
    } else if (batteringRam) {
        // The swing pulls back away from the gate, whichever side it is on.
        const double back = playerBesieged ? destX + RAM_SWING_BACK : destX - RAM_SWING_BACK;
        // Half the time goes out and half comes back, so the whole swing lasts t and ends where it
        // began. The owner token ties the tween to the battle's life.
        platform::Tween::to(*batteringRam, t / 2, {{"x", back}}, "easeInBounce")
            ->repeat(1)
            .yoyo()
            .owner(lifeToken());
    }
    hasBatteringRam = true;
    // The crew is counted now and the result kept for the timer, so a soldier lost before the blow
    // still adds his part. Five soldiers do 20 damage.
    const int damage = RAM_DAMAGE_PER_SOLDIER * n;
    const int epoch = stageEpoch();
    later(RAM_HIT_MS, [this, epoch, damage] {
        if (epoch == stageEpoch()) ramHitWall(damage);
    });
}

// Sets only the picture. If the clip is missing, batteringRam stays null and the caller still
// schedules the blow, so the damage does not depend on it.
void LandBattle::bringUpTheRam(const Sailor& lead, int destX, double runS) {
    if (batteringRam) batteringRam->removeFromParent(true);
    batteringRam = nullptr;
    const std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create(BATTERING_RAM_CLIP);
    if (!clip) {
        platform::logWarn("The battering ram's picture is missing; the ram strikes unseen.");
        return;
    }
    batteringRam = GameAssets::convertToImage(*clip, section, "batteringRam");
    const platform::Rect b = batteringRam->localBounds();
    // The picture's head points right, at a castle on the right; a castle
    // on the left (the player's) gets it mirrored. Either way the head end
    // is the pivot, set on the gate spot.
    batteringRam->setPivotX(b.x + b.width);
    batteringRam->setScaleX(playerBesieged ? -1 : 1);
    batteringRam->setPivotY(b.y + b.height / 2);
    // The ram starts at the first living heavy soldier's place and rolls from there to the gate
    // spot.
    batteringRam->setPosition(lead.x(), playerBesieged ? RAM_PICTURE_Y_DEFENDING : RAM_PICTURE_Y_ATTACKING);
    // The index is capped at the number of children, since a higher one would lie outside the
    // list.
    addChildAt(batteringRam, std::min(RAM_PICTURE_INDEX, numChildren()));
    platform::Tween::to(*batteringRam, runS, {{"x", double(destX)}}, "easeOutBounce")
        ->delay(RAM_ROLL_DELAY_S)
        .owner(lifeToken());
}

void LandBattle::ramHitWall(int damageAmt) {
    // The shake is meant for the battle now held by the world menu, so a blow from any other
    // battle object leaves the screen still.
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->landBattle.get() == this)
        snippets::shakeScreen(GlobalVars::worldMenu->landBattle, RAM_SHAKE_MS, RAM_SHAKE_EVERY_MS,
                              RAM_SHAKE_PX);
    // Replaces the target copied in by doSiegeOrders: the ram strikes the middle wall whatever the
    // side's catapults aim at.
    catapultTarget = CatapultTargets::MIDDLE;
    if (GlobalVars::worldMenu && batteringRam)
        GlobalVars::worldMenu->addStatText(int(batteringRam->x()), int(batteringRam->y() - RAM_NUMBER_ABOVE),
                                           damageAmt, DAMAGE_COLOUR, 1);
    boulderDamageWall(damageAmt, CatapultTargets::MIDDLE);
    const int epoch = stageEpoch();
    // Counted from the blow, so the stage ends 800 + 2000 = 2800 ms after the order was given.
    later(RAM_DONE_MS, [this, epoch] {
        if (epoch == stageEpoch()) finishBatteringRam();
    });
}

// The common ending of the ram and the oil. Outside a siege the ordinary stage sequence takes over
// instead of the siege turn.
void LandBattle::finishBatteringRam() {
    if (isSiegeBattle)
        doSiegeTurnDone();
    else
        doNextBattleStage();
}

// --- Boiling oil ---

void LandBattle::doBoilingOil() {
    if (oilPoured) {
        // One pot of oil a turn: a second order only ends its stage.
        doSiegeTurnDone();
        return;
    }
    // Set for heating as well as for pouring, so the two can never happen under the same setting
    // of the flag.
    oilPoured = true;
    const int epoch = stageEpoch();
    // Both branches end the stage through this helper and differ only in the wait. The epoch check
    // keeps a late timer from ending another stage.
    auto finishAfter = [this, epoch](double ms) {
        later(ms, [this, epoch] {
            if (epoch == stageEpoch()) finishBatteringRam();
        });
    };
    // The level swings between 0 and 1: an order at 0 heats the oil, the next one allowed pours it
    // and sets the level back to 0. Oil therefore has to be heated again before each pouring.
    if (boilingOilLevel == 0) {
        play("boilingOilPrepare");
        for (auto* pot : {boilingOil1.get(), boilingOil2.get()})
            if (pot) pot->boilOil();
        boilingOilLevel = 1;
        if (GlobalVars::currentMenu)
            GlobalVars::currentMenu->addPopupText("Boiling oil has been prepared!", PopupTypes::NORMAL);
        finishAfter(OIL_HEATED_MS);
    } else {
        play("boilingOilPour");
        for (auto* pot : {boilingOil1.get(), boilingOil2.get()})
            if (pot) pot->pourOil();
        boilingOilLevel = 0;
        // The harm falls 800 ms into the pouring, well before the stage ends at 2000 ms.
        later(OIL_POUR_LANDS_MS, [this] { oilWasPoured(); });
        finishAfter(OIL_POURED_MS);
    }
    for (auto* pot : {boilingOil1.get(), boilingOil2.get()})
        if (pot && pot->parent()) pot->parent()->setChildIndex(pot, pot->parent()->numChildren() - 1);
}

void LandBattle::oilWasPoured() {
    // Counts only living attackers close to the wall, in list order. Of seven, the first five are
    // passed true and the last two false; the dead and the distant use up no place.
    int atWall = 0;
    // A copy: the deaths must not change the list under the loop.
    const auto attackers = attackerFigures();
    for (const auto& figure : attackers) {
        if (!figure || figure->isDead || !figure->closeToWall) continue;
        figure->boiledAlive(atWall < SURELY_BOILED);
        ++atWall;
    }
}

// --- The siege volley ---

void LandBattle::doSiegeFireArrows() {
    battlePhase = BattlePhases::RANGED_PHASE;
    // Cleared before the volley starts, so that targets counted earlier do not carry over into it.
    heroTroopsTargeted = 0;
    rangedArchersHeroFire();
}

// --- The colossus against the walls ---

void LandBattle::doColossusSmashWalls() {
    // Chooses the wall section, then finds the colossus, then lets him walk up, strike and walk
    // back. The section is drawn even if no colossus lives, so changing this order would shift
    // later draws from the game's random stream.
    raiseToTop(playerBesieged ? colossusTroopsComputerCnt : colossusTroopsPlayerCnt);
    catapultsTargetColossus = true;
    RandomSource& draw = RandomStreams::game();
    int sectionNum = 1;
    // Only a computer attacker has the 75 percent shortcut to the middle wall. The remaining
    // quarter of its smashes, and all of the player's, draw among the sections. With both towers
    // standing that gives the middle 0.75 + 0.25 / 3, about 83 percent.
    if (!(playerBesieged && snippets::coinFlip(SMASH_MAIN_WALL_CHANCE, draw))) {
        // The middle section never loses its tower, so a standing one always comes up in the end.
        for (int k = 0; k < SMASH_DRAWS; ++k) {
            // A fallen tower is drawn again. Should all 200 draws fail, sectionNum keeps its
            // starting value 1, the middle.
            const int s = snippets::randomBetween(0, 2, draw);
            if ((s == 0 && leftTowerStanding) || s == 1 || (s == 2 && rightTowerStanding)) {
                sectionNum = s;
                break;
            }
        }
    }
    Sailor* colossus = nullptr;
    // The loop does not stop at a match, so with several alive the last one in the list strikes.
    for (const auto& figure : attackerFigures())
        if (figure && !figure->isDead && figure->cType == CharacterTypes::COLOSSUS_TROOP)
            colossus = figure.get();
    // The captain is required because the animation frames below are read from him.
    if (!colossus || !colossus->myCaptainObject) {
        siegeTurnDoneAfter(NOBODY_MS);
        return;
    }
    const SmashSpot& spot = SMASH_SPOTS[sectionNum];
    const int castleTop = castle ? int(castle->y()) : castleY;
    // For the left section with castleStartX 620 and the player besieged, x is 620 - 50 - 170 =
    // 400 and y is castleTop + 260 + 80.
    int destX = castleStartX + spot.x, destY = castleTop + spot.y;
    if (playerBesieged) {
        destX += spot.defendX;
        destY += spot.defendY;
    }
    const std::string area = spot.area;
    ++colossusSmashes;
    colossus->animate(colossus->myCaptainObject->ANIMFRAME_DEFEND);
    // The walk takes 0.5 s and the blow lands on arrival. He then waits 1 - 0.5 = 0.5 s and walks
    // back for 0.5 s, so he is home 1.5 s after the start.
    platform::Tween::to(*colossus, SMASH_WALK_S, {{"x", double(destX)}, {"y", double(destY)}},
                        "easeInOutSine")
        ->owner(lifeToken())
        .onComplete([this, colossus, destX, destY, area] {
            doColossusSmashHit(colossus, destX, destY, area);
            platform::Tween::to(*colossus, SMASH_WALK_S,
                                {{"x", double(colossus->startX)}, {"y", double(colossus->startY)}},
                                "easeInOutSine")
                ->delay(SMASH_BACK_DELAY_S - SMASH_WALK_S)
                .owner(lifeToken())
                .onComplete([this, colossus] { doColossusSmashWallsDone(colossus); });
        });
    // Section numbers start at 0 and sound names at 1: the left wall plays WoodDestruction01, the
    // right one WoodDestruction03.
    play("WoodDestruction0" + std::to_string(sectionNum + 1));
    // Runs from the start of the walk, not from the blow, so the turn passes on at 1.1 s while he
    // is still walking back.
    siegeTurnDoneAfter(SMASH_DONE_MS);
}

void LandBattle::doColossusSmashHit(Sailor* colossus, int destX, int destY, const std::string& dArea) {
    if (GlobalVars::worldMenu)
        snippets::shakeScreen(GlobalVars::worldMenu, SMASH_SHAKE_MS, SMASH_SHAKE_EVERY_MS, SMASH_SHAKE_PX);
    if (colossus && colossus->myCaptainObject)
        colossus->animate(colossus->myCaptainObject->ANIMFRAME_ATTACK_2);
    // The fist goes through the same landing code as a catapult boulder, with a fixed damage of
    // 20. The point of impact is 100 to the right of where he stands, and the explosion is drawn
    // at that same point.
    doBoulderLanded(true, destX + SMASH_HIT_RIGHT, destY, SMASH_DAMAGE, true, dArea);
    if (GlobalVars::gameParticleLayer)
        GlobalVars::gameParticleLayer->addSpecialFX(SpecialFX::ANIME_EXPLOSION, destX + SMASH_HIT_RIGHT,
                                                    destY, 0, 1, SMASH_FX_FPS);
}

void LandBattle::doColossusSmashWallsDone(Sailor* colossus) {
    play("colossusParry1");
    if (colossus && colossus->myCaptainObject)
        colossus->animate(colossus->myCaptainObject->ANIMFRAME_STANDING);
    // Undoes the raiseToTop made at the start, so it must pick the same container. The container
    // goes to the index of sailorsLayer, which only makes sense when both share a parent.
    const auto& cnt = playerBesieged ? colossusTroopsComputerCnt : colossusTroopsPlayerCnt;
    if (cnt && sailorsLayer && cnt->parent() && cnt->parent() == sailorsLayer->parent())
        cnt->parent()->setChildIndex(cnt.get(), cnt->parent()->getChildIndex(sailorsLayer.get()));
}
