// The panel host's HUD buttons and the information screen they open.
#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/SettingsMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/MenuName.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/ShipScreen.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"

namespace {
constexpr const char* HIGHLIGHT_CLIP = "RoundHighlightMC";
constexpr const char* HIGHLIGHT_NAME = "roundHighlight";
constexpr int TABS = 5;
} // namespace

// ---- Building the buttons ----

std::shared_ptr<twsBtn> OverlayPanel::makeHudButton(int icon, const std::string& label,
                                                    const std::string& name, int kind) {
    auto button = std::make_shared<twsBtn>(
        icon, label, [this](const platform::Touch& t) { clickHandler(t); }, kind, ButtonTransitions::FADE_IN);
    // The name is what clickHandler and switchPage go by, so a changed name must be changed there
    // too.
    button->setName(name);
    return addChild(button);
}

void OverlayPanel::activateButtons() {
    // Starting from nothing lets this be called again at any time without doubling the buttons.
    deactivateButtons();
    // The old buttons are already gone here, so at the day's end the host is left with none.
    if (const GameDataObject* game = RunningGame::game(); game && game->endOfDayHappening) return;

    auto clip = platform::AssetLibrary::create(HIGHLIGHT_CLIP);
    roundHighlight = GameAssets::convertToImage(*clip, twsBtn::POOL, HIGHLIGHT_NAME);
    const platform::Rect b = roundHighlight->localBounds();
    // With the pivot at the picture's middle, placeHighlightBehind can set the place of its
    // centre.
    roundHighlight->setPivotX(b.x + b.width / 2);
    roundHighlight->setPivotY(b.y + b.height / 2);
    roundHighlight->setName(HIGHLIGHT_NAME);

    const platform::Rect screen = screenInStage();
    if (overlayPhase == PHASE_DEFAULT) {
        // On a 1024 by 768 screen with the host at (512, 384), the button is placed at (-432,
        // -294), which is (80, 90) on the stage: half its own size in from the corner.
        buttonShip = makeHudButton(Buttons::BUTTON_MAP, "", "buttonShip", Buttons::TYPE_INVISIBLE);
        buttonShip->setWidth(MAP_BUTTON_W);
        buttonShip->setHeight(MAP_BUTTON_H);
        // Over the leader card, in the screen's top-left corner.
        buttonShip->setPosition(screen.left() - x() + MAP_BUTTON_W / 2,
                                screen.top() - y() + MAP_BUTTON_H / 2);
        return;
    }

    // From the screen's top-right corner, wherever the host itself stands
    // (a host at the screen's centre has it at fullScreenWC - 72, -fullScreenHC + 95).
    const double closeX = screen.right() - x() - CLOSE_FROM_RIGHT;
    const double rowY = screen.top() - y() + CLOSE_FROM_TOP;
    buttonExit = makeHudButton(Buttons::BUTTON_EXIT, "Close", "buttonExit", Buttons::TYPE_ROUND);
    buttonExit->setPosition(closeX, rowY);

    if (overlayPhase == PHASE_SHIP) {
        // The tabs run leftwards from Close. With a stage 1024 wide the spacing is 146, cut to a
        // whole number, so Rankings stands at closeX - 146, Army at closeX - 292 and Settings at
        // closeX - 730.
        const int spacing = GlobalVars::stageW / 7;
        struct Tab {
            std::shared_ptr<twsBtn>& field;
            int icon;
            const char* label;
            const char* name;
        };
        const Tab tabs[TABS] = {
            {buttonLeaders, Buttons::BUTTON_LEADERS, "Rankings", "buttonLeaders"},
            {buttonArmy, Buttons::BUTTON_MY_ARMY, "Army", "buttonArmy"},
            {buttonCaptain, Buttons::BUTTON_SPELL, "Leader", "buttonCaptain"},
            {buttonIslands, Buttons::BUTTON_ISLANDS, "Provinces", "buttonIslands"},
            {buttonOptions, Buttons::BUTTON_SETTINGS, "Settings", "buttonOptions"},
        };
        for (int i = 0; i < TABS; ++i) {
            tabs[i].field = makeHudButton(tabs[i].icon, tabs[i].label, tabs[i].name, Buttons::TYPE_ROUND);
            tabs[i].field->setPosition(closeX - spacing * (i + 1), rowY);
        }
        // The map button opens the army page, so the highlight starts on that tab; clickHandler
        // moves it on later presses.
        placeHighlightBehind(buttonArmy);
    }
    // PHASE_CAPTAIN also gets here, with Close as its only button.
    applySettingsScreenRule();
}

