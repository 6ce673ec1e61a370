/*
 * Builds the quick battle set-up screen, keeps the player's choices and passes them to the game
 * object when Ready is pressed. setupScreen lays the pieces from back to front, and the buttons
 * follow once the heading has faded in. A press goes through clickHandler to a method that changes
 * the stored choices and then calls updateBattleMenu, which brings texts and pictures into line
 * with them. The clip helpers serve both drawPicturesAhead and the create methods, so a picture
 * made early is the same as the one shown. endScreen sets handedOver_, which shuts out further
 * presses, then fills the game object and clears the screen before it moves on.
 */
#include "com/game/menu/QuickBattleMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/LoadingScreen.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/MenuName.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace {

// Rotation is given in radians, so this is the half turn the dice make as they appear.
constexpr double PI = 3.14159265358979323846;
constexpr double BACKGROUND_SCALE = 1.5;
constexpr double SLIDE_FROM = 800;
// The entrance, in seconds from the build of the screen.
constexpr double HEADING_DELAY = 0.25, HEADING_FADE = 0.5;
// Matched by index to the pieces array in createBattlefield: backing, border, preview.
constexpr double PREVIEW_DELAYS[] = {0.45, 0.5, 0.55};
constexpr double PREVIEW_IN = 0.5, PREVIEW_ZOOM_FROM = 1.3;
constexpr double LEFT_CAPTAIN_DELAY = 0.5, RIGHT_CAPTAIN_DELAY = 0.6, CAPTAIN_SLIDE = 0.75;
constexpr double DICE_DELAY = 0.75, DICE_IN = 0.5;
constexpr double MASCOT_DELAY = 1.25, MASCOT_FADE = 0.5;
constexpr int DICE_AT_REST = 6;
constexpr std::uint32_t TEXT_COLOUR = 0xFFF4E0, TEXT_OUTLINE = 0x2A1606;

// Creates the save object on first use, so the Crusader level can be read and changed even when
// nothing has set one up. The reference is good as long as the global keeps that object.
SaveGameObject& saved() {
    if (!GlobalVars::saveGameObject) GlobalVars::saveGameObject = std::make_shared<SaveGameObject>();
    return *GlobalVars::saveGameObject;
}

// Steps a value within 1..count (or 0..count-1 from `first` 0), wrapping at both ends.
int wrap(int value, int step, int first, int last) {
    // In C++ the remainder of a negative number is negative, hence the added span and the second
    // remainder. Within 1 to 5, stepping back from 1 gives -1, then 4, and so 5; stepping on from
    // 5 gives 0, and so 1. last must not be below first, or span could be zero.
    const int span = last - first + 1;
    return first + ((value - first + step) % span + span) % span;
}

// The screen's pictures' clips, as the screen draws them and as they are
// made ahead of it.
std::unique_ptr<platform::Clip> screenClip() {
    return platform::AssetLibrary::create("MainMenuImage");
}

std::unique_ptr<platform::Clip> diceClip() {
    auto dice = platform::AssetLibrary::create("DiceMC");
    dice->gotoAndStop(DICE_AT_REST);
    // Set on the clip before it is drawn, so the words become part of the picture.
    dice->setText("randomizeText", QuickBattleMenu::DICE_TEXT);
    return dice;
}

std::unique_ptr<platform::Clip> mascotClip() {
    return platform::AssetLibrary::create("SquireMascotMC");
}

std::unique_ptr<platform::Clip> frameClip(int frame) {
    auto clip = platform::AssetLibrary::create("BattlefieldFrameMC");
    clip->gotoAndStop(frame);
    return clip;
}

std::unique_ptr<platform::Clip> previewClip() {
    auto preview = platform::AssetLibrary::create("LandBattleBGMC");
    // Scaling the clip, not the finished picture, makes the textures preview-sized. The movie clip
    // itself then rests at scale 1, the value pulsePreview returns it to.
    preview->setScale(0.25);
    return preview;
}

std::unique_ptr<platform::Clip> captainsClip() {
    return platform::AssetLibrary::create("CaptainSelectPictureMC");
}

std::unique_ptr<platform::Clip> headingClip() {
    auto clip = platform::AssetLibrary::create("NewGameImage");
    clip->setText("headingText", QuickBattleMenu::HEADING);
    clip->setText("mainText", QuickBattleMenu::MAIN_TEXT);
    return clip;
}

