/*
 * Holds the texts of the campaign's chapter cards in one constant table and hands out single
 * pieces of it by chapter number. Three public getters share the same path: each asks a private
 * lookup for the chapter's entry, picks one field of it and returns that as a new string. The
 * lookup is the one place where the chapter number is checked, and it answers null for a number
 * outside the table, which the getters turn into an empty string. Nothing here changes after
 * start-up, so the getters can be called in any order.
 */
#include "com/game/tomes/quests/ChapterTexts.h"

#include <array>

namespace {

// Serves both as the length of the table and as the upper bound of the lookup, so the two cannot
// drift apart. Raising it without adding an entry still compiles, but the new last entry would
// then hold null pointers.
constexpr int CHAPTERS = 9;

// One entry of the table. The pointers refer to string literals, which live as long as the
// program, so nobody frees them. Each field must be set, if only to an empty literal, because the
// getters build a std::string from it and that must not be done from a null pointer.
struct ChapterText {
    const char* title;
    // Paragraphs are parted by a double line break inside the literal. The text is returned with
    // those breaks still in it, so whoever shows it has to handle them.
    const char* story;
    const char* endStory; // empty for the final battle, which ends the campaign
};

// An entry belongs to a chapter by its position alone; the numbers beside the entries are only
// labels, so moving an entry gives its texts to another chapter. The outer brace pair is for the
// std::array and the inner one for the plain array within it. An entry too many does not compile,
// while one too few is filled up with null pointers.
const std::array<ChapterText, CHAPTERS> BOOK{{
    // 1
    {
        "The Lion Awakes",
        "For a hundred years the eight great powers of the realm have quarrelled, feuded and raided one another, but never has one of them dared to claim the whole land. Now the old peace has broken, and a crusade has been proclaimed from the cathedral steps of Saint Aurel to the mead-halls of the north.\n\nIn Kingsreach, the golden capital of Phaetor, young King Lionel has heard the call. His knights are brave and his cause is just, but his treasury is empty and his army is little more than a few spearmen and a bored archer.\n\nIf the golden lion is to roar again, it must first learn to count its coins.",
        "Phaetor has won the first chapter of the crusade. The Sons of Frost are humbled, the Beast Force is driven into the desert, and King Lionel's name is known in every hall of the realm.",
    },
    // 2
    {
        "A Crusade of Faith",
        "The victories of King Lionel have been heard in Saint Aurel, where the bells of the Templar Church ring from dawn to dusk. Sir Belgrave, grand master of the order, has watched the young king with approval, and with a little envy.\n\nThe Church believes that the crusade is a holy war, and that only the faithful can bring lasting peace. Its knights are sworn to recover the relics scattered across the realm, to defend the pilgrims on the roads and to smite the wicked wherever they may be found, which is almost everywhere.\n\nThe Beast Force still prowls the south, and the Sons of Frost still raid the roads. The grand master has finished praying. Now it is time to ride.",
        "The Church has won the second chapter of the crusade. Its chapterhouses stand on the high places of the realm, its relics are found, and the Grail Knight has won the first Trial of Titans.",
    },
    // 3
    {
        "The Cunning Baron",
        "While kings prayed and knights charged, Baron Wolfgang of the Free States of Braxis did what he always does: he watched, he waited and he sold supplies to both sides at a very reasonable price.\n\nBut a shadow has fallen over his profitable little war. In the red canyons beneath Redspire, He Chaos has gathered the Legion of H, a vast army of legionnaires and fanatics that marches wherever the screams are loudest. The Legion has its eyes on the rich harbour of Port Braxis.\n\nThe baron has no wish to be a hero. Heroes die young and rarely leave good accounts. But he has even less wish to be plundered, and so the cleverest lord of the realm must now find a clever way to win a war.",
        "The Free States have won the third chapter of the crusade. The Legion of H is broken, Goldmeadow is saved, and Baron Wolfgang has shown that a clever lord needs no great army to win a war.",
    },
    // 4
    {
        "The Iron Ledger",
        "In the forge-city of Ironhold, Chancellor Celen Helmguard has read every report of the crusade so far and entered each one into his great iron ledger. The conclusion is plain: the other lords are wasting their gold, their soldiers and their time.\n\nThe Iron Republic does not waste anything. Its burghers vote on every expense, its engineers measure every rivet, and its armies are the best drilled in the realm. What the Republic lacks is land, and the chancellor has calculated that the cheapest way to get it is to take it.\n\nThe furnaces of Ironhold are burning day and night. Somewhere in the great forge, a giant of iron and steam is waiting to be born.",
        "The Iron Republic has won the fourth chapter of the crusade. The Goliath rules the arena, the Church and the Free States are humbled, and the great ledger of Ironhold shows a fine profit.",
    },
    // 5
    {
        "Sagas of the Frost",
        "Far to the north, in the pine forests of Bjornwald, the Sons of Frost have been listening to the news of the crusade with growing impatience. Everyone else is having all the fun.\n\nBors the Mighty, chieftain of the clans, is the largest man in the north and very possibly the loudest. He does not particularly want to rule the realm. He wants to fight its finest warriors, drink its finest ale and hear the skalds sing about it for a hundred years.\n\nBut strange things are stirring beyond the northern passes. The dead have been seen walking on the roads south of Bjornwald, and the skalds say that the Death Imperium is awake. A saga needs a villain, and Bors has found one.",
        "The Sons of Frost have won the fifth chapter of the crusade. The roads of the dead are watched, the two crowns are humbled, and the saga of Bors the Mighty now runs to four hundred verses.",
    },
    // 6
    {
        "The Howling Horde",
        "In the burning desert around the Primal Oasis, the Beast Force howls beneath the Blood Moon. Arglaxx the Savage has been beaten by kings, by templars and by merchants, and he has not enjoyed a single moment of it.\n\nNow the ape-lord has decided that the old ways of the horde must change. No more mindless raids, no more eating the messengers. This time the Beast Force will fight with cunning, with giants and even, if he must, with good manners.\n\nThe shamans have thrown the bones, and the bones say that the horde's time has come. Arglaxx does not believe in bones. He believes in teeth, and he has a great many of them.",
        "The Beast Force has won the sixth chapter of the crusade. The tournament is won, the horde rules from the desert to the north, and the dead and the damned have both felt the teeth of Arglaxx.",
    },
    // 7
    {
        "The Red Legion Marches",
        "He Chaos has been beaten, driven underground and very nearly forgotten. The lords of the realm laugh about him in their feasting halls, and mothers have stopped using his name to frighten their children.\n\nThat was a mistake. In the tunnels beneath Redspire, the tyrant of the red canyons has been waiting, listening and nursing every grudge he has ever held. He has a great many of them, and he has kept them all in good repair.\n\nNow the Eye of H has opened once more. The war drums of the Legion are sounding in the canyons, and He Chaos is coming to collect what he is owed, with interest, from everyone.",
        "The Legion of H has won the seventh chapter of the crusade. The Scorpion Crown is found, Zeerzabahl has won the Trial of Titans, and the temple and the forge bow to the tyrant of Redspire.",
    },
    // 8
    {
        "The Undying Emperor",
        "In the black swamps around the Necropolis, nothing moves but the mist. Antares the Undying sits on his throne of bones, as he has sat for a thousand years, and watches the living lords of the realm destroy one another.\n\nHe has been very patient. Every battle of the crusade has filled his graveyards, and every soldier who has fallen is a soldier who may yet rise again. The living have grown weak and weary. The dead have never been stronger.\n\nThe emperor of the Death Imperium rises from his throne. The crusade has always been his, even if the living did not know it. Now he means to end it, and to rule a realm of perfect, endless silence.",
        "The Death Imperium has won the eighth chapter of the crusade. The three crowns have fallen, the north is silent, and only King Lionel stands between the realm and the long night of Antares.",
    },
    // 9
    {
        "Dawn over Kingsreach",
        "The realm has fallen into darkness. The Death Imperium rules from the desert to the northern passes, and the bells of every city are silent. Only Kingsreach still stands, its golden walls shining in the gloom like a last candle.\n\nKing Lionel has returned to his capital, older and wiser than the young king who began the crusade. Around him have gathered the survivors of every faction: the knights of Phaetor, the templars of the Church, the warriors of the north and the archers of the Free States, all their old quarrels forgotten.\n\nAntares the Undying is coming with the whole army of the dead. There will be one last battle, and when it is over, either the sun will rise over Kingsreach or it will never rise again.",
        "",
    },
}};

// Finds the entry of a chapter counted from 1, or null when there is none. The pointer leads into
// the constant table itself, so it stays valid and must not be deleted. All three getters rely on
// this null instead of checking the range themselves.
const ChapterText* chapterText(int chapter) {
    // This has to come before the subtraction below: chapter 0 would give -1, which turns into a
    // huge index once it is made unsigned.
    if (chapter < 1 || chapter > CHAPTERS) return nullptr;
    // Chapters count from 1 and the table from 0, so chapter 1 reads entry 0 and chapter 9 reads
    // entry 8, the last one. The array's operator[] does not check the index itself.
    return &BOOK[static_cast<std::size_t>(chapter - 1)];
}

} // namespace

// Returns a copy that the caller owns, so changing it leaves the table as it was.
std::string ChapterTexts::title(int chapter) {
    const ChapterText* t = chapterText(chapter);
    // Both branches are C strings, and the std::string is made from whichever is chosen. Chapter 0
    // or 10 therefore gives an empty string, not an error.
    return t ? t->title : "";
}

// Works as title() does, with the same empty answer outside chapters 1 to 9. Each call copies the
// whole story, which runs to several hundred characters.
std::string ChapterTexts::story(int chapter) {
    const ChapterText* t = chapterText(chapter);
    return t ? t->story : "";
}

// An empty result has two possible causes here: a chapter outside the table, or chapter 9, whose
// entry exists but has an empty closing text. A caller who must tell them apart can ask for the
// title, which is empty only in the first case.
std::string ChapterTexts::endStory(int chapter) {
    const ChapterText* t = chapterText(chapter);
    return t ? t->endStory : "";
}
