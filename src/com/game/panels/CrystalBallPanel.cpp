/*
 * Builds and runs a panel over the map that shows a fallen leader's notice or a wizard's summons,
 * chosen once in the constructor from summonWizard. For a summons, prepareSummons settles who
 * speaks and what can be sold before buildScene draws the portrait, as the portrait depends on the
 * speaker. Timers then bring in the text, the buttons and the portrait fades, and after that the
 * presses drive the panel through clickHandler. A choice only changes fields such as myWish,
 * wishText and the flags, and drawText and drawButtons rebuild the view from them. endSummons and
 * dismissNotice close the panel; ending_ stops a second close and tornDown_ stops work after
 * killMe.
 */
#include "com/game/panels/CrystalBallPanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GameProfile.h"
#include "com/game/misc/MenuName.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/knowledge/CrystalBallTexts.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PanelPicture.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/filters/WaveFilter.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <numbers>

namespace {
constexpr double PORTRAIT_BELOW_STAGE = 60, NOTICE_PORTRAIT_ABOVE_CENTRE = 60, NOTICE_PORTRAIT_SCALE = 1.5;
constexpr double BALL_BELOW_CENTRE = 240, TEXT_BELOW = 240, TEXT_RIGHT = 10;
constexpr double FAVOUR_COLUMN = 320, FAVOUR_TOP_ABOVE_CENTRE = 100, FAVOUR_ROW = 100;
constexpr double BOTTOM_BUTTON_ABOVE = 100, SINGLE_BUTTON_ABOVE = 60;
// A button must be at least this opaque to take a press, so a picture dimmed to 0.5 is dead while
// a fully shown one works.
constexpr double PRESS_OPACITY = 0.95;
constexpr double SHAKE_MS = 500, SHAKE_EVERY_MS = 20, SHAKE_DISTANCE = 5; // up to 2.5 units off
constexpr int NOTICE_BALL_FRAME = 4, SUMMONS_BUBBLE_FRAME = 4;
constexpr int FIRST_MEETING_CHAPTER = 1, FIRST_MEETING_MISSION = 3;
constexpr int SECOND_MEETING_CHAPTER = 5, SECOND_MEETING_MISSION = 2;

// May be null, so callers test the result before they use it.
GameDataObject* game() {
    return RunningGame::game();
}

// The price line under a favour's offer.
std::string priceLine(int price, bool affordable) {
    // The unaffordable case comes first, whatever the price. After it, a price of 1 gets the
    // singular wording and a price of 3 gives "3 Golden Laurels".
    if (!affordable) return "\n\nYou cannot afford this. (Costs " + std::to_string(price) + " Laurels.)";
    if (price == 1) return "\n\nThis will cost you 1 Golden Laurel.";
    return "\n\nThis will cost you " + std::to_string(price) + " Golden Laurels.";
}

// The ball's fixed art (the backdrop, the ball, a portrait per leader) is
// kept for the map's session in a pool that closing the ball leaves alone:
// the next notice shows it without drawing it again.
std::shared_ptr<platform::Image> keptPicture(platform::Clip& clip, const std::string& sequence, int frame,
                                             const std::string& name) {
    // The key is the sequence and the frame, such as crystalBall4. keepAhead must build it the
    // same way, or a picture made ahead would not be found here. The image's own name is no part
    // of the key, so two images can share one kept picture.
    auto image = GameAssets::convertToImage(clip, CrystalBallPanel::ART_SECTION,
                                            sequence + std::to_string(frame), frame, frame);
    image->setName(name);
    return image;
}

// The same picture made ahead, unless it is kept or waiting already.
void keepAhead(const char* clip, const std::string& sequence, int frame) {
    const std::string key = sequence + std::to_string(frame);
    const std::string pool = CrystalBallPanel::ART_SECTION;
    if (TexturePack::getTexturePack(pool, key) || PicturesAhead::waiting(pool, key)) return;
    PicturesAhead::drawAhead(platform::AssetLibrary::create(clip), pool, key, frame, frame);
}

// Pivot at the bottom centre of what the picture shows.
void anchorBottomCentre(platform::DisplayObject& image) {
    // The bounds may not start at zero, so their origin is added in. With x at -50 and a width of
    // 100 the pivot falls at 0.
    const platform::Rect b = image.localBounds();
    image.setPivotX(b.x + b.width / 2);
    image.setPivotY(b.y + b.height);
}

// Puts the pivot in the middle, so that scaling and turning leave the centre where it is placed.
void anchorCentre(platform::DisplayObject& image) {
    const platform::Rect b = image.localBounds();
    image.setPivotX(b.x + b.width / 2);
    image.setPivotY(b.y + b.height / 2);
}
} // namespace

