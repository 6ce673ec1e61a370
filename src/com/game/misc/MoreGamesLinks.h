#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>

// The store pages of the more-games overlay, by profile and page: deployment
// settings, empty in this build. A page without an entry has no store page on
// that profile (iOS pages 1 and 8).
class MoreGamesLinks {
public:
    MoreGamesLinks() = delete;

    // The entry of a profile's page, or none when the table has no entry.
    static std::optional<std::string> linkFor(const std::string& profile, int page);
    // Sets an existing entry; false (and nothing changed) for a page without one.
    static bool setLink(const std::string& profile, int page, std::string url);
    // Every entry back to empty.
    static void reset();

private:
    static std::map<std::pair<std::string, int>, std::string>& table();
};
