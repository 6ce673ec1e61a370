// The battle's staging: depth order, the stretcher, the colossus duel's
// backdrop and circle, the start of the battle, the field catapults rolling
// on and off, and the battle themes that play on in a loop.
#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/Weather.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {
constexpr double STRETCHER_SCALE = 0.7, STRETCHER_OFF = 1000, STRETCHER_ABOVE_FEET = 48;
constexpr double STRETCHER_SECONDS = 2, STRETCHER_PAUSE = 1;
constexpr int UNDEAD_LEADER = 10;
constexpr double COLOSSUS_MUSIC_MS = 2000, COLOSSUS_END_TURN_MS = 3000, COLOSSUS_CLEAR_MS = 4000;
constexpr double CIRCLE_ALPHA = 0.5, CIRCLE_IN_DELAY = 2, CIRCLE_IN = 3, CIRCLE_OUT_DELAY = 2, CIRCLE_OUT = 1;
constexpr double CIRCLE_BELOW_MIDDLE = 250;
constexpr double QUAD_OVERSIZE = 1.1, QUAD_ALPHA = 0.75, QUAD_IN = 0.5, QUAD_OUT_DELAY = 0.5, QUAD_OUT = 2;
constexpr double MY_YELL_MS = 500, ENEMY_YELL_MS = 2500, FIRST_TURN_MS = 3300, THEME_MS = 8000;
constexpr double CATAPULT_OFF = 200, CATAPULT_SECONDS = 3, BOUNCE_SECONDS = 0.25, BOUNCE_HEIGHT = 1.02;
constexpr int BOUNCE_REPEATS = 12;
constexpr double THEME_GAP_MIN_MS = 3000, THEME_GAP_MAX_MS = 10000;
const char* const SUMMONING_POOL = "summoningCircle";

// The key is held by reference, so the string behind it has to outlive the table. The seconds are
// how long the theme is left to play before the random gap starts.
struct Theme {
    const std::string& key;
    int seconds;
};
// playLandBattleTheme draws from 1 to 8 to index this table, so adding or removing a row means
// changing that range as well.
const Theme BATTLE_THEMES[] = {
    {MusicManager::THEME_LAND_BATTLE1, 65},  {MusicManager::THEME_LAND_BATTLE2, 62},
    {MusicManager::THEME_LAND_BATTLE3, 100}, {MusicManager::THEME_LAND_BATTLE4, 65},
    {MusicManager::THEME_LAND_BATTLE5, 27},  {MusicManager::THEME_LAND_BATTLE6, 50},
    {MusicManager::THEME_LAND_BATTLE7, 90},  {MusicManager::THEME_LAND_BATTLE8, 90},
};
constexpr int FINAL_THEME_SECONDS = 52;

// Dereferences without a test: call it only when the game data exists. playLandBattleTheme can run
// without it and therefore checks first.
GameDataObject& game() {
    return *GlobalVars::gameDataObject;
}
// Null when there is no world menu or it has no overlay panel, so callers test the result. The
// pointer is borrowed and not to be kept.
OverlayPanel* panels() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
}
platform::Viewport view() {
    return platform::App::current()->viewport();
}
} // namespace

// Draws figures lower on the field over those higher up by making the child order follow y. The
// sort is stable, so figures with equal y keep their present order and do not swap places from one
// call to the next.
void LandBattle::sortChildrenByY(platform::Sprite& cont) {
    std::vector<platform::DisplayObject*> kids;
    for (int i = 0; i < cont.numChildren(); ++i)
        kids.push_back(cont.getChildAt(i));
    std::stable_sort(
        kids.begin(), kids.end(),
        [](const platform::DisplayObject* a, const platform::DisplayObject* b) { return a->y() < b->y(); });
    // Working from the top index down means every place above i is already settled, and a move to
    // i shifts only children below it. With y values A 30, B 10, C 20, A moves from 0 to 2, which
    // leaves B, C, A; the other two steps then find nothing to move.
    for (int i = int(kids.size()) - 1; i >= 0; --i)
        if (cont.getChildIndex(kids[std::size_t(i)]) != i) cont.setChildIndex(kids[std::size_t(i)], i);
}

// --- The stretcher ---

