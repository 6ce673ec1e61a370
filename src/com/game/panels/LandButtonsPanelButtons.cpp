// The command bar's rebuild: the choice rules read the battle and the armies,
// and the bar builds the row they give, with its info text.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/InfoText.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SpecialEventRecord.h"
#include "com/twsTools/animation/twsBtn.h"

using Choices = LandButtonsPanelChoices;

namespace {
GameDataObject* game() {
    return GlobalVars::gameDataObject.get();
}
int gameMode() {
    return GlobalVars::saveGameObject ? GlobalVars::saveGameObject->gameMode : GameModes::CAMPAIGN;
}
// A missing leader gives a default Army, so the caller need not test for one.
Choices::Army armyOf(const SailorObject* s) {
    Choices::Army a;
    if (!s) return a;
    a.ranged = s->troopsRanged;
    a.light = s->troopsLight;
    a.heavy = s->troopsHeavy;
    a.cavalry = s->troopsCavalry;
    a.colossus = s->troopsColossus;
    return a;
}
Choices::Icons iconsOf(bool hero) {
    Choices::Icons i;
    i.captain = tomeOfCharacters::getSoldierFrame("captain", hero, true);
    i.heavy = tomeOfCharacters::getSoldierFrame("heavy", hero, true);
    i.light = tomeOfCharacters::getSoldierFrame("light", hero, true);
    i.ranged = tomeOfCharacters::getSoldierFrame("ranged", hero, true);
    i.cavalry = tomeOfCharacters::getSoldierFrame("cavalry", hero, true);
    i.colossus = tomeOfCharacters::getSoldierFrame("colossus", hero, true);
    return i;
}
} // namespace

// Gathers what the choice rules need into a plain copy and changes nothing on the bar. Without a
// battle or a game the inputs not yet filled keep their defaults. drawFirstPageAhead relies on
// this when it alters its copy to look one phase ahead.
Choices::Inputs LandButtonsPanel::choiceInputs() const {
    Choices::Inputs in;
    in.buttonPhase = buttonPhase;
    in.siege = isSiegeBattle;
    in.playerBesieged = playerBesieged;
    in.troopsSelected = troopsSelected;
    in.leftX = leftX;
    in.highDamage = highDamage;
    in.lowDamage = lowDamage;
    in.highHitChance = highHitChance;
    in.lowHitChance = lowHitChance;
    in.moraleThreshold = moraleThreshold;
    if (const LandBattle* b = battle()) {
        in.battlePhase = b->battlePhase;
        // The battle's siege flags travel beside the bar's own, which were read once in init and
        // may since differ from the battle's.
        in.battleSiegeBroken = b->siegeBroken;
        in.battlePlayerBesieged = b->playerBesieged;
        in.battleIsOver = b->battleIsOver;
        in.catapultStrength = b->catapultStrength;
        in.leftWallStrength = b->leftWallStrength;
        in.middleWallStrength = b->middleWallStrength;
        in.rightWallStrength = b->rightWallStrength;
        in.attackersAtWall = b->attackersAtWall;
        in.ladderPhase = b->ladderPhase;
        in.boilingOilLevel = b->boilingOilLevel;
        in.playerLeaderInBattle = b->playerLeaderInBattle;
        in.computerLeaderInBattle = b->computerLeaderInBattle;
    }
    const GameDataObject* g = game();
    if (!g) return in;
    SailorObject* hero = g->playerCaptainObject ? g->playerCaptainObject.get() : g->myCaptainObject.get();
    const SailorObject* enemy = g->computerCaptainObject.get();
    in.hero = armyOf(hero);
    in.enemy = armyOf(enemy);
    in.heroIcons = iconsOf(true);
    in.enemyIcons = iconsOf(false);
    if (hero) {
        in.heroAlive = hero->isAlive;
        in.heroName = hero->characterName;
        in.heroNumber = hero->characterNum;
        in.alignmentNum = hero->alignmentNum;
        in.essence = hero->currentEssence;
        in.catapultsOwned = hero->catapults;
        in.morale = hero->getMorale();
        in.wizardName = tomeOfKnowledge::wordAt(tomeOfKnowledge::wizardNames, hero->alignmentNum);
        // Levels are stored under the power's id for each entry of the rules' own table, so a
        // power added there is picked up here as well.
        for (const Choices::Power& p : Choices::powerTable())
            in.powerLevels[p.id] = hero->checkSpells(p.id);
    }
    if (enemy) {
        in.enemyAlive = enemy->isAlive;
        in.enemyMonster = enemy->isMonster;
        in.enemyName = enemy->characterName;
    }
    in.colossusQuest = g->isColossusQuest;
    in.playerWizard = g->playerWizardInBattle;
    in.magicFlux = g->specialEventObject &&
                   g->specialEventObject->eventNumber == tomeOfSpecialEvents::SPECIAL_EVENT_MAGIC_FLUX;
    in.quickBattle = gameMode() == GameModes::QUICK_BATTLE;
    in.quickBattleSpellsOn = g->quickBattleSpellsOn;
    return in;
}

