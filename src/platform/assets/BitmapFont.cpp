/*
 * Builds fonts by drawing glyphs with Pango and Cairo into textures. get finds a registered font
 * and caches it by name; the constructor measures only the line, and glyph pictures are made by
 * glyph and make when first needed. measure goes through the same glyph cache, so measuring text
 * can also draw it. All metrics are in native units, while the pictures hold ATLAS_SCALE pixels
 * per unit.
 */
#include "platform/assets/BitmapFont.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/assets/Fonts.h"

namespace platform {

namespace {
// The character set: printable ASCII, Latin-1 and the typographic marks.
bool inCharset(char32_t c) {
    if ((c >= 32 && c < 127) || (c >= 160 && c < 256)) return true;
    return std::u32string_view(U"\u2018\u2019\u201C\u201D\u2013\u2014\u2026\u2022").find(c) !=
           std::u32string_view::npos;
}

// Three bytes are enough because the character set stays below U+10000. U+2019 becomes E2 80 99.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80)
        out += char(c);
    else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

std::map<std::string, std::shared_ptr<const BitmapFont>>& built() {
    static std::map<std::string, std::shared_ptr<const BitmapFont>> fonts;
    return fonts;
}
} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of bytes that follow; -1 marks a byte that
        // cannot start a character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + extra >= text.size())) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F for one following byte, 0x0F for two, 0x07
        // for three.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(text[i + k]);
            if ((n >> 6) != 2) ok = false;
            c = (c << 6) | (n & 0x3F);
        }
        out += ok ? c : U'\uFFFD';
        // After a bad sequence only one byte is skipped, so the bytes behind it get their own
        // chance: C3 41 gives U+FFFD and then A.
        i += ok ? std::size_t(extra) + 1 : 1;
    }
    return out;
}

// The face at the font's size and the layout that measures its glyphs.
struct BitmapFont::Face {
    // Members are initialised in this order, and each of the first three needs the one before it.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* measure = cairo_create(scratch);
    PangoLayout* layout = pango_cairo_create_layout(measure);
    PangoFontDescription* desc = pango_font_description_new();

    ~Face() {
        pango_font_description_free(desc);
        g_object_unref(layout);
        cairo_destroy(measure);
        cairo_surface_destroy(scratch);
    }
};

// The outline is a sixteenth of the size but at least one unit: size 50 gives 3.125, size 8 gives
// 1.
BitmapFont::BitmapFont(std::string name, std::string family, double nativeSize, bool bold)
    : name_(std::move(name)), family_(std::move(family)), nativeSize_(nativeSize),
      outlineWidth_(std::max(1.0, nativeSize / 16)), face_(std::make_unique<Face>()) {
    PangoLayout* layout = face_->layout;
    useUnhintedMetrics(layout);
    PangoFontDescription* desc = face_->desc;
    pango_font_description_set_family(desc, Fonts::familyFor(family_).c_str());
    pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(desc, nativeSize_ * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);

    pango_layout_set_text(layout, "Hg", -1);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    // The logical height is the font's line height; the ink height would cover just these two
    // letters.
    lineHeight_ = double(logical.height) / PANGO_SCALE;
    ascent_ = double(pango_layout_get_baseline(layout)) / PANGO_SCALE;
}

BitmapFont::~BitmapFont() = default;

bool BitmapFont::hasGlyph(char32_t c) const {
    return inCharset(c);
}

// The substitute '?' is itself in the character set and shares one cached glyph. References stay
// valid as more glyphs are added, since map nodes do not move.
const BitmapFont::Glyph& BitmapFont::glyph(char32_t c) const {
    if (!hasGlyph(c)) c = U'?';
    auto it = glyphs_.find(c);
    return it != glyphs_.end() ? it->second : make(c);
}

// One glyph's cell: the fill on the left, the outline beside it, each
// padded by the outline's width and a unit, at whole pixels.
const BitmapFont::Glyph& BitmapFont::make(char32_t c) const {
    const double S = ATLAS_SCALE;
    const std::string text = utf8(c);
    PangoRectangle ink, logical; // pango units at native size
    pango_layout_set_text(face_->layout, text.c_str(), -1);
    pango_layout_get_extents(face_->layout, &ink, &logical);

    const double pad = outlineWidth_ + 1;
    // Rounding up lets the second cell start on a whole pixel. Ink 20 units wide with an outline
    // of 3.125 has a pad of 4.125, so 28.25 units at scale 2 become 57 pixels. A space has no ink
    // but still gets a cell of padding.
    const double w = std::ceil((double(ink.width) / PANGO_SCALE + 2 * pad) * S);
    const double h = std::ceil((double(ink.height) / PANGO_SCALE + 2 * pad) * S);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(2 * w), int(h));
    cairo_t* cr = cairo_create(sheet);
    PangoLayout* draw = pango_cairo_create_layout(cr);
    useUnhintedMetrics(draw);
    pango_layout_set_font_description(draw, face_->desc);
    cairo_set_source_rgb(cr, 1, 1, 1);
    pango_layout_set_text(draw, text.c_str(), -1);
    // Units of the layout's origin inside the cell.
    const double ox = pad - double(ink.x) / PANGO_SCALE, oy = pad - double(ink.y) / PANGO_SCALE;
    // The first pass draws the fill and the second the outline; the clip keeps each inside its own
    // half.
    for (int outline = 0; outline < 2; ++outline) {
        cairo_save(cr);
        cairo_rectangle(cr, outline * w, 0, w, h);
        cairo_clip(cr);
        cairo_translate(cr, outline * w, 0);
        cairo_scale(cr, S, S);
        cairo_move_to(cr, ox, oy);
        if (outline) {
            pango_cairo_layout_path(cr, draw);
            // A stroke is centred on the path, so double the width leaves one outline width
            // outside the letter. The fill afterwards closes the inside.
            cairo_set_line_width(cr, outlineWidth_ * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
        } else {
            pango_cairo_show_layout(cr, draw);
        }
        cairo_restore(cr);
    }
    g_object_unref(draw);
    cairo_destroy(cr);
    const TexturePtr picture = Texture::fromCairo(sheet, S);
    cairo_surface_destroy(sheet);

    Glyph g;
    // The pen sits at the layout's origin, the line's top at its top.
    g.offsetX = -ox;
    // Ink that starts 10 units down with a pad of 4.125 gives oy -5.875, so the picture sits 5.875
    // below the line's top.
    g.offsetY = -oy;
    g.advance = double(logical.width) / PANGO_SCALE;
    g.fill = Texture::region(picture, {0, 0, w, h});
    g.outline = Texture::region(picture, {w, 0, w, h});
    return glyphs_[c] = std::move(g);
}

// Adds up single advances, so kerning between pairs is not included.
double BitmapFont::measure(std::u32string_view text) const {
    double w = 0;
    for (char32_t c : text)
        w += glyph(c).advance;
    return w;
}

std::shared_ptr<const BitmapFont> BitmapFont::get(const std::string& name) {
    if (auto it = built().find(name); it != built().end()) return it->second;
    Fonts::registerGameFonts();
    const Fonts::GameFont* f = Fonts::find(name);
    // A font without a positive native size is not a bitmap font. This null result is not cached,
    // so a later call looks again.
    if (!f || f->nativeSize <= 0) return nullptr;
    auto font = std::make_shared<const BitmapFont>(f->name, f->family, f->nativeSize, f->bold);
    built()[name] = font;
    return font;
}

void BitmapFont::setupGameFonts() {
    // The returned handles are dropped; the cache keeps the fonts alive.
    Fonts::registerGameFonts();
    get("albertus50");
    get("albertus20");
}

} // namespace platform
