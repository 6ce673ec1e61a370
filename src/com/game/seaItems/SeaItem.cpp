/*
 * Gives a map record its sprite: builds the picture for its kind, places and moves it, and tears
 * everything down again. Construction only binds record and sprite; itemReady then attaches to the
 * map and lets the subclass build through doItemReady. createItem needs that map and a shared
 * owner, so it cannot run from a constructor. Pool and sequence names must stay the same between
 * building and removal, because cached textures are found again by them.
 */
#include "com/game/seaItems/SeaItem.h"

#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/SeaItemTypes.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/AlphaImage.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/MovieClip.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {
// The layout table's origin seen from the map picture's corner.
constexpr int TABLE_SHIFT_X = 398;
constexpr int TABLE_SHIFT_Y = 117;
constexpr double DRAWN_SCALE = 0.5; // provinces and clouds are drawn at half size
constexpr double SHOWN_SCALE = 2;   // and shown at twice that
constexpr int FRESH_TOKEN_FRAME = 10;
// A token's fan-out when it is put down at once: right and up per slot.
constexpr double FAN_LEFT = 20, FAN_RIGHT_PER_SLOT = 10, FAN_UP_PER_SLOT = 5;
constexpr double TOKEN_LIFT = 50;
constexpr double ALPHA_CREEP = 0.1;

// A map counts as built only with its picture and particle layer present, since setPos reads the
// first and createItem the second without further checks.
std::shared_ptr<SailingWorld> builtMap() {
    if (!GlobalVars::worldMenu) return nullptr;
    auto map = GlobalVars::worldMenu->sailingWorld;
    if (!map || map->tornDown() || !map->overworldMap || !map->oceanParticleLayer) return nullptr;
    return map;
}

std::string tokenClipOf(int leaderNum) {
    switch (leaderNum) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
        return "Captain" + std::to_string(leaderNum) + "MC";
    default:
        return "Captain1MC"; // every token record names one of the eight
    }
}
} // namespace

// The record's back pointer moves to the newest sprite made for it, which is why the destructor
// clears it only if it still points here. getItemProperties runs the base version at this stage;
// createItem calls it again to reach an override.
SeaItem::SeaItem(std::shared_ptr<SeaObject> record) : seaObject(std::move(record)) {
    setName("SeaItem");
    setTouchable(false);
    if (!seaObject) return;
    seaObject->mySeaItem = this;
    idNum = seaObject->idNum;
    itemFrame = seaObject->itemFrame;
    setPosition(seaObject->xpos, seaObject->ypos);
    getItemProperties();
}

SeaItem::~SeaItem() {
    stopListening();
    // The record keeps pointing at its last sprite only while that sprite exists.
    if (seaObject && seaObject->mySeaItem == this) seaObject->mySeaItem = nullptr;
}

void SeaItem::itemReady() {
    auto map = builtMap();
    if (map) {
        world_ = map;
        destroyedListener_ =
            map->addEventListener(WORLD_DESTROYED, lifeToken(), [this](platform::Event&) { killMe(); });
    }
    // Runs without a map too: setPos then leaves coordinates unconverted and createItem stops
    // before drawing.
    doItemReady();
}

void SeaItem::stopListening() {
    if (!destroyedListener_) return;
    if (auto map = world_.lock()) map->removeEventListener(WORLD_DESTROYED, destroyedListener_);
    destroyedListener_ = 0;
}

std::string SeaItem::poolOfPicture() const {
    return seaObject && seaObject->seaItemType == SeaItemTypes::ISLAND ? "IslandHighlights" : "seaObjects";
}

std::string SeaItem::sequenceOfPicture() const {
    return (seaObject ? seaObject->seaItemType : std::string()) + "Sprite" + std::to_string(idNum);
}

platform::MovieClip* SeaItem::movieClip() const {
    return dynamic_cast<platform::MovieClip*>(itemDisplayObject.get());
}

// Frames count from 1 here and from 0 in the clip: with 5 frames, a request for 12 shows index 4.
// itemFrame keeps the requested 12, even when there is no clip.
void SeaItem::showFrame(int frame) {
    itemFrame = frame;
    platform::MovieClip* clip = movieClip();
    if (!clip || clip->numFrames() == 0) return;
    const int index = std::clamp(frame, 1, clip->numFrames()) - 1;
    clip->setCurrentFrame(index);
}

