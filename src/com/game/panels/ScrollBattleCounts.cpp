// What the battle scroll counts: the rows and bars of the army (or of the
// walls in a siege), the colossus's gauge and the morale icon.
#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/StatusBar.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace {
// Looked up afresh on each call and null when there is no world menu or no battle, so callers must
// test it before use.
LandBattle* runningBattle() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->landBattle.get() : nullptr;
}
// The order must match CountRows::texts, because updateBattleCount pairs the two by index.
const char* const ROW_TEXTS[] = {"firstText", "secondText", "thirdText", "fourthText"};
} // namespace

// ---- Rules ----

int ScrollBattle::moraleFrame(int morale, bool playerSide, int leaderNum) {
    // One leader number skips the bands and keeps frame 6, which becomes 12 on the opponent's
    // scroll.
    int frame = MORALE_FIXED_FRAME;
    if (leaderNum != FIXED_MORALE_LEADER) {
        const int percent = UNumber::toInt(snippets::get_percentage(morale, 100));
        // Each band spans 20 percent: 45 gives 45 / 20 + 1 = 3. The clamp matters at the ends,
        // since 100 would give 6, the fixed frame, and is held at 5.
        frame = std::clamp(percent / 20 + 1, 1, MORALE_BANDS);
    }
    return playerSide ? frame : frame + MORALE_OPPONENT_SHIFT;
}

int ScrollBattle::countFrame(bool playerSide, bool isDuel, bool siege, bool ownCastle) {
    // The tests run from strongest to weakest: a duel overrides a siege, and the castle's owner
    // matters only on the player's side of a siege.
    if (isDuel) return COUNT_DUEL;
    if (!siege) return playerSide ? COUNT_PLAYER_FIELD : COUNT_OPPONENT_FIELD;
    if (!playerSide) return COUNT_OPPONENT_SIEGE;
    return ownCastle ? COUNT_PLAYER_DEFENDING : COUNT_PLAYER_ATTACKING;
}

ScrollBattle::CountRows ScrollBattle::fieldRows(const SailorObject& leader) {
    CountRows rows;
    const struct {
        const char* word;
        int count, maximum;
    } kinds[] = {{"Ranged ", leader.troopsRanged, leader.maxTroopsRanged},
                 {"Light ", leader.troopsLight, leader.maxTroopsLight},
                 {"Heavy ", leader.troopsHeavy, leader.maxTroopsHeavy},
                 {"Cavalry ", leader.troopsCavalry, leader.maxTroopsCavalry}};
    // A kind with no troops keeps its row, with an empty text and a hidden bar, so the rows below
    // it never move up. With 3 light and 2 cavalry, rows two and four are filled.
    for (std::size_t i = 0; i < 4; ++i) {
        rows.barsShown[i] = kinds[i].count > 0;
        if (rows.barsShown[i])
            rows.texts[i] =
                kinds[i].word + std::to_string(kinds[i].count) + " / " + std::to_string(kinds[i].maximum);
    }
    return rows;
}

ScrollBattle::CountRows ScrollBattle::siegeRows(bool ownCastle, int leftWall, int middleWall, int rightWall,
                                                int crew, int catapultCount) {
    CountRows rows;
    const std::string army = "Army x" + std::to_string(crew);
    // The row order here is shared with updateSiegeBars, which fills the bars by position; a
    // change to one needs the same change in the other.
    if (ownCastle) {
        // The wording turns on an exact zero: a left wall of 40 reads "Far Tower 40", one of 0
        // reads "Tower Destroyed".
        rows.texts = {leftWall == 0 ? "Tower Destroyed" : "Far Tower " + std::to_string(leftWall),
                      middleWall == 0 ? "Wall Destroyed" : "Main Wall " + std::to_string(middleWall),
                      rightWall == 0 ? "Tower Destroyed" : "Near Tower " + std::to_string(rightWall), army};
        rows.barsShown = {true, true, true, true};
    } else {
        // The attacker fills two rows; the empty texts blank the other two, whose bars are hidden.
        rows.texts = {army, "Catapults x" + std::to_string(catapultCount), "", ""};
        rows.barsShown = {true, true, false, false};
    }
    return rows;
}

// ---- Drawing ----

