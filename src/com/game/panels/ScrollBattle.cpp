/*
 * Builds and maintains one side's scroll in a land battle or a captains' duel. The constructor
 * copies figures from the leader's record and the running battle, and setUp adds the parchment,
 * health gauge and bars once the scroll is on the stage. After that, update compares the record
 * with the figures last drawn and calls updateBattleCount only when something differs; a duel
 * skips this polling. Both scrolls of a battle share one texture pool, so tearing down one
 * releases the drawings of the other as well.
 */
#include "com/game/panels/ScrollBattle.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/StatusBar.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {
GameDataObject* runningGame() {
    return GlobalVars::gameDataObject.get();
}
LandBattle* runningBattle() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->landBattle.get() : nullptr;
}
bool garrisonCommander(const SailorObject& record) {
    return record.isGarrisonCommander();
}
} // namespace

// Prepares figures only; nothing is drawn until the scroll joins the stage. Without a leader it
// stops early, and setUp and update later return for the same reason.
ScrollBattle::ScrollBattle(std::shared_ptr<SailorObject> leader, int cFrame, std::string phase)
    : myCaptainObject(std::move(leader)), side(cFrame), gamePhase(std::move(phase)) {
    setName(side == SIDE_PLAYER ? "heroScrollBattle" : "enemyScrollBattle");
    setTouchable(false);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { setUp(); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event& e) { killMe(&e); });
    if (!myCaptainObject) return;
    SailorObject& record = *myCaptainObject;
    record.countCrew(false);
    isPlayer = record.isPlayer;
    // A duel has no troops, walls or colossus to show, so those fields keep their defaults.
    if (duel()) return;
    catapults = record.catapults;
    hasColossus = record.isMonster || record.troopsColossus > 0;
    // A monster leader is its own colossus, so both fields share one record.
    if (record.isMonster) myColossusObject = myCaptainObject;
    const GameDataObject* game = runningGame();
    if (RunningGame::gameMode() == GameModes::SURVIVAL) {
        fortWalls = 0;
    } else if (game) {
        // Once the walls are broken the fight counts as an open battle, even though the game still
        // has its siege flag.
        isSiegeBattle = game->isSiegeBattle && !game->siegeBroken;
        // The fort belongs to the defender: the player's captain when the player is invaded,
        // otherwise the computer's. Its number becomes fortWalls, with 0 when there is no such
        // captain or in survival mode.
        const SailorObject* owner =
            (game->playerBeingInvaded ? game->playerCaptainObject : game->computerCaptainObject).get();
        fortWalls = owner ? owner->characterNum : 0;
    }
    if (isSiegeBattle)
        if (const LandBattle* battle = runningBattle()) {
            // These copies are the starting point for differsFromDrawn, so only later damage to
            // the walls counts as a change.
            leftWallStrength = battle->leftWallStrength;
            middleWallStrength = battle->middleWallStrength;
            rightWallStrength = battle->rightWallStrength;
        }
}

bool ScrollBattle::duel() const {
    return gamePhase == GamePhases::CAPTAIN_BATTLE;
}

// Gives the bars from first to fourth without passing on ownership. Entries are null before
// makeBars has run, and the first three stay null on a monster's scroll.
std::array<StatusBar*, 4> ScrollBattle::bars() const {
    return {firstBar.get(), secondBar.get(), thirdBar.get(), fourthBar.get()};
}

// ---- Set-up ----

void ScrollBattle::setUp() {
    // The scroll may join the stage more than once, but is built only the first time.
    if (built_ || tornDown || !myCaptainObject) return;
    built_ = true;
    drawParchment();
    makeGauge();
    if (duel()) return;
    makeBars();
    if (monster()) return; // a beast's scroll never counts
    updateBattleCount();
}

