// The chapter cards in the running game: the end of a chapter, the next
// chapter's title and the hand-back to the story, with voice or music off.
#include "com/game/menu/GatewayFixture.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "support/PictureWords.h"
#include "support/ScreenLayout.h"

#include <algorithm>
#include <filesystem>

namespace {

// The chapter cards are reached as a player reaches them, from a won sixth mission. winLastMission
// prepares the save and enters the gateway with the result card up, and pressReady brings the
// end-of-chapter card. pressContinue then turns that same card into the next chapter's title,
// which has no button and gives way to the story by itself after six seconds. The tests follow
// this through the save's flags, the card's texts and frame, and the log of played sounds.
class ChapterCards : public GatewayFixture {
protected:
    // Mission 6 of the chapter won, its result card up.
    void winLastMission(int chapter) {
        // The flags are set after campaign has placed the save at the mission and before the
        // gateway opens, which picks its card from them.
        campaign(chapter, 6);
        saved().showChapterStart = false;
        saved().missionIsOver = saved().missionSucceeded = true;
        enterGateway();
        ASSERT_TRUE(missionCard());
    }
    bool pressContinue() {
        // The button exists before it can be used: a press during its bounce is ignored, so the
        // helper waits for it to appear and then 600 ms more.
        if (!runUntil([&] { return chapterCard() && chapterCard()->buttonReady; }, 3000)) return false;
        h->advance(600);
        return h->clickButton("buttonReady");
    }
    // The leaders' own stings played (the chapter's opening hit is not one).
    int jingles() const {
        int n = 0;
        // The length test comes first because size() - 7 is unsigned and would wrap round for a
        // shorter key.
        for (const auto& key : sounds->sounds->played)
            if (key != "SlowHitStinger" && key.size() > 7 && key.compare(key.size() - 7, 7, "Stinger") == 0)
                ++n;
        return n;
    }
};

TEST_F(ChapterCards, AWonSixthMissionEndsTheChapterAndOpensTheNextOnItsStory) {
    winLastMission(3);
    ASSERT_TRUE(pressReady()) << "Continue crusade";
    auto* end = chapterCard();
    ASSERT_TRUE(end) << "the chapter card takes over";
    EXPECT_FALSE(gateway()->missionAnim->onStage()) << "the result card has left the screen";
    EXPECT_EQ(end->shownFrame, ChapterAnim::CHAPTER_END_FRAME);
    EXPECT_EQ(end->bigChapterMC->textOf("chapterNum"), "III");
    EXPECT_EQ(end->bigChapterMC->textOf("chapterCompleteText"), tomeOfQuests::getChapterEndStory(3));
    const auto& played = sounds->sounds->played;
    // Searched from the back for the latest hit. The distance to rend, less 1, is its index from
    // the front: with five sounds and the hit fourth, the distance is 4 and the index 3. That
    // index must not be below the number of sounds already played at the last stop.
    const auto stinger = std::find(played.rbegin(), played.rend(), "SlowHitStinger");
    ASSERT_NE(stinger, played.rend());
    EXPECT_GE(static_cast<long>(played.rend() - stinger) - 1, sounds->sounds->playedAtStopAll)
        << "nothing silences the chapter card once it has begun";
    h->advance(1000);
    EXPECT_EQ(theme(), MusicManager::THEME_END_CHAPTER);

    // A press while "Continue" bounces in does nothing.
    ASSERT_TRUE(runUntil([&] { return end->buttonReady != nullptr; }, 3000));
    h->clickButton("buttonReady");
    h->advanceFrames(2);
    EXPECT_EQ(end->shownFrame, ChapterAnim::CHAPTER_END_FRAME);

    ASSERT_TRUE(pressContinue());
    EXPECT_EQ(chapterCard(), end) << "the same card shows the next title";
    EXPECT_EQ(end->shownFrame, 4);
    EXPECT_EQ(end->bigChapterMC->textOf("chapterNum"), "IV");
    EXPECT_TRUE(sounds->sounds->wasPlayed("Chapter4"));
    EXPECT_TRUE(sounds->sounds->wasPlayed("jumpLand"));
    EXPECT_EQ(end->buttonReady, nullptr) << "the title has no button";
    EXPECT_TRUE(saved().doChapterStartNext);
    const double start = now();
    // 2900 and then 200 ms put the two checks on either side of the jingle at 3000.
    h->advance(2900);
    EXPECT_EQ(jingles(), 0);
    h->advance(200);
    EXPECT_EQ(jingles(), 1) << "the leader's jingle 3000 ms into the title";

    ASSERT_TRUE(runUntil([&] { return missionCard() != nullptr; }, 7000));
    EXPECT_NEAR(now() - start, 6000, 100) << "the title lasts six seconds";
    EXPECT_EQ(missionCard()->headingFrame, MissionAnim::FRAME_STORY);
    EXPECT_EQ(heading("chapterText"), tomeOfQuests::getChapterTitle(4));
    EXPECT_EQ(saved().currentChapter, 4);
    EXPECT_EQ(saved().currentMission, 1);
    EXPECT_FALSE(saved().chapterComplete);
    // The flag was up while the title showed and is cleared once the story has taken over.
    EXPECT_FALSE(saved().doChapterStartNext);
    EXPECT_FALSE(std::filesystem::exists(saveFile())) << "the chapter cards save nothing";

    // The story's heading survives the chapter card's tear-down.
    auto* story = missionCard();
    // The story card already exists when the chapter card is torn down, so clearing the wrong pool
    // would take away a picture still on screen.
    const auto pack = TexturePack::getTexturePack(story->headingPool(), MissionAnim::SEQ_HEADING);
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->killed());
    h->advance(1500);
    EXPECT_TRUE(h->screenshot(shots() / "story-after-chapter-card.png"));
}

