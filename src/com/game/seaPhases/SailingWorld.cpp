/*
 * Builds and runs the overworld map: the map picture with its names and sea bands, the provinces,
 * the leaders' tokens, the clouds, the icon animations and the marching line. initSpecials makes
 * these in a fixed order, because later steps read what earlier ones stored, and then opens the
 * map or starts the final battle. Afterwards the turn engine and panels reach provinces by id and
 * tokens by leader slot, so both arrays must keep their indexing. The rules live in the running
 * game object, which the methods fetch afresh on entry and usually check for null. removeAssets
 * undoes the build, stopping the frame listener and timers before it clears the arrays.
 */
#include "com/game/seaPhases/SailingWorld.h"

#include <algorithm>
#include <cmath>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/MenuName.h"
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
#include "com/game/seaPhases/MapSeaBands.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/Line.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/ScrollControl.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/UNumber.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/filters/GlowFilter.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tween.h"

namespace {
// The map picture's top-right corner from the phase's own place.
constexpr double MAP_PICTURE_RIGHT = 400, MAP_PICTURE_TOP = -60;
// Applied about the picture's top-right pivot, so the picture grows to the left and downwards from
// its placed corner. The names layer is not scaled by it.
constexpr double MAP_PICTURE_SCALE = 2;
// The names layer's top-right corner from the map picture's.
constexpr double NAMES_LEFT = 488, NAMES_DOWN = 264;
// Where the player's token stands on the screen decides the scroll's band.
constexpr double TOP_BAND = 300, BOTTOM_BAND = 420;
// These are values for the phase's own y, used by panCamera. A token at stage height 250 gives y
// -20, one at 500 gives y -170, and one at 350 leaves the map where it is.
constexpr double TOP_BAND_Y = -20, BOTTOM_BAND_Y = -170;
// The marching line: white within reach, dark red beyond it, red into enemy land.
constexpr std::uint32_t LINE_FIRST_COLOUR = 0xFF0000;
constexpr std::uint32_t LINE_OWN_SIDE = 0xFFFFFF, LINE_OUT_OF_REACH = 0xCC0000, LINE_ENEMY_LAND = 0xFF0000;
constexpr double LINE_WIDTH = 5, LINE_PULSE_LOW = 0.25, LINE_PULSE_SECONDS = 0.5;

// One row per icon animation. The member pointer says which field holds the built clip, so a
// single loop can create, find, stop or tear down the whole set.
struct IconAnimation {
    std::shared_ptr<platform::MovieClip> SailingWorld::*field;
    const char* clip;
    const char* sequence;
    double fps;
    const char* name;
};
// The last column is the name that callers pass to iconAnim and playIconAnim. It differs from the
// sequence name: "rebel" finds the clip built from "rebellionAnim". A new row also needs a
// matching field in the class.
constexpr IconAnimation ICON_ANIMATIONS[] = {
    {&SailingWorld::warAnim, "WarAnimMC", "warAnim", 12, "war"},
    {&SailingWorld::conquerAnim, "ConquerAnimMC", "conquerAnim", 15, "conquer"},
    {&SailingWorld::defeatAnim, "DefeatAnimMC", "defeatAnim", 15, "defeat"},
    {&SailingWorld::levelUpAnim, "LevelUpAnimMC", "levelUpAnim", 10, "levelUp"},
    {&SailingWorld::rebellionAnim, "RebellionAnimMC", "rebellionAnim", 2, "rebel"},
};

// Can be null when no application is running, so callers test the result before use.
platform::App* app() {
    return platform::App::current();
}

// A clip's frame as an image with its pivot at the picture's top-right corner.
std::shared_ptr<platform::Image> topRightPicture(const std::string& clipName, int frame,
                                                 const std::string& pool) {
    // The clip only serves as the source for the image and is destroyed when this function
    // returns.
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
    // Comes first because the sea bands, laid out inside createOverworldMap, are worked out from
    // the lock position and scale set here.
    doSetMapScale();
    createOverworldMap();
    oceanParticleLayer = std::make_shared<platform::Sprite>();
    oceanParticleLayer->setName("oceanParticleLayer");
    oceanParticleLayer->setTouchable(false);
    // Index 1 places the layer directly above the map picture, which was put at index 0.
    // createIslands looks up this layer's index, so the layer must already be a child by then.
    addChildAt(oceanParticleLayer, 1);
    createIslands();
    // Adding the names again lifts them over the highlights just inserted. The tokens come next
    // and so end up above the names.
    if (provinceNames) addChild(provinceNames);
    createShips();
    createIconAnimations();
    createClouds();
    // Loops over tokens and clouds stop at these counts and also at the array's real size, so they
    // do nothing once the arrays have been cleared.
    sA = static_cast<int>(shipsArray.size());
    cA = static_cast<int>(cloudsArray.size());
    GameDataObject* game = RunningGame::game();
    // createShips normally fills this in. The fallback covers a player's captain who got no token
    // there, for instance when there are fewer ship records than leaders.
    if (game && game->myCaptainObject && !game->myCaptainObject->currentIsland)
        game->myCaptainObject->currentIsland = game->getIsland(game->myCaptainObject->startingIsland);
    addMarchingLine();
    updateSpecials();
    // Needs playerShip, which createShips sets.
    panCamera(true);
    // Replaces the controller made in doSetMapScale, so the one in force is initialised after the
    // pan has settled the map's height.
    addScrollController();
    gameReady();

    // finalBattle can only be true when there is a game, which is why the test of
    // finalBattleFought below needs no null check of its own.
    const QuestObject* quest = game ? game->currentQuestObject.get() : nullptr;
    const bool finalBattle = quest && quest->finalBattle;
    if (finalBattle) {
        if (GlobalVars::worldMenu && GlobalVars::worldMenu->overlayPanel)
            GlobalVars::worldMenu->overlayPanel->setVisible(false);
        // The map stays hidden while the final battle is being prepared. If that battle was
        // already fought, or has no opponent, the timed forceWorldVisible shows the map again.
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
    // Until this is set, checkPosition holds only x and leaves the height alone, so the build can
    // move the map freely.
    readyToGo = true;
    positionLock_ =
        addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { checkPosition(); });
}

// Fixes the map's resting place: its x at the middle of the screen, its y at the screen's top,
// both rounded to whole units. A screen starting at 0 and 801 wide gives floor(0 + 400.5 + 0.5) =
// 401. A lock that is already non-zero is kept, while 0 counts as not yet set.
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
    // Stored globally as well as applied, since the opening and addSeaBands read the scale from
    // there.
    GlobalVars::mapScale = MAP_SCALE;
    setScale(GlobalVars::mapScale);
    addScrollController();
}

