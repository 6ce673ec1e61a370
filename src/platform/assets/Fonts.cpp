/*
 * Turns the font names that text fields carry into families that fontconfig can supply. A name is
 * tried as a registered game font, then as a request for the serif face, then as a family of its
 * own, and ends at the fallback. Answers about installed families and the choice of serif face are
 * remembered while the program runs, so a font installed after it was first asked for goes
 * unnoticed.
 */
#include "platform/assets/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include "platform/assets/AssetPaths.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace {
// Built on the first call, so it is ready even for a font registered while other globals are still
// being set up.
std::map<std::string, Fonts::GameFont>& table() {
    static std::map<std::string, Fonts::GameFont> fonts;
    return fonts;
}

std::map<std::string, bool>& installedCache() {
    static std::map<std::string, bool> cache;
    return cache;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Reads one family per line in order of preference; "  Cardo  # main" yields "Cardo". A file that
// is missing or holds no names leads to the built-in list.
std::vector<std::string> faceChoices() {
    std::vector<std::string> faces;
    std::ifstream in(assetRoot() / "fonts" / "faces.txt");
    std::string line;
    while (std::getline(in, line)) {
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
            line.pop_back();
        std::size_t start = 0;
        while (start < line.size() && std::isspace(static_cast<unsigned char>(line[start])))
            ++start;
        if (start < line.size()) faces.push_back(line.substr(start));
    }
    if (faces.empty()) faces = {"Cardo", "Junicode", Fonts::FALLBACK_FAMILY};
    return faces;
}
} // namespace

void useUnhintedMetrics(PangoLayout* layout) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    // Tells the layout that its context changed, so it drops any measurements made under the
    // earlier options.
    pango_layout_context_changed(layout);
}

// Names are cached in lower case because fontconfig compares families without regard to case. A
// negative answer is cached as well.
bool Fonts::isInstalled(const std::string& family) {
    auto key = lower(family);
    auto it = installedCache().find(key);
    if (it != installedCache().end()) return it->second;
    bool found = false;
    if (FcInit()) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcObjectSet* props = FcObjectSetBuild(FC_FAMILY, nullptr);
        // Listing returns only fonts that really match the family, whereas fontconfig's matching
        // call would offer a substitute and make any name look installed.
        FcFontSet* set = FcFontList(nullptr, pattern, props);
        found = set && set->nfont > 0;
        if (set) FcFontSetDestroy(set);
        FcObjectSetDestroy(props);
        FcPatternDestroy(pattern);
    }
    installedCache()[key] = found;
    return found;
}

// The choice is made on the first call and the warning is logged at most once; the returned
// reference stays good for the program's life.
const std::string& Fonts::serifFamily() {
    static const std::string family = [] {
        for (const auto& face : faceChoices())
            if (isInstalled(face)) return face;
        logWarn(std::string("none of the chosen serif faces is installed; using ") + FALLBACK_FAMILY);
        return std::string(FALLBACK_FAMILY);
    }();
    return family;
}

// Registered names come first, so a game font hides an installed family of the same name. If its
// family isn't installed the fallback is returned without a warning.
std::string Fonts::familyFor(const std::string& nameOrFamily) {
    if (const GameFont* f = find(nameOrFamily)) return isInstalled(f->family) ? f->family : FALLBACK_FAMILY;
    if (nameOrFamily.empty() || lower(nameOrFamily) == "serif") return serifFamily();
    if (isInstalled(nameOrFamily)) return nameOrFamily;
    static std::map<std::string, bool> warned;
    // Looking up a new name inserts false, so each missing family is logged once and not on every
    // text drawn with it.
    if (!warned[nameOrFamily]) {
        warned[nameOrFamily] = true;
        logWarn("font \"" + nameOrFamily + "\" is not installed; using " + FALLBACK_FAMILY);
    }
    return FALLBACK_FAMILY;
}

// Registering a name again replaces its entry in place, so a pointer got earlier from find then
// shows the new values.
void Fonts::registerFont(const std::string& name, const std::string& family, double nativeSize, bool bold) {
    table()[name] = {name, family, nativeSize, bold};
}

// The pointer outlasts later registrations, since map entries don't move and nothing here removes
// one.
const Fonts::GameFont* Fonts::find(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

// A name that is already registered is left alone, so a font registered earlier under either name
// wins over the serif face.
void Fonts::registerGameFonts() {
    if (!find("albertus50")) registerFont("albertus50", serifFamily(), 50, true);
    if (!find("albertus20")) registerFont("albertus20", serifFamily(), 20, true);
}

} // namespace platform
