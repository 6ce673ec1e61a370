/*
 * Builds the joust's scene, offers the aims before a charge and takes everything down at the end.
 * Set-up runs as a chain on one timer, t1: drawScreen lays the backdrop, setupJoustPartTwo adds
 * the knights and the frame handler, and setupTilt shows the instruction card, whose opening tween
 * ends by bringing the aim buttons. A press reaches clickHandler, which stores the aim's figures
 * and hands on to beginCharging. gamePhase ties these steps together: aims are offered and
 * accepted while it is WAITING. Positions hang on heroLocation, so initTilt has to set it before
 * the card or the buttons are placed. assetsRemoved_ marks the end, after which resizing and
 * button requests do nothing more here.
 */
#include "com/game/menu/JoustMenu.h"

#include <algorithm>
#include <array>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/DecisionBox.h"
#include "com/game/misc/DeviceWords.h"
#include "com/game/misc/GameBackground.h"
#include "com/game/misc/GiantTextAnim.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Jouster.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {
constexpr int MUSIC_REPEATS = 1000;
// The backdrop is made 2% wider than the screen so that no gap shows at its sides: at a width of
// 1024 it spans 1044.48, which leaves the centred stands about 10 over on each side.
constexpr double BACKDROP_WIDTH_SHARE = 1.02;
constexpr int BACKDROP_BOTTOM = 2, SKY_LEFT = 2;
constexpr int CARD_ABOVE_CENTRE = 100;
// The tip of the waiting knight's raised lance and the top of his horse's
// head, from where he stands; the room kept between the card and the
// screen's side; the least the card shrinks to, its words still easy to read.
constexpr double CARD_CLEAR_OF_LANCE = 120, HORSE_HEAD_HEIGHT = 165, CARD_EDGE_MARGIN = 8,
                 CARD_SMALLEST = 0.85;
// The card's opening tween: its length, and the scale factor it starts from.
constexpr double CARD_S = 0.5, CARD_SCALE = 1.2;

// Order matters: foeAim, activateButtons and aimFor's fallback pick rows by index, 0 head, 1
// torso, 2 shield. The more points an aim gives, the lower its maxCircle and its foeChance.
const std::array<JoustMenu::Aim, 3> AIMS{{
    {"head", "buttonAimHead", "3 POINTS", Buttons::BUTTON_AIM_HEAD, 3, 0.999, 1.17, 25},
    {"torso", "buttonAimTorso", "2 POINTS", Buttons::BUTTON_AIM_TORSO, 2, 0.996, 1.3, 50},
    {"shield", "buttonAimShield", "1 POINT", Buttons::BUTTON_AIM_SHIELD, 1, 0.993, 1.43, 75},
}};

// The sky's own top colour: what shows above its picture on a tall screen.
constexpr std::uint32_t SKY_TOP = 0x233A5E;

// The defaults stand in when no app is running. The top and bottom are edges, not a height, so a
// height is bottom minus top.
struct Screen {
    double left = 0, width = 1024, top = 0, bottom = 768;
};

// Read afresh at each call, so a resize is picked up without anything having to be stored.
Screen screen() {
    Screen s;
    if (auto* app = platform::App::current()) {
        const auto v = app->viewport();
        s = {v.screenLeft(), v.screenWidthInStage(), v.screenTop(), v.screenBottom()};
    }
    return s;
}
} // namespace

// A name that matches no row, the empty one included, gives the torso. The result refers to the
// static table, so it may be kept.
const JoustMenu::Aim& JoustMenu::aimFor(const std::string& target) {
    for (const Aim& aim : AIMS)
        if (target == aim.target) return aim;
    return AIMS[1];
}

// A draw outside 1 to 3 falls to the torso as well.
const JoustMenu::Aim& JoustMenu::foeAim(int draw) {
    if (draw == 1) return AIMS[0];
    if (draw == 3) return AIMS[2];
    return AIMS[1];
}