std::shared_ptr<platform::TextField> label(double w, double h) {
    auto text = std::make_shared<platform::TextField>(w, h, "", GameAssets::Albertus20BitmapFontName, 20,
                                                      TEXT_COLOUR);
    text->setOutline(TEXT_OUTLINE, 2);
    text->setHAlign(platform::HAlign::Center);
    // The labels are for reading only; presses belong to the buttons.
    text->setTouchable(false);
    return text;
}

// Works for any display piece the screen holds. Entrance or pulse tweens may still be running, so
// they are stopped before the piece is let go. The field ends as null, and a null field is
// skipped, so dropping twice does no harm.
template <class T> void drop(std::shared_ptr<T>& piece) {
    if (!piece) return;
    platform::Tween::killTweensOf(piece.get());
    piece->removeFromParent(true);
    piece = nullptr;
}

platform::Viewport view() {
    return platform::App::current()->viewport();
}

} // namespace

QuickBattleMenu::QuickBattleMenu() {
    setName(MenuName::QUICK_BATTLE_MENU);
    // The create methods and removeAssets use section, while the methods that draw ahead use
    // SECTION. The two must stay equal, or pictures made early would be filed under a pool this
    // screen does not read.
    section = SECTION;
}

QuickBattleMenu::~QuickBattleMenu() = default;

// ---- Labels ----

std::string QuickBattleMenu::battlefieldName(int number) {
    // The number is passed on as it stands, whereas rowText lowers armySize and siege by one for
    // their lists.
    return tomeOfKnowledge::wordAt(tomeOfKnowledge::battlefieldsArray, number);
}

std::string QuickBattleMenu::crusaderLevelText(int level) {
    // The levels the leader set-up actually draws from, not the band's end.
    const int lowest = LEVELS_PER_BAND * level + 1;
    return "Crusader Level : " + std::to_string(lowest) + " - " + std::to_string(lowest + HIGHEST_DRAWN - 1);
}

std::string QuickBattleMenu::rowText(int row) const {
    // A leader not yet built gives an empty title instead of a null dereference.
    const auto title = [](const std::shared_ptr<SailorObject>& leader) {
        return leader ? leader->characterTitle : std::string();
    };
    // Rows count from 0 here but from 1 in the button names, so case 2 belongs to buttonLeft3 and
    // buttonRight3. A change in the order of the rows has to be made in clickHandler as well.
    switch (row) {
    case 0:
        return "Battlefield : " + battlefieldName(selectedBattlefield);
    case 1:
        return "Attacker : " + title(playerCaptainObject);
    case 2:
        // With one leader on both sides the row shows SAME_DEFENDER in place of a title, and Ready
        // is hidden.
        return sameLeader() ? SAME_DEFENDER : "Defender : " + title(computerCaptainObject);
    case 3:
        return "Army Size : " + tomeOfKnowledge::wordAt(tomeOfKnowledge::armySizesArray, armySize - 1);
    case 4:
        return tomeOfKnowledge::wordAt(tomeOfKnowledge::siegeArray, siege - 1);
    default:
        return crusaderLevelText(saved().startingCrusaderLevel);
    }
}

// ---- Building ----

void QuickBattleMenu::setupScreen() {
    // The order is the layering, since later pieces cover earlier ones. updateBattleMenu comes
    // after the create methods because it fills the texts and picks the frames of what they made.
    drawScreen();
    createDice();
    createBattlefield();
    createCaptains();
    createRows();
    createHeading();
    updateBattleMenu();
    // The buttons come in with the heading: their pictures are made over
    // the frames before it.
    for (int row = 0; row < ROWS; ++row)
        for (int icon : {Buttons::BUTTON_LEFT, Buttons::BUTTON_RIGHT})
            twsBtn::drawAhead(icon, "", Buttons::TYPE_ROUND);
    for (int i = 0; i < 2; ++i) // the powers' and the dice's press areas
        twsBtn::drawAhead(Buttons::BUTTON_BLANK, "", Buttons::TYPE_INVISIBLE);
    twsBtn::drawAhead(Buttons::BUTTON_BACK, "Back", Buttons::TYPE_ROUND);
    twsBtn::drawAhead(Buttons::BUTTON_YES, "Ready", Buttons::TYPE_ROUND);
    // Ready shows the loading screen in the frame of its press.
    LoadingScreen::drawPicturesAhead();
}

