// The invitation to the tournament and the adventures 100 to 129.

#include "com/game/tomes/tomeOfAdventuresTellings.h"

namespace adventureTellings {

// Builds a new vector on each call, which the caller owns and may empty; tellingsByNumber does so
// by moving the tellings into its map. The headings and stories are pointers to string literals,
// so they outlive the vector. Each number here has exactly one telling, and it is for
// EVERY_LEADER, so neither the leader nor the alignment changes what is found. A second telling
// added to one of these numbers for a single leader has to be placed before the existing one,
// since the first match wins.
std::vector<Telling> firstTellings() {
    // Outcomes are filled by position. Going by the stories, the numbers are gold, soldiers and
    // spirits, then come the text and the days lost. Choice B of 115 has 0, -4, -10 and a final 2:
    // four soldiers sink in the swamp and two days go by. In 117 the story already tells the
    // result, so an empty text merely holds the place before the 1 for the lost day. Where a text
    // names a figure, such as the twelve who leave in 109, it must be changed together with its
    // number. The order of entries is free across numbers: 117 stands before 116, and the map
    // sorts them.
    return {
        choice(
            99, EVERY_LEADER, "An Invitation to the Tournament",
            "A herald in the colours of the realm gallops into camp, his horse lathered and his trumpet dented from much use. He unrolls a scroll sealed with the crossed lances of the Tournament Council.\n\n'Hear ye! The seasonal tournament is called! Every lord of the realm is bidden to the lists, to joust, to dive from the cliffs and to cross swords before the crowds. Glory and gold await the bold!'\n\nYour captains look at you expectantly. Some are already polishing their helmets.",
            "We shall ride to the tournament and win glory for our banner!",
            {0, 0, 0, "Your army strikes camp and sets off for the lists, banners high."},
            "We decline. There is a war to win, and no time for games.",
            {0, 0, 0,
             "The herald sniffs, rolls up his scroll and rides off to find a lord with a sense of occasion. Your captains sigh and put their helmets away. The war goes on."}),
        choice(
            100, EVERY_LEADER, "The Bandit Toll Bridge",
            "At a narrow stone bridge over a roaring gorge, a band of ragged bandits has raised a gate of sharpened stakes. Their chief, a one-eyed man called Grisk, leans on an enormous axe.\n\n'Nobody crosses my bridge without paying the toll,' he grins. 'And the toll is everything you have.'\n\nBehind him his men rattle rusty swords. The bridge is the only crossing for many leagues.",
            "Storm the bridge and take the bandits' hoard for ourselves!",
            {350, -5, 0,
             "Your soldiers charge across the bridge with a roar. The fight is short and bloody; a few of your brave lads fall into the gorge, but Grisk flees and leaves behind a chest stuffed with stolen coin."},
            "Turn back and take the long road around the gorge.",
            {0, 0, -30,
             "The long road winds through cold hills and thorny scrub for days. Your soldiers grumble at every step, and not a few of them mutter that their lord is afraid of a one-eyed man with an axe."}),
        once(
            101, EVERY_LEADER, "The Grateful Miller",
            "Your army comes upon a windmill whose sails have been torn away by a storm. The old miller weeps in the doorway, for without his mill the whole valley will starve this winter.\n\nYour carpenters set to work, and by nightfall the great sails turn again. The miller presses a purse of coins upon you, and the villagers bake bread for every soldier in the army. Your troops march off well fed and in the highest of spirits.",
            {100, 0, 25}),
        once(
            102, EVERY_LEADER, "Tax Collectors",
            "A pompous man in a velvet hat rides into camp, followed by clerks carrying ledgers taller than themselves. He is, he says, the Royal Assessor of Road Tolls, and he has come to collect.\n\nHe takes one look at your army, turns pale and decides that perhaps your lordship would prefer to receive a refund instead. He hands over a heavy strongbox and rides away at a gallop. Your soldiers, however, are sour at the thought that their lord now keeps company with tax men.",
            {200, 0, -25}),
        choice(103, EVERY_LEADER, "The Wishing Well",
               "In the middle of a silent birch wood stands an ancient well, its stones carved with runes. A faded sign reads: 'One coin, one wish. No refunds.'\n\nYour quartermaster peers in and swears he can see gold glinting far below. A soldier dares his comrade to climb down on a rope and find out.", "Send a soldier down the well on a rope to fetch up the gold.",
               {25, 0, 0,
                "The soldier comes up soaked and muddy, clutching a handful of tarnished coins. The well, it seems, grants wishes to those who take them back."},
               "Toss in a coin and make a wish for victory.",
               {0, -1, -25,
                "You toss a coin and wish for victory. Moments later a soldier leaning over to watch it fall topples in with a splash and is never seen again. The army takes it as a very poor omen."}),
        once(
            104, EVERY_LEADER, "A Night of Howling",
            "Your army camps at the edge of a black forest. As the moon rises, a terrible howling begins among the trees, rising and falling until dawn.\n\nNobody is hurt, and at first light the scouts find nothing but enormous paw prints circling the camp. Still, not one soldier slept a wink, and the whole army marches on yawning, jumpy and miserable.",
            {0, 0, -30}),
        choice(
            105, EVERY_LEADER, "The Merchant's Wagon",
            "A merchant's wagon lies overturned in a ditch, its wheel broken and its oxen gone. The merchant sits on a crate of silks, wringing his hands.\n\n'Wolves!' he wails. 'They took my oxen and they will be back for me! Save me, my lord, and my gratitude will be great.'\n\nFrom the trees comes a low growl.",
            "Drive off the wolves and escort the merchant to safety.",
            {125, -2, 0,
             "The wolves are bigger and hungrier than anyone expected, and two of your soldiers are badly mauled before the pack runs off. The merchant keeps his word and pays handsomely for his life."},
            "Leave him to it. We have no time for wolves and merchants.",
            {0, -1, -50,
             "You march on, but the merchant's screams follow the army for a long way. That night a sentry who straggled behind is found by the same wolves. Your soldiers mutter that a lord who leaves men to wolves may leave them too."}),
        choice(
            106, EVERY_LEADER, "The Deserters' Camp",
            "Your scouts find a hidden camp of deserters in a hollow, huddled around a smoky fire. They ran from another lord's army when their pay stopped coming. They look hungry, frightened and very ready to surrender.\n\n'Take us on, my lord,' their sergeant begs. 'We can still fight. We only want to be fed.'",
            "Take them into the army. Every sword counts.",
            {0, 10, 0,
             "The deserters fall in with your ranks, glad of a hot meal and a lord who pays. They turn out to be hardened veterans who know their business."},
            "Send them on their way. A man who deserts once will desert again.",
            {0, 0, 0,
             "The deserters shuffle off into the hills. Nobody in your army is sorry to see them go, and nobody is glad either."}),
        choice(
            107, EVERY_LEADER,
            "The Shrine of the Golden Saint", "High on a hill above the road stands a shrine to the Golden Saint, patron of soldiers. Its roof has fallen in and its statue is green with moss. The old hermit who tends it asks for alms to restore it.\n\n'Honour the Saint,' he says, 'and the Saint will honour your army. Spurn him, and he may remember.'", "Pay for the shrine to be rebuilt in gold and marble.", {-500, 0, 50, "Masons and gilders are fetched from the nearest town at ruinous cost. When the shrine gleams again, your soldiers kneel before it and rise feeling that heaven itself marches with them."}, "Give the hermit a copper and march on.", {0, -10, 0, "The hermit bites the copper, sniffs and says nothing. That very night a rockslide thunders down the hill onto the rearguard, and ten soldiers are buried. Coincidence, say the captains. Nobody believes them."}),
        once(
            108, EVERY_LEADER, "The Poisoned Stream",
            "Your army fills its water skins at a clear stream that sparkles among the rocks. By evening half the camp is doubled over with griping bellies.\n\nThe scouts find the cause upstream: a dead ox rotting in the water, left there by an enemy who knew you would pass. The surgeons do what they can with purging herbs, but many soldiers are too sick to march and must be left behind in a nearby village.",
            {0, -25, 0}),
        choice(
            109, EVERY_LEADER, "The Wandering Minstrel",
            "A minstrel in a patched cloak of many colours strolls into camp with a lute over his shoulder. He offers to play for the army tonight, for the price of a hot supper.\n\nHe also mentions, in a whisper, that he has heard a certain song about your lordship sung in the taverns of your enemies, and it is not a flattering one.",
            "Feed him and let him play for the troops.",
            {0, 0, 10,
             "The minstrel plays jigs and ballads until the stars come out. Even the grimmest sergeant is seen tapping his boot. The army goes to sleep humming."},
            "Seize him as a spy and make him sing the enemy's song.",
            {0, -12, -15,
             "The minstrel sings the enemy's song, all forty verses of it, and it is a great deal worse than you feared. Your soldiers laugh themselves sick, and by morning twelve of them have slipped away rather than serve a lord so mocked."}),
        once(
            110, EVERY_LEADER, "Two Lost Shepherds",
            "Two shepherd brothers stumble into camp, having lost their flock, their dog and their way in a thick fog. They have no wish to go home and explain to their mother what became of the sheep.\n\nThey ask to join your army instead. Your sergeant hands them each a spear and tells them that a soldier's life is much like a shepherd's, only with fewer sheep.",
            {0, 2, 0}),
        choice(
            111, EVERY_LEADER, "The Dragon's Bones",
            "In a deep valley your scouts find the bones of a great dragon, each rib as tall as a tower. Among the bones lies a scattering of gold, the last of the beast's hoard.\n\nA little further up the valley, a dark cave mouth breathes warm air. Something inside it is snoring.",
            "Gather the gold among the bones and leave quietly.",
            {400, 0, 0,
             "Your soldiers tiptoe among the bones, filling their helmets with coins. The snoring never stops. You march away much richer and with your hearts still pounding."},
            "Gather the gold, then creep into the cave for the rest of the hoard.",
            {600, 0, 40,
             "The snoring belongs to a fat old bear asleep on a heap of dragon gold. Your soldiers carry off the treasure without waking him and march away laughing at their own daring."}),
        choice(
            112, EVERY_LEADER, "The Sunken Treasury",
            "A flood has washed away the bank of a river and laid bare the vaults of an old treasury, long buried in the mud. Chests of coin lie open to the sky.\n\nOn the far bank, a ruined chapel stands where pilgrims once gave thanks for a safe crossing. The river is rising again, and there is only time for one task before the water returns.",
            "Haul up every chest before the river takes it back.",
            {1000, 0, 0,
             "Your soldiers form a chain from the vaults to the wagons and heave until their arms ache. The last chest comes up as the water swirls over the vaults. The war chest has never been so full."},
            "Help the villagers shore up the chapel against the flood.",
            {0, 0, 50,
             "The treasury vanishes beneath the brown water, but the chapel stands. The villagers sing hymns of thanks for your soldiers, who march on feeling like heroes of legend."}),
        once(
            113,
            EVERY_LEADER, "A Forgotten Battlefield", "Your army crosses a field of long grass where a great battle was fought a lifetime ago. Rusted helmets and broken spears poke out of the earth.\n\nYour soldiers search the field as they pass, and among the old bones they turn up a fair handful of coins that some long-dead paymaster dropped in the rout. The chaplain says a prayer for the fallen, and the army marches on.",
            {60, 0, 0}),
        once(
            114, EVERY_LEADER, "The Rain That Never Stops",
            "It begins to rain as your army breaks camp, and it does not stop. It rains all day, all night and all of the next day. The roads turn to rivers of mud, the tents leak, the bread goes mouldy and the bowstrings go slack.\n\nBy the time the clouds finally part, your soldiers are soaked to the bone, coughing and in the foulest temper imaginable.",
            {0, 0, -30}),
        choice(
            115, EVERY_LEADER, "The Ogre of Stonebridge",
            "A hulking ogre sits in the middle of the road, picking his teeth with a fence post. Behind him is a cart piled high with treasure from the villages he has robbed.\n\n'Go round,' he rumbles, pointing at a swamp that stretches to the horizon. 'Or go through me.'",
            "Through him, then. Fetch the spears!",
            {300, -4, 0,
             "It takes forty spears and a great deal of shouting, but the ogre finally topples like a felled oak. Four soldiers are flattened in the struggle. His cart of treasure is yours."},
            "Go round through the swamp.",
            {0, -4, -10,
             "The swamp is worse than it looked. It swallows boots, carts and four unlucky soldiers, and the army loses two whole days wading through it. The ogre waves goodbye.",
             2}),
        once(
            117, EVERY_LEADER, "The Miser's Manor",
            "Your army comes upon a crumbling manor house whose owner, a notorious miser, died last winter without heirs. The villagers swear he hid his fortune somewhere in the house.\n\nYou order the house searched from cellar to attic. It takes a whole day of prising up floorboards and tapping on walls, but at last a soldier finds a hollow chimney stuffed with bags of gold. The search has cost you a day's march.",
            {400, 0, 0, "", 1}),
        choice(
            116, EVERY_LEADER, "The Alchemist's Tower",
            "A crooked tower leans over the road, belching green smoke from every window. A wild-haired alchemist leans out and calls down that he has at last turned lead into gold, and needs brave volunteers to test his latest potion.\n\nHe also mentions that he is behind on his rent, and would sell his gold cheaply to anyone who would simply take him away from his landlord.",
            "Lend him volunteers to test the potion, for a share of the gold.",
            {60, -6, 0,
             "The potion turns six volunteers a most alarming shade of blue, and they must be sent home to recover. The alchemist pays with a few nuggets of something that is almost, but not quite, gold."},
            "Buy his gold and help him escape his landlord.",
            {500, 0, 0,
             "The alchemist climbs down a rope of bedsheets with a sack of real gold on his back. He sells it to you for a song and a seat on the baggage wagon, and you sell it again at the next town for a fortune."}),
        once(
            118, EVERY_LEADER, "The Haunted Pass",
            "The only road through the mountains runs through a pass where, the locals say, the ghosts of a lost legion still march. Your army enters it at dusk.\n\nThe ghosts are real. They drift out of the rocks in their ancient armour and fall upon the rearguard, and many soldiers are lost in the mist. But when the survivors reach the far side at dawn, they feel they can face anything the living have to offer.",
            {0, -15, 40}),
        choice(
            119, EVERY_LEADER,
            "The Smugglers' Cove", "Your scouts spy on a band of smugglers unloading barrels of fine wine and chests of spices in a hidden cove. The smugglers have not seen you.\n\nYour quartermaster rubs his hands. Your chaplain frowns and reminds you that stealing from thieves is still stealing.", "Seize the cargo and sell it in the next town.", {300, 0, -30, "The smugglers flee into the sea caves and leave their cargo behind. It sells for a tidy sum, but the chaplain preaches a sermon on greed that goes on for three hours, and the soldiers are sullen for days."},
            "Leave the smugglers to their business.",
            {0, 0, 0,
             "You let the smugglers be. They finish unloading, row away in the dark, and the army never hears of them again."}),
        choice(
            120, EVERY_LEADER, "The Lord of the Manor",
            "A portly lord in a fur-trimmed robe rides out to meet your army. He is terribly sorry, he says, but his lands are far too poor to feed soldiers. Behind him, his fat cattle graze in fields of golden wheat.\n\nHe offers a small gift of coin if only you will be so kind as to march somewhere else.", "Refuse his gift and demand a proper tribute.",
            {400, 0, 0,
             "The lord blusters, pleads and finally pays a great deal more than he meant to. He watches your army go with tears in his eyes."},
            "Accept his small gift and march on politely.",
            {0, 0, -10,
             "The gift turns out to be a purse of pebbles with a few coins on top. The lord has ridden away by the time it is opened, and your soldiers grumble that their lord has been made a fool of."}),
        once(
            121, EVERY_LEADER, "A Pair of Blacksmiths",
            "At a roadside forge, two brawny blacksmiths are arguing over who makes the better sword. To settle the matter, they ask to come along with your army and see whose blades last longest in battle.\n\nYour sergeant agrees, provided they also mend the army's dented helmets in the evenings. The two smiths shake hands and fall in with the ranks, still arguing.",
            {0, 2, 0}),
        choice(
            122, EVERY_LEADER, "The Drowned Village",
            "A river has burst its banks and flooded a village. The villagers cling to the rooftops, waving and shouting for help. Their church, full of silver plate, sits half underwater at the edge of the flood.",
            "Fish out the church silver while the villagers wait their turn.",
            {75, 0, -10,
             "Your soldiers fish out candlesticks and chalices and sell them at the next market. The villagers are rescued in the end, but they curse your name, and your soldiers hang their heads."},
            "Build rafts and rescue every villager.",
            {0, 10, 15,
             "Your soldiers work through the night building rafts and hauling families off the rooftops. In gratitude, ten of the young men of the village take up arms and join your cause."}),
        once(
            123, EVERY_LEADER, "The Champion of the Fair",
            "Your army passes a village fair where a giant of a man has won the wrestling, the tug of war and the pie eating all in one afternoon. Your soldiers cheer him so loudly that he asks who they are.\n\nWhen he hears of your campaign, he and his nine brothers, each nearly as large, sign up on the spot. The army marches on with ten new giants in its ranks and a great deal of fair pie in its bellies.",
            {0, 10, 30}),
        choice(
            124, EVERY_LEADER, "The Bridge of Rope",
            "A deep chasm blocks the road. Across it hangs a rickety rope bridge, swaying in the wind. On the far side, an abandoned silver mine glints in the sun. A long way down the chasm, a sturdy stone ford crosses a stream.",
            "Cross the rope bridge and loot the mine.",
            {175, -10, 0,
             "The bridge holds, mostly. Ten soldiers are lost when a rope snaps halfway across, but the survivors find enough silver in the mine to make the crossing worth the fright."},
            "Take the long way down to the stone ford.",
            {0, -1, 0,
             "The ford is slippery with moss, and one soldier slips and is carried off by the stream. The rest of the army crosses safely and marches on, a little wetter."}),
        once(
            125, EVERY_LEADER, "A Chest in the Reeds",
            "While watering the horses at a marshy lake, a stable boy trips over something hard in the reeds. It is an iron chest, bound with chains and covered in weed.\n\nIt takes six soldiers and a crowbar to open it, but inside, wrapped in oilcloth, is the payroll of some long-vanished army. Your quartermaster counts it twice and then a third time, just to enjoy the sound.",
            {175, 0, 0}),
        once(
            126, EVERY_LEADER, "The Honest Innkeeper",
            "Your army stops at a roadside inn called the Crooked Crown. The innkeeper, a cheerful woman with flour on her arms, feeds your captains and refuses to take a penny.\n\nBetter still, she reveals that a passing enemy paymaster left his saddlebags in her stable a month ago and never came back for them. She hands them over with a wink. 'Spend it on something he would hate,' she says.",
            {60, 0, 0}),
        choice(
            127, EVERY_LEADER, "The Fortune Teller",
            "An old woman with a crystal ball and a great many bracelets has set up her tent beside the road. She beckons you in and offers to tell your fortune.\n\n'Cross my palm with silver, my lord,' she croaks, 'and I shall tell you where your enemy hides his gold. Refuse me, and I may tell you other things.'",
            "Cross her palm with silver and hear her prophecy.",
            {60, 0, 25,
             "She peers into her crystal ball and tells you of a buried strongbox beneath a lightning-struck oak. The oak is exactly where she said, and so is the box. The soldiers whisper that their lord is favoured by fate."},
            "Have her tent searched. She is plainly a swindler.",
            {-12, -1, 0,
             "Your soldiers find nothing in the tent but cards and bracelets. When they come out, a purse has gone from your belt and a soldier has gone from the ranks. So has the old woman. Nobody quite saw her leave."}),
        once(
            128, EVERY_LEADER, "The Knight of the Ford",
            "A knight in battered armour guards a ford, challenging every traveller to a joust. He has been beaten by nobody for seven years and has grown very bored.\n\nYour champion rides against him and, to everyone's astonishment, knocks him into the river on the first pass. The knight climbs out laughing, pays the wager he has saved up over seven years of victories, and the whole army cheers its champion all the way to the next camp.",
            {150, 0, 20}),
        choice(
            129, EVERY_LEADER, "The Festival of Lanterns",
            "Your army arrives at a town just as the Festival of Lanterns begins. Paper lanterns float over the rooftops and the smell of roasting chestnuts fills the streets.\n\nThe town elders invite your soldiers to join the feast. Your captains, however, point out that the enemy is near, and a town full of drunken soldiers is a town easily surprised.",
            "Let the soldiers join the festival. They have earned it.",
            {0, 0, 50,
             "Your soldiers dance, feast and float lanterns until dawn. The enemy never comes. The army marches on with sore heads and happy hearts."},
            "Keep the army on guard outside the town walls.",
            {0, 4, -30,
             "Your soldiers stand guard in the cold and watch the lanterns rise over the walls. They are bitter about it for days. Four townsmen, impressed by such discipline, ask to join the army."}),
    };
}

} // namespace adventureTellings
