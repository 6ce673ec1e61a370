/*
 * Builds, poses, scales and tears down the battlefield figure that stands for a leader, soldier or
 * monster record. The record's number, type and side and the current game phase choose a vector
 * clip, which is turned into a frame animation stored under a pool and sequence name;
 * drawAnimAhead can have the same pictures drawn beforehand under the same name. The build waits
 * until the figure reaches the stage, and characterReady holds back update until it is done.
 * killMe ends the figure together with its record and its texture pack.
 */
#include "com/game/world/Character.h"

#include <cmath>

#include "com/game/GlobalVars.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/MonsterTypes.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Event.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/runtime/App.h"

namespace {
constexpr double BUILD_SCALE = 1.5;
constexpr double MONSTER_RASTER_FACTOR = 3.5;
constexpr double COLOSSUS_QUEST_SCALE = 1.5;
constexpr double MONSTER_OFFSET = 800;
// Screen height stands for depth. At y 500 zpos is 1.0, so scaleChar gives (0.5 + 1.0) * 0.5 =
// 0.75, or 0.95 for a captain.
constexpr double DEPTH_PER_UNIT = 0.002;
constexpr double CAPTAIN_DEPTH_BONUS = 0.2;

bool colossusQuest() {
    auto* game = GlobalVars::gameDataObject.get();
    return game && game->isColossusQuest;
}

// Asks the quest object, while colossusQuest asks the game's own flag. Clip names follow this one;
// raster scale, pivot and facing follow the other.
bool missionIsColossusQuest() {
    auto* game = GlobalVars::gameDataObject.get();
    return game && game->currentQuestObject && game->currentQuestObject->isColossusQuest;
}

bool isLeaderNumber(int n) {
    return (n >= 1 && n <= 4) || (n >= 7 && n <= 10);
}

// The side leader whose troop levels choose the upgraded look.
const SailorObject* sideLeader(const SailorObject& record) {
    auto* game = GlobalVars::gameDataObject.get();
    if (!game) return nullptr;
    // The result may be null when that side has no leader yet; clipNameFor then takes level 0 and
    // the plain look.
    return record.isPlayer ? game->myCaptainObject.get() : game->computerCaptainObject.get();
}

std::string leaderKindWord(const std::string& phase) {
    if (phase == GamePhases::CLIFF_DIVING) return "CliffDiver";
    if (phase == GamePhases::JOUST) return "Jouster";
    if (phase == GamePhases::CAPTAIN_BATTLE) return "Duelist";
    return "Captain";
}
} // namespace

Character::Character(std::shared_ptr<SailorObject> cObj) : myCaptainObject(std::move(cObj)) {
    if (myCaptainObject) {
        isPlayer = myCaptainObject->isPlayer;
        setName("character" + std::to_string(myCaptainObject->characterNum));
    }
    // The listener serves once: it removes itself on the first arrival, so putting the figure back
    // on the stage does not start another build. A charScale other than 0 means the figure is
    // already built.
    stageListener_ = addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        removeEventListener(platform::Event::ADDED_TO_STAGE, stageListener_);
        stageListener_ = 0;
        if (charScale == 0) setupCharacterAnim();
    });
}

Character::~Character() = default;

