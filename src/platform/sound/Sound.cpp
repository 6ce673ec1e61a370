#include "platform/sound/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <malloc.h>
#include <map>

#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/RenderQueue.h"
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

// Milliseconds of sound in a byte of the device's format.
double lengthMsPerDeviceByte() {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels) || freq <= 0) return 0;
    return 1000.0 / (freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
}

Mix_Chunk* synthesise(const std::string& key) {
    SynthesisedSound s = isThemeKey(key) ? synthesiseTheme(key) : synthesiseEffect(key);
    std::vector<std::uint8_t> wav = encodeWav(s);
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
}

// The device's format, for the render thread to convert to.
void forDevice(RenderJob& job) {
    Uint16 format = 0;
    if (Mix_QuerySpec(&job.deviceRate, &format, &job.deviceChannels)) job.deviceFormat = format;
}

// What a play holds on its channel while its sound is still being made:
// silence, looped until the sound arrives.
Mix_Chunk* silence() {
    static Uint8 zeros[4096] = {};
    static Mix_Chunk* chunk = nullptr; // a view of the zeros; never freed
    if (!chunk) chunk = Mix_QuickLoad_RAW(zeros, sizeof zeros);
    return chunk;
}

struct Waiting {
    std::weak_ptr<const Sound> sound;
    int channel;
    std::uint64_t serial;
    int plays;
    double startMs;
};

// The rendered sounds' bookkeeping, on the main thread. Never destroyed:
// sounds held by long-lived owners are freed at exit, after statics.
struct RenderBook {
    std::map<std::uint64_t, std::weak_ptr<const Sound>> byTicket;
    std::uint64_t soundfontReleasesSeen = 0;
    std::vector<Waiting> waiting;
    std::vector<std::weak_ptr<const Sound>> resident;      // rendered themes in memory
    std::vector<std::weak_ptr<const Sound>> residentLines; // rendered jingles and lines in memory
    std::size_t residentLineBytes = Sound::RESIDENT_LINE_BYTES;
    std::vector<std::weak_ptr<const Sound>> expandedMadeUp; // made-up sounds with a device copy
    std::size_t residentMadeUpBytes = Sound::RESIDENT_MADE_UP_BYTES;
    std::vector<std::weak_ptr<const Sound>> madeUp; // made-up sounds held as mono samples
    bool trimWhenIdle = false;                      // memory freed since the heap was last trimmed
    std::uint64_t uses = 0;
    LifeToken pumpOn; // the timer queue whose timer delivers while plays wait
    bool pumpArmed = false;
};

RenderBook& book() {
    static auto* b = new RenderBook;
    return *b;
}

// The soundfont's samples (over 100 MB while scores are rendered) are freed
// on the render thread, but the allocator keeps their pages: once it has let
// the soundfont go, they are handed back to the system. Done here on the main
// thread, which never waits for the low-priority thread to finish it.
void returnSoundfontMemory(RenderBook& b) {
    const std::uint64_t releases = RenderQueue::soundfontReleases();
    if (releases == b.soundfontReleasesSeen) return;
    b.soundfontReleasesSeen = releases;
    const auto start = std::chrono::steady_clock::now();
    malloc_trim(0);
    logDebug(
        "the soundfont's memory handed back in " +
        std::to_string(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()) +
        " ms");
}

void armPump() {
    RenderBook& b = book();
    App* app = App::current();
    if (!app) return;
    LifeToken queue = app->timers().token();
    bool same = !b.pumpOn.owner_before(queue) && !queue.owner_before(b.pumpOn) && !b.pumpOn.expired();
    if (b.pumpArmed && same) return;
    b.pumpOn = queue;
    b.pumpArmed = true;
    app->timers().schedule(
        app->now(), 50, 0, 0,
        [] {
            book().pumpArmed = false;
            Sound::deliverRenders();
            if (!book().waiting.empty()) armPump();
        },
        {}, false);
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
    if (origin_ != Origin::Rendered || render_ == Render::Failed) prepare();
    return lengthMs_;
}

