/*
 * Builds a joust tile's picture the first time the tile itself is added to a parent; the target
 * check skips events from its children, and built_ keeps a later move from building it twice.
 */
#include "com/game/misc/BgLayer.h"

#include "com/game/GlobalVars.h"
#include "com/twsTools/animation/GameAssets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"

BgLayer::BgLayer(std::string bgType_, std::string section_)
    : bgType(std::move(bgType_)), section(std::move(section_)) {
    setName("bgLayer_" + bgType);
    setTouchable(false);
    addEventListener(platform::Event::ADDED, [this](platform::Event& e) {
        if (e.target() == this) build();
    });
}

void BgLayer::build() {
    if (built_) return;
    built_ = true;
    const bool green = bgType == GREEN;
    auto clip = platform::AssetLibrary::create(green ? "JoustingGreen" : "JoustingFence");
    // One texture for both tiles of the strip: the pool hands back the first.
    bgImage = GameAssets::convertToImage(*clip, section, "bgImage" + bgType);
    yStart = green ? GlobalVars::stageH - GREEN_ABOVE_BOTTOM : FENCE_Y;
    bgImage->setY(yStart);
    addChild(bgImage);
    // The fraction is cut before the overlap comes off: a picture 1034.6 wide gives 1024.
    layerWidth = int(bgImage->localBounds().width) - OVERLAP;
}
