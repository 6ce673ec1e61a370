#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/assets/Clip.h"
#include "platform/assets/ClipPainter.h"

namespace platform {

// The game's library of vector clips by linkage name. A name resolves, in
// order, to our art file `<asset root>/art/<Name>.svg`, a registered painter,
// or a placeholder: a labelled panel, with one warning per name in the log.
class AssetLibrary {
public:
    // A new instance of the clip on frame 1, untransformed. Never null.
    static std::unique_ptr<Clip> create(const std::string& linkageName);
    // What a name resolves to, without making an instance or warning.
    static Clip::Source resolve(const std::string& linkageName);
    // A placeholder panel for `name`, without a warning.
    static std::unique_ptr<Clip> createPlaceholder(const std::string& name);
    // The instance of a part placed on an art frame; internal to Clip.
    static std::unique_ptr<Clip> createPart(const PartSpec& layout, const std::string& ownerName);

    static void registerPainter(const std::string& linkageName, ClipPainterFactory factory);
    static void unregisterPainter(const std::string& linkageName);

    // Re-reads art from a new root (tests use a folder of their own). The
    // default root is assetRoot() / "art".
    static void setArtFolder(const std::filesystem::path& folder);
    static std::filesystem::path artFolder();
    // Forgets parsed art and which names were warned about.
    static void clearCache();

private:
    static AssetLibrary& instance();
    std::shared_ptr<const ClipDefinition> loadArt(const std::string& name);

    std::filesystem::path artFolder_;
    std::map<std::string, std::shared_ptr<const ClipDefinition>> art_;
    std::set<std::string> missingArt_, warned_;
    std::map<std::string, ClipPainterFactory> painters_;
};

} // namespace platform
