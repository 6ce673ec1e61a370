#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound/SoundChannel.h"

struct Mix_Chunk;

namespace platform {

struct RenderSource;
struct RenderResult;

// A sound held in memory under its key, from `<asset root>/sounds/<key>.ogg`
// or `.wav` (themes from `music/`); else rendered from its score or its
// voice line (SoundSources.h); else synthesised from the key, so that every
// key is audible and distinct.
class Sound {
public:
    enum class Origin { File, Rendered, Synthesised, Silent };

    // Never null. Without an audio device the sound is silent and every play
    // gets no channel. A recording is read at once; a rendered sound is
    // queued for the render thread (a theme only into the cache, read back
    // when it is played); a made-up sound is made on its first use (play,
    // lengthMs or prepare) and then held.
    static std::shared_ptr<Sound> load(const std::string& key);
    // Makes a made-up sound now, so its first play does not wait for it
    // (when sounds are rendered ahead, the render thread makes it at load,
    // and a play before it is made waits for it there, not in the frame).
    void prepare() const;
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::string& key() const { return key_; }
    Origin origin() const { return origin_; }
    // A rendered sound's length is known from its score before it is made;
    // a voice line's only once it is made (0 until then).
    double lengthMs() const;
    // Whether the audio is in memory: always for a recording, for a rendered
    // sound or a made-up one made ahead once its render has come back.
    bool ready() const;
    // A rendered sound that could not be made plays its made-up sound.
    bool fellBack() const { return render_ == Render::Failed; }

    // Starts a playback `startMs` into the sound, `plays` times in a row (1 or
    // less: once), at `volume` 0..1 and `pan` −1..1. No channel when none is
    // free or there is no audio device. A rendered sound not yet made starts
    // silent on its channel and sounds from its beginning as soon as it is.
    std::optional<SoundChannel> play(double startMs = 0, int plays = 1, double volume = 1,
                                     double pan = 0) const;

    // Hands finished renders to their sounds and starts the plays that waited
    // for them. Main thread; every play does it too, and while a play waits
    // the running App's clock does it every 50 ms.
    static void deliverRenders();
    // How many rendered themes stay in memory, those playing first: one
    // playing and the last one played (some 5-12 MB each); the others are
    // read back from the cache when they are next played.
    static constexpr int RESIDENT_THEMES = 2;
    // How much of the decoded jingles and voice lines stays in memory when
    // not playing (the most recently played); the others are read back from
    // the cache when they are next played. All of them together would hold
    // some 50 MB for the whole run.
    static constexpr std::size_t RESIDENT_LINE_BYTES = 8u << 20;
    static void setResidentLineBytes(std::size_t bytes); // tests
    // The decoded audio the rendered sounds hold now, in bytes.
    static std::size_t renderedBytesHeld();
    // Made-up sounds made ahead are held as their mono samples (half the
    // device's stereo); a play makes the device's copy, which stays while
    // the most recently played of them hold under this many bytes.
    static constexpr std::size_t RESIDENT_MADE_UP_BYTES = 2u << 20;
    static void setResidentMadeUpBytes(std::size_t bytes); // tests
    // The made-up sounds' audio held now: mono samples and device copies.
    static std::size_t madeUpBytesHeld();

private:
    enum class Render { None, Queued, Wanted, OnDisk, Ready, Failed };

    Sound(std::string key, Mix_Chunk* chunk, Origin origin);
    void request() const;
    void adopt(RenderResult&& result) const;
    void fail(const std::string& error) const;
    bool inUse() const;
    void release() const;
    Mix_Chunk* source(double startMs, Mix_Chunk*& view) const;
    static void releaseLeastPlayed(std::vector<std::weak_ptr<const Sound>>& list, std::size_t budget,
                                   bool trim);
    // Makes the device's copy of a made-up sound held as mono samples.
    void expandMadeUp() const;

    std::string key_;
    mutable Mix_Chunk* chunk_ = nullptr;
    Origin origin_;
    mutable double lengthMs_ = 0;
    mutable bool made_ = false;
    bool madeAhead_ = false;                 // a made-up sound queued for the render thread
    mutable std::uint64_t renderTicket_ = 0; // the render last asked for, to hurry it
    // Rendered sounds only.
    std::unique_ptr<RenderSource> source_;
    mutable std::vector<std::uint8_t> pcm_; // the chunk's samples, in the device's format
    // A made-up sound made ahead: its mono samples at RenderedAudio::RATE.
    mutable std::vector<std::int16_t> madeUp_;
    mutable Render render_ = Render::None;
    mutable std::uint64_t lastUse_ = 0;
    std::weak_ptr<const Sound> self_;
};

using SoundPtr = std::shared_ptr<Sound>;

} // namespace platform