// The order of the tests matters: monsters and garrison captains are settled before the leader
// number is looked at. Light troops of leader 7 at level 2 get "Sailor7MCUpgrade"; those of number
// 12 get "Sailor11MC", since numbers without a set of their own share set 11 and have no leader to
// upgrade them.
std::string Character::clipNameFor(const SailorObject& record, int troopType, const std::string& phase) {
    if (record.isMonster) return MonsterTypes::clipOf(record.monsterType);
    if (troopType == CharacterTypes::CAPTAIN && record.isGarrison) return "Captain11MC";
    const int n = record.characterNum;
    if (n == 5 || n == 6) return "";
    const bool named = isLeaderNumber(n);
    const std::string num = named ? std::to_string(n) : "11";
    const SailorObject* leader = named ? sideLeader(record) : nullptr;
    auto troop = [&](const char* word, int level) {
        return std::string(word) + num + (level > 1 ? "MCUpgrade" : "MC");
    };
    switch (troopType) {
    case CharacterTypes::HEAVY_TROOP:
        return troop("Heavy", leader ? leader->heavyTroopsLevel : 0);
    case CharacterTypes::RANGED_TROOP:
        return troop("Ranged", leader ? leader->rangedTroopsLevel : 0);
    case CharacterTypes::LIGHT_TROOP:
        return troop("Sailor", leader ? leader->lightTroopsLevel : 0);
    case CharacterTypes::CAVALRY_TROOP:
        return troop("Cavalry", leader ? leader->cavalryTroopsLevel : 0);
    default:
        break;
    }
    // This stands before the captain's case, so in a colossus mission a captain is drawn as a
    // colossus too.
    if (troopType == CharacterTypes::COLOSSUS_TROOP || missionIsColossusQuest())
        return "Colossus" + num + "MC";
    if (troopType == CharacterTypes::CAPTAIN) {
        if (named) return leaderKindWord(phase) + num + "MC";
        if (phase == GamePhases::CLIFF_DIVING) return "CliffDiver2MC";
        if (phase == GamePhases::JOUST) return "Jouster1MC";
        if (phase == GamePhases::CAPTAIN_BATTLE) return "Duelist1MC";
        return "Captain11MC";
    }
    return "";
}

// Both drawAnimAhead and setupCharacterAnim take their frame range, which starts at 1, from here,
// so pictures drawn ahead match those of the build.
int Character::lastFrameFor(int troopType, const std::string& phase) {
    if (troopType != CharacterTypes::CAPTAIN) return 11;
    if (phase == GamePhases::CLIFF_DIVING) return 9;
    if (phase == GamePhases::CAPTAIN_BATTLE) return 20;
    return 10;
}

// A negative coordinate asks setupCharacterAnim to use the cell instead, its middle for x and its
// full height for y. {-1, 130} in a cell 200 wide puts the pivot at 100, 130.
Character::Pivot Character::pivotFor(const SailorObject& record, int troopType, bool inColossusQuest) {
    if (inColossusQuest) return {-1, 130};
    if (!record.isMonster) {
        if (troopType == CharacterTypes::HEAVY_TROOP) return {-1, 130};
        if (troopType == CharacterTypes::RANGED_TROOP) return {-1, 120};
        if (troopType == CharacterTypes::LIGHT_TROOP) return {-1, 110};
        return {};
    }
    switch (record.monsterType) {
    case MonsterTypes::GORILLA:
        return {-1, 750};
    case MonsterTypes::PLATOS:
        return {-1, 510};
    case MonsterTypes::AUTOMATON:
        return {210, 550};
    case MonsterTypes::SHITZURANTULA:
        return {-1, 550};
    case MonsterTypes::YETI_PROJECT:
        return {40, 450};
    default:
        return {};
    }
}

// The key of the texture pack. It needs the record: once myCaptainObject is gone the number
// becomes 0 and the key names another pack.
std::string Character::poolSequence() const {
    return cPrefix + std::to_string(cType) +
           std::to_string(myCaptainObject ? myCaptainObject->characterNum : 0);
}

std::shared_ptr<platform::ColorMatrixFilter> Character::makeOffsetStyle(int channel) {
    auto matrix = platform::ColorMatrixFilter::identity();
    // Each row of the matrix has five entries and the last is the offset added to the channel:
    // channel 1 writes index 9, raising green by 127.5. The channel must be 0 to 3.
    matrix[std::size_t(channel * 5 + 4)] = 0.5 * 255;
    return std::make_shared<platform::ColorMatrixFilter>(matrix);
}

