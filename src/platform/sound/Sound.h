#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/sound/SoundChannel.h"

struct Mix_Chunk;

namespace platform {

// A sound held in memory under its key, from `<asset root>/sounds/<key>.ogg`
// or `.wav` (themes from `music/`), else synthesised from the key so that
// every key is audible and distinct.
class Sound {
public:
    enum class Origin { File, Synthesised, Silent };

    // Never null. Without an audio device the sound is silent and every play
    // gets no channel. A recording is read at once; a made-up sound is made
    // on its first use (play, lengthMs or prepare) and then held.
    static std::shared_ptr<Sound> load(const std::string& key);
    // Makes a made-up sound now, so its first play does not wait for it.
    void prepare() const;
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::string& key() const { return key_; }
    Origin origin() const { return origin_; }
    double lengthMs() const;

    // Starts a playback `startMs` into the sound, `plays` times in a row (1 or
    // less: once), at `volume` 0..1 and `pan` −1..1. No channel when none is
    // free or there is no audio device.
    std::optional<SoundChannel> play(double startMs = 0, int plays = 1, double volume = 1,
                                     double pan = 0) const;

private:
    Sound(std::string key, Mix_Chunk* chunk, Origin origin);
    std::string key_;
    mutable Mix_Chunk* chunk_ = nullptr;
    Origin origin_;
    mutable double lengthMs_ = 0;
    mutable bool made_ = false;
};

using SoundPtr = std::shared_ptr<Sound>;

} // namespace platform