// The score line puts the leader's points first. With hero 3, villain 5 and tilt 4, no tilt is
// left (4 > 3), so the lines are "You lose" and "5 - 3"; with tilt 3 the first would be "You trail
// ". A tie reads the same before and after the last tilt.
std::pair<std::string, std::string> JoustMenu::bannerLines(int hero, int villain, int tilt) {
    const std::string mine = std::to_string(hero) + " - " + std::to_string(villain);
    const std::string theirs = std::to_string(villain) + " - " + std::to_string(hero);
    const bool tiltsLeft = tilt <= TILTS;
    if (hero > villain) return {tiltsLeft ? "You lead" : "You win", mine};
    if (hero < villain) return {tiltsLeft ? "You trail " : "You lose", theirs};
    return {"Both tied", mine};
}

JoustMenu::JoustMenu() {
    setName("JoustMenu");
    section = SECTION;
}

// ---- Set-up ----

void JoustMenu::setupScreen() {
    drawScreen();
}

void JoustMenu::drawScreen() {
    section = SECTION;
    createTournamentBG();
    arena = addChild(std::make_shared<platform::Sprite>());
    arena->setName("arena");
    bg = arena->addChild(std::make_shared<GameBackground>(true, section));
    // Made here but not yet added to the arena: addCharacters puts it between the two knights,
    // which do not exist yet.
    fg = std::make_shared<GameBackground>(false, section);
    fg->setY(FENCE_Y);
    // t1 holds one pending step at a time. Each step starts the next on it, so cancelling t1 in
    // removeAssets stops the chain wherever it stands.
    t1 = platform::Timer::once(PART_TWO_MS, lifeToken(), [this] { setupJoustPartTwo(); });
}

void JoustMenu::createTournamentBG() {
    if (GlobalVars::musicManager)
        GlobalVars::musicManager->changeGameMusic(MusicManager::THEME_KINGS_BANQUET, MUSIC_REPEATS);
    // Added first to lie behind the sky and the stands; its size of 1 by 1 is replaced in
    // fitTournamentBG.
    skyBacking = addChild(std::make_shared<platform::Quad>(1, 1, SKY_TOP));
    skyBacking->setName("skyBacking");
    auto skyClip = platform::AssetLibrary::create("TournamentSkyMC");
    tournamentSky = GameAssets::convertToImage(*skyClip, section, "tournamentSky");
    tournamentSky->setName("tournamentSky");
    addChild(tournamentSky);
    auto standsClip = platform::AssetLibrary::create("TournamentBGMC");
    tournamentBG = GameAssets::convertToImage(*standsClip, section, "tournamentBG");
    tournamentBG->setName("tournamentBG");
    addChild(tournamentBG);
    fitTournamentBG();
}

// Works from the pictures' unscaled local bounds, so it can run again after each resize without
// the scales piling up.
void JoustMenu::fitTournamentBG() {
    const Screen s = screen();
    if (skyBacking) {
        skyBacking->setPosition(s.left, s.top);
        skyBacking->setSize(s.width, s.bottom - s.top);
    }
    if (tournamentSky) {
        const auto sky = tournamentSky->localBounds();
        tournamentSky->setPivotX(sky.x);
        tournamentSky->setPivotY(sky.y + sky.height / 2);
        tournamentSky->setPosition(s.left - SKY_LEFT, GlobalVars::stageHC);
        // Stretched in width alone, so the sky keeps its height however wide the screen is;
        // skyBacking covers what that leaves open.
        if (sky.width > 0) tournamentSky->setScaleX(s.width * BACKDROP_WIDTH_SHARE / sky.width);
    }
    if (tournamentBG) {
        const auto stands = tournamentBG->localBounds();
        tournamentBG->setPivotX(stands.x + stands.width / 2);
        tournamentBG->setPivotY(stands.y + stands.height);
        tournamentBG->setPosition(GlobalVars::stageWC, GlobalVars::stageH + BACKDROP_BOTTOM);
        // Scaled evenly about the middle of the bottom edge, so the stands grow upwards and stay
        // on the ground.
        if (stands.width > 0) tournamentBG->setScale(s.width * BACKDROP_WIDTH_SHARE / stands.width);
    }
}

