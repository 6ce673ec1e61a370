/*
 * Shows a card for one province, in two stages: updateOverlay writes the words and colours into a
 * clip, and drawPicture turns that clip into what is seen. showPanel has the last word on
 * visibility, so drawing happens at once only if the card ends up visible. Otherwise
 * pictureBehind_ stays set and render catches up in the first frame that draws the card. Listeners
 * set in the constructor place the card, hide it on pause and tear it down when it leaves the
 * stage, after which killed_ turns updates away.
 */
#include "com/game/panels/ProvincesOverlay.h"

#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/tomes/tomeOfIslands.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/PanelPicture.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"

namespace {

// The character is taken as unsigned because toupper is undefined for negative values, which a
// plain char may hold for non-ASCII bytes.
std::string capitals(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

} // namespace

ProvincesOverlay::ProvincesOverlay() {
    setName(NAME);
    // The card joins the stage hidden and stays so until showPanel allows it, so an unfilled card
    // is not seen.
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        setVisible(false);
        placeOnScreen();
    });
    addEventListener(GlobalVars::SCREEN_METRICS_CHANGED, [this](platform::Event&) { placeOnScreen(); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
    // Pausing hides the card on the next frame. Nothing here brings it back when the pause ends;
    // that takes a later showPanel or updateOverlay.
    addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
        if (GlobalVars::gamePaused) setVisible(false);
    });
}

ProvincesOverlay::~ProvincesOverlay() = default;

// Turns a screen corner into the parent's coordinates by subtracting the parent's global origin,
// which relies on the parent not being scaled. With the screen's bottom at 640 and the origin at
// 0, the card's y is 640 - 186 = 454. Without an app or parent the position is left as it was.
void ProvincesOverlay::placeOnScreen() {
    auto* app = platform::App::current();
    const platform::DisplayObject* host = parent();
    if (!app || !host) return;
    const platform::Viewport v = app->viewport();
    const platform::Point origin = host->localToGlobal({0, 0});
    setPosition(v.screenLeft() - origin.x + FROM_SCREEN_LEFT,
                v.screenBottom() - origin.y - FROM_SCREEN_BOTTOM);
}

// An empty garrison is tested first, so anyone can see that a province is undefended. The number
// of troops is shown only to the owner: 12 reads "12 in Stronghold" to him and "Stronghold" to
// others.
std::string ProvincesOverlay::garrisonLine(bool stronghold, int garrison, bool ownedByActing) {
    if (garrison <= 0) return stronghold ? "Empty Stronghold" : "Not defended";
    if (!ownedByActing) return stronghold ? "Stronghold" : "Garrisoned";
    return UNumber::toString(garrison) + (stronghold ? " in Stronghold" : " in Garrison");
}

// Only the wording changes here, not the province's value. A value of 5 reads "10gp [DOUBLE]" in
// plenty and "3gp [HALF]" under blight; dividing by 2.0 keeps the half that is then rounded up.
std::string ProvincesOverlay::goldLine(int value, int specialEvent) {
    if (specialEvent == tomeOfSpecialEvents::SPECIAL_EVENT_LAND_OF_PLENTY)
        return UNumber::toString(value * 2) + "gp [DOUBLE]";
    if (specialEvent == tomeOfSpecialEvents::SPECIAL_EVENT_LAND_OF_BLIGHT)
        return UNumber::toString(UNumber::ceilToInt(value / 2.0)) + "gp [HALF]";
    return UNumber::toString(value) + " gp / turn";
}

void ProvincesOverlay::updateOverlay(const std::shared_ptr<SeaObject>& sObj) {
    if (killed_ || !sObj) return;
    const SeaObject& province = *sObj;
    shown = sObj;
    isStronghold = province.isStronghold;
    platform::Clip& card = PanelPicture::freshClip(provincesOverlayMC, CLIP);

    const GameDataObject* game = RunningGame::game();
    card.setText("provinceNameText", province.itemName);
    const auto& terrains = tomeOfIslands::terrainStrings;
    // bgFrame indexes the terrain names, so a frame outside the list gives a blank line instead of
    // reading past its end.
    const bool known = province.bgFrame >= 0 && province.bgFrame < static_cast<int>(terrains.size());
    card.setText("terrainType", known ? capitals(terrains[static_cast<std::size_t>(province.bgFrame)]) : "");
    card.setText("factionText", province.itemOwner == 0 ? "Unclaimed"
                                : game                  ? game->getCaptainTitle(province.itemOwner)
                                                        : "An unknown faction");
    const SailorObject* acting = game ? game->currentCaptainObject.get() : nullptr;
    // With no acting captain nobody counts as owner, and the garrison's size stays hidden.
    const bool ownedByActing = acting && province.itemOwner == acting->characterNum;
    card.setText("garrisonText", garrisonLine(province.isStronghold, province.crewHere, ownedByActing));
    if (platform::Clip* smear = card.part("paintSmear")) {
        // Owner 0 means unclaimed, which has no faction colour, so the smear is hidden and left
        // untinted.
        smear->setVisible(province.itemOwner != 0);
        if (province.itemOwner != 0)
            snippets::tintItem(*smear, tomeOfKnowledge::getProvinceColor(province.itemOwner), 1);
    }
    card.setText("goldText", goldLine(province.itemValue, RunningGame::specialEventNumber()));
    card.setText("improvedText", province.improved ? "Improved [x2 gp]" : "Unimproved");
    if (platform::ClipText* t = card.text("improvedText"))
        t->color = province.improved ? IMPROVED_COLOUR : UNIMPROVED_COLOUR;

    // The flag is set before the visibility is decided, so a card that stays hidden keeps it for
    // render. visible() is asked below because showPanel may refuse the request.
    pictureBehind_ = true;
    showPanel(acting && acting->isPlayer);
    if (visible()) drawPicture();
}

void ProvincesOverlay::drawPicture() {
    pictureBehind_ = false;
    if (!provincesOverlayMC) return;
    // The picture is made on first need and reused, so later provinces do not add further
    // children.
    if (!picture) {
        picture = std::make_shared<PanelPicture>(section, PICTURE);
        addChild(picture);
    }
    picture->show(*provincesOverlayMC);
}

void ProvincesOverlay::render(platform::Painter& painter, const platform::RenderState& state) {
    // The card went up without showing its last province yet.
    if (pictureBehind_ && !killed_) drawPicture();
    Sprite::render(painter, state);
}

// A colossus quest or an open event card overrides a request to show, but a request to hide always
// stands. A missing game or host overrides nothing.
void ProvincesOverlay::showPanel(bool vis) {
    const GameDataObject* game = RunningGame::game();
    const OverlayPanel* host = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    if ((game && game->isColossusQuest) || (host && host->eventsPanelShowing())) vis = false;
    setVisible(vis);
}

// killed_ is set first so that a nested call returns at once. The listeners go before
// removeFromParent, which would otherwise raise the removal event that leads back here.
void ProvincesOverlay::killMe() {
    if (killed_) return;
    killed_ = true;
    // Leaving the parent may release the last owner, so this reference keeps the object alive
    // until the method ends.
    auto keep = weak_from_this().lock();
    removeEventListeners();
    removeChildren(0, -1, true);
    if (picture) picture->forget();
    picture = nullptr;
    shown = nullptr;
    TexturePack::deleteTexturePack(section);
    removeFromParent(true);
}
