/*
 * Builds the scene of the cliff dive, brings in the diver and offers the buttons that fit the
 * current state. drawScreen lays out the pictures and starts a chain of timers: setupCliffDive
 * after 250 ms, then initDive 1000 ms and setupDive 2000 ms after that. gamePhase decides which
 * buttons activateButtons makes, and clickHandler turns a press into a dive, another round or the
 * end. The start heights saved by createTournamentBG let initDive undo the scrolling before each
 * dive. removeAssets runs once and stops the timers and listeners that call back into the screen.
 */
#include "com/game/menu/CliffDivingMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/DecisionBox.h"
#include "com/game/misc/DeviceWords.h"
#include "com/game/misc/GiantTextAnim.h"
#include "com/game/world/CliffDiver.h"
#include "com/game/world/DiveRules.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/MusicManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {
constexpr int MUSIC_REPEATS = 999;

// The defaults describe a view 1024 units wide starting at 0, used when no application is running.
struct ScreenEdges {
    double left = 0, right = 1024, width = 1024;
};

ScreenEdges screenEdges() {
    ScreenEdges s;
    if (auto* app = platform::App::current()) {
        const auto v = app->viewport();
        s = {v.screenLeft(), v.screenRight(), v.screenWidthInStage()};
    }
    return s;
}
} // namespace

CliffDivingMenu::CliffDivingMenu() {
    setName("CliffDivingMenu");
    section = SECTION;
}

CliffDivingMenu::~CliffDivingMenu() = default;

// ---- The scene ----

void CliffDivingMenu::drawScreen() {
    section = SECTION;
    GlobalVars::currentSection = section;
    createTournamentBG();
    t1 = platform::Timer::once(SETUP_MS, lifeToken(), [this] { setupCliffDive(); });
    // Listening on the stage catches presses anywhere on the screen, not just on this menu's
    // buttons. The id is kept because removeAssets has to take the listener off the stage again.
    if (auto* app = platform::App::current())
        touchListener_ =
            app->stage().addEventListener(platform::Event::TOUCH, lifeToken(), [this](platform::Event& e) {
                if (auto* touch = dynamic_cast<platform::TouchEvent*>(&e)) touchHandler(*touch);
            });
}

