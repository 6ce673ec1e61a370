/*
 * Provides three kinds of loading-screen quote, which differ in how the speaker's name is
 * attached. Survival tips have it written into each string, arena calls have it appended in code
 * when the list is first built, and strategy sayings stay bare, with their author available from a
 * separate accessor. Code that displays them must therefore add an author to the strategy sayings
 * only, or a name would appear twice. The texts are created on first use and are read-only
 * afterwards.
 */
#include "com/game/tomes/knowledge/LoadingQuoteTexts.h"

// 13 complete quotes, each with its own speaker. The tip and the name are parted by a blank line,
// a dash and one space, all inside the string.
const std::vector<std::string>& LoadingQuoteTexts::survivalTips() {
    // The tip "Break their line." has a single line break within its own text, so the first "\n"
    // does not reliably mark where the name begins. The full sequence "\n\n- " does.
    static const std::vector<std::string> list{
        "Archers win battles before the swords are drawn. Keep them behind your lines and let them work.\n\n- Captain Osric Vane, Bowmaster of the Eastern March",
        "Never charge cavalry into spears. Send them round the flank instead, where the enemy is soft.\n\n- Dame Hilde Marrow, Knight of the Long Road",
        "A catapult is only as good as the walls it faces. Aim for the gate, and the rest will follow.\n\n- Bertram Cogg, Siege Engineer",
        "Heavy troops are slow but hard to kill. Put them where the enemy will hit hardest.\n\n- Sergeant Ulf Granitehand",
        "Morale is a weapon. An army that believes it will win very often does.\n\n- Mother Agathe, Field Chaplain",
        "Save your powers for the moment the battle turns. Cast too early and you will have nothing left when it counts.\n\n- Ysolde the Grey, Battle Mage",
        "The leader is the heart of the army. Keep your leader alive, and the army will keep fighting.\n\n- Old Tam, Veteran of Nine Wars",
        "Light troops are cheap and quick. Use them to screen your archers and to finish off the wounded.\n\n- Corporal Fenna Quickstep, Skirmish Leader",
        "Every round you survive makes the next one harder. Spend your upgrades wisely.\n\n- Master Garrick, Keeper of the Arena Gates",
        "Break their line.\nThen break their nerve.\n\n- Brannoc Ironjaw, Champion of the Pits",
        "A colossus can turn a battle on its own. Protect it, and it will clear the field for you.\n\n- Lady Merisande, Tamer of Giants",
        "Do not chase a fleeing enemy too far. A broken army is beaten, but a lured army is destroyed.\n\n- General Corvin Ashdale",
        "Cavalry are at their best in the charge. Once they stop moving, they are just expensive targets.\n\n- Rurik Saddlesore, Horse Master",
    };
    return list;
}

// The one speaker shared by all the arena calls. It is kept apart from them so that the name is
// written once, and changing it here changes every line that arenaCalls() builds.
const std::string& LoadingQuoteTexts::arenaAttribution() {
    static const std::string text = "Vesk, Master of the Endless Arena";
    return text;
}

// 8 slots with 7 different calls. Under an even draw the repeated one comes up 2 times in 8, a
// quarter of the time, and each other call 1 time in 8.
const std::vector<std::string>& LoadingQuoteTexts::arenaCalls() {
    // The lambda is called on the spot to initialise the static, so the joining below runs once,
    // on the first call, and later calls go straight to the return. Doing it this way lets the
    // list be const even though it is filled in a loop.
    static const std::vector<std::string> list = [] {
        const std::vector<std::string> calls{
            "Fight on, warrior! The crowd wants more!", "Another round, another glory!",
            "Survive, and the arena will remember your name!",
            "Blood and sand! Show them what you are made of!",
            "No one leaves my arena undefeated. Prove me wrong!", "The next wave comes. Are you ready?",
            "Stand tall! Only the strong survive the arena!",
            // The crowd's favourite, heard twice as often.
            "Fight on, warrior! The crowd wants more!"};
        // Collects the finished strings, which own their text, so nothing in them depends on the
        // temporary list of calls once the lambda ends.
        std::vector<std::string> slots;
        // One slot is written per call, in the same order and with the repeat kept, since dropping
        // it would undo the weighting. The separator has a space before the dash, unlike the
        // survival tips, so code that splits on "\n\n- " will not find it here. The name comes
        // through a function-local static, which is ready whenever it is asked for, so no start-up
        // order has to be respected.
        for (const auto& call : calls)
            slots.push_back(call + "\n\n - " + arenaAttribution());
        return slots;
    }();
    return list;
}

