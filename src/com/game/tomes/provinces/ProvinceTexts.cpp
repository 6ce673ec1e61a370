/*
 * Holds the prose for the realm's provinces and hands it out one row at a time. A province id from
 * 1 to 33 goes through forProvince, which turns it into a position in a constant table and returns
 * a pointer to that row; other ids give a null pointer. The DEFAULT_ strings form a parallel set
 * of general wording with one string for each field of a row. The lookup never substitutes them
 * itself, so a null row or a null field reaches the caller as it is. All the text is made of
 * string literals, which live as long as the program.
 */
#include "com/game/tomes/provinces/ProvinceTexts.h"

namespace {

// Offer of the seven capitals, which all speak of a capital city.
const char* const CAPITAL_OFFER =
    "The capital city could be made greater still: broader walls, grander halls, busier markets and a treasury to match. Such works cost a great sum, but a capital in its glory draws merchants, soldiers and tribute from every corner.";

// Rows stand in id order, and only the number comments show the id, so a row moved or inserted
// gives every province after it the wrong text. Within a row the order is people, description,
// offer, result, the same as the DEFAULT_ strings below. Row 20 has nullptr for its people while
// its other three texts are present, so a row that exists can still lack a field. Mind the commas
// between the strings: C++ joins neighbouring literals, so a dropped comma can still compile,
// fusing two texts into one and moving the later ones up a field.
const ProvinceText
    TEXTS
        [] =
            {
                // 1
                {"Frost Clans",
                 "Frostmere is a lake that has not thawed in living memory, ringed by huts of stone and walrus hide. The clans who fish its black holes are patient, hardy and suspicious of anyone who arrives with dry boots. They pay their taxes in smoked fish and their grudges in blood, and they are very good at both.",
                 "The ice fishers of Frostmere ask for iron augers, salt barrels and a stout longhouse where the catch can be smoked through the winter. Fund the works and the lake will feed an army.",
                 "The new smokehouses never go cold and Frostmere's barrels now travel as far as the southern markets. The clans grumble that the fish taste better than ever, which is the nearest thing to thanks anyone has heard from them."},
                // 2
                {"Hoarfolk",
                 "A bleak upland of frozen heather and standing stones, Hoarfell is home to shepherds who count their sheep twice and their neighbours never. Wolves come down from the peaks each winter and the Hoarfolk go out to meet them with crooks, dogs and a great deal of shouting. Visitors are rare and rarely stay.",
                 "The shepherds of Hoarfell would raise a wall of dry stone around the high pastures and a watchtower above the pass, so that the wolves and the raiders might both be seen coming. A little gold would buy a great deal of quiet.",
                 "The wolf wall stands and the watch fires burn on every ridge. Hoarfell's flocks have doubled, its wool is the warmest in the realm, and the shepherds have taken to counting their coins twice as well as their sheep."},
                // 3
                {"Iron Burghers",
                 "Ironhold is the forge-city of the Iron Republic, a fortress of black walls and red furnaces carved into the mountain's flank. Its burghers vote on everything, argue about the results and then build whatever was decided with terrible efficiency. Smoke hangs over the streets day and night, and nobody minds, because smoke means profit.",
                 CAPITAL_OFFER,
                 "The guild halls of Ironhold ring with new commissions and the great forges run on every shift. Republic steel is sold to friend and foe alike, and the burghers have voted, unanimously for once, to be pleased with themselves."},
                // 4
                {"Reachmen",
                 "Glacier Reach is a valley of blue ice and roaring meltwater, where the glacier creeps forward a yard each year and swallows whatever was left in its path. The Reachmen dig old treasures, old weapons and the occasional old soldier out of its face, and sell all three. They are cheerful people, considering.",
                 "The Reachmen want ropes, picks and a proper camp beneath the glacier's face, with a storehouse for whatever the ice gives up. Pay for the diggings and half of every find will come to your treasury.",
                 "The glacier camp has become a thriving town of diggers and dealers. Each spring the ice yields swords of forgotten kings and coins of fallen empires, and the Reachmen haggle over every one of them on your behalf."},
                // 5
                {"Bjornfolk",
                 "Bjornwald is the mead-hall country of the Sons of Frost, a forest of giant pines where every clearing holds a longhouse and every longhouse holds a feast. Its warriors settle disputes by wrestling, its poets by insult and its chieftains by whichever is quicker. Nobody has ever conquered it, and several have tried to drink it dry.",
                 "The chieftains of Bjornwald would build a great hall at the heart of the forest, with a hundred benches, a hearth the size of a ship and a mead cellar to match. Such a hall would draw every warrior of the north to your banner.",
                 "The great hall of Bjornwald stands finished, and its feasts are sung about from the glaciers to the sea. Young warriors come from every fjord to swear their axes to you, and the mead cellar, somehow, is never empty."},
                // 6
                {"Fenfolk",
                 "Murkfen is a drowned forest of grey trees and greener water, where the mist never lifts and the paths move when no one is watching. The Fenfolk pole their flat boats through it by memory, trading eels, peat and remedies of doubtful kind. Armies that march into Murkfen tend to come out smaller, wetter and in a foul temper.",
                 "The Fenfolk ask for timber causeways across the worst of the bog, so that their peat and eels can reach market before they rot. A few barges and a toll house would turn the mire into a highway.",
                 "The causeways of Murkfen carry carts where once only boats could go, and the toll house fills faster than anyone expected. The Fenfolk still insist the paths move at night, but at least the new ones move in the right direction."},
                // 7
                {"Crag Herders",
                 "Whitecrag is a spine of white limestone cliffs where goats outnumber people ten to one and have better manners. The herders live in caves cut into the rock, warm in winter and cool in summer, and come down to the valleys only to sell cheese and pick fights. Their sling-throwers can knock a crow from the sky at a hundred paces.",
                 "The crag herders would quarry the white stone of their cliffs, if only they had the tools, the carts and a road down to the valley. Whitecrag limestone is prized by every builder in the realm.",
                 "White stone from the Whitecrag quarries now faces the palaces of three kingdoms. The herders have swapped goats for oxen and caves for houses, though they still climb the cliffs at dawn out of sheer habit."},
                // 8
                {"Cogwrights",
                 "Cogsborough is a clattering town of windmills, waterwheels and stranger engines, whose craftsmen are forever inventing something that explodes. The Cogwrights build clocks, locks, siege engines and mechanical singing birds, and sell them to anyone who can pay. The town council meets in a tower that turns slowly to face whoever is speaking.", "The Cogwrights propose a grand workshop with a great waterwheel to drive a hundred lathes, bellows and hammers at once. They swear it will not explode, and they have written this down, which is more than they usually do.", "The grand workshop of Cogsborough has exploded only twice, and both times it was rebuilt larger. Its engines now sell across the realm, and the singing birds have become the fashion in every royal court."},
                // 9
                {"Elder Folk",
                 "Elderwood is the oldest forest in the realm, a cathedral of oaks so broad that a dozen men cannot circle one with their arms. The Elder Folk live among the roots and speak to the trees, and claim the trees answer, mostly to complain. Woodcutters who enter without leave are found wandering the edges weeks later, unable to say where they have been.",
                 "The Elder Folk will allow a charcoal burners' camp at the forest's edge, if a shrine to the oldest oak is raised and tended in return. Charcoal from Elderwood burns hotter than any other.",
                 "The shrine is tended, the oaks are content and the charcoal burners of Elderwood supply every forge in the land. The Elder Folk report that the trees have stopped complaining, which they say has never happened before."},
                // 10
                {"Thornfolk",
                 "Thornwood is a tangle of briar, bramble and blackthorn so thick that its villages are reached by tunnels cut through the hedges. The Thornfolk are small, sharp and stubborn, much like their plants, and they guard their hedge-mazes jealously. Their hedge wine is famous, their hedge knights rather less so.", "The Thornfolk would plant vineyards where the briars have been burned back, and press the berries of the wood into wine worth drinking. They need gold for presses, casks and a great many pairs of gloves.", "Thornwood wine now graces noble tables from one end of the realm to the other. The vineyards spread each year, and the Thornfolk have become so rich that some of them have had their hedges trimmed."},
                // 11
                {"Bog Trotters",
                 "Bogmarsh is a broad, brown wetland of reeds and sucking mud, lit at night by lights that nobody sensible follows. The Bog Trotters cross it on wide wicker shoes, gathering reed, rush and the bog iron that rusts in its pools. They keep to themselves, keep frogs as pets and keep the best ale recipes in the realm a dark secret.",
                 "The Bog Trotters have found rich seams of bog iron beneath the reeds, and would dig it out with drainage ditches, pumps and smelting pits. Gold spent here will come back as iron, and iron becomes swords.",
                 "The drained fields of Bogmarsh now yield iron by the cartload, and the smelting pits glow through the mist like friendly eyes. The Bog Trotters have even begun to sell their ale, though they still refuse to say what is in it."},
                // 12
                {"Barrow Folk",
                 "Highbarrow is a lonely hill crowned with the grave mounds of forgotten kings, and the villagers who live in its shadow are rather proud of their dead neighbours. They tell endless tales of cursed gold and restless warriors, mostly to frighten tax collectors. Strangers are welcome to visit the barrows, and less welcome to leave with anything.", "The Barrow Folk would open the old hill road to pilgrims and the curious, with an inn, a chapel and a guide to tell the legends of the kings beneath the mounds. Ghost stories, they say, sell better than turnips.", "Pilgrims and curiosity seekers now crowd the hill road to Highbarrow, and the inn has had to be built twice over. The legends grow more terrifying every season, and the Barrow Folk have never been so prosperous or so well rehearsed."},
                // 13
                {"Harrowmen",
                 "Harrowfield is wide, flat farmland, scarred by a hundred years of battles fought across it because it is the easiest ground to fight on. The Harrowmen plough up arrowheads with their turnips and have learned to harvest quickly. They are tired of wars, experts in them, and charge armies for the use of their fields.",
                 "The Harrowmen ask for new ploughs, a granary and a stout stockade around their villages, so that the next army through their fields finds the harvest already locked away. A wise lord would pay for both.",
                 "The granaries of Harrowfield are full and the stockades have turned away two armies already. The Harrowmen still plough up arrowheads, but now they melt them into ploughshares and sell them back to the smiths."},
                // 14
                {"Tor Dwellers", "Windy Tor is a granite hill so exposed to the gales that the trees grow sideways and the villagers walk leaning forward. The Tor Dwellers are tough, windburnt and loud, because nothing quieter can be heard on the hilltop. Beacon fires lit here can be seen from four kingdoms, and every lord covets the view.", "The Tor Dwellers would harness the endless wind with great mills along the ridge, grinding the grain of the whole plain below. The wind costs nothing at all; the mills, alas, are another matter.",
                 "The mills of Windy Tor spin day and night, and farmers from every valley bring their grain to be ground. The Tor Dwellers have grown rich, though they complain the profits are blown about almost as badly as their hats."},
                // 15
                {"Phaetorians",
                 "Kingsreach is the golden capital of the Kingdom of Phaetor, a city of white towers, banners and trumpets that sound for every occasion, including breakfast. Its people are loyal, courteous and convinced that the rest of the realm secretly wishes it were Phaetorian. Its knights joust in the squares each morning, and the city's tailors grow fat on mending their surcoats.",
                 CAPITAL_OFFER,
                 "Kingsreach glitters brighter than ever, its markets crowded with merchants from every corner of the realm. The trumpets now sound for lunch as well as breakfast, and the Phaetorians have never been more certain of their own superiority."},
                // 16
                {"Woodwards",
                 "Stonewood is a strange forest of trees that have turned to stone, standing grey and silent in groves older than any kingdom. Nothing rots there and nothing grows, except the Woodwards who guard it, a grave and courteous people who carve the stone trunks into statues. Travellers say the statues move when nobody is watching. The Woodwards do not deny it.",
                 "The Woodwards would cut and polish the petrified trees for the sculptors and builders of the realm, who pay dearly for stone with the grain of wood in it. They need saws of diamond grit and oxen to haul.",
                 "Stonewood marble, grained like oak and hard as iron, now decorates the finest halls of the realm. The Woodwards carve more statues than ever, and insist, with straight faces, that some of them have asked to be sold."},
                // 17
                {"Braxians",
                 "Port Braxis is the free harbour of the Free States, a haven of smugglers, shipwrights and merchants who answer to nobody but their own council. Every language is spoken on its docks and every coin is accepted, though some are accepted more warmly than others. Its taverns never close and its customs house never seems to be open.",
                 CAPITAL_OFFER,
                 "Port Braxis has become the busiest harbour in the realm, its docks crowded with ships from every shore. Smuggling has been made legal and then taxed, and the Braxians, who love nothing better than a clever trick, are delighted."},
                // 18
                {"Sumpfolk",
                 "Grimsump is a sinking town built on stilts over a black, bubbling swamp that smells of eggs and regret. The Sumpfolk harvest the swamp's peat, pitch and poisonous mushrooms, and live surprisingly long lives out of spite. Their alchemists brew remedies and worse from the sump's vapours, and nobody asks which is which.",
                 "The alchemists of Grimsump would build a great distillery over the sump, to draw tar, pitch and healing spirits from its vapours. The fumes may kill a few of them, but they assure you it will be worth it.",
                 "The distillery of Grimsump bubbles day and night, turning the swamp's stink into pitch, lamp oil and remedies worth their weight in silver. Only three alchemists have been lost, and the Sumpfolk consider that a great success."},
                // 19
                {"Meadow Folk",
                 "Goldmeadow is the breadbasket of the realm, an endless sea of wheat and barley that turns to gold each autumn. The Meadow Folk are plump, cheerful and fond of festivals, of which they hold at least one a week. Every army that passes through is fed, and every army that passes through is presented with the bill.",
                 "The Meadow Folk would dig irrigation channels from the river to the upper fields, and build barns large enough to hold a second harvest. Gold well spent here, they promise, will feed your army for years.",
                 "Goldmeadow now yields two harvests a year, and the barns overflow with grain. The festivals have become so frequent that the Meadow Folk hold one to celebrate the end of the last one."},
                // 20
                {nullptr,
                 "Redspire is the crimson citadel of the Legion of H, a needle of red rock rising from the desert and hollowed into barracks, dungeons and armouries. Its drums never stop and its gates never open except to let the Legion out. Those who live beneath it keep their heads down and their doors locked, and they have learned to sleep through the drumming.",
                 CAPITAL_OFFER,
                 "Redspire now bristles with new forges and barracks, and the Legion's drums beat twice as fast. The citadel's dungeons are fuller than ever, which, the Legion says, is a sign of a healthy economy."},
                // 21
                {"Gorge Folk",
                 "Amber Gorge is a deep canyon whose walls glow gold and orange at sunset, carved by a river that now flows far below in the dark. The Gorge Folk live in houses hung from the cliffs like swallows' nests and mine the amber that seeps from the rock. They are afraid of nothing except falling, which they talk about constantly.",
                 "The Gorge Folk would hang new rope bridges across the canyon and cut stairs down to the amber seams below, safer ways to reach the treasure of the cliffs. Amber buys more than its weight in gold.",
                 "Amber from the gorge now shines in crowns and goblets across the realm, and the new bridges carry traders from both rims. The Gorge Folk have fallen much less often since, and are quite put out at having so little to talk about."},
                // 22
                {"Kell Miners",
                 "Mount Kell is a snow-capped peak standing alone above the southern lands, riddled with mines that reach down to its roots. The Kell Miners are broad, pale and quiet, used to working in the dark and unimpressed by anything that happens in daylight. They dig silver, iron and the occasional thing that is better left undug.", "The Kell Miners would sink a new shaft to the deep silver seams, with pumps to keep out the water and props to keep up the mountain. The work is dangerous, but the silver is worth it.",
                 "The deep shaft of Mount Kell pours silver into your coffers, and the mountain, for now, is behaving itself. The miners have dug up nothing they could not put back, and they consider that an excellent year."},
                // 23
                {"Templars",
                 "Saint Aurel is the holy city of the Templar Church, a walled town of golden domes and endless bells built around the shrine of its saint. Pilgrims arrive by the thousand, leave by the hundred and are parted from their coin in between. Its knights pray five times a day and sharpen their swords five times more, and they are very holy about it.",
                 CAPITAL_OFFER,
                 "The domes of Saint Aurel have been gilded anew and the pilgrims come in greater numbers than ever before. The collection plates overflow, the bells ring louder, and the Templars give thanks, loudly, for the blessing of good business."},
                // 24
                {"Holmfolk",
                 "Barleyholm is a cluster of river islands covered in barley fields and breweries, joined by a hundred little bridges. The Holmfolk are merry, round and permanently a little drunk, and they judge a lord by the quality of the ale served at his table. Wars in Barleyholm are usually settled in the tavern, and usually end with both sides asleep.",
                 "The Holmfolk would build a great brewery on the largest island, with copper vats and a malting floor to turn the barley of the whole holm into ale. They promise to drink only some of it.",
                 "The great brewery of Barleyholm supplies every tavern within a hundred leagues, and its ale has ended more wars than any treaty. The Holmfolk drank rather more than some of it, but the profits are still magnificent."},
                // 25
                {"Mesa Riders",
                 "Ochre Mesa is a high plateau of red earth and wind-carved rock, where wild horses run in herds of thousands. The Mesa Riders live in the saddle, sleep under the stars and regard walls as a sign of weakness. They sell horses to every army and ride for none of them, unless the pay is very good and the fight is short.",
                 "The Mesa Riders would build corrals, stables and a horse fair at the foot of the plateau, to sell their wild horses to the armies of the realm. A herd well broken is worth a fortune.",
                 "The horse fair of Ochre Mesa draws buyers from every kingdom, and the Mesa Riders break more horses in a season than they once did in a decade. They still refuse to sleep under a roof, but they have bought a very fine tent."},
                // 26
                {"Hill Howlers",
                 "The Howling Hills are named for the wind that moans through their caves and hollows, a sound that drives travellers mad and keeps the locals cheerful. The Hill Howlers answer it with songs of their own, long and loud and mostly off key. They are fierce fighters and worse neighbours, and they fear nothing except silence.",
                 "The Hill Howlers want to cut terraces into the slopes and plant them with the hardy wine grapes that grow nowhere else, sheltered from the howling wind by stone walls. The wine, they say, tastes of thunder.",
                 "The terraces of the Howling Hills are green with vines and the thunder wine sells for a fortune in the cities. The Hill Howlers sing louder than ever at harvest, and the wind, for once, seems to be listening."},
                // 27
                {"Gloomfolk",
                 "Gloomfen is a dark marsh where the sun rarely breaks through the fog and the willows weep black sap into the water. The Gloomfolk are pale and melancholy, fond of dirges and long silences, and they trade in leeches, nightshade and fine black lace. Nobody ever seems to be born in Gloomfen, yet the villages are never empty.",
                 "The Gloomfolk would build a lace hall and dye works, to turn their nightshade and black willow sap into the finest mourning cloth in the realm. Grief, they observe sadly, is never out of fashion.",
                 "Gloomfen lace now drapes the funerals of kings and the Gloomfolk can barely keep up with demand. They are as gloomy as ever, but now they are gloomy in very expensive clothes."},
                // 28
                {"Dust Nomads",
                 "Dustmarch is a land of dunes and dry riverbeds, swept by storms that can strip the flesh from a camel in an afternoon. The Dust Nomads drive their caravans across it by the stars, trading salt, spices and news, and they have a saying for every misfortune. Most of their sayings are about sand, and none of them are cheerful.",
                 "The Dust Nomads would dig deep wells and raise caravanserais along the old trade road, so that merchants could cross Dustmarch without leaving their bones beside the way. Water in the desert is worth more than gold.",
                 "The wells of Dustmarch never run dry and the caravanserais are crowded with merchants from the far south. The Dust Nomads have invented several new sayings about prosperity, though all of them still mention sand."},
                // 29
                {"Beastkin",
                 "Primal Oasis is the lair of the Beast Force, a palm-fringed pool in the burning desert where the howling hordes of Arglaxx gather to feast and fight. Bones are piled around the water like driftwood and the palms are scarred with claw marks. The Beastkin drink first, the weak drink last and the foolish are eaten.",
                 CAPITAL_OFFER,
                 "Primal Oasis has grown into a sprawling war camp, its pool ringed with pens, pits and feasting grounds. The Beastkin are fatter and fiercer than ever, and the pile of bones has become a small mountain, which they admire greatly."},
                // 30
                {"Scorchlings",
                 "Scorchvale is a valley of black glass and smoking vents, where the ground is hot enough to cook an egg and the air is thick enough to chew. The Scorchlings who live there are small, quick and blistered, and they mine sulphur and fire-salt from the cracks. They make the best fire pots in the realm, and the worst neighbours.", "The Scorchlings would dig new sulphur pits and build a saltpetre works at the valley's edge, where the fire-salt can be packed and sold to every siege engineer in the realm. The profits, they say, are explosive.",
                 "The saltpetre works of Scorchvale supply the fire pots of every army in the realm. The Scorchlings have lost only a few eyebrows in the process, and they consider that a small price for such a roaring trade."},
                // 31
                {"Leechfolk",
                 "Leechwater is a stagnant lake fringed with rotten reeds, so thick with leeches that its surface moves. The Leechfolk harvest them for physicians across the realm and are themselves curiously pale and thin. Travellers who swim there are never seen again, or are seen again much lighter, and the locals find both outcomes amusing.",
                 "The Leechfolk would build breeding ponds and a physicians' market on the lake shore, so that their leeches can be sold fresh to every healer in the realm. Bad blood, they note, is a growing business.",
                 "Leechwater's breeding ponds now supply every physician from the mountains to the sea. The Leechfolk have grown rich and, curiously, a little rosier in the cheek, though none of them will say why."},
                // 32
                {"Cliff Eyries",
                 "Eagle Cliffs is a wall of sheer rock above the southern sea, where great eagles nest in the crags and the cliff villages cling to ledges no wider than a cart. The cliff dwellers tame the eagle chicks and fly them as messengers and hunters. They look down on everyone, which is hardly their fault given where they live.",
                 "The cliff dwellers would carve a great eyrie into the rock, with perches, mews and a school for eagle tamers. Trained eagles would carry your messages faster than any rider and spy on your foes from the clouds.",
                 "The great eyrie of Eagle Cliffs is alive with wings, and its eagles carry messages across the realm in a single day. Your enemies look up nervously whenever a shadow passes, and the cliff dwellers find this hugely entertaining."},
                // 33
                {"Deathless",
                 "Necropolis is the dead city of the Death Imperium, a maze of tombs, obelisks and black temples where the living are the minority and are reminded of it daily. Its streets are silent, its markets sell coffins and its soldiers never need to be fed. Antares rules from a throne of bone at its heart, and he has all the time in the world.",
                 CAPITAL_OFFER,
                 "Necropolis has spread across the desert like a black stain, its new tombs filled as fast as they are dug. The Imperium's legions have never been so numerous, and the living citizens have taken to walking very quietly indeed."},
};

} // namespace

