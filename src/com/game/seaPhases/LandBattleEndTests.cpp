// The battle's judgement between turns and its upkeep every frame: the
// morale check and its flight report, the turn's end, the end test that
// decides victory, defeat and a fallen leader, the storming of a castle
// whose main wall is down, the stall watchdog, the decal fade and the
// archers' arrows. The army's give-up is a draw of the game's stream (it
// changes the battle); an arrow's arc is only seen, so it is cosmetic.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/InfoText.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaItems/BoilingOil.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Sprite.h"
#include "platform/tween/CurvedPath.h"
#include "platform/tween/Tween.h"

#include <cmath>
#include <numbers>

namespace {
// Both are waits in milliseconds: the first lies between the morale check and the reading of its
// counts, the second between the report and the turn's end.
constexpr double FLIGHT_REPORT_MS = 500, REPORT_READ_MS = 2000;
constexpr double GIVE_UP_CHANCE = 0.025;
constexpr int GIVE_UP_DRAW_MAX = 5, GIVE_UP_PLAYER_CREW = 2;
constexpr double CASTLE_TO_BACK_MS = 600, STORM_END_MS = 3000;
// Counted in calls of updateSpecials, so the real time it stands for follows the frame rate.
constexpr int STALL_FRAMES = 900;
constexpr double ARROW_S = 1, ARROW_TILT = 30, ARROW_TURN = 1.5;
constexpr int ARROW_RISE_MIN = 220, ARROW_RISE_MAX = 350, ARROW_LANDING_ABOVE = 30;

GameDataObject* game() {
    return GlobalVars::gameDataObject.get();
}
SoundManager* sounds() {
    return GlobalVars::gameSounds.get();
}
OverlayPanel* panels() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
}
// A missing panel or a missing scroll is passed over, so callers need no test of their own.
void forBothScrolls(const std::function<void(ScrollBattle&)>& fn) {
    if (OverlayPanel* p = panels())
        for (ScrollBattle* scroll : {p->heroScrollBattle.get(), p->enemyScrollBattle.get()})
            if (scroll) fn(*scroll);
}
int gameMode() {
    return GlobalVars::saveGameObject ? GlobalVars::saveGameObject->gameMode : GameModes::CAMPAIGN;
}
} // namespace

// --- The morale check and its report ---

void LandBattle::doMoraleCheck() {
    forBothScrolls([](ScrollBattle& s) { s.updateMorale(); });
    for (const auto& figure : mySailorsArray)
        if (figure) figure->doMoraleCheck();
    for (const auto& figure : enemySailorsArray)
        if (figure && !figure->isDead) figure->doMoraleCheck();
    // Giving up leaves before the timer below is set, so this check leads to no report and no
    // endTurn of its own.
    if (computerGivesUp()) {
        // The end test ends the battle once the computer's side has gone.
        attemptFleeing(false);
        return;
    }
    // The figures' checks come first and the flight counts are read half a second later, by
    // didTroopsFlee.
    later(FLIGHT_REPORT_MS, [this] { didTroopsFlee(); });
}

// Three hurdles in a row: the rare coin flip, a draw that must beat the crew's morale, then the
// state of both armies. With a crewMorale of 3, a draw of 3 refuses and a 4 goes on; from a morale
// of 5 upwards no draw can pass. The draws stand before the army test, so the stream moves on even
// when that test refuses. Changing the order would shift the later draws of the same stream.
bool LandBattle::computerGivesUp() {
    GameDataObject* g = game();
    if (!g || enemyFledTheBattle) return false;
    const SailorObject* enemy = g->computerCaptainObject.get();
    const SailorObject* hero = g->playerCaptainObject.get();
    if (!enemy || !hero) return false;
    RandomSource& rules = RandomStreams::game();
    if (!snippets::coinFlip(GIVE_UP_CHANCE, rules)) return false;
    if (snippets::randomBetween(0, GIVE_UP_DRAW_MAX, rules) <= enemy->crewMorale) return false;
    // A computer side that still has a colossus fights on, and the player must have at least 3
    // crew left.
    return enemy->troopsColossus == 0 && hero->currentCrew > GIVE_UP_PLAYER_CREW;
}