void SeaItem::createItem() {
    removeShipStuff();
    getItemProperties();
    auto map = world();
    if (!seaObject || !map) return;
    const std::string& kind = seaObject->seaItemType;
    std::string clipName = "SailingCloudMC";
    if (kind == SeaItemTypes::SHIP)
        clipName = tokenClipOf(seaObject->itemOwner);
    else if (kind == SeaItemTypes::ISLAND)
        clipName = "IslandMC";
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create(clipName);
    if (kind == SeaItemTypes::CLOUD) {
        // One random turn, the same for both puffs.
        const int degrees = snippets::randomBetween(1, 180, RandomStreams::cosmetic());
        for (const char* part : {"cloudA", "cloudB"})
            if (platform::Clip* puff = clip->part(part)) puff->setRotation(degrees * 3.14159265358979 / 180);
    }
    int frame = itemFrame;
    if (kind == SeaItemTypes::SHIP) {
        frame = FRESH_TOKEN_FRAME;
        // Forces the frame animation branch below, because token styles and stances are shown by
        // switching frames.
        seaObject->isSprite = false;
        clip->setScale(shipScale);
    } else {
        clip->setScale(DRAWN_SCALE);
    }
    // The inner max keeps the upper bound at 1 or more, as std::clamp requires.
    frame = std::clamp(frame, 1, std::max(1, clip->totalFrames()));
    itemFrame = frame;
    if (seaObject->isSprite) {
        clip->gotoAndStop(frame);
        itemDisplayObject =
            GameAssets::convertToAlphaImage(*clip, poolOfPicture(), sequenceOfPicture(), frame, frame);
    } else {
        auto movie = GameAssets::convertToMovieClip(*clip, poolOfPicture(), sequenceOfPicture(), 1, 0);
        movie->pause();
        itemDisplayObject = movie;
        showFrame(frame);
        if (platform::App* app = platform::App::current()) {
            app->juggler().add(movie);
            // Remembered so that removeShipStuff takes the clip off the juggler again before it is
            // dropped.
            pictureOnFrameClock_ = true;
        }
    }
    itemDisplayObject->setPivotX(itemDisplayObject->width() / 2);
    itemDisplayObject->setPivotY(itemDisplayObject->height() / 2);
    // Provinces and clouds return to full size, 0.5 x 2 = 1; a token stays at its shipScale.
    if (kind != SeaItemTypes::SHIP) itemDisplayObject->setScale(SHOWN_SCALE);
    addChild(itemDisplayObject);

    // Layer 0 goes beneath everything on the map and layer 2 on top; any other value lands
    // directly above the particle layer.
    const auto self = shared_from_this();
    if (seaObject->spriteLayer == 0)
        map->addChildAt(self, 0);
    else if (seaObject->spriteLayer == 2)
        map->addChild(self);
    else
        map->addChildAt(self, map->getChildIndex(map->oceanParticleLayer.get()) + 1);
    // Must follow the centring above, as it replaces the vertical pivot, and it also replaces the
    // starting frame 10.
    if (kind == SeaItemTypes::SHIP) changeLeaderIcon();
}

void SeaItem::changeLeaderIcon() {
    if (!itemDisplayObject) return;
    itemDisplayObject->setPivotY(TOKEN_ART_LIFT);
    const GameDataObject* game = RunningGame::game();
    if (game && game->isColossusQuest)
        showFrame(13);
    else if (GlobalVars::leaderIconType == 1)
        showFrame(1);
    else if (GlobalVars::leaderIconType == 3)
        showFrame(11);
    else
        showFrame(12);
}

void SeaItem::removeShipStuff() {
    if (auto* clip = movieClip(); clip && pictureOnFrameClock_)
        if (platform::App* app = platform::App::current()) app->juggler().remove(clip);
    pictureOnFrameClock_ = false;
    // Takes every child, not just the picture, so whatever a subclass adds has to be added again
    // after createItem.
    removeChildren(0, -1, true);
    itemDisplayObject = nullptr;
    // A province's texture is kept here for the next redraw and is deleted in killMe instead.
    if (seaObject && seaObject->seaItemType != SeaItemTypes::ISLAND)
        TexturePack::deleteTexturePack("seaObjects", sequenceOfPicture());
}

void SeaItem::removeitem() {
    removeShipStuff();
    removeFromParent();
}

// With the map picture at (10, 20), table point (100, 300) becomes 100 - (10 - 398) = 488 and 300
// - (20 + 117) = 163. The result overwrites the record's point, so passing that point in again
// would shift it twice.
void SeaItem::setPos(int xpos, int ypos) {
    const auto map = world();
    const double mapX = map ? map->overworldMap->x() : 0;
    const double mapY = map ? map->overworldMap->y() : 0;
    const int localX = map ? UNumber::toInt(xpos - (mapX - TABLE_SHIFT_X)) : xpos;
    const int localY = map ? UNumber::toInt(ypos - (mapY + TABLE_SHIFT_Y)) : ypos;
    setPosition(localX, localY);
    itemPos = destPos = {double(localX), double(localY)};
    if (seaObject) {
        seaObject->xpos = localX;
        seaObject->ypos = localY;
    }
}

void SeaItem::updatePosition(const SeaItem* otherShip) {
    (void)otherShip;
    if (seaObject) {
        seaObject->xpos = UNumber::toInt(x());
        seaObject->ypos = UNumber::toInt(y());
    }
    if (alpha() < 1) setAlpha(alpha() + ALPHA_CREEP);
}

void SeaItem::doMoveTo(platform::Point destPt, double moveTime) {
    platform::Tween::killTweensOf(this);
    setAlpha(1);
    if (GlobalVars::leaderIconType == 1) showFrame(2);
    if (moveTime <= 0) {
        // Tokens put down at once are spread by id so they don't cover each other: id 3 sent to
        // (200, 300) lands at (210, 235). The timed move below ends at (200, 250), without the
        // spread.
        setPosition(destPt.x - FAN_LEFT + FAN_RIGHT_PER_SLOT * idNum,
                    destPt.y - TOKEN_LIFT - FAN_UP_PER_SLOT * idNum);
        stopMoving();
        return;
    }
    const platform::LifeToken life = lifeToken();
    platform::Tween::to(*this, moveTime, {{"x", destPt.x}, {"y", destPt.y - TOKEN_LIFT}}, "linear")
        ->onComplete([this, life] {
            // The callback holds a bare this, so the token is checked first in case the sprite
            // died during the move.
            if (!life.expired()) stopMoving();
        });
}

void SeaItem::stopMoving() {
    if (GlobalVars::leaderIconType == 1) showFrame(1);
}

void SeaItem::killMe() {
    if (destroyMe) return;
    destroyMe = true;
    // Leaving the map may release the last other reference, and the steps after removeitem still
    // use members.
    auto self = shared_from_this(); // alive to the end of its own tear-down
    removeSpecialStuff();
    removeitem();
    platform::Tween::killTweensOf(this);
    if (seaObject) TexturePack::deleteTexturePack(poolOfPicture(), sequenceOfPicture());
    stopListening();
    removeEventListeners();
    removeChildren(0, -1, true);
    removeFromParent(true);
}