void QuickBattleMenu::drawPicturesAhead() {
    // About ten pictures, a quarter of a second's drawing on a busy
    // machine: made over the frames before the screen is built, in the
    // order it shows them.
    PicturesAhead::drawAhead(screenClip(), SECTION, SEQ_SCREEN, 1, 1);
    // Pool, sequence name and frame range must agree with those the create methods pass for the
    // same picture; a change in one place needs the same change in the other.
    PicturesAhead::drawAhead(headingClip(), SECTION, SEQ_HEADING, 1, 1);
    PicturesAhead::drawAhead(frameClip(2), BATTLEFIELD_POOL, SEQ_BATTLEFIELD_BG_FRAME, 2, 2);
    auto preview = previewClip();
    // Read in a statement of its own: std::move empties preview, and the order in which a call's
    // arguments are evaluated is not fixed.
    const int fields = std::max(1, preview->totalFrames());
    PicturesAhead::drawAhead(std::move(preview), BATTLEFIELD_POOL, SEQ_BATTLEFIELD, 1, fields);
    PicturesAhead::drawAhead(frameClip(1), BATTLEFIELD_POOL, SEQ_BATTLEFIELD_FRAME, 1, 1);
    auto captains = captainsClip();
    const int frames = captains->totalFrames();
    PicturesAhead::drawAhead(std::move(captains), SECTION, SEQ_CAPTAINS, 1, frames);
    PicturesAhead::drawAhead(diceClip(), SECTION, SEQ_DICE, DICE_AT_REST, DICE_AT_REST);
    PicturesAhead::drawAhead(mascotClip(), SECTION, SEQ_MASCOT, 1, 1);
}

// drawPicturesAhead files into both pools, so both have to be cleared.
void QuickBattleMenu::forgetPicturesAhead() {
    PicturesAhead::forget(SECTION);
    PicturesAhead::forget(BATTLEFIELD_POOL);
}

void QuickBattleMenu::drawScreen() {
    GlobalVars::gameInProgress = false;
    // A repeated call replaces the background instead of leaving a second one behind it.
    drop(screenImage);
    auto clip = screenClip();
    screenImage = GameAssets::convertToImage(*clip, section, SEQ_SCREEN);
    // Named apart from the wizard's heading picture, filed as "screenImage" too.
    screenImage->setName("quickBattleBackground");
    screenImage->setScale(BACKGROUND_SCALE);
    screenImage->setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    addChild(screenImage);
}

void QuickBattleMenu::createDice() {
    auto dice = diceClip();
    diceImage = GameAssets::convertToImage(*dice, section, SEQ_DICE, DICE_AT_REST, DICE_AT_REST);
    diceImage->setName(SEQ_DICE);
    diceImage->setPosition(GlobalVars::stageWC + DICE_X, GlobalVars::stageHC + DICE_Y);
    diceImage->setScale(DICE_SCALE);
    addChild(diceImage);
    // Tween::from ends at the values the picture has now, so position and scale must be set before
    // it. The dice grow from nothing to DICE_SCALE during their half turn.
    platform::Tween::from(*diceImage, DICE_IN, {{"scaleX", 0}, {"scaleY", 0}, {"rotation", PI}},
                          "easeOutBack")
        ->delay(DICE_DELAY)
        .owner(lifeToken());

    auto squire = mascotClip();
    mascotImage = GameAssets::convertToImage(*squire, section, SEQ_MASCOT);
    mascotImage->setName(SEQ_MASCOT);
    mascotImage->setPosition(GlobalVars::stageWC + MASCOT_X, GlobalVars::stageHC + MASCOT_Y);
    addChild(mascotImage);
    // The last piece to settle: its fade ends at 1.75 s, after the right captain's slide ends at
    // 1.35 s.
    platform::Tween::from(*mascotImage, MASCOT_FADE, {{"alpha", 0}}, "easeOutSine")
        ->delay(MASCOT_DELAY)
        .owner(lifeToken());
}

