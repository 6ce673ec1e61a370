/*
 * Shows text in one of two ways: as glyphs of a bitmap font, tinted while drawing, or as a picture
 * made with Pango and Cairo when no bitmap font has the name. Setters store a value and call
 * invalidate; the work waits until render or a getter finds dirty_ set and calls redraw. redraw
 * picks the way and fills either layout_ or picture_, with textBounds_ for both. render then draws
 * from whichever was filled.
 */
#include "platform/display/TextField.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>

#include "platform/assets/Fonts.h"

namespace platform {

namespace {
// Pixels per unit of the cached picture: sharp on screens larger than the stage.
constexpr double TEXT_SCALE = 2.0;

// Cairo takes channels from 0 to 1: 0xFF8000 becomes 1, about 0.5 and 0.
void setSourceColor(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

TextAlign toTextAlign(HAlign a) {
    return a == HAlign::Left ? TextAlign::Left : a == HAlign::Right ? TextAlign::Right : TextAlign::Center;
}
TextVAlign toTextVAlign(VAlign a) {
    return a == VAlign::Top ? TextVAlign::Top : a == VAlign::Bottom ? TextVAlign::Bottom : TextVAlign::Center;
}
} // namespace

void TextField::registerFont(const std::string& name, const std::string& family, double nativeSize) {
    Fonts::registerFont(name, family, nativeSize);
}

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color)
    : text_(std::move(text)), fontName_(std::move(fontName)), fontSize_(fontSize), color_(color & 0xFFFFFF),
      w_(width), h_(height) {}

// Setting the same text again keeps the finished layout or picture; the other setters invalidate
// even for an equal value.
void TextField::setText(std::string t) {
    if (t != text_) {
        text_ = std::move(t);
        invalidate();
    }
}
void TextField::setFontName(std::string f) {
    fontName_ = std::move(f);
    invalidate();
}
void TextField::setFontSize(double s) {
    fontSize_ = s;
    invalidate();
}
// Drops anything above the 24 colour bits, such as an alpha byte.
void TextField::setColor(std::uint32_t rgb) {
    color_ = rgb & 0xFFFFFF;
    invalidate();
}
void TextField::setHAlign(HAlign a) {
    hAlign_ = a;
    invalidate();
}
void TextField::setVAlign(VAlign a) {
    vAlign_ = a;
    invalidate();
}
void TextField::setBold(bool b) {
    bold_ = b;
    invalidate();
}
void TextField::setAutoScale(bool a) {
    autoScale_ = a;
    invalidate();
}
void TextField::setWordWrap(bool w) {
    wordWrap_ = w;
    invalidate();
}
// A negative width becomes 0, which means no outline. For bitmap fonts only zero or not matters; a
// picture uses the width itself.
void TextField::setOutline(std::uint32_t rgb, double width) {
    outlineColor_ = rgb & 0xFFFFFF;
    outlineWidth_ = std::max(0.0, width);
    invalidate();
}
void TextField::setBoxSize(double w, double h) {
    w_ = w;
    h_ = h;
    invalidate();
}

// Redraws first if needed, so the bounds belong to the current text and settings. That is why
// these getters are not const.
Rect TextField::textBounds() {
    if (dirty_) redraw();
    return textBounds_;
}

bool TextField::usesBitmapFont() {
    if (dirty_) redraw();
    return bitmapFont_ != nullptr;
}

// Empty when the font is not a bitmap font. The reference is to a member that the next redraw
// fills anew.
const BitmapTextLayout& TextField::bitmapLayout() {
    if (dirty_) redraw();
    return layout_;
}

// Clears all earlier results first, so that after a change of font the way no longer used leaves
// nothing behind.
void TextField::redraw() {
    dirty_ = false;
    picture_.reset();
    layout_ = {};
    textBounds_ = {};
    bitmapFont_ = BitmapFont::get(fontName_);
    if (!bitmapFont_) {
        redrawPicture();
        return;
    }
    BitmapTextStyle style;
    style.size = fontSize_;
    style.align = toTextAlign(hAlign_);
    style.vAlign = toTextVAlign(vAlign_);
    style.wordWrap = wordWrap_;
    style.autoScale = autoScale_;
    // The font's own outline, scaled to the text size: an outline of 2 at native size 32 takes 1
    // at size 16.
    style.inset = outlineWidth_ > 0 ? bitmapFont_->outlineWidth() * fontSize_ / bitmapFont_->nativeSize() : 0;
    layout_ = layoutBitmapText(*bitmapFont_, text_, w_, h_, style);
    textBounds_ = layout_.bounds;
}

void TextField::redrawPicture() {
    // Rounded up so that a part pixel at the edge is kept: a width of 100.3 gives 201 pixels.
    int pw = std::max(1, int(std::ceil(w_ * TEXT_SCALE))), ph = std::max(1, int(std::ceil(h_ * TEXT_SCALE)));
    // An empty box leaves picture_ null and the bounds at zero, and render then draws nothing.
    if (w_ <= 0 || h_ <= 0) return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* cr = cairo_create(surface);
    // From here on everything is given in stage units, and Cairo scales it to the picture's
    // pixels.
    cairo_scale(cr, TEXT_SCALE, TEXT_SCALE);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, Fonts::familyFor(fontName_).c_str());
    pango_font_description_set_weight(desc, bold_ ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_text(layout, text_.c_str(), -1);
    pango_layout_set_alignment(layout, hAlign_ == HAlign::Left    ? PANGO_ALIGN_LEFT
                                       : hAlign_ == HAlign::Right ? PANGO_ALIGN_RIGHT
                                                                  : PANGO_ALIGN_CENTER);
    // The outline takes room on both sides of the wrapped lines. Pango counts in units of
    // PANGO_SCALE, and -1 turns wrapping off.
    const double inner = std::max(1.0, w_ - 2 * outlineWidth_);
    pango_layout_set_width(layout, wordWrap_ ? int(inner * PANGO_SCALE) : -1);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);

