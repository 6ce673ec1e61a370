/*
 * Builds the event card, waits for "Done" and winds the card up. Arrival on the stage triggers
 * init, which calls addPanel: it pauses the game, fills the clip for the event's kind, flattens it
 * to a picture and adds the button. Closing runs through closeSteps, either after the shrink that
 * "Done" starts or directly from checkPanelVisible. There the turn flags are set, the record goes
 * to the host and killMe releases the rest. closing_ and killed_ keep these routes from running
 * over each other.
 */
#include "com/game/panels/EventsPanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/EventTypes.h"
#include "com/game/misc/StatusBar.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/EventRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {

// Tells closeSteps whether the event uses up the player's action; the result becomes the game's
// playerActed flag.
bool countsAsAction(int kind) {
    switch (kind) {
    case EventTypes::EVENT_DIG:
    case EventTypes::EVENT_WIN_BATTLE:
    case EventTypes::EVENT_LOSE_BATTLE:
    case EventTypes::EVENT_MERCENARIES:
    case EventTypes::EVENT_LAUREL:
        return true;
    default:
        return false;
    }
}

bool isBattle(int kind) {
    return kind == EventTypes::EVENT_WIN_BATTLE || kind == EventTypes::EVENT_LOSE_BATTLE;
}

OverlayPanel* host() {
    return GlobalVars::worldMenu && GlobalVars::worldMenu->overlayPanel
               ? GlobalVars::worldMenu->overlayPanel.get()
               : nullptr;
}

} // namespace

EventsPanel::EventsPanel(std::shared_ptr<EventRecord> evtObj) : eventObject(std::move(evtObj)) {
    setName(NAME);
    setTouchable(true);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { init(); });
}

EventsPanel::~EventsPanel() = default;

void EventsPanel::sound(const std::string& key) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key);
}

// The player's leader, looked up afresh on each call; null without a running game or a captain.
SailorObject* EventsPanel::player() {
    GameDataObject* game = RunningGame::game();
    return game && game->myCaptainObject ? game->myCaptainObject.get() : nullptr;
}

void EventsPanel::init() {
    if (killed_) return;
    // Each arrival on the stage comes through here, so panelAdded prevents a second build and
    // arrived_ a second frame listener, while popup texts are cleared every time.
    if (!panelAdded) addPanel();
    if (GlobalVars::currentMenu) GlobalVars::currentMenu->killAllIPopupTexts();
    if (arrived_) return;
    arrived_ = true;
    addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
        checkPanelVisible();
        // checkPanelVisible may have torn the card down a moment ago, so killed_ is tested again
        // before the bars are touched.
        if (!killed_ && panelAdded) doUpdate();
    });
}

void EventsPanel::addPanel() {
    GlobalVars::gamePaused = true;
    panelAdded = true;
    addBlueQuad();
    if (auto* app = platform::App::current()) app->setCursor(GamePortal::CUSTOM_CURSOR);

    EventRecord& record = *eventObject;
    // Has to come before the texts are read, because the dig writes its outcome into the record.
    if (record.eventType == EventTypes::EVENT_DIG) setupDig();
    eFrame = record.eventType;
    nextFunction = record.nextFunction;

    eventsPanelMC = platform::AssetLibrary::create(CLIP);
    eventsPanelMC->gotoAndStop(eFrame);
    // Kinds numbered from EVENT_GOLD upwards get no heading or main text here; fillKind deals with
    // them.
    if (eFrame < EventTypes::EVENT_GOLD) {
        eventsPanelMC->setText("headingText", record.headingString);
        eventsPanelMC->setText("mainText", record.mainString);
    }
    if (eFrame == EventTypes::EVENT_OUTSIDE_BORDERS || eFrame == EventTypes::EVENT_DELAYED) {
        if (platform::Clip* portrait = eventsPanelMC->part("captainPicture"))
            portrait->gotoAndStop(record.myCaptainObject ? record.myCaptainObject->characterNum : 0);
    }
    // The last chance to change the art: the picture made next is a snapshot, and later changes to
    // the clip would not show. A battle also sets xpGained here, which decides below whether the
    // experience panel is added.
    fillKind();

    eventsPanelImage = GameAssets::convertToImage(*eventsPanelMC, section, "eventsPanel", eFrame, eFrame);
    eventsPanelImage->setTouchable(false);
    addChild(eventsPanelImage);
    growIn();
    activateButtons();
    if (xpGained > 0) addXPPanels(true, xpGained, xpText);
}

