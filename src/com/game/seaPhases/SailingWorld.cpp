#include "com/game/seaPhases/SailingWorld.h"

#include <cmath>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/MonsterTypes.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/ProvincesOverlay.h"
#include "com/game/seaItems/Cloud.h"
#include "com/game/seaItems/Collectable.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/IslandHighlight.h"
#include "com/game/seaItems/Ship.h"
#include "com/game/seaItems/WanderingMonster.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/ScrollControl.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/UNumber.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tween.h"

namespace {
constexpr int FIRST_MONSTER = MonsterTypes::GORILLA;
constexpr int LAST_MONSTER = MonsterTypes::YETI_PROJECT;
// The map picture's top-right corner from the phase's own place.
constexpr double MAP_PICTURE_RIGHT = 400, MAP_PICTURE_TOP = -60;
constexpr double MAP_PICTURE_SCALE = 2;
// The names layer's top-right corner from the map picture's.
constexpr double NAMES_LEFT = 488, NAMES_DOWN = 264;
// Where the player's token stands on the screen decides the scroll's band.
constexpr double TOP_BAND = 300, BOTTOM_BAND = 420;
constexpr double TOP_BAND_Y = -20, BOTTOM_BAND_Y = -170;

struct IconAnimation {
    std::shared_ptr<platform::MovieClip> SailingWorld::*field;
    const char* clip;
    const char* sequence;
    double fps;
    const char* name;
};
constexpr IconAnimation ICON_ANIMATIONS[] = {
    {&SailingWorld::warAnim, "WarAnimMC", "warAnim", 12, "war"},
    {&SailingWorld::conquerAnim, "ConquerAnimMC", "conquerAnim", 15, "conquer"},
    {&SailingWorld::defeatAnim, "DefeatAnimMC", "defeatAnim", 15, "defeat"},
    {&SailingWorld::levelUpAnim, "LevelUpAnimMC", "levelUpAnim", 10, "levelUp"},
    {&SailingWorld::rebellionAnim, "RebellionAnimMC", "rebellionAnim", 2, "rebel"},
};

platform::App* app() {
    return platform::App::current();
}

// A clip's frame as an image with its pivot at the picture's top-right corner.
std::shared_ptr<platform::Image> topRightPicture(const std::string& clipName, int frame,
                                                 const std::string& pool) {
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create(clipName);
    clip->gotoAndStop(frame);
    auto image = GameAssets::convertToImage(*clip, pool, pool, frame, frame);
    image->setPivotX(image->localBounds().width);
    image->setPivotY(0);
    return image;
}
} // namespace

SailingWorld::SailingWorld() {
    setName("SailingWorld");
}

SailingWorld::~SailingWorld() = default;

// ---- The build ----

void SailingWorld::initSpecials() {
    GlobalVars::gamePaused = true;
    doSetMapScale();
    createOverworldMap();
    oceanParticleLayer = std::make_shared<platform::Sprite>();
    oceanParticleLayer->setName("oceanParticleLayer");
    oceanParticleLayer->setTouchable(false);
    addChildAt(oceanParticleLayer, 1);
    createIslands();
    if (provinceNames) addChild(provinceNames);
    createShips();
    createIconAnimations();
    createClouds();
    sA = static_cast<int>(shipsArray.size());
    cA = static_cast<int>(cloudsArray.size());
    GameDataObject* game = RunningGame::game();
    if (game && game->myCaptainObject && !game->myCaptainObject->currentIsland)
        game->myCaptainObject->currentIsland = game->getIsland(game->myCaptainObject->startingIsland);
    updateSpecials();
    panCamera(true);
    addScrollController();
    gameReady();

    const QuestObject* quest = game ? game->currentQuestObject.get() : nullptr;
    const bool finalBattle = quest && quest->finalBattle;
    if (finalBattle) {
        if (GlobalVars::worldMenu && GlobalVars::worldMenu->overlayPanel)
            GlobalVars::worldMenu->overlayPanel->setVisible(false);
        setVisible(false);
    }
    if (!(game && game->isColossusQuest)) {
        if (finalBattle && !game->finalBattleFought) {
            doFinalBattle();
        } else {
            doZoomFromClouds();
            worldVisibleTimer_ =
                platform::Timer::once(WORLD_VISIBLE_MS, lifeToken(), [this] { forceWorldVisible(); });
        }
    }
    readyToGo = true;
    positionLock_ =
        addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { checkPosition(); });
}

