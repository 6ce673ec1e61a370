#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound/RenderedAudio.h"
#include "platform/sound/VoiceRenderer.h"

namespace platform {

// One score or voice line to render into the cache, or one made-up sound to
// synthesise, with everything the render needs, so it can run away from the
// main thread.
struct RenderJob {
    enum class Kind { Score, Voice, MadeUp };
    std::string key;
    Kind kind = Kind::Score;
    // A score: the MIDI file's bytes, its soundfont and length.
    std::vector<std::uint8_t> midi;
    std::filesystem::path soundfont;
    double lengthSeconds = 0;
    bool loop = false; // a made-up sound: a looping theme, not an effect
    double peak = 0.6;
    double maxSeconds = 0; // above 0: only a sample of the score's start, never cached
    // A voice line: its words and speaker.
    std::string text;
    VoiceSetting voice;
    // Where the render is kept between runs; empty: not kept.
    std::filesystem::path cacheFile;
    // Whether the audio is wanted now; otherwise only the cache is filled.
    bool wanted = true;
    // Lower goes first: a play waiting for its sound, then, ahead of their
    // plays, the made-up sounds (quick, and a click is heard at once), the
    // voice lines, the jingles, and the themes' cache files.
    static constexpr int PLAY_NOW = 0, MADE_UP = 1, VOICE = 2, JINGLE = 3, THEME = 4;
    int priority = PLAY_NOW;
    // The audio device's format (SDL's), when the wanted audio is to come
    // back ready to play; 0: not converted.
    int deviceRate = 0, deviceChannels = 0;
    std::uint16_t deviceFormat = 0;
};

struct RenderResult {
    std::string key;
    std::uint64_t ticket = 0;
    std::optional<RenderedAudio> audio;    // when wanted and made
    std::vector<std::uint8_t> deviceBytes; // the audio in the device's format, when asked for
    std::string error;                     // when it could not be made
    bool fromCache = false;
    double renderMs = 0;
};

class ScoreRenderer;

// The audio converted for a device opened at `rate`, `channels` and SDL's
// `format`; empty when it cannot be.
std::vector<std::uint8_t> inDeviceFormat(const RenderedAudio& audio, int rate, int channels,
                                         std::uint16_t format);

// Renders (or reads from the cache) on the calling thread, with `scores`
// when given (it keeps its soundfont loaded), else a renderer of its own.
RenderResult runRenderJob(const RenderJob& job, const std::atomic<bool>* cancel = nullptr,
                          ScoreRenderer* scores = nullptr);

} // namespace platform
