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

void drawClipText(cairo_t* cr, const ClipText& field) {
    if (!field.visible || field.text.empty() || field.box.width <= 0 || field.box.height <= 0) return;
    Fonts::registerGameFonts();
    const Fonts::GameFont* game = Fonts::find(field.font);

    cairo_save(cr);
    const Matrix& m = field.placement;
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr, &cm);

    PangoLayout* layout = pango_cairo_create_layout(cr);
    useUnhintedMetrics(layout);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, Fonts::familyFor(field.font).c_str());
    bool bold = field.bold || (game && game->bold);
    pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_text(layout, field.text.c_str(), -1);
    pango_layout_set_alignment(layout, pangoAlign(field.align));
    const double pad = field.outlineWidth;
    const double inner = std::max(1.0, field.box.width - 2 * pad);
    pango_layout_set_width(layout, field.wordWrap ? int(inner * PANGO_SCALE) : -1);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);

    double size = std::max(1.0, field.size);
    PangoRectangle ink, logical;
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
    ty -= double(logical.y) / PANGO_SCALE;

    if (field.outlineWidth > 0) {
        cairo_move_to(cr, tx, ty);
        pango_cairo_layout_path(cr, layout);
        setColor(cr, field.outlineColor);
        cairo_set_line_width(cr, field.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, tx, ty);
    setColor(cr, field.color);
    pango_cairo_show_layout(cr, layout);

    pango_font_description_free(desc);
    g_object_unref(layout);
    cairo_restore(cr);
}

} // namespace platform
