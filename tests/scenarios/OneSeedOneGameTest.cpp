#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/ParleyResult.h"
#include "com/game/panels/AdventurePanel.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/ParleyPanel.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/game/world/SoundRecorder.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "support/GameHarness.h"
#include "support/PresentationSettings.h"
#include "support/UnattendedMenu.h"
#include "support/WorldBuilder.h"

// One seed plays one game, whatever the player has chosen to see and hear:
// a conquest played with every such setting on, then with every one off,
// leaves the same record day by day.

namespace {

using testsupport::Presentation;
using testsupport::presentations;

// A press on a parley button, as its click hands it to the panel.
void pressOnPanel(ParleyPanel& panel, twsBtn& button) {
    platform::Touch touch;
    touch.target = button.buttonMovieClip;
    panel.clickHandler(touch);
}

// What a screen of the running game is answered with while nobody is at the
// controls. A screen that the turns come to open joins this list.
struct Attendant {
    const char* screen;
    std::function<void(GameDataObject& game, OverlayPanel& panels)> answer;
};

const std::vector<Attendant>& attendants() {
    static const std::vector<Attendant> all{
        {"events card",
         [](GameDataObject&, OverlayPanel& panels) {
             if (panels.eventsPanel) panels.eventsPanel->endEventsPanel();
         }},
        // An adventure takes its first choice, then Done.
        {"adventure",
         [](GameDataObject&, OverlayPanel& panels) {
             const auto adventure = panels.adventurePanel;
             if (!adventure) return;
             if (adventure->buttonPhase == AdventurePanel::PHASE_PRIMARY)
                 adventure->answerSelected(1);
             else
                 adventure->endAdventure();
         }},
        // A parley is answered through its own buttons as the computer
        // answers one: friends open their borders, enemies fight
        // automatically (a siege offers no such button: its code is handed
        // to the host directly).
        {"parley",
         [](GameDataObject&, OverlayPanel& panels) {
             const auto parley = panels.parleyPanel;
             if (!parley || !parley->buttonAttack) return;
             if (parley->isFriendly)
                 pressOnPanel(*parley, *parley->buttonAttack);
             else if (parley->buttonAutoBattle)
                 pressOnPanel(*parley, *parley->buttonAutoBattle);
             else
                 panels.hideParleyPanel(ParleyResult::PARLEY_AUTO_BATTLE);
         }},
        // The level-up page: the computer's choice, and the page closes.
        {"level-up page",
         [](GameDataObject& game, OverlayPanel& panels) {
             if (panels.overlayPhase != OverlayPanel::PHASE_CAPTAIN || !game.myCaptainObject) return;
             game.myCaptainObject->doCPULevelUp();
             panels.prepareExitOverlay();
             // The page's close ends the slot's turn unplayed.
             game.playerActed = true;
             game.roundHasEnded = false;
             game.cpuThinking = false;
             game.endCurrentRound();
         }},
        // The player's seat is played by the computer's own brain.
        {"player's turn",
         [](GameDataObject& game, OverlayPanel&) {
             if (game.actingIsPlayer() && game.playerTurn && !game.roundHasEnded && !game.playerActed &&
                 !game.questIsOver) {
                 game.playerActed = true;
                 game.doCPUBrain();
             }
         }},
        // A march the brain chose that went nowhere (to the province the
        // seat already holds) leaves the turn open with its bar up: the
        // player would press End Turn.
        {"open turn",
         [](GameDataObject& game, OverlayPanel& panels) {
             const auto bar = panels.overworldButtonsPanel;
             if (game.actingIsPlayer() && game.playerTurn && game.playerActed && !game.roundHasEnded &&
                 !game.questIsOver && bar && bar->visible() && bar->onStage())
                 game.endCurrentRound(true);
         }},
    };
    return all;
}

using testsupport::UnattendedMenu;

// The record at the start of a day.
struct DayTrace {
    int day = 0;
    std::vector<int> owners, garrisons;
    std::vector<int> gold, armies, morale;
    bool operator==(const DayTrace&) const = default;
};

std::string describe(const std::vector<int>& v) {
    std::ostringstream out;
    for (int n : v)
        out << n << ' ';
    return out.str();
}

DayTrace traceOf(const GameDataObject& game) {
    DayTrace t;
    t.day = game.currentDay;
    for (const auto& p : game.oceanMap->islands) {
        t.owners.push_back(p->itemOwner);
        t.garrisons.push_back(p->troopsLight + p->troopsRanged + p->troopsHeavy + p->troopsCavalry +
                              p->waitingTroopsLight + p->waitingTroopsRanged + p->waitingTroopsHeavy +
                              p->waitingTroopsCavalry);
    }
    for (const auto& l : game.captainsArray) {
        t.gold.push_back(l->gold);
        t.armies.push_back(l->troopsLight + l->troopsRanged + l->troopsHeavy + l->troopsCavalry +
                           l->troopsColossus);
        t.morale.push_back(l->crewMorale);
    }
    return t;
}

// Eight leaders, the player's seat among them, play a conquest of the realm
// on its real map from the seed for the given days.
std::vector<DayTrace> playConquest(std::uint64_t seed, bool presentationOn, int days) {
    testsupport::GameHarness harness;
    GlobalVars::resetForNewRun();
    tomeOfTime::resetForNewRun();
    tomeOfKnowledge::setupTome();
    for (const Presentation& p : presentations())
        p.set(presentationOn);
    RandomStreams::seed(seed);
    GlobalVars::turnSpeed = 1;
    SoundsGuard sounds;

    auto saved = testsupport::WorldBuilder::conquestProgress();
    saved->autoBattleSetting = 3;       // every battle goes to the automatic battle
    saved->tournamentInviteSetting = 2; // nobody to answer the invitation
    auto menu = std::make_shared<UnattendedMenu>();
    auto map = std::make_shared<SailingWorld>();
    auto panels = std::make_shared<OverlayPanel>();
    testsupport::WorldBuilder::seat(menu, map, panels);
    menu->gamePhase = GamePhases::SAIL; // the map's panels
    panels->setupPanels();
    // On the stage, as in the game: its panels build themselves as they arrive.
    harness.stage().addChild(panels);

    auto game = std::make_shared<GameDataObject>();
    GlobalVars::gameDataObject = game;
    game->currentQuestObject = tomeOfQuests::getQuestObject(0, 0);
    game->monstersExist = false; // a monster's land battle would wait for the player
    testsupport::WorldBuilder(*game, *map).realm();
    tomeOfTime::beginNewDay();

    std::vector<DayTrace> traces;
    game->beginFirstRound();
    const double limitMs = days * 8 * 10000.0;
    while (game->currentDay <= days && !game->questIsOver && harness.app().now() < limitMs) {
        if (traces.empty() || traces.back().day != game->currentDay) traces.push_back(traceOf(*game));
        harness.advance(10);
        for (const Attendant& a : attendants())
            a.answer(*game, *panels);
    }
    traces.push_back(traceOf(*game));

    game->handOffs.cancelAll();
    GlobalVars::resetForNewRun();
    tomeOfTime::resetForNewRun();
    return traces;
}

} // namespace

