/*
 * Drives buttons on a test stage with queued touches and advanced time, and checks what the
 * player, the screen's handler and the texture pool get to see. Painters registered under the
 * library's clip names replace the real art and write down what they were asked to draw, while a
 * recording sound manager and a quad behind the buttons note clicks and touches that pass through.
 * Buttons draw their picture when they are made, and file it in a shared pool that outlives them.
 * Because the pool, the asset library and the global variables are static, set-up and tear-down
 * must stay a matching pair.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <map>
#include <string>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/twsTools/TestClips.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/GameHarness.h"
#include "support/TestPaths.h"

using platform::Clip;
using platform::Event;
using platform::Rect;
using platform::TouchEvent;
using platform::TouchPhase;
using testsupport::GameHarness;

namespace {
// What a button clip showed when it was drawn.
struct ButtonLook {
    int icon = 0;
    bool padlock = false;
    bool labelShown = false;
    std::string label;
};

// Has frames and bounds but paints nothing. It serves for the icon and padlock, whose state is
// read from the clip instead of from pixels.
class PlainPainter : public platform::ClipPainter {
public:
    explicit PlainPainter(int frames) : frames_(frames) {}
    int totalFrames() const override { return frames_; }
    Rect bounds(const Clip&) const override { return {0, 0, 10, 10}; }
    void draw(const Clip&, cairo_t*) const override {}

private:
    int frames_;
};

// A button clip of the library: up and down frames, an icon with a frame per
// icon id, a padlock and the label field.
class ButtonPainter : public platform::ClipPainter {
public:
    ButtonPainter(Rect box, std::shared_ptr<ButtonLook> look) : box_(box), look_(std::move(look)) {}
    int totalFrames() const override { return 2; }
    void setUp(Clip& clip) override {
        // The icon id is used as the frame number, so the part needs at least as many frames as
        // the highest id tested; otherwise the recorded icon could not match.
        clip.addPart("icon", std::make_unique<Clip>("icon", std::make_unique<PlainPainter>(300)));
        clip.addPart("padlock", std::make_unique<Clip>("padlock", std::make_unique<PlainPainter>(1)));
        platform::ClipText txt;
        txt.name = "txt";
        clip.addText(txt);
    }
    Rect bounds(const Clip&) const override { return box_; }
    void draw(const Clip& clip, cairo_t* cr) const override {
        // draw() is const but may write here, since the look is held through a shared pointer.
        // Each frame drawn overwrites it, so it tells of the latest drawing.
        look_->icon = clip.part("icon")->currentFrame();
        look_->padlock = clip.part("padlock")->visible();
        look_->labelShown = clip.text("txt")->visible;
        look_->label = clip.text("txt")->text;
        // Clip frames count from 1, so 2 is the down frame; it gets a darker fill than the up
        // frame.
        if (clip.currentFrame() == 2) {
            cairo_set_source_rgb(cr, 0.4, 0.2, 0);
        } else {
            cairo_set_source_rgb(cr, 0.9, 0.6, 0.2);
        }
        cairo_rectangle(cr, box_.x, box_.y, box_.width, box_.height);
        cairo_fill(cr);
    }

private:
    Rect box_;
    std::shared_ptr<ButtonLook> look_;
};

// Writes calls down in order instead of playing them. std::to_string gives six decimals, so a
// volume of 0.7 reads "0.700000".
struct RecordingSounds : SoundManager {
    std::vector<std::string> heard;
    void playSound(const std::string& id, double volume, int, double) override {
        heard.push_back("play " + id + " " + std::to_string(volume));
    }
    void stopSound(const std::string& id) override { heard.push_back("stop " + id); }
};

// Bounds of each clip around its own origin. The round one starts at its top left corner while the
// others are already centred, so only the round one needs a shift to be centred on the button.
const std::map<std::string, Rect> BUTTON_ART = {
    {"buttonRound", {0, 0, 180, 180}},         {"buttonRectangle", {-100, -30, 200, 60}},
    {"buttonInvis", {-100, -30, 200, 60}},     {"buttonAdventure", {-250, -40, 500, 80}},
    {"buttonNobleDeed", {-250, -40, 500, 80}},
};
} // namespace

class ButtonTest : public ::testing::Test {
protected:
    // Declared before the harness, so it is built first and destroyed last.
    cliptest::EmptyRegistry fresh;
    GameHarness h;
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    std::map<std::string, std::shared_ptr<ButtonLook>> looks;
    std::vector<std::string> presses;
    std::shared_ptr<platform::Quad> behind;
    int behindPresses = 0;

    std::filesystem::path noArt = testsupport::makeTempDir("no-art");

    void SetUp() override {
        // The painters below stand in for the library's button clips.
        platform::AssetLibrary::setArtFolder(noArt);
        for (const auto& [name, box] : BUTTON_ART) {
            // The map and the painters made by the factory share one look for each clip name. Two
            // buttons of one kind therefore write to the same record, and the later drawing wins.
            auto look = looks[name] = std::make_shared<ButtonLook>();
            platform::AssetLibrary::registerPainter(
                name, [box, look] { return std::make_unique<ButtonPainter>(box, look); });
        }
        GlobalVars::gameSounds = sounds;
        GlobalVars::soundVolume = 0.7;
        GlobalVars::stageScale = 1;
        // Covers the whole stage and is added before the buttons, so it lies beneath them and gets
        // a touch when the button above does not take it.
        behind = h.stage().addChild(std::make_shared<platform::Quad>(1024, 768));
        behind->addEventListener(Event::TOUCH, [this](Event& e) {
            auto* te = dynamic_cast<TouchEvent*>(&e);
            if (te && te->getTouch(behind.get(), TouchPhase::Began)) ++behindPresses;
        });
    }
    // Undoes the static state that SetUp changed; left in place, it would reach the tests that run
    // afterwards in this process.
    void TearDown() override {
        for (const auto& [name, box] : BUTTON_ART)
            platform::AssetLibrary::unregisterPainter(name);
        platform::AssetLibrary::setArtFolder({});
        std::filesystem::remove_all(noArt);
        GlobalVars::gameSounds = nullptr;
        GlobalVars::soundVolume = 1;
        GlobalVars::stageScale = 1;
    }

    // A screen's handler: notes the name of the touch's target.
    twsBtn::Callback handler() {
        // The target is a weak pointer, so it has to be locked; one that has gone is noted as "?".
        return [this](const platform::Touch& t) {
            auto target = t.target.lock();
            presses.push_back(target ? target->name() : "?");
        };
    }
    std::shared_ptr<twsBtn> button(int kind = Buttons::TYPE_RECTANGLE, int fadeIn = ButtonTransitions::NONE,
                                   const std::string& label = "Onward", bool locked = false,
                                   int icon = Buttons::BUTTON_BLANK) {
        return std::make_shared<twsBtn>(icon, label, handler(), kind, fadeIn, locked);
    }
    // Names the button before it is added, as the handler's notes and clickButton go by that name.
    // Without a parent it goes straight onto the stage.
    std::shared_ptr<twsBtn> placed(const std::string& name, double x, double y,
                                   platform::Sprite* parent = nullptr) {
        auto b = button();
        b->setName(name);
        b->setPosition(x, y);
        (parent ? *parent : static_cast<platform::Sprite&>(h.stage())).addChild(b);
        return b;
    }
    // Asks the pool by the button's own sequence name, which still works after the button has been
    // destroyed.
    bool packFiled(const twsBtn& b) const {
        return TexturePack::getTexturePack(twsBtn::POOL, b.sequence()) != nullptr;
    }
};

// Follows one press through its lock: press, swallowed release, a tap that passes through, then
// the unlock and a second press.
TEST_F(ButtonTest, APressCallsTheHandlerAtOnceAndLocksTheButtonFor100ms) {
    auto b = placed("marchBtn", 300, 300);
    double pressedAt = -1;
    b->addEventListener(Event::TOUCH, [](Event&) { ADD_FAILURE() << "touches stop at the picture"; });

    h.app().queueTouch(TouchPhase::Began, 300, 300);
    // A queued touch is handled when a frame runs, so the press time is read after this step and
    // not before it.
    h.advanceFrames(1);
    pressedAt = h.app().now();
    EXPECT_EQ(presses, (std::vector<std::string>{"marchBtn"}))
        << "called at the press, target named as the button";
    EXPECT_EQ(b->buttonMovieClip->parent(), b.get());
    EXPECT_EQ(sounds->heard, (std::vector<std::string>{"stop buttonClick1", "play buttonClick1 0.700000"}));
    EXPECT_TRUE(b->isInUse);
    EXPECT_FALSE(b->touchable());
    // The movie clip counts its frames from 0, unlike the library clip: 0 is up and 1 is down.
    EXPECT_EQ(b->buttonMovieClip->currentFrame(), 1);

    h.app().queueTouch(TouchPhase::Ended, 300, 300);
    h.advanceFrames(1);
    EXPECT_EQ(presses.size(), 1u) << "the release of that touch is swallowed";

    h.tap(300, 300); // a second tap within the 100 ms
    EXPECT_EQ(presses.size(), 1u);
    EXPECT_EQ(sounds->heard.size(), 2u);
    // The first press stayed with the button. The quad got this second tap because a locked button
    // is not touchable.
    EXPECT_EQ(behindPresses, 1) << "while locked the tap reaches what lies behind";

    // The frames run so far have used part of the 100 ms, so the wait is worked out from the
    // press. The checks at 95 and 101 ms close in on the end of the lock from both sides.
    h.advance(pressedAt + 95 - h.app().now());
    EXPECT_TRUE(b->isInUse);
    h.advance(pressedAt + 101 - h.app().now());
    EXPECT_FALSE(b->isInUse);
    EXPECT_TRUE(b->touchable());
    EXPECT_EQ(b->buttonMovieClip->currentFrame(), 0);

    h.tap(300, 300);
    EXPECT_EQ(presses.size(), 2u);
    // Every accepted press adds a stop and a play, so two presses make four entries.
    EXPECT_EQ(sounds->heard.size(), 4u);
}

// The lock ends by time and not by the release, so a finger that stays down meets an unlocked
// button again. Its release on the button then counts as a second press.
TEST_F(ButtonTest, AFingerHeldPastTheLockPressesAgainWhenReleasedOnTheButton) {
    auto b = placed("holdBtn", 300, 300);
    h.app().queueTouch(TouchPhase::Began, 300, 300);
    h.advanceFrames(1);
    h.advance(120);
    EXPECT_EQ(b->buttonMovieClip->currentFrame(), 0) << "the up look returns while the finger stays down";

    // Still within the 200 by 60 picture around (300, 300), so the move brings back the down look.
    h.app().queueTouch(TouchPhase::Moved, 310, 305);
    h.advanceFrames(1);
    EXPECT_EQ(b->buttonMovieClip->currentFrame(), 1);
    h.app().queueTouch(TouchPhase::Ended, 310, 305);
    h.advanceFrames(1);
    EXPECT_EQ(presses.size(), 2u);

    // Outlasts the 100 ms lock, so that the next touch finds the button ready.
    h.advance(120);
    h.app().queueTouch(TouchPhase::Began, 300, 300);
    h.advanceFrames(1);
    h.advance(120);
    // Both moves arrive in one frame, first on the button and then far off it; the up look must be
    // what remains.
    h.app().queueTouch(TouchPhase::Moved, 305, 300);
    h.app().queueTouch(TouchPhase::Moved, 600, 600);
    h.advanceFrames(1);
    EXPECT_EQ(b->buttonMovieClip->currentFrame(), 0) << "moved off the button";
    h.app().queueTouch(TouchPhase::Ended, 600, 600);
    h.advanceFrames(1);
    // Two came from the first finger and the third from the second finger's press; its release
    // added none.
    EXPECT_EQ(presses.size(), 3u) << "a release off the button calls nothing";
}

TEST_F(ButtonTest, APressTheScreenIgnoresStillClicksAndLocks) {
    auto b = std::make_shared<twsBtn>(
        Buttons::BUTTON_BLANK, "Later",
        [&](const platform::Touch& t) {
            // The touch's target is the picture inside the button, so its parent is the button
            // itself. Its alpha of 0.5 makes this handler return without taking the press.
            if (t.target.lock()->parent()->alpha() < 1) return;
            presses.push_back("taken");
        },
        Buttons::TYPE_RECTANGLE, ButtonTransitions::NONE);
    b->setName("dimBtn");
    b->setAlpha(0.5);
    b->setPosition(300, 300);
    h.stage().addChild(b);
    EXPECT_TRUE(h.clickButton("dimBtn"));
    EXPECT_TRUE(presses.empty());
    // The stop and the play of one click, made although the handler did nothing.
    EXPECT_EQ(sounds->heard.size(), 2u);
    EXPECT_TRUE(b->isInUse);
}

TEST_F(ButtonTest, EachKindDrawsItsClipWithLabelIconAndPadlock) {
    auto locked = button(Buttons::TYPE_ROUND, ButtonTransitions::NONE, "Ship", true, Buttons::BUTTON_SHIP);
    // A reference to the shared record and not a copy: after the next round button is drawn, the
    // same name shows that button's state.
    const auto& round = *looks["buttonRound"];
    EXPECT_TRUE(round.padlock);
    EXPECT_TRUE(locked->isLocked);
    EXPECT_EQ(round.icon, Buttons::BUTTON_SHIP);
    EXPECT_TRUE(round.labelShown);
    EXPECT_EQ(round.label, "Ship");
    // Half of the 180 unit art, which moves its middle onto the button's origin.
    EXPECT_EQ(locked->buttonMovieClip->x(), -90);
    EXPECT_EQ(locked->buttonMovieClip->y(), -90);

    auto open = button(Buttons::TYPE_ROUND, ButtonTransitions::NONE, "", false, Buttons::BUTTON_MAP);
    EXPECT_FALSE(round.padlock);
    EXPECT_FALSE(open->isLocked);
    EXPECT_FALSE(round.labelShown) << "an empty label hides the field";

    for (int kind : {Buttons::TYPE_RECTANGLE, Buttons::TYPE_INVISIBLE, Buttons::TYPE_ADVENTURE,
                     Buttons::TYPE_NOBLE_DEED}) {
        SCOPED_TRACE(kind);
        auto b = button(kind, ButtonTransitions::NONE, "Choice " + std::to_string(kind));
        // The label differs for each kind, so a record left by an earlier button could not pass
        // this check. The buttons are not on the stage: the picture is drawn on construction.
        EXPECT_EQ(looks[twsBtn::clipNameFor(kind)]->label, "Choice " + std::to_string(kind));
        // Centred on the button's origin; two frames, up first.
        Rect art = BUTTON_ART.at(twsBtn::clipNameFor(kind));
        Rect bounds = b->getBounds(b.get());
        EXPECT_NEAR(bounds.x + bounds.width / 2, 0, 0.5);
        EXPECT_NEAR(bounds.y + bounds.height / 2, 0, 0.5);
        // The picture has a margin of 2 pixels on each side, so art 200 wide gives 204.
        EXPECT_EQ(bounds.width, art.width + 4);
        EXPECT_EQ(b->buttonMovieClip->numFrames(), 2);
        EXPECT_EQ(b->buttonMovieClip->currentFrame(), 0);
        EXPECT_TRUE(b->buttonMovieClip->touchable());
    }
}

TEST_F(ButtonTest, TheArtIsDrawnForAStage800UnitsWide) {
    GlobalVars::stageScale = 1.28;
    auto b = button(Buttons::TYPE_RECTANGLE);
    // 200 * 1.28 is 256. The height of 60 * 1.28 is 76.8, which takes 77 whole pixels; the margin
    // of 4 is added after scaling and does not grow with it.
    EXPECT_EQ(b->buttonMovieClip->width(), 256 + 4);
    EXPECT_EQ(b->buttonMovieClip->height(), 77 + 4);
}

TEST_F(ButtonTest, EveryButtonHasAPictureOfItsOwn) {
    // Both have the same looks, so a shared sequence or texture would show here.
    auto a = button(), b = button();
    EXPECT_NE(a->sequence(), b->sequence());
    EXPECT_EQ(a->sequence(), "twsBtn_2_" + std::to_string(a->buttonNumber));
    EXPECT_GE(a->buttonNumber, 100);
    EXPECT_LE(a->buttonNumber, 999999);
    EXPECT_EQ(a->name(), "twsBtn");
    EXPECT_TRUE(packFiled(*a));
    EXPECT_TRUE(packFiled(*b));
    // Compares the pixel storage and not the content, which is the same for both.
    EXPECT_NE(a->buttonMovieClip->texture()->data(), b->buttonMovieClip->texture()->data());
    EXPECT_EQ(a->texPackName, "ButtonSprites");
}

TEST_F(ButtonTest, BounceInFromLargeAndFaintToItsOwnScale) {
    auto calm = button(Buttons::TYPE_RECTANGLE, ButtonTransitions::FADE_IN);
    h.stage().addChild(calm);
    EXPECT_EQ(calm->scaleX(), 1);
    EXPECT_EQ(calm->alpha(), 1);

    auto b = button(Buttons::TYPE_RECTANGLE, ButtonTransitions::BOUNCE_IN);
    // Set before the button is added, because the bounce begins on arrival and returns to the
    // scale it finds then. It starts at 1.3 times that: 2 * 1.3 = 2.6.
    b->setScale(2);
    h.stage().addChild(b);
    EXPECT_DOUBLE_EQ(b->scaleX(), 2.6);
    EXPECT_DOUBLE_EQ(b->scaleY(), 2.6);
    EXPECT_DOUBLE_EQ(b->alpha(), 0.33);
    EXPECT_EQ(b->originalScaleX, 2);

    const double start = h.app().now();
    // 10 lies above every scale of the bounce, so the first frame replaces it; -1 means that full
    // opacity has not been seen yet.
    double lowest = 10, opaqueAt = -1;
    while (h.app().now() - start < 600) {
        h.advanceFrames(1);
        lowest = std::min(lowest, b->scaleX());
        if (opaqueAt < 0 && b->alpha() >= 1) opaqueAt = h.app().now() - start;
    }
    EXPECT_LT(lowest, 2) << "overshoots its scale";
    EXPECT_DOUBLE_EQ(b->scaleX(), 2);
    EXPECT_DOUBLE_EQ(b->scaleY(), 2);
    EXPECT_GT(opaqueAt, 200);
    // The fade takes 250 ms; the extra 17 allow for seeing its end one frame late.
    EXPECT_LE(opaqueAt, 250 + 17);

    // Only the first arrival bounces.
    b->setScale(1);
    b->setAlpha(1);
    h.stage().addChild(b); // moved to the top, not re-added
    EXPECT_EQ(b->scaleX(), 1);
}

// Removes a panel while one of its buttons is still locked and its finger still down, the moment
// when a timer or touch could reach a destroyed button.
TEST_F(ButtonTest, LeavingTheStageWithItsPanelDestroysTheButtonAndFreesItsPicture) {
    auto panel = h.stage().addChild(std::make_shared<platform::Sprite>());
    auto yes = placed("yesBtn", 300, 300, panel.get());
    auto no = placed("noBtn", 600, 300, panel.get());
    auto elsewhere = placed("mapBtn", 300, 600);
    // Taken now, as the button's pack is no longer filed once the panel has gone.
    auto picture = yes->buttonMovieClip->texture();

    h.app().queueTouch(TouchPhase::Began, 300, 300);
    h.advanceFrames(1);
    ASSERT_TRUE(yes->isInUse);

    panel->removeFromParent();
    for (const auto& b : {yes, no}) {
        EXPECT_TRUE(b->destroyed());
        EXPECT_TRUE(b->isDisposed());
        EXPECT_EQ(b->parent(), nullptr);
        EXPECT_FALSE(packFiled(*b));
    }
    EXPECT_EQ(panel->numChildren(), 0);
    // Kept for a button to come with the same looks, until its pool goes.
    EXPECT_FALSE(picture->disposed());
    EXPECT_TRUE(packFiled(*elsewhere));

    h.advance(200); // the lock's end finds nothing to do
    // The flag stays as it was at the moment of destruction, which shows that the unlock did not
    // touch the button.
    EXPECT_TRUE(yes->isInUse);
    h.app().queueTouch(TouchPhase::Ended, 300, 300);
    h.advanceFrames(1);
    // The count is still the one from the press; the late release called nothing.
    EXPECT_EQ(presses.size(), 1u);

    // Put back, the panel shows nothing: it builds new buttons.
    h.stage().addChild(panel);
    EXPECT_EQ(panel->numChildren(), 0);
}

TEST_F(ButtonTest, AButtonWhosePoolWasFreedLeavesANewerButtonsPictureAlone) {
    auto old = placed("oldBtn", 300, 300);
    // Frees every pack of the pool while the old button is still on the stage.
    TexturePack::deleteTexturePack(twsBtn::POOL); // a navigation
    EXPECT_FALSE(packFiled(*old));
    auto newer = placed("newBtn", 600, 300);
    // A button removes its pack by sequence name, so a repeated name would let the old button take
    // the newer one's picture along.
    EXPECT_NE(newer->sequence(), old->sequence());
    old->removeFromParent();
    EXPECT_TRUE(old->destroyed());
    EXPECT_TRUE(packFiled(*newer));
    EXPECT_TRUE(h.clickButton("newBtn"));
    EXPECT_EQ(presses, (std::vector<std::string>{"newBtn"}));
}

// Our own art for the round button: at the stage scale of 1.28 its disc sits
// on the button's origin, and the padlock and label show in the picture.
TEST_F(ButtonTest, TheRoundButtonOfOurArtCentresItsDiscAndShowsPadlockAndLabel) {
    platform::AssetLibrary::unregisterPainter("buttonRound");
    platform::AssetLibrary::setArtFolder({});
    GlobalVars::stageScale = 1.28;
    auto locked = button(Buttons::TYPE_ROUND, ButtonTransitions::NONE, "Map", true, Buttons::BUTTON_MAP);
    auto open = button(Buttons::TYPE_ROUND, ButtonTransitions::NONE, "", false, Buttons::BUTTON_MAP);
    const auto& picture = *locked->buttonMovieClip;
    EXPECT_EQ(picture.width(), 180);
    EXPECT_EQ(picture.height(), 180);
    // The top eight bits are the alpha, so this asks for a fully opaque pixel at the middle of the
    // 180 by 180 picture.
    EXPECT_EQ(picture.texture()->pixelAt(90, 90) >> 24, 0xFFu) << "the disc under the origin";

    // True as soon as one pixel in the rectangle differs between the two buttons. They share kind
    // and icon, so a difference comes from the padlock or the label.
    auto differs = [&](Rect r) {
        for (int y = int(r.y); y < int(r.bottom()); ++y)
            for (int x = int(r.x); x < int(r.right()); ++x)
                if (locked->buttonMovieClip->texture()->pixelAt(x, y) !=
                    open->buttonMovieClip->texture()->pixelAt(x, y))
                    return true;
        return false;
    };
    // A 24 pixel square around the padlock: 27 * 1.28 = 34.56 right and 30.72 below the centre,
    // cut to whole pixels as columns 112 to 135 and rows 108 to 131.
    EXPECT_TRUE(differs({90 + 27 * 1.28 - 12, 90 + 24 * 1.28 - 12, 24, 24})) << "the padlock";
    EXPECT_TRUE(differs({20, 90 + 43 * 1.28, 140, 30})) << "the label";
    // The counter-check: if the pictures differed everywhere, the two checks above would prove
    // nothing.
    EXPECT_FALSE(differs({70, 70, 10, 10})) << "the same icon";
}

// A button made after one has gone takes the picture kept for exactly its
// looks; any change in what the picture is drawn from draws it anew.
TEST_F(ButtonTest, AKeptPictureServesOnlyAButtonWithTheSameLooks) {
    struct Case {
        const char* what;
        int kind;
        std::string label;
        bool locked;
        int icon;
        double scale;
        bool reused;
    };
    const std::vector<Case> cases = {
        {"the same looks", Buttons::TYPE_ROUND, "Hold", false, Buttons::BUTTON_BACK, 1, true},
        {"another label", Buttons::TYPE_ROUND, "Charge", false, Buttons::BUTTON_BACK, 1, false},
        {"a label one letter longer", Buttons::TYPE_ROUND, "Holds", false, Buttons::BUTTON_BACK, 1, false},
        {"another icon", Buttons::TYPE_ROUND, "Hold", false, Buttons::BUTTON_YES, 1, false},
        {"the padlock", Buttons::TYPE_ROUND, "Hold", true, Buttons::BUTTON_BACK, 1, false},
        {"another kind", Buttons::TYPE_RECTANGLE, "Hold", false, Buttons::BUTTON_BACK, 1, false},
        {"another scale", Buttons::TYPE_ROUND, "Hold", false, Buttons::BUTTON_BACK, 1.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with an empty pool, or a picture kept from an earlier case could serve
        // this one.
        TexturePack::deleteTexturePack(twsBtn::POOL);
        GlobalVars::stageScale = 1;
        auto first =
            button(Buttons::TYPE_ROUND, ButtonTransitions::NONE, "Hold", false, Buttons::BUTTON_BACK);
        h.stage().addChild(first);
        auto firstPicture = first->buttonMovieClip->texture();
        // Leaving the stage destroys the button and makes its picture free to reuse; a button that
        // is still alive keeps its own.
        first->removeFromParent();

        GlobalVars::stageScale = c.scale;
        // The counter runs on across cases and tests, so the difference is what counts: 0 for a
        // reused picture, 1 for a new one.
        const long long drawnBefore = GameAssets::packsDrawnOnTheSpot(twsBtn::POOL);
        auto& look = *looks[twsBtn::clipNameFor(c.kind)];
        // Cleared in place, so the painter still writes to the same record and nothing from the
        // first button remains in it.
        look = {};
        auto next = button(c.kind, ButtonTransitions::NONE, c.label, c.locked, c.icon);
        h.stage().addChild(next);
        EXPECT_TRUE(packFiled(*next));
        EXPECT_EQ(next->buttonMovieClip->texture() == firstPicture, c.reused);
        EXPECT_EQ(GameAssets::packsDrawnOnTheSpot(twsBtn::POOL) - drawnBefore, c.reused ? 0 : 1);
        if (!c.reused) {
            // Drawn from the clip as it now stands.
            EXPECT_EQ(look.label, c.label);
            // The padlock and icon are compared for the round kind alone; the label is compared
            // for both kinds.
            if (c.kind == Buttons::TYPE_ROUND) {
                EXPECT_EQ(look.padlock, c.locked);
                EXPECT_EQ(look.icon, c.icon);
            }
        }
        next->removeFromParent();
    }
}

// One kept picture faces two buttons with its looks, so it can serve one of them at most. Removing
// that button must leave the other's picture usable.
TEST_F(ButtonTest, TwoLiveButtonsWithTheSameLooksNeverShareAPicture) {
    auto gone = placed("goneBtn", 300, 300);
    gone->removeFromParent();
    auto a = placed("aBtn", 300, 300), b = placed("bBtn", 600, 300);
    EXPECT_NE(a->buttonMovieClip->texture()->data(), b->buttonMovieClip->texture()->data());
    a->removeFromParent();
    EXPECT_FALSE(b->buttonMovieClip->texture()->disposed());
    EXPECT_TRUE(h.clickButton("bBtn"));
    EXPECT_EQ(presses, (std::vector<std::string>{"bBtn"}));
}

TEST_F(ButtonTest, KeptPicturesAreFewAndGoWithTheirPool) {
    std::vector<platform::TexturePtr> pictures;
    // Five more than may be kept, each with its own label so that none can reuse an earlier
    // picture.
    for (std::size_t i = 0; i < twsBtn::PICTURES_KEPT + 5; ++i) {
        auto b = button(Buttons::TYPE_RECTANGLE, ButtonTransitions::NONE, "Order " + std::to_string(i));
        h.stage().addChild(b);
        pictures.push_back(b->buttonMovieClip->texture());
        b->removeFromParent();
    }
    std::size_t live = 0;
    for (const auto& p : pictures)
        live += !p->disposed();
    // Each picture still alive adds one to the count, and the five oldest have been disposed of.
    EXPECT_EQ(live, twsBtn::PICTURES_KEPT);
    EXPECT_TRUE(pictures.front()->disposed()) << "the oldest go first";
    EXPECT_FALSE(pictures.back()->disposed());

    TexturePack::deleteTexturePack(twsBtn::POOL); // a navigation
    for (const auto& p : pictures)
        EXPECT_TRUE(p->disposed());
    // A button after it draws its own picture again.
    const long long drawnBefore = GameAssets::packsDrawnOnTheSpot(twsBtn::POOL);
    auto again = button(Buttons::TYPE_RECTANGLE, ButtonTransitions::NONE, "Order 0");
    // "Order 0" was drawn before, but its picture is gone, so the count goes up by one.
    EXPECT_EQ(GameAssets::packsDrawnOnTheSpot(twsBtn::POOL) - drawnBefore, 1);
    EXPECT_FALSE(again->buttonMovieClip->texture()->disposed());
}
