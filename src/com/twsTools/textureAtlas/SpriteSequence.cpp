/*
 * Lays equal cells out in a grid and copies them onto one sheet. doPowerOfTwo settles the grid,
 * and both atlasRegions and getSpriteSheet read it afresh, so a region's rectangle and its cell's
 * pixels agree as long as the cell size and count stay unchanged between the calls.
 */
#include "com/twsTools/textureAtlas/SpriteSequence.h"

#include <algorithm>
#include <cstdio>

SpriteSequence::SheetLayout SpriteSequence::doPowerOfTwo() const {
    SheetLayout l;
    // Also keeps the divisions below from dividing by zero.
    if (sktWid <= 0 || sktHeight <= 0) return l;
    while (l.side < std::max(sktWid, sktHeight))
        l.side *= 2;
    auto recompute = [&] {
        l.perRow = std::max(1, l.side / sktWid);
        l.rows = (total_cells + l.perRow - 1) / l.perRow;
    };
    recompute();
    // Doubling the side changes how many cells fit in a row, so the rows are counted again each
    // time. Ten cells of 100x60: side 128 needs 10 rows (600 high), 256 needs 5 (300), 512 takes 5
    // a row in 2 rows (120) and fits. The sheet is then cut to 500x120, not 512x512.
    while (static_cast<long long>(l.rows) * sktHeight > l.side) {
        l.side *= 2;
        recompute();
    }
    l.width = sktWid * std::min(total_cells, l.perRow);
    l.height = sktHeight * l.rows;
    return l;
}

std::string SpriteSequence::baseName() const {
    return sequence.empty() ? pool : pool + "__" + sequence;
}

std::string SpriteSequence::regionName(const std::string& base, int index) {
    char digits[16];
    // Padding to four digits keeps name order equal to frame order up to index 9999; TexturePack
    // sorts by name.
    std::snprintf(digits, sizeof digits, "%04d", index);
    return base + digits;
}

std::vector<SpriteSequence::Region> SpriteSequence::atlasRegions() const {
    std::vector<Region> out;
    if (total_cells <= 0) return out;
    const SheetLayout l = doPowerOfTwo();
    const std::string base = baseName();
    for (int i = 0; i < total_cells; ++i) {
        int row = i / l.perRow, column = i - row * l.perRow;
        out.push_back(
            {regionName(base, i),
             {double(column * sktWid), double(row * sktHeight), double(sktWid), double(sktHeight)}});
    }
    return out;
}

std::unique_ptr<platform::Bitmap> SpriteSequence::getSpriteSheet() const {
    if (sprites.empty() || total_cells <= 0) return nullptr;
    if (sprites.size() == 1) {
        const platform::Bitmap& only = *sprites.front();
        auto copy = platform::Bitmap::create(only.width(), only.height());
        if (copy) copy->copyPixels(only, 0, 0);
        return copy;
    }
    const SheetLayout l = doPowerOfTwo();
    auto sheet = platform::Bitmap::create(l.width, l.height);
    if (!sheet) return nullptr;
    const auto regions = atlasRegions();
    // A null cell is skipped but keeps its place, so later cells still match their regions.
    for (std::size_t i = 0; i < sprites.size() && i < regions.size(); ++i)
        if (sprites[i]) sheet->copyPixels(*sprites[i], int(regions[i].rect.x), int(regions[i].rect.y));
    return sheet;
}

void SpriteSequence::dispose() {
    sprites.clear();
}
