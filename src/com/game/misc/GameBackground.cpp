/*
 * Builds two tiles when the strip is added to the stage and scrolls them as a pair. The
 * isBackground flag decides which two members hold the tiles, and first() and second() hide that
 * choice from the moving and placing code. Until the build has run, both of those do nothing.
 */
#include "com/game/misc/GameBackground.h"

#include "com/game/misc/BgLayer.h"
#include "platform/display/Event.h"
#include "platform/runtime/App.h"

GameBackground::GameBackground(bool isBackground_, std::string section_)
    : isBackground(isBackground_), section(std::move(section_)) {
    setName(isBackground ? "bgLayer" : "fgLayer");
    setTouchable(false);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { build(); });
}

double GameBackground::screenLeft() {
    auto* app = platform::App::current();
    return app ? app->viewport().screenLeft() : 0;
}

BgLayer* GameBackground::first() const {
    return (isBackground ? bgLayer1 : fgLayer1).get();
}

BgLayer* GameBackground::second() const {
    return (isBackground ? bgLayer2 : fgLayer2).get();
}

void GameBackground::build() {
    // The strip can be added to a stage more than once; without this check each time would add two
    // more tiles.
    if (built_) return;
    built_ = true;
    const std::string kind = isBackground ? BgLayer::GREEN : BgLayer::FENCE;
    auto one = std::make_shared<BgLayer>(kind, section);
    // The speed is handed over here, so scrollSpeed has to be set before the strip reaches the
    // stage.
    one->setParallax(scrollSpeed);
    addChild(one); // its width is known once it is added
    auto two = std::make_shared<BgLayer>(kind, section);
    two->setParallax(scrollSpeed);
    addChild(two);
    (isBackground ? bgLayer1 : fgLayer1) = one;
    (isBackground ? bgLayer2 : fgLayer2) = two;
    placeTiles();
}

void GameBackground::placeTiles() {
    BgLayer* one = first();
    BgLayer* two = second();
    if (!one || !two) return;
    one->setX(screenLeft());
    two->setX(one->x() + one->layerWidth);
}

void GameBackground::moveBackgrounds() {
    BgLayer* one = first();
    BgLayer* two = second();
    if (!one || !two) return;
    one->setX(one->x() - one->parallax());
    two->setX(two->x() - two->parallax());
    // Both tiles have moved by now, so a wrapped tile joins the other without a gap. With the edge
    // at 0, width 1000 and parallax 10, tiles at -995 and 5 move to -1005 and -5; the first ends
    // at -5, past the edge, and goes to 995.
    const double edge = screenLeft();
    // One wrap a step at most, the first tile tested first; an end lying
    // exactly on the edge stays.
    if (one->x() + one->layerWidth < edge)
        one->setX(two->x() + two->layerWidth);
    else if (two->x() + two->layerWidth < edge)
        two->setX(one->x() + one->layerWidth);
}
