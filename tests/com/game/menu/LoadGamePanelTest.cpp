// The campaign save slots on the real save file, across restarts of the
// game, on the virtual clock.
#include "PortalFixture.h"
#include "SplashSteps.h"

#include "com/game/menu/LoadGamePanel.h"
#include "com/game/menu/LoadingScreen.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/NewGamePanel.h"
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SoundRecorder.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/BackEnd.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Fixture for driving the save slot page through real clicks. Tests bring up the title, store
// campaigns, usually restart so that the record comes from the file, then open the page and press
// buttons. A restart destroys the running game, so page references must be taken again afterwards.
class LoadGamePanelTest : public PortalFixture {
protected:
    // Holds what one run leaves for the next; it is a fixture member, so it outlives each harness.
    splash::Device device;

    // The cast is to a reference, so it throws std::bad_cast when the current menu is not the
    // title.
    MainMenu& title() { return dynamic_cast<MainMenu&>(current()); }
    // Looked up on each call, because the global can be pointed at another record, as one test
    // here does.
    SaveGameObject& record() { return *GlobalVars::saveGameObject; }
    bool shown(const std::string& name) { return testsupport::GameHarness::isShown(h->find(name)); }
    // The folder comes from the running harness, so call this only while h is set.
    std::filesystem::path saveFile() {
        return h->storageDir() / "data" / "brassmoor-crusader-vantor" / GlobalVars::gameName;
    }
    // Read in binary so that comparisons are byte for byte. A missing file and an empty one both
    // give an empty vector.
    std::vector<char> fileBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The game started again on the same device, up to its title.
    void restart() {
        // Must come before the reset, since it takes the state from the harness that the next line
        // destroys.
        device.keep(*h);
        h.reset();
        testsupport::GameHarness::Options o;
        o.boot = device.restore();
        toTitle(o);
    }
    // Campaigns stored in the given slots at the given chapters and missions.
    void storeCampaigns(const std::vector<std::array<int, 3>>& slots) {
        // Slots count from 1, so {2, 6, 3} puts Chapter 6, Mission 3 in slot B. All slots go out
        // in a single write, so each call makes one save file, and a second call pushes the first
        // into the backup.
        SaveGameObject& r = record();
        for (const auto& [slot, chapter, mission] : slots) {
            r.currentChapter = chapter;
            r.currentMission = mission;
            r.saveDataToArray(slot);
        }
        // Back to the start, so that the record is not left standing at the position of the last
        // slot stored.
        r.currentChapter = 1;
        r.currentMission = 1;
        ASSERT_TRUE(GlobalVars::backEnd->doSaveGameDataObject());
    }
    void titleButtonsIn() {
        // The button may not exist yet or may still be fading in, so both are polled until it is
        // opaque enough to press.
        ASSERT_TRUE(runUntil([&] {
            auto b = title().buttonNewGame;
            return b && b->alpha() >= MainMenu::PRESS_ALPHA;
        }));
    }
    // The slot page as the title's Load Campaign opens it.
    LoadGamePanel& openLoadMode() {
        titleButtonsIn();
        // EXPECT rather than ASSERT here, because a fatal assertion cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(h->clickButton("buttonLoadGame"));
        return *title().loadGamePanel;
    }
    // The slot page as the wizard's campaign card opens it.
    LoadGamePanel& openChooseMode() {
        titleButtonsIn();
        EXPECT_TRUE(h->clickButton("buttonNewGame"));
        // The wizard brings its buttons in after a delay; two extra frames carry the clock past it
        // before the card is clicked.
        h->advance(NewGamePanel::BUTTONS_AFTER_MS + 2 * FRAME);
        EXPECT_TRUE(h->clickButton("buttonMode4"));
        // This panel belongs to the wizard and is a different one from the title's own, which
        // openLoadMode returns.
        return *title().newGamePanel->loadGamePanel;
    }
    void press(const std::string& name) {
        // The 150 ms let the page react, yet stay well below the delay before a load reads the
        // file. A test relies on that gap to look at the page while the load is still waiting.
        ASSERT_TRUE(h->clickButton(name)) << name;
        h->advance(150);
    }
};

