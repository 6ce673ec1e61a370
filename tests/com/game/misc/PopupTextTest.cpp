#include "com/game/menu/PortalFixture.h"

#include "com/game/misc/PopupText.h"
#include "com/game/misc/PopupTypes.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/Clip.h"
#include "platform/backend/StageDrawing.h"
#include "platform/display/Image.h"
#include "support/PictureWords.h"
#include "support/ScreenLayout.h"
#include "support/WordContrast.h"

#include <algorithm>
#include <vector>

namespace {

class PopupTextTest : public PortalFixture {
protected:
    std::shared_ptr<PopupText> popup(const std::string& text, int kind = PopupTypes::NORMAL) {
        auto p = std::make_shared<PopupText>(text, kind);
        h->stage().addChild(p);
        return p;
    }
    // One frame on the clock, then the stage drawn as the window draws it.
    void showAFrame() {
        h->advanceFrames(1);
        ASSERT_FALSE(platform::renderStageToPixels(h->stage(), h->app().viewport()).empty());
    }
};

TEST_F(PopupTextTest, PopupsStackUpwardsAndARemovalSendsTheStackHome) {
    toTitle();
    std::vector<std::shared_ptr<PopupText>> burst;
    for (int i = 0; i < 5; ++i)
        burst.push_back(popup("News " + std::to_string(i)));
    const double expected[] = {384, 350, 316, 282, 248};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(burst[i]->y(), expected[i]) << i;
    burst[0]->killMe();
    EXPECT_EQ(popup("Back home")->y(), 384);

    h->stage().removeChildren(0, -1, true);
    GlobalVars::popupYPos = 0;
    std::shared_ptr<PopupText> last;
    for (int i = 0; i < 13; ++i)
        last = popup("Thirteen");
    EXPECT_EQ(last->y(), -24) << "nothing limits the stack";
}

TEST_F(PopupTextTest, APopupRisesFadesAndGoesAfterTwoPointOneFiveSeconds) {
    toTitle();
    GlobalVars::runFullScreen = false;
    auto p = popup("You gained 40 gold.", PopupTypes::GOLD);
    EXPECT_EQ(p->x(), 512 + 20) << "the screen's centre, nudged when windowed";
    EXPECT_EQ(p->startYPos, 384);
    EXPECT_EQ(p->popupClip->currentFrame(), PopupTypes::GOLD);
    EXPECT_EQ(p->popupClip->textOf("textString"), "You gained 40 gold.");
    EXPECT_FALSE(p->touchable());
    EXPECT_EQ(p->alpha(), 0);
    h->advance(200 + FRAME);
    EXPECT_EQ(p->alpha(), 1);
    h->advance(2000 - 200 - 2 * FRAME);
    EXPECT_NEAR(p->y(), 384 - 30, 1);
    EXPECT_TRUE(p->onStage());
    h->advance(2 * FRAME);
    EXPECT_LT(p->alpha(), 1) << "fading";
    h->advance(150);
    EXPECT_FALSE(p->onStage());
    EXPECT_TRUE(p->killed());
    EXPECT_EQ(GlobalVars::popupYPos, 384);
}

TEST_F(PopupTextTest, EachPopupHasItsOwnPictureAndTheCounterWraps) {
    toTitle();
    GlobalVars::totalPopups = 9998;
    auto a = popup("a");
    auto b = popup("b");
    auto c = popup("c");
    auto d = popup("d");
    showAFrame();
    EXPECT_EQ(a->pName, "popupText9999");
    EXPECT_EQ(b->pName, "popupText10000");
    EXPECT_EQ(c->pName, "popupText0");
    EXPECT_EQ(d->pName, "popupText1");
    b->killMe();
    EXPECT_EQ(TexturePack::getTexturePack(PopupText::POOL, b->pName), nullptr);
    for (const auto& other : {a, c, d})
        EXPECT_NE(TexturePack::getTexturePack(PopupText::POOL, other->pName), nullptr) << other->pName;
    b->killMe();
    EXPECT_NE(TexturePack::getTexturePack(PopupText::POOL, a->pName), nullptr);
}

// News comes at the pace of the computer leaders' turns: lines made while
// others rise and go. However they come, no two lines up at once lie across
// each other (they rise together, so the gap a line is given stays).
TEST_F(PopupTextTest, LinesUpAtOnceNeverLieAcrossEachOther) {
    toTitle();
    struct Pace {
        const char* name;
        double everyMs;
    };
    for (const Pace pace : {Pace{"a burst", 0}, Pace{"turns at speed", 400}, Pace{"slow turns", 900},
                            Pace{"as one goes", 2100}}) {
        SCOPED_TRACE(pace.name);
        std::vector<std::shared_ptr<PopupText>> lines;
        for (int i = 0; i < 12; ++i) {
            lines.push_back(popup("News " + std::to_string(i)));
            for (double t = 0; t < std::max(pace.everyMs, 1.0); t += FRAME) {
                h->advance(FRAME);
                std::vector<double> up;
                for (const auto& line : lines)
                    if (line->onStage() && line->alpha() > 0) up.push_back(line->y());
                std::sort(up.begin(), up.end());
                for (std::size_t k = 1; k < up.size(); ++k)
                    ASSERT_GE(up[k] - up[k - 1], PopupText::STACK_STEP - 1)
                        << "line " << i << " made; lines at " << up[k - 1] << " and " << up[k];
            }
        }
        h->advance(5000);
        EXPECT_EQ(GlobalVars::popupYPos, 384) << "the stack goes home once all are gone";
    }
}

TEST_F(PopupTextTest, StackedRibbonsLeaveTheMapShowingBetweenThem) {
    toTitle();
    for (const int kind : {PopupTypes::NORMAL, PopupTypes::GOLD, PopupTypes::LAUREL}) {
        SCOPED_TRACE(kind);
        const auto lower = popup("The harvest is in", kind), upper = popup("A tournament is called", kind);
        showAFrame();
        ASSERT_FALSE(HasFatalFailure());
        std::vector<std::string> faults;
        testsupport::ScreenLayout::newsRibbonFaults(h->app(), faults);
        for (const std::string& fault : faults)
            ADD_FAILURE() << fault;
        lower->killMe();
        upper->killMe();
    }
}

// A turn without news still shows its line, an empty one: it keeps its place
// and its time, and draws no ribbon without words.
TEST_F(PopupTextTest, AnEmptyLineTakesItsPlaceAndShowsNothing) {
    toTitle();
    for (const std::string text : {"", "  ", "\n"}) {
        auto empty = popup(text);
        auto next = popup("You gained 40 gold.");
        EXPECT_EQ(next->y(), empty->y() - PopupText::STACK_STEP) << "the empty line holds its place";
        showAFrame();
        showAFrame();
        EXPECT_EQ(empty->popupTextImage, nullptr) << "no picture for \"" << text << "\"";
        EXPECT_EQ(empty->numChildren(), 0);
        EXPECT_NE(next->popupTextImage, nullptr);
        h->advance(2400);
        EXPECT_TRUE(empty->killed()) << "and goes in its time";
    }
}

// Every kind of news line reads on its ribbon: its words inside the ribbon,
// on one line or two, and far enough from the ribbon's colour. The longest
// news a turn writes is used, and a leader's fall, which runs on below.
TEST_F(PopupTextTest, EveryKindOfLineReadsOnItsRibbon) {
    toTitle();
    const std::string longest =
        "The Free States of Braxis have lost their home stronghold at  Saint Aurel to "
        "the Templar Church!";
    for (int kind = PopupTypes::NORMAL; kind <= PopupTypes::LAUREL; ++kind) {
        SCOPED_TRACE(kind);
        h->stage().removeChildren(0, -1, true);
        GlobalVars::popupYPos = 0;
        auto shortLine = popup("You gained 40 gold.", kind);
        auto longLine = popup(longest, kind);
        // A leader's fall adds a line of its own below a blank one.
        auto fallLine = popup(longest + "\n\nThey are thrown from power.", kind);
        h->advance(400); // in, and not yet fading
        showAFrame();    // the pictures are made as they are first drawn
        std::vector<std::string> faults;
        testsupport::PictureWords::faults(h->app(), faults);
        testsupport::WordContrast::faults(h->app(), faults);
        std::string all;
        for (const auto& f : faults)
            all += f + "\n";
        EXPECT_TRUE(faults.empty()) << all;
        EXPECT_EQ(testsupport::PictureWords::shown(h->app()).size(), 3u) << "every line's words are found";
        EXPECT_EQ(fallLine->popupClip->textOf("textString"), longest + " They are thrown from power.")
            << "the break reads as a space on the ribbon";
    }
}

// A burst of news made while nobody looks costs no drawing: the picture is
// made in the first frame that shows the popup, then kept while the text
// stays the same, and drawn anew when it changes.
TEST_F(PopupTextTest, APopupIsDrawnWhenFirstShownAndKeptWhileItsTextStays) {
    toTitle();
    auto p = popup("You gained 40 gold.", PopupTypes::GOLD);
    EXPECT_EQ(p->popupTextImage, nullptr);
    EXPECT_EQ(TexturePack::getTexturePack(PopupText::POOL, p->pName), nullptr);
    platform::renderStageToPixels(h->stage(), h->app().viewport());
    EXPECT_EQ(p->popupTextImage, nullptr) << "still fully transparent on its first frame";

    showAFrame();
    ASSERT_NE(p->popupTextImage, nullptr);
    const auto first = p->popupTextImage;
    EXPECT_EQ(first->name(), p->pName);
    EXPECT_EQ(p->getChildIndex(first.get()), 0);
    const platform::Rect b = first->getBounds(p.get());
    EXPECT_NEAR(b.x + b.width / 2, 0, 1) << "centred on the popup";
    EXPECT_NEAR(b.y + b.height / 2, 0, 1);
    EXPECT_NE(TexturePack::getTexturePack(PopupText::POOL, p->pName), nullptr);
    showAFrame();
    EXPECT_EQ(p->popupTextImage, first) << "kept while the text stays";

    p->popupString = "You gained 50 gold.";
    showAFrame();
    ASSERT_NE(p->popupTextImage, nullptr);
    EXPECT_NE(p->popupTextImage, first);
    EXPECT_EQ(p->numChildren(), 1);
    EXPECT_EQ(p->popupClip->textOf("textString"), "You gained 50 gold.");
    EXPECT_NE(TexturePack::getTexturePack(PopupText::POOL, p->pName), nullptr);

    p->killMe();
    EXPECT_EQ(TexturePack::getTexturePack(PopupText::POOL, p->pName), nullptr);
}

} // namespace