bool Sound::ready() const {
    if (origin_ == Origin::Synthesised) return made_ || !madeAhead_;
    return origin_ != Origin::Rendered || render_ == Render::Ready || render_ == Render::Failed;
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
    deliverRenders();
    auto file = soundFileFor(key);
    if (!file.empty()) {
        if (Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str()))
            return std::shared_ptr<Sound>(new Sound(key, chunk, Origin::File));
        logWarn("sound file " + file.string() + " cannot be read (" + Mix_GetError() +
                "); using a made-up sound");
    }
    if (auto source = renderSourceFor(key)) {
        std::shared_ptr<Sound> sound(new Sound(key, nullptr, Origin::Rendered));
        sound->self_ = sound;
        sound->source_ = std::make_unique<RenderSource>(std::move(*source));
        sound->made_ = true;
        const RenderJob& job = sound->source_->job;
        if (job.kind == RenderJob::Kind::Score && job.loop)
            sound->lengthMs_ = job.lengthSeconds * 1000 * sound->source_->passes;
        const bool theme = sound->source_->theme;
        if (soundRendering() != SoundRendering::Ahead) return sound;
        // Themes are large: only their cache is filled now, and they are
        // read back when played. Jingles and voice lines are small and come
        // back at once, voices first.
        RenderJob ahead = job;
        ahead.wanted = !theme;
        forDevice(ahead);
        ahead.priority = job.kind == RenderJob::Kind::Voice ? RenderJob::VOICE
                         : theme                            ? RenderJob::THEME
                                                            : RenderJob::JINGLE;
        sound->render_ = ahead.wanted ? Render::Wanted : Render::Queued;
        sound->renderTicket_ = RenderQueue::submit(std::move(ahead));
        book().byTicket[sound->renderTicket_] = sound;
        return sound;
    }
    std::shared_ptr<Sound> sound(new Sound(key, nullptr, Origin::Synthesised));
    if (soundRendering() == SoundRendering::Ahead) {
        // Made on the render thread too: a marching army or a crowd takes
        // longer to synthesise than a frame lasts. They go before the lines
        // and jingles, all of them in about a second; one played before its
        // turn goes to the front of the queue and its play waits for it.
        sound->self_ = sound;
        sound->madeAhead_ = true;
        RenderJob job;
        job.key = key;
        job.kind = RenderJob::Kind::MadeUp;
        job.loop = isThemeKey(key);
        job.priority = RenderJob::MADE_UP;
        forDevice(job);
        sound->renderTicket_ = RenderQueue::submit(std::move(job));
        book().byTicket[sound->renderTicket_] = sound;
    }
    return sound;
}

void Sound::request() const {
    if (render_ == Render::Ready || render_ == Render::Failed) return;
    if (render_ == Render::Wanted) {
        // Rendered ahead, a jingle or a line may still wait behind hundreds
        // of others on a first start: the screen that plays it now would be
        // gone before it came.
        RenderQueue::hurry(renderTicket_);
        return;
    }
    // A prefetch still queued fills the cache; this one then reads it back.
    RenderJob job = source_->job;
    job.wanted = true;
    job.priority = RenderJob::PLAY_NOW;
    forDevice(job);
    render_ = Render::Wanted;
    renderTicket_ = RenderQueue::submit(std::move(job));
    book().byTicket[renderTicket_] = self_;
}

void Sound::adopt(RenderResult&& result) const {
    if (chunk_) return;
    if (origin_ == Origin::Synthesised) {
        // Made here in the meantime, or not wanted without a device; made
        // here if it could not be converted, so no play waits for it.
        if (made_) return;
        if (result.deviceBytes.empty() || !result.audio) {
            prepare();
            return;
        }
        // Held as made, in mono (the render doubled it for stereo); the
        // device's copy is made for a play.
        const std::vector<std::int16_t>& stereo = result.audio->samples;
        madeUp_.resize(stereo.size() / 2);
        for (std::size_t i = 0; i < madeUp_.size(); ++i)
            madeUp_[i] = stereo[2 * i];
        made_ = true;
        lengthMs_ = result.deviceBytes.size() * lengthMsPerDeviceByte();
        book().madeUp.push_back(self_);
        return;
    }
    if (result.deviceBytes.empty()) {
        fail("it cannot be converted for the sound device");
        return;
    }
    pcm_ = std::move(result.deviceBytes);
    chunk_ = Mix_QuickLoad_RAW(pcm_.data(), Uint32(pcm_.size()));
    if (!chunk_) {
        pcm_.clear();
        fail(std::string("the mixer refused it: ") + Mix_GetError());
        return;
    }
    render_ = Render::Ready;
    lengthMs_ = chunkMs(chunk_) * source_->passes;
    (source_->theme ? book().resident : book().residentLines).push_back(self_);
}

void Sound::fail(const std::string& error) const {
    logWarn("sound \"" + key_ + "\" cannot be rendered (" + error + "); using a made-up sound");
    render_ = Render::Failed;
    made_ = false;
    prepare();
}

bool Sound::inUse() const {
    if (!chunk_ || !AudioOutput::isOpen()) return false;
    for (int ch = 0; ch < AudioOutput::CHANNELS; ++ch) {
        if (!Mix_Playing(ch)) continue;
        Mix_Chunk* playing = Mix_GetChunk(ch);
        if (playing == chunk_) return true;
        if (playing && playing->abuf >= chunk_->abuf && playing->abuf < chunk_->abuf + chunk_->alen)
            return true;
    }
    return false;
}

