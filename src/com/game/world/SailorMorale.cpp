// How a soldier loses its nerve and runs, how it dies, and what each does
// to the two armies: morale, the army counts (booked once, through the
// leader's removeCrew), the fallen leader's popup and stretcher, screams,
// a colossus's fall, the body left in the sand and the scrolls' bars.
#include <numbers>

#include "com/game/menu/BaseMenu.h"
#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/misc/StatusBar.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorField.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/particles/SpecialFX.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/display/RenderTexture.h"
#include "platform/tween/Tween.h"

using namespace sailorfield;

namespace {
constexpr int UNDEAD_LEADER = 10, MONKEY_LEADER = 1;
constexpr int MORALE_DRAW = 25, LOSING_BONUS = 10;
constexpr int CRY_CAP = 8, SCREAM_CAP = 8;
constexpr double CRY_VOLUME_SHARE = 0.2, MORALE_FX_SCALE = 0.76, MORALE_FX_ABOVE = 100;
constexpr int MORALE_FX_FPS = 30;
constexpr double FLIGHT = 1.5, FLIGHT_SPREAD = 0.5, FLIGHT_PAST_EDGE = 400;
constexpr double WOBBLE_DEGREES = -3, WOBBLE_SECONDS = 0.25;
constexpr int WOBBLE_REPEATS = 4;
constexpr double RAISED_FADE = 0.5, DEATH_RETRY_MS = 500;
constexpr int DIED_OWN = -2, DIED_OTHER = 3, LEADER_OWN = -25, LEADER_OTHER = 20, FLED_OWN = -4,
              FLED_OTHER = 2;
constexpr double COLOSSUS_FALL_MS = 1000, COLOSSUS_BODY_MS = 1100, BODY_MS = 100;
constexpr double SHAKE_MS = 500, SHAKE_EVERY = 30, SHAKE_SPAN = 10;
constexpr int BODY_EDGE = 50;

// Gives a borrowed pointer, null when there is no game or that side has no leader record, so
// callers test it before use.
SailorObject* sideLeader(bool player) {
    GameDataObject* g = game();
    if (!g) return nullptr;
    return (player ? g->playerCaptainObject : g->computerCaptainObject).get();
}
} // namespace

// The draw of 1 to 25, plus 10 for the smaller army, must beat the leader's crewMorale. With
// morale 20 a soldier breaks on 21 to 25; on the losing side a draw of 11 is already enough. A
// morale of 35 or more holds in both cases. beginFleeing may still refuse.
void Sailor::doMoraleCheck() {
    if (myOrders == BattleOrders::FLEE || isDead || cType == CharacterTypes::CAPTAIN ||
        cType == CharacterTypes::COLOSSUS_TROOP || myCaptainObject->isMonster)
        return;
    const SailorObject* own = sideLeader(isPlayer);
    const SailorObject* other = sideLeader(!isPlayer);
    if (!own) return;
    const bool losing = other && own->currentCrew < other->currentCrew;
    const int r = snippets::randomBetween(1, MORALE_DRAW, rules()) + (losing ? LOSING_BONUS : 0);
    if (r > own->crewMorale) beginFleeing(cType);
}

