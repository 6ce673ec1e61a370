/*
 * Ties a handle to one playback by comparing its serial with the one in the shared slot of its
 * mixer channel. Reads through a handle that no longer matches give 0, and its changes are
 * dropped. The setters store the clamped value in the slot first, then have the output apply it.
 */
#include "platform/sound/SoundChannel.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sound/AudioOutput.h"

namespace platform {

bool SoundChannel::current() const {
    const AudioOutput::Slot* s = AudioOutput::slot(channel_);
    return s && s->serial == serial_ && AudioOutput::isOpen();
}

bool SoundChannel::isPlaying() const {
    return current() && AudioOutput::slot(channel_)->stoppedAtMs == -1 && Mix_Playing(channel_);
}

double SoundChannel::volume() const {
    return current() ? AudioOutput::slot(channel_)->volume : 0;
}

void SoundChannel::setVolume(double v) {
    if (!isPlaying()) return;
    AudioOutput::slot(channel_)->volume = std::clamp(v, 0.0, 1.0);
    AudioOutput::applyLevel(channel_);
}

double SoundChannel::pan() const {
    return current() ? AudioOutput::slot(channel_)->pan : 0;
}

void SoundChannel::setPan(double p) {
    if (!isPlaying()) return;
    AudioOutput::slot(channel_)->pan = std::clamp(p, -1.0, 1.0);
    AudioOutput::applyLevel(channel_);
}

void SoundChannel::stop() {
    if (!isPlaying()) return;
    AudioOutput::Slot* s = AudioOutput::slot(channel_);
    // Taken before the halt: once the mixer no longer plays the channel, position() would give the
    // full length.
    s->stoppedAtMs = position();
    Mix_HaltChannel(channel_);
}

double SoundChannel::position() const {
    if (!current()) return 0;
    const AudioOutput::Slot* s = AudioOutput::slot(channel_);
    if (s->stoppedAtMs >= 0) return s->stoppedAtMs;
    double span = std::max(1.0, s->lengthMs - s->startMs);
    if (s->stoppedAtMs == -2 || !Mix_Playing(channel_)) return s->lengthMs;
    double elapsed = double(SDL_GetTicks64() - s->startTicks);
    // Wraps between the start offset and the end: length 1000, start 200 and 900 elapsed give 200
    // + 900 mod 800 = 300.
    return s->startMs + std::fmod(elapsed, span);
}

} // namespace platform
