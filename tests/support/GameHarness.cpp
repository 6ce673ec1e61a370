/*
 * Runs an App, and on request the whole game, on time that moves only when the test advances it.
 * Construction redirects storage through environment variables and seeds the random streams before
 * the App exists, then applies the device profile, the boot hook and the game start in that order.
 * Input is queued on the App and takes effect through the frames advanced after it, while lookups
 * walk the display tree down from the stage. The environment, GlobalVars and the random streams
 * belong to the process, so two harnesses alive at once would share them.
 */
#include "support/GameHarness.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "com/game/GlobalVars.h"
#include "com/game/Main.h"
#include "com/game/menu/BaseMenu.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/PhoneTypes.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/SdlBackend.h"
#include "platform/backend/StageDrawing.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/TestPaths.h"

namespace testsupport {

using namespace platform;

namespace {
// Visits a parent before its children and siblings in child order. With firstOnly, out must start
// empty: the first match makes the remaining calls return at once.
void collect(DisplayObject* obj, const std::string& name, std::vector<DisplayObject*>& out, bool firstOnly) {
    if (firstOnly && !out.empty()) return;
    if (obj->name() == name) out.push_back(obj);
    if (auto* s = dynamic_cast<Sprite*>(obj))
        for (const auto& c : s->children())
            collect(c.get(), name, out, firstOnly);
}

// The facts of a machine that the device classification reads as `profile`.
DeviceInfo deviceFor(const std::optional<std::string>& profile) {
    DeviceInfo d;
    d.installedApplication = true;
    // An empty optional equals neither string, so no profile, "desktop" and an unknown name all
    // end in the Linux branch.
    if (profile == "android") {
        d.manufacturer = "Android Linux";
        d.osName = "Android 13";
    } else if (profile == "ios") {
        d.manufacturer = "iOS";
        d.osName = "iPhone OS 17";
    } else {
        d.manufacturer = "Linux";
        d.osName = "Linux 6";
    }
    return d;
}

// Called before the game starts and again at teardown, so the state is reset at both ends of a
// run.
void freshSharedState() {
    TexturePack::deleteAllTexturePacks();
    GlobalVars::resetForNewRun();
    PhoneTypes::CURRENT_DEVICE = std::string();
}

bool touchableChain(const DisplayObject* obj) {
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (!o->touchable()) return false;
    return true;
}
} // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) : options_(std::move(options)) {
    // The environment can only switch windowed mode on; an option already set to true stays true
    // without it.
    if (windowedByEnvironment()) options_.windowed = true;
    storage_ = makeTempDir("harness");
    for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
        const char* old = std::getenv(var);
        // An unset variable is stored as nullopt, distinct from one set to an empty string, so the
        // destructor can restore either case exactly.
        savedEnv_.emplace_back(var, old ? std::optional<std::string>(old) : std::nullopt);
    }
    setenv("XDG_DATA_HOME", (storage_ / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (storage_ / "config").c_str(), 1);
    RandomStreams::seed(options_.seed);

    App::Options appOptions;
    appOptions.headless = !options_.windowed;
    appOptions.windowWidth = options_.windowWidth;
    appOptions.windowHeight = options_.windowHeight;
    if (options_.windowed) {
        // The test programs' headless defaults (dummy video, the software
        // renderer) give way to what the game itself would choose.
        for (auto [var, headlessDefault] :
             {std::pair{"SDL_VIDEODRIVER", "dummy"}, {"SDL_RENDER_DRIVER", "software"}}) {
            // Only the exact headless default is removed; any other driver the caller has chosen
            // stays in force.
            const char* value = std::getenv(var);
            if (value && std::strcmp(value, headlessDefault) == 0) unsetenv(var);
        }
    }
    app_ = std::make_unique<App>(appOptions);
    if (options_.windowed) requireWindow();
    // With neither a profile nor a game start, the App keeps the device facts it came with. The
    // change comes before boot and Main, so both see the chosen device.
    if (options_.profile || options_.startGame) app_->device() = deviceFor(options_.profile);
    if (options_.boot) options_.boot(*app_);
    if (options_.startGame) {
        freshSharedState();
        // The watch is in place before Main is built, so callbacks set during its construction
        // pass through it too.
        watchScreenTimers();
        main_ = std::make_unique<Main>(*app_);
    }
}

