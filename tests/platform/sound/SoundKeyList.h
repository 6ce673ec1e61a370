#pragma once
#include <fstream>
#include <string>
#include <vector>

#include "support/TestPaths.h"

// The 457 sound keys of the registration table (the colossus table names the
// archangel's voice), one a line.
inline std::vector<std::string> soundKeys() {
    std::vector<std::string> keys;
    std::ifstream in(testsupport::sourceDir() / "tests/platform/sound/sound_keys.txt");
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') keys.push_back(line);
    return keys;
}