// Kills the previous controller first, so two never drive the map at once. It calls
// shared_from_this, so the phase must already be held by a shared_ptr; calling it from the
// constructor would fail.
void SailingWorld::addScrollController() {
    if (scrollControl) scrollControl->kill();
    scrollControl = std::make_unique<ScrollControl>();
    scrollControl->pixel_sensitivity = SCROLL_SENSITIVITY;
    scrollControl->isMap = true;
    scrollControl->init(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()),
                        ScrollControl::VERTICAL);
}

// Can be called again to redraw the map in another style. The old pictures leave the display
// before their texture packs are deleted, and new ones are then built under the same pool names.
void SailingWorld::createOverworldMap() {
    if (overworldMap) overworldMap->removeFromParent(true);
    if (provinceNames) provinceNames->removeFromParent(true);
    // A changed map style must be drawn afresh.
    TexturePack::deleteTexturePack("overworldMap");
    TexturePack::deleteTexturePack("provinceNames");
    // Style doubles as the clip's frame number; any value other than 2 falls back to frame 1.
    const int style = GlobalVars::mapStyle == 2 ? 2 : 1;
    overworldMap = topRightPicture("OverworldMapSmallScaleMC", style, "overworldMap");
    overworldMap->setScale(MAP_PICTURE_SCALE);
    // A fixed place in the map's own units, where the provinces are drawn on
    // it, wherever the map stands or is scrolled to as it is built (on a
    // display taller than the stage it starts above the stage's top).
    overworldMap->setPosition(GlobalVars::stageWC + GlobalVars::stageWC + MAP_PICTURE_RIGHT, MAP_PICTURE_TOP);
    addChildAt(overworldMap, 0);
    // The bands are laid out against the picture, so it must have its scale and position by now.
    addSeaBands();
    provinceNames = topRightPicture("ProvinceNamesMC", style, "provinceNames");
    // With the map picture at x = 2 * stageWC + 400 and y = -60, the names land at x = 2 * stageWC
    // - 88 and y = 204.
    provinceNames->setPosition(overworldMap->x() - NAMES_LEFT, overworldMap->y() + NAMES_DOWN);
    addChild(provinceNames);
    // On a rebuild the new names layer has just been put on top of everything; this brings the
    // existing tokens back above it.
    setWorldOrderStuff();
    toggleProvinceNames();
}