void CliffDivingMenu::createTournamentBG() {
    if (GlobalVars::musicManager)
        GlobalVars::musicManager->changeGameMusic(MusicManager::THEME_KINGS_BANQUET, MUSIC_REPEATS);
    const ScreenEdges screen = screenEdges();

    auto sky = platform::AssetLibrary::create("TournamentSkyMC");
    tournamentSky = GameAssets::convertToImage(*sky, section, "tournamentSky");
    const platform::Rect s = tournamentSky->localBounds();
    // The pivot at the left edge makes the stretch below grow to the right only. For a view from 0
    // to 1024 the sky starts at -2 and is 1024 * 1.02 = 1044.48 wide, so it covers both edges.
    tournamentSky->setPivotX(s.x);
    tournamentSky->setPivotY(s.y + s.height / 2);
    tournamentSky->setPosition(screen.left - SKY_LEFT_OUT, GlobalVars::stageHC);
    if (s.width > 0) tournamentSky->setScaleX(screen.width * SKY_WIDTH_SHARE / s.width);
    // The sky takes the presses that no button takes: they reach the stage from here.
    tournamentSky->setTouchable(true);
    addChild(tournamentSky);

    auto backdrop = platform::AssetLibrary::create("TournamentBGMC");
    tournamentBG = GameAssets::convertToImage(*backdrop, section, "tournamentBG");
    const platform::Rect b = tournamentBG->localBounds();
    tournamentBG->setPivotX(b.x + b.width / 2);
    tournamentBG->setPivotY(b.y + b.height);
    // Mirrors the backdrop; with the pivot in the middle of its width it stays in place when
    // flipped.
    tournamentBG->setScaleX(-1);
    // With the default waterDistance of 2000 the backdrop's foot lies 2000 * 0.1 = 200 units below
    // the stage's bottom edge, which leaves it room to rise as the scene scrolls.
    tournamentBG->setPosition(GlobalVars::stageWC - BACKDROP_LEFT_SHIFT,
                              GlobalVars::stageH + BACKDROP_SCROLL * waterDistance);
    addChild(tournamentBG);

    // The water line lies at the upper cliff's height below CLIFF_TOP; the
    // seabed fills in behind the cliffs once their pictures are measured.
    seabedQuad = std::make_shared<platform::Quad>(screen.width * SEA_SCREENS, SEA_HEIGHT, SEABED_COLOUR);
    seabedQuad->setName("seabedQuad");
    seabedQuad->setTouchable(false);
    // Added before the cliffs so that it is drawn behind them; its position has to wait for the
    // water line.
    addChild(seabedQuad);

    auto cliff = platform::AssetLibrary::create("CliffDivingBGMC");
    cliffDivingBG = GameAssets::convertToImage(*cliff, CLIFF_POOL, "cliffBG1", 1, 1);
    const platform::Rect upper = cliffDivingBG->localBounds();
    // The top right corner is the pivot, so the cliff hangs from its upper edge and reaches 10
    // units past the right of the screen.
    cliffDivingBG->setPivotX(upper.x + upper.width);
    cliffDivingBG->setPivotY(upper.y);
    cliffDivingBG->setPosition(screen.right + CLIFF_RIGHT_OUT, CLIFF_TOP);
    addChild(cliffDivingBG);

    // The same clip supplies both cliffs, so the first picture must be made before the frame
    // changes.
    cliff->gotoAndStop(2);
    cliffDivingBG2 = GameAssets::convertToImage(*cliff, CLIFF_POOL, "cliffBG2", 2, 2);
    const platform::Rect lower = cliffDivingBG2->localBounds();
    cliffDivingBG2->setPivotX(lower.x + lower.width);
    cliffDivingBG2->setPivotY(lower.y);
    cliffDivingBG2->setPosition(screen.right + CLIFF_RIGHT_OUT, CLIFF_TOP + upper.height);
    addChild(cliffDivingBG2);

    waterQuad = std::make_shared<platform::Quad>(screen.width * SEA_SCREENS, SEA_HEIGHT, SEA_COLOUR);
    waterQuad->setName("waterQuad");
    waterQuad->setAlpha(SEA_ALPHA);
    // If the upper cliff is 2000 units high, the lower one starts at 200 + 2000 = 2200 and the
    // water line lies 200 above that, at 2000.
    waterQuad->setPosition(screen.left - SEA_LEFT_OUT, cliffDivingBG2->y() - LOWER_CLIFF_BELOW_WATER);
    waterQuad->setTouchable(false);
    addChild(waterQuad);

    seabedQuad->setPosition(waterQuad->x(), waterQuad->y());

    // The conversion drops fractions, so a height of 2000.7 is restored as 2000. The seabed needs
    // no value of its own because it shares the water's.
    waterQuadStartY = int(waterQuad->y());
    cliffDivingBG2StartY = int(cliffDivingBG2->y());
    cliffDivingBGStartY = int(cliffDivingBG->y());
    tournamentBGStartY = int(tournamentBG->y());
}

double CliffDivingMenu::waterTop() const {
    // Gives 0 until the sea has been built.
    return waterQuad ? waterQuad->y() : 0;
}

// ---- Set-up and the start of each dive ----

void CliffDivingMenu::setupCliffDive() {
    GameDataObject* game = RunningGame::game();
    // Without a game or a chosen diver nothing further starts: no frame handler, no timers and so
    // no dive buttons.
    if (!game || !game->arenaHeroGladiator) return;
    heroCharacter = std::make_shared<CliffDiver>(game->arenaHeroGladiator);
    addChild(heroCharacter);
    // Keeps the diver far off to the right until initDive puts him on the cliff a second later.
    heroCharacter->setX(PARK_X);
    frameListener_ =
        addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { doEnterFrame(); });
    if (GlobalVars::fxParticleLayer) GlobalVars::fxParticleLayer->killParticles();
    // initDive must run before setupDive: the first places the diver, the second then brings in
    // the instructions or the buttons.
    initTimer_ = platform::Timer::once(INIT_DIVE_MS, lifeToken(), [this] { initDive(); });
    setupDiveTimer_ = platform::Timer::once(SETUP_DIVE_MS, lifeToken(), [this] { setupDive(); });
}

void CliffDivingMenu::initDive() {
    gamePhase = WAITING;
    // The scene goes back to its start heights first, because the diver's spot below is measured
    // from the cliff, which may have scrolled during the last dive.
    if (waterQuad) waterQuad->setY(waterQuadStartY);
    if (seabedQuad) seabedQuad->setY(waterQuadStartY);
    if (cliffDivingBG) cliffDivingBG->setY(cliffDivingBGStartY);
    if (cliffDivingBG2) cliffDivingBG2->setY(cliffDivingBG2StartY);
    if (tournamentBG) tournamentBG->setY(tournamentBGStartY);
    if (cliffDivingBG) {
        // With the screen's right edge at 1024 the cliff's is at 1034, so the diver stands at x =
        // 1034 - 320 = 714 and y = 200 - 5 = 195.
        const double edge = cliffDivingBG->x() - SPOT_FROM_CLIFF_RIGHT;
        heroLocation = {edge, cliffDivingBG->y() - SPOT_ABOVE_CLIFF};
    }
    if (heroCharacter) {
        heroCharacter->standOnCliff();
        heroCharacter->setPosition(heroLocation.x, heroLocation.y);
        heroCharacter->setVisible(true);
        heroCharacter->setAlpha(1);
    }
    // Before the first dive this makes no buttons, as the instructions have neither come in nor
    // been dismissed. On later dives it brings the three dive buttons straight back.
    activateButtons();
    // The diver shows through the sea once under the surface.
    if (waterQuad) addChild(waterQuad);
}

