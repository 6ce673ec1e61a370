#pragma once

#include <optional>
#include <string>
#include <vector>

#include "com/game/tomes/SpellRecord.h"
#include "com/game/world/SaveSlotArray.h"
#include "platform/amf3/Value.h"

class SailorObject;

// The program's one record of lasting progress and choices: three campaign
// save slots with their summaries for the load screen, the running
// campaign's progress, the player's leader as carried from mission to
// mission, the war council's policies and the realm settings of a conquest.
// gameMode is the mode being set up or played.
//
// The save file holds the whole record (toValue); reading it back restores
// the three slots (loadSlotsFrom), and loading a campaign restores its
// fields from its slot (loadVariables).
class SaveGameObject {
public:
    // The entries of a stored campaign, in their order.
    enum SlotEntry {
        ENTRY_TAG,
        ENTRY_SLOT,
        ENTRY_ARMY_SALARY,
        ENTRY_TOURNAMENT_INVITE,
        ENTRY_NEW_GARRISON,
        ENTRY_GARRISON_ALLOCATION,
        ENTRY_AUTO_BATTLE,
        ENTRY_GAME_MODE,
        ENTRY_CHAPTER,
        ENTRY_MISSION,
        ENTRY_CAMPAIGN_COMPLETE,
        ENTRY_GAME_COMPLETE,
        ENTRY_MISSION_IS_OVER,
        ENTRY_MISSION_SUCCEEDED,
        ENTRY_CAPTAIN_NUM,
        ENTRY_CAPTAIN_LEVEL,
        ENTRY_CAPTAIN_XP,
        ENTRY_CAPTAIN_SPELLS,
        ENTRY_SHOW_CHAPTER_START,
        ENTRY_DO_CHAPTER_START_NEXT,
        ENTRY_CHAPTER_END_SHOWN,
        ENTRY_CAPTAIN_ATTACK,
        ENTRY_CAPTAIN_DEFENCE,
        ENTRY_CAPTAIN_DAMAGE,
        ENTRY_CAPTAIN_MAX_HEALTH,
        ENTRY_CHAPTER_COMPLETE,
        ENTRY_DESTROY_ALL_ENEMIES,
        SLOT_ENTRIES // 27
    };
    // A slot list of this many entries or fewer holds no campaign.
    static constexpr std::size_t EMPTY_SLOT_ENTRIES = 5;

    SaveGameObject();

    // --- Slot summaries and slots ---
    bool saveGameAUsed = false;
    bool saveGameBUsed = false;
    bool saveGameCUsed = false;
    int saveGameALeader = 0;
    int saveGameBLeader = 0;
    int saveGameCLeader = 0;
    std::string saveGameAText = "Chapter X, Mission X";
    std::string saveGameBText = "Chapter Y, Mission Y";
    std::string saveGameCText = "Chapter Z Mission Z";
    SaveSlotArray saveGameArrayA{std::string("Unused Save")};
    SaveSlotArray saveGameArrayB{std::string("Unused Save")};
    SaveSlotArray saveGameArrayC{std::string("Unused Save")};

    // --- War-council policies ---
    int armySalarySetting = 1;         // 0 double, 1 normal, 2 half, 3 no wages
    int tournamentInviteSetting = 0;   // 0 ask, 1 accept all, 2 decline all
    int newGarrisonSetting = 0;        // share left in a newly claimed province: 0, 10, 20, 30 %
    int garrisonAllocationSetting = 0; // share sent to the garrisons each turn: 0, 10, 20, 30 %
    int autoBattleSetting = 0;         // 0 ask, 1 garrisons, 2 all but sieges, 3 all

    // --- Campaign progress ---
    int gameMode = 4; // a GameModes value
    int currentChapter = 1;
    int currentMission = 1;
    bool campaignComplete = false;
    bool gameComplete = false;
    bool showChapterStart = true;
    bool doChapterStartNext = false;
    bool missionIsOver = false;
    bool missionSucceeded = false;
    bool chapterComplete = false;
    bool chapterEndShown = false;

    // --- The player's leader, carried from mission to mission ---
    int myCaptainNum = 1;
    int myCaptainLevel = 1;
    int myCaptainXP = 1;
    std::optional<std::vector<SpellRecord>> myCaptainSpellsArray;
    int myCaptainAttack = 0;
    int myCaptainDefence = 0;
    int myCaptainDamage = 0;
    int myCaptainMaxHealth = 0;

    // --- Realm settings of a conquest ---
    int maxCaptains = 4;
    int gameDifficulty = 2;
    int startingCrusaderLevel = 0;
    int gameLength = 1; // 0-3: 26, 52, 104 or 260 days
    int gameLengthDays = 52;
    int daysUntilEndGame = 52;
    bool alliesOn = false;
    bool destroyAllEnemies = false;
    bool startingAreasLarge = true;
    int xpGrowth = 1;
    std::optional<std::vector<int>> cArray; // the leaders of the game
    bool permadeath = false;

    // Drawn when the record is made; the save file carries it beside the record.
    int gameDataID = 0;

    // Takes a stored campaign into slot sNum (1-3): used, caption, leader and
    // a copy of the list. Any other slot number does nothing.
    void loadKeys(const SaveSlotArray& sArray, int sNum);
    // Restores the campaign of slot sNum from its list and makes it current.
    void loadVariables(const SaveSlotArray& sArray, int sNum);
    // Takes the player's leader into the current slot and stores it.
    void saveMyGame(const SailorObject& cObj);
    // Builds the stored campaign into slot sNum (1-3) and makes it current.
    void saveDataToArray(int sNum);
    // The player's leader of the current chapter.
    void getMyCaptainNum();
    // The new-game defaults of the progress and the realm settings.
    void clearSaveGame();
    // A won mission moves the campaign on.
    void completeQuest();

    // The list of slot 1-3, or null.
    SaveSlotArray* slotArray(int sNum);
    const SaveSlotArray* slotArray(int sNum) const;

    // The whole record as the save file holds it: an object of anonymous
    // class whose members are the fields under their own names.
    platform::amf3::Value toValue() const;
    // Restores the slots of a record read from the save file: every slot
    // list of more than 5 entries that passes the checks is taken with
    // loadKeys; a damaged one is left empty, with a log line.
    void loadSlotsFrom(const platform::amf3::Value& record);
    // A stored slot list as the game holds it, or none when an entry has the
    // wrong type or a value out of range. Lists of 5 entries or fewer pass
    // as they are (an empty slot's placeholder).
    static std::optional<SaveSlotArray> slotFromValue(const platform::amf3::Value& list);
    static platform::amf3::Value slotToValue(const SaveSlotArray& slot);

private:
    static void raiseMaxChapter(int chapter);
    static void saveSettings();
};
