/*
 * Shows three campaign slots as one flat picture with buttons over it, and turns presses into
 * loading, deleting, overwriting or taking a slot. Picture and buttons are built from the shared
 * save record and the panel's mode flags, so a change sets the flags first and redraws afterwards.
 * A press is recognised by its button's name and either acts at once or goes through a yes/no
 * page. Loading runs through a timer and a stage event, and ends in the gateway menu or back on
 * the slot page. A new campaign marks its slot and hands over to the wizard.
 */
#include "com/game/menu/LoadGamePanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/NewGamePanel.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/MenuName.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tween.h"

#include <any>

namespace {

constexpr const char* LETTERS = "ABC";

// Creates an empty record on first use, so callers need no null test. The reference is good only
// until GlobalVars::saveGameObject is replaced, as a load may do, so fetch it anew rather than
// keep it.
SaveGameObject& saved() {
    if (!GlobalVars::saveGameObject) GlobalVars::saveGameObject = std::make_shared<SaveGameObject>();
    return *GlobalVars::saveGameObject;
}

// The summary fields of slot 1 to 3.
struct SlotView {
    // These are references into the record: writing through a view changes the save itself, and a
    // view must not outlive its record.
    bool& used;
    int& leader;
    std::string& caption;
    SaveSlotArray& array;
};
SlotView slotView(SaveGameObject& record, int slot) {
    if (slot == 2)
        return {record.saveGameBUsed, record.saveGameBLeader, record.saveGameBText, record.saveGameArrayB};
    if (slot == 3)
        return {record.saveGameCUsed, record.saveGameCLeader, record.saveGameCText, record.saveGameArrayC};
    // Any number other than 2 or 3 ends up here, so a wrong slot number would act on slot A.
    return {record.saveGameAUsed, record.saveGameALeader, record.saveGameAText, record.saveGameArrayA};
}

std::string letter(int slot) {
    // Slot 1 is index 0, so slot 2 gives "B". The slot must be 1 to 3, as nothing checks the
    // index.
    return std::string(1, LETTERS[slot - 1]);
}

void dropButton(std::shared_ptr<twsBtn>& button) {
    if (!button) return;
    // A button may still be in its entrance animation, so its tweens end before it goes. Clearing
    // the field makes a second call harmless.
    platform::Tween::killTweensOf(button.get());
    button->removeFromParent(true);
    button = nullptr;
}

} // namespace

LoadGamePanel::LoadGamePanel() : TitlePanel(SECTION) {
    // Drawing happens inside the constructor, when the panel has neither a parent nor a shared
    // owner. Nothing reached from drawScreen may rely on wizard() or shared_from_this().
    drawScreen();
}

LoadGamePanel::~LoadGamePanel() = default;

bool LoadGamePanel::loadMode() {
    return GlobalVars::loadingFromSavedGame;
}

NewGamePanel* LoadGamePanel::wizard() const {
    // Null when the parent is not the wizard, or there is no parent yet, so callers test the
    // result.
    return dynamic_cast<NewGamePanel*>(parent());
}

platform::Point LoadGamePanel::slotCentre(int slot) {
    // Slot 2 sits in the middle, slots 1 and 3 lie 310 to its left and right. With squares of 290
    // this leaves a gap of 20 between neighbours.
    return {GlobalVars::stageWC + SLOT_SPACING * (slot - 2), PAGE_TOP + SLOT_CENTRE_Y};
}

// ---- The page ----

void LoadGamePanel::drawScreen() {
    addBG();
    activateButtons();
}

void LoadGamePanel::addBG() {
    if (screenBG) screenBG->removeFromParent(true);
    screenBG = nullptr;
    // One name for both pages and every caption: the old picture goes first.
    TexturePack::deleteTexturePack(section, SEQUENCE);

    // Texts, portraits and visibility must be set on the clip before it is converted, because the
    // page shown is a picture taken of it.
    screenClip = platform::AssetLibrary::create(CLIP);
    platform::Clip* clip = screenClip.get();
    SaveGameObject& record = saved();
    // Frame 2 is the yes/no page, frame 1 the page of the slots. deleteGame then chooses between
    // the wordings for deleting and overwriting.
    if (askDecisionMode) {
        clip->gotoAndStop(2);
        clip->setText("loadGameText", deleteGame ? HEADING_DELETE : HEADING_OVERWRITE);
        clip->setText("warningText", REACHED + saveGameText + (deleteGame ? ASK_DELETE : ASK_OVERWRITE));
    } else {
        clip->gotoAndStop(1);
        // A failed load takes the place of either heading.
        clip->setText("loadGameText", loadFailed ? LOAD_FAILED : loadMode() ? HEADING_LOAD : HEADING_CHOOSE);
        for (int slot = 1; slot <= 3; ++slot) {
            const SlotView view = slotView(record, slot);
            const std::string l = letter(slot);
            if (platform::Clip* empty = clip->part("noSavegame" + l)) empty->setVisible(!view.used);
            if (view.used) {
                // The leader's number is used directly as the portrait's frame.
                if (platform::Clip* portrait = clip->part("savegame" + l)) portrait->gotoAndStop(view.leader);
                clip->setText("savegame" + l + "Text", view.caption);
            } else {
                // An empty slot invites a press only when choosing, for example "Click to use Save
                // Game B". In load mode it has nothing to offer and stays blank.
                clip->setText("savegame" + l + "Text", loadMode() ? "" : USE_SLOT + l);
            }
        }
    }
    const int frame = clip->currentFrame();
    screenBG = GameAssets::convertToImage(*clip, section, SEQUENCE, frame, frame);
    screenBG->setName(SEQUENCE);
    screenBG->setPosition(GlobalVars::stageWC, PAGE_TOP);
    // Index 0 puts the picture behind the buttons, which matters on a redraw when other children
    // are already there.
    addChildAt(screenBG, 0);
}

