#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"

namespace platform {

// A font drawn from glyph pictures: each glyph rasterised once, at the font's
// native size, the first time it is asked for, as a white fill and a white
// outline picture that text fields tint and lay down as quads. Built from the
// serif face found by fontconfig. Start-up pays only for the line metrics:
// rasterising the whole character set ahead cost most of the start.
class BitmapFont {
public:
    struct Glyph {
        TexturePtr fill, outline;
        // Where the picture's top-left lies from the pen (x) and the line's
        // top (y), and how far the pen moves on; native units.
        double offsetX = 0, offsetY = 0, advance = 0;
    };

    // A registered game font ("albertus50", "albertus20"), made on first
    // request; nullptr for a name that is not a bitmap font.
    static std::shared_ptr<const BitmapFont> get(const std::string& name);
    // Registers and makes the game's two fonts now (start-up); their glyphs
    // come on first use.
    static void setupGameFonts();

    BitmapFont(std::string name, std::string family, double nativeSize, bool bold);
    ~BitmapFont();
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    const std::string& name() const { return name_; }
    const std::string& family() const { return family_; }
    double nativeSize() const { return nativeSize_; }
    double lineHeight() const { return lineHeight_; }
    double ascent() const { return ascent_; }
    // Width of the outline style, in native units.
    double outlineWidth() const { return outlineWidth_; }
    // The glyph for a code point, made on first use; characters outside the
    // font's character set show as '?'.
    const Glyph& glyph(char32_t c) const;
    bool hasGlyph(char32_t c) const;
    // Width of a run of code points at native size.
    double measure(std::u32string_view text) const;
    // How many glyphs have been made so far.
    std::size_t madeGlyphs() const { return glyphs_.size(); }

    // The pixels per unit of the glyph pictures: sharp on screens larger than the stage.
    static constexpr double ATLAS_SCALE = 2.0;

private:
    std::string name_, family_;
    double nativeSize_, lineHeight_ = 0, ascent_ = 0, outlineWidth_ = 0;
    // Glyphs are made inside const lookups; the face stays loaded for them.
    mutable std::map<char32_t, Glyph> glyphs_;
    struct Face;
    std::unique_ptr<Face> face_;

    const Glyph& make(char32_t c) const;
};

// UTF-8 to code points (malformed bytes become U+FFFD).
std::u32string decodeUtf8(std::string_view text);

} // namespace platform
