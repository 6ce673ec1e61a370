/*
 * Runs a duel as a chain of steps, each started by the one before. initSpecials sets the scene,
 * then the "Begin" button or the end of the title art calls startFight, whose timer leads to
 * firstTurn. The turns go through beginHeroAttack and beginHeroDefend until doBattleOver closes
 * the fight and a second timer runs handBack. The fighters' leaders and the battle record are read
 * from the running game. Timers and opening tweens are tied to the phase's life token, since their
 * callbacks use the phase.
 */
#include "com/game/seaPhases/CaptainBattle.h"

#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/DeviceWords.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/SceneBands.h"
#include "com/game/misc/Sky.h"
#include "com/game/misc/Weather.h"
#include "com/game/panels/DuelButtonsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/Dueler.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {
// The homes whose backdrop shows its ground at the usual height.
bool groundedBackdrop(int frame) {
    // For a home outside this list addBackdrop sets the picture BACKDROP_LOW further down.
    return frame == 1 || frame == 3 || frame == 4 || frame == 8 || frame == 11 || frame == 13;
}

// The midground clip's soldiers are looked up as troopA1 to troopA11 and troopB1 to troopB11; a
// part that is not there is skipped.
constexpr int TROOP_PARTS = 11;

void centrePivot(platform::Image& picture) {
    picture.setPivotX(picture.localBounds().width / 2);
    picture.setPivotY(picture.localBounds().height / 2);
}

// With this pivot a picture's position names the middle of its lower edge, so the ground and
// backdrop can be placed by the stage's bottom whatever their height.
void bottomCentrePivot(platform::Image& picture) {
    picture.setPivotX(picture.localBounds().width / 2);
    picture.setPivotY(picture.localBounds().height);
}
} // namespace

// Null while there is no world menu, overlay panel or duel bar, so callers test the result; the
// duel's own state moves on without a bar.
DuelButtonsPanel* CaptainBattle::bar() const {
    WorldMenu* hub = GlobalVars::worldMenu.get();
    return hub && hub->overlayPanel ? hub->overlayPanel->duelButtonsPanel.get() : nullptr;
}

// ---- Set-up ----

void CaptainBattle::initSpecials() {
    GameDataObject* game = RunningGame::game();
    // Read once, before any scenery is built: the backdrop, floor, fighters' height, opening and
    // ending all follow this flag.
    colossusDuel = game && game->isColossusQuest;
    battlePhase = PRE_BATTLE;
    createBackground(false, true);
    arena = addChild(std::make_shared<platform::Sprite>());
    arena->setName("arena");
    // The arena's origin starts at the middle of the stage, so x inside it counts left and right
    // from the centre until the camera moves it.
    arena->setPosition(GlobalVars::stageWC, 0);
    if (colossusDuel) addBackdrop();
    addGround();
    addFighters();
    gameReady();
    if (colossusDuel)
        showTitleArt();
    else
        showInstructions();
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->weather)
        GlobalVars::worldMenu->weather->changeWeather(-1, true);
}

void CaptainBattle::addBackdrop() {
    GameDataObject* game = RunningGame::game();
    const int home = game && game->arenaVillainGladiator ? game->arenaVillainGladiator->islandBGFrame : 1;
    // This hour is shared by the whole game, and nothing in this class puts the former one back.
    tomeOfTime::currentHour = BACKDROP_HOUR;
    auto bg = platform::AssetLibrary::create("LandBattleBackgroundMC");
    bg->gotoAndStop(BACKDROP_HOUR);
    if (platform::Clip* sky = bg->part("skyBG")) {
        sky->gotoAndStop(home);
        if (platform::Clip* stones = sky->part("cobblestones")) stones->setVisible(false);
    }
    const auto* app = platform::App::current();
    const double screenW = app ? app->viewport().screenWidthInStage() : GlobalVars::stageW;
    const double screenH =
        app ? app->viewport().screenBottom() - app->viewport().screenTop() : GlobalVars::stageH;
    // A tenth more than the screen in each direction leaves a margin past its edges.
    bg->setWidth(screenW * OVERSIZE);
    bg->setHeight(screenH * OVERSIZE);
    landBattleBG = GameAssets::convertToImage(*bg, section, "landBattleBG", BACKDROP_HOUR, BACKDROP_HOUR);
    bottomCentrePivot(*landBattleBG);
    // Home 3 puts the lower edge 6 below the stage's bottom; home 2, which is not grounded, puts
    // it 356 below.
    landBattleBG->setPosition(GlobalVars::stageWC, GlobalVars::stageH + BACKDROP_DROP +
                                                       (groundedBackdrop(home) ? 0 : BACKDROP_LOW));
    // Taking the arena's own index slips the backdrop in directly behind it, so the floor and
    // fighters are drawn over it.
    addChildAt(landBattleBG, getChildIndex(arena.get()));
    // The backdrop brings its own sky and sun: the phase's sky would show a
    // second sun above it, and a seam where the two skies meet. The
    // backdrop's sky goes on up to the screen's top instead.
    if (sky) sky->setVisible(false);
    SceneBands::skyAbove(*landBattleBG, (app ? app->viewport().screenTop() : 0) - y() - BAND_ROOM);
}

