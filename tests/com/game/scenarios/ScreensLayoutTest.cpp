// The screens a player meets most, opened in the running game on displays of
// four shapes and looked over for faults of layout (support/ScreenLayout.h):
// the map and its overlays, the level-up page, a siege the player defends
// with its result, one he attacks, a duel, a colossus round, a survival
// round with the colossus sent in and a joust.
// With BRASSMOOR_LAYOUT_PICTURES=<dir>, pictures of each are left in
// <dir>/<display>/ for the eye; BRASSMOOR_LAYOUT_SEED=<n> plays them on
// another seed, for a fault that shows on some draws only.
#include "ScenarioFixture.h"

#include "com/game/menu/JoustMenu.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/ParleyResult.h"
#include "com/game/misc/PopupText.h"
#include "com/game/panels/ArenaPanel.h"
#include "com/game/panels/DuelButtonsPanel.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ParleyPanel.h"
#include "com/game/panels/ShipScreen.h"
#include "com/game/seaPhases/CaptainBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "platform/display/Touch.h"
#include "support/PlayerTurn.h"
#include "support/ScreenLayout.h"
#include "support/SoftwareScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

namespace {

class ScreensLayout : public PlayerTurnFixture, public ::testing::WithParamInterface<ScenarioDisplay> {
protected:
    void SetUp() override {
        // A real window is looked at once, at its own size, under the name
        // BRASSMOOR_LAYOUT_WINDOW gives (w1280x800 unless told).
        if (!testsupport::GameHarness::windowedByEnvironment()) return;
        const char* window = std::getenv("BRASSMOOR_LAYOUT_WINDOW");
        if (std::string(GetParam().name) != (window ? window : "w1280x800"))
            GTEST_SKIP() << "a real window is looked at once";
    }
    // A new game of the mode on this display, played to the player's first turn.
    void toThePlayersTurn(int mode = GameModes::CONQUER_THE_REALM, int chapter = 1, int mission = 1,
                          bool awaitTheTurn = true) {
        toTheTitleOnThisDisplay();
        openTheMap(mode, chapter, mission);
        if (HasFatalFailure() || !awaitTheTurn) return;
        awaitThePlayersTurn();
        if (HasFatalFailure()) return;
        h->advance(2000);
    }
    void toTheTitleOnThisDisplay() {
        const ScenarioDisplay d = GetParam();
        testsupport::GameHarness::Options options;
        if (const char* seed = std::getenv("BRASSMOOR_LAYOUT_SEED")) options.seed = std::stoull(seed);
        if (!testsupport::GameHarness::windowedByEnvironment())
            options.boot = [d](platform::App& app) {
                testsupport::GameHarness::setDisplaySize(app, d.width, d.height);
            };
        toTitle(std::move(options));
        h->app().setFrameRate(1000);
        sounds = std::make_unique<SoundsGuard>();
    }
    // The screen now has no fault of layout; its picture is kept.
    void lookAt(const std::string& what) {
        std::ostringstream faults;
        for (const std::string& fault : testsupport::ScreenLayout::faults(h->app()))
            faults << "  " << fault << "\n";
        EXPECT_TRUE(faults.str().empty()) << what << " on " << GetParam().name << ":\n" << faults.str();
        // Pictures only when asked for: drawing a large screen is slow under the sanitizers.
        const char* root = std::getenv("BRASSMOOR_LAYOUT_PICTURES");
        if (!root) return;
        const auto dir = std::filesystem::path(root) / GetParam().name;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(h->screenshot(dir / (what + ".png")));
    }
    // With BRASSMOOR_LAYOUT_FILM=<dir>, a picture every `everyFrames` frames
    // of a fight, for the eye hunting a fault that comes and goes.
    void film(const std::string& what, int frame, int everyFrames = 90) {
        const char* root = std::getenv("BRASSMOOR_LAYOUT_FILM");
        if (!root || frame % everyFrames != 0) return;
        const auto dir = std::filesystem::path(root) / GetParam().name / what;
        std::filesystem::create_directories(dir);
        char number[16];
        std::snprintf(number, sizeof number, "%05d", frame);
        h->screenshot(dir / (std::string(number) + ".png"));
    }
    // The battle fought by the bar's first orders until it is decided, the
    // screen looked over every second of it.
    inline static const std::vector<const char*> DEFENDERS_ORDERS = {
        "buttonBoilingOil", "buttonAttackNormal", "buttonHeavy",    "buttonLight",
        "buttonRanged",     "buttonCavalry",      "buttonColossus", "buttonToBattle"};
    inline static const std::vector<const char*> ATTACKERS_ORDERS = {
        "buttonCatapult",     "buttonCatapultMiddle", "buttonCatapultPowerHigh",
        "buttonAttackNormal", "buttonHeavy",          "buttonLight",
        "buttonRanged",       "buttonCavalry",        "buttonColossus",
        "buttonToBattle"};
    void fightToTheEnd(const std::shared_ptr<LandBattle>& battle, const std::string& what,
                       const std::vector<const char*>& orders = DEFENDERS_ORDERS) {
        int frame = 0;
        std::set<std::string> lastFaults;
        const double decided = untilFrames(
            [&] {
                if (battle->victoryBanner || hub->landBattle != battle) return true;
                ++frame;
                film(what, frame);
                if (frame % 60 == 0) lookWhileFighting(what, lastFaults);
                for (const char* order : orders)
                    if (h->clickButton(order)) break;
                return false;
            },
            600000);
        ASSERT_GE(decided, 0) << what << " is decided";
    }
    // A fault of a moving scene counts once it is there two looks running.
    void lookWhileFighting(const std::string& what, std::set<std::string>& lastFaults) {
        std::set<std::string> seen;
        for (const std::string& fault : testsupport::ScreenLayout::faults(h->app())) {
            seen.insert(fault);
            if (lastFaults.count(fault) && reported_.insert(fault).second)
                ADD_FAILURE() << what << " on " << GetParam().name << " at " << now() << " ms: " << fault;
        }
        lastFaults = std::move(seen);
    }
    // A few slashes of a duel, the screen looked over after each and
    // pictured after the third.
    void slashAFewBlows(const std::string& what) {
        const auto& bar = panels().duelButtonsPanel;
        std::set<std::string> lastFaults;
        for (int blow = 0; blow < 6 && hub->captainBattle && !hub->captainBattle->battleOver; ++blow) {
            untilFrames(
                [&] {
                    return !hub->captainBattle || (bar && bar->canClick && h->clickButton("buttonSlash"));
                },
                20000);
            h->advanceFrames(120);
            lookWhileFighting(what, lastFaults);
            if (blow == 2) lookAt(what + "-fighting");
        }
    }
    std::set<std::string> reported_;
    // The rival's stronghold besieged, by the player or (`playerDefends`)
    // the other way round, up to its first orders.
    void toTheSiege(bool playerDefends) {
        toThePlayersTurn();
        if (HasFatalFailure()) return;
        marchOnTheRival([&] { game->playerBeingInvaded = playerDefends; });
        if (HasFatalFailure()) return;
        h->app().setFrameRate(60);
        ASSERT_TRUE(h->clickButton("buttonAttack"));
        ASSERT_GE(
            untilFrames(
                [&] { return hub->landBattle && hub->landBattle->onStage() && !GlobalVars::gamePaused; },
                3000),
            0);
        ASSERT_TRUE(hub->landBattle->isSiegeBattle);
        ASSERT_EQ(hub->landBattle->playerBesieged, playerDefends);
        untilFrames([&] { return panels().landButtonsPanel && !panels().landButtonsPanel->buttons.empty(); },
                    30000);
        h->advanceFrames(120);
    }
    // The rival holds the province next door as a stronghold and the player
    // marches on it; `setUp` runs as the parley hands over.
    void marchOnTheRival(const std::function<void()>& setUp) {
        auto rival = game->captainsArray.at(1);
        auto target = giveTheNextProvinceTo(*rival);
        ASSERT_TRUE(target);
        target->isStronghold = true;
        rival->laurels = 3;
        rival->troopsLight = 6;
        rival->troopsHeavy = 4;
        rival->troopsRanged = 3;
        game->myCaptainObject->catapults = 2;
        game->moveToProvince(true, target->idNum);
        ASSERT_GE(until([&] { return game->parleyInProgress; }, 20000), 0) << "the march ends in a parley";
        ASSERT_GE(until(
                      [&] {
                          const auto& parley = hub->overlayPanel->parleyPanel;
                          return parley && parley->buttonAttack && parley->buttonAttack->alpha() >= 1;
                      },
                      2000),
                  0);
        setUp();
    }
};

TEST_P(ScreensLayout, TheMapAndItsOverlays) {
    toThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    lookAt("map");
    struct Overlay {
        const char* name;
        const char* button; // on the command bar
    };
    const Overlay overlays[] = {{"market", "buttonSell"},
                                {"land-view", "buttonImprove"},
                                {"garrison", "buttonTransfer"},
                                {"war-council", "buttonTactics"}};
    for (const Overlay& overlay : overlays) {
        SCOPED_TRACE(overlay.name);
        ASSERT_GE(until([&] { return h->clickButton(overlay.button); }, 5000), 0) << overlay.button;
        h->advance(1500);
        lookAt(overlay.name);
        ASSERT_TRUE(h->clickButton("buttonCancel") || h->clickButton("buttonNext")) << "the overlay closes";
        h->advance(1500);
    }
}

// The information screen's five pages, opened from the leader card, and the
// news ribbons the computer leaders' turns raise over the map.
TEST_P(ScreensLayout, TheInformationScreenAndTheMapsNews) {
    toThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(h->clickButton("buttonShip")) << "the leader card opens the information screen";
    h->advance(1500);
    lookAt("information-army");
    const std::pair<const char*, const char*> pages[] = {{"buttonCaptain", "information-leader"},
                                                         {"buttonLeaders", "information-rankings"},
                                                         {"buttonIslands", "information-provinces"},
                                                         {"buttonOptions", "information-settings"}};
    for (const auto& [tab, what] : pages) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(h->clickButton(tab)) << tab;
        h->advance(1500);
        lookAt(what);
    }
    ASSERT_GE(until([&] { return h->clickButton("buttonExit"); }, 5000), 0) << "the screen closes";
    h->advance(1500);
    ASSERT_GE(until([&] { return h->clickButton("buttonEndTurn"); }, 5000), 0);
    // The first ribbon risen and faded in, the map looked over under it.
    const auto ribbonUp = [&] {
        // The day's cards are read as they show.
        if (auto card = panels().eventsPanel; card && card->visible()) card->endEventsPanel();
        if (hub->crystalBallPanel) hub->endCrystalBallPanel(false);
        for (const auto& child : h->stage().children())
            if (auto* line = dynamic_cast<const PopupText*>(child.get());
                line && !line->killed() && line->alpha() >= 1 &&
                line->popupString.find_first_not_of(' ') != std::string::npos)
                return true;
        return false;
    };
    ASSERT_GE(until(ribbonUp, 120000), 0) << "the computer leaders' turns bring news";
    h->advance(400);
    // A ribbon paints its words when first drawn: headless, one frame is drawn here.
    if (!h->windowed()) {
        testsupport::SoftwareScreen screen(static_cast<int>(GetParam().width),
                                           static_cast<int>(GetParam().height));
        screen.draw(h->app());
    }
    lookAt("map-news");
}

