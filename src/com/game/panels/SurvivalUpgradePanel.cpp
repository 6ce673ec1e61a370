/*
 * Lets the player pick one upgrade from a grid between survival rounds and applies it to the
 * leader's record. Reaching the stage draws the grid as a single picture and lays invisible
 * buttons over it. A click is checked, the buttons go, the upgrade is applied, and the panel
 * shrinks away before the mission animation is told to continue. The taken numbers live in the
 * game data, so they outlast the panel.
 */
#include "com/game/panels/SurvivalUpgradePanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GatewayMenu.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/seaPhases/MissionAnim.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace {

// Used by resetDue, which compares them with the current round plus one.
constexpr int FIRST_RESET_ROUND = 9;
constexpr int RESET_EVERY = 5;

void playSound(const char* key) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key);
}

// The level field of the troop kind a cell (1 to 8) is about.
int* troopLevel(SailorObject& leader, int number) {
    // Cells 1 to 4 and 5 to 8 run through the kinds in the same order, so 2 and 6 both give heavy
    // troops. The leader's cell must be sorted out by the caller, since the remainder would make
    // it a troop kind too.
    switch ((number - 1) % 4) {
    case 0:
        return &leader.lightTroopsLevel;
    case 1:
        return &leader.heavyTroopsLevel;
    case 2:
        return &leader.rangedTroopsLevel;
    default:
        return &leader.cavalryTroopsLevel;
    }
}

int troopKind(int number) {
    // Keeps the same order as troopLevel; the two must change together.
    switch ((number - 1) % 4) {
    case 0:
        return CharacterTypes::LIGHT_TROOP;
    case 1:
        return CharacterTypes::HEAVY_TROOP;
    case 2:
        return CharacterTypes::RANGED_TROOP;
    default:
        return CharacterTypes::CAVALRY_TROOP;
    }
}

} // namespace

// Nothing is built here: the drawing waits for the stage, and removal by any route leads to
// killMe.
SurvivalUpgradePanel::SurvivalUpgradePanel() {
    setName("survivalUpgradePanel");
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { buildOnStage(); });
    // Leaving the display ends the panel, whoever takes it off.
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

SurvivalUpgradePanel::~SurvivalUpgradePanel() = default;

// ---- Rules ----

bool SurvivalUpgradePanel::resetDue(int survivalCurrentRound) {
    // A current round of 8 gives 9 and 9 gives 10, both due; 10 gives 11, not due, and the next is
    // 14, which gives 15.
    const int r = survivalCurrentRound + 1;
    return r == FIRST_RESET_ROUND || (r > FIRST_RESET_ROUND && r % RESET_EVERY == 0);
}

bool SurvivalUpgradePanel::isTaken(const GameDataObject& game, int number) {
    const auto& taken = game.survivalUpgradesArray;
    return std::find(taken.begin(), taken.end(), number) != taken.end();
}

int SurvivalUpgradePanel::troopLook(const SailorObject& leader, int number) {
    // An upgrade cell shows the improved look it offers, whatever level the troops have now.
    if (number >= LIGHT_TROOPS_UPGRADE && number <= CAVALRY_UPGRADE)
        return leader.characterNum + UPGRADED_LOOK;
    if (number == LEADER) return leader.characterNum + 1;
    const int levels[] = {leader.lightTroopsLevel, leader.heavyTroopsLevel, leader.rangedTroopsLevel,
                          leader.cavalryTroopsLevel};
    // A plain troop cell shows the soldiers as they are: cell 3 reads index 2, the ranged level,
    // and changes its look once that is above 1.
    const int level = levels[(number - 1) % 4];
    return leader.characterNum + (level > 1 ? UPGRADED_LOOK : 0);
}