// A rendered sound not playing gives its memory back; it is read from the
// cache again when it is next played (a made-up one is made again from its
// samples).
void Sound::release() const {
    if (!chunk_ || inUse()) return;
    for (int ch = 0; ch < AudioOutput::CHANNELS; ++ch) {
        AudioOutput::Slot* s = AudioOutput::slot(ch);
        if (s->offsetChunk && s->offsetChunk->abuf >= chunk_->abuf &&
            s->offsetChunk->abuf < chunk_->abuf + chunk_->alen) {
            Mix_FreeChunk(s->offsetChunk);
            s->offsetChunk = nullptr;
        }
    }
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    pcm_ = {};
    if (origin_ == Origin::Rendered) render_ = Render::OnDisk;
}

void Sound::setResidentLineBytes(std::size_t bytes) {
    book().residentLineBytes = bytes;
}

void Sound::setResidentMadeUpBytes(std::size_t bytes) {
    book().residentMadeUpBytes = bytes;
}

std::size_t Sound::madeUpBytesHeld() {
    std::size_t bytes = 0;
    for (const auto& w : book().madeUp)
        if (auto s = w.lock()) bytes += s->madeUp_.size() * sizeof(std::int16_t) + s->pcm_.size();
    return bytes;
}

void Sound::expandMadeUp() const {
    if (chunk_ || madeUp_.empty()) return;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels)) return;
    // As the render thread converts it: the mono samples doubled, then to
    // the device's format.
    RenderedAudio stereo;
    stereo.samples.resize(madeUp_.size() * 2);
    for (std::size_t i = 0; i < madeUp_.size(); ++i)
        stereo.samples[2 * i] = stereo.samples[2 * i + 1] = madeUp_[i];
    pcm_ = inDeviceFormat(stereo, freq, channels, format);
    if (pcm_.empty()) return;
    chunk_ = Mix_QuickLoad_RAW(pcm_.data(), Uint32(pcm_.size()));
    if (!chunk_) {
        pcm_ = {};
        return;
    }
    book().expandedMadeUp.push_back(self_);
}

std::size_t Sound::renderedBytesHeld() {
    std::size_t bytes = 0;
    for (const auto* list : {&book().resident, &book().residentLines})
        for (const auto& w : *list)
            if (auto s = w.lock()) bytes += s->pcm_.size();
    return bytes;
}

void Sound::deliverRenders() {
    RenderBook& b = book();
    returnSoundfontMemory(b);
    std::vector<RenderResult> results = RenderQueue::collect();
    // The render thread's buffers, freed, stay with the process until the
    // heap is trimmed: once it has nothing left to do, they go back.
    if (!results.empty()) b.trimWhenIdle = true;
    for (RenderResult& r : results) {
        auto found = b.byTicket.find(r.ticket);
        if (found == b.byTicket.end()) continue;
        std::shared_ptr<const Sound> sound = found->second.lock();
        b.byTicket.erase(found);
        if (!sound || !AudioOutput::isOpen()) continue;
        if (r.audio)
            sound->adopt(std::move(r));
        else if (!r.error.empty())
            sound->fail(r.error);
        else if (sound->render_ == Render::Queued)
            sound->render_ = Render::OnDisk;
    }
    // Plays that waited for their sound start it now, on their own channel.
    std::vector<Waiting> still;
    for (const Waiting& w : b.waiting) {
        auto sound = w.sound.lock();
        const AudioOutput::Slot* s = AudioOutput::slot(w.channel);
        bool holding = sound && s && s->serial == w.serial && s->stoppedAtMs == -1 && AudioOutput::isOpen() &&
                       Mix_Playing(w.channel) && Mix_GetChunk(w.channel) == silence();
        if (!holding) continue;
        if (!sound->ready()) {
            still.push_back(w);
            continue;
        }
        sound->expandMadeUp();
        Mix_Chunk* view = nullptr;
        Mix_Chunk* from = sound->source(w.startMs, view);
        if (!from) {
            Mix_HaltChannel(w.channel);
            continue;
        }
        AudioOutput::Slot* slot = AudioOutput::slot(w.channel);
        slot->offsetChunk = view;
        slot->plays = std::max(1, w.plays);
        slot->lengthMs = sound->lengthMs_;
        int passes = sound->source_ ? sound->source_->passes : 1;
        Mix_PlayChannel(w.channel, from, slot->plays * passes - 1);
        slot->startTicks = SDL_GetTicks64();
        AudioOutput::applyLevel(w.channel); // a new play on a channel drops its panning
    }
    b.waiting = std::move(still);
    // Only the most recently played themes stay in memory.
    std::erase_if(b.resident, [](const std::weak_ptr<const Sound>& w) {
        auto s = w.lock();
        return !s || !s->chunk_;
    });
    while (int(b.resident.size()) > RESIDENT_THEMES) {
        auto oldest =
            std::min_element(b.resident.begin(), b.resident.end(), [](const auto& x, const auto& y) {
                auto a = x.lock(), c = y.lock();
                bool aBusy = a->inUse(), cBusy = c->inUse();
                if (aBusy != cBusy) return !aBusy;
                return a->lastUse_ < c->lastUse_;
            });
        auto s = oldest->lock();
        if (s->inUse()) break;
        s->release();
        b.resident.erase(oldest);
        b.trimWhenIdle = true;
    }
    // Jingles and voice lines go back to the cache; a made-up sound keeps
    // its mono samples (its device copy is small: no trim for it).
    releaseLeastPlayed(b.residentLines, b.residentLineBytes, true);
    std::erase_if(b.madeUp, [](const std::weak_ptr<const Sound>& w) { return w.expired(); });
    releaseLeastPlayed(b.expandedMadeUp, b.residentMadeUpBytes, false);
    if (b.trimWhenIdle && !RenderQueue::busy()) {
        b.trimWhenIdle = false;
        malloc_trim(0);
    }
}

