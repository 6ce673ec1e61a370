#pragma once
#include <functional>
#include <vector>

#include "com/game/GlobalVars.h"

namespace testsupport {

// The settings that only change what is shown or heard: one seed plays one
// game whichever way they stand. A later setting of that kind joins this list.
struct Presentation {
    const char* name;
    std::function<void(bool on)> set;
};

inline const std::vector<Presentation>& presentations() {
    static const std::vector<Presentation> all{
        {"voice", [](bool on) { GlobalVars::voiceOn = on; }},
        {"sound", [](bool on) { GlobalVars::soundOn = on; }},
        {"music", [](bool on) { GlobalVars::musicOn = on; }},
        {"fancy effects", [](bool on) { GlobalVars::fancyEffectsOn = on; }},
        {"particles", [](bool on) { GlobalVars::particlesOn = on; }},
        {"weather", [](bool on) { GlobalVars::weatherFXOn = on; }},
        {"transitions", [](bool on) { GlobalVars::transitionsOn = on; }},
        {"province names", [](bool on) { GlobalVars::showProvinceNames = on; }},
    };
    return all;
}

} // namespace testsupport
