/*
 * Builds clip instances from shared art or a painter, finds their parts and fields by dotted path,
 * and measures and draws the current frame through cairo. Art setup walks every frame once and
 * makes the child clips and live text fields, so changing frame only changes which of them the
 * frame's layers refer to. Measuring, drawing, art reading and word collection walk the same layer
 * list and recurse into parts, applying a part's own matrix before the frame's placement.
 * Resetting restores the existing children where it can and runs the setup again where it cannot.
 */
#include "platform/assets/Clip.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/ClipTextDrawing.h"

namespace platform {

namespace {
// Cairo's fields run xx, yx, xy, yy, x0, y0, which is the order a, b, c, d, tx, ty used here.
cairo_matrix_t toCairo(const Matrix& m) {
    return cairo_matrix_t{m.a, m.b, m.c, m.d, m.tx, m.ty};
}

// Union that ignores empty rectangles.
void include(Rect& acc, bool& any, const Rect& r) {
    if (r.width <= 0 && r.height <= 0) return;
    acc = any ? acc.united(r) : r;
    any = true;
}

// "a.b.c" gives "a" and "b.c"; without a dot the second half is empty, which callers take as the
// end of the path. Both halves are views into the caller's string.
std::pair<std::string_view, std::string_view> splitFirst(std::string_view path) {
    auto dot = path.find('.');
    if (dot == std::string_view::npos) return {path, {}};
    return {path.substr(0, dot), path.substr(dot + 1)};
}

// "a.b.c" gives "a.b" and "c"; without a dot the first half is empty, which the text lookups take
// to mean this clip itself.
std::pair<std::string_view, std::string_view> splitLast(std::string_view path) {
    auto dot = path.rfind('.');
    if (dot == std::string_view::npos) return {{}, path};
    return {path.substr(0, dot), path.substr(dot + 1)};
}

std::uint8_t clampByte(double v) {
    return std::uint8_t(std::clamp(std::floor(v + 0.5), 0.0, 255.0));
}

// Applies a colour transform to premultiplied ARGB32 pixels in place.
void transformPixels(cairo_surface_t* surface, const ColorTransform& t) {
    // Cairo requires a flush before its pixels are touched directly, and the mark_dirty at the end
    // before it uses them again.
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            // A fully transparent pixel can only become visible through a positive alpha offset,
            // so otherwise it stays as it is.
            if (a == 0 && t.alphaOffset <= 0) continue;
            // The transform expects straight colour, so the alpha is divided out with rounding: a
            // stored 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128. The cap of 255 keeps a
            // channel from spilling into its neighbour.
            auto un = [a](std::uint32_t c) {
                return a ? std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) : 0;
            };
            std::uint32_t straight =
                (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
            std::uint32_t q = t.apply(straight);
            // Colour is multiplied by the new alpha, not the old one, to give the premultiplied
            // form cairo stores: 255 at alpha 128 is written as 128.
            double na = (q >> 24) / 255.0;
            row[x] = (std::uint32_t(clampByte(na * 255)) << 24) |
                     (std::uint32_t(clampByte(((q >> 16) & 0xFF) * na)) << 16) |
                     (std::uint32_t(clampByte(((q >> 8) & 0xFF) * na)) << 8) | clampByte((q & 0xFF) * na);
        }
    }
    cairo_surface_mark_dirty(surface);
}
} // namespace

// name_ is declared before linkage_ and so initialised first; it copies the string before linkage_
// moves it away. Swapping the two declarations would leave the name built from a moved-from
// string.
Clip::Clip(std::string linkageName, std::shared_ptr<const ClipDefinition> art)
    : name_(linkageName), linkage_(std::move(linkageName)), source_(Source::Art), art_(std::move(art)) {
    setUpFromArt();
}

Clip::Clip(std::string linkageName, std::unique_ptr<ClipPainter> painter, Source source)
    : name_(linkageName), linkage_(std::move(linkageName)), source_(source), painter_(std::move(painter)) {
    // The painter receives the clip before anyone else can use it and may declare fields and parts
    // on it; without a painter the clip starts with none.
    if (painter_) painter_->setUp(*this);
}

Clip::~Clip() = default;

