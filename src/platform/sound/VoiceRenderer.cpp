/*
 * Turns a line of text into 16-bit stereo samples in memory. The voice name is checked against a
 * fixed list, flite speaks the text under one process-wide lock, and the mono result is then
 * resampled, scaled to a peak level and written to both channels. Voices are registered at first
 * use and kept for later lines. The work after synthesis touches only local buffers, so it runs
 * outside the lock.
 */
#include "platform/sound/VoiceRenderer.h"

extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_rms(const char* voxdir);
cst_voice* register_cmu_us_awb(const char* voxdir);
cst_voice* register_cmu_us_slt(const char* voxdir);
cst_voice* register_cmu_us_kal16(const char* voxdir);
}

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace platform {

namespace {
// The synthesizer keeps state of its own: one line at a time.
std::mutex& speaking() {
    static auto* m = new std::mutex; // never destroyed: the render thread may outlive statics
    return *m;
}

// Call with the speaking() lock held, as the map and the flag have no guard of their own. A voice
// that failed to register is kept as null and not tried again.
cst_voice* voiceNamed(const std::string& name) {
    static auto* voices = new std::map<std::string, cst_voice*>;
    static bool started = false;
    if (!started) {
        flite_init();
        started = true;
    }
    auto found = voices->find(name);
    if (found != voices->end()) return found->second;
    cst_voice* v = nullptr;
    if (name == "rms") v = register_cmu_us_rms(nullptr);
    if (name == "awb") v = register_cmu_us_awb(nullptr);
    if (name == "slt") v = register_cmu_us_slt(nullptr);
    if (name == "kal16") v = register_cmu_us_kal16(nullptr);
    (*voices)[name] = v;
    return v;
}

// Keep these names in step with voiceNamed: a name listed only here ends as "cannot be loaded".
bool known(const std::string& name) {
    return name == "rms" || name == "awb" || name == "slt" || name == "kal16";
}
} // namespace

std::string VoiceSetting::describe() const {
    return voice + "/" + std::to_string(stretch) + "/" + std::to_string(size);
}

bool VoiceRenderer::hasVoice(const std::string& voice) {
    return known(voice);
}

std::optional<RenderedAudio> VoiceRenderer::speak(const std::string& text, const VoiceSetting& setting,
                                                  std::string& error, double peak) {
    if (!known(setting.voice)) {
        error = "no speech voice named \"" + setting.voice + "\"";
        return std::nullopt;
    }
    std::vector<float> mono;
    int rate = 0;
    {
        std::lock_guard<std::mutex> lock(speaking());
        cst_voice* v = voiceNamed(setting.voice);
        if (!v) {
            error = "the speech voice \"" + setting.voice + "\" cannot be loaded";
            return std::nullopt;
        }
        // The voice object is shared by all its lines and keeps its features, so the stretch is
        // set anew before every line.
        feat_set_float(v->features, "duration_stretch", float(setting.stretch));
        cst_wave* w = flite_text_to_wave(text.c_str(), v);
        if (!w) {
            error = "nothing was spoken";
            return std::nullopt;
        }
        rate = w->sample_rate;
        mono.resize(std::size_t(std::max(0, w->num_samples)));
        // Takes the first channel of interleaved samples; -32768 becomes -1.0.
        for (std::size_t i = 0; i < mono.size(); ++i)
            mono[i] = w->samples[i * std::size_t(std::max(1, w->num_channels))] / 32768.0f;
        delete_wave(w);
    }
    if (mono.size() < 2 || rate <= 0) {
        error = "nothing was spoken";
        return std::nullopt;
    }
    // To the mixer's rate, faster or slower by the speaker's size.
    const double step = double(rate) / RenderedAudio::RATE * std::clamp(setting.size, 0.5, 2.0);
    // With equal rates and size 2 the step is 2, so 1001 samples give 500 frames.
    const auto frames = std::size_t(double(mono.size() - 1) / step);
    std::vector<float> out(frames);
    float top = 0;
    for (std::size_t j = 0; j < frames; ++j) {
        // Linear interpolation: position 2.25 takes three quarters of sample 2 and one quarter of
        // sample 3.
        double at = j * step;
        auto i = std::size_t(at);
        double f = at - double(i);
        out[j] = float(mono[i] * (1 - f) + mono[std::min(i + 1, mono.size() - 1)] * f);
        top = std::max(top, std::abs(out[j]));
    }
    // Also catches zero frames; a top of 0 would divide by zero in the gain.
    if (top <= 0) {
        error = "nothing was spoken";
        return std::nullopt;
    }
    RenderedAudio audio;
    audio.samples.resize(frames * 2);
    // A top of 0.35 with peak 0.7 gives gain 2.
    const double gain = peak / top;
    for (std::size_t j = 0; j < frames; ++j) {
        auto s = std::int16_t(std::lround(std::clamp(out[j] * gain, -1.0, 1.0) * 32767));
        audio.samples[2 * j] = audio.samples[2 * j + 1] = s;
    }
    return audio;
}

} // namespace platform
