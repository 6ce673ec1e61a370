// Deployment: both armies are made one troop block at a time on a chain of
// short timers, each soldier with a record of its own, placed in columns
// (or at the castle in a siege) and filed into its side's container.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/LoadingScreen.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/particles/SpecialFX.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/runtime/App.h"

namespace {
constexpr double NEXT_BLOCK_MS = 100, LAST_BLOCK_MS = 200;
constexpr int EDGE_DEPTH = 460;
constexpr int COLUMN_GAP = 30, BLOCK_DEPTH_PER_COLUMN = 40, MIN_BLOCK_DEPTH = 75;
constexpr int LEADER_ROW_GAP = 10;
constexpr int OFF_SCREEN = 210, COLOSSUS_OFF_LEFT = 800, COLOSSUS_OFF_RIGHT = 760;
constexpr int LEADER_FROM_CENTRE = 100, PLAYER_COLOSSUS_FROM_CENTRE = 380, ENEMY_COLOSSUS_FROM_CENTRE = 370;
constexpr int BELOW_CENTRE = 80, COLOSSUS_ABOVE_CENTRE = 48;
constexpr double SKEW_PER_ROW = 0.133;
// The tops of the castle ramparts the defending leader stands on, below the
// castle picture's top; on the computer's castle, where the keep behind it ends.
constexpr int PLAYER_RAMPART_TOP = 128, COMPUTER_RAMPART_TOP = 96, RAMPART_CLEAR_OF_KEEP = 330;
constexpr int CAVALRY_SPREAD = 60;
constexpr int NUDGE_TOP = 100, NUDGE_X = 5, NUDGE_MARGIN = 20;
// The top of the attackers' front band in a siege, as drawn.
constexpr int FRONT_BAND_TOP = 374;
constexpr int LOWEST_FEET_ABOVE_BOTTOM = 14;
constexpr int MONSTER_FROM_RIGHT = 240, MONSTER_BELOW_MIDDLE = 300;

platform::Viewport view() {
    return platform::App::current()->viewport();
}
GameDataObject& game() {
    return *GlobalVars::gameDataObject;
}
int draw(int lo, int hi) {
    return snippets::randomBetween(lo, hi);
}
} // namespace

// The size stays a fraction because its two uses round it differently: 60 soldiers make 3 columns
// of 19.8, which addBatchTroops fills up to 20 and addSailor spaces as 19.
LandBattle::Columns LandBattle::columnsFor(int n) {
    if (n <= 25) return {1, double(n)};
    if (n <= 50) return {2, n * 0.5};
    if (n <= 75) return {3, n * 0.33};
    return {4, n * 0.25};
}

// Low morale loosens the ranks: 100 gives 9, 50 gives 59 and 0 gives 108. The spread reaches 0 at
// 110; beyond that it would turn negative and swap the bounds of the draw.
int LandBattle::moraleSpread(int morale) {
    return int((330 - 3 * morale) * 0.33);
}

// Prepares layers, castle place and counters, then starts the chain. The player's leader and
// colossi are made within this call and the rest on timers, so the arrays are still incomplete
// when it returns; armiesLoaded tells when they are filled.
void LandBattle::addSailors() {
    // The containers are layered once: later ones are drawn in front.
    if (!sailorsLayer) {
        debrisLayer = addChild(std::make_shared<platform::Sprite>());
        sailorsLayer = addChild(std::make_shared<platform::Sprite>());
        for (auto* layer : {&colossusTroopsPlayerCnt, &colossusTroopsComputerCnt, &lightTroopsPlayerCnt,
                            &lightTroopsComputerCnt, &heavyTroopsPlayerCnt, &heavyTroopsComputerCnt,
                            &rangedTroopsPlayerCnt, &rangedTroopsComputerCnt, &cavalryTroopsPlayerCnt,
                            &cavalryTroopsComputerCnt, &captainTroopsPlayerCnt, &captainTroopsComputerCnt})
            *layer = addChild(std::make_shared<platform::Sprite>());
        specialsLayer = addChild(std::make_shared<platform::Sprite>());
        bulletLayer = addChild(std::make_shared<platform::Sprite>());
    }
    // The castle is drawn after the armies start loading, but its defenders
    // take their posts by it from the first figure on.
    if (isSiegeBattle && !siegeBroken) {
        const SailorObject* owner = defender();
        // The owner's characterNum marks the castle's side: addSailor compares each record with it
        // to tell defenders from attackers. It must be set before the first figure is made.
        fortWalls = owner ? owner->characterNum : -1;
        castleStartX = castleStartXFor();
    }
    mySailorsArray.clear();
    enemySailorsArray.clear();
    armiesLoaded = false;
    drawArmiesAhead();
    resetSpacing();
    addHeroCaptain();
}