void QuickBattleMenu::createBattlefield() {
    // Drawn before the clip has told how many battlefields there are, so the pick is clamped
    // below: a 9 against seven frames becomes 7.
    selectedBattlefield = snippets::randomBetween(1, maxBattlefields);
    const double x = GlobalVars::stageWC + PREVIEW_X, y = GlobalVars::stageHC + PREVIEW_Y;

    auto frame = frameClip(2);
    battlefieldBGFrame = GameAssets::convertToImage(*frame, BATTLEFIELD_POOL, SEQ_BATTLEFIELD_BG_FRAME, 2, 2);
    battlefieldBGFrame->setName(SEQ_BATTLEFIELD_BG_FRAME);

    auto preview = previewClip();
    // From here on the clip's frame count is the range for the arrows and the dice. At least one
    // is kept, so that wrap has no empty range to divide by.
    maxBattlefields = std::max(1, preview->totalFrames());
    selectedBattlefield = std::clamp(selectedBattlefield, 1, maxBattlefields);
    battlefield =
        GameAssets::convertToMovieClip(*preview, BATTLEFIELD_POOL, SEQ_BATTLEFIELD, 1, maxBattlefields);
    battlefield->setName(SEQ_BATTLEFIELD);
    // The frames are a choice of battlefields, not an animation; updateBattleMenu picks the one to
    // show.
    battlefield->pause();
    battlefield->setPivotX(battlefield->localBounds().width / 2);
    battlefield->setPivotY(battlefield->localBounds().height / 2);

    // The same clip is turned to its other frame, which is possible because the backing has
    // already been drawn from it.
    frame->gotoAndStop(1);
    battlefieldFrame = GameAssets::convertToImage(*frame, BATTLEFIELD_POOL, SEQ_BATTLEFIELD_FRAME, 1, 1);
    battlefieldFrame->setName(SEQ_BATTLEFIELD_FRAME);

    // Backing, border, then preview, each growing in a little after the last.
    const std::shared_ptr<platform::DisplayObject> pieces[] = {battlefieldBGFrame, battlefieldFrame,
                                                               battlefield};
    for (int i = 0; i < 3; ++i) {
        platform::DisplayObject& piece = *pieces[i];
        // Position comes before the tween, and the tween changes alpha and scale alone, so the
        // three pieces stay aligned while they grow in.
        piece.setPosition(x, y);
        piece.setTouchable(false);
        platform::Tween::from(piece, PREVIEW_IN,
                              {{"alpha", 0}, {"scaleX", PREVIEW_ZOOM_FROM}, {"scaleY", PREVIEW_ZOOM_FROM}},
                              "easeOutBack")
            ->delay(PREVIEW_DELAYS[i])
            .owner(lifeToken());
    }
    // The preview sits between its backing and its border.
    addChild(battlefieldBGFrame);
    addChild(battlefield);
    addChild(battlefieldFrame);
}

void QuickBattleMenu::createCaptains() {
    captain1 = snippets::randomBetween(0, maxCaptains - 1);
    // Draws again until the sides differ, so the screen opens with a battle that can be started.
    // maxCaptains must be at least 2, or the loop would not end.
    do {
        captain2 = snippets::randomBetween(0, maxCaptains - 1);
    } while (captain2 == captain1);
    // Army size, siege and powers start afresh with each build of the screen. The Crusader level
    // is not reset, because it lives in the save object.
    armySize = START_ARMY_SIZE;
    siege = 1;
    spellsOn = true;
    // Must come before updateBattleMenu, since rowText takes the titles from these objects.
    rebuildCaptainObjects();

    auto clip = captainsClip();
    const int frames = clip->totalFrames();
    const double bottom = view().screenBottom();
    for (bool left : {true, false}) {
        auto picture = GameAssets::convertToMovieClip(*clip, section, SEQ_CAPTAINS, 1, frames);
        picture->setName(left ? "captainLeft" : "captainRight");
        picture->pause();
        // The pivot at the middle of the feet lets the captain stand on the visible bottom edge
        // and makes a pulse grow upwards from there.
        picture->setPivotX(picture->localBounds().width / 2);
        picture->setPivotY(picture->localBounds().height);
        picture->setScaleY(CAPTAIN_SCALE);
        // The negative scale mirrors the right captain, so that both can share one set of frames.
        // Whatever scales this picture later has to keep the sign.
        picture->setScaleX(left ? CAPTAIN_SCALE : -CAPTAIN_SCALE);
        const double x = GlobalVars::stageWC + (left ? -CAPTAIN_X : CAPTAIN_X);
        picture->setPosition(x, bottom);
        picture->setTouchable(false);
        addChild(picture);
        // Counted from the visible edge, not the stage's, so that a wide window does not show the
        // captain waiting.
        const double from = left ? view().screenLeft() - SLIDE_FROM : view().screenRight() + SLIDE_FROM;
        platform::Tween::from(*picture, CAPTAIN_SLIDE, {{"x", from}}, "easeOutQuad")
            ->delay(left ? LEFT_CAPTAIN_DELAY : RIGHT_CAPTAIN_DELAY)
            .owner(lifeToken());
        (left ? captainLeft : captainRight) = picture;
    }
}