// Both halves are needed after a change of mode, since the picture and the set of buttons depend
// on the same flags.
void LoadGamePanel::redraw() {
    addBG();
    activateButtons();
}

// ---- Buttons ----

void LoadGamePanel::activateButtons() {
    // Clears the old set first, so repeated calls do not stack buttons on each other.
    deactivateButtons();
    if (killed()) return;
    auto make = [this](std::shared_ptr<twsBtn>& field, const std::string& name, int icon,
                       const std::string& label, int kind, int entrance, double x, double y) {
        field = std::make_shared<twsBtn>(
            icon, label, [this](const platform::Touch& touch) { clickHandler(touch); }, kind, entrance);
        // clickHandler tells the buttons apart by this name alone, so a renamed button needs the
        // same change there.
        field->setName(name);
        field->setPosition(x, y);
        addChild(field);
        return field;
    };
    if (askDecisionMode) {
        make(buttonYes, "buttonYes", Buttons::BUTTON_BLANK, deleteGame ? LABEL_DELETE : LABEL_OVERWRITE,
             Buttons::TYPE_RECTANGLE, ButtonTransitions::BOUNCE_IN, GlobalVars::stageWC, PAGE_TOP + YES_Y);
        make(buttonNo, "buttonNo", Buttons::BUTTON_BLANK, LABEL_NO, Buttons::TYPE_RECTANGLE,
             ButtonTransitions::BOUNCE_IN, GlobalVars::stageWC, PAGE_TOP + NO_Y);
        // Returning here leaves out the slot buttons and those of TitlePanel, so the question can
        // be answered only with yes or no.
        return;
    }
    TitlePanel::activateButtons();
    SaveGameObject& record = saved();
    std::shared_ptr<twsBtn>* loads[] = {&buttonLoadGameA, &buttonLoadGameB, &buttonLoadGameC};
    std::shared_ptr<twsBtn>* deletes[] = {&buttonDeleteGameA, &buttonDeleteGameB, &buttonDeleteGameC};
    for (int slot = 1; slot <= 3; ++slot) {
        const platform::Point at = slotCentre(slot);
        // The slot is part of the picture, and an invisible button stretched over its square takes
        // the press.
        auto load = make(*loads[slot - 1], "buttonLoadGame" + letter(slot), Buttons::BUTTON_BLANK, "",
                         Buttons::TYPE_INVISIBLE, ButtonTransitions::NONE, at.x, at.y);
        load->setWidth(SLOT_SIDE);
        load->setHeight(SLOT_SIDE);
        // Made after the slot's own button, so it lies on top and a press on it does not count as
        // a press on the slot.
        if (slotView(record, slot).used)
            make(*deletes[slot - 1], "buttonDeleteGame" + letter(slot), Buttons::BUTTON_DEATH,
                 LABEL_DELETE_SLOT, Buttons::TYPE_ROUND, ButtonTransitions::NONE,
                 at.x + DELETE_RIGHT_OF_CENTRE, at.y + DELETE_BELOW_CENTRE);
    }
    scaleButtons();
}

void LoadGamePanel::scaleButtons() {
    for (auto* button : {&buttonDeleteGameA, &buttonDeleteGameB, &buttonDeleteGameC})
        if (*button) (*button)->setScale(DELETE_SCALE);
}

void LoadGamePanel::deactivateButtons() {
    TitlePanel::deactivateButtons();
    for (auto* button : {&buttonLoadGameA, &buttonLoadGameB, &buttonLoadGameC, &buttonDeleteGameA,
                         &buttonDeleteGameB, &buttonDeleteGameC, &buttonYes, &buttonNo})
        dropButton(*button);
}

