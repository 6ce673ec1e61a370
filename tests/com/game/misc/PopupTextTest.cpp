#include "com/game/menu/PortalFixture.h"

#include "com/game/misc/PopupText.h"
#include "com/game/misc/PopupTypes.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/Clip.h"
#include "platform/backend/StageDrawing.h"
#include "platform/display/Image.h"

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
