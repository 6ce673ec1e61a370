/*
 * Draws one province of the world map from its record and turns taps on it into selection and
 * moves. After the base class has tied the sprite to the map, doItemReady places it and calls
 * redrawIsland, which replaces picture and marks, tints the shape, attaches the touch handler and
 * ends unselected. A finished tap runs from onTouch to itemSelected, and a second accepted one on
 * to attemptMove. The record is shared state: redraws read owner, garrison and flags from it, and
 * several steps here write to it.
 */
#include "com/game/seaItems/Island.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/seaItems/IslandHighlight.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"

namespace {
constexpr const char* MARKS_CLIP = "IslandSpecialsMC";
constexpr const char* MARKS_POOL = "seaObjects";
constexpr const char* REFUSED_SOUND = "CannotBuyNew";

bool colossusMission() {
    const GameDataObject* game = RunningGame::game();
    return game && game->isColossusQuest;
}

std::string marksSequence(int id) {
    return "IslandSpecials" + std::to_string(id);
}

OverworldButtonsPanel* commandBar() {
    if (!GlobalVars::worldMenu || !GlobalVars::worldMenu->overlayPanel) return nullptr;
    return GlobalVars::worldMenu->overlayPanel->overworldButtonsPanel.get();
}
} // namespace

Island::Island(std::shared_ptr<SeaObject> record) : SeaItem(std::move(record)) {
    setName("Island");
}

Island::~Island() = default;

void Island::doItemReady() {
    // The fixed place, however often the map is rebuilt.
    if (!seaObject || !onMap()) return;
    // setPos rewrites the record's point from table to map-local units, so the table point must be
    // put back first; otherwise each rebuilt map would shift the province again.
    tomeOfOceans::setStartPos(*seaObject, seaObject->idNum, true);
    setPos(seaObject->xpos, seaObject->ypos);
    redrawIsland(tomeOfKnowledge::getProvinceColor(seaObject->itemOwner));
    setTouchable(true);
    // The deselection fade that redrawIsland began starts from nothing.
    if (itemDisplayObject) itemDisplayObject->setAlpha(0);
}

void Island::redrawIsland(std::uint32_t iColor) {
    if (!seaObject) return;
    dropMarks();
    createItem(); // the province picture is drawn once per map and reused
    if (!itemDisplayObject) return;
    itemBounds = itemDisplayObject->getBounds(this);
    // Marks are added after createItem because that call empties the sprite of its children; this
    // also puts them above the picture.
    createItemSpecials();
    changeIslandColor(iColor);
    setTouchable(true);
    listenToPicture();
    itemDeselected();
}

void Island::dropMarks() {
    if (islandSpecials) islandSpecials->removeFromParent(true);
    islandSpecials = nullptr;
    TexturePack::deleteTexturePack(MARKS_POOL, marksSequence(idNum));
}

