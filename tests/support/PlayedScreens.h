#pragma once
// The real game booted headless and played to its screens as a player
// reaches them, with no test framework: for benchmarks of whole frames and
// for the kept pictures of those screens.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/GameHarness.h"
#include "support/PictureReference.h"

namespace testsupport {

class SoftwareScreen;

class PlayedScreens {
public:
    PlayedScreens(int windowWidth, int windowHeight, std::uint64_t seed = 12345);
    ~PlayedScreens();

    GameHarness& harness() { return *harness_; }

    // Frames until `done` holds; false when `maxMs` ran out first.
    bool runUntil(const std::function<bool()>& done, double maxMs = 12000);
    // A named button is up (shown and, a drawn one, faded in).
    bool buttonUp(const std::string& name);
    // Waits for the button, lets its bounce settle and presses it.
    bool press(const std::string& name, double maxMs = 12000);
    // The first of `names` that is up pressed; false when none is.
    bool pressFirstUp(const std::vector<std::string>& names);

    // Through the splash (its first-start question answered) to the title,
    // New Game ready to press.
    bool toTitle();
    // From the title through the quick-battle set-up: the army size stepped
    // `armySteps` times from its start (Large; one step is Huge), the battle
    // kind `siegeSteps` times (one step is a siege the player attacks), and
    // Ready; true once the battle stands on the stage.
    bool toQuickBattle(int armySteps, int siegeSteps);
    // From the title to a conquest's map of two leaders, the shortest game.
    bool toMap();
    // The battle stands on the stage.
    static bool battleUp();
    // The boldest order on the battle's command bar that is up, pressed.
    bool giveBattleOrder();

    // The stage drawn now through the software screen's painter.
    Picture picture();
    SoftwareScreen& screen() { return *screen_; }

    inline static const std::vector<std::string> BATTLE_ORDERS = {
        "buttonToBattle", "buttonAttackFurious", "buttonAttackNormal", "buttonAggressiveStance",
        "buttonHeavy",    "buttonLight",         "buttonCavalry",      "buttonRanged"};

private:
    std::unique_ptr<GameHarness> harness_;
    std::unique_ptr<SoftwareScreen> screen_;
};

} // namespace testsupport
