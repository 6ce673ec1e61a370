/*
 * Looks up the descriptive text and the rank titles of a leader's troops. Both lookups work the
 * same way: the leader number selects a row of a constant table, and the troop type is turned into
 * a column by its position in the list of described kinds. That list therefore fixes the column
 * order of both tables, and the three have to change together. Catapults have one text that does
 * not depend on the leader. A leader or type that is not known gives an empty result, which the
 * caller has to expect.
 */
#include "com/game/tomes/knowledge/TroopTexts.h"

#include <array>
#include <map>

namespace {

// Per leader, in the order light, ranged, heavy, cavalry, colossus.
using Lore = std::array<const char*, 5>;

// Each row needs all five texts. A row with fewer would still compile, since std::array fills the
// rest with null pointers, and description() would then build a std::string from null, which is
// undefined behaviour. The order within a row matters just as much: the third text of row 1, about
// the Baboons, is what "heavy" yields for leader 1. There are no rows for 5 and 6.
const std::map<int, Lore>& lore() {
    static const std::map<int, Lore>
        table{
            {1,
             {"Beastmen are the howling rank and file of the Beast Force, half ape and half fury. They fight with clubs, fangs and whatever they can rip from a fallen foe, and they never stop to count the cost.",
              "Bow Macaques perch on rocks and branches and loose crude arrows with unsettling accuracy. They wear no armour at all, relying on speed, spite and a very loud screech to stay alive.",
              "Baboons are the brutes of the Beast Force, broad of shoulder and short of temper. Clad in scraps of stolen plate and swinging heavy bone mauls, they break shield walls by sheer weight.",
              "Simian Riders charge into battle astride great striped hyenas, hooting and waving spears. What they lack in discipline they more than make up for in speed and raw savagery.",
              "The Prime Ape was woken in the deep jungle by the war drums of Arglaxx, a gorilla taller than a castle tower. On the field it hurls soldiers about like dolls and pounds the earth until the ranks scatter."}},
            {2,
             {"Footmen are the loyal backbone of the Kingdom of Phaetor, raised from its farms and towns. They carry a sword, a kite shield and a surcoat of royal blue, and they hold the line with steady courage.",
              "Bowmen of Phaetor train from boyhood at the village butts with the great yew longbow. Lightly armoured in padded jackets, they rain arrows on the enemy long before the lines meet.",
              "Champions are the finest swordsmen of the realm, sworn to the king in person. Encased in polished plate and wielding great two-handed blades, they seek out the fiercest foes to duel.",
              "Knights of Phaetor ride tall armoured destriers and couch long lances for the charge. Bound by oaths of chivalry, they are proud, brave and very hard to stop once moving.",
              "The Lion Regent is a golden lion of living bronze, cast by the royal smiths and blessed at the crowning of King Lionel. It guards the crown in battle, and its roar alone can send an army fleeing."}},
            {3,
             {"The Republican Guard are drilled citizens of the Iron Republic, each armed with a short blade and a riveted steel buckler. They fight in tight, orderly ranks and rarely break formation.",
              "Archers of the Republic shoot crank-wound steel crossbows built in the great foundries. Their bolts punch through mail with ease, though reloading is slow work behind the shield wall.",
              "Immortals are clad head to foot in thick iron plate, so heavy that they march slowly but never tire. Armed with hammers and tower shields, they are said to have never once retreated.",
              "Cavaliers ride heavy horses armoured in overlapping steel scales and carry long war picks. They are the hammer of the Republic, held in reserve and sent in only where the enemy line is weakest.",
              "The Iron Goliath was forged over ten long years in the furnaces of Ironhold, a walking engine of riveted iron and steam. It strides across the field crushing siege works and scattering soldiers."}},
            {4,
             {"Legionnaires are the disciplined foot soldiers of the Legion of H, bearing short sword, javelin and curved shield. They fight in rigid formation and fear their officers more than any foe.",
              "Auxiliaries are conscripts from conquered lands, armed with slings and short bows. They wear little armour and less loyalty, but the whip of the Legion keeps them shooting.", "Centurions are hardened veterans of a hundred campaigns, armoured in scale and crested helms. They wield heavy blades and lead from the front, merciless to the enemy and to cowards alike.",
              "Praetorians are the mounted bodyguard of He Chaos, riding black warhorses in gilded armour. They strike with lance and sabre, and have been known to trample their own men to reach the enemy.",
              "Zeerzabahl is a fire demon called up from the deep canyons by the blood rites of the Legion. It wades through the battle wreathed in flame, and everything it touches turns to ash."}},
            {7,
             {"Berserkers of the Sons of Frost go into battle bare-chested, howling and swinging twin axes. They feel no pain and no fear, and are often still fighting long after they should be dead.",
              "Skirmishers hunt the frozen forests with throwing axes and short hunting bows. Wrapped in furs and moving fast, they harass the enemy flanks and vanish before anyone can give chase.",
              "Raiders are the veteran plunderers of the north, armoured in mail and fur and carrying great round shields. With broad-bladed axes they hack their way through any wall, gate or army.",
              "Polar Barbarians ride great white bears into battle, crushing foes beneath their paws. Few horses will stand the smell of a war bear, and fewer soldiers will stand against its rider.",
              "Gaiax is an ancient giant of ice and stone that sleeps beneath the glaciers until the Sons of Frost call it with their horns. It hurls boulders of ice and shakes the ground with every step."}},
            {8,
             {"Disciples are young acolytes of the Templar Church, armed with a mace and a wooden shield painted with the holy sign. Their faith makes them fearless, though their training is rather short.",
              "Monks of the Church leave the cloister for the battlefield armed with heavy crossbows and sacred chants. They shoot with calm precision, and pray for the souls of those they hit.",
              "Templar Knights wear white tabards over gleaming plate and carry blessed longswords. They are sworn to defend the faithful to their last breath, and fight with grim and steady zeal.",
              "Templar Lords are the mounted masters of the order, riding barded chargers into the thick of battle. Armed with lance and flail, they are the sword arm of the Church and its wrath.",
              "The Grail Knight is a towering guardian of hallowed stone, woken by the prayers of a thousand monks. It strides into battle with a radiant sword, and the faithful take heart wherever it walks."}},
            {9,
             {"Regulators are the hired muscle of the Free States of Braxis, paid well and paid on time. Armed with a cutlass and a leather coat, they are tough, practical and surprisingly loyal to the coin.",
              "Scouts of Braxis range far ahead of the army with light crossbows and keen eyes. They know every trail of the forest marches and pick off enemy officers from cover.",
              "Brutes are the biggest men the Free States could hire, stuffed into iron breastplates and handed heavy war hammers. They are not clever, but they are extremely hard to knock over.",
              "The Cavalry of Braxis ride swift horses and carry sabres, light lances and a keen sense of profit. They are quick to strike, quick to withdraw and quicker still to claim the loot.",
              "Spheracles is a great rolling sphere of brass and clockwork built by the tinkers of Port Braxis. It rolls through the enemy ranks at terrible speed, flattening anyone foolish enough to stand before it."}},
            {10,
             {"Skeletal Warriors are the risen dead of the Death Imperium, armed with rusted swords and cracked shields. They feel nothing, fear nothing and keep coming however often they are cut down.", "Skeletal Archers draw their bows with fingers of bare bone and never tire of shooting. Their arrows are old and crooked, but there are always more of them, and always more archers.",
              "Gladiators are the undying champions of the arenas of the Imperium, raised again after every death. Armed with net, trident and heavy blade, they fight for the cheers of a crowd long gone.",
              "Arena Champions ride skeletal warhorses into battle, wielding the cruel blades that won them glory in life. Death has not dulled their skill, only their mercy.",
              "The Shadow Guardian is a wraith of living darkness that has kept the tombs of the Imperium for a thousand years. On the field it drains the strength of the living and chills the bravest hearts."}},
        };
    return table;
}

// Per leader, first and top title in the order light, ranged, heavy, cavalry.
using Ranks = std::array<std::array<const char*, 2>, 4>;

// Has the same leader numbers as lore() but one column less, because the colossus has no titles;
// titles() has to shut that kind out before indexing. Column 3 is the cavalry, so in row 2 it
// holds "Knight" and "Silver Circle Knight". Both strings of a pair must be given, as an omitted
// one would be a null pointer.
const std::map<int, Ranks>& ranks() {
    // The extra braces belong to std::array, which wraps a plain array: one pair for the outer
    // std::array, one for the array inside it, and one for each pair of titles.
    static const std::map<int, Ranks> table{
        {1,
         {{{"Beastman", "Apex Beastman"},
           {"Bow Macaque", "Apex Macaque"},
           {"Baboon", "Baboon Lord"},
           {"Simian Rider", "Simian Hero"}}}},
        {2,
         {{{"Footman", "Royal Footman"},
           {"Bowman", "Royal Bowman"},
           {"Champion", "Royal Champion"},
           {"Knight", "Silver Circle Knight"}}}},
        {3,
         {{{"Republican Guard", "Titanium Guard"},
           {"Archer", "Titanium Archer"},
           {"Immortal", "Titanium Immortal"},
           {"Cavalier", "Titanium Cavalier"}}}},
        {4,
         {{{"Legionnaire", "Fanatic Legionnaire"},
           {"Auxiliary", "Fanatic Auxiliary"},
           {"Centurion", "Fanatic Centurion"},
           {"Praetorian", "Fanatic Praetorian"}}}},
        {7,
         {{{"Berserker", "Metal Berserker"},
           {"Skirmisher", "Metal Skirmisher"},
           {"Raider", "Metal Raider"},
           {"Polar Barbarian", "Metal Barbarian"}}}},
        {8,
         {{{"Disciple", "Clerist Disciple"},
           {"Monk", "Clerist Monk"},
           {"Knight", "Clerist Knight"},
           {"Templar Lord", "Clerist Lord"}}}},
        {9,
         {{{"Regulator", "Elite Regulator"},
           {"Scout", "Elite Scout"},
           {"Brute", "Elite Brute"},
           {"Cavalry", "Elite Cavalry"}}}},
        // "Mortus  Archer" keeps its two blanks.
        {10,
         {{{"Skeletal Warrior", "Mortus Warrior"},
           {"Skeletal Archer", "Mortus  Archer"},
           {"Gladiator", "Mortus Gladiator"},
           {"Arena Champion", "Mortus Champion"}}}},
    };
    return table;
}

// Turns a troop type into the column used by both tables: "light" gives 0, "heavy" 2 and
// "colossus" 4. The match is exact and case-sensitive. Because the number comes straight from the
// position in describedKinds(), reordering that list would hand out the wrong texts without any
// compile error. With five entries a plain scan is enough.
int kindIndex(const std::string& troopType) {
    const auto& kinds = TroopTexts::describedKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == troopType) return static_cast<int>(i);
    // Marks an unknown type. Callers must test for it before the cast to std::size_t, which would
    // turn -1 into a huge index.
    return -1;
}

} // namespace

