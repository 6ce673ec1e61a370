// The wizard's realm step: the realm panel with its eight cards, each a
// frame of the card art that matches its setting.
#include "com/game/GlobalVars.h"
#include "com/game/menu/NewGamePanel.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace {

// The cards' places about the panel's centre: two rows of four.
constexpr double CARD_X[] = {-330, -110, 110, 330};
constexpr double CARD_Y[] = {-90, 90};

// Measured up from the stage's bottom edge, so the panel and its cards move together when the
// stage height differs.
double panelCentreY() {
    return GlobalVars::stageH - NewGamePanel::REALM_PANEL_ABOVE_BOTTOM;
}

} // namespace

// Cards are numbered from 1. Card 6 becomes index 5, so it takes column 1 (-110) and the lower row
// (+90). Numbers outside 1 to 8 would read past the tables.
platform::Point NewGamePanel::realmCardPlace(int wp) {
    const int i = wp - 1;
    return {GlobalVars::stageWC + CARD_X[i % 4], panelCentreY() + CARD_Y[i / 4]};
}

void NewGamePanel::setupWorldParams() {
    if (settingsPanelBG) {
        platform::Tween::killTweensOf(settingsPanelBG.get());
        settingsPanelBG->removeFromParent(true);
    }
    // Made once for the title screen's life, in its pool.
    settingsPanelBG = picture("WorldSettingsPanelMC", SEQ_REALM_PANEL, 1, GlobalVars::currentSection);
    settingsPanelBG->setPosition(GlobalVars::stageWC, panelCentreY());
    addChild(settingsPanelBG);
    platform::Tween::from(*settingsPanelBG, 0.5, {{"scaleX", 1.1}, {"scaleY", 1.1}}, "easeOutBack");
    // The cards are drawn after the panel has been added, so they lie on top of it.
    for (int card = 1; card <= RealmCards::CARDS; ++card)
        changeSetting(card, false);
}

// One change can call for several cards to be redrawn: realmCards works on the save object and
// returns the card numbers, and each is redrawn from its current setting.
void NewGamePanel::changeSetting(int sNum, bool playerActioned) {
    for (int card : realmCards.changeSetting(sNum, playerActioned, *GlobalVars::saveGameObject))
        updateWorldParam(realmCards.settingCurrent[static_cast<std::size_t>(card)], card);
}

// wf is the art frame to show and wp the card's number. The range check protects the array access
// below, which uses the number directly as its index.
void NewGamePanel::updateWorldParam(int wf, int wp) {
    if (wp < 1 || wp > RealmCards::CARDS) return;
    // Each card has its own sequence name, so replacing one leaves the textures of the others
    // alone.
    const std::string sequence = SEQ_REALM_CARD + std::to_string(wp);
    TexturePack::deleteTexturePack(section, sequence);
    auto& shown = worldSettingsImages[static_cast<std::size_t>(wp)];
    if (shown) {
        platform::Tween::killTweensOf(shown.get());
        shown->removeFromParent(true);
    }
    shown = picture("WorldSettingsOptionsMC", sequence, wf);
    const platform::Point at = realmCardPlace(wp);
    shown->setPosition(at.x, at.y);
    addChild(shown);
    platform::Tween::from(*shown, 0.25, {{"scaleX", 1.05}, {"scaleY", 1.05}}, "easeOutBack");
}
