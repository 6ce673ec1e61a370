#include "platform/sound/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/runtime/Log.h"

namespace platform {

namespace {
enum class State { Untried, Opening, Open, Unavailable };
State state = State::Untried;
double master = 1;
std::uint64_t nextSerial = 1;

// The device opened without the rest of the game: its result, and what the
// log is to say, are taken on the main thread once it has finished.
struct Opening {
    std::thread thread;
    bool opened = false;
    std::string failure;
};

Opening& opening() {
    static auto* o = new Opening; // never destroyed: joined at exit instead
    return *o;
}

// The device's own calls, on whichever thread opens it; the failure in words.
bool openDevice(std::string& failure) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = std::string("no sound: ") + SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(AudioOutput::FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
        failure = std::string("no sound: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(AudioOutput::CHANNELS);
    return true;
}

void finishOpening() {
    if (opening().thread.joinable()) opening().thread.join();
}
} // namespace

std::vector<AudioOutput::Slot>& AudioOutput::slots() {
    // Never destroyed: sounds held by long-lived owners are freed at exit,
    // after static tables would have gone.
    static auto* table = new std::vector<Slot>(CHANNELS);
    return *table;
}

void AudioOutput::openAhead() {
    if (state != State::Untried) return;
    state = State::Opening;
    Opening& o = opening();
    o.thread = std::thread([&o] {
        o.opened = openDevice(o.failure);
        // SDL keeps its error text per thread: this one's goes with it.
        SDL_TLSCleanup();
    });
    static bool registered = false;
    if (!registered) std::atexit(finishOpening);
    registered = true;
}

bool AudioOutput::open() {
    if (state == State::Open) return true;
    if (state == State::Unavailable) return false;
    std::string failure;
    bool opened = false;
    if (state == State::Opening) {
        finishOpening();
        opened = opening().opened;
        failure = opening().failure;
    } else {
        opened = openDevice(failure);
    }
    state = State::Unavailable;
    if (!opened) {
        logInfo(failure);
        return false;
    }
    Mix_MasterVolume(int(std::lround(master * MIX_MAX_VOLUME)));
    state = State::Open;
    return true;
}

void AudioOutput::close() {
    if (state == State::Opening) open();
    if (state == State::Open) {
        Mix_HaltChannel(-1);
        for (Slot& s : slots()) {
            if (s.offsetChunk) Mix_FreeChunk(s.offsetChunk);
            s = Slot{};
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state = State::Untried;
}

bool AudioOutput::isOpen() {
    return state == State::Open;
}

void AudioOutput::setMasterVolume(double volume) {
    master = std::clamp(volume, 0.0, 1.0);
    if (isOpen()) Mix_MasterVolume(int(std::lround(master * MIX_MAX_VOLUME)));
}

double AudioOutput::masterVolume() {
    return master;
}

void AudioOutput::stopAll() {
    if (!isOpen()) return;
    for (int ch = 0; ch < CHANNELS; ++ch) {
        Slot& s = slots()[std::size_t(ch)];
        if (Mix_Playing(ch) && s.stoppedAtMs < 0) s.stoppedAtMs = -2; // ended: position reads as the end
    }
    Mix_HaltChannel(-1);
}

AudioOutput::Slot* AudioOutput::slot(int channel) {
    if (channel < 0 || channel >= CHANNELS) return nullptr;
    return &slots()[std::size_t(channel)];
}

int AudioOutput::start(Mix_Chunk* chunk, const Playback& playback, Mix_Chunk* view, std::uint64_t& serial) {
    if (!isOpen() || !chunk) return -1;
    int ch = Mix_GroupAvailable(-1);
    if (ch < 0 || ch >= CHANNELS) return -1;
    Slot& s = slots()[std::size_t(ch)];
    // The slot's previous playback has ended (its channel is free), so the
    // view it started from can go.
    if (s.offsetChunk) Mix_FreeChunk(s.offsetChunk);
    s = Slot{};
    s.volume = std::clamp(playback.volume, 0.0, 1.0);
    s.pan = std::clamp(playback.pan, -1.0, 1.0);
    s.startMs = playback.startMs;
    s.lengthMs = playback.lengthMs;
    s.plays = std::max(1, playback.plays);
    s.offsetChunk = view;
    // Level first, so the first samples already sound at it.
    applyLevel(ch);
    if (Mix_PlayChannel(ch, chunk, s.plays - 1) != ch) {
        s.offsetChunk = nullptr;
        return -1;
    }
    s.serial = serial = nextSerial++;
    s.startTicks = SDL_GetTicks64();
    return ch;
}

void AudioOutput::applyLevel(int channel) {
    Slot* s = slot(channel);
    if (!s || !isOpen()) return;
    Mix_Volume(channel, int(std::lround(std::clamp(s->volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    double p = std::clamp(s->pan, -1.0, 1.0);
    auto left = Uint8(std::lround(255 * (p > 0 ? 1 - p : 1.0)));
    auto right = Uint8(std::lround(255 * (p < 0 ? 1 + p : 1.0)));
    Mix_SetPanning(channel, left, right);
}

} // namespace platform
