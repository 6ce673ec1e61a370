#pragma once
// A heading read as one line but broken by a wide gap: its words set apart by
// a run of spaces, or split over fields side by side whose boxes meet (fixed
// words and a number filled in a slot beside them) with more room between
// their words than a word space. Small print, and fields in boxes apart (a
// row of columns), are left alone.
#include <string>
#include <vector>

#include "support/PictureWords.h"

namespace platform {
class App;
}

namespace testsupport {

struct HeadingGaps {
    // Words this large on the stage are a heading's.
    static constexpr double MIN_SIZE = 24;
    // Room between two parts of one line, in sizes of its words: a word space
    // is about a quarter; past the far bound they are headings of their own.
    static constexpr double MAX_GAP = 1.0, OWN_HEADINGS = 6.0;

    static void faults(platform::App& app, std::vector<std::string>& out);
    // The same, over words already found.
    static void faults(const std::vector<ShownWords>& words, std::vector<std::string>& out);
};

} // namespace testsupport
