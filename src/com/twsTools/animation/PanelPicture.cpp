#include "com/twsTools/animation/PanelPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Painter.h"

using platform::Clip;
using platform::ClipText;

namespace {

// The least room around a field's box for its ink, in pixels.
constexpr int INK_PAD = 4;

// A key's bytes hashed as they come, eight at a time (the mixing steps of
// 64-bit MurmurHash3), instead of kept: the keys are long, made on every
// showing, and only ever compared.
struct Key {
    std::uint64_t hash = 0x9E3779B97F4A7C15ULL;
    static std::uint64_t rotl(std::uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }
    void mix(std::uint64_t w) {
        w *= 0x87C37B91114253D5ULL;
        w = rotl(w, 31);
        w *= 0x4CF5AD432745937FULL;
        hash ^= w;
        hash = rotl(hash, 27) * 5 + 0x52DCE729;
    }
    void append(const char* bytes, std::size_t n) {
        std::uint64_t w = 0;
        for (; n >= sizeof w; n -= sizeof w, bytes += sizeof w) {
            std::memcpy(&w, bytes, sizeof w);
            mix(w);
        }
        w = 0;
        std::memcpy(&w, bytes, n);
        mix(w ^ (std::uint64_t(n) << 56)); // the tail, with its length
    }
    Key& operator+=(char c) {
        mix(static_cast<unsigned char>(c) | (std::uint64_t(1) << 56));
        return *this;
    }
    Key& operator+=(std::string_view s) {
        append(s.data(), s.size());
        return *this;
    }
    std::uint64_t value() const {
        std::uint64_t h = hash; // the finishing step
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ULL;
        h ^= h >> 33;
        return h;
    }
    static std::string hex(std::uint64_t h) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        return buf;
    }
};

// Numbers taken exactly (their bytes), so that two looks share a key only
// when they are drawn the same.
void add(Key& key, double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof v);
    key.mix(bits);
}

void add(Key& key, const platform::Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        add(key, v);
}

void add(Key& key, const platform::ColorTransform& t) {
    for (double v : {t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier, t.redOffset,
                     t.greenOffset, t.blueOffset, t.alphaOffset})
        add(key, v);
}

// A clip's own state: frame, visibility, alpha, place and tint.
void addOwnState(Key& key, const Clip& clip) {
    key += clip.name();
    key += '#';
    add(key, double(clip.currentFrame()));
    key += clip.visible() ? '+' : '-';
    add(key, clip.alpha());
    add(key, clip.transform());
    add(key, clip.colorTransform());
}

// Everything of a field that shows: its words and its look.
void addField(Key& key, const ClipText& t) {
    key += t.name;
    key += '=';
    key += t.text;
    key += '|';
    key += t.font;
    key += t.visible ? '+' : '-';
    key += t.bold ? 'b' : 'n';
    key += t.wordWrap ? 'w' : 'l';
    key += t.autoScale ? 's' : 'f';
    key += char('0' + int(t.align));
    key += char('0' + int(t.vAlign));
    add(key, t.size);
    add(key, double(t.color));
    add(key, double(t.outlineColor));
    add(key, t.outlineWidth);
    for (double v : {t.box.x, t.box.y, t.box.width, t.box.height})
        add(key, v);
    add(key, t.placement);
}

// The look of the art without the words, and each field drawn as words
// with what places and draws them, in one walk of the clip. The look: every
// part's state, the visibility and box of every field drawn as words (they
// give the bounds), and all of a painted clip's fields (they are its art).
// Fields drawn as words are those of clips drawn from art; a clip that
// paints itself draws its fields with the rest of it. A field's key holds
// the state of every clip on its path, its words and look, and its path;
// the art's cell is added when it is known (see finishWordsKey).
struct Walk {
    Key look;
    std::vector<PanelPicture::FieldSeen>& fields; // reused: the first `count` are this walk's
    std::size_t count = 0;
    std::string path;

    explicit Walk(std::vector<PanelPicture::FieldSeen>& into) : fields(into) {}