// Builds the text from its arguments alone. An empty result means there is nothing to say, and
// then the face is left untouched; each text that is returned has set it. Flight on both sides is
// tested first and ignores the crew counts. With 3 player troops fled, none of the computer's and
// a crew of 5, the answer is "For shame! 3 troops fled the field!".
std::string LandBattle::flightReport(int playerFled, int computerFled, int playerCrew, int computerCrew,
                                     int* face) {
    auto faceIs = [face](int f) {
        if (face) *face = f;
    };
    if (playerFled > 0 && computerFled > 0) {
        faceIs(InfoText::COCONUT_SAD);
        return "Morale plummets. Troops from both side flee the field.";
    }
    if (playerFled > 0) {
        // With a crew of one or none left the flight goes unreported; the computer's side has the
        // same rule below.
        if (playerCrew <= 1) return "";
        faceIs(InfoText::COCONUT_SAD);
        if (playerFled == 1) return "A troop has abandoned the battle!";
        return "For shame! " + std::to_string(playerFled) + " troops fled the field!";
    }
    if (computerFled > 0) {
        if (computerCrew <= 1) return "";
        if (computerFled == 1) {
            faceIs(InfoText::COCONUT_HAPPY);
            return "Look! An enemy fled the field in fear!";
        }
        faceIs(InfoText::COCONUT_ANGRY);
        return "Cowards! " + std::to_string(computerFled) + " enemy troops have fled the battle!";
    }
    return "";
}

// A whole side's flight outranks single runners, so the two flags are tested before the counts and
// lead straight to doBattleOver, past endTurn. Should both flags be set, the enemy's is met first
// and the player wins.
void LandBattle::didTroopsFlee() {
    if (enemyFledTheBattle) {
        doBattleOver(true, false);
        return;
    }
    if (youFledTheBattle) {
        doBattleOver(false, false);
        return;
    }
    // Nobody ran, so the turn ends at once without the reading pause.
    if (playerTroopsFled == 0 && computerTroopsFled == 0) {
        endTurn();
        return;
    }
    GameDataObject* g = game();
    // A missing captain counts as a crew of 0, which makes flightReport silent about a flight on
    // that side alone.
    const int heroCrew = g && g->playerCaptainObject ? g->playerCaptainObject->currentCrew : 0;
    const int enemyCrew = g && g->computerCaptainObject ? g->computerCaptainObject->currentCrew : 0;
    int face = InfoText::COCONUT_SAD;
    const std::string text = flightReport(playerTroopsFled, computerTroopsFled, heroCrew, enemyCrew, &face);
    if (!text.empty() && GlobalVars::worldMenu) GlobalVars::worldMenu->addInfoText(text, face, infoX, infoY);
    // The pause is kept even when the text came back empty.
    later(REPORT_READ_MS, [this] { endTurn(); });
}

// Clears what belongs to one turn before the next begins. It must come after the flight report,
// because it zeroes the counts that report is made from. checkBattleStillGoing is more than a
// question: on false it has started the ending itself or found the battle ended already, so
// nothing is left to do here.
void LandBattle::endTurn() {
    catapultsTargetColossus = false;
    showBattleDamage();
    leaderOrRangedDecisionMade = false;
    heroTroopsSelected = enemyTroopsSelected = 0;
    playerTroopsFled = computerTroopsFled = 0;
    forBothScrolls([](ScrollBattle& s) { s.updateBattleCount(); });
    if (checkBattleStillGoing()) doNextTurn();
}

// --- The end test ---

std::string LandBattle::deathStringFor(const SailorObject& leader, const std::string& victorName, int mode,
                                       bool siegeOrCastle) {
    // These modes name the victor and never look at the island, even if the leader has one.
    if (mode == GameModes::SURVIVAL || mode == GameModes::QUICK_BATTLE)
        return "You were defeated by " + victorName + " in battle.";
    // At an island the text speaks of the leader by name, and the flag chooses between a siege and
    // a plain battle there; without an island the general line at the end is used.
    if (leader.currentIsland) {
        if (siegeOrCastle)
            return leader.characterName + " died at the siege of " + leader.currentIsland->itemName + ".";
        return leader.characterName + " died in battle at " + leader.currentIsland->itemName + ".";
    }
    return "You died in battle.";
}