// Picks the frame, portrait, colour and words for the scroll, writes them into a clip and converts
// it to one image. The chosen values are also kept in the shown fields, scrollFrame and
// portraitFrame.
void ScrollBattle::drawParchment() {
    const SailorObject& record = *myCaptainObject;
    const GameDataObject* game = runningGame();
    const bool colossusQuest = game && game->isColossusQuest;
    const SailorObject* playerLeader = game ? game->playerCaptainObject.get() : nullptr;
    const SailorObject* computerLeader = game ? game->computerCaptainObject.get() : nullptr;
    const bool visitingArena = playerLeader && playerLeader->visitingArena;
    const SailorObject* sideLeader = isPlayer ? playerLeader : computerLeader;

    auto clip = platform::AssetLibrary::create(SCROLL_CLIP);
    platform::Clip* smear = nullptr;
    // Beasts and colossus quests use their own frames and set no captain's portrait. Only the
    // quest's scroll has its smear tinted; for a lone beast smear stays null.
    if (record.isMonster || colossusQuest) {
        scrollFrame = isPlayer ? SCROLL_PLAYER_COLOSSUS : SCROLL_OPPONENT_BOSS;
        clip->gotoAndStop(scrollFrame);
        if (colossusQuest) smear = clip->part("paintSmear");
        portraitFrame = 0;
    } else {
        scrollFrame = isPlayer ? SCROLL_PLAYER : SCROLL_OPPONENT;
        clip->gotoAndStop(scrollFrame);
        smear = clip->part("paintSmear");
        // In the arena the opponent's face is the villain gladiator's, falling back to the
        // record's own number if there is none. Elsewhere a garrison has one common portrait for
        // lack of a captain's face.
        if (visitingArena) {
            const SailorObject* villain = game ? game->arenaVillainGladiator.get() : nullptr;
            portraitFrame =
                isPlayer ? record.characterNum : (villain ? villain->characterNum : record.characterNum);
        } else {
            portraitFrame = record.isGarrison ? GARRISON_PORTRAIT : record.characterNum;
        }
        if (platform::Clip* portrait = clip->part("captainPicture")) portrait->gotoAndStop(portraitFrame);
    }
    if (smear) snippets::tintItem(*smear, tomeOfKnowledge::getProvinceColor(record.characterNum), 1);

    shownStats = {"", "", ""};
    // The duel's fighter fills the scroll's stat boxes, as a battle's leader does.
    auto statsOf = [](const SailorObject* fighter) -> std::array<std::string, 3> {
        if (!fighter) return {"", "", ""};
        return {UNumber::toString(fighter->attack), UNumber::toString(fighter->defence),
                UNumber::toString(fighter->damage)};
    };
    // The quest is tested before the duel, so a duel within a quest shows the colossus's name and
    // leaves the stat boxes empty.
    if (colossusQuest) {
        shownName = sideLeader ? sideLeader->colossusName : "";
        shownTitle = record.characterTitle + " Colossus";
    } else if (duel() && visitingArena) {
        const SailorObject* villain = game ? game->arenaVillainGladiator.get() : nullptr;
        shownName = isPlayer ? record.characterName : (villain ? villain->characterName : "");
        shownTitle.clear();
        shownStats = statsOf(isPlayer ? &record : villain);
    } else if (duel()) {
        // Outside the arena, name and title come from the side's captain, while the stats come
        // from the record that fights.
        shownName = sideLeader ? sideLeader->characterName : record.characterName;
        shownTitle = sideLeader ? sideLeader->characterTitle : record.characterTitle;
        shownStats = statsOf(&record);
    } else {
        if (!record.isMonster) {
            // A garrison commander's stats are masked with UNKNOWN_STAT, and a monster's boxes
            // stay blank.
            if (garrisonCommander(record))
                shownStats = {UNKNOWN_STAT, UNKNOWN_STAT, UNKNOWN_STAT};
            else
                shownStats = {UNumber::toString(record.attack), UNumber::toString(record.defence),
                              UNumber::toString(record.damage)};
        }
        shownName = record.characterName;
        if (garrisonCommander(record)) {
            // A garrison is named after the province where the player's captain stands. If he
            // stands in none, the general castle wording is used.
            const SeaObject* province = playerLeader ? playerLeader->currentIsland.get() : nullptr;
            shownName = province ? province->tribeName + GARRISON_WORD : CASTLE_GARRISON;
        }
        shownTitle = record.isMonster ? record.characterTitle : "";
    }
    clip->setText("itemNameText", shownName);
    // The title stays as drawn where none is written.
    if (!(duel() && visitingArena && !colossusQuest)) clip->setText("subText", shownTitle);
    clip->setText("attack", shownStats[0]);
    clip->setText("defence", shownStats[1]);
    clip->setText("damage", shownStats[2]);

    // sideFlag() goes into the image's name to tell the two sides apart in their shared pool.
    scrollImage =
        GameAssets::convertToImage(*clip, PARCHMENT_POOL, "scrollBG" + sideFlag(), scrollFrame, scrollFrame);
    // Index 0 keeps the parchment behind whatever else the scroll holds.
    addChildAt(scrollImage, 0);
}

