/*
 * Draws a grid of buttons whose labels are computed from the settings in GlobalVars, and changes
 * those settings when a button is pressed. A press enters clickHandler, which finds the button by
 * name, alters one setting and calls changePage; that discards the buttons and builds new ones, so
 * labels are never updated in place. activateButtons also saves, which is how a change reaches the
 * back end. The main button closes the screen and, during a game, also starts a delayed exit that
 * outlives it.
 */
#include "com/game/menu/SettingsMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/MenuName.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/SoundManager.h"

namespace {

std::string onOff(bool on, const std::string& onText, const std::string& offText) {
    return on ? onText : offText;
}

// The next value of a cycle 1..last; anything else goes on from where it is.
int nextInCycle(int value, int last) {
    // With last 3 the values run 1, 2, 3, 1; a 0 moves to 1, and a 7 also comes back to 1 because
    // 8 is past the end.
    return value + 1 > last ? 1 : value + 1;
}

void saveSettings() {
    if (GlobalVars::backEnd) GlobalVars::backEnd->saveSettings();
}

} // namespace

// ---- Labels ----

std::string SettingsMenu::soundLabel() {
    return onOff(GlobalVars::soundOn, "Sound On", "Sound Off");
}

std::string SettingsMenu::musicLabel() {
    // The exact comparisons hold because 0, 0.25, 0.5 and 0.75 have exact binary values. A volume
    // that is none of these, such as 0.3 or 1, reads Loudest.
    const double v = GlobalVars::musicVolume;
    if (v == 0) return "Music : OFF";
    if (v == 0.25) return "Music : Soft";
    if (v == 0.5) return "Music : Normal";
    if (v == 0.75) return "Music : Loud";
    return "Music : Loudest";
}

std::string SettingsMenu::fancyLabel() {
    return onOff(GlobalVars::fancyEffectsOn, "Fancy FX On", "Fancy FX Off");
}

std::string SettingsMenu::turnSpeedLabel() {
    if (GlobalVars::turnSpeed == 1) return "Turn Speed: Fast";
    if (GlobalVars::turnSpeed == 2) return "Turn Speed: Med";
    return "Turn Speed: Slow";
}

std::string SettingsMenu::provinceNamesLabel() {
    return onOff(GlobalVars::showProvinceNames, "Map Names On", "Map Names Off");
}

std::string SettingsMenu::voiceLabel() {
    return onOff(GlobalVars::voiceOn, "Narrator : On", "Narrator : Off");
}

std::string SettingsMenu::mapStyleLabel() {
    return std::string("Map: ") + (GlobalVars::mapStyle == 2 ? "Classic" : "Vantor");
}

std::string SettingsMenu::leaderIconLabel() {
    const int type = GlobalVars::leaderIconType;
    return std::string("Icons: ") + (type == 1   ? "Hero"
                                     : type == 2 ? "Portrait"
                                     : type == 3 ? "Steed"
                                                 : "Circles");
}

std::string SettingsMenu::verticalsLabel() {
    return onOff(GlobalVars::verticalButtons, "Vertical Map Btns", "Horizontal Map Btns");
}

std::string SettingsMenu::mainButtonLabel() {
    if (!GlobalVars::gameInProgress) return LABEL_DONE;
    const auto& saved = GlobalVars::saveGameObject;
    // A game without a save record gets the non-campaign label, as the null check comes before
    // gameMode is read.
    return saved && saved->gameMode == GameModes::CAMPAIGN ? LABEL_QUIT_CAMPAIGN : LABEL_QUIT_OTHER;
}

// ---- Screen ----

void SettingsMenu::setupScreen() {
    GlobalVars::settingsMenu = std::static_pointer_cast<SettingsMenu>(shared_from_this());
    fadeIn();
    changePage(PAGE_SETTINGS);
    if (GlobalVars::gameInProgress)
        if (auto world = GlobalVars::worldMenu; world && !world->tornDown() && world->overlayPanel)
            if (auto& exit = world->overlayPanel->buttonExit) exit->setVisible(true);
}

void SettingsMenu::changePage(const std::string& page) {
    viewPage = page;
    deactivateButtons();
    drawScreen();
    activateButtons();
}