void QuickBattleMenu::createRows() {
    for (int row = 0; row < ROWS; ++row) {
        auto& text = rowTexts[static_cast<std::size_t>(row)];
        text = label(ROW_TEXT_W, ROW_TEXT_H);
        // One line between the arrows: a long faction title shrinks rather
        // than breaking onto a second line below its row.
        text->setWordWrap(false);
        text->setAutoScale(true);
        text->setName("rowText" + std::to_string(row + 1));
        // A text field is placed by its top left corner, so half its size is taken off to centre
        // it. The row's height uses the same terms as the arrows in activateButtons, which keeps
        // them level.
        text->setPosition(GlobalVars::stageWC - ROW_TEXT_W / 2,
                          GlobalVars::stageHC + ROW_TOP + row * ROW_STEP - ROW_TEXT_H / 2);
        addChild(text);
    }
    spellsText = label(POWERS_W, POWERS_H);
    spellsText->setName("spellsText");
    spellsText->setWordWrap(true);
    spellsText->setPosition(GlobalVars::stageWC + POWERS_X - POWERS_W / 2,
                            GlobalVars::stageHC + POWERS_Y - POWERS_H / 2);
    addChild(spellsText);
}

// The buttons arrive when the heading's tween completes, 0.25 s of delay and 0.5 s of fading after
// the build, so 0.75 s in.
void QuickBattleMenu::createHeading() {
    auto clip = headingClip();
    headingImage = GameAssets::convertToImage(*clip, section, SEQ_HEADING);
    headingImage->setName(SEQ_HEADING);
    headingImage->setPosition(GlobalVars::stageWC, GlobalVars::stageHC + HEADING_Y);
    addChild(headingImage);
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(SOUND);
    // The buttons come with the heading: no choice before it is in.
    platform::Tween::from(*headingImage, HEADING_FADE, {{"alpha", 0}}, "easeOutSine")
        ->delay(HEADING_DELAY)
        .owner(lifeToken())
        .onComplete([this] { activateButtons(); });
}

void QuickBattleMenu::rebuildCaptainObjects() {
    // Both leaders are made anew even when one has changed. These objects feed the row titles;
    // endScreen makes its own pair for the battle.
    playerCaptainObject = std::make_shared<SailorObject>(playerLeader(), CharacterTypes::CAPTAIN);
    computerCaptainObject = std::make_shared<SailorObject>(computerLeader(), CharacterTypes::CAPTAIN);
}

// ---- Buttons ----

std::shared_ptr<twsBtn> QuickBattleMenu::makeButton(const std::string& name, int icon,
                                                    const std::string& text, int type, int transition,
                                                    double x, double y) {
    auto button = std::make_shared<twsBtn>(
        icon, text, [this](const platform::Touch& t) { clickHandler(t); }, type, transition);
    button->setName(name);
    button->setPosition(x, y);
    addChild(button);
    return button;
}

