/*
 * Keeps two tables by key: the loaded sounds, and the playback last started for each. playSound
 * reads the first and writes the second; stopping, fading and levelling work on the second alone.
 * A record pairs a channel with the volume it should have, which lets a mute be undone. Fades
 * combine tweenVolume with stopLater over the same duration, and without a running App both act at
 * once.
 */
#include "com/twsTools/utils/SoundManager.h"

#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/MusicManager.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/sound/AudioOutput.h"

namespace {
// A change of level always centres the pan.
void level(PlayingSoundRecord& record, double volume) {
    record.channel.setVolume(volume);
    record.channel.setPan(0);
}
} // namespace

std::shared_ptr<SoundManager> SoundManager::getInstance() {
    // The constructor is protected, so make_shared cannot call it directly; this local subclass
    // can.
    struct Made : SoundManager {};
    // Lives until the process ends and is never destroyed: its sounds must
    // not be freed after the sound output has gone at exit.
    static auto* instance = new std::shared_ptr<SoundManager>(std::make_shared<Made>());
    return *instance;
}

void SoundManager::addSound(const std::string& key) {
    if (key.empty()) {
        platform::logWarn("a sound without a name cannot be registered");
        return;
    }
    sounds[key] = platform::Sound::load(key);
}

void SoundManager::playSound(const std::string& id, double volume, int repetitions, double panning) {
    auto found = sounds.find(id);
    if (found == sounds.end()) return;
    auto channel = found->second->play(0, std::max(1, repetitions), volume, panning);
    // Without a channel, the record of an earlier playback stays in place.
    if (!channel) return;
    currPlayingSounds[id] = std::make_shared<PlayingSoundRecord>(PlayingSoundRecord{*channel, volume});
}

void SoundManager::stopSound(const std::string& id) {
    auto found = currPlayingSounds.find(id);
    if (found == currPlayingSounds.end()) return;
    found->second->channel.stop();
    currPlayingSounds.erase(found);
}

void SoundManager::fadeOutSound(const std::string& fadeOutId, double tweenDuration, int fadeInRepetitions) {
    if (!soundIsPlaying(fadeOutId)) playSound(fadeOutId, 0, fadeInRepetitions);
    tweenVolume(fadeOutId, 0, tweenDuration);
    stopLater(fadeOutId, tweenDuration);
}

void SoundManager::crossFade(const std::string& fadeOutId, const std::string& fadeInId, double tweenDuration,
                             int fadeInRepetitions) {
    if (!soundIsPlaying(fadeInId)) playSound(fadeInId, 0, fadeInRepetitions);
    tweenVolume(fadeOutId, 0, tweenDuration);
    tweenVolume(fadeInId, GlobalVars::musicVolume, tweenDuration);
    stopLater(fadeOutId, tweenDuration);
}

void SoundManager::setGlobalVolume(double volume) {
    std::optional<std::string> theme;
    if (GlobalVars::musicManager) theme = GlobalVars::musicManager->currentTheme;
    for (auto& [key, record] : currPlayingSounds) {
        // The new level is stored as well, so a later muteAll(false) returns to it. An empty theme
        // equals no key, and every record then takes the given volume.
        record->volume = theme == key ? GlobalVars::musicVolume : volume;
        level(*record, record->volume);
    }
}

void SoundManager::muteAll(bool mute) {
    for (auto& [key, record] : currPlayingSounds)
        level(*record, mute ? 0 : record->volume);
}

void SoundManager::stopAllSounds() {
    platform::AudioOutput::stopAll();
}

bool SoundManager::soundIsPlaying(const std::string& id) const {
    return currPlayingSounds.count(id) > 0;
}

const PlayingSoundRecord* SoundManager::playingRecord(const std::string& id) const {
    auto found = currPlayingSounds.find(id);
    return found == currPlayingSounds.end() ? nullptr : found->second.get();
}

platform::SoundPtr SoundManager::sound(const std::string& key) const {
    auto found = sounds.find(key);
    return found == sounds.end() ? nullptr : found->second;
}

void SoundManager::tweenVolume(const std::string& id, double target, double seconds) {
    auto found = currPlayingSounds.find(id);
    if (found == currPlayingSounds.end()) return;
    std::shared_ptr<PlayingSoundRecord> record = found->second;
    // Both lambdas share ownership of the record, so the fade can finish even after the key is
    // stopped or played anew and the table has let go of it.
    auto set = [record](double v) {
        record->volume = v;
        level(*record, v);
    };
    platform::App* app = platform::App::current();
    if (!app) {
        set(target); // no frame clock to fade on
        return;
    }
    app->juggler().tweenValue(
        record.get(), seconds, [record] { return record->volume; }, set, target);
}

void SoundManager::stopLater(const std::string& id, double seconds) {
    platform::App* app = platform::App::current();
    if (!app) {
        stopSound(id);
        return;
    }
    // The lambda holds a bare this, so the call is tied to the token of life_, a member of this
    // manager.
    app->juggler().delayedCall(seconds, life_.token(), [this, id] { stopSound(id); });
}
