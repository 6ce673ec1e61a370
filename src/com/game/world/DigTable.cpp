/*
 * Turns a roll and the state of a dig into a filled-in event card. roll() makes the number and
 * outcomeFor() reads it against ascending bands, where the first match wins, so the order of the
 * tests is part of the rules. An artefact search and the storm are settled before the bands are
 * looked at. Nothing here changes the army or the purse: the outcome just carries the gold, the
 * dead and the laurel for its caller to apply.
 */
#include "com/game/world/DigTable.h"

#include <algorithm>

#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

namespace {

// Each value is the last roll of its band, so a band starts one above the previous top: collapse
// covers 11 to 20 and veins 51 to 70. Rolls above RUSH_TOP are left for the laurel.
constexpr int FUMES_TOP = 10, COLLAPSE_TOP = 20, NOTHING_TOP = 30, COINS_TOP = 40, FIND_TOP = 50,
              VEIN_TOP = 70, CACHE_TOP = 80, TROVE_TOP = 87, RUSH_TOP = 94;
constexpr double STORM_SHARE = 0.1, FUMES_SHARE = 0.075, COLLAPSE_SHARE = 0.05;
const std::string GOLD_LINE_A = "You have gained ";
const std::string GOLD_LINE_B = " gold pieces from this dig.";

// The loss is a share of a random part of the army, rounded up and added to base. In a storm, a
// draw of 55 gives 2 + ceil(5.5) = 8 dead; the same draw gives 7 by fumes and 4 in a collapse,
// which has base 1.
int deadOf(int base, int from, int army, double share) {
    return base + UNumber::ceilToInt(snippets::randomBetween(from, army) * share);
}

// The gold is drawn once and then written into the strip, so the text and the amount to pay out
// agree.
DigOutcome goldFind(int icon, const char* heading, const char* text, int lo, int hi, const char* sound) {
    DigOutcome o;
    o.icon = icon;
    o.heading = heading;
    o.mainText = text;
    o.gold = snippets::randomBetween(lo, hi);
    o.result = GOLD_LINE_A + UNumber::toString(o.gold) + GOLD_LINE_B;
    o.sounds = {sound};
    return o;
}

DigOutcome deathFind(int icon, const char* heading, const char* text, int dead, const char* line) {
    DigOutcome o;
    o.icon = icon;
    o.heading = heading;
    o.mainText = text;
    o.dead = dead;
    o.deathLine = line;
    // deathStrip reads deathLine from the outcome, so this must come after that field is set.
    o.result = DigTable::deathStrip(o, dead);
    return o;
}

} // namespace

int DigTable::roll(const DigSite& site) {
    int r = snippets::randomBetween(0, ROLL_MAX);
    // The bonus shifts the whole draw upwards: with 20, a draw of 45 becomes 65 and finds a vein
    // instead of coins. A bonus of 30 makes 30 the lowest roll, which rules out fumes and
    // collapse.
    r = std::min(ROLL_MAX, r + site.archaeologyBonus);
    // Set after the bonus is added, so no level of the power can lift a dig out of the storm.
    if (site.stormInForce) r = STORM_ROLL;
    return r;
}

// In these two missions the top rolls pay gold, so a laurel cannot turn up there.
bool DigTable::goldRushMission(const DigSite& site) {
    return site.campaign && site.chapter == 1 && (site.mission == 1 || site.mission == 2);
}

// The count is passed apart from outcome.dead, so the strip can be written again with another
// number.
std::string DigTable::deathStrip(const DigOutcome& outcome, int dead) {
    return UNumber::toString(dead) + outcome.deathLine;
}

