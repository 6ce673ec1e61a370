#pragma once
#include <string>

// What a boulder was fired at. A shot at a figure carries instead the
// figure's index in the attacker's soldier list, written in decimal.
class BoulderTarget {
public:
    BoulderTarget() = delete;
    static inline const std::string WALL = "wall";
    static inline const std::string CATAPULT_LAND_1 = "catapultLand1";
    static inline const std::string CATAPULT_LAND_2 = "catapultLand2";
    static inline const std::string CATAPULT_LAND_3 = "catapultLand3";
    static std::string figure(int index) { return std::to_string(index); }
};