void ScrollBattle::updateBattleCount() {
    // A monster has no army to count, so nothing is drawn or remembered for it.
    if (tornDown || !myCaptainObject || myCaptainObject->isMonster) return;
    const SailorObject& record = *myCaptainObject;
    // These copies are the baseline that polling compares against. They are taken before the
    // duel's early return, so they stay current even when no rows are drawn.
    currentEssence = record.currentEssence;
    currentHealth = record.currentHealth;
    troopsRanged = record.troopsRanged;
    troopsLight = record.troopsLight;
    troopsHeavy = record.troopsHeavy;
    troopsCavalry = record.troopsCavalry;
    currentCrew = record.currentCrew;
    catapults = record.catapults;
    const LandBattle* battle = runningBattle();
    if (isSiegeBattle && battle) {
        leftWallStrength = battle->leftWallStrength;
        middleWallStrength = battle->middleWallStrength;
        rightWallStrength = battle->rightWallStrength;
    }

    // The old picture leaves the display before its textures are deleted, and they are deleted
    // before the new picture is made under the same name. The side flag in that name keeps one
    // scroll from deleting the other's textures.
    if (battleCount) battleCount->removeFromParent(true);
    battleCount = nullptr;
    TexturePack::deleteTexturePack(section, "battleCount" + sideFlag());

    const bool isDuel = gamePhase == GamePhases::CAPTAIN_BATTLE;
    // fortWalls is compared with a character number: a match means this scroll's leader holds the
    // castle.
    const bool ownCastle = fortWalls == record.characterNum;
    countFrameShown = countFrame(isPlayer, isDuel, isSiegeBattle, ownCastle);
    // A duel ends here with the frame recorded but no count picture, so battleCount stays null and
    // the bars are left as they were.
    if (isDuel) return;

    CountRows rows;
    if (isSiegeBattle) {
        rows = siegeRows(ownCastle, leftWallStrength, middleWallStrength, rightWallStrength, currentCrew,
                         catapults);
    } else {
        GameDataObject* game = GlobalVars::gameDataObject.get();
        // The flag belongs to this scroll, and the block runs whichever side the scroll shows. If
        // the computer opens with 12 light troops and loses 5, the row then reads "Light 7 / 12".
        if (!firstSetup && game && game->computerCaptainObject) {
            // The computer's strength when the battle opened is what its bars measure.
            firstSetup = true;
            SailorObject& computer = *game->computerCaptainObject;
            computer.maxTroopsLight = computer.troopsLight;
            computer.maxTroopsRanged = computer.troopsRanged;
            computer.maxTroopsHeavy = computer.troopsHeavy;
            computer.maxTroopsCavalry = computer.troopsCavalry;
            computer.maxTroopsColossus = computer.troopsColossus;
        }
        // Field rows are read from the game's two leaders, chosen by side; the scroll's own record
        // serves when that leader is absent.
        const SailorObject* sideLeader =
            game ? (isPlayer ? game->playerCaptainObject : game->computerCaptainObject).get() : nullptr;
        rows = fieldRows(sideLeader ? *sideLeader : record);
    }
    shownRows = rows.texts;
    const auto shownBars = bars();
    // An entry may be null where no bar was made, hence the test.
    for (std::size_t i = 0; i < 4; ++i)
        if (shownBars[i]) shownBars[i]->setVisible(rows.barsShown[i]);

    auto clip = platform::AssetLibrary::create(COUNT_CLIP);
    clip->gotoAndStop(countFrameShown);
    for (std::size_t i = 0; i < 4; ++i)
        clip->setText(ROW_TEXTS[i], rows.texts[i]);
    battleCount = GameAssets::convertToImage(*clip, section, "battleCount" + sideFlag(), countFrameShown,
                                             countFrameShown);
    addChild(battleCount);
    ++countDrawings;

    // Visibility was settled above; this sets how full the siege bars are.
    if (isSiegeBattle) updateSiegeBars();

    if (hasColossus && colossusHeartBar && myColossusObject) {
        colossusHealth = myColossusObject->currentHealth;
        // Clearing hasColossus along with the gauge stops later redraws from coming back to a
        // fallen colossus.
        if (colossusHealth <= 0) {
            hasColossus = false;
            disposeColossusBar();
        } else {
            colossusHeartBar->updateBar(colossusHealth, myColossusObject->maxHealth);
        }
    }
}

// Takes its numbers live from the battle and the leaders, not from the copies kept for polling,
// and does nothing until at least the first two bars exist.
void ScrollBattle::updateSiegeBars() {
    LandBattle* battle = runningBattle();
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    if (!firstBar || !secondBar || !battle || !game || !myCaptainObject) return;
    // An invasion of the player swaps the roles: he is then the defender, and his crew is measured
    // against heroTroopsStartedBattle. Otherwise the computer defends, measured against
    // enemyTroopsStartedBattle.
    const bool invaded = game->playerBeingInvaded;
    const SailorObject* defender = (invaded ? game->playerCaptainObject : game->computerCaptainObject).get();
    const SailorObject* attacker = (invaded ? game->computerCaptainObject : game->playerCaptainObject).get();
    const int defenderStart = invaded ? battle->heroTroopsStartedBattle : battle->enemyTroopsStartedBattle;
    const int attackerStart = invaded ? battle->enemyTroopsStartedBattle : battle->heroTroopsStartedBattle;
    // The castle's side needs all four bars, three for the walls and one for the army. A missing
    // leader counts as a crew of 0.
    if (fortWalls == myCaptainObject->characterNum) {
        if (!thirdBar || !fourthBar) return;
        firstBar->updateBar(battle->leftWallStrength, battle->leftWallStrengthMax);
        secondBar->updateBar(battle->middleWallStrength, battle->middleWallStrengthMax);
        thirdBar->updateBar(battle->rightWallStrength, battle->rightWallStrengthMax);
        fourthBar->updateBar(defender ? defender->currentCrew : 0, defenderStart);
    } else {
        // The attacker's two bars follow his two rows: army first, then catapults.
        firstBar->updateBar(attacker ? attacker->currentCrew : 0, attackerStart);
        secondBar->updateBar(battle->catapultStrength, battle->catapultStrengthMax);
    }
}

