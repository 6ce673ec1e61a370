#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/SoundManager.h"

// The sound manager as the game rules see it: it keeps every key played and
// stopped, and plays nothing.
class SoundRecorder : public SoundManager {
public:
    std::vector<std::string> played;
    std::vector<std::string> stopped;
    std::vector<double> volumes;

    void playSound(const std::string& id, double volume = 1, int repetitions = 0,
                   double panning = 0) override {
        (void)repetitions;
        (void)panning;
        played.push_back(id);
        volumes.push_back(volume);
    }
    void stopSound(const std::string& id) override { stopped.push_back(id); }
    // How many keys had been played when everything was last stopped (-1: never).
    long playedAtStopAll = -1;
    void stopAllSounds() override { playedAtStopAll = static_cast<long>(played.size()); }

    bool wasPlayed(const std::string& id) const {
        return std::find(played.begin(), played.end(), id) != played.end();
    }
    bool wasStopped(const std::string& id) const {
        return std::find(stopped.begin(), stopped.end(), id) != stopped.end();
    }
    // Where a key was first played; -1 when it never was.
    long firstPlayed(const std::string& id) const {
        const auto it = std::find(played.begin(), played.end(), id);
        return it == played.end() ? -1 : static_cast<long>(it - played.begin());
    }
};

// Installs a recording sound manager for the life of the guard.
class SoundsGuard {
public:
    SoundsGuard() : previous_(GlobalVars::gameSounds) { GlobalVars::gameSounds = sounds; }
    ~SoundsGuard() { GlobalVars::gameSounds = previous_; }
    SoundsGuard(const SoundsGuard&) = delete;
    SoundsGuard& operator=(const SoundsGuard&) = delete;

    std::shared_ptr<SoundRecorder> sounds = std::make_shared<SoundRecorder>();

private:
    std::shared_ptr<SoundManager> previous_;
};
