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
    std::string hex() const {
        std::uint64_t h = hash; // the finishing step
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ULL;
        h ^= h >> 33;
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

// Fields drawn as words of their own: those of clips drawn from art. A
// clip that paints itself draws its fields with the rest of it.
void collectFields(const Clip& clip, const std::string& prefix, std::vector<std::string>& out) {
    if (clip.source() != Clip::Source::Art) return;
    for (const std::string& name : clip.textNames())
        out.push_back(prefix + name);
    for (const std::string& name : clip.partNames())
        if (const Clip* part = clip.part(name)) collectFields(*part, prefix + name + ".", out);
}

// The look of the art without the words: every part's state, the visibility
// and box of every field drawn as words (they give the bounds), and all of
// a painted clip's fields (they are its art).
void addLook(Key& key, const Clip& clip) {
    addOwnState(key, clip);
    key += '{';
    for (const std::string& name : clip.textNames()) {
        const ClipText* t = clip.text(name);
        if (!t) continue;
        if (clip.source() != Clip::Source::Art) {
            addField(key, *t);
            continue;
        }
        key += t->name;
        key += t->visible ? '+' : '-';
        for (double v : {t->box.x, t->box.y, t->box.width, t->box.height})
            add(key, v);
        add(key, t->placement);
    }
    for (const std::string& name : clip.partNames())
        if (const Clip* part = clip.part(name)) addLook(key, *part);
    key += '}';
}

// What places a field's words on the art's pixels: the frame and state of
// every clip on its path, and where the art's cell begins.
std::string wordsKey(const Clip& clip, const std::string& path, platform::Point cellOffset, int cellWidth,
                     int cellHeight) {
    Key key;
    add(key, cellOffset.x);
    add(key, cellOffset.y);
    add(key, double(cellWidth));
    add(key, double(cellHeight));
    const Clip* holder = &clip;
    addOwnState(key, *holder);
    std::string_view rest = path;
    for (auto dot = rest.find('.'); dot != std::string_view::npos && holder; dot = rest.find('.')) {
        holder = holder->part(rest.substr(0, dot));
        if (holder) addOwnState(key, *holder);
        rest.remove_prefix(dot + 1);
    }
    if (const ClipText* t = clip.text(path)) addField(key, *t);
    key += '@';
    key += path;
    return key.hex();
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
    std::vector<std::string> paths;
    collectFields(clip, "", paths);
    showArt(clip, paths);

    std::map<std::string, Field> shown;
    for (const std::string& path : paths) {
        std::string key = wordsKey(clip, path, cell_.offset, cell_.width, cell_.height);
        auto was = fields_.find(path);
        if (was != fields_.end() && was->second.key == key) {
            shown.emplace(path, std::move(was->second));
            continue;
        }
        Words words = wordsFor(clip, path, key);
        shown.emplace(path, Field{std::move(key), std::move(words)});
    }
    fields_ = std::move(shown);
}

std::string PanelPicture::lookSequence(const Clip& clip) const {
    Key look;
    addLook(look, clip);
    return sequence_ + "@" + look.hex();
}

void PanelPicture::drawAhead(std::unique_ptr<Clip> clip) {
    if (!clip) return;
    const std::string sequence = lookSequence(*clip);
    if (TexturePack::getTexturePack(pool_, sequence) || PicturesAhead::waiting(pool_, sequence)) return;
    // Made as showArt makes it: the fields drawn as words left empty.
    std::vector<std::string> paths;
    collectFields(*clip, "", paths);
    for (const std::string& path : paths)
        if (ClipText* t = clip->text(path)) t->text.clear();
    const int frame = clip->currentFrame();
    PicturesAhead::drawAhead(std::move(clip), pool_, sequence, frame, frame);
}

void PanelPicture::showArt(Clip& clip, const std::vector<std::string>& paths) {
    const std::string sequence = lookSequence(clip);
    auto pack = TexturePack::getTexturePack(pool_, sequence);
    if (!pack) {
        const int frame = clip.currentFrame();
        const bool madeAhead = PicturesAhead::ready(pool_, sequence);
        withoutWords(clip, paths,
                     [&] { pack = GameAssets::cachedOrDrawn(clip, pool_, sequence, frame, frame); });
        ++(madeAhead ? looksMadeAhead_ : looksDrawn_);
    }
    looks_.remove(sequence);
    looks_.push_front(sequence);
    while (looks_.size() > LOOKS_KEPT) {
        if (looks_.back() != sequence) TexturePack::deleteTexturePack(pool_, looks_.back());
        looks_.pop_back();
    }
    if (sequence == artSequence_ && art_ && !art_->disposed()) return;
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
}

PanelPicture::Words PanelPicture::wordsFor(Clip& clip, const std::string& path, const std::string& key) {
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

void PanelPicture::keepWords(const std::string& key, const Words& words) {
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
    std::vector<std::string> paths;
    std::size_t next = 0;
    std::optional<Cell> cell;
};

void PanelPicture::drawWordsAhead(std::unique_ptr<Clip> clip) {
    auto self = std::static_pointer_cast<PanelPicture>(weak_from_this().lock());
    if (!clip || !self) return;
    auto ahead = std::make_shared<WordsAhead>();
    ahead->clip = std::move(clip);
    collectFields(*ahead->clip, "", ahead->paths);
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
        platform::Rect b;
        withoutWords(clip, ahead.paths,
                     [&] { b = clip.hasTransform() ? clip.boundsInParent() : clip.bounds(); });
        const double margin = GameAssets::MARGIN;
        ahead.cell = Cell{{b.x - margin, b.y - margin},
                          int(std::ceil(b.width) + 2 * margin),
                          int(std::ceil(b.height) + 2 * margin)};
        return !ahead.paths.empty();
    }
    // A field a step; those already kept cost nothing.
    while (ahead.next < ahead.paths.size()) {
        const std::string& path = ahead.paths[ahead.next++];
        std::string key = wordsKey(clip, path, ahead.cell->offset, ahead.cell->width, ahead.cell->height);
        if (std::any_of(words_.begin(), words_.end(), [&](const auto& w) { return w.first == key; }))
            continue;
        keepWords(key, drawWords(clip, path, *ahead.cell));
        ++wordsMadeAhead_;
        break;
    }
    return ahead.next < ahead.paths.size();
}

void PanelPicture::forget() {
    fields_.clear();
    words_.clear();
    art_ = nullptr;
    for (const std::string& look : looks_)
        TexturePack::deleteTexturePack(pool_, look);
    if (!artSequence_.empty()) TexturePack::deleteTexturePack(pool_, artSequence_);
    looks_.clear();
    artSequence_.clear();
}