void Clip::setUpFromArt(PartsByName* reuseParts, OtherPictures* reuseOthers, TextsByName* reuseTexts) {
    if (!art_) return;
    // A part kept from before serves again if it is the one its layout makes
    // and it can be put back as new; any other is made afresh.
    auto reused = [&](auto* kept, const auto& key, const PartSpec& p) -> std::unique_ptr<Clip> {
        if (!kept) return nullptr;
        // Extracting takes the part out of the old map whether or not it proves usable; a rejected
        // one is destroyed when the node goes out of scope.
        auto node = kept->extract(key);
        if (node.empty()) return nullptr;
        std::unique_ptr<Clip>& part = node.mapped();
        // Inline art is matched by the same art object and the "owner.part" linkage name, library
        // clips by their linkage name alone. The check comes before the reset, so a part of
        // another kind is rejected unchanged.
        const bool same = p.clipName.empty() ? p.inlineArt && part->art_ == p.inlineArt &&
                                                   part->linkage_ == linkage_ + "." + p.name
                                             : part->linkage_ == p.clipName;
        if (!same || !part->resetToArt()) return nullptr;
        return std::move(part);
    };
    // A name stands for one part (or field) on every frame it appears on, so
    // what the game writes into it stays when the frame changes.
    // A name met again with other art (a page's own picture) is a part of
    // those frames only.
    for (const FrameSpec& frame : art_->frames) {
        for (const PartSpec& p : frame.parts) {
            std::unique_ptr<Clip>* slot = nullptr;
            if (p.picture == 0) {
                // The first frame to mention a name decides which art and initial visibility its
                // clip gets; later mentions with picture 0 find the slot taken and move on.
                auto [at, made] = parts_.try_emplace(p.name);
                if (!made) continue;
                slot = &at->second;
                *slot = reused(reuseParts, p.name, p);
            } else {
                // A name with a nonzero picture number has a clip of its own: "icon" with pictures
                // 0 and 2 yields one entry in parts_ and another here under {"icon", 2}, each with
                // separate state.
                const std::pair<std::string, int> key{p.name, p.picture};
                auto [at, made] = otherPictures_.try_emplace(key);
                if (!made) continue;
                slot = &at->second;
                *slot = reused(reuseOthers, key, p);
            }
            std::unique_ptr<Clip>& holder = *slot;
            if (!holder) holder = AssetLibrary::createPart(p, linkage_);
            // These are set on reused and new parts alike, because a reset leaves a clip visible
            // and does not know how its owner's art shows it. artVisible_ remembers that choice
            // for later resets.
            holder->name_ = p.name;
            holder->visible_ = holder->artVisible_ = p.visible;
            holder->fromArt_ = true;
        }
        for (const ClipText& t : frame.texts) {
            if (texts_.count(t.name)) continue;
            // Moving the map node keeps the field at the same address, so pointers handed out by
            // text() survive a rebuild. The decltype branch merely supplies an empty node when
            // there is nothing to reuse.
            if (auto node =
                    reuseTexts ? reuseTexts->extract(t.name) : decltype(reuseTexts->extract(t.name)){};
                !node.empty()) {
                node.mapped() = t;
                texts_.insert(std::move(node));
            } else {
                texts_.emplace(t.name, t);
            }
            // Points into the frames of art_, which this clip shares ownership of, so the pointer
            // holds as long as the clip keeps its art.
            artTexts_.emplace(t.name, &t);
        }
    }
}

bool Clip::resetToArt() {
    // Checked before anything is altered, so a painter's clip or a placeholder is refused with its
    // state intact.
    if (source_ != Source::Art || !art_) return false;
    frame_ = 1;
    matrix_ = {};
    visible_ = true;
    alpha_ = 1;
    colorTransform_ = {};
    // A failed attempt may already have reset some fields and parts. That does no harm, since the
    // rebuild below resets everything it reuses once more.
    if (resetInPlace()) return true;
    // Some part must be made again: the whole set-up, keeping what can be.
    PartsByName parts = std::move(parts_);
    OtherPictures others = std::move(otherPictures_);
    // A moved-from map has no guaranteed contents, and the setup skips any name already present,
    // so the maps are emptied explicitly.
    parts_.clear();
    otherPictures_.clear();
    TextsByName texts = std::move(texts_);
    texts_.clear();
    artTexts_.clear();
    setUpFromArt(&parts, &others, &texts);
    return true;
}

