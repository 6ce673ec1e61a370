#pragma once
// The world map painting the whole screen: on a display taller or wider
// than the stage its sea must reach every edge of the screen too, or the
// map ends in black. And its provinces stand on the picture's land.
#include <string>
#include <vector>

namespace platform {
class App;
}

namespace testsupport {

struct BareMap {
    static void faults(platform::App& app, std::vector<std::string>& out);
};

} // namespace testsupport
