/*
 * Turns SVG text into a clip definition. Numbered top-level groups become frames; within a frame,
 * marked elements become parts and text fields, and the plain art between them is gathered into
 * SVG documents of its own. The parser first collects the frames and the definitions they share,
 * then one Builder walks the frames in file order, so layers keep the drawing order. That Builder
 * must serve the whole file, because it remembers fields and part pictures from frame to frame. A
 * part's inline art goes through the same Builder again as a nested clip.
 */
#include "platform/assets/SvgClipLoader.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "platform/assets/Fonts.h"
#include "platform/assets/SvgTransform.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace {
using tinyxml2::XMLElement;

// Each run is cut out of its file, so the namespaces are declared anew; without the xlink one,
// references written with that prefix would not resolve. Visible overflow lets art reach beyond
// the one-unit viewport.
const char* const SVG_OPEN = "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                             "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                             "width=\"1\" height=\"1\" overflow=\"visible\">";

bool skipped(const XMLElement* e) {
    const char* n = e->Name();
    return !std::strcmp(n, "title") || !std::strcmp(n, "desc") || !std::strcmp(n, "metadata");
}

// The default stands in only for a missing attribute; one that is present but empty comes back as
// "".
std::string attr(const XMLElement* e, const char* name, const char* dflt = "") {
    const char* v = e->Attribute(name);
    return v ? v : dflt;
}

// "part:icon@2" → "icon"
std::string markedName(const std::string& id, const char* prefix) {
    // The caller must have checked the prefix: substr throws if the id is shorter than it.
    std::string rest = id.substr(std::strlen(prefix));
    auto at = rest.find('@');
    return at == std::string::npos ? rest : rest.substr(0, at);
}

// Searching backwards from position 0 can match only at the start, so this is a plain prefix test.
bool isPart(const XMLElement* e) {
    return attr(e, "id").rfind("part:", 0) == 0;
}
bool isText(const XMLElement* e) {
    return attr(e, "id").rfind("text:", 0) == 0;
}

// Looks at descendants at any depth but not at the element itself. The answer decides whether
// collect may print an element whole or has to open it up.
bool holdsMarked(const XMLElement* e) {
    for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
        if (isPart(c) || isText(c) || holdsMarked(c)) return true;
    return false;
}

// Returns 0 for anything that isn't a frame: "f12" gives 12, while "f", "f1a" and "frame1" give 0.
// "f0" gives 0 as well, so frames count from 1.
int frameNumber(const XMLElement* e) {
    if (std::strcmp(e->Name(), "g") != 0) return 0;
    std::string id = attr(e, "id");
    if (id.size() < 2 || id[0] != 'f') return 0;
    for (std::size_t i = 1; i < id.size(); ++i)
        if (id[i] < '0' || id[i] > '9') return 0;
    return std::atoi(id.c_str() + 1);
}

// The parser hands attribute values over with their entities decoded; written back raw, a quote or
// an ampersand would break the run's markup.
std::string escape(const char* v) {
    std::string out;
    for (const char* p = v; *p; ++p) {
        switch (*p) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += *p;
        }
    }
    return out;
}

// Opening tag of a group that only passes its attributes on (ids and our
// markers dropped).
std::string openTag(const XMLElement* e) {
    std::string s = std::string("<") + e->Name();
    for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
        std::string n = a->Name();
        // An ancestor is opened again around each piece of art inside it, so keeping its id would
        // repeat that id within a run.
        if (n == "id" || n.rfind("data-", 0) == 0) continue;
        s += " " + n + "=\"" + escape(a->Value()) + "\"";
    }
    return s + ">";
}

