// The form of every mission text as the mission cards show it: lengths,
// paragraphs, sentences, the letters read out to the leader, and numbers in
// the objectives that are the mission's own.
#include "com/game/tomes/knowledge/TextForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfQuests.h"

namespace {

// Both ends are allowed lengths, counted in characters.
struct Bounds {
    std::size_t low, high;
};

// What the cards of a chapter expect of its texts.
struct Form {
    // The paragraph limits are the most allowed; the least is one unless a set below says
    // otherwise.
    Bounds title, objective, briefing, success, failure;
    int successParagraphsMost, failureParagraphsMost;
};

// Chapters 1 to 4 are held to this form and 5 to 9 to the next. The closing numbers allow success
// texts 2 paragraphs here and 4 there, failure texts 1 and 3.
const Form FIRST_HALF{{12, 43}, {32, 105}, {191, 684}, {125, 545}, {129, 376}, 2, 1};
const Form SECOND_HALF{{13, 44}, {33, 104}, {284, 515}, {205, 780}, {119, 635}, 4, 3};

struct MissionId {
    int chapter, mission;
    // Orders by chapter and then by mission, so 2.6 comes before 4.4. The sets need this to find
    // an entry, and the contest test relies on it to meet the parts in turn.
    bool operator<(const MissionId& o) const {
        return std::pair{chapter, mission} < std::pair{o.chapter, o.mission};
    }
};

// The missions whose texts part from the common form.
const std::set<MissionId> TWO_SENTENCE_OBJECTIVES{{3, 4}, {3, 6}, {5, 4}};
const std::set<MissionId> TWO_PARAGRAPH_BRIEFINGS{{1, 3}, {2, 2}, {2, 4}, {3, 1}, {5, 2}};
// Both are listed among the two-paragraph briefings too, but the letter branch is tried first,
// since the line break before a signature would fail the common check.
const std::set<MissionId> LETTERS{{1, 3}, {5, 2}}; // the second paragraph of the briefing
// Its chapter otherwise allows failure texts a single paragraph, so this entry raises both the
// least and the most to 2.
const std::set<MissionId> TWO_PARAGRAPH_FAILURES{{2, 2}};
// The set's order matches the order of the parts: 2.6 is Part One and 7.3 is Part Four.
const std::set<MissionId> COLOSSUS_CONTESTS{{2, 6}, {4, 4}, {6, 2}, {7, 3}};

// Lists 8 chapters of 6 missions and the lone mission of chapter 9, 49 in all, in ascending order.
std::vector<MissionId> campaign() {
    std::vector<MissionId> all;
    for (int c = 1; c <= 8; ++c)
        for (int m = 1; m <= 6; ++m)
            all.push_back({c, m});
    all.push_back({9, 1});
    return all;
}

// Splits at each blank line and keeps what follows the last one, so the result has at least one
// entry. An empty text gives one empty paragraph, which expectParagraphs then rejects.
std::vector<std::string> paragraphsOf(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t pos; (pos = text.find("\n\n", start)) != std::string::npos; start = pos + 2)
        out.push_back(text.substr(start, pos - start));
    out.push_back(text.substr(start));
    return out;
}

void expectWithin(const std::string& what, const std::string& text, Bounds b) {
    const std::size_t n = textform::length(text);
    EXPECT_TRUE(n >= b.low && n <= b.high)
        << what << ": " << n << " characters, not " << b.low << "-" << b.high;
}

// Paragraphs parted by one blank line, trimmed, each a line of its own.
void expectParagraphs(const std::string& what, const std::string& text, int least, int most) {
    const auto paragraphs = paragraphsOf(text);
    EXPECT_GE(static_cast<int>(paragraphs.size()), least) << what;
    EXPECT_LE(static_cast<int>(paragraphs.size()), most) << what;
    for (const std::string& p : paragraphs) {
        // The test for empty comes first because front() and back() need a character. Three line
        // breaks in a row leave a paragraph that starts with one, and four leave an empty
        // paragraph; both fail here.
        EXPECT_FALSE(p.empty() || p.front() == ' ' || p.back() == ' ' || p.front() == '\n') << what;
        EXPECT_EQ(p.find('\n'), std::string::npos) << what << ": a line break inside a paragraph";
    }
}

