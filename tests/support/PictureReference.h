#pragma once
// Pictures kept as references under tests/references/, compared pixel by
// pixel within a small tolerance, so that a change meant to be invisible (a
// faster drawing path, a cached panel) is shown to be. When the pictures are
// meant to change (new art), run the tests with BRASSMOOR_RENEW_PICTURES=1:
// each comparison then writes its reference instead and passes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// A picture in memory: premultiplied ARGB32 rows, as cairo and SDL's
// ARGB8888 keep them.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

struct PictureTolerance {
    int channel = 8;         // a channel may differ by this much and still match
    double fraction = 0.002; // this share of pixels may differ by more
};

struct PictureVerdict {
    bool matches = false;
    std::string message; // what differed, and where the pictures were written
};

Picture readPng(const std::filesystem::path& path);
bool writePng(const Picture& picture, const std::filesystem::path& path);

// Compares `actual` with tests/references/<name>.png. On a mismatch, or with
// no reference, the actual picture and a map of the differing pixels are
// written to picture-diffs/ under the current folder (the build's test
// folder) and named in the message.
PictureVerdict compareWithReference(const Picture& actual, const std::string& name,
                                    PictureTolerance tolerance = {});

} // namespace testsupport