void LoadGamePanel::clickHandler(const platform::Touch& touch) {
    const auto pressed = touch.target.lock();
    // The touch lands on a child of the button, so the name is read from the parent.
    const platform::DisplayObject* button = pressed ? pressed->parent() : nullptr;
    if (!button || killed()) return;
    // A copy, because handling the press may drop the button that owns the name.
    const std::string name = button->name();
    auto keep = shared_from_this();
    SaveGameObject& record = saved();

    auto slotOf = [&](const std::string& prefix) {
        // Takes the letter after the prefix: "buttonDeleteGameB" without its 16 leading characters
        // is "B", found at index 1, which gives slot 2.
        return std::string("ABC").find(name.substr(prefix.size())) + 1;
    };
    if (name == "buttonBack") {
        doCloseLoadGamePanel();
    } else if (name == "buttonYes") {
        doDecisionComplete(true);
    } else if (name == "buttonNo") {
        doDecisionComplete(false);
    } else if (name.rfind("buttonDeleteGame", 0) == 0) {
        const int slot = static_cast<int>(slotOf("buttonDeleteGame"));
        // Set before doDecision, whose redraw already reads it to word the question.
        deleteGame = true;
        doDecision(slot, slotView(record, slot).caption);
    } else if (name.rfind("buttonLoadGame", 0) == 0) {
        const int slot = static_cast<int>(slotOf("buttonLoadGame"));
        const SlotView view = slotView(record, slot);
        // The modes treat slots in opposite ways: loading accepts a used slot and refuses an empty
        // one with a sound, choosing takes an empty slot at once and asks before a used one.
        if (loadMode()) {
            if (view.used) {
                doGameTriggered(slot);
            } else if (GlobalVars::gameSounds) {
                GlobalVars::gameSounds->playSound(EMPTY_SLOT_SOUND, GlobalVars::soundVolume);
            }
        } else if (view.used) {
            doDecision(slot, view.caption);
        } else {
            doGameTriggered(slot);
        }
    }
}

// ---- Confirmation ----

void LoadGamePanel::doDecision(int slot, const std::string& caption) {
    // Keeps the slot and its caption for the question and for the answer, which arrives with a
    // later press and carries only yes or no.
    gameNum = slot;
    saveGameText = caption;
    askDecisionMode = true;
    loadFailed = false;
    redraw();
}

void LoadGamePanel::doDecisionComplete(bool yes) {
    // Cleared first, so that any redraw below shows the slots again.
    askDecisionMode = false;
    if (!yes) {
        // Left set, the flag would turn the next overwrite question into a deletion.
        deleteGame = false;
        redraw();
        return;
    }
    if (deleteGame) {
        SlotView view = slotView(saved(), gameNum);
        // Written through the view into the shared record, which is then saved. The leader's
        // number may stay, as it is drawn only for a used slot.
        view.used = false;
        view.caption = "";
        view.array = SaveSlotArray{DELETED_SLOT};
        // The deletion flag keeps the running game's leader out of every slot.
        if (GlobalVars::backEnd) GlobalVars::backEnd->doSaveGameDataObject(true);
        deleteGame = false;
        redraw();
        return;
    }
    // Reached only for an overwrite, a question that is asked just in choose mode.
    prepareNewGame();
}

// ---- A new campaign ----

void LoadGamePanel::doGameTriggered(int slot) {
    gameNum = slot;
    if (loadMode()) {
        doLoadGame();
    } else {
        prepareNewGame();
    }
}

void LoadGamePanel::keepOtherSlotsOfTheFile(int slot) {
    if (!GlobalVars::backEnd) return;
    const std::shared_ptr<SaveGameObject> file = GlobalVars::backEnd->readSavedSlots();
    if (!file) return;
    SaveGameObject& record = saved();
    for (int other = 1; other <= 3; ++other) {
        // Copies a slot only if the file has it and the record lacks it. With slot 1 chosen, B in
        // the record, and B and C in the file, only C is brought over. The chosen slot is left
        // out, so its old save does not return.
        if (other == slot || slotView(record, other).used || !slotView(*file, other).used) continue;
        platform::logWarn("Saved campaign " + std::to_string(other) +
                          " was missing from the game's record; the save file's is kept.");
        record.loadKeys(slotView(*file, other).array, other);
    }
}

void LoadGamePanel::prepareNewGame() {
    if (loadMode()) return;
    auto keep = shared_from_this();
    // The slot number and its used mark are in place before the wizard sets up the campaign.
    GlobalVars::currentSaveGameNum = gameNum;
    slotView(saved(), gameNum).used = true;
    keepOtherSlotsOfTheFile(gameNum);
    // The wizard is found through the parent, so this comes before killMe.
    if (NewGamePanel* owner = wizard()) owner->doSetupNewCampaign();
    killMe();
}