namespace {
// The screen that was up when a timed callback was set.
struct ScreenOfCallback {
    // Weak, so that a pending callback's tag does not keep the screen alive and hide its closing.
    // The name is a copy because it is needed once the screen may be gone.
    std::weak_ptr<BaseMenu> screen;
    std::string name;
};

// The owner is the object itself or something drawn on it.
bool ownedWithin(const DisplayObject* obj, const LifeToken& owner) {
    const LifeToken token = obj->lifeToken();
    // Neither token ordering before the other means both refer to the same owner. This compares
    // identity without locking either token.
    if (!token.owner_before(owner) && !owner.owner_before(token)) return true;
    if (auto* s = dynamic_cast<const Sprite*>(obj))
        for (const auto& c : s->children())
            if (ownedWithin(c.get(), owner)) return true;
    return false;
}

} // namespace

void GameHarness::watchScreenTimers() {
    // A callback belongs to the screen up when it was set if the screen, or
    // an object on it, owns it; unowned ones (a sound let run on) and those
    // of the portal, the loading screen or the game itself may outlive it.
    auto tag = [](const LifeToken* owner) -> TimerQueue::Tag {
        const auto& screen = GlobalVars::currentMenu;
        if (!owner || !screen || screen->tornDown() || owner->expired() || !ownedWithin(screen.get(), *owner))
            return nullptr;
        return std::make_shared<ScreenOfCallback>(ScreenOfCallback{screen, screen->name()});
    };
    // The tag is dereferenced unchecked, so this relies on being called with non-null tags only. A
    // screen counts as closed when it has been destroyed or when it still exists but is torn down.
    auto fired = [this](const TimerQueue::Tag& tag) {
        const auto* origin = static_cast<const ScreenOfCallback*>(tag.get());
        auto screen = origin->screen.lock();
        if (screen && !screen->tornDown()) return;
        lateCallbacks_.push_back("a callback set on " + origin->name + " fired at " +
                                 std::to_string(app_->now()) + " ms, after the screen closed");
    };
    app_->timers().watch(tag, fired);
}

bool GameHarness::windowedByEnvironment() {
    // Just the exact value "1" counts; "true" or "yes" leaves the harness headless.
    const char* on = std::getenv("BRASSMOOR_WINDOWED");
    return on && std::strcmp(on, "1") == 0;
}

void GameHarness::requireWindow() {
    auto* sdl = dynamic_cast<SdlBackend*>(&app_->backend());
    const char* driver = SDL_GetCurrentVideoDriver();
    // The dummy driver is tested by name because SDL can start with it successfully and still show
    // nothing.
    if (!sdl || !sdl->ok() || !driver || std::strcmp(driver, "dummy") == 0)
        throw std::runtime_error(std::string("a windowed harness found no real window (video driver ") +
                                 (driver ? driver : "none") + ", DISPLAY " +
                                 (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "unset") +
                                 "): " + SDL_GetError());
}

GameHarness::~GameHarness() {
    if (main_) {
        // The shared state holds the game's objects; they go before the App.
        freshSharedState();
        main_.reset();
    }
    // Reset by hand while lateCallbacks_ still exists: the timer watch writes to it, and as it is
    // declared after app_, plain member destruction would take it first. The App also goes before
    // its environment and storage do.
    app_.reset();
    for (auto& [var, value] : savedEnv_) {
        if (value) {
            setenv(var.c_str(), value->c_str(), 1);
        } else {
            unsetenv(var.c_str());
        }
    }
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, since an exception
    // leaving a destructor would end the program.
    std::filesystem::remove_all(storage_, ec);
}

