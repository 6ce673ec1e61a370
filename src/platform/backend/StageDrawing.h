#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Viewport.h"

namespace platform {

class Painter;
class Stage;

// Clears the target and draws the stage fitted by `viewport`; with `areas`,
// only within them (whole target pixels), the rest of the target left as it is.
void drawStage(Painter& painter, Stage& stage, const Viewport& viewport, const std::vector<Rect>& areas = {});

// Draws the stage on a software renderer into opaque 0xFFRRGGBB pixels,
// viewport.windowWidth × windowHeight, row by row.
std::vector<std::uint32_t> renderStageToPixels(Stage& stage, const Viewport& viewport);

// Writes w×h 0xAARRGGBB pixels, made opaque first, as a PNG. Returns false
// (and logs) when the file cannot be written.
bool writePixelsAsPng(std::vector<std::uint32_t>& pixels, int w, int h, const std::string& path);

// Draws the stage on a software renderer and writes it as a PNG.
// Returns false (and logs) when the file cannot be written.
bool writeStageScreenshot(Stage& stage, const Viewport& viewport, const std::string& path);

} // namespace platform
