/*
 * Provides six missions' worth of story text through one method that returns the start of a
 * constant table. An entry is read from front to back as the mission goes on: title and goal,
 * briefing, and then either the fourth string for a win or the fifth for a loss. The choice
 * between the two endings is left to the reader of the table, as nothing here knows how a mission
 * went. The texts lead on from one another, from the search for the lantern to the fall of the
 * last three capitals, so the entries have to stay in this order.
 */
#include "com/game/tomes/quests/MissionTexts.h"

// The mission book of chapter 8: Antares the Undying of the Death Imperium.
const MissionText* MissionTexts::chapter8() {
    // Setting up a static local happens at most once, and since C++11 it is guarded against two
    // threads making the first call together. The double newline inside each victory text is one
    // blank line between two paragraphs, so a display that drops newlines would run them together.
    // A double quote inside a text would need a backslash, while an apostrophe does not. Lists of
    // places are repeated within an entry: 8.6 names Kingsreach, Saint Aurel and Port Braxis in
    // its goal, briefing and victory text, and the words "three capitals" and "three crowns"
    // depend on that count.
    static const MissionText
        book
            [] =
                {
                    // 8.1
                    {
                        "The Lantern of Souls",
                        "Find the Lantern of Souls in the mire of Grimsump within 10 days.",
                        "Antares the Undying has watched the living lords tear each other apart for seven long chapters of war, and now he judges that the time has come for the dead to inherit the realm. First he needs the Lantern of Souls, which can call the fallen of every battlefield to rise again. It was lost in the bubbling mire of Grimsump, and the Sumpfolk have been sitting on it, quite literally, for a hundred years. Find it before the Sons of Frost or the Free States learn what you seek.",
                        "The Lantern of Souls has been found beneath the floor of the Sumpfolk's alehouse, glowing a sickly green. When Antares lit it, every grave in Grimsump began to stir.\n\nThe Sumpfolk have offered to join the Death Imperium, on the grounds that they could hardly smell any worse.",
                        "The Lantern of Souls has not been found, and the mire of Grimsump has swallowed three of your search parties. Antares is not troubled. He has all the time in the world, and the search parties will be back on their feet by next week.",
                    },
                    // 8.2
                    {
                        "The Tithe of the Dead",
                        "Raise the income of the Death Imperium to 160 gold within 20 days.",
                        "An army of the dead needs no food, no pay and no sleep, but it does need a great deal of black iron, grave dust and embalming oil, and none of these is cheap. Antares has ordered his stewards to raise a tithe from every province under the shadow of the Imperium. The Templar Church, the Legion of H and the Beast Force have all sworn to resist, and they will march on the Necropolis itself. The heralds say that no tournament will be held this season: the lords are too frightened. Fill the coffers of the Imperium.",
                        "The tithe of the dead flows into the Necropolis from every corner of the Imperium, carried by processions of silent skeletons. The vaults are full of gold, and the foundries are forging black iron day and night.\n\nAntares has ordered a new throne. It is made of coins, and it is very uncomfortable, but he does not feel such things any more.",
                        "The coffers of the Imperium are empty, and the black foundries have gone cold. The dead do not complain, because they cannot, but the stewards of the Necropolis have begun to look nervous.",
                    },
                    // 8.3
                    {
                        "The Horror of the Deep Burrows",
                        "Hunt down and slay the Shitzurantula within 20 days.",
                        "Something has been eating the dead. Whole legions of skeletons have vanished from the border forts of the Imperium, leaving nothing behind but bones picked clean. The trackers of the Necropolis know the signs: the Shitzurantula, a spider larger than a house, has crawled up from the deep burrows beneath the realm. Antares wants it dead, and then he wants it to serve him. No rival lords stand in your way this time, only the beast. Find it and destroy it.",
                        "The Shitzurantula has been slain, and its enormous carcass has been dragged back to the Necropolis to be raised again as the greatest beast of the Imperium.\n\nThe skeleton soldiers who fought it have been patched up and sent back to their posts. Several of them are missing the same leg, which has caused some confusion on the parade ground.",
                        "The Shitzurantula has won. It has spun its webs across the roads of the Imperium, and the skeletons of the border forts refuse to go out at night. Antares has never before known his soldiers to be afraid of anything.",
                    },
                    // 8.4
                    {
                        "The Desert and the Canyons",
                        "Conquer the Primal Oasis and Redspire within 15 days.",
                        "The Beast Force and the Legion of H were once the terror of the realm. Now they are the last barrier between the Death Imperium and the lands of the living. Their strongholds lie side by side, the Primal Oasis in the burning desert and Redspire in the red canyons, and both Arglaxx and He Chaos have gathered their hosts to defend them. Antares has sent you the greatest army the Imperium has ever raised. Take both strongholds, and the south is yours.",
                        "The Primal Oasis and Redspire have fallen, and the black banners of the Imperium fly over the desert and the canyons alike. The horde of Arglaxx has scattered into the sands, and the Legion of H has fled into the deep tunnels.\n\nMany of their dead have already joined your ranks. They are the most cheerful recruits the Imperium has ever had.",
                        "The desert and the canyons have held. Arglaxx and He Chaos, who hate each other more than anything in the realm, have agreed that they hate the dead even more, and their armies have driven the Imperium back into its swamps.",
                    },
                    // 8.5
                    {
                        "Winter of the Dead",
                        "Conquer Bjornwald and Ironhold within 15 days.",
                        "The south has fallen, and Antares now turns his empty gaze to the north. The Sons of Frost and the Iron Republic have made an unlikely alliance, the mead-halls of Bjornwald sending warriors to the walls of Ironhold and the forges of Ironhold sending steel to the mead-halls. Break them both. The dead do not feel the cold, and the winter that is coming will be the longest the north has ever known. Take Bjornwald and Ironhold, and the northern lands will fall silent.",
                        "Bjornwald and Ironhold have fallen to the Death Imperium. The mead-halls are silent, the forges are cold, and the snows of the north are crossed only by the silent columns of the dead.\n\nBors the Mighty and Chancellor Helmguard have both fled south, and for the first time in their lives they agree on something: it is time to run.",
                        "The north has held. The warriors of Bjornwald and the pikes of the Iron Republic have driven the dead back through the passes, and the skalds are already singing of the day when the living stood together.",
                    },
                    // 8.6
                    {
                        "The Three Crowns of the Living",
                        "Conquer Kingsreach, Saint Aurel and Port Braxis within 20 days.",
                        "Only three powers still stand against the Death Imperium: the Kingdom of Phaetor, the Templar Church and the Free States of Braxis. King Lionel, Sir Belgrave and Baron Wolfgang have put their quarrels aside and gathered their armies for a last stand. Antares has been waiting for this moment for a thousand years. Take their three capitals, Kingsreach, Saint Aurel and Port Braxis, and the realm of the living will pass into the keeping of the dead.",
                        "Kingsreach, Saint Aurel and Port Braxis have fallen, and the three crowns of the living lie at the feet of Antares the Undying. Across the realm the bells have stopped ringing and the taverns have closed.\n\nThe eighth chapter of the crusade belongs to the Death Imperium. But King Lionel has escaped, and he is said to be gathering every living soul in the realm for one last battle.",
                        "The three crowns have held. King Lionel, Sir Belgrave and Baron Wolfgang have driven the Imperium back into its black swamps, and across the realm the living have dared to hope again.",
                    },
                };
    // Within this method the compiler still knows the array, so sizeof book divided by sizeof
    // book[0] would give 6. The same sum on the returned pointer would measure only the pointer,
    // so the count cannot be recovered from the result. A mission number m from 1 to 6 belongs to
    // offset m minus 1: mission 8.5 is at offset 4, and a number of 0 would point in front of the
    // table. The method takes no argument and checks no range, so that limit has to be kept before
    // the pointer is used. The result itself is never null.
    return book;
}
