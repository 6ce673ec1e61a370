#pragma once
#include <string>

namespace platform {
class Clip;
}

// The player's words for pointing at the screen: a finger taps on a phone,
// a mouse clicks on the desktop. Texts written with "Tap" read right on both.
class DeviceWords {
public:
    DeviceWords() = delete;
    // "Tap"/"tap" as a word becomes "Click"/"click" on the desktop profile.
    static std::string forPointer(const std::string& text);
    // The same over every text field of a drawn card.
    static void onClip(platform::Clip& clip);
};
