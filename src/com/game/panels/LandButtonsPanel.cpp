// The command bar's life: set-up, the intro with its heading and portraits,
// the turn hook, the per-frame watchdog, the shut-down and the tear-down.
#include "com/game/panels/LandButtonsPanel.h"

#include <algorithm>
#include <cmath>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/InfoText.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {
constexpr double MOBILE_LEFT_MARGIN = 50;
constexpr int LONG_CHATTER = 20;

GameDataObject* game() {
    return GlobalVars::gameDataObject.get();
}
// Without a save object the bar behaves as in the campaign.
int gameMode() {
    return GlobalVars::saveGameObject ? GlobalVars::saveGameObject->gameMode : GameModes::CAMPAIGN;
}
double screenWidth() {
    auto* app = platform::App::current();
    return app ? app->viewport().screenWidthInStage() : GlobalVars::stageW;
}
OverlayPanel* host() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
}
bool isGarrisonSide(const SailorObject& s) {
    return s.isGarrison || s.isGarrisonCommander();
}
void centrePivot(platform::Image& image) {
    const platform::Rect b = image.localBounds();
    image.setPivotX(b.x + b.width / 2);
    image.setPivotY(b.y + b.height / 2);
}
} // namespace

LandButtonsPanel::LandButtonsPanel() {
    setName("LandButtonsPanel");
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (!arrived_) init();
        arrived_ = true;
    });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

// Gives a borrowed pointer, or null when there is no world menu or no battle. It is looked up
// afresh at each use, so callers test it each time and do not store it.
LandBattle* LandButtonsPanel::battle() const {
    const auto& hub = GlobalVars::worldMenu;
    return hub ? hub->landBattle.get() : nullptr;
}

void LandButtonsPanel::init() {
    const double w = screenWidth();
    // The bar's origin lies at the middle of the screen's width. A width of 1024 gives -512 and
    // 512, and on a mobile the left edge moves in by 50 to -462.
    leftX = int(-0.5 * w + (GlobalVars::isMobile ? MOBILE_LEFT_MARGIN : 0));
    rightX = int(0.5 * w);
    if (!buttonsContainer) {
        buttonsContainer = std::make_shared<platform::Sprite>();
        buttonsContainer->setName("buttonsContainer");
        addChild(buttonsContainer);
    }
    GameDataObject* g = game();
    if (gameMode() != GameModes::SURVIVAL && g) {
        isSiegeBattle = g->isSiegeBattle;
        siegeBroken = g->siegeBroken;
        // Once the walls are broken the bar treats the fight as a field battle, and further down
        // the player no longer counts as besieged either.
        if (siegeBroken) isSiegeBattle = false;
        playerBesieged = g->playerBeingInvaded;
        highDamage = battle() ? battle()->heroCatapultDamage : 0;
        // Half the damage, with halves rounded up: 25 gives 13 and 24 gives 12.
        lowDamage = int(std::floor(highDamage / 2.0 + 0.5));
    } else {
        isSiegeBattle = siegeBroken = false;
    }
    if (siegeBroken) playerBesieged = false;
    setupInitPanels();
    // The watch starts only after the first panels are set up. The listener stays registered from
    // then on, and clearing watching_ is what stops the checks.
    watching_ = true;
    addEventListener(platform::Event::ENTER_FRAME, lifeToken(), [this](platform::Event&) {
        if (watching_) checkCaptainsAlive();
    });
}

// ---- The intro ----