bool Clip::resetInPlace() {
    // Both lists are in name order: one pass gives each field its art's.
    auto art = artTexts_.begin();
    for (auto it = texts_.begin(); it != texts_.end();) {
        while (art != artTexts_.end() && art->first < it->first)
            ++art;
        if (art != artTexts_.end() && art->first == it->first) {
            it->second = *art->second;
            ++it;
        } else {
            it = texts_.erase(it); // one the game added
        }
    }
    auto putBack = [](auto& parts) {
        for (auto& [key, part] : parts) {
            // A part added through addPart lacks the fromArt_ mark and ends the pass, as does one
            // that refuses to reset. The caller then rebuilds, which drops added parts that the
            // art does not name.
            if (!part->fromArt_ || !part->resetToArt()) return false;
            // Must follow the reset, which makes the part visible whatever its owner's art says.
            part->visible_ = part->artVisible_;
        }
        return true;
    };
    return putBack(parts_) && putBack(otherPictures_);
}

// At least 1 in every case, so the clamp in gotoAndStop has a valid range.
int Clip::totalFrames() const {
    if (isPlaceholder()) return placeholderFrames_;
    if (art_) return std::max<int>(1, int(art_->frames.size()));
    if (painter_) return std::max(1, painter_->totalFrames());
    return 1;
}

void Clip::gotoAndStop(int frame) {
    if (isPlaceholder()) {
        // A placeholder has every frame it is asked for.
        frame_ = std::max(1, frame);
        placeholderFrames_ = std::max(placeholderFrames_, frame_);
        return;
    }
    // With 3 frames, 7 becomes 3 and 0 becomes 1.
    frame_ = std::clamp(frame, 1, totalFrames());
}

bool Clip::gotoAndStop(std::string_view label) {
    // If several frames carry the same label, the lowest frame number wins.
    for (const auto& l : frameLabels()) {
        if (l.name == label) {
            gotoAndStop(l.frame);
            return true;
        }
    }
    return false;
}

std::string Clip::currentFrameLabel() const {
    if (const FrameSpec* f = frameSpec()) return f->label;
    if (painter_) return painter_->frameLabel(frame_);
    return {};
}

std::vector<FrameLabel> Clip::frameLabels() const {
    std::vector<FrameLabel> out;
    for (int i = 1; i <= totalFrames(); ++i) {
        std::string label = art_       ? art_->frames[std::size_t(i - 1)].label
                            : painter_ ? painter_->frameLabel(i)
                                       : "";
        if (!label.empty()) out.push_back({label, i});
    }
    return out;
}

// Null for a clip without art or frames, which callers treat as having nothing to lay out. Frames
// count from 1 and the vector from 0, hence the subtraction.
const FrameSpec* Clip::frameSpec() const {
    if (!art_ || art_->frames.empty()) return nullptr;
    return &art_->frames[std::size_t(std::clamp(frame_, 1, int(art_->frames.size())) - 1)];
}

Clip* Clip::partOnFrame(const PartSpec& layout) const {
    if (layout.picture == 0) {
        auto it = parts_.find(layout.name);
        return it == parts_.end() ? nullptr : it->second.get();
    }
    auto it = otherPictures_.find({layout.name, layout.picture});
    return it == otherPictures_.end() ? nullptr : it->second.get();
}

// The current frame's layout is asked first, because it knows which picture the name stands for
// there. A part absent from this frame is still found in parts_, so it can be prepared before its
// frame is shown.
Clip* Clip::ownPart(std::string_view name) const {
    if (const FrameSpec* f = frameSpec())
        for (const PartSpec& p : f->parts)
            if (p.name == name) return partOnFrame(p);
    auto it = parts_.find(name);
    return it == parts_.end() ? nullptr : it->second.get();
}

