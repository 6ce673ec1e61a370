/*
 * Supplies what is said through the crystal ball: the wizard's greetings, refusals, offers and
 * confirmations, and the prank callers' jokes. The functions keep no state and change nothing in
 * the game; they return a new string made from fixed text and their arguments. Lines that vary
 * with alignment pick their entry through byAlignment, so one alignment keeps one voice from
 * greeting to refusal. Prank lines come from a single table reached by caller number.
 */
#include "com/game/tomes/knowledge/CrystalBallTexts.h"

#include <array>

namespace {
// Index by alignment 1 to 3 (0 is never asked for; out of range falls to 1).
std::size_t byAlignment(int alignment) {
    // Alignment 1 gives 0, 2 gives 1 and 3 gives 2, while 0, 4 or a negative value gives 0. The
    // range test comes before the cast, so a negative number never turns into a huge unsigned
    // index.
    return alignment >= 1 && alignment <= 3 ? std::size_t(alignment - 1) : 0;
}

// One prank call. Both halves sit in the same entry, so a caller number always pairs a speech with
// its own parting line.
struct Caller {
    const char* speech;
    const char* hangUp;
};

// Callers 3 to 11, in order.
constexpr std::array<Caller, 9> CALLERS{{
    {"Is this the turnip cart? I was told to speak into the shiny bowl and a cart would come. I have forty sacks going soft in the sun, my lord, and the pigs have lost their patience.",
     "No cart? Then you will not mind if I sell the turnips to your enemies. Good day!"},
    {"Hello? Hello! I am stuck in the chimney of the bishop's kitchen and this ball was the only thing within reach. Could you send a long pole? Or a short pole. Any pole, really.",
     "Fine, I shall wriggle out on my own. If you smell smoke, it is me."},
    {"Young man, sit up straight when a lady speaks to you. I have been watching your campaign through this glass and your handwriting on the war maps is a disgrace.",
     "Hung up on me? I taught three kings their letters and not one of them was so rude."},
    {"My dear fellow, a small matter of coin. I find myself between fortunes, and a lord of your standing could surely spare an earl a castle or two until the spring.",
     "Not even a small castle? A tower, then? Hello? Drat these baubles."},
    {"Evening, lord. I dig the holes out by the old abbey and I have one spare, freshly dug, your size exactly. No hurry. Just thinking ahead, as a digger does.",
     "I will keep it open for you all the same. Holes do not go off."},
    {"Whoever is breathing into my holy orb, stop it at once. This is a convent, not a tavern. The Mother Superior will hear of this, and she has a very long stick.",
     "And do not call back! We are praying, and we are very cross about it."},
    {"Is this the bakery? My master says the bread will not rise and the crystal is where the yeast lives. Please, sir, could you ask the yeast to wake up?",
     "The yeast says no as well. I am going to be in such trouble."},
    {"Open wide, my lord! Ah, I cannot see your teeth through the glass. Pity. I am passing through your lands with my pliers and I give a fine price for molars.",
     "Your loss. Those back teeth of yours looked loose from here."},
    {"Behold! The Great Zandini speaks to you from across the realm! Think of a card. Any card. Was it the King of Swords? Do not answer, the ball is one-way on Thursdays.",
     "The Great Zandini vanishes! For a modest fee he will come back."},
}};
} // namespace

std::string CrystalBallTexts::greeting(int alignment, const std::string& leaderName) {
    static const std::array<const char*, 3> before{"Greetings, ", "So the ball calls, and here you are, ",
                                                   "You dare wake me, "};
    static const std::array<const char*, 3> after{
        ". The light of the Dawn Spire shines on your cause. Name the favour you seek, and if your Laurels are enough, I shall grant it.",
        ". Every favour has a price and every price a purpose. Tell me what you want, and show me your Laurels.",
        "? Very well. My power is yours to rent, never to own. Choose quickly before I lose interest."};
    const std::size_t i = byAlignment(alignment);
    // leaderName is a std::string, which makes both + signs string joins; two char pointers could
    // not be added. The closing texts bring their own punctuation, so alignment 3 with the name
    // Ann starts "You dare wake me, Ann? Very well."
    return before[i] + leaderName + after[i];
}

std::string CrystalBallTexts::warning(int alignment) {
    static const std::array<const char*, 3> lines{
        "Nothing? You called me from the Dawn Spire for nothing? Do not summon me idly again so soon, or you will find my door shut.",
        "You waste my time, and time is the one coin I do not lend. Leave me be for a while.",
        "You summon me and ask for nothing? Call again before the moon turns and you will regret it."};
    return lines[byAlignment(alignment)];
}