// Starts the flight and books it with the battle; doFled takes the soldier off the army when the
// tween ends. forced skips only the roll on individualMorale, while unconditional also overrides
// the bar on leader 10's troops.
void Sailor::beginFleeing(int charType, bool forced, bool unconditional) {
    (void)charType;
    if (myCaptainObject->characterNum == UNDEAD_LEADER && !unconditional) return;
    LandBattle* b = battle();
    // The besieged side does not run, not even on an unconditional call.
    if (b && b->isSiegeBattle && isPlayer == b->playerBesieged) return;
    // A draw below individualMorale stands firm: at 6, draws of 1 to 5 stay and 6 to 10 run.
    if (!unconditional && !forced &&
        snippets::randomBetween(1, 10, rules()) < myCaptainObject->individualMorale)
        return;
    if (isFleeing) return;
    // Drawn before the cry cap is looked at, so the number of draws taken from rules() does not
    // depend on how many sounds were played.
    const int c = snippets::randomBetween(3, 4, rules());
    myOrders = BattleOrders::FLEE;
    // The count is shared with doScream, so cries and screams use up the same allowance.
    if (b && b->totalDeathSounds < CRY_CAP) {
        ++b->totalDeathSounds;
        if (GlobalVars::gameParticleLayer)
            GlobalVars::gameParticleLayer->addSpecialFX(SpecialFX::MORALE_LOW, int(x()),
                                                        int(y() - MORALE_FX_ABOVE), 0, MORALE_FX_SCALE,
                                                        MORALE_FX_FPS);
        if (GlobalVars::gameSounds)
            GlobalVars::gameSounds->playSound("deathB_" + std::to_string(c), sfxVol * CRY_VOLUME_SHARE, 0,
                                              soundPan);
    }
    isMoving = true;
    const double f = FLIGHT + FLIGHT_SPREAD * rules().next();
    const auto v = view();
    const SailorObject& me = *myCaptainObject;
    // The callbacks below hold a bare this, so their tweens are given the figure's life token as
    // owner.
    auto owner = life.token();
    bool down = false;
    double edge = 0;
    if (isPlayer) {
        // A figure already lying down fades where it is instead of running. The player's side is
        // judged by its state, the other side by the frame it shows.
        down = !isAlive || isDead || me.currentHealth <= 0;
        if (!down) flipAnim("right");
        edge = v.screenLeft() - FLIGHT_PAST_EDGE;
    } else {
        // The animation counts its frames from the standing one, so that offset is added back
        // before comparing. The -1 of a figure without an animation matches neither dead frame.
        const int shown = characterAnim ? characterAnim->currentFrame() + me.ANIMFRAME_STANDING : -1;
        down = shown == me.ANIMFRAME_DEAD || shown == me.ANIMFRAME_DEAD2;
        if (!down) flipAnim("left");
        edge = v.screenRight() + FLIGHT_PAST_EDGE;
    }
    if (down)
        platform::Tween::to(*this, f, {{"alpha", 0}}, "easeInQuart")->owner(owner).onComplete([this] {
            doFled();
        });
    else
        platform::Tween::to(*this, f, {{"x", edge}}, "easeInQuart")->owner(owner).onComplete([this] {
            doFled();
        });
    // The flight is recorded at its start, but morale and the crew count change only in doFled,
    // 1.5 to 2 seconds later.
    if (b) {
        if (isPlayer) {
            ++b->playerTroopsFled;
            b->playerTroopsFledArray.push_back(cType);
        } else {
            ++b->computerTroopsFled;
            b->computerTroopsFledArray.push_back(cType);
        }
    }
    isFleeing = true;
    if (cType == CharacterTypes::CAPTAIN) {
        animate(me.ANIMFRAME_FALLING);
        platform::Tween::to(*this, WOBBLE_SECONDS, {{"rotation", WOBBLE_DEGREES * std::numbers::pi / 180}},
                            "easeInOutQuart")
            ->repeat(WOBBLE_REPEATS);
    }
    // Set last, because the test for a fallen figure above reads isDead and would make a player's
    // runner fade instead of run. From here on isFleeing keeps doDeath from booking him a second
    // time.
    isDead = true;
}

// Ends the flight, for runners and faded figures alike. removeCrew also enters a soldier among his
// side's dead in the battle record, if there is one; for a leader it changes nothing, since
// troopCount has no counter for that kind.
void Sailor::doFled() {
    SailorObject* own = sideLeader(isPlayer);
    SailorObject* other = sideLeader(!isPlayer);
    if (own) own->changeMorale(FLED_OWN);
    if (other) other->changeMorale(FLED_OTHER);
    setVisible(false);
    // A leader who rides off in a retreat has left the field, not fallen:
    // his record lives on for the end of the battle and the campaign.
    if (cType != CharacterTypes::CAPTAIN || myCaptainObject->isMonster) myCaptainObject->isAlive = false;
    fledTheBattle = true;
    isMoving = false;
    if (own) own->removeCrew(cType);
    updateCrewBar();
}

