// The command bar's presses: one click handler dispatching on the button's
// name, the pages it leads to, the orders it hands to the battle, the powers
// picked and cast, and the leaders' speech.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/BattleStances.h"
#include "com/game/misc/CatapultArcs.h"
#include "com/game/misc/CatapultTargets.h"
#include "com/game/misc/InfoText.h"
#include "com/game/misc/SiegeOrders.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/SpellRecord.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {
constexpr double SPEAK_SHIFT = 30, SPEAK_MOVE = 0.3, SPEAK_HOLD = 4.7;
constexpr double BUBBLE_ABOVE = 300, BUBBLE_DELAY = 0.5, BUBBLE_FADE = 0.3, BUBBLE_SMALL = 0.75;
constexpr double SPEECH_MS = 5000;
constexpr int PLAYER_BUBBLE_FRAME = 5, COMPUTER_BUBBLE_FRAME = 6;
constexpr double ENEMY_BUBBLE_FROM_RIGHT = 115, ENEMY_BUBBLE_Y = -216, ENEMY_BUBBLE_GAP = 8,
                 ENEMY_BUBBLE_DELAY = 1;
constexpr int FURIOUS_TACTIC = 2, NORMAL_TACTIC = 1, CAUTIOUS_TACTIC = 3;
const std::string LOW_MORALE_TEXT =
    "The army's morale is too low to muster the courage for a furious attack!";

GameDataObject* game() {
    return GlobalVars::gameDataObject.get();
}
SailorObject* heroRecord() {
    GameDataObject* g = game();
    if (!g) return nullptr;
    return g->playerCaptainObject ? g->playerCaptainObject.get() : g->myCaptainObject.get();
}
SailorObject* computerRecord() {
    GameDataObject* g = game();
    return g ? g->computerCaptainObject.get() : nullptr;
}
void centrePivot(platform::Image& image) {
    const platform::Rect b = image.localBounds();
    image.setPivotX(b.x + b.width / 2);
    image.setPivotY(b.y + b.height / 2);
}
} // namespace

bool LandButtonsPanel::onPowersPage() const {
    const LandBattle* b = battle();
    return b && b->battlePhase == PHASE_SPELLS;
}
bool LandButtonsPanel::onArchersPage() const {
    const LandBattle* b = battle();
    return b && b->battlePhase == PHASE_RANGED && buttonPhase == PHASE_PRIMARY;
}
bool LandButtonsPanel::onTacticalPage() const {
    const LandBattle* b = battle();
    return b && b->battlePhase == PHASE_TACTICAL && buttonPhase == PHASE_PRIMARY;
}

void LandButtonsPanel::clickHandler(const platform::Touch& touch) {
    const auto picture = touch.target.lock();
    if (!picture) return;
    const platform::DisplayObject* button = picture->parent();
    // Dimmed powers, and buttons still fading in, take no press.
    if (picture->alpha() < PRESSABLE_ALPHA || (button && button->alpha() < PRESSABLE_ALPHA)) return;
    pressButton(button ? button->name() : picture->name());
}