void JoustMenu::fitToScreen() {
    BaseMenu::fitToScreen();
    // removeAssets leaves bg, fg and the backdrop pointers set, so the null checks below would not
    // stop a resize that comes after it.
    if (assetsRemoved_) return;
    fitTournamentBG();
    // The strips start again from the new left edge; the player's knight
    // keeps his distance from it.
    if (bg) bg->placeTiles();
    if (fg) fg->placeTiles();
    heroLocation.x = screen().left + HERO_FROM_LEFT;
    placeInstructions();
}

void JoustMenu::setupJoustPartTwo() {
    addCharacters();
    frameListener_ = addEventListener(platform::Event::ENTER_FRAME, lifeToken(),
                                      [this](platform::Event&) { doEnterFrame(); });
    if (GlobalVars::fxParticleLayer) GlobalVars::fxParticleLayer->killParticles();
    // Runs after addCharacters so that there are knights to place, and before the card, whose
    // position depends on heroLocation.
    initTilt();
    gamePhase = WAITING;
    t1 = platform::Timer::once(TILT_SETUP_MS, lifeToken(), [this] { setupTilt(); });
}

void JoustMenu::addCharacters() {
    GameDataObject* game = RunningGame::game();
    // Both knights are made or neither. With neither, the null checks elsewhere let the screen
    // stand, and clickHandler refuses to start a charge.
    if (!game || !game->arenaHeroGladiator || !game->arenaVillainGladiator) return;
    heroCharacter = std::make_shared<Jouster>(game->arenaHeroGladiator);
    villainCharacter = std::make_shared<Jouster>(game->arenaVillainGladiator);
    heroCharacter->setName("heroCharacter");
    villainCharacter->setName("villainCharacter");
    // The fence runs between the far lane and the near one.
    arena->addChild(villainCharacter);
    arena->addChild(fg);
    arena->addChild(heroCharacter);
}

void JoustMenu::setupTilt() {
    gamePhase = WAITING;
    if (heroCharacter) heroCharacter->setVisible(true);
    doInstructions();
}

void JoustMenu::doInstructions() {
    auto card = platform::AssetLibrary::create("InstructionsMC");
    card->gotoAndStop(1);
    // The words are changed on the clip, so this has to come before the clip is turned into a
    // picture.
    DeviceWords::onClip(*card);
    instructionsPanel = GameAssets::convertToImage(*card, section, "instructions", 1, 1);
    instructionsPanel->setName("instructions");
    // A pivot in the middle lets the tween scale the card about its centre and lets
    // placeInstructions position it by its centre.
    const auto b = instructionsPanel->localBounds();
    instructionsPanel->setPivotX(b.x + b.width / 2);
    instructionsPanel->setPivotY(b.y + b.height / 2);
    placeInstructions();
    addChild(instructionsPanel);
    // The tween starts from these values and ends at those the card has now, which is why
    // placeInstructions comes first. The aims appear when it completes.
    platform::Tween::from(*instructionsPanel, CARD_S,
                          {{"alpha", 0}, {"scaleX", CARD_SCALE}, {"scaleY", CARD_SCALE}}, "easeOutQuint")
        ->owner(lifeToken())
        .onComplete([this] { activateButtons(); });
}

