#pragma once
#include <string>
#include <vector>

// For measuring the game from outside it: the environment variable
// BRASSMOOR_PRESS lists button names (separated by spaces) that the game
// presses in turn, each once it is shown, opaque and the first thing under
// its centre, and has stood so for PRESS_AFTER_MS. A press goes through the
// window's input like a click, so only what a player could do is done. It is
// logged ("pressed <name>"), and so is the end of the list; nothing happens
// when the variable is unset. The start-up probe drives a quick battle so.
class ScriptedPresses {
public:
    ScriptedPresses() = delete;

    static constexpr double PRESS_AFTER_MS = 700;
    static constexpr double LOOK_EVERY_MS = 100;

    // Starts pressing the buttons of BRASSMOOR_PRESS on the running App.
    static void startFromEnvironment();
    // Starts pressing `names` on the running App.
    static void start(std::vector<std::string> names);
};