    void field(const ClipText& t, Key chain) {
        addField(chain, t);
        chain += '@';
        chain += path;
        chain += t.name;
        if (count == fields.size()) fields.emplace_back();
        PanelPicture::FieldSeen& seen = fields[count++];
        seen.path.assign(path).append(t.name);
        seen.key = chain.hash;
    }
    void clip(const Clip& c, Key chain, bool wordsHere) {
        addOwnState(look, c);
        look += '{';
        addOwnState(chain, c);
        wordsHere = wordsHere && c.source() == Clip::Source::Art;
        c.forEachText([&](const std::string&, const ClipText& t) {
            if (wordsHere) field(t, chain);
            if (c.source() != Clip::Source::Art) {
                addField(look, t);
                return;
            }
            look += t.name;
            look += t.visible ? '+' : '-';
            for (double v : {t.box.x, t.box.y, t.box.width, t.box.height})
                add(look, v);
            add(look, t.placement);
        });
        c.forEachPart([&](const std::string& name, const Clip& part) {
            const std::size_t was = path.size();
            path.append(name).append(1, '.');
            clip(part, chain, wordsHere);
            path.resize(was);
        });
        look += '}';
    }
};

std::uint64_t finishWordsKey(std::uint64_t partial, platform::Point cellOffset, int cellWidth,
                             int cellHeight) {
    Key key;
    key.hash = partial;
    add(key, cellOffset.x);
    add(key, cellOffset.y);
    add(key, double(cellWidth));
    add(key, double(cellHeight));
    return key.value();
}

// Runs `fn` on the art alone: every field drawn as words is left empty
// meanwhile (an empty field keeps its box, so the art's bounds stay the
// same), and given its words back after.
template <class Fn> void withoutWords(Clip& clip, const std::vector<std::string>& paths, Fn fn) {
    std::vector<std::pair<ClipText*, std::string>> saved;
    for (const std::string& path : paths)
        if (ClipText* t = clip.text(path); t && !t->text.empty()) saved.emplace_back(t, std::move(t->text));
    for (auto& [t, words] : saved)
        t->text.clear();
    fn();
    for (auto& [t, words] : saved)
        t->text = std::move(words);
}

} // namespace

PanelPicture::PanelPicture(std::string pool, std::string sequence)
    : pool_(std::move(pool)), sequence_(std::move(sequence)) {
    setName(sequence_);
    setTouchable(false);
}

PanelPicture::~PanelPicture() = default;

Clip& PanelPicture::freshClip(std::unique_ptr<Clip>& kept, const std::string& linkageName) {
    if (!kept || kept->linkageName() != linkageName || !kept->resetToArt())
        kept = platform::AssetLibrary::create(linkageName);
    return *kept;
}

std::size_t PanelPicture::fieldsShown() const {
    return std::size_t(std::count_if(fields_.begin(), fields_.end(),
                                     [](const auto& f) { return f.second.words.texture != nullptr; }));
}

platform::Rect PanelPicture::localBounds() const {
    if (!art_) return {};
    return {cell_.offset.x, cell_.offset.y, art_->width(), art_->height()};
}

void PanelPicture::render(platform::Painter& painter, const platform::RenderState& state) {
    static const std::uint32_t plain[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    auto drawAt = [&](const platform::Texture& texture, double x, double y) {
        platform::RenderState at = state;
        at.matrix = platform::Matrix{1, 0, 0, 1, x, y}.then(state.matrix);
        painter.drawTexture(at, texture, plain);
    };
    if (!art_) return;
    drawAt(*art_, cell_.offset.x, cell_.offset.y);
    for (const auto& [path, field] : fields_)
        if (field.words.texture)
            drawAt(*field.words.texture, cell_.offset.x + field.words.x, cell_.offset.y + field.words.y);
}

void PanelPicture::show(Clip& clip) {
    Walk walk(seen_);
    walk.clip(clip, {}, true);
    const std::size_t count = walk.count;
    bool same = showArt(clip, walk.look.value(), count);

    // Each field keeps its words while what draws them stays the same.
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& path = seen_[i].path;
        const std::uint64_t key = finishWordsKey(seen_[i].key, cell_.offset, cell_.width, cell_.height);
        auto was = fields_.find(path);
        if (was != fields_.end() && was->second.key == key) continue;
        same = false;
        Field field{key, wordsFor(clip, path, key)};
        if (was != fields_.end())
            was->second = std::move(field);
        else
            fields_.emplace(path, std::move(field));
    }
    if (fields_.size() != count) {
        // Fields the clip no longer has.
        same = false;
        std::erase_if(fields_, [&](const auto& f) {
            return std::none_of(seen_.begin(), seen_.begin() + std::ptrdiff_t(count),
                                [&](const FieldSeen& seen) { return seen.path == f.first; });
        });
    }
    // Where nothing that draws a word changed, the words shown are those of
    // the last showing.
    if (same && shownOnce_) return;
    shownOnce_ = true;
    wordsShown_ = clip.wordsShown();
    if (clip.hasTransform())
        for (Clip::ShownWords& w : wordsShown_)
            w.toClip = w.toClip.then(clip.transform());
}