void JoustMenu::placeInstructions() {
    if (!instructionsPanel) return;
    // Centred above the lists, unless that hides the waiting knight (on a
    // narrow screen he stands under the card): then the card stands right
    // of his raised lance, above his horse's head, a little smaller where
    // the screen's edge leaves it too little room.
    const auto b = instructionsPanel->localBounds();
    const Screen s = screen();
    const double left = heroLocation.x + CARD_CLEAR_OF_LANCE, right = s.left + s.width - CARD_EDGE_MARGIN;
    // With the knight at 250, a screen from 0 to 1024 and stageWC at 512, the room runs from 370
    // to 1016, or 646. A card 700 wide gets scale 0.923 and centre 693, filling it exactly. One
    // 400 wide stays at scale 1, centred at 570.
    const double scale = std::clamp((right - left) / b.width, CARD_SMALLEST, 1.0);
    const double half = b.width * scale / 2;
    double x = std::max(double(GlobalVars::stageWC), left + half);
    // The screen's edge wins over the lance: a card 900 wide stops at scale 0.85, wants its centre
    // at 752.5 and is pulled back to 633.5. It is never pulled left of the stage's centre.
    x = std::min(x, std::max(double(GlobalVars::stageWC), right - half));
    // The smaller y is the higher place. The card's lower edge may not pass 600 - 165 = 435, so a
    // card 400 high at full scale has its centre at 235 or above.
    const double y = std::min(double(GlobalVars::stageHC - CARD_ABOVE_CENTRE),
                              HERO_Y - HORSE_HEAD_HEIGHT - b.height * scale / 2);
    instructionsPanel->setScale(scale);
    instructionsPanel->setPosition(x, y);
}

void JoustMenu::removeInstructions() {
    if (!instructionsPanel) return;
    // The opening tween works on this very panel, so it is stopped before the panel is let go.
    platform::Tween::killTweensOf(instructionsPanel.get());
    instructionsPanel->removeFromParent(true);
    instructionsPanel = nullptr;
    // Drops this one picture by the name it was converted under; the rest of the section's pool is
    // still in use.
    TexturePack::deleteTexturePack(section, "instructions");
}

void JoustMenu::initTilt() {
    gamePhase = WAITING;
    circlePressed = false;
    circleDelay = CIRCLE_DELAY;
    if (heroCharacter) heroCharacter->impactChance = 0;
    if (villainCharacter) villainCharacter->impactChance = 0;
    heroLocation = {screen().left + HERO_FROM_LEFT, HERO_Y};
    villainLocation = {double(enemyStartDistance), VILLAIN_Y};
    if (heroCharacter) heroCharacter->setPosition(heroLocation.x, heroLocation.y);
    if (villainCharacter) villainCharacter->setPosition(villainLocation.x, villainLocation.y);
    // Once an aim has been chosen the card is not awaited again, so the buttons come at once. This
    // stays last because activateButtons needs the WAITING phase and the new heroLocation.
    if (instructionsShown) activateButtons();
}

// ---- The aim buttons ----

void JoustMenu::activateButtons() {
    // Clearing the old row first means a repeated call cannot leave two rows on the screen.
    deactivateButtons();
    // The aims belong to the wait before a charge alone: a dialog closing in
    // the middle of a tilt must not offer a second charge.
    if (assetsRemoved_ || gamePhase != WAITING) return;
    // Centred on the stage, or further right where the waiting knight's
    // horse would reach under the shield's button.
    const double c = std::max<double>(GlobalVars::stageWC, aimRowCentreClearOf(heroLocation.x));
    auto make = [this](const Aim& aim, double x) {
        auto button = std::make_shared<twsBtn>(
            aim.icon, aim.label, [this](const platform::Touch& t) { clickHandler(t); }, Buttons::TYPE_ROUND,
            ButtonTransitions::BOUNCE_IN);
        // clickHandler finds the chosen aim by this name, so it must be the table's buttonName.
        button->setName(aim.buttonName);
        button->setPosition(x, AIM_ROW_Y);
        addChild(button);
        return button;
    };
    // From left to right: shield, torso, head. With the knight at 250 the clear centre is 250 +
    // 255 + 16 + 57 + 150 = 728, so the buttons stand at 578, 728 and 878, and the shield's left
    // edge at 521 is 16 clear of the horse's reach at 505.
    buttonAimShield = make(AIMS[2], c - AIM_SPREAD);
    buttonAimTorso = make(AIMS[1], c);
    buttonAimHead = make(AIMS[0], c + AIM_SPREAD);
    if (heroCharacter) heroCharacter->doJoustAnim(Jouster::ANIMFRAME_WAITINGHORSE);
}

