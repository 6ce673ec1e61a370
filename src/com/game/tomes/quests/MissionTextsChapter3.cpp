/*
 * Provides the third chapter's mission wording, laid out as a constant table that is returned by
 * its first entry and indexed by MissionTexts::of(). What sets this book apart is its second
 * mission, a hold-out with a closing line of its own, which fills the optional last field of
 * MissionText. The tale runs on from entry to entry: the war chest raised in 3.3 is to be spent in
 * 3.4, and the Legion bled at Goldmeadow in 3.5 is struck at in 3.6. Moving an entry would break
 * both the lookup and the story.
 */
#include "com/game/tomes/quests/MissionTexts.h"

// The mission book of chapter 3: Baron Wolfgang of the Free States of Braxis.
const MissionText* MissionTexts::chapter3() {
    // Entry 3.2 has six strings and the other five entries have five. The sixth, "The Legion of H
    // has broken against your borders!", fills holdOutWon; where it is left out the field is null,
    // which tells a reader of the struct to keep the default message. Because values are matched
    // by position, that line must stay last: placed any earlier it would push the success or
    // failure text into the wrong field. An empty string would not mean the same as leaving the
    // value out, since it is a pointer that is not null.
    static const MissionText book[] =
        {
            // 3.1
            {
                "The Merchant Baron",
                "Control 10 improved provinces within 12 days.",
                "Baron Wolfgang has spent the first years of the crusade doing what he does best: watching, waiting and selling supplies to both sides. Now the Legion of H has begun to march out of the red canyons, and the Free States of Braxis can sit on the fence no longer.\n\nThe baron's plan is simple and, he assures his council, very clever. A league of prosperous provinces will pay for any war, so the Free States must grow rich before they grow brave. Take land wherever it is cheap, improve it wherever it is profitable, and let He Chaos spend his legions on somebody else.",
                "Ten provinces now fly the green and white of Braxis, each with new markets, new roads and new taxes. The merchants of Port Braxis toast the baron in every tavern on the docks. Wolfgang himself has been seen smiling, which his council finds more alarming than any army.",
                "The league of Braxis is still a handful of villages and a harbour full of debts. The council of Port Braxis has voted to reduce the baron's wine allowance, and the Legion of H grows stronger with every day that passes.",
            },
            // 3.2
            {
                "The Red Tide",
                "Hold out for 16 days without letting the Legion of H rule more than 6 provinces.",
                "The baron's prosperity has caught the eye of He Chaos, who regards other people's wealth as a personal insult. The Legion of H is pouring out of Redspire in numbers too great to defeat in open battle. Wolfgang does not intend to defeat it, only to outlast it: the Legion lives on plunder, and an army that cannot plunder soon starves. Keep the red tide from swallowing the realm until its supplies run out, and do not let He Chaos win more than a handful of provinces.",
                "Sixteen days of marching have worn the Legion of H down to the bone. Its conscripts are eating their boots, its fanatics are eating their conscripts, and He Chaos has ordered the retreat to Redspire. The baron's patience has won a victory without a single great battle.",
                "The red tide has broken over the realm. The banners of the Legion of H fly over province after province, and the conscripts of He Chaos are carrying off everything that is not nailed down, and most of what is.",
                "The Legion of H has broken against your borders!",
            },
            // 3.3
            {
                "The Price of War",
                "Raise 1000 gold pieces for the treasury of Braxis within 18 days.",
                "War is expensive, and Baron Wolfgang has never liked paying for anything himself. The Free States need a great war chest to hire the mercenaries and colossi that will be needed against He Chaos. Your troops have all been lent out to allies for a handsome fee, so you must begin with nothing. Tax your provinces, dig for treasure, trade where you can and steal where you must. The Templar Church is in the field as well, and the grand master has a habit of collecting tithes from lands that are not his own.",
                "The strongroom beneath the council house of Port Braxis is stacked to the ceiling with gold. Wolfgang has counted it himself, twice, and then had it counted again by three different clerks. Now the baron can buy whatever he needs to win the war, and several things he merely wants.",
                "The treasury of Braxis is as empty as a tavern on a holy day. The mercenary captains of the realm have heard that the baron cannot pay, and they have taken their swords to his rivals instead.",
            },
            // 3.4
            {
                "The Giant of Port Braxis",
                "Vanquish Arglaxx the Savage within 10 days. A colossus may be hired to aid you.",
                "Arglaxx the Savage has been driven from Phaetor and has turned on easier prey: the rich merchant harbour of Port Braxis. His horde is on its way, and the baron's army is still scattered across the league. Fortunately the Free States have gold, and gold buys giants. The mighty Spheracles stands ready in the harbour, and the forges of the league can build more. Use the war chest you have raised, crush the apes before they reach the harbour and finish Arglaxx for good.",
                "The horde of Arglaxx has been smashed against the harbour walls, and the ape-lord himself has fled into the wilds with a colossal footprint on his back. The merchants of Port Braxis have raised a statue in the baron's honour, and are charging a small fee to look at it.",
                "The Beast Force has overrun the harbour of Port Braxis, and the apes are swinging from the masts of the merchant fleet. Arglaxx has declared himself Lord of the Docks, and there is nobody left to argue with him.",
            },
            // 3.5
            {
                "The Archers of Goldmeadow",
                "Defend Goldmeadow with your archers and defeat the Legion of H in battle.",
                "He Chaos has found the weak point of the Free States: Goldmeadow, the breadbasket of the realm, whose granaries feed half the league. The Legion is marching to burn the harvest. The baron has no time to raise a proper army, but the meadow folk are famous archers, and seventy of them have answered his call. There will be no hiring and no reinforcements. Hold Goldmeadow, meet the Legion in battle and cut it down before it reaches the wheat.",
                "The Legion of H marched into Goldmeadow and met a storm of arrows so thick that it blotted out the sun. The few conscripts who survived have fled back to Redspire with tales of a meadow that bites. The harvest is saved, and the meadow folk have declared a festival, their third this week.",
                "The archers of Goldmeadow fought bravely, but the Legion of H was too many. The granaries burn, the fields are trampled, and the Free States face a hungry winter with He Chaos at their gates.",
            },
            // 3.6
            {
                "The Fall of the Red Legion",
                "Vanquish He Chaos within 15 days. You begin with gold and a catapult, but no army.",
                "The Legion of H has been bled at Goldmeadow, and the baron believes that the moment has come to strike at its heart. There is one difficulty: the Free States have spent every soldier they had, and the treasury holds only eight hundred gold and a single catapult. He Chaos, meanwhile, has a fresh army and a colossus of his own. Wolfgang has faced worse odds, though he cannot remember when. Hire what you can, besiege what you must, and bring down He Chaos before his Legion recovers.",
                "He Chaos has been beaten and his Legion scattered into the red canyons. The Free States of Braxis, a league of merchants that nobody took seriously, have broken the most feared army in the realm.\n\nBaron Wolfgang has written a very modest account of the war. It runs to nine volumes, and he appears on every page.",
                "The gamble has failed. He Chaos still rules his canyons, and the Legion of H is marching on the Free States with fire and sword. The baron has been seen packing his bags, and his ledgers, for a long sea voyage.",
            },
        };
    // Callers receive the address of 3.1 and count on from there, so mission 2 is one step along
    // and mission 6 five steps. The strings may be kept by pointer without copying, as both the
    // static table and the literals in it last as long as the program. When editing, keep the
    // amounts within an entry in step: 3.1 asks for 10 provinces and its success text says ten,
    // 3.2 gives 16 days and its success text says sixteen, and the gold and catapult promised by
    // the objective of 3.6 are spelled out in its briefing as eight hundred gold and a single
    // catapult.
    return book;
}
