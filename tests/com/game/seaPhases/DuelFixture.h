#pragma once
// Single combat in the real game: a conquest's map to a tournament bout, or
// a campaign's colossus mission to its cards and duels, on a clock of 1 ms
// a frame, with the game's draws scripted where a case needs a branch.
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/ArenaPanel.h"
#include "com/game/panels/ColossusQuestOverlay.h"
#include "com/game/panels/DuelButtonsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/CaptainBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/Dueler.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SoundRecorder.h"
#include "com/game/world/TournamentRecord.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SeededRandomSource.h"
#include "platform/display/MovieClip.h"
#include "support/PlayerTurn.h"

namespace duel {

// The game's stream with draws of the test's choosing in front: each queued
// draw goes out first, then the seeded stream takes over again.
class DrawScript : public RandomSource {
public:
    void push(std::initializer_list<double> draws) {
        for (double d : draws)
            queued_.push_back(d);
    }
    std::size_t waiting() const { return queued_.size(); }
    double next() override {
        if (queued_.empty()) return rest_.next();
        const double d = queued_.front();
        queued_.pop_front();
        return d;
    }

private:
    std::deque<double> queued_;
    SeededRandomSource rest_{RandomStreams::DEFAULT_SEED};
};

// A draw that yields `value` from randomBetween(1, range).
inline double drawFor(int value, int range) {
    return (value - 0.5) / range;
}

class DuelFixture : public PlayerTurnFixture {
protected:
    // A click takes a press frame and a release frame; the button acts on the press.
    static constexpr double CLICK_MS = 2;
    std::shared_ptr<DrawScript> script = std::make_shared<DrawScript>();
    std::unique_ptr<RandomStreams::Override> scripted;

    void TearDown() override {
        scripted.reset();
        PlayerTurnFixture::TearDown();
    }

    // A new game of the mode, chapter and mission, handed to the world menu
    // as the gateway would, with the voice on and the game's draws scriptable.
    void startGame(int mode, int chapter = 1, int mission = 1) {
        toTitleOnTheTestClock();
        GlobalVars::voiceOn = true;
        openTheMap(mode, chapter, mission);
        if (HasFatalFailure()) return;
        script = std::make_shared<DrawScript>(); // every game from the same seed
        scripted = std::make_unique<RandomStreams::Override>(script);
    }

    // A conquest to the player's first turn.
    void conquestToThePlayersTurn() {
        startGame(GameModes::CONQUER_THE_REALM);
        if (HasFatalFailure()) return;
        awaitThePlayersTurn();
    }
    ArenaPanel* arena() const {
        return hub && hub->overlayPanel ? hub->overlayPanel->arenaPanel.get() : nullptr;
    }
    // A fresh tournament from the campaign's own call, up to the intro's
    // buttons; `before` runs once the last tournament is forgotten.
    void openTheTournament(const std::function<void()>& before = {}) {
        game->tournamentObject = nullptr;
        if (before) before();
        game->beginTournament();
        ASSERT_GE(until([&] { return arena() && arena()->buttonXP; }, 4000), 0);
    }

    CaptainBattle* duel() const { return hub ? hub->captainBattle.get() : nullptr; }
    DuelButtonsPanel* bar() const {
        return hub && hub->overlayPanel ? hub->overlayPanel->duelButtonsPanel.get() : nullptr;
    }
    bool duelReady() const { return duel() && duel()->onStage() && !GlobalVars::gamePaused; }
    bool barOpen() const { return bar() && bar()->canClick && bar()->buttonSlash; }

    // A conquest to the player's first turn, then a tournament bout against
    // an entrant record of that leader, started as the tournament starts it.
    std::shared_ptr<SailorObject> villain;
    void startBout(int opponent = 3) {
        conquestToThePlayersTurn();
        if (HasFatalFailure()) return;
        villain = std::make_shared<SailorObject>(opponent, CharacterTypes::CAPTAIN);
        tomeOfCharacters::getCaptain(*villain);
        game->setupTournamentObject();
        game->tournamentObject->tournamentInProgress = true; // as the tournament screen leaves it
        game->arenaHeroGladiator = game->myCaptainObject;
        game->arenaVillainGladiator = villain;
        game->enemyCaptainObject = villain;
        game->myCaptainObject->visitingArena = true;
        hub->endCurrentPhase(GamePhases::CAPTAIN_BATTLE);
        ASSERT_GE(until([&] { return duelReady(); }, 2000), 0) << "the duel is set up";
    }

    // From the instructions to the player's first turn.
    void pressBegin() {
        ASSERT_GE(until([&] { return duel()->buttonReady != nullptr; }, 1000), 0);
        h->advance(600); // the button's bounce-in
        ASSERT_TRUE(h->clickButton("buttonReady"));
        ASSERT_GE(until([&] { return barOpen(); }, 1000), 0);
        h->advance(600); // the buttons have come out
    }

    // The player's move, with the draws the move and the computer's answer take.
    void play(const std::string& button, std::initializer_list<double> draws = {}) {
        ASSERT_GE(until([&] { return barOpen(); }, 4000), 0) << "the bar opens for " << button;
        h->advance(600);
        script->push(draws);
        ASSERT_TRUE(h->clickButton(button)) << button;
    }
    // A player's stroke that lands (or misses), answered by a computer's slash
    // that the player's guard takes (or not). The computer needs full hearts
    // or no heals, so that it thinks only of striking.
    void exchange(const std::string& stroke, bool playerHits, bool computerHits) {
        play(stroke,
             {drawFor(playerHits ? 1 : 100, 100), drawFor(1, 10), drawFor(1, 10), computerHits ? 0.9 : 0.1});
    }
};

} // namespace duel