void OverlayPanel::placeHighlightBehind(const std::shared_ptr<twsBtn>& tab) {
    if (!roundHighlight || !tab || tab->parent() != this) return;
    roundHighlight->setPosition(tab->x() + HIGHLIGHT_DX, tab->y() + HIGHLIGHT_DY);
    // The highlight is taken out before the tab's index is read, because its removal can shift
    // that index. With the highlight at 1 and the tab at 3, the tab drops to 2; inserting at 2
    // pushes it back to 3, with the highlight directly behind it.
    if (roundHighlight->parent() == this) removeChild(roundHighlight.get());
    addChildAt(roundHighlight, getChildIndex(tab.get()));
}

// While the settings screen has been opened during a game, Close makes way
// for what the settings screen or the leader card shows in its place.
void OverlayPanel::applySettingsScreenRule() {
    // Outside this one case the visibility of Close is left alone.
    if (!buttonExit || GlobalVars::currentMenuName != MenuName::SETTINGS_MENU || !GlobalVars::gameInProgress)
        return;
    const GameDataObject* game = RunningGame::game();
    const bool giveWay = (game && game->viewImprovements) || (captainOverlay && captainOverlay->visible());
    buttonExit->setVisible(!giveWay);
}

void OverlayPanel::removeHudButton(std::shared_ptr<twsBtn>& button) {
    if (!button) return;
    auto keep = button;
    button = nullptr;
    // Asked before the removal, since afterwards the button is off the stage in either case.
    const bool wasOnStage = keep->onStage();
    keep->removeFromParent(true);
    // A button leaving the stage frees its own picture; one that never reached it cannot.
    if (!wasOnStage) TexturePack::deleteTexturePack(keep->texPackName, keep->sequence());
}

void OverlayPanel::deactivateButtons() {
    if (roundHighlight) {
        roundHighlight->removeFromParent(true);
        roundHighlight = nullptr;
    }
    TexturePack::deleteTexturePack(twsBtn::POOL, HIGHLIGHT_NAME);
    // Pointers to the fields are used so that removeHudButton can empty the fields themselves, not
    // copies of them.
    for (auto* button : {&buttonShip, &buttonExit, &buttonLeaders, &buttonArmy, &buttonCaptain,
                         &buttonIslands, &buttonOptions})
        removeHudButton(*button);
}

// ---- Presses ----

void OverlayPanel::clickHandler(const platform::Touch& touch) {
    // The touch lands on the picture inside the button, so the button is the picture's parent.
    const auto picture = touch.target.lock();
    platform::DisplayObject* button = picture ? picture->parent() : nullptr;
    if (!button || button->alpha() < PRESS_ALPHA) return;
    // Copied now, because activateButtons and showShipScreen below remove the pressed button and
    // make new ones.
    const std::string name = button->name();
    auto keep = weak_from_this().lock(); // a press may take the host's panels away

    GameDataObject* game = RunningGame::game();
    // Cleared even when the press is then ignored. It also comes before any rebuild of the
    // buttons, where applySettingsScreenRule would hide Close because of it.
    if (game) game->viewImprovements = false;
    // While a leader who is not the player's is acting, presses go no further.
    if (game && game->currentCaptainObject && !game->currentCaptainObject->isPlayer) return;
    if (auto settings = GlobalVars::settingsMenu) settings->killMe();

    // Holds for every page; on a press of Close, prepareExitOverlay lifts it again further down.
    GlobalVars::gamePaused = true;
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->killInfoText();
    if (const auto& sounds = GlobalVars::gameSounds)
        sounds->playSound(TOUCH_SOUND +
                              std::to_string(snippets::randomBetween(1, 3, RandomStreams::cosmetic())),
                          GlobalVars::soundVolume);

    if (!shipScreen) {
        showShipScreen(PHASE_SHIP);
    } else {
        for (auto* tab :
             {&buttonExit, &buttonLeaders, &buttonArmy, &buttonCaptain, &buttonIslands, &buttonOptions})
            if (*tab && (*tab)->name() == name) placeHighlightBehind(*tab);
    }
    // The tabs are built again if they are missing or hidden, for instance when the screen was
    // opened without them.
    if (overlayPhase == PHASE_SHIP && (!buttonOptions || !buttonOptions->visible())) activateButtons();

    switchPage(name);
    // Checked again because Close has just emptied shipScreen. Rebuilt buttons are added after the
    // screen, so it is moved back to the front.
    if (shipScreen && shipScreen->parent() == this) setChildIndex(shipScreen.get(), numChildren() - 1);
}

