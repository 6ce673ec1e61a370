/*
 * Carries the life of a screen and the services the screens share. Construction only registers
 * listeners; reaching the stage runs init once, which calls the subclass's setupScreen, and
 * navMenuTo leads through killMe, which takes the screen apart before the portal is asked for the
 * next one. Popups, info texts, decision boxes, luck panels and the black quad are put on the
 * stage rather than under the menu, so removing the menu's children does not remove them. Pause
 * state, the current menu and the running world are shared through GlobalVars.
 */
#include "com/game/menu/BaseMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/Main.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/DecisionBox.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/InfoText.h"
#include "com/game/misc/MenuName.h"
#include "com/game/misc/PopupText.h"
#include "com/game/panels/TestYourLuckPanel.h"
#include "com/game/seaPhases/ChapterAnim.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/seaPhases/MissionAnim.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {
platform::App& app() {
    return *platform::App::current();
}
platform::Stage& appStage() {
    return app().stage();
}
// Every stage child of that name, through its own removal.
template <class T> void killStageChildrenNamed(const std::string& name) {
    // Walks a snapshot, so a child leaving the stage during the loop cannot upset the iteration. A
    // child with the right name but another type fails the cast and is left alone.
    for (const auto& child : appStage().childrenSnapshot())
        if (child->name() == name)
            if (auto widget = std::dynamic_pointer_cast<T>(child)) widget->killMe();
}
} // namespace

BaseMenu::BaseMenu() {
    setTouchable(true);
    // Read at construction, so GlobalVars::currentMenuName must already name this menu when it is
    // built.
    section = GlobalVars::currentMenuName;
    // Work that calls virtual methods waits for the stage: in this constructor setupScreen would
    // still resolve to the base version. The flag keeps a menu that is taken off and added again
    // from being built twice.
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (initialised_) return;
        initialised_ = true;
        init();
    });
    addEventListener(GlobalVars::SCREEN_METRICS_CHANGED, [this](platform::Event&) { fitToScreen(); });
}

BaseMenu::~BaseMenu() = default;

void BaseMenu::takeCurrentRole() {
    if (GlobalVars::currentMenuName == MenuName::SETTINGS_MENU) return;
    // shared_from_this needs an owning shared_ptr, which is why create calls this after
    // make_shared and the constructor does not.
    GlobalVars::currentMenu = std::static_pointer_cast<BaseMenu>(shared_from_this());
}

void BaseMenu::init() {
    GlobalVars::currentSection = section;
    app().setCursor(GamePortal::CUSTOM_CURSOR);
    // Reset before setupScreen, so the count that removeTextfields relies on starts afresh for
    // this screen.
    totalTextFields = 0;
    setupScreen();
}

void BaseMenu::doSettings(const platform::Touch* touch) {
    if (touch) {
        auto target = touch->target.lock();
        // The dimming is read from the parent of the touched object, not from the object itself. A
        // call without a touch skips this test and always goes on.
        if (target && target->parent() && target->parent()->alpha() < 1) return;
    }
    deactivateButtons();
    if (GlobalVars::gamePortal)
        GlobalVars::gamePortal->navMenuTo(MenuName::SETTINGS_MENU, GlobalVars::currentMenuName);
}

// ---- Fades ----

void BaseMenu::fadeIn(const std::string& transType, double duration, double pauseDuration) {
    // A slide starts one full stage width or height away and ends at 0,0: with stageW 800, "left"
    // starts at x = -800. Only the named axis is moved at the start, but the tween brings both to
    // 0. An unknown name slides from wherever the menu stands.
    setTouchable(true);
    if (transType == "left") {
        setX(-GlobalVars::stageW);
    } else if (transType == "right") {
        setX(GlobalVars::stageW);
    } else if (transType == "up") {
        setY(-GlobalVars::stageH);
    } else if (transType == "down") {
        setY(GlobalVars::stageH);
    }
    // "fade" places the menu at once; duration and pauseDuration have no effect on it.
    if (transType == "fade") {
        setPosition(0, 0);
        return;
    }
    platform::Tween::to(*this, duration, {{"x", 0}, {"y", 0}}, "easeInOutCubic")->delay(pauseDuration);
}

namespace {
// The final battle of an unfinished campaign holds the black a while longer.
bool finalBattleOfUnfinishedCampaign() {
    auto game = GlobalVars::gameDataObject;
    auto saved = GlobalVars::saveGameObject;
    bool finalBattle = game && game->currentQuestObject && game->currentQuestObject->finalBattle;
    // A missing save object counts as an unfinished campaign.
    return finalBattle && !(saved && saved->campaignComplete);
}
} // namespace

