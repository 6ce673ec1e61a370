#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/ClipText.h"
#include "platform/assets/SvgRun.h"
#include "platform/display/Geometry.h"

namespace platform {

struct ClipDefinition;

// A named part placed on a frame: either a library clip by name or art of
// its own given inline.
struct PartSpec {
    std::string name;
    Matrix placement; // part coordinates → the clip's
    std::string clipName;
    std::shared_ptr<const ClipDefinition> inlineArt;
    bool visible = true;
    // Which picture of its name the part shows: 0 the name's first (a copy
    // without art of its own places that one again), 1, 2, … each other art
    // a later frame gives the name.
    int picture = 0;
};

// One frame of an art file, as layers in drawing order.
struct FrameSpec {
    enum class Kind { Art, Part, Text };
    struct Layer {
        Kind kind;
        std::size_t index; // into runs, parts or texts
    };
    std::string label;
    std::vector<Layer> layers;
    std::vector<std::unique_ptr<SvgRun>> runs;
    std::vector<PartSpec> parts;
    std::vector<ClipText> texts;
};

// The parsed art of one clip, shared by all its instances.
struct ClipDefinition {
    std::string name;
    std::vector<FrameSpec> frames;
};

} // namespace platform
