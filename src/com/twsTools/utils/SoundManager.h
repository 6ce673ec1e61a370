#pragma once
#include <map>
#include <memory>
#include <string>

#include "com/twsTools/utils/PlayingSoundRecord.h"
#include "platform/runtime/Lifetime.h"
#include "platform/sound/Sound.h"

// Plays every sound effect, voice line and theme of the game by key. For each
// key it remembers the last playback it started, so the key can later be
// stopped, faded or re-levelled. It never consults the player's sound
// switches: the screens do. Volumes are 0 to 1, pans -1 to 1, durations in
// seconds; fades and their delayed stops run on the frame clock.
class SoundManager {
public:
    virtual ~SoundManager() = default;

    // The single instance, made with both tables empty on the first call.
    static std::shared_ptr<SoundManager> getInstance();

    // Loads the library sound named by the key and files it under the key; a
    // second call replaces the entry with a fresh load.
    virtual void addSound(const std::string& key);
    // A new playback of the key from its start, `repetitions` times in a row
    // (1 or less: once), at `volume` as given and `panning`. An earlier
    // playback of the key plays on, but is no longer tracked.
    virtual void playSound(const std::string& id, double volume = 1, int repetitions = 0, double panning = 0);
    // Stops the key's tracked playback and forgets it.
    virtual void stopSound(const std::string& id);
    // Fades the key to silence over the duration, then stops it. A key not
    // playing is first started silent, so there is something to stop.
    virtual void fadeOutSound(const std::string& fadeOutId, double tweenDuration = 2,
                              int fadeInRepetitions = 1);
    // Fades the outgoing key out and the incoming one in to the music volume
    // (started silent unless it is tracked already), then stops the outgoing.
    virtual void crossFade(const std::string& fadeOutId, const std::string& fadeInId,
                           double tweenDuration = 2, int fadeInRepetitions = 1);
    // Re-levels every tracked playback: the current theme to the music volume,
    // every other key to `volume`.
    virtual void setGlobalVolume(double volume);
    // Every tracked playback to 0, or back to its own volume.
    virtual void muteAll(bool mute = true);
    // Stops every sound of the application at once; the keys stay tracked.
    virtual void stopAllSounds();

    // Whether the key has a tracked playback (it may have ended by itself).
    bool soundIsPlaying(const std::string& id) const;
    bool isRegistered(const std::string& key) const { return sounds.count(key) > 0; }
    std::size_t registeredCount() const { return sounds.size(); }
    // The key's tracked playback, or null.
    const PlayingSoundRecord* playingRecord(const std::string& id) const;
    // The sound registered under the key, or null.
    platform::SoundPtr sound(const std::string& key) const;

protected:
    SoundManager() = default;

private:
    // Moves the key's tracked volume linearly to `target`, one step a frame;
    // the fade keeps to the playback tracked when it began.
    void tweenVolume(const std::string& id, double target, double seconds);
    // Stops the key after `seconds` on the frame clock, whatever playback it
    // has by then.
    void stopLater(const std::string& id, double seconds);

    std::map<std::string, platform::SoundPtr> sounds;
    std::map<std::string, std::shared_ptr<PlayingSoundRecord>> currPlayingSounds;
    platform::Lifetime life_;
};
