/*
 * Serves the texts of six missions as a read-only table and does nothing more than hand out its
 * address. The method keeps the table as a static local and returns a pointer to its first entry.
 * Each entry carries five strings in a fixed order: the title, the goal, the briefing, the tale
 * told after success and the tale told after failure. Entries stand in mission order, so a reader
 * steps from the pointer by the mission number minus one. The table is const and is the only
 * state, so calls need no preparation and nothing has to be undone after them.
 */
#include "com/game/tomes/quests/MissionTexts.h"

// The mission book of chapter 5: Bors the Mighty of the Sons of Frost.
const MissionText* MissionTexts::chapter5() {
    // The table must be static because its address leaves the method: a plain local array would be
    // destroyed on return and the pointer would dangle. The braces name no fields, so position
    // alone decides what a text is for. Swap the fourth and fifth strings of an entry and it still
    // compiles, but the story of victory then sits where the story of defeat belongs. In 5.3, for
    // example, the fourth string has the horn dragged from the mud and the fifth leaves it at the
    // bottom of the lake.
    static const MissionText book[] = {
        // 5.1
        {
            "The Spears of Bjornwald",
            "Defeat the raiding army of the Legion of H in battle with your spearmen.",
            "Bors the Mighty was deep in his third feast of the day when the horns sounded from the watchtowers. A raiding column of the Legion of H has marched north through the passes, heavy legionnaires, outriders and crossbowmen, and it is heading straight for the mead-halls of Bjornwald. Every warrior of the clans is away hunting, and no help will come in time. Bors has only the forty spearmen of his hall guard and his own enormous axe. There will be no hiring. Meet the Legion in battle and send it home in pieces.",
            "The Legion came north expecting drunken farmers and found forty spearmen who had been waiting all year for a proper fight. The battle was short, loud and extremely one-sided. The survivors are running back to Redspire in their socks.\n\nBors has ordered a feast to celebrate. It is his fourth of the day, and by common agreement the best.",
            "The hall guard of Bjornwald fought to the last horn of mead, but the Legion of H was too strong. The raiders have carried off the great cauldron of the chieftain and the skalds' best harp.\n\nBors has sworn an oath of vengeance so long and so loud that it started an avalanche.",
        },
        // 5.2
        {
            "The Witch of the Middle Way",
            "Summon the wizard with a Golden Laurel, then win a battle with her by your side.",
            "The skalds whisper that the Legion of H had magic on its side. Bors does not trust magic, but he trusts losing even less, so he has sent ravens to every witch and hermit in the north. Only one raven has come back, with a letter in a very tiny hand.\n\nTo Bors, chieftain of the Sons of Frost. I will fight beside you once, if you can find a Golden Laurel to call me by. Choose your battle well, for I do not come twice.\nMagdrin Thistle, Hedge Witch of the Middle Way",
            "Magdrin Thistle came out of the mist riding a ram, and when the battle began the ground itself rose up against your enemies. It is over now, and the witch has gone back to her hut without a word of farewell.\n\nBors has declared her an honorary Son of Frost. She has not yet replied, but a raven did leave something unpleasant on his helmet, which the skalds have chosen to interpret as a yes.",
            "The chance has passed. Whether for want of a laurel or for want of a victory, Magdrin Thistle has gone back to her bog and will not answer the chieftain's ravens again. The skalds have quietly dropped the verse about the witch from the saga.",
        },
        // 5.3
        {
            "The Horn of the Frost Father",
            "Find the Horn of the Frost Father beneath the waters of Leechwater within 12 days.",
            "Every chieftain of the Sons of Frost has blown the Horn of the Frost Father on the day he took his seat, every chieftain except Bors, whose grandfather lost it in a wager with a southern merchant. The merchant's ship sank in the stagnant lake of Leechwater, and the horn went down with it. Bors has decided that a chieftain without his horn is only half a chieftain, and he wants the other half back. Send your warriors into the lake, and try not to think about the leeches.",
            "The Horn of the Frost Father has been dragged from the mud of Leechwater, still in the rotten sea chest of the unlucky merchant. When Bors raised it to his lips and blew, the note was heard in every valley of the north, and three glaciers cracked in sympathy.\n\nThe warriors who dived for it are still pulling leeches off themselves, but they are very proud.",
            "The horn lies where it has lain for fifty years, at the bottom of Leechwater. Your warriors came back pale, thin and covered in leeches, and not one of them would go back into the water for any reward. Bors must take his oaths without it.",
        },
        // 5.4
        {
            "The Shadow in the Marshes",
            "Conquer Gloomfen, Eagle Cliffs, Windy Tor and Amber Gorge. Bjornwald must not fall.",
            "A chill has come over the realm that is colder than any northern winter. The Death Imperium has stirred in its black swamps, and the first skeletal scouts of Antares the Undying have been seen on the roads south of Bjornwald. Bors is not afraid of the dead, but he is wise enough to know that an army which never sleeps must be kept far from his halls. Seize four provinces that command the roads out of the swamps, and guard your mead-hall while you do.",
            "The four provinces are held, and the roads out of the black swamps are watched by the warriors of the north. The dead can no longer march unseen into the lands of the living.\n\nAntares has withdrawn into his Necropolis to think, which, for a man with no need of sleep, may take a very long time.",
            "The dead have the roads, and the chieftain's warriors have fallen back to the pine forests of the north. Skeleton patrols walk the passes where the skalds once sang, and every night the watchfires of Bjornwald burn a little lower.",
        },
        // 5.5
        {
            "The Harbour of the Baron",
            "Conquer Port Braxis and take its fleet for the Sons of Frost.",
            "The Sons of Frost have always been raiders of the sea, but their longships have grown old and leaky. Port Braxis holds the finest shipyards in the realm, and Bors has decided to borrow them, permanently. Baron Wolfgang will not give them up without a fight, and the Death Imperium is watching for any chance to strike while the north is busy. Take the harbour of the baron, and the seas of the realm will belong to the north.",
            "Port Braxis has fallen, and the longships of the north now ride at anchor beside the merchant fleet of the baron. The shipwrights of Braxis have been persuaded to work for the Sons of Frost, mostly by the offer of free mead.\n\nBaron Wolfgang has fled inland, complaining bitterly that nobody ever pays him for anything anymore.",
            "The harbour of Braxis held out against the north. The baron's crossbowmen sank three longships in the harbour mouth, and the rest limped home. Bors has vowed to return with a bigger fleet, once he has found somebody to build it.",
        },
        // 5.6
        {
            "The Saga of the Two Crowns",
            "Vanquish King Lionel of Phaetor and Sir Belgrave of the Templar Church.",
            "The skalds have been asking for a great ending to the saga of Bors, and the chieftain means to give them one. He will march south and challenge the two proudest lords of the realm, King Lionel and Sir Belgrave, who have sworn to defend each other to the death. Both have armies as great as the army of the north, and both have colossi. The Death Imperium is watching too, and would be glad to see the living lords destroy each other. Defeat the two crowns, and the skalds will sing of you forever.",
            "King Lionel and Sir Belgrave have both been beaten in battle, and the golden lion and the white cross lie side by side in the snow. Bors has treated his noble prisoners to the finest feast the north has ever seen, and sent them home with a barrel of mead each.\n\nThe skalds have begun the saga of the fifth chapter of the crusade. It opens with Bors, closes with Bors, and has a great deal of Bors in the middle.",
            "The two crowns have held, and the army of the north has been broken between the knights of Phaetor and the templars of Saint Aurel. Bors has gone home to lick his wounds, and the skalds are trying to find a word that rhymes with retreat.",
        },
    };
    // The array turns into a pointer to its first entry here, and its length is lost on the way.
    // Mission 5.1 is at offset 0, 5.4 at offset 3 and 5.6 at offset 5; offset 6 is already past
    // the end, and reading it is undefined behaviour. No closing entry marks the end either, so a
    // loop that runs until it meets an empty title would run off the table. Whoever walks the book
    // has to know the count of six by other means.
    return book;
}
