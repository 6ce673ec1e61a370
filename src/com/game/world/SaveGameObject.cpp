// The record itself: its slots and what loading one restores. What a
// running campaign stores into its slot is in SaveGameObjectProgress.cpp.
#include "com/game/world/SaveGameObject.h"

#include "com/game/GlobalVars.h"
#include "com/game/misc/GameModes.h"
#include "com/game/world/SaveSlotChecks.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/runtime/Log.h"

#include <cmath>

namespace {

// These bounds must match the cases of slotArray: loadKeys dereferences its result on the strength
// of this range.
constexpr int FIRST_SLOT = 1;
constexpr int LAST_SLOT = 3;

// std::get throws std::bad_variant_access when the entry holds another type, so callers first let
// SaveSlotChecks::holdsCampaign vouch for the array.
template <class T> const T& entry(const SaveSlotArray& a, int index) {
    return std::get<T>(a[static_cast<std::size_t>(index)]);
}

} // namespace

// The id is no part of play: it draws from the cosmetic stream, so that
// making the record never shifts the game's draws.
SaveGameObject::SaveGameObject()
    : gameDataID(100000 + static_cast<int>(std::floor(RandomStreams::cosmetic().next() * 900000))) {}

// Gives null for a number outside 1 to 3, which callers must rule out or test.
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
    // Casting const away lets both versions share one switch; nothing is written, and the result
    // is const again.
    return const_cast<SaveGameObject*>(this)->slotArray(sNum);
}

// Fills in what is shown of a slot and keeps a copy of its array. The running campaign is
// untouched; that is the work of loadVariables.
void SaveGameObject::loadKeys(const SaveSlotArray& sArray, int sNum) {
    // A bad number or an array without a campaign leaves the slot just as it was, with no message.
    if (sNum < FIRST_SLOT || sNum > LAST_SLOT || !SaveSlotChecks::holdsCampaign(sArray)) return;
    // Chapter 2 and mission 3 read "Chapter 2, Mission 3".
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
    // Can only be slot 3, as the range check has turned other numbers away.
    default:
        saveGameCUsed = true;
        saveGameCText = caption;
        saveGameCLeader = leader;
        break;
    }
    *slotArray(sNum) = snippets::objClone(sArray);
}

// Makes a saved campaign the running one by copying its entries into the fields of this record,
// then saves the settings.
void SaveGameObject::loadVariables(const SaveSlotArray& sArray, int sNum) {
    // Checked before the first assignment, so a refused slot leaves the running campaign and the
    // current slot number whole.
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
    // Cloned, so that later changes to the captain's spells don't reach back into the saved array.
    // The optional may be empty, and stays so.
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
    // Must stay below the line that reads ENTRY_GAME_MODE, or the stored mode would win.
    gameMode = GameModes::CAMPAIGN; // whatever the slot held
    // Comes before saveSettings, so the raised chapter is already in place when the settings are
    // written.
    raiseMaxChapter(currentChapter);
    saveSettings();
}

// Puts the campaign's progress and rules back to a fresh start. The three saved slots, the
// captain's figures and GlobalVars::maxChapter are left alone.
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
    // Starts equal to gameLengthDays, with the whole length still to run; change the two together.
    daysUntilEndGame = 52;
    alliesOn = false;
    permadeath = false;
    destroyAllEnemies = false;
    startingAreasLarge = true;
    xpGrowth = 1;
}

// Only ever raises the mark: with maxChapter at 5, loading a campaign in chapter 3 leaves it at 5.
void SaveGameObject::raiseMaxChapter(int chapter) {
    if (GlobalVars::maxChapter < chapter) GlobalVars::maxChapter = chapter;
}

void SaveGameObject::saveSettings() {
    // Without a back end nothing is written and the caller is not told.
    if (GlobalVars::backEnd) GlobalVars::backEnd->saveSettings();
}
