/*
 * Carries one job through on the calling thread: it takes the sound from the cache if it can,
 * otherwise makes it, stores it and converts it for the device. The cache is written before
 * unwanted audio is dropped, and it holds samples at the mixer's rate, so one file serves whatever
 * format the device has. A score limited by maxSeconds neither reads nor writes the cache.
 */
#include "platform/sound/RenderJob.h"

#include <SDL.h>

#include <chrono>
#include <cstring>

#include "platform/sound/ScoreRenderer.h"
#include "platform/sound/SoundCache.h"
#include "platform/sound/SoundSynth.h"
#include "platform/sound/SynthVoice.h"

namespace platform {

static_assert(synth::SAMPLE_RATE == RenderedAudio::RATE, "made-up sounds are copied as they are");

// Rendered sounds are converted on the render thread, so that handing one to
// the mixer costs nothing however the device was opened.
std::vector<std::uint8_t> inDeviceFormat(const RenderedAudio& audio, int rate, int channels,
                                         std::uint16_t format) {
    const auto* raw = reinterpret_cast<const std::uint8_t*>(audio.samples.data());
    const std::size_t bytes = audio.samples.size() * sizeof(std::int16_t);
    SDL_AudioCVT cvt;
    // Negative means SDL cannot convert, 0 that the samples already fit the device and a plain
    // copy will do.
    int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 2, RenderedAudio::RATE, format, Uint8(channels), rate);
    if (needed < 0) return {};
    if (needed == 0) return std::vector<std::uint8_t>(raw, raw + bytes);
    // SDL converts in place and may need more room on the way than the result takes, so the buffer
    // is len_mult times the input and is cut to len_cvt afterwards.
    std::vector<std::uint8_t> out(bytes * std::size_t(cvt.len_mult));
    std::memcpy(out.data(), raw, bytes);
    cvt.buf = out.data();
    cvt.len = int(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) return {};
    out.resize(std::size_t(cvt.len_cvt));
    return out;
}

RenderResult runRenderJob(const RenderJob& job, const std::atomic<bool>* cancel, ScoreRenderer* scores) {
    auto started = std::chrono::steady_clock::now();
    RenderResult r;
    r.key = job.key;
    // With an error code the file check does not throw; a path that cannot be examined counts as
    // not cached.
    std::error_code ec;
    const bool sample = job.kind == RenderJob::Kind::Score && job.maxSeconds > 0;
    if (!sample && !job.cacheFile.empty() && std::filesystem::is_regular_file(job.cacheFile, ec)) {
        // A job that only fills the cache is done once the file exists; its content is checked
        // when a wanted job reads it.
        if (!job.wanted) {
            r.fromCache = true;
            return r;
        }
        if (auto cached = SoundCache::read(job.cacheFile, job.key)) {
            r.audio = std::move(cached);
            r.fromCache = true;
            if (job.deviceRate > 0)
                r.deviceBytes =
                    inDeviceFormat(*r.audio, job.deviceRate, job.deviceChannels, job.deviceFormat);
            return r;
        }
        // Not one of ours, or cut short: made again below and replaced.
    }
    if (job.kind == RenderJob::Kind::MadeUp) {
        SynthesisedSound made = job.loop ? synthesiseTheme(job.key) : synthesiseEffect(job.key);
        RenderedAudio audio;
        audio.samples.reserve(made.samples.size() * 2);
        // The synthesiser gives one channel, so each sample goes to both left and right.
        for (std::int16_t s : made.samples)
            audio.samples.insert(audio.samples.end(), {s, s});
        r.audio = std::move(audio);
    } else if (job.kind == RenderJob::Kind::Score) {
        ScoreRenderer::Request rq;
        rq.midi = job.midi;
        rq.soundfont = job.soundfont;
        rq.lengthSeconds = job.lengthSeconds;
        rq.loop = job.loop;
        rq.peak = job.peak;
        rq.maxSeconds = job.maxSeconds;
        // Only a score can be cut short: the other kinds are not given the flag and run to their
        // end.
        rq.cancel = cancel;
        if (scores) {
            r.audio = scores->render(rq, r.error);
        } else {
            ScoreRenderer own;
            r.audio = own.render(rq, r.error);
        }
    } else {
        r.audio = VoiceRenderer::speak(job.text, job.voice, r.error);
    }
    // A failed or cancelled render has no audio, so it leaves no cache file behind.
    if (r.audio && !sample && !job.cacheFile.empty()) SoundCache::write(job.cacheFile, job.key, *r.audio);
    // Frees the samples now, so that results waiting to be collected do not hold audio nobody
    // asked for.
    if (!job.wanted) r.audio.reset();
    if (r.audio && job.deviceRate > 0)
        r.deviceBytes = inDeviceFormat(*r.audio, job.deviceRate, job.deviceChannels, job.deviceFormat);
    // Covers the render, the cache write and the conversion; a result from the cache has returned
    // earlier and keeps 0.
    r.renderMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    return r;
}

} // namespace platform
