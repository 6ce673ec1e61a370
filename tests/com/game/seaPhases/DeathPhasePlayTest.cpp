// The game-over phase of a survival game, hosted by the gateway: the
// verdict, the lament and the death theme on the virtual clock, and its
// buttons by profile.
#include "com/game/menu/GatewayFixture.h"
#include "com/game/seaPhases/DeathPhase.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"

namespace {

// Brings up the game-over phase through the gateway and follows it on the virtual clock.
// lostAfter() prepares a survival record and enters the gateway, and the tests then read the live
// phase as the heading, the buttons and the theme arrive at about 1, 2 and 2.5 seconds. Several
// cases depend on acting between those moments. The wording of the verdict is checked apart from
// any game, and a second fixture repeats the set-up with the phone's profile.
class GameOver : public GatewayFixture {
protected:
    // The record and the flag must be ready before enterGateway(), since that call brings the
    // phase up from them. The win count is written after newRecord(), so that it belongs to the
    // new game.
    void lostAfter(int won) {
        saved().gameMode = GameModes::SURVIVAL;
        newRecord();
        game().survivalFightsWon = won;
        GlobalVars::loadingDeathPhase = true;
        enterGateway();
    }
    // Dereferences without a check, so call it after lostAfter() and not once the title is back.
    DeathPhase& phase() { return *gateway()->deathPhase; }
    // Reports a timeout as false, for the caller to assert. Called straight after lostAfter() it
    // returns at about 2600 ms, when the theme has already started.
    bool buttonsIn() {
        if (!runUntil([&] { return phase().buttonQuit != nullptr; }, 3000)) return false;
        h->advance(600); // past the bounce
        return true;
    }
};

TEST(DeathPhaseRules, TheVerdictRunsByBattlesWonAndTheRoundIsTheNextOne) {
    tomeOfKnowledge::setupTome();
    struct Case {
        int won;
        std::string line;
    };
    // The round named is the battles won plus one: 13 gives XIV and 14 gives XV, where the
    // congratulations begin. Round 61 is still in Roman numerals, while round 101 is written in
    // digits.
    for (const Case& c : {Case{0, "Woeful performance, you reached Survival Round I."},
                          Case{1, "Poor performance, you reached Survival Round II."},
                          Case{13, "Godlike performance, you reached Survival Round XIV."},
                          Case{14, "Congratulations, you reached Survival Round XV."},
                          Case{60, "Congratulations, you reached Survival Round LXI."},
                          Case{100, "Congratulations, you reached Survival Round 101."}})
        EXPECT_EQ(DeathPhase::gameOverLine(c.won), c.line) << c.won;
    // The numeral function itself does reach 100; it is the line for round 101 that uses digits.
    EXPECT_EQ(DeathPhase::roundNumeral(100), "C");
}

TEST_F(GameOver, TheHeadingComesAtOneSecondTheThemeAtTwoAndAHalf) {
    lostAfter(13);
    EXPECT_TRUE(GlobalVars::gamePaused);
    EXPECT_EQ(phase().deathHeading, nullptr);
    // All the times below count from this one moment, so they are not intervals between events.
    const double start = now();
    ASSERT_TRUE(runUntil([&] { return phase().deathHeading != nullptr; }, 1500));
    EXPECT_NEAR(now() - start, DeathPhase::HEADING_DELAY_MS, 50);
    EXPECT_EQ(phase().deathHeadingMC->textOf("gameOverText"),
              "Godlike performance, you reached Survival Round XIV.");
    EXPECT_EQ(phase().deathHeadingMC->textOf("roundText"), "XIV");
    EXPECT_EQ(phase().deathHeadingMC->textOf("permadeathText"), "");
    const auto& played = sounds->sounds->played;
    // rfind(prefix, 0) == 0 means "starts with". The lament is one of several keys chosen by a
    // draw, so the test matches their common beginning.
    EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const std::string& k) {
        return k.rfind(DeathPhase::LAMENT, 0) == 0;
    })) << "the narrator's lament";
    // Must be asked before the clock moves on, as the theme is due 1.5 seconds later.
    EXPECT_FALSE(sounds->sounds->wasPlayed(DeathPhase::THEME));
    ASSERT_TRUE(runUntil([&] { return phase().buttonQuit != nullptr; }, 1500));
    EXPECT_NEAR(now() - start, 2000, 50) << "the buttons come with the end of the heading's entrance";
    EXPECT_EQ(phase().buttonMoreGames, nullptr) << "the desktop offers only End Game";
    ASSERT_TRUE(runUntil([&] { return sounds->sounds->wasPlayed(DeathPhase::THEME); }, 1000));
    EXPECT_NEAR(now() - start, 2500, 50);
    h->advance(500);
    EXPECT_TRUE(h->screenshot(shots() / "game-over.png"));
}

