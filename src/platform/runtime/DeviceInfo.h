#pragma once
#include <string>

namespace platform {

// What the machine says about itself; the game picks its profile from it.
// Read from the machine at start-up; tests replace it.
struct DeviceInfo {
    std::string manufacturer;
    std::string osName;
    int screenResolutionX = 1920;
    int screenResolutionY = 1080;
    bool installedApplication = true;

    static DeviceInfo detect();
};

} // namespace platform
