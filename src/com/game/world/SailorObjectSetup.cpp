// A leader's start in its game mode: gold and army from the mission, the
// campaign's late wars, troop ranks, level, bonuses and powers, a conquest's
// starting gold and the vassal provinces held when play begins.
#include <algorithm>
#include <optional>

#include "com/game/misc/GameModes.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/snippets.h"

namespace {

// Puts a leader into its starting state for the game mode in force. setupCampaign takes gold and
// troops from the current mission, marks the player's leader and ends in setupPowers, which draws
// troop ranks, sets the level, builds bonuses and powers and then tallies the stats. In a conquest
// the gold is replaced last, because it is worked out from the finished level. createVassals is a
// separate step that hands over provinces. The methods share the running game and the saved
// record, so both must be in place before play is set up.
constexpr int UPGRADED_RANK = 2;
constexpr int BASE_RANK = 1;
constexpr int GOLD_PER_LEVEL = 50;
constexpr int LEVELS_PER_CHAPTER = 5;
constexpr int LEVELS_PER_CRUSADER_SETTING = 5;
constexpr int LATE_WAR_CHAPTER = 6;
constexpr int ALL_LEADERS[] = {1, 2, 3, 4, 7, 8, 9, 10};

// The mission in force; a record of defaults when the game holds none.
const QuestObject& currentQuest() {
    static const QuestObject none;
    const GameDataObject* g = RunningGame::game();
    return g && g->currentQuestObject ? *g->currentQuestObject : none;
}

// A side's own count replaces the common count when it is above 0.
int startingCount(int sideCount, int commonCount) {
    return sideCount > 0 ? sideCount : commonCount;
}

// The bound a 1-5 draw must not pass for a troop kind to start upgraded;
// none when the leader's ranks are not drawn at all.
std::optional<int> rankDrawBound(const SailorObject& s) {
    // A bound of 3 upgrades a kind on draws 1 to 3, three times in five. The campaign halves with
    // whole numbers: campaignNumber 5 gives 2, and 1 gives 0, which no draw can meet.
    switch (RunningGame::gameMode()) {
    case GameModes::QUICK_BATTLE: {
        const int level = RunningGame::gameOrFresh().startingCrusaderLevel;
        if (level <= 1) return std::nullopt;
        return level;
    }
    case GameModes::CONQUER_THE_REALM:
        if (s.isPlayer) return std::nullopt;
        return RunningGame::saved().gameDifficulty;
    case GameModes::CAMPAIGN:
        if (s.isPlayer) return std::nullopt;
        return currentQuest().campaignNumber / 2;
    default:
        return std::nullopt;
    }
}

void setTroopRanks(SailorObject& s) {
    // Without a bound the test stops early, so no random number is used up and the kind starts at
    // the base rank.
    const std::optional<int> bound = rankDrawBound(s);
    // One draw per kind, in this order.
    for (int* rank : {&s.cavalryTroopsLevel, &s.lightTroopsLevel, &s.rangedTroopsLevel, &s.heavyTroopsLevel})
        *rank = bound && snippets::randomBetween(1, 5) <= *bound ? UPGRADED_RANK : BASE_RANK;
}

void setStartingLevel(SailorObject& s) {
    const SaveGameObject& saved = RunningGame::saved();
    switch (RunningGame::gameMode()) {
    case GameModes::CAMPAIGN:
        // Rivals at a chapter's first mission get a level from the chapter alone: chapter 3 gives
        // 1 + 5 * 2 = 11. It must be set before randomStatsCaptain, which reads it as the level to
        // build up to.
        if (saved.currentMission == 1 && !s.isPlayer) {
            s.characterLevel = 1 + LEVELS_PER_CHAPTER * (saved.currentChapter - 1);
            s.randomStatsCaptain();
        } else {
            // The player at a chapter's start, and every leader later in it,
            // stands at the level the player carries.
            s.characterLevel = saved.myCaptainLevel;
            if (!s.isPlayer) s.randomStatsCaptain();
        }
        break;
    case GameModes::CONQUER_THE_REALM:
        s.randomStatsCaptain();
        // With alliances off, the list is rebuilt from nothing, so every other leader in
        // ALL_LEADERS is an enemy and the leader itself is left out.
        if (!saved.alliesOn) {
            s.enemiesArray.clear();
            for (int other : ALL_LEADERS)
                if (other != s.characterNum) s.enemiesArray.push_back(other);
        }
        break;
    case GameModes::QUICK_BATTLE:
        s.randomStatsCaptain();
        break;
    default:
        break;
    }
}

} // namespace