std::string PanelPicture::lookSequence(std::uint64_t look) const {
    return sequence_ + "@" + Key::hex(look);
}

void PanelPicture::drawAhead(std::unique_ptr<Clip> clip) {
    if (!clip) return;
    std::vector<FieldSeen> fields;
    Walk walk(fields);
    walk.clip(*clip, {}, true);
    const std::string sequence = lookSequence(walk.look.value());
    if (TexturePack::getTexturePack(pool_, sequence) || PicturesAhead::waiting(pool_, sequence)) return;
    // Made as showArt makes it: the fields drawn as words left empty.
    for (std::size_t i = 0; i < walk.count; ++i)
        if (ClipText* t = clip->text(fields[i].path)) t->text.clear();
    const int frame = clip->currentFrame();
    PicturesAhead::drawAhead(std::move(clip), pool_, sequence, frame, frame);
}

bool PanelPicture::showArt(Clip& clip, std::uint64_t look, std::size_t fields) {
    if (look != lookKey_ || lookName_.empty()) {
        lookKey_ = look;
        lookName_ = lookSequence(look);
    }
    const std::string& sequence = lookName_;
    auto pack = TexturePack::getTexturePack(pool_, sequence);
    if (!pack) {
        const int frame = clip.currentFrame();
        const bool madeAhead = PicturesAhead::ready(pool_, sequence);
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < fields; ++i)
            paths.push_back(seen_[i].path);
        withoutWords(clip, paths,
                     [&] { pack = GameAssets::cachedOrDrawn(clip, pool_, sequence, frame, frame); });
        ++(madeAhead ? looksMadeAhead_ : looksDrawn_);
    }
    if (looks_.empty() || looks_.front() != sequence) {
        looks_.remove(sequence);
        looks_.push_front(sequence);
    }
    while (looks_.size() > LOOKS_KEPT) {
        if (looks_.back() != sequence) TexturePack::deleteTexturePack(pool_, looks_.back());
        looks_.pop_back();
    }
    if (sequence == artSequence_ && art_ && !art_->disposed()) return true;
    artSequence_ = sequence;
    art_ = pack->atlas.empty() ? nullptr : pack->atlas.front().second;

    // Words sit on the art's pixels: another cell places them anew.
    const platform::Point offset = pack->offset;
    const int width = art_ ? int(std::lround(art_->width())) : 0;
    const int height = art_ ? int(std::lround(art_->height())) : 0;
    if (offset.x != cell_.offset.x || offset.y != cell_.offset.y || width != cell_.width ||
        height != cell_.height) {
        cell_ = {offset, width, height};
        fields_.clear();
    }
    return false;
}

PanelPicture::Words PanelPicture::wordsFor(Clip& clip, const std::string& path, std::uint64_t key) {
    for (auto it = words_.begin(); it != words_.end(); ++it)
        if (it->first == key) {
            words_.splice(words_.begin(), words_, it);
            if (!it->second.texture || !it->second.texture->disposed()) return it->second;
            words_.erase(it);
            break;
        }
    Words words = drawWords(clip, path, cell_);
    ++wordsDrawn_;
    keepWords(key, words);
    return words;
}

void PanelPicture::keepWords(std::uint64_t key, const Words& words) {
    words_.emplace_front(key, words);
    if (words_.size() > WORDS_KEPT) words_.pop_back();
}

