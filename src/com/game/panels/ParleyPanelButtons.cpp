// The parley's buttons, what each press hands to the panel host, and the counsel.
#include "com/game/GlobalVars.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/ParleyResult.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ParleyPanel.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

// ---- The row ----

std::shared_ptr<twsBtn> ParleyPanel::makeButton(const std::string& name, const std::string& label, int kind,
                                                int icon, double x, double y) {
    // The callback captures this panel by bare pointer, so a button must not outlive the panel.
    // The name set below is what clickHandler matches, so a name changed here must be changed
    // there too.
    auto button = std::make_shared<twsBtn>(
        icon, label, [this](const platform::Touch& t) { clickHandler(t); }, kind,
        ButtonTransitions::BOUNCE_IN);
    button->setName(name);
    button->setPosition(x, y);
    addChild(button);
    return button;
}

// Rebuilds the row from the state of the meeting. The old buttons go first, so a second call
// replaces the row instead of stacking another on top.
void ParleyPanel::activateButtons() {
    if (killed_) return;
    if (OverlayPanel* panels = host())
        if (panels->captainOverlay) panels->captainOverlay->setVisible(false);
    deactivateButtons();

    const GameDataObject* game = RunningGame::game();
    const bool specialBattle = game && game->currentQuestObject && game->currentQuestObject->specialBattle;
    const bool hostile = !isFriendly;
    // Auto battle needs a hostile meeting that is neither a siege nor a colossus fight. A quest's
    // special battle rules it out too, unless the opponent is a garrison. With no running game,
    // specialBattle counts as false.
    const bool autoBattle = hostile && !isSiegeBattle && !isColossusBattle && (!specialBattle || isGarrison);
    // A player under hostile invasion gets no leave button. A friendly meeting keeps it even when
    // beingInvaded is set, because there it breaks the alliance.
    const bool leave = !(hostile && beingInvaded);

    const std::string mainLabel = isFriendly      ? "Accept Deal"
                                  : isSiegeBattle ? "Begin Siege"
                                                  : "Take the Field";
    const std::string leaveLabel = isFriendly   ? "Break Alliance"
                                   : isGarrison ? "Pay " + UNumber::toString(tollCost) + "g Retreat Toll"
                                                : "Withdraw";
    // Positions are measured from the row's middle. With three buttons they stand at -BUTTON_STEP,
    // 0 and BUTTON_STEP. A friendly pair stands half a step either side of 0. Under invasion the
    // leave button is not made, so auto and attack take the two half steps, or attack stands alone
    // at 0.
    double autoX = -BUTTON_STEP, mainX = 0, leaveX = BUTTON_STEP;
    if (isFriendly) {
        mainX = -BUTTON_HALF_STEP;
        leaveX = BUTTON_HALF_STEP;
    } else if (!beingInvaded) {
        // A siege or colossus fight has no auto button, so attack and leave close up around the
        // middle.
        if (!autoBattle && (isSiegeBattle || isColossusBattle)) {
            mainX = -BUTTON_HALF_STEP;
            leaveX = BUTTON_HALF_STEP;
        }
    } else {
        autoX = -BUTTON_HALF_STEP;
        mainX = autoBattle ? BUTTON_HALF_STEP : 0;
    }

    const int rect = Buttons::TYPE_RECTANGLE, blank = Buttons::BUTTON_BLANK;
    if (autoBattle)
        buttonAutoBattle = makeButton("buttonAutoBattle", "Auto Battle", rect, blank, autoX, BUTTON_Y);
    buttonAttack = makeButton("buttonAttack", mainLabel, rect, blank, mainX, BUTTON_Y);
    if (leave) {
        buttonLeave = makeButton("buttonLeave", leaveLabel, rect, blank, leaveX, BUTTON_Y);
        // A toll the treasury cannot pay stays on show, dimmed, and does nothing.
        if (hostile && isGarrison && acting && acting->gold < tollCost && buttonLeave->buttonMovieClip)
            buttonLeave->buttonMovieClip->setAlpha(DIMMED_ALPHA);
    }
    if (hostile && !isGarrison) {
        // The counsel button changes sides with the direction of the attack. It is made only in a
        // hostile meeting with no garrison, so neither a toll nor a friendly deal offers counsel.
        const double side = beingInvaded ? COUNSEL_BUTTON_X : -COUNSEL_BUTTON_X;
        buttonViewOdds = makeButton("buttonViewOdds", "Seek counsel", Buttons::TYPE_ROUND,
                                    Buttons::BUTTON_FATKID, side, COUNSEL_BUTTON_Y);
    }
}

