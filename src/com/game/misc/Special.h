#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Image;
} // namespace platform
class LandBattle;

// The show of a leader's battle power: one picture that waits a second
// hidden, then flies, fades or grows on its own tweens and timers, plays its
// sounds and removes itself. It only shows the power; what the power does to
// the soldiers is the battle's business. A meteor leaves its crater (and any
// flying bits of rock) stamped into the battlefield's ground decals.
class Special : public platform::Sprite {
public:
    static inline const std::string SPECIAL_DRAGON = "dragon";
    static inline const std::string SPECIAL_METEOR = "meteor";
    static inline const std::string SPECIAL_CLOUD = "cloud";
    static inline const std::string SPECIAL_GODBEAM = "godBeam";
    static inline const std::string SPECIAL_GAUNTLET = "ironGauntlets";
    static inline const std::string SPECIAL_REAPER = "reaper";
    static inline const std::string SPECIAL_LEADER = "leader";
    static inline const std::string SPECIAL_SUMMON_CRITTERS = "summonCritters";

    // Every picture of every instance is filed here, one per kind and frame.
    static inline const std::string POOL = "special";
    static inline const std::string CRATER_SEQUENCE = "crater";
    static inline const std::string BOULDER_BIT_SEQUENCE = "boulderBit";
    static constexpr int BOULDER_BIT_FIRST = 20, BOULDER_BIT_LAST = 23, BOULDER_BITS = 4;
    static constexpr double APPEAR_MS = 1000;
    static constexpr double PLAYER_PAN = -0.5, COMPUTER_PAN = 0.5;
    // The besieger's gauntlets stop at the castle wall, this far from the stage centre.
    static constexpr int PLAYER_WALL_OFFSET = 228, COMPUTER_WALL_OFFSET = -242;

    // `iNum`: the running number of a dragon, meteor or gauntlet, the
    // caster's leader number for the leader, reaper and critters, 1 for the
    // cloud and the god beam. `runningNum` counts the critters of one cast
    // (0: not counted), so that only some of a swarm squeak.
    Special(bool isHero, std::string specialType, int iNum, int runningNum = 0);

    static bool isKind(const std::string& word);
    // Which editor clip, frame and raster scale a kind shows.
    static std::string clipFor(const std::string& kind, int iNum);
    static int frameFor(const std::string& kind, int iNum);
    static double rasterScaleFor(const std::string& kind);
    // The picture's key in the pool: the leader's rider carries its leader.
    static std::string sequenceFor(const std::string& kind, int iNum);
    // A leader's battle clip; an unknown number rides as leader 10.
    static std::string getCaptainMC(int leader);

    void doSpecialAppear();
    void doComplete(bool doFade = false);
    void killMe();

    std::string specialType;
    bool isHero;
    int iNum;
    int runningNum;
    int sFrame = 1;
    std::shared_ptr<platform::Image> specialImage;
    std::shared_ptr<platform::Image> craterImage;
    std::vector<std::shared_ptr<platform::Image>> boulderBits;
    double soundPan;
    bool drawMe = false;
    int xDest = 0, yDest = 0;
    double charScale = 1;
    // Gone from the field (and from its layer).
    bool killed() const { return killed_; }

private:
    void doDragon();
    void doCloud();
    void doMeteor();
    void doGauntlet();
    void doReaper();
    void doLeader();
    void doLeader2();
    void doCritters();
    void doGodBeam();
    void explode();
    void createBoulderBit();
    void gauntletSmash();

    // The horizontal scale of the picture's facing: -1 when mirrored.
    double facing() const { return mirrored_ ? -charScale : charScale; }
    void play(const std::string& key, double volume, bool panned = true) const;
    static LandBattle* battle();

    bool mirrored_ = false;
    bool killed_ = false;
    platform::Timer appearTimer_, endTimer_;
};