// Old bands are dropped first, so repeated calls do not pile them up. Without an application or a
// map picture the list simply stays empty.
void SailingWorld::addSeaBands() {
    for (const auto& band : seaBands)
        band->removeFromParent(true);
    seaBands.clear();
    platform::App* running = app();
    if (!running || !overworldMap) return;
    const platform::Viewport& screen = running->viewport();
    // The screen, with room for a shake, in the map's units wherever the
    // scroll may take the map: its top seen with the map scrolled lowest,
    // its bottom with the map scrolled highest.
    const double lowest = std::max<double>(ScrollControl::MAP_BOTTOM_LIMIT, GlobalVars::mapLockY),
                 highest = std::min<double>(ScrollControl::MAP_TOP_LIMIT, GlobalVars::mapLockY);
    // The scale is a divisor below, so a global value that is zero or negative is replaced by the
    // default.
    const double scale = GlobalVars::mapScale > 0 ? GlobalVars::mapScale : MAP_SCALE;
    // A stage position is lock + scale * map position, so each edge is converted as (stage - lock)
    // / scale. For example, with screen left 0, room 20, lock 400 and scale 0.5, the left edge is
    // (0 - 20 - 400) / 0.5 = -840. The top subtracts the lowest scroll and the bottom the highest,
    // which gives the greatest reach both ways.
    const double left = (screen.screenLeft() - SEA_BAND_ROOM - GlobalVars::mapLockX) / scale,
                 right = (screen.screenLeft() + screen.screenWidthInStage() + SEA_BAND_ROOM -
                          GlobalVars::mapLockX) /
                         scale,
                 top = (screen.screenTop() - SEA_BAND_ROOM - lowest) / scale,
                 bottom = (screen.screenBottom() + SEA_BAND_ROOM - highest) / scale;
    // The rectangle takes a width and height, hence the differences rather than the right and
    // bottom edges.
    seaBands = MapSeaBands::layOut(*overworldMap, {left, top, right - left, bottom - top});
}

// Slot 0 holds null so that an island's index equals its province id; island() and redrawIsland
// depend on that. The array has this one slot even when there is no game or ocean map.
void SailingWorld::createIslands() {
    islandsArray.assign(1, nullptr);
    const GameDataObject* game = RunningGame::game();
    if (!game || !game->oceanMap) return;
    const auto& records = game->oceanMap->islands;
    // Starts at 1 because record 0 is not a province here. The records from 1 up must not be null,
    // as each is dereferenced below.
    for (std::size_t id = 1; id < records.size(); ++id) {
        auto island = SeaItem::create<Island>(records[id]);
        islandsArray.push_back(island);
        const SeaObject& record = *records[id];
        island->islandHighlight =
            std::make_shared<IslandHighlight>(static_cast<int>(id), record.xpos, record.ypos);
        // Each highlight goes in right above the particle layer, which pushes the earlier ones up,
        // so lower ids lie over higher ones.
        addChildAt(island->islandHighlight, getChildIndex(oceanParticleLayer.get()) + 1);
    }
}