void CaptainBattle::addGround() {
    GameDataObject* game = RunningGame::game();
    groundY = GlobalVars::stageH - GROUND_RISE;
    auto ground = platform::AssetLibrary::create("DuelMidgroundMC");
    int frame = 1;
    if (colossusDuel && game && game->arenaHeroGladiator && game->arenaVillainGladiator) {
        // Frame 1 is the floor of a bout, so the colossus floors start one later: an opponent with
        // characterNum 4 gets frame 5, while his troopB soldiers go to frame 4.
        frame = game->arenaVillainGladiator->characterNum + 1;
        ground->gotoAndStop(frame);
        for (int i = 1; i <= TROOP_PARTS; ++i) {
            if (platform::Clip* a = ground->part("troopA" + std::to_string(i)))
                a->gotoAndStop(game->arenaHeroGladiator->characterNum);
            if (platform::Clip* b = ground->part("troopB" + std::to_string(i)))
                b->gotoAndStop(game->arenaVillainGladiator->characterNum);
        }
    }
    ground->gotoAndStop(frame);
    midground = GameAssets::convertToImage(*ground, section, "midground", frame, frame);
    bottomCentrePivot(*midground);
    // The floor's lower edge lies 10 below the stage's bottom, while groundY, from which the
    // fighters are placed, lies 20 above it.
    midground->setPosition(0, GlobalVars::stageH + GROUND_DROP);
    arena->addChild(midground);
    // On a display taller than the stage the floor goes on down to the screen's bottom.
    if (const auto* app = platform::App::current())
        SceneBands::groundBelow(*midground, app->viewport().screenBottom() + BAND_ROOM);
}

void CaptainBattle::addFighters() {
    GameDataObject* game = RunningGame::game();
    // Without both leaders no Dueler is made; firstTurn, updateSpecials and removeAssets therefore
    // test the fighters before using them.
    if (!game || !game->arenaHeroGladiator || !game->arenaVillainGladiator) return;
    // Every colossus of our art has its feet at the same depth of its
    // picture, so all stand at one height: a lift for one of them would
    // leave him floating above the floor. Both floors stand high enough
    // that the fighters' feet keep clear of the command bar below them.
    auto standHeight = [this](const SailorObject&) { return colossusDuel ? COLOSSUS_STAND : BOUT_STAND; };
    heroCharacter = std::make_shared<Dueler>(game->arenaHeroGladiator);
    // They start 110 to either side of the arena's origin. A bout puts them at groundY - 320,
    // which is 340 above the stage's bottom; a colossus duel at groundY - 280.
    heroCharacter->setPosition(-forcedCombatDistance, groundY - standHeight(*game->arenaHeroGladiator));
    villainCharacter = std::make_shared<Dueler>(game->arenaVillainGladiator);
    villainCharacter->setPosition(forcedCombatDistance, groundY - standHeight(*game->arenaVillainGladiator));
    arena->addChild(heroCharacter);
    arena->addChild(villainCharacter);
    // Each fighter is handed the other, so both must exist and be in place before either is
    // initialised.
    heroCharacter->initDueler(villainCharacter);
    villainCharacter->initDueler(heroCharacter);
}

// ---- Before the fight ----

void CaptainBattle::showInstructions() {
    auto card = platform::AssetLibrary::create("InstructionsMC");
    card->gotoAndStop(2);
    // The words must be set before the card is turned into an image, which is a picture of the
    // clip as it stands at that moment.
    DeviceWords::onClip(*card);
    instructionsPanel = GameAssets::convertToImage(*card, section, "instructions", 2, 2);
    centrePivot(*instructionsPanel);
    instructionsPanel->setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    addChild(instructionsPanel);
    platform::Tween::from(*instructionsPanel, INSTRUCTIONS_S,
                          {{"alpha", 0}, {"scaleX", 1.2}, {"scaleY", 1.2}}, "easeOutQuint")
        ->owner(lifeToken())
        .onComplete([this] {
            // The button is made only when the card has finished coming in, so the fight cannot be
            // begun during those 0.5 s.
            buttonReady = std::make_shared<twsBtn>(
                Buttons::BUTTON_BLANK, "Begin", [this](const platform::Touch& t) { clickHandler(t); },
                Buttons::TYPE_RECTANGLE, ButtonTransitions::BOUNCE_IN);
            buttonReady->setName("buttonReady");
            buttonReady->setPosition(GlobalVars::stageWC, GlobalVars::stageHC + BEGIN_BELOW_CENTRE);
            addChild(buttonReady);
        });
}

