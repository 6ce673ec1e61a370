// The battle's end and its hand-back: the winners' pose and jingle, the
// banner, the result written into the campaign's records, the soldiers who
// fled given back, cheers or boos, and the next phase: the world map, the
// castle battle of a siege whose walls fell, the next survival round, the
// game-over phase, or the title screen after a quick battle.
#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/MenuName.h"
#include "com/game/misc/MonsterTypes.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace {
constexpr double CONTINUE_MS = 2000;
constexpr double BANNER_S = 1, BANNER_START_SCALE = 0.33, BANNER_ABOVE_CENTRE = 200;
constexpr double FAILURE_VOLUME = 0.75;

int savedMode() {
    return GlobalVars::saveGameObject ? GlobalVars::saveGameObject->gameMode : GameModes::CAMPAIGN;
}
GameDataObject* game() {
    return GlobalVars::gameDataObject.get();
}
// A world menu that is already torn down counts as none. The endings run from timers and may come
// due that late, so each caller tests the result.
WorldMenu* liveWorldMenu() {
    WorldMenu* world = GlobalVars::worldMenu.get();
    return world && !world->tornDown() ? world : nullptr;
}
SoundManager* sounds() {
    return GlobalVars::gameSounds.get();
}
// The kinds an army is made of; a leader or a monster is never one.
bool isTroopKind(int kind) {
    return kind == CharacterTypes::LIGHT_TROOP || kind == CharacterTypes::HEAVY_TROOP ||
           kind == CharacterTypes::RANGED_TROOP || kind == CharacterTypes::CAVALRY_TROOP ||
           kind == CharacterTypes::COLOSSUS_TROOP;
}
} // namespace

std::string LandBattle::monsterAchievement(int monsterType) {
    switch (monsterType) {
    case MonsterTypes::PLATOS:
        return "DEFEAT_PLATOS";
    case MonsterTypes::AUTOMATON:
        return "DEFEAT_AUTOMATON";
    case MonsterTypes::SHITZURANTULA:
        return "DEFEAT_SHITZURANTULA";
    case MonsterTypes::YETI_PROJECT:
        return "DEFEAT_YETI";
    // Any type without a case of its own earns this one.
    default:
        return "DEFEAT_GORILLA";
    }
}

// The first call that gets past the stretcher and the phase test fixes the result; later calls,
// even with another result, stop at that test. The steps above it run on each call, so only what
// may be repeated belongs there. From here the path is a pause for the pose, continueDoBattleOver,
// then endLandBattle.
void LandBattle::doBattleOver(bool victory, bool allDead) {
    hideWizards(3);
    GameDataObject* g = game();
    if (g) g->playerWizardInBattle = g->computerWizardInBattle = false;
    if (stretcherInProgress) return; // the stretcher's end calls again
    if (isSiegeBattle)
        if (WorldMenu* world = liveWorldMenu()) world->addTheBlackQuad(false);
    // This relies on landMonsterBattle, which endLandBattle sets back to 0 after the pause.
    if (g && g->landMonsterBattle > 0 && victory && g->computerCaptainObject && GlobalVars::gamePortal)
        GlobalVars::gamePortal->setAchievement(monsterAchievement(g->computerCaptainObject->monsterType));
    if (battlePhase == BattlePhases::BATTLE_OVER) return;
    battlePhase = BattlePhases::BATTLE_OVER;
    // The battle is decided: a roll still open for it closes unanswered.
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->closeLuckRollsOf(battleSerial);
    const SailorObject* winner =
        g ? (victory ? g->playerCaptainObject : g->computerCaptainObject).get() : nullptr;
    // The jingle belongs to whichever captain won, so a defeat plays the computer captain's.
    if (winner && GlobalVars::musicOn) g->playCaptainJingle(winner->characterNum);
    // Only the winning side is posed. Its undead fall instead of cheering, and its dead are left
    // alone.
    for (const auto& figure : victory ? mySailorsArray : enemySailorsArray) {
        if (!figure) continue;
        if (figure->undead)
            figure->doDeath();
        else if (!figure->isDead)
            figure->doVictory();
    }
    later(CONTINUE_MS, [this, victory, allDead] { continueDoBattleOver(victory, allDead); });
}

// battlePhase marks the battle as decided, while battleIsOver, set here after the pause, marks it
// as closed. The guard lets the hand-back below run once, though the bar and the enemy's count are
// brought up to date before it.
void LandBattle::continueDoBattleOver(bool victory, bool allDead) {
    (void)allDead; // both sides fell together: a defeat like any other
    if (LandButtonsPanel* bar = commandBar()) {
        bar->hideAllOrders();
        bar->deactivateButtons();
    }
    OverlayPanel* p = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    if (p && p->enemyScrollBattle) p->enemyScrollBattle->updateBattleCount();
    if (battleIsOver) return;
    battleIsOver = true;
    // A siege gets no banner and keeps its scrolls for now; endLandBattle removes them. They must
    // go here for the other battles, because a dead captain outside the campaign makes
    // endLandBattle return before it reaches that step.
    if (!isSiegeBattle) {
        createVictoryPanel(victory);
        if (p) p->killBattleScrolls();
    }
    endLandBattle(victory);
}