// Makes one token per leader slot, links it to its leader and puts it on the leader's province. It
// stops at the shorter of the leader and ship record lists.
void SailingWorld::createShips() {
    shipsArray.clear();
    playerShip = nullptr;
    GameDataObject* game = RunningGame::game();
    if (!game || !game->oceanMap) return;
    // In this mode surplus leaders are cut from the game's own list, not just from the map: 12
    // leaders with totalCaptains 8 leaves the first 8. A negative total cuts nothing.
    if (RunningGame::gameMode() == GameModes::CONQUER_THE_REALM &&
        static_cast<int>(game->captainsArray.size()) > game->totalCaptains && game->totalCaptains >= 0)
        game->captainsArray.resize(static_cast<std::size_t>(game->totalCaptains));
    // A copy, so the loop is unaffected if the calls made in it change the game's list.
    const auto leaders = game->captainsArray;
    const auto& records = game->oceanMap->ships;
    for (std::size_t slot = 0; slot < leaders.size() && slot < records.size(); ++slot) {
        const std::shared_ptr<SailorObject>& leader = leaders[slot];
        auto token = SeaItem::create<Ship>(records[slot]);
        addChild(token);
        // Stored even when the slot has no leader, so that token and leader indexes keep matching.
        // setShipsVisible and captainMoving rely on this.
        shipsArray.push_back(token);
        if (!leader) continue;
        leader->ship = token;
        leader->myShip = records[slot];
        token->captainNum = leader->characterNum;
        // An eliminated leader keeps a hidden token to hold the slot, but is not placed on any
        // province.
        if (leader->eliminated) {
            token->setVisible(false);
            continue;
        }
        // An id of zero or less means no province is recorded yet, so the leader begins at the
        // starting island.
        if (leader->lastProvinceIDNum <= 0) leader->lastProvinceIDNum = leader->startingIsland;
        const int provinceId = leader->lastProvinceIDNum;
        const std::shared_ptr<SeaObject> province = game->getIsland(provinceId);
        // Token and leader are given the same province together; forceLeaderToProvince later
        // treats a difference between the two as a token in the wrong place.
        token->currentProvinceNum = provinceId;
        leader->currentIsland = province;
        game->destProvinceObj = province;
        game->travelToLand(leader, province, false, false, true);
        if (leader->characterNum == game->myCaptainNum) {
            playerShip = token;
            leader->setCurrentShip(records[slot], true);
        }
        // The tween below runs from the small, clear state to the values the token has now, so
        // full size and opacity must be set first. Each slot starts a little later than the one
        // before: slot 3 waits POP_IN_DELAY plus three times POP_IN_PER_SLOT.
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
        // With the pivot in the middle, playIconAnim's coordinates mark the animation's centre.
        anim->setPivotX(anim->localBounds().width / 2);
        anim->setPivotY(anim->localBounds().height / 2);
        anim->setScale(2);
        anim->setFps(kind.fps);
        anim->setLoop(false);
        anim->stop();
        // The clips are built once and wait hidden; playIconAnim reuses them instead of making new
        // ones.
        anim->setVisible(false);
        addChild(anim);
        // The clock advances the clip's frames. removeAssets takes each clip off the juggler
        // again.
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
    // Puts the phase in its normal upright, opaque state; the wind sound follows on a timer that
    // looks for the sound manager only when it fires.
    setAlpha(1);
    setRotation(0);
    setScale(GlobalVars::mapScale);
    startingWindTimer_ = platform::Timer::once(STARTING_WIND_MS, lifeToken(), [] {
        if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound("StartingWind");
    });
}

// Sets the final look outright, whatever state the opening left the phase or its map picture in.
// Calling it when the map is already shown changes nothing.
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

// Expects a running game, which initSpecials has established. It moves the opponent to the battle
// province and leaves the battle itself to a timer.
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
    // Stored on the game because forceDoFinalBattle reads the opponent from there when the timer
    // fires.
    game->enemyCaptainObject = finalFoe;
    game->travelToLand(finalFoe, game->getIsland(FINAL_BATTLE_PROVINCE), false, false, true);
    finalBattleTimer_ = platform::Timer::once(FINAL_BATTLE_MS, lifeToken(), [this] { forceDoFinalBattle(); });
}

