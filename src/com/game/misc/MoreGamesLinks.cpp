/*
 * Keeps one link per profile and page in a single table; which keys exist is fixed by
 * `emptyTable`, and only the values change.
 */
#include "com/game/misc/MoreGamesLinks.h"

#include "com/game/misc/GameProfile.h"

#include <initializer_list>

namespace {
std::map<std::pair<std::string, int>, std::string> emptyTable() {
    std::map<std::pair<std::string, int>, std::string> links;
    auto add = [&](const std::string& profile, std::initializer_list<int> pages) {
        for (int page : pages)
            links[{profile, page}] = std::string();
    };
    add(GameProfile::IOS, {3, 4, 5, 6, 7});
    add(GameProfile::ANDROID, {1, 3, 4, 5, 6, 7, 8});
    add(GameProfile::DESKTOP, {1, 3, 4, 5, 7, 8});
    return links;
}
} // namespace

// Built on the first call and shared from then on, so a link set once is seen by later lookups
// until `reset`.
std::map<std::pair<std::string, int>, std::string>& MoreGamesLinks::table() {
    static auto links = emptyTable();
    return links;
}

std::optional<std::string> MoreGamesLinks::linkFor(const std::string& profile, int page) {
    auto found = table().find({profile, page});
    if (found == table().end()) return std::nullopt;
    return found->second;
}

// Never adds a key: page 6 on the desktop has none, so setting it returns false.
bool MoreGamesLinks::setLink(const std::string& profile, int page, std::string url) {
    auto found = table().find({profile, page});
    if (found == table().end()) return false;
    found->second = std::move(url);
    return true;
}

void MoreGamesLinks::reset() {
    table() = emptyTable();
}
