#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Starts a program with its arguments; false when it could not be started.
using LinkLauncher = std::function<bool(const std::vector<std::string>& argv)>;

// Only https: addresses with a host and no spaces or control characters.
bool isOpenableLink(std::string_view url);

// Opens a web page in the system browser: `xdg-open` with the address as its
// one argument. Other addresses are refused. Failures are logged and otherwise
// ignored; the result says whether the browser was asked.
bool openLink(std::string_view url);

// Replaces the launcher openLink uses (empty restores the system one) and
// returns the previous one; tests install a recording launcher so that no
// browser is ever opened.
LinkLauncher setLinkLauncher(LinkLauncher launcher);

} // namespace platform
