// The adventures 185 to 205.

#include "com/game/tomes/tomeOfAdventuresTellings.h"

namespace adventureTellings {

namespace {

// Both readings of the old battlefield begin alike; each ends its own way.
const char* const BATTLEFIELD_HEADING = "The Field of the Restless Dead";
// The story stops at midnight with the dead standing around the tent and waiting, so it favours
// neither ending. The kneeling that brings an evil leader 100 and the sleepless nights that cost
// the others 75 come from the later members of the two entries numbered 198. Keep hints of the
// outcome and of the leader's nature out of this text, because one wording serves both readings
// and an edit here shows in both. The double line break parts the paragraphs, as in the other
// stories that have more than one.
const char* const BATTLEFIELD_STORY =
    "Your army makes camp on a bleak moor where, the shepherds say, a great host was slaughtered long ago and never buried. As the sun sets a cold wind rises, and pale shapes begin to stir among the heather.\n\nBy midnight the dead of the old battle have risen in their thousands. They stand in silent ranks around your camp, their empty eyes fixed upon your tent, waiting for something.";

// The two tellings of adventure 205 share this heading but not their whole story. The first
// paragraph is the same in both; in the second, an evil leader throws the captain to the hounds,
// while the others send him in chains to the judges. Both entries write their text out in full, so
// a change to the common paragraph has to be made twice. Their outcomes match as well, {-300, 0,
// -15}, so here the leader's nature changes the words and not the price, unlike in adventure 198.
const char* const SPY_HEADING = "The Spy in the Camp";

} // namespace

// The vector is built afresh on each call and returned by value, so a caller may change its own
// without touching another's. Entries stand in rising order of number, but a number alone does not
// pick one: 198 and 205 come twice, for EVIL_LEADER and for OTHER_LEADERS, which makes 23 entries
// for 21 numbers. A telling bound to one kind of leader needs its counterpart, or this list holds
// nothing under that number for the rest. Adventure 198 is spelled out as a plain Telling with
// null labels and no second outcome, which keeps its ending apart from the shared story.
std::vector<Telling> lastTellings() {
    // An outcome opens with three signed changes: gold, soldiers and the army's spirits. The
    // burning camp's {-150, -10, 0} takes 150 gold and the ten lives its story tells of. Then come
    // the closing text, the days lost and a special event, which may be left off from the end. The
    // values go by position, so a later one needs those before it: the messenger writes 0 days to
    // reach ENEMY_DELAYED, and the siege of the mill writes an empty text to reach its 3 days.
    // Where a text names a loss or a gain, keep the two equal.
    return {
        choice(
            185, EVERY_LEADER, "The Enemy's Messenger",
            "Your sentries catch a messenger riding hard through the night, a sealed letter in his boot. It carries orders from one of your enemies to his captains, telling them which road to take.\n\nYou could send the letter on with false orders written in, or you could simply hang the messenger and enjoy the ale in his saddlebags.",
            "Forge new orders and send the messenger on his way.",
            {0, 0, 0,
             "The messenger rides on with a letter in a very good forgery of his master's hand. Somewhere, an enemy army is about to march a very long way in the wrong direction.",
             0, SpecialEvents::ENEMY_DELAYED},
            "Drink the messenger's ale and send him home on foot.",
            {0, 0, 25,
             "The ale is excellent, and the soldiers drink to the health of the enemy who paid for it. The messenger walks home barefoot, followed by a great deal of laughter."}),
        once(
            186, EVERY_LEADER, "The Black Dog",
            "A huge black dog with eyes like coals follows the army for three days. It never comes close and it never makes a sound, and nobody can hit it with an arrow.\n\nThe soldiers say it is the Grim, the hound of death, and that it has come for one of them. Nobody dies, and on the fourth day the dog is gone, but by then the whole army is jumping at shadows.",
            {0, 0, -40}),
        once(
            187, EVERY_LEADER, "The Scholar at Arms",
            "A thin scholar with ink on his fingers and a sword far too big for him presents himself at your tent. He has read every book on war ever written, he says, and now he wishes to see one.\n\nYour captains laugh at him, but he turns out to know a great deal about the weak points of city walls. You give him a helmet that nearly fits and a place in the engineers' tent.",
            {0, 1, 0}),
        choice(
            188, EVERY_LEADER, "The Mad Monk's Challenge",
            "A mad monk with a cudgel stands in the road, roaring that no army shall pass until one of its soldiers beats him in a fight with staves. He has cracked the heads of a dozen travellers already, and he is very good at it.",
            "Accept the challenge, with a purse on the outcome.",
            {-30, -8, 0,
             "The monk cracks the heads of eight of your champions one after another and takes the purse. At last he grows bored and lets the army pass."},
            "Go around him through the field.",
            {0, 0, 0,
             "The army goes around the monk through a turnip field. He roars at it the whole way, but he does not follow."}),
        choice(
            189, EVERY_LEADER, "The Sack of Greyhollow",
            "The town of Greyhollow has closed its gates against you, and its burghers jeer from the walls. They are rich, fat and well fed.\n\nYour captains say the walls are weak and the town could be stormed by nightfall. The burghers' herald says the town would pay a modest sum for you to go away.",
            "Storm the walls.",
            {0, -25, 25,
             "The walls are stronger than they looked, and many soldiers fall in the breach. But Greyhollow falls too, and your soldiers feast on the burghers' wine until dawn."},
            "Take the burghers' payment.",
            {100, 0, 10,
             "The burghers pay up, glad to be rid of you, and throw in a few barrels of their second-best ale. Your soldiers are content."}),
        once(
            190, EVERY_LEADER, "The Burning Camp",
            "A cooking fire spreads to the baggage wagons in the night, and by the time the alarm is raised, half the camp is in flames.\n\nSoldiers run with buckets from the river, but the fire takes tents, wagons, a good part of the army's gold and the lives of ten soldiers who tried to save the pay chest. The army marches on blackened and grieving.",
            {-150, -10, 0}),
        choice(
            191, EVERY_LEADER, "The Enemy's Bridge",
            "Your scouts report that an enemy army is marching towards a wooden bridge over a deep river. If the bridge were burned tonight, the enemy would have to go a long way round.\n\nBut a village on the far bank needs the bridge to take its harvest to market.",
            "Leave the bridge for the village, and send a gift of wine instead.",
            {0, 0, 25,
             "The villagers send back their thanks and a cartload of their best cheese. Your soldiers are very fond of the cheese."},
            "Burn the bridge before the enemy reaches it.",
            {0, 0, 0,
             "The bridge burns like a torch. Across the river, an enemy scout watches it go and rides back to tell his master the bad news.",
             0, SpecialEvents::ENEMY_DELAYED}),
        choice(192,
               EVERY_LEADER, "The Bog of Sorrows", "The shortest road to the enemy lies across the Bog of Sorrows, where the peat is soft and the mist never lifts. The bog folk could lay a road of planks across it, for a hefty price, or the army could go around it.",
               "Pay the bog folk to lay a road.",
               {-300, 0, 15,
                "The bog folk lay a road of planks in a single day, and your army crosses dry-shod. They sing as they work, and the soldiers sing with them."},
               "March around the bog.",
               {0, 0, 0,
                "The long road around the bog takes two days, winding through empty hills. Nobody is hurt, but the enemy is two days further away.",
                2}),
        choice(
            193, EVERY_LEADER, "The Wrestling Bear",
            "A travelling showman leads a great brown bear on a chain, and offers a purse to any soldier who can wrestle it to the ground. The bear looks sleepy and rather gentle.\n\nHe also has a troupe of acrobats, who would give a show for the whole army for a few coins.",
            "Let the soldiers wrestle the bear.",
            {0, -2, 10,
             "The bear is not as sleepy as it looked. Two soldiers are badly mauled, but a burly sergeant finally pins it and wins the purse, which he spends on ale for everyone."},
            "Pay for the acrobats' show.",
            {0, 0, 50,
             "The acrobats tumble, juggle and balance on each other's heads, and the bear dances at the end. The soldiers talk of nothing else for a week."}),
        once(
            194, EVERY_LEADER, "The Good Road",
            "For once the road is good: dry, straight and shaded by tall trees. The sun shines, the birds sing, the villages along the way are friendly and the ale in their taverns is cheap.\n\nYour soldiers march in step, singing their old marching songs, and arrive at the evening's camp in the best of spirits.",
            {0, 0, 20}),
        once(
            195, EVERY_LEADER, "The Siege of the Mill",
            "A band of rebels has fortified an old watermill beside the road and refuses to let your army pass without a fight.\n\nThe mill is stoutly built, and its defenders are stubborn. It takes three days of siege and three soldiers' lives before the rebels finally surrender. The army is free to march on, but much precious time has been lost.",
            {0, -3, 0, "", 3}),
        choice(
            196, EVERY_LEADER, "The Gambler's Den",
            "In the back room of a tavern, a gambler with a silver tooth is taking money from your soldiers at cards. He wins every hand. Your sergeant is sure he is cheating.\n\nThe gambler offers a last game, for all his winnings, against your lordship.",
            "Play him, and watch his hands.",
            {300, 0, 0,
             "You watch his hands, and catch the card up his sleeve. The gambler flees through the window, and your soldiers get their money back, with a great deal of his own."},
            "Have him thrown out of the tavern.",
            {0, -15, 0,
             "The gambler's friends are waiting in the street. In the brawl that follows fifteen of your soldiers are hurt too badly to march."}),
        once(
            197, EVERY_LEADER, "The Pilgrim Road",
            "Your army joins the pilgrim road to a famous shrine, and for a while marches alongside a great crowd of pilgrims with staves and scallop shells.\n\nThe pilgrims sing hymns, share their bread and pray for your victory. At the shrine, ten of the youngest and strongest of them decide that the best prayer is a sword, and join your ranks.",
            {0, 10, 10}),
        Telling{
            198,
            EVIL_LEADER,
            BATTLEFIELD_HEADING,
            BATTLEFIELD_STORY,
            "You step out of your tent and raise your hand. As one, the dead kneel. They know their own kind of master, and they salute you before sinking back into the earth. Your soldiers, who had expected to be eaten, cheer their dread lord to the skies.",
            nullptr,
            nullptr,
            {0, 0, 100},
            std::nullopt},
        Telling{
            198,
            OTHER_LEADERS,
            BATTLEFIELD_HEADING,
            BATTLEFIELD_STORY,
            "The dead stand there until dawn, and then sink back into the earth without a sound. Nobody in the army sleeps, and for many nights afterwards the soldiers wake screaming, seeing pale faces in the dark.",
            nullptr,
            nullptr,
            {0, 0, -75},
            std::nullopt},
        choice(
            199, EVERY_LEADER, "The Blind Swordsmith",
            "A blind old swordsmith sits by his forge at a crossroads. He offers to sharpen every sword in the army for free, because he likes the sound of a good blade on a whetstone.",
            "Accept his offer.",
            {0, 0, 15,
             "The old smith sharpens swords all through the night, humming to himself. By morning every blade in the army could split a hair, and the soldiers are proud of their weapons."},
            "Thank him, but march on.",
            {0, 0, 0,
             "The old smith shrugs and goes back to his forge. The army marches on with its swords as they were."}),
        choice(
            200, EVERY_LEADER, "The Rival Recruiters",
            "Recruiters from a rival army have set up a tent at the edge of your camp, offering double pay to any soldier who will desert. A few of your soldiers are already listening.",
            "Outbid them, with gold from the war chest.",
            {-120, -4, 0,
             "You outbid the recruiters, and most of your soldiers stay. Four of them take both purses and vanish in the night anyway."},
            "Have the recruiters tarred, feathered and sent home.",
            {0, 0, 25,
             "The recruiters are sent home on a mule, feathered from head to foot. Your soldiers laugh until they cry."}),
        choice(
            201, EVERY_LEADER, "The Lame Horses",
            "A sickness has lamed many of the army's horses. The farrier says that if the army rests for a day, he can treat them all. Your captains would rather press on and leave the lame horses behind.",
            "Rest a day and let the farrier treat the horses.",
            {0, 0, 0,
             "The farrier works through the day with poultices and horseshoes. By the next morning every horse is sound again, but a day has been lost.",
             1},
            "Press on and leave the lame horses behind.",
            {0, 0, -30,
             "The army presses on, leaving a field of lame horses behind. The cavalrymen weep to lose their mounts, and the whole army is sad for days."}),
        choice(
            202, EVERY_LEADER, "The Queen of the Gypsies",
            "A band of travelling folk camps beside the road. Their queen, an old woman in scarlet, invites your army to a night of music and dancing around her fire.",
            "Accept the invitation.",
            {0, 0, 50,
             "The night is wild with fiddles and drums, and your soldiers dance until the fire burns low. They march on the next morning with music still in their feet."},
            "Politely decline.",
            {0, 0, 0,
             "The queen bows and wishes you a safe road. The army marches on, and that night the sound of distant fiddles carries on the wind."}),
        once(
            203, EVERY_LEADER, "The Young Lord's Oath",
            "The young son of a lord your army once defeated comes to your camp with a small band of his father's old guards. His father is dead, he says, and he wishes to swear himself to the lord who beat him fairly.\n\nHe swears his oath on his father's sword before the whole army, and his old guards with him. Your soldiers, moved by the sight, cheer him until the hills ring.",
            {0, 6, 50}),
        choice(
            204, EVERY_LEADER, "The Bridge of the Holy Stones",
            "A bridge of old carved stones crosses a quiet river. A pair of priests guard it, and ask for an offering from every army that crosses, to keep the holy stones in good repair.",
            "Pay the offering.",
            {-120, 0, 0,
             "The priests bless each soldier as he crosses. The offering is rather more than you expected."},
            "Ford the river upstream rather than pay.",
            {0, 0, 20,
             "The ford is shallow and sunlit, and the soldiers splash across laughing, glad to have saved their lord's gold for better things."}),
        once(
            205, EVIL_LEADER, SPY_HEADING,
            "One of your captains is caught passing the army's plans to an enemy. Under questioning, he confesses that he has been selling secrets for months, and paying himself from the war chest.\n\nYou have him thrown to the hounds before the whole army as a lesson to all, but the gold is gone, and your soldiers are left wondering which of their comrades might be next.",
            {-300, 0, -15}),
        once(
            205, OTHER_LEADERS, SPY_HEADING,
            "One of your captains is caught passing the army's plans to an enemy. Under questioning, he confesses that he has been selling secrets for months, and paying himself from the war chest.\n\nYou have him stripped of his rank and sent away in chains to face the judges of the realm, but the gold is gone, and your soldiers are left wondering whom they can trust.",
            {-300, 0, -15}),
    };
}

} // namespace adventureTellings