Clip* Clip::part(std::string_view path) {
    auto [head, rest] = splitFirst(path);
    if (Clip* own = ownPart(head)) return rest.empty() ? own : own->part(rest);
    auto it = parts_.find(head);
    if (it == parts_.end()) {
        // A placeholder grows whatever the game asks of it, so screens built
        // on missing art still run and can be checked.
        if (!isPlaceholder() || head.empty()) return nullptr;
        // The new child's linkage name extends its owner's, so asking "panel" for "title" creates
        // "panel.title", stored and named as "title".
        std::string key(head);
        it = parts_.emplace(key, AssetLibrary::createPlaceholder(linkage_ + "." + key)).first;
        it->second->name_ = key;
    }
    return rest.empty() ? it->second.get() : it->second->part(rest);
}

// Unlike the overload above, this one never creates anything, so a query through a const clip
// leaves a placeholder as it was.
const Clip* Clip::part(std::string_view path) const {
    auto [head, rest] = splitFirst(path);
    const Clip* own = ownPart(head);
    if (!own) return nullptr;
    return rest.empty() ? own : own->part(rest);
}

// "panel.title" resolves the part "panel" and then its field "title". On a placeholder a missing
// field is created empty, so the pointer is null only when the owner is not found, the field name
// is empty, or the owner is no placeholder.
ClipText* Clip::text(std::string_view path) {
    auto [owner, field] = splitLast(path);
    Clip* holder = owner.empty() ? this : part(owner);
    if (!holder) return nullptr;
    auto it = holder->texts_.find(field);
    if (it != holder->texts_.end()) return &it->second;
    if (!holder->isPlaceholder() || field.empty()) return nullptr;
    ClipText made;
    made.name = std::string(field);
    return &holder->addText(std::move(made));
}

const ClipText* Clip::text(std::string_view path) const {
    auto [owner, field] = splitLast(path);
    const Clip* holder = owner.empty() ? this : part(owner);
    if (!holder) return nullptr;
    auto it = holder->texts_.find(field);
    return it == holder->texts_.end() ? nullptr : &it->second;
}

std::string Clip::textOf(std::string_view path) const {
    const ClipText* t = text(path);
    return t ? t->text : std::string();
}

bool Clip::setText(std::string_view path, std::string value) {
    // Uses the non-const lookup, so writing to a placeholder creates the field, whereas textOf
    // reads without creating one.
    ClipText* t = text(path);
    if (!t) return false;
    t->text = std::move(value);
    return true;
}

std::vector<std::string> Clip::partNames() const {
    std::vector<std::string> out;
    for (const auto& [n, p] : parts_)
        out.push_back(n);
    return out;
}

std::vector<std::string> Clip::textNames() const {
    std::vector<std::string> out;
    for (const auto& [n, t] : texts_)
        out.push_back(n);
    return out;
}

ClipText& Clip::addText(ClipText field) {
    // The key is copied out first because the field itself is moved into the map in the same call.
    // A field already under that name is overwritten.
    std::string key = field.name;
    return texts_.insert_or_assign(key, std::move(field)).first->second;
}

Clip& Clip::addPart(const std::string& name, std::unique_ptr<Clip> part) {
    part->name_ = name;
    // Replacing a part destroys the previous clip of that name, and with it whatever pointers to
    // it callers still hold.
    return *parts_.insert_or_assign(name, std::move(part)).first->second;
}

double Clip::scaleX() const {
    return std::hypot(matrix_.a, matrix_.b);
}

// scaleX is a length and so never negative; a mirrored matrix shows its sign here instead. For a =
// -1, d = 1 the values read are scaleX 1, scaleY -1 and a rotation of pi, which together describe
// the same matrix.
double Clip::scaleY() const {
    double s = std::hypot(matrix_.c, matrix_.d);
    return matrix_.a * matrix_.d - matrix_.b * matrix_.c < 0 ? -s : s;
}

double Clip::rotation() const {
    return std::atan2(matrix_.b, matrix_.a);
}

void Clip::setScaleX(double v) {
    // The angle is derived from a and b, so it has to be read before they are overwritten.
    double r = rotation();
    matrix_.a = v * std::cos(r);
    matrix_.b = v * std::sin(r);
}

void Clip::setScaleY(double v) {
    double r = rotation();
    matrix_.c = -v * std::sin(r);
    matrix_.d = v * std::cos(r);
}