void LandBattle::createVictoryPanel(bool victory) {
    if (WorldMenu* world = liveWorldMenu()) world->killAllInfoTexts();
    auto clip = platform::AssetLibrary::create(VICTORY_CLIP);
    // The text must be set before the conversion below, which makes the picture from the clip.
    clip->setText("victoryText", victory ? "Victory is yours!" : "Defeat is yours!");
    // An earlier banner is taken down before its pointer is replaced.
    if (victoryBanner) victoryBanner->removeFromParent(true);
    victoryBanner = GameAssets::convertToImage(*clip, section, "victory", 1, 1);
    const platform::Rect b = victoryBanner->localBounds();
    // With the pivot in the middle the banner grows evenly from its centre instead of from a
    // corner.
    victoryBanner->setPivotX(b.x + b.width / 2);
    victoryBanner->setPivotY(b.y + b.height / 2);
    victoryBanner->setPosition(centerPointX, centerPointY - BANNER_ABOVE_CENTRE);
    victoryBanner->setAlpha(0);
    victoryBanner->setScale(BANNER_START_SCALE);
    addChild(victoryBanner);
    // Fades in and grows from a third to full size within a second; easeOutBack runs a little past
    // the target before it settles.
    platform::Tween::to(*victoryBanner, BANNER_S, {{"alpha", 1}, {"scaleX", 1}, {"scaleY", 1}}, "easeOutBack")
        ->owner(lifeToken());
}

// Each side's list of fled kinds is first cut down by those who have not really left, then the
// rest are added to the captain's army one at a time.
void LandBattle::returnTroops() {
    GameDataObject* g = game();
    if (!g) return;
    auto armySize = [](const SailorObject& leader) {
        return leader.troopsLight + leader.troopsHeavy + leader.troopsRanged + leader.troopsCavalry +
               leader.troopsColossus;
    };
    // The list is taken by value, so the erasing below leaves the battle's own record whole.
    auto giveBack = [&armySize](SailorObject* leader, std::vector<int> fled, const Figures& side) {
        if (!leader) return;
        // A runner still on his way never left the army: there is nobody to give back.
        for (const auto& figure : side)
            if (figure && figure->isFleeing && !figure->fledTheBattle)
                if (auto entry = std::find(fled.begin(), fled.end(), figure->cType); entry != fled.end())
                    fled.erase(entry);
        for (int kind : fled) {
            // A leader or a monster that ran is no soldier of the army.
            if (!isTroopKind(kind)) continue;
            // The size before and after shows whether changeCrew really took him in. From 12 to 13
            // the loss is struck out; if it stays at 12, the soldier remains booked as lost.
            const int before = armySize(*leader);
            leader->changeCrew(1, kind);
            // Home again, he is no loss of the battle.
            if (armySize(*leader) > before) unbookLoss(*leader, kind);
        }
    };
    giveBack(g->playerCaptainObject.get(), playerTroopsFledArray, mySailorsArray);
    giveBack(g->computerCaptainObject.get(), computerTroopsFledArray, enemySailorsArray);
}

// Without a current quest nothing is recorded. A wizard result is written only if the player had a
// wizard in this battle.
void LandBattle::checkSpecialVictoryConditions(bool victory) {
    GameDataObject* g = game();
    if (!g || !g->currentQuestObject) return;
    const QuestObject& mission = *g->currentQuestObject;
    if (mission.mustWinWizardBattle && playerWizard) g->wizardBattleResult = victory ? "success" : "failure";
    const SailorObject* enemy = g->computerCaptainObject.get();
    // The exemption goes by the captain's exact name, so renaming him would make his battles count
    // as special. Only the flag that fits the result is set; the other keeps its value.
    // returnToOverworld later hands specialBattleSucceeded to the end panel of a final battle.
    if (mission.specialBattle && enemy && enemy->characterName != "Garrison Commander")
        (victory ? g->specialBattleSucceeded : g->specialBattleFailed) = true;
}

