/*
 * Feeds lists of button names to the scripted presses in a running game and reads the log to see
 * which were pressed. The current menu's name confirms that the presses took effect. The log is
 * caught from the title screen on, before start is called, so no press is missed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/misc/MenuName.h"
#include "com/game/misc/ScriptedPresses.h"
#include "platform/runtime/Log.h"
#include "support/PlayedScreens.h"

namespace {

// Holds the log sink for its own lifetime. It is declared after the game, so it is destroyed first
// and the previous sink is back while the game shuts down.
struct LogLines {
    std::vector<std::string> lines;
    platform::LogSink previous;
    LogLines() {
        previous =
            platform::setLogSink([this](platform::LogLevel, const std::string& l) { lines.push_back(l); });
    }
    ~LogLines() { platform::setLogSink(previous); }
    // Compares whole lines, so a message with anything added does not match.
    bool has(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
};

TEST(ScriptedPresses, PressesEachButtonOnceItHasStoodReadyThenWaitsForOneNeverShown) {
    testsupport::PlayedScreens game(1024, 768);
    ASSERT_TRUE(game.toTitle());
    LogLines log;
    ScriptedPresses::start({"buttonNewGame", "buttonMode3", "buttonNoSuchThing", "buttonBack"});

    // Not before the button has stood ready for a while.
    game.harness().advance(ScriptedPresses::PRESS_AFTER_MS / 2);
    EXPECT_FALSE(log.has("pressed buttonNewGame"));
    ASSERT_TRUE(
        game.runUntil([] { return GlobalVars::currentMenuName == MenuName::QUICK_BATTLE_MENU; }, 10000))
        << "on " << GlobalVars::currentMenuName;
    EXPECT_TRUE(log.has("pressed buttonNewGame"));
    EXPECT_TRUE(log.has("pressed buttonMode3"));

    // A name that never comes up holds the list: the later one is not pressed.
    game.harness().advance(5000);
    EXPECT_EQ(GlobalVars::currentMenuName, MenuName::QUICK_BATTLE_MENU);
    // buttonBack stands behind the name that never appears, so pressing it would mean the list had
    // skipped an entry.
    EXPECT_FALSE(log.has("pressed buttonBack"));
    EXPECT_FALSE(log.has("the scripted presses are done"));
}

TEST(ScriptedPresses, TheEndOfTheListIsLoggedAndAnEmptyListDoesNothing) {
    testsupport::PlayedScreens game(1024, 768);
    ASSERT_TRUE(game.toTitle());
    LogLines log;
    ScriptedPresses::start({});
    game.harness().advance(2000);
    EXPECT_EQ(GlobalVars::currentMenuName, MenuName::MAIN_MENU);
    EXPECT_TRUE(log.lines.empty() || !log.has("the scripted presses are done"));

    ScriptedPresses::start({"buttonNewGame"});
    ASSERT_TRUE(game.runUntil([&] { return log.has("the scripted presses are done"); }, 5000));
    EXPECT_TRUE(log.has("pressed buttonNewGame"));
}

} // namespace