void SettingsMenu::drawScreen() {
    TexturePack::deleteTexturePack(POOL, "screenImage");
}

void SettingsMenu::makeButton(std::shared_ptr<twsBtn>& field, const std::string& name,
                              const std::string& label, double x, double y) {
    // The callback holds a bare this, so a button must not outlive the screen; removeAssets takes
    // them off through deactivateButtons.
    field = std::make_shared<twsBtn>(
        Buttons::BUTTON_BLANK, label, [this](const platform::Touch& touch) { clickHandler(touch); },
        Buttons::TYPE_RECTANGLE, ButtonTransitions::NONE);
    field->setName(name);
    field->setPosition(x, y);
    addChild(field);
}

void SettingsMenu::activateButtons() {
    // Clearing first makes a repeated call replace the buttons instead of stacking a second set
    // over them.
    deactivateButtons();
    const double left = GlobalVars::stageWC - COLUMN_OFFSET;
    const double right = GlobalVars::stageWC + COLUMN_OFFSET;
    // Rows count from 1: row(1) is 200, row(2) is 290 and row(4) is 470, which leaves the bottom
    // row at 620 clear.
    auto row = [](int n) { return FIRST_ROW_Y + ROW_SPACING * (n - 1); };
    makeButton(buttonSound, "buttonSound", soundLabel(), left, row(1));
    makeButton(buttonMusic, "buttonMusic", musicLabel(), left, row(2));
    makeButton(buttonFancyFX, "buttonFancyFX", fancyLabel(), left, row(3));
    makeButton(buttonTurnSpeed, "buttonTurnSpeed", turnSpeedLabel(), left, row(4));
    makeButton(buttonShowProvinceNames, "buttonShowProvinceNames", provinceNamesLabel(), right, row(1));
    makeButton(buttonVoice, "buttonVoice", voiceLabel(), right, row(2));
    makeButton(buttonMapStyle, "buttonMapStyle", mapStyleLabel(), right, row(3));
    makeButton(buttonLeaderIcon, "buttonLeaderIcon", leaderIconLabel(), right, row(4));
    // Off mobile buttonVerticals stays null and the main button takes the centre of the bottom
    // row.
    if (GlobalVars::isMobile) {
        makeButton(buttonVerticals, "buttonVerticals", verticalsLabel(), left, BOTTOM_ROW_Y);
        makeButton(buttonMainMenu, "buttonMainMenu", mainButtonLabel(), right, BOTTOM_ROW_Y);
    } else {
        makeButton(buttonMainMenu, "buttonMainMenu", mainButtonLabel(), GlobalVars::stageWC, BOTTOM_ROW_Y);
    }
    saveSettings();
}

std::vector<std::shared_ptr<twsBtn>*> SettingsMenu::allButtons() {
    // Addresses of the fields, not copies of the pointers, so deactivateButtons can null the
    // members themselves. A new button has to be listed here or it stays on screen when the others
    // go.
    return {&buttonSound, &buttonMusic,    &buttonFancyFX,    &buttonTurnSpeed, &buttonShowProvinceNames,
            &buttonVoice, &buttonMapStyle, &buttonLeaderIcon, &buttonVerticals, &buttonMainMenu};
}

void SettingsMenu::deactivateButtons() {
    for (auto* button : allButtons()) {
        if (!*button) continue;
        (*button)->removeFromParent(true);
        *button = nullptr;
    }
}

// ---- Presses ----

