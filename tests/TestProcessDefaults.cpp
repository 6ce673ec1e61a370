// Linked into every test program: headless drivers and sanitizer defaults
// that must be in place before the first test (and the sanitizers) start.
#include <cstdlib>

namespace {
struct HeadlessDrivers {
    HeadlessDrivers() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
    }
} headlessDrivers;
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

// System libraries lack frame pointers: without the full unwinder their
// allocations show no module to match the list above.
extern "C" const char* __lsan_default_options() { return "fast_unwind_on_malloc=0"; }
