/*
 * Turns one frame of the sky clip into a picture and looks after it until the sky leaves the
 * stage. Arrival on the stage runs updateSky(), which chooses the clouds, skins the clip, swaps
 * the picture and rebuilds the band above it. Departure runs killMe(), which gives up the picture,
 * the band and the pooled texture.
 */
#include "com/game/misc/Sky.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/SceneBands.h"
#include "com/game/misc/Weather.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/snippets.h"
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
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

int Sky::cloudPattern() {
    // Drawn even when the weather settles the pattern, so a call takes this draw from the cosmetic
    // stream in either case.
    int pattern = snippets::randomBetween(1, FAIR_PATTERNS, RandomStreams::cosmetic());
    const Weather* weather = GlobalVars::worldMenu ? GlobalVars::worldMenu->weather.get() : nullptr;
    if (!weather) return pattern;
    switch (weather->currentWeather) {
    case Weather::WEATHER_CLEAR:
    case Weather::WEATHER_MOSTLY_FINE:
        return weather->skyFrame;
    case Weather::WEATHER_LIGHT_RAIN:
        return LIGHT_RAIN_PATTERN;
    case Weather::WEATHER_HEAVY_RAIN:
    case Weather::WEATHER_STORM:
        return HEAVY_RAIN_PATTERN;
    case Weather::WEATHER_SNOW:
        return SNOW_PATTERN;
    default:
        return pattern;
    }
}

void Sky::updateSky() {
    auto clip = std::shared_ptr<platform::Clip>(platform::AssetLibrary::create(CLIP));
    tomeOfTime::weatherFrame = cloudPattern();
    tomeOfTime::skinSky(*clip);
    // The old pack goes before the new picture is made under the same section and sequence; the
    // other way round, the redraw would delete its own texture.
    removeAssets();
    if (skyImage) skyImage->removeFromParent(true);
    skyImage = GameAssets::convertToImage(*clip, section, sequence(), tomeOfTime::currentHour,
                                          tomeOfTime::currentHour);
    skyImage->setTouchable(false);
    // Nothing shows through the sky: it is drawn without blending.
    skyImage->setBlendMode(platform::BlendMode::None);
    if (GlobalVars::fullScreenW > 0 && skyImage->width() > 0) {
        skyImage->setWidth(GlobalVars::fullScreenW * WIDTH_OF_SCREEN);
        // Copying the scale that the new width gave keeps the picture's proportions.
        skyImage->setScaleY(skyImage->scaleX());
    }
    addChild(skyImage);
    buildTopBand();
}

void Sky::reachUpTo(double stageTop) {
    reachTop_ = stageTop;
    reaches_ = true;
    buildTopBand();
}

void Sky::buildTopBand() {
    if (topBand_) topBand_->removeFromParent(true);
    topBand_ = nullptr;
    // reachUpTo() may be called before there is a picture or a stage; the height is then only
    // remembered, and updateSky() builds the band later.
    if (!reaches_ || !skyImage || !onStage()) return;
    const double top = globalToLocal({0, reachTop_}).y;
    topBand_ = SceneBands::skyAbove(*skyImage, top);
}

void Sky::removeAssets() {
    TexturePack::deleteTexturePack(section, sequence());
}

void Sky::killMe() {
    removeAssets();
    // The listeners go first, so that leaving the parent below does not call killMe() again.
    removeEventListeners();
    if (skyImage) skyImage->removeFromParent(true);
    skyImage.reset();
    if (topBand_) topBand_->removeFromParent(true);
    topBand_.reset();
    removeFromParent(false);
}
