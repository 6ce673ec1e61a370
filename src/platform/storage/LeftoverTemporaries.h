#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The temporary file an atomic write of `target` starts from: a template
// ".<name>.tmp-XXXXXX" beside it, for mkstemp to fill in.
std::string temporaryTemplateFor(const std::filesystem::path& target);
// Whether a file name is one of those, filled in.
bool isTemporaryName(std::string_view fileName);

// Removes from the folder the temporary files that writes stopped midway
// (a crash, a kill, a power cut) left behind: only names of our own pattern,
// and only files last changed before this process started, so that a write
// under way in a game running beside this one is spared. Logs what it
// removed; returns how many.
int removeLeftoverTemporaries(const std::filesystem::path& folder);

} // namespace platform
