/*
 * Follows a campaign record through saving, loading, finishing missions, starting anew and being
 * written to AMF3 and read back. saveMyGame copies the live fields into the slot named by the
 * global currentSaveGameNum, loadVariables copies a slot back into the live fields, and
 * loadSlotsFrom rebuilds the three slots from decoded file data. A slot is a plain list: one entry
 * means free, 27 entries mean a saved campaign. The record also reads and writes other globals,
 * such as the highest chapter reached, the running game's quest and the back end, so the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/utils/BackEnd.h"
#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"
#include "platform/runtime/Log.h"
#include "support/RecordingServices.h"

namespace {

using S = SaveGameObject;
using platform::amf3::Value;
using Spells = std::optional<std::vector<SpellRecord>>;

using testsupport::CountingBackEnd;
using testsupport::RecordingPortal;

// Test and record share the same back end and game through the globals, so a test can change the
// quest or count saves while the record works with them.
class SavedProgress : public ::testing::Test {
protected:
    std::shared_ptr<CountingBackEnd> backEnd = std::make_shared<CountingBackEnd>();
    std::shared_ptr<GameDataObject> game = std::make_shared<GameDataObject>();
    // Members are constructed before SetUp runs, so this record exists before the globals are
    // reset and filled.
    S saved;

    // The reset comes first; done last, it could undo the two assignments.
    void SetUp() override {
        GlobalVars::resetForNewRun();
        GlobalVars::backEnd = backEnd;
        GlobalVars::gameDataObject = game;
    }
    // Runs even when a failed ASSERT ends a test early, so the slot number, quest and portal do
    // not leak into the next one.
    void TearDown() override { GlobalVars::resetForNewRun(); }

    // A player's leader with a level, experience, bonuses and two powers.
    static std::shared_ptr<SailorObject> veteran(int number) {
        auto l = std::make_shared<SailorObject>(number, CharacterTypes::CAPTAIN);
        l->characterLevel = 12;
        l->currentXP = 3456;
        l->bonusAttack = 3;
        l->bonusDefence = 4;
        l->bonusDamage = 5;
        l->bonusMaxHealth = 6;
        SpellRecord a;
        a.spellNumber = 4;
        a.spellLevel = 2;
        a.spellName = "Summon Critters";
        SpellRecord b;
        b.spellNumber = 16;
        b.spellLevel = 4;
        b.castInBattle = true;
        // The two powers differ on purpose: one has a name, the other has none but is marked as
        // cast. A field lost on the way through a slot or file then shows up in a comparison.
        l->spellsArray = std::vector<SpellRecord>{a, b};
        return l;
    }

    // Keeps the record's position and the running game's quest in step. Setting just one of them
    // would describe a mission that the quest record does not match.
    void inMission(int chapter, int mission) {
        saved.currentChapter = chapter;
        saved.currentMission = mission;
        game->currentQuestObject = tomeOfQuests::getQuestObject(chapter, mission);
    }

    // Encodes and decodes in memory, so a test sees what a reader of the file would get, including
    // value types changed or lost by the format.
    static Value throughTheFile(const S& record) {
        return platform::amf3::decode(platform::amf3::encode(record.toValue())).value;
    }
};

TEST_F(SavedProgress, aFreshRecordHoldsItsInitialValues) {
    EXPECT_FALSE(saved.saveGameAUsed || saved.saveGameBUsed || saved.saveGameCUsed);
    EXPECT_EQ(saved.saveGameAText, "Chapter X, Mission X");
    EXPECT_EQ(saved.saveGameBText, "Chapter Y, Mission Y");
    EXPECT_EQ(saved.saveGameCText, "Chapter Z Mission Z");
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(*saved.slotArray(slot), SaveSlotArray{std::string("Unused Save")});
    // Slots are numbered from 1 to 3. Number 0 gives a null pointer, which callers must check
    // before dereferencing.
    EXPECT_EQ(saved.slotArray(0), nullptr);
    EXPECT_EQ(saved.armySalarySetting, 1);
    EXPECT_EQ(saved.gameMode, GameModes::CAMPAIGN);
    EXPECT_EQ(saved.myCaptainNum, 1);
    EXPECT_EQ(saved.myCaptainXP, 1);
    // No list at all is a state of its own, distinct from an empty list of powers; the file stores
    // it as null.
    EXPECT_FALSE(saved.myCaptainSpellsArray.has_value());
    EXPECT_FALSE(saved.cArray.has_value());
    EXPECT_TRUE(saved.showChapterStart);
    EXPECT_TRUE(saved.startingAreasLarge);
    EXPECT_EQ(saved.gameLengthDays, 52);
    // The number differs from record to record, so the test checks that it has six digits rather
    // than one fixed value.
    EXPECT_GE(saved.gameDataID, 100000);
    EXPECT_LE(saved.gameDataID, 999999);
}

// Pins the order of the slot's entries, which is also their order in the file. The settings get
// unlike values where possible, so that two swapped entries would break the comparison.
TEST_F(SavedProgress, aSaveInChapterFiveLaysOutTheSlot) {
    GlobalVars::currentSaveGameNum = 2;
    inMission(5, 3);
    saved.gameMode = GameModes::CONQUER_THE_REALM;
    saved.armySalarySetting = 0;
    saved.tournamentInviteSetting = 2;
    saved.newGarrisonSetting = 1;
    saved.garrisonAllocationSetting = 3;
    saved.autoBattleSetting = 2;
    saved.missionIsOver = true;
    saved.showChapterStart = false;
    saved.chapterEndShown = true;
    saved.destroyAllEnemies = true;
    auto leader = veteran(2); // leader 2 handed in, yet chapter 5 is leader 7's

    saved.saveMyGame(*leader);

    // Entries are found by position alone: the tag is at 0, the game mode at 7, chapter and
    // mission at 8 and 9, the leader's number at 14, the powers at 17 and the four bonuses at 21
    // to 24. Moving one would make existing slots read wrongly.
    const SaveSlotArray expected{std::string("saveGame2_data"),
                                 2,
                                 0,
                                 2,
                                 1,
                                 3,
                                 2,
                                 GameModes::CONQUER_THE_REALM, // the slot keeps the mode of the moment
                                 5,
                                 3,
                                 false,
                                 false,
                                 true,
                                 false,
                                 7,
                                 12,
                                 3456,
                                 leader->spellsArray,
                                 false,
                                 false,
                                 true,
                                 3,
                                 4,
                                 5,
                                 6,
                                 false,
                                 true};
    // An ASSERT, because comparing against a list of the wrong length would tell nothing useful
    // about the slot.
    ASSERT_EQ(expected.size(), 27u);
    EXPECT_EQ(saved.saveGameArrayB, expected);
    EXPECT_TRUE(saved.saveGameBUsed);
    EXPECT_EQ(saved.saveGameBText, "Chapter 5, Mission 3");
    EXPECT_EQ(saved.saveGameBLeader, 7);
    EXPECT_EQ(saved.myCaptainNum, 7);
    // The live record goes back to campaign mode after the save, while the slot above still holds
    // CONQUER_THE_REALM.
    EXPECT_EQ(saved.gameMode, GameModes::CAMPAIGN);
    EXPECT_FALSE(saved.saveGameAUsed || saved.saveGameCUsed);
    EXPECT_EQ(GlobalVars::maxChapter, 5);
    EXPECT_EQ(GlobalVars::currentSaveGameNum, 2);
    // A lower bound, since one save may reach the back end more than once.
    EXPECT_GE(backEnd->saves, 1);

    // The slot is a copy: the leader's powers may change without touching it.
    leader->spellsArray->clear();
    EXPECT_EQ(std::get<Spells>(saved.saveGameArrayB[S::ENTRY_CAPTAIN_SPELLS])->size(), 2u);
}

// The reset in SetUp leaves currentSaveGameNum at 0, which means no slot is chosen. The three
// slots stay at one entry, yet the highest chapter still rises to 3.
TEST_F(SavedProgress, savingWithNoCurrentSlotStoresNothing) {
    inMission(3, 2);
    saved.saveMyGame(*veteran(9));
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(saved.slotArray(slot)->size(), 1u);
    EXPECT_FALSE(saved.saveGameAUsed || saved.saveGameBUsed || saved.saveGameCUsed);
    EXPECT_EQ(GlobalVars::currentSaveGameNum, 0);
    EXPECT_EQ(GlobalVars::maxChapter, 3);
}

TEST_F(SavedProgress, loadingASlotRestoresItsCampaignAsACampaign) {
    GlobalVars::currentSaveGameNum = 1;
    inMission(4, 5);
    saved.gameMode = GameModes::SURVIVAL;
    saved.autoBattleSetting = 3;
    saved.chapterComplete = true;
    saved.saveDataToArray(1);
    SaveSlotArray slot = saved.saveGameArrayA;
    // Puts a mode other than the campaign in the slot, to show that loading sets CAMPAIGN whatever
    // the slot says.
    slot[S::ENTRY_GAME_MODE] = GameModes::QUICK_BATTLE;

    S loaded;
    // Both globals are moved away from the expected results, so the checks below prove that
    // loading itself set them: maxChapter goes from 1 to 4.
    GlobalVars::maxChapter = 1;
    GlobalVars::currentSaveGameNum = 0;
    const int savesBefore = backEnd->saves;
    // The list comes from slot 1 but is loaded as number 2: the second argument decides the
    // current slot, not where the list came from.
    loaded.loadVariables(slot, 2);
    EXPECT_EQ(GlobalVars::currentSaveGameNum, 2);
    EXPECT_EQ(loaded.gameMode, GameModes::CAMPAIGN);
    EXPECT_EQ(loaded.currentChapter, 4);
    EXPECT_EQ(loaded.currentMission, 5);
    EXPECT_EQ(loaded.myCaptainNum, 3);
    EXPECT_EQ(loaded.autoBattleSetting, 3);
    EXPECT_TRUE(loaded.chapterComplete);
    EXPECT_EQ(GlobalVars::maxChapter, 4);
    EXPECT_EQ(backEnd->saves, savesBefore + 1);
}

// A list of one entry counts as free, so loading leaves at once. Even the current slot number
// stays 3, although 1 was passed in.
TEST_F(SavedProgress, loadingAnEmptySlotChangesNothing) {
    GlobalVars::currentSaveGameNum = 3;
    saved.currentChapter = 6;
    saved.loadVariables(SaveSlotArray{std::string("Unused")}, 1);
    EXPECT_EQ(GlobalVars::currentSaveGameNum, 3);
    EXPECT_EQ(saved.currentChapter, 6);
}

// Inside a chapter the mission goes up by one, 2 to 3. After the chapter's last mission it wraps
// from 6 to 1 and the chapter counts as complete. The final battle ends the campaign without
// completing a chapter, so its mission still goes from 1 to 2.
TEST_F(SavedProgress, completingAMissionMovesTheCampaignOn) {
    auto portal = std::make_shared<RecordingPortal>();
    GlobalVars::gamePortal = portal;
    struct Case {
        int chapter, mission;
        int mission_after;
        bool chapterComplete, showChapterStart, campaignComplete;
    };
    const Case cases[] = {
        {3, 2, 3, false, false, false}, // a mission inside a chapter
        {3, 6, 1, true, true, false},   // the chapter's last mission
        {9, 1, 2, false, false, true},  // the final battle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << "." << c.mission);
        S s;
        s.currentChapter = c.chapter;
        s.currentMission = c.mission;
        // Starts as true, so the first and last rows show that finishing a mission clears it, and
        // the middle row that a finished chapter has it set.
        s.showChapterStart = true;
        game->currentQuestObject = tomeOfQuests::getQuestObject(c.chapter, c.mission);
        // Lowered for each row; otherwise the 3 left by one row would satisfy the check in the
        // next.
        GlobalVars::maxChapter = 1;
        const int savesBefore = backEnd->saves;
        s.completeQuest();
        EXPECT_EQ(s.currentChapter, c.chapter); // the chapter card moves the chapter on
        EXPECT_EQ(s.currentMission, c.mission_after);
        EXPECT_EQ(s.chapterComplete, c.chapterComplete);
        EXPECT_EQ(s.showChapterStart, c.showChapterStart);
        EXPECT_EQ(s.campaignComplete, c.campaignComplete);
        EXPECT_EQ(GlobalVars::maxChapter, c.chapter);
        EXPECT_EQ(backEnd->saves, savesBefore + 1);
    }
    // The portal gathers achievements over all three rows, so this also proves that the two rows
    // in chapter 3 reported none.
    EXPECT_EQ(portal->achievements, std::vector<std::string>{"CHAPTER_9"});
}

// The quest record is what marks a mission as the last of its chapter. Without one the mission
// just goes from 6 to 7, with no wrap to 1 and no finished chapter.
TEST_F(SavedProgress, completingWithoutAMissionRecordStaysInTheChapter) {
    game->currentQuestObject.reset();
    saved.currentChapter = 2;
    saved.currentMission = 6;
    saved.completeQuest();
    EXPECT_EQ(saved.currentMission, 7);
    EXPECT_FALSE(saved.chapterComplete);
}

// Each field is first moved away from its initial value, so a field that clearSaveGame skips can
// be told from one it resets. The last group must keep its changed values.
TEST_F(SavedProgress, aNewGameResetsTheRealmSettingsOnly) {
    saved.maxCaptains = 8;
    saved.gameDifficulty = 4;
    saved.currentChapter = 7;
    saved.currentMission = 4;
    saved.startingCrusaderLevel = 9;
    saved.gameLength = 3;
    saved.gameLengthDays = 260;
    saved.daysUntilEndGame = 12;
    saved.alliesOn = true;
    saved.permadeath = true;
    saved.destroyAllEnemies = true;
    saved.startingAreasLarge = false;
    saved.xpGrowth = 3;
    saved.campaignComplete = saved.gameComplete = saved.doChapterStartNext = true;
    saved.missionIsOver = saved.missionSucceeded = true;
    saved.showChapterStart = false;
    saved.chapterComplete = saved.chapterEndShown = true;
    saved.armySalarySetting = 3;
    saved.gameMode = GameModes::SURVIVAL;
    saved.myCaptainNum = 9;

    saved.clearSaveGame();
    const S fresh;
    EXPECT_EQ(saved.maxCaptains, fresh.maxCaptains);
    EXPECT_EQ(saved.gameDifficulty, 2);
    EXPECT_EQ(saved.currentChapter, 1);
    EXPECT_EQ(saved.currentMission, 1);
    EXPECT_EQ(saved.startingCrusaderLevel, 0);
    EXPECT_EQ(saved.gameLength, 1);
    EXPECT_EQ(saved.gameLengthDays, 52);
    EXPECT_EQ(saved.daysUntilEndGame, 52);
    EXPECT_FALSE(saved.alliesOn || saved.permadeath || saved.destroyAllEnemies);
    EXPECT_TRUE(saved.startingAreasLarge);
    EXPECT_EQ(saved.xpGrowth, 1);
    EXPECT_FALSE(saved.campaignComplete || saved.gameComplete || saved.doChapterStartNext ||
                 saved.missionIsOver || saved.missionSucceeded);
    EXPECT_TRUE(saved.showChapterStart);
    // Left as they were:
    EXPECT_TRUE(saved.chapterComplete && saved.chapterEndShown);
    EXPECT_EQ(saved.armySalarySetting, 3);
    EXPECT_EQ(saved.gameMode, GameModes::SURVIVAL);
    EXPECT_EQ(saved.myCaptainNum, 9);
}

// Slots 1 and 3 are filled by saveMyGame at missions 2.4 and 8.6. Leader 8 is handed in both
// times, but the chapter decides the number stored: 8 for chapter 2 and 10 for chapter 8.
TEST_F(SavedProgress, aSaveReadsBackFromTheFileIntoTheSameCampaigns) {
    for (int slot : {1, 3}) {
        GlobalVars::currentSaveGameNum = slot;
        inMission(slot == 1 ? 2 : 8, slot == 1 ? 4 : 6);
        saved.newGarrisonSetting = slot;
        saved.saveMyGame(*veteran(8));
    }
    saved.myCaptainSpellsArray.reset(); // a slot may also hold a leader without powers
    GlobalVars::currentSaveGameNum = 2;
    // Fills slot 2 without saveMyGame, which would take the powers from the leader passed in and
    // so lose the missing list this slot is meant to hold. Chapter and mission are still 8 and 6
    // from the last round of the loop.
    saved.saveDataToArray(2);
    saved.loadKeys(saved.saveGameArrayB, 2);

    S read;
    read.loadSlotsFrom(throughTheFile(saved));
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(*read.slotArray(slot), *saved.slotArray(slot)) << "slot " << slot;
    EXPECT_EQ(read.saveGameAText, "Chapter 2, Mission 4");
    EXPECT_EQ(read.saveGameCText, "Chapter 8, Mission 6");
    EXPECT_EQ(read.saveGameBText, saved.saveGameBText);
    EXPECT_TRUE(read.saveGameAUsed && read.saveGameBUsed && read.saveGameCUsed);
    EXPECT_EQ(read.saveGameALeader, 8);
    EXPECT_EQ(read.saveGameCLeader, 10);

    // Reading the file fills the slots and their labels; the live campaign fields come from a
    // slot, through this call.
    read.loadVariables(read.saveGameArrayC, 3);
    EXPECT_EQ(read.currentChapter, 8);
    EXPECT_EQ(read.currentMission, 6);
    EXPECT_EQ(read.newGarrisonSetting, 3);
    EXPECT_EQ(read.myCaptainLevel, 12);
    EXPECT_EQ(read.myCaptainXP, 3456);
    EXPECT_EQ(read.myCaptainSpellsArray, veteran(8)->spellsArray);
    EXPECT_EQ(read.myCaptainMaxHealth, 6);
}

// One optional list is set and the other left out, to show both forms: cArray arrives as a list of
// three, while the missing powers are written as null rather than dropped. For a name that is not
// in the object, get returns a null pointer.
TEST_F(SavedProgress, theFileHoldsEveryFieldByName) {
    saved.cArray = std::vector<int>{2, 9, 4};
    const Value v = throughTheFile(saved);
    ASSERT_TRUE(v.is(Value::Type::Object));
    EXPECT_EQ(v.asObject().className, "");
    EXPECT_EQ(v.get("gameDataID")->asNumber(), saved.gameDataID);
    EXPECT_EQ(v.get("saveGameCText")->asString(), "Chapter Z Mission Z");
    EXPECT_EQ(v.get("cArray")->asArray().dense.size(), 3u);
    EXPECT_TRUE(v.get("myCaptainSpellsArray")->is(Value::Type::Null));
    EXPECT_EQ(v.get("saveGameArrayA")->asArray().dense.at(0).asString(), "Unused Save");
    for (const char* name : {"tournamentInviteSetting", "chapterEndShown", "xpGrowth", "permadeath",
                             "startingAreasLarge", "myCaptainDamage", "gameLength", "doChapterStartNext"})
        EXPECT_NE(v.get(name), nullptr) << name;
}

TEST_F(SavedProgress, damagedSlotsReadAsEmpty) {
    GlobalVars::currentSaveGameNum = 1;
    inMission(3, 3);
    saved.saveMyGame(*veteran(9));
    const Value good = S::slotToValue(saved.saveGameArrayA);
    // The undamaged slot must be accepted first. Each case below differs from it in one place, so
    // a refusal can be put down to that change.
    ASSERT_TRUE(S::slotFromValue(good).has_value());

    // Builds a new value on each call, so damage done for one case cannot show up in another. The
    // position is checked by at(), which throws if it lies outside the list.
    auto spoiled = [&](int index, Value replacement) {
        Value copy = S::slotToValue(saved.saveGameArrayA);
        copy.asArray().dense.at(static_cast<std::size_t>(index)) = std::move(replacement);
        return copy;
    };
    // Damage inside a power needs a longer way in: slot, list of powers, one power, then its
    // field. A single bad power must make the whole slot unreadable, not just drop that power.
    Value badPower = S::slotToValue(saved.saveGameArrayA);
    badPower.asArray()
        .dense.at(S::ENTRY_CAPTAIN_SPELLS)
        .asArray()
        .dense.at(0)
        .asObject()
        .set("spellNumber", 40);
    Value textLevel = S::slotToValue(saved.saveGameArrayA);
    textLevel.asArray()
        .dense.at(S::ENTRY_CAPTAIN_SPELLS)
        .asArray()
        .dense.at(1)
        .asObject()
        .set("spellLevel", "2");
    Value shortList = S::slotToValue(saved.saveGameArrayA);
    shortList.asArray().dense.pop_back();

    struct Case {
        const char* what;
        Value slot;
    };
    // The rows cover wrong types, values just outside their range and wrong shapes. Chapter 10
    // fails because 9 is the last, and policy 4 because 3 is the highest. Numbers are not
    // converted either: 1 does not pass as a flag, nor 12.5 as experience.
    const Case cases[] = {
        {"chapter as text", spoiled(S::ENTRY_CHAPTER, "3")},
        {"chapter past the last", spoiled(S::ENTRY_CHAPTER, 10)},
        {"mission 0", spoiled(S::ENTRY_MISSION, 0)},
        {"fractional experience", spoiled(S::ENTRY_CAPTAIN_XP, 12.5)},
        {"no such leader", spoiled(S::ENTRY_CAPTAIN_NUM, 5)},
        {"policy out of range", spoiled(S::ENTRY_ARMY_SALARY, 4)},
        {"bonus above the ceiling", spoiled(S::ENTRY_CAPTAIN_ATTACK, 17)},
        {"flag as number", spoiled(S::ENTRY_GAME_COMPLETE, 1)},
        {"tag as number", spoiled(S::ENTRY_TAG, 1)},
        {"powers as text", spoiled(S::ENTRY_CAPTAIN_SPELLS, "none")},
        {"power out of range", badPower},
        {"power level as text", textLevel},
        {"26 entries", shortList},
        {"not a list", Value("saveGame1_data")},
    };
    std::vector<std::string> logged;
    // The sink writes to the local list through a reference, so the previous sink must be put back
    // before the list goes out of scope.
    auto previous =
        platform::setLogSink([&](platform::LogLevel, const std::string& m) { logged.push_back(m); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(S::slotFromValue(c.slot).has_value());
        Value file = Value::newObject();
        // Only slot B is in this file. Reading must cope with the other two being absent, and must
        // leave B with its free label and single entry.
        file.asObject().set("saveGameArrayB", c.slot);
        S read;
        read.loadSlotsFrom(file);
        EXPECT_FALSE(read.saveGameBUsed);
        EXPECT_EQ(read.saveGameBText, "Chapter Y, Mission Y");
        EXPECT_EQ(read.saveGameArrayB.size(), 1u);
    }
    platform::setLogSink(previous);
    EXPECT_FALSE(logged.empty());
    EXPECT_NE(logged.front().find("damaged"), std::string::npos);
}

// Both placeholder texts count as free, since the number of entries decides and not the wording.
// Unlike a damaged slot, a placeholder is a valid value: slotFromValue returns it with its own
// text kept.
TEST_F(SavedProgress, placeholderSlotsReadAsFreeSlots) {
    Value file = Value::newObject();
    for (auto [name, text] :
         {std::pair{"saveGameArrayA", "Unused Save"}, std::pair{"saveGameArrayB", "Unused"},
          std::pair{"saveGameArrayC", "Unused Save"}}) {
        Value list = Value::newArray();
        list.asArray().dense.emplace_back(text);
        file.asObject().set(name, list);
    }
    S read;
    read.loadSlotsFrom(platform::amf3::decode(platform::amf3::encode(file)).value);
    EXPECT_FALSE(read.saveGameAUsed || read.saveGameBUsed || read.saveGameCUsed);
    EXPECT_EQ(read.saveGameAText, "Chapter X, Mission X");
    EXPECT_EQ(read.saveGameCText, "Chapter Z Mission Z");
    EXPECT_EQ(*S::slotFromValue(*file.get("saveGameArrayB")), SaveSlotArray{std::string("Unused")});
}

} // namespace