void CliffDivingMenu::setupDive() {
    gamePhase = WAITING;
    if (instructionsShown)
        activateButtons();
    else
        doInstructions(INSTRUCTIONS_FRAME);
}

void CliffDivingMenu::doInstructions(int frame) {
    auto card = platform::AssetLibrary::create("InstructionsMC");
    card->gotoAndStop(frame);
    // The words are set on the clip before it is turned into a picture, since the picture is made
    // from the clip as it stands.
    DeviceWords::onClip(*card);
    instructionsPanel = GameAssets::convertToImage(*card, section, "instructions", frame, frame);
    instructionsPanel->setName("instructionsPanel");
    const platform::Rect r = instructionsPanel->localBounds();
    instructionsPanel->setPivotX(r.x + r.width / 2);
    instructionsPanel->setPivotY(r.y + r.height / 2);
    instructionsPanel->setPosition(GlobalVars::stageWC, INSTRUCTIONS_Y);
    addChild(instructionsPanel);
    platform::Tween::from(*instructionsPanel, INSTRUCTIONS_S,
                          {{"alpha", 0}, {"scaleX", 1.2}, {"scaleY", 1.2}}, "easeOutQuint")
        ->owner(lifeToken())
        .onComplete([this] {
            // Lets activateButtons offer the dives while the card is still showing; until the
            // half-second tween ends there is nothing to press.
            instructionsReady_ = true;
            activateButtons();
        });
}

void CliffDivingMenu::dismissInstructions() {
    // Set even when no card is up, so that later rounds go straight to the buttons.
    instructionsShown = true;
    if (instructionsPanel) {
        platform::Tween::killTweensOf(instructionsPanel.get());
        instructionsPanel->removeFromParent(true);
        instructionsPanel = nullptr;
    }
    TexturePack::deleteTexturePack(section, "instructions");
}

// ---- Buttons ----

bool CliffDivingMenu::questionOpen() const {
    // A box that is still held but hidden or off the stage does not count as open, so it cannot
    // block the buttons.
    return decisionBox && decisionBox->visible() && decisionBox->onStage();
}

std::shared_ptr<twsBtn> CliffDivingMenu::makeButton(const std::string& name, int icon,
                                                    const std::string& label, int type, double x) {
    auto button = std::make_shared<twsBtn>(
        icon, label, [this](const platform::Touch& t) { clickHandler(t); }, type,
        ButtonTransitions::BOUNCE_IN);
    button->setName(name);
    button->setPosition(x, GlobalVars::stageHC + BUTTON_BELOW_CENTRE);
    addChild(button);
    return button;
}

void CliffDivingMenu::buildDiveButtons() {
    const double c = GlobalVars::stageWC;
    // With the stage's centre at 512 the three buttons stand at 362, 512 and 662.
    buttonForwardRoll = makeButton("buttonForwardRoll", Buttons::BUTTON_FORWARD_ROLL, "Forward Roll",
                                   Buttons::TYPE_ROUND, c - BUTTON_SPREAD);
    buttonBackwardRoll = makeButton("buttonBackwardRoll", Buttons::BUTTON_BACKWARD_ROLL, "Backward Roll",
                                    Buttons::TYPE_ROUND, c);
    buttonCannonball = makeButton("buttonCannonball", Buttons::BUTTON_CANNONBALL, "Cannonball",
                                  Buttons::TYPE_ROUND, c + BUTTON_SPREAD);
}

void CliffDivingMenu::buildEndOfDiveButtons() {
    const double c = GlobalVars::stageWC;
    buttonExit =
        makeButton("buttonExit", Buttons::BUTTON_BLANK, "Accept Best Score: " + std::to_string(bestScore),
                   Buttons::TYPE_RECTANGLE, c - BUTTON_SPREAD);
    // The label counts the dives from diveNumber up to the third, that one included: 2 gives "Dive
    // Again (2)" and 3 gives "Dive Again (1)". The 4 is DIVES + 1 and has to change along with it.
    buttonNextDive = makeButton("buttonNextDive", Buttons::BUTTON_BLANK,
                                "Dive Again (" + std::to_string(4 - diveNumber) + ")",
                                Buttons::TYPE_RECTANGLE, c + BUTTON_SPREAD);
}

