/*
 * Builds the token's figure from its kind's clip, one frame for each pose, and moves it by setting
 * its position or by tweening it. The constructor gives the token no place on the map, so a
 * moveToProvince call has to follow it. The figure joins the app's juggler in the constructor and
 * leaves it in killMe, or in the destructor if killMe did not run; its texture pack is given back
 * by killMe alone.
 */
#include "com/game/seaItems/WanderingMonster.h"

#include <algorithm>

#include "com/game/misc/MonsterTypes.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/MovieClip.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

double WanderingMonster::clipScaleOf(int kind) {
    return kind == MonsterTypes::YETI_PROJECT ? 0.4 : 0.33;
}

WanderingMonster::WanderingMonster(int kind, int pNum)
    : mNum(kind), currentProvinceNum(pNum), lastProvinceNum(pNum) {
    setName("WanderingMonster");
    setTouchable(false);
    monsterName = tomeOfKnowledge::wordAt(tomeOfKnowledge::monsterNamesArray, kind);
    if (const SailingWorld* map = RunningGame::map()) section = map->section;
    const std::string clipName = MonsterTypes::clipOf(kind);
    if (clipName.empty()) {
        // No such beast: it goes for good, and the map keeps no token.
        if (GameDataObject* game = RunningGame::game()) game->destroyWanderingMonster();
        // Returning here leaves itemDisplayObject null, which is what built() reports and what
        // showFrame and killMe test.
        return;
    }
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create(clipName);
    clip->setScale(clipScaleOf(kind));
    // The pack is filed under section and sequence(), such as "monster3" for kind 3; killMe must
    // use the same pair to free it.
    itemDisplayObject = GameAssets::convertToMovieClip(*clip, section, sequence(), 1, 0);
    itemDisplayObject->setPivotX(itemDisplayObject->width() / 2);
    itemDisplayObject->setPivotY(itemDisplayObject->height() / 2);
    itemDisplayObject->pause();
    showFrame(STANDING_FRAME);
    addChild(itemDisplayObject);
    if (platform::App* app = platform::App::current()) {
        app->juggler().add(itemDisplayObject);
        onFrameClock_ = true;
    }
}

WanderingMonster::~WanderingMonster() {
    if (onFrameClock_ && itemDisplayObject)
        if (platform::App* app = platform::App::current()) app->juggler().remove(itemDisplayObject.get());
}

void WanderingMonster::showFrame(int frame) {
    if (!itemDisplayObject || itemDisplayObject->numFrames() == 0) return;
    // Frames count from 1 in this class and from 0 in the movie clip: MOVING_FRAME 2 becomes index
    // 1, and a figure with a single frame shows index 0 for both poses.
    itemDisplayObject->setCurrentFrame(std::clamp(frame, 1, itemDisplayObject->numFrames()) - 1);
}

void WanderingMonster::moveToProvince(int pNum, bool instant) {
    // The number is taken even when there is no map or island to walk to; only the picture then
    // stays where it was.
    currentProvinceNum = pNum;
    const SailingWorld* map = RunningGame::map();
    const auto province = map ? map->island(pNum) : nullptr;
    if (!province) return;
    const double destX = province->x(), destY = province->y();
    // A distance of 400 gives 0.3 s; 100 would give 0.075 and is raised to 0.2, 1000 would give
    // 0.75 and is cut to 0.5.
    double seconds = std::clamp(snippets::findDistance(x(), y(), destX, destY) * SECONDS_PER_MAP_UNIT,
                                SHORTEST_WALK, LONGEST_WALK);
    if (instant) seconds = 0;
    // An earlier walk must end first, or two tweens would pull x and y towards different
    // provinces.
    platform::Tween::killTweensOf(this);
    showFrame(MOVING_FRAME);
    // The clamp keeps a walk at 0.2 s or more, so zero means instant.
    if (seconds == 0) {
        setPosition(destX + PLACED_RIGHT, destY - PLACED_UP);
        showFrame(STANDING_FRAME);
        return;
    }
    const platform::LifeToken life = lifeToken();
    platform::Tween::to(*this, seconds, {{"x", destX}, {"y", destY - ARRIVED_UP}}, "linear")
        ->onComplete([this, life] {
            if (!life.expired()) showFrame(STANDING_FRAME);
        });
}

void WanderingMonster::killMe() {
    auto self = shared_from_this(); // alive to the end of its own tear-down
    if (itemDisplayObject) {
        if (platform::App* app = platform::App::current(); app && onFrameClock_)
            app->juggler().remove(itemDisplayObject.get());
        onFrameClock_ = false;
        platform::Tween::killTweensOf(itemDisplayObject.get());
    }
    platform::Tween::killTweensOf(this);
    // This has to come before itemDisplayObject is cleared below, because built() reads that
    // pointer.
    if (built()) TexturePack::deleteTexturePack(section, sequence());
    removeEventListeners();
    removeChildren(0, -1, true);
    itemDisplayObject = nullptr;
    removeFromParent(true);
}
