/*
 * Builds the campaign's closing narrative once, on the first call, and hands out that one list
 * from then on. The pages form a continuous story: two on the end of the war, six on the fates of
 * the living lords, then a last one that turns from Antares to the realm at peace. Page order is
 * the narrative order, so a page index is not a leader number.
 */
#include "com/game/tomes/knowledge/EpilogueTexts.h"

// Indexes run from 0 to 8. The lords appear in the order of their leader numbers but at shifted
// positions: Arglaxx, number 1 in LeaderBiographies, is on page index 2, and Bors, number 7, on
// index 6. Wolfgang has no page of his own and shares Belgrave's at index 7.
const std::vector<std::string>& EpilogueTexts::pages() {
    static const std::vector<std::string> list{
        "And so the last great battle of the crusade came to an end. As the dust settled over the field, the survivors of both armies looked about them in silence, hardly able to believe that it was over. For years the realm had known nothing but war, and now, at last, the banners were lowered and the drums fell still.",
        "Word of the victory spread from province to province faster than any rider could carry it. In the villages the bells were rung, in the towns the taverns were emptied of ale, and in the castles of the surviving lords there was a great deal of nervous counting of soldiers and gold.",
        "Arglaxx and what was left of the Beast Force fled back into the scorching sands around the Primal Oasis. It is said that he still howls at the Blood Moon each night, swearing revenge, but the apes of the desert have grown fat and lazy in the peace, and few seem eager to follow him north again.",
        "King Lionel returned to Kingsreach to find his kingdom poorer but unbroken. He had his knights rebuild the burned villages of Phaetor before they rebuilt a single castle, and his people loved him more than ever for it. The golden lion still flies above his palace, a little more tattered than before.",
        "In Ironhold, Chancellor Helmguard totted up the cost of the war and declared it a tolerable loss. The foundries of the Iron Republic were soon roaring again, this time making ploughs instead of swords, though Helmguard was careful to keep the old moulds, just in case.",
        "He Chaos was last seen fleeing into the red canyons beneath Redspire with a handful of his Praetorians. The Legion of H scattered without him, and many of its conscripts simply walked home. Nobody in the realm truly believes he is gone for good, and mothers still frighten their children with his name.",
        "Bors the Mighty went home to the frozen halls of Bjornwald to drink, boast and nurse his wounds, not necessarily in that order. The skalds of the Sons of Frost began a saga of the war at once. It already runs to three hundred verses, and Bors appears in all but two of them.",
        "Sir Belgrave led the Templar Church in a great service of thanksgiving at the cathedral of Saint Aurel, where the relics recovered during the crusade were laid to rest. Baron Wolfgang attended, sat at the back and quietly sold tickets. Neither man ever mentioned the matter again.",
        "As for Antares the Undying, his armies crumbled to dust and his Necropolis fell silent. But the dead are patient, and somewhere in the black swamps something still stirs. For now, though, the realm is at peace, and its new master may rest, at least until the next crusade.",
    };
    // The reference stays valid until static objects are destroyed at program exit, so a caller
    // can hold it while paging through.
    return list;
}
