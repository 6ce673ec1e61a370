/*
 * Plays one d20 roll from the panel's arrival on the stage to its report. Arrival draws the card
 * and die and sets two timers: one brings the buttons and the tumble, the other stops a roll
 * nobody has stopped. A tap or that timeout leads to stopRolling, which draws the number, judges
 * it and starts a chain of tweens ending in killMe, where the opening menu gets the result.
 * Removal from the stage before then only tears the panel down. The flags started_, rollComplete,
 * dying and tornDown_ let each stage happen once, whichever callback arrives first.
 */
#include "com/game/panels/TestYourLuckPanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double PI = std::numbers::pi;
constexpr double DIE_SCALE = 0.5, DIE_PULSE = 0.55;
// Two degrees a frame, so a full turn takes 180 frames.
constexpr double TURN_PER_FRAME = 2 * PI / 180;
constexpr double SHAKE_MS = 200, SHAKE_EVERY_MS = 5, SHAKE_DISTANCE = 5; // up to 2.5 units off
constexpr double NUMBER_W = 200, NUMBER_H = 100;
constexpr double DIE_HIT_SIZE = 240;

// Affects only the text; the win is judged on the raw playerRoll.
int shownNumber(int roll) {
    return roll <= 1 ? 1 : roll;
}
} // namespace

TestYourLuckPanel::TestYourLuckPanel(std::string heading, int least, std::string event, int frame)
    : headingString(std::move(heading)), minRoll(least), eventString(std::move(event)), tFrame(frame) {
    setName("testYourLuckPanel");
    // Nothing starts until the panel is on the stage, which leaves the creator time to set
    // openerMenu and token after construction.
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { init(); });
    // Taken off by its menu before it reported (a newer roll replaced it):
    // it goes quietly.
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { tearDown(); });
}

TestYourLuckPanel::~TestYourLuckPanel() = default;

std::string TestYourLuckPanel::rollText() const {
    return "Roll at least " + std::to_string(minRoll) + " on this d20 dice.";
}

SailorObject* TestYourLuckPanel::leader() const {
    GameDataObject* game = RunningGame::game();
    return game ? game->myCaptainObject.get() : nullptr;
}

// The volume given is a share of the player's own setting: 0.5 with a setting of 0.8 plays at 0.4.
void TestYourLuckPanel::playSound(const std::string& key, double volume) const {
    if (GlobalVars::gameSounds && GlobalVars::soundOn)
        GlobalVars::gameSounds->playSound(key, volume * GlobalVars::soundVolume);
}

// ---- Building ----

void TestYourLuckPanel::init() {
    // Being added to a stage again must not build a second die or restart the timers, and a panel
    // already torn down stays down.
    if (arrived_ || tornDown_) return;
    arrived_ = true;
    drawCard();
    addDie();
    // The wait of 1000 ms matches the die's one-second entrance, so the tumble begins as the die
    // reaches its size. The timeout also counts from arrival, leaving about 59 seconds of
    // tumbling.
    startTimer_ = platform::Timer::once(START_MS, lifeToken(), [this] { startRolling(); });
    // Never cancelled while the panel lives: after a stop it does nothing.
    stopTimer_ = platform::Timer::once(TIMEOUT_MS, lifeToken(), [this] { stopRolling(); });
}

