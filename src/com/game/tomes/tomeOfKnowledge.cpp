/*
 * Supplies the game's wording by three routes: direct lookup by number, random draws from text
 * lists, and sentences assembled around a value such as the battle odds. The lists built by
 * setupTome are read through const references, so it has to run before anything that uses them;
 * until then those lookups give empty text. Random picks share the cosmetic stream. Two scratch
 * lists are filled and emptied within a single call, so results are copied out before the lists
 * are cleared.
 */
#include "com/game/tomes/tomeOfKnowledge.h"

#include "com/game/tomes/knowledge/BattleChatterTexts.h"
#include "com/game/tomes/knowledge/EpilogueTexts.h"
#include "com/game/tomes/knowledge/Exclamations.h"
#include "com/game/tomes/knowledge/FightingSayings.h"
#include "com/game/tomes/knowledge/InsultTexts.h"
#include "com/game/tomes/knowledge/LeaderBiographies.h"
#include "com/game/tomes/knowledge/LoadingQuoteTexts.h"
#include "com/game/tomes/knowledge/OddsTexts.h"
#include "com/game/tomes/knowledge/ParleyTexts.h"
#include "com/game/tomes/knowledge/ProvinceFindTexts.h"
#include "com/game/tomes/knowledge/RomanNumerals.h"
#include "com/game/tomes/knowledge/SpellQuoteTexts.h"
#include "com/game/tomes/knowledge/TroopTexts.h"
#include "com/game/tomes/tomeOfHeraldry.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

#include <algorithm>

namespace {

// The tome's texts only change what is read or heard, so every pick of one
// comes from the cosmetic stream and never shifts the game's draws.
RandomSource& looks() {
    return RandomStreams::cosmetic();
}

// One entry of a list drawn uniformly.
const std::string& drawFrom(const std::vector<std::string>& list) {
    // Stands in for an empty list, so the function can still return a reference and the upper
    // bound below never becomes -1. Otherwise the result refers into the list itself and lasts
    // only as long as that entry does.
    static const std::string none;
    if (list.empty()) return none;
    return list[static_cast<std::size_t>(
        snippets::randomBetween(0, static_cast<double>(list.size()) - 1, looks()))];
}

// Membership in the TroopTexts list decides this, not a range check, so gaps in the leader numbers
// are handled.
bool isLeader(int cNum) {
    const auto& leaders = TroopTexts::leaders();
    return std::find(leaders.begin(), leaders.end(), cNum) != leaders.end();
}

} // namespace

