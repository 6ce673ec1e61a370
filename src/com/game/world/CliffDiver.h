#pragma once
#include <memory>
#include <string>

#include "com/game/world/Character.h"
#include "platform/runtime/Timer.h"

// The player's leader on the tournament's sea cliff. It leans on the edge,
// leaps when the player picks a dive, falls under gravity while the sea wind
// pushes it ever faster to the left, turns fast while the player holds a
// press and slowly otherwise, earns one somersault a dive for a full turn
// made while holding, enters the water, swims up and treads water. The
// cliff-diving screen decides the state; the figure moves itself once a
// frame by it and the screen reads back its speed, angle and somersault.
class CliffDiver : public Character {
public:
    // Pose k shows art frame k + 1 of the diving clip.
    static constexpr int ANIMFRAME_LEANING = 1, ANIMFRAME_DIVING = 3, ANIMFRAME_SPINNING = 4,
                         ANIMFRAME_SWIMMING = 5, ANIMFRAME_TREADWATER = 6;
    static constexpr double START_UP_MS = 750, FIGURE_SCALE = 0.25;
    static constexpr double LEAP_X_VEL = 4, LEAP_Y_VEL = -2, GRAVITY = 0.038, WIND = 0.1;
    static constexpr double HELD_TURN = 1.5, FREE_TURN = 0.1, DRIFT = 0.1;
    static constexpr double FULL_TURN = 360;
    static constexpr double SINK = 0.1, SINK_DRAG = 0.95, SWIM_DRIFT = 0.03, SWIM_LIFT = 0.09;
    static constexpr double TREAD_DRIFT = 0.01, TREAD_RISE = 2, TREAD_DEPTH = 6, BOB_RATE = 0.1;
    // How far below the water's top edge the figure swims on the surface.
    static constexpr double SURFACE_BELOW_EDGE = 13;

    // What the figure reads of its screen each frame.
    struct SceneView {
        std::string phase;
        bool touchPressed = false;
        double waterTop = 0;
    };

    explicit CliffDiver(std::shared_ptr<SailorObject> record);

    void continueAllIsReady();
    void standOnCliff();
    void beginDive(int type);
    void doDiveAnim(int pose);
    void updateSpecial() override;
    // One frame of movement in the scene's state.
    void moveInScene(const SceneView& scene);
    void removeAssets() override {}
    void killMe() override;

    // The figure's own rotation, in degrees.
    double rotationDegrees() const;
    void setRotationDegrees(double degrees);

    double xVel = 0, yVel = 0;
    double rotSpeed = 0;
    double gravity = GRAVITY, wind = WIND;
    int diveType = 0;
    int diveAnimFrame = ANIMFRAME_DIVING;
    double realRotation = 0;
    int somersaltRotation = 0;
    bool didSomersalt = false;
    int surfaceTime = 0;
    // The pose last asked for (-1 before any).
    int shownPose = -1;

private:
    void dive(const SceneView& scene);
    void sink();
    void swimUp();
    void treadWater(double surfaceLine);
    void celebrateSomersault();
    platform::Timer startUpTimer_;
};
