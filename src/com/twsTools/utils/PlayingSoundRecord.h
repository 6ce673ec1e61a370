#pragma once
#include "platform/sound/SoundChannel.h"

// What the sound manager keeps of the playback it last started for a key.
struct PlayingSoundRecord {
    // Through it that playback is stopped, levelled and panned.
    platform::SoundChannel channel;
    // The last volume the manager gave it (play, re-level or fade); muting
    // leaves it as it was, so unmuting can restore it.
    double volume = 1;
};
