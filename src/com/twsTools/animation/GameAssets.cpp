/*
 * Turns library clips into display objects that share textures by pool and sequence. Every convert
 * method goes through cachedOrDrawn, which looks for a filed pack, then for a picture made ahead,
 * and rasterises the clip last. Whatever the last two ways yield is filed, so the next request for
 * that key ends at the first step. The methods differ in the object they build from the pack and
 * in how they treat an empty pool name.
 */
#include "com/twsTools/animation/GameAssets.h"

#include <map>

#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/textureAtlas/SpriteSequence.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/AlphaImage.h"
#include "platform/assets/BitmapFont.h"
#include "platform/assets/Clip.h"

using platform::Texture;

namespace {
// Made on first use, so a caller that runs during static initialisation still finds a constructed
// map.
std::map<std::string, long long>& drawnOnTheSpot() {
    static std::map<std::string, long long> counts;
    return counts;
}

std::string imagePool(const std::string& pool) {
    return pool.empty() ? GameAssets::OVERFLOW_POOL : pool;
}

// An image handed out to a screen: named after the sequence, not touchable.
// A pack without frames gives an empty picture, so the screen always gets
// an object to place.
template <class ImageKind>
std::shared_ptr<ImageKind> handedOut(std::shared_ptr<ImageKind> image, const std::string& name) {
    if (!image) image = std::make_shared<ImageKind>(Texture::fromPixels(0, 0, {}));
    image->setName(name);
    image->setTouchable(false);
    return image;
}
} // namespace

void GameAssets::setupFonts() {
    // Registers both fonts and measures their lines; a glyph's pictures are
    // made the first time a text asks for it.
    platform::BitmapFont::setupGameFonts();
    Albertus50BitmapFontName = "albertus50";
    Albertus20BitmapFontName = "albertus20";
}

long long GameAssets::packsDrawnOnTheSpot(const std::string& pool) {
    // Looked up with find, so asking about an unknown pool does not add an entry for it.
    auto found = drawnOnTheSpot().find(pool);
    return found == drawnOnTheSpot().end() ? 0 : found->second;
}

std::shared_ptr<TexturePack> GameAssets::cachedOrDrawn(platform::Clip& mc, const std::string& pool,
                                                       const std::string& sequence, int mcFrameFirst,
                                                       int mcFrameLast) {
    // A hit returns before the clip is touched, so its playhead stays where the caller left it.
    // The picture made ahead, by contrast, moves it to the last frame.
    if (auto filed = TexturePack::getTexturePack(pool, sequence)) return filed;
    // A picture of one frame keeps the words it shows.
    const bool oneFrame =
        mcFrameFirst == mcFrameLast || (mcFrameLast <= 0 && mc.totalFrames() <= mcFrameFirst);
    // Stays empty for a span of frames. Frames 1 to 1 count as one picture, and so do 1 to 0 on a
    // clip of one frame, but 1 to 0 on a clip of ten frames do not.
    std::vector<platform::Clip::ShownWords> words;
    if (oneFrame) {
        // wordsShown takes no frame number, so the playhead has to be on the right frame before
        // the words are read.
        if (mc.totalFrames() > 0) mc.gotoAndStop(mcFrameFirst);
        words = mc.wordsShown();
    }
    if (auto ahead = PicturesAhead::take(mc, pool, sequence, mcFrameFirst, mcFrameLast)) {
        // Left on the last frame, as drawing it here would leave it.
        if (mc.totalFrames() > 0) mc.gotoAndStop(mcFrameLast <= 0 ? mc.totalFrames() : mcFrameLast);
        // The words come from the clip at hand, whichever way the pack's pixels were made.
        ahead->words = std::move(words);
        TexturePack::addTexturePack(ahead);
        return ahead;
    }
    ++drawnOnTheSpot()[pool];
    auto frames = SpriteSequence::drawNewPack(mc, mcFrameFirst, mcFrameLast, MARGIN);
    // The key goes onto the frames before the pack is built from them, because addTexturePack is
    // handed the pack alone.
    frames->pool = pool;
    frames->sequence = sequence;
    auto pack = std::make_shared<TexturePack>(*frames);
    pack->words = std::move(words);
    TexturePack::addTexturePack(pack);
    // Disposed only once the pack has been built from the frames; the pack is what stays filed and
    // is returned.
    frames->dispose();
    return pack;
}

std::shared_ptr<platform::Image> GameAssets::convertToImage(platform::Clip& mc, const std::string& pool,
                                                            const std::string& sequence, int mcFrameFirst,
                                                            int mcFrameLast) {
    // Images without a pool all share OVERFLOW_POOL, so there the sequence alone tells them apart:
    // a second clip under the same sequence gets the first one's pack.
    auto pack = cachedOrDrawn(mc, imagePool(pool), sequence, mcFrameFirst, mcFrameLast);
    return handedOut(pack->getImage(), sequence);
}

std::shared_ptr<AlphaImage> GameAssets::convertToAlphaImage(platform::Clip& mc, const std::string& pool,
                                                            const std::string& sequence, int mcFrameFirst,
                                                            int mcFrameLast) {
    auto pack = cachedOrDrawn(mc, imagePool(pool), sequence, mcFrameFirst, mcFrameLast);
    return handedOut(pack->getAlphaImage(), sequence);
}

std::shared_ptr<platform::Sprite> GameAssets::convertToSprite(platform::Clip& mc, const std::string& pool,
                                                              const std::string& sequence, int mcFrameFirst,
                                                              int mcFrameLast) {
    // The pool is passed on as given, so an empty name is a key of its own here and does not lead
    // to OVERFLOW_POOL.
    auto pack = cachedOrDrawn(mc, pool, sequence, mcFrameFirst, mcFrameLast);
    auto holder = std::make_shared<platform::Sprite>();
    // A pack without frames still yields an empty picture, so the holder always has its one child.
    holder->addChild(handedOut(pack->getImage(), sequence));
    holder->setName(sequence);
    holder->setTouchable(false);
    return holder;
}

std::shared_ptr<platform::MovieClip> GameAssets::convertToMovieClip(platform::Clip& mc,
                                                                    const std::string& pool,
                                                                    const std::string& sequence,
                                                                    int mcFrameFirst, int mcFrameLast) {
    auto pack = cachedOrDrawn(mc, pool, sequence, mcFrameFirst, mcFrameLast);
    // The sequence is handed to the pack, and its clip is returned as it comes, without passing
    // through handedOut.
    return pack->getMovieClip(sequence);
}