void SailingWorld::forceDoFinalBattle() {
    GameDataObject* game = RunningGame::game();
    if (!game || !game->myCaptainObject || !game->enemyCaptainObject) return;
    // Makes the next build of this map open normally instead of starting the battle again.
    game->finalBattleFought = true;
    game->isSiegeBattle = false;
    game->playerBeingInvaded = true;
    game->playerCaptainObject = game->myCaptainObject;
    game->computerCaptainObject = game->enemyCaptainObject;
    // The result object is prepared from both captains before the phase ends, since ending it
    // moves on to the land battle.
    game->setupBattleResultObject(*game->myCaptainObject, *game->enemyCaptainObject);
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->endCurrentPhase(GamePhases::LAND_BATTLE);
}

// ---- Every frame ----

void SailingWorld::checkPosition() {
    // Sideways drift is undone every frame, but height is looked at only once per
    // POSITION_CHECK_FRAMES frames and only corrected beyond LOST_POSITION. Ordinary vertical
    // scrolling within that distance is therefore left alone.
    if (x() != GlobalVars::mapLockX) setX(GlobalVars::mapLockX);
    if (--wCounter > 0 || !readyToGo) return;
    wCounter = POSITION_CHECK_FRAMES;
    if (std::abs(y() - GlobalVars::mapLockY) > LOST_POSITION) setY(GlobalVars::mapLockY);
}

// While the game is paused on the player's turn this only sets the cursor and the clouds stand
// still; otherwise each cloud gets one update.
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
    // Resulting order from the bottom: map picture, other layers, names, tokens. Adding an
    // existing child again moves it to the top. The parent checks keep anything taken off the map
    // from being put back.
    if (overworldMap && overworldMap->parent() == this) setChildIndex(overworldMap.get(), 0);
    if (provinceNames && provinceNames->parent() == this) addChild(provinceNames);
    for (const auto& token : shipsArray)
        if (token && token->parent() == this) addChild(token);
}

void SailingWorld::toggleProvinceNames() {
    if (provinceNames) provinceNames->setVisible(GlobalVars::showProvinceNames);
    setWorldOrderStuff();
}

// Returns null for an unknown name, and also for a known one before createIconAnimations has
// filled its field.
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
    // Lifts the animation above the tokens and anything else added since it was last played.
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

// Does nothing unless instant is true and the player has a token. The token's height is measured
// on the stage, so the result depends on where the map stands at the time. Heights of exactly 300
// or 420 count as the middle band.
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

// ---- Selection and the marching line ----

void SailingWorld::addMarchingLine() {
    // Calling this again replaces the old line rather than adding a second one.
    if (marchingLine) marchingLine->removeFromParent(true);
    marchingLine = std::make_shared<Line>(LINE_FIRST_COLOUR, 1, std::make_shared<platform::Point>(0, 0),
                                          std::make_shared<platform::Point>(100, 100));
    marchingLine->setName("marchingLine");
    // A tap on the line is meant for the province beneath it.
    marchingLine->setTouchable(false);
    addChild(marchingLine);
    // Overrides the colour given at construction; updateMarchingLine then picks one for each
    // selection.
    marchingLine->setColor(LINE_OWN_SIDE);
    marchingLineFilter = std::make_shared<platform::GlowFilter>(0x000000, 1);
    marchingLine->setFilter(marchingLineFilter);
    marchingLine->setAlpha(LINE_PULSE_LOW);
    // The pulse runs for the phase's life, shown or not.
    platform::Tween::to(*marchingLine, LINE_PULSE_SECONDS, {{"alpha", 1}}, "easeInOutSine")
        ->yoyo(true)
        .repeat(-1);
    marchingLine->setStrokeWidth(LINE_WIDTH);
    marchingLine->setVisible(false);

    // The sword is prepared here but not added to the display; updateMarchingLine does that when a
    // province is first marked.
    std::unique_ptr<platform::Clip> sword = platform::AssetLibrary::create("SwordIconMC");
    swordIcon = GameAssets::convertToImage(*sword, "seaObjects", "swordIcon");
    swordIcon->setName("swordIcon");
    swordIcon->setTouchable(false);
    swordIcon->setPivotX(swordIcon->width() / 2);
    swordIcon->setPivotY(swordIcon->height() / 2);
}