// The order of the tests is the rule of the battle. A dead player captain loses it even if the
// enemy squad is gone as well, a fallen wall comes before the count of squads, and only then do
// the living squads decide. Each ending shuts the command bar and returns false.
bool LandBattle::checkBattleStillGoing() {
    areAnyTroopsAreAlive();
    GameDataObject* g = game();
    SailorObject* hero = g ? g->playerCaptainObject.get() : nullptr;
    if (isSiegeBattle && g) {
        // The attacker is the computer when the player is besieged, otherwise the player.
        SailorObject* attacking = (playerBesieged ? g->computerCaptainObject : g->playerCaptainObject).get();
        // The ram needs heavy troops and the ladders need light ones. When the attacker's last
        // heavy soldier is gone the ram leaves the display, and both the pointer and the flag are
        // cleared so that nothing goes on using it.
        if (attacking && attacking->troopsHeavy == 0 && hasBatteringRam) {
            if (batteringRam) batteringRam->removeFromParent(true);
            batteringRam = nullptr;
            hasBatteringRam = false;
        }
        if (attacking && attacking->troopsLight == 0 && attackersAtWall) {
            attackersAtWall = false;
            ladderPhase = 0;
        }
    }
    auto shutDown = [this] {
        if (LandButtonsPanel* bar = commandBar()) bar->doShutDownPanel();
        return false;
    };
    // The death text is written before the ending starts. siegeBroken counts beside isSiegeBattle,
    // so a death after the walls are broken is still told as a death at the siege.
    if (hero && !hero->isAlive) {
        const SailorObject* enemy = g->computerCaptainObject.get();
        hero->deathString = deathStringFor(*hero, enemy ? enemy->characterName : "", gameMode(),
                                           isSiegeBattle || siegeBroken);
        doBattleOver(false, false);
        return shutDown();
    }
    // Applies only where the player attacks. It stands before the squad tests, so a breached wall
    // leads to the storming whether or not defenders still live, and stormTheCastle sets its own
    // timer for the victory.
    if (mySquadAlive && middleWallStrength <= 0 && !playerBesieged) {
        stormTheCastle();
        return shutDown();
    }
    if (mySquadAlive && !enemySquadAlive) {
        doBattleOver(true, false);
        return shutDown();
    }
    if (enemySquadAlive && !mySquadAlive) {
        doBattleOver(false, false);
        return shutDown();
    }
    // Both squads gone is passed on as a defeat with allDead set.
    if (!enemySquadAlive && !mySquadAlive) {
        doBattleOver(false, true);
        return shutDown();
    }
    // A battle ended by a retreat or a storming goes no further either.
    return !battleIsOver;
}

// --- Storming the castle ---

void LandBattle::stormTheCastle() {
    // The end test and the watchdog can both lead here; a second run would send the figures off
    // again and set a second pair of timers.
    if (stormingTheCastle) return;
    stormingTheCastle = true;
    // The castle has fallen: a gate roll still open for it closes unanswered.
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->closeLuckRollsOf(battleSerial);
    testingLuck = false;
    if (LandButtonsPanel* bar = commandBar()) bar->setVisible(false);
    if (sounds()) sounds()->playSound("squadCheer", 1);
    const bool victory = !playerBesieged;
    if (GlobalVars::voiceOn && sounds())
        sounds()->playSound(victory ? "TheCastleIsBreached" : "TheCastleHasFallen");
    // Both sides' figures are handed the player's result, not their own: when the player wins, the
    // fleeing losers receive true as well.
    auto& winners = victory ? mySailorsArray : enemySailorsArray;
    auto& losers = victory ? enemySailorsArray : mySailorsArray;
    for (const auto& figure : winners)
        if (figure) figure->stormTheCastle(victory);
    for (const auto& figure : losers)
        if (figure) figure->fleeTheCastle(victory);
    later(CASTLE_TO_BACK_MS, [this] { castleToBack(); });
    // doBattleOver adds its own pause of 2000 ms, so the battle is closed about 5 seconds after
    // the storming began, or later if a stretcher holds it up.
    later(STORM_END_MS, [this, victory] { doBattleOver(victory, false); });
}

// --- Every frame ---

bool LandBattle::stallWatchdog() {
    // These states pause the count without resetting it, so it resumes where it stopped.
    if (forceFleeing || testingLuck || battleIsOver || colossusBattleInProgress) return false;
    ++fleeCounter;
    if (fleeCounter < STALL_FRAMES) return false;
    LandButtonsPanel* bar = commandBar();
    // Buttons on the bar mean that a choice is still open, which is no stall. The counter keeps
    // its value: if it reaches 900 while buttons are up and they go at 950, the retreat starts on
    // that frame.
    if (bar && bar->totalButtons >= 1) return false;
    // Set before the retreat and not cleared here, so the test at the top keeps the watchdog from
    // firing again.
    forceFleeing = true;
    if (bar) bar->showEnemyOrders("We cannot win ... retreat!", 1);
    // Where the player attacks unbroken walls, the computer's retreat is the fall of the castle;
    // elsewhere its army runs.
    if (isSiegeBattle && !playerBesieged && !siegeBroken)
        stormTheCastle();
    else
        attemptFleeing(false);
    return true;
}

