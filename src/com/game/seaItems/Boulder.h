#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/runtime/Lifetime.h"

namespace platform {
class Image;
}
class RandomSource;

// One stone from a siege catapult. It rolls its own hit when launched,
// flies a curve over its shadow, shows the impact or the miss where it
// comes down and hands the landing to the battle; the battle does the
// damage. It removes itself after landing.
class Boulder : public platform::Sprite {
public:
    static constexpr const char* CLIP = "BoulderMC";
    static constexpr const char* SEQUENCE = "Boulder";
    static constexpr double SCALE = 0.5;
    static constexpr double SHADOW_ALPHA = 0.5;
    // A shot at the field hits this often, whatever its arc; at the walls by arc.
    static constexpr int FIELD_HIT_CHANCE = 80, WALL_HIGH_HIT_CHANCE = 50, WALL_LOW_HIT_CHANCE = 75;
    // A missed colossus is still struck this often: it is hard to miss.
    static constexpr double COLOSSUS_SECOND_CHANCE = 0.8;
    static constexpr double SECONDS_PER_PIXEL = 0.0025, LONGEST_FLIGHT_SECONDS = 1;

    // The hit chance in percent of a shot at the castle or the field with that arc.
    static int hitChance(bool atCastle, const std::string& arc);
    // The shot's hit roll on the rules' stream: the miss draw, then the
    // colossus's second chance for a missed colossus.
    static bool rollHit(bool atCastle, const std::string& arc, bool targetIsColossus, RandomSource& rules);
    // The damage a shot with that arc carries: full for high, half (upwards) otherwise.
    static int damageFor(const std::string& arc, int fullDamage);
    static double flightSeconds(double fromX, double toX);

    Boulder(int xpos, int ypos, int targetX, int targetY, int ammoType, bool atCastle, int cDam);
    ~Boulder() override;

    void launchBoulder(const std::string& catapultPower, const std::string& bTarget);
    void doBoulderLand();
    void killMe();
    // For kinds of stone with something of their own to clear.
    virtual void removeSpecialStuff() {}

    double xpos = 0, ypos = 0;
    int targetX = 0, targetY = 0;
    int ammoType = 0;
    bool atCastle = false;
    int catapultDamage = 0;
    int damageAmt = 1;
    bool hitTheTarget = false;
    std::string boulderTarget;
    std::shared_ptr<platform::Image> itemDisplayObject, itemShadowImage;
    // The flight's length, set at launch.
    double flightTime = 0;
    bool landed() const { return landed_; }

private:
    void doItemReady();
    // The attacker's figure the shot was aimed at is a colossus.
    bool targetIsColossus() const;
    platform::Lifetime life_;
    bool landed_ = false, killed_ = false;
};