// The order matters: summons is read from the game once, prepareSummons fills the speaker and the
// prices' wares, and only then does buildScene use them. Without a leader characterNum stays 0 and
// is raised to 1 where a picture frame is needed.
CrystalBallPanel::CrystalBallPanel(std::shared_ptr<SailorObject> leader) : cObj(std::move(leader)) {
    setName(NAME);
    if (auto* app = platform::App::current()) app->setCursor(GamePortal::CUSTOM_CURSOR);
    characterNum = cObj ? cObj->characterNum : 0;
    const GameDataObject* g = game();
    summons = g && g->summonWizard;
    if (summons) prepareSummons();
    buildScene();
    // Being taken off the stage by anyone else tears the panel down as well, which stops its
    // timers and tweens.
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

CrystalBallPanel::~CrystalBallPanel() = default;

// Silent without a sound manager or with sound switched off. The volume is a share of the player's
// setting, so 1 at a setting of 0.5 plays at 0.5.
void CrystalBallPanel::playSound(const std::string& key, double volume) const {
    if (GlobalVars::gameSounds && GlobalVars::soundOn)
        GlobalVars::gameSounds->playSound(key, volume * GlobalVars::soundVolume);
}

// The result serves as the portrait's frame and as the index of the name and title, so the three
// must stay in step. Wizards take 1 to 3, and callers 3 to 11 take 4 to 12, so the two ranges
// never meet. An alignment outside 1 to 3 is clamped.
int CrystalBallPanel::speakerEntry() const {
    if (easterEgg) return easterEgg + 1;
    return cObj ? std::clamp(cObj->alignmentNum, 1, 3) : 1;
}

// A wish outside the five favours costs nothing.
int CrystalBallPanel::priceOf(int wish) const {
    switch (wish) {
    case WISH_BATTLE:
        return battleCost;
    case WISH_GOLD:
        return goldCost;
    case WISH_LANDS:
        return landsCost;
    case WISH_TROOPS:
        return troopsCost;
    case WISH_MORALE:
        return moraleCost;
    default:
        return 0;
    }
}

// Asked twice: drawButtons dims by it and considerFavour refuses by it. Battle and morale are
// never dimmed, so only their price can stand in the way.
bool CrystalBallPanel::favourDimmed(int wish) const {
    if (wish == WISH_LANDS) return landsExhausted;
    // Nothing to double and no room to fill are as useless as no free land:
    // the player is not sold a favour that can do nothing.
    if (wish == WISH_GOLD) return !cObj || cObj->gold <= 0;
    if (wish == WISH_TROOPS) return !cObj || cObj->currentCrew >= cObj->maxCrew;
    return false;
}

// ---- Preparing a summons ----

void CrystalBallPanel::prepareSummons() {
    const GameDataObject* g = game();
    // Story meetings exist only in the campaign and depend on both the chapter and the mission,
    // for example chapter 1 with mission 3.
    if (RunningGame::gameMode() == GameModes::CAMPAIGN && g && g->currentQuestObject) {
        const int chapter = g->currentQuestObject->cNum;
        lionelMeetsBhaargle = chapter == FIRST_MEETING_CHAPTER && g->currentMission == FIRST_MEETING_MISSION;
        borsMeetsBhaargle = chapter == SECOND_MEETING_CHAPTER && g->currentMission == SECOND_MEETING_MISSION;
    }
    // A story meeting rules out a prank, so the two kinds of special speech never compete.
    // Otherwise only a draw of exactly 50 from 1 to 50 brings a caller.
    if (!storyMeeting() && snippets::randomBetween(1, PRANK_ODDS) == PRANK_ODDS)
        easterEgg = snippets::randomBetween(FIRST_CALLER, LAST_CALLER);

    const int alignment = cObj ? cObj->alignmentNum : 1;
    const std::string name = cObj ? cObj->characterName : "";
    if (easterEgg) {
        wishText = CrystalBallTexts::prankSpeech(easterEgg);
        warningText = CrystalBallTexts::prankHangUp(easterEgg);
        // The gold, troops and lands are left unprepared, because a prank gets a single bottom
        // button and no favours to sell.
        return;
    }
    wishText = CrystalBallTexts::greeting(alignment, name);
    warningText = CrystalBallTexts::warning(alignment);
    // A player still under warning is refused: the greeting changes, and warningText2 holds the
    // answer that drawText shows once the bottom button is pressed.
    if (g && g->crystalBallWarnings > 0) {
        wishText = CrystalBallTexts::refusalGreeting(alignment, name);
        warningText2 = CrystalBallTexts::refusalReply(alignment);
    }
    // These come last so that a story speech replaces both the normal greeting and the refusal.
    if (lionelMeetsBhaargle) wishText = CrystalBallTexts::firstMeetingSpeech();
    if (borsMeetsBhaargle) wishText = CrystalBallTexts::secondMeetingSpeech(cObj ? cObj->laurels : 0);

    // Doubled gold stops where every treasury stops.
    goldValue = std::min(2 * (cObj ? cObj->gold : 0), SailorObject::MAX_GOLD);
    troopsValue = 25;
    // The two lands are picked now, before any offer, so the names the player reads are the ones
    // grantFavour hands over.
    drawLandPool();
}

void CrystalBallPanel::drawLandPool() {
    const GameDataObject* g = game();
    if (g && g->oceanMap) {
        for (const auto& island : g->oceanMap->islands) {
            // Skips island 0, islands whose owner is not 0 and improved ones. Ids and names are
            // pushed together, so one index fits both lists.
            if (!island || island->idNum == 0 || island->itemOwner != 0 || island->improved) continue;
            landPrizePool.push_back(island->idNum);
            landPrizePoolNames.push_back(island->itemName);
        }
    }
    // The favour promises two lands, so a single one counts as none. Returning here also protects
    // the loop below, which could never find a second, different index in a pool of one.
    landsExhausted = landPrizePool.size() < 2;
    if (landsExhausted) return;
    const int last = int(landPrizePool.size()) - 1;
    claimedArray[0] = snippets::randomBetween(0, last);
    // claimedArray holds places in the pool, not island ids. With ids 4, 9 and 12 in the pool,
    // draws of 0 and 2 mean islands 4 and 12; a repeat of 0 is drawn again.
    do {
        claimedArray[1] = snippets::randomBetween(0, last);
    } while (claimedArray[1] == claimedArray[0]);
    landsString = landPrizePoolNames[std::size_t(claimedArray[0])] + " and " +
                  landPrizePoolNames[std::size_t(claimedArray[1])];
}

// ---- The scene ----

void CrystalBallPanel::drawNoticeAhead() {
    // The clips, keys and frames here must match those that buildScene and drawText use for a
    // notice, or the work done ahead is wasted.
    keepAhead("MainMenuImage", "screenImage", 1);
    keepAhead("CrystalBallImageMC", "crystalBall", NOTICE_BALL_FRAME);
    auto panel = platform::AssetLibrary::create("CrystalBallTextPanelMC");
    // A notice never shows the laurels box, so the panel is drawn ahead without it, as drawText
    // will want it.
    if (auto* box = panel->part("crystalLaurelsPanel")) box->setVisible(false);
    PanelPicture(ART_SECTION, "crystalBallText").drawAhead(std::move(panel));
    if (const GameDataObject* g = game())
        for (const auto& leader : g->captainsArray)
            if (leader && !leader->eliminated)
                keepAhead("CaptainPictureMC", "captain", std::max(1, leader->characterNum));
}

// Children are added from back to front: backdrop, plain portrait, waved portrait, ball. The text
// and buttons come later from timers and so lie above them.
void CrystalBallPanel::buildScene() {
    playSound("reverseWind");
    playSound("spellSound2");
    const double cx = GlobalVars::stageWC, cy = GlobalVars::stageHC;

    auto bg = platform::AssetLibrary::create("MainMenuImage");
    screenBG = keptPicture(*bg, "screenImage", 1, "screenImage");
    anchorCentre(*screenBG);
    screenBG->setScale(2);
    screenBG->setPosition(cx, cy);
    screenBG->setTouchable(true); // every touch that misses a button ends here
    addChild(screenBG);
    // Only the desktop profile turns the backdrop. At 0.02 degrees a frame a full turn takes 18000
    // frames; the factor turns degrees into the radians that setRotation takes.
    if (GlobalVars::gameProfile == GameProfile::DESKTOP)
        frameListener_ = addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
            if (screenBG)
                screenBG->setRotation(screenBG->rotation() + BACKDROP_TURN_DEGREES * std::numbers::pi / 180);
        });

    // Called twice to lay two copies of one portrait on the same spot, both invisible at first.
    // One gets the wave filter, and fading between them makes the figure seem to settle out of the
    // ripples.
    auto makePortrait = [&](const std::string& sequence) {
        std::shared_ptr<platform::Image> image;
        if (summons) {
            auto clip = platform::AssetLibrary::create("WizardsCroppedMC");
            image = keptPicture(*clip, "wizard", speakerEntry(), sequence);
            anchorBottomCentre(*image);
            image->setPosition(cx, GlobalVars::stageH + PORTRAIT_BELOW_STAGE);
        } else {
            auto clip = platform::AssetLibrary::create("CaptainPictureMC");
            // Frames count from 1, so a characterNum of 0 shows the first picture.
            image = keptPicture(*clip, "captain", std::max(1, characterNum), sequence);
            anchorCentre(*image);
            image->setScale(NOTICE_PORTRAIT_SCALE);
            image->setPosition(cx, cy - NOTICE_PORTRAIT_ABOVE_CENTRE);
        }
        image->setAlpha(0);
        image->setTouchable(false);
        addChild(image);
        return image;
    };
    captainPicture = makePortrait("captainPicture");
    captainPortraitFilter = makePortrait("captainPortraitFilter");
    waveFilter = std::make_shared<platform::WaveFilter>(
        std::vector<platform::WaveFilter::Wave>{platform::WaveFilter::linear(0.01, 0.5, 50, 30),
                                                platform::WaveFilter::radial(0.02, 0.5, 30, 5, {0.5, 0.2})});
    captainPortraitFilter->setFilter(waveFilter);
    // The juggler moves the waves on with time. It keeps the filter running until killMe removes
    // it.
    if (auto* app = platform::App::current()) app->juggler().add(waveFilter);
    // Only the waved copy appears now; the plain one stays at alpha 0 until filterFade.
    platform::Tween::to(*captainPortraitFilter, 0.5, {{"alpha", 1}})->owner(lifeToken()).delay(0.7);

    auto ball = platform::AssetLibrary::create("CrystalBallImageMC");
    // A summons uses ball frames 1 to 3 by the player's alignment, even when a prank caller
    // speaks, and a notice uses frame 4.
    const int ballFrame = summons ? std::clamp(cObj ? cObj->alignmentNum : 1, 1, 3) : NOTICE_BALL_FRAME;
    crystalBallImage = keptPicture(*ball, "crystalBall", ballFrame, "crystalBall");
    anchorBottomCentre(*crystalBallImage);
    crystalBallImage->setPosition(cx, cy + BALL_BELOW_CENTRE);
    crystalBallImage->setAlpha(0);
    crystalBallImage->setTouchable(false);
    addChild(crystalBallImage);
    platform::Tween::to(*crystalBallImage, 0.5, {{"alpha", 1}})->owner(lifeToken()).delay(0.6);
    if (!summons) {
        if (GlobalVars::musicManager) GlobalVars::musicManager->fadeOutGameMusic(1);
        playSound("flashFrameHeavy");
    }

    // Text arrives after 1 s and buttons after 1.5 s, so there is something to read before
    // anything can be pressed. The portraits change over after 2 s in a summons and 4 s in a
    // notice.
    t1 = platform::Timer::once(TEXT_MS, lifeToken(), [this] { drawText(); });
    t2 = platform::Timer::once(BUTTONS_MS, lifeToken(), [this] { drawButtons(); });
    t3 = platform::Timer::once(summons ? SUMMONS_FILTER_MS : NOTICE_FILTER_MS, lifeToken(),
                               [this] { filterFade(); });
    // Only a notice lets its portrait fade while the panel is open; a summoned speaker stays until
    // endSummons.
    if (!summons) t4 = platform::Timer::once(NOTICE_PORTRAIT_MS, lifeToken(), [this] { portraitFade(); });
}