TEST_P(ScreensLayout, TheLevelUpPage) {
    toThePlayersTurn(GameModes::CAMPAIGN);
    ASSERT_FALSE(HasFatalFailure());
    game->myCaptainObject->readyToLevelUp = true;
    game->playerActed = true;
    game->endCurrentRound();
    ASSERT_GE(
        until([&] { return panels().overlayPhase == OverlayPanel::PHASE_CAPTAIN && panels().shipScreen; },
              60000),
        0);
    h->advance(3000);
    lookAt("level-up");
    ASSERT_TRUE(h->clickButton("buttonAttack"));
    h->advance(4000);
    lookAt("level-up-powers");
}

TEST_P(ScreensLayout, ASiegeThePlayerDefendsAndItsResult) {
    toTheSiege(true);
    ASSERT_FALSE(HasFatalFailure());
    auto siege = hub->landBattle;
    lookAt("siege-defending");
    fightToTheEnd(siege, "siege-defending");
    ASSERT_FALSE(HasFatalFailure());
    if (siege->victoryBanner) {
        h->advanceFrames(90);
        lookAt("battle-result");
    }
    ASSERT_GE(untilFrames([&] { return panels().eventsPanel && panels().eventsPanel->visible(); }, 60000), 0)
        << "the result card follows on the map";
    h->advanceFrames(120);
    lookAt("result-card");
}

