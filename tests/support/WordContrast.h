#pragma once
// Words the player can hardly read: their colour too close to what is drawn
// around them. The screen is drawn as a window draws it (SoftwareScreen) and
// each field's colour is set against the pixels about its words, as a
// contrast ratio of relative luminances, (L1 + 0.05) / (L2 + 0.05), the
// measure the web's accessibility guidelines use.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class App;
}

namespace testsupport {

struct WordContrast {
    // Below this the words are a fault. 3:1 is the guidelines' floor for large
    // words and for the parts of a picture one must make out; the game's
    // small print sits on plain panels and ribbons, where 3:1 already parts
    // what reads from what does not (cream on brown is 9:1 and more, the
    // faults met were 1.1 to 2.2).
    static constexpr double MIN_RATIO = 3.0;

    static void faults(platform::App& app, std::vector<std::string>& out);

    // Relative luminance of an sRGB colour 0xRRGGBB, 0 (black) to 1 (white).
    static double luminance(std::uint32_t rgb);
    static double ratio(std::uint32_t a, std::uint32_t b);
};

} // namespace testsupport