// Holds exactly the keys of lore() and ranks(), so each number from this list finds a row in both.
// A new leader needs an entry in all three places; if it were added here alone, its descriptions
// and titles would come back empty. The numbers jump from 4 to 7, so they cannot be used as
// positions in this list: leader 7 stands at index 4.
const std::vector<int>& TroopTexts::leaders() {
    static const std::vector<int> list{1, 2, 3, 4, 7, 8, 9, 10};
    return list;
}

// The order is part of the contract, since kindIndex() uses it as the column number. A sixth kind
// has to go at the end, together with a sixth text in each lore() row and a larger Lore array. The
// colossus must stay behind the four kinds that have titles, because titles() tells them apart by
// index.
const std::vector<std::string>& TroopTexts::describedKinds() {
    static const std::vector<std::string> list{"light", "ranged", "heavy", "cavalry", "colossus"};
    return list;
}

// Returns a copy built from the literal in the table. For example, description(7, "cavalry") takes
// row 7 and column 3, the text about the Polar Barbarians.
std::string TroopTexts::description(int cNum, const std::string& troopType) {
    const auto found = lore().find(cNum);
    const int kind = kindIndex(troopType);
    // Both checks have to pass before the row is touched: an end iterator has no row to read, and
    // std::array's operator[] does not check its index. Leader 5 fails the first check, the type
    // "catapult" the second.
    if (found == lore().end() || kind < 0) return "";
    return found->second[static_cast<std::size_t>(kind)];
}

