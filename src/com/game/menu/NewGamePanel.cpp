/*
 * Leads the player through the steps of a new game, with gamePhase naming the current one.
 * changeStep clears the old step and drawScreen draws the next, whose buttons follow on a timer.
 * The choices gather in the shared save record and in myCaptainNum until endSelectCharacterPhase
 * prepares the game data, has the current menu navigate on and closes the panel. A campaign leaves
 * this path after the mode step: it opens the slot page and rejoins at the hand-over through
 * doSetupNewCampaign.
 */
#include "com/game/menu/NewGamePanel.h"

#include "com/game/menu/QuickBattleMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/LoadGamePanel.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/QuickBattleMenu.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/DeviceWords.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/MenuName.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {

// Creates the record on first need, so callers have no null case. The reference belongs to the
// object held now and must not be kept past a replacement of the global.
SaveGameObject& saved() {
    if (!GlobalVars::saveGameObject) GlobalVars::saveGameObject = std::make_shared<SaveGameObject>();
    return *GlobalVars::saveGameObject;
}

void voice(const std::string& key) {
    if (GlobalVars::voiceOn && GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key);
}

// Empties the caller's handle as well as the screen, so clearing twice does no harm. The tween
// goes first, since some here run on for a long time, such as the pulsing start picture's.
void drop(std::shared_ptr<platform::Image>& image) {
    if (!image) return;
    platform::Tween::killTweensOf(image.get());
    image->removeFromParent(true);
    image = nullptr;
}

void dropButton(std::shared_ptr<twsBtn>& button) {
    if (!button) return;
    platform::Tween::killTweensOf(button.get());
    button->removeFromParent(true);
    button = nullptr;
}

} // namespace

NewGamePanel::NewGamePanel() : TitlePanel(SECTION) {
    // Opening the wizard already discards the game data and save record in memory, before any mode
    // is chosen.
    GlobalVars::loadingFromSavedGame = false;
    GlobalVars::gameDataObject = std::make_shared<GameDataObject>();
    SaveGameObject& record = saved();
    // A conquest draws its leaders afresh.
    record.cArray = std::vector<int>{};
    record.myCaptainNum = -1;
    gamePhase = PHASE_CHOOSE_MODE;
    record.clearSaveGame();
    // Set after clearSaveGame, so that the clearing cannot overwrite them.
    record.startingAreasLarge = true;
    record.xpGrowth = 1;
    // Runs inside the constructor, when no shared pointer owns the panel yet, so nothing on this
    // path may call shared_from_this.
    drawScreen();
}

NewGamePanel::~NewGamePanel() = default;

// Converts a single frame by passing it as both first and last. The pool decides how long the
// picture is kept: the wizard's own is emptied by removeAssets at each change of step, while
// another pool is not.
std::shared_ptr<platform::Image> NewGamePanel::picture(const std::string& clipName,
                                                       const std::string& sequence, int frame,
                                                       const std::string& pool) {
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create(clipName);
    clip->gotoAndStop(frame);
    auto image = GameAssets::convertToImage(*clip, pool, sequence, frame, frame);
    image->setName(sequence);
    return image;
}

// ---- Steps ----

void NewGamePanel::drawScreen() {
    drop(newGameImage);
    headingClip = platform::AssetLibrary::create("NewGameImage");
    platform::Clip* clip = headingClip.get();
    // How long the heading waits before it fades in; the leader step raises it to 1.
    double delay = 0.2;
    if (gamePhase == PHASE_SETUP_WORLD) {
        clip->setText("headingText", HEADING_WORLD);
        clip->setText("mainText", DeviceWords::forPointer(MAIN_WORLD));
        voice(VOICE_WORLD);
        setupWorldParams();
    } else if (gamePhase == PHASE_SELECT_CHARACTER) {
        clip->setText("headingText", HEADING_LEADER);
        clip->setText("mainText",
                      saved().gameMode == GameModes::SURVIVAL ? MAIN_LEADER_SURVIVAL : MAIN_LEADER);
        voice(VOICE_LEADER);
        addCaptainMiniPortraits();
        delay = 1;
    } else {
        clip->setText("headingText", HEADING_MODE);
        clip->setText("mainText", MAIN_MODE);
        voice(VOICE_MODE);
        setupChooseGameMode();
    }
    // One name for every step's heading: the old picture goes first.
    TexturePack::deleteTexturePack(section, SEQ_HEADING);
    newGameImage = GameAssets::convertToImage(*headingClip, section, SEQ_HEADING);
    newGameImage->setName(SEQ_HEADING);
    newGameImage->setPosition(GlobalVars::stageWC, GlobalVars::stageHC - HEADING_ABOVE_CENTRE);
    addChild(newGameImage);
    platform::Tween::from(*newGameImage, 0.3, {{"alpha", 0}, {"scaleX", 1.2}, {"scaleY", 1.2}}, "easeOutBack")
        ->delay(delay);

    // The buttons come at this time whatever the heading's delay, so in the leader step they are
    // up before it. The panel may have closed or opened the slot page by then, which
    // activateButtons checks.
    buttonsTimer_ = platform::Timer::once(BUTTONS_AFTER_MS, lifeToken(), [this] { activateButtons(); });
}