// Sounds of a list beyond its budget, least recently played first, let go
// of their device copies; those playing stay.
void Sound::releaseLeastPlayed(std::vector<std::weak_ptr<const Sound>>& list, std::size_t budget, bool trim) {
    std::erase_if(list, [](const std::weak_ptr<const Sound>& w) {
        auto s = w.lock();
        return !s || !s->chunk_;
    });
    std::size_t held = 0;
    for (const auto& w : list)
        held += w.lock()->pcm_.size();
    if (held <= budget) return;
    std::vector<std::shared_ptr<const Sound>> idle;
    for (const auto& w : list)
        if (auto s = w.lock(); !s->inUse()) idle.push_back(s);
    std::sort(idle.begin(), idle.end(),
              [](const auto& x, const auto& y) { return x->lastUse_ < y->lastUse_; });
    for (const auto& s : idle) {
        if (held <= budget) break;
        held -= s->pcm_.size();
        s->release();
        if (trim) book().trimWhenIdle = true;
    }
    std::erase_if(list, [](const std::weak_ptr<const Sound>& w) { return !w.lock()->chunk_; });
}

// The chunk to play from `startMs` on: the sound itself, or a view into it
// (then owned by the channel). Null when nothing is left to play.
Mix_Chunk* Sound::source(double startMs, Mix_Chunk*& view) const {
    view = nullptr;
    if (!chunk_) return nullptr;
    const double single = chunkMs(chunk_);
    startMs = std::clamp(startMs, 0.0, lengthMs_);
    if (startMs <= 0) return chunk_;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    int frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8);
    Uint32 offset = Uint32(std::min(startMs, single) * freq / 1000.0) * Uint32(frameBytes);
    if (offset >= chunk_->alen) return nullptr;
    view = Mix_QuickLoad_RAW(chunk_->abuf + offset, chunk_->alen - offset);
    return view;
}

std::optional<SoundChannel> Sound::play(double startMs, int plays, double volume, double pan) const {
    if (!AudioOutput::isOpen()) return std::nullopt;
    deliverRenders();
    lastUse_ = ++book().uses;
    if (!ready()) {
        if (origin_ == Origin::Rendered)
            request();
        else
            RenderQueue::hurry(renderTicket_);
        if (startMs > lengthMs_ && lengthMs_ > 0) return std::nullopt;
        std::uint64_t serial = 0;
        int ch = AudioOutput::start(silence(), {1 << 30, startMs, lengthMs_, volume, pan}, nullptr, serial);
        if (ch < 0) return std::nullopt;
        book().waiting.push_back({self_, ch, serial, plays, startMs});
        armPump();
        return SoundChannel(ch, serial);
    }
    prepare();
    expandMadeUp();
    if (!chunk_) return std::nullopt;
    if (startMs >= lengthMs_ && startMs > 0) return std::nullopt;
    Mix_Chunk* view = nullptr;
    Mix_Chunk* from = source(startMs, view);
    if (!from) return std::nullopt;
    int passes = (origin_ == Origin::Rendered && render_ == Render::Ready) ? source_->passes : 1;
    std::uint64_t serial = 0;
    int ch = AudioOutput::start(
        from, {std::max(1, plays) * passes, std::clamp(startMs, 0.0, lengthMs_), lengthMs_, volume, pan},
        view, serial);
    if (ch < 0) {
        if (view) Mix_FreeChunk(view);
        return std::nullopt;
    }
    if (passes > 1) AudioOutput::slot(ch)->plays = std::max(1, plays);
    return SoundChannel(ch, serial);
}

} // namespace platform