void SailingWorld::doSetMapScale() {
    setPivotX(0);
    setPivotY(0);
    // The screen's edges as the screen-fitting layer reports them, in stage units.
    if (platform::App* running = app()) {
        const platform::Viewport& screen = running->viewport();
        if (GlobalVars::mapLockX == 0)
            GlobalVars::mapLockX =
                UNumber::toInt(std::floor(screen.screenLeft() + screen.screenWidthInStage() / 2 + 0.5));
        if (GlobalVars::mapLockY == 0)
            GlobalVars::mapLockY = UNumber::toInt(std::floor(screen.screenTop() + 0.5));
    }
    setPosition(GlobalVars::mapLockX, GlobalVars::mapLockY);
    GlobalVars::mapScale = MAP_SCALE;
    setScale(GlobalVars::mapScale);
    addScrollController();
}

void SailingWorld::addScrollController() {
    if (scrollControl) scrollControl->kill();
    scrollControl = std::make_unique<ScrollControl>();
    scrollControl->pixel_sensitivity = SCROLL_SENSITIVITY;
    scrollControl->isMap = true;
    scrollControl->init(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()),
                        ScrollControl::VERTICAL);
}

void SailingWorld::createOverworldMap() {
    if (overworldMap) overworldMap->removeFromParent(true);
    if (provinceNames) provinceNames->removeFromParent(true);
    // A changed map style must be drawn afresh.
    TexturePack::deleteTexturePack("overworldMap");
    TexturePack::deleteTexturePack("provinceNames");
    const int style = GlobalVars::mapStyle == 2 ? 2 : 1;
    overworldMap = topRightPicture("OverworldMapSmallScaleMC", style, "overworldMap");
    overworldMap->setScale(MAP_PICTURE_SCALE);
    // The stage's own left edge is its origin.
    const double stageLeft = 0;
    overworldMap->setPosition(x() + stageLeft + GlobalVars::stageWC + MAP_PICTURE_RIGHT,
                              y() + MAP_PICTURE_TOP);
    addChildAt(overworldMap, 0);
    provinceNames = topRightPicture("ProvinceNamesMC", style, "provinceNames");
    provinceNames->setPosition(overworldMap->x() - NAMES_LEFT, overworldMap->y() + NAMES_DOWN);
    addChild(provinceNames);
    setWorldOrderStuff();
    toggleProvinceNames();
}

void SailingWorld::createIslands() {
    islandsArray.assign(1, nullptr);
    const GameDataObject* game = RunningGame::game();
    if (!game || !game->oceanMap) return;
    const auto& records = game->oceanMap->islands;
    for (std::size_t id = 1; id < records.size(); ++id) {
        auto island = SeaItem::create<Island>(records[id]);
        islandsArray.push_back(island);
        const SeaObject& record = *records[id];
        island->islandHighlight =
            std::make_shared<IslandHighlight>(static_cast<int>(id), record.xpos, record.ypos);
        addChildAt(island->islandHighlight, getChildIndex(oceanParticleLayer.get()) + 1);
    }
}

