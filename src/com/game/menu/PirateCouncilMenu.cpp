/*
 * Plays the council's opening as a chain of timed steps and ends in doBeginJudgement, reached
 * either by the last step or by a skip. The slides change while blackQuad covers the screen, and
 * the step that changes one then schedules its successor through the shared timer t1_. Slides,
 * captions and ships are drawn into the POOL texture pack, so a picture is taken off the stage
 * before its textures are replaced or deleted. Two flags, judgementHasBegun and ceremonyComplete,
 * decide which buttons stand on the screen, and clickHandler tells the buttons apart by name.
 */
#include "com/game/menu/PirateCouncilMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/CouncilAwards.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/MiniSpeechBubble.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {

// Dereferenced without a check, so an App must be current before the methods here run.
platform::App& app() {
    return *platform::App::current();
}

constexpr std::uint32_t SEA = 0x336699;
constexpr double CAPTION_BELOW_CENTRE = 220;
constexpr int SHIP_FRAMES = 10;

} // namespace

// An odd row is centred on its first pillar; an even row is shifted right by half a spacing so
// that it stays symmetrical. With four leaders, indexes 0 to 3 land at +45, -45, +135 and -135
// from the stage centre.
double PirateCouncilMenu::pillarX(int index, int leaders) {
    const double x0 = GlobalVars::stageWC + (leaders % 2 == 0 ? PILLAR_SPACING / 2 : 0);
    // The first in the middle, then alternately left and right of it.
    const int steps = index % 2 == 1 ? -(index + 1) / 2 : index / 2;
    return x0 + steps * PILLAR_SPACING;
}

// Stage y grows downwards, so Laurels are subtracted. With none, the foot lies 150 below the
// stage's bottom edge; three lift it by 120, to 30 below.
double PirateCouncilMenu::pillarY(int laurels) {
    return GlobalVars::stageH + PILLAR_BELOW_STAGE - LAUREL_RISE * laurels;
}

// ---- Opening ----

void PirateCouncilMenu::setupScreen() {
    section = POOL;
    fadeIn();
    // Set as the menu opens, so it holds even when the cutscene is skipped.
    if (GlobalVars::gameDataObject) GlobalVars::gameDataObject->pirateCouncilReached = true;
    openedAt_ = app().now();
    drawScreen();
}

void PirateCouncilMenu::drawScreen() {
    const platform::Viewport v = app().viewport();
    seaBG =
        std::make_shared<platform::Quad>(v.screenWidthInStage() * 1.1, v.screenHeightInStage() * 1.1, SEA);
    seaBG->setName("seaBG");
    seaBG->setTouchable(false);
    // Anchored at the visible top left corner, so the extra tenth of its size hangs over the right
    // and bottom edges.
    seaBG->setPosition(v.screenLeft(), v.screenTop());
    addChild(seaBG);
    blackQuad =
        std::make_shared<platform::Quad>(v.screenWidthInStage() * 1.02, v.screenHeightInStage() * 1.02, 0);
    blackQuad->setName("councilBlack");
    // fadeBlackQuad lifts this quad above buttonSkip, which must still receive taps through it.
    blackQuad->setTouchable(false);
    // With the pivot in the middle, the two per cent of extra size is shared out as one per cent
    // beyond each edge.
    blackQuad->setPivotX(blackQuad->width() / 2);
    blackQuad->setPivotY(blackQuad->height() / 2);
    blackQuad->setPosition(v.screenLeft() + v.screenWidthInStage() / 2,
                           v.screenTop() + v.screenHeightInStage() / 2);
    addChild(blackQuad);
    platform::Tween::to(*blackQuad, 1, {{"alpha", 0}}, "easeOutSine")->delay(0.25);

    if (GlobalVars::musicManager) GlobalVars::musicManager->changeGameMusic(MusicManager::THEME_BM3);

    // Later children cover earlier ones: the coast goes in first, the ships sail over it and the
    // caption lies on top.
    showSlide(1, false);
    doShipsIntro();
    createIntroText(CouncilAwards::caption(
        1, GlobalVars::gameDataObject ? GlobalVars::gameDataObject->totalCaptains : 0));
    chain(SKIP_AT_MS, 0, &PirateCouncilMenu::stepSkipButton);
}

