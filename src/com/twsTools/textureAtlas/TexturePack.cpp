/*
 * Turns a SpriteSequence into one texture with named regions, and keeps the list through which
 * packs are found again. The constructor uploads the sheet, or puts a white pixel in its place
 * when that fails, so a pack keeps its region names either way. Images and movie clips are then
 * built from the sorted regions. Filing is a separate step, and the delete functions take packs
 * off the list before killing them.
 */
#include "com/twsTools/textureAtlas/TexturePack.h"

#include <algorithm>
#include <cctype>
#include <new>

#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/textureAtlas/SpriteSequence.h"
#include "com/twsTools/utils/AlphaImage.h"
#include "platform/runtime/HeapTrim.h"
#include "platform/runtime/Log.h"

using platform::Texture;
using platform::TexturePtr;

namespace {
bool lessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The casts matter: tolower is undefined for a negative char.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// A texture of the sheet, or nullptr when the device will not take it.
TexturePtr uploadSheet(const platform::Bitmap& sheet) {
    // A side of 8192 still passes; 8193 is refused before any upload is tried.
    if (sheet.width() > TexturePack::MAX_TEXTURE_SIDE || sheet.height() > TexturePack::MAX_TEXTURE_SIDE)
        return nullptr;
    // Running out of memory is turned into a refusal, so the constructor has one failure case to
    // handle.
    try {
        return sheet.toTexture(1);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// The first frame as an image whose pivot is the clip's registration point.
template <class ImageKind> std::shared_ptr<ImageKind> firstFrameAs(const TexturePack& pack) {
    if (pack.atlas.empty()) return nullptr;
    auto image = std::make_shared<ImageKind>(pack.atlas.front().second);
    // The offset is the cell's corner seen from the registration point, so the point seen from the
    // corner is its negative: an offset of (-20, -35) puts the pivot at (20, 35).
    image->setPivotX(-pack.offset.x);
    image->setPivotY(-pack.offset.y);
    image->setName(pack.pool + "_" + pack.sequence);
    return image;
}
} // namespace

TexturePack::TexturePack(SpriteSequence& frames)
    : pool(frames.pool), sequence(frames.sequence), offset(frames.cell_offset) {
    // A single frame is its own sheet: read straight from it, not from a copy
    // (a full-screen picture's copy cost a tenth of making it).
    const bool single = frames.sprites.size() == 1 && frames.sprites.front() && frames.total_cells > 0;
    if (!single) spritesheet = frames.getSpriteSheet();
    const platform::Bitmap* sheet = single ? frames.sprites.front().get() : spritesheet.get();
    const auto regions = frames.atlasRegions();
    bool refused = false;
    if (sheet) {
        texture = uploadSheet(*sheet);
        refused = !texture;
    } else {
        // No sheet: frames without cells, or a sheet too large to make at all.
        refused = !regions.empty();
    }
    if (refused) {
        platform::logWarn("textures: the sheet of " + frames.baseName() +
                          " was refused; it shows as a white pixel");
        try {
            texture = Texture::solid(1, 1, 0xFFFFFFFF);
        } catch (const std::bad_alloc&) {
            texture = nullptr;
        }
    }
    // Reached for a pack without cells, or when even the white pixel could not be made. The region
    // loop below reads the texture's width and height, so it needs a texture here.
    if (!texture) texture = Texture::fromPixels(0, 0, {});

    // After a refusal every name is kept but covers the whole white pixel, as the frames' own
    // rectangles would lie outside it.
    for (const auto& r : regions)
        atlas.emplace_back(r.name, refused
                                       ? Texture::region(texture, {0, 0, texture->width(), texture->height()})
                                       : Texture::region(texture, r.rect));
    // firstFrameAs takes the front entry as the first frame and getMovieClip plays the entries in
    // this order, so both rely on this sort.
    std::stable_sort(atlas.begin(), atlas.end(),
                     [](const auto& a, const auto& b) { return lessIgnoringCase(a.first, b.first); });
    // The sheet made for the pack (a single frame is its own) is free now.
    if (spritesheet)
        platform::HeapTrim::freed(std::size_t(spritesheet->width()) * std::size_t(spritesheet->height()) * 4);
    spritesheet.reset();
}

TexturePack::~TexturePack() = default;

std::vector<TexturePtr> TexturePack::getTextures(const std::string& prefix) const {
    std::vector<TexturePtr> out;
    for (const auto& [name, tex] : atlas)
        if (name.compare(0, prefix.size(), prefix) == 0) out.push_back(tex);
    return out;
}

std::shared_ptr<platform::Image> TexturePack::getImage() const {
    return firstFrameAs<platform::Image>(*this);
}

std::shared_ptr<AlphaImage> TexturePack::getAlphaImage() const {
    return firstFrameAs<AlphaImage>(*this);
}

std::shared_ptr<platform::MovieClip> TexturePack::getMovieClip(const std::string& name) const {
    auto frames = getTextures();
    // A pack without frames gives a clip of one frame showing the pack's bare texture.
    if (frames.empty()) frames.push_back(texture);
    auto clip = std::make_shared<platform::MovieClip>(std::move(frames), 60);
    clip->setName(name);
    clip->setTouchable(false);
    return clip;
}

// Disposes the texture instead of only dropping the pointer, because images made earlier can still
// hold its regions. A second call does nothing, so the memory is not reported twice.
void TexturePack::kill() {
    if (killed_) return;
    killed_ = true;
    spritesheet.reset();
    if (texture) {
        const auto& data = texture->data();
        // The size is read before dispose, and pixels already disposed of elsewhere are not
        // counted again.
        if (data && !data->disposed) platform::HeapTrim::freed(data->pixels.size() * 4);
        texture->dispose();
    }
    texture.reset();
    atlas.clear();
}

// ---- The registry ----

std::vector<std::shared_ptr<TexturePack>>& TexturePack::registry() {
    static std::vector<std::shared_ptr<TexturePack>> packs;
    return packs;
}

const std::vector<std::shared_ptr<TexturePack>>& TexturePack::filedPacks() {
    return registry();
}

void TexturePack::addTexturePack(std::shared_ptr<TexturePack> pack) {
    // The lookup falls back on the pool's oldest pack for an empty sequence, so a pack with an
    // empty sequence is turned away as soon as its pool holds any pack.
    if (!pack || getTexturePack(pack->pool, pack->sequence)) return;
    registry().push_back(std::move(pack));
}

std::shared_ptr<TexturePack> TexturePack::getTexturePack(const std::string& pool,
                                                         const std::string& sequence) {
    std::shared_ptr<TexturePack> oldestOfPool;
    // An exact match ends the search at once. Otherwise the first pack of the pool is remembered,
    // but only for an empty sequence; an unknown sequence that is not empty gives nullptr.
    for (const auto& pack : registry()) {
        if (pack->pool != pool) continue;
        if (pack->sequence == sequence) return pack;
        if (sequence.empty() && !oldestOfPool) oldestOfPool = pack;
    }
    return oldestOfPool;
}

void TexturePack::deleteTexturePack(const std::string& pool, const std::string& sequence) {
    PicturesAhead::forget(pool, sequence);
    auto& packs = registry();
    std::vector<std::shared_ptr<TexturePack>> freed;
    // The stable partition keeps the remaining packs in order of filing, which the oldest-of-pool
    // lookup depends on. The removed ones move to `freed`, so they stay alive until killed and the
    // list no longer holds them when kill runs.
    auto gone = std::stable_partition(packs.begin(), packs.end(), [&](const auto& p) {
        return !(p->pool == pool && (sequence.empty() || p->sequence == sequence));
    });
    freed.assign(gone, packs.end());
    packs.erase(gone, packs.end());
    for (auto& p : freed)
        p->kill();
}

void TexturePack::deleteAllTexturePacks() {
    PicturesAhead::forgetAll();
    auto packs = std::move(registry());
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    registry().clear();
    for (auto& p : packs)
        p->kill();
}
