/*
 * Supplies the lines that tell what an army comes across in a province: a band of locals who join
 * it, or a hoard of gold. Two lists are indexed by province id, and a third covers the province
 * whose gold search can end in two ways. Each list is built when its accessor is first called and
 * then handed out by const reference, so the accessors depend on no shared state and may be called
 * in any order. Picking an entry and filling in the number of soldiers are both left to the
 * caller.
 */
#include "com/game/tomes/knowledge/ProvinceFindTexts.h"

// The position in the list is the province id, so entry 7 is the Whitecrag text, and an entry
// inserted or removed in the middle moves the later provinces onto their neighbours' texts. Valid
// indexes run from 0 to 33. The vector's operator[] does not check them, so an id that may lie
// outside that range needs a test first. The blank in slot 0 lets ids that start at 1 be used
// directly, without subtracting one.
const std::vector<std::string>& ProvinceFindTexts::mercenaries() {
    // The numbers between the entries give the id of the text just below: 16 stands above
    // Stonewood, so Port Braxis is 17 and Grimsump 18. The texts spell out the characters of
    // countMark instead of using the constant, so a new mark has to be changed here as well. A
    // plural noun follows the number in each text, so the wording suits counts of two or more. In
    // entry 18 the number covers the assistants alone: with 9 filled in, the text speaks of Gurt
    // and 9 others, ten in all.
    static const std::vector<std::string> list{
        "",
        // 1
        "On the frozen shores of Frostmere your army meets {n} ice fishermen, hardened by years of hauling nets through holes in the lake. They trade their spears for swords and join the cause.",
        "High on the slopes of Hoarfell, {n} goat herders come down from their huts to see what the noise is about. Bored of goats, they sign on for the crusade on the spot.",
        "In the smoky foundry yards of Ironhold you find {n} idle smiths, their forges cold since the war began. They pick up their hammers and march with you for a fair wage.",
        "Among the blue ice of Glacier Reach your scouts stumble upon {n} crevasse guides, roped together and cheerfully lost. They join your army, since it seems to know where it is going.",
        "Deep in the pine forests of Bjornwald, {n} woodcutters lay down their saws to watch your army pass. An axe is an axe, whether swung at trees or at enemies, so they join the cause.",
        // 6
        "Wading through the reeds of Murkfen, your soldiers are ambushed by {n} eel catchers who take them for tax collectors. Once the matter is cleared up, they are glad to join the cause.",
        "At the foot of the white cliffs of Whitecrag, {n} hermit monks crawl out of their caves, having grown tired of their vow of silence. They join your army and talk the whole way.",
        "In the clattering streets of Cogsborough, {n} clockwork apprentices throw down their spanners and follow your drummers. They promise to mend your siege engines and join the cause.",
        "Beneath the ancient oaks of Elderwood, {n} mushroom gatherers offer your army a hot stew. Well fed, your soldiers offer them a place in the ranks, and they gladly accept.",
        "The brambles of Thornwood part to reveal {n} hedge cutters with the toughest hands in the realm. Thorns do not bother them, and neither do enemy spears, so they join the cause.",
        // 11
        "Squelching out of the mud of Bogmarsh come {n} peat diggers, filthy from head to foot. They have dug up something strange in the bog and would rather be far away from it, so they join your army.",
        "On the windswept downs of Highbarrow, {n} barrow wardens who guard the tombs of old kings hail your army. The kings have not needed guarding for centuries, so they march off with you.",
        "In the wide ploughed fields of Harrowfield, {n} farmhands put down their hoes at the sound of your horns. The harvest is in, the pay is better, and they join the cause.",
        "Atop the wind-blasted hill of Windy Tor, {n} kite makers are trying to fly their kites in a gale. Your sergeant convinces them that war is safer, and they join your army.",
        "In the taverns of Kingsreach, {n} retired palace guards are drinking to the good old days. Your recruiters buy the next round, and by morning they have all joined the cause.",
        // 16
        "Among the stone trees of Stonewood, {n} sculptors are carving statues from the petrified trunks. Tired of chiselling, they trade their tools for weapons and join the cause.",
        "On the docks of Port Braxis, {n} stevedores finish unloading a cargo of very suspicious crates. They ask no questions about your army, and your army asks none about the crates.",
        "In the stinking mire of Grimsump your army is met by a hulking swamp ogre named Gurt and his {n} assistants, every one of them dripping with slime. Nobody else will have them, so they join the cause.",
        "Among the golden grass of Goldmeadow, {n} beekeepers approach your camp, veiled and buzzing. They bring honey for the wounded and stings for the enemy, and join the cause.",
        "Beneath the red towers of Redspire, {n} deserters from the Legion beg to serve a master who does not flog them before breakfast. Your army takes them in.",
        // 21
        "In the glowing canyon of Amber Gorge, {n} amber miners climb out of their tunnels, blinking at the sun. They have had quite enough of the dark and join the cause.",
        "On the icy heights of Mount Kell, {n} yak drovers watch your army struggle up the pass. They laugh, lend you their yaks, and decide to come along.",
        "In the shadow of the great cathedral of Saint Aurel, {n} pilgrims who have walked a very long way decide to keep on walking. They take up their staves and join the holy cause.",
        "At the harvest fair of Barleyholm, {n} brewers are arguing over the best ale in the land. Your quartermaster settles the matter by hiring them all, and they join the cause.",
        "On the flat top of Ochre Mesa, {n} potters stand beside their kilns of red clay. They can throw a pot and a punch equally well, and they join your army.",
        // 26
        "Across the Howling Hills the wind moans day and night, and {n} shepherds, half deaf from it, shout that they wish to join. Your sergeant shouts back yes, and they join the cause.",
        "Through the mists of Gloomfen your army hears the croaking of frogs and the songs of {n} frog hunters. They hop to it and join the cause, nets and all.",
        "In the dust storms of Dustmarch, {n} caravan guards lose their caravan and find your army instead. One employer is much like another, so they join the cause.",
        "At the Primal Oasis, {n} date pickers climb down from the palms, very relieved to see soldiers who are not apes. They join your army at once.",
        "In the burning valley of Scorchvale, {n} salt gatherers shade their eyes and stare at your banners. Anything is better than salt, so they join the cause.",
        // 31
        "From the black waters of Leechwater rise {n} leech doctors, their jars sloshing. They promise to bleed your wounded back to health and join the cause, whether you like it or not.",
        "Along the ledges of Eagle Cliffs, {n} egg thieves dangle on ropes beneath furious eagles. Fearless climbers make fine scouts, so your army takes them in.",
        "Among the tombs of the Necropolis, {n} grave robbers are caught by your army in the middle of a dig. Rather than hang, they join the cause.",
    };
    // The reference stays valid until the program shuts down, so a caller may hold on to it. The
    // list is const and shared, so a count has to be put into a copy of the entry, which leaves
    // the mark in place for the next use.
    return list;
}