void NewGamePanel::setupChooseGameMode() {
    drop(chooseGamePanelBG);
    killStartHere();
    // Made once for the title screen's life, in its pool.
    chooseGamePanelBG = picture("ChooseGameModeMC", SEQ_MODE_PANEL, 1, GlobalVars::currentSection);
    chooseGamePanelBG->setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    addChild(chooseGamePanelBG);
    platform::Tween::from(*chooseGamePanelBG, 0.5, {{"scaleX", 1.1}, {"scaleY", 1.1}}, "easeOutBack");

    startHereImage = picture("StartHereMC", SEQ_START_HERE);
    // The left edge of the four cards: with the centre at 640 it is 640 - 480 - 3 = 157, which
    // puts the picture at 197.
    const double cardLeft = GlobalVars::stageWC - 2 * MODE_CARD_W - 1.5 * MODE_CARD_GAP;
    startHereImage->setPosition(cardLeft + 40, GlobalVars::stageHC - MODE_CARD_H / 2 - 40);
    startHereImage->setAlpha(0.2);
    addChild(startHereImage);
    // Pulses between 0.2 and full opacity until killStartHere or a change of step stops it.
    platform::Tween::to(*startHereImage, 1, {{"alpha", 1}}, "easeInOutSine")->repeat(1000).yoyo();
    // The quick battle opens at once from here: its pictures, a quarter of
    // a second's drawing, are made while the cards are read.
    QuickBattleMenu::drawPicturesAhead();
}

void NewGamePanel::killStartHere() {
    drop(startHereImage);
}

void NewGamePanel::changeStep(const std::string& step) {
    gamePhase = step;
    // Must come before drawScreen, as it drops every piece and empties the wizard's pool, the new
    // step's included if it were already drawn.
    removeAssets();
    drawScreen();
}

// ---- Buttons ----

std::shared_ptr<twsBtn> NewGamePanel::makeInvisible(const std::string& name, double x, double y, double w,
                                                    double h) {
    auto button = std::make_shared<twsBtn>(
        Buttons::BUTTON_BLANK, "", [this](const platform::Touch& touch) { clickHandler(touch); },
        Buttons::TYPE_INVISIBLE, ButtonTransitions::NONE);
    button->setName(name);
    button->setPosition(x, y);
    addChild(button);
    button->setWidth(w);
    button->setHeight(h);
    return button;
}

void NewGamePanel::activateButtons() {
    deactivateButtons();
    // The old buttons are cleared even when no new ones follow, as when the slot page is open.
    if (killed() || loadGamePanel) return;
    // The base class goes first, because the Continue button is placed beside buttonBack.
    TitlePanel::activateButtons();
    buttonContinue = std::make_shared<twsBtn>(Buttons::BUTTON_YES, LABEL_CONTINUE,
                                              [this](const platform::Touch& touch) { clickHandler(touch); });
    buttonContinue->setName("buttonContinue");
    buttonContinue->setPosition(buttonBack->x() - CONTINUE_LEFT_OF_BACK, buttonBack->y());
    // In the leader step Continue waits for a pick, which may come before the buttons.
    buttonContinue->setVisible(gamePhase == PHASE_SETUP_WORLD ||
                               (gamePhase == PHASE_SELECT_CHARACTER && leaderPicked_));
    addChild(buttonContinue);

    if (gamePhase == PHASE_CHOOSE_MODE) {
        // The centre of the first card, not its edge. With the stage's centre at 640 the cards lie
        // at 277, 519, 761 and 1003.
        const double left = GlobalVars::stageWC - 1.5 * (MODE_CARD_W + MODE_CARD_GAP);
        for (std::size_t i = 0; i < MODE_CARDS.size(); ++i) {
            // Buttons are stored by card number and not by place: the leftmost card is number 4
            // and goes to buttonModes[4]. Entry 0 stays empty.
            const int card = MODE_CARDS[i];
            buttonModes[static_cast<std::size_t>(card)] =
                makeInvisible("buttonMode" + std::to_string(card),
                              left + static_cast<double>(i) * (MODE_CARD_W + MODE_CARD_GAP),
                              GlobalVars::stageHC, MODE_CARD_W, MODE_CARD_H);
        }
    } else if (gamePhase == PHASE_SETUP_WORLD) {
        // Realm cards count from 1 too, so the array has one entry more than there are cards.
        for (int card = 1; card <= RealmCards::CARDS; ++card) {
            const platform::Point at = realmCardPlace(card);
            buttonSettings[static_cast<std::size_t>(card)] = makeInvisible(
                "buttonSettings" + std::to_string(card), at.x, at.y, REALM_CARD_W, REALM_CARD_H);
        }
    }
}

