#pragma once
#include <string>

// The device profiles chosen at start-up; the chosen one is held in
// GlobalVars::gameProfile.
class GameProfile {
public:
    GameProfile() = delete;
    static inline const std::string IOS = "ios";
    static inline const std::string ANDROID = "android";
    static inline const std::string DESKTOP = "desktop";
};