void Clip::setRotation(double radians) {
    // Both scales are read before the matrix changes. The axes are rebuilt at right angles, so a
    // skew in the old matrix is lost.
    double sx = scaleX(), sy = scaleY();
    matrix_.a = sx * std::cos(radians);
    matrix_.b = sx * std::sin(radians);
    matrix_.c = -sy * std::sin(radians);
    matrix_.d = sy * std::cos(radians);
}

void Clip::setWidth(double w) {
    double current = width();
    // Scales by ratio: a clip 50 wide at scale 2 asked for 100 goes to scale 4. One with no width
    // has no ratio to work from and is left alone.
    if (current > 0) setScaleX(scaleX() * w / current);
}

void Clip::setHeight(double h) {
    double current = height();
    if (current > 0) setScaleY(scaleY() * h / current);
}

void Clip::setAlpha(double a) {
    alpha_ = std::clamp(a, 0.0, 1.0);
}

ClipText Clip::placedText(const ClipText& layout) const {
    // Relies on the field existing: the setup registers the fields of all frames, and a reset
    // erases only those the art does not name. The result is a copy, so placing it never alters
    // the live field.
    ClipText field = texts_.find(layout.name)->second;
    field.box = layout.box;
    field.placement = layout.placement;
    // The words are the field's own; its look is the frame's, except where
    // the game has restyled the field (a colour for a gain or a loss).
    auto art = artTexts_.find(layout.name);
    if (art == artTexts_.end()) return field;
    const ClipText& first = *art->second;
    // If the art first draws a field red and this frame has it blue, an untouched field turns
    // blue, but one the game made green stays green. A property set to exactly its first look
    // counts as untouched.
    auto frameLook = [](auto& value, const auto& asFirstDrawn, const auto& onThisFrame) {
        if (value == asFirstDrawn) value = onThisFrame;
    };
    frameLook(field.font, first.font, layout.font);
    frameLook(field.size, first.size, layout.size);
    frameLook(field.color, first.color, layout.color);
    frameLook(field.align, first.align, layout.align);
    frameLook(field.vAlign, first.vAlign, layout.vAlign);
    frameLook(field.bold, first.bold, layout.bold);
    frameLook(field.wordWrap, first.wordWrap, layout.wordWrap);
    frameLook(field.autoScale, first.autoScale, layout.autoScale);
    frameLook(field.outlineColor, first.outlineColor, layout.outlineColor);
    frameLook(field.outlineWidth, first.outlineWidth, layout.outlineWidth);
    return field;
}

Rect Clip::bounds() const {
    if (painter_) return painter_->bounds(*this);
    const FrameSpec* f = frameSpec();
    Rect acc;
    bool any = false;
    if (!f) return acc;
    // A layer holds a kind and an index into that kind's own list, so the layer order mixes art,
    // parts and text while each list keeps its own numbering.
    for (const auto& layer : f->layers) {
        switch (layer.kind) {
        case FrameSpec::Kind::Art:
            include(acc, any, f->runs[layer.index]->bounds());
            break;
        case FrameSpec::Kind::Part: {
            const PartSpec& layout = f->parts[layer.index];
            const Clip& p = *partOnFrame(layout);
            // The game's own movement of a part comes on top of where the frame puts it: a part
            // shifted by 5 and placed at 100 lands at 105. Visibility decides whether it counts;
            // alpha does not.
            if (p.visible_) include(acc, any, p.matrix_.then(layout.placement).transformRect(p.bounds()));
            break;
        }
        case FrameSpec::Kind::Text: {
            const ClipText field = placedText(f->texts[layer.index]);
            if (field.visible) include(acc, any, field.placement.transformRect(field.box));
            break;
        }
        }
    }
    return acc;
}

std::optional<Rect> Clip::fieldBox(std::string_view path) const {
    const FrameSpec* f = frameSpec();
    if (!f) return std::nullopt;
    auto [head, rest] = splitFirst(path);
    for (const auto& layer : f->layers) {
        // Visibility is not consulted, so a hidden field on the current frame still reports its
        // box.
        if (layer.kind == FrameSpec::Kind::Text && rest.empty() && f->texts[layer.index].name == head) {
            const ClipText field = placedText(f->texts[layer.index]);
            return field.placement.transformRect(field.box);
        }
        if (layer.kind != FrameSpec::Kind::Part || rest.empty()) continue;
        const PartSpec& layout = f->parts[layer.index];
        if (layout.name != head) continue;
        const Clip* p = partOnFrame(layout);
        if (!p) continue;
        // Each level maps the box out of the part's coordinates as the recursion returns, so the
        // outermost caller gets it in its own. If this part has no such field, the search goes on
        // with later layers.
        if (auto box = p->fieldBox(rest)) return p->matrix_.then(layout.placement).transformRect(*box);
    }
    return std::nullopt;
}

