#include "com/game/panels/DeathStatsPanel.h"

#include "com/game/GlobalVars.h"

DeathStatsPanel::DeathStatsPanel(std::shared_ptr<SailorObject> record, std::string side)
    : cObj(std::move(record)), extString(std::move(side)), section(GlobalVars::currentSection) {
    setName("deathStats_" + extString);
    setTouchable(false);
}