void CaptainBattle::showTitleArt() {
    // Silence comes first: run after the "reverseWind" call at the end of this method, it would
    // cut that sound off too.
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopAllSounds();
    auto logo = platform::AssetLibrary::create("GreatestLogoMC");
    greatestLogo = GameAssets::convertToImage(*logo, section, "greatestLogo", 1, 1);
    centrePivot(*greatestLogo);
    greatestLogo->setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    greatestLogo->setScale(0);
    addChild(greatestLogo);
    // The logo grows from nothing to three times its size while it fades. With the 0.2 s delay and
    // 4 s of tween, startFight comes about 4.2 s after the call, and the first turn half a second
    // later.
    platform::Tween::to(*greatestLogo, TITLE_S,
                        {{"scaleX", TITLE_SCALE}, {"scaleY", TITLE_SCALE}, {"alpha", 0}}, "easeInOutQuint")
        ->delay(TITLE_DELAY_S)
        .owner(lifeToken())
        .onComplete([this] {
            if (GlobalVars::musicManager)
                GlobalVars::musicManager->changeGameMusic(MusicManager::THEME_OLD_SCHOOL_ROCK, MUSIC_PLAYS, 1,
                                                          MUSIC_FADE_S, true);
            if (greatestLogo) greatestLogo->removeFromParent(true);
            greatestLogo = nullptr;
            // The logo is shown once per duel, so its textures are freed as soon as the image has
            // left the stage.
            TexturePack::deleteTexturePack(section, "greatestLogo");
            startFight();
        });
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound("reverseWind");
}

void CaptainBattle::clickHandler(const platform::Touch& touch) {
    auto target = touch.target.lock();
    const platform::DisplayObject* pressed = target ? target.get() : nullptr;
    // The touch may land on something inside the button, so the search climbs through the parents
    // until it meets the button or runs out. With no button it runs out, and the press is ignored.
    while (pressed && pressed != buttonReady.get())
        pressed = pressed->parent();
    if (!pressed || !buttonReady || buttonReady->name() != "buttonReady") return;
    auto button = buttonReady;
    // The field is emptied before the fight starts, so a second press finds no button and
    // startFight is not run twice. The local pointer keeps the button alive while its own press is
    // being handled.
    buttonReady = nullptr;
    button->removeFromParent(true);
    startFight();
}

// ---- The fight ----

void CaptainBattle::startFight() {
    if (instructionsPanel) instructionsPanel->removeFromParent(true);
    instructionsPanel = nullptr;
    if (heroCharacter) heroCharacter->beginArriving();
    if (villainCharacter) villainCharacter->beginArriving();
    // Half a second passes between the start of the arrival and the first turn; the timer is kept
    // in a field so that removeAssets can cancel it.
    firstTurnTimer_ = platform::Timer::once(FIRST_TURN_MS, lifeToken(), [this] { firstTurn(); });
}

void CaptainBattle::firstTurn() {
    if (!heroCharacter || !villainCharacter) return;
    // This makes it round 1, before either fighter is told that a round begins.
    updateRound();
    heroCharacter->beginRound();
    villainCharacter->beginRound();
    beginHeroAttack();
}

void CaptainBattle::updateRound() {
    ++currentRound;
    // The info text stays for rounds 1 to 4 and is taken down as round 5 starts.
    if (currentRound > INFO_TEXT_ROUNDS && GlobalVars::worldMenu) GlobalVars::worldMenu->killInfoText();
}

void CaptainBattle::beginHeroAttack() {
    // A move may still be playing out when the duel is decided; this test keeps it from opening
    // another turn.
    if (battleOver) return;
    battlePhase = PHASE_HERO_ATTACK;
    if (DuelButtonsPanel* b = bar()) {
        // The bar keeps its own copy of the phase, set here before its buttons are woken.
        b->battlePhase = PHASE_HERO_ATTACK;
        b->activateButtons();
    }
}

void CaptainBattle::beginHeroDefend() {
    if (battleOver) return;
    battlePhase = PHASE_HERO_DEFEND;
    if (DuelButtonsPanel* b = bar()) b->battlePhase = PHASE_HERO_DEFEND;
    // The bar learns of the phase, but its buttons are not activated from here; the opponent's
    // choice of move drives this half of the round.
    if (villainCharacter) villainCharacter->doComputerAI();
}