// Looks the row up directly, with no search and no copy. The result points into the constant
// table, so it stays valid for the whole run, may be kept, and must not be deleted. Callers have
// two separate things to check: the pointer itself, which is null for an id outside the table, and
// the people field, which is null in row 20. So forProvince(34) returns null, while
// forProvince(20) returns a real row whose description, offer and result can be used but whose
// people cannot be turned into a std::string, since building one from a null pointer is undefined.
const ProvinceText* ProvinceTexts::forProvince(int idNum) {
    // The table has no row for id 0, which WorldNames calls "Unknown Land", so 0 is turned away
    // here together with negative ids and those above 33. Without the lower check, id 0 would
    // become index -1 and read in front of the array; without the upper one, id 34 would become
    // index 33, one past the last row. The 33 is written by hand, while the array takes its size
    // from its rows. When a row is added this limit has to rise with it, or the new row can never
    // be reached; when one is removed it has to fall, or the last id reads past the end.
    if (idNum < 1 || idNum > 33) return nullptr;
    // Ids count from 1 and array positions from 0, hence the subtraction: id 1 gives TEXTS[0], the
    // Frost Clans, and id 33 gives TEXTS[32], the Deathless. WorldNames::provinceNames needs no
    // such shift, because its slot 0 is taken by a placeholder; the same id 33 indexes it directly
    // and finds Necropolis. Keep the two conventions apart when using both for one province, or
    // the name and the text will belong to neighbours.
    return &TEXTS[idNum - 1];
}