void LandButtonsPanel::setupInitPanels() {
    removePanels();
    buttonPhase = PHASE_INTRO;
    LandBattle* b = battle();
    if (!b) return;
    if (b->battlePhase != PHASE_PRE_BATTLE) {
        // Rebuilt by the host during the battle: only the way back to it.
        setY(y() - REBUILT_RAISE);
        activateButtons();
        return;
    }
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopAllSounds();
    const GameDataObject* g = game();
    // These battles skip setupBigHeading, and with it the chain of tweens that ends in gotoBattle.
    // Their start rests on the timer below.
    if (gameMode() == GameModes::SURVIVAL || (g && g->isColossusQuest)) {
        if (OverlayPanel* p = host()) p->animateBattleScrolls(true);
    } else {
        setupBigHeading();
    }
    drawFirstPageAhead();
    // The timer runs beside the heading's tweens and does not wait for them. It fires after 3 s,
    // about when the heading lands (2.5 s delay plus 0.5 s flight).
    beginTimer_ = platform::Timer::once(BEGIN_BATTLE_DELAY_MS, lifeToken(), [this] { beginBattle(); });
}

void LandButtonsPanel::drawFirstPageAhead() {
    // The first turn's orders, as the bar will offer them once the intro is
    // over: their buttons are drawn over the intro's frames, not on the one
    // that shows them. A guess gone wrong only draws on the spot as before.
    using Choices = LandButtonsPanelChoices;
    // Only this copy is moved on to the first turn. The bar's own buttonPhase stays at the intro.
    Choices::Inputs in = choiceInputs();
    in.buttonPhase = PHASE_PRIMARY;
    in.battlePhase = BattlePhases::TACTICAL;
    const Choices::Choice choice = Choices::choose(in);
    // Such a choice is not a row to draw yet: activateButtons answers it by changing the phase and
    // choosing again.
    if (choice.colossusStyles) return;
    for (const Choices::Button& wanted : choice.buttons)
        twsBtn::drawAhead(wanted.icon, wanted.label, wanted.type);
}

void LandButtonsPanel::beginBattle() {
    // A start already asked for (by a bar this one replaced) is not asked again.
    if (LandBattle* b = battle(); b && !b->battleBegun) b->beginBattle();
}

void LandButtonsPanel::setupBigHeading() {
    GameDataObject* g = game();
    if (!g) return;
    SailorObject* hero = g->playerCaptainObject ? g->playerCaptainObject.get() : g->myCaptainObject.get();
    SailorObject* enemy = g->computerCaptainObject.get();
    // The crews are counted before the texts are set, since the subheading below depends on
    // currentCrew.
    if (hero) hero->countCrew(false);
    if (enemy) enemy->countCrew(false);
    battleName = tomeOfKnowledge::getBattleName();
    const bool quick = gameMode() == GameModes::QUICK_BATTLE;
    // A quick battle names no place, so its heading leaves out locationName. The id is checked
    // against the list because the result record could point outside it.
    if (!quick && g->battleResultObj && g->oceanMap) {
        const int id = g->battleResultObj->provinceIdNum;
        const auto& islands = g->oceanMap->islands;
        if (id >= 0 && id < int(islands.size()) && islands[std::size_t(id)])
            locationName = islands[std::size_t(id)]->itemName;
    }
    const bool monster = enemy && enemy->isMonster;
    std::shared_ptr<platform::Clip> clip = platform::AssetLibrary::create("BigBattleHeadingMC");
    headingClip = clip;
    clip->gotoAndStop(monster ? 2 : 1);

    // The last row that applies names the battle.
    std::string heading;
    if (quick) {
        heading = g->isSiegeBattle ? "The Siege Begins!" : "We Salute You!";
    } else {
        // No space follows the "A", so battleName has to bring its own.
        heading = g->isSiegeBattle ? "The Siege of " + locationName + "."
                                   : "A" + battleName + " at " + locationName + "!";
    }
    if (monster) heading = "Monster Battle";
    if (g->currentQuestObject && g->currentQuestObject->finalBattle) heading = "The Battle for Kessary";
    clip->setText("gradientText.headingText", heading);

    if (hero) {
        // A leader with a crew of exactly 1 is shown by name, any other by title.
        clip->setText("subheadingTextA", hero->currentCrew == 1 ? hero->characterName : hero->characterTitle);
        if (platform::Clip* crest = clip->part("crestA")) tomeOfCharacters::setupCrest(*crest, *hero);
    }
    if (enemy) {
        if (monster) {
            clip->setText("subheadingTextB", enemy->characterName);
            clip->setText("bossTitle", enemy->characterTitle);
        } else if (isGarrisonSide(*enemy)) {
            clip->setText("subheadingTextB", enemy->characterTitle + " garrison");
        } else {
            clip->setText("subheadingTextB", enemy->characterTitle);
        }
        if (platform::Clip* crest = clip->part("crestB")) tomeOfCharacters::setupCrest(*crest, *enemy);
    }
    TexturePack::deleteTexturePack(section, "bigHeading");
    const int frame = clip->currentFrame();
    bigHeading = GameAssets::convertToImage(*clip, section, "bigHeading", frame, frame);
    bigHeading->setName("bigHeading");
    // With the pivot in the middle, HEADING_X and HEADING_Y place the heading's centre and not its
    // corner.
    centrePivot(*bigHeading);
    bigHeading->setPosition(HEADING_X, headingOffY());
    // With the siege broken the heading is not shown, yet its tween still runs, because the
    // tween's end is what leads on to tweenOutBigHeading and gotoBattle.
    if (!siegeBroken) addChild(bigHeading);
    platform::Tween::to(*bigHeading, HEADING_IN, {{"y", HEADING_Y}}, "easeOutBack")
        ->delay(INTRO_IN_DELAY)
        .owner(lifeToken())
        .onComplete([this] { tweenOutBigHeading(); });
    addCaptains();
}

