#pragma once

// The saved campaign progress and the war council's policies. The mode being
// set up or played is its gameMode.
class SaveGameObject {
public:
    int gameMode = 4; // a GameModes value
    int currentChapter = 1;
    int currentMission = 1;

    // War-council policies.
    int armySalarySetting = 1;         // 0 double, 1 normal, 2 half, 3 no wages
    int newGarrisonSetting = 0;        // share left in a newly claimed province: 0, 10, 20, 30 %
    int garrisonAllocationSetting = 0; // share sent to the garrisons each turn: 0, 10, 20, 30 %
    int autoBattleSetting = 0;
};