// Every step of the cutscene schedules the next through one handle, so a
// skip cancels all that is left.
void PirateCouncilMenu::chain(double atMs, double nowMs, std::function<void()> step) {
    // Both times are points on the cutscene's timeline, so the wait is their difference: from 3000
    // to 9000 it is 6000 ms. nowMs must be the point at which the calling step runs, or every
    // later step shifts.
    t1_ = platform::Timer::once(atMs - nowMs, lifeToken(), std::move(step));
}

void PirateCouncilMenu::chain(double atMs, double nowMs, void (PirateCouncilMenu::*step)()) {
    chain(atMs, nowMs, [this, step] { (this->*step)(); });
}

void PirateCouncilMenu::stepSkipButton() {
    activateButtons();
    chain(SHIPS_END_AT_MS, SKIP_AT_MS, &PirateCouncilMenu::endDoShipsIntro);
}

void PirateCouncilMenu::endDoShipsIntro() {
    // Half a second of delay and one second of fading make the screen black at 10500, half a
    // second before doShowTower changes the picture at 11000.
    fadeBlackQuad(true, 0.5);
    chain(TOWER_AT_MS, SHIPS_END_AT_MS, &PirateCouncilMenu::doShowTower);
}

void PirateCouncilMenu::doShowTower() {
    removeShips();
    showSlide(2, true);
    createIntroText(CouncilAwards::caption(2, 0));
    // Must follow showSlide and createIntroText. Both add their picture on top, and this call
    // raises the black quad over them again; in the other order the new slide would show before
    // the black lifts.
    fadeBlackQuad(false, 1);
    chain(TOWER_END_AT_MS, TOWER_AT_MS,
          [this] { fadeSlideOut(TOWER_END_AT_MS, COURTYARD_AT_MS, &PirateCouncilMenu::doShowCourtyard); });
}

// The fade waits one second and takes one more, so nextAtMs has to be at least 2000 after atMs, as
// in 18000 and 20000. A smaller gap would change the slide in plain view.
void PirateCouncilMenu::fadeSlideOut(double atMs, double nextAtMs, void (PirateCouncilMenu::*next)()) {
    fadeBlackQuad(true, 1);
    chain(nextAtMs, atMs, next);
}

void PirateCouncilMenu::doShowCourtyard() {
    showSlide(3, true);
    createIntroText(CouncilAwards::caption(3, 0));
    fadeBlackQuad(false, 1);
    chain(COURTYARD_END_AT_MS, COURTYARD_AT_MS,
          [this] { fadeSlideOut(COURTYARD_END_AT_MS, SORCERER_AT_MS, &PirateCouncilMenu::doShowBhaargle); });
}

// The last slide hides its captain figures, and its chain leads to doBeginJudgement at 38000, the
// same method that doSkipCutscene calls.
void PirateCouncilMenu::doShowBhaargle() {
    showSlide(4, false);
    createIntroText(CouncilAwards::caption(4, 0));
    fadeBlackQuad(false, 1);
    chain(SORCERER_END_AT_MS, SORCERER_AT_MS,
          [this] { fadeSlideOut(SORCERER_END_AT_MS, CEREMONY_AT_MS, &PirateCouncilMenu::doBeginJudgement); });
}

void PirateCouncilMenu::fadeBlackQuad(bool toBlack, double delay) {
    // Without a quad, as after removeAssets, there is nothing to fade.
    if (!blackQuad) return;
    // Over whatever is on screen at this moment.
    addChild(blackQuad);
    platform::Tween::to(*blackQuad, 1, {{"alpha", toBlack ? 1.0 : 0.0}}, "easeOutSine")->delay(delay);
}

// ---- Pictures ----

void PirateCouncilMenu::dropPicture(std::shared_ptr<platform::Image>& picture) {
    if (!picture) return;
    // Tweens are looked up by the picture's address, so they are stopped while the field still
    // holds it. The field is then emptied, which makes a second call do nothing.
    platform::Tween::killTweensOf(picture.get());
    picture->removeFromParent(true);
    picture = nullptr;
}