void SettingsMenu::clickHandler(const platform::Touch& touch) {
    // The touch lands on the picture inside a button, so the button, with its name, is the parent.
    // A button fainter than 0.95 ignores the press.
    const auto picture = touch.target.lock();
    platform::DisplayObject* button = picture ? picture->parent() : nullptr;
    if (!button || button->alpha() < PRESS_ALPHA) return;
    // Copied, because changePage removes the pressed button before this method ends.
    const std::string name = button->name();
    // Keeps the screen alive to the end of the handler, since the main button tears it down from
    // inside this call.
    auto keep = shared_from_this();

    if (name == "buttonMainMenu") {
        pressMainButton();
        return;
    }
    if (name == "buttonSound") {
        if (GlobalVars::gamePortal) GlobalVars::gamePortal->toggleSound();
    } else if (name == "buttonMusic") {
        if (GlobalVars::gamePortal) GlobalVars::gamePortal->toggleMusic();
    } else if (name == "buttonFancyFX") {
        GlobalVars::fancyEffectsOn = !GlobalVars::fancyEffectsOn;
    } else if (name == "buttonTurnSpeed") {
        GlobalVars::turnSpeed = nextInCycle(GlobalVars::turnSpeed, 3);
    } else if (name == "buttonShowProvinceNames") {
        GlobalVars::showProvinceNames = !GlobalVars::showProvinceNames;
        if (auto world = GlobalVars::worldMenu; world && !world->tornDown() && world->sailingWorld)
            world->sailingWorld->toggleProvinceNames();
    } else if (name == "buttonVoice") {
        GlobalVars::voiceOn = !GlobalVars::voiceOn;
    } else if (name == "buttonMapStyle") {
        GlobalVars::mapStyle = nextInCycle(GlobalVars::mapStyle, 2);
        // The rebuild waits 25 ms, so the press and the redraw below finish before
        // doChangeWorldMap removes the buttons and hides the screen.
        mapTimer_ = platform::Timer::once(MAP_REBUILD_MS, lifeToken(), [this] { doChangeWorldMap(); });
    } else if (name == "buttonLeaderIcon") {
        GlobalVars::leaderIconType = nextInCycle(GlobalVars::leaderIconType, 3);
    } else if (name == "buttonVerticals") {
        GlobalVars::verticalButtons = !GlobalVars::verticalButtons;
    } else {
        return;
    }
    changePage(PAGE_SETTINGS);
}

void SettingsMenu::doChangeWorldMap() {
    auto world = GlobalVars::worldMenu;
    // With no live map the new style is only stored and the screen stays open.
    if (!world || world->tornDown() || !world->sailingWorld) return;
    deactivateButtons();
    setVisible(false);
    world->restartSailingWorld();
    if (world->overlayPanel) world->overlayPanel->prepareExitOverlay();
}

void SettingsMenu::pressMainButton() {
    if (!GlobalVars::gameInProgress) {
        if (auto title = std::dynamic_pointer_cast<MainMenu>(GlobalVars::currentMenu)) title->addLogo();
    } else {
        deactivateButtons();
        // The quad goes on the current menu, not on this screen, which closes below while the
        // one-second exit timer is still running. That timer is detached and captures nothing, so
        // it does not need the screen.
        if (auto current = GlobalVars::currentMenu) current->addTheBlackQuad(false);
        if (auto world = GlobalVars::worldMenu; world && !world->tornDown() && world->overlayPanel)
            world->overlayPanel->killMe();
        // The cover fades in while this screen is already gone.
        platform::Timer::once(QUIT_MS, [] { continueExitGame(); }).detach();
    }
    if (GlobalVars::lastMenuName != MenuName::MAIN_MENU)
        if (auto current = GlobalVars::currentMenu) current->activateButtons();
    close();
}

void SettingsMenu::continueExitGame() {
    GlobalVars::gameInProgress = false;
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopAllSounds();
    // Dropping the ocean map makes WorldMenu::drawScreen call setupOceans for the next game
    // instead of reusing this one's map.
    if (auto game = GlobalVars::gameDataObject) {
        game->myCaptainObject = nullptr;
        game->oceanMap = nullptr;
    }
    // Looked up only now, a second after the press, so it is whichever menu is current at that
    // time.
    if (auto current = GlobalVars::currentMenu; current && !current->tornDown())
        current->killMe(MenuName::MAIN_MENU);
}

void SettingsMenu::close() {
    killMe();
}

void SettingsMenu::removeAssets() {
    // Cancelled first, so a pending map rebuild cannot run on a screen being taken apart.
    mapTimer_.cancel();
    // Cleared only while it still points here, so a settings screen registered later keeps its
    // entry.
    if (GlobalVars::settingsMenu.get() == this) GlobalVars::settingsMenu = nullptr;
    deactivateButtons();
    saveSettings();
    TexturePack::deleteTexturePack(POOL);
}
