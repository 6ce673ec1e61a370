/*
 * Swaps whole words in one pass from left to right, and can do so in place for the text fields of
 * a clip.
 */
#include "com/game/misc/DeviceWords.h"

#include "com/game/GlobalVars.h"
#include "com/game/misc/GameProfile.h"
#include "platform/assets/Clip.h"

#include <cctype>

namespace {
bool letter(char c) {
    // The cast matters for bytes above 127: a negative char passed to isalpha is undefined
    // behaviour.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
} // namespace

std::string DeviceWords::forPointer(const std::string& text) {
    if (GlobalVars::gameProfile != GameProfile::DESKTOP) return text;
    std::string out;
    // Each swap adds two characters, so the extra 8 cover four swaps without a reallocation.
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        const bool wordStart = i == 0 || !letter(text[i - 1]);
        const bool tap = text.compare(i, 3, "Tap") == 0 || text.compare(i, 3, "tap") == 0;
        // Neither neighbour may be a letter: "Tap!" changes, while "Tape" and "retap" stay.
        if (wordStart && tap && (i + 3 == text.size() || !letter(text[i + 3]))) {
            out += text[i] == 'T' ? "Click" : "click";
            i += 3;
            continue;
        }
        out += text[i++];
    }
    return out;
}

void DeviceWords::onClip(platform::Clip& clip) {
    for (const std::string& field : clip.textNames())
        clip.setText(field, forPointer(clip.textOf(field)));
}