// A colossus quest overrides every other scale. Otherwise a monster at the build scale of 1.5 is
// drawn at 1.5 * 3.5 = 5.25.
double Character::rasterScale(const SailorObject& record, double kindScale) {
    if (colossusQuest()) return COLOSSUS_QUEST_SCALE;
    return record.isMonster ? kindScale * MONSTER_RASTER_FACTOR : kindScale;
}

void Character::drawAnimAhead(const SailorObject& record, int troopType, double kindScale) {
    if (record.isMonster) return;
    const std::string clipName = clipNameFor(record, troopType, GlobalVars::gamePhase);
    if (clipName.empty()) return;
    const std::string pool = record.isPlayer ? "characters" : "enemies";
    // This must spell the same key as poolSequence, or the build would not find the pictures drawn
    // here.
    const std::string sequence = pool + std::to_string(troopType) + std::to_string(record.characterNum);
    // A pack that exists or is already queued is left alone, so repeated calls for the same kind
    // of soldier cost no second drawing.
    if (TexturePack::getTexturePack(pool, sequence) || PicturesAhead::waiting(pool, sequence)) return;
    auto clip = platform::AssetLibrary::create(clipName);
    clip->setScale(rasterScale(record, kindScale));
    PicturesAhead::drawAhead(std::move(clip), pool, sequence, 1,
                             lastFrameFor(troopType, GlobalVars::gamePhase));
}

void Character::setupCharacterAnim() {
    if (!myCaptainObject || charScale != 0) return;
    SailorObject& record = *myCaptainObject;
    cPrefix = record.isPlayer ? "characters" : "enemies";
    isPlayer = record.isPlayer;
    auto* game = GlobalVars::gameDataObject.get();
    if (!isPlayer && game && game->myCaptainObject && game->myCaptainObject->visitingArena &&
        game->arenaVillainGladiator) {
        // The arena opponent takes over the villain's identity in the record itself, so whoever
        // shares the record sees the change. It has to happen before the type and clip name are
        // read below.
        record.characterNum = game->arenaVillainGladiator->characterNum;
        record.characterName = game->arenaVillainGladiator->characterName;
        record.characterType = game->arenaVillainGladiator->characterType;
    }
    if (!record.isMonster) cType = record.characterType;
    const std::string clipName = clipNameFor(record, cType, GlobalVars::gamePhase);
    // Leaders 5 and 6 have no art: the figure stays empty and never becomes ready.
    if (clipName.empty()) return;
    auto charMC = platform::AssetLibrary::create(clipName);

    // Leaving 0 marks the figure as built, so a second call returns at the top. The value is read
    // again after setupSpecialAnim, so a scale set there is the one that gets rasterised.
    charScale = BUILD_SCALE;
    setupSpecialAnim(*charMC);
    charScale = rasterScale(record, charScale);
    charMC->setScale(charScale);

    characterAnim = GameAssets::convertToMovieClip(*charMC, cPrefix, poolSequence(), 1,
                                                   lastFrameFor(cType, GlobalVars::gamePhase));
    characterAnim->pause();
    characterAnim->setCurrentFrame(0);
    addChild(characterAnim);
    charMC.reset();
    characterReady = true;

    const platform::Rect cell = characterAnim->localBounds();
    const Pivot pivot = pivotFor(record, cType, colossusQuest());
    characterAnim->setPivotX(pivot.x >= 0 ? pivot.x : cell.width / 2);
    characterAnim->setPivotY(pivot.y >= 0 ? pivot.y : cell.height);

    // A monster is shifted 800 from where it was placed, to the left on the player's side and to
    // the right on the enemy's.
    if (record.isMonster && !colossusQuest()) setX(x() + (isPlayer ? -MONSTER_OFFSET : MONSTER_OFFSET));
    scaleSailorForBattle();
}

void Character::update() {
    if (GlobalVars::gamePaused || !characterReady) return;
    updateSpecial();
}

