#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace platform {

// The root of the display tree: the logical stage, 1024×768 units by default.
// A touch that hits nothing hits the stage itself.
class Stage : public Sprite {
public:
    Stage(double width = 1024, double height = 768) : stageWidth_(width), stageHeight_(height) {}
    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    void setStageSize(double w, double h) {
        stageWidth_ = w;
        stageHeight_ = h;
        pictureChanged();
    }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) {
        color_ = rgb;
        pictureChanged();
    }

    DisplayObject* hitTest(Point p) override {
        if (DisplayObject* hit = Sprite::hitTest(p)) return hit;
        return this;
    }
    Rect localBounds() const override { return {0, 0, stageWidth_, stageHeight_}; }

    // The objects on this stage that listen for the frame, so that a frame
    // reaches them without walking the whole tree. An object is listed as it
    // gains a listener while here, or joins with one; those that have left,
    // ended or stopped listening are dropped as the list is read.
    void listEnterFrameListener(DisplayObject& object);
    void listEnterFrameListenersIn(DisplayObject& subtree);
    // The listed objects still here and listening, this stage first, then in
    // the order they were listed (added to `out`, which a caller may reuse).
    std::vector<DisplayObjectPtr> enterFrameListeners();
    void enterFrameListeners(std::vector<DisplayObjectPtr>& out);

    // A texture a screen will show soon: the window's renderer takes its
    // copy after drawing a frame, one texture a frame, so that the frame
    // that first shows it does not pay for it.
    void uploadSoon(const TexturePtr& texture) {
        if (texture && !texture->disposed()) uploadSoon_.push_back(texture->data());
    }
    // The next of those still alive, or nullptr; it leaves the list.
    std::shared_ptr<TextureData> nextUpload() {
        while (!uploadSoon_.empty()) {
            auto next = uploadSoon_.front().lock();
            uploadSoon_.pop_front();
            if (next && !next->disposed) return next;
        }
        return nullptr;
    }

private:
    double stageWidth_, stageHeight_;
    std::deque<std::weak_ptr<TextureData>> uploadSoon_;
    std::vector<std::weak_ptr<DisplayObject>> enterFrameListeners_;
    std::uint32_t color_ = 0x000000;
};

} // namespace platform
