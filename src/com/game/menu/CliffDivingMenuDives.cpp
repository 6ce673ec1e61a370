// One dive of the cliff-diving screen: the leap, the scene scrolling with
// the fall, the entry and its score, the end-of-dive choice and the
// hand-back to the tournament.
#include "com/game/menu/CliffDivingMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/misc/GiantTextAnim.h"
#include "com/game/world/CliffDiver.h"
#include "com/game/world/DiveRules.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/particles/SpecialFX.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

void CliffDivingMenu::doDive(int diveType) {
    if (gamePhase != WAITING || !heroCharacter) return;
    maxScore = DiveRules::maxScoreFor(diveType);
    deactivateButtons();
    heroCharacter->beginDive(diveType);
    scoreTallied = false;
    underwaterCounter = 0;
    gamePhase = DIVING;
}

void CliffDivingMenu::touchHandler(const platform::TouchEvent& event) {
    if (event.touches().empty()) return;
    // A press held still counts as held as much as one that moves.
    const platform::TouchPhase phase = event.touches().front().phase;
    touchPressed = phase == platform::TouchPhase::Began || phase == platform::TouchPhase::Moved ||
                   phase == platform::TouchPhase::Stationary;
}

bool CliffDivingMenu::sceneScrolls() const {
    return waterTop() + LOWER_CLIFF_BELOW_WATER > GlobalVars::stageH;
}

void CliffDivingMenu::scrollScene() {
    const double fall = heroCharacter->yVel;
    for (platform::DisplayObject* layer : {static_cast<platform::DisplayObject*>(cliffDivingBG.get()),
                                           static_cast<platform::DisplayObject*>(cliffDivingBG2.get()),
                                           static_cast<platform::DisplayObject*>(waterQuad.get()),
                                           static_cast<platform::DisplayObject*>(seabedQuad.get())})
        if (layer) layer->setY(layer->y() - fall);
    // The splash rides on the water line while the effect layer still shows it.
    if (waterSplash && waterSplash->parent()) waterSplash->setY(waterTop() + SPLASH_BELOW_WATER);
    if (tournamentBG) tournamentBG->setY(tournamentBG->y() - BACKDROP_SCROLL * fall);
}

void CliffDivingMenu::doEnterFrame() {
    if (GlobalVars::gamePaused || !heroCharacter) return;
    if (gamePhase == DIVING || gamePhase == SPLASH) {
        if (sceneScrolls()) scrollScene();
        // The entry and the count under water run whether the scene still
        // scrolls or not, so every dive is scored and surfaces.
        if (!scoreTallied && heroCharacter->y() > waterTop() + ENTRY_DEPTH) {
            scoreTallied = true;
            doDiveScore(heroCharacter->realRotation, heroCharacter->didSomersalt);
            gamePhase = SPLASH;
        }
        if (gamePhase == SPLASH && ++underwaterCounter > SPLASH_FRAMES) gamePhase = SURFACE;
    }
    heroCharacter->update();
}

void CliffDivingMenu::doDiveScore(double entryAngle, bool somersault) {
    const bool flat = DiveRules::flatEntry(entryAngle);
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(flat ? "splashHard" : "splashSoft");
    if (flat) snippets::shakeScreen(shared_from_this(), SHAKE_MS);
    const int base = DiveRules::baseScore(maxScore, entryAngle);
    if (GlobalVars::gameParticleLayer && heroCharacter)
        waterSplash = GlobalVars::gameParticleLayer->addSpecialFX(
            SpecialFX::BIG_WATER_SPLASH, int(heroCharacter->x()), int(waterTop() + SPLASH_BELOW_WATER), 0,
            DiveRules::splashScale(base));
    lastScore = DiveRules::diveScore(maxScore, entryAngle, somersault);
    if (lastScore >= bestScore) bestScore = lastScore;
    killGiantText();
    giantText = std::make_shared<GiantTextAnim>("You scored", std::to_string(lastScore), section);
    addChild(giantText);
    nextDiveTimer_ = platform::Timer::once(NEXT_DIVE_MS, lifeToken(), [this] { nextDive(); });
}

void CliffDivingMenu::nextDive() {
    gamePhase = END_DIVE;
    ++diveNumber;
    if (diveNumber > DIVES)
        endDiving();
    else
        activateButtons();
}

void CliffDivingMenu::endDiving() {
    if (divingEnded_) return;
    divingEnded_ = true;
    deactivateButtons();
    diveTimeout = platform::Timer::once(HAND_BACK_MS, lifeToken(), [this] { showWinners(); });
}

void CliffDivingMenu::showWinners() {
    victory = false;
    continueTournament(victory);
}

void CliffDivingMenu::continueTournament(bool won) {
    if (handedBack_) return;
    handedBack_ = true;
    auto keep = shared_from_this();
    // A question still open goes with the screen: the game runs on as it was before it.
    if (questionOpen()) {
        offerQuit = false;
        GlobalVars::gamePaused = wasGamePaused;
    }
    if (GameDataObject* game = RunningGame::game()) game->continueTournament(won, bestScore, -1);
    removeAssets();
    killMe();
}
