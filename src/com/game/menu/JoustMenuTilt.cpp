// The course of one tilt: the charge with its rings, the impact, the banner
// and, after the third, the hand-back to the tournament.
#include "com/game/menu/JoustMenu.h"

#include <cmath>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameBackground.h"
#include "com/game/misc/GiantTextAnim.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Jouster.h"
#include "com/game/world/RunningGame.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/PEXParticles.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {
constexpr std::uint32_t SELECTOR_BLUE = 0x0099FF, HIT_GREEN = 0x00FF00, MISS_RED = 0xFF0000, WHITE = 0xFFFFFF;
constexpr int BLOOD_FRAME = 16;
constexpr double BLOOD_S = 1;
constexpr double SHAKE_MS = 200, SHAKE_EVERY_MS = 20, SHAKE_DISTANCE = 20; // up to 10 each way
constexpr double SELECTOR_FADE_S = 1, SELECTOR_FADE_DELAY_S = 2, RING_SHRINK_S = 1, RING_SHRINK_DELAY_S = 1;
// Frames handed to addStatText: the first goes with a strike's target and points, the second with
// the word "dodged".
constexpr int STRIKE_WORD_FRAME = 1, DODGE_WORD_FRAME = 2;
constexpr int HIT_SOUNDS = 3, MISS_SOUNDS = 5;

void sound(const std::string& key, double volume = 1, int repetitions = 0) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key, volume, repetitions);
}

void stopSound(const std::string& key) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopSound(key);
}

// Which of the clash's sounds plays changes nothing but the ear.
int look(int from, int to) {
    // The draw names the cosmetic stream, while the foe's aim and the impact roll are drawn
    // without it, so the choice of a sound does not use up a number they depend on.
    return snippets::randomBetween(from, to, RandomStreams::cosmetic());
}

// Turns one frame of a clip into an image centred on the stage. The frame is passed as both first
// and last, so the sequence holds just that picture, and the image takes the sequence's name.
std::shared_ptr<platform::Image> ring(const std::string& clipName, int frame, const std::string& pool,
                                      const std::string& sequence) {
    auto clip = platform::AssetLibrary::create(clipName);
    clip->gotoAndStop(frame);
    auto image = GameAssets::convertToImage(*clip, pool, sequence, frame, frame);
    image->setName(sequence);
    image->setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    return image;
}
} // namespace

// ---- The charge ----

void JoustMenu::beginCharging() {
    // The gallop is queued with 99 repetitions and would run on past the charge, so checkCirclePos
    // stops it and nextTilt stops it again.
    sound("horseGallop", 1, 99);
    const Aim& foe = foeAim(snippets::randomBetween(1, 3));
    villainCharacter->aimTarget = foe.target;
    villainCharacter->aimTargetPoints = foe.points;
    // The chance that goes with the foe's aim is added before the ride. testImpact later compares
    // its roll with the resulting impactChance.
    villainCharacter->addImpactChance(foe.foeChance);
    // The scales that count as a hit. The lower bound is the same for each aim, while the upper
    // one comes from the target the player chose, so the aim decides how wide the window is.
    minCircle = MIN_CIRCLE;
    maxCircle = aimFor(heroCharacter->aimTarget).maxCircle;
    circleDecay = CIRCLE_DECAY;
    deactivateButtons();
    addPressCircles();
    listenForRelease(true);
    for (Jouster* knight : {heroCharacter.get(), villainCharacter.get()}) {
        knight->horseSpeed = CHARGE_SPEED;
        knight->horseSpeedMax = CHARGE_SPEED;
        knight->doJoustAnim(Jouster::ANIMFRAME_RIDINGHORSE);
    }
    // Both the release of a touch and the shrinking of the selector are ignored until the phase is
    // CHARGING.
    gamePhase = CHARGING;
}