// Poses the marks clip from the record and adds it as one image. The previous image must already
// be off, as redrawIsland ensures through dropMarks. This can also change the record, not just
// draw it.
void Island::createItemSpecials() {
    if (!seaObject) return;
    SeaObject& province = *seaObject;
    std::unique_ptr<platform::Clip> marks = platform::AssetLibrary::create(MARKS_CLIP);
    marks->gotoAndStop(province.idNum);
    const bool owned = province.itemOwner > 0;
    if (platform::Clip* flag = marks->part("flag")) {
        // A stronghold's castle says who holds it; a garrison elsewhere flies his flag.
        flag->setVisible(province.crewHere > 0 && !province.isStronghold);
        // Crest frames begin with nobody's, so owner 3 is frame 4 here, while the castle below
        // uses frame 3 for the same owner.
        if (platform::Clip* crest = flag->part("crest")) crest->gotoAndStop(province.itemOwner + 1);
    }
    if (!owned && province.isStronghold && province.improved) {
        // Nobody's stronghold loses its improvement, and with it the doubled value,
        // so that it cannot be improved twice over.
        province.improved = false;
        // Runs once per improvement, since the flag cleared above keeps later redraws out of this
        // branch: a value of 8 becomes 4 and stays 4.
        province.itemValue /= 2;
    }
    if (platform::Clip* castle = marks->part("castle")) {
        castle->gotoAndStop(owned ? province.itemOwner : NOBODYS_CASTLE);
        castle->setScale(CASTLE_SCALE);
        castle->setVisible(province.isStronghold);
    }
    if (platform::Clip* improvement = marks->part("improvement")) improvement->setVisible(province.improved);
    if (platform::Clip* shovel = marks->part("shovelIcon")) shovel->setVisible(province.dugHere);
    if (platform::Clip* special = marks->part("special")) special->setVisible(province.specialHere > 0);
    marks->setScale(MARKS_DRAWN);

    TexturePack::deleteTexturePack(MARKS_POOL, marksSequence(idNum));
    islandSpecials =
        GameAssets::convertToImage(*marks, MARKS_POOL, marksSequence(idNum), province.idNum, province.idNum);
    islandSpecials->setName("islandSpecials");
    islandSpecials->setPivotX(islandSpecials->width() / 2);
    islandSpecials->setPivotY(islandSpecials->height() / 2);
    islandSpecials->setScale(MARKS_SHOWN);
    islandSpecials->setTouchable(false);
    addChild(islandSpecials);
    islandSpecialsClip = std::move(marks);
}

void Island::changeIslandColor(std::uint32_t newColor) {
    if (!seaObject) return;
    std::uint32_t colour = newColor;
    if (newColor == DEFAULT_COLOUR)
        colour = seaObject->itemOwner > 0 ? tomeOfKnowledge::getProvinceColor(seaObject->itemOwner)
                                          : UNOWNED_COLOUR;
    // A tint of 0 still reaches the picture, but the record keeps its previous colour.
    if (colour != 0) seaObject->provinceColor = colour;
    if (!itemDisplayObject) return;
    itemDisplayObject->setColor(colour);
    itemDisplayObject->setTouchable(true);
}

// Garrison and owner go before the redraw because marks and resting opacity are read from the
// record. For an improved stronghold, the redraw then also drops the improvement and halves the
// value.
void Island::clearIsland() {
    if (!seaObject) return;
    seaObject->destroyArmy();
    seaObject->itemOwner = 0;
    redrawIsland(UNOWNED_COLOUR);
}

double Island::restingAlpha() const {
    const bool owned = seaObject && seaObject->itemOwner > 0;
    return owned && !colossusMission() ? OWNED_ALPHA : 0;
}

void Island::itemSelected(bool showMe) {
    (void)showMe;
    if (!seaObject) return;
    SailingWorld* map = world().get();
    GameDataObject* game = RunningGame::game();
    const bool isSelection =
        map && map->selectedProvinceObject && map->selectedProvinceObject->idNum == seaObject->idNum;
    // A repeat tap on the selection leaves panel and pulse alone. The pulse stays between 0.6 and
    // 0.9, so it never falls under the 0.5 threshold; a province faded to 0 does and is lifted.
    if (isSelection && map->buttonsShowing) {
        if (itemDisplayObject && itemDisplayObject->alpha() < FADED_BELOW)
            itemDisplayObject->setAlpha(RAISED_ALPHA);
        return;
    }
    // Comes before the turn test: outside the player's turn the bar is still handed the province,
    // but no pulse starts and the map's selection stays unchanged.
    if (OverworldButtonsPanel* bar = commandBar(); bar && game)
        bar->showPanel(game->currentCaptain, seaObject, bPoint);
    if (!game || !game->playerTurn) return;
    if (itemDisplayObject) {
        // Ends a deselection fade that may still be running and would compete with the pulse for
        // alpha. The pulse itself lasts until itemDeselected kills it.
        platform::Tween::killTweensOf(itemDisplayObject.get());
        itemDisplayObject->setAlpha(PULSE_HIGH);
        platform::Tween::to(*itemDisplayObject, PULSE_SECONDS, {{"alpha", PULSE_LOW}}, "easeInSine")
            ->yoyo(true)
            .repeat(-1);
    }
    if (!map) return;
    map->buttonsShowing = true;
    map->updateSelectedProvince(std::static_pointer_cast<Island>(shared_from_this()), seaObject);
}

