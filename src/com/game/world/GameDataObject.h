#pragma once

#include <memory>
#include <vector>

#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/SpecialEventRecord.h"

class QuestObject;
class SailorObject;
class SeaObject;
class tomeOfOceans;

// The running game, held by GlobalVars::gameDataObject while a game is on.
// For now it holds what the leader and province records read and write.
class GameDataObject {
public:
    // Leaders.
    std::vector<std::shared_ptr<SailorObject>> captainsArray; // turn order, the player's leader first
    int myCaptainNum = -1; // the player's leader number; -1 while none is chosen
    std::shared_ptr<SailorObject> myCaptainObject;
    std::shared_ptr<SailorObject> currentCaptainObject; // whose turn it is
    std::shared_ptr<SailorObject> playerCaptainObject;
    std::shared_ptr<SailorObject> computerCaptainObject; // the computer side of the battle or parley
    std::shared_ptr<SailorObject> enemyCaptainObject;
    std::shared_ptr<SailorObject> peasantCaptainObject; // the garrison commander of a province under attack

    // Mode and settings.
    int gameDifficulty = 2;
    int xpGrowth = 0;

    // Calendar and mission.
    int currentDay = 1;
    int currentChapter = 1;
    int currentMission = 1;
    std::shared_ptr<QuestObject> currentQuestObject;
    bool gameStarted = false;

    // Movement and battle.
    std::shared_ptr<SeaObject> destProvinceObj;
    std::shared_ptr<BattleResultRecord> battleResultObj;
    bool battleInProgress = false;
    int landMonsterBattle = 0; // 0, or the land monster's number 12-16
    bool playerWizardInBattle = false;
    bool computerWizardInBattle = false;

    // Special events.
    std::shared_ptr<SpecialEventRecord> specialEventObject;

    // Survival and quick battle.
    int survivalFightsWon = 0;
    bool quickBattleSpellsOn = true;

    // The map; its islands are the province records by id.
    std::shared_ptr<tomeOfOceans> oceanMap;

    // The province record of an id on the map, or null.
    std::shared_ptr<SeaObject> getIsland(int idNum) const;

    // Takes the province out of the owned lists of every leader but the one of that number.
    void freeUpLand(int idNum, int characterNum);

    // Builds the garrison commander of a province into peasantCaptainObject:
    // the garrison leaves the province and joins its army.
    void setupPeasantCaptainObject(int cLev, const std::shared_ptr<SeaObject>& provinceObj, bool isPlayer);
    // Puts a victorious garrison commander's soldiers back into the province.
    void restoreGarrisonTroops(const std::shared_ptr<SeaObject>& provinceObj, const SailorObject& cObject);
};
