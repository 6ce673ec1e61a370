#pragma once
#include "com/game/GlobalVars.h"
#include "com/game/Main.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/MenuName.h"
#include "platform/runtime/Log.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The real game started headless, driven frame by frame.
class PortalFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1000.0 / 60;
    std::unique_ptr<testsupport::GameHarness> h;

    void boot(testsupport::GameHarness::Options options = {}) {
        options.startGame = true;
        h = std::make_unique<testsupport::GameHarness>(std::move(options));
    }
    void TearDown() override { h.reset(); }

    // Frames until the condition holds; false when `maxMs` ran out first.
    bool runUntil(const std::function<bool()>& done, double maxMs = 12000) {
        for (double t = 0; t <= maxMs; t += FRAME) {
            if (done()) return true;
            h->advanceFrames(1);
        }
        return done();
    }
    // The named menu is the current one and stands on the stage.
    static bool onMenu(const std::string& menu) {
        return GlobalVars::currentMenuName == menu && GlobalVars::currentMenu &&
               GlobalVars::currentMenu->name() == menu && GlobalVars::currentMenu->onStage();
    }
    static bool titleIsUp() { return onMenu(MenuName::MAIN_MENU); }
    // Frames until the named menu is up; false when `maxMs` ran out first.
    bool arrivedAt(const std::string& menu, double maxMs = 12000) {
        return runUntil([&] { return onMenu(menu); }, maxMs);
    }
    // Runs through the splash to the title screen, answering the first-start
    // question with "Full Screen" (which keeps the default) once it has come in.
    bool throughSplash(double maxMs = 12000) {
        double askedAt = -1;
        return runUntil(
            [&] {
                if (titleIsUp()) return true;
                if (!h->find("decisionBox") || GlobalVars::currentMenuName != MenuName::PUBLISHER_MENU)
                    return false;
                if (askedAt < 0) askedAt = now();
                if (now() - askedAt >= 700) {
                    h->clickButton("yes");
                    askedAt = now() + 100000;
                }
                return false;
            },
            maxMs);
    }
    void toTitle(testsupport::GameHarness::Options options = {}) {
        boot(std::move(options));
        ASSERT_TRUE(throughSplash()) << "the title screen opens after start-up";
    }
    GamePortal& portal() { return *GlobalVars::gamePortal; }
    BaseMenu& current() { return *GlobalVars::currentMenu; }
    double now() { return h->app().now(); }
};

// Collects log lines while it lives.
class LogLines {
public:
    LogLines() {
        previous_ = platform::setLogSink(
            [this](platform::LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    }
    ~LogLines() { platform::setLogSink(std::move(previous_)); }
    std::vector<std::pair<platform::LogLevel, std::string>> lines;

private:
    platform::LogSink previous_;
};
