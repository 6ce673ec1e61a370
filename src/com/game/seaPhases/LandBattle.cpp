/*
 * Builds a land battle from the campaign's state and takes it down again. initSpecials settles the
 * kind of battle, the sides, the wall strengths and the field picture, then the opponent, and
 * hands over to finalizeSpecials, which records the starting armies and has the scene and the loss
 * panels built. The order matters, because the later steps read the flags and leaders that the
 * earlier ones set. removeAssets first silences the timers and luck rolls, then lets go of
 * figures, props and textures.
 */
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/Special.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/SceneBands.h"
#include "com/game/panels/DeathStatsPanel.h"
#include "com/game/seaItems/BoilingOil.h"
#include "com/game/seaPhases/ArmyMuster.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfIslands.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/runtime/App.h"

namespace {
constexpr int LAND_MONSTER_LEVEL = 50;
constexpr int SURVIVAL_GARRISON_HEALTH = 5;
constexpr int FINAL_BATTLE_HOUR = 23;
constexpr int BATTLE_PICTURES = 15;
constexpr int LEADER_OF_THE_CLOUDS = 10;
// The field is drawn a tenth larger than the screen: a screen 1000 units wide gets a picture of
// 1100.
constexpr double FIELD_OVERSIZE = 1.1;
constexpr double FIRST_PICTURE_FG_HEIGHT = 1.01;

platform::App& app() {
    return *platform::App::current();
}
// Needs gameDataObject to exist. initSpecials checks for it before its first call; the other
// set-up methods rely on that check.
GameDataObject& game() {
    return *GlobalVars::gameDataObject;
}
// Without a save the battle counts as a campaign one.
int gameMode() {
    return GlobalVars::saveGameObject ? GlobalVars::saveGameObject->gameMode : GameModes::CAMPAIGN;
}
} // namespace

// Raising the shared counter gives each battle a number of its own, by which removeAssets can
// close this battle's luck rolls and no others.
LandBattle::LandBattle() : battleSerial(++GlobalVars::landBattlesOpened) {
    setName("LandBattle");
}

LandBattle::~LandBattle() = default;

// The callback is bound to battleLife_, not to the phase's own life, so ending that one token in
// removeAssets stops every delayed step together.
void LandBattle::later(double ms, std::function<void()> fn) {
    timers_.push_back(platform::Timer::once(ms, battleLife_.token(), std::move(fn)));
}

// The computer's leader attacks only when the player is besieged; otherwise it is the player's
// own. The answer depends on playerBesieged being set already, and the pointer may be null.
SailorObject* LandBattle::attacker() const {
    auto& g = game();
    return (playerBesieged ? g.computerCaptainObject : g.myCaptainObject).get();
}

SailorObject* LandBattle::defender() const {
    auto& g = game();
    return (playerBesieged ? g.myCaptainObject : g.computerCaptainObject).get();
}

