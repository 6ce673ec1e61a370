/*
 * Holds the wording of the first chapter's six missions as one constant table and hands out a
 * pointer to its first entry. MissionTexts::of() calls the function and adds the mission number
 * less one, so an entry's place in the table is what ties it to its mission. The numbered comments
 * above the entries only help the reader. The stories also lean on that order: the second briefing
 * speaks of the treasury filled in the first mission, and the sixth begins with a vision from the
 * Sunstone that was sought in the fifth.
 */
#include "com/game/tomes/quests/MissionTexts.h"

// The mission book of chapter 1: King Lionel of the Kingdom of Phaetor.
const MissionText* MissionTexts::chapter1() {
    // Values are matched to the fields of MissionText by position: title, objective, briefing,
    // success, failure. All are plain strings, so the compiler accepts two that have changed
    // places, and the player would then read a defeat after a victory. No entry here gives a sixth
    // value, so holdOutWon takes its null default. In the text, \n\n parts two paragraphs, while a
    // single \n sets a signature on its own line. The briefing of 1.3 uses both: the herald's
    // scene, a blank line, the letter, then a single break before "Bhaargle, Archmage of the Dawn
    // Spire".
    static const MissionText book[] =
        {
            // 1.1
            {
                "A King's Treasury",
                "Raise 400 gold pieces for the royal treasury of Phaetor.",
                "The crusade has been proclaimed, and every lord of the realm is sharpening his sword and counting his coin. King Lionel has plenty of the first and alarmingly little of the second: the war chests of Kingsreach were emptied by last winter's feast days, and a knight without pay is only a man in expensive trousers. Before Phaetor can march, its treasury must be filled. Collect the taxes of your provinces, dig where the ground looks promising, and spend nothing you do not have to.",
                "The counting-house clerks of Kingsreach report a treasury fat with gold, and for the first time in a year nobody has had to melt down a candlestick. King Lionel can pay his knights, feed his horses and, most importantly of all, afford the trumpets. The crusade of Phaetor may begin in earnest.",
                "The coffers of Kingsreach remain empty and the knights of Phaetor have taken to selling their spurs. A king who cannot pay his army soon finds that he has no army at all, and the other lords of the realm are already laughing behind their gauntlets.",
            },
            // 1.2
            {
                "Banners over Kingsreach",
                "Raise an army of 40 light troops, 5 heavy troops and 10 ranged troops.",
                "Scouts have brought grim news from the north. Bors the Mighty has heard that Phaetor is arming, and the Sons of Frost are coming south to see for themselves, which is how they describe burning everything in their path. Their longships will make for Kingsreach itself. The treasury you filled must now become an army: spearmen to hold the walls, knights in heavy plate to break a charge, and archers on the towers to thin the northmen out before they arrive.",
                "The muster of Kingsreach fills the great square from wall to wall: spearmen in bright tabards, armoured knights on the steps and archers lining every parapet. When the northern scouts see the size of it they turn their boats around and row home very quickly indeed. Phaetor has an army worthy of its crown.",
                "The army of Phaetor was still half a muster when the Sons of Frost came over the walls. Kingsreach has been plundered of everything that can be carried and drunk of everything that cannot, and the golden banners lie trampled in the mud of the great square.",
            },
            // 1.3
            {
                "The Archmage's Summons",
                "Find a Golden Laurel and use it to summon the wizard within 10 days.",
                "While the army drilled, a very bad-tempered goose landed in the throne room with a letter tied to its leg. The seal bears the rising sun of the Dawn Spire, the tower of the greatest wizard in the realm, and the herald reads it aloud to the whole court.\n\nTo Lionel, King of Phaetor, greetings. The stars say that you will need a friend who knows more than swordplay, and I am the best friend a king could ask for. Golden Laurels lie scattered across your lands for those with the eyes to find them. Bring me one, call my name, and I shall come. Do not take too long about it: I am old, and I bore easily.\nBhaargle, Archmage of the Dawn Spire",
                "A clap of thunder, a smell of singed feathers, and Bhaargle the Archmage stands in the throne room brushing soot from his beard. He has agreed to lend Phaetor his wisdom and, when it suits him, his lightning. The court is amazed, the goose is smug, and King Lionel has gained an ally worth a hundred knights.",
                "No Golden Laurel was found in time, and the Archmage has lost interest in the affairs of Phaetor. A second goose arrived this morning with a short note: he has gone fishing, and he does not expect to be back for several years. The king must fight on without magic.",
            },
            // 1.4
            {
                "The Northern Reckoning",
                "Vanquish Bors the Mighty and break the power of the Sons of Frost.",
                "Bors the Mighty did not enjoy being turned away from Kingsreach, and he has decided to take his revenge the only way he knows, with an enormous army and an even more enormous axe. The Sons of Frost now hold the northern provinces, and every village between Bjornwald and the border has been emptied of ale. Both armies are evenly matched: spearmen, knights and archers in equal measure. Take the war to the north, seize the lands of the Sons of Frost and strike down their chieftain.",
                "Bors the Mighty has been beaten to his knees, and for once he had nothing to say about it. The Sons of Frost have fled north to their pine forests to drink away their shame, and their skalds are already composing a saga in which they won. Phaetor's borders are safe from the north, at least for this winter.",
                "The knights of Phaetor were no match for the fury of the north. Bors the Mighty now feasts in the halls of Kingsreach with his boots on the royal table, and the skalds of the Sons of Frost sing of the day the golden lion was shorn.",
            },
            // 1.5
            {
                "The Sunstone of Dustmarch",
                "Find the Sunstone buried somewhere in Dustmarch within 16 days.",
                "Bhaargle has studied the old maps of the realm and has come to the king with a gleam in his eye. Somewhere beneath the dunes of Dustmarch lies the Sunstone, a jewel that the first kings of Phaetor wore before it was lost in a sandstorm five hundred years ago. Whoever holds it, he says, can see the turning of the seasons before they come. Take your fastest riders into the desert and dig until it is found, but beware: Dustmarch borders the lands of Arglaxx the Savage, and his apes do not care for visitors.",
                "The riders of Phaetor return from the desert sunburnt, sand-blasted and triumphant, the Sunstone glowing in its old golden setting. Bhaargle pronounces it genuine after licking it twice. The people of Kingsreach line the streets to see it carried to the palace, and the king's fame spreads to every corner of the realm.",
                "Dustmarch has kept its secret. The riders of Phaetor dug until their spades broke and their waterskins ran dry, and found nothing but bones and old pottery. Arglaxx the Savage has heard of the search and, they say, has sent his own apes into the sands to look for the jewel.",
            },
            // 1.6
            {
                "Into the Primal Oasis",
                "Conquer the Primal Oasis, the lair of Arglaxx and the Beast Force.",
                "The Sunstone has shown Bhaargle a vision of fire: the Beast Force is gathering at the Primal Oasis, and when the Blood Moon rises Arglaxx will lead his horde north to devour Phaetor. There is only one way to stop him, and that is to strike first. The Templar Church and the Sons of Frost are in the field as well, each with their own plans. Now, for the first time, catapults and a colossus may be hired. Build a siege train, march across the burning sands and take the Primal Oasis before the horde can move.",
                "The banners of Phaetor fly above the Primal Oasis, and the howling of the Beast Force has faded into the far desert. Arglaxx fled with the last of his horde, cursing the golden king by every bone of his ancestors.\n\nIn Kingsreach the bells ring for three days. The first chapter of the crusade belongs to King Lionel.",
                "The assault on the Primal Oasis has failed, and the horde of Arglaxx is pouring out of the desert toward the green fields of Phaetor. The king rides home to defend his capital, knowing that the Blood Moon will rise over a kingdom in flames.",
            },
        };
    // The array turns into a pointer to entry 1.1 here and its length is lost, so the caller must
    // keep the offset between 0 and 5. For mission 4 that offset is 3, which lands on "The
    // Northern Reckoning". The table has to be static for this return to be valid: an ordinary
    // local array would be gone once the function ended. As it is, the pointer stays good for the
    // rest of the program, each call gives the same one, and nobody has to free it.
    return book;
}
