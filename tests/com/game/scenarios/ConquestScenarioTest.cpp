// A conquest from the title: the realm shaped on its cards (two leaders,
// the shortest game), the days played by ending turns, the council at the
// game's end and the epilogue, whose pages lead back to the title.
#include "ScenarioFixture.h"
#include "com/game/menu/CaptainIntroMenu.h"
#include "com/game/menu/PirateCouncilMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SaveGameObject.h"

namespace {

class ConquestScenario : public ScenarioOnDisplays {};

TEST_P(ConquestScenario, TheShortestGameEndsAtTheCouncilThenTheEpilogueAndTheTitle) {
    GlobalVars::saveGameObject->autoBattleSetting = 3;       // every battle fought for us
    GlobalVars::saveGameObject->tournamentInviteSetting = 2; // invitations declined
    ASSERT_TRUE(pressAll({"buttonNewGame", "buttonMode2"}));
    shotWhenUp("realm-cards", "buttonContinue");
    // Four leaders step round to two; a standard game (52 days) round to the shortest.
    ASSERT_TRUE(pressAll({"buttonSettings1", "buttonSettings1", "buttonSettings1", "buttonSettings1",
                          "buttonSettings1", "buttonSettings7", "buttonSettings7", "buttonSettings7"}));
    ASSERT_TRUE(pressAll({"buttonContinue", "portrait2", "buttonContinue"}));
    const SaveGameObject& saved = *GlobalVars::saveGameObject;
    EXPECT_EQ(saved.gameMode, GameModes::CONQUER_THE_REALM);
    EXPECT_EQ(saved.maxCaptains, 2);
    EXPECT_EQ(saved.gameLengthDays, 26);

    bool councilSeen = false;
    auto epilogue = [&] {
        councilSeen = councilSeen || onMenu(MenuName::PIRATE_COUNCIL_MENU);
        auto* pages = dynamic_cast<CaptainIntroMenu*>(GlobalVars::currentMenu.get());
        return pages && pages->onStage() && pages->gameComplete ? pages : nullptr;
    };
    // The council's ceremony is skipped to its laurels and Done.
    ASSERT_TRUE(playTurnsUntil(
        [&] {
            if (epilogue()) return true;
            if (onMenu(MenuName::PIRATE_COUNCIL_MENU)) {
                if (buttonUp("buttonSkipCeremony") || buttonUp("buttonSkip")) shotOnce("council");
                pressFirstUp({"buttonSkipCeremony", "buttonSkip"});
            }
            return false;
        },
        3 * 3600000.0))
        << "day " << (GlobalVars::gameDataObject ? GlobalVars::gameDataObject->currentDay : -1)
        << "; up were " << buttonsUp();
    EXPECT_TRUE(councilSeen) << "a timed game ends at the council";
    EXPECT_TRUE(epilogue()->facts.pirateCouncilReached);
    EXPECT_EQ(epilogue()->facts.gameMode, GameModes::CONQUER_THE_REALM);
    shotWhen("epilogue", [&] { return buttonUp("buttonReady") || buttonUp("buttonThankyou"); });

    // Page after page to the title.
    ASSERT_TRUE(stepUntil(
        [&] {
            if (titleIsUp()) return true;
            pressFirstUp({"buttonReady", "buttonThankyou"});
            return false;
        },
        60000))
        << "up were: " << buttonsUp();
    shotWhen("title-again", titleReady);
}

SCENARIO_ON_EVERY_DISPLAY(ConquestScenario);

} // namespace
