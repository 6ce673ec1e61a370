#pragma once
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace platform {
class Clip;
}
class AlphaImage;
class TexturePack;

// Where screens get their pictures: a library clip handed in with a pool and
// a sequence comes back as a display object on the cached textures of that
// key. The clip is rasterised only when nothing is filed under the key yet;
// otherwise it is not drawn at all, whatever it shows now. A picture made
// ahead for the key (PicturesAhead) is used when it shows the same clip.
//
// Arguments of the entry points: the clip (still the caller's), the pool
// (empty: none), the sequence, and the first and last frame (from 1, both
// included; 0 as the last frame means the clip's last).
class GameAssets {
public:
    GameAssets() = delete;

    // Room around every frame, in units.
    static constexpr double MARGIN = 2;
    // The pool of images asked for without one.
    static constexpr const char* OVERFLOW_POOL = "OverflowAssets";

    static inline std::string Albertus50BitmapFontName = "albertus50";
    static inline std::string Albertus20BitmapFontName = "albertus20";

    // Registers the game's two fonts under their names. Called once at start.
    static void setupFonts();

    // The first frame, its pivot on the clip's registration point; not touchable.
    static std::shared_ptr<platform::Image> convertToImage(platform::Clip& mc, const std::string& pool = {},
                                                           const std::string& sequence = {},
                                                           int mcFrameFirst = 1, int mcFrameLast = 1);
    static std::shared_ptr<AlphaImage> convertToAlphaImage(platform::Clip& mc, const std::string& pool = {},
                                                           const std::string& sequence = {},
                                                           int mcFrameFirst = 1, int mcFrameLast = 1);
    // A container whose origin is the clip's registration point, holding the
    // first frame; not touchable.
    static std::shared_ptr<platform::Sprite> convertToSprite(platform::Clip& mc, const std::string& pool,
                                                             const std::string& sequence = {},
                                                             int mcFrameFirst = 1, int mcFrameLast = 1);
    // All the frames at 60 per second, from the cell's top-left corner; not
    // touchable.
    static std::shared_ptr<platform::MovieClip> convertToMovieClip(platform::Clip& mc,
                                                                   const std::string& pool,
                                                                   const std::string& sequence = {},
                                                                   int mcFrameFirst = 1, int mcFrameLast = 1);

    // How many packs of the pool have been drawn on the spot (neither filed
    // nor made ahead) since the process began: a frame paid for each.
    static long long packsDrawnOnTheSpot(const std::string& pool);

    // The pack filed under the key, drawn from the clip first when there is none.
    static std::shared_ptr<TexturePack> cachedOrDrawn(platform::Clip& mc, const std::string& pool,
                                                      const std::string& sequence, int mcFrameFirst,
                                                      int mcFrameLast);
};