void BaseMenu::addTheBlackQuad(bool fadeToZero, std::uint32_t col) {
    killWhiteQuad();
    whiteQuad = std::make_shared<platform::Quad>(0, 0, col);
    whiteQuad->setName("whiteQuad");
    whiteQuad->setTouchable(false);
    fitWhiteQuad();
    appStage().addChild(whiteQuad);
    // Used only when the quad clears. A normal screen is uncovered after 1 + 0.5 = 1.5 seconds,
    // the final battle after 5 + 0.5 = 5.5.
    const double delay = finalBattleOfUnfinishedCampaign() ? 5 : 1;
    if (fadeToZero) {
        whiteQuad->setAlpha(1);
        // The completion callback captures this menu, so the tween is tied to the menu's life
        // token.
        platform::Tween::to(*whiteQuad, 0.5, {{"alpha", 0}}, "easeOutSine")
            ->delay(delay)
            .owner(lifeToken())
            .onComplete([this] { killWhiteQuad(); });
    } else {
        whiteQuad->setAlpha(0);
        // Starts without a delay and has no completion step: the quad stays at full alpha until
        // killWhiteQuad runs.
        platform::Tween::to(*whiteQuad, 0.5, {{"alpha", 1}}, "easeOutSine");
    }
}

void BaseMenu::fitWhiteQuad() {
    if (!whiteQuad) return;
    // A little over the whole screen, so no edge shows.
    const platform::Viewport v = app().viewport();
    // Two units of overlap on each side: a screen from 0 to 1000 gets a quad from -2 to 1002.
    whiteQuad->setSize(v.screenWidthInStage() + 4, v.screenHeightInStage() + 4);
    whiteQuad->setPosition(v.screenLeft() - 2, v.screenTop() - 2);
}

void BaseMenu::fitToScreen() {
    fitWhiteQuad();
    fitBGGradientQuad();
}

void BaseMenu::killWhiteQuad() {
    if (!whiteQuad) return;
    whiteQuad->removeFromParent(true);
    whiteQuad = nullptr;
}

// ---- Luck test and cards ----

void BaseMenu::testYourLuck(const std::string& headingString, int minRoll, const std::string& eventString,
                            int tFrame, const LuckToken& token) {
    auto world = GlobalVars::worldMenu;
    // While the game is paused in the sailing phase the request is dropped, and no result will
    // follow for it.
    if (GlobalVars::gamePaused && world && world->gamePhase == GamePhases::SAIL) return;
    if (testYourLuckPanel) testYourLuckPanel->removeFromParent(true);
    testYourLuckPanel = std::make_shared<TestYourLuckPanel>(headingString, minRoll, eventString, tFrame);
    // Opener and token are set before the panel reaches the stage; the token is also what
    // closeLuckRollsOf matches on.
    testYourLuckPanel->openerMenu = std::static_pointer_cast<BaseMenu>(shared_from_this());
    testYourLuckPanel->token = token;
    appStage().addChild(testYourLuckPanel);
}

void BaseMenu::testYourLuckComplete(int result, bool success, const LuckToken& token) {
    // The panel is cleared before the result is reported, so a showLuckResult override can open
    // another roll without it being removed here afterwards.
    if (testYourLuckPanel) {
        testYourLuckPanel->removeFromParent(true);
        testYourLuckPanel = nullptr;
    }
    showLuckResult(result, success, token);
}

bool BaseMenu::closeLuckRollsOf(int battle) {
    // Battle 0 never matches, so a roll whose token carries 0 cannot be closed this way.
    if (!testYourLuckPanel || battle == 0 || testYourLuckPanel->token.battle != battle) return false;
    // Closed without a report: nobody is left to take it.
    testYourLuckPanel->openerMenu.reset();
    testYourLuckPanel->removeFromParent(true);
    testYourLuckPanel = nullptr;
    return true;
}

void BaseMenu::addChapterAnim() {
    // The pause is set even when a card is already showing and no second one is made.
    GlobalVars::gamePaused = true;
    if (GlobalVars::chapterAnimShowing) return;
    GlobalVars::chapterAnimShowing = true;
    chapterAnim = std::make_shared<ChapterAnim>();
    addChild(chapterAnim);
}

void BaseMenu::addMissionAnim() {
    // The chapter card gives way first, even if the check below then finds a mission card already
    // showing.
    if (chapterAnim) {
        chapterAnim->removeFromParent(true);
        chapterAnim = nullptr;
    }
    GlobalVars::gamePaused = true;
    if (GlobalVars::missionAnimShowing) return;
    GlobalVars::missionAnimShowing = true;
    missionAnim = std::make_shared<MissionAnim>();
    addChild(missionAnim);
}

