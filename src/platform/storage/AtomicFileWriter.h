#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace platform {

// Called after the new content sits complete and synced in its temporary file,
// before it replaces the old file. Returning true makes the write fail there, as
// a crash or a full disk would; tests use it to check that the old file survives.
using WriteFaultHook = std::function<bool(const std::filesystem::path& target)>;

// Where a write keeps the content it replaced: "<name>.bak" beside the file.
std::filesystem::path backupOf(const std::filesystem::path& file);

// Replaces a file's whole content without ever leaving a half-written file:
// the bytes go to a temporary file in the same folder, are synced, and the
// temporary file is renamed over the target. The previous content is kept as
// "<name>.bak". On failure the old file is left as it was and false is returned
// (with the reason in `error` when given).
bool writeFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                         const WriteFaultHook& faultHook = {}, std::string* error = nullptr);

} // namespace platform
