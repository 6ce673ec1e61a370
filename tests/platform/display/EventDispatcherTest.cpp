/*
 * Checks that a listener registered with an owner's life token stops being run once that owner has
 * ended, with no call to remove it. The cases are an owner freed between dispatches, one already
 * ended at registration, one ended in the middle of a dispatch, and a screen whose listeners hang
 * on the stage of a running app.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Lifetime.h"
#include "support/GameHarness.h"

using namespace platform;
using testsupport::GameHarness;

namespace {
const char* PING = "ping";
} // namespace

TEST(EventDispatcher, AListenerWhoseOwnerHasEndedIsNeverRun) {
    Stage stage;
    std::vector<std::string> heard;
    // Held in an optional so that the test can destroy it at a chosen moment.
    std::optional<Lifetime> screen(std::in_place);
    stage.addEventListener(PING, [&](Event&) { heard.push_back("unowned"); });
    stage.addEventListener(PING, screen->token(), [&](Event&) { heard.push_back("owned"); });

    stage.dispatchEventWith(PING);
    EXPECT_EQ(heard, (std::vector<std::string>{"unowned", "owned"}));

    screen.reset(); // the screen is freed without removing its listener
    heard.clear();
    stage.dispatchEventWith(PING);
    EXPECT_EQ(heard, (std::vector<std::string>{"unowned"}));

    Lifetime ended;
    ended.end();
    stage.addEventListener("pong", ended.token(), [&](Event&) { heard.push_back("pong"); });
    EXPECT_FALSE(stage.hasEventListener("pong")) << "an orphan counts as no listener";
    EXPECT_TRUE(stage.listenerIds("pong").empty());
    stage.dispatchEventWith("pong");
    // The one entry is "unowned" from the dispatch before; "pong" added nothing.
    EXPECT_EQ(heard.size(), 1u);
}

TEST(EventDispatcher, AnOwnerEndedDuringADispatchMissesTheRestOfIt) {
    Stage stage;
    Lifetime screen;
    int calls = 0;
    // Registered first, so it runs first and ends the owner while the next listener is still
    // waiting in the same dispatch. That one must be skipped at once, not just from the second
    // dispatch on.
    stage.addEventListener(PING, [&](Event&) { screen.end(); });
    stage.addEventListener(PING, screen.token(), [&](Event&) { ++calls; });
    stage.dispatchEventWith(PING);
    stage.dispatchEventWith(PING);
    EXPECT_EQ(calls, 0);
}

TEST(EventDispatcher, AFreedScreenHearsNothingFromTheStageItListenedOn) {
    // The frame loop's own dispatch (enter frame, touches, keys) drops it too.
    GameHarness h;
    int frames = 0, touches = 0, keys = 0;
    auto screen = h.stage().addChild(std::make_shared<Sprite>());
    h.stage().addEventListener(Event::ENTER_FRAME, screen->lifeToken(), [&](Event&) { ++frames; });
    h.stage().addEventListener(Event::TOUCH, screen->lifeToken(), [&](Event&) { ++touches; });
    h.stage().addEventListener(Event::KEY_DOWN, screen->lifeToken(), [&](Event&) { ++keys; });
    auto frameTouchAndKey = [&] {
        h.advanceFrames(2);
        h.tap(5, 5);
        h.key(KeyboardEvent::SPACE);
    };
    frameTouchAndKey();
    EXPECT_GT(frames, 0);
    EXPECT_EQ(touches, 2);
    EXPECT_EQ(keys, 1);

    // The listeners sit on the stage, not on the screen, so taking the screen away does not remove
    // them; its ended token has to silence them.
    screen->removeFromParent(true);
    screen.reset();
    frames = touches = keys = 0;
    frameTouchAndKey();
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(keys, 0);
}