bool SurvivalUpgradePanel::applyUpgrade(GameDataObject& game, int number) {
    // Every refusal comes before the first change, so false means the game is untouched. The taken
    // check also keeps a number from being recorded twice.
    if (number < 1 || number > UPGRADE_COUNT || isTaken(game, number) || !game.myCaptainObject) return false;
    game.survivalUpgradesArray.push_back(number);
    SailorObject& leader = *game.myCaptainObject;
    // The numbers are split by range: reinforcements first, then troop upgrades, and what remains
    // is the leader's own cell.
    if (number <= CAVALRY) {
        leader.changeCrew(REINFORCEMENT, troopKind(number));
    } else if (number <= CAVALRY_UPGRADE) {
        *troopLevel(leader, number) = UPGRADED_LEVEL;
    } else {
        leader.characterLevel += LEADER_LEVELS;
        leader.bonusAttack += LEADER_BONUS;
        leader.bonusDefence += LEADER_BONUS;
        leader.bonusDamage += LEADER_BONUS;
        leader.bonusMaxHealth += LEADER_BONUS;
        // The spell level stops at its cap, while the level and the bonuses above grow each time
        // this cell is chosen.
        if (leader.survivalSpellLevel < MAX_SURVIVAL_SPELL_LEVEL) leader.survivalSpellLevel += 1;
    }
    // New fighting values, and the leader back at his full (new) health.
    leader.tallyStats(CharacterTypes::CAPTAIN, leader);
    return true;
}

// ---- The panel ----

void SurvivalUpgradePanel::buildOnStage() {
    // Covers a second arrival on the stage as well as an arrival after the teardown.
    if (built_ || killed_) return;
    built_ = true;
    playSound(OPEN_SOUND);
    // The picture goes in before the buttons, so that they lie above it.
    addsurvivalUpgradePanel();
    activateButtons();
}

void SurvivalUpgradePanel::addsurvivalUpgradePanel() {
    GameDataObject* game = GlobalVars::gameDataObject.get();
    if (!game || !game->myCaptainObject) return;
    // Done before the grid is drawn, so the cells show the new state. Cells 5 to 8 count as taken
    // afterwards, and the others open again.
    if (resetDue(game->survivalCurrentRound)) game->survivalUpgradesArray = {5, 6, 7, 8};
    const SailorObject& leader = *game->myCaptainObject;

    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create(CLIP);
    for (int n = 1; n <= UPGRADE_COUNT; ++n) {
        platform::Clip* cell = clip->part("upgrade" + std::to_string(n));
        if (!cell) continue;
        cell->gotoAndStop(n);
        const int look = troopLook(leader, n);
        // Cells differ in which of these parts they have; the missing ones are skipped.
        for (const char* part : {"troop", "troop2", "captainTroop"})
            if (platform::Clip* soldiers = cell->part(part)) soldiers->gotoAndStop(look);
        // A taken cell turns invisible but keeps its place. Its button is still made, and
        // clickHandler turns the click away.
        if (isTaken(*game, n)) cell->setAlpha(0);
    }

    // The old picture must be off the display before its textures are deleted.
    if (survivalUpgradePanelImage) survivalUpgradePanelImage->removeFromParent(true);
    // The same names draw a different grid each round.
    TexturePack::deleteTexturePack(POOL);
    survivalUpgradePanelImage = GameAssets::convertToImage(*clip, POOL, POOL);
    survivalUpgradePanelImage->setName("survivalUpgradePanelImage");
    survivalUpgradePanelImage->setTouchable(false);
    addChild(survivalUpgradePanelImage);
    // Grows from half size and no opacity to the panel's present state; clickHandler reads the
    // alpha to tell when this has finished.
    platform::Tween::from(*this, POP_SECONDS, {{"alpha", 0}, {"scaleX", 0.5}, {"scaleY", 0.5}}, "easeOutBack")
        ->owner(lifeToken());
}