// Runs at the start and again after each prayer, because the least roll and the morale are drawn
// into the picture and can't be changed on it afterwards.
void TestYourLuckPanel::drawCard() {
    subheadingString = rollText();
    TexturePack::deleteTexturePack(SECTION, "testYourLuckImage");
    if (testYourLuckImage) testYourLuckImage->removeFromParent(true);
    testYourLuckImage = nullptr;

    const SailorObject* cap = leader();
    const int morale = cap ? cap->crewMorale : 0;
    const std::string deity = cap ? cap->deityString : "the Old Gods";
    // Uses the same threshold as the pray button in startRolling, so text and button agree. With
    // no leader, morale counts as 0 and the refusal is shown.
    if (morale < moraleChangeAmt)
        prayText =
            "Normally you would ask for help from " + deity +
            " for luck, but the army's morale is in tatters. You dare not risk angering the higher powers.";
    else
        prayText = "You may call upon " + deity + " for +" + std::to_string(PRAYER_STEP) +
                   " luck on this roll, but doing so\nwill reduce the superstitious army's morale by " +
                   std::to_string(moraleChangeAmt) + ". [ Currently " + std::to_string(morale) + " ]";

    auto card = platform::AssetLibrary::create("TestYourLuckMC");
    card->gotoAndStop(tFrame);
    card->setText("headingText", headingString);
    card->setText("subheadingText", subheadingString);
    card->setText("eventText", eventString);
    card->setText("prayPanel.mainText", prayText);
    testYourLuckImage = GameAssets::convertToImage(*card, SECTION, "testYourLuckImage", tFrame, tFrame);
    testYourLuckImage->setName("testYourLuckImage");
    testYourLuckImage->setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    // Index 0 keeps a card redrawn after a prayer behind the die and the buttons, which are
    // already there.
    addChildAt(testYourLuckImage, 0);
}

void TestYourLuckPanel::addDie() {
    auto clip = platform::AssetLibrary::create("DiceMC");
    dice = GameAssets::convertToMovieClip(*clip, SECTION, "dice", 1, 8);
    dice->setName("dice");
    // The pivot goes to the middle so that the die turns and pulses in place. It is measured
    // before the scale is set, while width and height are still full size.
    dice->setPivotX(dice->width() / 2);
    dice->setPivotY(dice->height() / 2);
    dice->setPosition(GlobalVars::stageWC, GlobalVars::stageHC - DIE_ABOVE_CENTRE);
    // The clip must not play by itself: onFrame and stopRolling pick its frames.
    dice->pause();
    dice->setCurrentFrame(0);
    dice->setScale(DIE_SCALE);
    addChild(dice);
    // Grows from nothing to the values set above, so the position and scale must be in place
    // first. The endless pulse between 0.5 and 0.55 follows only if the roll is still open.
    platform::Tween::from(*dice, 1, {{"scaleX", 0}, {"scaleY", 0}, {"rotation", PI}}, "easeOutBack")
        ->owner(lifeToken())
        .onComplete([this] {
            if (!dice || rollComplete) return;
            platform::Tween::to(*dice, 0.5, {{"scaleX", DIE_PULSE}, {"scaleY", DIE_PULSE}}, "easeInOutSine")
                ->owner(lifeToken())
                .repeat(-1)
                .yoyo();
        });

    bmpFontTF = std::make_shared<platform::TextField>(NUMBER_W, NUMBER_H, "1",
                                                      GameAssets::Albertus50BitmapFontName, 50, 0xFFFFFF);
    bmpFontTF->setName("bmpFontTF");
    bmpFontTF->setOutline(0x2A1606, 3);
    bmpFontTF->setHAlign(platform::HAlign::Center);
    bmpFontTF->setVAlign(platform::VAlign::Center);
    // The field is placed by its corner, so half its size is taken off to centre the number on the
    // die.
    bmpFontTF->setPosition(dice->x() - NUMBER_W / 2, dice->y() - NUMBER_H / 2);
    bmpFontTF->setTouchable(false);
    bmpFontTF->setVisible(false);
    bmpFontTF->setAlpha(0);
    addChild(bmpFontTF);
    platform::Tween::to(*bmpFontTF, 1, {{"alpha", 1}})->owner(lifeToken());
}

// ---- Rolling ----