void LandBattle::addStretcher(bool isHero, Sailor* whichCaptain) {
    // First of three linked steps: the stretcher slides in here, removeStretcher carries the
    // captain off, and killStretcher ends the battle. The captain is passed along as a raw
    // pointer, so his figure must stay alive until the last step.
    if (!whichCaptain || !sailorsLayer) return;
    if (LandButtonsPanel* bar = commandBar()) bar->deactivateButtons();
    GameDataObject& g = game();
    const SailorObject* side = (isHero ? g.playerCaptainObject : g.computerCaptainObject).get();
    // Without a captain's record the stretcher falls back to frame 1.
    const int leader = side ? side->characterNum : 1;
    auto clip = platform::AssetLibrary::create("StretcherMC");
    clip->gotoAndStop(leader);
    clip->setScale(STRETCHER_SCALE);
    // The leader number selects the frame and is also part of the texture name, so the stretchers
    // of two leaders are not mixed up.
    stretcher =
        GameAssets::convertToImage(*clip, section, "stretcher" + std::to_string(leader), leader, leader);
    stretcher->setPivotX(stretcher->localBounds().width / 2);
    stretcher->setPivotY(stretcher->localBounds().height / 2);
    // The player's captain is fetched from the left and the computer's from the right: a player's
    // captain at x 600 has his stretcher start at -400. The same startX is handed on so that it
    // leaves the way it came.
    const double startX = whichCaptain->x() + (whichCaptain->isPlayer ? -STRETCHER_OFF : STRETCHER_OFF);
    stretcher->setPosition(startX, whichCaptain->y() - STRETCHER_ABOVE_FEET);
    sailorsLayer->addChild(stretcher);
    // Stays true through the slide in, the pause and the slide out; killStretcher clears it.
    stretcherInProgress = true;
    // The figure is a child of this battle; the tweens end with the battle.
    platform::Tween::to(*stretcher, STRETCHER_SECONDS, {{"x", whichCaptain->x() - 2}}, "easeInOutSine")
        ->owner(battleLife_.token())
        .onComplete([this, whichCaptain, startX] { removeStretcher(whichCaptain, int(startX)); });
}

void LandBattle::removeStretcher(Sailor* whichCaptain, int startX) {
    const auto& side = whichCaptain->isPlayer ? mySailorsArray : enemySailorsArray;
    // The fallen captain's whole side takes flight, but only figures that are not dead and whose
    // record is still alive.
    for (const auto& figure : side)
        if (figure && figure->myCaptainObject && figure->myCaptainObject->isAlive && !figure->isDead)
            figure->beginFleeing(CharacterTypes::ALL, true);
    if (!stretcher) return;
    // The captain is moved from the tween's update, so he stays put during the one-second pause
    // and then travels with the stretcher until both reach startX.
    platform::Tween::to(*stretcher, STRETCHER_SECONDS, {{"x", double(startX)}}, "easeInOutSine")
        ->delay(STRETCHER_PAUSE)
        .owner(battleLife_.token())
        .onUpdate([this, whichCaptain] { moveCaptainOnStretcher(whichCaptain); })
        .onComplete([this, whichCaptain] { killStretcher(whichCaptain); });
}

// Runs on each update of the slide out. The x follows the stretcher exactly, while on about half
// of the updates y is jolted by up to one unit either way.
void LandBattle::moveCaptainOnStretcher(Sailor* whichCaptain) {
    if (!stretcher) return;
    whichCaptain->setX(stretcher->x());
    // How many updates there are depends on the frame rate, so these draws come from the cosmetic
    // stream and not from the default one used for strike rolls.
    RandomSource& looks = RandomStreams::cosmetic();
    if (!snippets::coinFlip(0.5, looks)) return;
    whichCaptain->setY(whichCaptain->y() + snippets::randomBetween(-1, 1, looks));
    // This one leader is jolted like the others but leaves no blood.
    if (whichCaptain->myCaptainObject && whichCaptain->myCaptainObject->characterNum != UNDEAD_LEADER)
        whichCaptain->addBloodDamage(0, 4);
}

void LandBattle::killStretcher(Sailor* whichCaptain) {
    // The flag and the picture are cleared before doBattleOver, so whatever it sets off no longer
    // sees a stretcher under way. Its first argument is true when the captain carried off was the
    // computer's.
    stretcherInProgress = false;
    if (stretcher) stretcher->removeFromParent(true);
    stretcher = nullptr;
    doBattleOver(!whichCaptain->isPlayer, false);
}

// --- The colossus duel and the backdrop ---