// Kept apart from the table because the text is the same for all leaders and catapults are not
// among the described kinds. It returns a reference to a static string, which stays valid until
// the program shuts down, so no copy is made per call.
const std::string& TroopTexts::catapultDescription() {
    static const std::string text =
        "Catapults hurl huge boulders over great distances, smashing walls, towers and anyone standing beneath them. No castle can be besieged without them.";
    return text;
}

// Gives either no titles or exactly two, the first title at index 0 and the top one at index 1.
// Callers should check for an empty result before reading either. titles(3, "ranged") gives
// "Archer" and "Titanium Archer", while titles(3, "colossus") gives nothing.
std::vector<std::string> TroopTexts::titles(int cNum, const std::string& troopType) {
    const auto found = ranks().find(cNum);
    const int kind = kindIndex(troopType);
    // The upper limit of 3 is the last column of Ranks. The colossus has index 4, which is valid
    // in lore() but one past the end here, so without this test it would read outside the row. If
    // Ranks gains a column, the limit has to rise with it.
    if (found == ranks().end() || kind < 0 || kind > 3) return {};
    const auto& set = found->second[static_cast<std::size_t>(kind)];
    // Copies both literals into new strings, so the result belongs to the caller and can be
    // changed without touching the table.
    return {set[0], set[1]};
}