// Rebuilds the row from the current state: clear, test the battle, choose, build, then show the
// text. Callers set buttonPhase and troopsSelected first, because the choice is read from them.
void LandButtonsPanel::activateButtons() {
    const GameDataObject* g = game();
    const SailorObject* hero =
        g ? (g->playerCaptainObject ? g->playerCaptainObject.get() : g->myCaptainObject.get()) : nullptr;
    hasRangedTroops = hero && hero->troopsRanged > 0;
    // The old row goes before the tests below, so a bar that is shut or has no battle ends up
    // empty and does not keep stale buttons.
    deactivateButtons();
    LandBattle* b = battle();
    // The end test ends the battle and shuts the bar itself.
    if (!b || shutDownPanel || !b->checkBattleStillGoing()) return;
    // A row is about to be offered, so the watchdog's strikes start again from 0.
    forceEndTurn = 0;

    Choices::Choice choice = Choices::choose(choiceInputs());
    lastChoice = choice;
    // This choice builds no row. The colossus becomes the selected troop and the target, and the
    // rules are asked again in the secondary phase. lastChoice is then overwritten by that second
    // choice.
    if (choice.colossusStyles) {
        troopsSelected = troopsTargeted = CharacterTypes::COLOSSUS_TROOP;
        buttonPhase = PHASE_SECONDARY;
        activateButtons();
        return;
    }
    build(choice);
    // When the selected troops are dead, checkTroopsAreDead has already put up another row and its
    // own text. Going on would cover that text with the one of the outdated choice.
    if (choice.checkTroopsFirst && checkTroopsAreDead()) return;
    if (choice.giveUpSiege) b->attemptFleeingComplete(true);
    if (choice.hasText) showInfo(choice.text, choice.face, choice.troopCard);
}

double LandButtonsPanel::rowYUnderTheCastle() const {
    // Up on the stage the row would stand over the castle's keep and towers.
    const platform::Point low = globalToLocal({0, GlobalVars::stageH - ROW_ABOVE_THE_BOTTOM});
    return low.y;
}

void LandButtonsPanel::build(const Choices::Choice& choice) {
    const LandBattle* b = battle();
    // While the castle the player holds stands on the left, the row lies
    // along the bottom, over the open field below it.
    const bool underTheCastle = b && b->isSiegeBattle && b->playerBesieged && !b->siegeBroken && b->castle;
    for (const Choices::Button& wanted : choice.buttons) {
        auto button = std::make_shared<twsBtn>(
            wanted.icon, wanted.label, [this](const platform::Touch& t) { clickHandler(t); }, wanted.type);
        button->setName(wanted.name);
        // Only buttons at the standard row height are moved under the castle. Those on the bar
        // itself or at another height keep the y the rules gave them.
        const bool inRow = !wanted.onBar && wanted.y == Choices::ROW_Y;
        button->setPosition(wanted.x, underTheCastle && inRow ? rowYUnderTheCastle() : wanted.y);
        // Dimming changes the look of the button's clip only, and the button stays in the row.
        if (wanted.dimmed) button->buttonMovieClip->setAlpha(DIM_ALPHA);
        if (wanted.washedOut) button->buttonMovieClip->setBlendMode(platform::BlendMode::Screen);
        if (wanted.hidden) button->setVisible(false);
        // Buttons on the bar are not children of the container, so the watchdog does not count
        // them as offered. They are still listed in buttons, and so are removed with the rest.
        if (wanted.onBar || !buttonsContainer)
            addChild(button);
        else
            buttonsContainer->addChild(button);
        buttons.push_back(button);
    }
}

void LandButtonsPanel::deactivateButtons() {
    // The list is emptied before the first button is removed, so a lookup by name during the
    // removal finds none that is on its way out.
    auto gone = std::move(buttons);
    buttons.clear();
    for (auto& button : gone)
        if (button) button->removeFromParent(true);
}

// The pointer is borrowed from the current row and must not be kept across a rebuild, since
// deactivateButtons releases the buttons.
twsBtn* LandButtonsPanel::buttonNamed(const std::string& name) const {
    for (const auto& button : buttons)
        if (button && button->name() == name) return button.get();
    return nullptr;
}

// False in one case only: a siege in which the player is the attacker. A field battle and a
// defence of the player's own castle both give true.
bool LandButtonsPanel::checkSiegeTroops() const {
    return !isSiegeBattle || playerBesieged;
}

// Returns true when the selected kind is dead and the bar has gone back to the primary choice,
// which tells activateButtons to stop there. The name is taken before any rebuild, since
// troopsSelected may change later on.
bool LandButtonsPanel::checkTroopsAreDead() {
    LandBattle* b = battle();
    if (!b || !b->checkTroopsAreDead(troopsSelected, true)) return false;
    const std::string key = CharacterTypes::getCharacterType(troopsSelected);
    buttonPhase = PHASE_PRIMARY;
    activateButtons();
    std::string text = "All " + key + " have been killed. Select another troop to attack with.";
    showInfo(text, InfoText::COCONUT_ANGRY);
    // Losing the archers also takes the battle back to its tactical phase. The row depends on that
    // phase, so it is built once more. The selection is cleared only after this, and the text
    // below then goes out with troop 0.
    if (troopsSelected == CharacterTypes::RANGED_TROOP) {
        b->battlePhase = PHASE_TACTICAL;
        buttonPhase = PHASE_PRIMARY;
        activateButtons();
        text =
            "All " + key + " troops have been slain in battle or fled the battlefield. Select other orders.";
        troopsSelected = 0;
    }
    showInfo(text, InfoText::COCONUT_SCARED, troopsSelected);
    return true;
}

// Without a world menu or a battle nothing is shown: the menu holds the text and the battle gives
// its place.
void LandButtonsPanel::showInfo(const std::string& text, int face, int troop) {
    LandBattle* b = battle();
    if (GlobalVars::worldMenu && b)
        GlobalVars::worldMenu->addInfoText(text, face, b->infoX, b->infoY, false, troop);
}

void LandButtonsPanel::killInfo() {
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->killInfoText();
}
