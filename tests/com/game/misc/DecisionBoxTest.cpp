/*
 * Drives the yes/no box through a running game: it is opened with doDecision, grows from nothing,
 * gains its buttons, takes an answer and is removed. Time moves only when a test advances the
 * harness, so the checks can stop just before and just after a stage of the animation. The tests
 * keep their own pointer to a box, because the menu's decisionBox changes when another question is
 * asked.
 */
#include "com/game/menu/PortalFixture.h"

#include "com/game/misc/DecisionBox.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/Image.h"

#include <cairo.h>

#include <filesystem>
#include <set>

namespace {

class DecisionBoxTest : public PortalFixture {};

TEST_F(DecisionBoxTest, TheBoxGrowsInThenTheButtonsComeAtTheirPlaces) {
    toTitle();
    current().doDecision("Quit the game?", "Really?", "Quit", "Return");
    auto box = current().decisionBox;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->decisionBoxImage->x(), 512);
    EXPECT_EQ(box->decisionBoxImage->y(), 384);
    EXPECT_EQ(box->decisionBoxImage->scaleX(), 0);
    EXPECT_FALSE(box->decisionBoxImage->touchable());
    ASSERT_NE(TexturePack::getTexturePack(DecisionBox::POOL, DecisionBox::SEQUENCE), nullptr);

    // Stops two frames short of full size; the three frames added below then end one frame past
    // it, so the buttons must appear within that narrow window.
    h->advance(DecisionBox::GROW_SECONDS * 1000 - 2 * FRAME);
    EXPECT_EQ(box->buttonYes, nullptr) << "no answer while the box grows";
    EXPECT_FALSE(h->clickButton(DecisionBox::YES));
    h->advance(3 * FRAME);
    EXPECT_EQ(box->decisionBoxImage->scaleX(), 1);
    ASSERT_NE(box->buttonYes, nullptr);
    ASSERT_NE(box->buttonNo, nullptr);
    EXPECT_EQ(box->buttonYes->x(), 372);
    EXPECT_EQ(box->buttonYes->y(), 494);
    EXPECT_EQ(box->buttonNo->x(), 662);
    EXPECT_EQ(box->buttonNo->y(), 494);
    EXPECT_EQ(box->buttonYes->bType, Buttons::TYPE_RECTANGLE);
}

TEST_F(DecisionBoxTest, ALoneButtonIsCentredAndNoLabelsMeanNoButtons) {
    toTitle();
    current().doDecision("A question", "No is the only answer.", "", "Back");
    h->advance(400);
    auto box = current().decisionBox;
    EXPECT_EQ(box->buttonYes, nullptr);
    ASSERT_NE(box->buttonNo, nullptr);
    // With both labels the buttons stand at 372 and 662; a single one takes the middle of the 1024
    // wide screen, 1024 / 2 = 512.
    EXPECT_EQ(box->buttonNo->x(), 512);

    // The local pointer still holds the first box here, which lets its killed state be read; the
    // new box has to be fetched from the menu again.
    current().doDecision("Silence", "There is nothing to say.");
    EXPECT_TRUE(box->killed()) << "one box at a time";
    h->advance(3000);
    EXPECT_EQ(current().decisionBox->buttonYes, nullptr);
    EXPECT_EQ(current().decisionBox->buttonNo, nullptr);
    EXPECT_TRUE(current().decisionBox->onStage()) << "it stays until its creator removes it";
}

TEST_F(DecisionBoxTest, APressOnAButtonStillFadingInIsIgnored) {
    toTitle();
    current().doDecision("Ready?", "Shall we ride?", "Ride", "Wait");
    auto box = current().decisionBox;
    h->advance(DecisionBox::GROW_SECONDS * 1000 + FRAME);
    ASSERT_NE(box->buttonYes, nullptr);
    // Guards the test's premise: had the fade already ended, the ignored press below would prove
    // nothing.
    ASSERT_LT(box->buttonYes->alpha(), 1);
    // The click returns true because the button is found and pressed; it is the box that must not
    // act on it. After 400 ms more the same click counts.
    ASSERT_TRUE(h->clickButton(DecisionBox::YES));
    EXPECT_FALSE(box->killed());
    h->advance(400);
    ASSERT_TRUE(h->clickButton(DecisionBox::YES));
    EXPECT_TRUE(box->killed());
}