void CrystalBallPanel::filterFade() {
    if (tornDown_) return;
    if (summons) {
        // The waves vanish as the plain portrait comes up, so the speaker ends up steady and fully
        // clear.
        platform::Tween::to(*captainPortraitFilter, 1, {{"alpha", 0}}, "easeOutSine")->owner(lifeToken());
        platform::Tween::to(*captainPicture, 1, {{"alpha", 1}}, "easeInSine")->owner(lifeToken());
        return;
    }
    // Called on the sound manager directly, so the theme follows the music switch instead of the
    // sound switch and plays at full volume.
    if (GlobalVars::musicOn && GlobalVars::gameSounds) GlobalVars::gameSounds->playSound("DeathTheme", 1);
    // The waved copy stops at half strength, so the fallen leader keeps shimmering over the plain
    // portrait.
    platform::Tween::to(*captainPortraitFilter, 3, {{"alpha", 0.5}})->owner(lifeToken());
    platform::Tween::to(*captainPicture, 3, {{"alpha", 1}})->owner(lifeToken());
}

void CrystalBallPanel::portraitFade() {
    if (tornDown_) return;
    // Any fade still running on either portrait must end first, or two tweens would set the same
    // alpha. The plain copy then goes in 7 s and the waved one in 10 s, so the ripples are the
    // last to be seen.
    platform::Tween::killTweensOf(captainPicture.get());
    platform::Tween::killTweensOf(captainPortraitFilter.get());
    platform::Tween::to(*captainPicture, 7, {{"alpha", 0}})->owner(lifeToken());
    platform::Tween::to(*captainPortraitFilter, 10, {{"alpha", 0}})->owner(lifeToken());
}