void LandBattle::drawArmiesAhead() const {
    // Every kind of soldier and the effects of the first blows are drawn in
    // bands while the loading screen is up; made on the spot, each cost a
    // battle frame of 10 to 60 ms the first time it showed.
    for (SailorObject* side : {game().playerCaptainObject.get(), game().computerCaptainObject.get()}) {
        if (!side) continue;
        Character::drawAnimAhead(*side, side->characterType,
                                 Sailor::rasterScaleFor(*side, side->characterType, isSiegeBattle));
        for (int cType :
             {CharacterTypes::COLOSSUS_TROOP, CharacterTypes::LIGHT_TROOP, CharacterTypes::HEAVY_TROOP,
              CharacterTypes::RANGED_TROOP, CharacterTypes::CAVALRY_TROOP}) {
            if (troopCount(*side, cType) <= 0) continue;
            // A throwaway record, built from the side's number, kind and leader just as addSailor
            // builds the real ones, so the drawing ahead fits the later figures.
            const SailorObject troop(side->characterNum, cType, side);
            Character::drawAnimAhead(troop, cType, Sailor::rasterScaleFor(troop, cType, isSiegeBattle));
        }
    }
    if (auto* effects = GlobalVars::gameParticleLayer.get()) {
        for (int kind : {SpecialFX::BATTLE_SLASH, SpecialFX::BLOOD_DAMAGE1, SpecialFX::BLOOD_DAMAGE2,
                         SpecialFX::BLOOD_DAMAGE3, SpecialFX::BLOOD_DAMAGE4})
            effects->drawAhead(kind);
        // A siege's catapults open with their stones' bursts and splashes.
        if (isSiegeBattle)
            for (int kind : {SpecialFX::ANIME_EXPLOSION, SpecialFX::LITTLE_SPLASH})
                effects->drawAhead(kind);
    }
}

// Runs once for each side, always measuring from the player's edge; addSailor mirrors the value
// for the computer. The numbering starts at 0 again, so a dogTag is unique within a side but not
// across both.
void LandBattle::resetSpacing() {
    const auto v = view();
    startingX = int(playerBesieged ? v.screenRight() - EDGE_DEPTH : v.screenLeft() + EDGE_DEPTH);
    lastX = startingX;
    sailorsLoaded = 0;
    sailorCountLight = sailorCountRanged = sailorCountHeavy = sailorCountCavalry = sailorCountColossus = 0;
}

int LandBattle::troopCount(const SailorObject& leader, int cType) {
    switch (cType) {
    case CharacterTypes::COLOSSUS_TROOP:
        return leader.troopsColossus;
    case CharacterTypes::LIGHT_TROOP:
        return leader.troopsLight;
    case CharacterTypes::HEAVY_TROOP:
        return leader.troopsHeavy;
    case CharacterTypes::RANGED_TROOP:
        return leader.troopsRanged;
    case CharacterTypes::CAVALRY_TROOP:
        return leader.troopsCavalry;
    default:
        return 1;
    }
}

// Makes one block and arms the timer for the next link. The timer is set even when the side is
// missing or has none of the kind; otherwise the chain would stop before allArmiesLoaded and
// armiesLoaded would stay false.
void LandBattle::loadLink(bool mine, int cType, double delayMs, void (LandBattle::*next)()) {
    if (!GlobalVars::gameDataObject) return;
    const SailorObject* leader = (mine ? game().playerCaptainObject : game().computerCaptainObject).get();
    if (leader && troopCount(*leader, cType) > 0) addBatchTroops(cType, mine, troopCount(*leader, cType));
    later(delayMs, [this, next] { (this->*next)(); });
}