void LandBattle::initSpecials() {
    battlePhase = BattlePhases::PRE_BATTLE;
    TexturePack::deleteTexturePack(section, BG_SEQUENCE);
    if (!GlobalVars::gameDataObject) return;
    GameDataObject& g = game();

    g.battleInProgress = true;
    g.playerCaptainObject = g.myCaptainObject;
    if (g.playerCaptainObject) g.playerCaptainObject->changeEssence(g.playerCaptainObject->maxEssence);
    if (g.computerCaptainObject) g.computerCaptainObject->changeEssence(g.computerCaptainObject->maxEssence);
    g.enemyCaptainObject = g.computerCaptainObject;

    SailorObject* computer = g.computerCaptainObject.get();
    // The computer's leader pays 3 laurels for a wizard: with 5 he has one and keeps 2, with 2 he
    // goes without. A garrison never buys one.
    if (computer && computer->laurels >= 3 && !computer->isGarrison) {
        computer->changeLaurels(-3);
        g.computerWizardInBattle = true;
    }
    const bool finalBattle = g.currentQuestObject && g.currentQuestObject->finalBattle;
    // Both sides get a wizard here whatever their laurels; a computer leader who could pay has
    // still paid above.
    if (finalBattle) {
        g.playerWizardInBattle = true;
        g.computerWizardInBattle = true;
    }

    const bool survival = gameMode() == GameModes::SURVIVAL;
    isSiegeBattle = g.isSiegeBattle;
    siegeBroken = g.siegeBroken;
    // A broken siege is fought as an open battle, and survival knows neither kind, so from here on
    // at most one of the two flags is true.
    if (siegeBroken) isSiegeBattle = false;
    if (survival) isSiegeBattle = siegeBroken = false;

    playerBesieged = false;
    if (isSiegeBattle) {
        // Must be set before attacker() is asked, since that picks the side by this flag.
        playerBesieged = g.playerBeingInvaded;
        SailorObject* att = attacker();
        maxLandCatapults = att ? att->catapults : 0;
    }

    if (!g.currentCaptainObject) g.currentCaptainObject = g.myCaptainObject;
    // The side whose captain is on turn in the campaign goes second: if that is the player, or
    // nobody was set, the computer goes first. A siege overrides this and always lets the player
    // begin.
    playerGoesFirst = g.currentCaptainObject != g.myCaptainObject;
    if (isSiegeBattle) playerGoesFirst = true;

    if (isSiegeBattle && !siegeBroken) {
        SailorObject* att = attacker();
        // For an attacker of level 4 this is 50 + 5 * 4 = 70, so each side wall gets 70 and the
        // middle one 140. Without an attacker the level counts as 0, which gives 50 and 100.
        const int ws = WALL_BASE + WALL_PER_LEVEL * (att ? att->characterLevel : 0);
        leftWallStrength = rightWallStrength = leftWallStrengthMax = rightWallStrengthMax = ws;
        middleWallStrength = middleWallStrengthMax = 2 * ws;
    }

    if (gameMode() == GameModes::QUICK_BATTLE) {
        bgFrame = g.quickBattleSelectedBattlefield;
    } else if (survival) {
        bgFrame = snippets::randomBetween(1, BATTLE_PICTURES, RandomStreams::cosmetic());
    } else if (finalBattle) {
        // Changes the shared clock, not just this battle's view of it; createIsland then reads the
        // hour to pick the background frame.
        tomeOfTime::currentHour = FINAL_BATTLE_HOUR;
        bgFrame = tomeOfIslands::BG_TOWN;
    } else {
        // Without a battle result province 0 is used. A number outside the list, or an empty place
        // in it, leaves bgFrame at its present value.
        const int id = g.battleResultObj ? g.battleResultObj->provinceIdNum : 0;
        // Without an ocean map this is an empty list, and the const reference keeps the temporary
        // alive for the checks below.
        const auto& islands = g.oceanMap ? g.oceanMap->islands : std::vector<std::shared_ptr<SeaObject>>{};
        if (id >= 0 && id < int(islands.size()) && islands[std::size_t(id)])
            bgFrame = islands[std::size_t(id)]->bgFrame;
    }

    createBackground(false, true);

    if (survival) {
        if (g.landMonsterBattle > 0)
            computerLeaderInBattle = true;
        else
            g.getSurvivalCaptain(g.survivalEnemyCaptainNum);
        g.setSurvivalArmies();
        // Read only after the two survival calls have run, so the battle takes whichever opponent
        // they leave in enemyCaptainObject.
        g.computerCaptainObject = g.enemyCaptainObject;
        if (SailorObject* opponent = g.computerCaptainObject.get()) {
            // Drawn while the last round's opponent was still the computer's
            // leader, the new one took that leader as his own; it is gone now.
            opponent->myCaptainObject = opponent;
            // A garrison opponent gets 5 as both its current and its greatest health, so it starts
            // unhurt but weak.
            if (opponent->isGarrison || opponent->isGarrisonCommander())
                opponent->currentHealth = opponent->maxHealth = SURVIVAL_GARRISON_HEALTH;
            if (g.survivalCurrentRound == 0) opponent->spellsArray.emplace();
        }
    } else if (g.landMonsterBattle > 0) {
        setupLandMonster(g.landMonsterBattle);
    }
    finalizeSpecials();
}

// Puts a monster in place of the computer's leader as an army of one. It has to run before
// finalizeSpecials, which takes the enemy's starting numbers from that leader.
void LandBattle::setupLandMonster(int mNum) {
    computerLeaderInBattle = true;
    auto monster = std::make_shared<SailorObject>(mNum, CharacterTypes::LAND_MONSTER);
    monster->isMonster = true;
    monster->currentCrew = 1;
    monster->characterLevel = LAND_MONSTER_LEVEL;
    monster->setupMonster();
    game().computerCaptainObject = monster;
}