void ParleyPanel::deactivateButtons() {
    // The list holds pointers to the members themselves, so the assignment below clears the
    // panel's own field and not a copy. Buttons that were not made for this meeting are null and
    // are skipped.
    for (auto* button : {&buttonAttack, &buttonLeave, &buttonViewOdds, &buttonAutoBattle}) {
        if (!*button) continue;
        (*button)->removeFromParent(true);
        *button = nullptr;
    }
}

// ---- Presses ----

void ParleyPanel::clickHandler(const platform::Touch& touch) {
    // Once the panel has handed over its result, further presses are dropped, so a quick double
    // press cannot pay the toll or start the battle twice.
    if (killed_ || handedOver_) return;
    const auto picture = touch.target.lock();
    const platform::DisplayObject* button = picture ? picture->parent() : nullptr;
    // The touch lands on the picture inside the button, so the button is the picture's parent. Two
    // fades are tested: the button's own alpha must have reached PRESS_ALPHA, and the picture must
    // be fully opaque. The second test is what makes a leave button dimmed for an unaffordable
    // toll ignore presses.
    if (!button || button->alpha() < OverlayPanel::PRESS_ALPHA || picture->alpha() < 1) return;
    const std::string name = button->name();
    const bool hostile = !isFriendly;

    // The same button means battle or deal, depending on isFriendly at the moment of the press,
    // not when the row was built.
    if (name == "buttonAttack") {
        if (hostile)
            takeTheField();
        else
            handOver(ParleyResult::PARLEY_OPEN_BORDERS);
    } else if (name == "buttonAutoBattle" && hostile) {
        handOver(ParleyResult::PARLEY_AUTO_BATTLE);
    } else if (name == "buttonLeave") {
        if (isFriendly)
            breakAlliance();
        else if (isGarrison)
            payTheToll();
        else
            handOver(ParleyResult::PARLEY_WITHDRAW);
    } else if (name == "buttonViewOdds" && hostile) {
        doViewOddsPanel();
    }
}

// The order matters: the garrison joins the defenders before the battle record is set up, so the
// record is made from the armies that will fight. The hand-over comes last, once the game's state
// is complete.
void ParleyPanel::takeTheField() {
    // Written for false as well as true, so a siege flag left from an earlier battle cannot carry
    // over. ScrollBattle reads this flag when it is built.
    if (GameDataObject* game = RunningGame::game()) game->isSiegeBattle = isSiegeBattle;
    acting->addToEnemies(opponent->characterNum);
    mergeGarrison();
    writeBattleRecord();
    handOver(ParleyResult::PARLEY_LAND_BATTLE);
}

// Reached only for a hostile garrison. The called-out troops are given back before the hand-over,
// which reports an ordinary withdrawal.
void ParleyPanel::payTheToll() {
    sound("goldcoins");
    acting->changeGold(-tollCost, true);
    keepGarrisonAtHome();
    handOver(ParleyResult::PARLEY_WITHDRAW);
}

// Enmity is recorded on both captains, so neither still counts the other as a friend. No battle
// follows; the result is a withdrawal.
void ParleyPanel::breakAlliance() {
    acting->addToEnemies(opponent->characterNum);
    opponent->addToEnemies(acting->characterNum);
    handOver(ParleyResult::PARLEY_WITHDRAW);
}

// The invading side is passed first: the computer when the player is being invaded, otherwise the
// player.
void ParleyPanel::writeBattleRecord() {
    GameDataObject* game = RunningGame::game();
    if (!game || !playerSide || !computerSide) return;
    if (beingInvaded)
        game->setupBattleResultObject(*computerSide, *playerSide);
    else
        game->setupBattleResultObject(*playerSide, *computerSide);
}