// The order of the links sets the order of the ranks: a block moves lastX, so a later kind stands
// further left for the player and, mirrored, further right for the computer. A kind with no
// soldiers takes no room.
void LandBattle::addHeroCaptain() {
    addBatchTroops(CharacterTypes::CAPTAIN, true, 1);
    addHeroColossus();
}
void LandBattle::addHeroColossus() {
    loadLink(true, CharacterTypes::COLOSSUS_TROOP, NEXT_BLOCK_MS, &LandBattle::addHeroLight);
}
void LandBattle::addHeroLight() {
    loadLink(true, CharacterTypes::LIGHT_TROOP, NEXT_BLOCK_MS, &LandBattle::addHeroHeavy);
}
void LandBattle::addHeroHeavy() {
    loadLink(true, CharacterTypes::HEAVY_TROOP, NEXT_BLOCK_MS, &LandBattle::addHeroRanged);
}
void LandBattle::addHeroRanged() {
    loadLink(true, CharacterTypes::RANGED_TROOP, NEXT_BLOCK_MS, &LandBattle::addHeroCavalry);
}
void LandBattle::addHeroCavalry() {
    loadLink(true, CharacterTypes::CAVALRY_TROOP, NEXT_BLOCK_MS, &LandBattle::addEnemyCaptain);
}

// The reset comes before the first enemy figure; without it the computer's ranks and dog tags
// would go on from where the player's ended.
void LandBattle::addEnemyCaptain() {
    resetSpacing();
    addBatchTroops(CharacterTypes::CAPTAIN, false, 1);
    addEnemyColossus();
}
void LandBattle::addEnemyColossus() {
    loadLink(false, CharacterTypes::COLOSSUS_TROOP, NEXT_BLOCK_MS, &LandBattle::addEnemyLight);
}
void LandBattle::addEnemyLight() {
    loadLink(false, CharacterTypes::LIGHT_TROOP, NEXT_BLOCK_MS, &LandBattle::addEnemyHeavy);
}
void LandBattle::addEnemyHeavy() {
    loadLink(false, CharacterTypes::HEAVY_TROOP, NEXT_BLOCK_MS, &LandBattle::addEnemyRanged);
}
void LandBattle::addEnemyRanged() {
    loadLink(false, CharacterTypes::RANGED_TROOP, NEXT_BLOCK_MS, &LandBattle::addEnemyCavalry);
}
void LandBattle::addEnemyCavalry() {
    loadLink(false, CharacterTypes::CAVALRY_TROOP, LAST_BLOCK_MS, &LandBattle::allArmiesLoaded);
}

// The flag goes up before gameReady and beginBattle, so both find it set. The heart bars are made
// here because the colossi of both sides are in place by now.
void LandBattle::allArmiesLoaded() {
    armiesLoaded = true;
    if (auto* panels = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr) {
        if (panels->heroScrollBattle) panels->heroScrollBattle->createColossusHeartBar();
        const SailorObject* computer = game().computerCaptainObject.get();
        if (panels->enemyScrollBattle && !(computer && computer->isMonster))
            panels->enemyScrollBattle->createColossusHeartBar();
    }
    gameReady();
    if (beginPending_) {
        // Cleared before the call, so a start that was held back is carried out once.
        beginPending_ = false;
        beginBattle();
    }
}

// With 30 soldiers there are two columns of 15: numbers 0 to 14 fill column 0, 15 to 29 column 1,
// and columnCount restarts at 0 to serve as the row.
void LandBattle::addBatchTroops(int cType, bool loadingMySailors, int totalTroops) {
    const Columns cols = columnsFor(totalTroops);
    const int columnFull = int(std::ceil(cols.size));
    int column = 0, columnCount = 0;
    for (int i = 0; i < totalTroops; ++i) {
        if (columnCount >= columnFull) {
            ++column;
            columnCount = 0;
        }
        addSailor(cType, loadingMySailors, i, columnCount, totalTroops, column, int(cols.size));
        ++columnCount;
    }
    // One column takes the minimum of 75, two take 80 and four 160. This waits until after the
    // loop, since addSailor reads lastX for every soldier and the block must share one value.
    lastX -= std::max(MIN_BLOCK_DEPTH, BLOCK_DEPTH_PER_COLUMN * cols.count);
}

// Kinds not listed go to the cavalry. The pointer is borrowed, and null until addSailors has made
// the containers.
platform::Sprite* LandBattle::containerFor(int cType, bool mine) const {
    switch (cType) {
    case CharacterTypes::CAPTAIN:
        return (mine ? captainTroopsPlayerCnt : captainTroopsComputerCnt).get();
    case CharacterTypes::COLOSSUS_TROOP:
        return (mine ? colossusTroopsPlayerCnt : colossusTroopsComputerCnt).get();
    case CharacterTypes::LIGHT_TROOP:
        return (mine ? lightTroopsPlayerCnt : lightTroopsComputerCnt).get();
    case CharacterTypes::HEAVY_TROOP:
        return (mine ? heavyTroopsPlayerCnt : heavyTroopsComputerCnt).get();
    case CharacterTypes::RANGED_TROOP:
        return (mine ? rangedTroopsPlayerCnt : rangedTroopsComputerCnt).get();
    default:
        return (mine ? cavalryTroopsPlayerCnt : cavalryTroopsComputerCnt).get();
    }
}