void LandBattle::finalizeSpecials() {
    GameDataObject& g = game();
    const bool survival = gameMode() == GameModes::SURVIVAL;
    SailorObject* hero = g.myCaptainObject.get();
    SailorObject* enemy = g.computerCaptainObject.get();
    // The muster comes before the counts below, so that any change it makes to an army is part of
    // the starting numbers. Survival skips it, having set its armies already.
    if (!survival) {
        if (hero) ArmyMuster::atTheCap(*hero, g.battleResultObj.get());
        if (enemy) ArmyMuster::atTheCap(*enemy, g.battleResultObj.get());
    }
    // The starting numbers are kept apart from the live ones, which change as soldiers fall. A
    // side without a leader keeps its zeros.
    if (hero) {
        heroTroopsStartedBattle = hero->currentCrew;
        heroLightTroopsStartedBattle = hero->troopsLight;
        heroHeavyTroopsStartedBattle = hero->troopsHeavy;
        heroRangedTroopsStartedBattle = hero->troopsRanged;
        heroCavalryTroopsStartedBattle = hero->troopsCavalry;
        heroColossusTroopsStartedBattle = hero->troopsColossus;
    }
    if (enemy) {
        enemyTroopsStartedBattle = enemy->currentCrew;
        enemyLightTroopsStartedBattle = enemy->troopsLight;
        enemyHeavyTroopsStartedBattle = enemy->troopsHeavy;
        enemyRangedTroopsStartedBattle = enemy->troopsRanged;
        enemyCavalryTroopsStartedBattle = enemy->troopsCavalry;
        enemyColossusTroopsStartedBattle = enemy->troopsColossus;
    }
    if (!survival && hero && enemy) hero->addToEnemies(enemy->characterNum);

    // Comes before the panels, because children added later are drawn in front.
    createIsland();
    addDeathStatsPanels();
    landX = x();
    landY = y();
    if (siegeBroken && GlobalVars::currentMenu) GlobalVars::currentMenu->addTheBlackQuad(true);

    const bool bothOnField = isSiegeBattle || siegeBroken;
    // A side of exactly one has only its leader to send, so he starts on the field; in a siege or
    // after a broken one both leaders do. Nothing is set back to false here, so a flag raised
    // earlier for a monster stands.
    if (heroTroopsStartedBattle == 1 || bothOnField) playerLeaderInBattle = true;
    if (enemyTroopsStartedBattle == 1 || bothOnField) computerLeaderInBattle = true;
    app().setCursor(GamePortal::CUSTOM_CURSOR);
}

// Adds the pictures from back to front: field, sand, wizards, armies, castle and catapults, then
// the foreground. Changing the order of these steps changes what covers what.
void LandBattle::createIsland() {
    GameDataObject& g = game();
    const auto view = app().viewport();
    const double screenW = view.screenWidthInStage();
    const double screenH = view.screenBottom() - view.screenTop();
    // 312 units from the screen's left edge, or 362 on mobile. It is measured from the screen and
    // not the stage, as the two edges can differ.
    infoX = int(view.screenLeft() + 312 + (GlobalVars::isMobile ? 50 : 0));
    infoY = 192; // from the stage's top
    centerPointX = GlobalVars::stageWC;
    centerPointY = GlobalVars::stageHC;

    auto bg = platform::AssetLibrary::create("LandBattleBackgroundMC");
    const bool clouds =
        (g.myCaptainObject && g.myCaptainObject->characterNum == LEADER_OF_THE_CLOUDS) ||
        (g.computerCaptainObject && g.computerCaptainObject->characterNum == LEADER_OF_THE_CLOUDS);
    if (platform::Clip* c = bg->part("antaresClouds")) c->setVisible(clouds);
    // Two choices meet in one picture: the hour picks the frame of the whole background, and
    // bgFrame picks the battlefield inside its sky part.
    bg->gotoAndStop(tomeOfTime::currentHour);
    if (platform::Clip* sky = bg->part("skyBG")) {
        sky->gotoAndStop(bgFrame);
        if (platform::Clip* stones = sky->part("cobblestones")) {
            stones->gotoAndStop(2);
            // The stones show only when the siege has been broken.
            stones->setVisible(siegeBroken);
        }
    }
    bg->setWidth(screenW * FIELD_OVERSIZE);
    bg->setHeight(screenH * FIELD_OVERSIZE);
    areaBG = GameAssets::convertToImage(*bg, section, BG_SEQUENCE, tomeOfTime::currentHour,
                                        tomeOfTime::currentHour);
    // The pivot is the middle of the lower edge, so the position below fixes the bottom of the
    // field, 6 units under the stage's, and any extra height goes upward.
    areaBG->setPivotX(areaBG->localBounds().width / 2);
    areaBG->setPivotY(areaBG->localBounds().height);
    areaBG->setPosition(GlobalVars::stageWC, GlobalVars::stageH + 6);
    addChild(areaBG);
    // On a display taller than the stage the field goes on to the screen's edges.
    SceneBands::skyAbove(*areaBG, view.screenTop() - y() - BAND_ROOM);
    SceneBands::groundBelow(*areaBG, view.screenBottom() - y() + BAND_ROOM);

    const int sandW = int(screenW), sandH = int(screenH);
    // A transparent layer over the field and under the figures, the size of the screen in whole
    // stage units. Its image takes no touches, so it does not block what lies beneath.
    sandTexture = std::make_shared<platform::RenderTexture>(sandW, sandH);
    sandImage = addChild(std::make_shared<platform::Image>(sandTexture->texture()));
    sandImage->setPosition(0, 0);
    sandImage->setTouchable(false);
    // Not added to the stage. With the erase blend mode, drawing it into a texture takes away what
    // is there instead of painting white.
    sandFadeTexture = std::make_shared<platform::Quad>(sandW, sandH, 0xFFFFFF);
    sandFadeTexture->setBlendMode(platform::BlendMode::Erase);

    addWizards();
    addSailors();
    // Only a siege still being fought has a castle and catapults; after a broken siege the armies
    // meet in the open.
    if (isSiegeBattle && !siegeBroken) {
        addCastle();
        addCatapults();
    }

    auto fg = platform::AssetLibrary::create("LandBattleFGMC");
    fg->gotoAndStop(bgFrame);
    fg->setWidth(screenW * FIELD_OVERSIZE);
    // Only picture 1 has its height fitted to the screen; the others keep the height they were
    // drawn with.
    if (bgFrame == 1) fg->setHeight(screenH * FIRST_PICTURE_FG_HEIGHT);
    areaFG = GameAssets::convertToImage(*fg, section, FG_SEQUENCE, bgFrame, bgFrame);
    areaFG->setPivotX(areaFG->localBounds().width / 2);
    // Uses the field's height, not its own, so that the two pictures line up at the top and not at
    // the bottom. With both at normal scale the foreground's top lies 2 units above the field's,
    // from the offsets 4 and 6. It therefore needs areaBG to be built already.
    areaFG->setPivotY(areaBG->height());
    areaFG->setPosition(GlobalVars::stageWC, GlobalVars::stageH + 4);
    areaFG->setTouchable(false);
    addChild(areaFG);

    GlobalVars::gamePaused = true;
}