void NewGamePanel::deactivateButtons() {
    // The buttons in invisibuttons are left alone here, so rebuilding the others does not remove
    // them; removeAssets drops those.
    TitlePanel::deactivateButtons();
    dropButton(buttonContinue);
    for (auto& button : buttonModes)
        dropButton(button);
    for (auto& button : buttonSettings)
        dropButton(button);
}

void NewGamePanel::clickHandler(const platform::Touch& touch) {
    const auto pressed = touch.target.lock();
    const platform::DisplayObject* button = pressed ? pressed->parent() : nullptr;
    if (!button || killed()) return;
    const std::string name = button->name();
    // Holds the panel until the handler ends, since several branches finish by closing it.
    auto keep = shared_from_this();

    if (name == "buttonBack") {
        if (gamePhase == PHASE_CHOOSE_MODE) {
            goBack();
            killMe();
        } else {
            // Back leads to the mode step from every later step, so from a conquest's leader step
            // it passes over the realm cards.
            changeStep(PHASE_CHOOSE_MODE);
        }
    } else if (name == "buttonContinue") {
        if (gamePhase == PHASE_SETUP_WORLD)
            changeStep(PHASE_SELECT_CHARACTER);
        else if (gamePhase == PHASE_SELECT_CHARACTER)
            endSelectCharacterPhase();
    } else if (name.rfind("buttonMode", 0) == 0) {
        // The number is read from behind the prefix, 10 characters here, so "buttonMode4" gives 4.
        // The prefixes below are 14 and 8 long. std::stoi throws when no digits follow, so names
        // with these prefixes must end in a number.
        chooseMode(std::stoi(name.substr(10)));
    } else if (name.rfind("buttonSettings", 0) == 0) {
        changeSetting(std::stoi(name.substr(14)));
    } else if (name.rfind("portrait", 0) == 0) {
        pickLeader(std::stoi(name.substr(8)));
    }
}

int NewGamePanel::modeOfCard(int card) {
    switch (card) {
    case 4:
        return GameModes::CAMPAIGN;
    case 2:
        return GameModes::CONQUER_THE_REALM;
    case 1:
        return GameModes::SURVIVAL;
    case 3:
        return GameModes::QUICK_BATTLE;
    default:
        return 0;
    }
}

void NewGamePanel::chooseMode(int card) {
    killStartHere();
    const int mode = modeOfCard(card);
    // Pictures drawn ahead for the quick battle are kept only if that mode was chosen.
    if (mode != GameModes::QUICK_BATTLE) QuickBattleMenu::forgetPicturesAhead();
    switch (mode) {
    case GameModes::CAMPAIGN:
        // The record's mode is not set yet; doSetupNewCampaign does that once a slot is chosen.
        doLoadGamePanel();
        break;
    case GameModes::CONQUER_THE_REALM:
        saved().gameMode = mode;
        changeStep(PHASE_SETUP_WORLD);
        break;
    case GameModes::SURVIVAL:
        saved().gameMode = mode;
        changeStep(PHASE_SELECT_CHARACTER);
        break;
    case GameModes::QUICK_BATTLE:
        // There is no leader step in this mode, so the hand-over follows at once.
        saved().gameMode = mode;
        removeAssets();
        endSelectCharacterPhase();
        break;
    default:
        break;
    }
}

