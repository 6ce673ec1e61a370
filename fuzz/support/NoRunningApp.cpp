// The fuzz targets run no App. The game's globals hold a timer, whose code
// asks for the running App only to schedule; none is, as in a test before
// the harness starts one.
#include "platform/runtime/App.h"

namespace platform {

App* App::current() {
    return nullptr;
}

} // namespace platform