// A castle's garrison takes the field with its defenders: as many as the
// army has room for, the rest staying behind the walls.
void ParleyPanel::mergeGarrison() {
    // Only a siege of a castle merges troops. When the opponent is itself a garrison, there is no
    // separate army to join.
    if (!isSiegeBattle || isGarrison || !destination) return;
    GameDataObject* game = RunningGame::game();
    // The receiver is the defender: the player's captain under invasion, otherwise the computer's
    // side.
    SailorObject* receiver =
        beingInvaded ? (game ? game->myCaptainObject.get() : nullptr) : computerSide.get();
    if (!receiver) return;
    SeaObject& p = *destination;
    // Each entry points at the province's own counter, so the subtraction in the loop changes the
    // province directly.
    const std::pair<int, int*> kinds[] = {{CharacterTypes::LIGHT_TROOP, &p.troopsLight},
                                          {CharacterTypes::HEAVY_TROOP, &p.troopsHeavy},
                                          {CharacterTypes::CAVALRY_TROOP, &p.troopsCavalry},
                                          {CharacterTypes::RANGED_TROOP, &p.troopsRanged}};
    for (const auto& [kind, count] : kinds) {
        if (*count <= 0) continue;
        // What the army took is measured by its count before and after, not assumed. With 50 in
        // the garrison and an army going from 80 to 110, 30 are subtracted and 20 stay. The max
        // keeps a falling count from adding troops to the garrison.
        const int before = *receiver->troopCount(kind);
        receiver->changeCrew(*count, kind, false);
        *count -= std::max(0, *receiver->troopCount(kind) - before);
    }
    // The four counters were changed directly, so the province's tally is brought up to date
    // afterwards.
    p.tallyTroops();
}

// A garrison that was called out and not fought goes back to its province.
void ParleyPanel::keepGarrisonAtHome() {
    GameDataObject* game = RunningGame::game();
    if (!game || !isGarrison || !computerSide || !destination) return;
    game->restoreGarrisonTroops(destination, *computerSide);
}

// ---- Counsel ----

void ParleyPanel::doViewOddsPanel() {
    // The counsel portrait doubles as the mark that advice was given. While it is held, another
    // call returns here, so morale cannot be changed again by repeated presses.
    if (killed_ || fatKidPortraitMC) return;
    GameDataObject* game = RunningGame::game();
    if (!game || !game->myCaptainObject) return;
    if (buttonViewOdds) buttonViewOdds->setVisible(false);
    sound("wooauw" + UNumber::toString(snippets::randomBetween(1, 2, RandomStreams::cosmetic())));
    if (parleyHeroPortrait) parleyHeroPortrait->setVisible(false);
    if (parleyEnemyPortrait) parleyEnemyPortrait->setVisible(false);

    // The odds are asked with the player's captain first, whichever side is acting.
    SailorObject& first = acting->isPlayer ? *acting : *opponent;
    SailorObject& second = acting->isPlayer ? *opponent : *acting;
    const BattleOdds odds = tomeOfKnowledge::getBattleOdds(first, second);
    // The boost is worked out once, because the same figure goes into the spoken text and into the
    // morale change at the end.
    moraleBoost = moraleBoostFor(odds.percent);
    fatKidPortraitMC =
        makePortrait(COUNSEL_NAME, tomeOfKnowledge::getLFKJob(), COUNSEL_PICTURE, BUBBLE_COUNSEL,
                     odds.text + moraleSuffixFor(odds.percent, moraleBoost), false, false);
    // The portrait goes on the player's side of the panel. On the right its speech bubble is
    // shifted too, before showPortrait turns the clip into a display.
    const bool right = playersPortraitOnTheRight();
    if (right)
        if (platform::Clip* bubble = fatKidPortraitMC->part("speechBubble"))
            bubble->setX(COUNSEL_BUBBLE_SHIFT);
    parleyFatKidPortrait =
        showPortrait(*fatKidPortraitMC, "parleyFatKidPortrait", right ? PORTRAIT_X : -PORTRAIT_X);
    platform::Tween::from(*parleyFatKidPortrait, COUNSEL_FADE_SECONDS, {{"alpha", 0}})->owner(lifeToken());
    sound("CoinsBuyNew");
    game->myCaptainObject->changeMorale(moraleBoost);
}
