/*
 * Finds the line a leader shouts for a power, using a fixed table keyed first by leader number and
 * then by the name of the power order. A separate list names the orders that count as powers, and
 * the membership test reads that list, not the table. The list and the table are tied together
 * only by the spelling of the order names. Nothing changes after the first use builds them, and an
 * unknown leader or order gives an empty string or false instead of an error.
 */
#include "com/game/tomes/knowledge/SpellQuoteTexts.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

using Lines = std::map<std::string, const char*>;

// There are rows for leaders 1 to 4 and 7 to 10, and none for 5 and 6. Each row holds eight of the
// nine orders: raiseDead appears in row 10 alone, and row 10 in turn has no leadership line. These
// gaps are what makes line() come back empty for a known leader, so a caller needs to be ready for
// that.
const std::map<int, Lines>& lines() {
    // The values are plain pointers to string literals, which last as long as the program, so
    // nothing has to own or free them. An order listed twice in a row would compile, but the map
    // keeps a single entry per key and the other text would be lost.
    static const std::map<int, Lines> table{
        {1,
         {{"callLightning", "Sky gods, Arglaxx commands you! Throw your lightning at them!"},
          {"ironGauntlets", "Beasts, put on the iron fists! Arglaxx wants skulls cracked!"},
          {"massHeal", "Lick your wounds, my beasts! Arglaxx says get up and fight!"},
          {"airstrike", "Vultures of the desert, come down and pick them clean!"},
          {"warDrums", "Beat the war drums! Beat them until the sand shakes!"},
          {"leadership", "Follow Arglaxx, my beasts! The strongest ape leads the pack!"},
          {"summonCritters", "Come, my little crawling friends! Arglaxx has meat for you!"},
          {"causeFear", "Look upon Arglaxx and tremble, little men! RAAAGH!"}}},
        {2,
         {{"callLightning", "By the light of Phaetor, let the heavens strike them down!"},
          {"ironGauntlets", "Men of Phaetor, gauntlets on! Steel your fists for the king!"},
          {"massHeal", "Royal surgeons, tend the wounded! Phaetor needs every man standing!"},
          {"airstrike", "Loose the royal falcons! Let them strike from the skies!"},
          {"warDrums", "Sound the drums of Phaetor! March to the beat of victory!"},
          {"leadership", "Stand with your king, men of Phaetor! Hold the line for the crown!"},
          {"summonCritters", "Release the hounds of the royal kennels! Hunt them down!"},
          {"causeFear", "Behold the wrath of a righteous king! Flee while you still can!"}}},
        {3,
         {{"callLightning", "Charge the lightning coils. Discharge on my mark!"},
          {"ironGauntlets", "Issue the iron gauntlets. The Republic strikes with a heavier hand."},
          {"massHeal", "Field surgeons forward. Patch them up and send them back in."},
          {"airstrike", "Release the war kites. Bombard their ranks from above."},
          {"warDrums", "Drummers, double time! The Republic marches as one!"},
          {"leadership", "Hold formation, citizens. The Republic does not break."},
          {"summonCritters", "Open the cages. Let the foundry rats loose on them."},
          {"causeFear", "Show them the cold face of iron. Let them know they cannot win."}}},
        {4,
         {{"callLightning", "Eye of H, split the sky and burn them where they stand!"},
          {"ironGauntlets", "Legion, iron on your fists! Crush their bones to powder!"},
          {"massHeal", "Get up, dogs of the Legion! Nobody dies until I allow it!"},
          {"airstrike", "Fire hawks of the canyons, rain death upon them!"},
          {"warDrums", "Beat the drums of conquest! Let the Legion march over their corpses!"},
          {"leadership", "Fight for He Chaos, or die by his hand! Forward, Legion!"},
          {"summonCritters", "Scorpions of the red sands, sting them until they scream!"},
          {"causeFear", "Kneel before He Chaos! Your terror is my delight!"}}},
        {7,
         {{"callLightning", "Frost Father, hurl your thunder at these weaklings!"},
          {"ironGauntlets", "Iron fists, Sons of Frost! Punch them back to their mothers!"},
          {"massHeal", "Up, brothers! A scratch is no reason to miss a good fight!"},
          {"airstrike", "Snow owls of the north, swoop down and claw their eyes out!"},
          {"warDrums", "Beat the drums! Bors wants to hear the mountains shake!"},
          {"leadership", "Follow Bors, brothers! The mightiest goes first and drinks first!"},
          {"summonCritters", "Wolves of the north, come and feast! Bors is buying!"},
          {"causeFear", "Bors the Mighty is here! Run, little men, run!"}}},
        {8,
         {{"callLightning", "Heavens above, strike down the wicked with holy fire!"},
          {"ironGauntlets", "Templars, bless your gauntlets! Strike with the fist of faith!"},
          {"massHeal", "By the Holy Grail, let every wound be healed! Rise, faithful!"},
          {"airstrike", "Doves of the Church, descend upon the heathens!"},
          {"warDrums", "Sound the hymns of battle! Let our drums be our prayers!"},
          {"leadership", "Stand firm, brothers of the Church! The light is with us!"},
          {"summonCritters", "Creatures of the field, answer the call of the faithful!"},
          {"causeFear", "Tremble, sinners, for judgement has come upon you!"}}},
        {9,
         {{"callLightning", "A little trick I picked up on my travels. Lightning, if you please!"},
          {"ironGauntlets", "Gauntlets on, lads! Iron knuckles were a bargain at the price!"},
          {"massHeal", "Medics! Every man back on his feet, I have paid for the lot of them!"},
          {"airstrike", "Release the pigeons! Not the messengers, the angry ones!"},
          {"warDrums", "Strike up the drums, lads! Let them hear Braxis coming!"},
          {"leadership", "With me, men of Braxis! Freedom and a fat purse for every man!"},
          {"summonCritters", "Let loose the forest critters! They work for nuts, you know."},
          {"causeFear", "Do you know who I am? I am Baron Wolfgang, and you should run!"}}},
        {10,
         {{"raiseDead", "Rise, my fallen! Death is only the beginning of your service!"},
          {"callLightning", "Storm of the void, break upon the living!"},
          {"ironGauntlets", "Bind their bones in iron. Let my dead strike harder."},
          {"massHeal", "Mend, my children. Bone knits swiftly in my service."},
          {"airstrike", "Carrion crows, descend and feast upon the living!"},
          {"warDrums", "Beat the drums of the dead. Let the living hear their doom."},
          {"summonCritters", "Rats of the tombs, swarm over them and gnaw them to the bone!"},
          {"causeFear", "Look upon Antares and despair, for your death has come!"}}},
    };
    return table;
}

} // namespace

