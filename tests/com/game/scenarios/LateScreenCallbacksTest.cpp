// The harness's watch on screens: a callback owned by something on a screen
// that fires after the screen has closed is reported, naming the screen;
// one that dies with the screen, or that nothing owns, is not.
#include "ScenarioFixture.h"
#include "com/game/menu/BaseMenu.h"
#include "platform/runtime/Timer.h"
#include "platform/tween/Tween.h"

namespace {

using LateScreenCallbacks = ScenarioFixture;

TEST_F(LateScreenCallbacks, OnlyAnOwnerThatOutlivesItsScreenIsReported) {
    auto title = GlobalVars::currentMenu;
    ASSERT_TRUE(title);
    // A picture taken off the screen before it closes, so it lives on.
    auto strayed = std::make_shared<platform::Sprite>();
    auto stays = std::make_shared<platform::Sprite>();
    title->addChild(strayed);
    title->addChild(stays);
    int fired = 0;
    std::vector<platform::Timer> timers;
    timers.push_back(platform::Timer::once(500, strayed->lifeToken(), [&] { ++fired; }));
    timers.push_back(platform::Timer::once(500, stays->lifeToken(), [&] { ++fired; }));
    timers.push_back(platform::Timer::once(500, [&] { ++fired; }));
    auto tween = platform::Tween::delayedCall(0.5, strayed->lifeToken(), [&] { ++fired; });
    strayed->removeFromParent();
    title->navMenuTo(MenuName::SETTINGS_MENU, MenuName::MAIN_MENU);
    ASSERT_TRUE(title->tornDown());
    h->advance(1000);
    EXPECT_EQ(fired, 3) << "the one on the screen went with it";
    ASSERT_EQ(h->lateCallbacks().size(), 2u);
    for (const std::string& line : h->lateCallbacks())
        EXPECT_EQ(line.rfind("a callback set on MainMenu fired at ", 0), 0u) << line;
    h.reset(); // the fault was this test's own
}

} // namespace
