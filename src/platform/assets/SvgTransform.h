#pragma once
#include <string_view>

#include "platform/display/Geometry.h"

namespace platform {

// Reads an SVG `transform` attribute (matrix, translate, scale, rotate, skewX,
// skewY, in any sequence). What cannot be read is left out.
Matrix parseSvgTransform(std::string_view text);

} // namespace platform
