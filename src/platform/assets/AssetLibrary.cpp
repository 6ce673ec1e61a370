/*
 * Turns clip names into clip instances, backed by one shared instance that the static methods
 * reach through instance(). It keeps parsed art, names known to have no art, names already warned
 * about and the registered painters. Both create and resolve ask loadArt first, so art takes
 * precedence over a painter.
 */
#include "platform/assets/AssetLibrary.h"

#include "platform/assets/AssetPaths.h"
#include "platform/assets/PlaceholderPainter.h"
#include "platform/assets/SvgClipLoader.h"
#include "platform/runtime/Log.h"

namespace platform {

AssetLibrary& AssetLibrary::instance() {
    static AssetLibrary library;
    return library;
}

std::filesystem::path AssetLibrary::artFolder() {
    auto& lib = instance();
    // The default is worked out on each call and so follows a changed asset root, but names
    // already looked up keep their result until clearCache.
    return lib.artFolder_.empty() ? assetRoot() / "art" : lib.artFolder_;
}

void AssetLibrary::setArtFolder(const std::filesystem::path& folder) {
    instance().artFolder_ = folder;
    // Remembered hits and misses belong to the old folder. Registered painters are kept.
    clearCache();
}

void AssetLibrary::clearCache() {
    auto& lib = instance();
    lib.art_.clear();
    lib.missingArt_.clear();
    lib.warned_.clear();
}

void AssetLibrary::registerPainter(const std::string& name, ClipPainterFactory factory) {
    instance().painters_[name] = std::move(factory);
}

void AssetLibrary::unregisterPainter(const std::string& name) {
    instance().painters_.erase(name);
}

// Misses are remembered as well as hits, so a file added later is not noticed until clearCache.
std::shared_ptr<const ClipDefinition> AssetLibrary::loadArt(const std::string& name) {
    if (auto it = art_.find(name); it != art_.end()) return it->second;
    if (name.empty() || missingArt_.count(name)) return nullptr;
    // Linkage names are plain identifiers; anything that could leave the art
    // folder is not one.
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        missingArt_.insert(name);
        return nullptr;
    }
    auto file = artFolder() / (name + ".svg");
    std::error_code ec;
    // With the error code passed in, a file system error counts as a missing file instead of
    // throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        missingArt_.insert(name);
        return nullptr;
    }
    auto def = loadSvgClip(file, name);
    if (!def) {
        missingArt_.insert(name);
        return nullptr;
    }
    art_[name] = def;
    return def;
}

// The factory is not called here, so this reports a painter for any registered name.
Clip::Source AssetLibrary::resolve(const std::string& name) {
    auto& lib = instance();
    if (lib.loadArt(name)) return Clip::Source::Art;
    if (lib.painters_.count(name)) return Clip::Source::Painter;
    return Clip::Source::Placeholder;
}

std::unique_ptr<Clip> AssetLibrary::create(const std::string& name) {
    auto& lib = instance();
    if (auto def = lib.loadArt(name)) return std::make_unique<Clip>(name, def);
    if (auto it = lib.painters_.find(name); it != lib.painters_.end()) {
        // A factory that returns null falls through to the placeholder.
        if (auto painter = it->second()) return std::make_unique<Clip>(name, std::move(painter));
    }
    if (lib.warned_.insert(name).second) logWarn("no art for clip \"" + name + "\"; showing a placeholder");
    return createPlaceholder(name);
}

std::unique_ptr<Clip> AssetLibrary::createPlaceholder(const std::string& name) {
    return std::make_unique<Clip>(name, std::make_unique<PlaceholderPainter>(name),
                                  Clip::Source::Placeholder);
}

// A named clip wins over inline art. Otherwise the name is joined from both: owner "Panel" and
// part "ok" give "Panel.ok".
std::unique_ptr<Clip> AssetLibrary::createPart(const PartSpec& layout, const std::string& owner) {
    if (!layout.clipName.empty()) return create(layout.clipName);
    if (layout.inlineArt) return std::make_unique<Clip>(owner + "." + layout.name, layout.inlineArt);
    return createPlaceholder(owner + "." + layout.name);
}

} // namespace platform
