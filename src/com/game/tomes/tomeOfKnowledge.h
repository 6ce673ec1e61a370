#pragma once

#include "com/game/tomes/knowledge/BattleOdds.h"
#include "com/game/tomes/knowledge/ParleySpeeches.h"
#include "com/game/tomes/knowledge/WorldNames.h"

#include <cstdint>
#include <string>
#include <vector>

class SailorObject;

// The book of small shared rules and vocabulary. Static only; after setupTome
// everything here is read-only shared data.
class tomeOfKnowledge {
public:
    tomeOfKnowledge() = delete;

    // Rule numbers.
    static constexpr int maxSkillLevel = 16;
    static constexpr int maxTroopsRank = 1;
    static constexpr int baseCatapultDamage = 30;
    static constexpr int upgradeCatapultDamage = 20;
    static constexpr int maxCatapultRank = 7;
    static constexpr int baseTroopUpgradeCost = 2000;

    // Army wages, indexed by the wage setting 0 to 3.
    static inline const std::vector<int> armySalarySettings{10, 2, -10, -20};
    static inline const std::vector<std::string> armySalaryArray{"Double Wages", "Normal Wages", "Half Wages",
                                                                 "Not Being Paid!"};

private:
    // Storage of the lists that setupTome builds; readers see them through the
    // const references below.
    static inline std::vector<std::string> ranks, placeRanks, numberWords, romanNumerals, victoryMargins,
        defeatMargins, survivalRanks, boulderTypes, battlefields, armySizes, sieges, battleNames, lands,
        monsterNames, colossusNames;
    // Held only while a lookup runs.
    static inline std::vector<std::string> chatterArray, troopRanksArray;

public:
    static inline const std::vector<std::string>& ranksArray = ranks;
    static inline const std::vector<std::string>& placeRanksArray = placeRanks;
    static inline const std::vector<std::string>& numberWordsArray = numberWords;
    static inline const std::vector<std::string>& romanNumeralsArray = romanNumerals;
    static inline const std::vector<std::string>& victoryMarginsArray = victoryMargins;
    static inline const std::vector<std::string>& defeatMarginsArray = defeatMargins;
    static inline const std::vector<std::string>& survivalRanksArray = survivalRanks;
    static inline const std::vector<std::string>& boulderTypesArray = boulderTypes;
    static inline const std::vector<std::string>& battlefieldsArray = battlefields;
    static inline const std::vector<std::string>& armySizesArray = armySizes;
    static inline const std::vector<std::string>& siegeArray = sieges;
    static inline const std::vector<std::string>& battleNamesArray = battleNames;
    static inline const std::vector<std::string>& landArray = lands;
    static inline const std::vector<std::string>& monsterNamesArray = monsterNames;
    static inline const std::vector<std::string>& colossusNamesArray = colossusNames;
    // The wizard lists exist without set-up.
    static inline const std::vector<std::string>& wizardNames = WorldNames::wizardNames();
    static inline const std::vector<std::string>& wizardTitles = WorldNames::wizardTitles();

    // Builds the word lists above; calling it again builds the same lists anew.
    static void setupTome();

    // The entry of a list at an index, or the empty text outside the list.
    static std::string wordAt(const std::vector<std::string>& list, int index);

    static int getMaxCrew();
    static std::uint32_t getProvinceColor(int iNum);

    // Leader and realm flavour texts.
    static std::string getGoodBadVox(bool good, bool playSnd = true);
    static std::string getBattleName();
    static std::string getSurvivalQuote();
    static std::string getVeskSurvivalQuote();
    static std::string getFightingQuote(int cLev);
    static std::string getOceanQuote();
    static std::string getCaptainDescription(int cNum);
    static std::string getEndGameWinText(int cNum);
    static std::string getConquerTheRealmWinBio(int cNum);

    // Parley speeches, insults and battle odds.
    static ParleySpeeches getParleyChatter(int hNum, int eNum, bool friendly = false);
    static std::string getInsult();
    static std::string getLFKJob();
    static BattleOdds getBattleOdds(SailorObject& cObj, SailorObject& eObj);
    // The odds from two army powers, as getBattleOdds computes them.
    static BattleOdds getBattleOddsForPowers(int powerA, int powerB);
    static std::string getSummonColossusString(int cNum);

    // Troop descriptions and titles.
    static std::string getSoldierDescription(int cNum, const std::string& troopType);
    static std::string getSoldierRanks(const std::string& troopType, int cNum, int cLevel);

    // Province, power and battle texts.
    static std::string getMercenaries(int idNum, const std::string& idName, int crewAmt);
    static std::string getTreasureTrove(int idNum, const std::string& idName, int goldAmt);
    static std::string getSpellQuotes(int cNum, const std::string& orders);
    static std::string getRandomChatter(const std::string& location, int cNum = 0);
};