// ---- The text panel ----

void CrystalBallPanel::drawText() {
    // Runs from the timer and again after each choice, working out every shown string anew from
    // the flags. Set the flag or text first, then call this.
    if (tornDown_) return;
    // The old panel is taken off but not disposed of, because textPicture_ is the same object and
    // is shown again below. Its alpha goes back to 1 in case a fade was cut short.
    if (crystalBallTextImage) {
        platform::Tween::killTweensOf(crystalBallTextImage.get());
        crystalBallTextImage->setAlpha(1);
        crystalBallTextImage->removeFromParent(false);
    }
    crystalBallTextImage = nullptr;
    GameDataObject* g = game();
    // Counted here, for dismissNotice to decide by when the notice is closed.
    captainsRemaining = g ? g->getCaptainsRemaining() : 0;

    auto panel = platform::AssetLibrary::create("CrystalBallTextPanelMC");
    if (summons) {
        playSound("spellSound12");
        headingShown = tomeOfKnowledge::wizardNames[std::size_t(speakerEntry())];
        subheadingShown = tomeOfKnowledge::wizardTitles[std::size_t(speakerEntry())];
        const int laurels = cObj ? cObj->laurels : 0;
        laurelsShown = "Choose a favour to ask. You have " + std::to_string(laurels) +
                       (laurels == 1 ? " Golden Laurel available." : " Golden Laurels available.");
        // Later lines win, so a story or prank line replaces the one for a granted favour or the
        // laurel count.
        if (wishGranted) laurelsShown = GRANTED_LAURELS_LINE;
        if (lionelMeetsBhaargle) laurelsShown = CrystalBallTexts::firstMeetingLaurelsLine();
        if (borsMeetsBhaargle) laurelsShown = CrystalBallTexts::secondMeetingLaurelsLine();
        if (easterEgg) laurelsShown = PRANK_LAURELS_LINE;
        // A player under warning has nothing to buy, so the laurels box is hidden. wishForNothing
        // sets the warning before it redraws, which hides the box at once.
        laurelsBoxShown = !(g && g->crystalBallWarnings > 0);
        // The outcome flags are tested before wishText, so once a favour is granted, a refusal
        // given or a prank ended, its reply replaces the offer or greeting.
        if (wishGranted)
            speechShown = grantedText;
        else if (warningGiven)
            speechShown = warningText2;
        else if (prankCallHangUp)
            speechShown = warningText;
        else
            speechShown = wishText;
        if (auto* bubble = panel->part("speechBubble")) bubble->gotoAndStop(SUMMONS_BUBBLE_FRAME);
    } else {
        playSound("lastGasp");
        const bool playerFell = cObj && cObj->isPlayer;
        headingShown = playerFell ? HEADING_PLAYER_FALLEN : HEADING_LEADER_FALLEN;
        subheadingShown = "The " + (cObj ? cObj->characterTitle : std::string()) + " have been eliminated.";
        speechShown = "With his stronghold in ruins, " + (cObj ? cObj->leaderName : std::string()) +
                      " will take no further part in this crusade. ";
        laurelsBoxShown = false;
        laurelsShown.clear();
    }
    // The strings are kept in fields as well as put in the panel, so what is on show can be read
    // back.
    panel->setText("gradientText.headingText", headingShown);
    panel->setText("subheadingText", subheadingShown);
    panel->setText("speechBubble.speechText", speechShown);
    panel->setText("crystalLaurelsPanel.laurelsText", laurelsShown);
    if (auto* box = panel->part("crystalLaurelsPanel")) box->setVisible(laurelsBoxShown);

    // The panel's art is kept with the ball's; its words are drawn over it.
    if (!textPicture_) textPicture_ = std::make_shared<PanelPicture>(ART_SECTION, "crystalBallText");
    textPicture_->show(*panel);
    crystalBallTextImage = textPicture_;
    anchorBottomCentre(*crystalBallTextImage);
    // A notice hangs its text from the portrait, which stands 60 above the centre, so the bottom
    // lies 180 below the centre against 240 in a summons.
    const double bottom = summons ? GlobalVars::stageHC + TEXT_BELOW : captainPicture->y() + TEXT_BELOW;
    crystalBallTextImage->setPosition(GlobalVars::stageWC + TEXT_RIGHT, bottom);
    crystalBallTextImage->setTouchable(false);
    addChild(crystalBallTextImage);
    // Fades in only for an opening speech or a final reply. While the player compares favours the
    // text changes at full strength, without a blink at each press.
    if (myWish == WISH_NONE || wishGranted) {
        crystalBallTextImage->setAlpha(0);
        platform::Tween::to(*crystalBallTextImage, 0.5, {{"alpha", 1}})->owner(lifeToken());
    }
}