void LandButtonsPanel::addCaptains() {
    GameDataObject* g = game();
    if (!g) return;
    SailorObject* hero = g->playerCaptainObject ? g->playerCaptainObject.get() : g->myCaptainObject.get();
    SailorObject* enemy = g->computerCaptainObject.get();
    const double w = screenWidth();
    // The portraits rest 350 to either side of the heading and wait at 0.8 of the screen's width.
    // On a width of 1024 that is 819.2 from the middle, about 307 beyond the edge at 512, which
    // leaves room for the picture itself.
    playerCaptainStartX = int(HEADING_X - CAPTAIN_OFFSET);
    computerCaptainStartX = int(HEADING_X + CAPTAIN_OFFSET);
    playerCaptainOffscreenX = HEADING_X - OFFSCREEN_SHARE * w;
    computerCaptainOffscreenX = HEADING_X + OFFSCREEN_SHARE * w;

    auto portrait = [&](const SailorObject& who, bool wizard) {
        auto clip = platform::AssetLibrary::create("BattleCaptainsAllMC");
        // Character numbers count from 0 and frames from 1, so character 0 is on frame 1.
        clip->gotoAndStop(who.characterNum + 1);
        clip->setScale(CAPTAIN_SCALE);
        if (platform::Clip* wiz = clip->part("wizard")) {
            wiz->setVisible(wizard);
            wiz->gotoAndStop(who.alignmentNum);
        }
        return clip;
    };
    if (hero) {
        auto clip = portrait(*hero, g->playerWizardInBattle);
        TexturePack::deleteTexturePack(section, "captainA");
        captainA = GameAssets::convertToImage(*clip, section, "captainA", clip->currentFrame(),
                                              clip->currentFrame());
        captainA->setName("captainA");
        captainA->setPosition(playerCaptainOffscreenX, CAPTAIN_Y);
    }
    // A garrison has no portrait. captainB then stays empty, and the later steps test for that.
    if (enemy && !isGarrisonSide(*enemy)) {
        std::unique_ptr<platform::Clip> clip;
        if (enemy->isMonster) {
            clip = platform::AssetLibrary::create("LandMonstersMC");
            clip->gotoAndStop(enemy->monsterType);
            clip->setScale(CAPTAIN_SCALE);
        } else {
            clip = portrait(*enemy, g->computerWizardInBattle);
        }
        TexturePack::deleteTexturePack(section, "captainB");
        captainB = GameAssets::convertToImage(*clip, section, "captainB", clip->currentFrame(),
                                              clip->currentFrame());
        captainB->setName("captainB");
        // Only a monster's picture is centred. The mirroring below turns about the pivot, so the
        // pivot decides where the flipped picture comes to lie.
        if (enemy->isMonster) centrePivot(*captainB);
        captainB->setScaleX(-1); // faces the player's leader
        captainB->setPosition(computerCaptainOffscreenX, CAPTAIN_Y);
    }
    for (auto* pic : {&captainA, &captainB}) {
        if (!*pic) continue;
        // As with the heading, a broken siege keeps the portraits off the stage while their tweens
        // run on.
        if (!siegeBroken) addChild(*pic);
        // The loop holds the members' addresses, so comparing them tells the player's side from
        // the computer's.
        const double to = pic == &captainA ? playerCaptainStartX : computerCaptainStartX;
        platform::Tween::to(**pic, CAPTAIN_IN, {{"x", to}}, "easeOutSine")
            ->delay(INTRO_IN_DELAY)
            .owner(lifeToken());
    }
}