// The numbers an objective may name: the mission's turns, gold, troops,
// provinces, leaders to vanquish and tournament place.
std::set<int> numbersOfTheRow(const QuestObject& q) {
    // A set, since several fields may hold the same number and the caller asks only whether a
    // number occurs.
    std::set<int> n{q.turnLimit,
                    q.earnGold,
                    q.provincesToControl,
                    static_cast<int>(q.provincesToConquer.size()),
                    static_cast<int>(q.leadersMustKill.size()),
                    q.raiseTotalTroops,
                    q.raiseLightTroops,
                    q.raiseHeavyTroops,
                    q.raiseCavalryTroops,
                    q.raiseRangedTroops,
                    q.raiseColossusTroops,
                    q.treasuryGoldPerTurnNeeded};
    // A rank of 10 or more adds nothing, so an objective naming such a place is reported unless
    // another field holds that number.
    if (q.tournamentRankRequired < 10) n.insert(q.tournamentRankRequired);
    for (int v : q.stopEnemyControllingProvinces)
        n.insert(v);
    // Zeros from the fields are dropped, so an objective that writes 0 fails.
    n.erase(0);
    return n;
}

// The numbers a text names, in figures or as words from two to twenty.
std::vector<int> numbersNamed(const std::string& text) {
    // The position is the value, which is why zero and one stay in the list although the search
    // passes them over.
    static const std::vector<std::string> words{
        "zero",     "one",     "two",     "three",     "four",     "five",     "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    std::vector<int> out;
    std::string token;
    // Ends the current token and records it if it is a number. Empty tokens, left by two
    // separators in a row, are skipped.
    const auto flush = [&] {
        if (token.empty()) return;
        if (std::isdigit(static_cast<unsigned char>(token.front()))) {
            // stoi reads the leading digits, so "10th" gives 10.
            out.push_back(std::stoi(token));
        } else {
            std::string lower = token;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            // Starting at two keeps "one" an ordinary word, as in "one by one".
            const auto it = std::find(words.begin() + 2, words.end(), lower);
            if (it != words.end()) out.push_back(static_cast<int>(it - words.begin()));
        }
        token.clear();
    };
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            token += c;
        else
            flush();
    }
    // Takes the last token when the text ends in a letter or digit.
    flush();
    return out;
}

bool titleCase(const std::string& title) {
    static const std::set<std::string> small{"a",    "an", "and", "at",   "by",  "for", "from", "in",
                                             "into", "of", "on",  "over", "the", "to",  "with"};
    std::istringstream in(title);
    bool first = true;
    // Small words may stay in lower case except at the front: "The Trial of Titans" passes and "of
    // Titans" fails. The flag is cleared after each word, so it holds for the first alone.
    for (std::string word; in >> word; first = false)
        if (!std::isupper(static_cast<unsigned char>(word.front())) && (first || !small.count(word)))
            return false;
    return true;
}

