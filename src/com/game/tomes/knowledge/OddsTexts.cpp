/*
 * Picks one line of advice for a percentage and holds a second list of cries that is read by
 * index. A lookup walks the bands from the lowest up and stops at the first whose limit reaches
 * the percentage, so the ascending order of the list decides the answer. Both lists are built on
 * their first use and then shared through const references.
 */
#include "com/game/tomes/knowledge/OddsTexts.h"

#include <climits>

const std::vector<OddsTexts::Band>& OddsTexts::bands() {
    // Each limit must be larger than the one before it; a band placed after a higher one could
    // never be reached.
    static const std::vector<Band> list{
        {2, "I would start writing your will now. Leave your boots to me, please."},
        {8, "I have seen better odds in a duel between a chicken and a bear. You are the chicken."},
        {15, "Things look grim, my lord. Perhaps a strategic retreat, a very fast one?"},
        {20, "Not hopeless, my lord. Just very, very close to it."},
        {25, "If you win this one, I will eat my helmet. And it is a very large helmet."},
        {30, "They outnumber us badly. Still, miracles have been known to happen."},
        {35, "A long shot, my lord. Bring plenty of bandages."},
        {40, "We are the underdogs here. Then again, dogs do bite."},
        {45, "A hard fight, but not a lost one. Try not to lose it."},
        {49, "So very nearly even, but they hold the edge. Fight well!"},
        {50, "It is a coin toss, my lord. Heads we feast, tails we flee."},
        {55, "A slight edge is ours, my lord. Do not waste it."},
        {60, "The odds lean our way. I would bet my lunch on it."},
        {65, "We have the stronger army. Victory is within reach."},
        {70, "Our troops outclass theirs. I almost feel sorry for them."},
        {75, "I like these odds. Order the victory feast now."},
        {80, "The enemy would be wise to run. Luckily, they are not wise."},
        {90, "This will be less of a battle and more of a stroll."},
        {98, "Victory is all but certain. Try not to trip on the way."},
        {INT_MAX, "A sure thing, my lord. They are doomed! "},
    };
    return list;
}

const std::string& OddsTexts::quipFor(int percent) {
    const auto& list = bands();
    // The limit is inclusive: 49 stops at the band of 49, 50 at the next, and 51 runs on to 55.
    // Zero and negative values land in the first band.
    for (const auto& band : list)
        if (percent <= band.highest) return band.quip;
    // INT_MAX matches any int, so the loop has already returned; this covers the end of the
    // function should the last limit ever be lowered.
    return list.back().quip;
}

const std::vector<std::string>& OddsTexts::colossusCries() {
    // The blanks keep the later cries at their own index, such as 7 for Gaiax; removing one would
    // shift all that follow.
    static const std::vector<std::string> list{"",
                                               "Prime Ape, SMASH!",
                                               "Lion Regent, to battle!",
                                               "Iron Goliath, advance!",
                                               "Zeerzabahl, devour them!",
                                               "",
                                               "",
                                               "Gaiax, crush them all!",
                                               "Grail Knight, for glory!",
                                               "Spheracles, roll them flat!",
                                               "Shadow Guardian, rise!"};
    return list;
}