DigOutcome DigTable::outcomeFor(int roll, const DigSite& site) {
    DigOutcome o;
    // A search for the artefact ignores the roll, the storm and the size of the army: it finds the
    // relic or nothing, and neither ending brings gold or deaths.
    if (site.campaign && site.artefactLocation > 0) {
        o.artefactSearch = true;
        if (site.artefactLocation == site.provinceId) {
            o.artefactFound = true;
            o.icon = ICON_ARTEFACT;
            o.heading = "Major discovery at " + site.provinceName + "!";
            o.mainText =
                "For weeks your army has turned over the soil of every corner of the realm, and here at last "
                "the spades strike something that rings like a bell. Out of the earth comes the relic you "
                "were sent to find, whole and gleaming. The men sing all the way back to camp.";
            o.result = "You have discovered an artefact!";
            o.sounds = {"ButtonSpecial4"};
        } else {
            o.icon = ICON_NOTHING;
            o.heading = "Disappointment at " + site.provinceName + ".";
            o.mainText =
                "Day after day the men dig and sift and dig again, but the relic is not buried here. At "
                "last they throw down their spades in disgust. Perhaps another province hides what you "
                "seek.";
            o.sounds = {"ButtonSpecial1"};
        }
        return o;
    }
    // Both tests are needed: without a storm a plain roll of 1 is legal and belongs to the fumes
    // band.
    if (site.stormInForce && roll == STORM_ROLL) {
        o.icon = ICON_STORM;
        o.heading = "Mud, Sweat and Tears";
        if (site.isAlone) {
            o.mainText = "With no one to share the work, you dig alone while the rain hammers down. Every "
                         "spadeful slides back into the hole, and by nightfall you give up, soaked to the "
                         "bone and with nothing to show for it.";
            o.result = "Harsh conditions have made it impossible to dig.";
        } else {
            o.mainText = "The endless rain turns the dig into a bog. Men sink to their waists in the cold "
                         "mud and the sides of the trench fold in upon them. Before the week is out the "
                         "captains call the dig off and carry the fallen home.";
            o.dead = deadOf(2, 2, site.army, STORM_SHARE);
            o.deathLine = " troops die from exposure to the elements.";
            o.result = deathStrip(o, o.dead);
        }
        return o;
    }
    // A leader on his own has no troops to lose, so he skips this band and the next. His rolls
    // from 0 to 20 drop through to the fruitless search, which for him covers 0 to 30.
    if (roll <= FUMES_TOP && !site.isAlone)
        return deathFind(ICON_FUMES, "Noxious fumes",
                         "A spade breaks through into a hollow beneath the rock, and a foul yellow vapour "
                         "pours out of it. The men nearest the hole fall where they stand before the rest "
                         "can drag them clear.",
                         deadOf(2, 2, site.army, FUMES_SHARE), " troops die from the poisonous fumes.");
    if (roll <= COLLAPSE_TOP && !site.isAlone)
        return deathFind(ICON_COLLAPSE, "Tragedy in the mines",
                         "Deep in the new shaft the timbers groan, then give way. Tons of earth and stone "
                         "come down on the diggers below, and the rescuers work through the night to bring "
                         "out those they can.",
                         deadOf(1, 4, site.army, COLLAPSE_SHARE), " troops die in the accident.");
    if (roll <= NOTHING_TOP) {
        o.icon = ICON_NOTHING;
        o.heading = "A fruitless search";
        o.mainText = "The dig turns up broken pots, the bones of beasts long dead and a few rusted "
                     "trinkets. Nothing here is worth a copper coin.";
        o.result = "You gain no gold from this dig.";
        return o;
    }
    // From here up to the gold rush the bands differ in icon, text, sound and the range of gold,
    // which climbs from 2 to 5 here to 250 to 500 there.
    if (roll <= COINS_TOP)
        return goldFind(ICON_COINS, "Beggar's canyon",
                        "After days of toil the men bring up a handful of worn coins, so thin and bent that "
                        "a beggar would think twice before taking them.",
                        2, 5, "CoinsSellNew");
    if (roll <= FIND_TOP)
        return goldFind(ICON_COINS, "A waste of time",
                        "A few scattered coins and some chips of coloured stone reward the diggers. It "
                        "hardly pays for the broken spades.",
                        15, 30, "CoinsSellNew");
    if (roll <= VEIN_TOP)
        return goldFind(ICON_VEIN, "Minor celebrations",
                        "A thin vein of gold glints in the rock wall. It is not a fortune, but it is "
                        "enough for the cooks to break open a cask of ale.",
                        31, 50, "CoinsSellNew");
    if (roll <= CACHE_TOP)
        return goldFind(ICON_CACHE, "Riches unearthed",
                        "On the fifth day of digging a spade strikes the lid of a small iron box. Inside, "
                        "wrapped in rotten cloth, lies a cache of coins worth far more than its size.",
                        50, 100, "GemsChest_Open");
    if (roll <= TROVE_TOP)
        return goldFind(ICON_TROVE, "Treasure trove",
                        "Gems, rings and rare coins spill out of a buried chest. The army celebrates long "
                        "into the night, and nobody sleeps before dawn.",
                        100, 250, "GemsChest_Open");
    // Rolls 88 to 94 strike the rush anywhere; in the gold rush missions 95 to 100 do so too.
    if (roll <= RUSH_TOP || goldRushMission(site))
        return goldFind(ICON_RUSH, "Gold rush!",
                        "The first vein leads to a second, and the second to a third. For a whole week the "
                        "men haul up gold by the basket, and the camp rings with songs of riches.",
                        250, 500, "GemsChest_Open");
    // Reached by rolls of 95 and above outside those missions. The gold stays 0, and the laurel
    // flag alone carries the prize.
    o.icon = ICON_LAUREL;
    o.heading = "A remarkable find!";
    o.mainText = "A soldier wipes the sand from something bright at the bottom of the pit and lifts it up "
                 "for all to see: a shining Golden Laurel, lost for ages beneath the earth.";
    o.result = "You have gained a Golden Laurel from this dig!";
    o.laurel = true;
    o.sounds = {"GemsChest_Open", "spellHeal"};
    return o;
}
