#include "platform/sound/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/runtime/Log.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/SoundSources.h"
#include "platform/sound/SoundSynth.h"
#include "platform/sound/WavData.h"

namespace platform {

namespace {
double chunkMs(const Mix_Chunk* chunk) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0) return 0;
    double bytesPerMs = freq * channels * (SDL_AUDIO_BITSIZE(format) / 8) / 1000.0;
    return chunk->alen / bytesPerMs;
}

Mix_Chunk* synthesise(const std::string& key) {
    SynthesisedSound s = isThemeKey(key) ? synthesiseTheme(key) : synthesiseEffect(key);
    std::vector<std::uint8_t> wav = encodeWav(s);
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
}
} // namespace

Sound::Sound(std::string key, Mix_Chunk* chunk, Origin origin)
    : key_(std::move(key)), chunk_(chunk), origin_(origin), lengthMs_(chunkMs(chunk)),
      made_(origin != Origin::Synthesised) {}

void Sound::prepare() const {
    if (made_) return;
    made_ = true;
    if (!AudioOutput::isOpen()) return;
    chunk_ = synthesise(key_);
    if (!chunk_) logWarn("sound \"" + key_ + "\" cannot be made: " + Mix_GetError());
    lengthMs_ = chunkMs(chunk_);
}

double Sound::lengthMs() const {
    prepare();
    return lengthMs_;
}

Sound::~Sound() {
    if (!chunk_) return;
    if (AudioOutput::isOpen()) {
        // Playbacks that started late read from inside this sound's samples:
        // they end with it.
        for (int ch = 0; ch < AudioOutput::CHANNELS; ++ch) {
            AudioOutput::Slot* s = AudioOutput::slot(ch);
            Mix_Chunk* view = s->offsetChunk;
            if (view && view->abuf >= chunk_->abuf && view->abuf < chunk_->abuf + chunk_->alen) {
                Mix_HaltChannel(ch);
                Mix_FreeChunk(view);
                s->offsetChunk = nullptr;
            }
        }
    }
    Mix_FreeChunk(chunk_);
}

std::shared_ptr<Sound> Sound::load(const std::string& key) {
    if (!AudioOutput::open()) return std::shared_ptr<Sound>(new Sound(key, nullptr, Origin::Silent));
    auto file = soundFileFor(key);
    if (!file.empty()) {
        if (Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str()))
            return std::shared_ptr<Sound>(new Sound(key, chunk, Origin::File));
        logWarn("sound file " + file.string() + " cannot be read (" + Mix_GetError() +
                "); using a made-up sound");
    }
    return std::shared_ptr<Sound>(new Sound(key, nullptr, Origin::Synthesised));
}

std::optional<SoundChannel> Sound::play(double startMs, int plays, double volume, double pan) const {
    prepare();
    if (!chunk_ || !AudioOutput::isOpen()) return std::nullopt;
    startMs = std::clamp(startMs, 0.0, lengthMs_);
    Mix_Chunk* source = chunk_;
    Mix_Chunk* view = nullptr;
    if (startMs > 0) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        int frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8);
        Uint32 offset = Uint32(startMs * freq / 1000.0) * Uint32(frameBytes);
        if (offset >= chunk_->alen) return std::nullopt;
        view = Mix_QuickLoad_RAW(chunk_->abuf + offset, chunk_->alen - offset);
        if (!view) return std::nullopt;
        source = view;
    }
    std::uint64_t serial = 0;
    int ch = AudioOutput::start(source, {plays, startMs, lengthMs_, volume, pan}, view, serial);
    if (ch < 0) {
        if (view) Mix_FreeChunk(view);
        return std::nullopt;
    }
    return SoundChannel(ch, serial);
}

} // namespace platform
