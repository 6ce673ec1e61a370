/*
 * Sets a clip's text field in its box with pango, then either paints it or reports where its lines
 * lie. Both public functions go through the same layout step, which settles the drawn size and the
 * position, so a measured extent agrees with what is painted. That step works in the box's
 * coordinates; the field's placement is applied to the context only when drawing. The pango
 * objects belong to a small holder that frees them at the end of its scope.
 */
#include "platform/assets/ClipTextDrawing.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>

#include "platform/assets/Fonts.h"

namespace platform {

namespace {
void setColor(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

PangoAlignment pangoAlign(TextAlign a) {
    return a == TextAlign::Left    ? PANGO_ALIGN_LEFT
           : a == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                   : PANGO_ALIGN_CENTER;
}
} // namespace

namespace {

// A field's words set out in its box as they are drawn: the layout, its face,
// and where its first line begins.
struct LaidOut {
    PangoLayout* layout = nullptr;
    PangoFontDescription* desc = nullptr;
    double x = 0, y = 0;
    Rect words;      // the lines' extent, in the box's coordinates
    double size = 0; // the face's size once shrunk to fit
    LaidOut() = default;
    LaidOut(const LaidOut&) = delete;
    LaidOut& operator=(const LaidOut&) = delete;
    // Either pointer is still null if layOut never got to it, so both are tested before release.
    ~LaidOut() {
        if (desc) pango_font_description_free(desc);
        if (layout) g_object_unref(layout);
    }
};

// Fills `out` in order: face, text and wrap width, then the size found by trial, then the origin
// worked out from the last measurement.
void layOut(cairo_t* cr, const ClipText& field, LaidOut& out) {
    Fonts::registerGameFonts();
    const Fonts::GameFont* game = Fonts::find(field.font);
    PangoLayout* layout = out.layout = pango_cairo_create_layout(cr);
    useUnhintedMetrics(layout);
    PangoFontDescription* desc = out.desc = pango_font_description_new();
    pango_font_description_set_family(desc, Fonts::familyFor(field.font).c_str());
    bool bold = field.bold || (game && game->bold);
    pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_text(layout, field.text.c_str(), -1);
    pango_layout_set_alignment(layout, pangoAlign(field.align));
    // The outline reaches outlineWidth beyond the glyphs, so that much is kept free on the left
    // and right: a box 100 wide with an outline of 2 leaves 96 for the words.
    const double pad = field.outlineWidth;
    const double inner = std::max(1.0, field.box.width - 2 * pad);
    // A width of -1 tells pango not to wrap, so lines break only where the text itself has a line
    // break.
    pango_layout_set_width(layout, field.wordWrap ? int(inner * PANGO_SCALE) : -1);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);

    double size = std::max(1.0, field.size);
    PangoRectangle ink, logical;
    // Measures, then shrinks by 8% a turn until the text fits with half a unit to spare: 20, 18.4,
    // 16.93 and so on. Size 4 is the floor and ends the loop even if the words still overflow;
    // without autoScale the first measurement stands.
    for (;;) {
        pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, desc);
        pango_layout_get_extents(layout, &ink, &logical);
        double w = double(logical.width) / PANGO_SCALE, h = double(logical.height) / PANGO_SCALE;
        bool fits = w <= field.box.width - 2 * pad + 0.5 && h <= field.box.height + 0.5;
        if (!field.autoScale || fits || size <= 4) break;
        size = std::max(4.0, size * 0.92);
    }
    const double w = double(logical.width) / PANGO_SCALE, h = double(logical.height) / PANGO_SCALE;
    double tx = field.box.x + pad;
    // Without a wrap width pango has no box edge to align to, so the line is placed here: 40 units
    // of text centred in a 100-unit box at 0 start at 30.
    if (!field.wordWrap) {
        if (field.align == TextAlign::Center) tx = field.box.x + (field.box.width - w) / 2;
        if (field.align == TextAlign::Right) tx = field.box.right() - w - pad;
    }
    double ty = field.vAlign == TextVAlign::Top      ? field.box.y
                : field.vAlign == TextVAlign::Bottom ? field.box.bottom() - h
                                                     : field.box.y + (field.box.height - h) / 2;
    // A wrapping layout places its lines within its width itself; a single
    // line is placed by its own extent.
    if (!field.wordWrap) tx -= double(logical.x) / PANGO_SCALE;
    // Pango's logical rectangle may not start at the layout's origin; taking its offset away puts
    // the top of the lines, not the origin, at ty.
    ty -= double(logical.y) / PANGO_SCALE;
    out.x = tx;
    out.y = ty;
    out.size = size;
    out.words = {tx + double(logical.x) / PANGO_SCALE, ty + double(logical.y) / PANGO_SCALE, w, h};
}

} // namespace

void drawClipText(cairo_t* cr, const ClipText& field) {
    if (!field.visible || field.text.empty() || field.box.width <= 0 || field.box.height <= 0) return;
    cairo_save(cr);
    const Matrix& m = field.placement;
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr, &cm);
    LaidOut laid;
    layOut(cr, field, laid);
    if (field.outlineWidth > 0) {
        cairo_move_to(cr, laid.x, laid.y);
        pango_cairo_layout_path(cr, laid.layout);
        setColor(cr, field.outlineColor);
        // Half of a stroke falls inside the glyph, where the fill then covers it. Doubling the
        // width leaves the asked width showing outside.
        cairo_set_line_width(cr, field.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // Stroking used up the path and with it the current point, so the origin is set again for the
    // fill.
    cairo_move_to(cr, laid.x, laid.y);
    setColor(cr, field.color);
    pango_cairo_show_layout(cr, laid.layout);
    cairo_restore(cr);
}

// Unlike drawing, this doesn't look at `visible`: a hidden field is measured like a shown one.
Rect clipTextExtent(const ClipText& field, double* drawnSize) {
    if (drawnSize) *drawnSize = 0;
    if (field.text.empty() || field.box.width <= 0 || field.box.height <= 0) return {};
    // Pango needs a cairo context to measure with; this one-pixel picture only provides it and
    // nothing is painted on it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    Rect words;
    {
        // The holder sits in a scope of its own so that the layout is released before the context
        // it was made from.
        LaidOut laid;
        layOut(cr, field, laid);
        words = laid.words;
        if (drawnSize) *drawnSize = laid.size;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return words;
}

} // namespace platform
