#pragma once

class SailorObject;
struct BattleResultRecord;

// The muster before a land battle: each army takes the field held to its
// cap. Soldiers above it are sent home before the first figure is made, so
// the battle's record counts them neither in the army it started with nor
// among its dead; a garrison's are kept back in their province.
class ArmyMuster {
public:
    // Recounts the leader's army, trimming it to the cap; record may be null.
    static void atTheCap(SailorObject& leader, BattleResultRecord* record);
};