TEST(OneSeedOneGame, aConquestPlaysAlikeWithEverySettingOfSightAndSoundOnOrOff) {
    constexpr std::uint64_t seed = 4; // a seed whose game lasts past the sixtieth day
    constexpr int days = 60;
    const std::vector<DayTrace> on = playConquest(seed, true, days);
    const std::vector<DayTrace> off = playConquest(seed, false, days);
    const std::size_t common = std::min(on.size(), off.size());
    for (std::size_t i = 0; i < common; ++i) {
        const DayTrace& a = on[i];
        const DayTrace& b = off[i];
        ASSERT_EQ(a.day, b.day);
        EXPECT_EQ(describe(a.owners), describe(b.owners)) << "owners on day " << a.day;
        EXPECT_EQ(describe(a.garrisons), describe(b.garrisons)) << "garrisons on day " << a.day;
        EXPECT_EQ(describe(a.gold), describe(b.gold)) << "gold on day " << a.day;
        EXPECT_EQ(describe(a.armies), describe(b.armies)) << "armies on day " << a.day;
        EXPECT_EQ(describe(a.morale), describe(b.morale)) << "morale on day " << a.day;
        if (a != b) return; // the first day apart tells the story
    }
    EXPECT_GT(on.back().day, days) << "the game stalled or ended early";
    EXPECT_EQ(on.size(), off.size()) << "one game ran on to day " << on.back().day << ", the other to day "
                                     << off.back().day;
}