void JoustMenu::deactivateButtons() {
    for (auto* button : {&buttonAimHead, &buttonAimTorso, &buttonAimShield}) {
        if (!*button) continue;
        // The copy keeps the button alive while it is removed, and the member is already empty by
        // then, so a call arriving during the removal finds nothing to remove twice.
        auto b = *button;
        *button = nullptr;
        b->removeFromParent(true);
    }
}

void JoustMenu::clickHandler(const platform::Touch& touch) {
    if (gamePhase != WAITING || !heroCharacter || !villainCharacter) return;
    // The touched object may be gone, which ends the search at once, or may lie inside a button;
    // the loop climbs its parents until it meets the button itself.
    auto target = touch.target.lock();
    const platform::DisplayObject* pressed = target.get();
    while (pressed && !dynamic_cast<const twsBtn*>(pressed))
        pressed = pressed->parent();
    if (!pressed) return;
    const std::string name = pressed->name();
    const Aim* chosen = nullptr;
    for (const Aim& aim : AIMS)
        if (name == aim.buttonName) chosen = &aim;
    if (!chosen) return;
    // From here on initTilt offers the aims without waiting for a card.
    instructionsShown = true;
    removeInstructions();
    circleSpeed = chosen->circleSpeed;
    heroCharacter->aimTarget = chosen->target;
    heroCharacter->aimTargetPoints = chosen->points;
    // The touch that pressed the aim may be held: its release can be the press.
    pressArmed_ = true;
    beginCharging();
}

// ---- Tear-down ----

void JoustMenu::stopFrameHandler() {
    // An id of 0 means no listener, so this may be called repeatedly.
    if (frameListener_) removeEventListener(platform::Event::ENTER_FRAME, frameListener_);
    frameListener_ = 0;
}

void JoustMenu::removeAssets() {
    if (assetsRemoved_) return;
    // Set before anything is taken down, so a nested call returns at once and activateButtons
    // cannot bring the aims back.
    assetsRemoved_ = true;
    // Holds the menu until this method returns, since replacing GlobalVars::currentMenu at the end
    // could release the last other reference to it.
    auto keep = shared_from_this();
    t1.cancel();
    tiltTimeout.cancel();
    if (giantText) giantText->killMe();
    giantText = nullptr;
    stopFrameHandler();
    listenForRelease(false);
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopSound("horseGallop");
    for (auto* knight : {&heroCharacter, &villainCharacter}) {
        if (!*knight) continue;
        auto k = *knight;
        *knight = nullptr;
        k->killMe();
    }
    deactivateButtons();
    removeInstructions();
    // Tweens on the rings are stopped while the rings still exist; the pointers are let go just
    // after.
    for (const auto& ring : {pressCircle, pressCircleSelector})
        if (ring) platform::Tween::killTweensOf(ring.get());
    pressCircle = nullptr;
    pressCircleSelector = nullptr;
    TexturePack::deleteTexturePack(section);
    // The horses' pictures are filed in a pool of their own name and go after both knights have
    // been killed.
    TexturePack::deleteTexturePack(Jouster::HORSE_POOL);
    // A question still open goes with the screen: the pause it took goes too.
    if (decisionBox && decisionBox->onStage()) GlobalVars::gamePaused = wasGamePaused;
    // Whatever asks the current menu later in play reaches the world menu.
    if (GlobalVars::currentMenu.get() == this && GlobalVars::worldMenu)
        GlobalVars::currentMenu = GlobalVars::worldMenu;
}
