#pragma once
#include <memory>
#include <string>

#include "com/game/world/Character.h"
#include "platform/runtime/Timer.h"

namespace platform {
class MovieClip;
}

// A mounted knight of the joust. The joust screen places it, picks its aim
// and calls its poses; the figure runs its own horse, its speed in each
// joust step and the timed pose after a tilt. It shows itself 1250 ms after
// it is made; the foe's knight is mirrored.
class Jouster : public Character {
public:
    // Poses: frames of the knight clip, counted from 0.
    static constexpr int ANIMFRAME_WAITINGHORSE = 0, ANIMFRAME_RIDINGHORSE = 1, ANIMFRAME_LUNGE = 2,
                         ANIMFRAME_HIT_1 = 3, ANIMFRAME_JOUST_WON = 4, ANIMFRAME_JOUST_LOST = 5;
    static constexpr double SCALE_MS = 750, SHOW_MS = 1250, TILT_POSE_MS = 500;
    static constexpr double FIGURE_SCALE = 0.75;
    static constexpr double HORSE_X = -420, HORSE_Y = -300, HORSE_FPS = 8;
    static constexpr int HORSE_FRAMES = 7;
    static constexpr double SPEED_RISE = 0.1, SPEED_DECAY = 0.998, SPEED_STOP = 0.3;
    static constexpr double START_X = -2000, START_Y = 2000;
    static constexpr int MIN_CHANCE = 1, MAX_CHANCE = 99;
    // The horses of both knights, drawn once per leader.
    static inline const std::string HORSE_POOL = "joustHorses";

    explicit Jouster(std::shared_ptr<SailorObject> gObject);

    void updateSpecial() override;
    void doJoustAnim(int anim);
    void animateTiltResult(int anim, bool won);
    // Adds to the chance of striking, held between 1 and 99; the new chance.
    int addImpactChance(int amt);
    void removeAssets() override;

    std::shared_ptr<platform::MovieClip> horseAnim;
    double horseSpeed = 0;
    double horseSpeedMax = 20;
    double backupHorseSpeed = 0;
    std::string aimTarget = "torso";
    int aimTargetPoints = 0;
    int impactChance = 0;
    platform::Timer tlod, tlod2;

    // The step of the joust screen the figure follows ("" without one).
    static std::string joustState();

private:
    void buildHorse();
    void runHorse(const std::string& state);
    bool assetsRemoved_ = false;
};
