#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Clip;
}
class TexturePack;

// Pictures a screen is known to ask for soon, made ahead over the frames
// before it: their art read over a frame or more (what a first draw would
// read), measured on one frame, then a band of rows each frame, then
// the texture (handed to the window's renderer on the next), so that the
// frame that shows a large picture does not pay for drawing it. A screen
// asking for the same clip (same art, frames and looks) under the same pool
// and sequence is handed the pack made ahead, finished at once if need be;
// one that asks for anything else has it drawn as before. The waiting
// pictures are kept with the texture pools: freeing a pool forgets its own.
// Drawn in bands, a gradient may differ by a level or two from one drawn at
// once (see SequenceRaster); it is the same whenever the work is done.
class PicturesAhead {
public:
    PicturesAhead() = delete;

    // A band: about 2 ms of drawing on a busy machine, so the frames that
    // carry one stay far within 16.7 ms.
    static constexpr long long BAND_PIXELS = 64 * 1024;
    // Reading a picture's art goes on piece by piece until this much of a
    // step has gone (a piece, one run of art read or measured, may take
    // longer on its own).
    static constexpr double READ_STEP_MS = 2;

    // Starts making frames `first` to `last` of the clip (as GameAssets
    // counts them), kept by this class, for `pool` and `sequence`. A request
    // for a key already waiting replaces it unless it shows the same.
    static void drawAhead(std::unique_ptr<platform::Clip> clip, const std::string& pool,
                          const std::string& sequence, int first, int last);
    // The pack made ahead for this key when it shows `clip` as it stands,
    // finished now if need be, and not filed; nullptr otherwise. The key is
    // forgotten either way.
    static std::shared_ptr<TexturePack> take(const platform::Clip& clip, const std::string& pool,
                                             const std::string& sequence, int first, int last);
    // Other work for the same frames, a step at a time beside the pictures'
    // (each of its steps should cost no more than a band), in the order
    // asked for: `step` does one step and says whether any is left. Kept
    // under `pool`, and forgotten with it.
    static void workAhead(const std::string& pool, std::function<bool()> step);
    // Whether a picture waits under the key, and whether it is all made.
    static bool waiting(const std::string& pool, const std::string& sequence);
    static bool ready(const std::string& pool, const std::string& sequence);
    // With a sequence, forgets that key; with none, every key of the pool.
    static void forget(const std::string& pool, const std::string& sequence = "");
    static void forgetAll();
    // Forgets every key but those of the pools `kept`.
    static void forgetAllBut(const std::vector<std::string>& kept);
    // Steps of work (one of a picture and one of the other work) while
    // fewer than `budgetMs` have gone (at least one);
    // the current App's juggler calls it each frame while anything waits:
    // one step on a frame that follows a drawn one, RESTING_FRAME_MS' worth
    // after a frame at rest, which costs next to nothing.
    static void step(double budgetMs = 0);
    static constexpr double RESTING_FRAME_MS = 6;
};
