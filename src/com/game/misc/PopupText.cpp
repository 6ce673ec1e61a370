#include "com/game/misc/PopupText.h"

#include "com/game/GlobalVars.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace {

bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The stack's next place, lifted clear of the lines still up: a removal sends
// the stack home while the lines above it rise on, and a new line there would
// lie across one of them.
// The words as the ribbon shows them: its one or two lines have no room for
// a paragraph's break (a leader's fall adds a blank line and a sentence),
// which would shrink the words past reading, so a break reads as a space.
std::string onTheRibbon(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') {
            out += text[i];
            continue;
        }
        while (i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r' || text[i + 1] == ' '))
            ++i;
        if (!out.empty() && out.back() != ' ') out += ' ';
    }
    return out;
}

double clearOfLinesUp(double y, const platform::Stage& stage) {
    std::vector<double> up;
    for (const auto& child : stage.children())
        if (auto* line = dynamic_cast<const PopupText*>(child.get()); line && !line->killed())
            up.push_back(line->y());
    std::sort(up.begin(), up.end(), std::greater<>());
    for (double other : up)
        if (std::abs(other - y) < PopupText::STACK_STEP) y = std::min(y, other - PopupText::STACK_STEP);
    return y;
}

} // namespace

PopupText::PopupText(std::string text, int pFrame)
    : popupString(std::move(text)), popupFrame(pFrame), startYPos(GlobalVars::stageHC) {
    setName(NAME);
    setTouchable(false);
    if (GlobalVars::popupYPos == 0) GlobalVars::popupYPos = GlobalVars::stageHC;
    double x = GlobalVars::stageWC;
    double y = GlobalVars::popupYPos;
    if (auto* app = platform::App::current()) {
        const platform::Viewport v = app->viewport();
        x = v.screenLeft() + v.screenWidthInStage() / 2;
        y = clearOfLinesUp(y, app->stage());
    }
    if (!GlobalVars::runFullScreen) x += 20;
    setPosition(x, y);
    GlobalVars::popupYPos = static_cast<int>(y) - STACK_STEP;
    if (++GlobalVars::totalPopups > COUNTER_WRAP) GlobalVars::totalPopups = 0;
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (!added_ && !killed_) drawPopup();
    });
}

PopupText::~PopupText() = default;

void PopupText::drawPopup() {
    added_ = true;
    pName = NAME + std::to_string(GlobalVars::totalPopups);
    popupClip = std::shared_ptr<platform::Clip>(platform::AssetLibrary::create(CLIP));
    popupClip->gotoAndStop(popupFrame);
    popupClip->setText("textString", onTheRibbon(popupString));

    setAlpha(0);
    platform::Tween::to(*this, APPEAR_SECONDS, {{"alpha", 1}}, "easeOutQuad");
    platform::Tween::to(*this, RISE_SECONDS, {{"y", y() - RISE}}, "linear")->onComplete([this] {
        fadePopupTextOut();
    });
}

void PopupText::render(platform::Painter& painter, const platform::RenderState& state) {
    if (added_ && !killed_ && pictured_ != popupString) makePicture();
    Sprite::render(painter, state);
}

void PopupText::makePicture() {
    freePicture();
    pictured_ = popupString;
    // An empty line keeps its place in the stack and its time, and shows
    // nothing: a ribbon without words says nothing to the player.
    if (blank(popupString)) return;
    popupClip->setText("textString", onTheRibbon(popupString));
    popupTextImage = GameAssets::convertToImage(*popupClip, section, pName, popupFrame, popupFrame);
    drawnPack_ = TexturePack::getTexturePack(section, pName);
    popupTextImage->setName(pName);
    popupTextImage->setTouchable(false);
    const platform::Rect b = popupTextImage->localBounds();
    popupTextImage->setPivotX(b.x + b.width / 2);
    popupTextImage->setPivotY(b.y + b.height / 2);
    addChild(popupTextImage);
}

// The popup's own picture goes; after the counter wraps a newer popup may
// hold the same name, and its picture stays.
void PopupText::freePicture() {
    pictured_.reset();
    if (popupTextImage) {
        popupTextImage->removeFromParent(true);
        popupTextImage = nullptr;
    }
    auto pack = drawnPack_.lock();
    if (pack && pack == TexturePack::getTexturePack(section, pName))
        TexturePack::deleteTexturePack(section, pName);
    drawnPack_.reset();
}

void PopupText::fadePopupTextOut() {
    platform::Tween::to(*this, FADE_SECONDS, {{"alpha", 0}, {"y", y() - FADE_RISE}}, "easeOutSine")
        ->onComplete([this] { killMe(); });
}

void PopupText::killMe() {
    if (killed_) return;
    killed_ = true;
    auto self = shared_from_this();
    GlobalVars::popupYPos = startYPos;
    platform::Tween::killTweensOf(this);
    freePicture();
    removeChildren(0, -1, true);
    removeFromParent(true);
}