void QuickBattleMenu::activateButtons() {
    // Clears the old set first, so repeated calls do not stack buttons. Since the test comes after
    // it, a late call on a screen that is closing leaves none at all.
    deactivateButtons();
    if (tornDown() || handedOver_) return;
    for (int row = 0; row < ROWS; ++row) {
        const double y = GlobalVars::stageHC + ROW_TOP + row * ROW_STEP;
        const std::string n = std::to_string(row + 1);
        auto& left = buttonLeft[static_cast<std::size_t>(row)];
        auto& right = buttonRight[static_cast<std::size_t>(row)];
        // clickHandler reads the row back from the name's last digit: row 2 makes buttonLeft3,
        // which steps the defender.
        left = makeButton("buttonLeft" + n, Buttons::BUTTON_LEFT, "", Buttons::TYPE_ROUND,
                          ButtonTransitions::NONE, GlobalVars::stageWC - ARROW_X, y);
        right = makeButton("buttonRight" + n, Buttons::BUTTON_RIGHT, "", Buttons::TYPE_ROUND,
                           ButtonTransitions::NONE, GlobalVars::stageWC + ARROW_X, y);
        left->setScale(ARROW_SCALE);
        right->setScale(ARROW_SCALE);
    }
    buttonSpells =
        makeButton("buttonSpells", Buttons::BUTTON_BLANK, "", Buttons::TYPE_INVISIBLE,
                   ButtonTransitions::NONE, GlobalVars::stageWC + POWERS_X, GlobalVars::stageHC + POWERS_Y);
    // An invisible button has no picture to give it a size, so its press area is set to that of
    // the text it covers.
    buttonSpells->setWidth(POWERS_W);
    buttonSpells->setHeight(POWERS_H);
    buttonDice =
        makeButton("buttonDice", Buttons::BUTTON_BLANK, "", Buttons::TYPE_INVISIBLE, ButtonTransitions::NONE,
                   GlobalVars::stageWC + DICE_X, GlobalVars::stageHC + DICE_Y);
    buttonDice->setWidth(DICE_HIT);
    buttonDice->setHeight(DICE_HIT);
    // The corner buttons keep to the visible screen, whose edges can differ from the stage's.
    const platform::Viewport v = view();
    const double bottom = v.screenBottom() - CORNER_BUTTON_IN;
    buttonBack = makeButton("buttonBack", Buttons::BUTTON_BACK, "Back", Buttons::TYPE_ROUND,
                            ButtonTransitions::BOUNCE_IN, v.screenLeft() + CORNER_BUTTON_IN, bottom);
    buttonReady = makeButton("buttonReady", Buttons::BUTTON_YES, "Ready", Buttons::TYPE_ROUND,
                             ButtonTransitions::BOUNCE_IN, v.screenRight() - CORNER_BUTTON_IN, bottom);
    // Repeats the rule of updateBattleMenu, because that method has already run by the time the
    // buttons are first made.
    buttonReady->setVisible(!sameLeader());
}

void QuickBattleMenu::deactivateButtons() {
    for (auto* row : {&buttonLeft, &buttonRight})
        for (auto& button : *row)
            drop(button);
    for (auto* button : {&buttonSpells, &buttonDice, &buttonReady, &buttonBack})
        drop(*button);
}

void QuickBattleMenu::clickHandler(const platform::Touch& touch) {
    if (tornDown() || handedOver_) return;
    auto target = touch.target.lock();
    const platform::DisplayObject* button = target.get();
    const auto isButton = [](const platform::DisplayObject* obj) {
        return obj->name().rfind("button", 0) == 0 && dynamic_cast<const twsBtn*>(obj) != nullptr;
    };
    // Climbs from the part that was touched to the button around it. Both tests are needed, as a
    // name alone does not prove the object is a twsBtn. If no ancestor qualifies, the pointer ends
    // as null and the press is ignored.
    while (button && !isButton(button))
        button = button->parent();
    if (!button) return;
    // A copy, because going back or starting the battle can remove the button while this method is
    // still running.
    const std::string name = button->name();
    if (name == "buttonReady") {
        endScreen();
    } else if (name == "buttonBack") {
        killMe(MenuName::MAIN_MENU);
    } else if (name == "buttonDice") {
        doRandom();
    } else if (name == "buttonSpells") {
        toggleSpellsOn();
    } else {
        const bool left = name.rfind("buttonLeft", 0) == 0;
        const bool right = name.rfind("buttonRight", 0) == 0;
        if (!left && !right) return;
        const int step = left ? -1 : 1;
        // One character is enough for rows 1 to 6; a tenth row would end in 0 and need another way
        // of reading its number.
        switch (name.back()) {
        case '1':
            changeBattlefield(step);
            break;
        case '2':
            changeLeader(step, true);
            break;
        case '3':
            changeLeader(step, false);
            break;
        case '4':
            changeArmySize(step);
            break;
        case '5':
            changeSiege(step);
            break;
        case '6':
            changeSpellPower(step);
            break;
        default:
            break;
        }
    }
}

