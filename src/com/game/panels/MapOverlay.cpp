/*
 * Runs the life of a modal overlay on the map, from its first arrival on stage to its closing.
 * Arrival triggers init, which lays the backdrop, lets the derived class add its contents through
 * build, and puts the Done button on top. Presses come through clickHandler, and Done leads to
 * endOverlayPanel, which frees the pictures and textures and brings the map's panels back. The
 * static helpers reach the map, its panels and the sounds through GlobalVars and cope with those
 * being absent.
 */
#include "com/game/panels/MapOverlay.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/display/Event.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

MapOverlay::MapOverlay(std::string section, DoneButton done)
    : section(std::move(section)), done_(std::move(done)) {
    // The parameter of the same name has been moved from by now, so the member must be named
    // explicitly.
    setName(this->section);
    // Building waits for the stage rather than running in the constructor, where a call to the
    // virtual build would not reach the derived class.
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (arrived_ || ended_) return;
        arrived_ = true;
        init();
    });
}

std::shared_ptr<platform::Quad> MapOverlay::addBackdrop(platform::Sprite& parent) {
    // These sizes serve when no app is running; otherwise the viewport's visible size replaces
    // them.
    double w = GlobalVars::fullScreenW, h = GlobalVars::fullScreenH;
    if (auto* app = platform::App::current()) {
        w = app->viewport().screenWidthInStage();
        h = app->viewport().screenHeightInStage();
    }
    auto quad = std::make_shared<platform::Quad>(w * BACKDROP_SCALE, h * BACKDROP_SCALE);
    quad->setName("blueQuad");
    quad->setVertexColor(0, GlobalVars::bgQuadColour2);
    quad->setVertexColor(1, GlobalVars::bgQuadColour2);
    quad->setVertexColor(2, GlobalVars::bgQuadColour1);
    quad->setVertexColor(3, GlobalVars::bgQuadColour1);
    // Centres the quad on the parent's origin: a screen 1000 wide gives a quad 1100 wide starting
    // at x = -550, which leaves 50 to spare on either side.
    quad->setPosition(-w * BACKDROP_SCALE / 2, -h * BACKDROP_SCALE / 2);
    quad->setTouchable(true);
    quad->setAlpha(0);
    parent.addChild(quad);
    platform::Tween::to(*quad, BACKDROP_FADE_S, {{"alpha", BACKDROP_ALPHA}}, "easeOutSine");
    return quad;
}

void MapOverlay::init() {
    // Added first so that everything build adds lies above it and can be touched.
    blueQuad = addBackdrop(*this);

    build();
    // build may itself close the overlay, in which case no button must be added to it.
    if (ended_ || done_.name.empty()) return; // an overlay without a name builds its own Done
    buttonDone = makeButton(done_.name, done_.icon, "Done", done_.kind, done_.x, done_.y);
}

std::shared_ptr<twsBtn> MapOverlay::makeButton(const std::string& name, int icon, const std::string& label,
                                               int kind, double x, double y) {
    auto button = std::make_shared<twsBtn>(
        icon, label, [this](const platform::Touch& t) { clickHandler(t); }, kind, ButtonTransitions::NONE);
    button->setName(name);
    button->setPosition(x, y);
    addChild(button);
    return button;
}

platform::DisplayObject* MapOverlay::pressedButton(const platform::Touch& touch) {
    auto target = touch.target.lock();
    return target ? target->parent() : nullptr;
}

// A button that is not fully opaque ignores presses. A derived class that overrides this must
// still handle Done or call this version.
void MapOverlay::clickHandler(const platform::Touch& touch) {
    platform::DisplayObject* button = pressedButton(touch);
    if (!button || button->alpha() < 1) return;
    if (button->name() == done_.name) endOverlayPanel();
}

void MapOverlay::refusePress() {
    sound(REFUSED_SOUND);
    if (GlobalVars::worldMenu && platform::App::current())
        snippets::shakeScreen(GlobalVars::worldMenu, REFUSAL_SHAKE_MS);
}

void MapOverlay::sound(const std::string& key) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key);
}

void MapOverlay::stopSound(const std::string& key) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopSound(key);
}

OverlayPanel* MapOverlay::host() {
    const auto& hub = GlobalVars::worldMenu;
    return hub && hub->overlayPanel ? hub->overlayPanel.get() : nullptr;
}

SailingWorld* MapOverlay::map() {
    const auto& hub = GlobalVars::worldMenu;
    return hub && hub->sailingWorld ? hub->sailingWorld.get() : nullptr;
}

// Prefers the record stored on the map and falls back to the one held by the selected island; the
// result is null when there is neither.
std::shared_ptr<SeaObject> MapOverlay::selectedProvince() {
    SailingWorld* world = map();
    if (!world) return nullptr;
    if (world->selectedProvinceObject) return world->selectedProvinceObject;
    return world->selectedProvince ? world->selectedProvince->seaObject : nullptr;
}

void MapOverlay::repaintProvince(const SeaObject* province) {
    SailingWorld* world = map();
    if (world && province) world->redrawIsland(province->idNum, province->provinceColor);
}

// The tween runs from the reduced scale to the scale the panel has now, so the panel's final scale
// must be set before this is called.
void MapOverlay::settle(platform::DisplayObject& panel) {
    if (!platform::App::current()) return;
    platform::Tween::from(panel, PANEL_SETTLE_S,
                          {{"scaleX", PANEL_SETTLE_SCALE}, {"scaleY", PANEL_SETTLE_SCALE}}, "easeInBack");
}

// The flag makes a second call do nothing. The order counts: tweens stop while the children can
// still be listed, the pictures go before the textures they use, and the map's panels return last.
void MapOverlay::endOverlayPanel() {
    if (ended_) return;
    ended_ = true;
    // Removal from the parent may drop the last outside reference, and section is still read after
    // it.
    auto keep = weak_from_this().lock();
    removeEventListeners();
    // Every tween of the overlay's pictures stops here, before they are freed.
    if (platform::App::current())
        for (int i = 0; i < numChildren(); ++i)
            platform::Tween::killTweensOf(childAt(i).get());
    removeChildren(0, -1, true);
    blueQuad = nullptr;
    buttonDone = nullptr;
    removeFromParent(true);
    TexturePack::deleteTexturePack(section);
    if (OverlayPanel* panels = host()) panels->setAllPanelsVisible(true);
}