// Takes the higher of two places, the smaller y. For a heading 250 tall, a screen top at -500
// gives -750, so -800 is used; a top at -700 gives -950, which is used instead. Off the stage
// there is no screen top to convert, and the constant serves alone.
double LandButtonsPanel::headingOffY() const {
    auto* app = platform::App::current();
    if (!bigHeading || !app || !onStage()) return HEADING_OFF_Y;
    const platform::Point top = globalToLocal({0, app->viewport().screenTop()});
    return std::min(HEADING_OFF_Y, top.y - bigHeading->height());
}

// Runs when the heading has landed. Heading and portraits hold for 2 s and then leave, and the end
// of the player's portrait's 1 s exit calls gotoBattle. That is about 6 s after the intro began (3
// + 2 + 1). Without that portrait there is no tween to wait for, so gotoBattle follows at once.
void LandButtonsPanel::tweenOutBigHeading() {
    if (bigHeading)
        platform::Tween::to(*bigHeading, HEADING_OUT, {{"y", headingOffY()}}, "easeInBack")
            ->delay(HEADING_HOLD)
            .owner(lifeToken());
    if (captainB)
        platform::Tween::to(*captainB, CAPTAIN_OUT, {{"x", computerCaptainOffscreenX}}, "easeOutBack")
            ->delay(HEADING_HOLD)
            .owner(lifeToken());
    if (captainA)
        platform::Tween::to(*captainA, CAPTAIN_OUT, {{"x", playerCaptainOffscreenX}}, "easeOutBack")
            ->delay(HEADING_HOLD)
            .owner(lifeToken())
            .onComplete([this] { gotoBattle(); });
    else
        gotoBattle();
}

// ---- The turn hook ----

void LandButtonsPanel::setupMiniPanel() {
    ++miniPanelBuilds;
    // The old row and a heading still on show go first, and the phase is set before
    // activateButtons, which reads it to choose the row.
    removePanels();
    buttonPhase = PHASE_PRIMARY;
    activateButtons();
    const GameDataObject* g = game();
    const int enemyNumber = g && g->computerCaptainObject ? g->computerCaptainObject->characterNum : 0;
    const std::string line = tomeOfKnowledge::getRandomChatter("battle", enemyNumber);
    // A chatter line measuring 20 or more gets the bubble's second frame, one of 19 the first.
    showEnemyOrders(line, InfoText::textLength(line) >= LONG_CHATTER ? 2 : 1);
}

// ---- The watchdog ----

