#pragma once
#include <memory>
#include <string>

#include "com/game/seaPhases/SeaPhase.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Image;
class Sprite;
} // namespace platform
class DuelButtonsPanel;
class Dueler;
class twsBtn;

// Single combat: the player's leader against one opponent, move by move,
// the player first, until one of them dies or falls off the floor. A
// tournament bout waits for "Begin" under its instructions card; a colossus
// duel opens with its title art and music and is fought by the two leaders'
// colossi. The phase builds the scene, places the two fighters, alternates
// the turns with the duel command bar, moves the camera sideways, and 3000 ms
// after the end hands the result back: to the tournament, or to the battle
// record that the map's next round applies.
class CaptainBattle : public SeaPhase {
public:
    static constexpr int PRE_BATTLE = 1, PHASE_HERO_ATTACK = 2, PHASE_HERO_DEFEND = 3;
    static constexpr int WINNER_POINTS = 9, LOSER_POINTS = 3;
    static constexpr double FIRST_TURN_MS = 500, HAND_BACK_MS = 3000;
    static constexpr double INSTRUCTIONS_S = 0.5, TITLE_DELAY_S = 0.2, TITLE_S = 4, TITLE_SCALE = 3;
    static constexpr double MUSIC_FADE_S = 0.5;
    static constexpr int MUSIC_PLAYS = 999;
    static constexpr int GROUND_RISE = 20, GROUND_DROP = 10, BACKDROP_DROP = 6, BACKDROP_LOW = 350;
    static constexpr int BOUT_STAND = 320, COLOSSUS_STAND = 280;
    static constexpr int BEGIN_BELOW_CENTRE = 240;
    static constexpr int BACKDROP_HOUR = 12;
    static constexpr double OVERSIZE = 1.1;
    // The camera's reach of the arena's x, with and without full screen.
    static constexpr double CAMERA_MIN_FULL = 0, CAMERA_MAX_FULL = 1090, CAMERA_MIN_WINDOW = -100,
                            CAMERA_MAX_WINDOW = 1190;
    static constexpr int INFO_TEXT_ROUNDS = 4;

    CaptainBattle() { setName("CaptainBattle"); }

    void initSpecials() override;
    void updateSpecials() override;
    void clickHandler(const platform::Touch& touch) override;
    void removeAssets() override;

    void updateRound();
    void beginHeroAttack();
    void beginHeroDefend();
    void doBattleOver(bool victory);
    void moveCamera();

    // --- Fields ---
    int battlePhase = PRE_BATTLE;
    std::shared_ptr<Dueler> heroCharacter, villainCharacter;
    std::shared_ptr<platform::Sprite> arena;
    int groundY = 0;
    int forcedCombatDistance = 110;
    double scrollSpeed = 0.2;
    int currentRound = 0;
    std::shared_ptr<platform::Image> instructionsPanel, greatestLogo, landBattleBG, midground;
    std::shared_ptr<twsBtn> buttonReady;
    bool colossusDuel = false;
    bool battleOver = false;
    bool victory = false;

private:
    DuelButtonsPanel* bar() const;
    void addBackdrop();
    void addGround();
    void addFighters();
    void showInstructions();
    void showTitleArt();
    void startFight();
    void firstTurn();
    void handBack();
    platform::Timer firstTurnTimer_, handBackTimer_;
    bool assetsRemoved_ = false;
};
