/*
 * Opens the player's duel commands, takes one of them and closes again. activateButtons rebuilds
 * the bar, clickHandler turns the pressed button's name into an action, and doAction closes the
 * bar before handing that action to the hero. canClick is raised at each opening and dropped at
 * the first accepted action. The turn is judged by the panel's own battlePhase, copied from the
 * duel when the panel first reaches the stage, so it must be current before activateButtons runs.
 */
#include "com/game/panels/DuelButtonsPanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/CaptainBattle.h"
#include "com/game/world/Dueler.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/Event.h"
#include "platform/runtime/Timer.h"
#include "platform/tween/Tween.h"

namespace {
// Null while there is no world menu or no captain battle, so callers test the result before using
// it.
CaptainBattle* duel() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->captainBattle.get() : nullptr;
}

// The pressed button: the touch's target or the nearest button above it.
const twsBtn* pressedButton(const platform::Touch& touch) {
    // The touch may land on a child inside the button, hence the climb through the parents; a
    // target that no longer exists gives null.
    auto target = touch.target.lock();
    for (const platform::DisplayObject* o = target.get(); o; o = o->parent())
        if (auto* button = dynamic_cast<const twsBtn*>(o)) return button;
    return nullptr;
}
} // namespace

DuelButtonsPanel::DuelButtonsPanel() {
    setName("DuelButtonsPanel");
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        // A repeated arrival must not overwrite a battlePhase set since the first one.
        if (arrived_) return;
        arrived_ = true;
        if (CaptainBattle* phase = duel()) battlePhase = phase->battlePhase;
    });
    // Leaving the stage by any route tears the bar down; tornDown_ stops killMe from running twice
    // when it removes the panel itself.
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

bool DuelButtonsPanel::playersTurn() const {
    return battlePhase == CaptainBattle::PHASE_HERO_ATTACK;
}

// Builds a button at the home point and slides it sideways by slot times xSpacing. Slots -3, -1, 1
// and 3 at a spacing of 75 end at x -225, -75, 75 and 225, which is 150 apart and even about the
// home point.
std::shared_ptr<twsBtn> DuelButtonsPanel::makeButton(int icon, const std::string& label,
                                                     const std::string& name, int slot) {
    auto button = std::make_shared<twsBtn>(
        icon, label, [this](const platform::Touch& t) { clickHandler(t); }, Buttons::TYPE_ROUND,
        ButtonTransitions::BOUNCE_IN);
    button->setName(name);
    button->setPosition(xpos, ypos);
    addChild(button);
    button->setAlpha(0); // over the bounce-in's start
    platform::Tween::to(*button, OPEN_S,
                        {{"x", double(xpos + slot * xSpacing)}, {"y", double(ypos)}, {"alpha", 1}},
                        "easeOutBack");
    return button;
}

void DuelButtonsPanel::activateButtons() {
    // Buttons left from an earlier opening go first, or the new set would be stacked on top of
    // them.
    deactivateButtons();
    canClick = true;
    xpos = HOME_X;
    ypos = HOME_Y;
    xSpacing = SPACING;
    if (playersTurn()) {
        CaptainBattle* phase = duel();
        // Without a hero the count is 0, which also locks the heal button below.
        const int heals = phase && phase->heroCharacter ? phase->heroCharacter->healsRemaining : 0;
        buttonVault = makeButton(Buttons::BUTTON_SOMERSALT, "Vault", "buttonVault", -3);
        bandageLabel = "Heal (" + std::to_string(heals) + ")";
        buttonBandage = makeButton(Buttons::BUTTON_BANDAGE, bandageLabel, "buttonBandage", -1);
        // Locked after it is built: it looks like the others and shows no padlock.
        if (heals <= 0) buttonBandage->isLocked = true;
        buttonSlash = makeButton(Buttons::BUTTON_SLASH, "Slash", "buttonSlash", 1);
        buttonCut = makeButton(Buttons::BUTTON_CUT, "Cut", "buttonCut", 3);
    }
    // Outside the turn test, so the scrolls are shown on the opponent's turn as well, when no
    // buttons are built.
    platform::Timer::once(SCROLLS_MS, lifeToken(), [this] { showBattleScrolls(); }).detach();
}

void DuelButtonsPanel::clickHandler(const platform::Touch& touch) {
    const twsBtn* button = pressedButton(touch);
    // A locked button returns before doAction, so pressing an empty heal leaves the bar open for
    // another choice.
    if (!button || button->isLocked) return;
    const std::string& name = button->name();
    if (name == "buttonVault")
        doAction(Dueler::VAULT);
    else if (name == "buttonBandage")
        doAction(Dueler::BANDAGE);
    else if (name == "buttonSlash")
        doAction(Dueler::SLASH);
    else if (name == "buttonCut")
        doAction(Dueler::CUT);
}

void DuelButtonsPanel::doAction(const std::string& action) {
    if (!canClick) return;
    // Closing comes first because it clears canClick: a second click on a button still sliding
    // home is then ignored.
    hideButtons();
    CaptainBattle* phase = duel();
    if (phase && phase->heroCharacter) phase->heroCharacter->doAction(action);
}

void DuelButtonsPanel::hideButtons() {
    canClick = false;
    if (!playersTurn()) return;
    for (auto* button : {&buttonVault, &buttonBandage, &buttonCut, &buttonSlash}) {
        if (!*button) continue;
        auto tween = platform::Tween::to(
            **button, CLOSE_S, {{"x", double(xpos)}, {"y", double(ypos)}, {"alpha", 0}}, "easeOutSine");
        // The four tweens last equally long, so one completion, tied to the slash button, clears
        // the whole set.
        if (button == &buttonSlash) tween->owner(lifeToken()).onComplete([this] { deactivateButtons(); });
    }
}

void DuelButtonsPanel::deactivateButtons() {
    for (auto* button : {&buttonSlash, &buttonCut, &buttonBandage, &buttonVault}) {
        if (!*button) continue;
        // The local pointer keeps the button alive during its removal, while the field already
        // reads as empty.
        auto b = *button;
        *button = nullptr;
        b->removeFromParent(true);
    }
}

void DuelButtonsPanel::showBattleScrolls() {
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->overlayPanel)
        GlobalVars::worldMenu->overlayPanel->animateBattleScrolls(true);
}

void DuelButtonsPanel::setupEndBattlePanel(bool victory) {
    (void)victory; // a victory and a defeat end the bar alike
    canClick = false;
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->overlayPanel)
        GlobalVars::worldMenu->overlayPanel->animateBattleScrolls(false);
    removePanels();
}

void DuelButtonsPanel::removePanels() {
    deactivateButtons();
    removeChildren(0, -1, true);
}

void DuelButtonsPanel::killMe() {
    if (tornDown_) return;
    tornDown_ = true;
    // Removal from the parent may release the last owner, so this reference holds the panel until
    // the method returns. It is simply null if no shared pointer owns the panel.
    auto keep = weak_from_this().lock();
    canClick = false;
    removeEventListeners();
    deactivateButtons();
    removeChildren(0, -1, true);
    TexturePack::deleteTexturePack(section);
    removeFromParent(true);
}
