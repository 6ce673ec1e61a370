#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Clip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Texture.h"

class AlphaImage;
class SpriteSequence;

// The frames of one clip on one sheet, uploaded as one texture with one
// region per frame, filed under a pool and a sequence. The class is also
// the registry of every pack: one list in the order of filing, which owns
// its packs until they are freed by key, by pool or all at once.
class TexturePack {
public:
    // The largest texture side the renderer is given; a larger sheet is
    // refused like one the device cannot take.
    static constexpr int MAX_TEXTURE_SIDE = 8192;

    // Makes the pack's texture and regions from the frames; it is not filed.
    explicit TexturePack(SpriteSequence& frames);
    ~TexturePack();
    TexturePack(const TexturePack&) = delete;
    TexturePack& operator=(const TexturePack&) = delete;

    std::string pool;
    std::string sequence;
    platform::TexturePtr texture;
    // Region name and picture of every frame, in name order.
    std::vector<std::pair<std::string, platform::TexturePtr>> atlas;
    platform::Point offset;
    // The words painted into a pack of one frame, in the clip's coordinates
    // (about its registration point), as they were drawn: so that what the
    // player reads in a picture can be looked over like any text field.
    std::vector<platform::Clip::ShownWords> words;
    // Held only while the pack is made.
    std::unique_ptr<platform::Bitmap> spritesheet;

    // The first frame with its pivot on the clip's registration point, named
    // pool_sequence; nullptr when the pack has no frames.
    std::shared_ptr<platform::Image> getImage() const;
    std::shared_ptr<AlphaImage> getAlphaImage() const;
    // Every frame in order at 60 frames per second, not touchable.
    std::shared_ptr<platform::MovieClip> getMovieClip(const std::string& name) const;
    // The frames whose region names begin with `prefix`, in name order.
    std::vector<platform::TexturePtr> getTextures(const std::string& prefix = "") const;
    // Frees the texture, the regions and the sheet. A freed pack is not used again.
    void kill();
    bool killed() const { return killed_; }

    // ---- The registry ----
    // Files the pack at the end, unless its key already finds a pack.
    static void addTexturePack(std::shared_ptr<TexturePack> pack);
    // The pack filed under exactly this key; for an empty sequence, failing
    // that, the oldest pack of the pool. nullptr when there is none.
    static std::shared_ptr<TexturePack> getTexturePack(const std::string& pool,
                                                       const std::string& sequence = "");
    // With a sequence, frees that key; with none, every pack of the pool.
    static void deleteTexturePack(const std::string& pool, const std::string& sequence = "");
    // Frees every pack, the oldest first.
    static void deleteAllTexturePacks();
    // The filed packs, oldest first.
    static const std::vector<std::shared_ptr<TexturePack>>& filedPacks();

private:
    bool killed_ = false;
    void upload();
    static std::vector<std::shared_ptr<TexturePack>>& registry();
};
