// A tournament from the title: a conquest played by ending turns until the
// season's invitation, the tournament attended, every event played (three
// dives, a noble deed, three tilts of the joust, a bout on the duel bar),
// the prizes given and the map back.
#include "ScenarioFixture.h"
#include "com/game/menu/CliffDivingMenu.h"
#include "com/game/menu/JoustMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/ArenaPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/TournamentRecord.h"
#include "platform/display/Touch.h"

namespace {

class TournamentScenario : public ScenarioOnDisplays {
protected:
    static ArenaPanel* arena() {
        auto world = GlobalVars::worldMenu;
        return world && world->overlayPanel ? world->overlayPanel->arenaPanel.get() : nullptr;
    }
    // A tilt: the aim held until the ring has shrunk into its window, then let go.
    void tilt(const std::string& aim) {
        platform::DisplayObject* button = h->find(aim);
        const platform::Rect b = button->getBounds(&h->stage());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        h->app().queueTouch(platform::TouchPhase::Began, x, y);
        h->advanceFrames(RELEASE_FRAME);
        h->app().queueTouch(platform::TouchPhase::Ended, x, y);
        h->advanceFrames(1);
    }
    static constexpr int RELEASE_FRAME = 94;
};

TEST_P(TournamentScenario, TheSeasonsTournamentIsPlayedEventByEventToItsPrizesAndTheMap) {
    GlobalVars::saveGameObject->autoBattleSetting = 3;       // every battle fought for us
    GlobalVars::saveGameObject->tournamentInviteSetting = 0; // the invitation comes to the player
    ASSERT_TRUE(pressAll({"buttonNewGame", "buttonMode2", "buttonContinue"}));
    shotWhenUp("leaders", "portrait2");
    ASSERT_TRUE(pressAll({"portrait2", "buttonContinue"}));
    // The season's tournament is called for the day of the player's first turn.
    ASSERT_TRUE(playTurnsUntil([&] { return buttonUp("buttonEndTurn"); }, 120000))
        << "up were: " << buttonsUp();
    GlobalVars::gameDataObject->tournamentDay = GlobalVars::gameDataObject->currentDay;
    GlobalVars::gameDataObject->tournamentOffered = false;
    // The invitation's first choice is to attend.
    ASSERT_TRUE(playTurnsUntil([] { return arena() != nullptr; }, 3600000.0))
        << "no invitation by day " << GlobalVars::gameDataObject->currentDay << "; tournament day "
        << GlobalVars::gameDataObject->tournamentDay;
    GameDataObject& game = *GlobalVars::gameDataObject;
    EXPECT_TRUE(game.myCaptainObject->visitingArena);
    shotWhen("arena", [&] {
        return buttonUp("buttonXP") || buttonUp("buttonNextEvent") || buttonUp("buttonNobleDeedA");
    });

    bool dived = false, jousted = false;
    int dives = 0, tilts = 0;
    const std::vector<std::string> answers{"buttonXP",    "buttonNextEvent", "buttonNobleDeedA",
                                           "buttonReady", "buttonSlash",     "buttonTournamentComplete"};
    auto world = GlobalVars::worldMenu;
    const bool done = stepUntil(
        [&] {
            if (game.tournamentComplete && !arena() && world->sailingWorld &&
                world->sailingWorld->onStage() && !GlobalVars::gamePaused)
                return true;
            if (world->cliffDivingMenu && world->cliffDivingMenu->onStage()) {
                dived = true;
                if (buttonUp("buttonCannonball")) {
                    ++dives;
                    h->clickButton("buttonCannonball");
                    return false;
                }
                pressFirstUp({"buttonNextDive"});
                return false;
            }
            if (world->joustMenu && world->joustMenu->onStage()) {
                jousted = true;
                if (buttonUp("buttonAimHead")) {
                    ++tilts;
                    tilt("buttonAimHead");
                }
                return false;
            }
            if (buttonUp("buttonTournamentComplete")) shotOnce("prizes");
            pressFirstUp(answers);
            return false;
        },
        1800000, 200);
    ASSERT_TRUE(done) << "the tournament never ended; up were: " << buttonsUp();
    // The day's other leaders move first; then the player's turn.
    shotWhenUp("map-again", "buttonEndTurn", 20000);
    EXPECT_TRUE(dived);
    EXPECT_EQ(dives, 3);
    EXPECT_TRUE(jousted);
    EXPECT_EQ(tilts, 3);
    const TournamentRecord& rec = *game.tournamentObject;
    EXPECT_GE(rec.finalRank, 1);
    EXPECT_LE(rec.finalRank, static_cast<int>(rec.captains.size()));
    EXPECT_EQ(game.myTournamentRank, rec.finalRank);
    EXPECT_NE(rec.tournamentWinner, "Winner!") << "the winner was named";
    EXPECT_FALSE(game.myCaptainObject->visitingArena);
}

SCENARIO_ON_EVERY_DISPLAY(TournamentScenario);

} // namespace