void TestYourLuckPanel::startRolling() {
    if (started_ || rollComplete || tornDown_) return;
    started_ = true;
    frameListener_ = addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });

    // Both the large invisible area over the die and the visible button stop the roll directly,
    // without passing through clickHandler.
    auto tap = [this](const platform::Touch&) { stopRolling(); };
    buttonInvisible = std::make_shared<twsBtn>(Buttons::BUTTON_BLANK, "", tap, Buttons::TYPE_INVISIBLE);
    buttonInvisible->setName("buttonInvisible");
    buttonInvisible->setWidth(DIE_HIT_SIZE);
    buttonInvisible->setHeight(DIE_HIT_SIZE);
    buttonInvisible->setPosition(dice->x(), dice->y());
    addChild(buttonInvisible);

    buttonRandomize = std::make_shared<twsBtn>(Buttons::BUTTON_BLANK, "Roll", tap, Buttons::TYPE_RECTANGLE);
    buttonRandomize->setName("buttonRandomize");
    buttonRandomize->setPosition(GlobalVars::stageWC, GlobalVars::stageHC + ROLL_BELOW);
    addChild(buttonRandomize);

    const SailorObject* cap = leader();
    // This is the one place the pray button is made, so a leader short of morale now gets no
    // prayer during this roll.
    if (cap && cap->crewMorale >= moraleChangeAmt) {
        buttonPray = std::make_shared<twsBtn>(
            Buttons::BUTTON_BLANK, "Pray for Luck",
            [this](const platform::Touch&) { clickHandler("buttonPray"); }, Buttons::TYPE_RECTANGLE);
        buttonPray->setName("buttonPray");
        buttonPray->setPosition(GlobalVars::stageWC, GlobalVars::stageHC + PRAY_BELOW);
        addChild(buttonPray);
    }
}

void TestYourLuckPanel::clickHandler(const std::string& buttonName) {
    if (rollComplete || dying) return;
    if (buttonName == "buttonPray")
        pray();
    else if (buttonName == "buttonRandomize" || buttonName == "buttonInvisible")
        stopRolling();
}

void TestYourLuckPanel::onFrame() {
    if (!rolling()) return;
    // diceFrame starts at 1, so the first change, after ten frames, shows index 2, then 3, 4, 0
    // and 1. The tumble stays on indexes 0 to 4 and never shows the two result faces.
    if (--nextDFrameIn <= 0) {
        nextDFrameIn = FACE_FRAMES;
        diceFrame = (diceFrame + 1) % TUMBLE_FACES;
        dice->setCurrentFrame(diceFrame);
    }
    // The counter starts at 1, so a number is set on the first frame and then on every fifth.
    if (--nextRollIn <= 0) {
        nextRollIn = rollSpeed;
        // Never shown while it tumbles, so only the looks stream: the roll
        // that counts is drawn once, on the game's stream, when it stops.
        bmpFontTF->setText(
            std::to_string(shownNumber(snippets::randomBetween(1, 20, RandomStreams::cosmetic()))));
    }
    bmpFontTF->setVisible(false);
    dice->setRotation(dice->rotation() + TURN_PER_FRAME);
}

void TestYourLuckPanel::pray() {
    SailorObject* cap = leader();
    if (!cap || !buttonPray) return;
    playSound("spellSound8", 0.5);
    minRoll -= PRAYER_STEP;
    cap->changeMorale(-moraleChangeAmt);
    // Morale is read again after the price is paid. From a least roll of 5, one prayer gives 3 and
    // the button may stay; a second gives 1 and removes it.
    if (minRoll <= 2 || cap->crewMorale < moraleChangeAmt) {
        buttonPray->removeFromParent(true);
        buttonPray = nullptr;
    }
    drawCard();
}

// ---- Stopping and the result ----

