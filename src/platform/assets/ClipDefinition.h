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
    // What the part shows (its library clip, or its own art's text; empty
    // for a copy without art, which places the name's part again): a name
    // met again with other art is another picture under the same name.
    std::string artKey;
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