TEST_P(ScreensLayout, TheDuel) {
    toThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    marchOnTheRival([] {});
    ASSERT_FALSE(HasFatalFailure());
    h->app().setFrameRate(60);
    panels().hideParleyPanel(ParleyResult::PARLEY_DUEL);
    ASSERT_GE(untilFrames([&] { return hub->captainBattle && hub->captainBattle->onStage(); }, 5000), 0);
    h->advanceFrames(60 * 8);
    lookAt("duel");
}

// A bout of the tournament, reached through its screen: the earlier events
// passed over, "Begin" pressed, and a few blows struck.
TEST_P(ScreensLayout, ATournamentBout) {
    toThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    game->tournamentObject = nullptr;
    game->beginTournament();
    ASSERT_GE(until([&] { return panels().arenaPanel && panels().arenaPanel->buttonXP; }, 4000), 0);
    for (const char* button : {"buttonXP", "buttonNextEvent", "buttonSimulate", "buttonSimulate",
                               "buttonSimulate", "buttonNextEvent"}) {
        ASSERT_GE(until([&] { return h->clickButton(button); }, 6000), 0) << button;
    }
    h->app().setFrameRate(60);
    ASSERT_GE(untilFrames([&] { return hub->captainBattle && hub->captainBattle->buttonReady; }, 6000), 0)
        << "the bout's card";
    ASSERT_FALSE(hub->captainBattle->colossusDuel);
    h->advanceFrames(40);
    ASSERT_TRUE(h->clickButton("buttonReady"));
    const auto& bar = panels().duelButtonsPanel;
    ASSERT_GE(untilFrames([&] { return bar && bar->canClick && bar->buttonSlash; }, 20000), 0);
    h->advanceFrames(60);
    lookAt("tournament-bout");
    slashAFewBlows("tournament-bout");
}