// Chooses one of three gauges: duel health, a beast's single bar, or a captain's heart row. In a
// colossus quest outside a duel none is made, so heartBar may be null after set-up.
void ScrollBattle::makeGauge() {
    const SailorObject& record = *myCaptainObject;
    const GameDataObject* game = runningGame();
    const bool colossusQuest = game && game->isColossusQuest;
    if (duel()) {
        const bool mirrored = !isPlayer || colossusQuest;
        heartBar = std::make_shared<HeartBar>(0, 0, record.characterNum, record.currentDuelHealth,
                                              record.maxDuelHealth, mirrored, false);
        heartBar->setScale(DUEL_HEART_SCALE);
        // The row's width is scaled by the same factor as the hearts, so that gaugeX works with
        // the width actually seen.
        heartBar->setPosition(gaugeX(HEARTS_X, HEART_ROW_WIDTH * DUEL_HEART_SCALE, mirrored), HEARTS_Y);
    } else if (colossusQuest) {
        return;
    } else if (record.isMonster) {
        // A beast's gauge starts full, since maxHealth is passed as both the current and the
        // greatest value.
        heartBar = std::make_shared<HeartBar>(0, 0, record.characterNum, record.maxHealth, record.maxHealth,
                                              false, true);
        heartBar->setPosition(gaugeX(BOSS_X, BOSS_WIDTH, false), BOSS_Y);
    } else {
        heartBar = std::make_shared<HeartBar>(0, 0, record.characterNum, record.currentHealth,
                                              record.maxHealth, !isPlayer, false);
        heartBar->setPosition(gaugeX(HEARTS_X, HEART_ROW_WIDTH, !isPlayer), HEARTS_Y);
    }
    addChild(heartBar);
}

// Stacks four hidden bars, each BAR_STEP from the one before, so the third lies at BAR_Y + 2 *
// BAR_STEP. Each is centred or mirrored by its scaled width, through across().
void ScrollBattle::makeBars() {
    for (int i = 0; i < 4; ++i) {
        auto bar = std::make_shared<StatusBar>(StatusBar::TYPE_BATTLE);
        bar->setScale(BAR_SCALE);
        bar->setPosition(across(BAR_X, bar->maxBarWidth * BAR_SCALE), BAR_Y + i * BAR_STEP);
        bar->setVisible(false);
        (i == 0 ? firstBar : i == 1 ? secondBar : i == 2 ? thirdBar : fourthBar) = bar;
        // A beast's scroll keeps only the last, and shows none.
        if (monster() && i < 3) continue;
        addChild(bar);
    }
    // For a beast the first three bars were never added to the display, so clearing the fields
    // here drops them.
    if (monster()) firstBar = secondBar = thirdBar = nullptr;
}

// ---- Polling ----

bool ScrollBattle::differsFromDrawn() const {
    const SailorObject& r = *myCaptainObject;
    if (r.currentHealth != currentHealth || r.currentEssence != currentEssence ||
        r.troopsRanged != troopsRanged || r.troopsHeavy != troopsHeavy || r.troopsLight != troopsLight ||
        r.troopsCavalry != troopsCavalry)
        return true;
    // A colossus's gauge follows its health through these drawings.
    if (colossusHeartBar && myColossusObject && myColossusObject->currentHealth != colossusHealth)
        return true;
    // Catapults and walls matter only in a siege; in an open battle a change in them triggers no
    // redraw.
    if (isSiegeBattle) {
        if (r.catapults != catapults) return true;
        if (const LandBattle* battle = runningBattle())
            if (battle->leftWallStrength != leftWallStrength ||
                battle->middleWallStrength != middleWallStrength ||
                battle->rightWallStrength != rightWallStrength)
                return true;
    }
    return false;
}

void ScrollBattle::update() {
    if (duel() || tornDown || !myCaptainObject) return;
    // Counts calls down so the comparison runs once every POLL_FRAMES calls. With a value of 10,
    // nine calls return here and the tenth compares.
    if (--battleTimer > 0) return;
    battleTimer = POLL_FRAMES;
    if (differsFromDrawn()) updateBattleCount();
}

// ---- Disposal ----

void ScrollBattle::removePanels() {
    if (moraleIcon) platform::Tween::killTweensOf(moraleIcon.get());
    if (heartBar) heartBar->killMe();
    if (colossusHeartBar) colossusHeartBar->killMe();
    removeChildren(0, -1, true);
    heartBar = colossusHeartBar = nullptr;
    firstBar = secondBar = thirdBar = fourthBar = nullptr;
    scrollImage = battleCount = moraleIcon = nullptr;
    // The pool is the pair's: both scrolls and all their gauges.
    TexturePack::deleteTexturePack(POOL);
}

// Runs once, whether called directly or by leaving the stage. Setting tornDown first also stops
// setUp and update from working on a scroll whose parts are gone.
void ScrollBattle::killMe(platform::Event* event) {
    (void)event;
    if (tornDown) return;
    tornDown = true;
    // Holds the scroll alive to the end of the method, as its parent may be the last owner.
    auto keep = weak_from_this().lock();
    removeEventListeners();
    removePanels();
    // Its slide goes with it.
    if (platform::App::current()) platform::Tween::killTweensOf(this);
    removeFromParent(true);
}