// The heading's fixed words and its numeral read as one line, the narrowest
// numeral and the widest alike, and the card has no other fault of layout.
struct ChapterNumeral {
    int chapter;
    const char* numeral;
};
// The test framework finds this by the argument's type and uses it to show the numeral in a
// failure instead of raw bytes.
void PrintTo(const ChapterNumeral& c, std::ostream* out) {
    *out << c.numeral;
}
class ChapterEndHeading : public ChapterCards, public ::testing::WithParamInterface<ChapterNumeral> {};

TEST_P(ChapterEndHeading, ReadsAsOneLineWhateverItsNumeral) {
    winLastMission(GetParam().chapter);
    ASSERT_TRUE(pressReady());
    ASSERT_TRUE(runUntil([&] { return chapterCard() && chapterCard()->buttonReady; }, 3000));
    h->advance(1000);
    EXPECT_TRUE(h->screenshot(shots() / ("chapter-end-" + std::string(GetParam().numeral) + ".png")));
    const auto words = testsupport::PictureWords::shown(h->app());
    // Gives a pointer into words, which must stay unchanged while it is used, or null if the text
    // is not on screen.
    const auto find = [&](const std::string& text) -> const testsupport::ShownWords* {
        const auto it = std::find_if(words.begin(), words.end(),
                                     [&](const testsupport::ShownWords& w) { return w.text == text; });
        return it == words.end() ? nullptr : &*it;
    };
    const auto* fixed = find("END OF CHAPTER");
    const auto* number = find(GetParam().numeral);
    ASSERT_TRUE(fixed && number) << "both parts of the heading are under the checks";
    EXPECT_GT(number->words.x, fixed->words.right());
    // Together with the check above, the gap must be more than nothing and less than half the
    // numeral's font size: at size 40, between 0 and 20.
    EXPECT_LT(number->words.x - fixed->words.right(), 0.5 * number->fontSize) << "a word space apart";
    const std::vector<std::string> faults = testsupport::ScreenLayout::faults(h->app());
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterEndHeading,
                         ::testing::Values(ChapterNumeral{1, "I"}, ChapterNumeral{4, "IV"},
                                           ChapterNumeral{8, "VIII"}));

TEST_F(ChapterCards, VoiceOrMusicOffSilencesTheNarratorTheJingleAndTheTheme) {
    struct Case {
        bool voice, music;
    };
    // Neither case has both settings on, which is why the jingle must stay silent in both.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.voice ? "music off" : "voice off");
        GlobalVars::voiceOn = c.voice;
        GlobalVars::musicOn = c.music;
        // Both cases share one sound log, so what the first played must not count for the second.
        sounds->sounds->played.clear();
        winLastMission(5);
        ASSERT_TRUE(pressReady());
        h->advance(1200);
        EXPECT_EQ(timesPlayed(MusicManager::THEME_END_CHAPTER) > 0, c.music);
        ASSERT_TRUE(pressContinue());
        // Past the 3000 ms at which the jingle would be due.
        h->advance(3500);
        EXPECT_EQ(sounds->sounds->wasPlayed("Chapter6"), c.voice);
        EXPECT_TRUE(sounds->sounds->wasPlayed("SlowHitStinger"));
        EXPECT_TRUE(sounds->sounds->wasPlayed("jumpLand"));
        EXPECT_EQ(jingles(), 0) << "the leader's jingle needs both";
        // Back to the title screen, so the next case enters the gateway from the start.
        GlobalVars::gatewayMenu->navMenuTo(MenuName::MAIN_MENU, MenuName::GATEWAY_MENU);
        ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 500));
    }
}

TEST_F(ChapterCards, TheCardMusicStartsOnceACard) {
    campaign(6, 1);
    enterGateway();
    ASSERT_TRUE(runUntil([&] { return missionCard() != nullptr; }, 7000));
    sounds->sounds->played.clear();
    // The story's music is due 4000 ms on; the brief, reached first, starts it.
    ASSERT_TRUE(pressReady());
    // Runs beyond the story's own 4000 ms, when a timer left over from it would start the theme a
    // second time.
    h->advance(5000);
    EXPECT_EQ(theme(), MusicManager::THEME_ANTARES_EVIL);
    EXPECT_EQ(timesPlayed(MusicManager::THEME_ANTARES_EVIL), 1);
    EXPECT_TRUE(missionCard()->chapterSongPlaying);
}

} // namespace