void SailorObject::setupCampaign() {
    const QuestObject& quest = currentQuest();
    GameDataObject* g = RunningGame::game();
    if (characterNum == quest.playerLeader) {
        setIsPlayer(true);
        if (g) {
            // The lock is empty when no shared pointer owns this record; the game's captain
            // pointer then stays as it was, while the number is still set.
            if (std::shared_ptr<SailorObject> self = weak_from_this().lock()) g->myCaptainObject = self;
            g->myCaptainNum = characterNum;
        }
    }

    gold = quest.startingGold;
    // Read only after the player's leader has been marked above, since it decides which side's
    // counts apply. A side count of 0 falls back: evil 0 with common 40 gives 40.
    const bool player = isPlayer;
    auto side = [player](int good, int evil, int common) {
        return startingCount(player ? good : evil, common);
    };
    troopsLight = maxTroopsLight =
        side(quest.startingLightTroopsGood, quest.startingLightTroopsEvil, quest.startingLightTroops);
    troopsHeavy = maxTroopsHeavy =
        side(quest.startingHeavyTroopsGood, quest.startingHeavyTroopsEvil, quest.startingHeavyTroops);
    troopsRanged = maxTroopsRanged =
        side(quest.startingRangedTroopsGood, quest.startingRangedTroopsEvil, quest.startingRangedTroops);
    troopsCavalry = maxTroopsCavalry =
        side(quest.startingCavalryTroopsGood, quest.startingCavalryTroopsEvil, quest.startingCavalryTroops);
    troopsColossus = maxTroopsColossus = side(quest.startingColossusTroopsGood,
                                              quest.startingColossusTroopsEvil, quest.startingColossusTroops);
    catapults = quest.startingSiegeTroops;

    if (RunningGame::gameMode() == GameModes::CAMPAIGN && quest.campaignNumber >= LATE_WAR_CHAPTER) {
        // Late in the war old alliances break.
        if (quest.missionNumber >= 6) {
            if (characterNum == 10) addToEnemies(1);
            if (characterNum == 1) addToEnemies(10);
        }
        if (quest.missionNumber >= 4) {
            if (characterNum == 1) addToEnemies(4);
            if (characterNum == 4) addToEnemies(1);
        }
    }

    setupPowers();
}

void SailorObject::setupPowers() {
    const SaveGameObject& saved = RunningGame::saved();
    setTroopRanks(*this);
    setStartingLevel(*this);

    currentXP = saved.myCaptainXP;
    nextXP = getNextXP();

    // Only the player with a saved power list keeps the carried bonuses. Any other leader is built
    // afresh.
    if (saved.myCaptainSpellsArray && isPlayer) {
        bonusAttack = saved.myCaptainAttack;
        bonusDefence = saved.myCaptainDefence;
        bonusDamage = saved.myCaptainDamage;
        bonusMaxHealth = saved.myCaptainMaxHealth;
        spellsArray = snippets::objClone(*saved.myCaptainSpellsArray);
        tallyStats(CharacterTypes::CAPTAIN, *this);
    } else {
        randomStatsCaptain();
    }
    // Tallies again for the record's own type, overwriting the figures above, with powers and
    // bonuses from the linked captain if there is one.
    tallyStats(characterType, myCaptainObject ? *myCaptainObject : *this);

    if (RunningGame::gameMode() == GameModes::CONQUER_THE_REALM) assignGoldToLeader();
}

void SailorObject::createVassals() {
    if (RunningGame::gameMode() == GameModes::CONQUER_THE_REALM && !RunningGame::saved().startingAreasLarge)
        return;
    // Cut at mission number - 1; a cut below 0 counts from the end of the list.
    const int size = static_cast<int>(startingVassalIslands.size());
    // With five provinces listed, mission number 3 cuts at 2 and gives the first two; number 0
    // cuts at -1 and gives four. The clamp keeps the end inside the list. The loop below runs over
    // a copy, so changes to the list while provinces change hands cannot disturb it.
    const int cut = currentQuest().mNum - 1;
    const int taken = std::clamp(cut < 0 ? size + cut : cut, 0, size);
    const std::vector<int> vassals(startingVassalIslands.begin(), startingVassalIslands.begin() + taken);

    const GameDataObject* g = RunningGame::game();
    if (!g) return;
    for (int id : vassals)
        if (std::shared_ptr<SeaObject> province = g->getIsland(id)) ownIsland(province, false);
}

void SailorObject::assignGoldToLeader() {
    gold = 0;
    // A leader of level 12 is given 50 * 12 = 600.
    changeGold(GOLD_PER_LEVEL * characterLevel);
}

// Returns a level and stores nothing. A setting of 2 gives 10 plus a draw of 1 to 4, so 11 to 14.
int SailorObject::setConquerCharacterLevel() {
    return LEVELS_PER_CRUSADER_SETTING * RunningGame::saved().startingCrusaderLevel +
           snippets::randomBetween(1, 4);
}

void SailorObject::randomStatsCaptain() {
    // Saved before characterLevel is cleared, or there would be nothing to build up to. In a
    // conquest or quick battle the old level is ignored and each call draws a new one.
    int target = characterLevel;
    const int mode = RunningGame::gameMode();
    if (mode == GameModes::CONQUER_THE_REALM || mode == GameModes::QUICK_BATTLE)
        target = setConquerCharacterLevel();
    characterLevel = 0;
    bonusAttack = bonusDefence = bonusDamage = bonusMaxHealth = 0;
    addStartingSpells();
    for (int i = 0; i < target; ++i)
        doCPULevelUp();
}
