/*
 * Reads a particle emitter's settings from XML into a ParticleDefinition. The file loader reads
 * the text and logs failures; the parser checks the root element and walks its direct children,
 * handing each to a setter looked up by lower-cased name. Elements without a setter are passed
 * over, and settings without an element keep the definition's defaults, so the parser refuses only
 * malformed XML or a wrong root. Blend factors are stored as numbers and turned into a BlendMode
 * on request.
 */
#include "platform/particles/ParticleDefinition.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <tinyxml2.h>

namespace platform {

namespace {

// OpenGL's blend factor values. The definition holds them as plain numbers, so 770 in a file means
// glSrcAlpha (0x302).
constexpr int glZero = 0, glOne = 1, glSrcColor = 0x300, glOneMinusSrcColor = 0x301, glSrcAlpha = 0x302,
              glOneMinusSrcAlpha = 0x303, glDstColor = 0x306;
constexpr int maxParticlesLimit = 10000;

// A missing, unreadable or non-finite attribute gives 0 instead of an error, so an element that is
// present but broken replaces the default with 0.
double number(const tinyxml2::XMLElement& e, const char* attribute) {
    double v = 0;
    if (e.QueryDoubleAttribute(attribute, &v) != tinyxml2::XML_SUCCESS || !std::isfinite(v)) return 0;
    return v;
}

double value(const tinyxml2::XMLElement& e) {
    return number(e, "value");
}

ParticleColor color(const tinyxml2::XMLElement& e) {
    return {number(e, "red"), number(e, "green"), number(e, "blue"), number(e, "alpha")};
}

std::string lower(std::string_view s) {
    std::string out(s);
    // tolower() is undefined for most negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

using Setter = std::function<void(ParticleDefinition&, const tinyxml2::XMLElement&)>;

// Element names, lower-cased: files from different editors differ in case
// ("FinishParticleSizeVariance") and in spelling ("particleLifeSpanVariance").
const std::map<std::string, Setter>& setters() {
    using D = ParticleDefinition;
    using E = tinyxml2::XMLElement;
    // Built once, on the first call. Keys must be lower case, because fromXml() lowers each name
    // before the lookup and a key with a capital would never match.
    static const std::map<std::string, Setter> table = {
        {"emittertype",
         [](D& d, const E& e) {
             // Exactly 1 means radial; 0, other numbers and a missing value all mean gravity.
             d.emitterType = value(e) == 1 ? EmitterType::Radial : EmitterType::Gravity;
         }},
        {"maxparticles",
         [](D& d, const E& e) {
             // Clamped while still a double, since converting one outside int's range is
             // undefined: 25000 becomes 10000, -5 becomes 0 and 99.9 becomes 99.
             d.maxParticles = static_cast<int>(std::clamp(value(e), 0.0, double(maxParticlesLimit)));
         }},
        {"particlelifespan", [](D& d, const E& e) { d.lifespan = std::max(0.0, value(e)); }},
        {"particlelifespanvariance", [](D& d, const E& e) { d.lifespanVariance = value(e); }},
        {"startparticlesize", [](D& d, const E& e) { d.startSize = value(e); }},
        {"startparticlesizevariance", [](D& d, const E& e) { d.startSizeVariance = value(e); }},
        {"finishparticlesize", [](D& d, const E& e) { d.finishSize = value(e); }},
        {"finishparticlesizevariance", [](D& d, const E& e) { d.finishSizeVariance = value(e); }},
        {"angle", [](D& d, const E& e) { d.angle = value(e); }},
        {"anglevariance", [](D& d, const E& e) { d.angleVariance = value(e); }},
        {"rotationstart", [](D& d, const E& e) { d.rotationStart = value(e); }},
        {"rotationstartvariance", [](D& d, const E& e) { d.rotationStartVariance = value(e); }},
        {"rotationend", [](D& d, const E& e) { d.rotationEnd = value(e); }},
        {"rotationendvariance", [](D& d, const E& e) { d.rotationEndVariance = value(e); }},
        {"sourcepositionvariance",
         [](D& d, const E& e) {
             d.sourceVarianceX = number(e, "x");
             d.sourceVarianceY = number(e, "y");
         }},
        {"speed", [](D& d, const E& e) { d.speed = value(e); }},
        {"speedvariance", [](D& d, const E& e) { d.speedVariance = value(e); }},
        {"gravity",
         [](D& d, const E& e) {
             d.gravityX = number(e, "x");
             d.gravityY = number(e, "y");
         }},
        {"radialacceleration", [](D& d, const E& e) { d.radialAcceleration = value(e); }},
        {"radialaccelvariance", [](D& d, const E& e) { d.radialAccelerationVariance = value(e); }},
        {"tangentialacceleration", [](D& d, const E& e) { d.tangentialAcceleration = value(e); }},
        {"tangentialaccelvariance", [](D& d, const E& e) { d.tangentialAccelerationVariance = value(e); }},
        {"maxradius", [](D& d, const E& e) { d.maxRadius = value(e); }},
        {"maxradiusvariance", [](D& d, const E& e) { d.maxRadiusVariance = value(e); }},
        {"minradius", [](D& d, const E& e) { d.minRadius = value(e); }},
        {"minradiusvariance", [](D& d, const E& e) { d.minRadiusVariance = value(e); }},
        {"rotatepersecond", [](D& d, const E& e) { d.rotatePerSecond = value(e); }},
        {"rotatepersecondvariance", [](D& d, const E& e) { d.rotatePerSecondVariance = value(e); }},
        {"startcolor", [](D& d, const E& e) { d.startColor = color(e); }},
        {"startcolorvariance", [](D& d, const E& e) { d.startColorVariance = color(e); }},
        {"finishcolor", [](D& d, const E& e) { d.finishColor = color(e); }},
        {"finishcolorvariance", [](D& d, const E& e) { d.finishColorVariance = color(e); }},
        {"blendfuncsource", [](D& d, const E& e) { d.blendFuncSource = static_cast<int>(value(e)); }},
        {"blendfuncdestination",
         [](D& d, const E& e) { d.blendFuncDestination = static_cast<int>(value(e)); }},
        {"duration", [](D& d, const E& e) { d.duration = value(e); }},
        {"texture",
         [](D& d, const E& e) {
             // Attribute() returns null when the name is absent, and a std::string must not be
             // assigned from a null pointer.
             const char* name = e.Attribute("name");
             d.textureName = name ? name : "";
         }},
    };
    return table;
}

} // namespace

BlendMode ParticleDefinition::blendMode() const {
    int s = blendFuncSource, d = blendFuncDestination;
    // Source 770 with destination 1 gives Add, as does 1 with 1.
    if (d == glOne && (s == glSrcAlpha || s == glOne)) return BlendMode::Add;
    // These pairs scale what is already there by the source colour: 774 with 771 or 0, and 0 with
    // 768.
    if ((s == glDstColor && (d == glOneMinusSrcAlpha || d == glZero)) || (s == glZero && d == glSrcColor))
        return BlendMode::Multiply;
    if (s == glOne && d == glOneMinusSrcColor) return BlendMode::Screen;
    // Pairs not matched above, such as the common 770 with 771, are drawn as Normal.
    return BlendMode::Normal;
}

std::optional<ParticleDefinition> ParticleDefinition::fromXml(std::string_view xml, std::string* error) {
    // Writes the reason only if the caller asked for one; on success *error is left as it was.
    auto fail = [&](std::string why) -> std::optional<ParticleDefinition> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    tinyxml2::XMLDocument doc;
    // The length is passed along because a string_view need not end in a null character.
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        return fail(std::string("not well-formed XML: ") + doc.ErrorStr());
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root || lower(root->Name()) != "particleemitterconfig")
        return fail("no <particleEmitterConfig> element");

    ParticleDefinition def;
    const auto& table = setters();
    // Setters run in document order, so when an element is repeated the last one wins.
    for (const auto* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        auto it = table.find(lower(e->Name()));
        if (it != table.end()) it->second(def, *e);
    }
    return def;
}

std::optional<ParticleDefinition> ParticleDefinition::fromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        logWarn("particles: no definition file " + file.string());
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto def = fromXml(text, &error);
    if (!def) logWarn("particles: " + file.string() + " is not a particle definition: " + error);
    return def;
}

} // namespace platform
