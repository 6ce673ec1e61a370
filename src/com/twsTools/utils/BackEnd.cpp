#include "com/twsTools/utils/BackEnd.h"

#include "com/game/GlobalVars.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Storage.h"

void BackEnd::saveSettings() {
    using G = GlobalVars;
    platform::Storage storage;
    platform::KeyValueStore store = storage.openStore(G::gameName + "Settings");
    store.set("characterIDCounter", G::characterIDCounter);
    store.set("soundVolume", G::soundVolume);
    store.set("musicVolume", G::musicVolume);
    store.set("soundOn", G::soundOn);
    store.set("musicOn", G::musicOn);
    store.set("voiceOn", G::voiceOn);
    store.set("transitionsOn", G::transitionsOn);
    store.set("particlesOn", G::particlesOn);
    store.set("scaleStretchOn", G::scaleStretchOn);
    store.set("particlesMax", G::particlesMax);
    store.set("weatherFXOn", G::weatherFXOn);
    store.set("advertisingOn", G::advertisingOn);
    store.set("fancyEffectsOn", G::fancyEffectsOn);
    store.set("runFullScreen", G::runFullScreen);
    store.set("firstSetup", G::firstSetup);
    store.set("totalTimesPlayed", G::totalTimesPlayed);
    store.set("showProvinceNames", G::showProvinceNames);
    store.set("leaderIconType", G::leaderIconType);
    store.set("mapStyle", G::mapStyle);
    store.set("turnSpeed", G::turnSpeed);
    store.set("maxChapter", G::maxChapter);
    platform::StoreValue::List achievements;
    for (const auto& id : G::achievements)
        achievements.emplace_back(id);
    store.set("achievements", std::move(achievements));
    store.set("verticalButtons", G::verticalButtons);
    if (!store.flush()) platform::logWarn("The settings could not be written; the previous ones are kept.");
}