void LandButtonsPanel::checkCaptainsAlive() {
    if (auto* app = platform::App::current()) app->setCursor(GamePortal::CUSTOM_CURSOR);
    // Two separate counts: checkCounter times the test for living troops, checkCounter2 the test
    // for a stalled turn. Each is reset only by its own test.
    ++checkCounter;
    ++checkCounter2;
    LandBattle* b = battle();
    if (!b) return;
    maxForce = b->battlePhase == PHASE_TACTICAL ? TACTICAL_STRIKE_FRAMES : STRIKE_FRAMES;
    auto offered = [this] { return buttonsContainer ? buttonsContainer->numChildren() : 0; };
    // Between the stall tests the number is refreshed every 10 frames. It counts the container's
    // children only, so a button placed on the bar itself does not show up in it.
    if (checkCounter2 % BUTTON_COUNT_FRAMES == 0) totalButtons = offered();
    if (checkCounter2 >= maxForce && !b->battleIsOver) {
        checkCounter2 = 0;
        totalButtons = offered();
        if (totalButtons == 0 && !b->testingLuck) {
            // An empty row is one strike, and the tenth pushes the battle on: 10 times 200 frames,
            // or 10 times 900 in the tactical phase. A test that finds buttons adds no strike but
            // does not clear the count either; activateButtons does that when it goes on to build
            // a row.
            ++forceEndTurn;
            if (forceEndTurn >= STRIKES_TO_PUSH) {
                forceEndTurn = 0;
                b->doNextBattleStage();
                // Leaves at once, so the battle pointer is not used again after the stage has
                // changed. A due end test waits for the next frame, as its counter keeps its
                // value.
                return;
            }
        }
    }
    // The comparison is strict, so the test runs on the 121st frame.
    if (checkCounter > END_TEST_FRAMES) {
        checkCounter = 0;
        if (!b->areAnyTroopsAreAlive()) {
            // The watch stops first, so this branch cannot start a second timer. The bar shuts at
            // once, and the battle is asked 2 s later whether it goes on.
            watching_ = false;
            doShutDownPanel();
            endCheckTimer_ = platform::Timer::once(DELAYED_END_CHECK_MS, lifeToken(),
                                                   [this] { delayCheckBattleStillGoingOn(); });
        }
    }
}

void LandButtonsPanel::delayCheckBattleStillGoingOn() {
    if (LandBattle* b = battle()) b->checkBattleStillGoing();
}

void LandButtonsPanel::doShutDownPanel() {
    // The flag makes activateButtons return before it builds, so a later call cannot bring the row
    // back.
    shutDownPanel = true;
    deactivateButtons();
}

// ---- Clean-up ----

void LandButtonsPanel::removeBigPanel() {
    if (!bigHeading) return;
    // The tween works on this image, so it is ended before the image is let go. The texture goes
    // last, when the bar no longer holds the picture.
    platform::Tween::killTweensOf(bigHeading.get());
    bigHeading->removeFromParent(true);
    bigHeading = nullptr;
    TexturePack::deleteTexturePack(section, "bigHeading");
}

void LandButtonsPanel::removePanels() {
    deactivateButtons();
    removeBigPanel();
}

void LandButtonsPanel::killMe() {
    if (tornDown_) return;
    tornDown_ = true;
    auto keep = weak_from_this().lock();
    removeBigPanel();
    // This calls removeBigPanel a second time, which finds no heading and returns.
    removePanels();
    watching_ = false;
    // A bar that a rebuild has replaced starts nothing and says nothing more.
    beginTimer_.cancel();
    endCheckTimer_.cancel();
    timers_.clear();
    // Tweens are ended while the pictures still exist; the children are removed and the pointers
    // cleared only afterwards.
    for (auto* pic : {&captainA, &captainB, &speechBubble, &enemyOrdersBubble})
        if (*pic) platform::Tween::killTweensOf(pic->get());
    removeEventListeners();
    removeChildren(0, -1, true);
    captainA = captainB = speechBubble = enemyOrdersBubble = nullptr;
    buttonsContainer = nullptr;
    // The section's textures are dropped after the pictures drawn from them have been released.
    TexturePack::deleteTexturePack(section);
    removeFromParent(true);
}
