#include "com/game/Main.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"

#include <string>

int main() {
    std::uint64_t seed = RandomStreams::seedFromClock();
    platform::logInfo("random seed " + std::to_string(seed));
    platform::App::Options options;
    options.headless = false;
    platform::App app(options);
    Main game(app);
    return app.run();
}
