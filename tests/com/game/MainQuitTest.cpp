// Quitting ends the process cleanly, whichever way the player quits: the
// window closed, SIGTERM, or "yes" in the quit dialog. Each way runs the real
// game in a window of SDL's dummy video driver, in a child process that is
// built and ends as main() does: Main on a windowed App, the App's loop, the
// exit code handed to exit(), so that the program's statics are torn down
// after the game exactly as they are for a player. The sanitizers of the
// test build turn any use of a dead object on the way out into a failed exit.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "com/game/GlobalVars.h"
#include "com/game/Main.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/misc/DecisionBox.h"
#include "com/game/misc/MenuName.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/backend/Backend.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Timer.h"
#include "platform/storage/Storage.h"

namespace {

enum class Quit { WindowClosed, Terminated, DialogYes };

// The settings of a player who has answered the first-start question, so
// that start-up goes straight on to the title.
void seasonedPlayer() {
    platform::KeyValueStore store = platform::Storage().openStore(GlobalVars::gameName + "Settings");
    store.set("particlesMax", 200);
    store.set("firstSetup", true);
    store.set("runFullScreen", false);
    ASSERT_TRUE(store.flush());
}

void push(SDL_Event e) {
    if (SDL_PushEvent(&e) < 0) platform::logError(std::string("cannot queue an event: ") + SDL_GetError());
}

// Waits for the title screen and quits from it, through the window system's
// own queue (or a real signal), as a player's quit arrives.
class QuittingPlayer {
public:
    QuittingPlayer(platform::App& app, Quit how) : app_(app), how_(how) {
        ticks_ = platform::Timer::repeat(20, 0, [this] { step(); });
    }

private:
    static constexpr double GIVE_UP_MS = 90000;
    static constexpr double SETTLE_MS = 1000; // the screen's buttons have come in
    platform::App& app_;
    Quit how_;
    platform::Timer ticks_;
    double titleAt_ = -1, askedAt_ = -1;
    bool quitting_ = false, pressed_ = false, quitSent_ = false;

    static bool titleIsUp() {
        return GlobalVars::currentMenuName == MenuName::MAIN_MENU && GlobalVars::currentMenu &&
               GlobalVars::currentMenu->onStage();
    }

    void step() {
        if (app_.now() > GIVE_UP_MS) {
            platform::logError("the quitting player never reached the title screen");
            app_.exit(3);
            return;
        }
        if (quitSent_) return;
        if (titleAt_ < 0) {
            if (titleIsUp()) titleAt_ = app_.now();
            return;
        }
        if (app_.now() - titleAt_ < SETTLE_MS) return;
        if (!quitting_) platform::logInfo("the player quits from the title screen");
        quitting_ = true;
        switch (how_) {
        case Quit::WindowClosed: {
            // What SDL delivers when the last window is closed: its close
            // event, then the request to quit.
            SDL_Event close{};
            close.type = SDL_WINDOWEVENT;
            close.window.event = SDL_WINDOWEVENT_CLOSE;
            push(close);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            push(quit);
            quitSent_ = true;
            break;
        }
        case Quit::Terminated:
            ::kill(::getpid(), SIGTERM);
            quitSent_ = true;
            break;
        case Quit::DialogYes:
            answerTheQuitDialog();
            break;
        }
    }

    void answerTheQuitDialog() {
        const auto& menu = GlobalVars::currentMenu;
        const std::shared_ptr<DecisionBox> box = menu ? menu->decisionBox : nullptr;
        if (!box || !box->onStage()) {
            if (askedAt_ >= 0) return; // the key is on its way
            askedAt_ = app_.now();
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = SDLK_ESCAPE;
            push(key);
            key.type = SDL_KEYUP;
            push(key);
            return;
        }
        if (app_.now() - askedAt_ < SETTLE_MS || !box->buttonYes) return; // the box grows in
        const platform::Rect b = box->buttonYes->getBounds(&app_.stage());
        const platform::Viewport v = app_.backend().viewport();
        SDL_Event click{};
        click.type = pressed_ ? SDL_MOUSEBUTTONUP : SDL_MOUSEBUTTONDOWN;
        click.button.button = SDL_BUTTON_LEFT;
        click.button.x = static_cast<int>((b.x + b.width / 2) * v.scale + v.offsetX);
        click.button.y = static_cast<int>((b.y + b.height / 2) * v.scale + v.offsetY);
        push(click);
        quitSent_ = pressed_;
        pressed_ = true;
    }
};

// The game from start-up to its quit, built as main() builds it.
int playUntilQuit(Quit how) {
    seasonedPlayer();
    platform::App::Options options;
    options.headless = false;
    platform::App app(options);
    Main game(app);
    QuittingPlayer player(app, how);
    return app.run();
}

TEST(MainQuit, everyWayOfQuittingEndsTheProcessCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::pair<Quit, const char*> ways[] = {
        {Quit::WindowClosed, "the window closed"},
        {Quit::Terminated, "SIGTERM"},
        {Quit::DialogYes, "yes in the quit dialog"},
    };
    for (const auto& [how, name] : ways) {
        SCOPED_TRACE(name);
        EXPECT_EXIT(std::exit(playUntilQuit(how)), ::testing::ExitedWithCode(0),
                    "the player quits from the title screen");
    }
}

} // namespace
