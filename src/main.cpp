#include "com/game/Main.h"
#include "com/game/misc/ScriptedPresses.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/sound/AudioOutput.h"

#include <string>

int main() {
    std::uint64_t seed = RandomStreams::seedFromClock();
    platform::logInfo("random seed " + std::to_string(seed));
    platform::App::Options options;
    options.headless = false;
    platform::App app(options);
    // The sound device opens beside the first frames: sounds are first
    // loaded by the portal, two seconds on.
    platform::AudioOutput::openAhead();
    Main game(app);
    ScriptedPresses::startFromEnvironment();
    return app.run();
}
