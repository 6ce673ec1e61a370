#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"

namespace platform {

// A font drawn from a glyph atlas: every glyph rasterised once, at the font's
// native size, as a white fill and a white outline picture that text fields
// tint and lay down as quads. Built from the serif face found by fontconfig.
class BitmapFont {
public:
    struct Glyph {
        TexturePtr fill, outline;
        // Where the picture's top-left lies from the pen (x) and the line's
        // top (y), and how far the pen moves on; native units.
        double offsetX = 0, offsetY = 0, advance = 0;
    };

    // The atlas of a registered game font ("albertus50", "albertus20"), built
    // on first request; nullptr for a name that is not a bitmap font.
    static std::shared_ptr<const BitmapFont> get(const std::string& name);
    // Registers and builds the game's two fonts now (start-up).
    static void setupGameFonts();

    BitmapFont(std::string name, std::string family, double nativeSize, bool bold);

    const std::string& name() const { return name_; }
    const std::string& family() const { return family_; }
    double nativeSize() const { return nativeSize_; }
    double lineHeight() const { return lineHeight_; }
    double ascent() const { return ascent_; }
    // Width of the outline style, in native units.
    double outlineWidth() const { return outlineWidth_; }
    // The glyph for a code point; characters the atlas lacks show as '?'.
    const Glyph& glyph(char32_t c) const;
    bool hasGlyph(char32_t c) const { return glyphs_.count(c) > 0; }
    // Width of a run of code points at native size.
    double measure(std::u32string_view text) const;
    const TexturePtr& atlas() const { return atlas_; }

    // The pixels per unit of the atlas: sharp on screens larger than the stage.
    static constexpr double ATLAS_SCALE = 2.0;

private:
    std::string name_, family_;
    double nativeSize_, lineHeight_ = 0, ascent_ = 0, outlineWidth_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    TexturePtr atlas_;
};

// UTF-8 to code points (malformed bytes become U+FFFD).
std::u32string decodeUtf8(std::string_view text);

} // namespace platform
