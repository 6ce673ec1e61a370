/*
 * Builds the turn display, places it against the screen edge and then runs it from a per-frame
 * handler. The constructor adds the watchdog bar and, in the campaign, the mission panel; init
 * binds a leader and starts the frame handler, while showWanderingMonster swaps in the monster's
 * picture. Each frame uses leaderNum to decide whether the watchdog counts or is cleared, and a
 * slower tick sets the cursor and redraws when the leader's figures have moved. Tear-down runs
 * once, through killMe, and killed_ then turns away later calls to init, showWanderingMonster and
 * onFrame.
 */
#include "com/game/panels/LeadersOverlay.h"

#include <cmath>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GameProfile.h"
#include "com/game/panels/CrystalBallPanel.h"
#include "com/game/seaItems/WanderingMonster.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PanelPicture.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {

// With no running game the answer is false, so callers carry on as for an ordinary game.
bool colossusQuest() {
    const GameDataObject* game = RunningGame::game();
    return game && game->isColossusQuest;
}

bool crystalBallShowing() {
    const auto& hub = GlobalVars::worldMenu;
    return hub && hub->crystalBallPanel && hub->crystalBallPanel->visible();
}

// Does nothing while there is no map. The call may end with this display torn down, so a caller
// that goes on using its members must guard against that.
void forceTurn() {
    if (SailingWorld* map = RunningGame::map()) map->doReallyForceTurn();
}

} // namespace

