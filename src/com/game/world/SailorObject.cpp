/*
 * Keeps the record of a leader, a monster or a kind of troop, above all the make-up of a leader's
 * army. Building a record links it to its leader before the stats are tallied, because the tally
 * reads the leader. Later changes pass through changeCrew, which moves soldiers one by one with
 * addCrew and removeCrew and then has countCrew work out the totals. Those totals are stale after
 * a direct addCrew or removeCrew until countCrew runs. countCrew can itself call changeCrew to
 * trim an army that is over its limit.
 */
#include "com/game/world/SailorObject.h"

#include "com/game/misc/GameModes.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

namespace {

constexpr int ARMY_CAP = 100;         // the fixed cap an addition is cut to
constexpr int MAX_RANDOM_TRIES = 200; // draws of a random kind and cuts of an addition, together

// A random kind drawn for changeCrew: 1 ranged, 2 light, 3 heavy, 4 cavalry.
int drawnKind(int draw) {
    switch (draw) {
    case 1:
        return CharacterTypes::RANGED_TROOP;
    case 2:
        return CharacterTypes::LIGHT_TROOP;
    case 3:
        return CharacterTypes::HEAVY_TROOP;
    // Takes a draw of 4, and with it anything outside 1 to 3.
    default:
        return CharacterTypes::CAVALRY_TROOP;
    }
}

// The campaign's wars that the saved chapter and mission impose on some leaders.
void applyCampaignWars(SailorObject& s) {
    const SaveGameObject& saved = RunningGame::saved();
    const int chapter = saved.currentChapter;
    const int mission = saved.currentMission;
    if (s.characterNum == 10) s.enemiesArray = {1, 2, 3, 4, 7, 8, 9};
    if (chapter >= 6 && mission > 3) {
        if (s.characterNum == 4) s.enemiesArray = {1, 2, 3, 7, 8, 9, 10};
        if (s.characterNum == 1) s.enemiesArray = {2, 3, 4, 7, 8, 9};
    }
    // Later rules replace earlier lists whole. Leader 1 in chapter 6 gets the list without 10 in
    // missions 4 and 5, and the one with 10 from mission 6 on.
    if (chapter >= 6 && mission >= 6 && s.characterNum == 1) s.enemiesArray = {2, 3, 4, 7, 8, 9, 10};
}

} // namespace

SailorObject::SailorObject(int cNum, int cType, SailorObject* captainObject, bool isGarr)
    : characterNum(cNum), characterType(cType), isGarrison(isGarr) {
    if (cType == CharacterTypes::LAND_MONSTER) {
        isMonster = true;
        // The monster's number comes from the running game, not from the argument, and has to be
        // in place before getCaptain is given the record.
        if (const GameDataObject* g = RunningGame::game()) characterNum = g->landMonsterBattle;
        tomeOfCharacters::getCaptain(*this);
        myCaptainObject = this;
    } else if (cType == CharacterTypes::CAPTAIN) {
        tomeOfCharacters::getCaptain(*this);
        myCaptainObject = this;
        // Set after getCaptain, so that nothing it fills in can replace the garrison's name and
        // morale.
        if (isGarrison) {
            characterName = GARRISON_COMMANDER_NAME;
            crewMorale = snippets::randomBetween(30, 99);
        }
    } else {
        // A troop without a leader stands as its own, so the pointer is not null when isPlayer is
        // read below.
        myCaptainObject = captainObject ? captainObject : this;
    }
    // Must be settled before initCharacter, which uses isPlayer to choose the leader to link to. A
    // garrison never counts as the player's, whoever leads it.
    isPlayer = isGarrison ? false : myCaptainObject->isPlayer;
    initCharacter();
    colossusName = tomeOfKnowledge::wordAt(tomeOfKnowledge::colossusNamesArray, characterNum);
}