void SurvivalUpgradePanel::activateButtons() {
    // Clearing first means a repeated call never leaves two sets of buttons.
    deactivateButtons();
    if (killed_ || chosen_) return;
    const auto click = [this](const platform::Touch& t) { clickHandler(t); };
    for (int n = 1; n <= UPGRADE_COUNT; ++n) {
        auto button = std::make_shared<twsBtn>(Buttons::BUTTON_BLANK, "", click, Buttons::TYPE_INVISIBLE,
                                               ButtonTransitions::NONE);
        // The name carries the cell's number to clickHandler, which parses it with std::stoi, so
        // it must stay a plain integer.
        button->setName(std::to_string(n));
        button->setWidth(BUTTON_SIZE);
        button->setHeight(BUTTON_SIZE);
        const auto i = static_cast<std::size_t>(n - 1);
        // Cells fill three to a row: cell 6 has index 5, which is column 2 of row 1, counting from
        // zero.
        button->setPosition(COLUMN_X[i % 3], ROW_Y[i / 3]);
        addChild(button);
        buttonUpgrade[i] = button;
    }
}

void SurvivalUpgradePanel::deactivateButtons() {
    for (auto& button : buttonUpgrade) {
        if (!button) continue;
        button->removeFromParent(true);
        button = nullptr;
    }
}

void SurvivalUpgradePanel::clickHandler(const platform::Touch& touch) {
    if (killed_ || chosen_) return;
    // The lock keeps the touched object alive while its parents are walked.
    auto target = touch.target.lock();
    const platform::DisplayObject* button = target.get();
    const auto isOurs = [this](const platform::DisplayObject* obj) {
        return std::any_of(buttonUpgrade.begin(), buttonUpgrade.end(),
                           [obj](const auto& b) { return b && b.get() == obj; });
    };
    // The touch may land on a child inside a button, so the search climbs until it meets one of
    // ours or runs out of parents.
    while (button && !isOurs(button))
        button = button->parent();
    if (!button) return;
    const int number = std::stoi(button->name());
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    if (!game || isTaken(*game, number)) return;
    // Still popping in: the grid is not yet the player's to choose from.
    if (button->alpha() < 1 || alpha() < 1 ||
        (survivalUpgradePanelImage && survivalUpgradePanelImage->alpha() < 1))
        return;
    // The number was read out beforehand, because the button may not survive this call.
    deactivateButtons();
    upgradeChosen(number);
}

void SurvivalUpgradePanel::upgradeChosen(int number) {
    GameDataObject* game = GlobalVars::gameDataObject.get();
    // applyUpgrade is tested last, so it runs only when no choice has been made; a refusal leaves
    // chosen_ false.
    if (chosen_ || !game || !applyUpgrade(*game, number)) return;
    chosen_ = true;
    playSound(CHOSEN_SOUND);
    // Stops the opening tween, which would otherwise work on the same alpha and scale.
    platform::Tween::killTweensOf(this);
    platform::Tween::to(*this, POP_SECONDS, {{"alpha", 0}, {"scaleX", 0.5}, {"scaleY", 0.5}}, "easeInBack")
        ->owner(lifeToken())
        .onComplete([this] { endSurvivalUpgradePanel(); });
}

void SurvivalUpgradePanel::endSurvivalUpgradePanel() {
    if (killed_) return;
    // The panel does not remove itself here; it hands control on, and its teardown follows when it
    // is taken off the stage.
    auto gateway = GlobalVars::gatewayMenu;
    if (gateway && gateway->missionAnim) gateway->missionAnim->continueChapterAnim();
}

void SurvivalUpgradePanel::killMe() {
    if (killed_) return;
    // Set first because removal from the stage also calls killMe.
    killed_ = true;
    deactivateButtons();
    // Ends a closing tween still under way, whose completion would call back into this panel.
    platform::Tween::killTweensOf(this);
    TexturePack::deleteTexturePack(POOL);
    // Dropped before the panel leaves its parent, so its own removal listener does not fire.
    removeEventListeners();
    survivalUpgradePanelImage = nullptr;
    removeFromParent(true);
}
