#include "com/game/panels/MapOverlay.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/Event.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

MapOverlay::MapOverlay(std::string section, DoneButton done)
    : section(std::move(section)), done_(std::move(done)) {
    setName(this->section);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (!arrived_) init();
        arrived_ = true;
    });
}

void MapOverlay::init() {
    double w = GlobalVars::fullScreenW, h = GlobalVars::fullScreenH;
    if (auto* app = platform::App::current()) {
        w = app->viewport().screenWidthInStage();
        h = app->viewport().screenHeightInStage();
    }
    blueQuad = std::make_shared<platform::Quad>(w * BACKDROP_SCALE, h * BACKDROP_SCALE);
    blueQuad->setName("blueQuad");
    blueQuad->setVertexColor(0, GlobalVars::bgQuadColour2);
    blueQuad->setVertexColor(1, GlobalVars::bgQuadColour2);
    blueQuad->setVertexColor(2, GlobalVars::bgQuadColour1);
    blueQuad->setVertexColor(3, GlobalVars::bgQuadColour1);
    blueQuad->setPosition(-w * BACKDROP_SCALE / 2, -h * BACKDROP_SCALE / 2);
    blueQuad->setTouchable(true);
    blueQuad->setAlpha(0);
    addChild(blueQuad);
    platform::Tween::to(*blueQuad, BACKDROP_FADE_S, {{"alpha", BACKDROP_ALPHA}}, "easeOutSine");

    buttonDone = std::make_shared<twsBtn>(
        done_.icon, "Done", [this](const platform::Touch& t) { clickHandler(t); }, done_.kind,
        ButtonTransitions::NONE);
    buttonDone->setName(done_.name);
    buttonDone->setPosition(done_.x, done_.y);
    addChild(buttonDone);
}

void MapOverlay::clickHandler(const platform::Touch& touch) {
    auto target = touch.target.lock();
    if (!target || !target->parent() || target->parent()->alpha() < 1) return;
    if (target->parent()->name() == done_.name) endOverlayPanel();
}

void MapOverlay::endOverlayPanel() {
    if (ended_) return;
    ended_ = true;
    auto keep = weak_from_this().lock();
    removeEventListeners();
    if (blueQuad && platform::App::current()) platform::Tween::killTweensOf(blueQuad.get());
    removeChildren(0, -1, true);
    blueQuad = nullptr;
    buttonDone = nullptr;
    removeFromParent(true);
    TexturePack::deleteTexturePack(section);
    const auto& hub = GlobalVars::worldMenu;
    if (hub && hub->overlayPanel) hub->overlayPanel->setAllPanelsVisible(true);
}