void ScrollBattle::createColossusHeartBar() {
    if (!hasColossus || madeColossusBar || tornDown) return;
    // Set before the search, so a scroll searches once whether or not it finds a colossus. The
    // armies must therefore already stand in the battle's arrays when this is called.
    madeColossusBar = true;
    const LandBattle* battle = runningBattle();
    if (!battle) return;
    for (const auto& figure : isPlayer ? battle->mySailorsArray : battle->enemySailorsArray) {
        // The first colossus with a record of its own gets the gauge, and the return below ends
        // the search there.
        if (!figure || figure->cType != CharacterTypes::COLOSSUS_TROOP || !figure->myCaptainObject) continue;
        myColossusObject = figure->myCaptainObject;
        // Every colossus enters a battle whole, whatever it carried from the last.
        myColossusObject->healColossus();
        // Read after the healing, so the gauge opens with the healed value.
        colossusHealth = myColossusObject->currentHealth;
        colossusHeartBar = std::make_shared<HeartBar>(0, 0, myColossusObject->characterNum, colossusHealth,
                                                      myColossusObject->maxHealth, !isPlayer, true);
        colossusHeartBar->setPosition(isPlayer ? COLOSSUS_X : -COLOSSUS_X, COLOSSUS_Y);
        addChild(colossusHeartBar);
        return;
    }
}

void ScrollBattle::disposeColossusBar() {
    if (!colossusHeartBar) return;
    // The local pointer keeps the gauge alive through killMe, while the member is already null for
    // anything that looks at it meanwhile.
    auto gauge = colossusHeartBar;
    colossusHeartBar = nullptr;
    gauge->killMe();
}

void ScrollBattle::updateMorale() {
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    LandBattle* battle = runningBattle();
    // All these tests come before the old icon is touched, so a refused call leaves the present
    // icon in place.
    if (tornDown || !myCaptainObject || myCaptainObject->isMonster) return;
    if (!game || game->isColossusQuest || !battle || gamePhase != GamePhases::LAND_BATTLE) return;
    const SailorObject& record = *myCaptainObject;

    if (moraleIcon) {
        // The opening fade may still be running on the old icon, so its tween is stopped before
        // the icon is removed.
        platform::Tween::killTweensOf(moraleIcon.get());
        moraleIcon->removeFromParent(true);
        moraleIcon = nullptr;
    }
    TexturePack::deleteTexturePack(section, "moraleIcon" + sideFlag());

    moraleFrameShown = moraleFrame(record.crewMorale, isPlayer, record.characterNum);
    // The leader with the fixed frame shows no morale number.
    shownMorale = record.characterNum == FIXED_MORALE_LEADER ? "" : std::to_string(record.crewMorale);
    shownLevel = std::to_string(record.characterLevel);
    const SailorObject* computer = game->computerCaptainObject.get();
    // The player's essence is always shown; the opponent's is hidden when the computer's leader
    // commands a garrison.
    essenceShown = isPlayer || !(computer && computer->isGarrisonCommander());
    shownEssence = essenceShown ? std::to_string(record.currentEssence) : "";
    const int hurt = battle->getTotalTroopsInjured(isPlayer, false);
    // With nobody hurt, the drop, the number and the word all disappear together.
    bloodShown = hurt > 0;
    shownHurt = bloodShown ? std::to_string(hurt) : "";
    shownHurtWord = bloodShown ? HURT_WORD : "";

    auto clip = platform::AssetLibrary::create(MORALE_CLIP);
    clip->gotoAndStop(moraleFrameShown);
    clip->setText("moraleText", shownMorale);
    clip->setText("characterLevel", shownLevel);
    clip->setText("essenceText", shownEssence);
    if (platform::Clip* icon = clip->part("essenceIcon")) icon->setVisible(essenceShown);
    if (platform::Clip* drop = clip->part("bloodDrop")) drop->setVisible(bloodShown);
    clip->setText("injuredText", shownHurt);
    clip->setText("injuredText2", shownHurtWord);
    moraleIcon = GameAssets::convertToImage(*clip, section, "moraleIcon" + sideFlag(), moraleFrameShown,
                                            moraleFrameShown);
    const double x = isPlayer ? MORALE_X : -MORALE_X;
    moraleIcon->setPosition(x, MORALE_Y);
    addChild(moraleIcon);
    // Only the first icon fades in; later redraws replace it at once, or it would blink at every
    // change.
    if (!moralePanelFirstLoaded) {
        moralePanelFirstLoaded = true;
        const double from = isPlayer ? x - MORALE_FADE_SHIFT : x + MORALE_FADE_SHIFT;
        // The tween runs from the given values to the present ones, so the icon must already be in
        // its place. The player's slides from 244 to 254, the opponent's from -244 to -254.
        platform::Tween::from(*moraleIcon, MORALE_FADE_SECONDS, {{"alpha", 0}, {"x", from}}, "easeOutSine")
            ->delay(MORALE_FADE_DELAY);
    }
}