// These strings are also the inner keys of the table in lines(), and nothing checks one against
// the other. A new order has to be added to both with the same spelling and case. If it stands in
// the table alone, line() finds it while isPowerOrder() still says no.
const std::vector<std::string>& SpellQuoteTexts::powerOrders() {
    static const std::vector<std::string> list{"raiseDead",  "callLightning",  "ironGauntlets",
                                               "massHeal",   "airstrike",      "warDrums",
                                               "leadership", "summonCritters", "causeFear"};
    return list;
}

// The comparison is exact, so "warDrums" passes and "wardrums" does not. A true result does not
// promise a shout: "raiseDead" passes here, yet line(2, "raiseDead") is empty.
bool SpellQuoteTexts::isPowerOrder(const std::string& orders) {
    const auto& list = powerOrders();
    return std::find(list.begin(), list.end(), orders) != list.end();
}

// Looks up the leader's row first and then the order within it, and a miss at either step ends in
// an empty string. line(5, "warDrums") stops at the first step, line(10, "leadership") at the
// second.
std::string SpellQuoteTexts::line(int cNum, const std::string& orders) {
    const auto leader = lines().find(cNum);
    // Has to come before the row is read, since the end iterator points at no entry.
    if (leader == lines().end()) return "";
    const auto found = leader->second.find(orders);
    return found == leader->second.end() ? "" : found->second;
}
