/*
 * Shows one province at a time as a card drawn to a single image, with a button for the previous
 * and one for the next province. The constructor picks the first province, and arrival on the
 * stage builds its card. A press changes selectedProvinceNum and then rebuilds picture and buttons
 * through createislandPanel, so that number is the only state carried from card to card. Leaving
 * the stage runs killMe, after which the panel builds nothing more.
 */
#include "com/game/panels/IslandsInfoPanel.h"

#include "com/game/menu/GamePortal.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"

namespace {
constexpr const char* IMAGE = "islandPanelBGMC";
constexpr double BUTTONS_Y = 380, BUTTONS_DX = 170;
} // namespace

IslandsInfoPanel::IslandsInfoPanel(std::shared_ptr<SailorObject> cObj) {
    (void)cObj; // the page reads the player's leader from the running game
    setName("islandsInfoPanel");
    if (auto* app = platform::App::current()) app->setCursor(GamePortal::CUSTOM_CURSOR);
    if (const GameDataObject* game = RunningGame::game()) {
        // Entry 0 of the list is not counted as a province: 34 entries give ids 1 to 33. Without a
        // map, or with an empty one, the header's default stays in place.
        if (game->oceanMap && !game->oceanMap->islands.empty())
            maxProvinces = static_cast<int>(game->oceanMap->islands.size()) - 1;
        if (game->myCaptainObject && game->myCaptainObject->currentIsland)
            selectedProvinceNum = game->myCaptainObject->currentIsland->idNum;
    }
    // A start id outside the range falls back to the first province: with 33 provinces, both 0 and
    // 40 become 1.
    if (selectedProvinceNum < 1 || selectedProvinceNum > maxProvinces) selectedProvinceNum = 1;
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (arrived_ || killed_) return;
        arrived_ = true;
        createislandPanel();
    });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

IslandsInfoPanel::~IslandsInfoPanel() = default;

void IslandsInfoPanel::createislandPanel() {
    GameDataObject* game = RunningGame::game();
    if (killed_ || !game || !game->oceanMap || !game->myCaptainObject) return;
    const auto& islands = game->oceanMap->islands;
    // maxProvinces can still hold its default while the list is empty, so the index is tested
    // against the real size before it is used.
    if (selectedProvinceNum < 0 || selectedProvinceNum >= static_cast<int>(islands.size())) return;
    // The old picture leaves the stage before its texture is deleted, and both go before the new
    // card is drawn under the same name.
    if (islandPanelBG) islandPanelBG->removeFromParent(true);
    islandPanelBG = nullptr;
    TexturePack::deleteTexturePack(section, IMAGE);
    islandObject = islands[static_cast<std::size_t>(selectedProvinceNum)];
    if (!islandObject) return;
    SailorObject& me = *game->myCaptainObject;
    const SeaObject& p = *islandObject;

    islandPanelMC = platform::AssetLibrary::create("IslandPanelBGMC");
    auto& mc = *islandPanelMC;
    mc.gotoAndStop(1);
    const std::size_t owned = me.islandsOwnedArray.size();
    // The wording turns on exactly one province, so an owner of none reads "0 provinces bringing
    // in".
    mc.setText("cargoText", "The " + me.characterTitle + " owns " + std::to_string(owned) +
                                (owned == 1 ? " province bringing in " : " provinces bringing in ") +
                                snippets::addCommas(me.getIncome()) + " gold per day.");
    mc.setText("islandNumText", std::to_string(p.idNum) + " / " + std::to_string(maxProvinces));
    mc.setText("islandText", p.itemName);
    mc.setText("descText", p.terrainInfo);
    mc.setText("improveText", "");
    if (auto* wood = mc.part("infoWoodPanel")) wood->setVisible(false);
    mc.setText("ownerText", p.itemOwner == 0
                                ? "Currently unclaimed."
                                : "Province claimed by the " + game->getCaptainTitle(p.itemOwner) + ".");
    mc.setText("goldText", "Province value : " + std::to_string(p.itemValue) + " / gold per turn.");
    if (auto* pic = mc.part("provincePic")) {
        // The picture's frames follow the province ids, so province 7 shows frame 7.
        pic->gotoAndStop(p.idNum);
        snippets::tintItem(*pic, tomeOfKnowledge::getProvinceColor(p.itemOwner), 1);
    }
    if (auto* bg = mc.part("background")) bg->gotoAndStop(p.bgFrame);
    // Texts, frames and tint have to be set before this point, because the stage shows the image
    // made here and not the clip itself.
    islandPanelBG = GameAssets::convertToImage(mc, section, IMAGE);
    addChild(islandPanelBG);

    // The buttons are made anew after the picture is added. Left in place, the old ones would lie
    // beneath the new card.
    removeButtons();
    auto make = [this](const std::string& label, const std::string& name, double x) {
        auto b = std::make_shared<twsBtn>(
            Buttons::BUTTON_BLANK, label, [this](const platform::Touch& t) { clickHandler(t); },
            Buttons::TYPE_RECTANGLE, ButtonTransitions::NONE);
        b->setName(name);
        b->setPosition(x, BUTTONS_Y);
        return addChild(b);
    };
    buttonPrev = make("Previous Province", "buttonPrev", -BUTTONS_DX);
    buttonNext = make("Next Province", "buttonNext", BUTTONS_DX);
}

void IslandsInfoPanel::clickHandler(const platform::Touch& touch) {
    // The touch lands on the picture inside a button, so the name to test belongs to its parent. A
    // target that is already gone ends the call without effect.
    const auto picture = touch.target.lock();
    platform::DisplayObject* button = picture ? picture->parent() : nullptr;
    if (!button || killed_) return;
    auto keep = weak_from_this().lock();
    if (button->name() == "buttonNext") {
        // Both directions wrap within 1 to maxProvinces: with 33 provinces, next from 33 gives 1
        // and previous from 1 gives 33. Entry 0 is never stepped onto.
        selectedProvinceNum = selectedProvinceNum >= maxProvinces ? 1 : selectedProvinceNum + 1;
    } else if (button->name() == "buttonPrev") {
        selectedProvinceNum = selectedProvinceNum <= 1 ? maxProvinces : selectedProvinceNum - 1;
    } else {
        return;
    }
    createislandPanel();
}

void IslandsInfoPanel::removeButtons() {
    // Looping over the members' addresses lets the same lines clear the members themselves. Empty
    // pointers are skipped, as on the first build.
    for (auto* b : {&buttonNext, &buttonPrev}) {
        if (*b) (*b)->removeFromParent(true);
        *b = nullptr;
    }
}

void IslandsInfoPanel::killMe() {
    if (killed_) return;
    // Set before anything is removed, so that a second call, such as one from the removal
    // listener, returns at once. The shared pointer below keeps the panel alive until the last
    // line, even if its parent held the last reference.
    killed_ = true;
    auto keep = weak_from_this().lock();
    removeButtons();
    TexturePack::deleteTexturePack(section);
    removeEventListeners();
    removeChildren(0, -1, true);
    removeFromParent(true);
}