void SailorObject::initCharacter() {
    vanquishedArray.clear();
    if (characterType == CharacterTypes::CAPTAIN) {
        nextXP = getNextXP();
        if (!isGarrison) {
            addStartingSpells();
            addSorcererTomes(1);
        }
        if (RunningGame::gameMode() == GameModes::CAMPAIGN) applyCampaignWars(*this);
        setupAnimframes();
    }
    if (isMonster) {
        troopsLight = troopsHeavy = troopsRanged = 0;
        setupAnimframes();
    }
    switch (characterType) {
    case CharacterTypes::LIGHT_TROOP:
    case CharacterTypes::HEAVY_TROOP:
    case CharacterTypes::RANGED_TROOP:
    case CharacterTypes::CAVALRY_TROOP:
    case CharacterTypes::COLOSSUS_TROOP:
        setupAnimframes();
        break;
    default:
        break;
    }

    // Troops of the player's side take their ranks from the player's leader, every
    // other record from the battle's computer leader while one is set.
    if (const GameDataObject* g = RunningGame::game()) {
        // This link replaces the one made by the constructor, for leaders too. The pointer is
        // borrowed from the game object, so the leader's record has to outlive its use here.
        if (isPlayer) {
            if (g->myCaptainObject) myCaptainObject = g->myCaptainObject.get();
        } else if (g->computerCaptainObject) {
            myCaptainObject = g->computerCaptainObject.get();
        }
    }
    if (!myCaptainObject) myCaptainObject = this;

    tallyStats(characterType, *myCaptainObject);
    isAlive = true;
}

// Gives the live counter, so writing through the pointer changes the army. Leaders, monsters and
// unknown kinds have none and give null, which addCrew and removeCrew take as nothing to do.
int* SailorObject::troopCount(int kind) {
    switch (kind) {
    case CharacterTypes::LIGHT_TROOP:
        return &troopsLight;
    case CharacterTypes::RANGED_TROOP:
        return &troopsRanged;
    case CharacterTypes::HEAVY_TROOP:
        return &troopsHeavy;
    case CharacterTypes::CAVALRY_TROOP:
        return &troopsCavalry;
    case CharacterTypes::COLOSSUS_TROOP:
        return &troopsColossus;
    default:
        return nullptr;
    }
}

int SailorObject::troopRank(int kind) const {
    switch (kind) {
    case CharacterTypes::LIGHT_TROOP:
        return lightTroopsLevel;
    case CharacterTypes::RANGED_TROOP:
        return rangedTroopsLevel;
    case CharacterTypes::HEAVY_TROOP:
        return heavyTroopsLevel;
    case CharacterTypes::CAVALRY_TROOP:
        return cavalryTroopsLevel;
    case CharacterTypes::COLOSSUS_TROOP:
        return colossusTroopsLevel;
    default:
        return 0;
    }
}

void SailorObject::addCrew(int kind) {
    // Only the infantry is held to the cap here; changeCrew and countCrew keep the army cap proper.
    if (troopsLight + troopsHeavy + troopsRanged > maxCrew) return;
    int* count = troopCount(kind);
    if (!count) return;
    *count += 1;
    // An army holds one colossus at most; a second one is dropped again here.
    if (troopsColossus > 1) troopsColossus = 1;
}

// Takes the soldiers off and books them as dead in the battle record, when there is one.
// currentCrew is left untouched, so the caller has to recount.
void SailorObject::removeCrew(int kind, int amount) {
    int* count = troopCount(kind);
    if (!count) return;
    *count -= amount;
    // The shortfall is negative: taking 5 from 3 leaves -2, so amount becomes 3 and only three
    // dead are booked.
    if (*count < 0) {
        amount += *count; // only what was there is removed
        *count = 0;
    }
    for (int* c : {&troopsLight, &troopsRanged, &troopsHeavy, &troopsCavalry, &troopsColossus})
        if (*c < 0) *c = 0;

    GameDataObject* g = RunningGame::game();
    if (!g || !g->battleResultObj || amount <= 0) return;
    // The side is found by the leader's number. A record that does not match the acting leader is
    // booked on the enemy side.
    const bool actingSide = g->currentCaptainObject && g->currentCaptainObject->characterNum == characterNum;
    BattleSideRecord& side =
        actingSide ? g->battleResultObj->currentCaptainObject : g->battleResultObj->enemyCaptainObject;
    switch (kind) {
    case CharacterTypes::LIGHT_TROOP:
        side.deadTroopsLight += amount;
        break;
    case CharacterTypes::RANGED_TROOP:
        side.deadTroopsRanged += amount;
        break;
    case CharacterTypes::HEAVY_TROOP:
        side.deadTroopsHeavy += amount;
        break;
    case CharacterTypes::CAVALRY_TROOP:
        side.deadTroopsCavalry += amount;
        break;
    // Only a colossus gets here, since kinds without a counter have returned above.
    default:
        side.deadTroopsColossus += amount;
        break;
    }
}

