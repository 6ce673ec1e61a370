/*
 * Fills a DeviceInfo from uname and, if SDL's video subsystem is already up, the desktop mode of
 * display 0; otherwise the struct's default resolution of 1920 by 1080 stays.
 */
#include "platform/runtime/DeviceInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

namespace platform {

DeviceInfo DeviceInfo::detect() {
    DeviceInfo d;
    utsname u{};
    if (uname(&u) == 0) {
        d.manufacturer = std::string(u.sysname);
        d.osName = std::string(u.sysname) + " " + u.release;
    } else {
        d.manufacturer = "Linux";
        d.osName = "Linux";
    }
    SDL_DisplayMode mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        d.screenResolutionX = mode.w;
        d.screenResolutionY = mode.h;
    }
    return d;
}

} // namespace platform
