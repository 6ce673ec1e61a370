#include "com/game/world/SaveGameObject.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/Achievements.h"
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveSlotChecks.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/runtime/Log.h"

namespace {

constexpr int FIRST_SLOT = 1;
constexpr int LAST_SLOT = 3;

template <class T> const T& entry(const SaveSlotArray& a, int index) {
    return std::get<T>(a[static_cast<std::size_t>(index)]);
}

std::string slotTag(int sNum) {
    return "saveGame" + UNumber::toString(sNum) + "_data";
}

} // namespace

// The id is no part of play: it draws from the cosmetic stream, so that
// making the record never shifts the game's draws.
SaveGameObject::SaveGameObject()
    : gameDataID(snippets::randomBetween(100000, 999999, RandomStreams::cosmetic())) {}

SaveSlotArray* SaveGameObject::slotArray(int sNum) {
    switch (sNum) {
    case 1:
        return &saveGameArrayA;
    case 2:
        return &saveGameArrayB;
    case 3:
        return &saveGameArrayC;
    default:
        return nullptr;
    }
}

const SaveSlotArray* SaveGameObject::slotArray(int sNum) const {
    return const_cast<SaveGameObject*>(this)->slotArray(sNum);
}

void SaveGameObject::loadKeys(const SaveSlotArray& sArray, int sNum) {
    if (sNum < FIRST_SLOT || sNum > LAST_SLOT || !SaveSlotChecks::holdsCampaign(sArray)) return;
    const std::string caption = "Chapter " + UNumber::toString(entry<int>(sArray, ENTRY_CHAPTER)) +
                                ", Mission " + UNumber::toString(entry<int>(sArray, ENTRY_MISSION));
    const int leader = entry<int>(sArray, ENTRY_CAPTAIN_NUM);
    switch (sNum) {
    case 1:
        saveGameAUsed = true;
        saveGameAText = caption;
        saveGameALeader = leader;
        break;
    case 2:
        saveGameBUsed = true;
        saveGameBText = caption;
        saveGameBLeader = leader;
        break;
    default:
        saveGameCUsed = true;
        saveGameCText = caption;
        saveGameCLeader = leader;
        break;
    }
    *slotArray(sNum) = snippets::objClone(sArray);
}

void SaveGameObject::loadVariables(const SaveSlotArray& sArray, int sNum) {
    if (!SaveSlotChecks::holdsCampaign(sArray)) {
        platform::logWarn("Saved campaign " + UNumber::toString(sNum) +
                          " holds no campaign; nothing was loaded.");
        return;
    }
    GlobalVars::currentSaveGameNum = sNum;
    armySalarySetting = entry<int>(sArray, ENTRY_ARMY_SALARY);
    tournamentInviteSetting = entry<int>(sArray, ENTRY_TOURNAMENT_INVITE);
    newGarrisonSetting = entry<int>(sArray, ENTRY_NEW_GARRISON);
    garrisonAllocationSetting = entry<int>(sArray, ENTRY_GARRISON_ALLOCATION);
    autoBattleSetting = entry<int>(sArray, ENTRY_AUTO_BATTLE);
    gameMode = entry<int>(sArray, ENTRY_GAME_MODE);
    currentChapter = entry<int>(sArray, ENTRY_CHAPTER);
    currentMission = entry<int>(sArray, ENTRY_MISSION);
    campaignComplete = entry<bool>(sArray, ENTRY_CAMPAIGN_COMPLETE);
    gameComplete = entry<bool>(sArray, ENTRY_GAME_COMPLETE);
    missionIsOver = entry<bool>(sArray, ENTRY_MISSION_IS_OVER);
    missionSucceeded = entry<bool>(sArray, ENTRY_MISSION_SUCCEEDED);
    myCaptainNum = entry<int>(sArray, ENTRY_CAPTAIN_NUM);
    myCaptainLevel = entry<int>(sArray, ENTRY_CAPTAIN_LEVEL);
    myCaptainXP = entry<int>(sArray, ENTRY_CAPTAIN_XP);
    myCaptainSpellsArray =
        snippets::objClone(entry<std::optional<std::vector<SpellRecord>>>(sArray, ENTRY_CAPTAIN_SPELLS));
    showChapterStart = entry<bool>(sArray, ENTRY_SHOW_CHAPTER_START);
    doChapterStartNext = entry<bool>(sArray, ENTRY_DO_CHAPTER_START_NEXT);
    chapterEndShown = entry<bool>(sArray, ENTRY_CHAPTER_END_SHOWN);
    myCaptainAttack = entry<int>(sArray, ENTRY_CAPTAIN_ATTACK);
    myCaptainDefence = entry<int>(sArray, ENTRY_CAPTAIN_DEFENCE);
    myCaptainDamage = entry<int>(sArray, ENTRY_CAPTAIN_DAMAGE);
    myCaptainMaxHealth = entry<int>(sArray, ENTRY_CAPTAIN_MAX_HEALTH);
    chapterComplete = entry<bool>(sArray, ENTRY_CHAPTER_COMPLETE);
    destroyAllEnemies = entry<bool>(sArray, ENTRY_DESTROY_ALL_ENEMIES);
    gameMode = GameModes::CAMPAIGN; // whatever the slot held
    raiseMaxChapter(currentChapter);
    saveSettings();
}

