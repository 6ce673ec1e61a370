// The adventures 160 to 184.

#include "com/game/tomes/tomeOfAdventuresTellings.h"

namespace adventureTellings {

// Builds the tellings numbered 160 to 184 and returns them by value as one vector, made afresh on
// each call with no state kept between calls. Two helpers make the entries: once takes a story
// with a single outcome, while choice takes a story followed by two options, each paired with its
// own outcome. Both begin with the number, the kind of leader the telling is for, the title and
// the story. A number is not unique by itself: 163 appears twice, once for EVIL_LEADER and once
// for OTHER_LEADERS, with different stories and outcomes, so a telling is identified by number and
// leader together.
std::vector<Telling> thirdTellings() {
    // Outcome values go by position: gold, soldiers, mood, then the result text and days lost
    // where given. Losses are negative but days are positive, so 167 ends in 2 for two days in the
    // fog. Nothing in the braces names a value, so swapping two numbers changes the outcome
    // without any visible sign. Stories often state the amounts in words, and both must change
    // together: in 177 six brothers and two cousins make the 8 soldiers gained, and in 170 the
    // twenty swept off the beanstalk are the -20 beside 400 gold. A once outcome that loses days
    // needs the text slot filled to reach the fifth place.
    return {
        choice(
            160, EVERY_LEADER, "The Hermit of the Crags",
            "A wild-eyed hermit in a goatskin lives in a cave above the road. He shouts down that he was once the finest swordsman in the realm, and that he will join the army of any lord who can climb up to his cave.\n\nThe path to the cave is a crumbling goat track above a terrible drop.",
            "Climb up to the hermit yourself.",
            {0, 1, 0,
             "You climb, sweating and cursing, and reach the cave at sunset. The hermit is impressed. He takes down his old sword and follows you down the mountain."},
            "Send a company of soldiers up in your place.",
            {0, -15, 0,
             "The goat track gives way beneath the company, and fifteen soldiers fall to their deaths. The hermit shakes his head and goes back into his cave."}),
        once(
            161, EVERY_LEADER, "The Army's Birthday",
            "Your oldest sergeant reminds the captains that today is the anniversary of the day the army first marched under your banner.\n\nThe cooks roast every chicken they can find, the drummers drum, and the captains make long and very bad speeches. Your soldiers toast their lord until they are hoarse. It is the best night in camp that anyone can remember.",
            {0, 0, 40}),
        choice(
            162, EVERY_LEADER, "The Ransom of the Bishop",
            "Bandits have taken a bishop captive and hold him in a tower in the hills. They demand a heavy ransom, or they will send him back a piece at a time.\n\nYour scouts think the tower could be taken by surprise, but the bishop might not survive the attempt.",
            "Pay the ransom and free the bishop.",
            {-300, 0, 0,
             "The bishop is returned unharmed and blesses your army with great feeling. The bandits count their gold and disappear into the hills."},
            "Storm the tower at night.",
            {0, 0, 10,
             "The bandits flee at the first alarm, leaving the bishop tied to a chair and very cross. He blesses the army anyway, with somewhat less feeling."}),
        once(
            163, EVIL_LEADER, "The Rival's Funeral",
            "News arrives that a minor lord of these parts has died, and his widow is holding a funeral feast at his hall.\n\nYou invite yourself, eat the feast, seize the dead lord's treasury and march off with his mourners' horses. The widow's curses follow you down the road. Your soldiers think it is the funniest thing that has happened all season.",
            {150, 0, 15}),
        once(
            163, OTHER_LEADERS, "The Rival's Funeral",
            "News arrives that a minor lord of these parts has died, and his widow is holding a funeral feast at his hall. You attend to pay your respects.\n\nThe dead lord's captains, drunk with grief and ale, take offence at the presence of a rival's army. A brawl breaks out in the hall, and it ends with eight of your soldiers dead and the widow in tears. It is a sad day for everyone.",
            {0, -8, 0}),
        choice(
            164, EVERY_LEADER, "The Two Squires",
            "Two young squires, cousins from a noble house, have run away from home to fight in the war. They beg to join your army, and promise that their fathers will not mind in the least.\n\nThey are very obviously lying about their fathers.",
            "Take them on as the army's newest soldiers.",
            {0, 2, 0,
             "The two squires fall in with the ranks, wide-eyed and eager. Their fathers' angry letters arrive a week later, and your clerk quietly loses them."},
            "Send them home to their fathers.",
            {0, 0, 0,
             "The squires trudge home under escort, sulking all the way. Their fathers send a polite letter of thanks, and nothing more comes of it."}),
        once(
            165, EVERY_LEADER, "The Spoils of the Tourney",
            "A local lord is holding a small tourney, and your champions ride in to take part without asking anybody's leave.\n\nThey win the joust, the melee and the archery, and come back with purses full of prize money. Unfortunately, they also come back with the lord's daughter's favour, the lord's son's black eye and the lord's challenge to a feud. The soldiers are not sure whether to cheer.", {120, 0, -20}),
        once(
            166, EVERY_LEADER, "The Wasp Nest",
            "A soldier cutting firewood strikes a hollow tree, and out of it boils the largest and angriest swarm of wasps that anyone has ever seen.\n\nThe wasps chase the army for a whole league. Four soldiers who are stung too many times must be left to recover in a nearby farmhouse, and the rest of the army marches on covered in stings, swollen, and in a very sour mood.",
            {0, -4, -20}),
        once(
            167, EVERY_LEADER, "Lost in the Fog",
            "A thick grey fog rolls down from the hills and settles over the army. Your guides lose the road within the hour.\n\nFor two whole days the army wanders through the fog in circles, following the sound of its own drums. When at last the fog lifts, your scouts discover that they have marched back to where they started.",
            {0, 0, 0, "", 2}),
        choice(
            168, EVERY_LEADER,
            "The Starving Town", "The people of a walled town have been starving since a siege last year emptied their granaries. The town elders beg you to buy grain from the river merchants for them.\n\nThe same merchants have offered to buy the army's spare horses at a good price.", "Buy grain for the starving town.", {-120, 0, 10, "The grain barges arrive and the town bells ring. Your soldiers share their bread with the children, and march on feeling that they have done a good thing."},
            "Sell the spare horses to the merchants.",
            {200, 0, 0,
             "The merchants pay well for the horses and sail off downstream. The town elders watch them go from the walls."}),
        once(
            169, EVERY_LEADER, "The Collapsing Mine",
            "Your army shelters from a storm in the entrance to an old mine. Your quartermaster, seeing the glint of ore, sends soldiers deeper into the tunnels to dig for silver, and spends a fortune on lamps, picks and timber.\n\nThe rotten timbers of the mine give way with a roar. Many soldiers are lost in the collapse, and not one ounce of silver is ever brought out.",
            {-250, -20, 0}),
        choice(
            170, EVERY_LEADER, "The Giant's Castle",
            "A castle made for a giant towers above the clouds at the top of a beanstalk as thick as a tree. Your scouts report that the giant is away from home, and his treasure room is unguarded.\n\nYour captains suggest that it might be wiser to cut down the beanstalk before the giant comes back.", "Climb the beanstalk and loot the giant's treasure.",
            {400, -20, 0,
             "Your soldiers climb up, fill their sacks with gold and climb down again. The giant comes home as the last of them is on the way down, and twenty soldiers are swept off the beanstalk by his broom."},
            "Chop down the beanstalk.",
            {0, -12, -15,
             "The beanstalk falls across the camp, crushing twelve soldiers and most of the tents. Up above, the giant is heard laughing. The army is furious with itself."}),
        once(
            171, EVERY_LEADER, "The Prize Pig",
            "At a country fair, your cook enters the army's pig in the contest for the fattest pig in the shire. The army's pig has been fed on officers' leftovers all campaign.\n\nThe pig wins by a stone and a half. The prize money is astonishing, the cook is carried shoulder-high around the fair, and the pig is spared the pot for ever more.",
            {150, 0, 0}),
        choice(
            172, EVERY_LEADER, "The Robber Children",
            "A band of ragged children ambushes your baggage train with slings and sticks and makes off with a purse and a sack of bread. They vanish into a hollow oak tree.\n\nYour sergeant wants to smoke them out. Your chaplain wants to let them keep the bread.",
            "Let them keep the bread, and follow them to their hideout.",
            {-12, -3, 0,
             "The hideout is a warren of tunnels beneath the oak. You leave them the bread and the purse. Three of your soldiers get so lost in the tunnels that they never come out."},
            "Smoke them out and drag them before you.",
            {0, -2, -20,
             "The smoke brings out not children but a pair of angry badgers, which maul two soldiers badly. The children laugh from the treetops. Your soldiers are ashamed of themselves."}),
        once(
            173, EVERY_LEADER, "The Painter of Battles",
            "A painter of great fame arrives in camp and asks to paint the army's next battle. He requires a large fee, a tent of his own and a great deal of wine.\n\nThe painting he makes of the army, standing proud beneath your banner, is so splendid that your soldiers queue for hours to look at it. The fee, however, is very large indeed.",
            {-120, 0, 50}),
        choice(
            174, EVERY_LEADER, "The Snowbound Pass",
            "A sudden snowstorm closes the pass through the mountains. Your guides say the army can dig its way through, but it will be bitterly cold work. A shepherd offers to show you a secret path that avoids the pass, for a price.",
            "Dig through the snow.",
            {0, -25, 0,
             "The army digs for three days in the freezing wind. Many soldiers are lost to frostbite and avalanches before the pass is cleared."},
            "Pay the shepherd and take the secret path.",
            {175, 0, 0,
             "The secret path leads past a frozen bandit camp, abandoned in the storm with all its loot still inside. The shepherd takes his pay and your army takes the rest."}),
        once(
            175, EVERY_LEADER, "The Lost Payroll",
            "Your scouts come across an overturned wagon in a ditch, bearing the colours of a rival lord. The driver and the guards have fled, leaving behind an iron-bound chest.\n\nInside is the payroll of an entire regiment. Your quartermaster kisses the lid of the chest, and your soldiers laugh at the thought of an enemy regiment waiting for pay that will never come.",
            {125, 0, 0}),
        once(
            176, EVERY_LEADER, "The Bad Harvest",
            "The villages your army passes are hungry after a wet summer and a bad harvest. There is no bread to buy, no ale, and the cattle are as thin as rakes.\n\nYour soldiers must tighten their belts and march on hard biscuit and thin soup. They grow thinner and grumpier by the day, and there is a great deal of muttering around the fires about the lord who led them here.",
            {0, 0, -25}),
        choice(
            177, EVERY_LEADER, "The Fair Maid of Ashford",
            "At the village of Ashford, the fairest maid in the shire declares that she will give her favour to the bravest soldier in your army. Your soldiers line up to prove their courage.\n\nHer six brothers, who are blacksmiths, are watching closely.",
            "Hold a contest of courage for the maid's favour.",
            {0, 0, 40,
             "The contest runs all afternoon, with feats of strength and daring. The maid gives her favour to a humble archer, and the whole army cheers as if every one of them had won."},
            "Invite the blacksmith brothers to join the army instead.",
            {0, 8, 15,
             "The brothers, along with two of their cousins, join the army. The maid is said to be furious, but the army gains eight strong arms and plenty of good horseshoes."}),
        once(
            178, EVERY_LEADER, "The Veterans' Return",
            "A column of old soldiers, veterans of a war long past, march up the road in their faded uniforms. They have heard of your campaign and say they are not yet too old to fight.\n\nThey tell tales of their old battles all night around the fire, and your young soldiers listen in wonder. By morning every recruit in the army wants to be just like them.",
            {0, 6, 50}),
        choice(
            179, EVERY_LEADER, "The Challenge of the Champion",
            "An enemy champion rides out before your army and challenges any soldier to single combat. He has a great sword, a great horse and a great many scars.",
            "Send your best soldier to fight him.",
            {0, -1, 0,
             "Your best soldier fights bravely but falls beneath the champion's great sword. The champion salutes your army and rides away."},
            "Send two soldiers, one from each side, and trust to cunning.",
            {0, -2, 40,
             "Your two soldiers come at the champion from both sides. Both are cut down, but not before they unhorse him, and the champion flees on foot. Your soldiers cheer their fallen comrades' cunning."}),
        once(
            180, EVERY_LEADER, "The Rumour of Defeat",
            "A rumour sweeps through the army that your lordship has been killed in a skirmish and that the captains are keeping it secret. Nobody knows where it started.\n\nBy the time you ride through the camp to show that you are alive, half the army has packed its bags, and the other half has started to divide your belongings. The rumour dies, but the soldiers remain uneasy for a long time.",
            {0, 0, -50}),
        choice(
            181, EVERY_LEADER, "The Wolf Pack",
            "A pack of grey wolves follows your army for days, picking off stragglers at night. Your huntsman says he can lay traps for them, and sell their pelts in the next town. Your captains would rather set a strong guard and keep the army together.",
            "Set a strong guard around the camp.",
            {0, -3, 0,
             "The guard keeps the wolves away from the camp, but three sentries who wander off to answer the call of nature are never seen again."},
            "Let the huntsman lay his traps.",
            {40, 0, 0,
             "The huntsman's traps catch the wolf pack, one wolf at a time. He sells the pelts in the next town and shares the money with the war chest."}),
        once(
            182, EVERY_LEADER, "The Crooked Banker",
            "A banker from the great city lends your army a sum of gold to see it through the winter, at what he says is a friendly rate of interest.\n\nThe rate turns out to be not friendly at all. By the time your clerks have worked out what the contract really says, the banker has already taken his due from the war chest and ridden away with a smile.",
            {-300, 0, 0}),
        once(
            183, EVERY_LEADER, "The Broken Bridge",
            "The great stone bridge over the river has been broken by the enemy, its middle span tumbled into the water. There is no other crossing for many leagues.\n\nYour engineers work through the night, lashing timbers across the gap. By the next evening the army is across, but a whole day has been lost.",
            {0, 0, 0, "", 1}),
        choice(
            184, EVERY_LEADER, "The Lady of the Tower",
            "A lady is held prisoner in a high tower by a jealous baron. She lets down a message tied to a ribbon, begging for rescue. The baron's guards are few, but the tower is tall.\n\nThe baron, meanwhile, sends a messenger to offer you a sack of gold to leave the matter alone.",
            "Climb the tower and rescue the lady.",
            {0, -1, 0,
             "One soldier falls from the tower before the rest reach the top. The lady is rescued and thanks you with great dignity, and rides off to find her own way home."},
            "Take the baron's gold and march on.",
            {-100, 0, 0,
             "The baron's sack turns out to be full of stones, and the messenger has already cut your purse. The lady's scornful laughter follows you down the road."}),
    };
}

} // namespace adventureTellings