void GameHarness::advance(double ms) {
    // A real window answers its window system between steps, as the game's
    // own loop does, or it would be taken for hung.
    if (options_.windowed) app_->backend().pumpEvents(*app_);
    app_->advance(ms);
}

void GameHarness::advanceFrames(int frames) {
    // The step is worked out anew for each frame, so a changed frame rate counts from the next
    // one. At 60 frames a second it is about 16.7 ms; the floor of 1 avoids dividing by zero and
    // caps a step at 1000 ms.
    for (int i = 0; i < frames; ++i)
        advance(1000.0 / std::max(1.0, app_->frameRate()));
}

void GameHarness::tap(double x, double y) {
    app_->queueTouch(TouchPhase::Began, x, y);
    advanceFrames(1);
    app_->queueTouch(TouchPhase::Ended, x, y);
    advanceFrames(1);
}

bool GameHarness::clickButton(const std::string& name) {
    // Several objects may share the name; hidden, untouchable or covered ones are passed over and
    // the first reachable one is tapped.
    for (DisplayObject* obj : findAll(name)) {
        if (!isShown(obj) || !touchableChain(obj)) continue;
        Rect b = obj->getBounds(&stage());
        // Bounds are taken in stage coordinates, as the hit test and tap expect: x 100, y 200,
        // width 40 and height 20 give (120, 210).
        Point centre{b.x + b.width / 2, b.y + b.height / 2};
        DisplayObject* hit = stage().hitTest(centre);
        bool reaches = false;
        // The hit may be a child drawn on the button, so the walk goes up from it looking for obj.
        // No hit at all leaves reaches false.
        for (DisplayObject* o = hit; o; o = o->parent())
            if (o == obj) reaches = true;
        if (!reaches) continue;
        tap(centre.x, centre.y);
        return true;
    }
    return false;
}

void GameHarness::key(int keyCode) {
    app_->queueKey(keyCode, true);
    // Press and release are both queued before a single frame, unlike tap, which gives each its
    // own.
    app_->queueKey(keyCode, false);
    advanceFrames(1);
}

namespace {
// Throws when the App runs on another backend; what is the calling method's name, used in the
// message.
HeadlessBackend& headlessBackend(App& app, const char* what) {
    auto* headless = dynamic_cast<HeadlessBackend*>(&app.backend());
    if (!headless)
        throw std::logic_error(std::string(what) + " stands in for the window system headless only");
    return *headless;
}
} // namespace

void GameHarness::resizeWindow(double width, double height) {
    headlessBackend(*app_, "resizeWindow").setWindowSize(width, height);
}

void GameHarness::setDisplaySize(App& app, double width, double height) {
    headlessBackend(app, "setDisplaySize").setDisplaySize(width, height);
}

DisplayObject* GameHarness::find(const std::string& name) const {
    std::vector<DisplayObject*> out;
    // The search starts at the stage itself, so the stage can match too. The pointers handed back
    // are not owning.
    collect(&app_->stage(), name, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<DisplayObject*> GameHarness::findAll(const std::string& name) const {
    std::vector<DisplayObject*> out;
    collect(&app_->stage(), name, out, false);
    return out;
}

bool GameHarness::isShown(const DisplayObject* obj) {
    if (!obj || !obj->onStage()) return false;
    // One hidden or fully transparent parent hides the object. Alphas are tested one by one and
    // not multiplied, so two parents at 0.01 still count as shown.
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (!o->visible() || o->alpha() <= 0) return false;
    return true;
}

std::string GameHarness::currentMenuName() {
    return GlobalVars::currentMenuName;
}

bool GameHarness::screenshot(const std::filesystem::path& path) {
    if (auto* sdl = dynamic_cast<SdlBackend*>(&app_->backend()))
        return sdl->screenshot(app_->stage(), path.string());
    return writeStageScreenshot(app_->stage(), app_->viewport(), path.string());
}

} // namespace testsupport
