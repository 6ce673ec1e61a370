#include "support/WordContrast.h"

#include "platform/runtime/App.h"
#include "support/PictureWords.h"
#include "support/SoftwareScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace testsupport {

namespace {

int channel(std::uint32_t rgb, int shift) {
    return static_cast<int>((rgb >> shift) & 0xFF);
}

// The largest difference of a channel.
int distance(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {16, 8, 0})
        most = std::max(most, std::abs(channel(a, shift) - channel(b, shift)));
    return most;
}

std::string hex(std::uint32_t rgb) {
    char out[8];
    std::snprintf(out, sizeof out, "#%06x", rgb & 0xFFFFFF);
    return out;
}

// Pixels nearer than this to a colour of the words are taken for the words
// (their anti-aliased edges included); the rest is what lies behind them.
constexpr int WORDS_NEAR = 48;

} // namespace

double WordContrast::luminance(std::uint32_t rgb) {
    auto linear = [](int c) {
        const double s = c / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(channel(rgb, 16)) + 0.7152 * linear(channel(rgb, 8)) +
           0.0722 * linear(channel(rgb, 0));
}

double WordContrast::ratio(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void WordContrast::faults(platform::App& app, std::vector<std::string>& out) {
    // A screen without words has nothing to read.
    const std::vector<ShownWords> before = PictureWords::shown(app);
    if (before.empty()) return;
    const platform::Viewport v = app.viewport();
    // The same words in the same places as at the last look are not read
    // again: drawing the screen is the cost of this check, and most looks
    // (a second apart) meet the screen unchanged.
    // Words that moved less than this (a rising line, a sliding card) are
    // taken to lie on the same ground.
    constexpr double KEY_GRID = 16;
    std::ostringstream key;
    key << &app << ' ' << v.windowWidth << 'x' << v.windowHeight;
    for (const ShownWords& w : before)
        key << '|' << w.text << '@' << std::lround(w.words.x / KEY_GRID) << ','
            << std::lround(w.words.y / KEY_GRID) << ',' << std::lround(w.words.width / KEY_GRID) << ' '
            << w.color << ' ' << (w.alpha >= 0.6) << w.underSheet << w.covered;
    static std::string lastKey;
    static std::vector<std::string> lastFaults;
    if (key.str() == lastKey) {
        out.insert(out.end(), lastFaults.begin(), lastFaults.end());
        return;
    }
    std::vector<std::string> faultsFound;
    const int width = static_cast<int>(std::lround(v.windowWidth));
    const int height = static_cast<int>(std::lround(v.windowHeight));
    // One screen kept from look to look, as a window keeps its renderer: the
    // pictures are uploaded once (a texture let go is known by its data).
    static SoftwareScreen* screen = nullptr;
    static int screenWidth = 0, screenHeight = 0;
    if (!screen || screenWidth != width || screenHeight != height) {
        delete screen;
        screen = new SoftwareScreen(width, height);
        screenWidth = width;
        screenHeight = height;
    }
    screen->draw(app);
    screen->sweep();
    const Picture picture = screen->picture();
    // Looked for again once drawn: some pictures are made as they are first drawn.
    std::vector<ShownWords> words = PictureWords::shown(app);
    // Words coming in or going out are not read yet, nor words under a card's
    // dimming or another picture.
    words.erase(
        std::remove_if(words.begin(), words.end(),
                       [](const ShownWords& w) { return w.alpha < 0.6 || w.underSheet || w.covered; }),
        words.end());
    const platform::Matrix toWindow = v.stageToWindow();
    for (const ShownWords& w : words) {
        // An outline a pixel wide or more rings every letter: it is what the
        // letters stand out from, whatever lies behind.
        if (w.outlineWidth * v.scale >= 1 && ratio(w.color, w.outlineColor) >= MIN_RATIO) continue;
        const std::uint32_t seenAs = w.color;
        // The words and a margin about them, in the window's pixels.
        const platform::Rect area = toWindow.transformRect(w.words);
        const double margin = std::max(2.0, 0.3 * w.fontSize * v.scale);
        const int left = std::max(0, static_cast<int>(std::floor(area.x - margin)));
        const int top = std::max(0, static_cast<int>(std::floor(area.y - margin)));
        const int right = std::min(width, static_cast<int>(std::ceil(area.right() + margin)));
        const int bottom = std::min(height, static_cast<int>(std::ceil(area.bottom() + margin)));
        if (right - left < 2 || bottom - top < 2) continue;
        std::vector<std::uint32_t> behind;
        std::vector<std::uint32_t> all;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const std::uint32_t pixel = picture.pixels[std::size_t(y) * width + x] & 0xFFFFFF;
                all.push_back(pixel);
                const bool outline = w.outlineWidth > 0 && distance(pixel, w.outlineColor) < WORDS_NEAR;
                if (distance(pixel, w.color) >= WORDS_NEAR && !outline) behind.push_back(pixel);
            }
        // Hardly anything apart from the words' colours: they are drawn on their own colour.
        std::vector<std::uint32_t>& sample = behind.size() * 6 >= all.size() ? behind : all;
        auto byLuminance = [](std::uint32_t a, std::uint32_t b) { return luminance(a) < luminance(b); };
        std::nth_element(sample.begin(), sample.begin() + sample.size() / 2, sample.end(), byLuminance);
        const std::uint32_t ground = sample[sample.size() / 2];
        // Faded words are their colour laid over what is behind.
        const double a = std::min(1.0, w.alpha);
        std::uint32_t shown = 0;
        for (int shift : {16, 8, 0})
            shown |= static_cast<std::uint32_t>(
                         std::lround(a * channel(seenAs, shift) + (1 - a) * channel(ground, shift)))
                     << shift;
        const double found = ratio(shown, ground);
        if (found >= MIN_RATIO) continue;
        std::ostringstream line;
        // Rounded, so that the same fault seen a second later reads the same.
        line.precision(1);
        line << std::fixed << "words on too little contrast: \"" << w.text.substr(0, 40) << "\" in "
             << (w.inPicture ? "the picture " : "") << w.where << ", " << hex(seenAs)
             << " on what is behind (" << found << ":1, at least " << MIN_RATIO << ":1 wanted; behind them "
             << hex(ground & 0xF0F0F0) << " or near)";
        faultsFound.push_back(line.str());
    }
    lastKey = key.str();
    lastFaults = faultsFound;
    out.insert(out.end(), faultsFound.begin(), faultsFound.end());
}

} // namespace testsupport
