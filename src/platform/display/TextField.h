#pragma once
#include <cstdint>
#include <string>

#include "platform/assets/BitmapTextLayout.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Text in a box. With a bitmap font ("albertus50", "albertus20") the text is
// laid out once per change and drawn as tinted glyph quads from the font's
// atlas; with any other face it is set by pango into a cached picture.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = {}, std::string fontName = "serif",
              double fontSize = 12, std::uint32_t color = 0x000000);

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string f);
    double fontSize() const { return fontSize_; }
    void setFontSize(double s);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign a);
    bool bold() const { return bold_; }
    void setBold(bool b);
    // Shrinks the font until the text fits the box.
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    // An outline around the glyphs (width 0: none).
    void setOutline(std::uint32_t rgb, double width);
    double outlineWidth() const { return outlineWidth_; }
    std::uint32_t outlineColor() const { return outlineColor_; }

    // Resizing a text field changes its box, not its scale.
    void setBoxSize(double w, double h);
    double boxWidth() const { return w_; }
    double boxHeight() const { return h_; }
    // Size of the laid-out text in units.
    Rect textBounds();

    Rect localBounds() const override { return {0, 0, w_, h_}; }
    void render(Painter& painter, const RenderState& state) override;
    void dispose() override;

    // Maps a game font name to a face and the size it was designed at; the
    // name then draws from a glyph atlas of that face at that size.
    static void registerFont(const std::string& name, const std::string& family, double nativeSize);

    // Whether this field draws from a glyph atlas, and its laid-out glyphs.
    bool usesBitmapFont();
    const BitmapTextLayout& bitmapLayout();

private:
    std::string text_, fontName_;
    double fontSize_;
    std::uint32_t color_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
    bool bold_ = false, autoScale_ = false, wordWrap_ = true;
    std::uint32_t outlineColor_ = 0;
    double outlineWidth_ = 0;
    double w_, h_;
    TexturePtr picture_;
    std::shared_ptr<const BitmapFont> bitmapFont_;
    BitmapTextLayout layout_;
    Rect textBounds_;
    bool dirty_ = true;

    void redraw();
    void redrawPicture();
    void renderGlyphs(Painter& painter, const RenderState& state);
    void invalidate() {
        dirty_ = true;
        pictureChanged();
    }
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace platform