void LandButtonsPanel::pressButton(const std::string& name) {
    LandBattle* b = battle();
    if (!b) {
        killMe();
        return;
    }
    b->fleeCounter = 0;
    if (!b->checkBattleStillGoing()) return;

    if (name == "buttonToBattle") {
        gotoBattle();
    } else if (name == "buttonCastSpell") {
        if (onPowersPage())
            doUsePower();
        else
            doCastSpellPhase();
    } else if (name == "buttonCancel") {
        if (onPowersPage()) {
            b->battlePhase = PHASE_TACTICAL;
        } else if (onArchersPage()) {
            b->battlePhase = PHASE_TACTICAL;
            buttonPhase = PHASE_PRIMARY;
        } else {
            buttonPhase = PHASE_PRIMARY;
        }
        activateButtons();
    } else if (name == "buttonRunToWall" || name == "buttonBoilingOil" || name == "buttonOpenTheGate" ||
               name == "buttonBatteringRam") {
        catapultsSelected = false;
        updateHeroSiegeOrders(name == "buttonRunToWall"     ? SiegeOrders::RUN_TO_WALL
                              : name == "buttonBoilingOil"  ? SiegeOrders::BOILING_OIL
                              : name == "buttonOpenTheGate" ? SiegeOrders::OPEN_THE_GATE
                                                            : SiegeOrders::BATTERING_RAM);
    } else if (name == "buttonAggressiveStance") {
        b->battleStancePlayer = BattleStances::AGGRESSIVE;
        b->doPsycheUp(true);
        if (SailorObject* hero = heroRecord()) hero->changeMorale(STANCE_MORALE);
        troopsSelected = troopsTargeted = 0;
        updateHeroOrders(BattleOrders::ARMY_ATTACK, troopsSelected, troopsTargeted);
        buttonPhase = PHASE_RANGED;
        activateButtons();
    } else if (name == "buttonDefensiveStance") {
        b->battleStancePlayer = BattleStances::DEFENSIVE;
        if (SailorObject* hero = heroRecord()) hero->changeMorale(STANCE_MORALE);
        troopsSelected = troopsTargeted = 0;
        updateHeroOrders(BattleOrders::ARMY_ATTACK, troopsSelected, troopsTargeted);
        b->doHoldFast(true);
        buttonPhase = PHASE_RANGED;
        activateButtons();
    } else if (name == "buttonRanged") {
        rangedRule();
    } else if (name == "buttonCaptain") {
        captainRule();
    } else if (name == "buttonRepairCatapult") {
        doFixCatapult();
    } else if (name == "buttonCatapult") {
        if (playerBesieged) {
            updateHeroSiegeOrders(SiegeOrders::CASTLE_CATAPULTS);
        } else {
            catapultsSelected = true;
            buttonPhase = PHASE_SECONDARY;
            activateButtons();
        }
    } else if (name == "buttonColossus") {
        troopRule(CharacterTypes::COLOSSUS_TROOP);
    } else if (name == "buttonCavalry") {
        troopRule(CharacterTypes::CAVALRY_TROOP);
    } else if (name == "buttonHeavy") {
        troopRule(CharacterTypes::HEAVY_TROOP);
    } else if (name == "buttonLight") {
        troopRule(CharacterTypes::LIGHT_TROOP);
    } else if (name == "buttonCatapultLeft" || name == "buttonCatapultMiddle" ||
               name == "buttonCatapultRight") {
        catapultTarget = name == "buttonCatapultLeft"     ? CatapultTargets::LEFT
                         : name == "buttonCatapultMiddle" ? CatapultTargets::MIDDLE
                                                          : CatapultTargets::RIGHT;
        buttonPhase = PHASE_SIEGE;
        activateButtons();
    } else if (name == "buttonCatapultPowerHigh" || name == "buttonCatapultPowerLow") {
        catapultPower = name == "buttonCatapultPowerHigh" ? CatapultArcs::HIGH : CatapultArcs::LOW;
        updateHeroSiegeOrders(SiegeOrders::LAND_CATAPULTS);
    } else if (name == "buttonAttackFurious") {
        styleRule(BattleOrders::ATTACK_FURIOUS);
    } else if (name == "buttonAttackNormal") {
        styleRule(BattleOrders::ATTACK_NORMAL);
    } else if (name == "buttonAttackCautious") {
        styleRule(BattleOrders::ATTACK_CAUTIOUS);
    } else if (name == "buttonRetreatLand") {
        updateHeroOrders(BattleOrders::FLEE, troopsSelected, troopsTargeted);
    } else if (const auto* power = LandButtonsPanelChoices::powerNamed(name)) {
        doSelectPower(power->order, power->id);
    }
}

void LandButtonsPanel::troopRule(int kind) {
    changeTroopsSelected(kind, kind);
    if (onArchersPage()) {
        changeTroopsSelected(CharacterTypes::RANGED_TROOP, kind);
        updateHeroOrders(BattleOrders::RANGED_FIRE, troopsSelected, troopsTargeted);
    } else if (kind == CharacterTypes::COLOSSUS_TROOP && isSiegeBattle) {
        catapultsSelected = false;
        updateHeroSiegeOrders(SiegeOrders::COLOSSUS_SMASH_WALLS);
    } else {
        buttonPhase = PHASE_SECONDARY;
        activateButtons();
    }
}