void LandBattle::startColossusFight() {
    // A battle theme still waiting on its timer would otherwise cut into the colossus music. The
    // loop starts again in clearUpColossusFight.
    GlobalVars::battleMusicTimeout.cancel();
    if (GlobalVars::musicManager) GlobalVars::musicManager->fadeOutGameMusic(0.2);
    later(COLOSSUS_MUSIC_MS, [this] { startColossusMusic(); });
    colossusBattleInProgress = true;
    killSpecialQuad();
    addSpecialQuad(true, 0, 0);

    // Each duel uses the same texture name, so a pack left from an earlier duel is dropped before
    // the circle is built anew.
    TexturePack::deleteTexturePack(SUMMONING_POOL);
    auto clip = platform::AssetLibrary::create("SummoningCircleMC");
    summoningCircle = GameAssets::convertToImage(*clip, SUMMONING_POOL, SUMMONING_POOL, 1, 1);
    // The pivot is the middle of the lower edge, so the position below sets where the circle's
    // foot rests and not its centre.
    summoningCircle->setPivotX(summoningCircle->localBounds().width / 2);
    summoningCircle->setPivotY(summoningCircle->localBounds().height);
    summoningCircle->setPosition(GlobalVars::stageWC, GlobalVars::stageHC + CIRCLE_BELOW_MIDDLE);
    summoningCircle->setBlendMode(platform::BlendMode::Add);
    summoningCircle->setAlpha(0);
    summoningCircle->setTouchable(false);
    // Goes in right under the debris layer, which also puts it over the backdrop added a moment
    // ago. With debris at index 4, the backdrop takes 4 and pushes debris to 5; the circle then
    // takes 5 and debris ends at 6.
    addChildAt(summoningCircle, debrisLayer ? getChildIndex(debrisLayer.get()) : numChildren());
    platform::Tween::to(*summoningCircle, CIRCLE_IN, {{"alpha", CIRCLE_ALPHA}}, "easeOutSine")
        ->delay(CIRCLE_IN_DELAY)
        .owner(battleLife_.token());

    GameDataObject& g = game();
    // A coin toss decides which of the two leaders comments on the colossus; it affects only the
    // line shown, hence the cosmetic stream.
    const bool hero = snippets::coinFlip(0.5, RandomStreams::cosmetic());
    const SailorObject* speaker = (hero ? g.playerCaptainObject : g.computerCaptainObject).get();
    if (LandButtonsPanel* bar = commandBar(); bar && speaker)
        bar->showCaptain(hero, tomeOfKnowledge::getSummonColossusString(speaker->characterNum));
}

void LandBattle::startColossusMusic() {
    if (GlobalVars::musicManager)
        GlobalVars::musicManager->changeGameMusic(MusicManager::THEME_COLOSSUS, 0, 1, 0.5);
}

// Winds the duel down on a fixed timetable: circle and backdrop fade, the turn ends after 3
// seconds, and the duel's flag falls after 4. endTurn therefore still runs with
// colossusBattleInProgress set; changing either delay can reverse that order.
void LandBattle::endColossusFight() {
    if (GlobalVars::musicManager) GlobalVars::musicManager->fadeOutGameMusic(0.25);
    if (summoningCircle) {
        // The callback holds its own copy, so the circle survives until the fade is done. The
        // member is cleared only if it still points to this circle and not to a newer one.
        auto circle = summoningCircle;
        platform::Tween::to(*circle, CIRCLE_OUT, {{"alpha", 0}}, "easeOutSine")
            ->delay(CIRCLE_OUT_DELAY)
            .owner(battleLife_.token())
            .onComplete([this, circle] {
                circle->removeFromParent(true);
                if (summoningCircle == circle) summoningCircle = nullptr;
                TexturePack::deleteTexturePack(SUMMONING_POOL);
            });
    }
    fadeSpecialQuad();
    later(COLOSSUS_END_TURN_MS, [this] { endTurn(); });
    later(COLOSSUS_CLEAR_MS, [this] { clearUpColossusFight(); });
}

void LandBattle::clearUpColossusFight() {
    playLandBattleTheme();
    colossusBattleInProgress = false;
}