// ---- A save file restored from its backup ----

// The file cut short, overwritten, emptied or gone: the campaigns of the save
// before it, in its backup, are offered on the title and load.
TEST_F(LoadGamePanelTest, ACampaignReadFromTheBackupIsOfferedOnTheTitleAndLoads) {
    // Each entry names a kind of damage for the trace and applies it to the path it is given.
    const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> damages = {
        {"truncated",
         [](const auto& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); }},
        {"random",
         [](const auto& f) {
             // The bytes follow a formula, starting 13, 151, 38, so each run writes the same 300
             // bytes and a failure can be repeated.
             std::ofstream out(f, std::ios::binary | std::ios::trunc);
             for (int i = 0; i < 300; ++i)
                 out.put(static_cast<char>((i * 7919 + 13) % 251));
         }},
        {"empty", [](const auto& f) { std::filesystem::resize_file(f, 0); }},
        {"missing", [](const auto& f) { std::filesystem::remove(f); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        toTitle();
        // The two saves differ on purpose: the main file ends up with 5-1 and the backup with 4-2,
        // so seeing Chapter 4, Mission 2 later proves which one was read.
        storeCampaigns({{1, 4, 2}});
        storeCampaigns({{1, 5, 1}}); // the backup keeps the save before
        damage(saveFile());
        restart();
        ASSERT_TRUE(record().saveGameAUsed) << "the backup's campaign is read";
        // Reading the backup has not written a new main file, and a damaged one no longer sits at
        // this path.
        ASSERT_FALSE(std::filesystem::exists(saveFile()));
        titleButtonsIn();
        ASSERT_TRUE(shown("buttonLoadGame")) << "the title offers the campaign";
        LoadGamePanel& page = openLoadMode();
        EXPECT_EQ(page.screenClip->textOf("savegameAText"), "Chapter 4, Mission 2");
        press("buttonLoadGameA");
        ASSERT_TRUE(arrivedAt(MenuName::GATEWAY_MENU));
        EXPECT_EQ(GlobalVars::currentSaveGameNum, 1);
        EXPECT_EQ(record().currentChapter, 4);
        EXPECT_EQ(record().currentMission, 2);
        // The next round begins with toTitle() without options, so it does not boot from the state
        // kept in device.
        h.reset();
    }
}

// ---- Choose mode ----

TEST_F(LoadGamePanelTest, ANewCampaignInCKeepsAAndBAndIsLoadedAfterARestart) {
    toTitle();
    storeCampaigns({{1, 4, 2}, {2, 6, 3}});
    restart();
    LoadGamePanel& page = openChooseMode();
    EXPECT_EQ(page.screenClip->textOf("loadGameText"), LoadGamePanel::HEADING_CHOOSE);
    EXPECT_EQ(page.screenClip->textOf("savegameAText"), "Chapter 4, Mission 2");
    EXPECT_EQ(page.screenClip->textOf("savegameCText"), "Click to use Save Game C");
    EXPECT_FALSE(page.screenClip->part("noSavegameA")->visible());
    EXPECT_TRUE(page.screenClip->part("noSavegameC")->visible());
    // The slot's picture has one frame per leader, so the frame number must equal the stored
    // leader number.
    EXPECT_EQ(page.screenClip->part("savegameA")->currentFrame(), record().saveGameALeader);
    EXPECT_NE(h->find("buttonDeleteGameA"), nullptr);
    EXPECT_EQ(h->find("buttonDeleteGameC"), nullptr);
    EXPECT_DOUBLE_EQ(page.buttonDeleteGameA->scaleX(), LoadGamePanel::DELETE_SCALE);

    press("buttonLoadGameC");
    ASSERT_TRUE(arrivedAt(MenuName::GATEWAY_MENU));
    EXPECT_EQ(GlobalVars::currentSaveGameNum, 3);
    EXPECT_EQ(GlobalVars::gameDataObject->myCaptainNum, 2);

    // Nothing in the test saves explicitly, so slot C can be there after the restart only if
    // starting the campaign wrote it.
    restart();
    EXPECT_EQ(record().saveGameAText, "Chapter 4, Mission 2");
    EXPECT_EQ(record().saveGameBText, "Chapter 6, Mission 3");
    EXPECT_EQ(record().saveGameCText, "Chapter 1, Mission 1");
    EXPECT_EQ(record().saveGameCLeader, 2);

    // Load mode: each used slot loads its campaign into the gateway.
    LoadGamePanel& load = openLoadMode();
    EXPECT_EQ(load.screenClip->textOf("loadGameText"), LoadGamePanel::HEADING_LOAD);
    press("buttonLoadGameC");
    // Only 150 ms have passed since the press: the page has already given way to the loading
    // cover, but the menu has not changed yet.
    EXPECT_EQ(h->find("buttonBack"), nullptr) << "no buttons while the load runs";
    EXPECT_FALSE(load.screenBG->visible());
    ASSERT_NE(portal().loadingScreen, nullptr);
    EXPECT_EQ(GlobalVars::currentMenuName, MenuName::MAIN_MENU) << "the file is read 1000 ms later";
    ASSERT_TRUE(arrivedAt(MenuName::GATEWAY_MENU));
    EXPECT_EQ(GlobalVars::lastMenuName, MenuName::MAIN_MENU);
    EXPECT_TRUE(GlobalVars::loadingFromSavedGame);
    EXPECT_EQ(GlobalVars::currentSaveGameNum, 3);
    EXPECT_EQ(record().gameMode, GameModes::CAMPAIGN);
    EXPECT_EQ(record().currentChapter, 1);
    EXPECT_EQ(record().currentMission, 1);
    EXPECT_EQ(record().myCaptainNum, 2);
    ASSERT_NE(GlobalVars::gameDataObject, nullptr);
    EXPECT_EQ(GlobalVars::gameDataObject->currentQuestObject->cNum, 1);
    EXPECT_EQ(GlobalVars::gameDataObject->myCaptainObject->characterNum, 2);

    // Loaded from a fresh start, so 4-2 must come from slot A and not from the campaign in C that
    // was just running.
    restart();
    openLoadMode();
    press("buttonLoadGameA");
    ASSERT_TRUE(arrivedAt(MenuName::GATEWAY_MENU));
    EXPECT_EQ(record().currentChapter, 4);
    EXPECT_EQ(record().currentMission, 2);
    EXPECT_EQ(GlobalVars::gameDataObject->currentQuestObject->cNum, 4);
    EXPECT_EQ(GlobalVars::gameDataObject->currentQuestObject->mNum, 2);
    EXPECT_EQ(GlobalVars::gameDataObject->myCaptainNum, record().saveGameALeader);
}

TEST_F(LoadGamePanelTest, ANewCampaignNeverEmptiesASlotTheFileHolds) {
    toTitle();
    storeCampaigns({{1, 4, 2}, {2, 6, 3}});
    // The game's record has lost sight of A and B; the file has not.
    GlobalVars::saveGameObject = std::make_shared<SaveGameObject>();
    // The page now works from a record with no used slots. Writing that record out as it stands
    // would blank A and B, so their texts after the restart show that the file's own slots were
    // carried over.
    openChooseMode();
    press("buttonLoadGameC");
    ASSERT_TRUE(arrivedAt(MenuName::GATEWAY_MENU));
    restart();
    EXPECT_EQ(record().saveGameAText, "Chapter 4, Mission 2");
    EXPECT_EQ(record().saveGameBText, "Chapter 6, Mission 3");
    EXPECT_EQ(record().saveGameCText, "Chapter 1, Mission 1");
}

TEST_F(LoadGamePanelTest, OverwritingAsksFirstAndNoChangesNothing) {
    toTitle();
    storeCampaigns({{1, 4, 2}});
    restart();
    // Taken after the restart, so anything written during startup is already included in the
    // comparison.
    const std::vector<char> before = fileBytes(saveFile());
    LoadGamePanel& page = openChooseMode();
    press("buttonLoadGameA");
    ASSERT_TRUE(page.askDecisionMode);
    EXPECT_EQ(page.screenClip->currentFrame(), 2);
    EXPECT_EQ(page.screenClip->textOf("loadGameText"), "Overwrite this save game?");
    EXPECT_EQ(
        page.screenClip->textOf("warningText"),
        "This campaign save reached Chapter 4, Mission 2.\n\nWould you like to overwrite it and start a new "
        "campaign in this slot?");
    // While the question is open, the slot and back buttons are gone, leaving the answer to Yes or
    // No.
    EXPECT_EQ(h->find("buttonBack"), nullptr);
    EXPECT_EQ(h->find("buttonLoadGameA"), nullptr);
    EXPECT_GT(h->find("buttonNo")->y(), h->find("buttonYes")->y());

    press("buttonNo");
    EXPECT_FALSE(page.askDecisionMode);
    EXPECT_EQ(page.screenClip->textOf("savegameAText"), "Chapter 4, Mission 2");
    EXPECT_EQ(fileBytes(saveFile()), before) << "nothing is written";

    // Asking again after a No must work as it did the first time; this time Yes starts the
    // campaign at 1-1, checked in memory and then again from the file.
    press("buttonLoadGameA");
    press("buttonYes");
    ASSERT_TRUE(arrivedAt(MenuName::GATEWAY_MENU));
    EXPECT_EQ(record().saveGameAText, "Chapter 1, Mission 1");
    restart();
    EXPECT_EQ(record().saveGameAText, "Chapter 1, Mission 1");
}

// ---- Deletion, in both modes ----

TEST_F(LoadGamePanelTest, DeletingAsksFirstEmptiesTheSlotAtOnceAndForGood) {
    // The two modes use separate panels, so the whole sequence runs once through each.
    for (bool loadMode : {true, false}) {
        SCOPED_TRACE(loadMode ? "load mode" : "choose mode");
        toTitle();
        storeCampaigns({{2, 3, 5}});
        restart();
        const std::vector<char> before = fileBytes(saveFile());
        LoadGamePanel& page = loadMode ? openLoadMode() : openChooseMode();
        press("buttonDeleteGameB");
        EXPECT_EQ(page.screenClip->textOf("loadGameText"), "Delete this save game?");
        EXPECT_EQ(
            page.screenClip->textOf("warningText"),
            "This campaign save reached Chapter 3, Mission 5.\n\nWould you like to delete the save and free "
            "up the slot? ( This cannot be reversed!) ");
        press("buttonNo");
        EXPECT_TRUE(record().saveGameBUsed);
        EXPECT_FALSE(page.deleteGame);
        EXPECT_EQ(fileBytes(saveFile()), before);

        press("buttonDeleteGameB");
        press("buttonYes");
        EXPECT_FALSE(record().saveGameBUsed);
        EXPECT_EQ(record().saveGameBText, "");
        // An emptied slot is blank in load mode, where it has nothing to offer, but invites a new
        // campaign in choose mode.
        EXPECT_EQ(page.screenClip->textOf("savegameBText"), loadMode ? "" : "Click to use Save Game B");
        EXPECT_TRUE(page.screenClip->part("noSavegameB")->visible());
        EXPECT_EQ(h->find("buttonDeleteGameB"), nullptr);
        EXPECT_NE(fileBytes(saveFile()), before) << "written at once";

        // The last slot deleted: the file stays, with three empty slots.
        restart();
        EXPECT_FALSE(record().saveGameAUsed || record().saveGameBUsed || record().saveGameCUsed);
        titleButtonsIn();
        EXPECT_NE(title().buttonLoadGame, nullptr) << "Load Campaign is still offered";
        h.reset();
    }
}

// ---- Load mode ----

TEST_F(LoadGamePanelTest, AnEmptySlotOnlyComplainsAndBackReturnsToTheTitle) {
    toTitle();
    storeCampaigns({{1, 2, 2}});
    restart();
    auto sounds = std::make_shared<SoundRecorder>();
    // Put in place before the press, so that the sound of the empty slot reaches the recorder.
    GlobalVars::gameSounds = sounds;
    LoadGamePanel& page = openLoadMode();
    EXPECT_EQ(page.screenClip->textOf("savegameBText"), "");
    EXPECT_EQ(h->find("buttonDeleteGameB"), nullptr);
    press("buttonLoadGameB");
    EXPECT_TRUE(sounds->wasPlayed(LoadGamePanel::EMPTY_SLOT_SOUND));
    // No loading cover and the panel still present: the press did not begin a load.
    EXPECT_EQ(portal().loadingScreen, nullptr);
    EXPECT_NE(title().loadGamePanel, nullptr);

    press("buttonBack");
    EXPECT_EQ(title().loadGamePanel, nullptr);
    EXPECT_FALSE(GlobalVars::loadingFromSavedGame);
    EXPECT_TRUE(title().logoImage->visible());
    EXPECT_NE(title().buttonNewGame, nullptr);
}

TEST_F(LoadGamePanelTest, AFailedLoadShowsTheSlotsAgainAndLeavesTheFileAlone) {
    struct Case {
        const char* name;
        bool missing; // else damaged
    };
    for (const Case& c : {Case{"damaged file", false}, Case{"missing file", true}}) {
        SCOPED_TRACE(c.name);
        toTitle();
        storeCampaigns({{3, 2, 4}});
        restart();
        LoadGamePanel& page = openLoadMode();
        // A shared copy keeps the old record alive, so the later comparison can match only if the
        // global still points at that very object.
        const auto held = GlobalVars::saveGameObject;
        // Without this the load could fall back on the backup and succeed. Removing a file that
        // does not exist is not an error.
        std::filesystem::remove(saveFile().string() + ".bak");
        const std::vector<char> junk = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
        if (c.missing) {
            std::filesystem::remove(saveFile());
        } else {
            // The temporary stream closes at the end of the statement, so the junk is on disk
            // before the slot is pressed.
            std::ofstream(saveFile(), std::ios::binary).write(junk.data(), std::streamsize(junk.size()));
        }
        // The file was good when the page opened, so the slot still looks used and the failure
        // comes only at the delayed read.
        press("buttonLoadGameC");
        h->advance(LoadGamePanel::LOAD_AFTER_MS);
        EXPECT_EQ(GlobalVars::currentMenuName, MenuName::MAIN_MENU);
        EXPECT_EQ(GlobalVars::saveGameObject, held) << "the record keeps what it held";
        EXPECT_TRUE(record().saveGameCUsed);
        EXPECT_TRUE(page.screenBG->visible());
        EXPECT_EQ(page.screenClip->textOf("loadGameText"), LoadGamePanel::LOAD_FAILED);
        EXPECT_TRUE(shown("buttonBack"));
        EXPECT_TRUE(shown("buttonLoadGameC"));
        // Time for the cover to go; it may then be either released or still held but killed and
        // off the stage.
        h->advance(2500);
        const auto cover = portal().loadingScreen;
        EXPECT_TRUE(!cover || (cover->killed() && !cover->onStage())) << "the loading cover comes down";
        EXPECT_FALSE(portal().navigationPending());
        if (c.missing) {
            EXPECT_FALSE(std::filesystem::exists(saveFile())) << "nothing is written in its place";
        } else {
            // The unreadable file may stay in place or be moved aside under .corrupt; either is
            // accepted as long as its ten bytes are unchanged.
            const std::filesystem::path kept = std::filesystem::exists(saveFile())
                                                   ? saveFile()
                                                   : std::filesystem::path(saveFile().string() + ".corrupt");
            EXPECT_EQ(fileBytes(kept), junk) << "the unreadable file is kept as it was";
        }
        h.reset();
    }
}

} // namespace