Rect Clip::boundsInParent() const {
    Rect b = bounds();
    // A clip with no extent still has a position, so its parent gets a zero-sized rectangle at the
    // registration point.
    if (b.width <= 0 && b.height <= 0) return {matrix_.tx, matrix_.ty, 0, 0};
    return matrix_.transformRect(b);
}

void Clip::drawContent(cairo_t* cr, bool smoothing, const Layers& layers) const {
    if (painter_) {
        // A painter's words cannot be separated from its picture, so a words-only drawing leaves
        // such a clip out.
        if (layers.art) painter_->draw(*this, cr);
        return;
    }
    const FrameSpec* f = frameSpec();
    if (!f) return;
    for (const auto& layer : f->layers) {
        switch (layer.kind) {
        case FrameSpec::Kind::Art:
            if (layers.art) f->runs[layer.index]->draw(cr);
            break;
        case FrameSpec::Kind::Part: {
            const PartSpec& layout = f->parts[layer.index];
            const Clip& p = *partOnFrame(layout);
            const Matrix place = p.matrix_.then(layout.placement);
            if (layers.art || layers.field.empty()) {
                p.drawLayers(cr, layers, place, smoothing);
                break;
            }
            // One field: only the part on its path.
            auto [head, rest] = splitFirst(layers.field);
            // For "panel.title" only the part "panel" is entered, and it is asked for "title". Art
            // stays off and words on all the way down.
            if (head == layout.name && !rest.empty()) p.drawLayers(cr, {false, true, rest}, place, smoothing);
            break;
        }
        case FrameSpec::Kind::Text:
            if (layers.words &&
                (layers.art || layers.field.empty() || layers.field == f->texts[layer.index].name))
                drawClipText(cr, placedText(f->texts[layer.index]));
            break;
        }
    }
}

std::size_t Clip::readArt(std::size_t most) const {
    const FrameSpec* f = painter_ ? nullptr : frameSpec();
    if (!f) return 0;
    std::size_t done = 0;
    for (const auto& layer : f->layers) {
        if (layer.kind == FrameSpec::Kind::Art) {
            // The budget is shared across layers and nested parts: with 3 allowed, a run that uses
            // 2 leaves 1 for what follows. Repeated calls move on because a run with nothing left
            // to read adds nothing to the count.
            while (done < most && f->runs[layer.index]->readSome())
                ++done;
        } else if (layer.kind == FrameSpec::Kind::Part) {
            const Clip& p = *partOnFrame(f->parts[layer.index]);
            if (p.visible_) done += p.readArt(most - done);
        }
        if (done >= most) break;
    }
    return done;
}

void Clip::draw(cairo_t* cr, const Matrix& toTarget, bool smoothing) const {
    drawLayers(cr, {}, toTarget, smoothing);
}

