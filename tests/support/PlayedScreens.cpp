/*
 * Boots a game and steers it by named buttons to the title, a quick battle or the map, then draws
 * what stands there. Each route is a chain of waits and presses that gives up at the first step
 * that fails, so a false result leaves the game wherever it stopped. The battle and map routes
 * start from the title, so toTitle has to succeed first. The menus are followed through
 * GlobalVars, which the whole process shares.
 */
#include "support/PlayedScreens.h"

#include <cstdio>

#include "com/game/GlobalVars.h"
#include "com/game/Main.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/MenuName.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "support/SoftwareScreen.h"

namespace testsupport {

namespace {
constexpr double FRAME_MS = 1000.0 / 60;

bool onMenu(const std::string& menu) {
    // The recorded name is not enough: the menu object must exist, bear the same name and stand on
    // the stage.
    return GlobalVars::currentMenuName == menu && GlobalVars::currentMenu &&
           GlobalVars::currentMenu->name() == menu && GlobalVars::currentMenu->onStage();
}
bool titleReady() {
    auto* title = dynamic_cast<MainMenu*>(GlobalVars::currentMenu.get());
    // On another menu the cast gives null, so this reads false and does not fail.
    return title && title->buttonNewGame && title->buttonNewGame->alpha() >= MainMenu::PRESS_ALPHA;
}
} // namespace

PlayedScreens::PlayedScreens(int windowWidth, int windowHeight, std::uint64_t seed) {
    // The clock and the drawn pictures outlive a game in the process: both
    // fresh, as at start-up, so every game plays out the same.
    tomeOfTime::resetForNewRun();
    TexturePack::deleteAllTexturePacks();
    GameHarness::Options options;
    options.seed = seed;
    options.startGame = true;
    options.windowWidth = windowWidth;
    options.windowHeight = windowHeight;
    harness_ = std::make_unique<GameHarness>(options);
    screen_ = std::make_unique<SoftwareScreen>(windowWidth, windowHeight);
}

PlayedScreens::~PlayedScreens() {
    // The screen goes before the harness whose app it draws. The destructor is defined here
    // because the header only declares SoftwareScreen, and unique_ptr needs the full type to
    // delete it.
    screen_.reset();
    harness_.reset();
}

bool PlayedScreens::runUntil(const std::function<bool()>& done, double maxMs) {
    // Time is counted in frames of a 60th of a second, not read from the game's clock; 12000 ms is
    // about 720 frames. The condition is tested before each frame, so one that already holds costs
    // none, and once more after the last.
    for (double t = 0; t <= maxMs; t += FRAME_MS) {
        if (done()) return true;
        harness_->advanceFrames(1);
    }
    return done();
}

bool PlayedScreens::buttonUp(const std::string& name) {
    for (platform::DisplayObject* obj : harness_->findAll(name)) {
        if (!GameHarness::isShown(obj)) continue;
        // Several objects may share a name, and one that is up is enough. A twsBtn must be fully
        // opaque, while other kinds need only be shown.
        if (!dynamic_cast<twsBtn*>(obj) || obj->alpha() >= 1) return true;
    }
    return false;
}

bool PlayedScreens::press(const std::string& name, double maxMs) {
    if (!runUntil([&] { return buttonUp(name); }, maxMs)) return false;
    harness_->advance(600);
    return harness_->clickButton(name);
}

bool PlayedScreens::pressFirstUp(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (buttonUp(name)) return harness_->clickButton(name);
    return false;
}

bool PlayedScreens::toTitle() {
    double askedAt = -1;
    return runUntil([&] {
        if (onMenu(MenuName::MAIN_MENU)) return titleReady();
        if (!harness_->find("decisionBox") || GlobalVars::currentMenuName != MenuName::PUBLISHER_MENU)
            return false;
        const double now = harness_->app().now();
        if (askedAt < 0) askedAt = now;
        // The question must have stood for 700 ms before it is answered. Pushing askedAt far ahead
        // then prevents a second press: answered at 2700, it could not be answered again before
        // 103400, long after this wait has ended.
        if (now - askedAt >= 700) {
            harness_->clickButton("yes");
            askedAt = now + 100000;
        }
        return false;
    });
}

bool PlayedScreens::battleUp() {
    auto world = GlobalVars::worldMenu;
    return world && world->landBattle && world->landBattle->onStage();
}

bool PlayedScreens::toQuickBattle(int armySteps, int siegeSteps) {
    if (!press("buttonNewGame") || !press("buttonMode3")) return false;
    for (int i = 0; i < armySteps; ++i)
        if (!press("buttonRight4")) return false;
    for (int i = 0; i < siegeSteps; ++i)
        if (!press("buttonRight5")) return false;
    return press("buttonReady") && runUntil(battleUp, 30000);
}

bool PlayedScreens::toMap() {
    GlobalVars::saveGameObject->autoBattleSetting = 3;
    if (!press("buttonNewGame") || !press("buttonMode2")) return false;
    // A repeated name is a repeated press, each waiting for its button anew, so the order and the
    // number of entries both matter.
    for (const char* name : {"buttonSettings1", "buttonSettings1", "buttonSettings1", "buttonSettings1",
                             "buttonSettings1", "buttonSettings7", "buttonSettings7", "buttonSettings7",
                             "buttonContinue", "portrait2", "buttonContinue"})
        if (!press(name)) {
            std::fprintf(stderr, "the map: %s never came up\n", name);
            return false;
        }
    // The leader's introduction and the first day's cards are answered.
    const bool up = runUntil(
        [&] {
            // End Turn is looked for first, so that no other button is pressed once the map is
            // ready.
            if (buttonUp("buttonEndTurn")) return true;
            pressFirstUp({"buttonDone", "buttonReady", "buttonContinue", "buttonExit", "buttonLeave"});
            return false;
        },
        60000);
    if (!up) std::fprintf(stderr, "the map never came up: on %s\n", GlobalVars::currentMenuName.c_str());
    return up;
}

bool PlayedScreens::giveBattleOrder() {
    // Does not wait: with no order up at this moment it returns false.
    return pressFirstUp(BATTLE_ORDERS);
}

Picture PlayedScreens::picture() {
    // Draws the stage as it stands without advancing a frame, so run the game to the wanted moment
    // first.
    screen_->draw(harness_->app());
    return screen_->picture();
}

} // namespace testsupport