PanelPicture::Words PanelPicture::drawWords(Clip& clip, const std::string& path, const Cell& cell) {
    Words words;
    const ClipText* field = clip.text(path);
    std::optional<platform::Rect> box = clip.fieldBox(path);
    if (!field || !field->visible || field->text.empty() || !box || cell.width <= 0 || cell.height <= 0)
        return words;
    // The words' picture: their box and as much again around it for what
    // spills out of it (an outline, a long line, a glyph's tail), within the
    // art's cell, whose pixels it lies on.
    const platform::Matrix toCell{1, 0, 0, 1, -cell.offset.x, -cell.offset.y};
    const platform::Matrix place = clip.hasTransform() ? clip.transform().then(toCell) : toCell;
    const platform::Rect inCell = place.transformRect(*box);
    const double spill = std::max(inCell.height, double(INK_PAD));
    const int x0 = std::clamp(int(std::floor(inCell.x - spill)), 0, cell.width);
    const int y0 = std::clamp(int(std::floor(inCell.y - spill)), 0, cell.height);
    const int x1 = std::clamp(int(std::ceil(inCell.right() + spill)), 0, cell.width);
    const int y1 = std::clamp(int(std::ceil(inCell.bottom() + spill)), 0, cell.height);
    if (x1 <= x0 || y1 <= y0) return words;
    auto pixels = platform::Bitmap::create(x1 - x0, y1 - y0);
    if (!pixels) return words;
    pixels->paint([&](cairo_t* cr) {
        clip.drawLayers(cr, {false, true, path}, place.then({1, 0, 0, 1, -double(x0), -double(y0)}), true);
    });
    // Only the pixels the ink reached go into the texture.
    const platform::Rect ink = pixels->inkBounds();
    if (ink.width <= 0 || ink.height <= 0) return words;
    auto inked = platform::Bitmap::create(int(ink.width), int(ink.height));
    if (!inked) return words;
    inked->copyPixels(*pixels, -int(ink.x), -int(ink.y));
    words.texture = inked->toTexture();
    words.x = x0 + int(ink.x);
    words.y = y0 + int(ink.y);
    return words;
}

// The words of a look waiting to be drawn ahead: the dressed clip, its
// fields and the next to draw, and the cell its art will be made in.
struct PanelPicture::WordsAhead {
    std::unique_ptr<Clip> clip;
    std::vector<FieldSeen> fields;
    std::size_t next = 0;
    std::optional<Cell> cell;
};

void PanelPicture::drawWordsAhead(std::unique_ptr<Clip> clip) {
    auto self = std::static_pointer_cast<PanelPicture>(weak_from_this().lock());
    if (!clip || !self) return;
    auto ahead = std::make_shared<WordsAhead>();
    ahead->clip = std::move(clip);
    Walk walk(ahead->fields);
    walk.clip(*ahead->clip, {}, true);
    std::weak_ptr<PanelPicture> picture = self;
    PicturesAhead::workAhead(pool_, [picture, ahead] {
        auto live = picture.lock();
        return live && live->stepWordsAhead(*ahead);
    });
}

bool PanelPicture::stepWordsAhead(WordsAhead& ahead) {
    Clip& clip = *ahead.clip;
    if (!ahead.cell) {
        // Measured as the art is (see SequenceRaster).
        std::vector<std::string> paths;
        for (const FieldSeen& f : ahead.fields)
            paths.push_back(f.path);
        platform::Rect b;
        withoutWords(clip, paths, [&] { b = clip.hasTransform() ? clip.boundsInParent() : clip.bounds(); });
        const double margin = GameAssets::MARGIN;
        ahead.cell = Cell{{b.x - margin, b.y - margin},
                          int(std::ceil(b.width) + 2 * margin),
                          int(std::ceil(b.height) + 2 * margin)};
        return !ahead.fields.empty();
    }
    // A field a step; those already kept cost nothing.
    while (ahead.next < ahead.fields.size()) {
        const FieldSeen& field = ahead.fields[ahead.next++];
        const std::uint64_t key =
            finishWordsKey(field.key, ahead.cell->offset, ahead.cell->width, ahead.cell->height);
        if (std::any_of(words_.begin(), words_.end(), [&](const auto& w) { return w.first == key; }))
            continue;
        keepWords(key, drawWords(clip, field.path, *ahead.cell));
        ++wordsMadeAhead_;
        break;
    }
    return ahead.next < ahead.fields.size();
}

void PanelPicture::forget() {
    fields_.clear();
    wordsShown_.clear();
    words_.clear();
    art_ = nullptr;
    for (const std::string& look : looks_)
        TexturePack::deleteTexturePack(pool_, look);
    if (!artSequence_.empty()) TexturePack::deleteTexturePack(pool_, artSequence_);
    looks_.clear();
    artSequence_.clear();
    shownOnce_ = false;
}
