#pragma once
// A whole game from the title screen, played by clicks on the buttons'
// names with a seeded game, on the virtual clock in big steps. Every
// scenario also holds the game to one rule of its screens: a callback set
// while a screen was up never fires after that screen has closed.
// Windowed (BRASSMOOR_WINDOWED=1), the run also leaves pictures of the real
// window at its moments in $BRASSMOOR_PLAYTHROUGH_DIR/<mode>/.
// Headless, each scenario is played on displays of four shapes, and every
// screen it meets is looked over for faults of layout (support/ScreenLayout.h):
// a fault still there a second later fails the run.
#include "com/game/GlobalVars.h"
#include "com/game/menu/CliffDivingMenu.h"
#include "com/game/menu/JoustMenu.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/PortalFixture.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/MenuName.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/SoundRecorder.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/display/Sprite.h"
#include "support/ScreenLayout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The display a scenario is played on.
struct ScenarioDisplay {
    const char* name;
    double width, height;
};
inline void PrintTo(const ScenarioDisplay& d, std::ostream* out) {
    *out << d.name;
}
inline const std::vector<ScenarioDisplay> SCENARIO_DISPLAYS = {
    {"w1024x768", 1024, 768}, {"w1280x800", 1280, 800}, {"w1920x1080", 1920, 1080}, {"w800x1280", 800, 1280}};

class ScenarioFixture : public PortalFixture {
protected:
    std::unique_ptr<SoundsGuard> sounds;

    virtual ScenarioDisplay display() const { return SCENARIO_DISPLAYS.front(); }

    void SetUp() override {
        testsupport::GameHarness::Options options;
        const ScenarioDisplay d = display();
        // A real window shows the window's own look alone.
        if (!testsupport::GameHarness::windowedByEnvironment()) {
            options.boot = [d](platform::App& app) {
                testsupport::GameHarness::setDisplaySize(app, d.width, d.height);
            };
        } else if (d.name != SCENARIO_DISPLAYS.front().name) {
            GTEST_SKIP() << "a real window is played on its own display";
        }
        toTitle(std::move(options)); // the harness's fixed seed
        sounds = std::make_unique<SoundsGuard>();
        GlobalVars::turnSpeed = 1; // the settings' fast turns
        ASSERT_TRUE(runUntil(titleReady));
        shot("title");
    }
    // The title screen is up and its New Game can be pressed.
    static bool titleReady() {
        auto* title = dynamic_cast<MainMenu*>(GlobalVars::currentMenu.get());
        return title && title->buttonNewGame && title->buttonNewGame->alpha() >= MainMenu::PRESS_ALPHA;
    }
    void TearDown() override {
        std::ostringstream faults;
        for (const auto& [fault, moment] : layoutFaults_)
            faults << "  " << fault << "  (first seen at " << moment << " ms)\n";
        EXPECT_TRUE(layoutFaults_.empty()) << "the screens met show faults of layout on a " << display().width
                                           << " x " << display().height << " display:\n"
                                           << faults.str();
        if (h) {
            std::ostringstream late;
            for (const std::string& line : h->lateCallbacks())
                late << line << '\n';
            EXPECT_TRUE(h->lateCallbacks().empty()) << late.str();
        }
        PortalFixture::TearDown();
        sounds.reset();
    }

    // A picture of the real window now, numbered in the run's order; nothing
    // headless.
    void shot(const std::string& what) {
        if (!h || !h->windowed()) return;
        const char* root = std::getenv("BRASSMOOR_PLAYTHROUGH_DIR");
        const std::filesystem::path dir = std::filesystem::path(root ? root : "playthrough") / modeFolder();
        std::filesystem::create_directories(dir);
        char number[16];
        std::snprintf(number, sizeof number, "%02d-", ++shots_);
        EXPECT_TRUE(h->screenshot(dir / (number + what + ".png"))) << "the picture of " << what;
    }
    // Windowed, waits (a few seconds at most) for the screen to have come in
    // and its fade and bounce to settle before the picture; headless the
    // clock is left alone.
    void shotWhen(const std::string& what, const std::function<bool()>& ready, double maxMs = 5000) {
        if (!h || !h->windowed()) return;
        EXPECT_TRUE(runUntil(ready, maxMs)) << "the screen of " << what << " came in";
        h->advance(SHOT_SETTLE_MS);
        shot(what);
    }
    static constexpr double SHOT_SETTLE_MS = 1500;
    void shotWhenUp(const std::string& what, const std::string& button, double maxMs = 5000) {
        shotWhen(
            what, [&] { return buttonUp(button); }, maxMs);
    }
    // The first time only: a moment met inside a loop.
    void shotOnce(const std::string& what) {
        if (shotsTaken_.insert(what).second) shot(what);
    }