// The value begins with a space, which is part of the string. Placed directly after a dash it
// gives "- Grand Marshal Tiberon Vale", whereas a prefix that ends in a space of its own would
// leave two.
const std::string& LoadingQuoteTexts::strategyAuthor() {
    static const std::string text = " Grand Marshal Tiberon Vale";
    return text;
}

// 64 sayings, at subscripts 0 to 63, without a name or a trailing line break. The author comes
// from strategyAuthor(), and the separator has to be supplied by the code that joins the two.
const std::vector<std::string>& LoadingQuoteTexts::strategySayings() {
    // The entries are all different, so an even draw gives each 1 chance in 64. Repeating one
    // would raise its share, as it does for the arena calls.
    static const std::vector<std::string> list{
        "Take the weakest province first, and the strong ones will grow nervous.",
        "Gold buys soldiers, but soldiers win gold. Spend wisely.",
        "A province left without a garrison is a gift to your neighbours.",
        "Never march your whole army away from your stronghold.",
        "An enemy at your border is a threat. An enemy in your capital is a disaster.",
        "Open borders bring the merchants first and the armies second.",
        "Fight the lord who is winning, before he wins everything.",
        "An army that is not paid will soon find a new master.",
        "Improve your provinces in times of peace, and they will feed you in times of war.",
        "The map is a board, and every province is a piece worth taking.",
        "March by the road your enemy thinks too muddy to use.",
        "A strong garrison can hold a province long after the army has marched on.",
        "Do not make every lord your enemy at once.",
        "Treasure is where you find it, and you will not find it sitting still.",
        "Mercenaries are loyal to the coin. Make sure you have more of it than your enemy.",
        "A wise lord counts his enemies before he counts his gold.",
        "Time is the most precious thing an army has. Do not waste a single day.",
        "The lord who holds the crossroads holds the realm.",
        "Let your rivals exhaust each other, then sweep up what remains.",
        "An untrained army is a crowd with weapons.",
        "Train your troops before you need them, not after.",
        "Morale is the silent general of every army.",
        "Never trust a treaty signed by a hungry lord.",
        "A single catapult can save a hundred lives at the foot of a wall.",
        "Every province has its price, in gold or in blood.",
        "A rival who signs your treaty costs less than one you must bury.",
        "Keep your enemies guessing, and they will make your mistakes for you.",
        "A lord without allies is a lord without a future.",
        "Distant provinces are easy to take and hard to keep.",
        "A small army that moves is better than a large army that waits.",
        "When in doubt, build a stronger garrison.",
        "The realm is won one province at a time.",
        "Honour the brave enemy, but do not spare him.",
        "A leader's experience is worth more than a hundred fresh recruits.",
        "Do not fight for a province that is not worth its garrison.",
        "An empty treasury is the first step towards defeat.",
        "Your capital is your heart. Guard it well.",
        "Let the enemy come to you when your walls are strong.",
        "The wandering beasts of the realm respect no borders. Neither should your scouts.",
        "Rich provinces attract greedy neighbours. Defend them accordingly.",
        "A victory that costs you your whole army is no victory at all.",
        "Never leave a weakened enemy time to recover.",
        "While you deliberate, your neighbours are already marching.",
        "Spies are cheaper than soldiers, and often more useful.",
        "Every battle teaches a lesson. The wise lord learns it before the next one.",
        "A province taken in anger is often lost in haste.",
        "The strongest wall is an army that believes in its leader.",
        "Do not count the provinces you will take. Count the ones you can hold.",
        "An army far from home fights harder, or runs faster.",
        "Choose your battles as carefully as you choose your friends.",
        "The bold lord takes the realm, and the careful lord keeps it.",
        "Winter freezes rivers and armies alike. Plan your marches with care.",
        "The greatest danger lies in the province you ignore.",
        "A full granary is worth a fortress.",
        "The lord with the most gold is not always the lord with the most power.",
        "Reward your bravest soldiers, and the rest will strive to join them.",
        "Strength is nothing without the wisdom to use it.",
        "Conquer your neighbours, but never underestimate them.",
        "A crusade is a long road. Pace yourself.",
        "The lord who builds endures. The lord who only burns is soon forgotten.",
        "Trust your scouts, doubt your allies, and fear your own overconfidence.",
        "Sieges are won by patience, catapults and a great deal of stubbornness.",
        "In the end, every lord is judged by the lands he leaves behind.",
        "Any fool can wear a crown. Keeping the realm beneath it takes a wiser head.",
    };
    // Take the range for a random pick from size() on this list, so that adding or removing a
    // saying needs no change elsewhere.
    return list;
}
