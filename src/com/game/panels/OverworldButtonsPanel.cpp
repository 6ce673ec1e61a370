#include "com/game/panels/OverworldButtonsPanel.h"

#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GameProfile.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/display/Event.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {

OverlayPanel* host() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
}

bool mobile() {
    return GlobalVars::gameProfile != GameProfile::DESKTOP;
}

} // namespace

OverworldButtonsPanel::OverworldButtonsPanel() {
    setName(NAME);
    checkMapScale();
    addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { watchPause(); });
    // A window resized or full screen switched: the row follows the screen.
    addEventListener(GlobalVars::SCREEN_METRICS_CHANGED, [this](platform::Event&) {
        if (visible()) layOutButtons();
    });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

OverworldButtonsPanel::~OverworldButtonsPanel() = default;

// ---- Building the buttons ----

void OverworldButtonsPanel::checkMapScale() {
    if (currentScale == GlobalVars::mapScale) return;
    currentScale = GlobalVars::mapScale;
    deactivateButtons();
    createOverworldButtons();
}

std::shared_ptr<twsBtn> OverworldButtonsPanel::makeButton(int icon, const std::string& label,
                                                          const std::string& name) {
    auto button = std::make_shared<twsBtn>(
        icon, label, [this](const platform::Touch& t) { clickHandler(t); }, Buttons::TYPE_ROUND,
        ButtonTransitions::BOUNCE_IN);
    button->setName(name);
    button->setScale(mobile() ? MOBILE_SCALE : DESKTOP_SCALE);
    button->setVisible(false);
    bArray.push_back(button);
    return addChild(button);
}

void OverworldButtonsPanel::createOverworldButtons() {
    // The columns are a mobile layout: a desktop always shows the row.
    if (!mobile()) GlobalVars::verticalButtons = false;
    if (mobile()) {
        buttonLastProvince = makeButton(Buttons::BUTTON_LAST_PROVINCE, "Select Last", "buttonLastProvince");
        buttonNextProvince = makeButton(Buttons::BUTTON_NEXT_PROVINCE, "Select Next", "buttonNextProvince");
    }
    buttonEndTurn = makeButton(Buttons::BUTTON_HOURGLASS, "End Turn", "buttonEndTurn");
    buttonMove = makeButton(Buttons::BUTTON_SLASH, "Move To", "buttonMove");
    buttonTactics = makeButton(Buttons::BUTTON_MAP, "Tactics", "buttonTactics");
    buttonSell = makeButton(Buttons::BUTTON_GOLD, "Buy Army", "buttonSell");
    buttonTransfer = makeButton(Buttons::BUTTON_GARRISON, "Garrison", "buttonTransfer");
    buttonDig = makeButton(Buttons::BUTTON_DIG, "Dig", "buttonDig");
    buttonImprove = makeButton(Buttons::BUTTON_IMPROVEMENTS, "View Land", "buttonImprove");
    const GameDataObject* game = RunningGame::game();
    const int alignment = game && game->myCaptainObject ? game->myCaptainObject->alignmentNum : 1;
    buttonWizard = makeButton(WIZARD_ICON_BASE + alignment, "Call Wizard", "buttonWizard");
    if (mobile())
        buttonRewardAd = makeButton(Buttons::BUTTON_VIEW_CREW, "Extra Troops!\n(Watch Ad)", "buttonRewardAd");
}

void OverworldButtonsPanel::deactivateButtons() {
    for (const auto& button : bArray) {
        platform::Tween::killTweensOf(button.get());
        button->removeFromParent(true);
    }
    bArray.clear();
    for (auto* field :
         {&buttonLastProvince, &buttonNextProvince, &buttonEndTurn, &buttonMove, &buttonTactics, &buttonSell,
          &buttonTransfer, &buttonDig, &buttonImprove, &buttonWizard, &buttonRewardAd})
        *field = nullptr;
}

// ---- Showing ----

