#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/assets/ClipDefinition.h"

namespace platform {

// Reads one clip's art file. Frames are the top-level groups id="f1",
// id="f2", … (data-label names a frame); a file without them is one frame.
// Inside a frame:
// - <g id="part:NAME"> is a named part: data-clip="Other" makes it an
//   instance of another library clip, otherwise its content is its art, with
//   frames of its own in child groups marked data-frame="N";
//   data-visible="0" hides it at first;
// - <rect id="text:NAME"> is a named text field over the rect's box, styled by
//   data-font, data-size, data-color, data-align (left|center|right),
//   data-valign (top|center|bottom), data-bold, data-wrap, data-autoscale,
//   data-outline (colour), data-outline-width and data-text;
// - a name may carry a suffix after "@" to keep ids unique across frames
//   (text:txt@2 is the field "txt"). A name met again on a later frame is
//   the same field or part: a field keeps its words, and its look changes
//   only by the attributes that frame gives; a part without art of its own
//   is placed again, while one with other art is that frame's own picture.
// Everything else is art, drawn by librsvg; other top-level elements are
// shared definitions (gradients, symbols) usable from every frame.
// nullptr (with a warning) when the file cannot be read.
std::shared_ptr<const ClipDefinition> loadSvgClip(const std::filesystem::path& file, const std::string& name);

// The same from text, for tests and generated art.
std::shared_ptr<const ClipDefinition> parseSvgClip(const std::string& svgText, const std::string& name);

} // namespace platform