void TestYourLuckPanel::stopRolling() {
    // The tap and the timeout both end here, and the first one wins.
    if (rollComplete || tornDown_) return;
    rollComplete = true;
    // Looping over the addresses of the members lets the loop clear the members themselves. With
    // the buttons gone, no late prayer can move the least roll after the judgement.
    for (auto* b : {&buttonRandomize, &buttonPray, &buttonInvisible}) {
        if (*b) (*b)->removeFromParent(true);
        *b = nullptr;
    }
    if (frameListener_) removeEventListener(platform::Event::ENTER_FRAME, frameListener_);
    frameListener_ = 0;
    snippets::shakeScreen(shared_from_this(), SHAKE_MS, SHAKE_EVERY_MS, SHAKE_DISTANCE);

    // The pulse repeats without end, so it has to be killed before the scale is set or it would
    // overwrite it. The same goes for the number's fade-in and its alpha.
    platform::Tween::killTweensOf(dice.get());
    platform::Tween::killTweensOf(bmpFontTF.get());
    dice->setScale(DIE_SCALE);
    bmpFontTF->setAlpha(1);

    playerRoll = snippets::randomBetween(1, 20);
    bmpFontTF->setText(std::to_string(shownNumber(playerRoll)));
    bmpFontTF->setVisible(true);
    // Equality wins: with a least roll of 12, a 12 succeeds and an 11 fails.
    success = playerRoll >= minRoll;
    // The face constants count from 1 and the clip from 0, so a win shows index 7 and a failure
    // index 6.
    dice->setCurrentFrame((success ? WIN_FACE : FAIL_FACE) - 1);
    // The laugh is picked on the cosmetic stream, so turning voices on or off does not shift the
    // game's own random numbers.
    if (!success && GlobalVars::voiceOn)
        playSound("EvilLaugh" + std::to_string(snippets::randomBetween(1, 3, RandomStreams::cosmetic())));

    // Upright from wherever the tumble left it, the short way round.
    dice->setRotation(std::fmod(dice->rotation(), 2 * PI));
    platform::Tween::to(*dice, 0.75, {{"rotation", 2 * PI}}, "easeOutSine")->owner(lifeToken());
    // The fade outlasts the die's 0.75 seconds of turning, so the die is at rest when the ending
    // starts. With the delay and the last tween, killMe comes about 2.2 seconds after the stop.
    platform::Tween::to(*bmpFontTF, 1.5, {{"alpha", 0}}, "easeInSine")->owner(lifeToken()).onComplete([this] {
        finishAnimation();
    });
}

void TestYourLuckPanel::finishAnimation() {
    if (!dice) return;
    platform::Tween::to(*dice, 0.5, {{"scaleX", 1.5}, {"scaleY", 1.5}, {"alpha", 0}}, "easeInSine")
        ->owner(lifeToken())
        .delay(0.2)
        .onComplete([this] { killMe(); });
}

void TestYourLuckPanel::killMe() {
    if (dying) return;
    dying = true;
    auto self = shared_from_this(); // the menu lets go of us while we report
    // If the opening menu no longer exists, the result is dropped and the panel still closes.
    if (auto menu = openerMenu.lock()) menu->testYourLuckComplete(playerRoll, success, token);
    // Tearing down first removes the listeners, so leaving the parent does not trigger it again.
    // If the menu already took the panel off while receiving the result, this call returns at
    // once.
    tearDown();
    removeFromParent(true);
}

void TestYourLuckPanel::tearDown() {
    if (tornDown_) return;
    // Set before anything is released, so a removal event raised during the clean-up finds the
    // work already claimed.
    tornDown_ = true;
    startTimer_.cancel();
    stopTimer_.cancel();
    // Tweens are stopped while the pointers still name their targets; once those are cleared there
    // is nothing left to look them up by.
    if (bmpFontTF) platform::Tween::killTweensOf(bmpFontTF.get());
    if (dice) {
        platform::Tween::killTweensOf(dice.get());
        dice->stop();
    }
    platform::Tween::killTweensOf(this);
    bmpFontTF = nullptr;
    dice = nullptr;
    buttonRandomize = buttonPray = buttonInvisible = nullptr;
    testYourLuckImage = nullptr;
    TexturePack::deleteTexturePack(SECTION);
    removeEventListeners();
    removeChildren(0, -1, true);
}