// Books the death once, then plays it: crew and morale first, then the pose, the scream and what
// becomes of the body. The early returns come before any booking, so a death that is refused or
// put off leaves both armies as they were.
void Sailor::doDeath() {
    if (undead && returnFromGrave) return;
    // A runner leaves the field by his flight, which books him; a death on
    // top of it would take over the flight's fade and leave him for ever
    // on the field, holding the battle open.
    if (isFleeing || fledTheBattle) return;
    if (undead) platform::Tween::to(*this, RAISED_FADE, {{"alpha", 0}}, "easeOutSine");
    // A thrown figure cannot die in mid-air, so the call is repeated after half a second. The
    // timer carries the life token because its callback uses this.
    if (isDead || airBorne) {
        t1 = platform::Timer::once(DEATH_RETRY_MS, life.token(), [this] { doDeath(); });
        return;
    }
    isDead = true;
    closeToWall = isMoving = false;

    LandBattle* b = battle();
    SailorObject* own = sideLeader(isPlayer);
    SailorObject* other = sideLeader(!isPlayer);
    if (own) own->removeCrew(cType);
    if (b) ++(isPlayer ? b->tempHeroTroopsDead : b->tempEnemyTroopsDead);
    // A soldier's death sends +3 to the other side and -2 to his own. A leader's death adds +20
    // and -25 to these, so the calls come to +23 and -27.
    if (other) other->changeMorale(DIED_OTHER);
    if (own) own->changeMorale(DIED_OWN);
    if (cType == CharacterTypes::CAPTAIN && own) {
        own->isAlive = false;
        if (other) other->changeMorale(LEADER_OTHER);
        own->changeMorale(LEADER_OWN);
        if (GlobalVars::currentMenu)
            GlobalVars::currentMenu->addPopupText(own->characterName + " has fallen in battle!",
                                                  PopupTypes::HEALTH);
    }
    if (!isPlayer && myCaptainObject->isMonster) shakeBattle(SHAKE_MS, SHAKE_EVERY, SHAKE_SPAN);

    // The delay comes from looks(), so the scream's timing takes nothing from the stream that
    // decides the fight. The pose below is drawn from rules().
    after(snippets::randomBetween(10, 900, looks()), [this] { doScream(); });
    const SailorObject& me = *myCaptainObject;
    animate(snippets::randomBetween(1, 2, rules()) == 1 ? me.ANIMFRAME_DEAD : me.ANIMFRAME_DEAD2);

    const GameDataObject* g = game();
    const bool survival =
        GlobalVars::saveGameObject && GlobalVars::saveGameObject->gameMode == GameModes::SURVIVAL;
    if (cType == CharacterTypes::COLOSSUS_TROOP) {
        if (characterAnim) characterAnim->setCurrentFrame(me.ANIMFRAME_DEAD - me.ANIMFRAME_STANDING);
        // The fall comes 100 ms before the body is drawn, so the dead frame is set and the ground
        // shaken before the figure is hidden.
        after(COLOSSUS_FALL_MS, [this] { colossusDies(); });
        after(COLOSSUS_BODY_MS, [this] { drawDeadSoldier(); });
    } else if (cType == CharacterTypes::CAPTAIN && !survival && b && !b->stretcherInProgress &&
               !(g && g->permadeath)) {
        b->addStretcher(isPlayer, this);
    } else {
        after(BODY_MS, [this] { drawDeadSoldier(); });
    }
    updateCrewBar();
}

// Picks the sound by the first rule that fits: the ranged phase comes before the leader's own
// kind, and other troops get a melee scream half the time and hurtA or hurtB a quarter each.
void Sailor::doScream() {
    LandBattle* b = battle();
    // The test lets a count of 8 through, so a scream can still sound where a fleeing cry, which
    // needs a count below 8, is already silent.
    if (!b || b->totalDeathSounds > SCREAM_CAP) return;
    ++b->totalDeathSounds;
    RandomSource& pick = looks();
    const int h = snippets::randomBetween(1, 17, pick);
    auto numbered = [&](const std::string& stem, int hi) {
        return stem + std::to_string(snippets::randomBetween(1, hi, pick));
    };
    std::string key;
    const int leader = myCaptainObject->characterNum;
    if (b->battlePhase == BattlePhases::RANGED_PHASE)
        key = numbered("arrow_scream", 4);
    else if (leader == MONKEY_LEADER)
        key = numbered("monkey_scream", 5);
    else if (leader == UNDEAD_LEADER)
        key = numbered("undead_scream", 7);
    else if (snippets::coinFlip(0.5, pick))
        key = numbered("melee_scream", 13);
    else
        key = (snippets::coinFlip(0.5, pick) ? "hurtA_" : "hurtB_") + std::to_string(h);
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key, sfxVol, 0, soundPan);
}

