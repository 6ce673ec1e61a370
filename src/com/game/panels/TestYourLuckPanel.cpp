#include "com/game/panels/TestYourLuckPanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"

TestYourLuckPanel::TestYourLuckPanel(std::string heading, int least, std::string event, int frame)
    : headingString(std::move(heading)), minRoll(least), eventString(std::move(event)), tFrame(frame) {
    setName("testYourLuckPanel");
}

std::string TestYourLuckPanel::rollText() const {
    return "Roll at least " + std::to_string(minRoll) + " on this d20 dice.";
}

void TestYourLuckPanel::rollEnded(int roll) {
    if (reported_) return;
    reported_ = true;
    auto self = shared_from_this();
    if (auto menu = GlobalVars::currentMenu) menu->testYourLuckComplete(roll, roll >= minRoll);
    removeFromParent(true);
}
