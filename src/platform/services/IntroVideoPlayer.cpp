/*
 * Ends playback as soon as it is asked for, running the callback before returning false.
 */
#include "platform/services/IntroVideoPlayer.h"

#include "platform/runtime/Log.h"

namespace platform {

bool IntroVideoPlayer::play(const std::function<void()>& onEnded) {
    logInfo("intro video: no video in this build");
    if (onEnded) onEnded();
    return false;
}

} // namespace platform