// Gives a figure two places: x and y are where it appears, startX and startY its post. Later rules
// overwrite earlier ones, in the order ranks, colossus quest, siege, redraw, monster, so moving a
// block changes who wins.
void LandBattle::addSailor(int troopsToLoad, bool loadingMySailors, int sailorCount, int columnCount,
                           int maxSailors, int column, int spacingY) {
    (void)sailorCount; // the per-type counters number the figures
    const int cType = troopsToLoad;
    const auto v = view();
    centerPointX = GlobalVars::stageWC;
    topOfMap = GlobalVars::stageHC + BELOW_CENTRE;
    // The front rank's feet keep above the screen's bottom edge.
    bottomOfMap = GlobalVars::stageH - LOWEST_FEET_ABOVE_BOTTOM;
    // Read as written, the half applies to the top alone: the centre line
    // stays low on the field, where leaders and colossi stand.
    centerPointY = int(GlobalVars::stageH + 10 - topOfMap * 0.5);
    // On a stage 720 high with its centre at 360, topOfMap is 440, bottomOfMap 706, centerPointY
    // 510 and this span 266.
    const double spacingMaxY = bottomOfMap - topOfMap;
    if (GlobalVars::gamePortal && GlobalVars::gamePortal->loadingScreen)
        GlobalVars::gamePortal->loadingScreen->updateLoadingBar();

    GameDataObject& g = game();
    const std::shared_ptr<SailorObject>& side =
        loadingMySailors ? g.playerCaptainObject : g.computerCaptainObject;
    if (!side) return;
    const bool leader = cType == CharacterTypes::CAPTAIN;
    // A leader uses its side's own record, so what happens to it in battle reaches that record;
    // any other soldier gets a fresh one built from the side's.
    std::shared_ptr<SailorObject> record =
        leader ? side : std::make_shared<SailorObject>(side->characterNum, cType, side.get());
    record->healColossus();
    auto figure = std::make_shared<Sailor>(record);
    record->tallyStats(cType, *side);
    figure->cType = leader ? side->characterType : cType;
    figure->dogTag = sailorsLoaded++;

    startingX = lastX;
    int k = 0;
    if (leader) {
        spacingSize = LEADER_ROW_GAP;
    } else {
        // A span of 266 over 19 rows gives 14 between soldiers. The floor of 1 keeps a row count
        // of zero out of the division.
        spacingSize = int(std::ceil(spacingMaxY / std::max(1, spacingY)));
        int* counter = cType == CharacterTypes::LIGHT_TROOP     ? &sailorCountLight
                       : cType == CharacterTypes::RANGED_TROOP  ? &sailorCountRanged
                       : cType == CharacterTypes::HEAVY_TROOP   ? &sailorCountHeavy
                       : cType == CharacterTypes::CAVALRY_TROOP ? &sailorCountCavalry
                                                                : &sailorCountColossus;
        k = (*counter)++;
    }
    const bool colossus = cType == CharacterTypes::COLOSSUS_TROOP;
    const int row = columnCount;
    double y = 0;
    // In a block of several, row 0 falls one gap below bottomOfMap, so the redraw further down
    // gives it a random height; row 1 stands on the line and higher rows go up from it. Colossi
    // get their height later.
    if (leader || maxSailors == 1)
        y = centerPointY + BELOW_CENTRE;
    else if (!colossus)
        y = bottomOfMap - (row - 1) * spacingSize;
    figure->startY = int(y);

    const int spread = colossus ? 0 : moraleSpread(side->crewMorale);
    // Grows with the soldier's number in its kind and with the row: k 25 in row 10 gives 33.
    // Adding it for the player and subtracting it for the computer keeps the armies mirrored.
    const int skew = int(k * row * SKEW_PER_ROW);
    double x = 0;
    if (loadingMySailors) {
        x = v.screenLeft() - OFF_SCREEN;
        if (leader) {
            figure->startX = GlobalVars::stageWC - LEADER_FROM_CENTRE;
        } else if (colossus) {
            x = v.screenLeft() - COLOSSUS_OFF_LEFT;
            figure->startX = GlobalVars::stageWC - PLAYER_COLOSSUS_FROM_CENTRE;
            y = figure->startY = centerPointY - COLOSSUS_ABOVE_CENTRE;
        } else {
            figure->startX = startingX + draw(-spread, spread) - column * COLUMN_GAP + skew;
        }
    } else {
        x = v.screenRight() + OFF_SCREEN;
        if (leader) {
            figure->startX = GlobalVars::stageWC + LEADER_FROM_CENTRE;
        } else if (colossus) {
            x = GlobalVars::stageW + COLOSSUS_OFF_RIGHT;
            figure->startX = GlobalVars::stageWC + ENEMY_COLOSSUS_FROM_CENTRE;
            y = figure->startY = centerPointY - COLOSSUS_ABOVE_CENTRE;
        } else {
            int r = draw(-spread, spread);
            // Folds the draw so that cavalry is never shifted more than 60 to the right: a draw of
            // -20 in row 5 gives 35.
            if (cType == CharacterTypes::CAVALRY_TROOP) r = CAVALRY_SPREAD - std::abs(r) - row;
            figure->startX = GlobalVars::stageW - startingX + r + column * COLUMN_GAP - skew;
        }
    }

    if (g.isColossusQuest) y = figure->startY = centerPointY + BELOW_CENTRE;

    if (isSiegeBattle && !siegeBroken) {
        if (record->characterNum == fortWalls) {
            if (playerBesieged) {
                x = castleStartX - draw(480, 600);
                y = draw(474, 512) + 40;
                if (leader) {
                    x = castleStartX - 80;
                    y = castleY + PLAYER_RAMPART_TOP;
                }
            } else {
                x = castleStartX + draw(280, 400);
                y = draw(474, 512) + 35;
                // The leader on the rampart's top, clear of the keep behind it.
                if (leader) {
                    // A draw of 280 is moved out to 330, while one of 390 stays.
                    x = std::max(x, double(castleStartX + RAMPART_CLEAR_OF_KEEP));
                    y = castleY + COMPUTER_RAMPART_TOP;
                }
            }
            // Defenders appear at their posts: the same numbers serve as both places, so they do
            // not come in from beyond the edge.
            figure->startX = int(x);
            figure->startY = int(y);
        } else {
            // Attackers keep their x outside the screen; what changes here is their post, 60 to
            // 200 in from their edge before the leader's extra 50.
            const int edge = 60 + draw(0, 140);
            figure->startX = playerBesieged ? int(v.screenRight()) - edge : edge;
            if (leader) figure->startX += 50;
            if (!colossus) {
                // With topOfMap at 440, a home of 400 becomes 486, while one of 460 or more is
                // already on the ground and stays.
                int home = snippets::coinFlip(0.75) ? draw(FRONT_BAND_TOP, 470) : draw(574, 620);
                // The front band as drawn lies mostly above the field's ground,
                // over the hills behind it: a soldier walking home after a
                // blow, or raised from the dead, would stand in the air there
                // and die there. The band is laid onto the field's top.
                if (home < topOfMap + NUDGE_MARGIN) home += topOfMap + NUDGE_MARGIN - FRONT_BAND_TOP;
                figure->startY = home;
            }
        }
    }

    // Both heights take the same new value, which for a siege's attackers also replaces the home
    // just drawn. Colossi are left out and keep their height even above NUDGE_TOP.
    if (!colossus && (y < NUDGE_TOP || y > bottomOfMap)) {
        x += draw(-NUDGE_X, NUDGE_X);
        y = figure->startY = draw(topOfMap + NUDGE_MARGIN, int(bottomOfMap) - NUDGE_MARGIN);
    }
    // Stands after the other rules so that none of them moves a monster's post again; x alone
    // stays as set before.
    if (record->isMonster) {
        figure->startX = int(v.screenRight()) - MONSTER_FROM_RIGHT;
        y = figure->startY = GlobalVars::stageHC + MONSTER_BELOW_MIDDLE;
    }
    // Set before the figure joins its container, because the sort there goes by y.
    figure->setPosition(x, y);

    if (platform::Sprite* cont = containerFor(cType, loadingMySailors)) {
        cont->addChild(figure);
        if (!leader) sortChildrenByY(*cont);
    }
    if (loadingMySailors) {
        record->isPlayer = true;
        mySailorsArray.push_back(figure);
    } else {
        figure->cType = record->characterType;
        record->isPlayer = false;
        enemySailorsArray.push_back(figure);
    }
}