// ---- Choices ----

void QuickBattleMenu::changeBattlefield(int step) {
    // Battlefields count from 1, so stepping back from the first leads to the last.
    selectedBattlefield = wrap(selectedBattlefield, step, 1, maxBattlefields);
    pulsePreview();
    updateBattleMenu();
}

void QuickBattleMenu::changeLeader(int step, bool playerSide) {
    int& position = playerSide ? captain1 : captain2;
    // Positions count from 0. The arrows may stop on the other side's leader; that is allowed, and
    // updateBattleMenu then hides Ready.
    position = wrap(position, step, 0, maxCaptains - 1);
    rebuildCaptainObjects();
    if (auto& picture = playerSide ? captainLeft : captainRight) pulseCaptain(*picture, !playerSide);
    updateBattleMenu();
}

void QuickBattleMenu::changeArmySize(int step) {
    armySize = wrap(armySize, step, 1, maxArmySize);
    updateBattleMenu();
}

void QuickBattleMenu::changeSiege(int step) {
    // endScreen gives the values their meaning: 1 is an open battle, higher ones are sieges, and 3
    // also marks the player as the side being invaded.
    siege = wrap(siege, step, 1, maxSiege);
    updateBattleMenu();
}

void QuickBattleMenu::changeSpellPower(int step) {
    int& level = saved().startingCrusaderLevel;
    // The level is a reference into the save object, so the change is kept there. A stored value
    // may lie outside the range and is clamped first: -4 counts as 0, and one step up gives 1.
    level = wrap(std::clamp(level, 0, maxCrusaderLevel), step, 0, maxCrusaderLevel);
    updateBattleMenu();
}

void QuickBattleMenu::toggleSpellsOn() {
    spellsOn = !spellsOn;
    updateBattleMenu();
}

// Rolls the battlefield, both leaders and the army size; siege, powers and Crusader level stay as
// the player set them.
void QuickBattleMenu::doRandom() {
    selectedBattlefield = snippets::randomBetween(1, maxBattlefields);
    captain1 = snippets::randomBetween(0, maxCaptains - 1);
    // Independent of the first: the dice may give both sides one leader.
    captain2 = snippets::randomBetween(0, maxCaptains - 1);
    armySize = snippets::randomBetween(1, maxArmySize);
    // The titles come from these objects, so they are rebuilt before the rows are written.
    rebuildCaptainObjects();
    updateBattleMenu();
    if (captainLeft) pulseCaptain(*captainLeft, false);
    if (captainRight) pulseCaptain(*captainRight, true);
}

void QuickBattleMenu::pulseCaptain(platform::MovieClip& picture, bool mirrored) {
    platform::Tween::killTweensOf(&picture);
    const double sign = mirrored ? -1 : 1;
    // A pulse cut short leaves the picture partly grown, so the resting scale is restored before
    // the next one starts.
    picture.setScaleX(sign * CAPTAIN_SCALE);
    picture.setScaleY(CAPTAIN_SCALE);
    // The callback keeps a plain pointer and does not hold the picture alive. It relies on drop
    // stopping the picture's tweens before letting it go.
    auto* target = &picture;
    platform::Tween::to(picture, PULSE_S, {{"scaleX", sign * CAPTAIN_PULSE}, {"scaleY", CAPTAIN_PULSE}},
                        "easeOutSine")
        ->owner(lifeToken())
        .onComplete([this, target, sign] {
            platform::Tween::to(*target, PULSE_S,
                                {{"scaleX", sign * CAPTAIN_SCALE}, {"scaleY", CAPTAIN_SCALE}}, "easeInSine")
                ->owner(lifeToken());
        });
}