// A shape's own `opacity` makes librsvg draw it through a picture of its
// own cut to the run's viewport, which is a single unit: such a shape would
// not be drawn. On a lone shape the same look is its paints' opacities.
void leafOpacityToPaint(XMLElement* e) {
    static const char* const shapes[] = {"rect", "circle", "ellipse", "path", "polygon", "polyline", "line"};
    for (XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
        leafOpacityToPaint(c);
    const char* opacity = e->Attribute("opacity");
    // Elements with children keep their opacity, since fading the children one by one would look
    // different where they overlap.
    if (!opacity || e->FirstChildElement()) return;
    if (std::none_of(std::begin(shapes), std::end(shapes),
                     [e](const char* n) { return !std::strcmp(e->Name(), n); }))
        return;
    const double o = std::clamp(std::strtod(opacity, nullptr), 0.0, 1.0);
    // A paint opacity that is already there is multiplied, not replaced: opacity 0.5 with
    // fill-opacity 0.8 gives a fill of 0.4, and an absent stroke-opacity counts as 1 and becomes
    // 0.5.
    for (const char* paint : {"fill-opacity", "stroke-opacity"})
        e->SetAttribute(paint, std::clamp(e->DoubleAttribute(paint, 1.0), 0.0, 1.0) * o);
    e->DeleteAttribute("opacity");
}

// Works on a clone, because the opacity rewrite changes the element and the parsed document is
// still needed, for instance when a part's art is printed both for its key and for its run.
std::string print(const XMLElement* e) {
    tinyxml2::XMLDocument copy;
    XMLElement* art = e->DeepClone(&copy)->ToElement();
    copy.InsertEndChild(art);
    leafOpacityToPaint(art);
    tinyxml2::XMLPrinter printer(nullptr, true);
    art->Accept(&printer);
    return printer.CStr();
}

// A part's own art as text, ids aside (a frame's copy of a part carries an
// "@" suffix of its own), to tell one picture from another.
std::string inlineArtKey(const XMLElement* part) {
    std::string key;
    for (const XMLElement* c = part->FirstChildElement(); c; c = c->NextSiblingElement())
        key += print(c);
    // The leading space in the pattern keeps attributes such as data-id from matching. After an
    // erase the search goes on from the same spot, where the following text has moved up: `<g
    // id="a" x="1">` becomes `<g x="1">`.
    for (std::size_t at = key.find(" id=\""); at != std::string::npos; at = key.find(" id=\"", at)) {
        // 5 is the length of the pattern, so the search starts inside the value and finds its
        // closing quote; quotes within a value are printed as entities.
        const std::size_t end = key.find('"', at + 5);
        if (end == std::string::npos) break;
        key.erase(at, end + 1 - at);
    }
    return key;
}

// Takes "#RRGGBB", "0xRRGGBB", bare digits and the three-digit form, where "#fa0" is widened to
// "ffaa00". Text with anything but hex digits, such as "red", gives the default, and bits above
// the lowest 24 are dropped.
std::uint32_t parseColor(const std::string& s, std::uint32_t dflt) {
    if (s.empty()) return dflt;
    std::string hex = s;
    if (hex[0] == '#')
        hex = hex.substr(1);
    else if (hex.rfind("0x", 0) == 0 || hex.rfind("0X", 0) == 0)
        hex = hex.substr(2);
    if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    char* end = nullptr;
    unsigned long v = std::strtoul(hex.c_str(), &end, 16);
    return end && *end == 0 && !hex.empty() ? std::uint32_t(v & 0xFFFFFF) : dflt;
}

// An empty value counts as missing. Only the exact words "0", "false" and "no" switch a flag off.
bool flag(const XMLElement* e, const char* name, bool dflt) {
    std::string v = attr(e, name);
    if (v.empty()) return dflt;
    return !(v == "0" || v == "false" || v == "no");
}

// Reads the leading number and ignores what follows, so "12px" is 12; text that doesn't start with
// a number gives the default.
double number(const XMLElement* e, const char* name, double dflt) {
    const char* v = e->Attribute(name);
    if (!v) return dflt;
    char* end = nullptr;
    double d = std::strtod(v, &end);
    return end == v ? dflt : d;
}

// A field met again on a later frame starts from its earlier look: the
// attributes a frame gives change only themselves.
ClipText readTextField(const XMLElement* e, const Matrix& placement, const ClipText* earlier) {
    // Has to come before the lookup below, or a game font's native size would not be found and 20
    // would be used in its place.
    Fonts::registerGameFonts();
    ClipText t = earlier ? *earlier : ClipText{};
    t.name = markedName(attr(e, "id"), "text:");
    // Box and placement come from this frame's element each time: a missing width is 100 here, not
    // the earlier field's width.
    t.box = {number(e, "x", 0), number(e, "y", 0), number(e, "width", 100), number(e, "height", 24)};
    t.placement = parseSvgTransform(attr(e, "transform")).then(placement);
    if (!earlier || e->Attribute("data-font")) t.font = attr(e, "data-font", "albertus20");
    // Looked up once t.font is settled, because the native size depends on it: a new field in
    // "albertus50" without data-size gets 50. A later frame that changes only the font keeps its
    // size.
    const Fonts::GameFont* game = Fonts::find(t.font);
    if (!earlier || e->Attribute("data-size")) t.size = number(e, "data-size", game ? game->nativeSize : 20);
    if (!earlier || e->Attribute("data-color")) t.color = parseColor(attr(e, "data-color"), 0xFFFFFF);
    if (!earlier || e->Attribute("data-align")) {
        std::string align = attr(e, "data-align", "center");
        t.align = align == "left" ? TextAlign::Left : align == "right" ? TextAlign::Right : TextAlign::Center;
    }
    if (!earlier || e->Attribute("data-valign")) {
        std::string valign = attr(e, "data-valign", "center");
        t.vAlign = valign == "top"      ? TextVAlign::Top
                   : valign == "bottom" ? TextVAlign::Bottom
                                        : TextVAlign::Center;
    }
    t.bold = flag(e, "data-bold", t.bold);
    t.wordWrap = flag(e, "data-wrap", earlier ? t.wordWrap : true);
    t.autoScale = flag(e, "data-autoscale", earlier ? t.autoScale : true);
    std::string outline = attr(e, "data-outline");
    // An outline colour alone switches the outline on at width 2. A width alone counts only on a
    // field met before, where it keeps the earlier colour.
    if (!outline.empty()) {
        t.outlineColor = parseColor(outline, 0);
        t.outlineWidth = number(e, "data-outline-width", 2);
    } else if (earlier && e->Attribute("data-outline-width")) {
        t.outlineWidth = number(e, "data-outline-width", t.outlineWidth);
    }
    if (!earlier || e->Attribute("data-text")) t.text = attr(e, "data-text");
    t.visible = flag(e, "data-visible", earlier ? t.visible : true);
    return t;
}

// Builds the frames of one file and of the inline parts nested in it, carrying the field and
// picture records from one frame to the next.
class Builder {
public:
    explicit Builder(std::string shared) : shared_(std::move(shared)) {}

    // The frames of a clip whose frames are the given elements' contents.
    std::shared_ptr<ClipDefinition> build(const std::string& name,
                                          const std::vector<std::pair<int, const XMLElement*>>& frames,
                                          bool frameIsGroup) {
        auto def = std::make_shared<ClipDefinition>();
        def->name = name;
        int count = 0;
        // The highest number sets the frame count, so a file with only f1 and f3 gets three
        // frames, the second one empty. Numbers must be 1 or more, which both callers see to, as n
        // - 1 is the index below.
        for (const auto& [n, e] : frames)
            count = std::max(count, n);
        def->frames.resize(std::size_t(std::max(1, count)));
        for (const auto& [n, e] : frames) {
            // Groups that share a number add their layers to the same frame, and the last one sets
            // its label.
            FrameSpec& frame = def->frames[std::size_t(n - 1)];
            frame.label = attr(e, "data-label");
            std::vector<const XMLElement*> chain;
            Matrix placement;
            // A frame group's own attributes must reach its art and its transform must reach its
            // parts. Otherwise the element is a mere container: a part's transform is already in
            // the part's placement.
            if (frameIsGroup) {
                chain.push_back(e);
                placement = parseSvgTransform(attr(e, "transform"));
            }
            Frame f{frame, {}};
            collect(e, chain, placement, f, name);
            // Art after the last part or text is still pending here and would be lost without
            // this.
            flush(f);
        }
        return def;
    }

private:
    // The working state for one frame group. The reference holds because the frame list got its
    // full size before the walk began.
    struct Frame {
        FrameSpec& layout;
        std::string pending; // art waiting to become a run
    };
    // Definitions put at the head of each run, so that gradients, styles and reused shapes can be
    // found from within it.
    std::string shared_;
    // Each clip's text fields as first read, and the pictures its parts have
    // shown, by clip and name.
    std::map<std::string, ClipText> fields_;
    std::map<std::string, std::vector<std::string>> pictures_;

    // The number of a part's picture among those of its name, the first 0.
    int pictureOf(const std::string& key, std::string art) {
        // Pictures are numbered in the order they are first seen. Art A, B, none, A, B, C under
        // one name gives 0, 1, 0, 0, 1, 2: a copy without art stands for the first picture.
        std::vector<std::string>& seen = pictures_[key];
        if (seen.empty()) {
            seen.push_back(std::move(art));
            return 0;
        }
        if (art.empty() || seen.front() == art) return 0;
        auto it = std::find(seen.begin(), seen.end(), art);
        if (it == seen.end()) it = seen.insert(seen.end(), std::move(art));
        return int(it - seen.begin());
    }

    // Ends the current run and records it as a layer. With nothing pending no layer is added, so
    // two neighbouring parts have no empty run between them.
    void flush(Frame& f) {
        if (f.pending.empty()) return;
        f.layout.runs.push_back(std::make_unique<SvgRun>(SVG_OPEN + shared_ + f.pending + "</svg>"));
        f.layout.layers.push_back({FrameSpec::Kind::Art, f.layout.runs.size() - 1});
        f.pending.clear();
    }

    // Walks in document order and keeps two views of the ancestors: `chain` to wrap art in their
    // tags again, and `placement`, their combined transform, for parts and texts. Art, part, art
    // yields the layers Art 0, Part 0, Art 1.
    void collect(const XMLElement* parent, std::vector<const XMLElement*>& chain, const Matrix& placement,
                 Frame& f, const std::string& clipName) {
        for (const XMLElement* c = parent->FirstChildElement(); c; c = c->NextSiblingElement()) {
            if (skipped(c)) continue;
            if (isPart(c)) {
                // The art gathered so far lies beneath this part, so its run has to be recorded
                // before the part's layer.
                flush(f);
                f.layout.parts.push_back(readPart(c, placement, clipName));
                f.layout.layers.push_back({FrameSpec::Kind::Part, f.layout.parts.size() - 1});
            } else if (isText(c)) {
                flush(f);
                const std::string key = clipName + "/" + markedName(attr(c, "id"), "text:");
                auto earlier = fields_.find(key);
                f.layout.texts.push_back(
                    readTextField(c, placement, earlier == fields_.end() ? nullptr : &earlier->second));
                // Only the first reading is kept, so later frames start from that one and not from
                // the frame just before: with red on the first frame and blue on the second, a
                // third without a colour is red again.
                if (earlier == fields_.end()) fields_.emplace(key, f.layout.texts.back());
                f.layout.layers.push_back({FrameSpec::Kind::Text, f.layout.texts.size() - 1});
            } else if (holdsMarked(c)) {
                // A group with marked elements inside can't be printed whole, as that would bake
                // them into the art. It stays on the chain only while its children are visited.
                chain.push_back(c);
                collect(c, chain, parseSvgTransform(attr(c, "transform")).then(placement), f, clipName);
                chain.pop_back();
            } else {
                // Art keeps its ancestors' attributes (transforms, styles).
                for (const XMLElement* a : chain)
                    f.pending += openTag(a);
                f.pending += print(c);
                // Closing tags go innermost first, the reverse of how the chain was opened.
                for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                    f.pending += std::string("</") + (*it)->Name() + ">";
            }
        }
    }

    // Reads one placed part. With data-clip the art is taken by name and children are not built;
    // without it the children become a definition of the part's own.
    PartSpec readPart(const XMLElement* e, const Matrix& placement, const std::string& owner) {
        PartSpec p;
        p.name = markedName(attr(e, "id"), "part:");
        p.placement = parseSvgTransform(attr(e, "transform")).then(placement);
        p.clipName = attr(e, "data-clip");
        p.visible = flag(e, "data-visible", true);
        // The prefix keeps a library clip's name from being taken for printed art, so switching a
        // part from its own art to a clip counts as a new picture.
        p.picture =
            pictureOf(owner + "/" + p.name, p.clipName.empty() ? inlineArtKey(e) : "clip:" + p.clipName);
        if (p.clipName.empty()) {
            // Child groups with a positive data-frame make an animated part, and other children
            // are then left out. If there are none, the part's whole content is its single frame.
            // Naming the nested clip "owner.part" keeps its fields and pictures apart from the
            // owner's.
            std::vector<std::pair<int, const XMLElement*>> frames;
            for (const XMLElement* c = e->FirstChildElement("g"); c; c = c->NextSiblingElement("g")) {
                int n = int(number(c, "data-frame", 0));
                if (n > 0) frames.push_back({n, c});
            }
            if (frames.empty())
                p.inlineArt = build(owner + "." + p.name, {{1, e}}, false);
            else
                p.inlineArt = build(owner + "." + p.name, frames, true);
        }
        return p;
    }
};

// Returns null if the root isn't an svg element; the caller logs that.
std::shared_ptr<const ClipDefinition> parse(tinyxml2::XMLDocument& doc, const std::string& name) {
    const XMLElement* root = doc.RootElement();
    if (!root || std::strcmp(root->Name(), "svg") != 0) return nullptr;
    std::vector<std::pair<int, const XMLElement*>> frames;
    for (const XMLElement* c = root->FirstChildElement(); c; c = c->NextSiblingElement())
        if (int n = frameNumber(c)) frames.push_back({n, c});

    // When there are frame groups, top-level elements outside them go in here as well: inside defs
    // they aren't drawn by themselves but can still be referenced from a frame.
    std::string shared = "<defs>";
    for (const XMLElement* c = root->FirstChildElement(); c; c = c->NextSiblingElement()) {
        if (skipped(c) || frameNumber(c)) continue;
        bool definition = !std::strcmp(c->Name(), "defs") || !std::strcmp(c->Name(), "style");
        if (frames.empty() && !definition) continue; // drawn as the one frame
        shared += print(c);
    }
    shared += "</defs>";

    Builder builder(shared);
    if (!frames.empty()) return builder.build(name, frames, true);
    // No frame groups: the whole file is frame 1 (definitions excepted).
    tinyxml2::XMLDocument single;
    // The Builder expects one element whose children are the art, so the loose top-level elements
    // are cloned into a group. The clones belong to `single`, which therefore has to outlive the
    // build.
    XMLElement* group = single.NewElement("g");
    single.InsertEndChild(group);
    for (const XMLElement* c = root->FirstChildElement(); c; c = c->NextSiblingElement()) {
        if (skipped(c) || !std::strcmp(c->Name(), "defs") || !std::strcmp(c->Name(), "style")) continue;
        group->InsertEndChild(c->DeepClone(&single));
    }
    return builder.build(name, {{1, group}}, false);
}
} // namespace

// Gives null both for malformed XML and for a root that isn't svg, each with its own warning
// naming the clip.
std::shared_ptr<const ClipDefinition> parseSvgClip(const std::string& svgText, const std::string& name) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(svgText.c_str(), svgText.size()) != tinyxml2::XML_SUCCESS) {
        logWarn("art of clip \"" + name + "\" cannot be read: " + doc.ErrorStr());
        return nullptr;
    }
    auto def = parse(doc, name);
    if (!def) logWarn("art of clip \"" + name + "\" is not an SVG picture");
    return def;
}

// Reads the whole file as raw bytes and passes it on for parsing; a file that can't be opened is
// logged and gives null.
std::shared_ptr<const ClipDefinition> loadSvgClip(const std::filesystem::path& file,
                                                  const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        logWarn("art file " + file.string() + " cannot be opened");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseSvgClip(text.str(), name);
}

} // namespace platform
