#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "com/game/menu/BaseMenu.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Image;
class MovieClip;
class Quad;
class TouchEvent;
} // namespace platform
class CliffDiver;
class GiantTextAnim;
class twsBtn;

// The tournament's cliff dive: the player's leader dives from a sea cliff
// up to three times, each dive scored 1 to 9 by the angle at which the diver
// enters the water, the chosen dive's worth and a somersault bonus; the best
// dive is handed back to the tournament as the event's points. The world menu
// builds the screen as its phase "cliffDiving"; the screen draws the scene,
// runs the diver, takes the player's choices and presses, scrolls the cliff
// past as the diver falls and hands back once, 2000 ms after the last dive
// or after "Accept Best Score".
class CliffDivingMenu : public BaseMenu {
public:
    // The event's states (gamePhase).
    static inline const std::string WAITING = "waiting", DIVING = "diving", SPLASH = "splash",
                                    SURFACE = "surface", END_DIVE = "endDive";
    static inline const std::string SECTION = "cliffDivingMenu", CLIFF_POOL = "cliff";
    static constexpr int DIVES = 3, INSTRUCTIONS_FRAME = 3;
    // Timings, in ms (timers) and seconds (tweens).
    static constexpr double SETUP_MS = 250, INIT_DIVE_MS = 1000, SETUP_DIVE_MS = 2000, NEXT_DIVE_MS = 2000,
                            HAND_BACK_MS = 2000, SHAKE_MS = 3000, INSTRUCTIONS_S = 0.5;
    // The scene, in stage units.
    static constexpr double CLIFF_TOP = 200, CLIFF_RIGHT_OUT = 10, SKY_LEFT_OUT = 2, SKY_WIDTH_SHARE = 1.02,
                            BACKDROP_LEFT_SHIFT = 50, WATER_DISTANCE = 2000, BACKDROP_SCROLL = 0.1,
                            SEA_LEFT_OUT = 5, SEA_HEIGHT = 800, SEA_SCREENS = 10, SEA_ALPHA = 0.75;
    static constexpr std::uint32_t SEA_COLOUR = 0x00091E;
    // The deep water behind the cliffs, under the see-through sea: it hides
    // the tournament's hills below the water line and still lets the drowned
    // rocks and the diver show through the surface.
    static constexpr std::uint32_t SEABED_COLOUR = 0x1E4A5C;
    // The lower cliff's top lies this far below the water line; the scene
    // scrolls until it reaches the stage's bottom edge.
    static constexpr double LOWER_CLIFF_BELOW_WATER = 200;
    static constexpr double SPOT_FROM_CLIFF_RIGHT = 320, SPOT_ABOVE_CLIFF = 5, PARK_X = 3000;
    static constexpr double ENTRY_DEPTH = 10, SPLASH_BELOW_WATER = 5;
    static constexpr int SPLASH_FRAMES = 50;
    static constexpr double BUTTON_BELOW_CENTRE = 200, BUTTON_SPREAD = 150, INSTRUCTIONS_Y = 314;

    CliffDivingMenu();
    ~CliffDivingMenu() override;

    void setupScreen() override { drawScreen(); }
    void drawScreen() override;
    void activateButtons() override;
    void deactivateButtons() override;
    void clickHandler(const platform::Touch& touch) override;
    void removeAssets() override;

    void createTournamentBG();
    void setupCliffDive();
    void initDive();
    void setupDive();
    void doInstructions(int frame);
    void doDive(int diveType);
    void doDiveScore(double entryAngle, bool somersault);
    void nextDive();
    void endDiving();
    void showWinners();
    void continueTournament(bool won);
    void touchHandler(const platform::TouchEvent& event);
    void doEnterFrame();

    // The water line: the sea's top edge.
    double waterTop() const;
    // True while the scene still scrolls with the diver's fall.
    bool sceneScrolls() const;

    // --- Fields ---
    std::shared_ptr<CliffDiver> heroCharacter;
    int diveNumber = 1;
    int maxScore = 0;
    int bestScore = 0;
    // The score of the dive just made (0 before the first).
    int lastScore = 0;
    bool scoreTallied = false;
    int underwaterCounter = 0;
    bool touchPressed = false;
    bool instructionsShown = false;
    bool victory = false;
    double waterDistance = WATER_DISTANCE;
    std::shared_ptr<platform::Quad> waterQuad, seabedQuad;
    std::shared_ptr<platform::Image> cliffDivingBG, cliffDivingBG2, tournamentSky, tournamentBG;
    int waterQuadStartY = 0, cliffDivingBG2StartY = 0, cliffDivingBGStartY = 0, tournamentBGStartY = 0;
    platform::Point heroLocation;
    std::shared_ptr<platform::MovieClip> waterSplash;
    std::shared_ptr<GiantTextAnim> giantText;
    std::shared_ptr<platform::Image> instructionsPanel;
    std::shared_ptr<twsBtn> buttonForwardRoll, buttonBackwardRoll, buttonCannonball, buttonNextDive,
        buttonExit;
    platform::Timer t1, diveTimeout;
    // True once the event has been handed back to the tournament.
    bool handedBack() const { return handedBack_; }

private:
    std::shared_ptr<twsBtn> makeButton(const std::string& name, int icon, const std::string& label, int type,
                                       double x);
    void buildDiveButtons();
    void buildEndOfDiveButtons();
    void dismissInstructions();
    void scrollScene();
    void killGiantText();
    void stopFrameHandler();
    // A question (the quit prompt) stands over the screen.
    bool questionOpen() const;
    platform::Timer initTimer_, setupDiveTimer_, nextDiveTimer_;
    platform::EventDispatcher::ListenerId frameListener_ = 0, touchListener_ = 0;
    bool instructionsReady_ = false;
    bool divingEnded_ = false;
    bool handedBack_ = false;
    bool assetsRemoved_ = false;
};
