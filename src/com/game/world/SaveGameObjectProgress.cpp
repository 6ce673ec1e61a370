// A running campaign's progress: the player's leader and the campaign's
// state stored into its slot, and a won mission moving the campaign on.
#include "com/game/world/SaveGameObject.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/Achievements.h"
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

namespace {

std::string slotTag(int sNum) {
    return "saveGame" + UNumber::toString(sNum) + "_data";
}

} // namespace

// Stores the leader in two stages: the leader's numbers go into this record first, then
// saveDataToArray builds the slot's list from the record. Copying must come first, or the list
// would hold the leader as of the previous save.
void SaveGameObject::saveMyGame(const SailorObject& cObj) {
    myCaptainNum = cObj.characterNum;
    myCaptainLevel = cObj.characterLevel;
    myCaptainXP = cObj.currentXP;
    myCaptainSpellsArray = snippets::objClone(cObj.spellsArray);
    myCaptainAttack = cObj.bonusAttack;
    myCaptainDefence = cObj.bonusDefence;
    myCaptainDamage = cObj.bonusDamage;
    myCaptainMaxHealth = cObj.bonusMaxHealth;
    // The number just copied stands only where the chapter table gives no leader (0); otherwise
    // the chapter's leader replaces it.
    getMyCaptainNum();
    const int sNum = GlobalVars::currentSaveGameNum;
    saveDataToArray(sNum);
    // saveDataToArray writes the list alone, so loadKeys follows to bring the slot's used flag,
    // caption and leader in line with it. The list passed in is the slot's own, so loadKeys must
    // cope with source and target being the same object.
    if (const SaveSlotArray* stored = slotArray(sNum)) loadKeys(*stored, sNum);
    gameMode = GameModes::CAMPAIGN;
}

void SaveGameObject::saveDataToArray(int sNum) {
    getMyCaptainNum();
    // Every entry starts as an empty text, the variant's first alternative. A number or flag left
    // unset below would keep that text and make SaveSlotChecks::holdsCampaign refuse the whole
    // slot when it is read back.
    SaveSlotArray a(SLOT_ENTRIES);
    a[ENTRY_TAG] = slotTag(sNum);
    a[ENTRY_SLOT] = sNum;
    a[ENTRY_ARMY_SALARY] = armySalarySetting;
    a[ENTRY_TOURNAMENT_INVITE] = tournamentInviteSetting;
    a[ENTRY_NEW_GARRISON] = newGarrisonSetting;
    a[ENTRY_GARRISON_ALLOCATION] = garrisonAllocationSetting;
    a[ENTRY_AUTO_BATTLE] = autoBattleSetting;
    a[ENTRY_GAME_MODE] = gameMode;
    a[ENTRY_CHAPTER] = currentChapter;
    a[ENTRY_MISSION] = currentMission;
    a[ENTRY_CAMPAIGN_COMPLETE] = campaignComplete;
    a[ENTRY_GAME_COMPLETE] = gameComplete;
    a[ENTRY_MISSION_IS_OVER] = missionIsOver;
    a[ENTRY_MISSION_SUCCEEDED] = missionSucceeded;
    a[ENTRY_CAPTAIN_NUM] = myCaptainNum;
    a[ENTRY_CAPTAIN_LEVEL] = myCaptainLevel;
    a[ENTRY_CAPTAIN_XP] = myCaptainXP;
    a[ENTRY_CAPTAIN_SPELLS] = snippets::objClone(myCaptainSpellsArray);
    a[ENTRY_SHOW_CHAPTER_START] = showChapterStart;
    a[ENTRY_DO_CHAPTER_START_NEXT] = doChapterStartNext;
    a[ENTRY_CHAPTER_END_SHOWN] = chapterEndShown;
    a[ENTRY_CAPTAIN_ATTACK] = myCaptainAttack;
    a[ENTRY_CAPTAIN_DEFENCE] = myCaptainDefence;
    a[ENTRY_CAPTAIN_DAMAGE] = myCaptainDamage;
    a[ENTRY_CAPTAIN_MAX_HEALTH] = myCaptainMaxHealth;
    a[ENTRY_CHAPTER_COMPLETE] = chapterComplete;
    a[ENTRY_DESTROY_ALL_ENEMIES] = destroyAllEnemies;
    raiseMaxChapter(currentChapter);
    if (SaveSlotArray* slot = slotArray(sNum)) *slot = snippets::objClone(a);
    // Later calls of saveMyGame take their slot from this number.
    GlobalVars::currentSaveGameNum = sNum;
    saveSettings();
}

void SaveGameObject::getMyCaptainNum() {
    if (const int leader = tomeOfQuests::getChapterLeader(currentChapter); leader != 0) myCaptainNum = leader;
}

// Winning mission 2 of chapter 3 gives mission 3; if that quest was the chapter's last, the
// mission returns to 1 and chapterComplete is set, while currentChapter stays 3 here. The slot's
// list is not rebuilt by this method.
void SaveGameObject::completeQuest() {
    ++currentMission;
    showChapterStart = false;
    if (currentChapter == tomeOfQuests::FINAL_CHAPTER) {
        campaignComplete = true;
        if (GlobalVars::gamePortal) GlobalVars::gamePortal->setAchievement(Achievements::CHAPTER_9);
    } else {
        const GameDataObject* game = GlobalVars::gameDataObject.get();
        // Without a running game or a current quest, the win counts as an ordinary mission within
        // the chapter.
        if (game && game->currentQuestObject && game->currentQuestObject->lastQuest) {
            chapterComplete = true;
            currentMission = 1;
            showChapterStart = true;
        }
    }
    raiseMaxChapter(currentChapter);
    saveSettings();
}