// Only the choices the moment allows: a dive while the diver waits on the
// cliff (once the card has come in or gone), and the end-of-dive pair while
// dives are left. Returning from a question rebuilds exactly these.
void CliffDivingMenu::activateButtons() {
    // Old buttons go first, so repeated calls never double them. They also go when nothing may be
    // offered, for instance in the middle of a dive or under an open question.
    deactivateButtons();
    if (assetsRemoved_ || divingEnded_ || questionOpen()) return;
    if (gamePhase == WAITING && (instructionsShown || instructionsReady_))
        buildDiveButtons();
    else if (gamePhase == END_DIVE && diveNumber <= DIVES)
        buildEndOfDiveButtons();
}

void CliffDivingMenu::deactivateButtons() {
    for (auto* button :
         {&buttonForwardRoll, &buttonBackwardRoll, &buttonCannonball, &buttonNextDive, &buttonExit}) {
        if (!*button) continue;
        // The local copy keeps the button alive while its field is cleared and it leaves the
        // screen.
        auto b = *button;
        *button = nullptr;
        b->removeFromParent(true);
    }
}

void CliffDivingMenu::clickHandler(const platform::Touch& touch) {
    auto target = touch.target.lock();
    std::string name;
    // Climbs from the touched part to the nearest button, however deep the part lies, and stops at
    // the menu itself. A touch outside a button leaves the name empty and the card in place.
    for (const platform::DisplayObject* o = target.get(); o && o != this; o = o->parent())
        if (dynamic_cast<const twsBtn*>(o)) {
            name = o->name();
            break;
        }
    if (name.empty()) return;
    dismissInstructions();
    if (name == "buttonForwardRoll")
        doDive(DiveRules::FORWARD_ROLL);
    else if (name == "buttonBackwardRoll")
        doDive(DiveRules::BACKWARD_ROLL);
    else if (name == "buttonCannonball")
        doDive(DiveRules::CANNONBALL);
    else if (name == "buttonExit")
        endDiving();
    else if (name == "buttonNextDive") {
        // initDive returns the state to WAITING and makes the dive buttons itself, so the
        // end-of-dive pair only has to be cleared.
        deactivateButtons();
        initDive();
    }
}

// ---- Tear-down ----

void CliffDivingMenu::killGiantText() {
    if (!giantText) return;
    // The field is emptied before killMe, so a call back into this method during the tear-down
    // finds nothing left to do.
    auto text = giantText;
    giantText = nullptr;
    text->killMe();
}

void CliffDivingMenu::stopFrameHandler() {
    if (frameListener_) removeEventListener(platform::Event::ENTER_FRAME, frameListener_);
    // An id of 0 stands for no listener, which lets this be called again without effect.
    frameListener_ = 0;
}

void CliffDivingMenu::removeAssets() {
    if (assetsRemoved_) return;
    // Set before anything is taken down, so a nested call returns at once and activateButtons
    // makes no new buttons.
    assetsRemoved_ = true;
    // Holds the menu alive to the end of this method; replacing currentMenu at the bottom may
    // release the last other reference to it.
    auto keep = shared_from_this();
    // Each of these timers may be pending, depending on how far the event has got, so all are
    // cancelled whatever the state.
    t1.cancel();
    diveTimeout.cancel();
    initTimer_.cancel();
    setupDiveTimer_.cancel();
    nextDiveTimer_.cancel();
    deactivateButtons();
    killGiantText();
    if (instructionsPanel) {
        platform::Tween::killTweensOf(instructionsPanel.get());
        instructionsPanel->removeFromParent(true);
        instructionsPanel = nullptr;
    }
    TexturePack::deleteTexturePack(SECTION);
    TexturePack::deleteTexturePack(CLIFF_POOL);
    stopFrameHandler();
    if (heroCharacter) {
        auto diver = heroCharacter;
        heroCharacter = nullptr;
        diver->killMe();
    }
    if (touchListener_) {
        if (auto* app = platform::App::current())
            app->stage().removeEventListener(platform::Event::TOUCH, touchListener_);
        touchListener_ = 0;
    }
    waterSplash = nullptr;
    // The world menu takes over only if this screen is still the current one; a menu that has
    // already replaced it is left alone.
    if (GlobalVars::currentMenu.get() == this && GlobalVars::worldMenu)
        GlobalVars::currentMenu = GlobalVars::worldMenu;
}
