#pragma once
#include <string>
#include <vector>

typedef struct _PangoLayout PangoLayout;

namespace platform {

// Lays text out with unhinted metrics, so it measures alike at every scale it
// is drawn at (atlases, clips, pictures).
void useUnhintedMetrics(PangoLayout* layout);

// The faces the game draws its words in, found through fontconfig. Game font
// names ("albertus50", "albertus20") stand for the serif display face at a
// native size; any other name is taken as a family. A family that is not
// installed falls back to DejaVu.
class Fonts {
public:
    static constexpr const char* FALLBACK_FAMILY = "DejaVu Serif";

    struct GameFont {
        std::string name;
        std::string family;
        double nativeSize = 0;
        bool bold = false;
    };

    // The serif face for the game's words: the first installed family of the
    // font choices (assets/fonts/faces.txt), else the fallback.
    static const std::string& serifFamily();
    // An installed family for a game font name or a family name.
    static std::string familyFor(const std::string& fontNameOrFamily);
    static bool isInstalled(const std::string& family);

    static void registerFont(const std::string& name, const std::string& family, double nativeSize,
                             bool bold = false);
    // nullptr when the name is not a registered game font.
    static const GameFont* find(const std::string& name);
    // Registers "albertus50" and "albertus20" over the serif face (idempotent).
    static void registerGameFonts();
};

} // namespace platform