void LandButtonsPanel::rangedRule() {
    if (!hasRangedTroops) {
        troopsSelected = troopsTargeted = 0;
        updateHeroOrders(BattleOrders::ARMY_ATTACK, troopsSelected, troopsTargeted);
        buttonPhase = PHASE_PRIMARY;
        return;
    }
    changeTroopsSelected(CharacterTypes::RANGED_TROOP, CharacterTypes::RANGED_TROOP);
    if (isSiegeBattle) {
        catapultsSelected = false;
        updateHeroSiegeOrders(SiegeOrders::SIEGE_FIRE_ARROWS);
    } else if (onTacticalPage()) {
        battle()->battlePhase = PHASE_RANGED;
        activateButtons();
    } else if (onArchersPage()) {
        updateHeroOrders(BattleOrders::RANGED_FIRE, troopsSelected, troopsTargeted);
    } else {
        buttonPhase = PHASE_SECONDARY;
        activateButtons();
    }
}

void LandButtonsPanel::captainRule() {
    changeTroopsSelected(CharacterTypes::CAPTAIN, CharacterTypes::CAPTAIN);
    if (onArchersPage()) {
        changeTroopsSelected(CharacterTypes::RANGED_TROOP, CharacterTypes::CAPTAIN);
        updateHeroOrders(BattleOrders::RANGED_FIRE, troopsSelected, troopsTargeted);
    } else if (onTacticalPage()) {
        updateHeroOrders(BattleOrders::ENTER_OR_LEAVE_THE_FIELD, troopsSelected, troopsTargeted);
    } else {
        buttonPhase = PHASE_SECONDARY;
        activateButtons();
    }
}

void LandButtonsPanel::styleRule(const std::string& order) {
    if (checkTroopsAreDead()) return;
    SailorObject* hero = heroRecord();
    if (order == BattleOrders::ATTACK_FURIOUS && hero && hero->getMorale() < moraleThreshold) {
        showInfo(LOW_MORALE_TEXT, InfoText::COCONUT_ANGRY);
        return;
    }
    troopsTargeted = selectTroop(true, false);
    updateHeroOrders(order, troopsSelected, troopsTargeted);
    const GameDataObject* g = game();
    if (g && g->isColossusQuest)
        if (LandBattle* b = battle())
            b->colossusTactic = order == BattleOrders::ATTACK_FURIOUS  ? FURIOUS_TACTIC
                                : order == BattleOrders::ATTACK_NORMAL ? NORMAL_TACTIC
                                                                       : CAUTIOUS_TACTIC;
}

// ---- Hand-overs ----
// The bar is emptied before the battle takes the order: the battle may run
// its next stages at once, and a stage that asks for the bar again must find
// its new buttons standing.

void LandButtonsPanel::updateHeroOrders(const std::string& newOrders, int ts, int tt) {
    deactivateButtons();
    killInfo();
    if (LandBattle* b = battle()) b->updateHeroOrders(newOrders, ts, tt);
}

void LandButtonsPanel::updateHeroSiegeOrders(const std::string& orders) {
    deactivateButtons();
    killInfo();
    if (LandBattle* b = battle()) b->updateSiegeOrders(catapultTarget, catapultPower, true, orders);
}

void LandButtonsPanel::doFixCatapult() {
    deactivateButtons();
    killInfo();
    if (LandBattle* b = battle()) b->doFixCatapult(true);
}

// ---- Powers ----

void LandButtonsPanel::doCastSpellPhase() {
    if (LandBattle* b = battle()) b->battlePhase = PHASE_SPELLS;
    activateButtons();
}

void LandButtonsPanel::doSelectPower(const std::string& pName, int pNum) {
    if (pName == powerSelected) {
        doUsePower();
        return;
    }
    powerSelected = pName;
    if (twsBtn* cast = buttonNamed("buttonCastSpell")) cast->setVisible(true);
    SpellRecord spell;
    const SailorObject* hero = heroRecord();
    tomeOfSpells::getSpell(spell, pNum, hero ? hero->checkSpells(pNum) : 0);
    ordersText = spell.spellName + " : " + spell.spellDesc + " Use this power?";
    showInfo(ordersText, InfoText::COCONUT_ANGRY);
}

