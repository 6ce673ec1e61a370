#pragma once

#include <string>
#include <vector>

// What one dig turns up, rolled from the state of the dig: the icon and texts
// of its card, the gold, the soldiers it kills and the sounds of the find.
// Plain rules over plain values; the event card applies the outcome.
struct DigOutcome {
    int icon = 3; // frame of the card's dig icons
    std::string heading;
    std::string mainText;
    std::string result; // the result strip; a death count is filled in when applied
    int gold = 0;
    int dead = 0;          // soldiers the dig would kill
    std::string deathLine; // what follows the count of the dead on the strip
    bool laurel = false;   // an award token came out of the ground
    bool artefactSearch = false;
    bool artefactFound = false;
    std::vector<std::string> sounds;
};

// Where, who and under which conditions a dig happens.
struct DigSite {
    int provinceId = 0;
    std::string provinceName;
    int archaeologyBonus = 0; // 10 a level of the power
    bool stormInForce = false;
    bool isAlone = false; // the acting leader's recount flag
    int army = 1;         // the acting leader's army, himself included
    bool campaign = false;
    int chapter = 1, mission = 1;
    int artefactLocation = 0; // the mission's artefact province; 0 none
};

class DigTable {
public:
    static constexpr int ROLL_MAX = 100;
    static constexpr int STORM_ROLL = 1;

    // Icons of the outcomes.
    static constexpr int ICON_FUMES = 1, ICON_COLLAPSE = 2, ICON_NOTHING = 3, ICON_COINS = 6, ICON_VEIN = 7,
                         ICON_CACHE = 8, ICON_TROVE = 9, ICON_RUSH = 10, ICON_ARTEFACT = 11, ICON_STORM = 12,
                         ICON_LAUREL = 13;

    // A draw from 0 to 100 raised by the archaeology bonus (never above 100),
    // and held at 1 while the storm is in force.
    static int roll(const DigSite& site);
    // The outcome of a roll, drawing the gold or the dead it needs.
    static DigOutcome outcomeFor(int roll, const DigSite& site);

    // The strip of a dig that killed `dead` soldiers.
    static std::string deathStrip(const DigOutcome& outcome, int dead);

private:
    static bool goldRushMission(const DigSite& site);
};