// ---- Buttons ----

std::shared_ptr<twsBtn> CrystalBallPanel::addButton(const std::string& name, const std::string& label,
                                                    double x, double y) {
    auto button = std::make_shared<twsBtn>(
        Buttons::BUTTON_BLANK, label,
        [this](const platform::Touch& touch) {
            // The touch lands on the picture inside the button, so the button is its parent, and
            // the parent's name tells clickHandler what was pressed. Both must be opaque enough. A
            // picture that is gone gives no owner, and the test stops before using it.
            auto picture = touch.target.lock();
            platform::DisplayObject* owner = picture ? picture->parent() : nullptr;
            if (!owner || owner->alpha() < PRESS_OPACITY || picture->alpha() < PRESS_OPACITY) return;
            clickHandler(owner->name());
        },
        Buttons::TYPE_RECTANGLE, ButtonTransitions::NONE);
    button->setName(name);
    button->setPosition(x, y);
    addChild(button);
    return button;
}

// Clears the fields as well as the stage, so it can be called at any time, with some or all of the
// buttons absent.
void CrystalBallPanel::removeButtons() {
    for (auto* b : {&buttonGold, &buttonTroops, &buttonMorale, &buttonLands, &buttonBattle, &buttonNothing,
                    &buttonDone}) {
        if (*b) (*b)->removeFromParent(true);
        *b = nullptr;
    }
}

