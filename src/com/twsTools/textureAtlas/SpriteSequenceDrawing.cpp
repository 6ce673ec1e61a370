/*
 * Sizes the bitmap of one frame, and draws a whole clip in one call by running a SequenceRaster to
 * its end with no band limit.
 */
#include "com/twsTools/textureAtlas/SpriteSequence.h"

#include <cmath>

#include "com/twsTools/textureAtlas/SequenceRaster.h"

SpriteSequence::FrameRectangle SpriteSequence::frameRectangle(const platform::Rect& b, double margin) {
    FrameRectangle f;
    f.rect = {b.x - margin, b.y - margin, b.width + 2 * margin, b.height + 2 * margin};
    // A width of 10.6 with margin 2 becomes 14.6, so 14 pixels; a negative size gives 0.
    f.bitmapWidth = int(std::max(0.0, std::floor(f.rect.width)));
    f.bitmapHeight = int(std::max(0.0, std::floor(f.rect.height)));
    return f;
}

std::unique_ptr<SpriteSequence> SpriteSequence::drawNewPack(platform::Clip& clip, int first, int last,
                                                            double margin) {
    SequenceRaster raster(clip, first, last, margin);
    raster.finish();
    return raster.take();
}