// General wording for the people field, the one field that a row of the table leaves null (row
// 20). It is a bare plural name with no article, like "Reachmen" or "Bog Trotters" in the table,
// so it fits the same places in a sentence. Both the characters and the pointer are const, and the
// value is a literal set before any run-time initialisation, so code that runs during start-up can
// already read it.
const char* const ProvinceTexts::DEFAULT_PEOPLE = "Wanderers";
// Names no place, because one string has to suit any province; the table's own descriptions do
// name theirs. Every row of the table has a description, so among ids 1 to 33 nothing lacks this
// text.
const char* const ProvinceTexts::DEFAULT_DESCRIPTION = "A land of no great renown.";
// Plays the part for an ordinary land that CAPITAL_OFFER plays for the seven capitals: one text
// that fits several places, so it mentions no local trade or landmark. CAPITAL_OFFER is already
// written into the rows that use it, whereas this string appears in no row and has to be picked by
// whoever reads the table.
const char* const ProvinceTexts::DEFAULT_OFFER =
    "The people of this land would welcome an investment in new roads, a market hall and a stout stockade around their villages. It would not make them rich, but it would make them grateful, and grateful folk pay taxes.";
// Written as the sequel to DEFAULT_OFFER: the roads, the market hall, the grateful people and the
// taxes all return, and "as promised" points back to that text. Change the two together, and don't
// pair this one with a row's own offer. After the Frostmere offer of a longhouse and salt barrels,
// for example, it would report roads that nobody had proposed.
const char* const ProvinceTexts::DEFAULT_RESULT =
    "The new roads and market hall have brought trade and a little prosperity to this land. The people are grateful, as promised, and their taxes arrive on time, which is more than can be said of the lands next door.";
