// The ends of a game played in the real game by clicks: a timed conquest
// through its leader's introduction, the map and the council of lords to its
// epilogue and the title; a completed campaign through its nine epilogue
// pages and the thank-you pages to the title.
#include "com/game/menu/CaptainIntroMenu.h"
#include "com/game/menu/CouncilAwards.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/PirateCouncilMenu.h"
#include "com/game/menu/PortalFixture.h"
#include "com/game/menu/ThankyouMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/twsBtn.h"

namespace {

class ClosingAGame : public PortalFixture {
protected:
    // Waits until the button can be pressed, then presses it.
    void press(const std::string& name, double maxMs = 5000) {
        ASSERT_TRUE(runUntil([&] { return h->clickButton(name); }, maxMs)) << name;
    }
    std::string label(const std::string& name) {
        auto* button = dynamic_cast<twsBtn*>(h->find(name));
        return button ? button->butText : "";
    }
};

TEST_F(ClosingAGame, ATimedConquestEndsAtTheCouncilThenItsEpilogueAndTheTitle) {
    toTitle();
    ASSERT_TRUE(runUntil([&] {
        auto* title = dynamic_cast<MainMenu*>(GlobalVars::currentMenu.get());
        return title && title->buttonNewGame && title->buttonNewGame->alpha() >= MainMenu::PRESS_ALPHA;
    }));
    for (const char* button :
         {"buttonNewGame", "buttonMode2", "buttonContinue", "portrait8", "buttonContinue"}) {
        press(button);
        h->advance(400);
    }
    ASSERT_TRUE(arrivedAt(MenuName::CAPTAIN_INTRO_MENU));
    auto game = GlobalVars::gameDataObject;
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->destroyAllEnemies) << "the realm's default: a game to the day limit";
    EXPECT_EQ(game->myCaptainObject->characterNum, 8);
    EXPECT_EQ(label("buttonReady"), "") << "Continue comes at 2.5 s";
    press("buttonReady");
    ASSERT_TRUE(arrivedAt(MenuName::GATEWAY_MENU));

    // The gateway hands the game to the map.
    tomeOfTime::forceNewDay = true;
    portal().doLoadingScreen(GamePhases::SAIL);
    current().navMenuTo(MenuName::WORLD_MENU, MenuName::GATEWAY_MENU);
    ASSERT_TRUE(runUntil([] { return GlobalVars::worldMenu && GlobalVars::worldMenu->onStage(); }));
    auto world = GlobalVars::worldMenu;

    // The last day runs out: the turn engine ends the game and the map opens the council.
    game->doQuestComplete("The crusade's last day has dawned", true);
    ASSERT_TRUE(arrivedAt(MenuName::PIRATE_COUNCIL_MENU, 4000));
    auto* council = dynamic_cast<PirateCouncilMenu*>(GlobalVars::currentMenu.get());
    ASSERT_NE(council, nullptr);
    EXPECT_TRUE(game->pirateCouncilReached);
    // The whole cutscene, then the ceremony watched award by award.
    press("buttonWatchCeremony", 42000);
    for (int award = 1; award <= 7; ++award) {
        ASSERT_TRUE(runUntil([&] { return council->userPrompt; }, 5000)) << award;
        ASSERT_TRUE(h->clickButton("buttonUserPrompt"));
    }
    ASSERT_TRUE(runUntil([&] { return council->ceremonyComplete; }, 8000));
    const int place = game->myFinalRank;
    EXPECT_GE(place, 1);
    EXPECT_EQ(label("buttonSkip"), "Done");
    press("buttonSkip");

    ASSERT_TRUE(arrivedAt(MenuName::CAPTAIN_INTRO_MENU));
    auto* epilogue = dynamic_cast<CaptainIntroMenu*>(GlobalVars::currentMenu.get());
    ASSERT_NE(epilogue, nullptr);
    EXPECT_TRUE(epilogue->gameComplete);
    EXPECT_EQ(epilogue->wonGame, place == 1);
    if (place != 1) {
        EXPECT_EQ(EpiloguePages::lostHeading(epilogue->facts),
                  "The " + game->myCaptainObject->characterTitle + " finished in " +
                      CouncilAwards::ordinal(place) + " place.");
        press("buttonReady");
        h->advance(1600); // the veil
    }
    EXPECT_EQ(label("buttonReady"), "");
    ASSERT_TRUE(runUntil([&] { return label("buttonReady") == "Done"; }, 4000));
    press("buttonReady");
    ASSERT_TRUE(arrivedAt(MenuName::MAIN_MENU));
    EXPECT_EQ(GlobalVars::gameDataObject, nullptr);
    EXPECT_EQ(GlobalVars::worldMenu, nullptr);
    EXPECT_TRUE(world->tornDown());
    EXPECT_FALSE(GlobalVars::gameInProgress);
}

TEST_F(ClosingAGame, ACompletedCampaignReadsNinePagesThenTheThankYouPages) {
    toTitle();
    auto saved = GlobalVars::saveGameObject;
    saved->gameMode = GameModes::CAMPAIGN;
    saved->currentChapter = 8;
    saved->currentMission = 6;
    auto game = std::make_shared<GameDataObject>();
    GlobalVars::gameDataObject = game;
    game->initGameObject();
    GlobalVars::gameInProgress = true;
    current().navMenuTo(MenuName::GATEWAY_MENU, MenuName::MAIN_MENU);
    ASSERT_TRUE(arrivedAt(MenuName::GATEWAY_MENU));
    // The final mission won: the result card completes the campaign and hands on.
    saved->campaignComplete = true;
    saved->gameComplete = true;
    current().navMenuTo(MenuName::CAPTAIN_INTRO_MENU, MenuName::GATEWAY_MENU);
    ASSERT_TRUE(arrivedAt(MenuName::CAPTAIN_INTRO_MENU));
    auto* epilogue = dynamic_cast<CaptainIntroMenu*>(GlobalVars::currentMenu.get());
    ASSERT_NE(epilogue, nullptr);
    for (int page = 0; page < 8; ++page) {
        press("buttonReady");
        EXPECT_EQ(epilogue->endPhase, page + 1);
        h->advance(1600);
    }
    EXPECT_EQ(h->find("buttonReady"), nullptr);
    EXPECT_EQ(label("buttonThankyou"), "Thank You");
    press("buttonThankyou");
    ASSERT_TRUE(arrivedAt(MenuName::THANK_YOU_MENU));
    EXPECT_EQ(GlobalVars::gameDataObject, nullptr);
    press("buttonDone");
    EXPECT_EQ(label("buttonDone"), "Main Menu");
    press("buttonDone");
    ASSERT_TRUE(arrivedAt(MenuName::MAIN_MENU));
    EXPECT_FALSE(GlobalVars::gameInProgress);
}

} // namespace
