// The council of lords in the real game, on the virtual clock: the
// cutscene's timeline, the ceremony watched and skipped, and the close.
#include "CouncilFixture.h"

#include "com/game/menu/CaptainIntroMenu.h"
#include "com/game/menu/CouncilAwards.h"
#include "com/game/menu/PirateCouncilMenu.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"

#include <filesystem>
#include <map>

namespace {

class PirateCouncilMenuTest : public CouncilFixture {
public:
    PirateCouncilMenu& council() { return menu<PirateCouncilMenu>(); }
    double openedAt = 0;

    // A timed conquest of four leaders, each first on a statistic of his own
    // and holding his own count of Laurels won in play.
    void openCouncil(int leaders = 4) {
        newGame(GameModes::CONQUER_THE_REALM, 2, leaders);
        game->destroyAllEnemies = false;
        game->currentDay = 23;
        int k = 0;
        for (const auto& leader : game->captainsArray) {
            leader->gold = 100 + 50 * k;
            // Laurels start as 0, 1, 2, 0 for four leaders, 3 in all, and as 0, 1, 2, 0, 1 for
            // five. The totals checked further down are built on these numbers, so a change here
            // must be carried through to them.
            leader->laurels = k % 3;
            ++k;
        }
        // Recording starts before the menu opens, so that sounds made by the opening itself are
        // caught too.
        recordSounds();
        openMenu(MenuName::PIRATE_COUNCIL_MENU);
        openedAt = now();
    }
    void press(const std::string& name, double maxMs = 4000) {
        // The click is tried inside the wait's condition and the first one that lands ends it, so
        // a button that has not come in yet is simply tried again. A failed ASSERT leaves only
        // this helper; the test that called it runs on.
        ASSERT_TRUE(runUntil([&] { return h->clickButton(name); }, maxMs)) << name;
    }
    void skipCutscene() { press("buttonSkip"); }
    // Waits out the choice and watches every award by taps.
    void watchCeremony() {
        press("buttonWatchCeremony", 3000);
        for (int award = 1; award <= CouncilAwards::AWARDS; ++award) {
            // Every award waits for its own prompt. The tap must lower userPrompt at once, or the
            // next pass would take the old prompt for the new award's.
            ASSERT_TRUE(runUntil([&] { return council().userPrompt; }, 5000)) << award;
            ASSERT_TRUE(h->clickButton("buttonUserPrompt"));
            EXPECT_FALSE(council().userPrompt);
        }
        ASSERT_TRUE(runUntil([&] { return council().ceremonyComplete; }, 8000));
    }
    struct Result {
        std::map<int, int> laurels;
        int conqueror = -1, place = -1;
    };
    // Copies everything out by value, so the watched ceremony's result outlives h.reset() and can
    // be held against the second game's. After the last award currentAwardWinner names the
    // conqueror, so this is read once ceremonyComplete is set.
    Result result() {
        Result r;
        for (const auto& leader : game->captainsArray)
            r.laurels[leader->characterNum] = leader->laurels;
        r.conqueror = council().currentAwardWinner;
        r.place = game->myFinalRank;
        return r;
    }
};

TEST_F(PirateCouncilMenuTest, WatchedAndSkippedCeremoniesGiveTheSameLaurelsConquerorAndPlace) {
    openCouncil();
    EXPECT_TRUE(game->pirateCouncilReached) << "set as the council opens";
    skipCutscene();
    EXPECT_TRUE(council().judgementHasBegun);
    watchCeremony();
    const Result watched = result();
    EXPECT_EQ(council().myFinalRank, game->myFinalRank);
    EXPECT_EQ(council().awardPhase, PirateCouncilMenu::PHASE_FINAL);
    h.reset();

    openCouncil();
    skipCutscene();
    press("buttonSkipCeremony", 3000);
    const double pressedAt = now();
    ASSERT_TRUE(runUntil([&] { return council().ceremonyComplete; }, 5000));
    const Result skipped = result();
    // Two frames are allowed because pressedAt is read after the tap has already run its own two
    // frames.
    EXPECT_GE(now() - pressedAt, 350 + 3000 - 2 * FRAME) << "the tally, then the drumroll's wait";

    EXPECT_EQ(watched.laurels, skipped.laurels);
    EXPECT_EQ(watched.conqueror, skipped.conqueror);
    EXPECT_EQ(watched.place, skipped.place);
    int total = 0;
    for (const auto& [leader, laurels] : skipped.laurels)
        total += laurels;
    EXPECT_EQ(total, 0 + 1 + 2 + 0 + CouncilAwards::AWARDS) << "one Laurel per award";
    // The button that skipped the cutscene, buttonSkip, is back under the same name to leave the
    // finished council, so finding it here means the way out is open.
    EXPECT_NE(h->find("buttonSkip"), nullptr) << "Done";
    EXPECT_EQ(h->find("buttonUserPrompt"), nullptr);
}

TEST_F(PirateCouncilMenuTest, TheSkippedTallyGivesItsLastLaurelAt300AndDrumsAt350) {
    openCouncil();
    skipCutscene();
    press("buttonSkipCeremony", 3000);
    // A button answers on the first of the tap's two frames.
    const double pressedAt = now() - FRAME;
    EXPECT_EQ(council().councilPhase, 1) << "the first award at once";
    auto laurelsHeld = [&] {
        int n = 0;
        for (const auto& leader : game->captainsArray)
            n += leader->laurels;
        return n;
    };
    // Each moment is checked from both sides: one and a half frames before it nothing must have
    // happened yet, and at the moment itself it must have. The seventh Laurel is still missing
    // shortly before 300 ms, at 3 + 6, and there at 300, at 3 + 7.
    runTo(pressedAt, 300 - 1.5 * FRAME);
    EXPECT_EQ(laurelsHeld(), 3 + 6);
    runTo(pressedAt, 300);
    EXPECT_EQ(laurelsHeld(), 3 + 7);
    runTo(pressedAt, 350 - 1.5 * FRAME);
    EXPECT_FALSE(sounds->wasPlayed("drums_orchestral2"));
    runTo(pressedAt, 350);
    EXPECT_TRUE(sounds->wasPlayed("drums_orchestral2"));
    EXPECT_FALSE(sounds->wasPlayed("crowd_cheer1") || sounds->wasPlayed("crowd_cheer2"))
        << "no crowd during the tally";
}

TEST_F(PirateCouncilMenuTest, PillarsRiseWithTheLaurelsAndCountersStandBeneath) {
    openCouncil(5);
    skipCutscene();
    ASSERT_EQ(council().pillarsArray.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const auto& leader = game->captainsArray[static_cast<std::size_t>(i)];
        EXPECT_NE(h->find("pillar" + std::to_string(leader->characterNum)), nullptr);
        EXPECT_DOUBLE_EQ(council().pillarsArray[static_cast<std::size_t>(i)]->x(),
                         PirateCouncilMenu::pillarX(i, 5));
    }
    // Odd: the first in the middle, then alternately left and right, 90 apart.
    EXPECT_DOUBLE_EQ(PirateCouncilMenu::pillarX(0, 5), GlobalVars::stageWC);
    EXPECT_DOUBLE_EQ(PirateCouncilMenu::pillarX(1, 5), GlobalVars::stageWC - 90);
    EXPECT_DOUBLE_EQ(PirateCouncilMenu::pillarX(2, 5), GlobalVars::stageWC + 90);
    // An even count leaves the middle free. The last of four stands at 45 - 180, which is 135 left
    // of the centre, or one and a half gaps of 90.
    EXPECT_DOUBLE_EQ(PirateCouncilMenu::pillarX(3, 4), GlobalVars::stageWC + 45 - 180);
    press("buttonWatchCeremony", 3000);
    ASSERT_TRUE(runUntil([&] { return council().userPrompt; }));
    ASSERT_TRUE(h->clickButton("buttonUserPrompt"));
    // The second tap may find no button, or find one and leave userPrompt down; either will do.
    // What must not happen is a second prompt for the same award.
    EXPECT_FALSE(h->clickButton("buttonUserPrompt") && council().userPrompt) << "one reveal per award";
    const int winner = council().currentAwardWinner;
    const auto leader = game->getCaptain(winner);
    ASSERT_NE(leader, nullptr);
    const int before = leader->laurels;
    const double tappedAt = now() - FRAME;
    runTo(tappedAt, 1250 - 1.5 * FRAME);
    EXPECT_EQ(leader->laurels, before);
    runTo(tappedAt, 1250);
    EXPECT_EQ(leader->laurels, before + 1) << "the Laurel lands 1250 ms after the tap";
    runTo(tappedAt, 2600);
    // By 2600 ms the pillars have had 1350 ms since the Laurel landed to finish rising, so each
    // must stand within half a unit of its leader's final height.
    for (std::size_t i = 0; i < game->captainsArray.size(); ++i)
        EXPECT_NEAR(council().pillarsArray[i]->y(),
                    PirateCouncilMenu::pillarY(game->captainsArray[i]->laurels), 0.5)
            << "40 higher per Laurel held";
    ASSERT_EQ(council().oceanHeartsArray.size(), 5u);
    EXPECT_DOUBLE_EQ(council().oceanHeartsArray[0]->y(), GlobalVars::stageH - 100);
    EXPECT_TRUE(sounds->wasPlayed("OneLaurelIsAwardedTo"));
    EXPECT_TRUE(sounds->wasStopped("OneLaurelIsAwardedTo"));
    EXPECT_TRUE(runUntil([&] { return council().councilPhase == 2 && council().userPrompt; }))
        << "the next category 1500 ms after the award";
}

TEST_F(PirateCouncilMenuTest, TheCutsceneRunsToTheCeremonyAt38Seconds) {
    openCouncil();
    const std::filesystem::path dir = std::filesystem::current_path() / "council-screenshots";
    std::filesystem::create_directories(dir);
    struct Point {
        double ms;
        const char* picture;
        bool ships, skip, ceremony;
    };
    // Times count from the council's opening and must ascend, as the clock only runs forward. The
    // rows close in on the changes: the skip button comes between 1500 and 3100, the ships go
    // between 10500 and 13000, and the ceremony starts between 37900 and 38100.
    const Point points[] = {
        {1500, "cragenbach1", true, false, false},  {3100, "cragenbach1", true, true, false},
        {10500, "cragenbach1", true, true, false},  {13000, "cragenbach2", false, true, false},
        {22000, "cragenbach3", false, true, false}, {31000, "cragenbach4", false, true, false},
        {37900, "cragenbach4", false, true, false}, {38100, "", false, false, true},
    };
    for (const Point& p : points) {
        runTo(openedAt, p.ms);
        SCOPED_TRACE(p.ms);
        if (*p.picture) {
            EXPECT_NE(h->find(p.picture), nullptr);
        }
        EXPECT_EQ(!council().myShips.empty(), p.ships);
        EXPECT_EQ(h->find("buttonSkip") != nullptr, p.skip);
        EXPECT_EQ(council().judgementHasBegun, p.ceremony);
        h->screenshot(dir / ("council-" + std::to_string(static_cast<int>(p.ms)) + ".png"));
    }
    EXPECT_EQ(council().myShips.size(), 0u);
    EXPECT_EQ(h->find("cragenbach4"), nullptr) << "the cutscene picture goes as the ceremony starts";
    EXPECT_TRUE(sounds->wasPlayed("drums_ominous"));
    EXPECT_EQ(h->find("buttonWatchCeremony"), nullptr);
    runTo(openedAt, 40100);
    EXPECT_NE(h->find("buttonWatchCeremony"), nullptr) << "the choice 2000 ms into the ceremony";
    EXPECT_TRUE(sounds->wasPlayed("WelcomeCrusadersToTheWarCouncil"));
    h->screenshot(dir / "council-choice.png");
}

TEST_F(PirateCouncilMenuTest, AnEarlyDoneLeavesForTheEpilogueAndTheTitleIsSpokenAlone) {
    openCouncil();
    skipCutscene();
    press("buttonSkipCeremony", 3000);
    ASSERT_TRUE(runUntil([&] { return council().ceremonyComplete; }, 5000));
    const auto conqueror = game->getCaptain(council().currentAwardWinner);
    ASSERT_NE(conqueror, nullptr);
    // Timing starts where the ceremony was seen complete, before Done is tapped. On arrival in the
    // next menu the conqueror's title is still unsaid; by 1600 ms it has been spoken, though the
    // council is no longer the current menu.
    const double finalAt = now();
    ASSERT_TRUE(h->clickButton("buttonSkip"));
    EXPECT_TRUE(saved().gameComplete);
    ASSERT_TRUE(arrivedAt(MenuName::CAPTAIN_INTRO_MENU));
    EXPECT_FALSE(sounds->wasPlayed(conqueror->captainAndFactionNameSound));
    runTo(finalAt, 1600);
    EXPECT_TRUE(sounds->wasPlayed(conqueror->captainAndFactionNameSound)) << "said all the same";
    auto& epilogue = menu<CaptainIntroMenu>();
    EXPECT_TRUE(epilogue.gameComplete);
    EXPECT_EQ(epilogue.wonGame, game->myFinalRank == 1);
}

TEST_F(PirateCouncilMenuTest, WithTheVoiceOffNoLineIsSpoken) {
    openCouncil();
    GlobalVars::voiceOn = false;
    skipCutscene();
    watchCeremony();
    // Two seconds more take the clock past the conqueror's title, which the test above finds
    // spoken by 1600 ms with the voice on; stopping sooner could miss a line that should stay
    // silent.
    runTo(now(), 2000);
    for (const char* line :
         {"WelcomeCrusadersToTheWarCouncil", "OneLaurelIsAwardedTo", "AndTheWinnerOfTheWarCouncilIs"})
        EXPECT_FALSE(sounds->wasPlayed(line)) << line;
    for (const auto& leader : game->captainsArray)
        EXPECT_FALSE(sounds->wasPlayed(leader->captainAndFactionNameSound));
    EXPECT_TRUE(sounds->wasPlayed("strings_orchestral"));
    EXPECT_TRUE(sounds->wasPlayed("Victory1"));
    GlobalVars::voiceOn = true;
}

// Every draw of the council is a look: one seed plays one game whatever is
// seen or heard of its close.
TEST_F(PirateCouncilMenuTest, TheCouncilDrawsNothingFromTheGameStream) {
    struct Counting : RandomSource {
        int draws = 0;
        double next() override {
            ++draws;
            return 0.5;
        }
    };
    openCouncil();
    // Installed only after the council has opened, so draws made while the game is set up are not
    // counted. The guard keeps it in place to the end of the test, over the cutscene, the ceremony
    // and the three seconds after it.
    auto counting = std::make_shared<Counting>();
    RandomStreams::Override guard(counting);
    runTo(openedAt, 12000);
    skipCutscene();
    watchCeremony();
    runTo(now(), 3000);
    EXPECT_EQ(counting->draws, 0);
}

} // namespace