// Picks the bounds by chapter, then lets the exception sets adjust the number of sentences or
// paragraphs for single missions. A failed ASSERT ends the whole walk, so the missions after it go
// unchecked in that run.
TEST(MissionTexts, everyMissionTextHasTheFormItsCardExpects) {
    for (const MissionId id : campaign()) {
        SCOPED_TRACE(testing::Message() << id.chapter << "." << id.mission);
        const auto q = tomeOfQuests::getQuestObject(id.chapter, id.mission);
        const Form& form = id.chapter <= 4 ? FIRST_HALF : SECOND_HALF;

        expectWithin("title", q->missionTitle, form.title);
        EXPECT_TRUE(titleCase(q->missionTitle)) << q->missionTitle;
        EXPECT_EQ(textform::sentences(q->missionTitle), 0) << q->missionTitle;

        expectWithin("objective", q->missionObjective, form.objective);
        expectParagraphs("objective", q->missionObjective, 1, 1);
        EXPECT_EQ(textform::sentences(q->missionObjective), TWO_SENTENCE_OBJECTIVES.count(id) ? 2 : 1);
        // The check runs one way: a number in the objective must belong to the mission, but a
        // number of the mission need not be named.
        const std::set<int> allowed = numbersOfTheRow(*q);
        for (int n : numbersNamed(q->missionObjective))
            EXPECT_TRUE(allowed.count(n)) << n << " is no number of the mission: " << q->missionObjective;

        expectWithin("briefing", q->missionText, form.briefing);
        const int briefingParagraphs = TWO_PARAGRAPH_BRIEFINGS.count(id) ? 2 : 1;
        if (LETTERS.count(id)) {
            const auto paragraphs = paragraphsOf(q->missionText);
            ASSERT_EQ(paragraphs.size(), 2u);
            expectParagraphs("briefing", paragraphs[0], 1, 1);
            const std::string& letter = paragraphs[1];
            // The first line break parts the letter from its signature; a second one would land in
            // the signature and fail there.
            const auto signatureAt = letter.find('\n');
            ASSERT_NE(signatureAt, std::string::npos) << "the letter's signature stands on a line of its own";
            const std::string body = letter.substr(0, signatureAt);
            const std::string signature = letter.substr(signatureAt + 1);
            EXPECT_EQ(signature.find('\n'), std::string::npos);
            EXPECT_GE(textform::sentences(body), 2) << body;
            EXPECT_EQ(textform::sentences(signature), 0) << signature;
            EXPECT_TRUE(!signature.empty() && std::isupper(static_cast<unsigned char>(signature.front())));
        } else {
            expectParagraphs("briefing", q->missionText, briefingParagraphs, briefingParagraphs);
        }

        expectWithin("success", q->missionSuccessText, form.success);
        expectParagraphs("success", q->missionSuccessText, 1, form.successParagraphsMost);

        expectWithin("failure", q->missionFailText, form.failure);
        const int failureLeast = TWO_PARAGRAPH_FAILURES.count(id) ? 2 : 1;
        const int failureMost = TWO_PARAGRAPH_FAILURES.count(id) ? 2 : form.failureParagraphsMost;
        expectParagraphs("failure", q->missionFailText, failureLeast, failureMost);

        for (const std::string* text : {&q->missionTitle, &q->missionObjective, &q->missionText,
                                        &q->missionSuccessText, &q->missionFailText})
            EXPECT_EQ(text->find('"'), std::string::npos) << "the cards quote nothing: " << *text;
    }
}

TEST(MissionTexts, theColossusContestIsOneContestInFourParts) {
    const std::vector<std::string> parts{": Part One", ": Part Two", ": Part Three", ": Part Four"};
    std::string contest;
    int part = 0;
    for (const MissionId id : COLOSSUS_CONTESTS) {
        const std::string title = tomeOfQuests::getQuestObject(id.chapter, id.mission)->missionTitle;
        // Stopping here keeps the subtraction below from wrapping round on a title shorter than
        // its suffix.
        ASSERT_TRUE(textform::endsWith(title, parts[static_cast<std::size_t>(part)])) << title;
        const std::string name = title.substr(0, title.size() - parts[static_cast<std::size_t>(part)].size());
        // The first part sets the name that the later three are compared with.
        if (contest.empty()) contest = name;
        EXPECT_EQ(name, contest) << title;
        ++part;
    }
}

TEST(MissionTexts, theHoldOutHasItsOwnLineNamingTheEnemy) {
    const auto q = tomeOfQuests::getQuestObject(3, 2);
    EXPECT_EQ(textform::length(q->missionCompleteText), 48u) << q->missionCompleteText;
    EXPECT_EQ(textform::sentences(q->missionCompleteText), 1);
    EXPECT_NE(q->missionCompleteText.find("Legion of H"), std::string::npos) << "the faction of leader 4";
    // The other 48 missions share one common line, so a second special line would have to be
    // excepted here.
    for (const MissionId id : campaign()) {
        if (id.chapter == 3 && id.mission == 2) continue;
        EXPECT_EQ(tomeOfQuests::getQuestObject(id.chapter, id.mission)->missionCompleteText,
                  "You have held off your enemies.")
            << id.chapter << "." << id.mission;
    }
}

// Tries the helpers on known input, since a number finder that found nothing, or a title check
// that accepted anything, would let the tests above pass. In the first case "one by one" adds
// nothing, and the numbers come in reading order.
TEST(MissionTexts, aTextThatBreaksTheFormIsCaught) {
    EXPECT_EQ(numbersNamed("Raise 40 light troops and twelve archers within 10 days, one by one."),
              (std::vector<int>{40, 12, 10}));
    EXPECT_TRUE(titleCase("The Trial of Titans: Part One"));
    EXPECT_FALSE(titleCase("The trial of Titans"));
    EXPECT_FALSE(titleCase("of Titans"));
    // A single line break does not split, so the signature stays in the second paragraph.
    EXPECT_EQ(paragraphsOf("One.\n\nTwo.\nSigned").size(), 2u);
}

} // namespace