void CrystalBallPanel::drawButtons() {
    // Once a close has begun no buttons may come back, since the speaker's last words are on show.
    if (tornDown_ || ending_) return;
    removeButtons();
    const double cx = GlobalVars::stageWC, cy = GlobalVars::stageHC, bottom = GlobalVars::stageH;
    const GameDataObject* g = game();
    const bool warningPending = g && g->crystalBallWarnings > 0;

    // Tested before the warning, so a story meeting or prank always gets its one answer button,
    // even for a player who is being refused.
    if (summons && (storyMeeting() || easterEgg)) {
        const char* label = lionelMeetsBhaargle ? "I thank you!"
                            : borsMeetsBhaargle ? "Meddling wizard."
                                                : "What the f...";
        buttonDone = addButton("buttonDone", label, cx, bottom - BOTTOM_BUTTON_ABOVE);
        return;
    }
    if (summons && !warningPending) {
        // Two columns stand 320 either side of the centre, with rows at 100 above it, level with
        // it and 100 below.
        const double top = cy - FAVOUR_TOP_ABOVE_CENTRE;
        buttonGold = addButton("buttonGold", "Grant me gold.", cx - FAVOUR_COLUMN, top);
        buttonTroops = addButton("buttonTroops", "Grant me troops.", cx - FAVOUR_COLUMN, top + FAVOUR_ROW);
        buttonMorale =
            addButton("buttonMorale", "Boost army morale.", cx - FAVOUR_COLUMN, top + 2 * FAVOUR_ROW);
        buttonLands = addButton("buttonLands", "Find me new lands.", cx + FAVOUR_COLUMN, top);
        buttonBattle = addButton("buttonBattle", "Aid me in battle.", cx + FAVOUR_COLUMN, top + FAVOUR_ROW);
        buttonNothing =
            addButton("buttonNothing", "I wish for nothing.", cx + FAVOUR_COLUMN, top + 2 * FAVOUR_ROW);
        // A dimmed picture ignores presses (the handler's opacity rule).
        for (auto [wish, button] :
             {std::pair{WISH_LANDS, buttonLands.get()}, std::pair{WISH_GOLD, buttonGold.get()},
              std::pair{WISH_TROOPS, buttonTroops.get()}})
            if (favourDimmed(wish) && button->numChildren() > 0) button->getChildAt(0)->setAlpha(0.5);
        // The confirming button appears only after a favour within the player's means is chosen.
        // Choosing a dearer one later takes it away, as all buttons are rebuilt.
        if (myWish != WISH_NONE && canAfford)
            buttonDone = addButton("buttonDone", "This is what I wish.", cx, bottom - BOTTOM_BUTTON_ABOVE);
        return;
    }
    // Reached by a notice and by a refused player's summons, each with a single button; only the
    // refusal words it by alignment.
    std::string label = "Done";
    if (summons) {
        const int alignment = cObj ? cObj->alignmentNum : 1;
        label = alignment == 3 ? "Your mistake!" : alignment == 2 ? "So be it." : "Until then.";
    }
    buttonDone = addButton("buttonDone", label, cx, bottom - SINGLE_BUTTON_ABOVE);
}

// ---- Choices ----

void CrystalBallPanel::clickHandler(const std::string& buttonName) {
    // The names compared here must be those given in drawButtons; an unknown name does nothing.
    if (tornDown_ || ending_) return;
    if (buttonName == "buttonGold")
        considerFavour(WISH_GOLD);
    else if (buttonName == "buttonTroops")
        considerFavour(WISH_TROOPS);
    else if (buttonName == "buttonMorale")
        considerFavour(WISH_MORALE);
    else if (buttonName == "buttonLands")
        considerFavour(WISH_LANDS);
    else if (buttonName == "buttonBattle")
        considerFavour(WISH_BATTLE);
    else if (buttonName == "buttonNothing")
        wishForNothing();
    else if (buttonName == "buttonDone")
        pressBottomButton();
}

