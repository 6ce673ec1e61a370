// Each leader is one figure everywhere: his map token, portraits, crest,
// battle figures, joust and duel figures and the result card wear the feature
// and colour that the table of leader looks gives him. The art scripts mark
// every leader picture with data-look="<number> <feature>"; this reads the
// art files back and checks each picture against the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "com/game/tomes/tomeOfHeraldry.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "support/TestPaths.h"

namespace {

// A file that cannot be opened is not reported here: the result is an empty string, in which
// frameOf finds no frame, so the test ends up saying "no picture" for that leader.
std::string readArt(const std::string& clip) {
    std::ifstream in(testsupport::sourceDir() / "assets" / "art" / (clip + ".svg"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// bytes outside ASCII can have where char is signed.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Eight bytes hold '#', six digits and the closing null, so the value must stay within 0xffffff.
// Leading zeros are kept and the digits are lower case: 0x00FF0A gives "#00ff0a". That is why art
// text is lowered before it is searched for a colour.
std::string hex(std::uint32_t rgb) {
    char b[8];
    std::snprintf(b, sizeof b, "#%06x", rgb);
    return b;
}

// The element that opens at `start` (a <g ...>), through its matching </g>.
std::string groupAt(const std::string& svg, std::size_t start) {
    // Counts the groups still open. For "<g><g><path/></g></g>" it runs 1, 2, 1, 0, and the text
    // is cut right after the tag that brings it back to 0.
    int depth = 0;
    std::size_t at = start;
    while (at < svg.size()) {
        std::size_t open = svg.find("<g", at), close = svg.find("</g>", at);
        // With no closing tag left the group never ends, so everything from its start is handed
        // back.
        if (close == std::string::npos) return svg.substr(start);
        if (open != std::string::npos && open < close) {
            std::size_t end = svg.find('>', open);
            // A self-closed "<g .../>" has no closing tag of its own; counting it would leave the
            // depth one too high and carry the cut past the real end of the group.
            if (end != std::string::npos && svg[end - 1] != '/') ++depth;
            at = open + 2;
        } else {
            // The 4 takes in the characters of "</g>" itself.
            if (--depth == 0) return svg.substr(start, close + 4 - start);
            at = close + 4;
        }
    }
    return {};
}

// Top-level frame `n` of a clip file: <g id="fN">.
std::string frameOf(const std::string& svg, int n) {
    // The closing quote belongs to the search text: without it, frame 1 would also match "f11" or
    // "f12".
    std::size_t at = svg.find("<g id=\"f" + std::to_string(n) + "\"");
    return at == std::string::npos ? std::string{} : groupAt(svg, at);
}

// Frame `n` of the first part called `part` (any @ suffix) inside `scope`.
std::string partFrameOf(const std::string& scope, const std::string& part, int n) {
    // The search text stops before the closing quote because a suffix may follow the name. The
    // loop below therefore accepts a hit only when '"' or '@' comes next, so a longer part name
    // that merely begins the same way is passed over.
    const std::string opening = "<g id=\"part:" + part;
    std::size_t start = scope.find(opening);
    while (start != std::string::npos && scope[start + opening.size()] != '"' &&
           scope[start + opening.size()] != '@')
        start = scope.find(opening, start + 1);
    if (start == std::string::npos) return {};
    const std::string body = groupAt(scope, start);
    // Searched within the part's own group only, so a frame of the same number in a neighbouring
    // part cannot be picked up.
    std::size_t at = body.find("<g data-frame=\"" + std::to_string(n) + "\"");
    return at == std::string::npos ? std::string{} : groupAt(body, at);
}

// Every value of the attribute `name` in `text`.
std::vector<std::string> attributes(const std::string& text, const std::string& name) {
    std::vector<std::string> values;
    const std::string key = name + "=\"";
    // Values come back in document order with repeats kept; text without the attribute gives an
    // empty list.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const std::size_t begin = at + key.size(), end = text.find('"', begin);
        if (end == std::string::npos) break;
        values.push_back(text.substr(begin, end - begin));
    }
    return values;
}

// What is wrong with one picture of leader `n`, or "" when it agrees with the table.
std::string disagreement(const std::string& picture, int n) {
    // A leader without a look or an empty picture returns at once, as nothing is left to compare.
    // Later findings are added to `wrong`, so one message can name both a wrong mark and a missing
    // colour.
    const LeaderLook* look = tomeOfHeraldry::lookOf(n);
    if (!look) return "no look in the table";
    if (picture.empty()) return "no picture";
    // The whole mark must match, number and feature together: the right feature under another
    // leader's number is still a disagreement.
    const std::string want = std::to_string(n) + " " + look->feature;
    std::string wrong;
    const std::vector<std::string> marks = attributes(picture, "data-look");
    if (marks.empty()) wrong = "no leader mark (the art does not say whose feature it draws); ";
    for (const std::string& m : marks)
        if (m != want) {
            // One wrong mark is enough to fail the picture, so the scan stops at the first and the
            // message stays short.
            wrong += "wears \"" + m + "\", the table says \"" + want + "\"; ";
            break;
        }
    // The colour: drawn here, or in the battle figure the picture places.
    std::string text = lower(picture);
    // Battle figures are placed by clip name, so their colour stands in another file. Frame 1 of
    // each named clip is added to the text; clips placed inside those are not followed.
    for (const std::string& clip : attributes(picture, "data-clip"))
        text += lower(frameOf(readArt(clip), 1));
    // One occurrence anywhere in the gathered text is enough; which shape carries the colour is
    // not checked.
    if (text.find(hex(look->colour)) == std::string::npos) wrong += "not in his colour " + hex(look->colour);
    return wrong;
}

// `picture` is a plain function pointer, so the lambdas in the list must capture nothing; the
// leader's number reaches them only as the argument.
struct Family {
    const char* what;
    // The picture of leader n in the art.
    std::string (*picture)(int n);
};

// Where a clip holds all leaders, the frame is worked out from the number, and the offset differs
// by clip: leader 3 is frame 3 of CaptainPortraitMC, frame 4 of CrestMC and frame 100 + 11 + 3 =
// 114 of SoldierPicMC. A new entry needs its clip's own offset, or it checks another leader's
// picture.
const std::vector<Family>& families() {
    static const std::vector<Family> list{
        {"map token", [](int n) { return frameOf(readArt("Captain" + std::to_string(n) + "MC"), 12); }},
        {"battle figure", [](int n) { return frameOf(readArt("Captain" + std::to_string(n) + "MC"), 1); }},
        {"riding leader", [](int n) { return frameOf(readArt("Captain" + std::to_string(n) + "MC"), 11); }},
        {"heavy soldier", [](int n) { return frameOf(readArt("Heavy" + std::to_string(n) + "MC"), 1); }},
        {"light soldier",
         [](int n) { return frameOf(readArt("Sailor" + std::to_string(n) + "MCUpgrade"), 5); }},
        {"archer", [](int n) { return frameOf(readArt("Ranged" + std::to_string(n) + "MC"), 1); }},
        {"cavalry", [](int n) { return frameOf(readArt("Cavalry" + std::to_string(n) + "MC"), 2); }},
        {"colossus", [](int n) { return frameOf(readArt("Colossus" + std::to_string(n) + "MC"), 1); }},
        {"portrait", [](int n) { return frameOf(readArt("CaptainPortraitMC"), n); }},
        {"leader choice portrait", [](int n) { return frameOf(readArt("CaptainPortraitDetailedMC"), n); }},
        {"leader introduction portrait", [](int n) { return frameOf(readArt("CaptainPicMC"), n + 1); }},
        {"battle scroll portrait", [](int n) { return frameOf(readArt("ScrollPortraitMC"), n); }},
        {"tournament portrait", [](int n) { return frameOf(readArt("TournamentPortraitMC"), n + 1); }},
        {"fallen leader portrait", [](int n) { return frameOf(readArt("CaptainPictureMC"), n); }},
        {"leader display portrait",
         [](int n) { return partFrameOf(frameOf(readArt("LeadersOverlayPicMC"), 2), "portrait", n); }},
        {"parley portrait",
         [](int n) { return partFrameOf(readArt("ParleyPortraitMC"), "captainPicture", n); }},
        {"crest", [](int n) { return frameOf(readArt("CrestMC"), n + 1); }},
        {"battle button", [](int n) { return frameOf(readArt("BattleCaptainsAllMC"), n + 1); }},
        {"colossus gauge portrait", [](int n) { return frameOf(readArt("BossPortraitMC"), n); }},
        {"result card portrait",
         [](int n) { return partFrameOf(frameOf(readArt("EventsPanelMC"), 3), "captainPicture", n); }},
        {"result card crest",
         [](int n) { return partFrameOf(frameOf(readArt("EventsPanelMC"), 3), "myCrest", n + 1); }},
        {"result card foe's crest",
         [](int n) { return partFrameOf(frameOf(readArt("EventsPanelMC"), 4), "enemyCrest", n + 1); }},
        {"market troop card", [](int n) { return frameOf(readArt("SoldierPicMC"), 100 + 11 + n); }},
        {"jousting knight", [](int n) { return frameOf(readArt("Jouster" + std::to_string(n) + "MC"), 1); }},
        {"duellist", [](int n) { return frameOf(readArt("Duelist" + std::to_string(n) + "MC"), 1); }},
    };
    return list;
}

} // namespace

TEST(LeaderLooksAgreeTest, EveryLeaderPictureWearsHisFeatureAndColour) {
    // With an empty table the loops below would run no checks and the test would pass.
    ASSERT_FALSE(tomeOfHeraldry::looks().empty());
    for (const LeaderLook& look : tomeOfHeraldry::looks())
        for (const Family& family : families()) {
            // Comparing the message with "" makes a failure print the reason itself. The
            // expectation is not fatal, so one run lists all the pictures that disagree.
            const std::string wrong = disagreement(family.picture(look.number), look.number);
            EXPECT_EQ(wrong, "") << "leader " << look.number << "'s " << family.what;
        }
}

TEST(LeaderLooksAgreeTest, TheMapTintIsTheTablesColour) {
    for (const LeaderLook& look : tomeOfHeraldry::looks())
        EXPECT_EQ(tomeOfKnowledge::getProvinceColor(look.number), look.colour) << "leader " << look.number;
    // Numbers that belong to no leader must fall back to the neutral colour instead of borrowing a
    // leader's.
    for (int none : {0, 5, 6, 11, 12, 16})
        EXPECT_EQ(tomeOfKnowledge::getProvinceColor(none), tomeOfHeraldry::NO_OWNER_COLOUR) << none;
}

TEST(LeaderLooksAgreeTest, LeadersAreToldApartByFeatureAndTrim) {
    const auto& looks = tomeOfHeraldry::looks();
    // Starting b at a + 1 compares each pair once and never a leader with himself.
    for (std::size_t a = 0; a < looks.size(); ++a)
        for (std::size_t b = a + 1; b < looks.size(); ++b) {
            // The features are C strings, so STRNE compares their characters; EXPECT_NE would
            // compare addresses and pass for equal texts held in different places.
            EXPECT_STRNE(looks[a].feature, looks[b].feature) << looks[a].number << " and " << looks[b].number;
            EXPECT_NE(looks[a].trim, looks[b].trim) << looks[a].number << " and " << looks[b].number;
        }
}

TEST(LeaderLooksAgreeTest, AMisdrawnFeatureIsCaught) {
    // The check itself: a crown drawn for the leader of the horns, a picture with no mark, a wrong colour.
    const LeaderLook& first = tomeOfHeraldry::looks().front();
    // The colour comes from the table, so recolouring the first leader does not upset this test.
    const std::string colour = hex(first.colour);
    // The correct picture must pass first; each later one differs from it in a single point, so
    // its failure can only come from that point.
    EXPECT_EQ(disagreement("<g data-look=\"" + std::to_string(first.number) + " " + first.feature +
                               "\"><path fill=\"" + colour + "\"/></g>",
                           first.number),
              "");
    EXPECT_NE(disagreement("<g data-look=\"" + std::to_string(first.number) + " nothing\"><path fill=\"" +
                               colour + "\"/></g>",
                           first.number),
              "");
    // The colour is right here, so only the absent mark can be the cause.
    EXPECT_NE(disagreement("<g><path fill=\"" + colour + "\"/></g>", first.number), "");
    // The mark is right and only the colour is off; this holds as long as the first leader's own
    // colour is not #123456.
    EXPECT_NE(disagreement("<g data-look=\"" + std::to_string(first.number) + " " + first.feature +
                               "\"><path fill=\"#123456\"/></g>",
                           first.number),
              "");
}