// Lays a two-coloured sheet under the debris layer and fades it in. LEADER_COLOUR is a marker, not
// a colour to draw: it is replaced by the side's clothes colour, A for bCol and B for tCol. Other
// values are used as given.
void LandBattle::addSpecialQuad(bool isHero, std::uint32_t bCol, std::uint32_t tCol) {
    GameDataObject& g = game();
    const SailorObject* side = (isHero ? g.playerCaptainObject : g.computerCaptainObject).get();
    if (side && bCol == LEADER_COLOUR) bCol = side->clothesColorA;
    if (side && tCol == LEADER_COLOUR) tCol = side->clothesColorB;
    const auto v = view();
    // The sheet is a tenth larger than the screen and centred on it, so a screen 1000 wide gets a
    // sheet of 1100 that reaches 50 past each side.
    const double w = v.screenWidthInStage() * QUAD_OVERSIZE;
    const double h = (v.screenBottom() - v.screenTop()) * QUAD_OVERSIZE;
    // There is at most one sheet. The old one must leave the display before the member is
    // overwritten, or nothing would be left pointing to it to remove it.
    killSpecialQuad();
    SpecialQuad = std::make_shared<platform::Quad>(w, h, bCol);
    // Vertices 0 and 1 take one colour and 2 and 3 the other, so the sheet blends from tCol to
    // bCol.
    SpecialQuad->setVertexColor(0, tCol);
    SpecialQuad->setVertexColor(1, tCol);
    SpecialQuad->setVertexColor(2, bCol);
    SpecialQuad->setVertexColor(3, bCol);
    SpecialQuad->setPivotX(w / 2);
    SpecialQuad->setPivotY(h / 2);
    // On the screen's centre, whatever the window's shape.
    SpecialQuad->setPosition(v.screenLeft() + v.screenWidthInStage() / 2,
                             v.screenTop() + v.screenHeightInStage() / 2);
    SpecialQuad->setTouchable(false);
    SpecialQuad->setAlpha(0);
    addChildAt(SpecialQuad, debrisLayer ? getChildIndex(debrisLayer.get()) : numChildren());
    platform::Tween::to(*SpecialQuad, QUAD_IN, {{"alpha", QUAD_ALPHA}}, "easeOutSine")
        ->owner(battleLife_.token());
}

void LandBattle::fadeSpecialQuad() {
    if (!SpecialQuad) return;
    auto quad = SpecialQuad;
    platform::Tween::to(*quad, QUAD_OUT, {{"alpha", 0}}, "easeOutSine")
        ->delay(QUAD_OUT_DELAY)
        .owner(battleLife_.token())
        .onComplete([this, quad] {
            // The fade ends 2.5 seconds after the call, and a new power may have put up its own
            // sheet by then; the comparison keeps that one in place.
            if (SpecialQuad == quad) killSpecialQuad();
        });
}

void LandBattle::killSpecialQuad() {
    // Doing nothing when there is no sheet lets callers use this without a test of their own.
    if (!SpecialQuad) return;
    SpecialQuad->removeFromParent(true);
    SpecialQuad = nullptr;
}

// --- The start ---

void LandBattle::beginBattle() {
    // Set even when the start has to wait, so it means that the battle was asked to begin, not
    // that the figures are marching.
    battleBegun = true;
    // Figures made after the march began would stay off the field: the
    // start waits for the last of them.
    if (!armiesLoaded) {
        // Only notes the request. Nothing below happens until beginBattle is called again with the
        // armies loaded.
        beginPending_ = true;
        return;
    }
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound("BigDrums", 1);
    if (OverlayPanel* p = panels()) {
        p->animateBattleScrolls(true);
        for (auto* scroll : {p->heroScrollBattle.get(), p->enemyScrollBattle.get()})
            if (scroll) scroll->updateMorale();
    }
    GlobalVars::gamePaused = false;
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->weather)
        GlobalVars::worldMenu->weather->changeWeather(-1, true);

    // The player's captain marches in only if he takes part in the battle; everyone else on his
    // side comes regardless.
    for (const auto& figure : mySailorsArray)
        if (figure && (figure->cType != CharacterTypes::CAPTAIN || playerLeaderInBattle))
            figure->beginArriving();
    const SailorObject* computer = game().computerCaptainObject.get();
    const bool monster = computer && computer->isMonster;
    for (const auto& figure : enemySailorsArray) {
        // On this side the leader is known by his record and not by his type. A monster leader
        // marches in even when computerLeaderInBattle is false.
        const bool leader = figure && figure->myCaptainObject.get() == computer;
        if (figure && (!leader || monster || computerLeaderInBattle)) figure->beginArriving();
    }

    // The timers below are set only when leaving PRE_BATTLE, so a later call cannot set a second
    // round of yells and turns.
    if (battlePhase != BattlePhases::PRE_BATTLE) return;
    battlePhase = BattlePhases::ARRIVE;
    // All four delays count from this moment: yells at 0.5 and 2.5 seconds, the first turn at 3.3,
    // and music at 8.
    later(MY_YELL_MS, [this] { mySquadYell(); });
    later(ENEMY_YELL_MS, [this] { enemySquadYell(); });
    later(FIRST_TURN_MS, [this] { doNextTurn(); });
    later(THEME_MS, [this] { playLandBattleTheme(); });
    if (isSiegeBattle && !siegeBroken) bringIncatapultLand();
}