// Only offers the favour; nothing is paid or given until the bottom button confirms it. With 2
// laurels, gold at 3 gives canAfford false, so the text says so and no confirming button is drawn.
void CrystalBallPanel::considerFavour(int wish) {
    if (favourDimmed(wish)) return;
    myWish = wish;
    wishCost = priceOf(wish);
    canAfford = cObj && wishCost <= cObj->laurels;
    std::string offer;
    switch (wish) {
    case WISH_BATTLE:
        offer = CrystalBallTexts::battleOffer();
        break;
    case WISH_GOLD:
        offer = CrystalBallTexts::goldOffer(goldValue);
        break;
    case WISH_LANDS:
        offer = CrystalBallTexts::landsOffer(landsString);
        break;
    case WISH_TROOPS:
        offer = CrystalBallTexts::troopsOffer(troopsValue);
        break;
    default:
        offer = CrystalBallTexts::moraleOffer();
    }
    wishText = offer + priceLine(wishCost, canAfford);
    // The text is added to the stage again, so the buttons are rebuilt after it to lie on top.
    drawText();
    drawButtons();
}

// Needs a shared_ptr that owns the panel, so it must not be called from the constructor.
void CrystalBallPanel::shake() {
    snippets::shakeScreen(shared_from_this(), SHAKE_MS, SHAKE_EVERY_MS, SHAKE_DISTANCE);
}

void CrystalBallPanel::wishForNothing() {
    playSound("spellSound3");
    shake();
    // Set before drawText, which reads it. Later summonses are refused while the count is above 0.
    if (GameDataObject* g = game()) g->crystalBallWarnings = WARNING_TURNS;
    // Drops any favour under consideration, so the parting words fade in like an opening speech.
    // They travel in wishText because no outcome flag is set here.
    myWish = WISH_NONE;
    wishText = warningText;
    drawText();
    removeButtons();
    endSummons(false);
}

// One button has five meanings, told apart by state and not by label. The order follows
// drawButtons: notice, story meetings, prank, purchase, and last the refusal.
void CrystalBallPanel::pressBottomButton() {
    if (!summons) {
        dismissNotice();
        return;
    }
    if (lionelMeetsBhaargle) {
        endSummons(true);
    } else if (borsMeetsBhaargle) {
        // The second meeting gives the wizard's help in battle free of charge, since grantFavour
        // is not called.
        myWish = WISH_BATTLE;
        if (GameDataObject* g = game()) g->playerWizardInBattle = true;
        endSummons(true);
    } else if (easterEgg) {
        prankCallHangUp = true;
        drawText();
        removeButtons();
        endSummons(false);
    } else if (myWish != WISH_NONE && canAfford && !(game() && game()->crystalBallWarnings > 0)) {
        playSound("spellSound1");
        // Must run before drawText, which shows the grantedText and flag it sets.
        grantFavour();
        drawText();
        removeButtons();
        endSummons(false);
    } else {
        shake();
        playSound("spellSound3");
        // Makes drawText show warningText2, the reply prepared for a refused player.
        warningGiven = true;
        removeButtons();
        drawText();
        endSummons(false);
    }
}

// Pays and delivers in one step. It does not check the price itself, so the caller must have found
// canAfford true. Without a leader the favour is marked as granted but nothing changes hands.
void CrystalBallPanel::grantFavour() {
    wishGranted = true;
    playSound("lightningStrike");
    playSound("spellSound16");
    if (!cObj) return;
    cObj->changeLaurels(-wishCost, false);
    GameDataObject* g = game();
    switch (myWish) {
    case WISH_BATTLE:
        if (g) g->playerWizardInBattle = true;
        grantedText = CrystalBallTexts::battleGranted();
        playSound("defendSword_1");
        break;
    case WISH_GOLD:
        cObj->gold = goldValue; // set outright, as the offer promised
        grantedText = CrystalBallTexts::goldGranted();
        playSound("goldcoins");
        break;
    case WISH_LANDS:
        // Turns the pool places back into island ids. Places of -1, left when no lands were drawn,
        // are passed over.
        if (g && g->oceanMap)
            for (int claimed : claimedArray)
                if (claimed >= 0 && std::size_t(claimed) < landPrizePool.size())
                    cObj->ownIsland(g->getIsland(landPrizePool[std::size_t(claimed)]));
        grantedText = CrystalBallTexts::landsGranted();
        playSound("buttonClickHeavy2");
        break;
    case WISH_TROOPS:
        cObj->changeCrew(troopsValue, 0);
        grantedText = CrystalBallTexts::troopsGranted();
        playSound("squadCheer");
        break;
    default:
        cObj->changeMorale(100);
        grantedText = CrystalBallTexts::moraleReply(cObj->alignmentNum);
        playSound("crowd_cheer2");
    }
}

// ---- Ends ----

