#pragma once
#include <memory>
#include <string>
#include <utility>

#include "com/game/menu/BaseMenu.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Image;
class Quad;
class Sprite;
} // namespace platform
class GameBackground;
class GiantTextAnim;
class Jouster;
class twsBtn;

// The tournament's joust: three tilts of the player's knight against a drawn
// foe. The player picks an aim, then lets go of the touch while a shrinking
// ring lies inside the aim's window; the foe's aim and lance are drawn at
// random. The field and the fence scroll past so the knights seem to charge.
// After the third tilt the scores go back to the tournament, a draw counting
// as the player's win, and the screen tears itself down. It is a phase of the
// world menu and runs on its own frame handler.
class JoustMenu : public BaseMenu {
public:
    // The joust's steps, held in gamePhase; the knights follow them.
    static inline const std::string WAITING = "waiting", CHARGING = "charging", BRACE = "brace",
                                    IMPACT = "impact", END_TILT = "endTilt";
    static inline const std::string SECTION = "joustMenu";
    static constexpr int TILTS = 3;
    static constexpr double PART_TWO_MS = 250, TILT_SETUP_MS = 2000, IMPACT_MS = 1000, BANNER_MS = 4000;
    static constexpr int HERO_FROM_LEFT = 250, HERO_Y = 600, VILLAIN_Y = 550, FENCE_Y = 180;
    static constexpr int ENEMY_START_DISTANCE = 1800;
    static constexpr int IMPACT_DISTANCE = 320;
    static constexpr int RIDE_HEIGHT = 33, JOLT_MIN = 32, JOLT_MAX = 36;
    static constexpr int CHARGE_SPEED = 20;
    static constexpr int CIRCLE_DELAY = 60;
    static constexpr double SELECTOR_START_SCALE = 5, RELEASE_BELOW = 4, MISS_AT = 0.1;
    static constexpr double MIN_CIRCLE = 0.85, CIRCLE_DECAY = 0.00235;
    static constexpr int AIM_ROW_Y = 580, AIM_SPREAD = 150;
    // How far right of his place the waiting knight's horse reaches, and
    // the room kept between it and an aim button (whose radius is AIM_RADIUS).
    static constexpr int WAITING_REACH = 255, AIM_CLEARANCE = 16, AIM_RADIUS = 57;
    // The aim row's centre that keeps its first button clear of a knight waiting at `heroX`.
    static double aimRowCentreClearOf(double heroX) {
        return heroX + WAITING_REACH + AIM_CLEARANCE + AIM_RADIUS + AIM_SPREAD;
    }
    static constexpr int WORD_ABOVE = 200, FOE_WORD_RIGHT = 400;

    // One aim of the table: what the player's press and the foe's draw set.
    struct Aim {
        const char* target;
        const char* buttonName;
        const char* label;
        int icon;
        int points;
        double circleSpeed;
        double maxCircle;
        int foeChance;
    };
    static const Aim& aimFor(const std::string& target);
    // The aim the foe's draw of 1 to 3 gives: 1 head, 2 torso, 3 shield.
    static const Aim& foeAim(int draw);
    // The banner after a tilt: the gold line and the silver line.
    // `tiltNumber` is the tilt to come (4 after the last).
    static std::pair<std::string, std::string> bannerLines(int heroPoints, int villainPoints, int tiltNumber);

    JoustMenu();

    void setupScreen() override;
    void drawScreen() override;
    void activateButtons() override;
    void deactivateButtons() override;
    void clickHandler(const platform::Touch& touch) override;
    void removeAssets() override;
    void fitToScreen() override;

    // --- Steps of the joust ---
    void setupJoustPartTwo();
    void setupTilt();
    void initTilt();
    void beginCharging();
    void doPressCircleLogic();
    void checkCirclePos();
    void testImpact();
    void nextTilt();
    void showWinners();
    void doEnterFrame();

    // --- Fields ---
    std::shared_ptr<platform::Sprite> arena;
    std::shared_ptr<GameBackground> bg, fg;
    std::shared_ptr<platform::Image> tournamentSky, tournamentBG;
    // Behind the sky, so a screen taller than its picture shows no hole.
    std::shared_ptr<platform::Quad> skyBacking;
    std::shared_ptr<Jouster> heroCharacter, villainCharacter;
    platform::Point heroLocation, villainLocation;
    int tiltNumber = 1;
    int heroJoustPoints = 0, villainJoustPoints = 0;
    int enemyStartDistance = ENEMY_START_DISTANCE;
    bool instructionsShown = false;
    std::shared_ptr<platform::Image> instructionsPanel;
    std::shared_ptr<twsBtn> buttonAimHead, buttonAimTorso, buttonAimShield;
    std::shared_ptr<platform::Image> pressCircle, pressCircleSelector;
    double circleSpeed = 0;
    double circleDecay = CIRCLE_DECAY;
    int circleDelay = CIRCLE_DELAY;
    double minCircle = MIN_CIRCLE, maxCircle = MIN_CIRCLE;
    bool circlePressed = false;
    bool hitSuccess = false;
    bool victory = false;
    std::shared_ptr<GiantTextAnim> giantText;
    platform::Timer t1, tiltTimeout;

    // True once the result has gone back to the tournament.
    bool handedBack() const { return handedBack_; }

private:
    void createTournamentBG();
    void fitTournamentBG();
    void addCharacters();
    void doInstructions();
    void placeInstructions();
    void removeInstructions();
    void addPressCircles();
    void touchHandler(platform::Event& event);
    void listenForRelease(bool on);
    void doImpact(Jouster& striker, Jouster& struck, bool strikerIsHero);
    void addDamageSplat(bool overHero, const std::string& word, int amount, int frame);
    platform::Point wordPosition(bool overHero) const;
    void stopFrameHandler();
    platform::EventDispatcher::ListenerId frameListener_ = 0, touchListener_ = 0;
    // A touch that may end as the press: the aim's own, or one begun on the scene.
    bool pressArmed_ = false;
    bool handedBack_ = false;
    bool assetsRemoved_ = false;
};