    // A button of that name is up: shown and, a drawn one, fully faded in.
    bool buttonUp(const std::string& name) {
        for (platform::DisplayObject* obj : h->findAll(name)) {
            if (!testsupport::GameHarness::isShown(obj)) continue;
            if (!dynamic_cast<twsBtn*>(obj) || obj->alpha() >= 1) return true;
        }
        return false;
    }
    // Waits for the button, lets its bounce settle and presses it.
    bool press(const std::string& name, double maxMs = 12000) {
        if (!runUntil([&] { return buttonUp(name); }, maxMs)) return false;
        h->advance(600);
        lookOverLayout();
        return h->clickButton(name);
    }
    // Presses each in turn.
    bool pressAll(std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (!press(name)) {
                ADD_FAILURE() << name << " never came up; up were: " << buttonsUp();
                return false;
            }
        return true;
    }
    // Presses the first of `names` that is up, if any.
    bool pressFirstUp(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            if (buttonUp(name)) return h->clickButton(name);
        return false;
    }
    // The names of every button up now, for a failure's message.
    std::string buttonsUp() {
        std::ostringstream out;
        collectButtons(&h->stage(), out);
        return out.str();
    }
    // Big steps of the clock until the condition holds.
    bool stepUntil(const std::function<bool()>& done, double maxMs, double stepMs = 250) {
        for (double t = 0; t <= maxMs; t += stepMs) {
            if (done()) return true;
            shotsOfScenes();
            lookOverLayout();
            h->advance(stepMs);
        }
        return done();
    }

    // The map played from the player's seat: End Turn whenever it is offered,
    // and whatever the turns bring up answered by its first button (an
    // adventure's first choice, Done on a card, the automatic battle, the
    // leader's introduction).
    bool playTurnsUntil(const std::function<bool()>& done, double maxMs) {
        return stepUntil(
            [&] {
                if (done()) return true;
                pressFirstUp(TURN_ANSWERS);
                return false;
            },
            maxMs);
    }
    // Orders on a battle's command bar, the boldest first.
    bool fightUntil(const std::function<bool()>& done, double maxMs) {
        return stepUntil(
            [&] {
                if (done()) return true;
                pressFirstUp(BATTLE_ORDERS);
                return false;
            },
            maxMs, 100);
    }
    inline static const std::vector<std::string> TURN_ANSWERS = {
        "buttonEndTurn", "buttonOptionA", "buttonAutoBattle", "buttonDone",
        "buttonExit",    "buttonLeave",   "buttonReady"};
    inline static const std::vector<std::string> BATTLE_ORDERS = {
        "buttonToBattle", "buttonAttackFurious", "buttonAttackNormal", "buttonAggressiveStance",
        "buttonHeavy",    "buttonLight",         "buttonCavalry",      "buttonRanged"};

    // The screen up now looked over; a fault met twice running, a second
    // apart (past any card's coming in), is kept with the moment it was met.
    void lookOverLayout() {
        if (!h || h->windowed() || now() - lastLook_ < LOOK_EVERY_MS) return;
        lastLook_ = now();
        std::set<std::string> seen;
        for (const std::string& fault : testsupport::ScreenLayout::faults(h->app())) {
            seen.insert(fault);
            if (lastFaults_.count(fault)) layoutFaults_.emplace(fault, now());
        }
        lastFaults_ = std::move(seen);
    }
    static constexpr double LOOK_EVERY_MS = 1000;

private:
    double lastLook_ = -1e9;
    std::set<std::string> lastFaults_;
    std::map<std::string, double> layoutFaults_;
    int shots_ = 0;
    std::set<std::string> shotsTaken_;
    std::map<std::string, double> sceneSince_;

    // The map, a battle well under way, its result, a joust and a dive each
    // pictured once, when it has been up a while.
    void shotsOfScenes() {
        if (!h || !h->windowed()) return;
        auto world = GlobalVars::worldMenu;
        const auto up = [](const auto& scene) { return scene && scene->onStage(); };
        const bool battle = world && up(world->landBattle);
        struct Scene {
            const char* name;
            bool shown;
            double settleMs;
        };
        const Scene scenes[] = {
            {"map", world && up(world->sailingWorld), 4000},
            {"battle", battle, 10000},
            {"battle-result", battle && world->landBattle->victoryBanner, 1500},
            {"joust", world && up(world->joustMenu), 4000},
            {"cliff-diving", world && up(world->cliffDivingMenu), 4000},
        };
        for (const Scene& scene : scenes) {
            if (!scene.shown) {
                sceneSince_.erase(scene.name);
                continue;
            }
            const double since = sceneSince_.emplace(scene.name, now()).first->second;
            if (now() - since >= scene.settleMs) shotOnce(scene.name);
        }
    }

    // "QuickBattleScenario" pictures go to "quick-battle".
    static std::string modeFolder() {
        std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        if (const auto at = suite.rfind("Scenario"); at != std::string::npos && at > 0) suite.erase(at);
        std::string folder;
        for (char c : suite) {
            if (std::isupper(static_cast<unsigned char>(c)) && !folder.empty()) folder += '-';
            folder += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return folder;
    }
    void collectButtons(platform::DisplayObject* obj, std::ostringstream& out) {
        if (dynamic_cast<twsBtn*>(obj) && testsupport::GameHarness::isShown(obj)) out << obj->name() << ' ';
        if (auto* s = dynamic_cast<platform::Sprite*>(obj))
            for (const auto& c : s->children())
                collectButtons(c.get(), out);
    }
};

// A scenario played on each display.
class ScenarioOnDisplays : public ScenarioFixture, public ::testing::WithParamInterface<ScenarioDisplay> {
protected:
    ScenarioDisplay display() const override { return GetParam(); }
};
inline std::string scenarioDisplayName(const ::testing::TestParamInfo<ScenarioDisplay>& info) {
    return info.param.name;
}
#define SCENARIO_ON_EVERY_DISPLAY(suite)                                                                     \
    INSTANTIATE_TEST_SUITE_P(Displays, suite, ::testing::ValuesIn(SCENARIO_DISPLAYS), scenarioDisplayName)
