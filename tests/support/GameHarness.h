#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/runtime/App.h"

class Main;

namespace testsupport {

// Boots the game headless on a virtual clock, with its storage in a fresh
// temporary folder and a fixed random seed, and drives it as a player would:
// taps through the real hit test, keys, and time. Windowed, the same game
// runs in a real window (every frame drawn by its renderer) on the same clock.
class GameHarness {
public:
    struct Options {
        std::uint64_t seed = 12345;
        std::optional<std::string> profile; // "desktop", "ios", "android"
        double windowWidth = 1024, windowHeight = 768;
        // Runs the given start-up on the fresh App (the game's own, once it exists).
        std::function<void(platform::App&)> boot;
        // Starts the real game (its entry object) on the fresh App, from a
        // fresh shared state.
        bool startGame = false;
        // A real window in place of the headless backend; on for every
        // harness when BRASSMOOR_WINDOWED=1 is in the environment.
        bool windowed = false;
    };

    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    platform::App& app() { return *app_; }
    platform::Stage& stage() { return app_->stage(); }
    const std::filesystem::path& storageDir() const { return storage_; }
    const Options& options() const { return options_; }

    bool windowed() const { return options_.windowed; }
    // BRASSMOOR_WINDOWED=1: every harness opens a real window.
    static bool windowedByEnvironment();
    void advance(double ms);
    void advanceFrames(int frames);

    // A press and release at a stage point, one frame each.
    void tap(double x, double y);
    // Finds a visible, touchable object by name and taps the centre of its
    // bounds, provided the hit test there reaches it. False when there is no
    // such object or something else covers it.
    bool clickButton(const std::string& name);
    void key(int keyCode);
    // The player drags the window to a new size (its windowed size; full
    // screen keeps the display's). The game hears of it at the next frame.
    // Headless only: a real window's size is the window system's.
    void resizeWindow(double width, double height);
    // The display that full screen fills (until then, the window's size).
    // Headless only: a real display cannot be swapped.
    static void setDisplaySize(platform::App& app, double width, double height);

    // Depth-first search of the stage by name (first match), or nullptr.
    platform::DisplayObject* find(const std::string& name) const;
    std::vector<platform::DisplayObject*> findAll(const std::string& name) const;
    // True when the object and all its parents are visible and it is on stage.
    static bool isShown(const platform::DisplayObject* obj);

    // The stage drawn as a PNG: windowed, what the window's renderer shows;
    // headless, a software rendering of the stage.
    bool screenshot(const std::filesystem::path& path);

    // Timed callbacks (timers, owned tweens) set while a screen was up that
    // fired after that screen had closed, one line each: a screen's timers
    // must die with it.
    const std::vector<std::string>& lateCallbacks() const { return lateCallbacks_; }

    // The game's entry object, when the harness started the game.
    Main* game() { return main_.get(); }
    // The menu most recently built by name (GlobalVars::currentMenuName).
    static std::string currentMenuName();

private:
    Options options_;
    std::filesystem::path storage_;
    std::unique_ptr<platform::App> app_;
    std::unique_ptr<Main> main_;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv_;
    std::vector<std::string> lateCallbacks_;
    void watchScreenTimers();
    void requireWindow();
};

} // namespace testsupport