// A positive amount adds, a negative one removes, and kind 0 means one random kind for the whole
// amount. Losing 5 of a drawn kind that has 2 men therefore takes only 2.
void SailorObject::changeCrew(int amount, int kind, bool showPopup) {
    const bool survival = RunningGame::gameMode() == GameModes::SURVIVAL;
    if (amount == 0) return;
    // The leader counts as one of the crew, so at 1 there is no soldier left to lose.
    if (amount < 0 && !survival && currentCrew <= 1) return;
    // With only the leader and his colossus left, a loss of whatever size takes the colossus,
    // without a popup.
    if (amount < 0 && currentCrew <= 2 && troopsColossus > 0) {
        removeCrew(CharacterTypes::COLOSSUS_TROOP, 1);
        countCrew(true);
        return;
    }

    int tries = 0;
    if (kind == 0) {
        for (; tries < MAX_RANDOM_TRIES; ++tries) {
            const int candidate = drawnKind(snippets::randomBetween(1, 4));
            // A gain accepts the first draw. A loss draws again until it finds a kind with at
            // least one man, and gives up when the tries run out.
            if (amount > 0 || *troopCount(candidate) >= 1) {
                kind = candidate;
                break;
            }
        }
        if (kind == 0) return;
    }
    // With 95 in the crew, an addition of 10 is cut to 5. The draws above have already used some
    // of the shared tries.
    if (amount > 0)
        for (; tries < MAX_RANDOM_TRIES && amount + currentCrew > ARMY_CAP; ++tries)
            --amount;

    const int size = amount < 0 ? -amount : amount;
    for (int i = 0; i < size; ++i) {
        if (amount > 0)
            addCrew(kind);
        else
            removeCrew(kind);
    }

    if (showPopup && amount != 0) {
        if (amount > 0)
            RunningGame::popup("You gained " + UNumber::toString(amount) + " soldiers.",
                               PopupTypes::GAIN_CREW);
        else
            RunningGame::popup("You lost " + UNumber::toString(size) + " soldiers.", PopupTypes::LOST_CREW);
    }
    countCrew(true);
}

// Works out the totals from the separate counters. With updateMax the present numbers also become
// the new maximums; without it losses still show against the old ones. Monsters keep the values
// they were given.
void SailorObject::countCrew(bool updateMax) {
    if (isMonster) return;
    for (int* c : {&troopsLight, &troopsRanged, &troopsHeavy, &troopsCavalry, &troopsColossus})
        if (*c < 0) *c = 0;
    if (updateMax) {
        maxTroopsLight = troopsLight;
        maxTroopsRanged = troopsRanged;
        maxTroopsHeavy = troopsHeavy;
        maxTroopsCavalry = troopsCavalry;
        maxTroopsColossus = troopsColossus;
    }
    if (RunningGame::gameMode() != GameModes::SURVIVAL) maxCrew = tomeOfKnowledge::getMaxCrew();
    // The 1 is the leader himself.
    currentCrew = 1 + troopsLight + troopsRanged + troopsHeavy + troopsCavalry + troopsColossus;
    isAlone = currentCrew == 1 || (currentCrew <= 2 && troopsColossus > 0);
    // changeCrew comes back here after each cut, so the trimming repeats until the army fits. At
    // 23 with room for 20 it asks for 3; if the drawn kind has only 2, the next round asks for 1.
    // Those inner recounts pass true, so a trim resets the maximums even when this call was made
    // with false.
    if (currentCrew > maxCrew) changeCrew(-(currentCrew - maxCrew), 0);

    const int soldiers = troopsLight + troopsRanged + troopsHeavy + troopsCavalry;
    // Pay is for soldiers only, not for the leader or the colossus. Seven soldiers cost 14 at
    // setting 0, 4 at setting 2, nothing at setting 3 and 7 otherwise.
    switch (RunningGame::armySalarySetting()) {
    case 0:
        crewSalary = 2 * soldiers;
        break;
    case 2:
        crewSalary = UNumber::ceilToInt(soldiers / 2.0);
        break;
    case 3:
        crewSalary = 0;
        break;
    default:
        crewSalary = soldiers;
        break;
    }
}