void CrystalBallPanel::endSummons(bool atOnce) {
    // The first close wins, so the flags are cleared and the world menu told only once.
    if (ending_) return;
    ending_ = true;
    // Cleared at once, before the farewell plays, while firstMetWizard is set only when the panel
    // really closes.
    if (GameDataObject* g = game()) g->summonWizard = false;
    auto finish = [this] {
        auto self = shared_from_this(); // the world menu lets go of us as we close
        if (GameDataObject* g = game()) g->firstMetWizard = true;
        // Copied before killMe so that the menu can still be told afterwards.
        auto hub = GlobalVars::worldMenu;
        killMe();
        if (hub) hub->endCrystalBallPanel(false);
    };
    if (atOnce) {
        finish();
        return;
    }
    removeButtons();
    // The closing words stay readable for 2.5 s, then fade in 0.3 s, well before the panel closes
    // at 3.5 s.
    if (crystalBallTextImage)
        platform::Tween::to(*crystalBallTextImage, 0.3, {{"alpha", 0}})->owner(lifeToken()).delay(2.5);
    if (captainPicture) {
        platform::Tween::killTweensOf(captainPicture.get());
        platform::Tween::to(*captainPicture, 0.3, {{"alpha", 0}})->owner(lifeToken()).delay(3.3);
    }
    endTimer_ = platform::Timer::once(SUMMONS_END_MS, lifeToken(), finish);
}

void CrystalBallPanel::dismissNotice() {
    if (ending_) return;
    ending_ = true;
    // The menu calls below may release their hold on the panel, so this reference keeps it alive
    // to the end of the method.
    auto self = shared_from_this();
    auto hub = GlobalVars::worldMenu;
    GameDataObject* g = game();
    // Comes before the check for a fallen player: with one leader left the menu is told true, and
    // in the other cases where it is told at all, false.
    if (captainsRemaining == 1) {
        if (hub) hub->endCrystalBallPanel(true);
    } else if (cObj && cObj->isPlayer && cObj->eliminated) {
        // In the campaign the player's fall ends the quest as not won; in other modes the saved
        // game is marked complete and the player is led to the leader menu.
        if (RunningGame::gameMode() == GameModes::CAMPAIGN) {
            if (g) g->doQuestComplete(HOME_FALLEN, false);
        } else {
            if (GlobalVars::saveGameObject) GlobalVars::saveGameObject->gameComplete = true;
            if (g) g->pirateCouncilReached = false;
            if (hub) hub->navMenuTo(MenuName::CAPTAIN_INTRO_MENU, MenuName::WORLD_MENU);
            // The last place, counted from 0: with eight leaders the rank is 7.
            if (g) g->myFinalRank = int(g->captainsArray.size()) - 1;
        }
    } else if (hub) {
        hub->endCrystalBallPanel(false);
    }
    killMe();
}

void CrystalBallPanel::killMe() {
    // Reached from the closing methods and from the removal listener, so a second call must do
    // nothing.
    if (tornDown_) return;
    tornDown_ = true;
    // Clearing the menu's pointer below may drop the last other reference, and the method still
    // uses its members after that.
    auto self = shared_from_this();
    for (auto* t : {&t1, &t2, &t3, &t4, &endTimer_})
        t->cancel();
    removeButtons();
    if (frameListener_) removeEventListener(platform::Event::ENTER_FRAME, frameListener_);
    frameListener_ = 0;
    // The filter is taken off the portrait and out of the juggler, which would otherwise go on
    // advancing it after the panel is gone.
    if (captainPortraitFilter) captainPortraitFilter->setFilter(nullptr);
    if (waveFilter)
        if (auto* app = platform::App::current()) app->juggler().remove(waveFilter.get());
    waveFilter = nullptr;
    for (auto* image : {&screenBG, &captainPicture, &captainPortraitFilter, &crystalBallImage}) {
        // Tweens are ended while the pointer is still at hand, as they are looked up by the
        // image's address.
        if (*image) platform::Tween::killTweensOf(image->get());
        *image = nullptr;
    }
    if (crystalBallTextImage) platform::Tween::killTweensOf(crystalBallTextImage.get());
    crystalBallTextImage = nullptr;
    textPicture_ = nullptr;
    platform::Tween::killTweensOf(this);
    // Frees only this panel's own pool. The fixed art lies under ART_SECTION and stays for the
    // next notice.
    TexturePack::deleteTexturePack(SECTION);
    // Dropped before the panel leaves its parent, so that leaving does not call killMe again.
    removeEventListeners();
    removeChildren(0, -1, true);
    // The menu may already hold a newer panel, so its pointer is cleared only if it still names
    // this one.
    if (auto hub = GlobalVars::worldMenu; hub && hub->crystalBallPanel.get() == this)
        hub->crystalBallPanel = nullptr;
    removeFromParent(false);
}
