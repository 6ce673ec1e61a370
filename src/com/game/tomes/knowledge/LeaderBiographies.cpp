/*
 * Holds two parallel sets of long prose, one telling who each lord is and the other how the realm
 * fares under him. Both are indexed directly by leader number, so the same number picks matching
 * texts from either list and no lookup table is needed. Numbers without a lord keep an empty
 * string, which holds the later lords in place. Each list is built on the first call to its
 * accessor, independently of the other, and is then shared read-only for the rest of the run.
 */
#include "com/game/tomes/knowledge/LeaderBiographies.h"

// The leader number is the subscript, with nothing subtracted: biographies()[3] passes the empty
// slot 0, Arglaxx at 1 and Lionel at 2, and lands on Helmguard. Valid subscripts are 0 to 10, and
// operator[] does not check them, so a number outside that range is undefined behaviour. A range
// check alone does not prove that there is a text to show, because 0, 5 and 6 pass it and yield an
// empty string. Callers that may meet those numbers need to test empty() as well.
const std::vector<std::string>& LeaderBiographies::biographies() {
    // Adjacent string literals are joined by the language, so a biography runs on until the next
    // comma, however many source lines it takes. The joins add nothing: the space between words
    // has to stand inside the quotes, as in "the " followed by "runt of a litter". The commas
    // therefore decide the slot count. If the one after leader 4's text were lost, it would merge
    // with the empty string below it without any compile error, the list would shrink to 10, and
    // subscript 7 would return Belgrave instead of Bors.
    static const std::vector<std::string> list{
        "",
        // 1
        "Arglaxx the Savage was born under the Blood Moon in the scorching wastes around the Primal Oasis, "
        "the "
        "runt of a litter of war apes. He fought his brothers for every scrap of meat, and by the time he "
        "was grown "
        "he had eaten most of them. The tribes of the desert learned quickly that Arglaxx did not "
        "negotiate.\n\n"
        "Now he leads the Beast Force, a howling horde of apes, baboons and worse, who follow him for the "
        "promise "
        "of plunder and the fear of his teeth. Arglaxx has heard that the softer lands of the north are full "
        "of "
        "fat farmers and shiny knights. He intends to eat them all.",
        // 2
        "King Lionel of Phaetor came to the golden throne young, after his father fell defending Kingsreach "
        "from "
        "raiders of the north. He has ruled ever since with courtesy and a firm hand, and his people love "
        "him for "
        "his justice, his generosity and his habit of riding at the head of every charge.\n\n"
        "Phaetor is the oldest kingdom of the realm and, in its own eyes, the most civilised. Lionel "
        "believes the "
        "crusade is a chance to bring order to a land torn apart by tyrants and beasts. His knights are "
        "brave and "
        "his cause is noble, though some rivals suspect his crown would look even better on a map painted "
        "entirely in royal blue.",
        // 3
        "Celen Helmguard rose from the foundry floors of Ironhold to become Chancellor of the Iron Republic, "
        "a "
        "state governed by ledgers, laws and very thick walls.\n\n"
        "He is a cold, careful man who trusts numbers more than people and iron more than either. Under his "
        "rule "
        "the Republic has grown rich on steel and steam, and its armies are the best drilled in the "
        "realm.\n\n"
        "Helmguard has no love for crusades, which he considers a poor return on investment. But the "
        "Republic "
        "cannot prosper while its neighbours squabble over the realm, and so he has reluctantly decided to "
        "take "
        "it for himself.",
        // 4
        "No one knows where He Chaos came from. Some say he crawled out of the red canyons beneath Redspire, "
        "others that he was once a humble centurion who murdered his way to command. He himself says only "
        "that "
        "the Eye of H chose him, and that anyone who asks again will be fed to the scorpions.\n\n"
        "The Legion of H is his creation: a vast, disciplined army of legionnaires, conscripts and fanatics, "
        "held "
        "together by fear and the promise of loot. He Chaos wants the whole realm on its knees, and he is "
        "not "
        "particularly interested in what happens to it once it is there.",
        "",
        "",
        // 7
        "Bors the Mighty is the largest man in the frozen north, and very possibly the loudest. Chieftain of "
        "the "
        "Sons of Frost, he won his title by wrestling a bear, then a second bear, and then the first bear "
        "again "
        "when it complained about the result.\n\n"
        "Bors does not particularly want to rule the realm. He wants to fight its finest warriors, drink its "
        "finest ale and hear the skalds of Bjornwald sing about it for a hundred years. If he happens to "
        "conquer "
        "everything along the way, so much the better, for the Frost Father loves a winner.",
        // 8
        "Sir Belgrave is the grand master of the Templar Church, a warrior monk sworn to defend the faithful "
        "and "
        "to recover the holy relics scattered across the realm. He rose through the order from a humble "
        "stable "
        "boy at Saint Aurel, and it is said he has never once missed a prayer or lost a duel.\n\n"
        "Belgrave sees the crusade as a holy duty. He believes that only the Church can bring lasting peace "
        "to "
        "the realm, and that the Holy Grail itself will shine upon the lord who unites it. His enemies call "
        "him a "
        "zealot, his knights call him a saint, and he calls them all to prayer twice a day.",
        // 9
        "Baron Wolfgang is the cleverest lord of the realm, and he would be the first to tell you so.\n\n"
        "He rules the Free States of Braxis, a loose league of forest towns and merchant ports that values "
        "freedom, trade and a good bargain above all else. Wolfgang began life as a penniless card player on "
        "the "
        "docks of Port Braxis and won his barony, so the story goes, in a single game of chance.\n\n"
        "He goes to war the way he plays cards: patiently, cheerfully and with something hidden up his "
        "sleeve. "
        "Lady Fortune has always smiled on him, and he sees no reason why she should stop now.",
        // 10
        "Antares the Undying was an emperor once, a thousand years ago, before the plague that emptied his "
        "cities. When death came for him, he refused it. He has ruled the black swamps and the Necropolis "
        "ever "
        "since, and his subjects have never complained, for they are all quite dead.\n\n"
        "The Death Imperium grows stronger with every war, for every soldier who falls against it rises "
        "again to "
        "serve. Antares is patient, cold and utterly without mercy. He does not hate the living, he simply "
        "finds "
        "them untidy, and he means to bring the whole realm into the eternal quiet of the void.",
    };
    // Returning a reference avoids copying several kilobytes of prose on each call. It refers to
    // the single static list, so it stays valid after the function returns. A caller that writes
    // plain auto for the result gets its own full copy of the vector and its strings, while const
    // auto& keeps to the shared one. Initialisation of a local static is thread-safe since C++11,
    // so two threads making the first call at once still get one finished list.
    return list;
}