void OverworldButtonsPanel::showPanel(int id, const std::shared_ptr<SeaObject>& seaObject,
                                      platform::Point pt) {
    (void)seaObject; // the bar works on the map's selection
    (void)pt;
    GameDataObject* game = RunningGame::game();
    if (!game || !game->roundReady) return;
    provinceNumbersArray.clear();
    provinceNumber = 0;
    if (const auto& start = game->lastProvinceObj) {
        provinceNumber = start->idNum;
        provinceNumbersArray = start->neighboursArray;
        if (provinceNumber != 0 && std::find(provinceNumbersArray.begin(), provinceNumbersArray.end(),
                                             provinceNumber) == provinceNumbersArray.end())
            provinceNumbersArray.insert(provinceNumbersArray.begin(), provinceNumber);
    }
    const bool inOrder = id >= 0 && id < static_cast<int>(game->captainsArray.size());
    selectedCaptainObject = inOrder ? game->captainsArray[static_cast<std::size_t>(id)] : nullptr;
    checkMapScale();
    showButtons();
    // The pause watcher hides it again next frame where it must not be seen.
    setVisible(true);
}

void OverworldButtonsPanel::showButtons(bool tweenIn, bool wasHidden) {
    (void)tweenIn;
    (void)wasHidden;
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    if (game->questIsOver || game->isColossusQuest) {
        hidePanel();
        return;
    }
    if (!game->playerTurn) {
        game->cpuThinking = true;
        return;
    }
    setVisible(true);
    setButtonAvailability();
    layOutButtons();
}

void OverworldButtonsPanel::setButtonAvailability() {
    GameDataObject* game = RunningGame::game();
    SailingWorld* map = RunningGame::map();
    if (!game) return;
    for (const auto& button : bArray)
        button->setVisible(true);
    if (buttonRewardAd) {
        const bool eventInForce = game->specialEventObject && game->specialEventObject->eventNumber > 0;
        buttonRewardAd->setVisible(game->freeGoldCoolDown == 0 && game->specialEventTurnsRemaining == 0 &&
                                   !eventInForce);
    }

    if (map && !map->selectedProvinceObject) {
        if (const auto token = map->island(provinceNumber); token && token->seaObject)
            map->selectedProvinceObject = token->seaObject;
        else if (game->currentCaptainObject)
            map->selectedProvinceObject = game->getIsland(game->currentCaptainObject->startingIsland);
    }
    const std::shared_ptr<SeaObject> selected = map ? map->selectedProvinceObject : nullptr;
    if (selected) provinceNumber = selected->idNum;
    if (!selectedCaptainObject) selectedCaptainObject = game->currentCaptainObject;
    const SailorObject* leader = selectedCaptainObject.get();

    const bool standing =
        selected && leader && leader->currentIsland && leader->currentIsland->idNum == selected->idNum;
    if (standing) {
        buttonMove->setVisible(false);
        buttonDig->setVisible(true);
    } else {
        buttonDig->setVisible(false);
    }
    const bool owned = selected && leader && selected->itemOwner == leader->characterNum;
    if (!owned)
        for (const auto& button : {buttonDig, buttonTransfer, buttonImprove})
            button->setVisible(false);
    if (selected && selected->dugHere) buttonDig->setVisible(false);
    if (!game->myCaptainObject || game->myCaptainObject->laurels < 1) buttonWizard->setVisible(false);
    const bool campaign = RunningGame::gameMode() == GameModes::CAMPAIGN;
    if (campaign && game->currentQuestObject && !game->currentQuestObject->shopsAvailable)
        for (const auto& button : {buttonDig, buttonSell, buttonTransfer, buttonImprove})
            button->setVisible(false);
}

std::vector<std::shared_ptr<twsBtn>> OverworldButtonsPanel::shownButtons() const {
    std::vector<std::shared_ptr<twsBtn>> shown;
    for (const auto& button : bArray)
        if (button->visible()) shown.push_back(button);
    return shown;
}

void OverworldButtonsPanel::hidePanel(bool clearMe) {
    setVisible(false);
    if (clearMe) currentScale = 0;
}

// ---- Pressing ----

void OverworldButtonsPanel::clickHandler(const platform::Touch& touch) {
    const auto picture = touch.target.lock();
    platform::DisplayObject* button = picture ? picture->parent() : nullptr;
    if (!button || button->alpha() < OverlayPanel::PRESS_ALPHA) return;
    GameDataObject* game = RunningGame::game();
    if (!game || game->roundHasEnded) return;
    if (game->questIsOver) {
        hidePanel();
        return;
    }
    if (SailingWorld* map = RunningGame::map(); map && map->captainMoving()) return;
    const std::string name = button->name();
    auto keep = weak_from_this().lock(); // a command may take the bar away
    hidePanel();
    runCommand(name);
}