// The records come first and the way out last, because several branches below return early and the
// next phase needs the results in place. Fled soldiers are given back before anything else is
// settled.
void LandBattle::endLandBattle(bool victory) {
    returnTroops();
    const int mode = savedMode();
    if (victory && mode == GameModes::QUICK_BATTLE && GlobalVars::gamePortal)
        GlobalVars::gamePortal->setAchievement("WIN_QUICK_BATTLE_MODE");
    if (WorldMenu* world = liveWorldMenu()) world->killAllInfoTexts();
    GameDataObject* g = game();
    if (!g) return;
    // Must be read before landMonsterBattle is cleared a few lines down.
    if (g->landMonsterBattle > 0) {
        g->wanderingMonsterFought = true;
        g->wanderingMonsterKilled = victory;
    }
    SailorObject* hero = g->playerCaptainObject.get();
    SailorObject* enemy = g->computerCaptainObject.get();
    if (hero) hero->changeHealth(hero->maxHealth);
    if (enemy) enemy->doFullHeal();
    g->landMonsterBattle = 0;
    checkSpecialVictoryConditions(victory);
    if (g->battleResultObj) {
        g->battleResultObj->battleComplete = true;
        g->battleResultObj->battleWonByPlayer = victory;
    }
    // A player who attacked walls leaves with at least one catapult: 0 becomes 1, while 3 stays 3.
    // A computer besieger who was beaten loses all of his.
    if (isSiegeBattle && !playerBesieged && hero && hero->catapults < 1) hero->catapults = 1;
    if (victory && playerBesieged && enemy) enemy->catapults = 0;
    const bool outsideTheMap = mode == GameModes::SURVIVAL || mode == GameModes::QUICK_BATTLE;
    // Outside the campaign a dead captain ends the run without cheers or boos: a quick battle goes
    // to the title after a delay, survival to doDeath at once. A siege does not take this way out.
    if (!isSiegeBattle && outsideTheMap && hero && !hero->isAlive) {
        if (mode == GameModes::QUICK_BATTLE)
            later(MODE_ENDING_DELAY_MS, [this] { doQuickBattleOver(); });
        else
            doDeath();
        return;
    }
    OverlayPanel* p = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    if (p) p->killBattleScrolls();
    doSquadCheers(victory);
    if (!isSiegeBattle) {
        // A lost survival round ends in doDeath even if the captain himself is alive.
        if (mode == GameModes::SURVIVAL)
            later(MODE_ENDING_DELAY_MS, [this, victory] { victory ? doSurvivalVictory() : doDeath(); });
        else if (mode == GameModes::QUICK_BATTLE)
            later(MODE_ENDING_DELAY_MS, [this] { doQuickBattleOver(); });
        else
            returnToOverworld(victory);
        return;
    }
    // A siege: a castle battle follows when the attacker broke in.
    const bool castleBattleFollows = playerBesieged != victory;
    // returnToOverworld reads these two flags together. siegeBroken is set either way, so
    // isSiegeBattle alone decides whether the castle comes next.
    g->isSiegeBattle = castleBattleFollows;
    g->siegeBroken = true;
    // A quick battle whose walls fell does not end yet; it takes the other branch to reach the
    // castle.
    if (!castleBattleFollows && mode == GameModes::QUICK_BATTLE)
        later(MODE_ENDING_DELAY_MS, [this] { doQuickBattleOver(); });
    else
        returnToOverworld(victory);
}

void LandBattle::doSquadCheers(bool victory) {
    SoundManager* s = sounds();
    if (!s) return;
    if (victory) {
        s->playSound("squadCheer", 1);
        return;
    }
    // The music setting silences only the failure tune; the boos are played regardless.
    if (GlobalVars::musicOn) s->playSound("Failure", FAILURE_VOLUME);
    s->playSound("squadBoo", 1);
}

void LandBattle::returnToOverworld(bool victory) {
    (void)victory;
    // Guards against a second phase change, which would also flip siegeInCastlePhase back.
    if (alreadyReturningToOverworld) return;
    alreadyReturningToOverworld = true;
    GameDataObject* g = game();
    WorldMenu* world = liveWorldMenu();
    // A final battle goes to the mission's end panel before any siege or mode is looked at.
    if (g && g->currentQuestObject && g->currentQuestObject->finalBattle) {
        g->doEndMissionPanel(g->specialBattleSucceeded);
        return;
    }
    if (g && g->isSiegeBattle && g->siegeBroken) {
        // A broken siege passes here twice. After the walls the flag is unset, so it is set and
        // another land battle starts; after the castle it is found set, cleared, and the game goes
        // on to the SAIL phase.
        if (g->siegeInCastlePhase) {
            g->siegeInCastlePhase = false;
            if (world) world->endCurrentPhase(GamePhases::SAIL);
        } else {
            g->siegeInCastlePhase = true;
            if (world) world->endCurrentPhase(GamePhases::LAND_BATTLE);
        }
        return;
    }
    if (savedMode() == GameModes::QUICK_BATTLE) {
        doQuickBattleOver();
        return;
    }
    if (world) world->endCurrentPhase(GamePhases::SAIL);
}

void LandBattle::doQuickBattleOver() {
    if (WorldMenu* world = liveWorldMenu()) world->navMenuTo(MenuName::MAIN_MENU, MenuName::WORLD_MENU);
}

// With the siege flags cleared, returnToOverworld cannot take an old siege for one whose castle is
// still to be fought. loadingDeathPhase is raised before the menu change, so it already holds when
// the gateway menu opens.
void LandBattle::doDeath() {
    if (GameDataObject* g = game()) {
        g->isSiegeBattle = false;
        g->siegeBroken = false;
    }
    GlobalVars::loadingDeathPhase = true;
    if (WorldMenu* world = liveWorldMenu()) world->navMenuTo(MenuName::GATEWAY_MENU, MenuName::WORLD_MENU);
}

void LandBattle::doSurvivalVictory() {
    // The round is moved on before the phase changes, so the survival phase starts from the new
    // one.
    if (GameDataObject* g = game()) g->doNextSurvivalRound();
    if (WorldMenu* world = liveWorldMenu()) world->endCurrentPhase(GamePhases::SURVIVAL_PHASE);
}
