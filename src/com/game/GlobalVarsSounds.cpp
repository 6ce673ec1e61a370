/*
 * Stores the shared sound manager, then registers each key in the order SoundKeys lists.
 */
#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/SoundKeys.h"
#include "com/twsTools/utils/SoundManager.h"

void GlobalVars::initSounds() {
    gameSounds = SoundManager::getInstance();
    for (const std::string& key : SoundKeys::registrationOrder())
        gameSounds->addSound(key);
}