void OverworldButtonsPanel::runCommand(const std::string& name) {
    GameDataObject* game = RunningGame::game();
    if (name == "buttonEndTurn") {
        game->playerActed = true;
        game->endCurrentRound(true);
    } else if (name == "buttonMove") {
        doPreMoveCheck();
    } else if (name == "buttonTactics") {
        openOverlay(&OverlayPanel::doTacticsOverlay);
    } else if (name == "buttonSell") {
        if (RunningGame::specialEventNumber() == tomeOfSpecialEvents::SPECIAL_EVENT_LABOUR_DISPUTE) {
            RunningGame::popup(LABOUR_DISPUTE_TEXT, PopupTypes::NORMAL);
            showButtons(false);
            return;
        }
        openOverlay(&OverlayPanel::doBuyTroopsOverlay);
    } else if (name == "buttonTransfer") {
        openOverlay(&OverlayPanel::doGarrisonOverlay);
    } else if (name == "buttonDig") {
        const SailingWorld* map = RunningGame::map();
        if (map && map->selectedProvinceObject) game->doDig(map->selectedProvinceObject->idNum);
    } else if (name == "buttonImprove") {
        game->viewImprovements = true; // the host clears it at its next press
        if (RunningGame::specialEventNumber() == tomeOfSpecialEvents::SPECIAL_EVENT_GREEN_DEAL) {
            RunningGame::popup(GREEN_PROMISE_TEXT, PopupTypes::NORMAL);
            showButtons(false);
            return;
        }
        openOverlay(&OverlayPanel::doViewLandOverlay);
    } else if (name == "buttonWizard") {
        callWizard();
    } else if (name == "buttonRewardAd") {
        if (GlobalVars::gamePortal) GlobalVars::gamePortal->showAdsOverlay(true);
    } else if (name == "buttonNextProvince") {
        stepProvince(1);
    } else if (name == "buttonLastProvince") {
        stepProvince(-1);
    }
}

void OverworldButtonsPanel::openOverlay(void (OverlayPanel::*open)()) {
    OverlayPanel* panels = host();
    if (!panels) return;
    panels->setAllPanelsVisible(false);
    (panels->*open)();
}

void OverworldButtonsPanel::callWizard() {
    GameDataObject* game = RunningGame::game();
    if (game->summonWizard) return;
    game->summonWizard = true;
    showButtons(false);
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->doCrystalBall(selectedCaptainObject);
}

void OverworldButtonsPanel::stepProvince(int step) {
    if (provinceNumbersArray.empty()) return;
    const int count = static_cast<int>(provinceNumbersArray.size());
    if (provinceOrder < 0) provinceOrder = 0;
    provinceOrder += step;
    if (provinceOrder >= count) provinceOrder = 0;
    if (provinceOrder < 0) provinceOrder = count - 1;
    provinceNumber = provinceNumbersArray[static_cast<std::size_t>(provinceOrder)];
    if (provinceNumber == 0) provinceNumber = provinceNumbersArray.front();
    auto keep = weak_from_this().lock();
    if (SailingWorld* map = RunningGame::map())
        if (const auto token = map->island(provinceNumber)) token->itemSelected(false);
    showButtons();
}

// ---- The pause watcher ----

void OverworldButtonsPanel::watchPause() {
    if (!visible()) return;
    const GameDataObject* game = RunningGame::game();
    const bool playersTurn = game && game->currentCaptainObject && game->currentCaptainObject->isPlayer;
    if (GlobalVars::gamePaused || !playersTurn || (game && game->battleInProgress)) setVisible(false);
}

// ---- Tear-down ----

void OverworldButtonsPanel::killMe() {
    if (killed_) return;
    killed_ = true;
    auto keep = weak_from_this().lock();
    deactivateButtons();
    removeEventListeners();
    removeChildren(0, -1, true);
    selectedCaptainObject = nullptr;
    removeFromParent(true);
}
