// The chapter cards' texts: titles and opening stories of the nine chapters,
// closing texts of the eight that end in a chapter card.
#include "com/game/tomes/knowledge/TextForm.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "com/game/tomes/tomeOfQuests.h"

namespace {

// Splits at white space, so punctuation stays with its word and a hyphenated word counts once.
int words(const std::string& text) {
    std::istringstream in(text);
    int n = 0;
    for (std::string w; in >> w;)
        ++n;
    return n;
}

TEST(ChapterTexts, everyChapterHasItsTitleStoryAndClosingText) {
    std::set<std::string> titles;
    for (int chapter = 1; chapter <= 9; ++chapter) {
        SCOPED_TRACE(chapter);
        const std::string title = tomeOfQuests::getChapterTitle(chapter);
        EXPECT_GE(textform::length(title), 13u);
        EXPECT_LE(textform::length(title), 25u);
        EXPECT_GE(words(title), 3) << title;
        EXPECT_LE(words(title), 4) << title;
        // insert() reports false for a title already in the set.
        EXPECT_TRUE(titles.insert(title).second) << "two chapters named " << title;

        const std::string story = tomeOfQuests::getChapterStory(chapter);
        EXPECT_GE(textform::length(story), 598u);
        EXPECT_LE(textform::length(story), 768u);
        EXPECT_GE(textform::paragraphs(story), 3);
        EXPECT_LE(textform::paragraphs(story), 5);
        EXPECT_EQ(story.find("\n\n\n"), std::string::npos);
        // Each gap takes two breaks: three paragraphs need 2 * (3 - 1) = 4, and a single break
        // inside a paragraph would make 5 and fail. The check before this one is needed for longer
        // runs: four breaks in a row count as two gaps and would pass here.
        EXPECT_EQ(std::count(story.begin(), story.end(), '\n'), 2 * (textform::paragraphs(story) - 1))
            << "paragraphs are parted by one blank line and hold no line break";

        const std::string end = tomeOfQuests::getChapterEndStory(chapter);
        // Chapter 9 must have no closing text, and an empty one would fail the lower bound of 180,
        // hence the jump past the checks below.
        if (chapter == 9) {
            EXPECT_TRUE(end.empty()) << "the final battle ends the campaign, not a chapter";
            continue;
        }
        EXPECT_GE(textform::length(end), 180u);
        EXPECT_LE(textform::length(end), 191u);
        EXPECT_GE(textform::sentences(end), 1);
        EXPECT_LE(textform::sentences(end), 3);
        EXPECT_EQ(end.find('\n'), std::string::npos);
    }
}

TEST(ChapterTexts, chaptersOutsideTheCampaignHaveNoTexts) {
    for (int chapter : {-1, 0, 10, 11}) {
        SCOPED_TRACE(chapter);
        EXPECT_EQ(tomeOfQuests::getChapterTitle(chapter), "");
        EXPECT_EQ(tomeOfQuests::getChapterStory(chapter), "");
        EXPECT_EQ(tomeOfQuests::getChapterEndStory(chapter), "");
    }
}

// The title cards show each chapter's title, lettered into the art.
TEST(ChapterTexts, theTitleCardsLetterTheChapterTitles) {
    std::ifstream in(testsupport::sourceDir() / "assets/art/BigChapterMC.svg");
    ASSERT_TRUE(in) << "no title card art";
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    for (int chapter = 1; chapter <= 9; ++chapter) {
        SCOPED_TRACE(chapter);
        // The closing quote belongs to the search, so that f1 cannot match an id such as f10.
        const auto begins = svg.find("<g id=\"f" + std::to_string(chapter) + "\"");
        ASSERT_NE(begins, std::string::npos);
        // A card ends at the first group closed with an indent of two blanks; groups nested deeper
        // are passed over. The search therefore depends on how the art is indented.
        const auto ends = svg.find("\n  </g>", begins);
        const std::string card = svg.substr(begins, ends - begins);
        // The brackets on both sides demand the whole title as one run of text, not a part of a
        // longer one.
        EXPECT_NE(card.find(">" + tomeOfQuests::getChapterTitle(chapter) + "</text>"), std::string::npos);
        EXPECT_NE(card.find("id=\"text:chapterNum\""), std::string::npos) << "the numeral's field";
    }
}

} // namespace