    double size = std::max(1.0, fontSize_);
    PangoRectangle ink, logical;
    // Measures, and with auto scale shrinks by 1 until the text fits, with half a unit to spare,
    // or the size is 4 or less. From 4.5 it still goes to 3.5. The layout keeps its own copy of
    // the description, so it has to be set again in each pass.
    for (;;) {
        pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, desc);
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        bool fits = logical.width <= w_ + 0.5 && logical.height <= h_ + 0.5;
        if (!autoScale_ || fits || size <= 4) break;
        size -= 1;
    }
    // Wrapped lines are aligned by Pango within the width set above, so they start at the outline.
    // Unwrapped text has no width to align in and is placed by hand: box 100, text 60 and outline
    // 2 give 38 for Right.
    double tx = outlineWidth_;
    if (!wordWrap_) {
        if (hAlign_ == HAlign::Center) tx = (w_ - logical.width) / 2;
        if (hAlign_ == HAlign::Right) tx = w_ - logical.width - outlineWidth_;
    }
    double ty = vAlign_ == VAlign::Top      ? outlineWidth_
                : vAlign_ == VAlign::Bottom ? h_ - logical.height - outlineWidth_
                                            : (h_ - logical.height) / 2;
    textBounds_ = {tx + logical.x, ty + logical.y, double(logical.width), double(logical.height)};
    cairo_move_to(cr, tx, ty);
    if (outlineWidth_ > 0) {
        pango_cairo_layout_path(cr, layout);
        setSourceColor(cr, outlineColor_);
        // A stroke is centred on the glyph's edge, so half of it falls inside and is covered by
        // the fill drawn next. Doubling leaves the full width outside.
        cairo_set_line_width(cr, outlineWidth_ * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        // The stroke used up the path and the current point with it, so the place is set again for
        // the fill.
        cairo_move_to(cr, tx, ty);
    }
    setSourceColor(cr, color_);
    pango_cairo_show_layout(cr, layout);

    pango_font_description_free(desc);
    g_object_unref(layout);
    cairo_destroy(cr);
    // Taken once the context has finished drawing and before this function lets go of the surface.
    picture_ = Texture::fromCairo(surface, TEXT_SCALE);
    cairo_surface_destroy(surface);
}

void TextField::renderGlyphs(Painter& painter, const RenderState& state) {
    const double s = layout_.scale;
    auto pass = [&](bool outline, std::uint32_t rgb) {
        const std::uint32_t tints[4] = {rgb, rgb, rgb, rgb};
        for (const auto& g : layout_.glyphs) {
            RenderState quad = state;
            // Scales the glyph and moves it to its place in the field first, then applies the
            // field's own matrix.
            quad.matrix = Matrix{s, 0, 0, s, g.x, g.y}.then(state.matrix);
            painter.drawTexture(quad, outline ? *g.glyph->outline : *g.glyph->fill, tints);
        }
    };
    // Outlined text: every outline first, so no outline covers a neighbour's fill.
    if (outlineWidth_ > 0) pass(true, outlineColor_);
    pass(false, color_);
}

void TextField::render(Painter& painter, const RenderState& state) {
    if (dirty_) redraw();
    if (text_.empty()) return;
    if (bitmapFont_) {
        renderGlyphs(painter, state);
        return;
    }
    if (!picture_) return;
    // The colours are already in the picture, so white leaves them unchanged.
    const std::uint32_t white[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    painter.drawTexture(state, *picture_, white);
}

// The layout, whose glyphs came from the bitmap font, is cleared before the font is let go.
void TextField::dispose() {
    picture_.reset();
    layout_ = {};
    bitmapFont_.reset();
    DisplayObject::dispose();
}

} // namespace platform