void SailingWorld::createShips() {
    shipsArray.clear();
    playerShip = nullptr;
    GameDataObject* game = RunningGame::game();
    if (!game || !game->oceanMap) return;
    if (RunningGame::gameMode() == GameModes::CONQUER_THE_REALM &&
        static_cast<int>(game->captainsArray.size()) > game->totalCaptains && game->totalCaptains >= 0)
        game->captainsArray.resize(static_cast<std::size_t>(game->totalCaptains));
    const auto leaders = game->captainsArray;
    const auto& records = game->oceanMap->ships;
    for (std::size_t slot = 0; slot < leaders.size() && slot < records.size(); ++slot) {
        const std::shared_ptr<SailorObject>& leader = leaders[slot];
        auto token = SeaItem::create<Ship>(records[slot]);
        addChild(token);
        shipsArray.push_back(token);
        if (!leader) continue;
        leader->ship = token;
        leader->myShip = records[slot];
        token->captainNum = leader->characterNum;
        if (leader->eliminated) {
            token->setVisible(false);
            continue;
        }
        if (leader->lastProvinceIDNum <= 0) leader->lastProvinceIDNum = leader->startingIsland;
        const int provinceId = leader->lastProvinceIDNum;
        const std::shared_ptr<SeaObject> province = game->getIsland(provinceId);
        token->currentProvinceNum = provinceId;
        leader->currentIsland = province;
        game->destProvinceObj = province;
        game->travelToLand(leader, province, false, false, true);
        if (leader->characterNum == game->myCaptainNum) {
            playerShip = token;
            leader->setCurrentShip(records[slot], true);
        }
        token->setAlpha(1);
        token->setScale(1);
        platform::Tween::from(*token, POP_IN_SECONDS,
                              {{"scaleX", POP_IN_SCALE}, {"scaleY", POP_IN_SCALE}, {"alpha", 0}},
                              "easeInSine")
            ->delay(POP_IN_DELAY + POP_IN_PER_SLOT * static_cast<double>(slot));
    }
}

void SailingWorld::createIconAnimations() {
    for (const IconAnimation& kind : ICON_ANIMATIONS) {
        std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create(kind.clip);
        clip->setScale(MAP_SCALE);
        auto anim = GameAssets::convertToMovieClip(*clip, "IconAnims", kind.sequence, 1, 0);
        anim->setName(kind.sequence);
        anim->setPivotX(anim->localBounds().width / 2);
        anim->setPivotY(anim->localBounds().height / 2);
        anim->setScale(2);
        anim->setFps(kind.fps);
        anim->setLoop(false);
        anim->stop();
        anim->setVisible(false);
        addChild(anim);
        addToFrameClock(anim);
        this->*kind.field = anim;
    }
}

void SailingWorld::createClouds() {
    cloudsArray.clear();
    const GameDataObject* game = RunningGame::game();
    if (!game || !game->oceanMap) return;
    for (const auto& record : game->oceanMap->clouds)
        cloudsArray.push_back(SeaItem::create<Cloud>(record));
}

// ---- The opening and the final battle ----

void SailingWorld::doZoomFromClouds() {
    setAlpha(1);
    setRotation(0);
    setScale(GlobalVars::mapScale);
    startingWindTimer_ = platform::Timer::once(STARTING_WIND_MS, lifeToken(), [] {
        if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound("StartingWind");
    });
}

void SailingWorld::forceWorldVisible() {
    setVisible(true);
    setAlpha(1);
    setRotation(0);
    setScale(GlobalVars::mapScale);
    if (overworldMap) {
        overworldMap->setVisible(true);
        overworldMap->setAlpha(1);
    }
}

void SailingWorld::doFinalBattle() {
    GameDataObject* game = RunningGame::game();
    std::shared_ptr<SailorObject> finalFoe;
    for (const auto& leader : game->captainsArray)
        if (leader && leader->characterNum == FINAL_BATTLE_LEADER) finalFoe = leader;
    if (!finalFoe) {
        // Nobody to fight: the map opens as on any other mission.
        platform::logWarn(
            "world map: the final battle has no leader 10 in its leader list; the map opens instead");
        doZoomFromClouds();
        worldVisibleTimer_ =
            platform::Timer::once(WORLD_VISIBLE_MS, lifeToken(), [this] { forceWorldVisible(); });
        return;
    }
    game->enemyCaptainObject = finalFoe;
    game->travelToLand(finalFoe, game->getIsland(FINAL_BATTLE_PROVINCE), false, false, true);
    finalBattleTimer_ = platform::Timer::once(FINAL_BATTLE_MS, lifeToken(), [this] { forceDoFinalBattle(); });
}