// Assigns into the private storage that the public references are bound to, so readers see the new
// contents without being rebound. Position carries meaning in many of these lists, so entries
// can't be reordered freely.
void tomeOfKnowledge::setupTome() {
    // Index 0 is the first place in this list and the next, so a place n is read at n - 1. The
    // number words and Roman numerals differ: there the index is the number itself.
    ranks = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    placeRanks = {"First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Last"};
    numberWords = {"zero",     "one",     "two",     "three",     "four",     "five",     "six",
                   "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
                   "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    // The loop below appends, so without this a second call would leave 202 entries instead of
    // 101.
    romanNumerals.clear();
    for (int n = 0; n <= 100; ++n)
        romanNumerals.push_back(RomanNumerals::toRoman(n));
    // Both margin lists hold eleven entries, indexes 0 to 10. The victory words run from the
    // closest win to the most crushing, the defeat words from the worst loss to the most
    // honourable.
    victoryMargins = {"gritty",   "hard-fought", "narrow", "fair",       "solid", "stirring",
                      "spirited", "thrilling",   "great",  "resounding", "mighty"};
    defeatMargins = {"disastrous", "terrible",      "woeful",   "bitter", "tough", "troubling",
                     "narrow",     "disappointing", "spirited", "brave",  "noble"};
    // The empty first entry keeps the named ranks at 1 to 5.
    survivalRanks = {"", "Epic", "Ultra", "Legend", "Immortal", "Impossible"};
    boulderTypes = {"Rock",         "Stone Boulder", "Spiked Ball",  "Mad Cow",
                    "Bubonic Brew", "Giant Skull",   "Pharaoh Head", "Molten Rock"};
    // Lines up with the background codes of tomeOfIslands, with code 0 left empty: BG_SWAMP is 13
    // and entry 13 is "Swamp". A new code needs its entry at the same position.
    battlefields = {"",         "Petrified Forest", "Sandy Beach", "Rainforest", "Ancient Forest",
                    "Headland", "Sand Dunes",       "Cove",        "Jungle",     "Green Hills",
                    "Meadows",  "Ice Shelf",        "Urban",       "Swamp",      "Desert",
                    "Canyon"};
    armySizes = {"Tiny", "Small", "Large", "Huge"};
    sieges = {"Regular Battle", "Siege : Player Attacks", "Siege : Player Defends"};
    // Each entry continues a text that ends in the article "a", which is why it starts with a
    // space or with "n": "a" + " clash" gives "a clash", "a" + "n argument" gives "an argument".
    battleNames = {" battle",
                   " clash",
                   " fight",
                   " conflict",
                   " confrontation",
                   " contest",
                   " dustup",
                   " fracas",
                   " fray",
                   " scrap",
                   " scuffle",
                   " skirmish",
                   " struggle",
                   " tussle",
                   " rough and tumble",
                   " brawl",
                   " melee",
                   " ruckus",
                   " fisticuff",
                   " punch-up",
                   " slugfest",
                   " duel",
                   " face-off",
                   "n altercation",
                   "n argument",
                   "n argy-bargy",
                   " controversy",
                   " disagreement",
                   " dispute",
                   " falling-out",
                   " rumble",
                   " misunderstanding",
                   " quarrel",
                   " spat",
                   " squabble",
                   " tangle",
                   " tiff",
                   " wrangle",
                   " hissy fit"};
    lands = WorldNames::provinceNames();
    monsterNames = WorldNames::monsterNames();
    colossusNames = WorldNames::colossusNames();
}

// The negative test comes before the cast to an unsigned type. Callers rely on the empty result
// for numbers that have no entry.
std::string tomeOfKnowledge::wordAt(const std::vector<std::string>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return "";
    return list[static_cast<std::size_t>(index)];
}

int tomeOfKnowledge::getMaxCrew() {
    return 100;
}

// iNum is the number of a leader, not of a province: 2 gives 0x000099, while a number with no
// look, such as 5, gives white.
std::uint32_t tomeOfKnowledge::getProvinceColor(int iNum) {
    return tomeOfHeraldry::colourOf(iNum);
}

ParleySpeeches tomeOfKnowledge::getParleyChatter(int hNum, int eNum, bool friendly) {
    // Speaker numbers of 1 and below, zero and negatives included, share row 1. eNum is passed on
    // unchanged.
    const int row = hNum <= 1 ? 1 : hNum;
    const auto& cell = ParleyTexts::cell(row, eNum);
    switch (cell.kind) {
    case ParleyTexts::CellKind::Empty:
        return {"", ""};
    case ParleyTexts::CellKind::Default:
        return ParleyTexts::defaultPair;
    case ParleyTexts::CellKind::Single:
        // A cell with a single pair uses it for both moods, so friendly is not consulted.
        return cell.friendly;
    case ParleyTexts::CellKind::FriendlyHostile:
        break;
    }
    if (friendly) return cell.friendly;
    // An empty first line marks a cell that has just one hostile pair; no random draw is spent on
    // it.
    if (cell.hostileAlternative[0].empty()) return cell.hostile;
    // The cell with two hostile pairs takes the first one time in three.
    return snippets::randomBetween(1, 3, looks()) == 3 ? cell.hostile : cell.hostileAlternative;
}

std::string tomeOfKnowledge::getInsult() {
    // Three separate statements fix the order of the draws. Inside one expression C++ would leave
    // that order open, and the same stream could give different insults.
    const std::string& opening = drawFrom(InsultTexts::openingPhrases());
    const std::string& epithet = drawFrom(InsultTexts::epithets());
    const std::string& noun = drawFrom(InsultTexts::nouns());
    return opening + ", " + epithet + " " + noun + "!";
}

std::string tomeOfKnowledge::getLFKJob() {
    return drawFrom(InsultTexts::advisorJobs());
}

BattleOdds tomeOfKnowledge::getBattleOdds(SailorObject& cObj, SailorObject& eObj) {
    const int powerA = cObj.getArmyPower();
    const int powerB = eObj.getArmyPower();
    return getBattleOddsForPowers(powerA, powerB);
}

BattleOdds tomeOfKnowledge::getBattleOddsForPowers(int powerA, int powerB) {
    // Summing as doubles keeps two large powers from overflowing an int. A total of 0 is caught
    // before the division and counts as 0 percent.
    const double total = static_cast<double>(powerA) + static_cast<double>(powerB);
    // Division first, then the multiplication: 7 of 100 comes out a hair above 7
    // and rounds up to 8, as the advisor has always reported it.
    const int percent = total == 0 ? 0 : UNumber::ceilToInt(static_cast<double>(powerA) / total * 100);
    // Rounding up means that, with powers of zero or more, 0 percent appears only when powerA is
    // 0: 1 against 999 is 0.1 and becomes 1, while 999 against 1 is 99.9 and becomes 100.
    std::string text = percent == 0 ? "You have zero chance of victory!\n"
                                    : "You have a " + UNumber::toString(percent) + " % chance of victory.\n";
    return {text + OddsTexts::quipFor(percent), percent};
}

std::string tomeOfKnowledge::getSummonColossusString(int cNum) {
    return wordAt(OddsTexts::colossusCries(), cNum);
}

std::string tomeOfKnowledge::getSoldierDescription(int cNum, const std::string& troopType) {
    // The text for this leader and troop wins, even for a catapult. The shared catapult text and
    // the stock phrase are fallbacks, tried in that order.
    std::string text = TroopTexts::description(cNum, troopType);
    if (!text.empty()) return text;
    if (troopType == "catapult") return TroopTexts::catapultDescription();
    return "A great soldier.";
}

std::string tomeOfKnowledge::getSoldierRanks(const std::string& troopType, int cNum, int cLevel) {
    // Starts with a generic pair, which stays for numbers that are not leaders and for leaders
    // without titles for this troop. Every path leaves at least one entry, as front() and back()
    // below require.
    troopRanksArray = {"Greenhorn Soldier", "Master Soldier"};
    if (isLeader(cNum)) {
        if (troopType == "colossus") {
            // Reads a list built by setupTome; a leader number beyond it gives an empty title.
            troopRanksArray = {wordAt(colossusNamesArray, cNum)};
        } else if (auto titles = TroopTexts::titles(cNum, troopType); !titles.empty()) {
            troopRanksArray = std::move(titles);
        }
    }
    // A colossus has one title; it keeps it at every level.
    const std::string title = cLevel <= 1 ? troopRanksArray.front() : troopRanksArray.back();
    // The title is a copy, so emptying the scratch list does not touch it. Levels 0 and 1 give the
    // first entry and anything higher the last, so entries between them would never be shown.
    troopRanksArray.clear();
    return title;
}

std::string tomeOfKnowledge::getMercenaries(int idNum, const std::string& idName, int crewAmt) {
    // The find texts are indexed by province number itself, so this range test has to come before
    // the lookup.
    if (idNum < 1 || idNum > 33)
        return "In a field at " + idName + ", you hire " + UNumber::toString(crewAmt) +
               " new soldiers to join the cause.";
    // Taken by value because the count is written into it; the shared text keeps its mark for the
    // next call.
    std::string text = ProvinceFindTexts::mercenaries()[static_cast<std::size_t>(idNum)];
    // Grimsump's band is its hulking leader plus the assistants counted here.
    const int counted = idNum == ProvinceFindTexts::grimsump ? crewAmt - 1 : crewAmt;
    const std::string mark = ProvinceFindTexts::countMark;
    // Each text must contain the mark: if find fails, replace throws. Only the first mark is
    // filled in. A band of 12 at Grimsump reads as 11.
    text.replace(text.find(mark), mark.size(), UNumber::toString(counted));
    return text;
}

std::string tomeOfKnowledge::getTreasureTrove(int idNum, const std::string& idName, int /*goldAmt*/) {
    // The events card shows the amount in a line of its own.
    if (idNum < 1 || idNum > 33)
        return "In the deep wilderness of " + idName + " your soldiers discover a huge chest of gold!";
    // Tested ahead of the general table because this province has two texts, chosen by an even
    // coin flip.
    if (idNum == ProvinceFindTexts::grimsump) {
        const auto& texts = ProvinceFindTexts::grimsumpTreasure();
        return snippets::coinFlip(0.5, looks()) ? texts[0] : texts[1];
    }
    return ProvinceFindTexts::treasures()[static_cast<std::size_t>(idNum)];
}

std::string tomeOfKnowledge::getSpellQuotes(int cNum, const std::string& orders) {
    // Anything but a power order (a colossus battle cry, say) is spoken as it stands.
    if (!SpellQuoteTexts::isPowerOrder(orders)) return orders;
    return SpellQuoteTexts::line(cNum, orders);
}

// The draw is made before the location is checked, so a call for another location returns empty
// text but still advances the cosmetic stream. Of the values 1 to 100, the ten from 91 up switch
// the speaker to 0.
std::string tomeOfKnowledge::getRandomChatter(const std::string& location, int cNum) {
    // One line in ten comes from the soldiers' common stock, whoever speaks.
    if (snippets::randomBetween(1, 100, looks()) > 90) cNum = 0;
    if (location != "battle") return "";
    const auto& own = BattleChatterTexts::leaderLines(cNum);
    // A speaker without lines of his own falls back to the generic ones. The chosen list is
    // copied, so clearing it later leaves the source texts intact.
    chatterArray = own.empty() ? BattleChatterTexts::genericLines() : own;
    std::string line = drawFrom(chatterArray);
    chatterArray.clear();
    return line;
}

std::string tomeOfKnowledge::getGoodBadVox(bool good, bool /*playSnd*/) {
    return drawFrom(good ? Exclamations::joyful() : Exclamations::dismayed());
}

// Empty until setupTome has run. The result is a fragment that needs the preceding article, as
// described at the list.
std::string tomeOfKnowledge::getBattleName() {
    return drawFrom(battleNamesArray);
}

std::string tomeOfKnowledge::getSurvivalQuote() {
    return drawFrom(LoadingQuoteTexts::survivalTips());
}

std::string tomeOfKnowledge::getVeskSurvivalQuote() {
    return drawFrom(LoadingQuoteTexts::arenaCalls());
}

// The opening quote mark is added here whatever the lookup finds, so a level outside the list
// gives the mark alone.
std::string tomeOfKnowledge::getFightingQuote(int cLev) {
    return "'" + wordAt(FightingSayings::byLevel(), cLev);
}

// Only the saying is drawn; the same author line follows each one after a blank line.
std::string tomeOfKnowledge::getOceanQuote() {
    return drawFrom(LoadingQuoteTexts::strategySayings()) + "\n\n -" + LoadingQuoteTexts::strategyAuthor();
}

// This and the two lookups below go by leader number without any draw, so the same number gives
// the same text each time and one outside the list gives empty text.
std::string tomeOfKnowledge::getCaptainDescription(int cNum) {
    return wordAt(LeaderBiographies::biographies(), cNum);
}

std::string tomeOfKnowledge::getEndGameWinText(int cNum) {
    return wordAt(EpilogueTexts::pages(), cNum);
}

std::string tomeOfKnowledge::getConquerTheRealmWinBio(int cNum) {
    return wordAt(LeaderBiographies::conquestEpilogues(), cNum);
}
