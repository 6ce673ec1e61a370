#pragma once
#include <string>

// What the runtime tells about the machine, as device classification needs it.
struct DeviceFacts {
    std::string manufacturer;  // e.g. "Linux", "Android Linux", "iOS"
    std::string os;            // the operating system's name, e.g. "Linux 6.1"
    bool installedApp = true;  // runs as an installed application, not in a browser
    int screenResolutionX = 0; // the display's resolution in pixels
    int screenResolutionY = 0;
};