void Clip::drawLayers(cairo_t* cr, const Layers& layers, const Matrix& toTarget, bool smoothing) const {
    if (!visible_ || alpha_ <= 0) return;
    cairo_save(cr);
    cairo_matrix_t m = toCairo(toTarget);
    cairo_transform(cr, &m);
    cairo_set_antialias(cr, smoothing ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    if (colorTransform_.isIdentity()) {
        if (alpha_ >= 1) {
            drawContent(cr, smoothing, layers);
        } else {
            // The content is composed at full strength in a group and faded once. Fading each
            // layer separately would let overlapping layers show through one another.
            cairo_push_group(cr);
            drawContent(cr, smoothing, layers);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, alpha_);
        }
        cairo_restore(cr);
        return;
    }
    // A colour transform works on pixels: draw into a picture of the clip's
    // extent in target space, change its pixels, then lay it down.
    Rect b = bounds();
    // Taken after toTarget was applied above, so this matrix leads from the clip's own coordinates
    // straight to device pixels.
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cr, &userToDevice);
    Matrix u{userToDevice.xx, userToDevice.yx, userToDevice.xy,
             userToDevice.yy, userToDevice.x0, userToDevice.y0};
    Rect d = u.transformRect(b);
    double cx1, cy1, cx2, cy2;
    cairo_save(cr);
    // Clip extents are reported in user space, so the matrix is made identity for the query to get
    // them in device pixels.
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
    cairo_restore(cr);
    d = d.intersected({cx1, cy1, cx2 - cx1, cy2 - cy1});
    // Two extra pixels on each side leave room for antialiased edges. A span from 10.4 to 20.6
    // starts at 8 and is 21 + 2 - 8 = 15 wide.
    int x0 = int(std::floor(d.x)) - 2, y0 = int(std::floor(d.y)) - 2;
    int w = int(std::ceil(d.right())) + 2 - x0, h = int(std::ceil(d.bottom())) + 2 - y0;
    // The margin alone would make an empty clip 4 pixels wide and high, so the clip's own extent
    // is tested as well.
    if (w > 0 && h > 0 && b.width + b.height > 0) {
        cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* sub = cairo_create(picture);
        // The translation comes first so that its offset is in device pixels, putting device pixel
        // (x0, y0) at the picture's corner.
        cairo_translate(sub, -x0, -y0);
        cairo_transform(sub, &userToDevice);
        cairo_set_antialias(sub, smoothing ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
        drawContent(sub, smoothing, layers);
        cairo_destroy(sub);
        ColorTransform t = colorTransform_;
        // Alpha is folded into a copy of the transform, so a single pass over the pixels handles
        // both and the clip's own setting is unchanged.
        t.alphaMultiplier *= alpha_;
        transformPixels(picture, t);
        // The picture already contains the full transform; with the matrix still in place it would
        // be applied twice.
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, picture, x0, y0);
        cairo_paint(cr);
        cairo_surface_destroy(picture);
    }
    cairo_restore(cr);
}

std::vector<Clip::ShownWords> Clip::wordsShown() const {
    std::vector<ShownWords> out;
    // Starts from the identity: the clip's own alpha and colour transform are included in the
    // result, but its own matrix is not.
    collectWords(out, {}, {}, 1);
    return out;
}

// Walks the frame as drawContent draws it.
void Clip::collectWords(std::vector<ShownWords>& out, const Matrix& toTarget, const ColorTransform& outer,
                        double alpha) const {
    if (!visible_ || alpha_ <= 0 || painter_) return;
    const FrameSpec* f = frameSpec();
    if (!f) return;
    const ColorTransform tint = outer.concat(colorTransform_);
    // Alphas multiply down the tree, so a part at 0.5 inside a clip at 0.5 reports its words at
    // 0.25.
    alpha *= alpha_;
    for (const auto& layer : f->layers) {
        if (layer.kind == FrameSpec::Kind::Part) {
            const PartSpec& layout = f->parts[layer.index];
            const Clip& p = *partOnFrame(layout);
            p.collectWords(out, p.matrix_.then(layout.placement).then(toTarget), tint, alpha);
            continue;
        }
        if (layer.kind != FrameSpec::Kind::Text) continue;
        ClipText field = placedText(f->texts[layer.index]);
        if (!field.visible || field.text.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        // The colour is transformed as an opaque pixel and its alpha byte is then dropped, leaving
        // plain RGB.
        const auto recolour = [&](std::uint32_t rgb) { return tint.apply(0xFF000000u | rgb) & 0xFFFFFFu; };
        field.color = recolour(field.color);
        field.outlineColor = recolour(field.outlineColor);
        // The placement is folded into toClip and then cleared, so whoever draws the field through
        // toClip does not place it twice.
        const Matrix toClip = field.placement.then(toTarget);
        field.placement = {};
        out.push_back({std::move(field), toClip, alpha});
    }
}

void Clip::drawInParent(cairo_t* cr, const Matrix& parentToTarget, bool smoothing) const {
    draw(cr, matrix_.then(parentToTarget), smoothing);
}

} // namespace platform