void JoustMenu::addPressCircles() {
    for (const auto& old : {pressCircle, pressCircleSelector}) {
        if (!old) continue;
        // Rings of an earlier tilt may still have fades running or waiting on them, so their
        // tweens are ended before the images are removed.
        platform::Tween::killTweensOf(old.get());
        old->removeFromParent(true);
    }
    const int points = heroCharacter->aimTargetPoints;
    // The points of the chosen aim pick the clip's frame and are part of the sequence name: 3
    // points show frame 3 under "pressCircle3", so rings of different worth do not share a name.
    pressCircle = ring("PressCircleMC", points, section, "pressCircle" + std::to_string(points));
    pressCircleSelector = ring("PressCircleSelectorMC", 1, section, "pressCircleSelector");
    pressCircleSelector->setScale(SELECTOR_START_SCALE);
    addChild(pressCircle);
    // Added last, so the selector is drawn over the ring it is measured against.
    addChild(pressCircleSelector);
}

// Runs once a frame while charging. On the frame that brings circleDelay to 0 both blocks below
// run, so the shrink starts at once.
void JoustMenu::doPressCircleLogic() {
    if (circlePressed || !pressCircleSelector) return;
    pressCircleSelector->setColor(SELECTOR_BLUE);
    // Steady frames first, then a shrink that speeds up.
    if (circleDelay > 0) {
        pressCircleSelector->setScale(pressCircleSelector->scaleX() * circleSpeed);
        --circleDelay;
    }
    if (circleDelay == 0) {
        if (pressCircleSelector->scaleX() > MISS_AT) {
            // The factor itself drops each frame, so the shrink gathers pace. From scale 1 with a
            // speed of 1 and a decay of 0.01, the scale goes to 0.99, then 0.9702, then about
            // 0.941.
            circleSpeed -= circleDecay;
            pressCircleSelector->setScale(pressCircleSelector->scaleX() * circleSpeed);
        } else {
            // The player let the selector run down to MISS_AT, so the tilt is judged now, as if
            // the press had come at this scale.
            checkCirclePos();
        }
    }
}

void JoustMenu::listenForRelease(bool on) {
    platform::App* app = platform::App::current();
    if (!app) return;
    // A touchListener_ of 0 means none is registered. The test keeps a second call from
    // registering again and losing the id needed to remove the first.
    if (on && !touchListener_) {
        touchListener_ = app->stage().addEventListener(platform::Event::TOUCH, lifeToken(),
                                                       [this](platform::Event& e) { touchHandler(e); });
    } else if (!on && touchListener_) {
        app->stage().removeEventListener(platform::Event::TOUCH, touchListener_);
        touchListener_ = 0;
    }
}

void JoustMenu::touchHandler(platform::Event& event) {
    auto* touches = dynamic_cast<platform::TouchEvent*>(&event);
    // While the game is paused a touch neither arms nor fires the press, so a tap that begins and
    // ends during the pause leaves no trace.
    if (!touches || gamePhase != CHARGING || GlobalVars::gamePaused) return;
    for (const platform::Touch& touch : touches->touches()) {
        // A touch begun on a dialog's button is the dialog's; one begun on the
        // scene may end as the press.
        if (touch.phase == platform::TouchPhase::Began) pressArmed_ = true;
        if (touch.phase != platform::TouchPhase::Ended) continue;
        const bool armed = pressArmed_;
        pressArmed_ = false;
        // A release while the selector is still at or above RELEASE_BELOW is dropped without a
        // penalty. The arming is used up all the same, so the player has to touch again.
        if (armed && pressCircleSelector && pressCircleSelector->scaleX() < RELEASE_BELOW) checkCirclePos();
    }
}