void EventsPanel::growIn() {
    // Only the picture grows, so the shade and the button keep their size.
    platform::Tween::from(*eventsPanelImage, GROW_SECONDS, {{"scaleX", 0.5}, {"scaleY", 0.5}, {"alpha", 0}},
                          "easeOutBack")
        ->owner(lifeToken());
}

void EventsPanel::fillKind() {
    switch (eFrame) {
    case EventTypes::EVENT_DIG:
        sound("ButtonSpecial1");
        sound("digging");
        // The record's eFrame selects the dig icon; the panel's own eFrame holds the event type
        // and has already selected the card's frame.
        if (platform::Clip* icons = eventsPanelMC->part("digIcons")) icons->gotoAndStop(eventObject->eFrame);
        if (platform::Clip* strip = eventsPanelMC->part("popupTextPanel")) {
            strip->gotoAndStop(eventObject->pFrame);
            strip->setText("textString", eventObject->resultString);
        }
        break;
    case EventTypes::EVENT_WIN_BATTLE:
    case EventTypes::EVENT_LOSE_BATTLE:
        fillBattle(eFrame == EventTypes::EVENT_WIN_BATTLE);
        break;
    case EventTypes::EVENT_SPECIAL:
        fillSpecial();
        break;
    case EventTypes::EVENT_GOLD:
        fillTreasure();
        break;
    case EventTypes::EVENT_MERCENARIES:
        fillMercenaries();
        break;
    case EventTypes::EVENT_LAUREL:
        fillLaurel();
        break;
    default:
        break;
    }
}

// ---- The "Done" button ----

void EventsPanel::activateButtons() {
    deactivateButtons();
    buttonExit = std::make_shared<twsBtn>(
        Buttons::BUTTON_BLANK, "Done", [this](const platform::Touch& t) { clickHandler(t); },
        Buttons::TYPE_RECTANGLE, ButtonTransitions::BOUNCE_IN);
    buttonExit->setName("buttonExit");
    // Battle cards put the button at 215 + 50 = 265, the others at 215.
    buttonExit->setPosition(0, BUTTON_Y + (isBattle(eFrame) ? BATTLE_BUTTON_DROP : 0));
    addChild(buttonExit);
}

void EventsPanel::deactivateButtons() {
    if (!buttonExit) return;
    buttonExit->removeFromParent(true);
    buttonExit = nullptr;
}

void EventsPanel::clickHandler(const platform::Touch& touch) {
    auto target = touch.target.lock();
    // closing_ makes a second click harmless while the card shrinks.
    if (!target || closing_ || killed_) return;
    const platform::DisplayObject* button = target.get();
    while (button && button->name() != "buttonExit")
        button = button->parent();
    if (!button) return;
    closing_ = true;
    deactivateButtons();
    // With no picture there is nothing to shrink, and the close would never be reached through a
    // tween.
    if (!eventsPanelImage) {
        endEventsPanel();
        return;
    }
    // Done while the card still grows in: the shrink takes over from where it is.
    platform::Tween::killTweensOf(eventsPanelImage.get());
    // The game state is left alone until the shrink completes, 0.33 s later.
    platform::Tween::to(*eventsPanelImage, GROW_SECONDS, {{"scaleX", 0.5}, {"scaleY", 0.5}, {"alpha", 0}},
                        "easeInBack")
        ->owner(lifeToken())
        .onComplete([this] { endEventsPanel(); });
}

// ---- The close ----

void EventsPanel::endEventsPanel() {
    // Tests killed_ and not closing_, since clickHandler has already raised closing_ by the time
    // the shrink ends.
    if (killed_) return;
    closing_ = true;
    closeSteps();
}

