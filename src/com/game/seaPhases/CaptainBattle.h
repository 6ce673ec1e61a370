#pragma once
#include "com/game/seaPhases/SeaPhase.h"

// The duel of two leaders: a game phase behind its sky. It reports its
// scene ready at once. (The duellers, their command panel and the duel's
// end come with the duel.)
class CaptainBattle : public SeaPhase {
public:
    CaptainBattle() { setName("CaptainBattle"); }
    void initSpecials() override;
};