void SailingWorld::forceDoFinalBattle() {
    GameDataObject* game = RunningGame::game();
    if (!game || !game->myCaptainObject || !game->enemyCaptainObject) return;
    game->finalBattleFought = true;
    game->isSiegeBattle = false;
    game->playerBeingInvaded = true;
    game->playerCaptainObject = game->myCaptainObject;
    game->computerCaptainObject = game->enemyCaptainObject;
    game->setupBattleResultObject(*game->myCaptainObject, *game->enemyCaptainObject);
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->endCurrentPhase(GamePhases::LAND_BATTLE);
}

// ---- Every frame ----

void SailingWorld::checkPosition() {
    if (x() != GlobalVars::mapLockX) setX(GlobalVars::mapLockX);
    if (--wCounter > 0 || !readyToGo) return;
    wCounter = POSITION_CHECK_FRAMES;
    if (std::abs(y() - GlobalVars::mapLockY) > LOST_POSITION) setY(GlobalVars::mapLockY);
}

void SailingWorld::updateSpecials() {
    const GameDataObject* game = RunningGame::game();
    if (GlobalVars::gamePaused && game && game->playerTurn) {
        if (platform::App* running = app()) running->setCursor(GamePortal::CUSTOM_CURSOR);
        return;
    }
    for (int i = 0; i < cA && i < static_cast<int>(cloudsArray.size()); ++i)
        if (cloudsArray[static_cast<std::size_t>(i)])
            cloudsArray[static_cast<std::size_t>(i)]->update(nullptr);
}

// ---- Layers and icon animations ----

void SailingWorld::setWorldOrderStuff() {
    if (overworldMap && overworldMap->parent() == this) setChildIndex(overworldMap.get(), 0);
    if (provinceNames && provinceNames->parent() == this) addChild(provinceNames);
    for (const auto& token : shipsArray)
        if (token && token->parent() == this) addChild(token);
}

void SailingWorld::toggleProvinceNames() {
    if (provinceNames) provinceNames->setVisible(GlobalVars::showProvinceNames);
    setWorldOrderStuff();
}

platform::MovieClip* SailingWorld::iconAnim(const std::string& name) const {
    for (const IconAnimation& kind : ICON_ANIMATIONS)
        if (name == kind.name) return (this->*kind.field).get();
    return nullptr;
}

void SailingWorld::playIconAnim(const std::string& name, double xpos, double ypos) {
    platform::MovieClip* anim = iconAnim(name);
    if (!anim || anim->isDisposed()) return;
    anim->setScale(2);
    anim->stop(); // back to the first frame: a second call starts it again
    anim->setPosition(xpos, ypos);
    anim->setVisible(true);
    addChild(std::static_pointer_cast<platform::MovieClip>(anim->shared_from_this()));
    anim->play();
}

void SailingWorld::stopAllAnimations() {
    for (const IconAnimation& kind : ICON_ANIMATIONS)
        if (const auto& anim = this->*kind.field) {
            anim->stop();
            anim->setVisible(false);
        }
}

void SailingWorld::panCamera(bool instant) {
    if (!instant || !playerShip) return;
    const platform::Point onStage = playerShip->localToGlobal({0, 0});
    double target = y();
    if (onStage.y < TOP_BAND)
        target = TOP_BAND_Y;
    else if (onStage.y > BOTTOM_BAND)
        target = BOTTOM_BAND_Y;
    if (y() != target) setY(target);
}

// ---- What the turn engine asks of the map ----

void SailingWorld::setShipsVisible(bool isVisible) {
    const GameDataObject* game = RunningGame::game();
    for (std::size_t i = 0; i < shipsArray.size(); ++i) {
        if (!shipsArray[i]) continue;
        const bool eliminated = game && i < game->captainsArray.size() && game->captainsArray[i] &&
                                game->captainsArray[i]->eliminated;
        shipsArray[i]->setVisible(isVisible && !eliminated);
    }
}

void SailingWorld::doReallyForceTurn() {
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    game->playRoundSound("CannotBuyNew");
    game->cpuThinking = false;
    game->playerTurn = true;
    game->playerActed = true;
    game->currentRound = game->playerRoundNum - 1;
    game->endCurrentRound();
}

