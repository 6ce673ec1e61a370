#include "com/game/misc/Sky.h"

#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"

Sky::Sky(std::string section, int xpos, int ypos, bool flipSky)
    : section(std::move(section)), flipSky(flipSky) {
    setName(NAME);
    setTouchable(false);
    setPosition(xpos, ypos);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (!skyImage) updateSky();
    });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { removeAssets(); });
}

void Sky::updateSky() {
    auto clip = std::shared_ptr<platform::Clip>(platform::AssetLibrary::create(CLIP));
    skyImage = GameAssets::convertToImage(*clip, section, sequence(), 1, 1);
    skyImage->setTouchable(false);
    addChild(skyImage);
}

void Sky::removeAssets() {
    TexturePack::deleteTexturePack(section, sequence());
}
