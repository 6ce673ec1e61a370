#pragma once

#include <string>

// The realm-wide special event in force; event number 0 is no event.
struct SpecialEventRecord {
    int eventNumber = 0;
    std::string eventName;
    std::string eventDesc;
    std::string eventEffect;
    bool instantEvent = false;
    int changeWeather = 0; // weather code, 0 none
    int createMonster = 0; // monster kind 1-5, 0 none
};