std::string CrystalBallTexts::refusalGreeting(int alignment, const std::string& leaderName) {
    // The switch runs on the index, not on the alignment: case 0 is alignment 1 or a value out of
    // range, case 1 is alignment 2, and only alignment 3 reaches default.
    switch (byAlignment(alignment)) {
    case 0:
        return "You again, " + leaderName +
               "? I told you not to call me so soon. The Spire is closed to you for now.";
    case 1:
        return "I said wait, and still you knock. There is no trade to be had today.";
    default:
        return "Back already, " + leaderName + "? I warned you. I do not repeat warnings; I punish them.";
    }
}

// Uses the same index as refusalGreeting, so both need the same alignment for the exchange to stay
// in one voice.
std::string CrystalBallTexts::refusalReply(int alignment) {
    static const std::array<const char*, 3> lines{
        "Until then, crusader. Learn patience, and I will learn to forgive.",
        "So it is. Come back when you have learned what my hours are worth.",
        "Your mistake indeed. Pray your soldiers are luckier than you are wise."};
    return lines[byAlignment(alignment)];
}

std::string CrystalBallTexts::moraleReply(int alignment) {
    static const std::array<const char*, 3> lines{
        "I have sent a dream of victory to every soldier in your camp. They wake singing your name.",
        "A whisper here, a rumour there: your army now believes the war is already won. Do not prove them wrong.",
        "I showed your soldiers what waits for deserters. Strange how brave they have become."};
    return lines[byAlignment(alignment)];
}

// Caller numbers start at 3, so caller 3 reads entry 0 and caller 11 reads entry 8. Any other
// number gives an empty string instead of reading outside the array. The bounds are written out
// both here and in prankHangUp, so a change to the size of CALLERS must reach both.
std::string CrystalBallTexts::prankSpeech(int caller) {
    return caller >= 3 && caller <= 11 ? CALLERS[std::size_t(caller - 3)].speech : "";
}

std::string CrystalBallTexts::prankHangUp(int caller) {
    return caller >= 3 && caller <= 11 ? CALLERS[std::size_t(caller - 3)].hangUp : "";
}

std::string CrystalBallTexts::firstMeetingSpeech() {
    return "Ah, the young lord of the east. I am Bhaargle, and I have watched your road since it began. Collect Golden Laurels in the battles to come, and when you need me most, call, and I shall answer.";
}

std::string CrystalBallTexts::secondMeetingSpeech(int laurelsHeld) {
    // Below 3 the speech quotes the count; from 3 upwards it leaves the number out. The brackets
    // around the inner choice are needed because + binds tighter than ?:. A count of 1 gives "1
    // Golden Laurel", while 0 and 2 take the plural.
    if (laurelsHeld < 3)
        return "We meet again. You hold only " + std::to_string(laurelsHeld) +
               (laurelsHeld == 1 ? " Golden Laurel" : " Golden Laurels") +
               ", not enough for my usual price, but this war is bigger than prices. I shall stand beside you in your next great battle.";
    return "We meet again, and your Laurels shine. Keep them. This war is bigger than prices: I shall stand beside you in your next great battle.";
}

std::string CrystalBallTexts::firstMeetingLaurelsLine() {
    return "Win Golden Laurels in later missions and the wizard will sell you his favours.";
}

std::string CrystalBallTexts::secondMeetingLaurelsLine() {
    return "Keep collecting Golden Laurels in later missions: the wizard will help again, for a price.";
}

std::string CrystalBallTexts::battleOffer() {
    return "I can ride out beside you. At your next great battle my spells will fall on your enemies.";
}

// goldValue is printed as given. The sentence calls it double the holding but nothing is doubled
// here, so a treasury of 200 needs 400 passed in.
std::string CrystalBallTexts::goldOffer(int goldValue) {
    return "I can turn your treasury to " + std::to_string(goldValue) +
           " gold by morning. Double what you hold, no questions asked.";
}

// The sentence fixes the number at two, so landsString must already name both lands in readable
// form.
std::string CrystalBallTexts::landsOffer(const std::string& landsString) {
    return "Two lands lie without a lord: " + landsString +
           ". Say the word and their people will swear to you.";
}

std::string CrystalBallTexts::troopsOffer(int troopsValue) {
    return "I know of " + std::to_string(troopsValue) +
           " soldiers who would march under your banner, if your army has room for them.";
}

std::string CrystalBallTexts::moraleOffer() {
    return "Your soldiers look weary. I can lift their hearts as high as they will go.";
}

// The confirmations from here on take no arguments and repeat no amount or name, so they fit
// whatever figures the matching offer showed.
std::string CrystalBallTexts::battleGranted() {
    return "It is done. Look for me on the field at your next big battle.";
}

std::string CrystalBallTexts::goldGranted() {
    return "It is done. Your treasury will show it in the morning.";
}

std::string CrystalBallTexts::landsGranted() {
    return "It is done. Even as I speak, the lands are changing hands.";
}

std::string CrystalBallTexts::troopsGranted() {
    return "It is done. Your new soldiers arrive overnight. Farewell, crusader.";
}
