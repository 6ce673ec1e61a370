#pragma once
#include <memory>

// Plays every sound of the game by key. This is the part start-up and
// suspend rely on (application-wide stop, mute and volume); the sound table
// and playback by key grow from here.
class SoundManager {
public:
    virtual ~SoundManager() = default;

    // The single instance, made on the first call.
    static std::shared_ptr<SoundManager> getInstance();

    // Stops every sound of the application at once.
    virtual void stopAllSounds() {}
    // Sets every playing sound to 0, or back to its own volume.
    virtual void muteAll(bool mute = true) { muted_ = mute; }
    // Re-levels every playing sound.
    virtual void setGlobalVolume(double volume) { globalVolume_ = volume; }

    bool muted() const { return muted_; }
    double globalVolume() const { return globalVolume_; }

protected:
    SoundManager() = default;

private:
    bool muted_ = false;
    double globalVolume_ = 1;
};