void Character::flipAnim(const std::string& dir) {
    if (!characterAnim) return;
    // A colossus ignores the direction and faces by its side. Using the size of scaleY keeps its
    // scale while setting the sign afresh.
    if (myCaptainObject && myCaptainObject->characterType == CharacterTypes::COLOSSUS_TROOP) {
        const double s = std::abs(characterAnim->scaleY());
        characterAnim->setScaleX(myCaptainObject->isPlayer ? s : -s);
        return;
    }
    // A positive scaleX faces left. The sign is tested first, so asking twice for the same
    // direction does not turn the figure back.
    const double sx = characterAnim->scaleX();
    if (dir == "left" && sx < 0)
        characterAnim->setScaleX(-sx);
    else if (dir == "right" && sx > 0)
        characterAnim->setScaleX(-sx);
}

void Character::animate(int anim, int fps) {
    (void)fps;
    if (!characterAnim || !myCaptainObject) return;
    const SailorObject& record = *myCaptainObject;
    // Falling wins over every other pose, whatever was asked for.
    if (airBorne) {
        characterAnim->setCurrentFrame(record.ANIMFRAME_FALLING - record.ANIMFRAME_STANDING);
        return;
    }
    if (cType == CharacterTypes::COLOSSUS_TROOP && isDead && !isFleeing) {
        characterAnim->setCurrentFrame(record.ANIMFRAME_DEAD - record.ANIMFRAME_STANDING);
        return;
    }
    // The dead accept only the two death poses, so a late walk or strike order cannot raise them.
    // A figure marked dead but fleeing still moves, as long as its record is alive.
    if ((!record.isAlive || (isDead && !isFleeing)) && anim != record.ANIMFRAME_DEAD &&
        anim != record.ANIMFRAME_DEAD2)
        return;
    // Pose numbers count from the standing pose, which is frame 0. A number outside the clip keeps
    // the present frame, but the width below is still measured.
    const int index = anim - record.ANIMFRAME_STANDING;
    if (index >= 0 && index < characterAnim->numFrames()) characterAnim->setCurrentFrame(index);
    charWidth = int(characterAnim->width() * scaleY());
    charHalfWidth = int(charWidth / 2.0);
}

void Character::scaleChar() {
    // The depth is stored before the dueler's return, so a dueler keeps a current zpos although
    // its scale stays fixed.
    zpos = y() * DEPTH_PER_UNIT;
    if (!colossusQuest() && myCaptainObject &&
        myCaptainObject->characterType == CharacterTypes::COLOSSUS_TROOP && characterAnim) {
        const double s = std::abs(characterAnim->scaleY());
        characterAnim->setScaleX(myCaptainObject->isPlayer ? s : -s);
    }
    if (isDueler) return;
    double s = (0.5 + zpos) * 0.5;
    if (myCaptainObject && myCaptainObject->characterType == CharacterTypes::CAPTAIN)
        s += CAPTAIN_DEPTH_BONUS;
    setScale(s);
}

void Character::killMe() {
    if (killed_) return;
    killed_ = true;
    // This needs the figure to be owned by a shared_ptr, so killMe cannot be called from the
    // destructor.
    auto self = shared_from_this(); // the owner may let go while we tear down
    removeAssets();
    life.end();
    removeEventListeners();
    stageListener_ = 0;
    styleRed = nullptr;
    styleGreen = nullptr;
    filterRed = nullptr;
    filterGreen = nullptr;
    setFilter(nullptr);
    if (characterAnim) {
        characterAnim->stop();
        // The animation leaves the juggler and the display before its textures are deleted, so
        // nothing advances or draws it without them.
        if (auto* app = platform::App::current()) app->juggler().remove(characterAnim.get());
        characterAnim->removeFromParent(true);
        TexturePack::deleteTexturePack(cPrefix, poolSequence());
        characterAnim = nullptr;
    }
    removeChildren(0, -1, true);
    removeFromParent(true);
    // The record goes last, because poolSequence above still needs its number.
    if (myCaptainObject) myCaptainObject->killMe();
    myCaptainObject = nullptr;
}
