// The adventures 130 to 159.

#include "com/game/tomes/tomeOfAdventuresTellings.h"

namespace adventureTellings {

// Unlike the first table, this one holds several tellings for some numbers, and tellingFor picks
// between them. 134 is written leader by leader, for 1 to 4 and 7 to 10, and has no OTHER_LEADERS
// telling, so a different leader number finds nothing and gets a record without texts. 148 has one
// telling for leader 10 and one for all the rest, evil leaders included. 139, 141, 142, 149, 151,
// 154, 156 and 158 each pair EVIL_LEADER with OTHER_LEADERS, so both halves must be there for
// every leader to have a story.
std::vector<Telling> secondTellings() {
    // Tellings of one number are independent entries and may differ in kind as well as in numbers:
    // in 134 leaders 2 and 9 get two choices, the others one fixed outcome. For 158 an evil leader
    // gains 250 from the ransom, while another gains 250, one soldier and SpecialEvents::KNIGHT.
    // The special event is the sixth value of an outcome, so 157 and 158 must write out the empty
    // text and the 0 days before it. Outcomes that stop earlier leave the remaining values at
    // their defaults. Story and numbers must agree here too, as with the eight boys of 150.
    return {
        once(
            130, EVERY_LEADER, "The Fever Marsh",
            "The road runs through a steaming marsh where clouds of biting flies rise from every pool. Within a day the marsh fever has spread through the ranks.\n\nSoldiers shiver in their cloaks under a blazing sun and see things that are not there. Many are too weak to go on and must be carried to a monastery on the far side, where the monks promise to nurse them. The rest march on, gaunt and gloomy.",
            {0, -20, -40}),
        choice(
            131, EVERY_LEADER, "The Burning Granary",
            "Smoke rises from a village ahead. Raiders have set fire to the granary, and the villagers are trying to put it out with buckets. The raiders are still in sight, driving off a herd of stolen cattle.",
            "Pay the villagers to rebuild and let the raiders go.",
            {-200, 0, -10,
             "You pay for new timber and new grain, and the villagers bless your name. Your soldiers, who had hoped to chase raiders, grumble that their lord fights with his purse."},
            "Ride down the raiders and take back the cattle.",
            {0, -20, 0,
             "The raiders were waiting in ambush beyond the hill. The cattle are recovered and returned, but twenty of your soldiers do not come back from the chase."}),
        once(
            132, EVERY_LEADER, "The Night Thieves",
            "Your army wakes one morning to find the pay chest lighter than it was, and four sentries missing from their posts.\n\nThe tracks lead to the river, where the sentries, the gold and a stolen boat have all vanished downstream. Your captains swear they were the most trusted men in the army. Your quartermaster swears a great deal more colourfully.",
            {-250, -4, 0}),
        choice(
            133, EVERY_LEADER, "The Duel of Captains",
            "Two of your captains have quarrelled over a game of dice, and each accuses the other of cheating. They demand the right to settle it with swords at dawn, and half the army has already taken sides.",
            "Let them duel. Honour must be satisfied.",
            {0, 0, -20,
             "The duel is long, clumsy and inconclusive. Both captains limp away wounded, neither satisfied, and the bad blood between their companies lasts for weeks."},
            "Forbid the duel and make them share a tent.",
            {0, 0, 25,
             "After three nights of sharing a tent, the two captains discover that the dice were loaded by a third captain entirely. They become firm friends, and the whole army laughs at the tale."}),
        once(
            134, 1, "The Great Escape",
            "Arglaxx's hunters have spent a whole season trapping beasts for the Beast Force: sand lions, tusked boars and a great striped thing with far too many teeth. One night a careless beast keeper leaves the cage pens unlocked.\n\nBy morning the pens are empty, the camp is wrecked and the beasts are roaming free across half the desert. Worse, many of the beast keepers went after them and have not come back. Arglaxx roars with rage, and the camp goes very quiet.",
            {0, -30, 0}),
        choice(
            134, 2, "The Knights of Phaetor",
            "A column of knights in gleaming golden armour rides up to King Lionel's camp. They are the Order of the Sunburst, the oldest knights of Phaetor, who have sat out the war in their mountain castle.\n\n'Your Majesty,' says their grand master, 'we will ride with you, if the Crown will pay for our new armour. Or, if the Crown cannot, we would take a gift of our own and give you our younger knights in return for the honour of your blessing.'", "Pay for their new armour, and let every knight of the order ride with the King.",
            {-500, 15, 100,
             "The order rides out in new armour, its banners flashing in the sun. The whole army cheers itself hoarse: Phaetor's finest ride with their King at last."},
            "Accept their gift, and send the King's own guard to serve the order in return.",
            {250, -10, 100,
             "The order pays its gift in gold and the King's guard rides off to the mountain castle in great honour. Phaetor's soldiers are proud to see their King so honoured by the oldest order of the realm."}),
        once(
            134, 3, "The Iron Engineers",
            "A small cart pulled by a very tired mule rattles into Celen Helmguard's camp. On it sit four engineers from the foundries of the Iron Republic, with their tools, their blueprints and a great many complaints about the roads.\n\nThey have been sent by the Republic's council to keep the army's siege engines in good repair, and they present a stamped and sealed order to prove it. Celen reads the order twice, checks the seal and signs them onto the army's ledger.",
            {0, 4, 0}),
        once(
            134, 4, "The Eye of H Is Displeased",
            "A shrieking wind blows through the camp of the Legion of H, and the sacred flame before He Chaos's tent turns blood red. The priests of the Eye of H fall on their faces and declare that their god is displeased with the legion's lack of cruelty.\n\nThe priests demand a sacrifice, and they are not choosy about whom they take. By the time the flame burns yellow again, eight legionaries have been given to the Eye, and the rest of the legion eyes its priests with dread.",
            {0, -8, -25}),
        once(
            134, 7, "The Mead Runs Dry",
            "A terrible cry rises from the baggage train of the Sons of Frost. The last barrel of mead has been opened, and it is empty. Someone has been drinking from the bottom.\n\nBors the Mighty swears a great oath that he will find the thief, but the thief is never found, and there is no mead to be had for a hundred leagues. The Sons of Frost march on in a dark and thirsty silence, and not one song is sung around the campfires.",
            {0, 0, -30}),
        once(
            134, 8, "The Pilgrims' Blessing",
            "Three pilgrims in grey robes meet Sir Belgrave's army on the road. They have walked barefoot from the far side of the realm to see the grand master of the Templar Church, and they kneel before him in the dust.\n\nThey bear the blessing of the Holy Grail, they say, and ask only to serve in the army of the faith. Sir Belgrave raises them up and gives them a place among his guard. The Templars march on singing psalms, their faith burning bright.",
            {0, 3, 15}),
        choice(134, 9, "The Baron's Wager",
               "A rival nobleman of the forest marches sends Baron Wolfgang a letter. He proposes a wager: the Baron's cleverest captain against his own, in a game of riddles at the next crossroads. The winner takes three of the loser's best soldiers.\n\nThe Baron's captains are clever, but the rival is famous for cheating.",
               "Accept the wager, and make the rival play by the Baron's rules.",
               {0, 3, 0,
                "The Baron writes the rules himself, and they are very cunning rules indeed. The rival loses all three games and hands over three of his finest soldiers with a face like thunder."},
               "Decline the wager with a polite and very witty letter.",
               {0, 0, -20,
                "The letter is witty, but the rival reads it aloud at every tavern in the marches and claims that the Baron was afraid to play. The Baron's soldiers are stung by the mockery."}),
        once(
            134, 10, "The Bindings Fail",
            "On a night of no moon, a shudder runs through the ranks of the Death Imperium. The dark bindings that hold the dead to Antares's service have frayed, and a great many of his soldiers simply fall to the ground, nothing but bones once again.\n\nAntares's necromancers work through the night to repair the bindings, and by morning the rest of the army stands firm. But the fallen cannot be raised a second time, and the road behind the army is white with bones.",
            {0, -50, 0}),
        once(
            135, EVERY_LEADER, "The Comet",
            "A comet with a long golden tail blazes across the night sky. The army's astrologer climbs a hill with his charts and comes running back down it, breathless with excitement.\n\nThe comet, he proclaims, foretells a great victory for the army that first sees it. Since your sentries saw it first, and loudly, your soldiers are quite sure the victory is theirs. They march on with a spring in their step.",
            {0, 0, 25}),
        once(
            136, EVERY_LEADER, "The Bandit King's Lair",
            "Your scouts track a band of highwaymen to their lair in a hollow hill. You storm the hill at dawn.\n\nThe bandits fight like cornered rats, and several of your soldiers fall in the tunnels. But the Bandit King's hoard is a fine one: sacks of coin, silver plate and a golden crown that he must have stolen from a real king. The quartermaster is delighted, and the chaplain buries the fallen.",
            {150, -6, 0}),
        choice(
            137, EVERY_LEADER, "The Toll of the Old Road",
            "An old man guards a barrier across an ancient road paved with white stones. He asks for no toll but a story, for he has been alone a long time.\n\nYour captains, tired and impatient, suggest simply breaking the barrier and marching on.",
            "Tell him the tale of the army's greatest victory.",
            {50, 0, 30,
             "The old man listens with shining eyes, and when the tale is done he gives you a purse of old coins and his blessing. Your soldiers, hearing their deeds told so well, stand taller all day."},
            "Break the barrier and march on.",
            {0, 0, -40,
             "The barrier splinters, and the old man weeps by the roadside. Your soldiers cannot shake the feeling that they have done something shameful, and they march on in silence."}),
        once(
            138, EVERY_LEADER, "The Pedlar's Bargain",
            "A pedlar with a tray of trinkets worms his way into camp and sells your soldiers lucky charms, holy relics and a guaranteed cure for cowardice.\n\nBy the time your captains throw him out, he has made a small fortune, and your quartermaster, in a fit of fury, confiscates his takings for the war chest. The soldiers, though, are furious to discover that the holy relics are chicken bones.",
            {25, 0, -30}),
        once(139, EVIL_LEADER, "The Village That Fought Back", "Your army falls upon a small village to plunder it, as is your custom. But the villagers have heard of you, and they are ready.\n\nBoiling pitch pours from the rooftops, hidden pits swallow the vanguard, and the village elders have sent their silver away in the night. Your soldiers burn the empty village in their rage, but the raid has cost you dear in men, and worse, in gold spent on the torches and pitch to do it.",
             {-200, -6, 0}),
        once(
            139, OTHER_LEADERS, "The Village That Fought Back",
            "Your army marches into a small village to ask for food, but the villagers have heard of armies before, and they are ready for you.\n\nBoiling pitch pours from the rooftops and farmers with pitchforks bar the road. Nobody is hurt, for your soldiers turn back rather than fight peasants, but the whole army is left hungry, embarrassed and covered in pitch.",
            {0, 0, -30}),
        choice(
            140, EVERY_LEADER, "The Press Gang",
            "Your recruiting sergeant reports that the army is short of soldiers. He proposes a press gang: a night visit to the taverns of the next town, where men can be persuaded to enlist with a heavy club.\n\nYour chaplain reminds you that the army prides itself on its volunteers.",
            "Send out the press gang.",
            {0, 10, -10,
             "Ten bewildered townsmen wake up in uniform, with sore heads and no memory of enlisting. They grumble, and so do the volunteers who must march beside them."},
            "Forbid it, and leave the sergeant's club at home.",
            {0, 0, -50,
             "The sergeant sulks and tells everyone in the army that their lord is too soft to win a war. The rumour spreads through the ranks like wildfire, and nobody sleeps well."}),
        once(
            141, EVIL_LEADER, "The Monastery of Silence",
            "Your army comes upon a monastery of silent monks, high on a cliff. Your soldiers break down the gates and ransack it, but find nothing but hard bread and bad wine.\n\nThe monks watch in silence as your soldiers drink every drop of that bad wine, and then, with great solemnity, sing every one of their drinking songs. The army sleeps very well that night.",
            {0, 0, 25}),
        once(
            141, OTHER_LEADERS, "The Monastery of Silence",
            "Your army comes upon a monastery of silent monks, high on a cliff. Its roof has fallen in and its library lies open to the rain.\n\nYou pay for new slates and new timber, and your soldiers carry the ancient books to safety. The monks cannot thank you aloud, but they bow so deeply that their beards touch the floor, and your soldiers go on their way feeling that they have done a noble thing.",
            {-250, 0, 20}),
        once(
            142, EVIL_LEADER, "The Prisoners in the Dungeon",
            "Your army storms a ruined keep and finds a dungeon full of prisoners, chained to the walls and forgotten by their captors.\n\nThey are murderers, thieves and worse, and they are delighted to see you. You strike off their chains in return for their service. They swear dark oaths of loyalty over a bowl of their own blood, and you are fairly sure they mean at least some of them.",
            {0, 12, 0}),
        once(
            142, OTHER_LEADERS, "The Prisoners in the Dungeon",
            "Your army takes a ruined keep and finds a dungeon full of prisoners, chained to the walls and forgotten by their captors.\n\nThey are farmers and tradesmen taken for debts their lord invented. You strike off their chains, and the freed men, with nothing left to go home to, ask to march with the lord who set them free.",
            {0, 12, 0}),
        once(
            143, EVERY_LEADER, "The Cursed Gold",
            "Deep in a burial mound your soldiers find a king's ransom in gold, piled around the bones of a chieftain who was buried with his treasure. A warning is carved above the door in runes nobody can read.\n\nYou take the gold anyway. Within a week a wasting sickness has fallen upon those who carried it, and many of them die before the chaplain can bless the remaining treasure and lift the curse.",
            {300, -25, 0}),
        choice(
            144, EVERY_LEADER, "The Troll Under the Bridge",
            "A warty troll climbs out from under a bridge and plants itself in the road. It demands a toll of a few coins, and it is very big and very hungry.",
            "Pay the troll its toll.",
            {-30, 0, 0,
             "The troll counts the coins with great care, bites each one, and lets the army pass with a surprisingly polite bow."},
            "Refuse, and fight the troll.",
            {0, -4, -20,
             "The troll throws four soldiers into the river before it is driven off, and your army crosses in a very bad temper, muttering that a few coins would have done."}),
        once(
            145, EVERY_LEADER, "Landslide",
            "A thunderstorm breaks over the mountains as your army climbs a narrow pass. With a roar louder than the thunder, half the mountainside slides down onto the road.\n\nThe vanguard is buried, and three soldiers are dug out too late. The army must spend a miserable day clearing the road with shovels in the pouring rain, and not one soldier has anything good to say about mountains.",
            {0, -3, -30}),
        choice(
            146, EVERY_LEADER, "The Feast of Saint Brannoc",
            "It is the feast of Saint Brannoc, patron of bakers. A nearby abbey sends word that it has baked a hundred loaves for the soldiers, and would be honoured if they came to collect them.\n\nBut the abbey is a day's march out of the way, and your captains would rather press on.",
            "Send a company to the abbey for the bread.",
            {0, 0, 20,
             "The company comes back laden with warm loaves, honey cakes and a barrel of the abbot's own ale. The feast that night is remembered for a long time."},
            "Press on. There is no time for bread.",
            {0, 0, -15,
             "The army presses on. That evening the smell of the abbey's baking is carried on the wind all the way to the camp, and the soldiers' hard biscuits have never tasted worse."}),
        once(
            147, EVERY_LEADER, "The Quartermaster's Folly",
            "Your quartermaster, a careful man who counts every nail, has been tricked by a silver-tongued merchant into buying a whole wagon of armour at a bargain price.\n\nThe armour is made of painted wood. The merchant is long gone, and the war chest is a great deal lighter. The quartermaster has been given the task of guarding the wagon, which he does with great shame and a very large stick.",
            {-200, 0, 0}),
        once(
            148, 10, "The Consecrated Ground",
            "Antares's army marches across a field that, unknown to his scouts, was blessed long ago by a saint of the Templar Church. The ground is still holy.\n\nAs the dead soldiers of the Death Imperium set foot upon it, they crumble into dust, one rank after another, before the necromancers realise what is happening and turn the army aside. Antares is said to have laughed, but nobody who saw his face believed it.",
            {0, -30, 0}),
        once(
            148, OTHER_LEADERS, "The Bloody Flux",
            "The bloody flux breaks out in camp after your army eats a cartload of spoiled pork bought cheaply from a farmer who is now nowhere to be found.\n\nFor a week the latrine pits are never empty, the surgeons run out of herbs, and many soldiers waste away. The army marches on at last, thinner, paler and deeply suspicious of pork.",
            {0, -15, -20}),
        once(
            149, EVIL_LEADER,
            "The White Lady of the Lake", "A pale lady in white rises out of a misty lake and asks your army to lay down its arms and leave her lands in peace.\n\nYou order your archers to shoot at her. Their arrows pass through her, and she sighs, and the mist rises from the lake and swallows two soldiers without a sound. The rest of your army will not go near the water again, and there is a great deal of whispering behind your back.",
            {0, -2, -40}),
        once(
            149, OTHER_LEADERS, "The White Lady of the Lake",
            "A pale lady in white rises out of a misty lake and asks your army to lay down its arms and leave her lands in peace.\n\nYou bow and promise that your army seeks only to bring peace to the realm. She smiles, but three soldiers who laughed at her are taken by the mist and never seen again. The rest of your army, awestruck by their lord's courtesy before a spirit, march on with their hearts high.",
            {0, -3, 50}),
        once(
            150, EVERY_LEADER, "The Orphans of the War",
            "On the road your army meets a ragged column of orphans, walking from a burned town to nowhere in particular. The oldest of them is hardly more than a boy.\n\nYou give them bread and a place in the baggage train, and eight of the older boys insist on carrying spears. The soldiers are kind to them, but the sight of so many children made homeless by the war weighs heavily on every heart.",
            {0, 8, -25}),
        once(
            151, EVIL_LEADER, "The Slave Market",
            "Your army comes upon a slave market in a sun-baked town square, where captives from a dozen wars are bought and sold.\n\nYou sell a few of your prisoners at a fine price, and buy six strong galley slaves to carry spears in the front rank, where they will be of most use. The slavers are glad of your custom and hope you will come again.",
            {60, 6, 0}),
        once(
            151, OTHER_LEADERS, "The Slave Market",
            "Your army comes upon a slave market in a sun-baked town square, where captives from a dozen wars are bought and sold.\n\nYour soldiers, disgusted, smash the chains and set every captive free. But the slavers' hired swords fight back in the narrow streets, and many of your soldiers fall before the square is cleared. The freed captives scatter to the winds and are not seen again.",
            {0, -12, 0}),
        choice(
            152, EVERY_LEADER, "The Gold of the Drowned Abbey",
            "The villagers of a lakeside town tell of an abbey that sank beneath the lake a hundred years ago, its treasury still full. A diver says he can bring it up, but only if the dam at the end of the lake is broken to lower the water.\n\nBreaking the dam will flood the village fields below.",
            "Break the dam and raise the abbey's gold.",
            {600, 0, -30,
             "The dam bursts, the water drains away and the abbey's gold is hauled up from the mud. The village fields are drowned, and the farmers curse you from their rooftops. Your soldiers cannot look them in the eye."},
            "Leave the dam be, and the gold with it.",
            {0, 0, 20,
             "The villagers are so grateful that they throw a harvest supper for the whole army. The gold stays at the bottom of the lake, and your soldiers say it is better there."}),
        once(
            153, EVERY_LEADER, "The Broken Wagon Wheel",
            "The great wagon that carries the army's pay chest loses a wheel on a stony road and tips over into a ravine.\n\nMost of the gold is recovered from the rocks below by soldiers on ropes, but a good part of it is scattered into a rushing stream and lost. The wheelwright is not popular that evening.",
            {-60, 0, 0}),
        once(
            154, EVIL_LEADER, "The Penitent Knight",
            "A knight in black armour kneels before your army and begs to be allowed to serve you, to atone for a terrible sin. He will not say what the sin was.\n\nYou laugh at him and send him away. He goes without a word, but your soldiers, who are a superstitious lot, mutter that it is bad luck to mock a penitent, and they are right: the weather turns foul that very day.", {0, 0, -15}),
        once(
            154, OTHER_LEADERS, "The Penitent Knight",
            "A knight in black armour kneels before your army and begs to be allowed to atone for a terrible sin.\n\nYou tell him that your army needs no penance, only bread for the villages it passes. He sells his fine black armour, gives the gold to you to buy bread, and rides off in a simple tunic to find his peace. The army pays for the bread, and more, and every soldier is proud of it.",
            {-250, 0, 50}),
        choice(
            155, EVERY_LEADER, "The Ferryman's Price", "A sullen ferryman with a long pole stands beside a wide, grey river. He will take your army across, he says, but his price is a song from every soldier, for he is fond of music and tired of silence.\n\nUpstream, a band of river folk offers to guide you to a ford, if you take their young men into the army.", "Sing for the ferryman.", {0, 0, 15, "The army sings its way across the river, company by company. The ferryman weeps with joy at the last song, and the soldiers reach the far bank in high spirits."}, "Take the river folk into the army and cross at the ford.", {0, 10, -10, "Ten river folk join your ranks, and the ford is found, but it is deep and cold and the army crosses shivering and soaked, grumbling about the song they never sang."}),
        once(
            156, EVIL_LEADER, "The Hanged Men",
            "Your army marches past a gallows at a crossroads, where three hanged men swing in the wind. They are rebels against a cruel lord.\n\nYour soldiers jeer at them, and you order the gallows left standing as a warning to all who would defy a lord. Your soldiers find this very amusing, and march on in high good humour.",
            {0, 0, 10}),
        once(
            156, OTHER_LEADERS, "The Hanged Men",
            "Your army marches past a gallows at a crossroads, where three hanged men swing in the wind. They are rebels against a cruel lord.\n\nYou order them cut down and buried with honour, and the gallows burned. The villagers watch from their doorways, and a cheer goes up from the houses. Your soldiers march on, proud to serve a just lord.",
            {0, 0, 10}),
        once(
            157, EVERY_LEADER,
            "The Abandoned Siege Camp", "In a ruined valley your scouts find the camp of an army that once besieged a castle here and then gave up and went home. The castle is long gone, but among the rotten tents stands a great catapult of seasoned oak, still sound.\n\nYour engineers grease its winch, replace its rope and haul it triumphantly into the baggage train. The next castle you meet will be in for a surprise.",
            {0, 0, 0, "", 0, SpecialEvents::CATAPULT}),
        once(
            158, EVIL_LEADER, "The Knight Errant",
            "A young knight errant rides up on a white charger, seeking a worthy lord to serve. When he sees your banners, his face falls, and he turns to ride away.\n\nYour soldiers drag him from his saddle and hold him for ransom. His family, a very wealthy one, pays handsomely for his return, and the young knight goes home wiser and a good deal less errant.",
            {250, 0, 0}),
        once(
            158, OTHER_LEADERS, "The Knight Errant",
            "A young knight errant rides up on a white charger, seeking a worthy lord to serve. When he sees your banners, his face lights up.\n\nHe kneels and swears his sword to your cause, and his family, a very wealthy one, sends a generous gift of gold to the lord who has taken their son into such honourable service. He brings with him a troop of mounted squires, eager to ride to war.",
            {250, 1, 0, "", 0, SpecialEvents::KNIGHT}),
        once(
            159, EVERY_LEADER, "The Last Stand at Oldwatch",
            "Your army reaches the ruined watchtower of Oldwatch just as a warband of raiders attacks a party of pilgrims sheltering there.\n\nYour soldiers charge to the rescue without waiting for orders. The fight in the ruins is fierce, and many of your soldiers fall, but the raiders are scattered and the pilgrims saved. The tale of the stand at Oldwatch is told around every campfire for weeks afterwards.",
            {0, -20, 40}),
    };
}

} // namespace adventureTellings
