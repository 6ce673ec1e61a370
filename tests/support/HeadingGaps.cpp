#include "support/HeadingGaps.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace testsupport {

namespace {

// Words read as one line of a heading.
bool headingLine(const ShownWords& w) {
    return w.fontSize >= HeadingGaps::MIN_SIZE && w.alpha >= 0.6 && !w.underSheet && !w.covered &&
           w.text.find('\n') == std::string::npos && w.words.height > 0 && w.words.height <= 1.6 * w.fontSize;
}

// Words drawn together: those of one picture, or fields of one parent.
std::string holder(const ShownWords& w) {
    if (w.inPicture) return "picture " + w.where;
    const auto slash = w.where.rfind('/');
    return "fields of " + (slash == std::string::npos ? std::string() : w.where.substr(0, slash));
}

// On one line: their middles close, their sizes alike.
bool sameLine(const ShownWords& a, const ShownWords& b) {
    const double middleA = a.words.y + a.words.height / 2, middleB = b.words.y + b.words.height / 2;
    const double taller = std::max(a.words.height, b.words.height);
    const double larger = std::max(a.fontSize, b.fontSize), smaller = std::min(a.fontSize, b.fontSize);
    return std::abs(middleA - middleB) <= 0.35 * taller && larger <= 1.5 * smaller;
}

// A run of three spaces or more between words.
bool spacedOut(const std::string& text) {
    const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    if (first == std::string::npos) return false;
    return text.substr(first, last - first + 1).find("   ") != std::string::npos;
}

std::string quoted(const std::string& text) {
    return "\"" + text.substr(0, 40) + "\"";
}

} // namespace

void HeadingGaps::faults(platform::App& app, std::vector<std::string>& out) {
    faults(PictureWords::shown(app), out);
}

void HeadingGaps::faults(const std::vector<ShownWords>& words, std::vector<std::string>& out) {
    std::map<std::string, std::vector<const ShownWords*>> byHolder;
    for (const ShownWords& w : words) {
        if (!headingLine(w)) continue;
        if (spacedOut(w.text)) out.push_back("a heading spaced out: " + quoted(w.text) + " in " + holder(w));
        byHolder[holder(w)].push_back(&w);
    }
    for (auto& [where, line] : byHolder) {
        std::sort(line.begin(), line.end(),
                  [](const ShownWords* a, const ShownWords* b) { return a->words.x < b->words.x; });
        for (std::size_t i = 0; i < line.size(); ++i) {
            // The nearest words to the right on the same line.
            for (std::size_t j = i + 1; j < line.size(); ++j) {
                const ShownWords &a = *line[i], &b = *line[j];
                if (!sameLine(a, b)) continue;
                const double gap = b.words.x - a.words.right();
                const double size = std::max(a.fontSize, b.fontSize);
                // Words meant to run on: their boxes meet, the gap is a
                // box's empty part. Boxes apart are columns.
                const bool boxesMeet = b.box.x - a.box.right() <= MAX_GAP * size;
                if (boxesMeet && gap > MAX_GAP * size && gap < OWN_HEADINGS * size) {
                    std::ostringstream fault;
                    fault.precision(1);
                    fault << std::fixed << "a wide gap in a heading: " << quoted(a.text) << " and "
                          << quoted(b.text) << " in " << where << " stand " << gap / size
                          << " sizes apart (at most " << MAX_GAP << ")";
                    out.push_back(fault.str());
                }
                break;
            }
        }
    }
}

} // namespace testsupport