// Judges the press, whether it came from a release or from the selector running out. circlePressed
// lets it through once, so the result cannot change afterwards.
void JoustMenu::checkCirclePos() {
    if (circlePressed || !pressCircleSelector) return;
    circlePressed = true;
    const double scale = pressCircleSelector->scaleX();
    // Both ends count as hits: with a window of 0.4 to 0.6, a scale of 0.6 hits and 0.61 misses.
    hitSuccess = scale >= minCircle && scale <= maxCircle;
    pressCircleSelector->setColor(hitSuccess ? HIT_GREEN : MISS_RED);
    sound(hitSuccess ? "ButtonSpecial3" : "ButtonSpecial2");
    stopSound("horseGallop");
    // The selector outlasts the ring: the ring shrinks away from second 1 to 2, the selector fades
    // from second 2 to 3, so its green or red stays readable.
    platform::Tween::to(*pressCircleSelector, SELECTOR_FADE_S, {{"alpha", 0}}, "easeInSine")
        ->delay(SELECTOR_FADE_DELAY_S)
        .owner(lifeToken());
    if (pressCircle)
        platform::Tween::to(*pressCircle, RING_SHRINK_S, {{"scaleX", 0}, {"scaleY", 0}, {"alpha", 0}},
                            "easeInSine")
            ->delay(RING_SHRINK_DELAY_S)
            .owner(lifeToken());
    listenForRelease(false);
    pressArmed_ = false;
    // BRACE ends the shrinking in doEnterFrame and opens the distance test that leads to the
    // impact.
    gamePhase = BRACE;
    heroCharacter->doJoustAnim(Jouster::ANIMFRAME_LUNGE);
    villainCharacter->doJoustAnim(Jouster::ANIMFRAME_LUNGE);
    // doEnterFrame moves the foe by his own horseSpeed, so this makes him close in at the hero's
    // pace.
    villainCharacter->horseSpeed = heroCharacter->horseSpeed;
}

// ---- Every frame ----

void JoustMenu::doEnterFrame() {
    if (GlobalVars::gamePaused || !heroCharacter || !villainCharacter) return;
    heroCharacter->update();
    villainCharacter->update();
    const bool riding = gamePhase == CHARGING || gamePhase == BRACE;
    // The jolt is drawn separately for each knight and each frame, so they do not bob together.
    // Outside the ride the height is fixed.
    auto rideY = [riding] {
        return riding ? snippets::randomBetween(JOLT_MIN, JOLT_MAX, RandomStreams::cosmetic()) : RIDE_HEIGHT;
    };
    heroCharacter->setPosition(heroLocation.x, heroLocation.y + rideY());
    villainCharacter->setPosition(villainLocation.x, villainLocation.y + rideY());
    if (gamePhase != WAITING) {
        if (bg) bg->moveBackgrounds();
        if (fg) fg->moveBackgrounds();
        // The hero keeps his place and the backgrounds move. The foe starts to approach only once
        // the press is judged, so the clash cannot come before hitSuccess is known.
        if (circlePressed) villainLocation.x -= villainCharacter->horseSpeed;
    }
    if (gamePhase == CHARGING) doPressCircleLogic();
    // Tested after the move and after the ring logic, so a selector that runs out in this frame
    // can lead to the impact in the same frame.
    if (gamePhase == BRACE && std::abs(villainLocation.x - heroLocation.x) < IMPACT_DISTANCE) testImpact();
}

// ---- The clash ----

void JoustMenu::testImpact() {
    if (gamePhase != BRACE) return;
    // Leaving BRACE first makes the clash happen once, though the knights stay within range on the
    // following frames.
    gamePhase = IMPACT;
    // The foe's roll comes first, whatever the player's lance does.
    const int roll = snippets::randomBetween(1, 100);
    if (hitSuccess) {
        doImpact(*heroCharacter, *villainCharacter, true);
    } else {
        addDamageSplat(false, "dodged", 0, DODGE_WORD_FRAME);
        sound("miss" + std::to_string(look(1, MISS_SOUNDS)));
    }
    // With an impactChance of 30, rolls 1 to 29 strike. This is independent of the player's
    // result, so both knights may score, or neither.
    if (roll < villainCharacter->impactChance) {
        doImpact(*villainCharacter, *heroCharacter, false);
    } else {
        addDamageSplat(true, "dodged", 0, DODGE_WORD_FRAME);
        sound("miss" + std::to_string(look(1, MISS_SOUNDS)));
    }
    tiltTimeout = platform::Timer::once(IMPACT_MS, lifeToken(), [this] { nextTilt(); });
}

