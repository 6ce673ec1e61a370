/*
 * Shows one province of the map in a panel and sells its improvement. build() settles which
 * province is meant, and createPanel() looks up its record, fills a clip, flattens that to an
 * image and then sets the buttons. A click on Improve goes through clickHandler() to
 * improveLand(), which charges the captain, changes the shared province record and builds the
 * panel again from it. Closing repaints the province on the map.
 */
#include "com/game/panels/ViewLandOverlay.h"

#include "com/game/menu/GamePortal.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/assets/ClipText.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"

namespace {
// The Done button is built with the panel's other button here, not by the base.
constexpr const char* NO_DONE = "";
} // namespace

ViewLandOverlay::ViewLandOverlay()
    : MapOverlay(SECTION, {NO_DONE, Buttons::TYPE_RECTANGLE, Buttons::BUTTON_BLANK, DONE_X, BUTTON_Y}) {}

void ViewLandOverlay::build() {
    selectedProvinceObject = selectedProvince();
    // The map sets its selected number and record together.
    const SailingWorld* world = map();
    // The map's number wins when it is positive; otherwise the record's own number serves. 0
    // stands for no province, and createPanel() then shows no picture.
    selectedProvinceNum = world && world->selectedProvinceNumber > 0 ? world->selectedProvinceNumber
                          : selectedProvinceObject                   ? selectedProvinceObject->idNum
                                                                     : 0;
    if (auto* app = platform::App::current()) app->setCursor(GamePortal::CUSTOM_CURSOR);
    createPanel();
}

void ViewLandOverlay::createPanel() {
    GameDataObject* game = RunningGame::game();
    // createPanel() also runs after an improvement, so the old picture leaves the display before
    // its texture is deleted and a new one is made under the same section and sequence.
    if (islandPanelBG) islandPanelBG->removeFromParent(true);
    islandPanelBG = nullptr;
    TexturePack::deleteTexturePack(SECTION, PANEL_SEQUENCE);
    islandObject = nullptr;
    // The number indexes the islands directly, so it must lie above 0 and below the list's size.
    if (game && game->oceanMap && selectedProvinceNum > 0 &&
        selectedProvinceNum < static_cast<int>(game->oceanMap->islands.size()))
        islandObject = game->oceanMap->islands[static_cast<std::size_t>(selectedProvinceNum)];
    if (!islandObject) {
        // Without a province there is no panel picture, but the Done button is still made so that
        // the overlay can be closed.
        activateButtons();
        return;
    }
    const SeaObject& p = *islandObject;
    // Taken from the present value: a province worth 30 a turn costs 300 to improve.
    improveCost = IMPROVE_FACTOR * p.itemValue;

    islandPanelMC = platform::AssetLibrary::create(PANEL_CLIP);
    platform::Clip& mc = *islandPanelMC;
    const int frame = p.improved ? FRAME_IMPROVED : FRAME_UNIMPROVED;
    mc.gotoAndStop(frame);
    mc.setText("cargoText", "");
    mc.setText("islandNumText", "");
    if (platform::Clip* bg = mc.part("background")) bg->gotoAndStop(p.bgFrame);
    mc.setText("islandText", p.itemName);
    mc.setText("descText", p.terrainInfo);
    std::string owner = p.improved ? "This province has been improved to generate 2x gold each turn."
                                   : "This province is unimproved. Improve it to generate 2x gold each turn.";
    // Being unclaimed overrides either improvement text, so this test has to come after them.
    if (p.itemOwner == 0) owner = "Currently unclaimed.";
    mc.setText("ownerText", owner);
    if (platform::ClipText* line = mc.text("ownerText"))
        line->color = p.improved ? IMPROVED_GREEN : UNIMPROVED_ORANGE;
    if (platform::Clip* wood = mc.part("infoWoodPanel")) wood->gotoAndStop(frame);
    mc.setText("improveText", p.improved ? p.improveTextB : p.improveTextA);
    mc.setText("goldText", "Province value : " + std::to_string(p.itemValue) + " / gold per turn.");
    if (platform::Clip* pic = mc.part("provincePic")) pic->gotoAndStop(p.idNum);

    // The image is a picture of the clip as it stands now, so texts, colours and frames must be
    // set before this call. Later changes to the record need a new createPanel().
    islandPanelBG = GameAssets::convertToImage(mc, SECTION, PANEL_SEQUENCE, frame, frame);
    islandPanelBG->setName(PANEL_SEQUENCE);
    islandPanelBG->setPosition(0, PANEL_Y);
    islandPanelBG->setTouchable(true);
    // The panel goes directly above blueQuad, or to the very back when there is none.
    addChildAt(islandPanelBG, blueQuad ? getChildIndex(blueQuad.get()) + 1 : 0);
    activateButtons();
}