TEST_F(GameOver, TheLamentIsDrawnFromTheCosmeticStreamAlone) {
    lostAfter(2);
    {
        // A draw from the game's stream would run this empty source dry and throw.
        RandomStreams::Override guard(std::make_shared<ScriptedRandomSource>());
        ASSERT_TRUE(buttonsIn());
        h->advance(600);
    }
    EXPECT_TRUE(sounds->sounds->wasPlayed(DeathPhase::THEME));
}

TEST_F(GameOver, APressBeforeTheThemeMeansItNeverStarts) {
    lostAfter(0);
    // buttonsIn() would not do here: its extra 600 ms would pass the theme's start at 2500 ms.
    ASSERT_TRUE(runUntil([&] { return phase().buttonQuit != nullptr; }, 3000));
    ASSERT_TRUE(phase().themePending());
    ASSERT_TRUE(h->clickButton("buttonQuit"));
    EXPECT_FALSE(GlobalVars::loadingDeathPhase);
    ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 1000));
    // Carries the clock well past 2500 ms, when the theme would have started had the press not
    // cancelled it.
    h->advance(2000);
    EXPECT_FALSE(sounds->sounds->wasPlayed(DeathPhase::THEME));
}

TEST_F(GameOver, MusicAndVoiceOffKeepItSilentButTheButtonsCome) {
    // Switched off before the phase is entered, so it runs silent from its beginning.
    GlobalVars::musicOn = false;
    GlobalVars::voiceOn = false;
    lostAfter(5);
    ASSERT_TRUE(buttonsIn());
    h->advance(1500);
    // Other sounds are allowed; the loop rules out the theme and any key that starts like a
    // lament.
    for (const std::string& key : sounds->sounds->played) {
        EXPECT_NE(key, DeathPhase::THEME);
        EXPECT_NE(key.rfind(DeathPhase::LAMENT, 0), 0u) << key;
    }
    ASSERT_TRUE(h->clickButton("buttonQuit"));
    ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 1000));
}

class GameOverOnPhone : public GameOver {
protected:
    // Replaces the inherited set-up and does not call it, because the profile has to be chosen
    // before the title is built. The sound recorder and both sound settings are therefore prepared
    // here again.
    void SetUp() override {
        testsupport::GameHarness::Options phone;
        phone.profile = "ios";
        toTitle(phone);
        sounds = std::make_unique<SoundsGuard>();
        GlobalVars::voiceOn = true;
        GlobalVars::musicOn = true;
    }
};

TEST_F(GameOverOnPhone, MoreGamesStopsTheThemeAndTheScreenStaysSilentAfter) {
    lostAfter(3);
    ASSERT_TRUE(buttonsIn());
    ASSERT_TRUE(phase().buttonMoreGames);
    EXPECT_GT(phase().buttonMoreGames->y(), phase().buttonQuit->y());
    h->advance(600);
    ASSERT_TRUE(sounds->sounds->wasPlayed(DeathPhase::THEME));
    // Noted before the click, because the stop is recognised by a change in this value.
    const long stopsBefore = sounds->sounds->playedAtStopAll;
    ASSERT_TRUE(h->clickButton("buttonMoreGames"));
    EXPECT_NE(sounds->sounds->playedAtStopAll, stopsBefore) << "every sound stops";
    EXPECT_TRUE(portal().moreGamesOverlay);
    EXPECT_TRUE(phase().buttonQuit && phase().buttonMoreGames) << "the buttons are back at once";
    portal().killMoreGames();
    // Counted after the overlay is closed. Comparing sizes catches any new sound in the next three
    // seconds, not just the theme.
    const auto played = sounds->sounds->played.size();
    h->advance(3000);
    EXPECT_EQ(sounds->sounds->played.size(), played) << "the theme does not start again";
    EXPECT_TRUE(phase().buttonQuit);
}

} // namespace