void PirateCouncilMenu::showSlide(int frame, bool withFigures) {
    dropPicture(cutscenePic);
    dropPicture(openSea);
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("CragenbachMC");
    clip->gotoAndStop(frame);
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    // Without a game the count is zero, which hides every figure and keeps the loop below from
    // reading captainsArray.
    const int leaders = game ? static_cast<int>(game->captainsArray.size()) : 0;
    for (int k = 1; k <= 10; ++k) {
        platform::Clip* figure = clip->part("captain" + std::to_string(k));
        if (!figure) continue;
        // The order of the tests matters: k is compared with the number of leaders before it is
        // used as an index. Figures count from 1 and the array from 0, so captain3 reads entry 2;
        // an empty entry hides its figure.
        const bool shown =
            withFigures && k <= leaders && game->captainsArray[static_cast<std::size_t>(k - 1)];
        figure->setVisible(shown);
        if (shown)
            figure->gotoAndStop(game->captainsArray[static_cast<std::size_t>(k - 1)]->characterNum + 1);
    }
    const std::string sequence = "cragenbach" + std::to_string(frame);
    // The same sequence name is filled again on the next line, so its old textures go first; the
    // image that showed them was dropped at the top.
    TexturePack::deleteTexturePack(POOL, sequence);
    cutscenePic = GameAssets::convertToImage(*clip, POOL, sequence, frame, frame);
    cutscenePic->setName(sequence);
    if (frame == 1) {
        // Its landward edge passes over the open sea as it slides in: without
        // its soft last pixels, or they draw a dark line down the sky.
        const platform::TexturePtr whole = cutscenePic->texture();
        const platform::Rect r = whole->pixelRegion();
        if (r.width > 2 * SEA_EDGE_PIXELS)
            cutscenePic->setTexture(
                platform::Texture::region(whole, {0, 0, r.width - SEA_EDGE_PIXELS, r.height}));
    }
    // The bounds' own offset is included, because a drawn clip need not start at its origin.
    const platform::Rect b = cutscenePic->localBounds();
    cutscenePic->setPivotX(b.x + b.width / 2);
    cutscenePic->setPivotY(b.y + b.height / 2);
    addChild(cutscenePic);
    const platform::Viewport v = app().viewport();
    if (frame == 1) {
        // The coast waits three seconds and slides for seven, so it comes to rest at about 10000,
        // while endDoShipsIntro's fade is under way.
        cutscenePic->setPosition(v.screenLeft() - 500, GlobalVars::stageHC);
        platform::Tween::to(*cutscenePic, 7, {{"x", v.screenLeft() + 250}}, "easeOutSine")->delay(3);
        // Needs the coast already on the stage and in position, since it reads the coast's bounds
        // and child index.
        addOpenSea();
        return;
    }
    cutscenePic->setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    // The one second delay equals the one that the slide steps give fadeBlackQuad, so the picture
    // settles from 1.1 to full size as the black clears.
    platform::Tween::from(*cutscenePic, 1, {{"alpha", 0}, {"scaleX", 1.1}, {"scaleY", 1.1}}, "easeOutSine")
        ->delay(1);
}

void PirateCouncilMenu::addOpenSea() {
    // The coast slides in from the left while the ships sail in from the
    // right: the picture's own seaward edge, sky over sea, stretched across
    // the screen behind it, so the ships sail under the sky it has.
    const platform::TexturePtr& texture = cutscenePic->texture();
    const platform::Rect whole = texture->pixelRegion();
    // A picture of twelve pixels or fewer gives no usable column, and openSea stays null, which
    // dropPicture accepts.
    if (whole.width <= 2 * SEA_EDGE_PIXELS) return;
    // One column of pixels is enough: each row holds a single colour, so stretching it sideways
    // distorts nothing.
    openSea = std::make_shared<platform::Image>(
        platform::Texture::region(texture, {SEA_EDGE_PIXELS, 0, 1, whole.height}));
    openSea->setName("openSea");
    openSea->setTouchable(false);
    const platform::Viewport v = app().viewport();
    const platform::Rect box = cutscenePic->getBounds(this);
    // One unit of overlap on the left, and two more in width, leave no gap at either side of the
    // screen.
    openSea->setPosition(v.screenLeft() - 1, box.y);
    openSea->setWidth(v.screenWidthInStage() + 2);
    openSea->setHeight(box.height);
    // Inserting at the coast's index moves the coast up by one, which puts the sea directly behind
    // it.
    addChildAt(openSea, getChildIndex(cutscenePic.get()));
}