// Records the choice first, then refreshes the overlay, the line and the buttons, because
// updateMarchingLine reads selectedProvinceObject. A null sObj gives number 0, for which island()
// returns null, so the line is not redrawn. Nothing changes once the quest is over.
void SailingWorld::updateSelectedProvince(const std::shared_ptr<Island>& province,
                                          const std::shared_ptr<SeaObject>& sObj) {
    GameDataObject* game = RunningGame::game();
    if (game && game->questIsOver) return;
    // Selecting the selection again keeps its pulse.
    if (selectedProvince && selectedProvince != province) selectedProvince->itemDeselected();
    selectedProvince = province;
    selectedProvinceNumber = sObj ? sObj->idNum : 0;
    selectedProvinceObject = sObj;
    OverlayPanel* panels = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    if (panels && panels->provincesOverlay && sObj) panels->provincesOverlay->updateOverlay(sObj);
    const auto sprite = island(selectedProvinceNumber);
    const SailorObject* acting = game ? game->currentCaptainObject.get() : nullptr;
    // The line starts from the token of the captain whose turn it is, who need not be the
    // player's.
    if (sprite && acting && acting->ship) updateMarchingLine(*sprite, acting->ship.get());
    if (panels && panels->overworldButtonsPanel) panels->overworldButtonsPanel->showButtons();
}

// The token must not be null, as it is read without a check; updateSelectedProvince tests it
// before calling.
void SailingWorld::updateMarchingLine(const Island& province, const platform::DisplayObject* token) {
    const GameDataObject* game = RunningGame::game();
    // Once the player has acted, the line stays as his last choice left it.
    if (!game || game->questIsOver || game->playerActed || !marchingLine || !selectedProvinceObject) return;
    // The enemy test comes first, so a province that passes both border tests gets the enemy
    // colour. Failing both gives the out-of-reach colour, and passing only the second keeps white.
    std::uint32_t colour = LINE_OWN_SIDE;
    if (game->checkProvinceBordersEnemy(*selectedProvinceObject))
        colour = LINE_ENEMY_LAND;
    else if (!game->checkProvinceBordersMe(*selectedProvinceObject))
        colour = LINE_OUT_OF_REACH;
    marchingLine->setColor(colour);
    marchingLine->update(std::make_shared<platform::Point>(token->x(), token->y()),
                         std::make_shared<platform::Point>(province.x(), province.y()));
    marchingLine->setVisible(true);
    // The line is raised to the top and the sword after it, so the sword covers the line's end.
    addChild(marchingLine);
    if (swordIcon) {
        swordIcon->setPosition(province.x(), province.y());
        swordIcon->setVisible(true);
        addChild(swordIcon);
    }
    // If the player already stands in the chosen province there is no march to show, so the line
    // is hidden while the sword still marks the place.
    const SailorObject* player = game->myCaptainObject.get();
    if (player && player->currentIsland && player->currentIsland->idNum == province.idNum)
        marchingLine->setVisible(false);
}

// Only hides the two; the line keeps its ends and colour, and the next updateMarchingLine shows
// them again.
void SailingWorld::hideMarchingLine() {
    if (marchingLine) marchingLine->setVisible(false);
    if (swordIcon) swordIcon->setVisible(false);
}

// ---- What the turn engine and the panels ask of the map ----

void SailingWorld::redrawIsland(int idNum, std::uint32_t iColor) {
    // An id with no island is ignored, including 0.
    const auto province = island(idNum);
    if (!province) return;
    const GameDataObject* game = RunningGame::game();
    if (game && game->isColossusQuest)
        province->itemDeselected(); // no colours in a colossus mission
    else
        province->redrawIsland(iColor);
    OverlayPanel* panels = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    if (panels && panels->provincesOverlay && province->seaObject)
        panels->provincesOverlay->updateOverlay(province->seaObject);
}

