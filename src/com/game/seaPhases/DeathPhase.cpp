/*
 * Plays a fixed chain of steps once the phase is set up: the background goes up and starts a
 * timer, the timer shows the heading, and the end of the heading's entrance brings the buttons. A
 * second timer, started with the heading, begins the theme on its own. A press goes through
 * clickHandler, which either leaves for the main menu or opens the other games and puts the
 * buttons back. The timers and the heading's tween are tied to the phase's life token, and
 * removeAssets cancels what is still pending before it deletes the textures.
 */
#include "com/game/seaPhases/DeathPhase.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/GameProfile.h"
#include "com/game/misc/MenuName.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace {

void stopAllSounds() {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopAllSounds();
}

// Takes the member itself by reference and empties it, so a second call does nothing. The tweens
// end first, so that none goes on moving a button that has left the screen.
void drop(std::shared_ptr<twsBtn>& button) {
    if (!button) return;
    platform::Tween::killTweensOf(button.get());
    button->removeFromParent(true);
    button = nullptr;
}

} // namespace

DeathPhase::DeathPhase() {
    setName("deathPhase");
}

DeathPhase::~DeathPhase() = default;

// ---- The verdict ----

std::string DeathPhase::verdict(int fightsWon) {
    // The table has CONGRATULATIONS_AT + 1 entries, so the clamped index stays inside it: -2 wins
    // reads entry 0, 20 wins reads entry 14, "Congratulations".
    const int w = std::clamp(fightsWon, 0, CONGRATULATIONS_AT);
    return congratsTextArray[static_cast<std::size_t>(w)];
}

std::string DeathPhase::roundNumeral(int round) {
    // An empty word means the table has no numeral for this round, and the digits stand in.
    const std::string roman = tomeOfKnowledge::wordAt(tomeOfKnowledge::romanNumeralsArray, round);
    return roman.empty() ? std::to_string(round) : roman;
}

// The round reached is one past the fights won, as the last one was lost: 3 wins give "Good
// performance, you reached Survival Round " with the numeral for 4 and a full stop.
std::string DeathPhase::gameOverLine(int fightsWon) {
    return verdict(fightsWon) + ROUND_LINE + roundNumeral(fightsWon + 1) + ".";
}

// ---- On screen ----

void DeathPhase::initSpecials() {
    createBackground(false, false);
    stopAllSounds();
}

void DeathPhase::createBackground(bool showOcean, bool showSky) {
    (void)showOcean;
    (void)showSky;
    // A repeated call replaces the picture instead of stacking a second one on top.
    if (deathBG) deathBG->removeFromParent(true);
    auto clip = platform::AssetLibrary::create("SurvivalBGMC");
    deathBG = GameAssets::convertToImage(*clip, section, SEQ_BACKGROUND);
    deathBG->setName(SEQ_BACKGROUND);
    deathBG->setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    deathBG->setTouchable(false);
    addChild(deathBG);
    // The heading waits for this timer, so the background stands alone for the first second.
    headingTimer_ = platform::Timer::once(HEADING_DELAY_MS, lifeToken(), [this] { showDeathAnim(); });
}

void DeathPhase::showDeathAnim() {
    if (tornDown()) return;
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    // Without game data, or with a negative count, the run counts as 0 wins and the heading speaks
    // of round 1.
    const int won = game ? std::max(game->survivalFightsWon, 0) : 0;
    deathHeadingMC = platform::AssetLibrary::create(HEADING_CLIP);
    deathHeadingMC->setText("gameOverText", gameOverLine(won));
    deathHeadingMC->setText("roundText", roundNumeral(won + 1));
    deathHeadingMC->setText("permadeathText", "");

    if (deathHeading) deathHeading->removeFromParent(true);
    // The wording changes with each run, so the pictures filed under this sequence go before the
    // new heading is drawn. The old image has already left the screen by then.
    TexturePack::deleteTexturePack(section, SEQ_HEADING);
    deathHeading = GameAssets::convertToImage(*deathHeadingMC, section, SEQ_HEADING);
    deathHeading->setName(SEQ_HEADING);
    deathHeading->setTouchable(false);
    deathHeading->setPosition(GlobalVars::stageWC, GlobalVars::stageHC - HEADING_ABOVE_CENTRE);
    addChild(deathHeading);
    // A "from" tween starts at these values and ends at the heading's present ones: it fades in
    // while shrinking from 1.2 to full size. The buttons come only when it completes, about 2 s
    // after the background.
    platform::Tween::from(*deathHeading, HEADING_ENTRANCE_S,
                          {{"alpha", 0}, {"scaleX", HEADING_ZOOM_FROM}, {"scaleY", HEADING_ZOOM_FROM}},
                          "easeOutBounce")
        ->owner(lifeToken())
        .onComplete([this] { activateButtons(); });

    // Must come before the lament, which it would otherwise cut off.
    stopAllSounds();
    // Drawn even when the voice is off; a draw of 2 plays "YouHavePerished2". The cosmetic stream
    // keeps the choice apart from draws made on other streams.
    const int k = snippets::randomBetween(1, LAMENTS, RandomStreams::cosmetic());
    if (GlobalVars::voiceOn && GlobalVars::gameSounds)
        GlobalVars::gameSounds->playSound(LAMENT + std::to_string(k));
    // Due 2.5 s after the background, half a second later than the buttons, so a quick press can
    // come first.
    themeTimer_ = platform::Timer::once(THEME_AFTER_HEADING_MS, lifeToken(), [this] { playDeathTheme(); });
}

