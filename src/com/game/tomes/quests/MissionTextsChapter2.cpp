/*
 * Supplies the second chapter's titles, objectives, briefings and endings from a constant table of
 * six entries, built once and shared by all callers. The function does no choosing of its own: it
 * returns the start of the table, and MissionTexts::of() moves on to the wanted mission. Entries
 * must therefore stay in mission order. Some of the wording reaches beyond a single entry as well,
 * since 2.6 calls itself part one of the Trial of Titans and the chapter 4 book carries part two,
 * so a change to that title or its giants touches both books.
 */
#include "com/game/tomes/quests/MissionTexts.h"

// The mission book of chapter 2: Sir Belgrave of the Templar Church.
const MissionText* MissionTexts::chapter2() {
    // Figures in an objective are often told again in words elsewhere in the same entry, and the
    // two must be changed together. In 2.1 the objective names four provinces, the briefing says
    // that four were chosen and the success text counts four chapterhouses. In 2.2 "second or
    // better" returns as "among the first two". In 2.5 the 16 days of the objective are the "only
    // sixteen days" of the briefing. These are strings and nothing more: editing a number here
    // alters what is read, and no code in this function compares it with the state of a game.
    static const MissionText
        book
            [] =
                {
                    // 2.1
                    {
                        "The Chapterhouses of the Faith",
                        "Conquer and improve Windy Tor, Highbarrow, Glacier Reach and Mount Kell within 14 days.",
                        "Sir Belgrave has knelt in the cathedral of Saint Aurel for three nights, and on the fourth morning he rose with a plan. The Church needs strongholds beyond its own walls: chapterhouses where knights may rest, pilgrims may shelter and relics may be kept safe. Four provinces have been chosen, high places where a beacon can be seen for miles. Take them, then spend what it costs to raise a chapterhouse in each. The Beast Force prowls the south and would dearly like to eat a few monks, so do not dawdle.",
                        "Four chapterhouses now stand on the high places of the realm, their bells ringing across the valleys at every hour of prayer. Pilgrims flock to them, and so do their purses. Sir Belgrave has blessed each one in person, and the Templar Church has grown mightier than it has been for a hundred years.",
                        "The chapterhouses were never finished. Their half-built walls stand roofless on the hilltops, and the shepherds have moved their goats into them. The grand master returns to Saint Aurel to pray for patience, and perhaps for better builders.",
                    },
                    // 2.2
                    {
                        "The Tourney of the Holy Lance",
                        "Finish second or better in the tournament held tomorrow.",
                        "The great tournament of the season is to be held at once, and every lord who can sit a horse has been invited. For the Templar Church it is more than a game: the winner carries the Holy Lance through the streets of Saint Aurel, and the faithful believe that the lance never chooses a sinner.\n\nSir Belgrave has prayed, fasted and polished his armour until it shines like a second sun. The Church does not ask for victory, only that its champion stands among the first two when the lists are closed. Enter the tournament and do not shame the faith.",
                        "Sir Belgrave rides back through the gates of Saint Aurel with his lance held high and a garland of lilies around his horse's neck. The faithful line the streets and sing his name, and the Church's coffers fill with the gifts of the grateful. Nobody mentions the knight who fell off his horse in the first round.",
                        "The tournament is over, and the champion of the Church finished far down the lists. In Saint Aurel the bells are silent and the faithful whisper that the Holy Lance has turned its face away.\n\nSir Belgrave has locked himself in the chapel to pray, and the bishops are already discussing who should wear his cloak.",
                    },
                    // 2.3
                    {
                        "The Defence of Kingsreach",
                        "Vanquish Arglaxx the Savage within 10 days before he devours Phaetor.",
                        "Arglaxx the Savage has come out of the desert with his whole horde, and he is marching straight for Kingsreach. King Lionel has asked the Church for help, and Sir Belgrave has never refused a friend in need, especially a friend with such generous tithes. The Beast Force is hungry, numerous and very badly behaved. Ride to the defence of Phaetor, hunt down the ape-lord and finish him before the golden city falls.",
                        "Arglaxx has been driven from the field, howling and bleeding, and his horde has scattered into the desert. King Lionel has embraced Sir Belgrave on the steps of his palace and promised the Church a new cathedral. The people of Kingsreach have a new hero, and he is wearing a white tabard.",
                        "The Beast Force could not be stopped. Arglaxx still roams the lands of Phaetor with his horde, and the golden towers of Kingsreach are ringed with the campfires of apes. King Lionel has written to the Church, and his letter is not a friendly one.",
                    },
                    // 2.4
                    {
                        "The Siege of Bjornwald",
                        "Conquer Bjornwald, the mead-hall stronghold of the Sons of Frost.",
                        "The Sons of Frost have been raiding the pilgrim roads again. Last week they stole an entire procession of monks, and returned them only after teaching them a number of songs that cannot be sung in church. Sir Belgrave has declared a holy war on the north.\n\nBjornwald is a stronghold, and its walls cannot be taken by courage alone. The Church has brought a catapult, and its engineers swear that it will be mended each morning, however hard the northmen try to break it. Batter down the gates of Bjornwald and plant the banner of the Church in the great mead-hall.",
                        "The gates of Bjornwald have fallen and the banner of the Church flies over the great mead-hall. The northmen have been sent home with stern lectures and sore heads. The stolen monks are free at last, though several have asked whether they might stay for the feasts.",
                        "The walls of Bjornwald still stand, and the Sons of Frost are dancing on them. Bors the Mighty has sent the grand master a barrel of mead and a note telling him to try again when he has grown a proper beard.",
                    },
                    // 2.5
                    {
                        "The Chalice of Mount Kell",
                        "Find the lost Chalice of Saint Aurel on Mount Kell within 16 days.",
                        "An old miner has come to Saint Aurel with a tale that has set every bishop chattering. Deep beneath Mount Kell, he says, lies the Chalice of Saint Aurel herself, hidden there by her followers when raiders burned the first cathedral. The Church has searched for it for three hundred years. Sir Belgrave will search for it for only sixteen days, because Arglaxx is on the move again and the grand master cannot leave his flock unguarded for longer. Send your diggers to Mount Kell.",
                        "The Chalice of Saint Aurel has been found, wrapped in a monk's robe at the bottom of a forgotten mineshaft. It is small and plain and very old, and when Sir Belgrave lifts it the whole cathedral falls silent. The faithful have never been so devoted, nor so generous with their coin.",
                        "The mines of Mount Kell are deep and dark, and they have kept the chalice hidden for another age. The miners of Kell shrug and say that the mountain gives up nothing it does not wish to, and the Church has gone home empty-handed.",
                    },
                    // 2.6
                    {
                        "The Trial of Titans: Part One",
                        "Defeat the Prime Ape of Arglaxx with your Grail Knight in single combat.",
                        "Arglaxx the Savage has sent a challenge to Saint Aurel, scrawled in something that is probably blood. He will not fight the Church with his army again, he says. Instead his colossus, the Prime Ape, will fight the Church's own giant before the eyes of the whole realm. This is the first bout of the Trial of Titans, a contest of colossi that the old lords held in the days before the crusade. Sir Belgrave has accepted. Awaken the Grail Knight and send it into the arena.",
                        "The Prime Ape lies senseless in the dust of the arena, and the Grail Knight stands over it with its great sword raised to the sky. The crowd roars, the bishops faint and Arglaxx slinks away into the desert.\n\nThe first bout of the Trial of Titans belongs to the Church, and the second chapter of the crusade to Sir Belgrave.",
                        "The Grail Knight has fallen before the Prime Ape, and the sound of its armour hitting the ground was heard in Saint Aurel. Arglaxx has claimed the first bout of the Trial of Titans, and his apes are dancing on the fallen giant's helmet.",
                    },
                };
    // The square brackets leave the array's size to the number of entries, so a deleted entry
    // would still compile. Each later mission would then move up one place, and asking for mission
    // 6 would step past the end, because this pointer carries no length that MissionTexts::of()
    // could check. With the full table, mission 6 gives an offset of 5 and reaches "The Trial of
    // Titans: Part One". A new text for an existing mission should replace its entry where it
    // stands, not be added before or after it.
    return book;
}