void SailingWorld::removeLeader(int leaderNum) {
    const GameDataObject* game = RunningGame::game();
    if (game)
        for (std::size_t i = 0; i < shipsArray.size() && i < game->captainsArray.size(); ++i)
            if (shipsArray[i] && game->captainsArray[i] && game->captainsArray[i]->characterNum == leaderNum)
                shipsArray[i]->setVisible(false);
    for (const auto& token : islandsArray)
        if (token && token->seaObject && token->seaObject->itemOwner == leaderNum) token->clearIsland();
}

void SailingWorld::createWanderingMonster(int kind, int provinceId) {
    const GameDataObject* game = RunningGame::game();
    if (game && !game->monstersExist) return;
    wanderingMonster = std::make_shared<WanderingMonster>(kind, provinceId);
    if (const auto token = island(provinceId)) wanderingMonster->setPosition(token->x(), token->y());
    if (kind < FIRST_MONSTER || kind > LAST_MONSTER) {
        if (GameDataObject* running = RunningGame::game()) running->destroyWanderingMonster();
    }
}

void SailingWorld::createCollectable(int kind, int provinceId) {
    collectable = std::make_shared<Collectable>(kind, provinceId);
    if (const auto token = island(provinceId)) collectable->setPosition(token->x(), token->y());
    if (GameDataObject* running = RunningGame::game()) running->playRoundSound("collectableAppears");
}

void SailingWorld::updateSelectedProvince(const std::shared_ptr<Island>& token,
                                          const std::shared_ptr<SeaObject>& province) {
    const GameDataObject* game = RunningGame::game();
    if (game && game->questIsOver) return;
    selectedProvince = token;
    selectedProvinceObject = province;
    OverlayPanel* panels = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    if (panels && panels->provincesOverlay && province) panels->provincesOverlay->updateOverlay(province);
    if (panels && panels->overworldButtonsPanel) panels->overworldButtonsPanel->showButtons();
}

bool SailingWorld::captainMoving() const {
    const GameDataObject* game = RunningGame::game();
    if (!game) return false;
    if (game->captainMovedThisTurn) return true;
    const int slot = game->currentRound;
    if (slot < 0 || slot >= static_cast<int>(shipsArray.size())) return false;
    const auto& token = shipsArray[static_cast<std::size_t>(slot)];
    return token && platform::Tween::isTweening(token.get());
}

std::shared_ptr<Island> SailingWorld::island(int provinceId) const {
    if (provinceId <= 0 || provinceId >= static_cast<int>(islandsArray.size())) return nullptr;
    return islandsArray[static_cast<std::size_t>(provinceId)];
}

// ---- The tear-down ----

void SailingWorld::removeAssets() {
    if (oceanParticleLayer) oceanParticleLayer->removeFromParent(true);
    oceanParticleLayer = nullptr;
    if (positionLock_) removeEventListener(platform::Event::ENTER_FRAME, positionLock_);
    positionLock_ = 0;
    // The build's timers die with the phase.
    finalBattleTimer_.cancel();
    startingWindTimer_.cancel();
    worldVisibleTimer_.cancel();
    dispatchEventWith(SeaItem::WORLD_DESTROYED);
    islandsArray.clear();
    shipsArray.clear();
    cloudsArray.clear();
    playerShip = nullptr;
    for (const IconAnimation& kind : ICON_ANIMATIONS)
        if (const auto& anim = this->*kind.field) {
            anim->stop();
            anim->setVisible(false);
            if (platform::App* running = app()) running->juggler().remove(anim.get());
        }
    if (scrollControl) scrollControl->kill();
    scrollControl = nullptr;
    // The monster's token goes; the field keeps its value, as the phase is going away.
    if (wanderingMonster) wanderingMonster->killMe();
    if (collectable) collectable->killMe();
    collectable = nullptr;
    selectedProvince = nullptr;
    selectedProvinceObject = nullptr;
    if (GlobalVars::saveGameObject && GlobalVars::saveGameObject->gameComplete)
        GlobalVars::worldMenu = nullptr;
    for (const std::string& pool : TEXTURE_POOLS)
        TexturePack::deleteTexturePack(pool);
}
