#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sound/RenderedAudio.h"

namespace platform {

// Rendered scores and voice lines kept between runs, so each costs its
// render once: one WAVE file per key, named by the key and a fingerprint of
// everything the render depends on (the score or the line, the soundfont or
// the voice), so a change of either renders anew.
class SoundCache {
public:
    // $XDG_CACHE_HOME/brassmoor-crusader-vantor/sound (default under ~/.cache).
    static std::filesystem::path folder();
    static std::filesystem::path fileFor(const std::filesystem::path& folder, const std::string& key,
                                         std::uint64_t fingerprint);
    // Nothing when the file is missing or is not one we wrote.
    static std::optional<RenderedAudio> read(const std::filesystem::path& file);
    // Written whole or not at all; the key's files of other fingerprints go.
    static bool write(const std::filesystem::path& file, const std::string& key, const RenderedAudio& audio);
};

// FNV-1a over the parts, a separator between them.
std::uint64_t fingerprintOf(std::initializer_list<std::string_view> parts);

} // namespace platform