// Showing the tokens does not bring back eliminated leaders: with vis true, a slot whose leader is
// eliminated still ends up hidden.
void SailingWorld::setShipsVisible(bool vis) {
    const GameDataObject* game = RunningGame::game();
    for (int i = 0; i < sA && i < static_cast<int>(shipsArray.size()); ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (!shipsArray[slot]) continue;
        const bool eliminated = game && slot < game->captainsArray.size() && game->captainsArray[slot] &&
                                game->captainsArray[slot]->eliminated;
        shipsArray[slot]->setVisible(vis && !eliminated);
    }
}

void SailingWorld::changeLeaderIcons() {
    for (int i = 0; i < sA && i < static_cast<int>(shipsArray.size()); ++i)
        if (const auto& token = shipsArray[static_cast<std::size_t>(i)]) token->changeLeaderIcon();
}

// The token is hidden rather than erased from shipsArray, because removing it would shift the
// slots of the leaders after it.
void SailingWorld::removeLeader(int sNum) {
    for (const auto& token : shipsArray)
        if (token && token->captainNum == sNum) token->setVisible(false);
    for (const auto& province : islandsArray)
        if (province && province->seaObject && province->seaObject->itemOwner == sNum)
            province->clearIsland();
}

// Settles a token in one of two ways. If token and leader disagree on the province, the token is
// sent to where it belongs; if they agree but the land is another's, the leader is sent home.
void SailingWorld::forceLeaderToProvince(const std::shared_ptr<SailorObject>& whichCaptainObject) {
    GameDataObject* game = RunningGame::game();
    if (!game || !whichCaptainObject || whichCaptainObject->eliminated) return;
    SailorObject& leader = *whichCaptainObject;
    Ship* token = leader.ship.get();
    if (!token) return;
    // A leader with no island counts as 0, so a token standing on any real province is then seen
    // as out of place.
    const int recorded = leader.currentIsland ? leader.currentIsland->idNum : 0;
    if (token->currentProvinceNum != recorded) {
        token->setAlpha(1);
        // A province just won comes first, whoever the leader is.
        const int targetId = game->wonProvince > 0 ? game->wonProvince : leader.lastProvinceIDNum;
        // For example, with the token on 7, the leader recorded on 5 and wonProvince 9, the target
        // is 9. With wonProvince 0 it is lastProvinceIDNum instead.
        const std::shared_ptr<SeaObject> target = game->getIsland(targetId);
        if (!target) return;
        // Unowned land is claimed on arrival: its army is removed first, and only then does it
        // change hands.
        if (target->itemOwner == 0) {
            target->destroyArmy();
            leader.ownIsland(target);
        }
        game->travelToLand(whichCaptainObject, target, false, false, false);
        token->currentProvinceNum = targetId;
        // Cleared once used, so the same win does not also draw the next leader there.
        game->wonProvince = 0;
        return;
    }
    // From here token and leader agree. The leader stays put if dead, on unowned land or on land
    // of his own.
    const std::shared_ptr<SeaObject> standing = game->getIsland(token->currentProvinceNum);
    if (!leader.isAlive || !standing || standing->itemOwner == 0 ||
        leader.checkOwnsIsland(standing->idNum, true))
        return;
    // On another's land: home. The engine's way home would also end the turn
    // after the walk, but a turn is ending or beginning here already, and a
    // second end would cut the next leader's turn short; so the walk alone.
    const std::shared_ptr<SeaObject> home = game->getIsland(leader.startingIsland);
    if (!home) return;
    game->travelToLand(whichCaptainObject, home, false, false, false);
    // Both records move to the home province along with the walk, so the next call finds them in
    // agreement.
    leader.currentIsland = home;
    token->currentProvinceNum = home->idNum;
}

// Ends the round as if the player had just acted. The flags and the round number are set first
// because endCurrentRound works from the game's state.
void SailingWorld::doReallyForceTurn() {
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    game->playRoundSound("CannotBuyNew");
    game->cpuThinking = false;
    game->playerTurn = true;
    game->playerActed = true;
    // The player's round number counts from 1 and currentRound from 0, so player round 3 becomes
    // currentRound 2.
    game->currentRound = game->playerRoundNum - 1;
    game->endCurrentRound();
}