// ---- Popups and info panels ----

void BaseMenu::addPopupText(const std::string& text, int kind, int yOffset, bool permanent) {
    (void)yOffset;
    (void)permanent;
    appStage().addChild(std::make_shared<PopupText>(text, kind));
}

void BaseMenu::addInfoText(const std::string& infoString, int coconutFrame, double xpos, double ypos,
                           bool fadeOut, int sNum) {
    (void)fadeOut;
    auto world = GlobalVars::worldMenu;
    // Once the battle is over, a new text is refused and those still on the stage are cleared.
    if (world && world->landBattle && world->landBattle->battlePhase == "battleOver") {
        killAllInfoTexts();
        return;
    }
    // A menu keeps one info text at a time; the new one replaces its predecessor.
    if (infoText) infoText->killMe();
    infoText = std::make_shared<InfoText>(infoString, coconutFrame, xpos, ypos, sNum);
    appStage().addChild(infoText);
    // In a battle the box keeps clear of the scrolls and the command bar.
    if (world && world->landBattle && world->landBattle->onStage())
        world->landBattle->placeInfoText(*infoText);
}

void BaseMenu::killAllIPopupTexts() {
    killStageChildrenNamed<PopupText>(PopupText::NAME);
}

void BaseMenu::killAllInfoTexts() {
    if (infoText) {
        infoText->killMe();
        infoText = nullptr;
    }
    // Reaches info texts that other menus put on the stage too, since the search goes by name and
    // type.
    killStageChildrenNamed<InfoText>(InfoText::NAME);
}

void BaseMenu::killInfoText() {
    if (infoText) {
        infoText->killMe();
        infoText = nullptr;
    }
    killAllInfoTexts();
}

// ---- Decisions ----

void BaseMenu::doQuitPrompt() {
    // A menu on its way out asks nothing.
    if (tornDown_) return;
    // Asking again while a box is visible on the stage does nothing, so the open question and its
    // saved pause state stay as they are.
    if (decisionBox && decisionBox->visible() && decisionBox->onStage()) return;
    offerQuit = true;
    doDecision(QUIT_HEADING, QUIT_TEXT, QUIT_YES, QUIT_NO);
}

void BaseMenu::doDecision(const std::string& decisionHeader, const std::string& decisionMain,
                          const std::string& allowYes, const std::string& allowNo) {
    // Must be saved before the next line forces the pause; checkQuitPrompt puts it back when the
    // quit question is declined.
    wasGamePaused = GlobalVars::gamePaused;
    GlobalVars::gamePaused = true;
    deactivateMenu(false);
    closeDecisionBox();
    decisionBox = std::make_shared<DecisionBox>(decisionHeader, decisionMain, allowYes, allowNo);
    appStage().addChild(decisionBox);
}

void BaseMenu::decisionComplete(bool decidedYes) {
    // On a confirmed quit the rest is skipped, so the buttons stay off while the application
    // exits.
    if (checkQuitPrompt(decidedYes)) return;
    closeDecisionBox();
    decisionBox = nullptr;
    reactivateMenu();
}

void BaseMenu::closeDecisionBox() {
    // The pointer is kept; decisionComplete and doDecision reset or replace it themselves.
    if (decisionBox) decisionBox->killMe();
}

void BaseMenu::deactivateMenu(bool doFilter) {
    (void)doFilter;
    GlobalVars::gamePaused = true;
    deactivateButtons();
}

void BaseMenu::reactivateMenu() {
    activateButtons();
}

bool BaseMenu::checkQuitPrompt(bool decidedYes) {
    if (offerQuit && decidedYes) {
        deactivateMenu(false);
        closeDecisionBox();
        if (GlobalVars::ROOT) {
            GlobalVars::ROOT->exitApp();
        } else {
            app().exit(0);
        }
        return true;
    }
    // Only the quit question restores the pause state. After any other decision gamePaused remains
    // as doDecision left it, unless other code changes it.
    if (offerQuit) GlobalVars::gamePaused = wasGamePaused;
    offerQuit = false;
    return false;
}

// ---- Backdrop ----

void BaseMenu::showFilter() {
    addBGGradientQuad();
}

void BaseMenu::killFilter(bool withFade) {
    (void)withFade;
    killBGGradientQuad();
}

