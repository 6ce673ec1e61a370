// Linked into every test program: headless drivers and sanitizer defaults
// that must be in place before the first test (and the sanitizers) start.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sound/SoundSources.h"

namespace {
struct HeadlessDrivers {
    HeadlessDrivers() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        // Scores and voice lines are rendered only by the tests of their
        // rendering: every other test hears the made-up sounds, at no cost.
        platform::setSoundRendering(platform::SoundRendering::Off);
    }
} headlessDrivers;

// No test may read or write the player's real settings, saves or sound cache: the
// process's storage roots point into a folder of its own, removed at exit.
// (The harness points each of its runs at a fresh folder inside that.)
struct PrivateStorage {
    std::filesystem::path root;
    PrivateStorage() {
        root = std::filesystem::temp_directory_path() / ("brassmoor-tests-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
    }
    ~PrivateStorage() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
} privateStorage;
} // namespace

// Caches that system libraries keep for the life of the process are not our
// leaks. Only system libraries belong in this list.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpangocairo-1.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libglib-2.0.so\n"
           "leak:librsvg-2.so\n"
           "leak:libdbus-1.so\n";
}

// Allocation stacks are taken by the frame-pointer walk, the sanitizer's own
// default: the full unwinder on every allocation made the test programs some
// six times slower. The walk stops inside a system library (they are built
// without frame pointers), but the frame that called the allocator is always
// kept, and that is the frame the list above matches.
extern "C" const char* __lsan_default_options() {
    return "fast_unwind_on_malloc=1";
}
