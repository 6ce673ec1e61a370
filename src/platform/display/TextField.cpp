#include "platform/display/TextField.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <map>

namespace platform {

namespace {
struct FontFace {
    std::string family;
    double nativeSize;
};
std::map<std::string, FontFace>& fontTable() {
    static std::map<std::string, FontFace> fonts;
    return fonts;
}
// Pixels per unit of the cached picture: sharp on screens larger than the stage.
constexpr double TEXT_SCALE = 2.0;
const char* FALLBACK_FAMILIES = "Cardo, Junicode, DejaVu Serif, serif";

std::string familyFor(const std::string& fontName) {
    auto it = fontTable().find(fontName);
    if (it != fontTable().end()) return it->second.family + ", " + FALLBACK_FAMILIES;
    return fontName + ", " + FALLBACK_FAMILIES;
}

void setSourceColor(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}
} // namespace

void TextField::registerFont(const std::string& name, const std::string& family, double nativeSize) {
    fontTable()[name] = {family, nativeSize};
}

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color)
    : text_(std::move(text)), fontName_(std::move(fontName)), fontSize_(fontSize), color_(color & 0xFFFFFF),
      w_(width), h_(height) {}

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

Rect TextField::textBounds() {
    if (dirty_) redraw();
    return textBounds_;
}

void TextField::redraw() {
    dirty_ = false;
    picture_.reset();
    textBounds_ = {};
    int pw = std::max(1, int(std::ceil(w_ * TEXT_SCALE))), ph = std::max(1, int(std::ceil(h_ * TEXT_SCALE)));
    if (w_ <= 0 || h_ <= 0) return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, TEXT_SCALE, TEXT_SCALE);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, familyFor(fontName_).c_str());
    pango_font_description_set_weight(desc, bold_ ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_text(layout, text_.c_str(), -1);
    pango_layout_set_alignment(layout, hAlign_ == HAlign::Left    ? PANGO_ALIGN_LEFT
                                       : hAlign_ == HAlign::Right ? PANGO_ALIGN_RIGHT
                                                                  : PANGO_ALIGN_CENTER);
    const double inner = std::max(1.0, w_ - 2 * outlineWidth_);
    pango_layout_set_width(layout, wordWrap_ ? int(inner * PANGO_SCALE) : -1);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);

    double size = std::max(1.0, fontSize_);
    PangoRectangle ink, logical;
    for (;;) {
        pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, desc);
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        bool fits = logical.width <= w_ + 0.5 && logical.height <= h_ + 0.5;
        if (!autoScale_ || fits || size <= 4) break;
        size -= 1;
    }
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
        cairo_set_line_width(cr, outlineWidth_ * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_move_to(cr, tx, ty);
    }
    setSourceColor(cr, color_);
    pango_cairo_show_layout(cr, layout);

    pango_font_description_free(desc);
    g_object_unref(layout);
    cairo_destroy(cr);
    picture_ = Texture::fromCairo(surface, TEXT_SCALE);
    cairo_surface_destroy(surface);
}

void TextField::render(Painter& painter, const RenderState& state) {
    if (dirty_) redraw();
    if (!picture_ || text_.empty()) return;
    const std::uint32_t white[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    painter.drawTexture(state, *picture_, white);
}

void TextField::dispose() {
    picture_.reset();
    DisplayObject::dispose();
}

} // namespace platform
