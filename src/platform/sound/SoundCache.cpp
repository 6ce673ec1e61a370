#include "platform/sound/SoundCache.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

std::uint64_t fingerprintOf(std::initializer_list<std::string_view> parts) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::string_view part : parts) {
        for (unsigned char c : part) {
            h ^= c;
            h *= 1099511628211ull;
        }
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
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fingerprint));
    return folder / (key + "." + hex + ".wav");
}

std::optional<RenderedAudio> SoundCache::read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeStereoWav(bytes);
}

bool SoundCache::write(const fs::path& file, const std::string& key, const RenderedAudio& audio) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    fs::path temp = file;
    temp += ".part" + std::to_string(::getpid());
    {
        std::vector<std::uint8_t> bytes = encodeStereoWav(audio);
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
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
    // that has changed since.
    const std::string prefix = key + ".";
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path() != file && name.size() == prefix.size() + 20 && name.starts_with(prefix) &&
            name.ends_with(".wav"))
            fs::remove(entry.path(), ec);
    }
    return true;
}

} // namespace platform