void OverlayPanel::switchPage(const std::string& buttonName) {
    if (buttonName == "buttonExit") {
        prepareExitOverlay();
    } else if (buttonName == "buttonShip") {
        openShipScreenOnArmyPage();
    } else if (shipScreen) {
        if (buttonName == "buttonArmy")
            shipScreen->changePhase(ShipScreen::PHASE_CREW);
        else if (buttonName == "buttonCaptain")
            shipScreen->changePhase(ShipScreen::PHASE_CAPTAIN);
        else if (buttonName == "buttonLeaders")
            shipScreen->changePhase(ShipScreen::PHASE_LEADERS);
        else if (buttonName == "buttonIslands")
            shipScreen->changePhase(ShipScreen::PHASE_ISLANDS);
        else if (buttonName == "buttonOptions") {
            shipScreen->changePhase(ShipScreen::PHASE_OPTIONS);
            // The settings are opened by the current menu; the information screen itself only
            // changes its phase.
            if (BaseMenu* menu = RunningGame::currentMenu()) menu->doSettings(nullptr);
        }
    }
}

// The map button's own case: a fresh screen, shown on its army page.
void OverlayPanel::openShipScreenOnArmyPage() {
    if (shipScreen) {
        auto old = shipScreen;
        shipScreen = nullptr;
        old->killMe();
    }
    // Called with shipScreen empty, as in clickHandler, since showShipScreen overwrites the field
    // without closing an older screen.
    showShipScreen(PHASE_SHIP);
    if (shipScreen) shipScreen->changePhase(ShipScreen::PHASE_DECK);
}

// ---- The information screen ----

void OverlayPanel::showShipScreen(const std::string& op, int pFrame) {
    (void)pFrame;
    GlobalVars::gamePaused = true;
    if (BaseMenu* menu = RunningGame::currentMenu()) menu->showFilter();
    // Set before activateButtons, which chooses the buttons by this phase.
    overlayPhase = op;
    hidePanel();
    shipScreen = addChild(std::make_shared<ShipScreen>());
    const GameDataObject* game = RunningGame::game();
    const bool endOfDay = game && game->endOfDayHappening;
    // The leader card is raised above the new screen, except at the day's end; the buttons, added
    // after it, lie above both.
    if (!endOfDay && captainOverlay && captainOverlay->parent() == this)
        setChildIndex(captainOverlay.get(), numChildren() - 1);
    activateButtons();
}

void OverlayPanel::prepareExitOverlay() {
    if (shipScreen) {
        auto old = shipScreen;
        shipScreen = nullptr;
        old->shipPhase.clear();
        old->killMe();
    }
    // exitOverlay calls hideShipScreen only in PHASE_SHIP. Setting it here makes a screen opened
    // in PHASE_CAPTAIN also drop the filter and bring back the cards.
    overlayPhase = PHASE_SHIP;
    GlobalVars::gamePaused = false;
    exitOverlay();
}

void OverlayPanel::exitOverlay() {
    GlobalVars::gamePaused = false;
    TexturePack::deleteTexturePack("crewPanel");
    if (overlayPhase == PHASE_SHIP) hideShipScreen();
    // Must precede activateButtons, or Close and the tabs would be built again instead of the map
    // button.
    overlayPhase = PHASE_DEFAULT;
    activateButtons();
    const GameDataObject* game = RunningGame::game();
    // The command bar returns only in the player's own turn.
    if (game && game->playerTurn && overworldButtonsPanel) overworldButtonsPanel->showButtons(true);
}

void OverlayPanel::hideShipScreen() {
    GlobalVars::gamePaused = false;
    if (BaseMenu* menu = RunningGame::currentMenu()) menu->killFilter();
    showPanel();
}
