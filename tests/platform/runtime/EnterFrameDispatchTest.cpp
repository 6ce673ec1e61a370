#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Lifetime.h"
#include "support/GameHarness.h"

using namespace platform;
using testsupport::GameHarness;

namespace {

using Heard = std::vector<std::string>;

// A stage with named objects that say their name each frame.
struct Frames {
    GameHarness h;
    Heard heard;
    std::map<std::string, SpritePtr> objects;

    SpritePtr make(const std::string& name) { return objects[name] = std::make_shared<Sprite>(); }
    EventDispatcher::ListenerId listen(const std::string& name, const std::string& says,
                                       std::function<void()> also = {}) {
        return objects.at(name)->addEventListener(Event::ENTER_FRAME, [this, says, also](Event&) {
            heard.push_back(says);
            if (also) also();
        });
    }
    Heard frame() {
        heard.clear();
        h.advanceFrames(1);
        return heard;
    }
};

} // namespace

// Each frame runs the listeners in the order they were added, wherever their
// objects sit in the tree and whenever those joined the stage.
TEST(EnterFrameDispatch, ListenersRunInTheOrderTheyWereAddedWhereverTheyAre) {
    Frames f;
    auto top = f.h.stage().addChild(f.make("top"));
    auto deep = top->addChild(f.make("middle"))->addChild(f.make("deep"));
    auto away = f.make("away"); // a container off the stage, with a listener below it
    away->addChild(f.make("awayLeaf"));
    auto last = f.h.stage().addChild(f.make("last"));

    f.listen("deep", "deep");
    f.listen("last", "last 1");
    f.listen("awayLeaf", "away leaf");
    f.h.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { f.heard.push_back("stage"); });
    f.listen("top", "top");
    f.listen("away", "away");
    f.listen("last", "last 2");

    EXPECT_EQ(f.frame(), (Heard{"deep", "last 1", "stage", "top", "last 2"}));
    f.objects.at("middle")->addChild(away); // joins below the first listener
    const Heard all{"deep", "last 1", "away leaf", "stage", "top", "away", "last 2"};
    EXPECT_EQ(f.frame(), all);
    EXPECT_EQ(f.frame(), all) << "the same order every frame";
    f.h.stage().addChildAt(last, 0); // moving within the stage keeps one call each
    top->addChild(deep);
    EXPECT_EQ(f.frame(), all);
}

// What a listener does to the others during a frame, and what the next frame
// then runs.
TEST(EnterFrameDispatch, ChangesMadeDuringAFrameTakeEffectAsTheWalkOfTheTreeDid) {
    struct Case {
        const char* what;
        // Done by the first listener, in the first frame only.
        std::function<void(Frames&)> during;
        Heard firstFrame, nextFrame;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Frames&) {}, {"a", "b", "c"}, {"a", "b", "c"}},
        {"a later object leaves the stage",
         [](Frames& f) { f.objects.at("b")->removeFromParent(); },
         {"a", "c"},
         {"a", "c"}},
        {"a later object leaves and comes back",
         [](Frames& f) {
             f.objects.at("b")->removeFromParent();
             f.h.stage().addChild(f.objects.at("b"));
         },
         {"a", "b", "c"},
         {"a", "b", "c"}},
        {"a later object is disposed",
         [](Frames& f) { f.objects.at("c")->removeFromParent(true); },
         {"a", "b"},
         {"a", "b"}},
        {"a later listener is removed",
         [](Frames& f) { f.objects.at("b")->removeEventListeners(Event::ENTER_FRAME); },
         {"a", "c"},
         {"a", "c"}},
        {"a new listening object joins",
         [](Frames& f) {
             f.h.stage().addChildAt(f.make("new"), 0);
             f.listen("new", "new");
         },
         {"a", "b", "c"},
         {"a", "b", "c", "new"}},
        {"a listener is added to a listening object",
         [](Frames& f) { f.listen("a", "a again"); },
         {"a", "b", "c"},
         {"a", "b", "c", "a again"}},
        {"an earlier object stops listening, then listens again",
         [](Frames& f) {
             f.objects.at("a")->removeEventListeners(Event::ENTER_FRAME);
             f.listen("a", "a anew");
         },
         {"a", "b", "c"},
         {"b", "c", "a anew"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frames f;
        for (const char* name : {"a", "b", "c"})
            f.h.stage().addChild(f.make(name));
        bool done = false;
        f.listen("a", "a", [&] {
            if (!done) c.during(f);
            done = true;
        });
        f.listen("b", "b");
        f.listen("c", "c");
        EXPECT_EQ(f.frame(), c.firstFrame);
        EXPECT_EQ(f.frame(), c.nextFrame);
    }
}

// Objects that come and go between frames: only those on the stage and
// listening, with owners alive, hear the frame.
TEST(EnterFrameDispatch, OnlyObjectsOnTheStageWithLiveListenersHearTheFrame) {
    Frames f;
    auto a = f.h.stage().addChild(f.make("a"));
    auto b = f.h.stage().addChild(f.make("b"));
    f.listen("a", "a");
    std::optional<Lifetime> owner(std::in_place);
    b->addEventListener(Event::ENTER_FRAME, owner->token(), [&](Event&) { f.heard.push_back("b"); });
    EXPECT_EQ(f.frame(), (Heard{"a", "b"}));

    owner.reset();
    EXPECT_EQ(f.frame(), (Heard{"a"})) << "a listener whose owner ended";
    a->removeFromParent();
    EXPECT_EQ(f.frame(), Heard{}) << "an object off the stage";
    auto other = std::make_shared<Stage>();
    other->addChild(a);
    EXPECT_EQ(f.frame(), Heard{}) << "an object on another stage";
    f.h.stage().addChild(a);
    EXPECT_EQ(f.frame(), (Heard{"a"})) << "back on the stage";

    // Away for some frames in which nothing else changed, then back.
    a->removeFromParent();
    EXPECT_EQ(f.frame(), Heard{}) << "off the stage again";
    EXPECT_EQ(f.frame(), Heard{}) << "still off the stage";
    f.h.stage().addChild(a);
    EXPECT_EQ(f.frame(), (Heard{"a"})) << "back again";
    a->dispose();
    EXPECT_EQ(f.frame(), Heard{}) << "disposed where it stands";
}