void Sailor::colossusDies() {
    // setCurrentFrame counts from the standing frame, so the dead pose is given as the distance
    // between the two: 7 - 0 with the battle frames.
    if (characterAnim)
        characterAnim->setCurrentFrame(myCaptainObject->ANIMFRAME_DEAD - myCaptainObject->ANIMFRAME_STANDING);
    shakeBattle(SHAKE_MS, SHAKE_EVERY, SHAKE_SPAN);
}

// Stamps the figure onto the sand texture and hides the figure itself, so the picture stays
// without it.
void Sailor::drawDeadSoldier() {
    // This runs after a delay, so a figure that is no longer dead by then is left alone.
    if (!isDead) return;
    if (cType == CharacterTypes::COLOSSUS_TROOP && characterAnim)
        characterAnim->setCurrentFrame(myCaptainObject->ANIMFRAME_DEAD - myCaptainObject->ANIMFRAME_STANDING);
    LandBattle* b = battle();
    // A body at the field's edge is not kept.
    if (b && b->sandTexture && x() > BODY_EDGE && x() < GlobalVars::stageW - BODY_EDGE)
        b->sandTexture->draw(*this);
    setVisible(false);
}

// Recounts both armies but redraws only the scroll of this soldier's side. The recount must come
// first, since the siege bar reads currentCrew.
void Sailor::updateCrewBar() {
    SailorObject* own = sideLeader(isPlayer);
    for (SailorObject* leader : {sideLeader(true), sideLeader(false)})
        if (leader) leader->countCrew(false);
    OverlayPanel* p = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    ScrollBattle* scroll = p ? (isPlayer ? p->heroScrollBattle : p->enemyScrollBattle).get() : nullptr;
    if (!own || !scroll) return;
    if ((cType == CharacterTypes::CAPTAIN || myCaptainObject->isMonster) && scroll->heartBar)
        scroll->heartBar->updateBar(own->currentHealth, own->maxHealth);
    const LandBattle* b = battle();
    if (!b) return;
    // worldMenu needs no test here: without it scroll would be null and the method would have
    // returned above.
    if (GlobalVars::worldMenu->gamePhase == GamePhases::LAND_BATTLE && b->isSiegeBattle) {
        // In a siege one bar stands for the whole army, and it is left as it is for the leader who
        // holds the walls.
        if (own->characterNum != b->fortWalls && scroll->firstBar)
            scroll->firstBar->updateBar(own->currentCrew, own->maxCrew);
        return;
    }
    const bool mine = isPlayer;
    // In the open field only the bar of this soldier's own kind can have changed. It is measured
    // against the number that started the battle, not against the leader's maximum.
    switch (cType) {
    case CharacterTypes::RANGED_TROOP:
        if (scroll->firstBar)
            scroll->firstBar->updateBar(own->troopsRanged, mine ? b->heroRangedTroopsStartedBattle
                                                                : b->enemyRangedTroopsStartedBattle);
        break;
    case CharacterTypes::LIGHT_TROOP:
        if (scroll->secondBar)
            scroll->secondBar->updateBar(own->troopsLight, mine ? b->heroLightTroopsStartedBattle
                                                                : b->enemyLightTroopsStartedBattle);
        break;
    case CharacterTypes::HEAVY_TROOP:
        if (scroll->thirdBar)
            scroll->thirdBar->updateBar(own->troopsHeavy, mine ? b->heroHeavyTroopsStartedBattle
                                                               : b->enemyHeavyTroopsStartedBattle);
        break;
    case CharacterTypes::CAVALRY_TROOP:
        if (scroll->fourthBar)
            scroll->fourthBar->updateBar(own->troopsCavalry, mine ? b->heroCavalryTroopsStartedBattle
                                                                  : b->enemyCavalryTroopsStartedBattle);
        break;
    default:
        break;
    }
}