// ---- The end ----

void CaptainBattle::doBattleOver(bool won) {
    // One end per duel, whichever way a fighter left the fight.
    if (battleOver) return;
    // Set before anything else is called, so that a turn or a second ending set off from below
    // finds the duel closed.
    battleOver = true;
    victory = won;
    if (DuelButtonsPanel* b = bar()) b->setupEndBattlePanel(won);
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->overlayPanel)
        GlobalVars::worldMenu->overlayPanel->killBattleScrolls();
    GameDataObject* game = RunningGame::game();
    if (colossusDuel) {
        if (GlobalVars::musicManager) GlobalVars::musicManager->fadeOutGameMusic();
        const auto& winner = won ? game->arenaHeroGladiator : game->arenaVillainGladiator;
        if (winner && GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(winner->colossusSound);
    } else if (GlobalVars::voiceOn && GlobalVars::gameSounds) {
        GlobalVars::gameSounds->playSound(won ? "YouHaveWonTheDuel1" : "YouHaveLostTheDuel1");
    }
    // Win or lose, the player's leader is marked alive again: falling in a duel does not cost the
    // player his leader.
    if (game && game->myCaptainObject) game->myCaptainObject->isAlive = true;
    handBackTimer_ = platform::Timer::once(HAND_BACK_MS, lifeToken(), [this] { handBack(); });
}

void CaptainBattle::handBack() {
    // Ending the phase or moving the tournament on may drop the last outside hold on this object,
    // and removeAssets and killMe still have to run on it.
    auto keep = std::static_pointer_cast<CaptainBattle>(shared_from_this());
    GameDataObject* game = RunningGame::game();
    if (colossusDuel) {
        if (game && game->battleResultObj) {
            // The result is written before endCurrentPhase, so whatever runs next finds it
            // complete.
            game->battleResultObj->battleComplete = true;
            game->battleResultObj->battleWonByPlayer = victory;
        }
        if (GlobalVars::worldMenu) GlobalVars::worldMenu->endCurrentPhase(GamePhases::SAIL);
    } else if (game) {
        // The player's points go first: a win passes 9 and 3, a loss 3 and 9.
        game->continueTournament(victory, victory ? WINNER_POINTS : LOSER_POINTS,
                                 victory ? LOSER_POINTS : WINNER_POINTS);
    }
    removeAssets();
    killMe();
}

// ---- Every frame ----

void CaptainBattle::updateSpecials() {
    // The camera goes first, so it follows the fighters from where they stood before this frame's
    // update.
    moveCamera();
    if (heroCharacter) heroCharacter->update();
    if (villainCharacter) villainCharacter->update();
}

void CaptainBattle::moveCamera() {
    if (!heroCharacter || !villainCharacter || !arena) return;
    // m is the midpoint between the fighters inside the arena and s the same point outside it.
    // Each frame closes a fifth of the gap between s and the stage's centre: with the arena at
    // stageWC and fighters at -110 and 310, m is 100 and the arena moves 20 left, then 16 in the
    // next frame if they stand still.
    const double m = (heroCharacter->x() + villainCharacter->x()) / 2;
    const double s = arena->x() + m;
    double ax = arena->x();
    if (s > GlobalVars::stageWC)
        ax -= (s - GlobalVars::stageWC) * scrollSpeed;
    else if (s < GlobalVars::stageWC)
        ax += (GlobalVars::stageWC - s) * scrollSpeed;
    // The limits hold the arena's x itself, so near the end of the floor the midpoint may stay off
    // centre.
    if (GlobalVars::runFullScreen)
        ax = std::clamp(ax, CAMERA_MIN_FULL, CAMERA_MAX_FULL);
    else
        ax = std::clamp(ax, CAMERA_MIN_WINDOW, CAMERA_MAX_WINDOW);
    arena->setX(ax);
}

// ---- Tear-down ----

void CaptainBattle::removeAssets() {
    // A repeated call does nothing, so handBack's own call and a later tear-down do not clash.
    if (assetsRemoved_) return;
    assetsRemoved_ = true;
    firstTurnTimer_.cancel();
    handBackTimer_.cancel();
    for (auto* fighter : {&heroCharacter, &villainCharacter}) {
        if (!*fighter) continue;
        // The field is cleared before killMe, so code that looks at the phase during the fighter's
        // tear-down finds no half-dismantled fighter there.
        auto f = *fighter;
        *fighter = nullptr;
        f->killMe();
    }
    if (buttonReady) buttonReady->removeFromParent(true);
    buttonReady = nullptr;
    instructionsPanel = nullptr;
    greatestLogo = nullptr;
    landBattleBG = nullptr;
    midground = nullptr;
}