TEST_P(ScreensLayout, ASiegeThePlayerAttacks) {
    toTheSiege(false);
    ASSERT_FALSE(HasFatalFailure());
    auto siege = hub->landBattle;
    lookAt("siege-attacking");
    fightToTheEnd(siege, "siege-attacking", ATTACKERS_ORDERS);
    ASSERT_FALSE(HasFatalFailure());
    if (siege->victoryBanner) {
        h->advanceFrames(90);
        lookAt("siege-attacking-result");
    }
}

TEST_P(ScreensLayout, AColossusRound) {
    toThePlayersTurn(GameModes::CAMPAIGN, 2, 6, false);
    ASSERT_FALSE(HasFatalFailure());
    // Each round of the mission opens the duel's card.
    ASSERT_GE(until([&] { return h->clickButton("buttonNext"); }, 120000), 0) << "the colossus card";
    h->app().setFrameRate(60);
    ASSERT_GE(untilFrames([&] { return hub->captainBattle && hub->captainBattle->onStage(); }, 10000), 0);
    ASSERT_TRUE(hub->captainBattle->colossusDuel);
    const auto& bar = panels().duelButtonsPanel;
    ASSERT_GE(untilFrames([&] { return bar && bar->canClick && bar->buttonSlash; }, 20000), 0);
    h->advanceFrames(60);
    lookAt("colossus");
    slashAFewBlows("colossus");
}