// Uses the same ids as mercenaries(), so the two lists have to keep the same length and order:
// entry 28 is Dustmarch in both. The blank in slot 18 is a placeholder that must stay, because
// without it Goldmeadow would slide from 19 to 18 and the provinces after it would each show the
// hoard of the next one. A caller has to test for province 18 before reading here, or it gets an
// empty string instead of a story.
const std::vector<std::string>& ProvinceFindTexts::treasures() {
    // These texts carry no count mark and name no sum, so they can be shown as they stand whatever
    // amount of gold goes with them. As a function-local static, the list is initialised a single
    // time even if several threads make the first call together, and it is ready for use even when
    // the caller is itself the initialiser of some other static object.
    static const std::vector<std::string> list{
        "",
        // 1
        "Cutting a hole in the frozen lake of Frostmere to fish for supper, your soldiers pull up a chest of gold frozen solid in a block of ice. It takes three days and a great many fires to thaw it out.",
        "On the slopes of Hoarfell your soldiers shelter from a blizzard in a shepherd's hut. Under the floorboards they find a hoard of gold coins that some old miser hid from his family.",
        "In a forgotten vault beneath the foundries of Ironhold, your soldiers find a strongbox of the Republic's treasury, misfiled by a clerk many years ago. Nobody will miss it.",
        "Deep in a crevasse of Glacier Reach, a soldier slips and lands beside the frozen body of an old explorer. Next to him lies a sack of gold, which he will not be needing any more.",
        "While cutting firewood in Bjornwald, your soldiers split open a hollow pine and gold coins pour out like sap. A squirrel with expensive tastes must have been hoarding them.",
        // 6
        "In the reeds of Murkfen, your soldiers find an old rowing boat sunk in the mud. Beneath its rotten planks lies a chest of gold, guarded only by a very surprised frog.",
        "In a cave high on the cliffs of Whitecrag, your soldiers find the cell of a long-dead hermit. He had renounced all worldly goods, except for the large chest of gold under his bed.",
        "In a pawn shop in the back alleys of Cogsborough, your soldiers find a clockwork safe that nobody has ever managed to open. A well-aimed kick does the job, and it is full of gold.",
        "Beneath the roots of the oldest oak in Elderwood, your soldiers dig up a chest of gold left there by some ancient king. The tree did not want to give it up, but the soldiers insisted.",
        "Tangled deep in the brambles of Thornwood, your soldiers find the remains of a robbers' camp. The robbers are long gone, but their loot is still here, buried under a thorn bush.",
        // 11
        "While wading through Bogmarsh, a soldier treads on something hard. Your soldiers haul a great iron chest out of the bog, stuffed with gold coins and only slightly smelly.",
        "In one of the old barrows of Highbarrow, your soldiers find the tomb of a forgotten chieftain, buried with all his treasure. They apologise to the chieftain and take it anyway.",
        "Ploughing a field in Harrowfield to earn their supper, your soldiers turn up a clay pot stuffed with gold. The farmer is delighted, until he learns that he is not getting any.",
        "At the summit of Windy Tor, a gust of wind tears the roof off an old watchtower. Hidden in the rafters is a chest of gold, left there by the last watchman.",
        "In the sewers beneath Kingsreach, your soldiers find a hoard of gold dropped by the royal tax collectors. They decide the king has more than enough already and keep it.",
        // 16
        "Among the petrified trunks of Stonewood, your soldiers find a tree turned to stone with a chest of gold still wedged in its branches. It takes a hammer and a good deal of patience to get it out.",
        "On the wharves of Port Braxis, your soldiers find a crate marked fish that is not full of fish. It is full of gold, and the smugglers who left it there will not be asking for it back.",
        "",
        "In the golden grass of Goldmeadow, your soldiers follow a swarm of bees to an old hive in a dead tree. Inside, beneath the honeycomb, someone has hidden a chest of gold coins.",
        "In the shadow of the red towers of Redspire, your soldiers find the pay chest of a Legion cohort. It was abandoned when its guards ran away from their own officers.",
        // 21
        "In a side tunnel of Amber Gorge, your soldiers find a miner's stash of gold nuggets hidden behind a wall of amber. A fly trapped in the amber seems to be watching them.",
        "On the icy slopes of Mount Kell, an avalanche roars past your camp and leaves behind a broken sled loaded with gold. Its driver is nowhere to be seen.",
        "In the crypts of Saint Aurel, your soldiers find a collection box that has not been emptied in a hundred years. It is heavy with the gold of very generous pilgrims.",
        "Behind the great brewery of Barleyholm, your soldiers find an old barrel that does not slosh. It is full of gold coins, hidden by a brewer who trusted nobody, least of all bankers.",
        "On the flat top of Ochre Mesa, your soldiers break open a giant clay urn left by the old mesa folk. Gold coins spill out across the red rock.",
        // 26
        "The wind of the Howling Hills blows away a heap of stones, revealing a cairn with a chest of gold hidden inside. The wind howls even louder, as if annoyed.",
        "In the mists of Gloomfen, your soldiers follow strange lights to a sunken shrine. The lights vanish, but a chest of gold remains upon the altar.",
        "In the dunes of Dustmarch, a sandstorm uncovers the wreck of a caravan that vanished long ago. Its strongboxes are still full of gold.",
        "At the Primal Oasis, your soldiers chase a thieving monkey up a palm tree and find its nest lined with gold coins. The monkey is not pleased to lose its bed.",
        "In the scorching valley of Scorchvale, your soldiers find the bones of a treasure hunter who died of thirst beside his treasure. At least he found it.",
        // 31
        "While pulling leeches off their legs in Leechwater, your soldiers notice a gleam in the black water. They dredge up a sunken chest of gold, and even more leeches.",
        "On a high ledge of Eagle Cliffs, your soldiers find a huge eagle's nest lined with shining coins. The eagles have been stealing gold from travellers for years.",
        "In a tomb of the Necropolis, your soldiers find a dead lord buried with his fortune. He does not get up to object, which in these parts counts as very good luck.",
    };
    return list;
}

// This list is indexed by outcome, not by province id: entry 0 tells of a small chest dug out of
// the mud, entry 1 of a search that turns up nothing. The index therefore has to follow the result
// of the search, or the story would contradict the gold. Only 0 and 1 are valid, and using the
// province id 18 here would read far past the end. Swapping the two texts would reverse the
// meaning for callers without any compile error.
const std::vector<std::string>& ProvinceFindTexts::grimsumpTreasure() {
    // Entry 1 is a full text although no gold is found, so a non-empty string from this list is no
    // sign of a reward, whereas in treasures() each non-empty entry does tell of gold. Keep the
    // single pair of braces around the two literals: it makes a list of two strings. With a second
    // pair, the literals would be taken as the begin and end of one string, that is, as two
    // unrelated pointers forming a range.
    static const std::vector<std::string> list{
        "After three days of searching the stinking bogs of Grimsump, your soldiers dig a small chest of tarnished gold out of the mud. It smells terrible and is barely worth the effort. Still, it is gold, which is more than can be said for anything else in this miserable place.",
        "Your soldiers search every inch of Grimsump for treasure. They find mud, more mud, a boot with a foot still in it and a great many leeches, but nothing of any value. Grimsump truly is the armpit of the realm.",
    };
    return list;
}
