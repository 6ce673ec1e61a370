/*
 * Checks that an address is an https link with something after the scheme, then passes it to the
 * replaceable launcher or, when none is set, to launchDetached().
 */
#include "platform/links/LinkOpener.h"

#include "platform/links/ProcessLauncher.h"
#include "platform/runtime/Log.h"

#include <cctype>

namespace platform {

namespace {

LinkLauncher& currentLauncher() {
    static LinkLauncher launcher;
    return launcher;
}

constexpr std::size_t maxLinkLength = 2048;

} // namespace

bool isOpenableLink(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url.size() > maxLinkLength) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    char first = url[scheme.size()];
    if (first == '/' || first == '?' || first == '#') return false; // no host
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

bool openLink(std::string_view url) {
    if (!isOpenableLink(url)) {
        logWarn("links: refused to open \"" + std::string(url.substr(0, 200)) + "\" (only https: addresses)");
        return false;
    }
    // The address stays a single argument, and launchDetached() passes it on without a shell to
    // split it.
    std::vector<std::string> argv = {"xdg-open", std::string(url)};
    const LinkLauncher& launcher = currentLauncher();
    bool started = launcher ? launcher(argv) : launchDetached(argv);
    if (!started) logWarn("links: could not open " + std::string(url));
    return started;
}

LinkLauncher setLinkLauncher(LinkLauncher launcher) {
    // A moved-from std::function is left in an unspecified state, so the new launcher is assigned
    // right after.
    LinkLauncher previous = std::move(currentLauncher());
    currentLauncher() = std::move(launcher);
    return previous;
}

} // namespace platform
