#pragma once
// The game's services with what a test asks of them noted: the settings
// saves the back end was asked for, and the achievements the portal set.
#include <string>
#include <vector>

#include "com/game/menu/GamePortal.h"
#include "com/twsTools/utils/BackEnd.h"

namespace testsupport {

class CountingBackEnd : public BackEnd {
public:
    int saves = 0;
    void saveSettings() override { ++saves; }
};

class RecordingPortal : public GamePortal {
public:
    std::vector<std::string> achievements;
    void setAchievement(const std::string& id = "") override { achievements.push_back(id); }
};

} // namespace testsupport