void SaveGameObject::saveMyGame(const SailorObject& cObj) {
    myCaptainNum = cObj.characterNum;
    myCaptainLevel = cObj.characterLevel;
    myCaptainXP = cObj.currentXP;
    myCaptainSpellsArray = snippets::objClone(cObj.spellsArray);
    myCaptainAttack = cObj.bonusAttack;
    myCaptainDefence = cObj.bonusDefence;
    myCaptainDamage = cObj.bonusDamage;
    myCaptainMaxHealth = cObj.bonusMaxHealth;
    getMyCaptainNum();
    const int sNum = GlobalVars::currentSaveGameNum;
    saveDataToArray(sNum);
    if (const SaveSlotArray* stored = slotArray(sNum)) loadKeys(*stored, sNum);
    gameMode = GameModes::CAMPAIGN;
}

void SaveGameObject::saveDataToArray(int sNum) {
    getMyCaptainNum();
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
    GlobalVars::currentSaveGameNum = sNum;
    saveSettings();
}

void SaveGameObject::getMyCaptainNum() {
    if (const int leader = tomeOfQuests::getChapterLeader(currentChapter); leader != 0) myCaptainNum = leader;
}

void SaveGameObject::clearSaveGame() {
    campaignComplete = false;
    gameComplete = false;
    showChapterStart = true;
    doChapterStartNext = false;
    missionSucceeded = false;
    missionIsOver = false;
    maxCaptains = 4;
    gameDifficulty = 2;
    currentChapter = 1;
    currentMission = 1;
    startingCrusaderLevel = 0;
    gameLength = 1;
    gameLengthDays = 52;
    daysUntilEndGame = 52;
    alliesOn = false;
    permadeath = false;
    destroyAllEnemies = false;
    startingAreasLarge = true;
    xpGrowth = 1;
}

void SaveGameObject::completeQuest() {
    ++currentMission;
    showChapterStart = false;
    if (currentChapter == tomeOfQuests::FINAL_CHAPTER) {
        campaignComplete = true;
        if (GlobalVars::gamePortal) GlobalVars::gamePortal->setAchievement(Achievements::CHAPTER_9);
    } else {
        const GameDataObject* game = GlobalVars::gameDataObject.get();
        if (game && game->currentQuestObject && game->currentQuestObject->lastQuest) {
            chapterComplete = true;
            currentMission = 1;
            showChapterStart = true;
        }
    }
    raiseMaxChapter(currentChapter);
    saveSettings();
}

void SaveGameObject::raiseMaxChapter(int chapter) {
    if (GlobalVars::maxChapter < chapter) GlobalVars::maxChapter = chapter;
}

void SaveGameObject::saveSettings() {
    if (GlobalVars::backEnd) GlobalVars::backEnd->saveSettings();
}