void NewGamePanel::doLoadGamePanel() {
    drop(newGameImage);
    drop(chooseGamePanelBG);
    // Tells the page that it opens for a new campaign; the title sets the flag to true before
    // opening the same page to load one.
    GlobalVars::loadingFromSavedGame = false;
    buttonsTimer_.cancel();
    deactivateButtons();
    if (loadGamePanel) loadGamePanel->killMe();
    loadGamePanel = std::make_shared<LoadGamePanel>();
    addChild(loadGamePanel);
}

// Compares the pointer first, so a late notice from a page already replaced does not clear the
// handle of the newer one.
void NewGamePanel::forgetLoadGamePanel(const LoadGamePanel* panel) {
    if (loadGamePanel.get() == panel) loadGamePanel = nullptr;
}

// ---- Hand-over ----

void NewGamePanel::doSetupNewCampaign() {
    if (killed()) return;
    auto keep = shared_from_this();
    SaveGameObject& record = saved();
    record.gameMode = GameModes::CAMPAIGN;
    auto game = GlobalVars::gameDataObject;
    if (!game) game = GlobalVars::gameDataObject = std::make_shared<GameDataObject>();
    game->setupNewCampaign();
    // Takes over the leader the campaign set up, so that the hand-over writes the same one into
    // the record.
    if (game->myCaptainObject) myCaptainNum = game->myCaptainObject->characterNum;
    // endSelectCharacterPhase calls this again on the same object, so it has to allow a second
    // run. The save comes in between, after the campaign is set up.
    game->initGameObject();
    if (GlobalVars::backEnd) GlobalVars::backEnd->doSaveGameDataObject();
    endSelectCharacterPhase();
}

void NewGamePanel::endSelectCharacterPhase() {
    if (killed()) return;
    auto keep = shared_from_this();
    SaveGameObject& record = saved();
    auto game = GlobalVars::gameDataObject;
    if (!game) game = GlobalVars::gameDataObject = std::make_shared<GameDataObject>();
    game->initGameObject();
    if (record.gameMode == GameModes::SURVIVAL) game->setupSurvivalGame();
    // 0 means no leader yet; the record and the game data then keep the captain they have.
    if (myCaptainNum != 0) {
        record.myCaptainNum = myCaptainNum;
        game->setMyCaptain(myCaptainNum);
    }
    removeAssets();
    // Conquest and survival share the last choice, the leader's introduction.
    const std::string next = record.gameMode == GameModes::QUICK_BATTLE ? MenuName::QUICK_BATTLE_MENU
                             : record.gameMode == GameModes::CAMPAIGN   ? MenuName::GATEWAY_MENU
                                                                        : MenuName::CAPTAIN_INTRO_MENU;
    // The title is still the current menu here and does the navigating; the panel closes itself
    // only afterwards.
    if (GlobalVars::currentMenu) GlobalVars::currentMenu->navMenuTo(next, MenuName::MAIN_MENU);
    killMe();
}

void NewGamePanel::goBack() {
    QuickBattleMenu::forgetPicturesAhead();
    // The title is told before the panel closes, as clickHandler calls killMe after this.
    if (MainMenu* menu = title()) menu->returnFromNewGame();
}

// ---- Clearing ----

void NewGamePanel::removePieces() {
    for (auto* image : {&newGameImage, &chooseGamePanelBG, &startHereImage, &captainHighlight,
                        &captainPortraitImage, &captainInfoPanelImage, &settingsPanelBG})
        drop(*image);
    for (auto& image : miniPortraits)
        drop(image);
    miniPortraits.clear();
    for (auto& image : worldSettingsImages)
        drop(image);
}

// Serves both a change of step and the final clearing; killed() tells the two apart.
void NewGamePanel::removeAssets() {
    for (auto& button : invisibuttons)
        dropButton(button);
    invisibuttons.clear();
    // The mode and realm panels stay in the title's pool.
    TexturePack::deleteTexturePack(section);
    deactivateButtons();
    removePieces();
    shownLeader = nullptr;
    // Only a closed panel gives up its timers and the slot page. On a change of step drawScreen
    // assigns buttonsTimer_ anew.
    if (killed()) {
        buttonsTimer_.cancel();
        highlightTimer_.cancel();
        if (loadGamePanel) loadGamePanel->killMe();
        loadGamePanel = nullptr;
    }
}