void PirateCouncilMenu::doShipsIntro() {
    removeShips();
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    const int leaders = game ? game->totalCaptains : 0;
    const platform::Viewport v = app().viewport();
    RandomSource& looks = RandomStreams::cosmetic();
    for (int k = 1; k <= leaders; ++k) {
        std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("GalleonTitleMC");
        auto ship = GameAssets::convertToMovieClip(*clip, POOL, "galleon", 1, SHIP_FRAMES);
        ship->setName("galleon" + std::to_string(k));
        // Measured before the scale is set: width() would be halved afterwards and the pivot would
        // miss the middle.
        ship->setPivotX(ship->width() / 2);
        ship->setPivotY(ship->height() / 2);
        // Half size, turned to face left.
        ship->setScaleX(-0.5);
        ship->setScaleY(0.5);
        ship->setFps(snippets::randomBetween(3, 6, looks));
        ship->play();
        // The ships fan out around the middle line: the first four stand at 0, -30, +60 and -90
        // from it.
        const double offset = 30.0 * (k - 1);
        ship->setPosition(v.screenRight() + 60 + snippets::randomBetween(1, 50, looks),
                          GlobalVars::stageHC + (k % 2 == 1 ? offset : -offset));
        addChild(ship);
        // The juggler runs the sail frames while the tween moves the ship, so removeShips has to
        // end both.
        app().juggler().add(ship);
        // Twenty seconds outlast the scene on purpose of the chain: doShowTower takes the ships
        // away at 11000 while they are still sailing.
        platform::Tween::to(*ship, 20, {{"x", double(GlobalVars::stageWC)}}, "easeOutSine")
            ->delay(looks.next() * 0.5);
        myShips.push_back(ship);
    }
}

void PirateCouncilMenu::removeShips() {
    for (auto& ship : myShips) {
        app().juggler().remove(ship.get());
        platform::Tween::killTweensOf(ship.get());
        ship->removeFromParent(true);
    }
    myShips.clear();
}

void PirateCouncilMenu::createIntroText(const std::string& caption) {
    dropPicture(introText);
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("EndGradientHeadingMC");
    clip->setText("awardText", caption);
    clip->setText("gradientText.headingText", "");
    clip->setText("myFinalRankText", "");
    if (platform::Clip* underline = clip->part("underline")) underline->setVisible(false);
    TexturePack::deleteTexturePack(POOL, "introText");
    introText = GameAssets::convertToImage(*clip, POOL, "introText");
    introText->setName("introText");
    introText->setPosition(GlobalVars::stageWC, GlobalVars::stageHC + CAPTION_BELOW_CENTRE);
    addChild(introText);
    platform::Tween::from(*introText, 0.5, {{"scaleX", 1.05}, {"scaleY", 1.05}});
    // Five seconds of rest and two of fading make seven, the time from a slide's arrival to its
    // fade-out step, such as 11000 to 18000.
    platform::Tween::to(*introText, 2, {{"alpha", 0}, {"y", introText->y() - 10}}, "easeOutSine")->delay(5);
}

void PirateCouncilMenu::doSkipCutscene() {
    // A tap that arrives once the ceremony is running must not start it a second time.
    if (judgementHasBegun) return;
    if (GlobalVars::musicManager) GlobalVars::musicManager->fadeOutGameMusic(2);
    // Otherwise the pending step would bring the next slide up in the middle of the ceremony.
    t1_.cancel();
    dropPicture(introText);
    deactivateButtons();
    removeShips();
    dropPicture(cutscenePic);
    dropPicture(openSea);
    doBeginJudgement();
}

// ---- Buttons ----

