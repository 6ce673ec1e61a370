#pragma once
#include <memory>
#include <vector>

#include "com/twsTools/textureAtlas/SpriteSequence.h"

namespace platform {
class Clip;
}

// Rasterises the frames of a clip into the equal cells of a SpriteSequence,
// a band of pixel rows at a time, so a large picture can be drawn over
// several frames of the game. Bands meet on whole rows of pixels and lie on
// a grid set by the cell's width, so the cells come out the same whenever
// the work is done. Drawn in one band, a frame is drawn exactly as
// SpriteSequence::drawNewPack draws it; in several, a gradient can come out
// a level or two apart (cairo places a gradient relative to the area drawn).
class SequenceRaster {
public:
    // Measures frames `first` to `last` of the clip (as drawNewPack counts
    // them); the clip must outlive the raster and keep its looks until done.
    // A band holds as many whole rows as `bandPixels` allows (at least one);
    // 0 draws every frame in one band.
    SequenceRaster(platform::Clip& clip, int first, int last, double margin, long long bandPixels = 0);
    ~SequenceRaster();
    SequenceRaster(const SequenceRaster&) = delete;
    SequenceRaster& operator=(const SequenceRaster&) = delete;

    // Draws the next band; true once every frame is drawn. The clip is left
    // on the frame of the last band.
    bool drawBand();
    void finish();
    bool done() const;
    // The cells drawn so far (all of them once done); the raster is spent.
    std::unique_ptr<SpriteSequence> take();

private:
    struct Frame {
        platform::Rect rect;
        int bitmapWidth = 0, bitmapHeight = 0;
        bool made = true;
    };
    platform::Clip& clip_;
    int first_ = 1;
    bool wrapped_ = false;
    std::vector<Frame> frames_;
    std::unique_ptr<SpriteSequence> set_;
    std::size_t next_ = 0; // the frame being drawn
    int nextRow_ = 0;      // its first row not yet drawn, once started
    int bandRows_ = 0;     // 0: a frame at once
    bool started_ = false, failed_ = false;

    // The area of the frame's cell that its picture may cover.
    platform::Rect area(const Frame& f) const;
    void fillWithWhitePixels();
    // Draws the current frame's next band; false when out of memory.
    bool drawNextRows();
};
