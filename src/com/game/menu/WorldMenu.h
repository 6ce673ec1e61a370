#pragma once
#include "com/game/menu/BaseMenu.h"
#include "platform/display/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CaptainBattle;
class CliffDivingMenu;
class CrystalBallPanel;
class JoustMenu;
class LandBattle;
class OverlayPanel;
class QuestObject;
class SailorObject;
class SailingWorld;
class StatText;
class Weather;

// The one menu alive while a game is played: it owns the phase of the
// moment (the map, a land battle, a duel, a tournament screen), the weather
// and the in-game panel host. It switches phases on request, resumes play
// after every switch, starts each day, ticks the live phase, the weather and
// the panels every frame, rotates the map music, applies the land battle's
// luck rolls and hosts the crystal ball.
class WorldMenu : public BaseMenu {
public:
    static inline const std::string GAME_PAUSED = "GamePaused";
    static inline const std::string GAME_UNPAUSED = "GameUnpaused";
    // From the disposal of the old phase to the creation of the new one.
    static constexpr double PHASE_CREATION_DELAY_MS = 300;
    // The map's place when play returns to it.
    static constexpr double MAP_X = 512, MAP_Y = 5;

    WorldMenu();

    // --- Menu hooks: the hub has no buttons of its own ---
    void setupScreen() override;
    void drawScreen() override;
    void activateButtons() override { deactivateButtons(); }
    void deactivateButtons() override {}
    void clickHandler(const platform::Touch& touch) override { (void)touch; }
    // A land battle's flee or gate roll, to the battle that asked for it
    // while it is undecided; dropped otherwise and in every other phase.
    void showLuckResult(int result, bool success, const LuckToken& token) override;
    using BaseMenu::showLuckResult;
    void removeAssets() override;

    // --- Fields ---
    std::shared_ptr<OverlayPanel> overlayPanel;
    // True from the end of a resume until the next phase change.
    bool phaseChanged = false;
    // The map phase; after its tear-down it is held until a new map replaces it.
    std::shared_ptr<SailingWorld> sailingWorld;
    std::shared_ptr<LandBattle> landBattle;
    std::shared_ptr<CaptainBattle> captainBattle;
    std::shared_ptr<JoustMenu> joustMenu;
    std::shared_ptr<CliffDivingMenu> cliffDivingMenu;
    // The weather layer; it lives on the stage, not in the hub.
    std::shared_ptr<Weather> weather;
    bool weatherOn = true;
    std::shared_ptr<CrystalBallPanel> crystalBallPanel;
    std::shared_ptr<StatText> statText;

    // --- Set-up ---
    // The map data are built: the mode's mission record, the panel host, a
    // new weather layer and the first phase.
    virtual void oceansAreParsed();
    // The mission record the running mode plays on: the campaign's chapter
    // and mission, the free record in every other mode.
    static std::shared_ptr<QuestObject> questForMode();

    // --- Phases ---
    // Leaves the running phase: loading screen, listeners dropped, pause,
    // and the next phase loaded 100 ms later.
    virtual void endCurrentPhase(const std::string& nextPhase);
    // Disposes the old phase (and the map, always), records the name and
    // creates the next phase 300 ms later.
    void loadNextPhase(const std::string& nextPhase);
    // The round card of survival, through the gateway menu.
    virtual void loadSurvivalPhase();
    // Disposes the map and builds a new one at once, then resumes.
    void restartSailingWorld();
    // The mission is over: the map goes and the gateway menu takes over.
    virtual void endCampaignPhase();
    // The tournament panel's last button: back to the map.
    void doTournamentComplete();
    // The scene of a phase is ready: the loading screen goes.
    void doGameReady();

    // --- Play ---
    // Resumes play after a phase creation or a day start; with
    // forceEndRound (the end of the level-up ceremony) the round ends.
    virtual void resumeGame(bool forceEndRound = false);
    // Shows the map again and starts the round sequence.
    virtual void returnToGameWorld();
    // Quick battle and survival go straight to the land battle.
    virtual void beginSurvival();
    virtual void beginNewDay();
    void dayBegan();
    void pauseGame();
    void unpauseGame();
    // Makes or rebuilds the panel host on top of the stage for the phase.
    void addOverlayPanels();
    // Picks and plays the next map theme and schedules the pick after it.
    void changeOverworldMusic();
    virtual void doCrystalBall(const std::shared_ptr<SailorObject>& leader);
    virtual void endCrystalBallPanel(bool forcePirateCouncil = false);
    void addStatText(int xpos, int ypos, int stat, std::uint32_t tColor, int dFrame = 1,
                     std::optional<std::string> special = std::nullopt, double dScale = 1);

    // The per-frame update of play; nothing while paused or between phases.
    void updateFrame();
    bool frameUpdateRegistered() const { return frameListener_ != 0; }

private:
    void createPhase(const std::string& nextPhase);
    void loadSailingPhase();
    void loadLandBattlePhase();
    void loadCaptainBattlePhase();
    void loadJoustPhase();
    void loadCliffDivingPhase();
    void registerFrameUpdate();
    void unregisterFrameUpdate();
    void dropAllListeners();
    platform::EventDispatcher::ListenerId frameListener_ = 0;
};
