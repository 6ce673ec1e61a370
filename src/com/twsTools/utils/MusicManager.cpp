#include "com/twsTools/utils/MusicManager.h"

#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/SoundManager.h"

void MusicManager::changeGameMusic(const std::string& musicTheme, int repeatPlays, double musicVol,
                                   double fadeTime, bool force) {
    // The world map and the land battle re-arm their rotation after their own
    // call; any other change of theme ends it.
    GlobalVars::battleMusicTimeout.cancel();
    if (!GlobalVars::musicOn) return;
    if (currentTheme == musicTheme && !force) return;

    if (lastTheme && lastTheme->empty())
        lastTheme = musicTheme;
    else
        lastTheme = currentTheme;
    currentTheme = musicTheme;

    auto sounds = GlobalVars::gameSounds;
    if (!sounds) return;
    const std::string outgoing = lastTheme.value_or("");
    if (fadeTime == 0) {
        sounds->stopSound(outgoing);
        sounds->playSound(musicTheme, GlobalVars::musicVolume * musicVol, repeatPlays);
    } else if (outgoing == musicTheme) {
        // Fading a theme into itself would end with its own delayed stop
        // silencing it: start it afresh instead, rising from silence, with no
        // stop to follow.
        sounds->stopSound(musicTheme);
        sounds->crossFade("", musicTheme, fadeTime, repeatPlays);
    } else {
        sounds->crossFade(outgoing, musicTheme, fadeTime, repeatPlays);
    }
}

void MusicManager::fadeOutGameMusic(double fadeTime) {
    if (!currentTheme || currentTheme->empty()) return;
    auto sounds = GlobalVars::gameSounds;
    if (!sounds) return;
    if (fadeTime == 0)
        sounds->stopSound(*currentTheme);
    else
        sounds->fadeOutSound(*currentTheme);
}