void LandBattle::updateSpecials() {
    // On the frame the watchdog fires, the figures and the decal fade are skipped.
    if (stallWatchdog()) return;
    // The size is read again on each pass and the element is copied out, so an update that changes
    // the array leaves no stale iterator or reference behind.
    for (auto* side : {&mySailorsArray, &enemySailorsArray})
        for (std::size_t i = 0; i < side->size(); ++i)
            if (const auto figure = (*side)[i]) figure->update();
    // With a fadeDelayMax of 3, two calls return here and the third fades, then the count starts
    // again.
    if (--fadeDelay > 0) return;
    fadeDelay = fadeDelayMax;
    // Erase takes away a little of what is painted, by fadeAmount each time, so old marks thin out
    // gradually. Once the battle is over the marks stay as they are.
    if (battlePhase != BattlePhases::BATTLE_OVER && sandTexture && sandFadeTexture)
        sandTexture->draw(*sandFadeTexture, nullptr, fadeAmount, platform::BlendMode::Erase);
}

// --- Arrows ---

void LandBattle::fireBullet(int xpos, int ypos, int targetX, int targetY, int yOffset, bool isBullet) {
    (void)isBullet;
    if (!bulletLayer) return;
    // Loaded at the first shot and kept for the later ones.
    if (!arrowClip_) arrowClip_ = std::shared_ptr<platform::Clip>(platform::AssetLibrary::create(ARROW_CLIP));
    GameDataObject* g = game();
    // The shooter's side is read from where the arrow starts: left of stageWC is the player's, on
    // it or to the right is the computer's.
    const bool heroSide = xpos < GlobalVars::stageWC;
    const SailorObject* side =
        g ? (heroSide ? g->playerCaptainObject : g->computerCaptainObject).get() : nullptr;
    // The side's archery level chooses the picture: level 2 gives "bullet2" from frame 3. With no
    // captain the level is 0.
    const int level = side ? side->checkSpells(tomeOfSpells::ARCHERY) : 0;
    // Level 0 is the clip's first frame.
    auto arrow = GameAssets::convertToImage(*arrowClip_, section, "bullet" + std::to_string(level), level + 1,
                                            level + 1);
    const platform::Rect b = arrow->localBounds();
    // The pivot is the middle of the picture, so it turns about its centre and its position means
    // that centre. The bounds need not start at 0: with x at -4 and a width of 20 the pivot lies
    // at 6.
    arrow->setPivotX(b.x + b.width / 2);
    arrow->setPivotY(b.y + b.height / 2);
    arrow->setPosition(xpos, ypos);
    const bool toRight = xpos < targetX;
    arrow->setRotation((toRight ? -ARROW_TILT : ARROW_TILT) * std::numbers::pi / 180);
    bulletLayer->addChild(arrow);
    const double rise = snippets::randomBetween(ARROW_RISE_MIN, ARROW_RISE_MAX, RandomStreams::cosmetic());
    // The top lies halfway across and above the start, since y grows downwards. From x 100 to 500
    // with ypos 500, a rise of 300 and a yOffset of 20, it is at 300, 180.
    const platform::Point top{(xpos + targetX) / 2.0, ypos - rise - yOffset};
    const platform::Point landing{double(targetX), double(targetY - ARROW_LANDING_ABOVE)};
    // The callback holds only a plain pointer and so does not keep the arrow alive itself; the
    // layer does, until killBullet takes it off. The battle's lifeToken goes with the tween
    // because the callback uses this.
    platform::Image* flying = arrow.get();
    platform::Tween::along(*arrow, ARROW_S, platform::CurvedPath::through({top, landing}), "linear")
        ->orientToPath(true, ARROW_TURN)
        .owner(lifeToken())
        .onComplete([this, flying] { killBullet(flying); });
}

void LandBattle::killBullet(platform::Image* arrow) {
    if (!arrow) return;
    // The arrow is painted into the sand before it is detached, since the parent test would fail
    // afterwards. What stays on the ground is this mark, which updateSpecials then fades.
    if (sandTexture && arrow->parent()) sandTexture->draw(*arrow);
    arrow->removeFromParent(true);
}