TEST_F(DecisionBoxTest, NothingOfTheBoxIsReachedWhileItIsTooSmallToSee) {
    toTitle();
    current().doDecision("Quit the game?", "Really?", "Quit", "Return");
    auto box = current().decisionBox;
    // Walks from the object hit up through its parents, so a hit on a picture deep inside a button
    // counts as reaching the box.
    auto reachesBox = [&](platform::Point p) {
        for (platform::DisplayObject* o = h->stage().hitTest(p); o; o = o->parent())
            if (o == box.get()) return true;
        return false;
    };
    const platform::Point yesPlace{372, 494}, noPlace{662, 494}, centre{512, 384};
    // Probes the three places once per frame until the yes button exists, which covers the whole
    // growth rather than one chosen moment.
    while (!box->buttonYes) {
        for (platform::Point p : {yesPlace, noPlace, centre})
            EXPECT_FALSE(reachesBox(p)) << "at " << h->app().now() << " ms";
        h->advanceFrames(1);
    }
    h->advance(400);
    ASSERT_TRUE(reachesBox(yesPlace)) << "grown, its buttons answer";

    // Flattened whole, as a box shrinking away would be, it answers nothing
    // where its buttons were.
    box->setScale(0);
    EXPECT_FALSE(reachesBox(yesPlace));
    EXPECT_FALSE(h->clickButton(DecisionBox::YES));
    // Taps by position as well as by name, since the two could find the button by different
    // routes.
    h->tap(yesPlace.x, yesPlace.y);
    EXPECT_FALSE(box->killed());
}

TEST_F(DecisionBoxTest, RemovalFreesThePoolAndHappensOnce) {
    toTitle();
    current().doDecision("Heading", "Text", "Yes", "No");
    auto box = current().decisionBox;
    h->advance(400);
    // Holds the button beyond the box's removal, so its destroyed state can still be asked.
    auto yes = box->buttonYes;
    box->killMe();
    EXPECT_FALSE(box->onStage());
    EXPECT_EQ(box->numChildren(), 0);
    EXPECT_TRUE(yes->destroyed());
    EXPECT_EQ(TexturePack::getTexturePack(DecisionBox::POOL), nullptr);
    // A second removal and an answer arriving late must both do nothing; the menu's decisionBox
    // staying set shows that the answer was not acted on.
    box->killMe();
    box->answerSelected(true);
    EXPECT_NE(current().decisionBox, nullptr) << "a removed box answers nothing";
}

TEST_F(DecisionBoxTest, AScreenshotOfTheQuitPromptOverTheTitle) {
    toTitle();
    h->key(platform::KeyboardEvent::ESCAPE);
    h->advance(1000);
    std::filesystem::create_directories("screenshots");
    const std::string path = "screenshots/quit-prompt-over-title.png";
    ASSERT_TRUE(h->screenshot(path));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 1024);
    std::set<std::uint32_t> colours;
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(png));
    // Cairo gives the stride in bytes; divided by 4 it counts 32-bit pixels, so row 384, column
    // 512 is at 384 * stride + 512.
    const int stride = cairo_image_surface_get_stride(png) / 4;
    // Copied out now because the pixel memory belongs to the surface and goes with it.
    std::uint32_t centre = data[384 * stride + 512];
    // A step of 97 samples about 8,100 of the 786,432 pixels, and as it does not divide 1024 the
    // samples drift across the columns.
    for (int i = 0; i < 1024 * 768; i += 97)
        colours.insert(data[i]);
    cairo_surface_destroy(png);
    EXPECT_GT(colours.size(), 5u) << "the box, its texts and buttons are drawn";
    // The mask drops the top byte: opaque black is 0xFF000000 and would otherwise pass as not
    // zero.
    EXPECT_NE(centre & 0xFFFFFF, 0u) << "the box covers the centre of the black title screen";
}

} // namespace
