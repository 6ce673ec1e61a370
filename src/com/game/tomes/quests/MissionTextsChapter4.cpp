/*
 * Keeps the fourth chapter's six missions in a constant table and returns its start, leaving it to
 * MissionTexts::of() to check the mission number and add the offset. Each entry carries the whole
 * course of a mission, from the title and goal through the briefing to one text for winning and
 * one for losing. The briefings take the earlier missions as won: the astrolabe of 4.2 gives the
 * plans for the giant of 4.3, which fights in 4.4 and has "proved itself" by 4.5. The order of the
 * entries thus serves both the lookup and the plot.
 */
#include "com/game/tomes/quests/MissionTexts.h"

// The mission book of chapter 4: Chancellor Helmguard of the Iron Republic.
const MissionText* MissionTexts::chapter4() {
    // The table holds only string literals and null pointers, so it is constant data that is set
    // up once, however often the function is called. In 4.4 the objective and the briefing list
    // the same four opponents in the same order: Phaetor with the Lion Regent, the Church with the
    // Grail Knight, Braxis with Spheracles and the Beast Force with the Prime Ape. Keep the two
    // lists matched, along with the figure 4 in the objective and the word "four" in the briefing.
    // Likewise the 80 troops of 4.5 come back as "Eighty soldiers" in its success text.
    static const MissionText book[] = {
        // 4.1
        {
            "The Ledgers of Ironhold",
            "Raise the income of the Iron Republic to 140 gold within 20 days.",
            "Chancellor Helmguard has read the accounts of the crusade so far and found them wanting. The lords of the realm have spent fortunes on armies and won almost nothing that pays. The Iron Republic will not make the same mistake. Before a single legion marches, the chancellor wants a steady stream of taxes flowing into the vaults of Ironhold. Take provinces that pay well, improve those that could pay better, and keep an eye on the Templar Church, whose grand master has taken to preaching against the sin of profit.",
            "The clerks of Ironhold report that taxes are flowing in faster than they can be counted, which has forced the Republic to hire more clerks, which has created more taxes. Helmguard has allowed himself a small glass of wine. It is the first anyone has seen him drink in eleven years.",
            "The income of the Republic has not grown as the chancellor demanded, and the burghers of Ironhold have voted to hold an inquiry. It will take several months, cost a great deal of money and blame everyone except the people who voted for it.",
        },
        // 4.2
        {
            "The Brass Astrolabe",
            "Recover the Brass Astrolabe from the crags of Eagle Cliffs within 12 days.",
            "The engineers of Ironhold have long wanted to build engines greater than any seen before, but they lack the secrets of the old masters. Those secrets, the chancellor has learned, are engraved on the Brass Astrolabe, an instrument lost when a master engineer flew too close to the eagles of Eagle Cliffs in a machine of his own design. Send your heavy infantry to the cliffs and search every ledge. The Sons of Frost have heard of the prize, and Bors the Mighty is not a man who reads instructions.",
            "The Brass Astrolabe has been recovered from an eagle's nest, along with three helmets, a boot and a very surprised eagle. The engineers of Ironhold are already at work on its secrets, and the forges glow brighter than ever.",
            "The astrolabe has not been found, and the eagles of the cliffs have grown bold enough to steal the helmets of your soldiers. The engineers of Ironhold must go back to their old designs, and the chancellor has cut their budget accordingly.",
        },
        // 4.3
        {
            "Forging the Iron Goliath",
            "Raise a colossus for the Iron Republic within 15 days.",
            "The secrets of the astrolabe have been deciphered, and the engineers have drawn up plans for a giant of iron and steam that could crush a castle under its feet. The Iron Goliath will not build itself, however. It needs gold, a great deal of it, and the Republic will have to fight for every coin. The Templar Church and the Legion of H both suspect what is being built in the forges of Ironhold, and neither wishes to see it walk.",
            "The Iron Goliath has taken its first steps out of the great forge, and the mountain trembles beneath it. Steam pours from its joints and fire burns in its eyes. The burghers of Ironhold have voted to name it after the chancellor, and the chancellor has voted against.",
            "The Iron Goliath lies unfinished in the great forge, a heap of rivets and cold iron. The Republic could not pay the engineers in time, and they have gone to work for the Templar Church instead.",
        },
        // 4.4
        {
            "The Trial of Titans: Part Two",
            "Defeat the 4 colossi of Phaetor, the Church, Braxis and the Beast Force in turn.",
            "News of the Iron Goliath has spread across the realm, and every lord with a colossus of his own wants to test it. The old Trial of Titans has been called again, and this time the Republic must face four champions one after another: the Lion Regent of Phaetor, the Grail Knight of the Church, Spheracles of Braxis and the Prime Ape of Arglaxx. Helmguard has calculated the odds and found them acceptable. Send the Goliath into the arena.",
            "Four giants have fallen before the Iron Goliath, and the arena is strewn with the wreckage of the realm's proudest colossi. The second bout of the Trial of Titans belongs to the Iron Republic, and the engineers of Ironhold are insufferable.",
            "The Iron Goliath has been toppled in the arena, and its great iron head rolled halfway to the grandstand. The Republic has lost the second bout of the Trial of Titans, and the chancellor has demanded a full report from the engineers, in triplicate.",
        },
        // 4.5
        {
            "The Great Muster of the Republic",
            "Raise an army of 80 troops within 12 days.",
            "The Goliath has proved itself, but one giant cannot hold a realm. Chancellor Helmguard has ordered the great muster: every citizen of the Republic who can hold a pike is to report to the drill yards of Ironhold. The Templar Church and the Free States of Braxis have taken fright at the sight of the Goliath and have joined forces against you. You have a catapult, a colossus and very little else. Hire, drill and arm a proper army before your enemies can strike.",
            "The great muster is complete. Eighty soldiers march in perfect step through the gates of Ironhold, their pikes rising and falling like the pistons of a great machine. The Templar Church and the Free States watch from a safe distance and hold hurried councils of war.",
            "The drill yards of Ironhold stand half empty. The citizens of the Republic have decided that they would rather pay a fine than serve, and the chancellor is forced to admit that his own laws allow it.",
        },
        // 4.6
        {
            "The Iron Fist Closes",
            "Conquer Port Braxis and Saint Aurel, the seats of your two rivals.",
            "The Templar Church and the Free States of Braxis have allied against the Republic, and the chancellor has decided that the time for patience is over. Their alliance rests on two cities: Port Braxis, the harbour of the baron, and Saint Aurel, the holy city of the grand master. Take both, and the alliance will fall apart like a badly riveted boiler. The Republic has given you everything it has: soldiers, catapults, the Goliath and five hundred gold. Helmguard expects a return on his investment.",
            "Port Braxis and Saint Aurel have fallen to the Iron Republic, and the banners of the Republic fly over the harbour and the cathedral alike. Baron Wolfgang has fled to sea, and Sir Belgrave to prayer.\n\nChancellor Helmguard has closed the ledger of the fourth chapter of the crusade. For once, the figures please him.",
            "The alliance of the Church and the Free States has held. The armies of the Republic have been driven back to the mountains, and the chancellor must explain to the burghers of Ironhold why the investment has produced such a poor return.",
        },
    };
    // Mission 5, for example, is reached from this pointer by adding 4, which gives "The Great
    // Muster of the Republic". The entries are const, so a caller can read the texts but cannot
    // change them for the next one. None of the six sets holdOutWon, so code that reads that field
    // from this book must expect null. The success text of 4.6 closes the chapter after a blank
    // line and names it as the fourth, so that sentence belongs to the last entry and has to stay
    // with it.
    return book;
}
