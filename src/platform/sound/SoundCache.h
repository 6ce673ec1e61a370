#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sound/RenderedAudio.h"

namespace platform {

// Rendered scores and voice lines kept between runs, so each costs its
// render once: one Ogg Vorbis file per key (a seventh of the samples' size),
// named by the key and a fingerprint of everything the render depends on (the
// score or the line, the soundfont or the voice), so a change of either
// renders anew.
class SoundCache {
public:
    static constexpr const char* EXTENSION = ".ogg";
    // $XDG_CACHE_HOME/brassmoor-crusader-vantor/sound (default under ~/.cache).
    static std::filesystem::path folder();
    static std::filesystem::path fileFor(const std::filesystem::path& folder, const std::string& key,
                                         std::uint64_t fingerprint);
    // Nothing when the file is missing, damaged, cut short or is not one we
    // wrote for the key: it is then rendered again.
    static std::optional<RenderedAudio> read(const std::filesystem::path& file, const std::string& key);
    // Written whole or not at all; the key's files of other fingerprints go,
    // and so do the uncompressed files of earlier versions.
    static bool write(const std::filesystem::path& file, const std::string& key, const RenderedAudio& audio);
};

// FNV-1a over the parts, a separator between them.
std::uint64_t fingerprintOf(std::initializer_list<std::string_view> parts);

} // namespace platform