void DeathPhase::playDeathTheme() {
    if (GlobalVars::musicOn && GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(THEME, 1);
}

// ---- Buttons ----

void DeathPhase::activateButtons() {
    // Clears any earlier pair first, so repeated calls never leave two sets of buttons.
    deactivateButtons();
    if (tornDown()) return;
    const auto click = [this](const platform::Touch& t) { clickHandler(t); };
    buttonQuit = std::make_shared<twsBtn>(Buttons::BUTTON_BLANK, "End Game", click, Buttons::TYPE_RECTANGLE,
                                          ButtonTransitions::BOUNCE_IN);
    buttonQuit->setName("buttonQuit");
    buttonQuit->setPosition(GlobalVars::stageWC, GlobalVars::stageHC + BUTTONS_BELOW_CENTRE);
    addChild(buttonQuit);
    // On the desktop buttonMoreGames stays null, which drop and clickHandler both allow for.
    if (GlobalVars::gameProfile == GameProfile::DESKTOP) return;
    buttonMoreGames = std::make_shared<twsBtn>(Buttons::BUTTON_BLANK, "More Games", click,
                                               Buttons::TYPE_RECTANGLE, ButtonTransitions::BOUNCE_IN);
    buttonMoreGames->setName("buttonMoreGames");
    buttonMoreGames->setPosition(GlobalVars::stageWC,
                                 GlobalVars::stageHC + BUTTONS_BELOW_CENTRE + BUTTON_GAP);
    addChild(buttonMoreGames);
}

void DeathPhase::deactivateButtons() {
    drop(buttonQuit);
    drop(buttonMoreGames);
}

void DeathPhase::clickHandler(const platform::Touch& touch) {
    // The touch holds its target weakly. If the target is gone, the lock gives null and the press
    // is ignored.
    auto target = touch.target.lock();
    const platform::DisplayObject* button = target.get();
    // The touch may have landed on a child of a button, so the search climbs through the parents
    // until it meets one of the two buttons or runs out.
    while (button && button != buttonQuit.get() && button != buttonMoreGames.get())
        button = button->parent();
    if (!button) return;
    // Decided before deactivateButtons, which empties buttonQuit and would make this comparison
    // fail.
    const bool quit = button == buttonQuit.get();
    deactivateButtons();
    GlobalVars::loadingDeathPhase = false;
    // A press before the theme has begun means it never begins.
    themeTimer_.cancel();
    if (quit) {
        stopAllSounds();
        if (GlobalVars::currentMenu)
            GlobalVars::currentMenu->navMenuTo(MenuName::MAIN_MENU, MenuName::GATEWAY_MENU);
        return;
    }
    // "More Games" leaves this screen up, so it needs fresh buttons for the player's return.
    activateButtons();
    stopAllSounds();
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->showMoreGames();
}

void DeathPhase::removeAssets() {
    headingTimer_.cancel();
    themeTimer_.cancel();
    deactivateButtons();
    // This tween's completion would call activateButtons, so it must not outlive the clean-up.
    if (deathHeading) platform::Tween::killTweensOf(deathHeading.get());
    if (GlobalVars::gameParticleLayer) GlobalVars::gameParticleLayer->killParticles();
    if (!section.empty()) {
        TexturePack::deleteTexturePack(section, SEQ_BACKGROUND);
        TexturePack::deleteTexturePack(section, SEQ_HEADING);
    }
}
