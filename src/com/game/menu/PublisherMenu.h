#pragma once
#include "com/game/menu/BaseMenu.h"

#include "platform/runtime/Timer.h"

// The splash, the first menu of every run. For now it takes the pre-init
// picture away and hands over to the title screen at once; the logo
// pictures, the first-start question and the intro video grow from here.
class PublisherMenu : public BaseMenu {
public:
    void setupScreen() override;
    void endScreen() override;

private:
    platform::Timer handOver_;
};