// The listeners come before the early return, so a colossus quest display is still placed and torn
// down like the others. It gets neither bar nor mission panel, which is why later code tests those
// pointers before use.
LeadersOverlay::LeadersOverlay() {
    setName(NAME);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { placeOnScreen(); });
    addEventListener(GlobalVars::SCREEN_METRICS_CHANGED, [this](platform::Event&) { placeOnScreen(); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
    if (colossusQuest()) return;
    if (RunningGame::gameMode() == GameModes::CAMPAIGN) makeMissionPanel();
    makeForceTurnBar();
}

// Defined here rather than in the header, which itself only forward-declares platform::Clip: the
// unique_ptr members need the complete type to delete their clips.
LeadersOverlay::~LeadersOverlay() = default;

// Subtracting the parent's global origin turns the screen corner into the parent's coordinates.
// With the screen's left at 0 and the parent's origin at 40, x becomes -40. Without a parent or a
// running app the position is left alone.
void LeadersOverlay::placeOnScreen() {
    auto* app = platform::App::current();
    const platform::DisplayObject* host = parent();
    if (!app || !host) return;
    const platform::Viewport v = app->viewport();
    const platform::Point origin = host->localToGlobal({0, 0});
    // A slide-in still running would go on writing x and alpha over the new position, so it is
    // stopped first. Stopping it midway would leave the display half transparent, hence the alpha
    // reset below.
    platform::Tween::killTweensOf(this);
    setPosition(v.screenLeft() - origin.x + FROM_SCREEN_LEFT, v.screenTop() - origin.y + FROM_SCREEN_TOP);
    if (firstTweened) setAlpha(1);
}

void LeadersOverlay::makeForceTurnBar() {
    auto clip = platform::AssetLibrary::create(FORCE_TURN_CLIP);
    forceTurnBar = GameAssets::convertToImage(*clip, section, FORCE_TURN_CLIP);
    const platform::Rect b = forceTurnBar->localBounds();
    forceTurnBar->setPivotX(b.x);
    // With the pivot on the left edge at mid-height, scaling the bar in x moves only its right
    // end.
    forceTurnBar->setPivotY(b.y + b.height / 2);
    forceTurnBar->setPosition(BAR_X, BAR_Y);
    // Read before any scaling, since onFrame divides by this width to get the scale.
    barFullWidth_ = forceTurnBar->width();
    forceTurnBar->setVisible(false);
    addChild(forceTurnBar);
}

void LeadersOverlay::makeMissionPanel() {
    const GameDataObject* game = RunningGame::game();
    // Without a quest the panel stays null and nothing is scheduled.
    if (!game || !game->currentQuestObject) return;
    const QuestObject& quest = *game->currentQuestObject;
    missionObjectivesMC = platform::AssetLibrary::create(MISSION_CLIP);
    const auto& roman = tomeOfKnowledge::romanNumeralsArray;
    missionObjectivesMC->setText("missionTitleText",
                                 "Chapter " + tomeOfKnowledge::wordAt(roman, game->currentChapter) +
                                     ", Mission " + tomeOfKnowledge::wordAt(roman, game->currentMission) +
                                     " : " + quest.missionTitle);
    missionObjectivesMC->setText("missionObjectivesText", quest.missionObjective);
    if (platform::Clip* smear = missionObjectivesMC->part("paintSmear"); smear && game->myCaptainObject)
        snippets::tintItem(*smear, tomeOfKnowledge::getProvinceColor(game->myCaptainObject->characterNum), 1);
    // The texts and the tint must already be in the clip, because the image is made from it as it
    // stands here.
    missionPanel = GameAssets::convertToImage(*missionObjectivesMC, section, MISSION_PICTURE);
    const platform::Rect b = missionPanel->localBounds();
    missionPanel->setPivotX(b.x + b.width / 2);
    missionPanel->setPivotY(b.y + b.height / 2);
    missionPanel->setPosition(MISSION_X, MISSION_Y);
    addChild(missionPanel);
    const double delay = GlobalVars::fancyEffectsOn ? MISSION_DELAY_FANCY : MISSION_DELAY_PLAIN;
    // The given values are where the tween starts: the panel slides from x 300 to the 500 set
    // above, fading in as it goes.
    platform::Tween::from(*missionPanel, MISSION_SECONDS, {{"alpha", 0}, {"x", MISSION_X - MISSION_DX}},
                          "easeOutSine")
        ->delay(delay)
        .owner(lifeToken());
    // The timer is kept in a member so that killMe can cancel a sound that has not played yet.
    missionSound_ = platform::Timer::once(MISSION_SOUND_MS, lifeToken(), [] {
        if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(MISSION_SOUND);
    });
}

// ---- Turns ----

void LeadersOverlay::init(const std::shared_ptr<SailorObject>& scObject) {
    if (killed_) return;
    selectedCaptainObject = scObject;
    updateLeadersOverlay();
    // init runs again for later turns. A second listener would run onFrame twice a frame and
    // double the speed of the watchdog and the tick.
    if (!ticking_) {
        ticking_ = true;
        addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
    }
    counter = 0;
    if (GlobalVars::gameProfile == GameProfile::DESKTOP) makeHelpButton();
    // Only the first turn slides in. The start is taken relative to the current x, so the display
    // ends where placeOnScreen put it.
    if (!firstTweened) {
        firstTweened = true;
        platform::Tween::from(*this, SLIDE_SECONDS, {{"alpha", 0}, {"x", x() - SLIDE_DX}}, "easeOutBack")
            ->delay(SLIDE_DELAY)
            .owner(lifeToken());
    }
}

void LeadersOverlay::showWanderingMonster(int mNum) {
    if (killed_ || colossusQuest()) return;
    removePicture();
    // Drops a leader's picture still waiting to be made; otherwise the next frame would draw it
    // over the monster.
    pictureDue_ = false;
    platform::Clip& pic = PanelPicture::freshClip(leadersOverlayPicMC, CLIP);
    pic.gotoAndStop(FRAME_MONSTER);
    if (platform::Clip* orbs = pic.part("whoseTurn")) orbs->setVisible(false);
    if (platform::Clip* portrait = pic.part("portrait")) portrait->gotoAndStop(MONSTER_NUMBER_OFFSET + mNum);
    if (platform::Clip* rank = pic.part("rankTextMC")) rank->setVisible(false);
    const SailingWorld* map = RunningGame::map();
    pic.setText("factionText", map && map->wanderingMonster ? map->wanderingMonster->monsterName : "");
    addPicture();
    // The same number picks the portrait frame: monster 1 gives 12. Being above the highest leader
    // number, it never equals the player's, so the watchdog counts during the monster's move too.
    leaderNum = MONSTER_NUMBER_OFFSET + mNum;
}

void LeadersOverlay::showMe(bool vis) {
    setVisible(vis);
    if (buttonHelp) buttonHelp->setVisible(vis);
}

// ---- Every frame: the watchdog and the tick ----

void LeadersOverlay::onFrame() {
    if (killed_) return;
    if (pictureDue_) showDuePicture();
    if (helpDelay > 0) --helpDelay;
    if (colossusQuest()) {
        setVisible(false);
        return;
    }
    // No party has been shown yet, so the turn is forced on every frame until leaderNum is set,
    // and neither watchdog nor tick runs.
    if (leaderNum == 0) {
        forceTurn();
        return;
    }
    const GameDataObject* game = RunningGame::game();
    // -1 matches no party, so without a game any turn is timed as a computer's.
    const int mine = game ? game->myCaptainNum : -1;
    if (leaderNum != mine) {
        // A pause does not stop the count; hiding the display or the crystal ball does.
        if (visible() && !crystalBallShowing()) forceTurnCounter += WATCHDOG_STEP;
        // Scaled from its own width, never measured again: measuring is the
        // costly part of a frame, and a bar squeezed to nothing has no width
        // left to scale from.
        const double width = std::ceil(forceTurnCounter * WATCHDOG_BAR_PER_COUNT);
        // Rounding up makes the width change only every second frame: counts 2 and 4 both give 1,
        // count 6 gives 2. The starting barWidth_ of -1 makes the first pass always set it.
        if (forceTurnBar && width != barWidth_) {
            barWidth_ = width;
            if (barFullWidth_ > 0)
                forceTurnBar->setScaleX(width / barFullWidth_);
            else
                forceTurnBar->setWidth(width);
        }
        if (forceTurnCounter > WATCHDOG_LIMIT) {
            forceTurnCounter = 0;
            // Forcing the turn can lead to killMe, which takes the display off its parent and may
            // drop the last other reference. This one keeps the object alive so that killed_ can
            // still be read afterwards.
            auto keep = weak_from_this().lock();
            forceTurn();
            if (killed_) return;
        }
    } else {
        if (forceTurnBar) forceTurnBar->setVisible(false);
        // The player's own turn is never timed, and the next computer turn starts from zero.
        forceTurnCounter = 0;
    }
    if (++counter > TICK_FRAMES) {
        counter = 0;
        tick();
    }
}

// Runs every 31 frames, so cursor and figures may lag the game by that much.
void LeadersOverlay::tick() {
    if (buttonHelp) buttonHelp->setVisible(visible());
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    std::string cursor = GamePortal::CUSTOM_CURSOR;
    if (!GlobalVars::gamePaused) {
        if (game->cpuThinking) {
            cursor = GamePortal::HOURGLASS_CURSOR;
            // The turn has come back to the player, so both waiting flags are cleared. The
            // hourglass chosen above still stands for this tick; the next one restores the custom
            // cursor unless a flag has been set again. While paused, the flags are left untouched.
            if (game->playerTurn) {
                game->cpuThinking = false;
                game->playerActed = false;
            }
        } else if (game->playerActed) {
            cursor = GamePortal::HOURGLASS_CURSOR;
        }
    }
    if (auto* app = platform::App::current()) app->setCursor(cursor);
    if (shownValuesChanged()) updateLeadersOverlay();
}

// Compares the live leader with the totals of the last drawing, so code that changes gold or crew
// need not notify the display. With no leader bound there is nothing to redraw.
bool LeadersOverlay::shownValuesChanged() const {
    const SailorObject* leader = selectedCaptainObject.get();
    if (!leader) return false;
    return leader->gold != goldTotal || static_cast<int>(leader->islandsOwnedArray.size()) != islandsTotal ||
           leader->currentCrew != soldiersTotal || leader->crewMorale != moraleTotal ||
           leader->crewSalary != salaryTotal;
}

// ---- Tear-down ----

void LeadersOverlay::killMe() {
    if (killed_) return;
    // Set before anything is removed, because leaving the stage calls killMe again through the
    // listener.
    killed_ = true;
    // Holds the object until the function ends, as removeFromParent may release the parent's
    // reference.
    auto keep = weak_from_this().lock();
    missionSound_.cancel();
    platform::Tween::killTweensOf(this);
    if (buttonHelp) buttonHelp->removeFromParent(true);
    buttonHelp = nullptr;
    removeHelpPicture();
    pictureDue_ = false;
    removeEventListeners();
    removeChildren(0, -1, true);
    leadersOverlayPic = nullptr;
    if (keptPicture_) keptPicture_->forget();
    keptPicture_ = nullptr;
    forceTurnBar = nullptr;
    missionPanel = nullptr;
    selectedCaptainObject = nullptr;
    // The bar and mission images were made under this section, so its textures go only after those
    // images have been removed and released.
    TexturePack::deleteTexturePack(section);
    removeFromParent(true);
}
