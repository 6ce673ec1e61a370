/*
 * Renders a MIDI score to samples with FluidSynth, block by block and as fast as the machine
 * allows. A render plays the score and then the ring of its last notes, folds that ring into the
 * start of a loop or trims it from other scores, and scales the whole to the requested peak. The
 * synthesizer and its soundfont stay in synth_ between renders until release or a different
 * soundfont; nothing locks them, so one renderer must not be used by two threads at once.
 */
#include "platform/sound/ScoreRenderer.h"

#include <fluidsynth.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/sound/MidiScore.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// Time given to the last notes and the reverb to die away: 66150 frames at the mixer's rate.
constexpr double RING_SECONDS = 3;
constexpr int BLOCK = 1024;

// Deletes the player on each way out of render; the synthesizer it plays on belongs to the
// renderer and so outlives it.
struct Player {
    fluid_player_t* player = nullptr;
    ~Player() {
        if (!player) return;
        fluid_player_stop(player);
        delete_fluid_player(player);
    }
};

// Turns off the library's own messages for the whole process; failures reach the caller as error
// texts instead.
void quietLibrary() {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
}
} // namespace

const std::vector<fs::path>& ScoreRenderer::debianSoundfonts() {
    // Never destroyed: read by the render thread, which may outlive statics.
    static const auto* list = new std::vector<fs::path>{
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf3/MuseScore_General.sf3", "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
    };
    return *list;
}

// The first candidate that is a regular file wins, so their order is the order of preference; an
// empty path means none was found.
fs::path ScoreRenderer::findSoundfont(const std::vector<fs::path>& candidates) {
    std::error_code ec;
    for (const fs::path& p : candidates)
        if (fs::is_regular_file(p, ec)) return p;
    return {};
}