// Swells the preview and lets it sink back to 1, the scale it rests at because its clip was
// already reduced before drawing.
void QuickBattleMenu::pulsePreview() {
    if (!battlefield) return;
    platform::Tween::killTweensOf(battlefield.get());
    battlefield->setScale(1);
    auto* target = battlefield.get();
    platform::Tween::to(*battlefield, PULSE_S, {{"scaleX", PREVIEW_PULSE}, {"scaleY", PREVIEW_PULSE}},
                        "easeOutSine")
        ->owner(lifeToken())
        .onComplete([this, target] {
            platform::Tween::to(*target, PULSE_S, {{"scaleX", 1.0}, {"scaleY", 1.0}}, "easeInSine")
                ->owner(lifeToken());
        });
}

void QuickBattleMenu::updateBattleMenu() {
    // Each piece is tested before use, because this also runs while the buttons do not exist yet.
    for (int row = 0; row < ROWS; ++row)
        if (auto& text = rowTexts[static_cast<std::size_t>(row)]) text->setText(rowText(row));
    if (spellsText) spellsText->setText(spellsOn ? POWERS_ALLOWED : POWERS_FORBIDDEN);
    // setCurrentFrame counts from 0 and leader numbers from 1, so leader 1 shows frame 0.
    if (captainLeft) captainLeft->setCurrentFrame(playerLeader() - 1);
    if (captainRight) {
        captainRight->setCurrentFrame(computerLeader() - 1);
        // The defender is dimmed while both sides have the same leader, the state in which the
        // battle cannot start.
        captainRight->setAlpha(sameLeader() ? 0.5 : 1);
    }
    if (battlefield) battlefield->setCurrentFrame(selectedBattlefield - 1);
    if (buttonReady) buttonReady->setVisible(!sameLeader());
}

// ---- Hand-over ----

void QuickBattleMenu::endScreen() {
    GameDataObject* game = GlobalVars::gameDataObject.get();
    // Hiding Ready is not the only guard: the same rule is checked here, along with a missing game
    // and a second call.
    if (!game || sameLeader() || handedOver_) return;
    // Set before the rest of the work, so that presses and a late activateButtons are turned away
    // from now on.
    handedOver_ = true;
    game->createEmptySpecialEvent();
    game->startingCrusaderLevel = 0;
    game->myCaptainNum = playerLeader();
    auto player = std::make_shared<SailorObject>(playerLeader(), CharacterTypes::CAPTAIN);
    // The three fields share one object, so the powers and catapults given to player below are
    // seen through each of them.
    game->myCaptainObject = game->currentCaptainObject = game->playerCaptainObject = player;
    auto computer = std::make_shared<SailorObject>(computerLeader(), CharacterTypes::CAPTAIN);
    game->enemyCaptainObject = game->computerCaptainObject = computer;
    game->quickBattleSpellsOn = spellsOn;
    player->setupPowers();
    computer->setupPowers();
    game->setupBattleResultObject(*player, *computer);
    const bool isSiege = siege != 1;
    game->isSiegeBattle = isSiege;
    game->playerBeingInvaded = siege == 3;
    // In a siege both sides get as many catapults as the army size number, up to
    // MAX_SIEGE_CATAPULTS: size 3 gives three unless the limit is lower. An open battle sets them
    // to 0.
    player->catapults = computer->catapults = isSiege ? std::min(armySize, MAX_SIEGE_CATAPULTS) : 0;
    // The set-up pictures and buttons go before the loading screen is asked for. The choices used
    // below are plain members, which this call leaves alone.
    removeAssets();
    deactivateButtons();
    game->setQuickBattleArmies(armySize);
    game->quickBattleSelectedBattlefield = selectedBattlefield;
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->doLoadingScreen(GamePhases::SAIL);
    navMenuTo(MenuName::WORLD_MENU, MenuName::MAIN_MENU);
}

void QuickBattleMenu::removeAssets() {
    for (auto& text : rowTexts)
        drop(text);
    drop(spellsText);
    drop(captainLeft);
    drop(captainRight);
    drop(battlefield);
    for (auto* image :
         {&screenImage, &headingImage, &diceImage, &mascotImage, &battlefieldBGFrame, &battlefieldFrame})
        drop(*image);
    // The battlefield pictures have a pool of their own, so two packs are deleted, both after the
    // pieces that show them have been dropped.
    TexturePack::deleteTexturePack(BATTLEFIELD_POOL);
    TexturePack::deleteTexturePack(section);
    // Also lets go of button pictures made early, which may still be waiting if the screen closes
    // before its heading is in.
    twsBtn::forgetDrawnAhead();
}