// Slots must stay aligned with biographies(): 11 in all, with the same three left empty. To give a
// lord to number 5, replace the empty string at that position in both lists. Inserting a new entry
// in front of it instead would push Bors from 7 to 8, and the lords after him would move along
// too, so that each of those numbers would show another ruler's ending. A lord numbered 11 would
// be appended at the end of both lists.
const std::vector<std::string>& LeaderBiographies::conquestEpilogues() {
    // Each filled entry has exactly three paragraphs, parted by "\n\n", which puts one blank line
    // between them. The biographies are less regular: those of Helmguard and Wolfgang have three
    // paragraphs and the others two, so a layout must not count on one fixed number for both
    // lists. No text ends with a line break, so spacing after the last paragraph is up to whoever
    // displays it. The breaks between source lines are not part of the text and put no line break
    // on screen, so wrapping to the display width has to happen elsewhere.
    static const std::vector<std::string> list{
        "",
        // 1
        "With the last of his rivals devoured, Arglaxx the Savage climbed the highest tower in the realm and "
        "beat "
        "his chest until the stones cracked. The Beast Force had conquered everything, and for seven days "
        "and "
        "nights the apes feasted in the ruined halls of the fallen lords.\n\n"
        "Arglaxx proved a simple ruler. Every province owed him one tribute, paid in fruit, meat and shiny "
        "objects, and every lord who complained was thrown to the baboons. Roads fell into ruin, because "
        "apes do "
        "not like roads, and the great forests grew wild across the fields.\n\n"
        "Yet, strangely, the realm did not entirely suffer. With no lords left to wage war, the common folk "
        "lived "
        "quietly in the shadow of the Beast Force, and learned to keep their bananas hidden. Arglaxx ruled "
        "for "
        "forty years, and when he died the apes carved his face into the side of a mountain.",
        // 2
        "With the realm united beneath the golden lion, King Lionel rode into every conquered province "
        "himself, "
        "not as a tyrant but as a king. He pardoned the common soldiers of his enemies, rebuilt their "
        "villages "
        "and gave their lands to those who farmed them, and the people cheered him wherever he went.\n\n"
        "The laws of Phaetor were carried to every corner of the realm, and with them came roads, markets "
        "and "
        "courts where even a peasant could be heard. The knights of the Silver Circle kept the peace, though "
        "they complained that there was no one left to joust with but each other.\n\n"
        "Lionel's reign became known as the Golden Age. When at last he grew old, he handed his crown to his "
        "eldest daughter and retired to a quiet castle by the sea, where he wrote a long and slightly "
        "exaggerated "
        "history of the crusade. Every child in the realm still knows it by heart.",
        // 3
        "With every rival lord defeated, Celen Helmguard declared the realm a single Republic and himself "
        "its "
        "Chancellor for life, a title he insisted was purely administrative. Every province was surveyed, "
        "measured and entered into the great ledgers of Ironhold.\n\n"
        "The Iron Republic brought order on a scale the realm had never seen. Canals were dug, foundries "
        "built "
        "and iron roads laid between the cities, and within ten years the realm was richer than it had ever "
        "been. It was also the most thoroughly taxed, inspected and counted.\n\n"
        "Helmguard never married, never smiled in public and never took a single day of rest. When he died "
        "at "
        "his desk at the age of ninety, his clerks found that he had left the whole Republic in perfect "
        "balance, "
        "to the very last copper coin. They built him a statue of iron, which never rusts.",
        // 4
        "When the last free banner was torn down, He Chaos had himself crowned Emperor of the realm atop a "
        "mountain of captured shields. The Legion of H marched through every province in a triumph that "
        "lasted a "
        "month, and those who did not cheer loudly enough were sent to the arenas.\n\n"
        "His rule was as cruel as everyone had feared. Every province raised a statue to He Chaos, every "
        "town "
        "paid for a cohort of legionnaires, and the Eye of H was carved above every gate. Roads were built, "
        "it is "
        "true, but only so that the Legion could reach any rebellion within a week.\n\n"
        "Yet fear is a poor foundation for an empire. Within a generation the realm was seething, and He "
        "Chaos "
        "spent his last years in the red towers of Redspire, trusting no one and tasting every meal twice. "
        "When "
        "he died, nobody admitted to being sorry, and the statues came down in a single night.",
        "",
        "",
        // 7
        "With the last of his rivals beaten, Bors the Mighty found himself master of the whole realm, which "
        "surprised no one more than Bors. He celebrated with a feast so large that three provinces ran out "
        "of "
        "ale, and the skalds sang of his victories until their voices gave out.\n\n"
        "Ruling, it turned out, was rather dull. Bors left the counting of coins to his cleverer cousins and "
        "spent his days holding great tournaments, in which any warrior in the realm could challenge him. "
        "Hundreds tried. None succeeded, though a bear from Mount Kell came very close.\n\n"
        "Under Bors the realm was loud, rowdy and surprisingly happy. Wars gave way to wrestling matches, "
        "and "
        "lords who quarrelled settled it with a drinking contest. When Bors finally went to join the Frost "
        "Father, "
        "the whole realm mourned him, and they still raise a horn to him every winter.",
        // 8
        "With the realm united under the banner of the Templar Church, Sir Belgrave knelt at the altar of "
        "Saint "
        "Aurel and gave thanks for a victory he had always believed was written in the heavens. The bells of "
        "every chapel in the realm rang for a whole day and a night.\n\n"
        "Belgrave ruled as a stern but fair protector. He built hospitals and almshouses in every province, "
        "sent "
        "monks to teach the children to read, and recovered every holy relic lost in the long wars. He also "
        "banned gambling, dancing on holy days and nearly every other kind of fun.\n\n"
        "The realm grew peaceful, pious and, some said, a little dull. But when famine struck, the granaries "
        "of "
        "the Church were full, and when plague came, the monks stayed to tend the sick. When Belgrave died "
        "he was "
        "declared a saint within the year, and pilgrims still walk the long road to his tomb.",
        // 9
        "With every rival outwitted, outfought or simply bought, Baron Wolfgang found himself ruler of the "
        "whole "
        "realm. He refused to call himself king, for the Free States of Braxis had never had one, and "
        "instead "
        "proclaimed a great league of free provinces with himself as its humble president.\n\n"
        "Under Wolfgang the realm became one vast marketplace. Tolls were lowered, the roads were cleared of "
        "bandits, and merchants from distant lands filled the harbours of Port Braxis with spices and silks. "
        "Everyone grew richer, though Wolfgang, somehow, always grew richest of all.\n\n"
        "He ruled for thirty cheerful years and never lost a wager, a bargain or his sense of humour. When "
        "he "
        "died, his will left every province its freedom, every friend a small fortune, and every enemy a "
        "sealed "
        "envelope holding a single playing card and a note that read only: Ha.",
        // 10
        "When the last of the living lords fell, Antares the Undying rose from his throne in the Necropolis "
        "and "
        "declared the eternal reign of the Death Imperium. Across the realm the dead stirred in their "
        "graves, and "
        "the fallen of a hundred battles rose to join his endless legions.\n\n"
        "The living were not destroyed, for Antares had a use for them. They farmed the fields, mined the "
        "hills "
        "and worked the forges, all under the empty gaze of skeletal overseers. No war, no crime and no "
        "laughter "
        "was ever heard again in the realm, for Antares permitted none of them.\n\n"
        "Centuries passed, and still Antares ruled, unchanging and undying. The realm became a silent, "
        "orderly "
        "land of grey skies and quiet graves, and its people forgot that things had ever been different. "
        "Some say "
        "that deep in the forests a few rebels still remember, and wait for the dawn.",
    };
    // The list is const, so a caller that wants to alter a text, for example to wrap it or put a
    // name in it, has to work on a copy. The static lives until program exit, which makes it fine
    // to keep the reference between screens. Only the destructors of other static objects need
    // care, since they may run after this list is gone.
    return list;
}
