#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class MovieClip;
}

// The wandering monster's token on the world map: its kind's figure,
// standing or walking. It only shows where the monster is; every rule about
// it is the turn engine's, which walks it once a day.
class WanderingMonster : public platform::Sprite {
public:
    static constexpr int STANDING_FRAME = 1, MOVING_FRAME = 2;
    // Walking time per map unit, held between the shortest and longest walk.
    static constexpr double SECONDS_PER_MAP_UNIT = 0.00075, SHORTEST_WALK = 0.2, LONGEST_WALK = 0.5;
    // Where it stands from a province's centre: put down at once, or arrived on foot.
    static constexpr double PLACED_RIGHT = 50, PLACED_UP = 10, ARRIVED_UP = 50;

    // The scale a kind's figure (MonsterTypes::clipOf) is drawn at on the map.
    static double clipScaleOf(int kind);

    // A kind outside 1-5 sends the monster away for good and builds nothing.
    WanderingMonster(int mNum, int pNum);
    ~WanderingMonster() override;

    int mNum = 0; // the monster kind; it fights as leader number mNum + 11
    std::string monsterName;
    int currentProvinceNum = 0;
    int lastProvinceNum = 0;
    std::string section; // the map's texture section, the pool of its picture
    std::shared_ptr<platform::MovieClip> itemDisplayObject;

    // True when its kind gave it a figure.
    bool built() const { return itemDisplayObject != nullptr; }
    // Placed on the province at once, or walked there in 0.2 to 0.5 s.
    virtual void moveToProvince(int pNum, bool instant = false);
    // Leaves the map; the map's field is its caller's to clear.
    virtual void killMe();

private:
    bool onFrameClock_ = false;
    void showFrame(int frame);
    std::string sequence() const { return "monster" + std::to_string(mNum); }
};