void BaseMenu::addBGGradientQuad() {
    killBGGradientQuad();
    BGGradientQuad = std::make_shared<platform::Quad>(0, 0);
    BGGradientQuad->setName("BGGradientQuad");
    BGGradientQuad->setVertexColor(0, GlobalVars::bgQuadColour2);
    BGGradientQuad->setVertexColor(1, GlobalVars::bgQuadColour2);
    BGGradientQuad->setVertexColor(2, GlobalVars::bgQuadColour1);
    BGGradientQuad->setVertexColor(3, GlobalVars::bgQuadColour1);
    fitBGGradientQuad();
    addChild(BGGradientQuad);
    BGGradientQuad->setAlpha(0);
    platform::Tween::to(*BGGradientQuad, 0.25, {{"alpha", 0.5}}, "easeOutSine")->delay(0.5);
}

void BaseMenu::fitBGGradientQuad() {
    if (!BGGradientQuad) return;
    // The whole screen, seen from the menu's own place.
    const platform::Viewport v = app().viewport();
    BGGradientQuad->setSize(v.screenWidthInStage(), v.screenHeightInStage());
    // Child coordinates are relative to the menu, so its offset is subtracted: with the menu at x
    // = -800 and the screen's left edge at 0, the quad sits at 800 and still covers the screen.
    BGGradientQuad->setPosition(v.screenLeft() - x(), v.screenTop() - y());
}

void BaseMenu::killBGGradientQuad() {
    if (!BGGradientQuad) return;
    BGGradientQuad->removeFromParent(true);
    BGGradientQuad = nullptr;
}

// ---- Phases ----

void BaseMenu::changeGamePhase(const std::string& phase) {
    // Only starts the portal's filter with the phase name; the switch itself is in
    // changeGamePhaseAfterFilter. Without a portal nothing happens.
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->fadeInFilter(phase);
}

void BaseMenu::changeGamePhaseAfterFilter(const std::string& phase) {
    // The phase goes to the world menu, whichever menu this is called on. With no world or an
    // empty phase, this menu leaves for the main menu instead.
    if (GlobalVars::worldMenu && !phase.empty()) {
        GlobalVars::worldMenu->loadNextPhase(phase);
        return;
    }
    navMenuTo(MenuName::MAIN_MENU, MenuName::WORLD_MENU);
}

void BaseMenu::removeTextfields() {
    // The bound is inclusive: a count of 3 tries bmpFont0 to bmpFont3, and names that are not
    // found are skipped.
    for (int i = 0; i <= totalTextFields; ++i)
        if (platform::DisplayObject* field = getChildByName("bmpFont" + std::to_string(i)))
            removeChild(field, true);
    totalTextFields = 0;
}

// ---- Leaving ----

void BaseMenu::navMenuTo(const std::string& nextMenu, const std::string& currentMenu,
                         const std::string& transition) {
    (void)transition;
    GlobalVars::battleMusicTimeout.cancel();
    // The title's backdrop goes with the title; on the way to it, it stays:
    // the splash made it ahead over its own frames.
    if (nextMenu != MenuName::MAIN_MENU)
        for (const char* pool : {"tourney", "tourney2"})
            TexturePack::deleteTexturePack(pool);
    TexturePack::deleteTexturePack("ButtonSprites");
    // The timeout and texture packs above are dealt with on every call, but only the first one
    // goes on to tear the menu down.
    if (flagForRemoval) return;
    flagForRemoval = true;
    setTouchable(false);
    deactivateButtons();
    killMe(nextMenu, currentMenu);
}

void BaseMenu::killMe(const std::string& nextMenu, const std::string& currentMenu) {
    if (tornDown_) return;
    // Set before any teardown, so a nested call returns at once and doQuitPrompt stops asking.
    tornDown_ = true;
    // The portal's list and the stage may hold the last references.
    auto self = std::static_pointer_cast<BaseMenu>(shared_from_this());
    removeTextfields();
    if (infoText) {
        infoText->killMe();
        infoText = nullptr;
    }
    deactivateButtons();
    // Subclass cleanup runs while the children are still attached; removeChildren follows it.
    removeAssets();
    killAllInfoTexts();
    // From here a change of screen metrics no longer reaches fitToScreen on a half-dismantled
    // menu.
    removeEventListeners();
    removeChildren(0, -1, true);
    auto portal = GlobalVars::gamePortal;
    if (portal) portal->removeFromMenusOnScreen(this);
    closeDecisionBox();
    auto world = GlobalVars::worldMenu;
    // Must come before removeFromParent, which would clear the parent being tested. Only a menu
    // lying inside the world hands the current role back to it.
    if (GlobalVars::currentMenu.get() == this && world && parent() == world.get())
        GlobalVars::currentMenu = world;
    removeFromParent(true);
    // Last, so the next menu is requested when this one is already off the stage and the portal's
    // list. An empty nextMenu just closes the menu.
    if (!nextMenu.empty() && portal) portal->navMenuTo(nextMenu, currentMenu);
}