std::shared_ptr<twsBtn> PirateCouncilMenu::makeButton(std::shared_ptr<twsBtn>& field, int icon,
                                                      const std::string& name, const std::string& label,
                                                      int kind, double x, double y) {
    // Assigning over a live button frees the field but does not take the old button off its
    // parent, so callers clear the field first, as activateButtons does.
    field = std::make_shared<twsBtn>(
        icon, label, [this](const platform::Touch& touch) { clickHandler(touch); }, kind);
    field->setName(name);
    field->setPosition(x, y);
    addChild(field);
    return field;
}

void PirateCouncilMenu::activateButtons() {
    deactivateButtons();
    const platform::Viewport v = app().viewport();
    // Tested first, so a finished ceremony shows "Done" even while judgementHasBegun is still set.
    // Both "Done" and "Skip Cutscene" use buttonSkip, and clickHandler separates them by this same
    // flag.
    if (ceremonyComplete) {
        makeButton(buttonSkip, Buttons::BUTTON_BLANK, "buttonSkip", "Done", Buttons::TYPE_RECTANGLE,
                   GlobalVars::stageWC, GlobalVars::stageH - 90);
    } else if (judgementHasBegun) {
        // An invisible button the size of the screen turns a tap anywhere into an answer to the
        // prompt.
        makeButton(buttonUserPrompt, Buttons::BUTTON_BLANK, "buttonUserPrompt", "", Buttons::TYPE_INVISIBLE,
                   v.screenLeft() + v.screenWidthInStage() / 2, v.screenTop() + v.screenHeightInStage() / 2);
        buttonUserPrompt->setWidth(v.screenWidthInStage());
        buttonUserPrompt->setHeight(v.screenHeightInStage());
    } else {
        makeButton(buttonSkip, Buttons::BUTTON_EXIT, "buttonSkip", "Skip Cutscene", Buttons::TYPE_ROUND,
                   v.screenRight() - 60, GlobalVars::stageH - 60);
    }
}

void PirateCouncilMenu::deactivateButtons() {
    for (auto* button : {&buttonSkip, &buttonWatchCeremony, &buttonSkipCeremony, &buttonUserPrompt}) {
        if (*button) (*button)->removeFromParent(true);
        *button = nullptr;
    }
}

void PirateCouncilMenu::clickHandler(const platform::Touch& touch) {
    // The touch lands on a part inside the button, so the name is read from its parent. The target
    // is held weakly and may be gone by now.
    const auto pressed = touch.target.lock();
    const platform::DisplayObject* button = pressed ? pressed->parent() : nullptr;
    if (!button || flagForRemoval) return;
    // Copied, because the branches below can remove the very button that was pressed.
    const std::string name = button->name();
    if (name == "buttonSkip") {
        if (ceremonyComplete)
            doneCouncil();
        else
            doSkipCutscene();
    } else if (name == "buttonWatchCeremony") {
        activateButtons();
        doNextJudgementPhase();
    } else if (name == "buttonSkipCeremony") {
        // Takes both choice buttons down, so the tally cannot be started twice; the phases are
        // then reset so that it counts from the first award.
        activateButtons();
        awardPhase = PHASE_AWARD;
        councilPhase = 0;
        autoTallyUpAwards();
    } else if (name == "buttonUserPrompt") {
        // Taps between prompts reach the same button and are ignored.
        if (userPrompt) revealWinner();
    }
}

// ---- Tear-down ----

void PirateCouncilMenu::removeAssets() {
    // Timers go first, so no step can fire into a screen that is half taken down.
    for (auto* timer : {&t1_, &t7_, &t9_, &remarkTimer_, &countersTimer_})
        timer->cancel();
    if (lastRemark) lastRemark->killMe();
    lastRemark = nullptr;
    removeShips();
    for (auto* picture :
         {&cutscenePic, &openSea, &introText, &bhaarglePic, &curtain, &bigHeart, &conquerorPic})
        dropPicture(*picture);
    for (auto* list : {&pillarsArray, &oceanHeartsArray}) {
        for (auto& picture : *list)
            dropPicture(picture);
        list->clear();
    }
    for (auto* quad : {&blackQuad, &seaBG}) {
        if (*quad) {
            platform::Tween::killTweensOf(quad->get());
            (*quad)->removeFromParent(true);
        }
        *quad = nullptr;
    }
    // Comes last, when the pictures that use these textures are off the stage.
    TexturePack::deleteTexturePack(POOL);
}