// A field catapult rolls to x, bouncing on its wheels.
void LandBattle::rollCatapult(platform::MovieClip& c, double toX, const std::string& ease) {
    platform::Tween::to(c, CATAPULT_SECONDS, {{"x", toX}}, ease)->owner(battleLife_.token());
    // The bounce is relative to the catapult's present height: a scale of 0.5 stretches to 0.51
    // and back.
    platform::Tween::to(c, BOUNCE_SECONDS, {{"scaleY", c.scaleY() * BOUNCE_HEIGHT}}, "easeOutElastic")
        ->yoyo(true)
        .repeat(BOUNCE_REPEATS)
        .owner(battleLife_.token());
}

// Lists the catapults in play. The first does not depend on maxLandCatapults, while the second
// needs at least 2 and the third at least 3. Empty slots are left out, so the result may be empty.
std::vector<platform::MovieClip*> LandBattle::fieldCatapults() const {
    std::vector<platform::MovieClip*> out;
    const std::shared_ptr<platform::MovieClip>* field[] = {&catapultLand1, &catapultLand2, &catapultLand3};
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && maxLandCatapults <= i) break;
        if (*field[i]) out.push_back(field[i]->get());
    }
    return out;
}

// Expects each catapult to stand at its final place already: that x is remembered, the catapult is
// set beyond the screen edge, and it then rolls back to it.
void LandBattle::bringIncatapultLand() {
    const auto v = view();
    // The besieger's side of the screen: the right when the player is besieged, otherwise the
    // left. leaveCatapultLand uses the same rule, so they leave over the edge they came from.
    const double from = playerBesieged ? v.screenRight() + CATAPULT_OFF : v.screenLeft() - CATAPULT_OFF;
    for (platform::MovieClip* c : fieldCatapults()) {
        c->setCurrentFrame(0);
        c->setVisible(true);
        const double place = c->x();
        c->setX(from);
        rollCatapult(*c, place, "easeOutSine");
    }
}

void LandBattle::leaveCatapultLand() {
    const auto v = view();
    const double to = playerBesieged ? v.screenRight() + CATAPULT_OFF : v.screenLeft() - CATAPULT_OFF;
    // Only catapults showing frame 0 or 1 roll away; those on a later frame stay where they stand.
    for (platform::MovieClip* c : fieldCatapults())
        if (c->currentFrame() < 2) rollCatapult(*c, to, "easeInSine");
}

// --- The music ---

void LandBattle::playLandBattleTheme() {
    // The function sets itself going again through this timer, so cancelling first keeps a call
    // from elsewhere from starting a second loop alongside.
    GlobalVars::battleMusicTimeout.cancel();
    const bool finalBattle =
        GlobalVars::gameDataObject && game().currentQuestObject && game().currentQuestObject->finalBattle;
    // The themes are only heard: their draws come from the looks stream.
    RandomSource& looks = RandomStreams::cosmetic();
    std::string key = MusicManager::THEME_ANTARES2;
    int seconds = FINAL_THEME_SECONDS;
    if (!finalBattle) {
        // The draw runs from 1 to 8, and taking one off gives the table's indices 0 to 7. The same
        // theme may come up twice in a row.
        const Theme& theme = BATTLE_THEMES[snippets::randomBetween(1, 8, looks) - 1];
        key = theme.key;
        seconds = theme.seconds;
    }
    if (GlobalVars::musicManager) GlobalVars::musicManager->changeGameMusic(key, 999, 1, 1);
    const double gap = snippets::randomBetween(THEME_GAP_MIN_MS, THEME_GAP_MAX_MS, looks);
    // A theme of 27 seconds is followed by the next after 30 to 37 seconds, as the gap adds 3 to
    // 10. The battle's token ties the timer to the battle, so the loop does not outlive it.
    GlobalVars::battleMusicTimeout =
        platform::Timer::once(seconds * 1000.0 + gap, battleLife_.token(), [this] { playLandBattleTheme(); });
}

// --- The scrolls ---

void LandBattle::updateBattleScrolls() {
    // Either scroll can be missing without keeping the other from its update.
    if (OverlayPanel* p = panels())
        for (auto* scroll : {p->heroScrollBattle.get(), p->enemyScrollBattle.get()})
            if (scroll) scroll->update();
}
