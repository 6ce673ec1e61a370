#pragma once
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"

namespace cliptest {

// What a test painter saw each time it drew.
struct DrawLog {
    std::vector<int> frames;
    int draws() const { return int(frames.size()); }
};

// A clip of plain boxes: frame n has bounds boxes[n-1] and fills `paint`
// (its bounds unless given) with one colour.
class BoxPainter : public platform::ClipPainter {
public:
    BoxPainter(std::vector<platform::Rect> boxes, std::uint32_t rgb, std::shared_ptr<DrawLog> log,
               std::vector<platform::Rect> paint = {})
        : boxes_(std::move(boxes)), paint_(std::move(paint)), rgb_(rgb), log_(std::move(log)) {}
    int totalFrames() const override { return int(boxes_.size()); }
    platform::Rect bounds(const platform::Clip& clip) const override { return boxes_[index(clip)]; }
    void draw(const platform::Clip& clip, cairo_t* cr) const override {
        if (log_) log_->frames.push_back(clip.currentFrame());
        const platform::Rect r = paint_.empty() ? boxes_[index(clip)] : paint_[index(clip)];
        cairo_set_source_rgb(cr, ((rgb_ >> 16) & 0xFF) / 255.0, ((rgb_ >> 8) & 0xFF) / 255.0,
                             (rgb_ & 0xFF) / 255.0);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_fill(cr);
    }

private:
    std::size_t index(const platform::Clip& clip) const {
        return std::size_t(std::clamp(clip.currentFrame(), 1, totalFrames()) - 1);
    }
    std::vector<platform::Rect> boxes_, paint_;
    std::uint32_t rgb_;
    std::shared_ptr<DrawLog> log_;
};

// A library name resolved to a box painter for the life of the object.
struct RegisteredBoxes {
    std::string name;
    std::shared_ptr<DrawLog> log = std::make_shared<DrawLog>();
    RegisteredBoxes(std::string n, std::vector<platform::Rect> boxes, std::uint32_t rgb,
                    std::vector<platform::Rect> paint = {})
        : name(std::move(n)) {
        auto drawn = log;
        platform::AssetLibrary::registerPainter(
            name, [=] { return std::make_unique<BoxPainter>(boxes, rgb, drawn, paint); });
    }
    ~RegisteredBoxes() { platform::AssetLibrary::unregisterPainter(name); }
    std::unique_ptr<platform::Clip> create() const { return platform::AssetLibrary::create(name); }
};

// While it lives, no name resolves to our art, so registered painters stand
// in for clips that have art files too.
struct WithoutArt {
    std::filesystem::path saved = platform::AssetLibrary::artFolder();
    WithoutArt() { platform::AssetLibrary::setArtFolder(std::filesystem::temp_directory_path() / "brassmoor-no-art"); }
    ~WithoutArt() { platform::AssetLibrary::setArtFolder(saved); }
    WithoutArt(const WithoutArt&) = delete;
    WithoutArt& operator=(const WithoutArt&) = delete;
};

// Starts and ends every test with an empty texture registry.
struct EmptyRegistry {
    EmptyRegistry() { TexturePack::deleteAllTexturePacks(); }
    ~EmptyRegistry() { TexturePack::deleteAllTexturePacks(); }
};

inline std::uint32_t opaque(std::uint32_t rgb) {
    return 0xFF000000u | rgb;
}

} // namespace cliptest