// The soundfont's path is kept to tell whether the next render can use this synthesizer again. The
// synthesizer goes before the settings it was made from, and the null checks let a half-loaded one
// be destroyed.
struct ScoreRenderer::Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fs::path soundfont;
    ~Synth() {
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

ScoreRenderer::ScoreRenderer() = default;
ScoreRenderer::~ScoreRenderer() = default;

void ScoreRenderer::release() {
    // Returning here keeps repeated calls cheap: the render queue calls this after each job that
    // leaves no score queued.
    if (!synth_) return;
    synth_.reset();
    // The samples were many small blocks on the heap: freed, they would stay
    // with the process until the heap shrinks of itself.
    malloc_trim(0);
}

bool ScoreRenderer::load(Synth& s, const fs::path& soundfont, std::string& error) {
    s.soundfont = soundfont;
    s.settings = new_fluid_settings();
    if (!s.settings) {
        error = "the synthesizer cannot be set up";
        return false;
    }
    fluid_settings_setnum(s.settings, "synth.sample-rate", RenderedAudio::RATE);
    // Samples are loaded for the instruments a score selects, not for the whole soundfont.
    fluid_settings_setint(s.settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(s.settings, "synth.cpu-cores", 1);
    fluid_settings_setint(s.settings, "synth.polyphony", 256);
    // The player advances with the samples drawn from the synthesizer, not with the clock;
    // otherwise a render faster than real time would get the tempo wrong.
    fluid_settings_setstr(s.settings, "player.timing-source", "sample");
    // The player must not reset the synthesizer at the end of the song, as the last notes still
    // have to ring; render resets it before each score.
    fluid_settings_setint(s.settings, "player.reset-synth", 0);
    s.synth = new_fluid_synth(s.settings);
    if (!s.synth) {
        error = "the synthesizer cannot be set up";
        return false;
    }
    if (fluid_synth_sfload(s.synth, soundfont.c_str(), 1) == FLUID_FAILED) {
        error = "the soundfont " + soundfont.string() + " cannot be read";
        return false;
    }
    fluid_synth_set_reverb_group_roomsize(s.synth, -1, 0.6);
    fluid_synth_set_reverb_group_level(s.synth, -1, 0.7);
    return true;
}

std::optional<RenderedAudio> ScoreRenderer::render(const Request& rq, std::string& error) {
    // Checked before the soundfont is loaded, so a bad score costs little. The length found here
    // is only a test: the render goes by the request's.
    if (rq.midi.empty() || !MidiScore::lengthSeconds(rq.midi)) {
        error = "the score cannot be read";
        return std::nullopt;
    }
    quietLibrary();
    if (!synth_ || synth_->soundfont != rq.soundfont) {
        // The old soundfont goes before the new one is loaded, so two are never in memory
        // together. If loading fails, synth_ stays empty and the next render tries again.
        synth_.reset();
        auto fresh = std::make_unique<Synth>();
        if (!load(*fresh, rq.soundfont, error)) return std::nullopt;
        synth_ = std::move(fresh);
    }
    Synth& s = *synth_;
    // Nothing of the last render sounds on: voices, controllers and the
    // reverb's tail start afresh.
    fluid_synth_system_reset(s.synth);
    Player p;
    p.player = new_fluid_player(s.synth);
    if (!p.player || fluid_player_add_mem(p.player, rq.midi.data(), rq.midi.size()) != FLUID_OK ||
        fluid_player_play(p.player) != FLUID_OK) {
        error = "the score cannot be read";
        return std::nullopt;
    }

    const auto scoreFrames = std::size_t(std::llround(rq.lengthSeconds * RenderedAudio::RATE));
    const auto ringFrames = std::size_t(RING_SECONDS * RenderedAudio::RATE);
    // A score of 10 s gives 220500 + 66150 = 286650 frames; with maxSeconds at 5 only 110250 are
    // rendered.
    std::size_t total = scoreFrames + ringFrames;
    if (rq.maxSeconds > 0) total = std::min(total, std::size_t(rq.maxSeconds * RenderedAudio::RATE));
    std::vector<float> left(total), right(total);
    for (std::size_t at = 0; at < total; at += BLOCK) {
        // Asked before each block, so a cancelled render stops within 1024 frames, about 46 ms of
        // audio.
        if (rq.cancel && rq.cancel->load(std::memory_order_relaxed)) {
            error = "cancelled";
            return std::nullopt;
        }
        int n = int(std::min<std::size_t>(BLOCK, total - at));
        if (at >= scoreFrames && fluid_player_get_status(p.player) == FLUID_PLAYER_PLAYING)
            fluid_player_stop(p.player); // only the ring of the last notes from here
        fluid_synth_write_float(s.synth, n, left.data() + at, 0, 1, right.data() + at, 0, 1);
    }

    // A loop limited by maxSeconds takes neither branch below and keeps all its frames.
    std::size_t frames = total;
    if (rq.loop && rq.maxSeconds <= 0 && total > scoreFrames) {
        for (std::size_t i = scoreFrames; i < total; ++i) {
            // The ring is added over the start, where it would sound when the loop comes round. A
            // loop shorter than the ring is wrapped several times: with 44100 frames, both 44100
            // and 88200 land on 0. The max avoids a division by zero for a score of no length.
            std::size_t to = (i - scoreFrames) % std::max<std::size_t>(1, scoreFrames);
            left[to] += left[i];
            right[to] += right[i];
        }
        frames = scoreFrames;
    } else if (!rq.loop) {
        // The ring fades into silence: trim what is inaudible.
        while (frames > 1 && std::abs(left[frames - 1]) < 1e-4f && std::abs(right[frames - 1]) < 1e-4f)
            --frames;
    }

    // Measured after the folding, which can raise the level at the start of a loop.
    float top = 0;
    for (std::size_t i = 0; i < frames; ++i)
        top = std::max({top, std::abs(left[i]), std::abs(right[i])});
    // Also catches a result with no frames, and keeps the gain from dividing by zero.
    if (top <= 0) {
        error = "the score is silent";
        return std::nullopt;
    }
    // With a peak of 0.6 and a loudest sample of 0.3 the gain is 2, and that sample becomes 19660.
    const double gain = rq.peak / top;
    RenderedAudio audio;
    audio.samples.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        audio.samples[2 * i] = std::int16_t(std::lround(std::clamp(left[i] * gain, -1.0, 1.0) * 32767));
        audio.samples[2 * i + 1] = std::int16_t(std::lround(std::clamp(right[i] * gain, -1.0, 1.0) * 32767));
    }
    return audio;
}

} // namespace platform
