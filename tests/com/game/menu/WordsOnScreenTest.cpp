// The checks of the words a player reads (support/PictureWords.h,
// support/WordContrast.h) on small scenes of their own: words of every
// colour on grounds of every shade, outlined, faded, under a card's dimming,
// and words painted into a picture from the game's own art.
#include "com/game/menu/PortalFixture.h"

#include "com/game/misc/PopupText.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PanelPicture.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "support/HeadingGaps.h"
#include "support/PictureWords.h"
#include "support/WordContrast.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testsupport::PictureWords;
using testsupport::WordContrast;

std::vector<std::string> contrastFaults(platform::App& app) {
    std::vector<std::string> out;
    WordContrast::faults(app, out);
    return out;
}

std::vector<std::string> pictureFaults(platform::App& app) {
    std::vector<std::string> out;
    PictureWords::faults(app, out);
    return out;
}

bool anyMentions(const std::vector<std::string>& faults, const std::string& words) {
    return std::any_of(faults.begin(), faults.end(),
                       [&](const std::string& f) { return f.find(words) != std::string::npos; });
}

class WordsOnScreen : public PortalFixture {
protected:
    void SetUp() override { h = std::make_unique<testsupport::GameHarness>(); }
    // A ground of one colour with words of another on it.
    platform::TextField& wordsOn(std::uint32_t ground, std::uint32_t ink, const std::string& text,
                                 double size = 20) {
        auto back = std::make_shared<platform::Quad>(400, 60, ground);
        back->setPosition(300, 300);
        h->stage().addChild(back);
        auto field = std::make_shared<platform::TextField>(380, 50, text, "albertus20", size, ink);
        field->setPosition(310, 305);
        h->stage().addChild(field);
        return *field;
    }
};

TEST(WordContrastRatio, FollowsTheLuminanceMeasure) {
    EXPECT_NEAR(WordContrast::ratio(0x000000, 0xFFFFFF), 21, 0.01);
    EXPECT_NEAR(WordContrast::ratio(0x777777, 0x777777), 1, 1e-9);
    EXPECT_NEAR(WordContrast::ratio(0xFFFFFF, 0x767676), 4.54, 0.02) << "the guidelines' grey for 4.5:1";
    EXPECT_DOUBLE_EQ(WordContrast::ratio(0x33CC00, 0xF0D090), WordContrast::ratio(0xF0D090, 0x33CC00));
}

TEST_F(WordsOnScreen, WordsTooCloseToTheirGroundAreFaultsAndTheRestAreNot) {
    struct Case {
        const char* what;
        std::uint32_t ground, ink;
        double size;
        bool fault;
    };
    const Case cases[] = {
        {"cream on a brown ribbon", 0x6B3D12, 0xFFF4E0, 20, false},
        {"dark ink on parchment", 0xF0D090, 0x2A1606, 16, false},
        {"bright green on parchment", 0xF0D090, 0x33CC00, 16, true},
        {"orange on parchment", 0xF0D090, 0xFF9900, 16, true},
        {"dark red on dark brown", 0x2A1606, 0x6A1A10, 20, true},
        {"small cream on green", 0x2F5E1A, 0xFFF4E0, 11, false},
        {"grey on grey", 0x808080, 0x9A9A9A, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h->stage().removeChildren(0, -1, true);
        wordsOn(c.ground, c.ink, c.what, c.size);
        const auto faults = contrastFaults(h->app());
        EXPECT_EQ(anyMentions(faults, c.what), c.fault) << (faults.empty() ? "none" : faults.front());
    }
}

TEST_F(WordsOnScreen, AnOutlineIsWhatTheLettersStandOutFrom) {
    wordsOn(0xF0D090, 0x33CC00, "green ringed in black").setOutline(0x1A0C04, 1.5);
    EXPECT_TRUE(contrastFaults(h->app()).empty());
    h->stage().removeChildren(0, -1, true);
    wordsOn(0xF0D090, 0x33CC00, "green ringed in green").setOutline(0x44DD11, 1.5);
    EXPECT_TRUE(anyMentions(contrastFaults(h->app()), "ringed in green"))
        << "an outline of the same shade helps nothing";
}

TEST_F(WordsOnScreen, FadingWordsAndWordsUnderADimmingAreNotRead) {
    auto& fading = wordsOn(0xF0D090, 0xE0C080, "coming in");
    fading.setAlpha(0.3);
    EXPECT_TRUE(contrastFaults(h->app()).empty());
    fading.setAlpha(1);
    EXPECT_FALSE(contrastFaults(h->app()).empty());
    auto sheet = std::make_shared<platform::Quad>(1024, 768, 0x000000);
    sheet->setAlpha(0.6);
    h->stage().addChild(sheet);
    EXPECT_TRUE(contrastFaults(h->app()).empty()) << "a card's dimming lies over it";
    sheet->removeFromParent(true);
    // A box laid over the words hides them: a fault of placement, not of their colour.
    auto box = std::make_shared<platform::Quad>(300, 40, 0x202020);
    box->setPosition(320, 310);
    h->stage().addChild(box);
    EXPECT_TRUE(contrastFaults(h->app()).empty());
    const auto shown = PictureWords::shown(h->app());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown.front().covered);
}

