#include "com/twsTools/utils/SoundManager.h"

std::shared_ptr<SoundManager> SoundManager::getInstance() {
    struct Made : SoundManager {};
    static std::shared_ptr<SoundManager> instance = std::make_shared<Made>();
    return instance;
}