// ---- Back ----

void LoadGamePanel::doCloseLoadGamePanel() {
    // goBack makes the wizard forget this panel, which may drop its last owner while killMe is
    // still to come.
    auto keep = shared_from_this();
    goBack();
    killMe();
}

void LoadGamePanel::goBack() {
    // The mode is read before the flag is cleared, because the flag is what decides which screen
    // to return to.
    if (loadMode()) {
        if (MainMenu* menu = title()) menu->returnFromCredits();
        GlobalVars::loadingFromSavedGame = false;
    } else {
        GlobalVars::loadingFromSavedGame = false;
        if (NewGamePanel* owner = wizard()) {
            // The wizard's page comes back without this panel over it.
            owner->forgetLoadGamePanel(this);
            owner->drawScreen();
        }
    }
}

// ---- Loading ----

void LoadGamePanel::doLoadGame() {
    if (screenBG) screenBG->setVisible(false);
    // With the buttons gone, no second press can start another load during the wait. The timer is
    // kept in a field so that removeAssets can cancel it.
    deactivateButtons();
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->doLoadingScreen(GamePhases::SAIL);
    loadTimer_ = platform::Timer::once(LOAD_AFTER_MS, lifeToken(), [this] { continueDoLoadGame(); });
}

void LoadGamePanel::continueDoLoadGame() {
    if (killed()) return;
    auto keep = shared_from_this();
    // The back end tells its end before its call returns: the listener comes first.
    stopListening();
    listening_ = true;
    loadListener_ = platform::App::current()->stage().addEventListener(
        BackEnd::LOAD_FINISHED, lifeToken(), [this](platform::Event& event) {
            if (!listening_) return; // only the first report counts
            // The pointer form of any_cast gives null when the event carries no bool, and that
            // counts as a failed load.
            const bool* success = std::any_cast<bool>(&event.data());
            loadGameDataObjectComplete(event, success && *success);
        });
    // Must be set before the call below, since a failure reported from within it already reads
    // beforeLoad_.
    beforeLoad_ = GlobalVars::saveGameObject;
    if (GlobalVars::backEnd) {
        GlobalVars::backEnd->loadGameDataObject(gameNum);
    } else {
        // Without a back end the failure path is called directly, so the player still gets back to
        // the slots.
        platform::Event none(BackEnd::LOAD_FINISHED, false, false);
        loadGameDataObjectComplete(none, false);
    }
}

void LoadGamePanel::stopListening() {
    if (!listening_) return;
    // The flag guards both the removal and the listener's body, so this may be called any number
    // of times.
    listening_ = false;
    platform::App::current()->stage().removeEventListener(BackEnd::LOAD_FINISHED, loadListener_);
}

void LoadGamePanel::loadGameDataObjectComplete(platform::Event& event, bool success) {
    (void)event;
    stopListening();
    if (killed()) return;
    auto keep = shared_from_this();
    if (success) {
        beforeLoad_ = nullptr;
        auto game = std::make_shared<GameDataObject>();
        // Published before it is initialised, so code reached from initGameObject finds the new
        // game in GlobalVars.
        GlobalVars::gameDataObject = game;
        game->initGameObject();
        continueGame();
        return;
    }
    // Nothing was loaded: the record stands as it was and the slot page comes back.
    platform::logWarn("Saved campaign " + std::to_string(gameNum) + " could not be loaded.");
    if (beforeLoad_) GlobalVars::saveGameObject = beforeLoad_;
    beforeLoad_ = nullptr;
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->killLoadingScreen();
    // Set before redraw, which turns it into the heading. The redraw also brings back the picture
    // and buttons that doLoadGame took away.
    loadFailed = true;
    redraw();
}

void LoadGamePanel::continueGame() {
    // No press should reach the panel while the menus change.
    deactivateButtons();
    if (GlobalVars::currentMenu)
        GlobalVars::currentMenu->navMenuTo(MenuName::GATEWAY_MENU, MenuName::MAIN_MENU);
}

// ---- Tear-down ----

void LoadGamePanel::removeAssets() {
    // A load still waiting on the timer or on the back end's report must not come back to a panel
    // that is being taken down.
    loadTimer_.cancel();
    stopListening();
    deactivateButtons();
    if (screenBG) screenBG->removeFromParent(true);
    screenBG = nullptr;
    // Works only while the panel is still a child of the wizard, which then lets go of its pointer
    // to it.
    if (NewGamePanel* owner = wizard()) owner->forgetLoadGamePanel(this);
}