void Island::itemDeselected() {
    userTaps = 0;
    if (!itemDisplayObject) return;
    platform::Tween::killTweensOf(itemDisplayObject.get());
    itemDisplayObject->setAlpha(1);
    platform::Tween::to(*itemDisplayObject, FADE_SECONDS, {{"alpha", restingAlpha()}}, "easeOutSine");
}

void Island::listenToPicture() {
    // Clearing first leaves a single touch handler on the picture; a second one would count each
    // tap twice.
    itemDisplayObject->removeEventListeners();
    itemDisplayObject->addEventListener(platform::Event::TOUCH, lifeToken(), [this](platform::Event& e) {
        onTouch(static_cast<const platform::TouchEvent&>(e));
    });
}

void Island::onTouch(const platform::TouchEvent& event) {
    if (colossusMission() || !itemDisplayObject) return;
    const platform::DisplayObject* picture = itemDisplayObject.get();
    if (event.getTouch(picture, platform::TouchPhase::Hover) && islandHighlight)
        islandHighlight->itemSelected();
    const platform::Touch* ended = event.getTouch(picture, platform::TouchPhase::Ended);
    if (!ended) return;
    touchPoint = ended->getLocation(this);
    const auto map = world();
    bPoint = map ? ended->getLocation(map.get()) : touchPoint;
    if (islandHighlight) islandHighlight->itemDeselected();
    if (!itemBounds.contains(touchPoint)) return;

    rapidTapTimer_ = platform::Timer::once(RAPID_TAP_MS, lifeToken(), [this] { clearRapidTaps(); });
    const GameDataObject* game = RunningGame::game();
    if (!game || !game->playerTurn) rapidTaps = 0;
    // If no window expires in between, three taps pass while rapidTaps reads 0, 1 and 2; the
    // fourth finds 3 and gets only the sound. Outside the player's turn the count was just zeroed,
    // so nothing is refused.
    if (rapidTaps >= RAPID_TAPS_ALLOWED) {
        if (GlobalVars::soundOn && GlobalVars::gameSounds)
            GlobalVars::gameSounds->playSound(REFUSED_SOUND, REFUSED_VOLUME);
        return;
    }
    itemSelected(true);
    ++rapidTaps;
    // Counted after itemSelected, so a deselection during that call cannot swallow this tap. The
    // first tap leaves 1 and stops below; the second leaves 2 and goes on to the move.
    ++userTaps;
    if (userTaps < 2) return;
    // attemptMove itself returns while moveTimeout is set, so the lock goes on after the call. A
    // pair of taps completed during the 250 ms lock is used up without a move.
    if (!moveTimeout) {
        attemptMove();
        moveTimeout = true;
        moveLockTimer_ = platform::Timer::once(MOVE_LOCK_MS, lifeToken(), [this] { clearMoveTimeout(); });
    }
    userTaps = 0;
}

void Island::attemptMove() {
    if (moveTimeout) return;
    if (!GlobalVars::worldMenu || !GlobalVars::worldMenu->overlayPanel) return;
    if (OverworldButtonsPanel* bar = commandBar()) bar->doPreMoveCheck();
}

void Island::removeSpecialStuff() {
    // The province's own waits die with it.
    rapidTapTimer_.cancel();
    moveLockTimer_.cancel();
    // killMe frees the picture's texture but not the marks' own, which sits in another pool.
    dropMarks();
}