void JoustMenu::doImpact(Jouster& striker, Jouster& struck, bool strikerIsHero) {
    (strikerIsHero ? heroJoustPoints : villainJoustPoints) += striker.aimTargetPoints;
    // When both strike, each knight comes through here twice, and the foe's strike is handled
    // last.
    struck.animateTiltResult(Jouster::ANIMFRAME_HIT_1, false);
    striker.animateTiltResult(Jouster::ANIMFRAME_JOUST_WON, true);
    sound("hitClub_" + std::to_string(look(1, HIT_SOUNDS)));
    // The blood and the word belong to the struck knight, hence the negated flag.
    const platform::Point at = wordPosition(!strikerIsHero);
    if (GlobalVars::fxParticleLayer)
        GlobalVars::fxParticleLayer->addParticle(BLOOD_FRAME, at.x, at.y, PEXParticles::BLOOD_SPLAT, BLOOD_S);
    addDamageSplat(!strikerIsHero, striker.aimTarget, striker.aimTargetPoints, STRIKE_WORD_FRAME);
    // A shake already under way makes a second one void: one shake a tilt.
    if (arena) snippets::shakeScreen(arena, SHAKE_MS, SHAKE_EVERY_MS, SHAKE_DISTANCE);
}

// Both places are measured from the hero. At the impact the foe is within IMPACT_DISTANCE of him,
// so a fixed step to the right serves for the foe's word.
platform::Point JoustMenu::wordPosition(bool overHero) const {
    const double x = heroCharacter ? heroCharacter->x() : heroLocation.x;
    const double y = heroCharacter ? heroCharacter->y() : heroLocation.y;
    return {overHero ? x : x + FOE_WORD_RIGHT, y - WORD_ABOVE};
}

void JoustMenu::addDamageSplat(bool overHero, const std::string& word, int amount, int frame) {
    const platform::Point at = wordPosition(overHero);
    if (GlobalVars::worldMenu)
        GlobalVars::worldMenu->addStatText(int(at.x), int(at.y), amount, WHITE, frame, word);
}

// ---- Between tilts ----

void JoustMenu::nextTilt() {
    sound("horseWhinny");
    stopSound("horseGallop");
    gamePhase = END_TILT;
    // Raised before the banner and the test below, so both see the number of the coming tilt. With
    // TILTS at 3, a raise to 3 starts another tilt and a raise to 4 shows the result.
    ++tiltNumber;
    const auto [gold, silver] = bannerLines(heroJoustPoints, villainJoustPoints, tiltNumber);
    // The old banner frees its lines, so the new ones are drawn afresh.
    if (giantText) giantText->killMe();
    giantText = std::make_shared<GiantTextAnim>(gold, silver, section);
    addChild(giantText);
    if (tiltNumber <= TILTS)
        tiltTimeout = platform::Timer::once(BANNER_MS, lifeToken(), [this] { initTilt(); });
    else
        tiltTimeout = platform::Timer::once(BANNER_MS, lifeToken(), [this] { showWinners(); });
}

void JoustMenu::showWinners() {
    // The result goes back once, however the screen is reached again.
    if (handedBack_) return;
    handedBack_ = true;
    // Holds the menu alive to the end of this method, since continueTournament or killMe may
    // release its last owner.
    auto keep = shared_from_this();
    victory = heroJoustPoints >= villainJoustPoints; // a draw is the player's
    if (GameDataObject* game = RunningGame::game())
        game->continueTournament(victory, heroJoustPoints, villainJoustPoints);
    killMe();
}
