// A campaign begun on the title, its first mission won on the map, and the
// game closed at the next brief: started again, the slot goes on from the
// won mission, never from its brief.
#include "GatewayFixture.h"
#include "SplashSteps.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/NewGamePanel.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/seaPhases/SailingWorld.h"

namespace {

class WonMissionAcrossRestart : public GatewayFixture {
protected:
    splash::Device device;

    bool titleButtonsIn() {
        return runUntil([] {
            auto* title = dynamic_cast<MainMenu*>(GlobalVars::currentMenu.get());
            return title && title->buttonNewGame && title->buttonNewGame->alpha() >= MainMenu::PRESS_ALPHA;
        });
    }
    std::string cardHeading() { return missionCard() ? heading("missionHeadingText") : ""; }
    bool cardReads(const std::string& text, double maxMs = 8000) {
        return runUntil([&] { return cardHeading() == text; }, maxMs);
    }
};

TEST_F(WonMissionAcrossRestart, TheWonMissionIsKeptWhenTheGameClosesAtTheNextBrief) {
    ASSERT_TRUE(titleButtonsIn());
    ASSERT_TRUE(h->clickButton("buttonNewGame"));
    h->advance(NewGamePanel::BUTTONS_AFTER_MS + 100);
    ASSERT_TRUE(h->clickButton("buttonMode4"));
    h->advance(NewGamePanel::BUTTONS_AFTER_MS + 100);
    ASSERT_TRUE(h->clickButton("buttonLoadGameA"));
    ASSERT_TRUE(runUntil([&] { return missionCard() != nullptr; }, 10000)) << "the chapter's story";
    ASSERT_TRUE(pressReady());
    ASSERT_TRUE(cardReads("Chapter I, Mission I"));
    ASSERT_TRUE(pressReady());
    ASSERT_TRUE(runUntil([] { return GlobalVars::worldMenu && GlobalVars::worldMenu->sailingWorld; }, 4000));

    // The mission's goal is met, as the map's checks find it.
    game().doQuestComplete("The treasury is full.", true);
    ASSERT_TRUE(cardReads("The mission has been completed!", 15000));
    ASSERT_TRUE(pressReady());
    ASSERT_TRUE(cardReads("Chapter I, Mission II"));

    // Closed here, before the brief's own save, and started again.
    device.keep(*h);
    h.reset();
    testsupport::GameHarness::Options o;
    o.boot = device.restore();
    toTitle(o);
    ASSERT_TRUE(titleButtonsIn());
    ASSERT_TRUE(h->clickButton("buttonLoadGame"));
    h->advance(150);
    ASSERT_TRUE(h->clickButton("buttonLoadGameA"));
    ASSERT_TRUE(arrivedAt(MenuName::GATEWAY_MENU));
    ASSERT_TRUE(runUntil([&] { return missionCard() != nullptr; }, 5000));
    EXPECT_EQ(cardHeading(), "The mission has been completed!") << "the won mission's result, not its brief";
    ASSERT_TRUE(pressReady());
    ASSERT_TRUE(cardReads("Chapter I, Mission II"));
    EXPECT_EQ(saved().currentMission, 2);
}

} // namespace
