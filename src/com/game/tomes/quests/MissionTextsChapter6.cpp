/*
 * Holds one chapter's story as constant data, six entries of five strings each, and returns a
 * pointer to the first. The strings of an entry follow the course of a mission: title and goal,
 * then the briefing, then one ending for victory and one for defeat. The entries also follow each
 * other as a story, since the briefing of 6.5 speaks of the victory in the tournament, which is
 * the success of 6.4. Their order is therefore part of the content and not just a matter of
 * lookup. Nothing is computed or changed at run time beyond setting up the table once.
 */
#include "com/game/tomes/quests/MissionTexts.h"

// The mission book of chapter 6: Arglaxx the Savage of the Beast Force.
const MissionText* MissionTexts::chapter6() {
    // Numbers are written into the prose and often repeated, so a change to one string of an entry
    // usually calls for a change to its neighbours. In 6.5 the goal says 10 provinces, the
    // briefing says "Take ten provinces" and the victory text opens with "Ten provinces". In 6.4
    // the briefing has seven banners, and the victory text speaks of the other six lords, which is
    // seven less Arglaxx himself. In 6.2 the goal lists Church, Braxis, Republic and north, and
    // the briefing names their four champions in that same order. The compiler checks none of
    // this.
    static const MissionText book[] = {
        // 6.1
        {
            "The Skull in the Thorns",
            "Dig up the Skull of the First Ape in Thornwood within 14 days.",
            "The shamans of the Beast Force have thrown the bones and read them by the light of the Blood Moon. They say that the Skull of the First Ape, the oldest relic of the horde, was carried off long ago by the small sharp folk of Thornwood and buried deep among their hedges. Arglaxx wants it back, partly for its power and partly because he would like to wear it. Take your fastest riders north, find the skull and dig it out, and bite anyone who tries to stop you. The Free States of Braxis will try.",
            "The Skull of the First Ape has been found in a root cellar beneath the thickest hedge of Thornwood, and it now sits on the brow of Arglaxx like a crown. The horde howls his name until the palms shake.\n\nThe Thornfolk have sent a stern letter of complaint. Arglaxx ate it.",
            "The hedges of Thornwood have kept their secret, and the riders of the horde have come back scratched, torn and empty-handed. The shamans say that the bones have turned against Arglaxx. The shamans are no longer with us.",
        },
        // 6.2
        {
            "The Trial of Titans: Part Three",
            "Defeat the colossi of the Church, Braxis, the Republic and the north, all 4 in turn.",
            "The Prime Ape lost the first bout of the Trial of Titans, and Arglaxx has not forgotten the shame of it. Now the trial has been called again, and the Beast Force will face four champions in the arena: the Grail Knight of the Church, Spheracles of Braxis, the Iron Goliath of the Republic and mighty Gaiax of the north. Arglaxx has fed the Prime Ape on nothing but raw meat and insults for a month, and it is in a very bad mood. Let it loose.",
            "The Prime Ape has torn through all four champions, and the arena is littered with broken armour, bent iron and a great deal of fur. The third bout of the Trial of Titans belongs to the Beast Force.\n\nArglaxx climbed onto the shoulders of his colossus to beat his chest before the crowd, and nobody in the grandstand dared to stop cheering.",
            "The Prime Ape has fallen in the arena and will not get up. The crowd jeers, the rival lords laugh, and Arglaxx bites three of his own shamans in his fury. The third bout of the Trial of Titans is lost.",
        },
        // 6.3
        {
            "Riders of the Red Canyons",
            "Hunt down and vanquish He Chaos within 10 days with your riders alone.",
            "He Chaos has broken the old truce between the desert and the canyons, and his Legion is marching on the Primal Oasis to claim its waters. Arglaxx is no longer at peace with anyone, which suits him very well. There is no time to raise an army. The ape-lord has only his thirty best riders, the fastest war apes of the horde, and no gold will buy more in time. Ride into the red canyons, strike the Legion where it is weakest and bring He Chaos down before the oasis falls.",
            "The riders of the horde came out of the canyons like a sandstorm and struck the Legion of H from every side at once. He Chaos has fled deep underground, and the Primal Oasis is safe.\n\nThe riders have returned with enough plunder to keep the horde in bananas for a year.",
            "The riders of the horde were too few. The Legion of H has driven them from the canyons, and the camp of He Chaos now stands within sight of the Primal Oasis. Arglaxx has sworn to drink the blood of his enemy, but for now he will have to make do with water.",
        },
        // 6.4
        {
            "The Tournament of Seven Lords",
            "Win the great tournament and finish in first place.",
            "A great tournament has been proclaimed, and for once every lord of the realm but one has answered the call. Seven banners will fly over the lists, and a truce holds across the land until the last bout is fought. Arglaxx has never been invited to a tournament before, mostly because he eats the other competitors. This time the heralds did not dare to leave him out. He intends to win, and to win in a way that nobody will ever forget. Enter the lists, and finish first.",
            "Arglaxx the Savage has won the great tournament. He jousted like a hurricane, dived like a falling rock and fought in the ring like something that should not be allowed near civilised people. The other six lords watched their champions carried off on stretchers.\n\nThe crown of the tournament did not fit his head, so he wore it on his foot.",
            "The great tournament is over, and Arglaxx did not win it. He has taken defeat with his usual good grace, which is to say that he has destroyed the grandstand, the royal box and the heralds' tent. The other lords have agreed not to invite him again.",
        },
        // 6.5
        {
            "The Horde Spreads North",
            "Control 10 provinces within 16 days to feed the hungry horde.",
            "The victory in the tournament has brought thousands of new beasts to the banner of Arglaxx, and they are all hungry. The Primal Oasis cannot feed them, and the shamans warn that a hungry horde soon turns on its own chieftain. There is only one answer, and Arglaxx likes it very much: the horde must spread north and eat its way across the realm. The Templar Church, the Sons of Frost and the Legion of H stand in the way. Take ten provinces, and take them quickly.",
            "Ten provinces now bow to the Beast Force, and the horde has eaten everything in them that was not made of stone. Arglaxx rules from the desert to the green lands of the north.\n\nThe farmers of the conquered provinces have learned that an ape can be bribed with fruit, and the realm's orchards have become very valuable indeed.",
            "The horde did not spread fast enough, and the beasts of the Primal Oasis have begun to quarrel among themselves. Several chieftains have challenged Arglaxx for his place, and although he has eaten them all, the horde has shrunk by half.",
        },
        // 6.6
        {
            "Against the Dead and the Damned",
            "Vanquish Antares the Undying and He Chaos of the Legion of H.",
            "The Death Imperium and the Legion of H have both turned their eyes on the lands of the Beast Force. Antares wants the desert for his cemeteries, and He Chaos wants it for revenge. Arglaxx has never been given a better reason to fight, and he has never had a better army to do it with: spearmen, riders, archers, heavy brutes, catapults and his colossus. The shamans say that the Blood Moon will rise tonight. Crush the dead and the damned, and the realm will know who its true master is.",
            "Antares the Undying and He Chaos have both been beaten, and the Beast Force has dragged their banners through the mud of the Primal Oasis. The dead will think twice before they march on the desert again.\n\nThe sixth chapter of the crusade belongs to Arglaxx the Savage, and under the Blood Moon the whole horde howls his name.",
            "The horde has been broken between the dead and the damned. Antares and He Chaos share the spoils of the desert, and Arglaxx has fled into the deep sands with the last of his beasts, vowing a vengeance that nobody expects to see.",
        },
    };
    // Only the position in the array ties an entry to its mission; the numbers above the entries
    // are comments and take no part in the lookup. The pointer plus 2 gives 6.3, the ride into the
    // red canyons. Put a new entry in front of it and the same offset yields the new one, while
    // 6.3 to 6.6 each move up by one place. Adding at the end keeps the existing offsets, but the
    // returned type stays the same and does not tell a caller that the book has grown.
    return book;
}
