#pragma once
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

// A pot of boiling oil on a besieged castle's wall: cold, heated, then
// poured, leaving its spill in the battle's ground decals.
class BoilingOil : public platform::Sprite {
public:
    static constexpr const char* POOL = "BoilingOil";
    static constexpr double FPS = 10;

    BoilingOil(int xpos, int ypos, double bScale, bool isPlayer);
    ~BoilingOil() override;

    void boilOil();
    void pourOil();

    std::shared_ptr<platform::MovieClip> boilingOilAnim;
    int maxFrames = 0;
    bool isPlayer = false;

private:
    bool reachedSpill_ = false;
    bool torndown_ = false;
    void onFrame();
    void tearDown();
};
