#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

namespace platform {
class Clip;
}

// The frames of one clip rasterised into equal cells, ready to be laid out
// on one sheet and made into a texture pack. One unit of the clip is one
// pixel of a cell.
class SpriteSequence {
public:
    // One cell per frame, in frame order; all the same size.
    std::vector<std::shared_ptr<platform::Bitmap>> sprites;
    int sktWid = 0;
    int sktHeight = 0;
    // The cell's top-left corner in the clip's own coordinates.
    platform::Point cell_offset;
    int total_cells = 0;
    std::string pool;
    std::string sequence;

    // Rasterises frames `first` to `last` (1-based, both included; a first
    // frame of 0 counts as 1, a last frame of 0 is the clip's last) with
    // `margin` units of room on every side. The clip is left on the last
    // frame drawn.
    static std::unique_ptr<SpriteSequence> drawNewPack(platform::Clip& clip, int first, int last,
                                                       double margin);

    // Where one frame is drawn: its bounds grown by the margin, and the
    // bitmap that holds it (fractions of a pixel dropped).
    struct FrameRectangle {
        platform::Rect rect;
        int bitmapWidth = 0, bitmapHeight = 0;
    };
    static FrameRectangle frameRectangle(const platform::Rect& bounds, double margin);

    // How the cells lie on the sheet.
    struct SheetLayout {
        int side = 1;   // the power of two the rows fit in
        int perRow = 1; // cells in a row
        int rows = 0;   // rows used
        int width = 0;  // sheet size in pixels
        int height = 0;
    };
    SheetLayout doPowerOfTwo() const;

    struct Region {
        std::string name;
        platform::Rect rect;
    };
    // The region of every cell on the sheet, in cell order.
    std::vector<Region> atlasRegions() const;
    // The pool, or the pool, two underscores and the sequence.
    std::string baseName() const;
    static std::string regionName(const std::string& baseName, int index);

    // The sheet bitmap, or nullptr without cells (or when it cannot be made).
    std::unique_ptr<platform::Bitmap> getSpriteSheet() const;

    // Releases every cell.
    void dispose();
};