// The leader is part of the total through currentCrew: 12 soldiers and 30 garrison troops give 43.
int SailorObject::getTotalSoldiers() {
    tallyGarrisons();
    countCrew(false);
    return currentCrew + garrisonTroops;
}

void SailorObject::loseEntireCrew() {
    if (characterType != CharacterTypes::CAPTAIN) return;
    // Every soldier goes, also those that joined since the last recount with updateMax.
    for (int kind : {CharacterTypes::RANGED_TROOP, CharacterTypes::HEAVY_TROOP, CharacterTypes::LIGHT_TROOP,
                     CharacterTypes::CAVALRY_TROOP, CharacterTypes::COLOSSUS_TROOP}) {
        // Reads the live counter, so removeCrew is asked for exactly what is there and books that
        // many dead if a battle record is open.
        const int count = *troopCount(kind);
        if (count > 0) removeCrew(kind, count);
    }
    // false keeps the old maximums, so the army's former size can still be read after the loss.
    countCrew(false);
}

// Battle frames start at 0. Other code subtracts ANIMFRAME_STANDING to get a position within an
// animation, so these numbers have to keep their distances.
void SailorObject::setupAnimframes() {
    ANIMFRAME_STANDING = 0;
    ANIMFRAME_WALK_1 = 1;
    ANIMFRAME_WALK_2 = 2;
    ANIMFRAME_ATTACK_1 = 3;
    ANIMFRAME_ATTACK_2 = 4;
    ANIMFRAME_DEFEND = 5;
    ANIMFRAME_FALLING = 6;
    ANIMFRAME_DEAD = 7;
    ANIMFRAME_DEAD2 = 8;
    ANIMFRAME_SPECIAL = 9;
    ANIMFRAME_HURTING = 10;
    ANIMFRAME_FINAL = 10;
}

// Duel frames start at 1, and this overwrites ANIMFRAME_STANDING and ANIMFRAME_FINAL. The other
// battle frames keep their values, so dead minus standing would then give 6 instead of 7; run
// setupAnimframes again before using them.
void SailorObject::setupAnimframesDuel() {
    ANIMFRAME_STANDING = 1;
    ANIMFRAME_DUEL_STANCE_1 = 1;
    ANIMFRAME_DUEL_STANCE_2 = 2;
    ANIMFRAME_DUEL_SLASH = 3;
    ANIMFRAME_DUEL_SLASH_2 = 4;
    ANIMFRAME_DUEL_CUT = 5;
    ANIMFRAME_DUEL_CUT_2 = 6;
    ANIMFRAME_DUEL_VAULT_CROUCH = 7;
    ANIMFRAME_DUEL_VAULT_JUMP = 8;
    ANIMFRAME_DUEL_BANDAGE = 9;
    ANIMFRAME_DUEL_PARRY_UP = 10;
    ANIMFRAME_DUEL_PARRY_DOWN = 11;
    ANIMFRAME_DUEL_HURT_UP = 12;
    ANIMFRAME_DUEL_HURT_DOWN = 13;
    ANIMFRAME_DUEL_LOOK_UP = 14;
    ANIMFRAME_DUEL_FALL = 17;
    ANIMFRAME_DUEL_DYING = 18;
    ANIMFRAME_DUEL_VICTORY = 20;
    ANIMFRAME_FINAL = 20;
}

// Lets go of the ship and the island only; the army and the other fields stay as they are.
void SailorObject::killMe() {
    myShip.reset();
    currentIsland.reset();
}
