/*
 * Stores rendered audio as Ogg Vorbis files in a per-user cache folder, one file for a key and a
 * 64-bit hash of the inputs its caller names. The file name is the only index: fingerprintOf and
 * fileFor build it, and read and write take the resulting path. Changed inputs give another name,
 * so an outdated render is simply not found, and the next write for that key deletes it.
 */
#include "platform/sound/SoundCache.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/sound/OggVorbis.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
constexpr std::size_t HEX = 16;

// `<key>.<fingerprint>.<ext>`: the name our files are written under.
bool namedLikeOurs(const std::string& name, const std::string& ext) {
    // A dot, 16 digits and the extension: 21 characters for ".wav", so a name needs at least 22,
    // which leaves one or more for the key.
    const std::size_t tail = 1 + HEX + ext.size();
    if (name.size() <= tail || !name.ends_with(ext) || name[name.size() - tail] != '.') return false;
    for (std::size_t i = name.size() - tail + 1; i < name.size() - ext.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}
} // namespace

std::uint64_t fingerprintOf(std::initializer_list<std::string_view> parts) {
    // Changing this start value or the multiplier renames every entry, so existing files would no
    // longer be found.
    std::uint64_t h = 1469598103934665603ull;
    for (std::string_view part : parts) {
        for (unsigned char c : part) {
            h ^= c;
            h *= 1099511628211ull;
        }
        // Ends each part, so that "ab", "c" and "a", "bc" hash differently.
        h ^= 0xff;
        h *= 1099511628211ull;
    }
    return h;
}

fs::path SoundCache::folder() {
    // A relative or empty value is to be ignored.
    const char* value = std::getenv("XDG_CACHE_HOME");
    fs::path base;
    if (value && *value && fs::path(value).is_absolute()) {
        base = value;
    } else {
        const char* home = std::getenv("HOME");
        const passwd* pw = (home && *home) ? nullptr : ::getpwuid(::getuid());
        base = fs::path(home && *home ? home : (pw && pw->pw_dir ? pw->pw_dir : ".")) / ".cache";
    }
    return base / "brassmoor-crusader-vantor" / "sound";
}

fs::path SoundCache::fileFor(const fs::path& folder, const std::string& key, std::uint64_t fingerprint) {
    char hex[17];
    // Zero-padded to a fixed width, which namedLikeOurs relies on: 255 becomes 00000000000000ff.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fingerprint));
    return folder / (key + "." + hex + EXTENSION);
}

std::optional<RenderedAudio> SoundCache::read(const fs::path& file, const std::string& key) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return oggVorbis::decode(bytes, key);
}

bool SoundCache::write(const fs::path& file, const std::string& key, const RenderedAudio& audio) {
    // A failure here is not checked; it shows when the temporary file cannot be opened.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    fs::path temp = file;
    // Written beside its target, so the rename stays on one filesystem and readers never see half
    // a file; the process id keeps two running games apart.
    temp += ".part" + std::to_string(::getpid());
    {
        std::vector<std::uint8_t> bytes = oggVorbis::encode(audio, key);
        if (bytes.empty()) return false;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Closed before the test, because buffered bytes may fail to reach a full disk only now.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    // Older renders of the same key are of a score, line, soundfont or voice
    // that has changed since. Uncompressed renders of earlier versions of the
    // game are ten times the size and are never read again: they all go.
    const std::string prefix = key + ".";
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        // The exact length spares longer keys: for "horn", "horn.low." and its digits also start
        // with "horn." but run four characters over.
        const bool older = name.size() == prefix.size() + HEX + std::string(EXTENSION).size() &&
                           name.starts_with(prefix) && namedLikeOurs(name, EXTENSION);
        if ((entry.path() != file && older) || namedLikeOurs(name, ".wav")) fs::remove(entry.path(), ec);
    }
    return true;
}

} // namespace platform