// A survival round with the colossus and the leader sent in: soldiers
// stepping aside for a leader, or shoved by the giant, keep their feet on
// the field.
TEST_P(ScreensLayout, ASurvivalRoundWithTheColossus) {
    toTheTitleOnThisDisplay();
    ASSERT_GE(until(
                  [] {
                      auto* title = dynamic_cast<MainMenu*>(GlobalVars::currentMenu.get());
                      return title && title->buttonNewGame &&
                             title->buttonNewGame->alpha() >= MainMenu::PRESS_ALPHA;
                  },
                  20000),
              0);
    for (const char* button : {"buttonNewGame", "buttonMode1", "portrait3"}) {
        // Each page's buttons answer once it has come in.
        h->advance(1500);
        ASSERT_GE(until([&] { return h->clickButton(button); }, 10000), 0) << button;
    }
    // The leader marches with a colossus of his own.
    ASSERT_GE(until(
                  [&] {
                      if (GlobalVars::gameDataObject && GlobalVars::gameDataObject->myCaptainObject)
                          GlobalVars::gameDataObject->myCaptainObject->troopsColossus = 1;
                      hub = GlobalVars::worldMenu;
                      if (hub && hub->landBattle && hub->landBattle->onStage()) return true;
                      if (!h->clickButton("buttonContinue")) h->clickButton("buttonReady");
                      return false;
                  },
                  60000),
              0)
        << "the round's battle opens";
    h->app().setFrameRate(60);
    auto battle = hub->landBattle;
    untilFrames([&] { return panels().landButtonsPanel && !panels().landButtonsPanel->buttons.empty(); },
                30000);
    const auto& mine = battle->mySailorsArray;
    ASSERT_TRUE(std::any_of(mine.begin(), mine.end(), [](const auto& f) {
        return f && f->cType == CharacterTypes::COLOSSUS_TROOP;
    })) << "the player's colossus is on the field";
    lookAt("survival");
    fightToTheEnd(battle, "survival",
                  {"buttonColossus", "buttonCaptain", "buttonLeadership", "buttonAttackNormal", "buttonHeavy",
                   "buttonLight", "buttonRanged", "buttonCavalry", "buttonToBattle"});
}

TEST_P(ScreensLayout, TheJoust) {
    toThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    game->tournamentObject = nullptr;
    game->beginTournament();
    ASSERT_GE(until([&] { return panels().arenaPanel && panels().arenaPanel->buttonXP; }, 4000), 0);
    // The intro, the dive and the deed passed over, the joust begun.
    for (const char* button :
         {"buttonXP", "buttonNextEvent", "buttonSimulate", "buttonSimulate", "buttonNextEvent"}) {
        h->advance(600);
        ASSERT_TRUE(h->clickButton(button)) << button;
    }
    ASSERT_GE(until([&] { return hub->joustMenu && hub->joustMenu->buttonAimHead; }, 6000), 0);
    h->advance(600);
    lookAt("joust");
    // The charge, the aim held.
    const platform::Rect aim = hub->joustMenu->buttonAimTorso->getBounds(&h->stage());
    h->app().queueTouch(platform::TouchPhase::Began, aim.x + aim.width / 2, aim.y + aim.height / 2);
    h->advanceFrames(60);
    lookAt("joust-charging");
    h->app().queueTouch(platform::TouchPhase::Ended, aim.x + aim.width / 2, aim.y + aim.height / 2);
    h->advanceFrames(1);
}

INSTANTIATE_TEST_SUITE_P(Displays, ScreensLayout, ::testing::ValuesIn(SCENARIO_DISPLAYS),
                         scenarioDisplayName);

} // namespace