void EventsPanel::closeSteps() {
    // Both the host and killMe may let go of the card, so it is held here to the end of the
    // method.
    auto keep = std::static_pointer_cast<EventsPanel>(shared_from_this());
    const auto record = eventObject;
    const int kind = record ? record->eventType : 0;
    if (GameDataObject* game = RunningGame::game()) {
        game->playerActed = countsAsAction(kind);
        if (kind == EventTypes::EVENT_SPECIAL) {
            // The turn ends here; the card's continuation then finds it ended
            // and does not end the next one.
            game->playerTurn = false;
            game->roundHasEnded = true;
            game->checkVanquishedLeadersThisRound();
        }
    }
    for (auto* bar : {&xpBar, &xpBarWhite})
        if (*bar) (*bar)->setVisible(false);
    if (xpBarVial) xpBarVial->setVisible(false);
    if (SailingWorld* map = RunningGame::map()) {
        map->buttonsShowing = false;
        map->hideMarchingLine();
    }
    OverlayPanel* panels = host();
    if (panels && panels->overworldButtonsPanel) panels->overworldButtonsPanel->hidePanel();
    // The host gets the record before the tear-down. If it has already killed the card by then,
    // the killMe below returns at once.
    if (panels) panels->hideEventsPanel(record);
    killMe();
}

// The host's exit button being visible on the stage is the sign that another screen is open. The
// card then closes without its shrink animation and forces the turn.
void EventsPanel::checkPanelVisible() {
    if (killed_ || closing_) return;
    OverlayPanel* panels = host();
    if (!panels || !panels->buttonExit) return;
    const auto& exit = panels->buttonExit;
    if (!exit->parent() || !exit->visible() || !exit->stage()) return;
    closing_ = true;
    // Cleared for the forced turn; closeSteps afterwards sets the flag again from the event's
    // kind.
    if (GameDataObject* game = RunningGame::game()) game->playerActed = false;
    if (SailingWorld* map = RunningGame::map()) map->doReallyForceTurn();
    closeSteps();
}

void EventsPanel::killMe() {
    // Marked before anything is released, so calls that come back here during the tear-down do
    // nothing.
    if (killed_) return;
    killed_ = true;
    auto keep = weak_from_this().lock();
    // A card torn down on its own is no longer the host's.
    if (OverlayPanel* panels = host(); panels && panels->eventsPanel.get() == this)
        panels->eventsPanel = nullptr;
    // Ships and pause are restored here and not in closeSteps, so that a card killed without
    // "Done" does not leave the game paused.
    if (SailingWorld* map = RunningGame::map()) map->setShipsVisible(true);
    GlobalVars::gamePaused = false;
    deactivateButtons();
    TexturePack::deleteTexturePack(section);
    killBlueQuad();
    removeEventListeners();
    // A shrink may still be running on the picture and has to stop before the picture is released.
    if (eventsPanelImage) platform::Tween::killTweensOf(eventsPanelImage.get());
    removeChildren(0, -1, true);
    eventsPanelImage = nullptr;
    xpBar = xpBarWhite = nullptr;
    xpBarVial = nullptr;
    xpPanel = xpTextImage = nullptr;
    removeFromParent(true);
}

// ---- The shade ----

void EventsPanel::addBlueQuad() {
    killBlueQuad();
    // The shade is 10% larger than the screen and centred on the card's origin: a width of 1000
    // gives 1100, from -550 to 550.
    const double w = GlobalVars::fullScreenW * SHADE_SCALE, h = GlobalVars::fullScreenH * SHADE_SCALE;
    blueQuad = std::make_shared<platform::Quad>(w, h);
    blueQuad->setName("blueQuad");
    blueQuad->setVertexColor(0, GlobalVars::bgQuadColour2);
    blueQuad->setVertexColor(1, GlobalVars::bgQuadColour2);
    blueQuad->setVertexColor(2, GlobalVars::bgQuadColour1);
    blueQuad->setVertexColor(3, GlobalVars::bgQuadColour1);
    blueQuad->setPosition(-w / 2, -h / 2);
    // Touches that miss the button land on the shade, and index 0 keeps it behind the picture and
    // the button.
    blueQuad->setTouchable(true);
    blueQuad->setAlpha(0);
    addChildAt(blueQuad, 0);
    platform::Tween::to(*blueQuad, SHADE_SECONDS, {{"alpha", SHADE_ALPHA}}, "easeOutSine")
        ->owner(lifeToken());
}

// Despite the fade-in there is no fade-out: the shade goes at once.
void EventsPanel::hideBlueQuad() {
    killBlueQuad();
}

void EventsPanel::killBlueQuad() {
    if (!blueQuad) return;
    platform::Tween::killTweensOf(blueQuad.get());
    blueQuad->removeFromParent(true);
    blueQuad = nullptr;
}