void LandButtonsPanel::doUsePower() {
    if (powerSelected.empty()) return;
    const std::string power = powerSelected;
    powerSelected.clear();
    updateHeroOrders(power, troopsSelected, troopsTargeted);
}

void LandButtonsPanel::changeTroopsSelected(int t1, int t2) {
    troopsSelected = t1;
    troopsTargeted = t2;
    if (t2 == CharacterTypes::CAPTAIN)
        if (LandBattle* b = battle()) b->archersTargetingEnemyCaptain = true;
}

void LandButtonsPanel::gotoBattle() {
    removeBigPanel();
    deactivateButtons();
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->overlayPanel)
        GlobalVars::worldMenu->overlayPanel->animateBattleScrolls(true);
}

// ---- The leaders' speech ----

void LandButtonsPanel::showCaptain(bool playerCaptain, const std::string& orders) {
    const SailorObject* speaker = playerCaptain ? heroRecord() : computerRecord();
    const std::string text = tomeOfKnowledge::getSpellQuotes(speaker ? speaker->characterNum : 0, orders);
    if (!captainA || !captainB) return;
    platform::Image& pic = playerCaptain ? *captainA : *captainB;
    pic.setVisible(true);
    if (pic.parent() != this)
        addChild(playerCaptain ? captainA : captainB);
    else
        setChildIndex(&pic, numChildren() - 1);
    const double back = pic.x();
    const double to = playerCaptain ? playerCaptainStartX + SPEAK_SHIFT : computerCaptainStartX - SPEAK_SHIFT;
    platform::Tween::to(pic, SPEAK_MOVE, {{"x", to}}, "easeOutSine")->owner(lifeToken());
    platform::Tween::to(pic, SPEAK_MOVE, {{"x", back}})->delay(SPEAK_MOVE + SPEAK_HOLD).owner(lifeToken());
    if (GlobalVars::gameSounds)
        GlobalVars::gameSounds->playSound("ButtonSpecial2", 1, 0, playerCaptain ? -0.5 : 0.5);
    doSpeechBubble(playerCaptain, text);
}

void LandButtonsPanel::doSpeechBubble(bool isPlayer, const std::string& speechText) {
    TexturePack::deleteTexturePack(section, "speechBubble");
    if (speechBubble) {
        platform::Tween::killTweensOf(speechBubble.get());
        speechBubble->removeFromParent(true);
    }
    auto clip = platform::AssetLibrary::create("MiniSpeechBubbleMC");
    clip->gotoAndStop(isPlayer ? PLAYER_BUBBLE_FRAME : COMPUTER_BUBBLE_FRAME);
    clip->setText("textString", speechText);
    const int frame = clip->currentFrame();
    speechBubble = GameAssets::convertToImage(*clip, section, "speechBubble", frame, frame);
    speechBubble->setName("speechBubble");
    centrePivot(*speechBubble);
    addChild(speechBubble);
    const platform::Image* portrait = isPlayer ? captainA.get() : captainB.get();
    speechBubble->setPosition(isPlayer ? playerCaptainStartX + SPEAK_SHIFT
                                       : computerCaptainStartX - SPEAK_SHIFT,
                              (portrait ? portrait->y() : 0) - BUBBLE_ABOVE);
    speechBubble->setAlpha(0);
    speechBubble->setScale(BUBBLE_SMALL);
    platform::Tween::to(*speechBubble, BUBBLE_FADE, {{"alpha", 1}, {"scaleX", 1}, {"scaleY", 1}},
                        "easeOutSine")
        ->delay(BUBBLE_DELAY)
        .owner(lifeToken());
    // Each speech keeps its own timer: an earlier one hides a later bubble.
    timers_.push_back(platform::Timer::once(SPEECH_MS, lifeToken(), [this] { hideSpeechBubble(); }));
}

void LandButtonsPanel::hideSpeechBubble() {
    if (!speechBubble) {
        killSpeechBubble();
        return;
    }
    platform::Tween::to(*speechBubble, BUBBLE_FADE,
                        {{"alpha", 0}, {"scaleX", BUBBLE_SMALL}, {"scaleY", BUBBLE_SMALL}}, "easeOutSine")
        ->owner(lifeToken())
        .onComplete([this] { killSpeechBubble(); });
}

