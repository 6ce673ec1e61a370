/*
 * Supplies the texts of chapter 9 as one fixed table that a caller reads through a plain pointer,
 * without building or freeing anything.
 */
#include "com/game/tomes/quests/MissionTexts.h"

// The mission book of chapter 9: King Lionel against Antares, the final battle.
const MissionText* MissionTexts::chapter9() {
    // The table is static so that the pointer handed out stays valid after the call and each call
    // gives the same one. Entries are filled by position: title, goal, the text before the battle,
    // then the one for victory and the one for defeat. Two swapped strings would still compile and
    // show the wrong ending.
    static const MissionText book[] = {
        // 9.1
        {
            "The Last Stand at Kingsreach",
            "Defeat Antares the Undying and his army of the dead before the walls of Kingsreach.",
            "Antares the Undying has come to Kingsreach with every soldier of the Death Imperium, and every soldier he has ever killed. King Lionel has gathered what is left of the living: the knights of Phaetor, the templars of Saint Aurel, the spearmen of the north and the archers of the Free States, all standing shoulder to shoulder before the golden walls. There will be no more hiring and no more retreats. One battle will decide whether the realm belongs to the living or to the dead.",
            "The army of the dead has broken before the walls of Kingsreach. As the sun rose over the battlefield, the skeletons of the Imperium crumbled to dust one after another, and Antares the Undying let out a cry that was heard in every corner of the realm before he too faded into the morning mist.\n\nKing Lionel stands on the field among the living, his golden armour dented and his banner torn, but unbowed. The crusade is over, and the realm is free.",
            "The walls of Kingsreach have fallen, and the golden banners lie beneath the feet of the dead. King Lionel has been carried from the field, alive but broken, and Antares the Undying sits upon the throne of Phaetor.\n\nBut the living are stubborn, and the dead are not quite as patient as they believe. Rally the knights, and try again.",
        },
    };
    // The array decays to a pointer to mission 9.1, and its length is lost on the way. This
    // chapter holds one entry, so index 0 is the last one that may be read.
    return book;
}