void ViewLandOverlay::deactivateButtons() {
    for (auto* slot : {&buttonNext, &buttonPrev})
        if (*slot) {
            (*slot)->removeFromParent(true);
            *slot = nullptr;
        }
}

void ViewLandOverlay::activateButtons() {
    // Clearing first keeps repeated calls from piling up buttons.
    deactivateButtons();
    buttonNext =
        makeButton("buttonNext", Buttons::BUTTON_BLANK, "Done", Buttons::TYPE_RECTANGLE, DONE_X, BUTTON_Y);
    // An improved province, or none at all, gets Done alone, since a province can be improved
    // once.
    if (!islandObject || islandObject->improved) return;
    GameDataObject* game = RunningGame::game();
    const int gold = game && game->myCaptainObject ? game->myCaptainObject->gold : 0;
    // Exactly enough gold is enough: at a cost of 300, 299 locks the button and 300 does not. With
    // no captain the gold counts as 0.
    isLocked = gold < improveCost;
    const std::string cost = std::to_string(improveCost);
    buttonPrev = makeButton("buttonPrev", Buttons::BUTTON_BLANK,
                            isLocked ? cost + " gold" : "Improve (" + cost + " gold)",
                            Buttons::TYPE_RECTANGLE, IMPROVE_X, BUTTON_Y);
    if (isLocked && buttonPrev->buttonMovieClip) buttonPrev->buttonMovieClip->setAlpha(LOCKED_ALPHA);
}

void ViewLandOverlay::clickHandler(const platform::Touch& touch) {
    platform::DisplayObject* button = pressedButton(touch);
    if (!button || closed()) return;
    // Buttons are told apart by the names given to makeButton() in activateButtons(), so the
    // strings must match.
    if (button->name() == "buttonNext")
        endOverlayPanel();
    else if (button->name() == "buttonPrev")
        improveLand();
}

void ViewLandOverlay::improveLand() {
    // A locked button still takes clicks; it answers with the refusal sound and charges nothing.
    if (isLocked) {
        sound(REFUSED_SOUND);
        return;
    }
    GameDataObject* game = RunningGame::game();
    // The improved test keeps a second click from charging and doubling again.
    if (!game || !game->myCaptainObject || !islandObject || islandObject->improved) return;
    // The charge uses the cost that was on the button. createPanel() works out a new one from the
    // doubled value, so it must run after this.
    game->myCaptainObject->changeGold(-improveCost, false);
    sound("CoinsBuyNew");
    sound("ButtonSpecial3");
    islandObject->improved = true;
    islandObject->itemValue *= 2;
    repaintProvince(islandObject.get());
    createPanel();
}

void ViewLandOverlay::endOverlayPanel() {
    if (closed()) return;
    // This copy keeps the record at hand for the repaint, which comes after the base class has
    // closed the overlay.
    const auto province = selectedProvinceObject;
    buttonNext = buttonPrev = nullptr;
    MapOverlay::endOverlayPanel();
    islandPanelBG = nullptr;
    islandPanelMC = nullptr;
    repaintProvince(province.get());
}