void LandButtonsPanel::killSpeechBubble() {
    if (speechBubble) {
        platform::Tween::killTweensOf(speechBubble.get());
        speechBubble->removeFromParent(true);
        speechBubble = nullptr;
        TexturePack::deleteTexturePack(section, "speechBubble");
    }
    if (captainA) captainA->setVisible(false);
    if (captainB) captainB->setVisible(false);
}

// ---- The computer's order bubble (its decisions live with the battle's computer side) ----

double LandButtonsPanel::enemyBubbleY(const platform::Image& bubble) const {
    // Under the computer's scroll, where it has come to rest: the bubble
    // speaks for him without hiding his troops' bars.
    const OverlayPanel* p = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    const ScrollBattle* scroll = p ? p->enemyScrollBattle.get() : nullptr;
    const platform::App* app = platform::App::current();
    if (!scroll || !stage() || !app) return ENEMY_BUBBLE_Y;
    const double scrollBottom =
        app->viewport().screenTop() + OverlayPanel::SCROLL_INSET + scroll->getBounds(scroll).bottom();
    const platform::Point below = globalToLocal({0, scrollBottom + ENEMY_BUBBLE_GAP});
    return std::max(ENEMY_BUBBLE_Y, below.y + bubble.localBounds().height / 2);
}

void LandButtonsPanel::showEnemyOrders(const std::string& speechText, int eFrame) {
    hideAllOrders();
    const GameDataObject* g = game();
    const SailorObject* enemy = computerRecord();
    if (!g || !enemy || enemy->isGarrison || enemy->isGarrisonCommander() || enemy->isMonster ||
        g->isColossusQuest)
        return;
    std::string text = speechText;
    int frame = eFrame;
    // Half the time the leader says something of his own instead (a look only).
    if (snippets::randomBetween(1, 10, RandomStreams::cosmetic()) > 5) {
        text = tomeOfKnowledge::getRandomChatter("battle", enemy->characterNum);
        frame = InfoText::textLength(text) >= 20 ? 2 : 1;
    }
    enemyOrdersText = text;
    enemyOrdersFrame = frame;
    auto clip = platform::AssetLibrary::create("EnemyOrdersBubbleMC");
    clip->gotoAndStop(frame);
    clip->setText("speechText", text);
    enemyOrdersBubble = GameAssets::convertToImage(*clip, section, "enemyOrdersBubble", frame, frame);
    enemyOrdersBubble->setName("enemyOrdersBubble");
    centrePivot(*enemyOrdersBubble);
    enemyOrdersBubble->setPosition(rightX - ENEMY_BUBBLE_FROM_RIGHT, enemyBubbleY(*enemyOrdersBubble));
    enemyOrdersBubble->setAlpha(0);
    enemyOrdersBubble->setScale(BUBBLE_SMALL);
    addChild(enemyOrdersBubble);
    bubbleWaiting_ = true;
    platform::Tween::to(*enemyOrdersBubble, BUBBLE_FADE, {{"alpha", 1}, {"scaleX", 1}, {"scaleY", 1}},
                        "easeOutSine")
        ->delay(ENEMY_BUBBLE_DELAY)
        .owner(lifeToken())
        .onComplete([this] { bubbleWaiting_ = false; });
}

void LandButtonsPanel::hideEnemyOrders() {
    // A bubble still waiting to show comes into view all the same.
    if (!enemyOrdersBubble || bubbleWaiting_) return;
    platform::Tween::to(*enemyOrdersBubble, BUBBLE_FADE, {{"alpha", 0}}, "easeOutSine")->owner(lifeToken());
}

void LandButtonsPanel::hideAllOrders() {
    TexturePack::deleteTexturePack(section, "enemyOrdersBubble");
    bubbleWaiting_ = false;
    if (!enemyOrdersBubble) return;
    platform::Tween::killTweensOf(enemyOrdersBubble.get());
    enemyOrdersBubble->removeFromParent(true);
    enemyOrdersBubble = nullptr;
}
