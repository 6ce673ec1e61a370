#include "platform/assets/BitmapFont.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/assets/Fonts.h"

namespace platform {

namespace {
std::u32string charset() {
    std::u32string s;
    for (char32_t c = 32; c < 127; ++c)
        s += c;
    for (char32_t c = 160; c < 256; ++c)
        s += c;
    s += U"\u2018\u2019\u201C\u201D\u2013\u2014\u2026\u2022";
    return s;
}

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

struct Measured {
    char32_t c;
    PangoRectangle ink, logical; // pango units at native size
};

std::map<std::string, std::shared_ptr<const BitmapFont>>& built() {
    static std::map<std::string, std::shared_ptr<const BitmapFont>> fonts;
    return fonts;
}
} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + extra >= text.size())) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(text[i + k]);
            if ((n >> 6) != 2) ok = false;
            c = (c << 6) | (n & 0x3F);
        }
        out += ok ? c : U'\uFFFD';
        i += ok ? std::size_t(extra) + 1 : 1;
    }
    return out;
}

BitmapFont::BitmapFont(std::string name, std::string family, double nativeSize, bool bold)
    : name_(std::move(name)), family_(std::move(family)), nativeSize_(nativeSize),
      outlineWidth_(std::max(1.0, nativeSize / 16)) {
    const double S = ATLAS_SCALE;
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* measure = cairo_create(scratch);
    PangoLayout* layout = pango_cairo_create_layout(measure);
    useUnhintedMetrics(layout);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, Fonts::familyFor(family_).c_str());
    pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(desc, nativeSize_ * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);

    pango_layout_set_text(layout, "Hg", -1);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    lineHeight_ = double(logical.height) / PANGO_SCALE;
    ascent_ = double(pango_layout_get_baseline(layout)) / PANGO_SCALE;

    // Measure every glyph, then shelve the cells in rows of an atlas 1024
    // pixels wide: each cell holds the fill on the left, the outline beside it.
    std::vector<Measured> measured;
    for (char32_t c : charset()) {
        pango_layout_set_text(layout, utf8(c).c_str(), -1);
        Measured m{c, {}, {}};
        pango_layout_get_extents(layout, &m.ink, &m.logical);
        measured.push_back(m);
    }
    const double pad = outlineWidth_ + 1;
    struct Cell {
        double x, y, w, h; // atlas pixels
    };
    std::vector<Cell> cells;
    const double atlasWidth = 1024;
    double x = 0, y = 0, rowHeight = 0;
    for (const auto& m : measured) {
        double w = std::ceil((double(m.ink.width) / PANGO_SCALE + 2 * pad) * S);
        double h = std::ceil((double(m.ink.height) / PANGO_SCALE + 2 * pad) * S);
        if (x + 2 * w > atlasWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        cells.push_back({x, y, w, h});
        x += 2 * w;
        rowHeight = std::max(rowHeight, h);
    }
    const int height = int(y + rowHeight);
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(atlasWidth), std::max(1, height));
    cairo_t* cr = cairo_create(sheet);
    PangoLayout* draw = pango_cairo_create_layout(cr);
    useUnhintedMetrics(draw);
    pango_layout_set_font_description(draw, desc);
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (std::size_t i = 0; i < measured.size(); ++i) {
        const auto& m = measured[i];
        const Cell& cell = cells[i];
        pango_layout_set_text(draw, utf8(m.c).c_str(), -1);
        // Units of the layout's origin inside the cell.
        const double ox = pad - double(m.ink.x) / PANGO_SCALE, oy = pad - double(m.ink.y) / PANGO_SCALE;
        for (int outline = 0; outline < 2; ++outline) {
            cairo_save(cr);
            cairo_rectangle(cr, cell.x + outline * cell.w, cell.y, cell.w, cell.h);
            cairo_clip(cr);
            cairo_translate(cr, cell.x + outline * cell.w, cell.y);
            cairo_scale(cr, S, S);
            cairo_move_to(cr, ox, oy);
            if (outline) {
                pango_cairo_layout_path(cr, draw);
                cairo_set_line_width(cr, outlineWidth_ * 2);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke_preserve(cr);
                cairo_fill(cr);
            } else {
                pango_cairo_show_layout(cr, draw);
            }
            cairo_restore(cr);
        }
        Glyph g;
        // The pen sits at the layout's origin, the line's top at its top.
        g.offsetX = -ox;
        g.offsetY = -oy;
        g.advance = double(m.logical.width) / PANGO_SCALE;
        glyphs_[m.c] = g;
    }
    g_object_unref(draw);
    cairo_destroy(cr);
    atlas_ = Texture::fromCairo(sheet, S);
    cairo_surface_destroy(sheet);
    for (std::size_t i = 0; i < measured.size(); ++i) {
        const Cell& cell = cells[i];
        Glyph& g = glyphs_[measured[i].c];
        g.fill = Texture::region(atlas_, {cell.x, cell.y, cell.w, cell.h});
        g.outline = Texture::region(atlas_, {cell.x + cell.w, cell.y, cell.w, cell.h});
    }
    pango_font_description_free(desc);
    g_object_unref(layout);
    cairo_destroy(measure);
    cairo_surface_destroy(scratch);
}

const BitmapFont::Glyph& BitmapFont::glyph(char32_t c) const {
    auto it = glyphs_.find(c);
    if (it == glyphs_.end()) it = glyphs_.find(U'?');
    return it->second;
}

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
    if (!f || f->nativeSize <= 0) return nullptr;
    auto font = std::make_shared<const BitmapFont>(f->name, f->family, f->nativeSize, f->bold);
    built()[name] = font;
    return font;
}

void BitmapFont::setupGameFonts() {
    Fonts::registerGameFonts();
    get("albertus50");
    get("albertus20");
}

} // namespace platform