// True if the game has noted a move this turn, or if the current round's token is still being
// tweened. A round outside the token array counts as not moving.
bool SailingWorld::captainMoving() const {
    const GameDataObject* game = RunningGame::game();
    if (!game) return false;
    if (game->captainMovedThisTurn) return true;
    if (game->currentRound < 0 || game->currentRound >= static_cast<int>(shipsArray.size())) return false;
    const auto& token = shipsArray[static_cast<std::size_t>(game->currentRound)];
    return token && platform::Tween::isTweening(token.get());
}

void SailingWorld::createWanderingMonster(int mNum, int pNum) {
    const GameDataObject* game = RunningGame::game();
    if (!game || !game->monstersExist) return;
    auto monster = std::make_shared<WanderingMonster>(mNum, pNum);
    if (!monster->built()) return; // no such beast: it has already been sent away
    // Joins the map before it is placed on its province. The field is set last, so it never holds
    // a monster that failed to build.
    addChild(monster);
    monster->moveToProvince(pNum, true);
    wanderingMonster = monster;
}

// Puts a prize on the map in the same order as a monster: created, added, placed, then remembered
// for removeAssets to remove.
void SailingWorld::createCollectable(int cType, int pNum) {
    auto prize = std::make_shared<Collectable>(cType, pNum);
    addChild(prize);
    prize->moveToProvince(pNum, true);
    collectable = prize;
}

void SailingWorld::forceDoPirateCouncil() {
    if (GlobalVars::worldMenu)
        GlobalVars::worldMenu->navMenuTo(MenuName::PIRATE_COUNCIL_MENU, MenuName::WORLD_MENU);
}

// Turns a province id into its island, or null when out of range. With 30 provinces the array has
// 31 slots, so 1 to 30 are found while 0, negative ids and 31 give null.
std::shared_ptr<Island> SailingWorld::island(int provinceId) const {
    if (provinceId <= 0 || provinceId >= static_cast<int>(islandsArray.size())) return nullptr;
    return islandsArray[static_cast<std::size_t>(provinceId)];
}

// ---- The tear-down ----

void SailingWorld::removeAssets() {
    for (const auto& band : seaBands)
        band->removeFromParent(true);
    seaBands.clear();
    if (oceanParticleLayer) oceanParticleLayer->removeFromParent(true);
    oceanParticleLayer = nullptr;
    // An id of 0 means no listener was registered, which is the case if the build never reached
    // its last step. Resetting it keeps a second tear-down from removing it twice.
    if (positionLock_) removeEventListener(platform::Event::ENTER_FRAME, positionLock_);
    positionLock_ = 0;
    // The build's timers die with the phase.
    finalBattleTimer_.cancel();
    startingWindTimer_.cancel();
    worldVisibleTimer_.cancel();
    // Sent while the arrays still hold the islands, tokens and clouds, so that those listening
    // still exist when it arrives.
    dispatchEventWith(SeaItem::WORLD_DESTROYED);
    islandsArray.clear();
    shipsArray.clear();
    cloudsArray.clear();
    playerShip = nullptr;
    // Stopping and hiding is not enough here: the juggler would go on advancing the clips, so each
    // is taken off it too.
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
    if (marchingLine) {
        // The filter is detached before the line is removed and before the last reference held
        // here is dropped.
        marchingLine->setFilter(nullptr);
        marchingLine->removeFromParent(true);
    }
    marchingLineFilter = nullptr;
    marchingLine = nullptr;
    if (swordIcon) swordIcon->removeFromParent(true);
    swordIcon = nullptr;
    selectedProvince = nullptr;
    selectedProvinceObject = nullptr;
    // The link to the world menu is cut only when the saved game is complete; otherwise the menu
    // stays reachable after this phase.
    if (GlobalVars::saveGameObject && GlobalVars::saveGameObject->gameComplete)
        GlobalVars::worldMenu = nullptr;
    // Textures go last, once the bands, line and sword have left the display and the animations
    // are hidden.
    for (const std::string& pool : TEXTURE_POOLS)
        TexturePack::deleteTexturePack(pool);
}