// One line of a heading, in parts: where each part's words lie.
struct HeadingPart {
    const char* text;
    double x, y, width, size;
    const char* where = "card";
    double boxWidth = 0; // 0: the box is as wide as its words
};

TEST(HeadingGapsTest, AHeadingBrokenByAWideGapIsAFaultAndColumnsAreNot) {
    struct Case {
        const char* what;
        std::vector<HeadingPart> parts;
        bool fault;
    };
    const Case cases[] = {
        {"a narrow numeral in a fixed-width slot",
         {{"CHAPTER", -200, 0, 170, 40}, {"I", -12, 0, 12, 40, "card", 130}, {"ENDS", 150, 0, 90, 40}},
         true},
        {"numbers in a row of boxes apart",
         {{"6", 0, 0, 20, 30, "card", 40}, {"5", 150, 0, 20, 30, "card", 40}, {"80", 300, 0, 40, 30}},
         false},
        {"the parts a word space apart",
         {{"END OF CHAPTER", -200, 0, 330, 40}, {"I", 140, 0, 12, 40}},
         false},
        {"one field spaced out", {{"CHAPTER I      ENDS", -200, 0, 400, 40}}, true},
        {"one field, single spaces", {{"CHAPTER I ENDS", -200, 0, 300, 40}}, false},
        {"a label and its value in small print", {{"Gold", 0, 0, 40, 16}, {"120", 150, 0, 30, 16}}, false},
        {"two headings at the ends of a wide card",
         {{"Attacker", -400, 0, 150, 30}, {"Defender", 250, 0, 150, 30}},
         false},
        {"parts on two lines", {{"CHAPTER", -200, 0, 170, 40}, {"I", 100, 60, 12, 40}}, false},
        {"parts of two pictures",
         {{"CHAPTER", -200, 0, 170, 40, "card"}, {"I", 60, 0, 12, 40, "other card"}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<testsupport::ShownWords> words;
        for (const HeadingPart& part : c.parts) {
            testsupport::ShownWords w;
            w.text = part.text;
            w.where = part.where;
            w.inPicture = true;
            w.fontSize = part.size;
            w.words = {part.x, part.y, part.width, part.size};
            w.box = w.words;
            if (part.boxWidth > 0) w.box.width = part.boxWidth;
            words.push_back(w);
        }
        std::vector<std::string> faults;
        testsupport::HeadingGaps::faults(words, faults);
        EXPECT_EQ(!faults.empty(), c.fault) << (faults.empty() ? "none" : faults.front());
    }
}

// Words painted into a picture when its clip is rasterised are found on the
// stage where the picture shows them, and looked over as a text field is.
TEST_F(WordsOnScreen, WordsPaintedIntoAPictureAreFoundWhereThePictureShowsThem) {
    auto clip = platform::AssetLibrary::create(PopupText::CLIP);
    clip->gotoAndStop(1);
    clip->setText("textString", "Sir Belgrave travels to Mount Kell.");
    auto image = GameAssets::convertToImage(*clip, "wordsTest", "line");
    image->setPosition(512, 200);
    image->setScale(1.5);
    h->stage().addChild(image);
    const auto shown = PictureWords::shown(h->app());
    ASSERT_EQ(shown.size(), 1u);
    const auto& w = shown.front();
    EXPECT_TRUE(w.inPicture);
    EXPECT_EQ(w.text, "Sir Belgrave travels to Mount Kell.");
    const platform::Rect picture = image->getBounds(&h->stage());
    EXPECT_GE(w.words.x, picture.x);
    EXPECT_LE(w.words.right(), picture.right());
    EXPECT_GE(w.words.y, picture.y);
    EXPECT_LE(w.words.bottom(), picture.bottom());
    EXPECT_NEAR(w.fontSize, 1.5 * clip->text("textString")->size, 0.01);
    EXPECT_TRUE(pictureFaults(h->app()).empty());
    EXPECT_TRUE(contrastFaults(h->app()).empty()) << "cream on the brown ribbon";

    // The same line in dark red, and one too long for a box that does not shrink it.
    clip->text("textString")->color = 0x5A0E08;
    auto dark = GameAssets::convertToImage(*clip, "wordsTest", "darkLine");
    dark->setPosition(512, 400);
    h->stage().addChild(dark);
    EXPECT_TRUE(anyMentions(contrastFaults(h->app()), "in the picture"));
    clip->text("textString")->color = 0xFFF4E0;
    clip->text("textString")->autoScale = false;
    clip->setText("textString",
                  "The Iron Republic stronghold at Vantor Keep defeats the Sons of Frost siege at last!");
    auto spilling = GameAssets::convertToImage(*clip, "wordsTest", "spillingLine");
    spilling->setPosition(512, 600);
    h->stage().addChild(spilling);
    EXPECT_TRUE(anyMentions(pictureFaults(h->app()), "words outside their box: \"The Iron Republic"));
    // Half off the screen: a card's words must be in sight (a scene's labels run off with it).
    image->setX(1100);
    EXPECT_TRUE(anyMentions(pictureFaults(h->app()), "cut by the screen's edge: \"Sir Belgrave"));
}

// A panel's picture draws its fields' words over its art: they are found
// where it shows them, through the clip's own place and the picture's, and
// looked over as any other words.
TEST_F(WordsOnScreen, WordsAPanelPictureDrawsAreFoundWhereItShowsThem) {
    auto clip = platform::AssetLibrary::create(PopupText::CLIP);
    clip->gotoAndStop(1);
    clip->setText("textString", "Sir Belgrave travels to Mount Kell.");
    clip->setX(20);
    auto panel = std::make_shared<PanelPicture>("wordsTest", "panelLine");
    panel->show(*clip);
    panel->setPosition(492, 200);
    panel->setScale(1.5);
    h->stage().addChild(panel);
    const auto shown = PictureWords::shown(h->app());
    ASSERT_EQ(shown.size(), 1u);
    const auto& w = shown.front();
    EXPECT_TRUE(w.inPicture);
    EXPECT_EQ(w.text, "Sir Belgrave travels to Mount Kell.");
    EXPECT_NEAR(w.fontSize, 1.5 * clip->text("textString")->size, 0.01);
    // The same words as the clip drawn on its own in that place.
    auto alone = GameAssets::convertToImage(*clip, "wordsTest", "lineAlone");
    alone->setPosition(492 + 1.5 * 20, 200);
    alone->setScale(1.5);
    h->stage().addChild(alone);
    const auto both = PictureWords::shown(h->app());
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NEAR(both[0].words.x, both[1].words.x, 0.5);
    EXPECT_NEAR(both[0].words.y, both[1].words.y, 0.5);
    EXPECT_NEAR(both[0].words.width, both[1].words.width, 0.5);
    alone->removeFromParent(true);
    EXPECT_TRUE(pictureFaults(h->app()).empty());
    EXPECT_TRUE(contrastFaults(h->app()).empty()) << "cream on the brown ribbon";

    // Dark red on the ribbon, then a line too long for a box that does not shrink it.
    clip->text("textString")->color = 0x5A0E08;
    panel->show(*clip);
    EXPECT_TRUE(anyMentions(contrastFaults(h->app()), "in the picture panelLine"));
    clip->text("textString")->color = 0xFFF4E0;
    clip->text("textString")->autoScale = false;
    clip->setText("textString",
                  "The Iron Republic stronghold at Vantor Keep defeats the Sons of Frost siege at last!");
    panel->show(*clip);
    EXPECT_TRUE(anyMentions(pictureFaults(h->app()), "words outside their box: \"The Iron Republic"));
    clip->setText("textString", "");
    panel->show(*clip);
    EXPECT_TRUE(PictureWords::shown(h->app()).empty()) << "no words, nothing to read";
}

} // namespace
