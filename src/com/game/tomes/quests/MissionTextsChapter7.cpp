/*
 * Supplies the title, goal, briefing and two endings for each of six missions from a constant
 * table built into the program. A call does no searching and reads no file: it returns the address
 * of the first entry, and the caller moves on from there by offset. The missions form a chain in
 * which the army is won, lost and raised again, so later briefings take earlier victories for
 * granted. The table belongs to the method and lasts until the program ends, so callers share one
 * copy and only read it.
 */
#include "com/game/tomes/quests/MissionTexts.h"

// The mission book of chapter 7: He Chaos of the Legion of H.
const MissionText* MissionTexts::chapter7() {
    // The array size is left out, so the compiler counts the entries, and one more pair of braces
    // makes the book longer without another edit here. The commas between the strings matter: C++
    // joins neighbouring literals, so a lost comma would melt two texts into one and pull the
    // later ones forward by a slot. Time limits recur in the prose too, as in 7.4, where the goal
    // gives 30 days and the defeat text begins "Thirty days have passed". The briefing of 7.5
    // opens with the deserters coming back, which follows from winning 7.4 and not from losing it.
    static const MissionText
        book[] =
            {
                // 7.1
                {
                    "The Scorpion Crown",
                    "Recover the Scorpion Crown from the depths of Redspire within 10 days.",
                    "He Chaos has returned to Redspire after his defeats and found his own fortress in revolt. While he was away, his generals dug beneath the canyons and found the Scorpion Crown, the ancient diadem of the first tyrants of the red lands, and then lost it again while fighting over who should wear it. Whoever wears the crown commands the loyalty of the Legion. He Chaos means to wear it. Search the tunnels of Redspire, find the crown and remind the Legion who its master is.",
                    "The Scorpion Crown has been dug out of a collapsed tunnel, still clutched in the hand of a very unlucky general. He Chaos has placed it on his head before the whole Legion, and every legionnaire has fallen to his knees.\n\nThe generals who fought over it have been fed to the scorpions, which seemed fitting.",
                    "The Scorpion Crown has not been found, and the Legion of H has begun to whisper that its master has lost the favour of the Eye. Three generals have already declared themselves emperor. He Chaos has dealt with two of them, but the third is proving difficult.",
                },
                // 7.2
                {
                    "The Sack of Port Braxis",
                    "Conquer Port Braxis within 20 days and seize the treasure of the Free States.",
                    "Now that the Legion is loyal again, it needs paying, and He Chaos knows exactly where the money is. The strongrooms of Port Braxis hold the fortune of the Free States, and Baron Wolfgang has been foolish enough to boast about it. The baron has allies, however, and the Death Imperium and the Beast Force are both in the field with plans of their own. Build a siege train, march on the harbour and take it before anyone else gets there first.",
                    "Port Braxis has fallen, and its strongrooms have been emptied into the wagons of the Legion. The baron escaped by sea with a single chest of gold, which he is said to be counting in a rowing boat somewhere off the coast.\n\nThe legionnaires have been paid for the first time in a year. They are almost cheerful.",
                    "The walls of Port Braxis have held, and the gold of the Free States is still locked away in the baron's strongrooms. The Legion of H has marched home unpaid and in a very bad temper, and He Chaos has begun to sleep with one eye open.",
                },
                // 7.3
                {
                    "The Trial of Titans: Part Four",
                    "Defeat the 5 champion colossi of the realm in the arena, one after another.",
                    "The Trial of Titans has been called for the fourth time, and He Chaos has demanded the hardest trial of all. His colossus, the dreaded Zeerzabahl, will face five champions in turn: the Lion Regent of Phaetor, the Grail Knight of the Church, Spheracles of Braxis, the Iron Goliath of the Republic and Gaiax of the north. No lord has ever beaten five. He Chaos has promised that if Zeerzabahl fails, he will melt it down and make a statue of himself instead. Begin the trial.",
                    "Five champions have fallen, and Zeerzabahl stands alone in the wreckage of the arena, its eyes burning red. The fourth bout of the Trial of Titans belongs to the Legion of H, and no lord of the realm will ever forget it.\n\nHe Chaos has commissioned a statue of himself anyway. It is very large.",
                    "Zeerzabahl has fallen, and the crowd cheers as though a great weight has been lifted from the realm. He Chaos has kept his promise: the remains of his colossus are already glowing in the furnaces of Redspire.",
                },
                // 7.4
                {
                    "The Tyrant Alone",
                    "Win a battle against an enemy lord within 30 days.",
                    "He Chaos awoke this morning to find that his entire army has deserted him, lured away by the promise of higher pay from the Templar Church, the Iron Republic and the Sons of Frost. He has five hundred gold, his own sword and nothing else, and the recruiting halls of the realm will not take his coin. But the Legion respects one thing above all others, and that is victory. Gather whatever swords you can find on the road, win a single battle against a rival lord and the deserters will come crawling back.",
                    "He Chaos has won his battle, and news of it has spread through every barracks in the realm. The deserters have begun to trickle back to Redspire in twos and threes, begging forgiveness.\n\nHe Chaos has forgiven every one of them, in his fashion. The scorpions have not been so well fed in years.",
                    "Thirty days have passed and He Chaos is still a tyrant without an army. The Legion of H now serves his rivals, and the lord of Redspire spends his evenings alone on the battlements, shouting at the clouds.",
                },
                // 7.5
                {
                    "The Legion Reborn",
                    "Raise a new Legion of 80 troops within 20 days.",
                    "The deserters have come back, but too few of them to call a legion. He Chaos needs an army, and he needs it quickly: the Templar Church, the Iron Republic and the Sons of Frost have all grown fat on the soldiers they stole from him, and each of them now fields a host of spearmen, knights, riders and crossbows. You have a catapult, the great Zeerzabahl and very little else. Recruit, conscript and press-gang until the Legion of H marches again.",
                    "Eighty soldiers stand in the great courtyard of Redspire, their shields painted with the red Eye of H. The Legion has been reborn, and its war drums echo through the canyons once more.\n\nThe rival lords have sent envoys to ask what He Chaos intends. He has sent the envoys back, mostly.",
                    "The Legion is still a rabble of conscripts and stragglers, far too few to frighten anyone. The rival lords have stopped sending envoys to Redspire, because they no longer think He Chaos is worth talking to.",
                },
                // 7.6
                {
                    "The Temple and the Forge",
                    "Conquer Saint Aurel and Ironhold, the holy city and the forge of your enemies.",
                    "The Legion is reborn and thirsty for revenge, and He Chaos has chosen his targets. Saint Aurel, the holy city of the Templar Church, and Ironhold, the forge-city of the Iron Republic, were the first to lure his soldiers away, and they will be the first to pay. The Death Imperium and the Beast Force are in the field too. Take the temple and the forge, and the realm will learn that the Legion of H never forgives.",
                    "The golden domes of Saint Aurel and the black walls of Ironhold are both in the hands of the Legion of H. The bells of the holy city have fallen silent and the forges of the Republic now make weapons for He Chaos.\n\nThe seventh chapter of the crusade belongs to the tyrant of Redspire, and the whole realm trembles.",
                    "The temple and the forge have held against the Legion. The templars and the burghers have driven He Chaos back to his canyons, and the Death Imperium is watching the ruin of his army with great interest.",
                },
            };
    // The pointer is lent and not given away: the entries have static storage, so a caller must
    // never delete or free it. It may be kept for as long as the program runs normally, and each
    // call returns the same address, so there is no need to copy the book or to fetch it again for
    // every text. The const in the return type stops callers from writing through it, which
    // matters because a change would show up for everyone who reads the same entry. Code that runs
    // while static objects are being destroyed at exit should not rely on it.
    return book;
}