// Each panel is given its side's leader as he is now, so the opponent must be final by this point.
// The panels stand 160 units to either side of the centre.
void LandBattle::addDeathStatsPanels() {
    GameDataObject& g = game();
    deathStatsPanelPlayer =
        addChild(std::make_shared<DeathStatsPanel>(g.myCaptainObject, DeathStatsPanel::PLAYER));
    deathStatsPanelPlayer->setPosition(GlobalVars::stageWC - 160, GlobalVars::stageHC - 290);
    deathStatsPanelComputer =
        addChild(std::make_shared<DeathStatsPanel>(g.computerCaptainObject, DeathStatsPanel::COMPUTER));
    deathStatsPanelComputer->setPosition(GlobalVars::stageWC + 160, GlobalVars::stageHC - 290);
}

void LandBattle::removeAssets() {
    // Comes first, so that no delayed step can run on figures and props that are being taken apart
    // below.
    battleLife_.end();
    timers_.clear();
    // A roll this battle asked for has nobody left to answer.
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->closeLuckRollsOf(battleSerial);
    for (auto* list : {&mySailorsArray, &enemySailorsArray}) {
        // The lists may hold empty places, hence the check. Each figure is told to go before the
        // list lets go of it.
        for (auto& figure : *list)
            if (figure) figure->killMe();
        list->clear();
    }
    // These lists share ownership of figures, so leaving them filled would keep removed figures
    // alive.
    myBattlersArray.clear();
    enemyBattlersArray.clear();
    // Loops over the addresses of the members, so that the members themselves end up null and not
    // copies of them.
    for (auto* panel : {&deathStatsPanelPlayer, &deathStatsPanelComputer}) {
        if (*panel) (*panel)->killMe();
        *panel = nullptr;
    }
    if (boilingOil1) boilingOil1->removeFromParent(true);
    if (boilingOil2) boilingOil2->removeFromParent(true);
    boilingOil1 = boilingOil2 = nullptr;
    // The six catapults belong to sieges, and some may never have been built.
    if (isSiegeBattle)
        for (auto* clip :
             {&catapultLand1, &catapultLand2, &catapultLand3, &catapultLeft, &catapultMiddle, &catapultRight})
            if (*clip) (*clip)->stop();
    removeEventListeners();
    goldChests.clear();
    if (victoryBanner) victoryBanner->removeFromParent(true);
    victoryBanner = nullptr;
    arrowClip_ = nullptr;
    TexturePack::deleteTexturePack(CASTLE_POOL);
    // The powers' shows end with the battle, and their pictures with them.
    if (specialsLayer) specialsLayer->removeChildren(0, -1, true);
    TexturePack::deleteTexturePack(Special::POOL);
    psycheUpAnim = nullptr;
    // The phase's own pool goes after the props and shows above have been removed, as it holds the
    // field and foreground pictures.
    TexturePack::deleteTexturePack(section);
    if (sandTexture) sandTexture->clear();
    sandTexture = nullptr;
    sandFadeTexture = nullptr;
}
