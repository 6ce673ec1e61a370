/*
 * Drives the display tree from outside: adding and removing objects, transforms, hit tests,
 * touches, keys, frame events, movie clips and drawing. Tests of geometry or plain events build a
 * bare Sprite or Stage, while those that need input, passing time or a viewport use a GameHarness.
 * Input queued on the app is handled when a frame is advanced, so the checks come after
 * advanceFrames or a harness helper such as tap. Drawing is judged by rendering the stage to
 * pixels and reading single points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/backend/StageDrawing.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/GameHarness.h"

using namespace platform;
using testsupport::GameHarness;

namespace {
// Takes rows to be 1024 pixels wide, so (75, 75) is element 75 * 1024 + 75 = 76875. The mask drops
// the top byte, which lets callers compare plain RGB values. Nothing checks that x and y lie
// inside the picture.
std::uint32_t pixelAt(const std::vector<std::uint32_t>& px, int x, int y) {
    return px[y * 1024 + x] & 0xFFFFFF;
}
} // namespace

TEST(DisplayTree, RemovingAContainerTellsAGrandchildItLeftTheStage) {
    GameHarness h;
    auto outer = h.stage().addChild(std::make_shared<Sprite>());
    auto inner = outer->addChild(std::make_shared<Sprite>());
    auto leaf = inner->addChild(std::make_shared<Quad>(10, 10));
    std::vector<std::string> seen;
    // The listeners go on when the leaf is already on the stage, so the first adding is not in the
    // list.
    leaf->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { seen.push_back("leaf-removed"); });
    leaf->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { seen.push_back("leaf-added"); });
    outer->removeFromParent();
    EXPECT_FALSE(leaf->onStage());
    h.stage().addChild(outer);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf-removed", "leaf-added"}));
}

TEST(DisplayTree, DisposingWithRemovalEndsTheSubtreesLifetime) {
    GameHarness h;
    auto box = h.stage().addChild(std::make_shared<Sprite>());
    auto child = box->addChild(std::make_shared<Quad>(5, 5));
    LifeToken token = child->lifeToken();
    // The local pointer still holds the child, so its destructor has not run when the checks
    // follow: it is the disposal itself that ends the token, and it must reach the children of the
    // removed object.
    box->removeFromParent(true);
    EXPECT_TRUE(child->isDisposed());
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(box->numChildren(), 0);
}

TEST(DisplayTree, AddingAChildThatHasAParentMovesIt) {
    Sprite a, b;
    auto q = std::make_shared<Quad>(1, 1);
    a.addChild(q);
    auto other = a.addChild(std::make_shared<Quad>(1, 1));
    a.addChild(q); // again: to the top
    // Two children, so index 1 is the top. Adding q a second time must move it there, without a
    // second entry for it.
    EXPECT_EQ(a.getChildIndex(q.get()), 1);
    b.addChild(q);
    EXPECT_EQ(a.numChildren(), 1);
    EXPECT_EQ(q->parent(), &b);
    (void)other;
}

TEST(DisplayTree, RaisingToTopChangesDrawingOrder) {
    GameHarness h;
    auto red = h.stage().addChild(std::make_shared<Quad>(100, 100, 0xFF0000));
    auto blue = h.stage().addChild(std::make_shared<Quad>(100, 100, 0x0000FF));
    blue->setPosition(50, 50);
    auto before = renderStageToPixels(h.stage(), h.app().viewport());
    // The red square covers 0 to 100 and the blue one 50 to 150, so (75, 75) lies in both and
    // shows whichever is drawn last.
    EXPECT_EQ(pixelAt(before, 75, 75), 0x0000FFu);
    h.stage().setChildIndex(red.get(), h.stage().numChildren() - 1);
    auto after = renderStageToPixels(h.stage(), h.app().viewport());
    EXPECT_EQ(pixelAt(after, 75, 75), 0xFF0000u);
}

TEST(DisplayTree, WalkingChildrenSurvivesRemovalDuringTheWalk) {
    Sprite parent;
    for (int i = 0; i < 5; ++i)
        parent.addChild(std::make_shared<Quad>(1, 1))->setName("q" + std::to_string(i));
    int visited = 0;
    // The walk goes over a snapshot, not the live list. The first pass empties the parent, and the
    // other four must still find their pointers valid; a walk over the live list would lose its
    // place there.
    for (auto& c : parent.childrenSnapshot()) {
        ++visited;
        parent.removeChildren(); // everything, while walking
        EXPECT_NE(c, nullptr);
    }
    EXPECT_EQ(visited, 5);
    EXPECT_EQ(parent.numChildren(), 0);
}

TEST(DisplayTree, TransformsPivotsAndBounds) {
    Sprite root;
    auto box = root.addChild(std::make_shared<Sprite>());
    box->setPosition(100, 50);
    box->setScale(2);
    auto q = box->addChild(std::make_shared<Quad>(10, 20));
    q->setPivotX(5);
    q->setPivotY(10);
    // The pivot puts the quad at -5 to 5 by -10 to 10 around its position. The box's scale of 2
    // makes that -10 to 10 by -20 to 20, and its position (100, 50) moves the corner to (90, 30),
    // with size 20 by 40.
    Rect b = q->getBounds(&root);
    EXPECT_DOUBLE_EQ(b.x, 90);
    EXPECT_DOUBLE_EQ(b.y, 30);
    EXPECT_DOUBLE_EQ(b.width, 20);
    EXPECT_DOUBLE_EQ(b.height, 40);
    q->setRotation(std::numbers::pi / 2);
    // Measured in the box's own space, so its scale and position drop out. The quarter turn swaps
    // the sides: 20 wide, from -10 to 10. The sine and cosine are inexact, hence the tolerance.
    b = q->getBounds(box.get());
    EXPECT_NEAR(b.x, -10, 1e-9);
    EXPECT_NEAR(b.width, 20, 1e-9);
    Point g = q->localToGlobal({5, 10}); // the pivot sits on the parent's origin
    EXPECT_NEAR(g.x, 100, 1e-9);
    EXPECT_NEAR(g.y, 50, 1e-9);
    Point back = q->globalToLocal(g);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 10, 1e-9);
    q->setRotation(0);
    q->setWidth(30); // size in the parent's space, through the scale
    EXPECT_NEAR(q->width(), 30, 1e-9);
    // 30 over the quad's own width of 10 gives 3. The box's scale of 2 has no part in it, as the
    // width is measured inside the box.
    EXPECT_NEAR(q->scaleX(), 3, 1e-9);
}

namespace {
// One row of the hit table: the picture's state, whether it gets a pixel test, the point touched
// on the stage, and whether the picture must be what is hit.
struct HitCase {
    const char* label;
    bool visible, touchable;
    double alpha;
    bool pixelTest;
    double x, y;
    bool hits;
};
} // namespace

TEST(DisplayTree, HitTesting) {
    const HitCase cases[] = {
        {"plain hit", true, true, 1, false, 15, 15, true},
        {"outside", true, true, 1, false, 40, 40, false},
        {"invisible", false, true, 1, false, 15, 15, false},
        {"untouchable", true, false, 1, false, 15, 15, false},
        {"alpha 0 still hits", true, true, 0, false, 15, 15, true},
        {"pixel test, opaque pixel at alpha 0", true, true, 0, true, 12, 12, true},
        {"pixel test, transparent pixel", true, true, 1, true, 28, 28, false},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.label);
        Stage stage;
        // 20×20 picture: opaque left half, transparent right half.
        std::vector<std::uint32_t> px(400);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                px[y * 20 + x] = x < 10 ? 0xFF336699u : 0;
        auto img = stage.addChild(std::make_shared<Image>(Texture::fromPixels(20, 20, px)));
        // The picture now covers 10 to 30 on both axes. Point (12, 12) is its pixel (2, 2), in the
        // opaque half; (28, 28) is pixel (18, 18), in the clear half; (40, 40) is outside.
        img->setPosition(10, 10);
        img->setVisible(c.visible);
        img->setTouchable(c.touchable);
        img->setAlpha(c.alpha);
        // The pixel test reads the texture's alpha, not the object's, which is why the row with
        // object alpha 0 still hits.
        if (c.pixelTest)
            img->setHitTest([](const Image& i, Point p) { return i.texture()->alphaAt(p.x, p.y) > 0; });
        DisplayObject* hit = stage.hitTest({c.x, c.y});
        // A miss can give the stage instead of null, so the check asks just whether the picture
        // was hit.
        EXPECT_EQ(hit == img.get(), c.hits);
    }
}

TEST(DisplayTree, HitTestFollowsRotationAndPivot) {
    Stage stage;
    auto q = stage.addChild(std::make_shared<Quad>(100, 10));
    q->setPivotX(50);
    q->setPivotY(5);
    q->setPosition(200, 200);
    // Around its pivot the quad covers 150 to 250 by 195 to 205. After the quarter turn it covers
    // 195 to 205 by 150 to 250, so the same point misses and (200, 240) hits.
    EXPECT_EQ(stage.hitTest({240, 200}), q.get());
    q->setRotation(std::numbers::pi / 2); // now tall and thin
    EXPECT_NE(stage.hitTest({240, 200}), q.get());
    EXPECT_EQ(stage.hitTest({200, 240}), q.get());
}

TEST(DisplayTree, AnObjectFlattenedToNothingTakesNoHitNorDoesItsSubtree) {
    // A 100×100 square at (100, 100), in a box in a frame; one of them is
    // flattened. A quad beneath everything shows where the touch goes instead.
    struct Case {
        // The scale factors for each level; a 0 flattens that level along one axis or both.
        const char* label;
        double frameX, frameY, boxX, boxY, squareX, squareY;
    } cases[] = {
        {"the square at scale 0", 1, 1, 1, 1, 0, 0},      {"the square flat in x only", 1, 1, 1, 1, 0, 1},
        {"the square flat in y only", 1, 1, 1, 1, 1, 0},  {"its parent at scale 0", 1, 1, 0, 0, 1, 1},
        {"its grandparent at scale 0", 0, 0, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Stage stage;
        auto beneath = stage.addChild(std::make_shared<Quad>(1024, 768));
        auto frame = stage.addChild(std::make_shared<Sprite>());
        auto box = frame->addChild(std::make_shared<Sprite>());
        auto square = box->addChild(std::make_shared<Quad>(100, 100));
        frame->setPosition(50, 50);
        box->setPosition(50, 50);
        frame->setScaleX(c.frameX);
        frame->setScaleY(c.frameY);
        box->setScaleX(c.boxX);
        box->setScaleY(c.boxY);
        square->setScaleX(c.squareX);
        square->setScaleY(c.squareY);
        // The flattened object's origin, where a translation alone would put it.
        for (Point p : {Point{100, 100}, Point{101, 101}, Point{150, 150}})
            EXPECT_EQ(stage.hitTest(p), beneath.get()) << p.x << "," << p.y;
        // Were stage coordinates taken as the square's own, (1, 1) would fall inside its 100 by
        // 100.
        EXPECT_NE(stage.hitTest({1, 1}), square.get());

        // Scaling to 0 must not lose anything for good: at scale 1 the square covers 100 to 200
        // again.
        frame->setScale(1);
        box->setScale(1);
        square->setScale(1);
        EXPECT_EQ(stage.hitTest({150, 150}), square.get()) << "grown again, it takes hits";
    }
}

TEST(DisplayTree, ATouchStaysWithTheObjectWhereItBegan) {
    GameHarness h;
    auto a = h.stage().addChild(std::make_shared<Quad>(100, 100));
    auto b = h.stage().addChild(std::make_shared<Quad>(100, 100));
    a->setName("a");
    b->setName("b");
    b->setX(200);
    std::vector<std::string> log;
    auto record = [&](const char* who) {
        // `who` is copied because it is a parameter of `record` and is gone once the listener has
        // been returned. The log outlives the dispatches, so a reference will do for it.
        return [&, who](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            for (const Touch& t : te.touches()) {
                // The touch holds its target weakly, so the lock comes back empty if the object
                // has gone; the log then shows "?".
                auto target = t.target.lock();
                log.push_back(std::string(who) + ":" + std::to_string(int(t.phase)) + ":" +
                              (target ? target->name() : "?"));
            }
        };
    };
    a->addEventListener(Event::TOUCH, record("a"));
    b->addEventListener(Event::TOUCH, record("b"));
    h.app().queueTouch(TouchPhase::Began, 50, 50);
    h.app().queueTouch(TouchPhase::Moved, 250, 50);
    h.app().queueTouch(TouchPhase::Ended, 250, 50);
    h.advanceFrames(1);
    const std::string began = std::to_string(int(TouchPhase::Began)),
                      moved = std::to_string(int(TouchPhase::Moved)),
                      ended = std::to_string(int(TouchPhase::Ended));
    // At x 250 the pointer is over b, which spans 200 to 300, yet the move and the end still go to
    // a, and b hears nothing. All three phases arrive in order from a single frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:" + began + ":a", "a:" + moved + ":a", "a:" + ended + ":a"}));
}

TEST(DisplayTree, TouchesBubbleToTheStageAndCanBeStopped) {
    GameHarness h;
    auto box = h.stage().addChild(std::make_shared<Sprite>());
    auto q = box->addChild(std::make_shared<Quad>(50, 50));
    int stageSeen = 0, boxSeen = 0;
    h.stage().addEventListener(Event::TOUCH, [&](Event&) { ++stageSeen; });
    auto stopId = box->addEventListener(Event::TOUCH, [&](Event& e) {
        ++boxSeen;
        e.stopPropagation();
    });
    h.tap(10, 10);
    // One tap makes two TOUCH events, so the counts in this test go up in steps of two.
    EXPECT_EQ(boxSeen, 2);
    EXPECT_EQ(stageSeen, 0);
    // With the stopping listener taken off by its id, the next tap climbs from the quad through
    // the box to the stage.
    box->removeEventListener(Event::TOUCH, stopId);
    h.tap(10, 10);
    EXPECT_EQ(stageSeen, 2);
    h.tap(500, 500); // nothing there: the stage itself is the target
    EXPECT_EQ(stageSeen, 4);
}

TEST(DisplayTree, HoverTellsTheOldTargetWhenThePointerLeaves) {
    GameHarness h;
    auto a = h.stage().addChild(std::make_shared<Quad>(100, 100));
    int aHover = 0, aLeft = 0;
    a->addEventListener(Event::TOUCH, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        // getTouch gives null when the event has no hovering touch on `a`. The second move lands
        // off the quad, and the event telling `a` about that ends up in the else branch.
        if (te.getTouch(a.get(), TouchPhase::Hover)) {
            ++aHover;
        } else {
            ++aLeft;
        }
    });
    h.app().queueMouseMove(50, 50, false);
    h.app().queueMouseMove(500, 500, false);
    h.advanceFrames(1);
    EXPECT_EQ(aHover, 1);
    EXPECT_EQ(aLeft, 1);
}

TEST(DisplayTree, BubblingCustomEventsCarryTheirPayload) {
    Sprite root;
    auto child = root.addChild(std::make_shared<Sprite>());
    int got = 0;
    // any_cast throws unless the payload is exactly an int, so the sender's type and this one must
    // agree.
    root.addEventListener("loaded", [&](Event& e) { got = std::any_cast<int>(e.data()); });
    child->dispatchEventWith("loaded", true, 42);
    EXPECT_EQ(got, 42);
    child->dispatchEventWith("loaded", false, 7); // does not bubble
    EXPECT_EQ(got, 42);
    root.removeEventListeners();
    EXPECT_FALSE(root.hasEventListener("loaded"));
}

TEST(DisplayTree, EnterFrameRunsOnStageOnlyInRegistrationOrder) {
    GameHarness h;
    auto first = std::make_shared<Sprite>();
    auto second = std::make_shared<Sprite>();
    std::vector<std::string> order;
    second->addEventListener(Event::ENTER_FRAME, [&](Event&) { order.push_back("second"); });
    first->addEventListener(Event::ENTER_FRAME, [&](Event&) { order.push_back("first"); });
    h.advanceFrames(1);
    EXPECT_TRUE(order.empty());
    h.stage().addChild(first);
    h.stage().addChild(second);
    h.advanceFrames(1);
    // `second` registered its listener first but joined the stage last. The order follows
    // registration, not the place in the tree.
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

TEST(DisplayTree, KeysAndWheelReachTheStage) {
    GameHarness h;
    int lastKey = 0;
    double wheel = 0;
    h.stage().addEventListener(Event::KEY_DOWN, [&](Event& e) {
        auto& ke = static_cast<KeyboardEvent&>(e);
        lastKey = ke.keyCode();
        // The full screen check below rests on this call: the key reaches the listener first, and
        // the app must then leave the mode alone.
        ke.preventDefault();
    });
    h.stage().addEventListener(Event::MOUSE_WHEEL,
                               [&](Event& e) { wheel = static_cast<WheelEvent&>(e).delta(); });
    h.app().setFullScreen(true);
    h.key(KeyboardEvent::ESCAPE);
    EXPECT_EQ(lastKey, KeyboardEvent::ESCAPE);
    EXPECT_TRUE(h.app().isFullScreen()) << "the game kept Escape for itself";
    h.app().queueWheel(-3, 10, 10);
    h.advanceFrames(1);
    EXPECT_EQ(wheel, -3);
}

TEST(ScreenFitting, WideWindowsShowMoreStage) {
    Viewport v = Viewport::fit(1366, 768);
    EXPECT_DOUBLE_EQ(v.scale, 1);
    // At scale 1 the window is 1366 - 1024 = 342 wider than the stage. Half of that, 171, shows on
    // each side, so the screen runs from -171 to 1024 + 171 = 1195.
    EXPECT_DOUBLE_EQ(v.screenWidthInStage(), 1366);
    EXPECT_DOUBLE_EQ(v.screenLeft(), -171);
    EXPECT_DOUBLE_EQ(v.screenRight(), 1195);
    Viewport big = Viewport::fit(2048, 1536);
    EXPECT_DOUBLE_EQ(big.scale, 2);
    Point p = big.windowToStage({1024, 768});
    EXPECT_DOUBLE_EQ(p.x, 512);
    EXPECT_DOUBLE_EQ(p.y, 384);
}

TEST(Harness, ClickButtonUsesTheRealHitTest) {
    GameHarness h;
    auto button = h.stage().addChild(std::make_shared<Quad>(80, 40));
    button->setName("okButton");
    button->setPosition(300, 300);
    int clicks = 0;
    button->addEventListener(Event::TOUCH, [&](Event& e) {
        // Counting the Ended phase alone makes one click of the several touch events a press
        // gives.
        if (static_cast<TouchEvent&>(e).getTouch(button.get(), TouchPhase::Ended)) ++clicks;
    });
    EXPECT_TRUE(h.clickButton("okButton"));
    EXPECT_EQ(clicks, 1);
    // Added last, the cover lies over the button, so a hit test at the button finds the cover. An
    // unknown name gives false as well, like a hidden button.
    auto cover = h.stage().addChild(std::make_shared<Quad>(1024, 768));
    EXPECT_FALSE(h.clickButton("okButton")) << "covered by another object";
    cover->removeFromParent();
    button->setVisible(false);
    EXPECT_FALSE(h.clickButton("okButton"));
    EXPECT_FALSE(h.clickButton("noSuchButton"));
}

TEST(DisplayTree, MovieClipsMoveOnlyWithTheJugglerAndReportTheirEnd) {
    GameHarness h;
    std::vector<TexturePtr> frames;
    for (int i = 0; i < 4; ++i)
        frames.push_back(Texture::solid(8, 8, 0xFF000000u | (i * 40)));
    auto clip = h.stage().addChild(std::make_shared<MovieClip>(frames, 12));
    clip->setLoop(false);
    int completes = 0;
    clip->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
    // A full second passes with the clip on the stage: being there does not move it, only the
    // juggler does.
    h.advance(1000);
    EXPECT_EQ(clip->currentFrame(), 0) << "not on the juggler yet";
    h.app().juggler().add(clip);
    h.advance(250); // 3 frames at 12 fps
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(completes, 0);
    // The fourth frame is reached at 250 ms and lasts until 333 ms. At 350 ms it has run out, so
    // COMPLETE comes now and not on reaching that frame. Without looping, the clip stays on frame
    // 3 and reports its end once.
    h.advance(100);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(clip->isPlaying());
    h.advance(500);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST(DisplayTree, ClipRectanglesLimitDrawingAndHits) {
    GameHarness h;
    auto window = h.stage().addChild(std::make_shared<Sprite>());
    window->setClipRect(Rect{0, 0, 100, 100});
    auto big = window->addChild(std::make_shared<Quad>(300, 300, 0xFF0000));
    auto pixels = renderStageToPixels(h.stage(), h.app().viewport());
    EXPECT_EQ(pixelAt(pixels, 50, 50), 0xFF0000u);
    // The quad reaches to 300 but is cut at 100, so nothing is drawn here. The touch at the same
    // point goes to the stage itself, which shows that drawing and hits obey the same clip.
    EXPECT_EQ(pixelAt(pixels, 150, 150), 0u);
    EXPECT_EQ(h.stage().hitTest({50, 50}), big.get());
    EXPECT_EQ(h.stage().hitTest({150, 150}), &h.stage());
}

TEST(DisplayTree, ActivationReachesTheStage) {
    GameHarness h;
    std::vector<std::string> seen;
    h.stage().addEventListener(Event::DEACTIVATE, [&](Event&) { seen.push_back("off"); });
    h.stage().addEventListener(Event::ACTIVATE, [&](Event&) { seen.push_back("on"); });
    // Both changes wait for the same frame and must arrive one after the other, not merged into
    // the final state.
    h.app().queueActivation(false);
    h.app().queueActivation(true);
    h.advanceFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"off", "on"}));
}

// A held touch whose object went (a button that took itself away when it
// was pressed) still moves and ends: the stage hears the rest of it.
TEST(DisplayTree, AHeldTouchWhoseTargetWentEndsOnTheStage) {
    GameHarness h;
    auto button = h.stage().addChild(std::make_shared<Quad>(100, 100));
    button->setName("button");
    std::vector<std::string> heard;
    button->addEventListener(Event::TOUCH, [&](Event& e) {
        for (const Touch& t : static_cast<TouchEvent&>(e).touches())
            if (t.phase == TouchPhase::Began) button->removeFromParent(true);
    });
    h.stage().addEventListener(Event::TOUCH, [&](Event& e) {
        for (const Touch& t : static_cast<TouchEvent&>(e).touches())
            heard.push_back(std::to_string(int(t.phase)));
    });
    h.app().queueTouch(TouchPhase::Began, 50, 50);
    // The press gets a frame of its own, so the button is gone before the move and the end are
    // queued.
    h.advanceFrames(1);
    h.app().queueTouch(TouchPhase::Moved, 60, 50);
    h.app().queueTouch(TouchPhase::Ended, 60, 50);
    h.advanceFrames(1);
    // The press is in the list too: it still bubbles to the stage although its target left the
    // tree during the dispatch.
    EXPECT_EQ(heard, (std::vector<std::string>{std::to_string(int(TouchPhase::Began)),
                                               std::to_string(int(TouchPhase::Moved)),
                                               std::to_string(int(TouchPhase::Ended))}));
}
